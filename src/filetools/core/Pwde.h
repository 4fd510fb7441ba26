// The .pwde file: the block stream of the zlib stream (RFC 1950, compression
// level 1) of one file's bytes; nothing else is stored. Both directions
// stream through small buffers, and the output is written to a temporary file
// beside the target that replaces the target only when it is complete and,
// when decrypting, verified (the zlib stream's end and Adler-32, nothing
// after it, an intact final block).
#pragma once

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"
#include "filetools/core/FileIO.h"

namespace nv {

// The data does not decrypt to a whole zlib stream: a wrong password or
// damaged data.
class EWrongPasswordOrDamaged : public Exception {
public:
    EWrongPasswordOrDamaged() : Exception("Invalid password.") {}
};

constexpr int kPieceSize = 65535;

// Encrypts the source into the target (replacing it). EAbort when step stops it.
void EncryptPwdeFile(const std::string& source, const std::string& target, const TKey256& key,
                     const TStepEvent& step = {});
// Decrypts the source into the target, trying the keys in order; the target
// is replaced only by verified data. Raises EWrongPasswordOrDamaged when no
// key gives a whole zlib stream, EBlockStreamFormat for a size that is no
// multiple of 16, the system's errors, EAbort.
void DecryptPwdeFile(const std::string& source, const std::string& target, const std::vector<TKey256>& keys,
                     const TStepEvent& step = {});

// The same over memory, for tests and the fuzzer.
std::string EncryptPwdeBytes(std::string_view plain, const TKey256& key);
std::string DecryptPwdeBytes(std::string_view stored, const TKey256& key);

// report.pdf -> report.pdf.pwde; the reverse drops the last five characters.
inline std::string PwdeTargetName(const std::string& source) { return source + ".pwde"; }
inline std::string PwdeDecryptedName(const std::string& pwde) {
    return pwde.size() > 5 ? pwde.substr(0, pwde.size() - 5) : std::string();
}

}  // namespace nv
