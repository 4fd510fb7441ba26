/*
 * Checks how the user, system and temporary folders follow from the environment, and how the
 * program's own path can be overridden. Both the environment and the override belong to the whole
 * process, so each test puts back what it changed.
 */
#include "platform/KnownFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "TempFolder.h"

using namespace nv;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        const char* old = ::getenv(name);
        // The old value is saved before each change, so a name set twice has two entries, the
        // second holding what the first call set.
        FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        // Undoing runs backwards so the oldest entry wins. XDG_CONFIG_HOME is set twice below:
        // going forwards would end on "relative/is/ignored" instead of the value from before the
        // test.
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

}  // namespace

TEST(KnownFolders, XdgFoldersAndTheirFallbacks) {
    TempFolder dir;
    EnvGuard env;
    env.Set("HOME", dir.Path().c_str());
    env.Set("XDG_CONFIG_HOME", "relative/is/ignored");
    // Of the three entries the relative one is dropped, and the last loses its trailing slash.
    env.Set("XDG_CONFIG_DIRS", "/opt/cfg:relative:/etc/xdg/");
    EXPECT_EQ(GetUserConfigFolder(), dir / ".config");
    EXPECT_EQ(GetSystemConfigFolders(), (std::vector<std::string>{"/opt/cfg", "/etc/xdg"}));
    EXPECT_EQ(GetUserDocumentsFolder(), dir / "Documents");

    env.Set("XDG_CONFIG_HOME", (dir / "cfg").c_str());
    dir.Put("cfg/user-dirs.dirs",
            "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(GetUserConfigFolder(), dir / "cfg");
    EXPECT_EQ(GetUserDocumentsFolder(), dir / "Dokumente");
    env.Set("XDG_CONFIG_DIRS", nullptr);
    EXPECT_EQ(GetSystemConfigFolders(), std::vector<std::string>{"/etc/xdg"});
}

TEST(KnownFolders, TempFolderIsPrivate) {
    const std::string folder = GetUserTempFolder();
    ASSERT_FALSE(folder.empty());
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR check.
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST(KnownFolders, ProgramFileAndOverride) {
    EXPECT_NE(GetProgramFile().find("nv_tests_platform"), std::string::npos);
    SetProgramFileOverride("/media/stick/Norvane/norvane");
    EXPECT_EQ(GetProgramFolder(), "/media/stick/Norvane");
    // An empty path takes the override away again.
    SetProgramFileOverride("");
    EXPECT_NE(GetProgramFile().find("nv_tests_platform"), std::string::npos);
}
