// Self-decrypting archives: a copy of the static stub Wrenlock followed by
// the TEMPLATE (the block stream, key K, of the magic and the block stream,
// key K, of the payload), its length and the tag. The stub writes the
// payload to its own path less the last four characters, so archives are
// named with the suffix ".run": the zip of a single-output run as
// <root><name>.zip.run, a per-file archive as <source>.run.
//
// An archive is written into a temporary file beside its name and renamed
// over it only when complete, so a failure leaves no bare stub copy behind.
#pragma once

#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"
#include "filetools/core/FileIO.h"

namespace nv {

inline constexpr std::string_view kSfxMagic = "Norvane";
inline constexpr std::string_view kSfxSuffix = ".run";

// A failed archive: Step names the failed step's text ("IDS_22" creating the
// file or copying the stub, "IDS_24" writing the payload, "IDS_25" saving),
// Message the system's reason.
class ESfxArchive : public Exception {
public:
    ESfxArchive(std::string step, std::string message, int code)
        : Exception(std::move(message)), Step(std::move(step)), ErrorCode(code) {}
    std::string Step;
    int ErrorCode;
};

// The stub keys on at most this many characters of what is typed, so a
// longer password would make an archive that never opens: the writer
// refuses it with kSfxPasswordTooLong.
inline constexpr size_t kSfxMaxPasswordChars = 259;
inline constexpr const char* kSfxPasswordTooLong =
    "The password of a self-decrypting archive may have at most 259 characters. Choose a shorter one.";
// Characters of a UTF-8 text as the stub counts them.
size_t SfxPasswordChars(std::string_view utf8);

// The archive name of a payload file.
std::string SfxTargetName(const std::string& payloadPath);
// Wrenlock beside the running program.
std::string SfxStubPath();

// The TEMPLATE of a payload in memory (for small payloads and the tests).
std::string SfxTemplate(std::string_view payload, const TKey256& key);

// Copies the stub into the archive file.
void CreateDummyExe(const std::string& stubPath, int outFd);
// Appends the TEMPLATE of the payload (read from in, from its start) and the trailer.
void CreateWrenlockryptor(int in, int outFd, const TKey256& key, const TStepEvent& step);

// Writes the archive of the payload file to target (replacing it).
// Raises ESfxArchive, or EAbort when step asked to stop.
void WriteSfxArchive(const std::string& stubPath, const std::string& payloadPath, const std::string& target,
                     const TKey256& key, const TStepEvent& step = {});
// The same for a payload given as a descriptor.
void WriteSfxArchiveFd(const std::string& stubPath, int payloadFd, const std::string& target, const TKey256& key,
                       const TStepEvent& step = {});

}  // namespace nv
