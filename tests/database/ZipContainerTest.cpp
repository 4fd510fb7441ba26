/*
 * Exercises a zip container that holds a password database next to encrypted documents and an
 * offline journal, using real files in a temporary folder. Each test builds a Container, changes
 * the file through the save, document, journal or re-encryption calls, and then reads it back
 * through TZipReader, the loaders or the raw bytes. Entry order is part of what is checked,
 * because a replaced entry moves to the end. Failing operations are held to a stricter rule: the
 * old file must stay byte for byte the same and no extra file may remain in the folder. Later
 * tests change process-wide limits or fork, so the order of their steps matters.
 */
#include "database/format/ZipContainer.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>

#include "DatabaseSample.h"
#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/OfflineJournal.h"
#include "database/model/Info2Items.h"

using namespace nv;
using namespace nv::test;

namespace {

// Must differ from kSampleKey: the re-encryption test relies on each of the two keys failing on
// documents written under the other.
const TKey256 kNewKey = {7, 7, 7, 7};

// Names come in archive index order, which lets the tests compare whole vectors and so catch a
// wrong order or a duplicate, not just a missing entry.
std::vector<std::string> EntryNames(const std::string& path) {
    TZipReader zip(path);
    std::vector<std::string> names;
    for (int64_t i = 0; i < zip.Count(); ++i) names.push_back(zip.Name(i));
    return names;
}

// Returns what the archive holds under the name, with no decryption, so it suits entries that are
// carried over unchanged. An absent name gives "<missing>", which shows up readably in a failed
// comparison.
std::string EntryData(const std::string& path, const std::string& name) {
    TZipReader zip(path);
    const int64_t index = zip.Locate(name);
    return index < 0 ? std::string("<missing>") : zip.Read(index);
}

// Every entry of the archive is stored, not compressed.
bool AllStored(const std::string& path) {
    // An archive that cannot be opened counts as false, one without entries as true.
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!za) return false;
    bool stored = true;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        stored = stored && st.comp_method == ZIP_CM_STORE;
    }
    // Closes the handle without writing anything back.
    zip_discard(za);
    return stored;
}

// Writes a zip archive with the given entries directly through libzip.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The ASSERTs here leave only this helper, not the test that called it; the failure is still
    // recorded.
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close. The strings in entries must therefore outlive that call.
        zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_file_add(za, name.c_str(), src, 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

// Common starting point: a database with one document item, and a TCurFile that names a container
// which does not exist on disk yet. Document points to the item added to Db.Passwords, so it must
// not be used once that list has been cleared.
struct Container {
    TempFolder Dir;
    TPassFile Db;
    TCurFile File;
    TInfo2Item* Document;

    Container() {
        Db.Loaded();
        Document = &AddNamed(Db.Passwords, "doc", icDocument);
        // The entry name is derived from this value by dropping the dashes and lowering the case:
        // 0A1B2C3D-AAAA-... becomes 0a1b2c3daaaa..., 32 characters in all.
        Document->SetFingerPrint("0A1B2C3D-AAAA-BBBB-CCCC-DDDDEEEEFFFF");
        File.LocalFileName = Dir / "db.pswe";
        File.FileType = ftPSWE;
        File.Key = kSampleKey;
        File.EncType = etAES_CBC;
    }
    // Writes straight to the container at File.LocalFileName under File.Key and File.EncType; Db
    // is not saved along with it.
    void SaveDocument(const std::string& content) {
        TMemoryStream in(content);
        File.SaveDocumentToDB(*Document, in);
    }
    // Starts from an empty stream because loading appends at the stream's position, so the result
    // is the document alone.
    std::string LoadDocument() {
        TMemoryStream out;
        File.LoadDocumentFromDB(*Document, out);
        return out.DataString();
    }
};

}  // namespace

// Takes one container through its life: document first, database added, document replaced, both
// read back, document deleted. Each step relies on the file the previous one left.
TEST(ZipContainer, DocumentsAndDatabaseShareTheContainer) {
    Container c;
    EXPECT_EQ(c.Document->GetDocumentNameInDB(), "0a1b2c3daaaabbbbccccddddeeeeffff");
    // A document saved where no file is yet makes a container of its own.
    c.SaveDocument("first version");
    EXPECT_EQ(EntryNames(c.File.LocalFileName), std::vector<std::string>{"0a1b2c3daaaabbbbccccddddeeeeffff"});
    EXPECT_TRUE(c.File.IsDocumentInDB(*c.Document));
    // Then the database joins it, and the document stays.
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    EXPECT_EQ(EntryNames(c.File.LocalFileName),
              (std::vector<std::string>{"0a1b2c3daaaabbbbccccddddeeeeffff", "_database.pswd"}));
    EXPECT_EQ(DetectFileType(c.File.LocalFileName), ftPSWE);
    EXPECT_TRUE(AllStored(c.File.LocalFileName));
    // A second save of the document replaces it and moves it to the end.
    c.SaveDocument("second version");
    EXPECT_EQ(EntryNames(c.File.LocalFileName),
              (std::vector<std::string>{"_database.pswd", "0a1b2c3daaaabbbbccccddddeeeeffff"}));
    EXPECT_EQ(c.LoadDocument(), "second version");
    // Appended at the stream's position.
    TMemoryStream out;
    out.WriteBytes("head:");
    c.File.LoadDocumentFromDB(*c.Document, out);
    EXPECT_EQ(out.DataString(), "head:second version");

    const auto back = LoadPassFileFromZipFile(c.File.LocalFileName, kSampleKey);
    EXPECT_EQ(back->Passwords[0].ID, "doc");
    // The stream overload must read the same container as the path overload above.
    TFileStream stream(c.File.LocalFileName, fmOpenRead);
    EXPECT_EQ(LoadPassFileFromZipStream(stream, kSampleKey)->Passwords.Count(), 1);

    c.File.DeleteDocumentFromDB(*c.Document);
    EXPECT_FALSE(c.File.IsDocumentInDB(*c.Document));
    EXPECT_EQ(EntryNames(c.File.LocalFileName), std::vector<std::string>{"_database.pswd"});
    c.File.DeleteDocumentFromDB(*c.Document);  // nothing to delete
    // With no file at all the two calls differ: deleting does nothing and must not create the
    // file, while asking whether the document is there raises EFOpenError.
    TCurFile missing = c.File;
    missing.LocalFileName = c.Dir / "none.pswe";
    missing.DeleteDocumentFromDB(*c.Document);
    EXPECT_FALSE(FileExists(missing.LocalFileName));
    EXPECT_THROW(missing.IsDocumentInDB(*c.Document), EFOpenError);
}

TEST(ZipContainer, NamesAreFoundWhateverTheirCase) {
    Container c;
    // The entry has to be sealed with the same key and cipher as c.File, or LoadDocument could not
    // open it.
    std::string sealed;
    {
        TMemoryStream in(std::string("upper")), out;
        CompressEncryptStream(in, out, kSampleKey, etAES_CBC);
        sealed = out.DataString();
    }
    // Both names are in upper case, while the code under test writes them in lower case. The "x"
    // is no valid database, which is fine here because nothing in this test loads it.
    WriteZip(c.File.LocalFileName, {{"0A1B2C3DAAAABBBBCCCCDDDDEEEEFFFF", sealed}, {"_DATABASE.PSWD", "x"}});
    EXPECT_TRUE(c.File.IsDocumentInDB(*c.Document));
    EXPECT_EQ(c.LoadDocument(), "upper");
    // Replacing an entry of other case leaves one entry of that name.
    c.SaveDocument("lower");
    const auto names = EntryNames(c.File.LocalFileName);
    // A lookup that minded the case would leave the upper-case entry beside the new one and count
    // 2.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return IsDocumentEntryName(n); }),
              1);
    // The database entry is matched the same way: _DATABASE.PSWD goes and _database.pswd is added
    // at the end, which puts the document first.
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    EXPECT_EQ(EntryNames(c.File.LocalFileName),
              (std::vector<std::string>{"0a1b2c3daaaabbbbccccddddeeeeffff", "_database.pswd"}));
}

// The old file is no zip archive, so there are no entries to carry over; the save must replace it
// whole instead of failing on it.
TEST(ZipContainer, ContainerReplacesAPlainDatabaseFile) {
    Container c;
    SavePassFileToFile(c.File.LocalFileName, kSampleKey, c.Db);
    ASSERT_EQ(DetectFileType(c.File.LocalFileName), ftPSWD);
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    EXPECT_EQ(EntryNames(c.File.LocalFileName), std::vector<std::string>{"_database.pswd"});
}

TEST(ZipContainer, BadContainersRaiseInvalidFileFormat) {
    Container c;
    const std::string path = c.File.LocalFileName;
    // A sound archive without a database entry is still not a container, both for the full load
    // and for the header peek.
    WriteZip(path, {{"other", "x"}});
    EXPECT_THROW(LoadPassFileFromZipFile(path, kSampleKey), EInvalidFileFormat);
    EXPECT_THROW(c.File.GetInfoFromFile(path), EInvalidFileFormat);
    SavePassFileToZip(path, kSampleKey, c.Db);
    std::string bytes = ReadFileBytes(path);
    // The cuts leave an empty stream, a piece of the first entry's header, half the archive, and
    // everything but the last byte, where the zip end record lies.
    for (size_t cut : {size_t{0}, size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        TMemoryStream truncated(std::string_view(bytes).substr(0, cut));
        EXPECT_THROW(LoadPassFileFromZipStream(truncated, kSampleKey), ENVException) << cut;
    }
    // Damage inside the stored database entry is caught by its checksum.
    const size_t at = bytes.find("<passwordfile");
    ASSERT_NE(at, std::string::npos);
    // Flips the lowest bit of the 'p' after '<', turning it into 'q'. The length stays the same,
    // so all zip offsets still hold and only the content is wrong.
    bytes[at + 1] ^= 1;
    TMemoryStream damaged(bytes);
    EXPECT_THROW(LoadPassFileFromZipStream(damaged, kSampleKey), EInvalidFileFormat);
}

TEST(ZipContainer, FailedSaveKeepsTheOldContainer) {
    Container c;
    c.SaveDocument("doc");
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    const std::string before = ReadFileBytes(c.File.LocalFileName);
    // Throws from inside the export of an item, so the save breaks off after it has begun.
    c.Db.OnExportItemEvent = [](TPassFile&, TInfo2Item&, bool&) { throw EWriteError(); };
    EXPECT_THROW(SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db), EWriteError);
    EXPECT_EQ(ReadFileBytes(c.File.LocalFileName), before);
    // Exactly one entry, the container itself: the broken save must not leave a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.Dir.Path()), {}), 1);
}

TEST(ZipContainer, DocumentsAreReencryptedUnderTheNewKey) {
    Container c;
    c.SaveDocument("the document");
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    // The journal and an unknown entry are no documents: they travel as they are.
    {
        const std::string path = c.File.LocalFileName;
        int err = 0;
        zip_t* za = zip_open(path.c_str(), 0, &err);
        // Named variables, not temporaries, because libzip reads them only at zip_close.
        const std::string journal = "journal bytes", other = "other bytes";
        zip_file_add(za, ".offline", zip_source_buffer(za, journal.data(), journal.size(), 0), 0);
        zip_file_add(za, "notes", zip_source_buffer(za, other.data(), other.size(), 0), 0);
        ASSERT_EQ(zip_close(za), 0);
    }

    TCurFile changed = c.File;
    changed.LocalFileName = c.Dir / "new.pswe";
    changed.Key = kNewKey;
    // The cipher changes along with the key, so each document has to be opened with the old file's
    // settings and sealed with those of the new one.
    changed.EncType = etAES_ECB;
    // The new container is written with its database first; re-encryption then adds the other
    // entries to it.
    SavePassFileToZip(changed.LocalFileName, kNewKey, c.Db);
    std::string error;
    // The old order is document, database, .offline, notes. The old database entry is skipped and
    // the rest follow the new database in that order.
    ASSERT_TRUE(ReencryptZipDocuments(c.File, changed, error)) << error;
    EXPECT_EQ(EntryNames(changed.LocalFileName),
              (std::vector<std::string>{"_database.pswd", "0a1b2c3daaaabbbbccccddddeeeeffff", ".offline", "notes"}));
    TMemoryStream out;
    changed.LoadDocumentFromDB(*c.Document, out);
    EXPECT_EQ(out.DataString(), "the document");
    EXPECT_EQ(EntryData(changed.LocalFileName, ".offline"), "journal bytes");
    EXPECT_EQ(EntryData(changed.LocalFileName, "notes"), "other bytes");
    EXPECT_EQ(LoadPassFileFromZipFile(changed.LocalFileName, kNewKey)->Passwords.Count(), 1);
    EXPECT_TRUE(AllStored(changed.LocalFileName));
    // The old key no longer opens the document.
    TCurFile oldKey = changed;
    oldKey.Key = kSampleKey;
    TMemoryStream wrong;
    EXPECT_ANY_THROW(oldKey.LoadDocumentFromDB(*c.Document, wrong));

    // A wrong old key stops the copy and leaves the new container as it was.
    TCurFile third = changed;
    third.LocalFileName = c.Dir / "third.pswe";
    SavePassFileToZip(third.LocalFileName, kNewKey, c.Db);
    const std::string before = ReadFileBytes(third.LocalFileName);
    // Failure is reported through the return value and the error text, not as an exception, and no
    // part of the copy may reach the third container.
    TCurFile badOld = c.File;
    badOld.Key = kNewKey;
    EXPECT_FALSE(ReencryptZipDocuments(badOld, third, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFileBytes(third.LocalFileName), before);
}

TEST(ZipContainer, ReencryptionWithNothingToDo) {
    Container c;
    std::string error;
    // Not a container: true, nothing touched.
    TCurFile plain = c.File;
    // The file type of the old side alone settles this case; neither file exists on disk at this
    // point.
    plain.FileType = ftPSWD;
    EXPECT_TRUE(ReencryptZipDocuments(plain, c.File, error));
    EXPECT_FALSE(FileExists(c.File.LocalFileName));
    // A container with only the database adds nothing.
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    TCurFile changed = c.File;
    changed.LocalFileName = c.Dir / "new.pswe";
    SavePassFileToZip(changed.LocalFileName, kNewKey, c.Db);
    // Comparing bytes, not entry names, also rules out a rewrite that would give an equivalent
    // archive.
    const std::string before = ReadFileBytes(changed.LocalFileName);
    EXPECT_TRUE(ReencryptZipDocuments(c.File, changed, error));
    EXPECT_EQ(ReadFileBytes(changed.LocalFileName), before);
    // A missing new container is reported, not raised.
    changed.LocalFileName = c.Dir / "missing.pswe";
    EXPECT_FALSE(ReencryptZipDocuments(c.File, changed, error));
    EXPECT_FALSE(error.empty());
}

// Every way of changing a container on disk (the save, the journal, the
// removal of orphans) replaces the file a link points to and keeps its owner
// and permissions.
TEST(ZipContainer, ChangesThroughALinkKeepTheLinkOwnerAndMode) {
    const std::string kDoc = "0a1b2c3daaaabbbbccccddddeeeeffff";
    const struct {
        const char* name;
        std::function<void(Container&, const std::string&)> change;
        std::vector<std::string> entries;  // in the container afterwards
    } cases[] = {
        {"database save", [](Container& c, const std::string& link) { SavePassFileToZip(link, kSampleKey, c.Db); },
         {kDoc, "_database.pswd"}},
        {"offline journal",
         [](Container&, const std::string& link) {
             // The journal is stored as an entry of the container, so saving it rewrites the same
             // file a database save does.
             TOfflineRecorder journal;
             TInfo2Items list;
             journal.RecordUpdate(list.Add());
             journal.SaveToFile(link);
         },
         {kDoc, "_database.pswd", ".offline"}},
        {"orphans removed", [](Container& c, const std::string& link) { c.Db.ValidateDatabase(link); },
         {"_database.pswd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Container box;
        box.SaveDocument("orphan");  // no entry of the database refers to it once it is gone
        SavePassFileToZip(box.File.LocalFileName, kSampleKey, box.Db);
        // Done after the save and only in memory: the file on disk still holds the item, while Db
        // no longer refers to the document.
        box.Db.Passwords.Clear();
        const std::string target = box.File.LocalFileName;
        const std::string link = box.Dir / "link.pswe";
        // The link target is relative and resolves against the folder of the link, so it leads to
        // db.pswe beside it.
        std::filesystem::create_symlink("db.pswe", link);
        // Not the 0644 a new file gets under the common umask of 022, so a replacement that does
        // not copy the mode is noticed.
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        const bool root = ::geteuid() == 0;
        // Only root may give a file to another user, so the owner is checked only in that case.
        if (root) {
            ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
        }

        c.change(box, link);

        // Renaming the new file over the link's own path would turn the link into a regular file
        // and leave the target stale.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        if (root) {
            EXPECT_EQ(st.st_uid, 65534u);
        }
        EXPECT_EQ(EntryNames(target), c.entries);
        // The container and the link, with no temporary file left over.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.Dir.Path()), {}), 2);
    }
}

// ---- hostile containers

namespace {

// Lowest byte first, as zip headers store numbers: 4096 (0x1000) becomes 00 10 00 00. The caller
// must make sure that four bytes exist from at on.
void PatchLE32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A container whose entry name deflates from size bytes of zeros, its
// declared (uncompressed) size rewritten to declared in the local and the
// central header.
void WriteBomb(const std::string& path, const std::string& name, size_t size, uint32_t declared) {
    const std::string zeros(size, '\0');
    {
        int err = 0;
        zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        const zip_int64_t at = zip_file_add(za, name.c_str(), zip_source_buffer(za, zeros.data(), zeros.size(), 0), 0);
        ASSERT_GE(at, 0);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(at), ZIP_CM_DEFLATE, 9);
        ASSERT_EQ(zip_close(za), 0);
    }
    std::string bytes = ReadFileBytes(path);
    // The archive has a single entry, so the first match of each signature is the header that
    // belongs to it.
    const size_t local = bytes.find(std::string("PK\x03\x04", 4));
    const size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(local, std::string::npos);
    ASSERT_NE(central, std::string::npos);
    // The uncompressed size sits 22 bytes into a local header and 24 bytes into a central one.
    // Both are patched so that they agree; the compressed size and the checksum stay as libzip
    // wrote them.
    PatchLE32(bytes, local + 22, declared);
    PatchLE32(bytes, central + 24, declared);
    SaveFileAtomically(path, bytes);
}

}  // namespace

// An entry that would unpack to more than the container allows, or to more
// than it declares, is refused before its bytes fill the memory, with a
// message that names the entry: the database, a document, the journal, and
// the header peek that comes before any key.
TEST(ZipContainer, DecompressionBombsAreRefused) {
    Container c;
    const std::string path = c.File.LocalFileName;
    const std::string doc = c.Document->GetDocumentNameInDB();
    const uint32_t kHuge = 0xC0000000u;  // 3 GiB, as a 2 GB bomb declares itself
    // Two kinds of case: a claim of 3 GiB over only 1 MiB of real data, which must fail on the
    // claim, and 32 MiB of data behind a claim of 4096, 100 or 0 bytes, which must fail while
    // unpacking.
    const struct {
        const char* what;
        std::string name;
        size_t inflated;
        uint32_t declared;
    } cases[] = {
        {"database declares more than the ceiling", kContainerDatabaseEntry, 1 << 20, kHuge},
        {"database inflates past its declared size", kContainerDatabaseEntry, 32 << 20, 4096},
        {"document declares more than the ceiling", doc, 1 << 20, kHuge},
        {"document inflates past its declared size", doc, 32 << 20, 100},
        {"journal inflates past its declared size", kOfflineEntryName, 32 << 20, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        WriteBomb(path, k.name, k.inflated, k.declared);
        // Accepts only EOversizedZipEntry, with the entry name in quotes in its message. Another
        // exception type escapes and fails the test.
        const auto expectRefused = [&](const std::function<void()>& open) {
            try {
                open();
                ADD_FAILURE() << "opened";
            } catch (const EOversizedZipEntry& e) {
                EXPECT_NE(std::string(e.what()).find("\"" + k.name + "\""), std::string::npos) << e.what();
            }
        };
        if (k.name == kContainerDatabaseEntry) {
            expectRefused([&] { LoadPassFileFromZipFile(path, kSampleKey); });
            TFileStream stream(path, fmOpenRead);
            expectRefused([&] { LoadPassFileFromZipStream(stream, kSampleKey); });
            // No key is set: the peek reads the entry before a key is known, so the bound has to
            // hold there too.
            TCurFile peek;
            peek.FileType = ftPSWE;
            expectRefused([&] { peek.GetInfoFromFile(path); });
        } else if (k.name == doc) {
            expectRefused([&] { c.LoadDocument(); });
            // A save that copies the entry unpacks it within the same bounds; the container stays.
            const std::string before = ReadFileBytes(path);
            // Saving the database carries the document entry over, so this path reads the
            // oversized entry as well.
            expectRefused([&] { SavePassFileToZip(path, kSampleKey, c.Db); });
            EXPECT_EQ(ReadFileBytes(path), before);
        } else {
            // The journal reports the refusal by returning false, so expectRefused does not fit
            // here.
            TOfflineRecorder journal;
            EXPECT_FALSE(journal.LoadFromFile(path));
        }
    }
}

// ---- killed and failed saves

namespace {

// Taken before and after an operation, the sets show by name which files were added or removed.
std::set<std::string> FolderNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Files of larger size than this cannot be written while it holds.
struct TFileSizeLimit {
    // Process-wide state, put back by the destructor, so the object should live just as long as
    // the write it limits.
    rlimit Old{};
    void (*OldHandler)(int) = nullptr;
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Old);
        // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails
        // with EFBIG, which the code under test can report.
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Old;
        // Only the soft limit is lowered; the hard one stays, so the destructor can raise it again
        // without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
};

}  // namespace

// A save killed while libzip writes leaves libzip's temporary file beside
// ours; both go at the next open once they are old.
TEST(ZipContainer, FilesOfAKilledSaveAreSwept) {
    Container c;
    // 256 KB, well over the 64 KB limit set below, so copying this document is sure to run into
    // it.
    c.SaveDocument(std::string(256 << 10, 'd'));
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    const std::set<std::string> before = FolderNames(c.Dir.Path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The kernel ends the save as soon as a file grows past 64 KB.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // An exception must not unwind into the child's copy of the test. Together with _exit it
        // keeps the child from running destructors on the folder the parent still uses.
        try {
            SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that got through the save would exit with 0 and prove nothing, so the test goes on
    // only if the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    std::set<std::string> left = FolderNames(c.Dir.Path());
    // What remains are the files the killed save left behind.
    for (const auto& name : before) left.erase(name);
    const std::string prefix = "db.pswe.";
    ASSERT_FALSE(left.empty());
    bool libzips = false;
    for (const auto& name : left) {
        ASSERT_EQ(name.substr(0, prefix.size()), prefix) << name;
        // Names with exactly 19 characters after "db.pswe." count as libzip's, 27 characters in
        // total; at least one must be there.
        libzips = libzips || name.size() == prefix.size() + 19;
        // Dates access and modification one hour back, so the sweep takes the files for old
        // without the test having to wait.
        const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, (c.Dir / name).c_str(), old, AT_SYMLINK_NOFOLLOW);
    }
    EXPECT_TRUE(libzips) << *left.begin();

    // This load does the sweeping, so it has to come before the folder is compared.
    EXPECT_EQ(LoadPassFileFromZipFile(c.File.LocalFileName, kSampleKey)->Passwords[0].ID, "doc");
    EXPECT_EQ(FolderNames(c.Dir.Path()), before);
    EXPECT_EQ(c.LoadDocument(), std::string(256 << 10, 'd'));
}

// A disk that takes no more: the message names the file and the system's
// reason, and the old file stays as it was, for every write of a container
// and for a single-file database.
TEST(ZipContainer, AFullDiskIsReportedWithTheFileAndTheReason) {
    Container c;
    c.SaveDocument(std::string(256 << 10, 'd'));
    SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db);
    const std::string plain = c.Dir / "plain.pswd";
    // Makes the single-file database larger than the limit too; without it that case could
    // succeed.
    c.Db.Passwords.Add().ID = std::string(256 << 10, 'p');
    // Written before any limit applies, so that the last case has an old file to preserve.
    SavePassFileToFile(plain, kSampleKey, c.Db);
    const std::set<std::string> names = FolderNames(c.Dir.Path());
    // EFBIG stands in for a full disk: it is the error a write gets past the size limit while
    // SIGXFSZ is ignored.
    const std::string reason = SysErrorMessage(EFBIG);
    const struct {
        const char* what;
        std::string file;
        std::function<void()> save;
    } cases[] = {
        {"container", c.File.LocalFileName, [&] { SavePassFileToZip(c.File.LocalFileName, kSampleKey, c.Db); }},
        {"document", c.File.LocalFileName, [&] { c.SaveDocument(std::string(512 << 10, 'e')); }},
        {"journal", c.File.LocalFileName,
         [&] {
             // The journal is tiny, but saving it rewrites the container with its 256 KB document,
             // and that exceeds the limit.
             TOfflineRecorder journal;
             TInfo2Items list;
             journal.RecordUpdate(list.Add());
             journal.SaveToFile(c.File.LocalFileName);
         }},
        {"single file", plain, [&] { SavePassFileToFile(plain, kSampleKey, c.Db); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string before = ReadFileBytes(k.file);
        std::string message;
        {
            // The inner scope lifts the limit before the checks. If the save does not throw,
            // message stays empty and the searches below fail.
            TFileSizeLimit limit(64 << 10);
            try {
                k.save();
            } catch (const EStreamError& e) {
                message = e.what();
            }
        }
        // Only the opening quote is matched, so a message that names a temporary file, with a
        // suffix after the path, passes too.
        EXPECT_NE(message.find("\"" + k.file), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_EQ(ReadFileBytes(k.file), before);
        EXPECT_EQ(FolderNames(c.Dir.Path()), names);
    }
}
