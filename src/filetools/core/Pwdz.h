// The .pwdz file: the block stream of a zip archive (deflate entries named by
// their path below the list's folder, "/" between parts; no folder entries),
// with no zlib layer on top. The plain zip lives only in the private
// temporary folder (mode 0600) and is wiped when done. Extraction takes an
// entry only when its name stays below the folder: no leading "/" or "\", no
// drive, no ".." part, no link entry, and no part of the way through a link
// (each folder is opened without following links); every file is written to a
// temporary file created exclusively and renamed over its name once its CRC
// has been checked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"
#include "filetools/core/FileIO.h"

namespace nv {

// The password was right (the content is a zip archive) but the archive is
// broken: a bad CRC, a cut or inconsistent directory.
class EArchiveDamaged : public Exception {
public:
    explicit EArchiveDamaged(const std::string& reason) : Exception("The archive is damaged: " + reason) {}
};

struct TZipSource {
    std::string Path;  // the file to read
    std::string Name;  // its name in the archive
};

struct TZipEvents {
    // Before each file is read (its path).
    std::function<void(const std::string& path)> FileStarted;
    TStepEvent Step;
};

// The archive name of a path below the root (root with its trailing "/").
std::string ArchiveName(const std::string& root, const std::string& path);

// Writes the zip of the files into out (a private temporary file).
void BuildZipFile(const std::vector<TZipSource>& files, TTempFile& out, const TZipEvents& events);
// The block stream of the input descriptor's bytes (from its start) into the target, replacing it.
void EncryptFileToBlockStream(int in, const std::string& target, const TKey256& key, const TStepEvent& step);

// Builds the zip of the files and encrypts it into the target.
void EncryptPwdzFile(const std::vector<TZipSource>& files, const std::string& target, const TKey256& key,
                     const TZipEvents& events = {});

struct TExtractEvents {
    // Whether an existing target may be replaced; false skips the entry.
    std::function<bool(const std::string& target)> MayOverwrite;
    // After each file written (its path).
    std::function<void(const std::string& path)> Extracted;
    TStepEvent Step;
};

struct TExtractResult {
    int Extracted = 0;
    int Skipped = 0;   // the answer was no
    int Refused = 0;   // names that would leave the folder, links, other kinds
};

// Decrypts the source and extracts it below root, trying the keys in order.
// Raises EWrongPasswordOrDamaged when no key gives a zip archive,
// EArchiveDamaged when one does but it is broken, the system's errors,
// EAbort; a damaged entry raises after the entries before it were written.
// Entries of one name meet the overwrite question like any existing file.
TExtractResult DecryptPwdzFile(const std::string& source, const std::string& root, const std::vector<TKey256>& keys,
                               const TExtractEvents& events);

// The parts of an archive name below the folder ("\" counts as "/"), false
// when it must not be extracted. A name ending in "/" is a folder.
bool SplitArchiveName(std::string_view name, std::vector<std::string>& parts, bool& folder);

// Extracts a plain zip (descriptor at any position) below root.
TExtractResult ExtractZip(int zipFd, const std::string& root, const TExtractEvents& events);

}  // namespace nv
