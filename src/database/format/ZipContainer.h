// The zip container (".pswe"): a zip archive of stored entries whose entry
// "_database.pswd" is a database file of the current format, beside the
// encrypted documents of Document entries and the offline journal.
//
// A container on disk is never changed in place: every change writes a new
// archive beside it, flushes it and renames it over the old one, so a failure
// leaves the old container whole.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"

struct zip;
struct zip_source;

namespace nv {

class TPassFile;
class TStream;
class TFileStream;
struct TCurFile;

inline constexpr const char* kContainerDatabaseEntry = "_database.pswd";
inline constexpr const char* kContainerJournalEntry = ".offline";

// The most bytes a compressed entry is unpacked to: a document, and the
// database and the journal. An entry that declares more, or unpacks to more
// than it declares, is refused as damaged (EOversizedZipEntry) before its
// bytes fill the memory. A stored entry gives what the file holds, no more
// than it declares.
inline constexpr int64_t kMaxZipEntrySize = int64_t{1} << 30;
inline constexpr int64_t kMaxZipDatabaseSize = int64_t{512} << 20;

// A damaged or hostile container entry; the message names the entry and
// the sizes.
class EOversizedZipEntry : public EInvalidFileFormat {
public:
    using EInvalidFileFormat::EInvalidFileFormat;
};

// The bytes the entry may give: its declared size, when the archive tells
// it, for a compressed entry at most limit. Raises EOversizedZipEntry when a
// compressed entry declares more than limit, EInvalidFileFormat when the
// entry cannot be looked at.
int64_t ZipEntryReadLimit(zip* archive, int64_t index, int64_t limit);
// Raises EOversizedZipEntry for the entry that gave more than allowed.
[[noreturn]] void RaiseOversizedZipEntry(zip* archive, int64_t index, int64_t allowed);

std::unique_ptr<TPassFile> LoadPassFileFromZipStream(TStream& stream, const TKey256& key);
// Opens the file for reading with writing denied to others.
std::unique_ptr<TPassFile> LoadPassFileFromZipFile(const std::string& fileName, const TKey256& key);
// Writes the database (encrypted) as "_database.pswd" of the container; the
// documents, the journal and every other entry of an existing container
// stay. A file that is no container is replaced by a new one.
void SavePassFileToZip(const std::string& fileName, const TKey256& key, TPassFile& database);

// Copies the documents of the old record's container into the new record's
// container under the new key; the journal and every other entry go over as
// they are, unless the new container has an entry of that name already.
// Nothing happens when the old record is no container. Never raises: false
// with the error text. The new container changes only when the whole copy
// succeeded.
[[nodiscard]] bool ReencryptZipDocuments(const TCurFile& oldFile, const TCurFile& newFile, std::string& error);

// A document's entry name: 32 hexadecimal digits.
bool IsDocumentEntryName(std::string_view name);

// A container opened for reading. A file that is no readable zip archive
// raises EInvalidFileFormat; a missing file the platform's open error.
class TZipReader {
public:
    // The file stays open, with writing denied to others, until destruction.
    explicit TZipReader(const std::string& fileName);
    // A container held in memory.
    static std::unique_ptr<TZipReader> FromMemory(std::string bytes);
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    int64_t Count() const;
    // The stored name bytes.
    std::string Name(int64_t index) const;
    // ASCII case ignored; -1 when absent.
    int64_t Locate(std::string_view name) const;
    // The whole entry; damage raises EInvalidFileFormat, an entry above
    // limit or above its declared size EOversizedZipEntry.
    std::string Read(int64_t index, int64_t limit = kMaxZipEntrySize) const;
    // Reads the entry in pieces while more(text so far) says so, within the same bounds.
    std::string ReadWhile(int64_t index, const std::function<bool(const std::string&)>& more,
                          int64_t limit = kMaxZipEntrySize) const;

    zip* Handle() const { return FZip; }

private:
    TZipReader() = default;
    void Open(zip_source* source);
    std::unique_ptr<TFileStream> FFile;
    std::string FBytes;
    zip* FZip = nullptr;
};

class TZipWriter;

// An archive changed through its handle: a new container with all of the
// old one's entries, built beside it and renamed over it by Close, so that
// the temporary files are those of every other save (swept when a killed
// save leaves them). Like every save, this one replaces the file that a link
// points to (the link stays) and gives the new file the old one's owner and
// permissions.
class TZipUpdate {
public:
    // Raises EFOpenError when the archive cannot be opened, EInvalidFileFormat
    // when it is no zip archive.
    explicit TZipUpdate(const std::string& fileName);
    // Discards the changes unless closed.
    ~TZipUpdate();
    TZipUpdate(const TZipUpdate&) = delete;
    TZipUpdate& operator=(const TZipUpdate&) = delete;

    zip* Handle() const;
    // Writes the changes; raises EWriteError with the file and the reason,
    // the archive left as it was.
    void Close();

private:
    std::unique_ptr<TZipReader> FSource;
    std::unique_ptr<TZipWriter> FWriter;
};

// A new container built beside the target and renamed over it by Commit.
class TZipWriter {
public:
    // Reserves the temporary file (created exclusively, mode 0600) beside
    // the file that target links to.
    explicit TZipWriter(const std::string& target);
    // Removes the temporary file unless committed.
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Copies an entry unchanged (stored); the reader must stay open until Commit.
    void Copy(const TZipReader& source, int64_t index);
    // Adds a stored entry at the end, replacing any entry of the same name
    // (ASCII case ignored).
    void Add(const std::string& name, std::string data);
    // Whether an entry of that name is in the new container (ASCII case ignored).
    bool Contains(const std::string& name) const;
    // The new archive, for changes the methods above do not make.
    zip* Handle() const { return FZip; }
    // Writes the archive, flushes it to disk and renames it over the target,
    // keeping the target's owner and permissions.
    void Commit();

private:
    void Store(const std::string& name, zip_source* source);
    std::string FTarget;
    std::string FTemp;
    zip* FZip = nullptr;
    std::deque<std::string> FData;
    bool FCommitted = false;
};

}  // namespace nv
