/*
 * Checks where the program keeps its files and how it reads database addresses: portable or home
 * folders, the kind of a location, its display name, its local copy and paths relative to the
 * program folder. Most tests are tables run over functions that turn one text into another. The
 * folder tests build a small tree in the fixture's temporary folder instead, then look at the
 * globals and the file rights. Expected paths are built from Program and Dir, since these change
 * with each run.
 */
#include "app/Locations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppTestEnv.h"
#include "base/FilePaths.h"
#include "base/Stream.h"

using namespace nv;

using LocationsTest = AppTestEnv;

TEST_F(LocationsTest, PortableModeFromRemovableDriveOrUsbIni) {
    const struct {
        const char* programFolder;  // under the test folder
        bool usbIni;
        bool portable;
    } cases[] = {
        {"stick/Norvane", false, true},
        {"app", true, true},
        {"app", false, false},
    };
    for (const auto& c : cases) {
        const std::string program = Dir / c.programFolder;
        Dir.Put(std::string(c.programFolder) + "/norvane", "");
        // Removed again at the end of the round, because the second and the third case share the
        // app folder and differ in this file alone.
        if (c.usbIni) Dir.Put(std::string(c.programFolder) + "/usb.ini", "");
        // The place of the program decides the mode, so the override has to move with each case.
        SetProgramFileOverride(program + "/norvane");
        // The first two cases leave this true, which would hide a wrong answer in the third.
        PortableMode = false;
        InitConfigFolder();
        InitDocumentsFolder();
        EXPECT_EQ(PortableMode, c.portable) << c.programFolder;
        if (c.portable) {
            EXPECT_EQ(ConfigFolder, program);
            EXPECT_EQ(DefaultDatabaseFolder, program);
        } else {
            EXPECT_EQ(ConfigFolder, Dir / "home/.config/Orlimet/Norvane 16");
            EXPECT_TRUE(DirectoryExists(ConfigFolder));
            EXPECT_EQ(DefaultDatabaseFolder, Dir / "home/Documents/Norvane");
            // The documents folder is only named at this point, while the configuration folder is
            // created at once.
            EXPECT_FALSE(DirectoryExists(DefaultDatabaseFolder));
        }
        ::unlink((program + "/usb.ini").c_str());
    }
}

TEST_F(LocationsTest, LocationKinds) {
    const struct {
        const char* text;
        int kind;
    } cases[] = {
        {"/home/u/db.pswd", flLocal},
        {"Passwords/db.pswd", flLocal},
        {"pwds://srv:25016/Team", flPWDServer},
        {"DROPBOX://folder/db.pswd", flDropbox},  // not Box, though "Box://" is in it
        {"GDrive://db.pswd", flGoogleDrive},
        {"OneDrive://db.pswd", flOneDrive},
        {"box://db.pswd", flBoxNet},
        {"HiDrive://db.pswd", flHiDrive},
        {"https://h/x?y=Dropbox://z", flDropbox},  // cloud markers count anywhere
        {"davs://h/db.pswd", flInternet},
        {"sftp://h/db.pswd", flInternet},
    };
    for (const auto& c : cases) EXPECT_EQ(GetLocationKind(c.text), c.kind) << c.text;
    // An unknown scheme is enough to make a URL. The server scheme is matched without regard to
    // case and does not count as internet.
    EXPECT_TRUE(IsURLPath("x://y"));
    EXPECT_FALSE(IsURLPath("/home/u/db.pswd"));
    EXPECT_TRUE(IsServerPath("PWDS://s/d"));
    EXPECT_FALSE(IsInternetPath("pwds://s/d"));
}

TEST_F(LocationsTest, DisplayNames) {
    const struct {
        std::string text;
        // The short form only drops the scheme and leaves a relative path as it is. The long form
        // puts the source in brackets: the service, the server without its port, or the folder,
        // where a relative path is completed from the program folder.
        std::string shortForm;
        std::string longForm;
    } cases[] = {
        {"Box://folder/db.pswd", "folder/db.pswd", "folder/db.pswd (Box)"},
        {"DROPBOX://a/b.pswd", "a/b.pswd", "a/b.pswd (Dropbox)"},
        {"GDrive://x.pswd", "x.pswd", "x.pswd (Google Drive)"},
        {"OneDrive://x.pswd", "x.pswd", "x.pswd (OneDrive)"},
        {"HiDrive://x/y.pswd", "x/y.pswd", "x/y.pswd (HiDrive)"},
        {"https://host.com/dir/db.pswd", "host.com/dir/db.pswd", "db.pswd (Server: https://host.com)"},
        {"pwds://srv:25016/Team", "srv:25016/Team", "Team (Server: pwds://srv)"},
        {"Passwords/db.pswd", "Passwords/db.pswd", "db.pswd (" + Program + "/Passwords/)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLocationDisplayName(c.text, false), c.shortForm) << c.text;
        EXPECT_EQ(GetLocationDisplayName(c.text, true), c.longForm) << c.text;
    }
}

TEST_F(LocationsTest, LocalCopiesStayInsideTheDatabaseFolder) {
    Passwords = Dir / "db";
    const std::string root = Dir / "db/";
    // The name in an address must not lead out of its folder. For pwds all that follows the server
    // is one name, so the slashes in "../../etc/passwd" become underscores; a name of just ".."
    // becomes "__". For internet addresses the last part counts, and a backslash separates as
    // well: a\b.pswd gives b.pswd. A local path comes back unchanged.
    const struct {
        const char* address;
        std::string path;
    } cases[] = {
        {"pwds://srv:25016/Team", root + "Network/Team"},
        {"pwds://srv", root + "Network/"},
        {"pwds://srv/../../etc/passwd", root + "Network/.._.._etc_passwd"},
        {"pwds://srv/..", root + "Network/__"},
        {"https://h/dir/db.pswd", root + "Internet/db.pswd"},
        {"ftp://h/a\\b.pswd", root + "Internet/b.pswd"},
        {"https://h/..", root + "Internet/__"},
        {"Dropbox://f/db.pswd", root + "Dropbox/db.pswd"},
        {"GDrive://db.pswd", root + "GoogleDrive/db.pswd"},
        {"OneDrive://f/db.pswd", root + "OneDrive/db.pswd"},
        {"Box://db.pswd", root + "Box/db.pswd"},
        {"HiDrive://db.pswd", root + "HiDrive/db.pswd"},
        {"/home/u/x.pswd", "/home/u/x.pswd"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetLocalCachePath(c.address), c.path) << c.address;
    // A relative database folder is completed from the program folder, not from the current one.
    Passwords = "Data";
    EXPECT_EQ(GetLocalCachePath("Box://db.pswd"), Program + "/Data/Box/db.pswd");
}

TEST_F(LocationsTest, SafeFileNames) {
    // Separators turn into underscores, as do the dots of "." and "..", while control characters
    // including 0x7F are dropped. The length ends at 255 bytes, not characters.
    const struct {
        std::string name, safe;
    } cases[] = {
        {"Team DB", "Team DB"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {".", "_"},
        {"line\nbreak\x7F", "linebreak"},
        {std::string(300, 'x'), std::string(255, 'x')},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeSafeFileName(c.name), c.safe) << c.name;
    // Cut at a character boundary: 254 ASCII bytes and a two-byte character.
    EXPECT_EQ(MakeSafeFileName(std::string(254, 'x') + "\xC3\xA4"), std::string(254, 'x'));
}

TEST_F(LocationsTest, PathsRelativeToTheProgramFolder) {
    const struct {
        std::string path, relative;
    } cases[] = {
        {Program + "/Passwords/db.pswd", "Passwords/db.pswd"},
        {Program + "/Passwords/", "Passwords/"},
        {Dir / "other/x.pswd", "../other/x.pswd"},
        {Program, "."},
        {Program + "/", "./"},
        {Dir / "stick/x.pswd", Dir / "stick/x.pswd"},  // another drive
        {"pwds://srv/db", "pwds://srv/db"},
    };
    // Each row is checked both ways, so a path made relative for saving must expand to exactly the
    // same text, with or without its trailing slash.
    for (const auto& c : cases) {
        EXPECT_EQ(MakePathRelativeToExe(c.path), c.relative) << c.path;
        EXPECT_EQ(ExpandPathFromExe(c.relative), c.path) << c.relative;
    }
    // An absolute path is not joined to the program folder, but its "." and ".." parts are
    // resolved. An empty path stays empty and does not become the program folder.
    EXPECT_EQ(ExpandPathFromExe("/abs/./x/../y"), "/abs/y");
    EXPECT_EQ(ExpandPathFromExe(""), "");
}

// Secret-holding files and folders left with loose rights are closed at start;
// what is not ours, links and tight files stay as they are.
TEST_F(LocationsTest, ConfigFolderRightsAreTightenedAtStart) {
    const std::string config = Dir / "home/.config/Orlimet/Norvane 16";
    Dir.Put("home/.config/Orlimet/Norvane 16/norvane.cfg", "[Main]\n");
    Dir.Put("home/.config/Orlimet/Norvane 16/keystore.ini", "");
    Dir.Put("home/.config/Orlimet/Norvane 16/servercerts.txt", "");
    Dir.Put("home/.config/Orlimet/Norvane 16/Temp/x", "");
    Dir.Put("outside.txt", "");
    const struct {
        std::string path;
        mode_t before, after;
    } cases[] = {
        {config, 0755, 0700},
        {config + "/norvane.cfg", 0644, 0600},
        {config + "/keystore.ini", 0666, 0600},
        {config + "/servercerts.txt", 0600, 0600},
        {config + "/Temp", 0775, 0700},
        {Dir / "outside.txt", 0644, 0644},
    };
    // The rights are set explicitly, so the umask under which the files were created plays no
    // part.
    for (const auto& c : cases) ASSERT_EQ(::chmod(c.path.c_str(), c.before), 0) << c.path;
    // chmod follows links, so closing link.txt would change outside.txt too. The last row of the
    // table, 0644 before and after, shows that links are passed over.
    ASSERT_EQ(::symlink((Dir / "outside.txt").c_str(), (config + "/link.txt").c_str()), 0);
    SetProgramFileOverride(Dir / "app/norvane");
    PortableMode = false;
    InitConfigFolder();
    for (const auto& c : cases) {
        struct stat st {};
        ASSERT_EQ(::stat(c.path.c_str(), &st), 0);
        // The mask removes the file type but keeps the set-id and sticky bits, so a stray one of
        // these would fail the test as well.
        EXPECT_EQ(st.st_mode & 07777, c.after) << c.path;
    }
}
