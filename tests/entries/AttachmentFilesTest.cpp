/*
 * Checks how attachment files are named and written to disk. The name cases call
 * SafeAttachmentName directly, while the folder tests point the global ConfigFolder into a
 * temporary directory, let the code make its attachment folder there and then inspect names,
 * contents and permission bits. Links are planted where the code is about to write, to show that
 * nothing goes through them.
 */
#include "entries/core/AttachmentFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "app/Locations.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// lstat reports a link itself, not its target.
int Mode(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 0777;
}

// Slashes of both kinds cut the name, control bytes drop out and UTF-8 bytes stay. "..", "dir/"
// and "" leave nothing usable and become "attachment".
TEST(AttachmentName, StoredNamesBecomeOneSafeFileName) {
    const struct {
        const char* Stored;
        const char* Safe;
    } cases[] = {
        {"report.pdf", "report.pdf"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"C:\\Users\\me\\notes.txt", "notes.txt"},
        {"a\x01" "b\x1b[31m.txt", "ab[31m.txt"},
        {"line\nbreak.txt", "linebreak.txt"},
        {"..", "attachment"},
        {"dir/", "attachment"},
        {"", "attachment"},
        {"K\xC3\xA4se.txt", "K\xC3\xA4se.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(nv::SafeAttachmentName(c.Stored), c.Safe) << c.Stored;
}

class AttachmentFolderTest : public ::testing::Test {
protected:
    void SetUp() override { nv::ConfigFolder = Dir / "config"; }
    // ConfigFolder is global and would otherwise point into a deleted directory.
    void TearDown() override { nv::ConfigFolder.clear(); }
    TempFolder Dir;
};

TEST_F(AttachmentFolderTest, OpenedAttachmentsArePrivateNewFiles) {
    const std::string folder = nv::AttachmentTempFolder();
    EXPECT_EQ(Mode(folder), 0700);
    const std::string first = nv::WriteNewPrivateFile(folder, "../a.txt", "one");
    const std::string second = nv::WriteNewPrivateFile(folder, "a.txt", "two");
    EXPECT_EQ(first, folder + "/a.txt");
    EXPECT_EQ(second, folder + "/a (2).txt") << "an existing file is never replaced";
    EXPECT_EQ(Read(first), "one");
    EXPECT_EQ(Mode(second), 0600);

    // A link planted under the next name is not followed.
    std::filesystem::create_symlink(Dir / "victim", folder + "/b.txt");
    // The dangling link counts as a taken name, so the text goes to "b (2).txt".
    const std::string third = nv::WriteNewPrivateFile(folder, "b.txt", "three");
    EXPECT_EQ(third, folder + "/b (2).txt");
    EXPECT_FALSE(std::filesystem::exists(Dir / "victim"));

    nv::WipeAttachmentTempFolder();
    // is_empty throws for a missing path, so wiping has to keep the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(AttachmentFolderTest, RefusesAFolderThatIsALink) {
    std::filesystem::create_directories(Dir / "config/Temp");
    std::filesystem::create_directories(Dir / "elsewhere");
    std::filesystem::create_directory_symlink(Dir / "elsewhere", Dir / "config/Temp/attachments");
    EXPECT_THROW(nv::AttachmentTempFolder(), std::exception);
}

TEST_F(AttachmentFolderTest, ReplacingWriteLeavesAPrivateCompleteFile) {
    const std::string target = Dir.Put("out/list.csv", "old");
    ::chmod(target.c_str(), 0644);
    nv::WriteFileReplacing(target, "new");
    EXPECT_EQ(Read(target), "new");
    // The file had 0644 before, so its old mode is not taken over.
    EXPECT_EQ(Mode(target), 0600);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "out"), {}), 1) << "no temporary file left";
}

}  // namespace
