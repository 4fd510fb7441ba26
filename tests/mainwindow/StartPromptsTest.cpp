// The update check's schedule, the updater started from beside the program,
// the expert-mode offer, and the first-run take-over of a previous version.
#include <filesystem>

#include "MainWindowTestEnv.h"
#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "app/WebAddress.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "TestSupport.h"
#include "database/settings/ProgramSettings.h"
#include "mainwindow/StartPrompts.h"
#include "platform/KeyStore.h"

namespace {

// The interval is inclusive: 46000 - 45993 is exactly 7 and due, 46000 - 45994 is 6 and not. The
// last two rows have a check long overdue, so mode 2 and the portable flag alone hold it back.
TEST(UpdateCheck, DueAfterTheIntervalUnlessSwitchedOff) {
    const struct {
        int Mode;
        bool Portable;
        int Today, LastCheck, Interval;
        bool Due;
    } cases[] = {
        {0, false, 46000, 45994, 7, false},  // six days ago
        {0, false, 46000, 45993, 7, true},   // seven
        {1, false, 46000, 0, 1, true},       // never checked
        {2, false, 46000, 0, 1, false},      // no automatic check
        {0, true, 46000, 0, 1, false},       // portable
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateCheckDue(c.Mode, c.Portable, c.Today, c.LastCheck, c.Interval), c.Due)
            << c.Mode << " " << c.Portable << " " << c.LastCheck;
}

class StartPrompts : public MainWindowTest {};

TEST_F(StartPrompts, TheUpdaterStartsOnlyWhenItIsBesideTheProgram) {
    TfrmPassMain& w = Open();
    w.StartPrompts().acUpdateManagerExecute();
    EXPECT_TRUE(Shell.Calls.empty());
    Dir.Put("app/nvUpdater", "");
    w.StartPrompts().acUpdateManagerExecute();
    // Puts the last check far in the past, so that the schedule lets the background check go
    // ahead.
    g_LastCheck = 0;
    w.StartPrompts().StartBackgroundUpdateCheck();
    ASSERT_EQ(Shell.Calls.size(), 2u);
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList());
    EXPECT_EQ(Shell.Calls[1].Arguments, QStringList{QStringLiteral("/bg")});
    EXPECT_EQ(Shell.Calls[1].Program.toStdString(), ProgramFolderFile("nvUpdater"));
}

TEST_F(StartPrompts, ExpertModeIsOfferedAtTheThirtiethStartOnly) {
    Mode = 1;
    // Opening the window counts as a start, so 29 stored beforehand makes the next one the
    // thirtieth.
    Store.WriteInteger("", "RunCounter", 29);
    {
        QString question;
        TDialogScript script;
        script.Then(Click(QStringLiteral("Yes"), &question));
        Open();  // the 30th start: its deferred start asks
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(question.contains(QStringLiteral("You are still running the program in the Beginner Mode."))) << question.toStdString();
        EXPECT_EQ(Mode, 0);
    }
    Window.reset();
    // Yes has switched the mode to 0, which would leave nothing to offer. Setting it back to 1
    // makes the counter the reason for silence at the next start.
    Mode = 1;
    TfrmPassMain& w = Open();  // the 31st asks nothing
    w.StartPrompts().OfferExpertMode();
    EXPECT_EQ(Mode, 1);
}

class Migration : public MainWindowTest {
protected:
    std::string Vendor() { return Dir / "vendor/"; }
};

TEST_F(Migration, TheNewestPreviousVersionIsTakenOverWithoutOverwriting) {
    const std::string old = Dir / "old";
    // Three cases lie in the old folder: bank has no .pswe yet and is copied, home has one that
    // must survive, and notes.txt is not a database and gets no .pswe.
    Dir.Put("old/bank.pswd", "bank");
    Dir.Put("old/notes.txt", "notes");
    Dir.Put("old/home.pswd", "new home");
    Dir.Put("old/home.pswe", "kept");
    Dir.Put("vendor/Norvane 15/norvane.cfg",
            "[Directories]\nPasswords=" + old + "\n[Options]\nClipDel=33\n[MRU]\nFile0=" + old + "/bank.pswd\n");
    Dir.Put("vendor/Norvane 15/norvane.srv", "servers");
    Dir.Put("vendor/Norvane 15/browsers.txt", "/usr/bin/firefox\n");
    // An older version beside the newer one, with settings that are no INI text. Had it been
    // picked, ClipDel would not become 33.
    Dir.Put("vendor/Norvane 12/norvane.cfg", "<broken/>");
    const std::string config = ConfigFolder + "/";
    ASSERT_TRUE(ForceDirectories(ConfigFolder));
    // Written before the take-over so that this file already exists in the program's own folder:
    // norvane.srv is copied, norvane.gen is left alone.
    test::WriteFileText(config + "norvane.gen", "mine");
    Dir.Put("vendor/Norvane 15/norvane.gen", "theirs");
    ASSERT_TRUE(MigratePreviousVersionFrom(Vendor()));
    EXPECT_EQ(ClipDel, 33);
    EXPECT_EQ(ReadFileBytes(old + "/bank.pswe"), "bank");
    EXPECT_EQ(ReadFileBytes(old + "/home.pswe"), "kept");
    EXPECT_FALSE(FileExists(old + "/notes.pswe"));
    EXPECT_EQ(ReadFileBytes(config + "norvane.srv"), "servers");
    EXPECT_EQ(ReadFileBytes(config + "norvane.gen"), "mine");
    ASSERT_TRUE(SettingsContainer);
    EXPECT_EQ(SettingsContainer->CustomBrowsers.Text(), "/usr/bin/firefox\r\n");
    ASSERT_EQ(RecentFiles.Count(), 1);
    EXPECT_EQ(RecentFiles[0], old + "/bank.pswe");
}

// The old folder is matched without regard to case: /gone/OLD/bank.pswd lies under /gone/Old and
// becomes data/bank.pswe in the new folder. A path outside it keeps its folder and changes only
// the extension. The test creates none of these databases, so the list is rewritten from the names
// alone.
TEST_F(Migration, RecentFilesMoveToTheNewDatabaseFolder) {
    DefaultDatabaseFolder = Dir / "data";
    Dir.Put("vendor/Norvane 15/norvane.cfg",
            "[Directories]\nPasswords=/gone/Old\n[MRU]\nFile0=/gone/OLD/bank.pswd\nFile1=/elsewhere/x.pswd\n");
    ASSERT_TRUE(MigratePreviousVersionFrom(Vendor()));
    EXPECT_EQ(Passwords, Dir / "data");
    ASSERT_EQ(RecentFiles.Count(), 2);
    EXPECT_EQ(RecentFiles[0], Dir / "data/bank.pswe");
    EXPECT_EQ(RecentFiles[1], "/elsewhere/x.pswe");
}

TEST_F(Migration, OnlyOnTheFirstRun) {
    ClipDel = 60;
    Dir.Put("home/.config/Orlimet/Norvane 15/norvane.cfg", "[Options]\nClipDel=33\n");
    // Makes sure the prepared settings are where the program looks. Without this, the unchanged 60
    // below could merely mean that nothing was found.
    ASSERT_TRUE(FileExists(GetVendorAppDataFolder() + "Norvane 15/norvane.cfg")) << GetVendorAppDataFolder();
    Open();
    EXPECT_EQ(ClipDel, 60);  // FirstRun is missing
    Window.reset();
    std::filesystem::remove(ConfigFolder + "/norvane.cfg");
    Store.WriteInteger("", "FirstRun", 1);
    Open();
    EXPECT_EQ(ClipDel, 33);
    EXPECT_EQ(Store.ReadInteger("", "FirstRun", -1), 0);
}

}  // namespace
