/*
 * Exercises whole files on disk: single files in the pwde format, and zip archives inside a block
 * stream in the pwdz format. Each group writes a source, encrypts it, and decrypts it into a place
 * that can be compared with the source, then repeats this with wrong passwords, damage, a write
 * limit or hostile archive names. After failures the folders are listed, so that a leftover
 * temporary file or a changed target shows up. The last test kills runs at random moments and
 * searches the folders for a slice of the plaintext.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "base/Exceptions.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "filetools/core/Pwdz.h"
#include "FileToolsTestUtil.h"
#include "KillLoop.h"

namespace nv {
namespace {

using test::Exists;
using test::ReadFile;
using test::WriteFile;

std::string ExtractFileDirOf(const std::string& path) {
    // Returns the folder without its closing slash.
    return path.substr(0, path.rfind('/'));
}

TEST(PwdeFile, RoundTripsNamesWithBlanksAndLetters) {
    test::TTempDir dir;
    const TKey256 key = FileEncryptionKey("pw");
    // The third name is split before "e" because the hex escape would otherwise take that letter
    // as one more digit.
    for (const std::string name : {"report.pdf", "with blanks .txt", "gr\xC3\xBC\xC3\x9F" "e \xCE\xA9.bin", "empty"}) {
        // Adding the name gives each file different content, so a mix-up between files would show.
        const std::string data = name == "empty" ? std::string() : test::RandomBytes(300000, 3) + name;
        WriteFile(dir / name, data);
        EncryptPwdeFile(dir / name, PwdeTargetName(dir / name), key);
        ASSERT_TRUE(Exists(dir / (name + ".pwde"))) << name;
        // With the source gone, the comparison below can pass only if decryption really wrote the
        // file.
        std::filesystem::remove(dir / name);
        DecryptPwdeFile(dir / (name + ".pwde"), PwdeDecryptedName(dir / (name + ".pwde")), FileDecryptionKeys("pw"));
        EXPECT_EQ(ReadFile(dir / name), data) << name;
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "empty.pwde"), 16u);
}

TEST(PwdeFile, WrongPasswordOrDamageWritesNothing) {
    test::TTempDir dir;
    WriteFile(dir / "a.txt", test::RandomBytes(100000));
    EncryptPwdeFile(dir / "a.txt", dir / "a.txt.pwde", FileEncryptionKey("right"));
    // Puts other content under the target name, to show that a failed decryption does not touch a
    // file already there.
    WriteFile(dir / "a.txt", "the file that was there");
    EXPECT_THROW(DecryptPwdeFile(dir / "a.txt.pwde", dir / "a.txt", FileDecryptionKeys("wrong")), EWrongPasswordOrDamaged);
    std::string damaged = ReadFile(dir / "a.txt.pwde");
    // One flipped bit leaves the length valid, so the damage is found in the content and reported
    // in the same way as a wrong password.
    damaged[damaged.size() / 2] ^= 0x40;
    WriteFile(dir / "b.txt.pwde", damaged);
    EXPECT_THROW(DecryptPwdeFile(dir / "b.txt.pwde", dir / "b.txt", FileDecryptionKeys("right")), EWrongPasswordOrDamaged);
    // 100 is not a multiple of 16, so this file is refused for its size, with a different
    // exception.
    WriteFile(dir / "c.txt.pwde", damaged.substr(0, 100));
    EXPECT_THROW(DecryptPwdeFile(dir / "c.txt.pwde", dir / "c.txt", FileDecryptionKeys("right")), EBlockStreamFormat);
    // The old file is as it was, the sources stay, and no temporary file is left.
    EXPECT_EQ(ReadFile(dir / "a.txt"), "the file that was there");
    // b.txt and c.txt are absent: a failed decryption creates no output, not even a partial one.
    EXPECT_EQ(test::Listing(dir.Path), (std::vector<std::string>{"a.txt", "a.txt.pwde", "b.txt.pwde", "c.txt.pwde"}));
}

TEST(PwdeFile, OlderFileOfAPasswordOutsideTheCodePageOpens) {
    test::TTempDir dir;
    const char* pass = "\xCE\xA9mega";
    const std::string data = "made with the code-page key";
    // Made elsewhere: the code-page digest, where the letter became "?".
    WriteFile(dir / "old.pwde", EncryptPwdeBytes(data, FileDecryptionKeys(pass)[0]));
    // Both keys are passed, and the first one opens this file. The newer file below needs the
    // second, so the two calls cover both places in the list.
    DecryptPwdeFile(dir / "old.pwde", dir / "old", FileDecryptionKeys(pass));
    EXPECT_EQ(ReadFile(dir / "old"), data);
    WriteFile(dir / "new.pwde", EncryptPwdeBytes(data, FileEncryptionKey(pass)));
    DecryptPwdeFile(dir / "new.pwde", dir / "new", FileDecryptionKeys(pass));
    EXPECT_EQ(ReadFile(dir / "new"), data);
    // The other password also yields two keys, and neither is the one this file was made with.
    EXPECT_THROW(DecryptPwdeFile(dir / "new.pwde", dir / "x", FileDecryptionKeys("\xD0\x96mega")), EWrongPasswordOrDamaged);
}

// A file-size limit stands in for a disk that fills up: writes fail with EFBIG.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which the code under test can report.
        FOldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit l = FOld;
        // Just the soft limit is lowered, so the destructor may raise it again without special
        // rights.
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        ::signal(SIGXFSZ, FOldHandler);
    }

private:
    // Holds the former limits for the destructor. The limit applies to the whole process, so an
    // object of this class should live for a short block only.
    rlimit FOld{};
    sighandler_t FOldHandler;
};

TEST(PwdeFile, FullDiskLeavesTheTargetAsItWas) {
    test::TTempDir dir;
    // Two megabytes of random bytes do not compress, so the output is sure to pass the limit of
    // 256 KiB.
    const std::string data = test::RandomBytes(2 << 20);
    WriteFile(dir / "big", data);
    EncryptPwdeFile(dir / "big", dir / "big.pwde", FileEncryptionKey("p"));
    WriteFile(dir / "big.old.pwde", "old");
    {
        TFileSizeLimit limit(256 * 1024);
        // A try block instead of EXPECT_THROW, because the error code inside the exception is
        // checked too.
        try {
            EncryptPwdeFile(dir / "big", dir / "big.old.pwde", FileEncryptionKey("p"));
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, EFBIG);
        }
        // With the source removed, the failing decryption would have to create "big" anew; the
        // listing below shows that it did not.
        std::filesystem::remove(dir / "big");
        EXPECT_THROW(DecryptPwdeFile(dir / "big.pwde", dir / "big", FileDecryptionKeys("p")), EInOutError);
    }
    EXPECT_EQ(ReadFile(dir / "big.old.pwde"), "old");
    EXPECT_EQ(test::Listing(dir.Path), (std::vector<std::string>{"big.old.pwde", "big.pwde"}));
}

// Lists the entries in the order they are stored and checks on the way that each one is deflated,
// even an empty one.
std::vector<std::string> ZipNames(const std::string& zipBytes) {
    zip_error_t e;
    zip_error_init(&e);
    // The 0 means that libzip does not take over the buffer, so zipBytes must stay alive until the
    // archive is discarded.
    zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &e);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &e);
    std::vector<std::string> names;
    // Bytes that are not a zip give an empty list, and the caller's comparison then fails.
    if (!za) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        names.push_back(zip_get_name(za, static_cast<zip_uint64_t>(i), 0));
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    }
    zip_discard(za);
    return names;
}

TEST(PwdzFile, RoundTripsNestedFolders) {
    test::TTempDir dir, out;
    const std::string root = dir.Path + "/";
    const std::vector<std::string> names = {"Docs/a.txt", "Docs/sub/b c.bin", "Docs/sub/deeper/\xC3\xA4.txt", "Docs/empty"};
    std::vector<TZipSource> files;
    for (const std::string& n : names) {
        WriteFile(dir / n, n == "Docs/empty" ? std::string() : test::RandomBytes(50000) + n);
        // The archive name is the path with the root cut off, which is why root ends in a slash.
        files.push_back({dir / n, ArchiveName(root, dir / n)});
    }
    EncryptPwdzFile(files, dir / "Docs.pwdz", FileEncryptionKey("zip pass"));
    // The block stream holds a plain zip with the names below the root.
    const std::string zip = BlockStreamDecrypt(ReadFile(dir / "Docs.pwdz"), FileEncryptionKey("zip pass").data(), 32);
    EXPECT_EQ(ZipNames(zip), names);
    std::vector<std::string> extracted;
    TExtractEvents ev;
    ev.Extracted = [&](const std::string& p) { extracted.push_back(p); };
    const TExtractResult r = DecryptPwdzFile(dir / "Docs.pwdz", out.Path + "/", FileDecryptionKeys("zip pass"), ev);
    EXPECT_EQ(r.Extracted, 4);
    for (const std::string& n : names) EXPECT_EQ(ReadFile(out / n), ReadFile(dir / n)) << n;
    // The callback gets full paths in the target folder, in the order of the archive.
    EXPECT_EQ(extracted.front(), out / names.front());
    // The plain zip did not stay in the temporary folder.
    EXPECT_TRUE(test::Listing(PrivateTempFolder()).empty());
}

TEST(PwdzFile, ThePlainZipStaysPrivateAndCanBeWiped) {
    test::TTempDir dir;
    WriteFile(dir / "a", "secret text");
    TTempFile zip = TTempFile::Private("pwdz", true);
    BuildZipFile({{dir / "a", "a"}}, zip, {});
    struct stat st {};
    ASSERT_EQ(::fstat(zip.Fd(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    // The mask covers all permission bits of group and others, so none of them may be set.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(ExtractFileDirOf(zip.Path()), PrivateTempFolder());
    // Its descriptor writes, so the wipe reaches the archive's bytes.
    EXPECT_EQ(::pwrite(zip.Fd(), "x", 1, 0), 1);
}

TEST(PwdzFile, WrongPasswordExtractsNothing) {
    test::TTempDir dir, out;
    WriteFile(dir / "a", "aaa");
    EncryptPwdzFile({{dir / "a", "a"}}, dir / "x.pwdz", FileEncryptionKey("one"));
    // The output folder stays empty, so the wrong key is noticed before any entry is written.
    EXPECT_THROW(DecryptPwdzFile(dir / "x.pwdz", out.Path + "/", FileDecryptionKeys("two"), {}), EWrongPasswordOrDamaged);
    EXPECT_TRUE(test::Listing(out.Path).empty());
}

// A zip made by hand with hostile names, a link entry and a good one.
std::string HostileZip() {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &e);
    // zip_close gives up the archive's reference to the source. The extra reference taken here
    // keeps the finished bytes readable afterwards and is released by zip_source_free at the end.
    zip_source_keep(buf);
    zip_t* za = zip_open_from_source(buf, ZIP_CREATE | ZIP_TRUNCATE, &e);
    auto add = [&](const char* name, const char* text, uint32_t mode = 0100644) {
        // The text is not copied and is read when the archive is closed, so it must live until
        // then; the literals passed in do.
        zip_source_t* s = zip_source_buffer(za, text, strlen(text), 0);
        const zip_int64_t i = zip_file_add(za, name, s, ZIP_FL_ENC_UTF_8);
        // For Unix entries the file mode sits in the upper 16 bits of the attributes. The default
        // 0100644 is a regular file, and 0120777 makes the entry a symbolic link whose content is
        // its target.
        zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, mode << 16);
    };
    add("../evil", "x");
    add("/abs", "x");
    add("\\lead", "x");
    add("C:/drive", "x");
    add("sub/../../up", "x");
    add("link", "/etc", 0120777);
    // If the link entry before it were created, this one would be written into /etc.
    add("link/through", "x");
    add("outside/x", "x");  // "outside" is a link the test puts there first
    add("good/file.txt", "good");
    // Closing is what writes the archive into the buffer; before this the source has nothing to
    // read.
    zip_close(za);
    zip_source_open(buf);
    // Moves to the end to learn the size, then back to the start to read from there.
    zip_source_seek(buf, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buf);
    zip_source_seek(buf, 0, SEEK_SET);
    std::string bytes(static_cast<size_t>(size), '\0');
    zip_source_read(buf, bytes.data(), bytes.size());
    zip_source_close(buf);
    zip_source_free(buf);
    return bytes;
}

TEST(PwdzFile, ExtractionStaysInsideTheFolder) {
    test::TTempDir dir, elsewhere;
    const std::string root = dir / "root";
    std::filesystem::create_directories(root);
    // This link exists before extraction, so "outside/x" has a harmless name but would land in the
    // other folder if links on disk were followed.
    std::filesystem::create_symlink(elsewhere.Path, root + "/outside");
    const TKey256 key = FileEncryptionKey("k");
    WriteFile(dir / "h.pwdz", BlockStreamEncrypt(HostileZip(), key.data(), 32));
    const TExtractResult r = DecryptPwdzFile(dir / "h.pwdz", root + "/", FileDecryptionKeys("k"), {});
    EXPECT_EQ(r.Extracted, 2);  // good/file.txt, and link/through into a real folder
    EXPECT_EQ(ReadFile(root + "/good/file.txt"), "good");
    // The link entry was refused, so "link" was made as a real folder for "link/through".
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(root + "/link")));
    EXPECT_TRUE(test::Listing(elsewhere.Path).empty());
    // From the root, "../evil" would land here, one level up, and so would "sub/../../up" under
    // the name "up".
    EXPECT_FALSE(Exists(dir / "evil"));
    EXPECT_FALSE(Exists(dir / "up"));
    EXPECT_FALSE(Exists("/abs"));
    // Nine entries less the two extracted leave seven that must not be written; the check asks for
    // at least six refusals.
    EXPECT_GE(r.Refused, 6);
}

TEST(PwdzFile, ArchiveNamesThatLeaveTheFolderAreRefused) {
    // A backslash separates like a slash, and "." or a doubled slash does no harm. A ".." part is
    // refused even where the path would stay inside, as in "a/../b", and so are a leading
    // separator, a drive letter and an empty name.
    const struct { const char* name; bool ok; } cases[] = {
        {"a/b.txt", true},   {"a\\b.txt", true},  {"./a", true},       {"a//b", true},  {"..", false},
        {"a/../b", false},   {"/a", false},       {"\\a", false},      {"C:a", false},  {"", false},
        {"a\\..\\..\\b", false}, {"..\\x", false},
    };
    for (auto c : cases) {
        std::vector<std::string> parts;
        bool folder = false;
        EXPECT_EQ(SplitArchiveName(c.name, parts, folder), c.ok) << c.name;
    }
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Runs killed at random moments leave the plaintext nowhere but in a
// complete output: not beside it under a hidden name, not in the private or
// temporary folders; and no temporary file of theirs stays behind.
TEST(KilledRuns, LeaveNoPlaintextAndNoTemporaryFiles) {
    // Random bytes do not compress: a slice of them shows through a zip too.
    const std::string plain = test::RandomBytes(4u << 20, std::random_device{}());
    // A slice from 1 MiB into the data, so it also shows in a partial file once that much was
    // written.
    const std::string marker = plain.substr(1u << 20, 64);
    const std::vector<TKey256> keys = FileDecryptionKeys("pw");
    const TKey256 key = FileEncryptionKey("pw");
    // For each case, prepare sets up the folder once and job is the work that gets killed. The job
    // must bear being repeated over whatever earlier runs left behind.
    const struct {
        const char* name;
        std::function<void(const test::TTempDir&)> prepare;
        std::function<void(const test::TTempDir&)> job;
        std::string output;  // the complete file that may hold the plaintext
        std::vector<std::string> names;  // what the folder may hold afterwards
    } cases[] = {
        {"decrypting a .pwde",
         [&](const test::TTempDir& dir) {
             WriteFile(dir / "a.txt", plain);
             EncryptPwdeFile(dir / "a.txt", dir / "a.txt.pwde", key, {});
             ::unlink((dir / "a.txt").c_str());
         },
         [&](const test::TTempDir& dir) { DecryptPwdeFile(dir / "a.txt.pwde", dir / "a.txt", keys, {}); },
         "a.txt", {"a.txt", "a.txt.pwde"}},
        {"decrypting a .pwdz",
         [&](const test::TTempDir& dir) {
             WriteFile(dir / "in/a.bin", plain);
             EncryptPwdzFile({{dir / "in/a.bin", "a.bin"}}, dir / "box.pwdz", key);
             std::filesystem::remove_all(dir / "in");
             ::mkdir((dir / "out").c_str(), 0700);
         },
         [&](const test::TTempDir& dir) {
             TExtractEvents events;
             // A repeated run may find a.bin already extracted, so overwriting has to be allowed.
             events.MayOverwrite = [](const std::string&) { return true; };
             DecryptPwdzFile(dir / "box.pwdz", dir / "out", keys, events);
         },
         "out/a.bin", {"box.pwdz", "out"}},
        {"encrypting a .pwde",
         [&](const test::TTempDir& dir) { WriteFile(dir / "a.txt", plain); },
         [&](const test::TTempDir& dir) { EncryptPwdeFile(dir / "a.txt", dir / "a.txt.pwde", key, {}); },
         "a.txt", {"a.txt", "a.txt.pwde"}},
    };
    // A run that has not made its private folder yet makes it here.
    test::TTempDir runtime;
    // Read before the variable changes, so the list reflects the environment the process started
    // with.
    const std::vector<std::string> shared = test::TemporaryFolders();
    const char* was = ::getenv("XDG_RUNTIME_DIR");
    // Copied into a string because the pointer from getenv may become invalid once setenv runs.
    const std::string old = was ? was : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.Path.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempDir dir;
        c.prepare(dir);
        // Going back two seconds leaves room for file times that are coarser than the clock.
        const auto since = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);
        test::KillAtRandomMoments(20, [&] { c.job(dir); });
        // The output file is exempt from the search because it may hold the plaintext; a match
        // anywhere else fails the test.
        EXPECT_EQ(test::FilesHolding(marker, {dir.Path, runtime.Path, PrivateTempFolder()}, shared, {dir / c.output}, since),
                  std::vector<std::string>{});
        // The output must also be complete, not cut off by a kill. In the encrypting case it is
        // the source itself, which has to come through unchanged.
        EXPECT_EQ(ReadFile(dir / c.output), plain);
        EXPECT_EQ(test::Listing(dir.Path), c.names);
        if (std::string(c.name) == "decrypting a .pwdz") {
            // Listing does not go into subfolders, so the extraction folder is checked for
            // leftovers separately.
            EXPECT_EQ(test::Listing(dir / "out"), std::vector<std::string>{"a.bin"});
        }
    }
    if (old.empty())
        ::unsetenv("XDG_RUNTIME_DIR");
    else
        ::setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
}

}  // namespace
}  // namespace nv
