/*
 * Reads and rewrites zip containers that hold a database entry next to encrypted documents and
 * other entries. TZipReader opens an archive from a file or from memory and limits how much a
 * compressed entry may unpack to. TZipWriter builds a new archive in a temporary file beside the
 * target, and only Commit renames it over the target, so an abandoned or failed write leaves the
 * old container in place. libzip reads the data of added entries when the archive is closed, so
 * source readers and buffers must live until Commit. The functions at the end load and save
 * databases this way and move documents to a new key.
 */
#include "database/format/ZipContainer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/StaleTempFiles.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {

std::string ZipErrorText(zip_error_t* error) {
    const char* text = zip_error_strerror(error);
    return text ? text : "zip error";
}

std::string ArchiveErrorText(zip_t* za) {
    return za ? ZipErrorText(zip_get_error(za)) : "zip error";
}

}  // namespace

// Tells documents from other entries: exactly 32 hex digits in either case, without dashes or an
// extension. ReencryptZipDocuments decrypts what passes here and copies the rest as it is, so a
// looser test would feed it entries that are not documents.
bool IsDocumentEntryName(std::string_view name) {
    if (name.size() != 32) return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// ---------------------------------------------------------------- reader

TZipReader::TZipReader(const std::string& fileName)
    : FFile(std::make_unique<TFileStream>(fileName, fmOpenRead | fmShareDenyWrite)) {
    // libzip takes over the FILE it is given and closes it. The duplicate descriptor lets it do so
    // while FFile keeps its own handle open.
    const int fd = ::dup(FFile->Handle());
    FILE* f = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        if (fd >= 0) ::close(fd);
        RaiseLastOSError();
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_filep_create(f, 0, -1, &error);
    // The message has to be copied before zip_error_fini, which may free the text it points to.
    const std::string detail = source ? std::string() : std::string("zip source: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) {
        // Without a source nobody has taken over the FILE, so it is closed here, and the duplicate
        // descriptor with it.
        std::fclose(f);
        throw WithDetail(EInvalidFileFormat(), detail);
    }
    Open(source);
}

std::unique_ptr<TZipReader> TZipReader::FromMemory(std::string bytes) {
    std::unique_ptr<TZipReader> reader(new TZipReader());
    // The bytes move into the reader before the source is made, because the 0 passed below tells
    // libzip to use this memory in place without owning it. FBytes must stay unchanged as long as
    // the archive is open.
    reader->FBytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(reader->FBytes.data(), reader->FBytes.size(), 0, &error);
    const std::string detail = source ? std::string() : std::string("zip source: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) throw WithDetail(EInvalidFileFormat(), detail);
    reader->Open(source);
    return reader;
}

void TZipReader::Open(zip_source_t* source) {
    zip_error_t error;
    zip_error_init(&error);
    FZip = zip_open_from_source(source, ZIP_RDONLY, &error);
    const std::string detail = FZip ? std::string() : std::string("zip archive: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!FZip) {
        // A successful open hands the source to the archive; after a failed one it still belongs
        // to this method.
        zip_source_free(source);
        throw WithDetail(EInvalidFileFormat(), detail);
    }
}

TZipReader::~TZipReader() {
    // Discarding closes the archive without writing. FZip is null when the opening failed.
    if (FZip) zip_discard(FZip);
}

int64_t TZipReader::Count() const {
    return zip_get_num_entries(FZip, 0);
}

// The name comes back as the raw bytes in the archive, without conversion, matching the flag that
// Locate searches with. An entry whose name can't be read gives an empty string.
std::string TZipReader::Name(int64_t index) const {
    const char* name = zip_get_name(FZip, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    return name ? name : std::string();
}

int64_t TZipReader::Locate(std::string_view name) const {
    // zip_name_locate compares whole C strings: a name with a NUL finds nothing.
    if (name.find('\0') != std::string_view::npos) return -1;
    // Upper and lower case count as equal, and the result is -1 when nothing matches. The copy
    // supplies the terminating NUL that a string_view need not have.
    return zip_name_locate(FZip, std::string(name).c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
}

// Returns how many bytes may be read from an entry. With a limit of 1000, a compressed entry
// declaring 400 gives 400, one declaring 5000 throws, and one without a known size gives 1000. A
// stored entry declaring 5000 gives 5000, which is why its test comes before the limit's.
int64_t ZipEntryReadLimit(zip_t* archive, int64_t index, int64_t limit) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        throw WithDetail(EInvalidFileFormat(), Format("zip entry %lld: %s", static_cast<long long>(index),
                                                      ArchiveErrorText(archive).c_str()));
    if (!(st.valid & ZIP_STAT_SIZE)) return limit;
    // A stored entry gives no more than the file holds: only unpacking is capped.
    if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE)
        return static_cast<int64_t>(std::min<zip_uint64_t>(st.size, INT64_MAX));
    const char* name = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : "?";
    if (st.size > static_cast<zip_uint64_t>(limit))
        throw WithDetail(EOversizedZipEntry(Format("The container entry \"%s\" declares %llu bytes, more than the "
                                                   "%lld bytes that are unpacked from a container.",
                                                   name, static_cast<unsigned long long>(st.size),
                                                   static_cast<long long>(limit))),
                         "declared size above the limit");
    return static_cast<int64_t>(st.size);
}

void RaiseOversizedZipEntry(zip_t* archive, int64_t index, int64_t allowed) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    throw WithDetail(EOversizedZipEntry(Format("The container entry \"%s\" unpacks to more than its %lld bytes: "
                                               "the container is damaged.",
                                               name ? name : "?", static_cast<long long>(allowed))),
                     "unpacked beyond the declared size");
}

// The callback gets the bytes read so far before each chunk and ends the reading by returning
// false, so a caller can fetch just the start of an entry. An empty callback reads to the end.
std::string TZipReader::ReadWhile(int64_t index, const std::function<bool(const std::string&)>& more,
                                  int64_t limit) const {
    // The declared size bounds the unpacking: a small entry that inflates
    // without end stops there.
    const int64_t allowed = ZipEntryReadLimit(FZip, index, limit);
    zip_file_t* file = zip_fopen_index(FZip, static_cast<zip_uint64_t>(index), 0);
    if (!file) throw WithDetail(EInvalidFileFormat(), "zip entry " + Name(index) + ": " + zip_strerror(FZip));
    std::string out;
    try {
        char buf[65536];
        while (!more || more(out)) {
            // One byte past what is allowed shows an entry that gives more.
            const int64_t left = allowed - static_cast<int64_t>(out.size()) + 1;
            // With 100000 bytes allowed, the first read asks for 65536 and the next for at most
            // 34465, one more than remain. When the entry ends where it should, that last byte is
            // never delivered.
            const zip_int64_t n = zip_fread(file, buf, static_cast<zip_uint64_t>(std::min<int64_t>(left, sizeof buf)));
            if (n < 0)
                throw WithDetail(EInvalidFileFormat(), Format("zip entry %s at byte %zu: %s", Name(index).c_str(),
                                                              out.size(), zip_file_strerror(file)));
            if (n == 0) break;
            // Tested before the append, so the result never grows past the allowed size.
            if (static_cast<int64_t>(out.size()) + n > allowed) RaiseOversizedZipEntry(FZip, index, allowed);
            out.append(buf, static_cast<size_t>(n));
        }
    } catch (...) {
        zip_fclose(file);
        throw;
    }
    zip_fclose(file);
    return out;
}

std::string TZipReader::Read(int64_t index, int64_t limit) const {
    return ReadWhile(index, {}, limit);
}

// ---------------------------------------------------------------- writer

TZipUpdate::TZipUpdate(const std::string& fileName) : FSource(std::make_unique<TZipReader>(fileName)) {
    // The writer works on a temporary file, so FSource can go on reading the old container under
    // the same name. Every entry is carried over first, and changes made through Handle then apply
    // to this copy.
    FWriter = std::make_unique<TZipWriter>(fileName);
    for (int64_t i = 0; i < FSource->Count(); ++i) FWriter->Copy(*FSource, i);
}

TZipUpdate::~TZipUpdate() = default;

// Changes made through this handle reach the container only with Close, after which there is no
// writer left and it must not be called.
zip_t* TZipUpdate::Handle() const {
    return FWriter->Handle();
}

void TZipUpdate::Close() {
    // Committing comes first because it still reads copied entries from FSource. If it throws,
    // both objects stay until the destructor.
    FWriter->Commit();
    FWriter.reset();
    FSource.reset();
}

TZipWriter::TZipWriter(const std::string& target) : FTarget(ResolveSaveTarget(target)) {
    RemoveStaleTempFiles(FTarget, ::time(nullptr));
    // O_EXCL makes sure the file is new, so a name already taken leads to another attempt, up to
    // 100, while other errors end the search at once. The file lies beside the target because a
    // rename can't cross file systems, and mode 0600 keeps it to its owner until Commit applies
    // the target's attributes.
    for (int attempt = 0; attempt < 100 && FTemp.empty(); ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(Random(0x7FFFFFFF)));
        const std::string name = FTarget + suffix;
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw EFCreateError("Cannot create file \"" + name + "\". " + SysErrorMessage(errno));
        }
        ::close(fd);
        FTemp = name;
    }
    if (FTemp.empty()) throw EFCreateError("Cannot create file \"" + target + "\".");
    int err = 0;
    FZip = zip_open(FTemp.c_str(), ZIP_TRUNCATE, &err);
    if (!FZip) {
        ::unlink(FTemp.c_str());
        // A destructor doesn't run for an object whose constructor throws, so the temporary file
        // is removed by hand just before this. zip_open reports a bare code, which needs an error
        // object to become text.
        zip_error_t error;
        zip_error_init_with_code(&error, err);
        const std::string text = ZipErrorText(&error);
        zip_error_fini(&error);
        throw EFCreateError("Cannot create file \"" + target + "\". " + text);
    }
}

// Without a successful Commit the pending archive is dropped and its temporary file deleted, which
// is how callers cancel a write.
TZipWriter::~TZipWriter() {
    if (FZip) zip_discard(FZip);
    if (!FCommitted) ::unlink(FTemp.c_str());
}

// Looks at the archive being built, so entries copied or added but not yet committed count as
// well. Case is ignored, as in Locate.
bool TZipWriter::Contains(const std::string& name) const {
    return zip_name_locate(FZip, name.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW) >= 0;
}

// Takes over the source: once added it belongs to the archive, and if adding fails it is freed
// here. A null source means that the caller's attempt to create one failed, with the reason kept
// in FZip.
void TZipWriter::Store(const std::string& name, zip_source_t* source) {
    if (!source) throw EWriteError(ArchiveErrorText(FZip));
    const zip_int64_t index = zip_file_add(FZip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        throw EWriteError(ArchiveErrorText(FZip));
    }
    // Entries are written uncompressed, so a later Copy can take the direct path for them and
    // reading them isn't subject to the unpacking limit.
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        throw EWriteError(ArchiveErrorText(FZip));
}

void TZipWriter::Copy(const TZipReader& source, int64_t index) {
    const std::string name = source.Name(index);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(source.Handle(), static_cast<zip_uint64_t>(index), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE) {
        // Nothing is read yet: the new source points into the other archive, whose reader must
        // stay open until Commit.
        Store(name, zip_source_zip(FZip, source.Handle(), static_cast<zip_uint64_t>(index), 0, 0, 0));
        return;
    }
    // A compressed entry is unpacked within its bounds first: libzip would
    // unpack it into the new archive without end.
    FData.push_back(source.Read(index));
    // libzip gets just a pointer to these bytes, so FData must keep them in place until Commit,
    // also when further entries are added.
    const std::string& bytes = FData.back();
    Store(name, zip_source_buffer(FZip, bytes.data(), bytes.size(), 0));
}

void TZipWriter::Add(const std::string& name, std::string data) {
    // The overwrite flag in Store replaces an entry of exactly the same name. The loop also
    // removes those that differ in case: adding "ab" deletes an existing "AB", and it repeats
    // because several spellings may be present.
    for (zip_int64_t at; (at = zip_name_locate(FZip, name.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW)) >= 0;)
        if (zip_delete(FZip, static_cast<zip_uint64_t>(at)) != 0) throw EWriteError(ArchiveErrorText(FZip));
    FData.push_back(std::move(data));
    const std::string& bytes = FData.back();
    Store(name, zip_source_buffer(FZip, bytes.data(), bytes.size(), 0));
}

void TZipWriter::Commit() {
    // Counted before zip_close, which frees the archive when it succeeds.
    const bool empty = zip_get_num_entries(FZip, 0) == 0;
    // A failed close leaves the archive open, so its error can still be read and the destructor
    // can discard it. After a successful one the pointer is cleared to prevent a second release.
    if (zip_close(FZip) != 0) {
        const std::string text = ArchiveErrorText(FZip);
        throw EWriteError("Cannot write file \"" + FTarget + "\". " + text);
    }
    FZip = nullptr;
    if (empty) {
        // libzip removes an archive without entries; the container stays, empty.
        static const char kEmptyArchive[22] = {'P', 'K', 5, 6};
        // Creates the file anew under the temporary name, since the steps below need something to
        // open and rename.
        TFileStream f(FTemp, fmCreate);
        f.WriteBuffer(kEmptyArchive, sizeof kEmptyArchive);
    }
    {
        // The attributes are read from the old target, so this must happen before the rename
        // replaces it. The new container then has them from the moment it appears under its name,
        // and the block closes the file first.
        TFileStream f(FTemp, fmOpenReadWrite);
        f.Flush();
        ApplyFileAttributes(ReadFileAttributes(FTarget), f.Handle());
    }
    if (::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
        const int err = errno;
        throw EFCreateError("Cannot create file \"" + FTarget + "\". " + SysErrorMessage(err));
    }
    // Set before the folder is synced: the temporary name is gone after the rename, so the
    // destructor has nothing to delete even if the next step throws.
    FCommitted = true;
    SyncFolder(ExtractFileDir(FTarget));
}

// ---------------------------------------------------------------- databases

namespace {
// A container without the database entry is reported as an invalid format. Loading errors keep
// their type, because the same exception is thrown on after the entry's name has been added to its
// detail.
std::unique_ptr<TPassFile> LoadFromContainer(const TZipReader& zip, const TKey256& key) {
    const int64_t index = zip.Locate(kContainerDatabaseEntry);
    if (index < 0) throw WithDetail(EInvalidFileFormat(), std::string("no zip entry ") + kContainerDatabaseEntry);
    TMemoryStream stream(zip.Read(index, kMaxZipDatabaseSize));
    try {
        return LoadPassFileFromStream(stream, key);
    } catch (Exception& e) {
        e.AddDetail(std::string("zip entry ") + kContainerDatabaseEntry);
        throw;
    }
}

// The existing container at the path, or none when there is no file or it
// holds something else.
std::unique_ptr<TZipReader> ExistingContainer(const std::string& fileName) {
    // With no container to carry over, SavePassFileToZip writes one that holds just the database,
    // replacing a file of another type at that path.
    if (!FileExists(fileName) || DetectFileType(fileName) != ftPSWE) return nullptr;
    return std::make_unique<TZipReader>(fileName);
}
}  // namespace

std::unique_ptr<TPassFile> LoadPassFileFromZipStream(TStream& stream, const TKey256& key) {
    // The stream may have been read before, for instance to detect its type, so it is rewound; its
    // whole content is then held in memory.
    stream.SetPosition(0);
    const std::unique_ptr<TZipReader> zip = TZipReader::FromMemory(stream.ReadRest());
    return LoadFromContainer(*zip, key);
}

std::unique_ptr<TPassFile> LoadPassFileFromZipFile(const std::string& fileName, const TKey256& key) {
    TZipReader zip(fileName);
    auto db = LoadFromContainer(zip, key);
    // Runs after a successful load, so a wrong key or a damaged container leaves the folder as it
    // was.
    RemoveStaleTempFiles(fileName, ::time(nullptr));
    return db;
}

void SavePassFileToZip(const std::string& fileName, const TKey256& key, TPassFile& database) {
    TMemoryStream stream;
    // The database is serialized before a temporary file exists, so a failure here leaves the disk
    // untouched.
    database.SaveToStream(stream, true, key);
    // Declared before the writer and so destroyed after it: copied entries are read from the old
    // container during Commit.
    const std::unique_ptr<TZipReader> old = ExistingContainer(fileName);
    TZipWriter writer(fileName);
    if (old)
        for (int64_t i = 0; i < old->Count(); ++i) writer.Copy(*old, i);
    // Added after the copying so that it replaces the old database entry while documents and other
    // entries are kept.
    writer.Add(kContainerDatabaseEntry, stream.DataString());
    writer.Commit();
}

bool ReencryptZipDocuments(const TCurFile& oldFile, const TCurFile& newFile, std::string& error) {
    // Other file types count as having no documents to move, so this succeeds without opening
    // either file.
    if (oldFile.FileType != ftPSWE) return true;
    try {
        // Both readers are opened before the writer and outlive it, as Commit still reads from
        // target. That works although target and writer share a path, because the new archive
        // grows in a temporary file.
        TZipReader source(oldFile.LocalFileName);
        TZipReader target(newFile.LocalFileName);
        TZipWriter writer(newFile.LocalFileName);
        for (int64_t i = 0; i < target.Count(); ++i) writer.Copy(target, i);
        bool changed = false;
        for (int64_t i = 0; i < source.Count(); ++i) {
            const std::string name = source.Name(i);
            // Skipping the old database entry keeps the one already copied from the new file.
            if (SameText(name, kContainerDatabaseEntry)) continue;
            // For these entries the new file wins: one it already has is left alone, and one it
            // lacks is taken from the old file. Documents are different and replace an entry of
            // the same name.
            if (!IsDocumentEntryName(name)) {
                // The journal and anything else travel unchanged.
                if (writer.Contains(name)) continue;
                writer.Add(name, source.Read(i));
                changed = true;
                continue;
            }
            TMemoryStream sealed(source.Read(i)), plain, resealed;
            DecryptDecompressStream(sealed, plain, oldFile.Key, oldFile.EncType);
            // Decryption has just written into plain, so it goes back to its start before being
            // read for the new key.
            plain.SetPosition(0);
            CompressEncryptStream(plain, resealed, newFile.Key, newFile.EncType);
            writer.Add(name, resealed.DataString());
            changed = true;
        }
        // Without changes nothing is committed; the writer's destructor removes the temporary file
        // and the new container stays as it was.
        if (changed) writer.Commit();
        error.clear();
        return true;
    } catch (const std::exception& e) {
        // Errors are reported through the result and the text, not thrown. One document that fails
        // stops the whole run before Commit, so the new container never receives part of the
        // documents.
        LogCurrentException(lcFormat, "re-encrypting the container's documents");
        error = e.what();
        return false;
    } catch (...) {
        LogCurrentException(lcFormat, "re-encrypting the container's documents");
        error = "Unknown error.";
        return false;
    }
}

}  // namespace nv
