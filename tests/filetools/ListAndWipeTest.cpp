#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/Exceptions.h"
#include "filetools/core/ExternalFilesList.h"
#include "filetools/core/Wipe.h"
#include "FileToolsTestUtil.h"

namespace nv {
namespace {

using test::Exists;
using test::WriteFile;

std::string WritePrivate(const std::string& path, const std::string& text, mode_t mode = 0600) {
    WriteFile(path, text);
    ::chmod(path.c_str(), mode);
    return path;
}

TEST(ListFile, OnlyAPrivateListIsRead) {
    test::TTempDir dir;
    EXPECT_EQ(ReadListFile(WritePrivate(dir / "ok", "/tmp/\r\na\r\nb c\r\n")),
              (std::vector<std::string>{"/tmp/", "a", "b c"}));
    EXPECT_THROW(ReadListFile(WritePrivate(dir / "open", "/tmp/\r\n", 0644)), EListFileRefused);
    std::filesystem::create_symlink(dir / "ok", dir / "link");
    EXPECT_THROW(ReadListFile(dir / "link"), EListFileRefused);
    EXPECT_THROW(ReadListFile(dir / "missing"), EInOutError);
}

TEST(ListFile, EncodingsAndLineEnds) {
    EXPECT_EQ(DecodeListText("/r/\r\ncaf\xE9\r\n"), (std::vector<std::string>{"/r/", "caf\xC3\xA9"}));
    EXPECT_EQ(DecodeListText("\xEF\xBB\xBF/r/\n\xCE\xA9\n"), (std::vector<std::string>{"/r/", "\xCE\xA9"}));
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
    const TExternalFiles f = LoadFileList({root, "a.txt", "..", "folder/b.txt", "link", "missing", "folder", "\\x"},
                                          pmErase);
    EXPECT_EQ(f.FRoot, root + "/");
    std::vector<std::string> files = f.FFileList;
    std::sort(files.begin() + 1, files.end());
    EXPECT_EQ(files, (std::vector<std::string>{root + "/a.txt", root + "/folder/b.txt", root + "/folder/deep/c.pwde"}));
    EXPECT_EQ(f.Refused, (std::vector<std::string>{"..", "folder/b.txt", "link", "\\x"}));
    EXPECT_EQ(f.FDirList.front(), root + "/folder/");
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
    EXPECT_EQ(LoadFileList({parent, "Docs"}, pmEncrypt).FZipName, "Docs");
    EXPECT_EQ(LoadFileList({parent, "b.tar.gz"}, pmEncrypt).FZipName, "b.tar.gz");
    EXPECT_EQ(LoadFileList({parent, "Docs", "b.tar.gz"}, pmEncrypt).FZipName, docs);
    EXPECT_EQ(LoadFileList({"/", "tmp", "etc"}, pmEncrypt).FZipName, "tmp");
    EXPECT_TRUE(SingleFileOffered({parent, "Docs"}));
    EXPECT_FALSE(SingleFileOffered({parent, "b.tar.gz"}));
    EXPECT_TRUE(SingleFileOffered({parent, "b.tar.gz", "Docs"}));
    EXPECT_FALSE(SingleFileOffered({parent}));
}

TEST(Wipe, PatternsHaveTheirShape) {
    const TWipePatterns& p = WipePatterns();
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
    const struct { size_t size; int64_t blocks; } cases[] = {{0, 0}, {1, 8}, {2048, 15}, {5000, 38}};
    for (auto c : cases) {
        const std::string path = folder + "/f" + std::to_string(c.size);
        const std::string content = std::string(c.size, 'S');
        WriteFile(path, content);
        const int keep = ::open(path.c_str(), O_RDONLY);
        int64_t blocks = 0;
        WipeFile(path, [&] { ++blocks; });
        EXPECT_EQ(blocks, c.blocks) << c.size;
        EXPECT_EQ(WipeBlocks(static_cast<int64_t>(c.size)), c.blocks);
        EXPECT_FALSE(Exists(path)) << c.size;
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
    EXPECT_EQ(code, ELOOP);
    EXPECT_FALSE(TryWipeFile(dir / "folder", code));
    EXPECT_FALSE(TryWipeFile(dir / "missing", code));
    EXPECT_EQ(code, ENOENT);
    EXPECT_EQ(test::ReadFile(dir / "target"), "keep me");
    EXPECT_TRUE(Exists(dir / "link"));
}

}  // namespace
}  // namespace nv
