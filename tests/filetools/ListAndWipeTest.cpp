/*
 * Checks how a list of files is read, decoded and turned into the files and folders to work on,
 * and how a file is overwritten and then deleted. The list tests build small trees with links and
 * unusual names and compare what is taken with what is refused. The wipe tests keep a descriptor
 * open on the file, since its bytes stay readable that way after the name is gone. One test forks
 * a child that gives up root, so that folder permissions really apply to it.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/Exceptions.h"
#include "filetools/core/ExternalFilesList.h"
#include "filetools/core/ExternalFilesRun.h"
#include "filetools/core/Wipe.h"
#include "FileToolsTestUtil.h"

namespace nv {
namespace {

using test::Exists;
using test::WriteFile;

// The explicit chmod after writing sets the exact mode whatever the umask is; the default lets the
// owner alone read the list.
std::string WritePrivate(const std::string& path, const std::string& text, mode_t mode = 0600) {
    WriteFile(path, text);
    ::chmod(path.c_str(), mode);
    return path;
}

TEST(ListFile, OnlyAPrivateListIsRead) {
    test::TTempDir dir;
    EXPECT_EQ(ReadListFile(WritePrivate(dir / "ok", "/tmp/\r\na\r\nb c\r\n")),
              (std::vector<std::string>{"/tmp/", "a", "b c"}));
    // The text is harmless and readable; the mode that lets others read it is enough for a
    // refusal.
    EXPECT_THROW(ReadListFile(WritePrivate(dir / "open", "/tmp/\r\n", 0644)), EListFileRefused);
    std::filesystem::create_symlink(dir / "ok", dir / "link");
    // The link leads to the very list accepted above, so it is being a link that gets it refused.
    EXPECT_THROW(ReadListFile(dir / "link"), EListFileRefused);
    EXPECT_THROW(ReadListFile(dir / "missing"), EInOutError);
}

TEST(ListFile, EncodingsAndLineEnds) {
    // A lone E9 byte is not valid UTF-8, so the text is taken as single-byte characters and comes
    // out as the two bytes C3 A9.
    EXPECT_EQ(DecodeListText("/r/\r\ncaf\xE9\r\n"), (std::vector<std::string>{"/r/", "caf\xC3\xA9"}));
    EXPECT_EQ(DecodeListText("\xEF\xBB\xBF/r/\n\xCE\xA9\n"), (std::vector<std::string>{"/r/", "\xCE\xA9"}));
    // The length 10 is needed because of the zero bytes in the literal. The last line has no line
    // end and is still kept.
    EXPECT_EQ(DecodeListText(std::string("\xFF\xFE/\0\r\0\n\0a\0", 10)), (std::vector<std::string>{"/", "a"}));
}

TEST(ListFile, LinesAndLinksThatLeaveTheFolderAreRefused) {
    test::TTempDir dir, outside;
    WriteFile(outside / "secret", "s");
    WriteFile(dir / "root/a.txt", "a");
    WriteFile(dir / "root/folder/b.txt", "bb");
    WriteFile(dir / "root/folder/deep/c.pwde", "c");
    std::filesystem::create_symlink(outside.Path, dir / "root/folder/linked");
    std::filesystem::create_symlink(outside / "secret", dir / "root/link");
    const std::string root = dir / "root";
    // The first entry is the root and the others must be plain names directly in it.
    // "folder/b.txt" is refused as an entry, yet the file is still taken through "folder".
    // "missing" is dropped without being listed as refused.
    const TExternalFiles f = LoadFileList({root, "a.txt", "..", "folder/b.txt", "link", "missing", "folder", "\\x"},
                                          pmErase);
    EXPECT_EQ(f.FRoot, root + "/");
    std::vector<std::string> files = f.FFileList;
    // The order in which a folder is walked is not fixed, so the part after the first file is
    // sorted; a.txt must already come first, as in the list.
    std::sort(files.begin() + 1, files.end());
    EXPECT_EQ(files, (std::vector<std::string>{root + "/a.txt", root + "/folder/b.txt", root + "/folder/deep/c.pwde"}));
    EXPECT_EQ(f.Refused, (std::vector<std::string>{"..", "folder/b.txt", "link", "\\x"}));
    EXPECT_EQ(f.FDirList.front(), root + "/folder/");
    // The two are "folder" and "folder/deep". Entering the link "linked" would add a third and
    // bring in the file outside.
    EXPECT_EQ(f.FDirList.size(), 2u);
    // Decrypt mode takes only encrypted files, at any depth.
    EXPECT_EQ(LoadFileList({root, "a.txt", "folder"}, pmDecrypt).FFileList,
              (std::vector<std::string>{root + "/folder/deep/c.pwde"}));
    EXPECT_THROW(LoadFileList({dir / "nothing", "a"}, pmEncrypt), EWrongDir);
    EXPECT_THROW(LoadFileList({}, pmEncrypt), EWrongDir);
}

TEST(ListFile, SingleOutputNameAndOffer) {
    test::TTempDir dir;
    WriteFile(dir / "Docs/a.txt", "a");
    WriteFile(dir / "b.tar.gz", "b");
    const std::string parent = dir.Path;
    const std::string docs = PathName(parent);
    // One entry lends its whole name, with every extension. Several entries take the name of the
    // parent folder, and below "/", which has no name, the first entry is used instead.
    EXPECT_EQ(LoadFileList({parent, "Docs"}, pmEncrypt).FZipName, "Docs");
    EXPECT_EQ(LoadFileList({parent, "b.tar.gz"}, pmEncrypt).FZipName, "b.tar.gz");
    EXPECT_EQ(LoadFileList({parent, "Docs", "b.tar.gz"}, pmEncrypt).FZipName, docs);
    EXPECT_EQ(LoadFileList({"/", "tmp", "etc"}, pmEncrypt).FZipName, "tmp");
    // A single output is offered as soon as a folder is among the entries, but not for one plain
    // file or for a list that holds just the root.
    EXPECT_TRUE(SingleFileOffered({parent, "Docs"}));
    EXPECT_FALSE(SingleFileOffered({parent, "b.tar.gz"}));
    EXPECT_TRUE(SingleFileOffered({parent, "b.tar.gz", "Docs"}));
    EXPECT_FALSE(SingleFileOffered({parent}));
}

TEST(Wipe, PatternsHaveTheirShape) {
    const TWipePatterns& p = WipePatterns();
    // The pattern comes in pairs, a byte of at most 254 and then a zero.
    for (size_t i = 0; i < p.Random.size(); i += 2) {
        EXPECT_LE(p.Random[i], 254);
        EXPECT_EQ(p.Random[i + 1], 0);
    }
    EXPECT_EQ(p.Fill[0], 225);
    EXPECT_EQ(p.Zero[1023], 0);
}

// The old bytes can be read back through a descriptor kept open on the
// inode: after the wipe they are the random pattern, not the content.
void ExpectWipedIn(const std::string& folder) {
    // The second number is how often the progress callback runs. WipeBlocks must predict the same
    // number from the size alone, or a progress display would not end at its total.
    const struct { size_t size; int64_t blocks; } cases[] = {{0, 0}, {1, 8}, {2048, 15}, {5000, 38}};
    for (auto c : cases) {
        const std::string path = folder + "/f" + std::to_string(c.size);
        const std::string content = std::string(c.size, 'S');
        WriteFile(path, content);
        // Opened before the wipe: the inode lives on while this descriptor is open, even with its
        // name deleted.
        const int keep = ::open(path.c_str(), O_RDONLY);
        int64_t blocks = 0;
        WipeFile(path, [&] { ++blocks; });
        EXPECT_EQ(blocks, c.blocks) << c.size;
        EXPECT_EQ(WipeBlocks(static_cast<int64_t>(c.size)), c.blocks);
        EXPECT_FALSE(Exists(path)) << c.size;
        // The spare 4096 bytes make room for a file that grew to whole 2048-byte blocks, such as
        // 5000 bytes to 6144. pread then returns the true length.
        std::string after(c.size + 4096, '\0');
        const ssize_t n = ::pread(keep, after.data(), after.size(), 0);
        ::close(keep);
        after.resize(static_cast<size_t>(std::max<ssize_t>(n, 0)));
        ASSERT_EQ(after.size() % 2048, 0u) << c.size;
        const auto& random = WipePatterns().Random;
        for (size_t at = 0; at < after.size(); at += 2048)
            EXPECT_EQ(after.compare(at, 2048, reinterpret_cast<const char*>(random.data()), 2048), 0) << c.size;
    }
}

TEST(Wipe, LeavesNoFileAndNoOldContent) {
    // The same check runs in two places that are commonly on different file systems, /dev/shm
    // being held in memory on Linux.
    test::TTempDir onDisk("/var/tmp");
    ExpectWipedIn(onDisk.Path);
    test::TTempDir inMemory("/dev/shm");
    ExpectWipedIn(inMemory.Path);
}

TEST(Wipe, LinksAndFoldersAreNotWiped) {
    test::TTempDir dir;
    WriteFile(dir / "target", "keep me");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    std::filesystem::create_directory(dir / "folder");
    int code = 0;
    EXPECT_FALSE(TryWipeFile(dir / "link", code));
    // The link is not followed, so its target keeps its content and the link itself stays.
    EXPECT_EQ(code, ELOOP);
    EXPECT_FALSE(TryWipeFile(dir / "folder", code));
    EXPECT_FALSE(TryWipeFile(dir / "missing", code));
    EXPECT_EQ(code, ENOENT);
    EXPECT_EQ(test::ReadFile(dir / "target"), "keep me");
    EXPECT_TRUE(Exists(dir / "link"));
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// A user who may write the file but could not delete it keeps the file as it
// was; one who could delete it has it wiped. Run as an ordinary user (65534)
// in a child, since root deletes anything.
TEST(Wipe, AFileThatCannotBeDeletedIsNotOverwritten) {
    constexpr uid_t kUser = 65534, kOther = 65533;
    // Deleting needs write and search permission on the folder, whatever the file's own mode. In a
    // sticky folder the user must also own the file or the folder, which is why the third case
    // fails with EPERM while the fourth and fifth succeed.
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner, fileOwner;
        int error;  // 0: wiped and deleted
    } cases[] = {
        {"folder not writable", 0555, 0, kUser, EACCES},
        {"folder not searchable", 0666, kUser, kUser, EACCES},
        {"sticky folder, another user's file", 01777, 0, kOther, EPERM},
        {"sticky folder, own file", 01777, 0, kUser, 0},
        {"sticky folder of one's own, another user's file", 01777, kUser, kOther, 0},
        {"writable folder", 0777, 0, kOther, 0},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users need root to make";
    test::TTempDir dir;
    // mkdtemp makes the folder with mode 0700, which would keep the child out before any case is
    // reached.
    ASSERT_EQ(::chmod(dir.Path.c_str(), 0755), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir / c.name;
        const std::string file = folder + "/inro.txt";
        WriteFile(file, "the secret content");
        // Everyone may write the file, so a refusal can come from the folder alone.
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        int result[2] = {-1, -1};  // error code, overwritten
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Giving up root cannot be undone, so it happens in a child and the parent stays able to
        // set up the next case.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int code = 0;
            bool overwritten = false;
            // The group goes first, because after the user change the process may no longer alter
            // its group. Setting the saved ids too leaves no way back to root.
            if (::setresgid(kUser, kUser, kUser) == 0 && ::setresuid(kUser, kUser, kUser) == 0) {
                TryWipeFile(file, code, {}, &overwritten);
                const int out[2] = {code, overwritten ? 1 : 0};
                if (::write(fds[1], out, sizeof out) != sizeof out) _exit(2);
                // _exit keeps the child from running on into the parent's test loop and from
                // flushing output buffers copied at the fork.
                _exit(0);
            }
            _exit(1);
        }
        ::close(fds[1]);
        // The parent has closed its own write end, so a child that ends without writing gives 0
        // bytes here instead of a wait without end.
        const ssize_t n = ::read(fds[0], result, sizeof result);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(n, static_cast<ssize_t>(sizeof result)) << "the child could not become user " << kUser;
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(result[0], c.error) << SysErrorMessage(result[0]);
        // The flag stays 0 for successful wipes as well; it is set when the content was destroyed
        // but the delete then failed.
        EXPECT_EQ(result[1], 0);
        if (c.error) {
            EXPECT_EQ(test::ReadFile(file), "the secret content");
        } else {
            EXPECT_FALSE(Exists(file));
        }
    }
}

// A name pointed elsewhere during the passes: the content is gone, the other
// file stays, and the message says both.
TEST(Wipe, ADeleteThatFailsAfterThePassesSaysTheContentIsGone) {
    test::TTempDir dir;
    const std::string file = dir / "inro.txt";
    WriteFile(file, std::string(4096, 's'));
    WriteFile(dir / "other", "other file");
    const int keep = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(keep, 0);
    bool moved = false;
    int code = 0;
    bool overwritten = false;
    // The first progress call renames another file over the name. The passes go on with the inode
    // already open, while the name now leads to the other file.
    EXPECT_FALSE(TryWipeFile(file, code, [&] {
        if (!moved) moved = ::rename((dir / "other").c_str(), file.c_str()) == 0;
    }, &overwritten));
    // ESTALE tells that the name no longer leads to the file that was overwritten, so nothing is
    // deleted under it.
    EXPECT_EQ(code, ESTALE);
    EXPECT_TRUE(overwritten);
    EXPECT_EQ(test::ReadFile(file), "other file");
    std::string old(4096, '\0');
    ASSERT_EQ(::pread(keep, old.data(), old.size(), 0), 4096);
    ::close(keep);
    const auto& random = WipePatterns().Random;
    for (size_t at = 0; at < old.size(); at += 2048)
        EXPECT_EQ(old.compare(at, 2048, reinterpret_cast<const char*>(random.data()), 2048), 0);
    // The note about destroyed content is added just when the flag is true; otherwise the text is
    // the plain system message.
    EXPECT_EQ(EraseErrorText(code, true), SysErrorMessage(ESTALE) + ". " + kContentDestroyed);
    EXPECT_EQ(EraseErrorText(EACCES, false), SysErrorMessage(EACCES));
}

}  // namespace
}  // namespace nv
