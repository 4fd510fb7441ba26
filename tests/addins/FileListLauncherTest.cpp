/*
 * Runs the launcher that turns a menu command and a selection of paths into list files, one per
 * folder, and starts the file-tools program once for each list. Switch parsing, grouping and the
 * text of a list are checked first, without any process. The launch tests then start real
 * children: a shell script plays the program and copies its arguments and its list into a runs
 * folder, where they can be read once the child has ended. Two temporary folders keep the script
 * and its records apart from the lists, so an empty list folder proves that nothing was written.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "addins/FileListLauncher.h"
#include "base/Exceptions.h"

namespace fs = std::filesystem;
using nv::TMenuCommand;

namespace {

// A file that cannot be opened gives an empty string, so a missing record shows up as a failed
// comparison with the expected text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempFolder {
    fs::path Path;
    TempFolder() {
        // mkdtemp writes the generated name over the six X characters, so it needs a buffer of its
        // own that may be changed.
        std::string tmpl = (fs::temp_directory_path() / "nv-addins-XXXXXX").string();
        Path = ::mkdtemp(tmpl.data());
    }
    ~TempFolder() { fs::remove_all(Path); }
};

// A file-tools program that records its arguments and the list it was given.
fs::path FakeFileTools(const fs::path& folder) {
    const fs::path program = folder / "nvFileTools";
    // Named after the list it got: the runs go on side by side.
    std::ofstream(program) << "#!/bin/sh\n"
                              "n=$(basename \"$2\")\n"
                              "printf '%s\\n' \"$@\" > \"" << folder.string() << "/runs/$n.args\"\n"
                              "cp \"$2\" \"" << folder.string() << "/runs/$n.list\"\n";
    // The stream above is a temporary and is closed at its semicolon, so the script is complete on
    // disk before it becomes executable.
    fs::permissions(program, fs::perms::owner_all);
    // The script writes into runs but does not create it, so the folder must exist before the
    // first launch.
    fs::create_directory(folder / "runs");
    return program;
}

}  // namespace

TEST(FileListLauncher, SwitchesNameTheThreeCommandsOnly) {
    EXPECT_EQ(nv::MenuCommandFromSwitch("-encrypt"), TMenuCommand::Encrypt);
    EXPECT_EQ(nv::MenuCommandFromSwitch("-decrypt"), TMenuCommand::Decrypt);
    EXPECT_EQ(nv::MenuCommandFromSwitch("-erase"), TMenuCommand::Erase);
    // Near misses: no dash, other case, a number, nothing, a trailing blank. The switch has to
    // match exactly.
    for (const char* other : {"encrypt", "-Encrypt", "1", "", "-encrypt "})
        EXPECT_FALSE(nv::MenuCommandFromSwitch(other).has_value()) << other;
}

TEST(FileListLauncher, SelectionGroupsByFolderInTheOrderGiven) {
    // Groups come in the order in which their folder first appears, so é.pdf joins the first group
    // although it follows the picture from Bilder.
    const std::vector<nv::TFileList> lists = nv::GroupByFolder(
        {"/home/ann/Docs/b.txt", "/home/ann/Docs/a folder/", "/home/ann/Bilder/Übersicht 1.png", "/home/ann/Docs/é.pdf",
         "/top"});
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].Folder, "/home/ann/Docs/");
    // The trailing slash of "a folder/" is dropped: a selected folder is a name inside its parent,
    // not a group of its own.
    EXPECT_EQ(lists[0].Names, (std::vector<std::string>{"b.txt", "a folder", "é.pdf"}));
    EXPECT_EQ(lists[1].Folder, "/home/ann/Bilder/");
    EXPECT_EQ(lists[1].Names, (std::vector<std::string>{"Übersicht 1.png"}));
    EXPECT_EQ(lists[2].Folder, "/");
    EXPECT_EQ(lists[2].Names, (std::vector<std::string>{"top"}));
    // The list starts with a UTF-8 byte order mark, then the folder, then the names, each line
    // ended by CR LF. The literal is split after \x9C because the letters "be" would otherwise be
    // read as more hex digits.
    EXPECT_EQ(nv::FileListText(lists[1]), "\xEF\xBB\xBF/home/ann/Bilder/\r\n\xC3\x9C" "bersicht 1.png\r\n");

    // Each of these lacks an absolute folder plus a real name, or holds a line break, which would
    // turn one name into two lines of the list.
    for (const char* bad : {"relative/name", "", "/", "/a/..", "/a/.", "/a/line\nbreak"})
        EXPECT_THROW(nv::GroupByFolder({bad}), nv::Exception) << bad;
}

TEST(FileListLauncher, OneListPerFolderEachHandedToTheFileTools) {
    TempFolder tools, lists;
    ::chmod(lists.Path.c_str(), 0700);
    const fs::path program = FakeFileTools(tools.Path);
    const nv::TLaunchResult result = nv::LaunchFileTools(
        TMenuCommand::Erase, {"/data/x y/one", "/data/two", "/data/x y/three"}, program.string(), lists.Path.string());
    ASSERT_TRUE(result.Ok) << result.Message;
    ASSERT_EQ(result.Started.size(), 2u);
    // The script's records are complete only after it has ended. waitpid accepts a pid only if it
    // is a direct child, so this also shows that Started holds the real children.
    for (pid_t pid : result.Started) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    for (const std::string& list : result.ListFiles) {
        struct stat st {};
        ASSERT_EQ(::stat(list.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(fs::path(list).parent_path(), lists.Path);
        EXPECT_EQ(fs::path(list).filename().string().substr(0, 3), "pwd");
    }
    std::vector<std::string> seen;
    for (const std::string& list : result.ListFiles) {
        // The script names its records after the base name of its second argument, so the name of
        // the list leads to the run that got it.
        const std::string run = (tools.Path / "runs" / fs::path(list).filename()).string();
        EXPECT_EQ(ReadAll(run + ".args"), "-erase\n" + list + "\n");
        EXPECT_EQ(ReadAll(run + ".list"), ReadAll(list));
        seen.push_back(ReadAll(list));
    }
    // Sorting makes the check independent of the order of the lists. Inside a list the selection
    // order stays: one before three.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"\xEF\xBB\xBF/data/\r\ntwo\r\n", "\xEF\xBB\xBF/data/x y/\r\none\r\nthree\r\n"}));
}

TEST(FileListLauncher, NothingIsWrittenWhenTheFileToolsAreMissingOrTheFolderIsShared) {
    TempFolder tools, lists;
    ::chmod(lists.Path.c_str(), 0700);
    // The tools folder is still empty here, so the launch has to stop before it writes a list.
    nv::TLaunchResult result =
        nv::LaunchFileTools(TMenuCommand::Encrypt, {"/a/b"}, (tools.Path / "nvFileTools").string(), lists.Path.string());
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ProgramMissing);
    EXPECT_TRUE(fs::is_empty(lists.Path));

    const fs::path program = FakeFileTools(tools.Path);
    ::chmod(lists.Path.c_str(), 0755);
    // The program exists now, but mode 0755 opens the list folder to other users. ProgramMissing
    // stays false, which lets a caller tell the two refusals apart.
    result = nv::LaunchFileTools(TMenuCommand::Encrypt, {"/a/b"}, program.string(), lists.Path.string());
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.ProgramMissing);
    EXPECT_TRUE(fs::is_empty(lists.Path));

    ::chmod(lists.Path.c_str(), 0700);
    // One bad path rejects the whole selection: /a/b gets no list either, and the message names
    // the path at fault.
    result = nv::LaunchFileTools(TMenuCommand::Encrypt, {"/a/b", "not/absolute"}, program.string(), lists.Path.string());
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("not/absolute"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(lists.Path));
}
