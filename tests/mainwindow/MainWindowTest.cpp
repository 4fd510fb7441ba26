// The main window driven in the test process: the deferred start, hand-overs,
// locking, closing and what it writes when it goes.
#include "mainwindow/MainWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include "StorageTestEnv.h"
#include "app/NVIniFile.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "gui/InstalledBrowsers.h"
#include "gui/WarningStorage.h"
#include "mainwindow/ProgramStart.h"

using namespace nv;

namespace {

class MainWindowTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        SetBrowserSources(&FNoBrowsers);
        InitializeMainWindowUnit();
        StartedAsComServer = false;
        ProgramLocked = false;
        Start();
    }
    void TearDown() override {
        Window.reset();
        FinalizeMainWindowUnit();
        StartedAsComServer = false;
        SetBrowserSources(nullptr);
        while (ModalDialogCount() > 0) LeaveModalDialog();
        StorageTest::TearDown();
    }
    // The window with the command line, after its deferred start.
    TfrmPassMain& Open(std::vector<std::string> args = {}) {
        Window = std::make_unique<TfrmPassMain>(std::move(args));
        EXPECT_TRUE(Window->StartingUp());
        QTest::qWait(10);
        EXPECT_FALSE(Window->StartingUp());
        return *Window;
    }
    std::string ProgramFolderFile(const char* name) { return Dir / (std::string("app/") + name); }

    std::unique_ptr<TfrmPassMain> Window;

private:
    TBrowserSources FNoBrowsers{{}, [] { return std::string(); }};
};

TEST(RunCounters, SurveyAndRatingBecomeDue) {
    const struct {
        TRunCounters before, after;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}},       {{99, 0, 0}, {100, 1, 0}},      {{99, 2, 0}, {100, 2, 0}},
        {{199, 0, 0}, {200, 0, 1}},   {{199, 0, 3}, {200, 0, 3}},     {{299, 0, 0}, {300, 0, 0}},
        {{4999, 0, 0}, {5000, 1, 1}}, {{49999, 0, 0}, {50000, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(NextRunCounters(c.before), c.after) << c.before.RunCounter;
}

TEST_F(MainWindowTest, FormAndUnit) {
    TfrmPassMain& w = Open();
    EXPECT_EQ(w.objectName(), QStringLiteral("frmPassMain"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Norvane 16"));
    EXPECT_EQ(MainForm(), &w);
    EXPECT_EQ(frmPassMain, &w);
    ASSERT_TRUE(SettingsContainer);
    ASSERT_TRUE(PolicyContainer);
    EXPECT_FALSE(PolicyContainer->Active);
    // Bound to this user and drive: 40 lower-case hexadecimal digits.
    EXPECT_EQ(SettingsContainer->HardwareToken.size(), 40u);
    EXPECT_EQ(Store.Values["\\runcounter"], "1");
    EXPECT_EQ(Store.Values["\\edition"], "STANDARD");
    EXPECT_EQ(BrowserList.Count(), 1);  // the system default only
}

TEST_F(MainWindowTest, StartStates) {
    Dir.Put("app/last.pswd", "");
    const struct {
        int startState, lastState;
        bool startLocked, comServer;
        const char* lastFile;
        bool visible, minimized, locked;
    } cases[] = {
        {0, 0, false, false, "", true, false, false},
        {1, 0, false, false, "", true, true, false},
        {2, 0, false, false, "", true, false, false},  // where the top bar would show
        {3, 1, false, false, "", true, true, false},
        {3, 2, false, false, "", true, false, false},
        {3, 0, false, false, "", true, false, false},
        {9, 0, false, false, "", true, false, false},  // unknown: the window shows
        {0, 0, true, false, "last.pswd", false, false, true},
        {1, 0, true, false, "", false, false, false},  // locking without a database only hides
        {0, 0, false, true, "last.pswd", false, false, true},
        {0, 0, false, true, "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startState << "/" << c.lastState << " locked " << c.startLocked << " com "
                                        << c.comServer << " " << c.lastFile);
        StartState = static_cast<uint8_t>(c.startState);
        LastState = c.lastState;
        StartLocked = c.startLocked;
        StartedAsComServer = c.comServer;
        LastFile = c.lastFile;
        TfrmPassMain& w = Open();
        EXPECT_EQ(w.isVisible(), c.visible);
        EXPECT_EQ(w.isMinimized(), c.minimized);
        EXPECT_EQ(ProgramLocked, c.locked);
        if (c.locked) {
            EXPECT_EQ(w.LockedFileName(), ProgramFolderFile("last.pswd"));
        }
        Window.reset();
        ProgramLocked = false;
    }
}

TEST_F(MainWindowTest, StartFileFromTheCommandLineOrTheLastOne) {
    const std::string given = Dir.Put("given.pswd", "");
    LastFile = "last.pswd";
    EXPECT_EQ(Open({given}).CurrentFileName(), given);
    EXPECT_EQ(Open({"https://example.com/db.pswd"}).CurrentFileName(), "https://example.com/db.pswd");
    // Neither a file nor an address: as without arguments.
    EXPECT_EQ(Open({"-delay", "5"}).CurrentFileName(), ProgramFolderFile("last.pswd"));
    EXPECT_EQ(Open({Dir / "missing.pswd"}).CurrentFileName(), ProgramFolderFile("last.pswd"));
    FileWasClosed = true;
    EXPECT_EQ(Open().CurrentFileName(), "");
    FileWasClosed = false;
    UseLastFileAtStart = false;
    EXPECT_EQ(Open().CurrentFileName(), "");
}

TEST_F(MainWindowTest, CopyDataHandOver) {
    TfrmPassMain& w = Open();
    EXPECT_TRUE(w.WMCopyData(QStringLiteral("  /data/one.pswd\r\n-entry:ABC  ")));
    EXPECT_EQ(w.CurrentFileName(), "/data/one.pswd");
    EXPECT_EQ(w.StartArgument(), "-entry:ABC");
    EXPECT_EQ(w.lblStartFile->text(), QStringLiteral("/data/one.pswd"));
    EXPECT_EQ(ModalDialogCount(), 0);  // raised only while it works

    EXPECT_TRUE(w.WMCopyData(QStringLiteral("/data/two.pswd")));
    EXPECT_EQ(w.CurrentFileName(), "/data/two.pswd");
    EXPECT_EQ(w.StartArgument(), "");
    EXPECT_FALSE(w.WMCopyData(QStringLiteral(" \r\n ")));

    // Ignored while a modal dialog is open.
    EnterModalDialog();
    EXPECT_FALSE(w.WMCopyData(QStringLiteral("/data/three.pswd")));
    LeaveModalDialog();
    EXPECT_EQ(w.CurrentFileName(), "/data/two.pswd");

    // A database handed over while locked replaces the locked one.
    w.acLockExecute();
    ASSERT_TRUE(ProgramLocked);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.WMCopyData(QStringLiteral("/data/four.pswd")));
    EXPECT_FALSE(ProgramLocked);
    EXPECT_EQ(w.LockedFileName(), "");
    EXPECT_EQ(w.CurrentFileName(), "/data/four.pswd");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, RemoteCommands) {
    TfrmPassMain& w = Open();
    w.WMRemoteCommand(1);  // nothing open: only hidden
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(ProgramLocked);
    w.WMRemoteCommand(0);
    EXPECT_TRUE(w.isVisible());

    w.WMCopyData(QStringLiteral("/data/one.pswd"));
    w.WMRemoteCommand(1);
    EXPECT_TRUE(ProgramLocked);
    EXPECT_EQ(w.LockedFileName(), "/data/one.pswd");
    EXPECT_EQ(w.CurrentFileName(), "");
    w.WMRemoteCommand(1);  // already locked
    EXPECT_TRUE(ProgramLocked);
    // Any other code unlocks a locked program, and restores one that is not.
    w.WMRemoteCommand(7);
    EXPECT_FALSE(ProgramLocked);
    EXPECT_EQ(w.CurrentFileName(), "/data/one.pswd");
    EXPECT_TRUE(w.isVisible());
    w.showMinimized();
    w.WMRemoteCommand(2);
    EXPECT_FALSE(w.isMinimized());

    // No lock while a modal dialog is open.
    EnterModalDialog();
    w.WMRemoteCommand(1);
    EXPECT_FALSE(ProgramLocked);
    LeaveModalDialog();
}

TEST_F(MainWindowTest, UnlockHintUnlessSwitchedOff) {
    TfrmPassMain& w = Open();
    SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
    w.ShowUnlockHint();
    Storage->WarningStorage->Warnings()[wiLockedState].Checked = true;
    w.ShowUnlockHint();
    EXPECT_EQ(ReadFileBytes(Dir / "events"), "notification Norvane is running in locked state.\n");
}

TEST_F(MainWindowTest, CloseAsMinimizeUntilTheSessionEnds) {
    CloseAsMinimize = true;
    TfrmPassMain& w = Open();
    QSignalSpy closed(&w, &TfrmPassMain::Closed);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_EQ(LastState, 1);
    EXPECT_EQ(closed.count(), 0);
    w.WMQueryEndSession();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, DestroyingWritesSettingsLayoutAndContainer) {
    TfrmPassMain& w = Open();
    w.setGeometry(30, 40, 500, 300);
    Theme = "Default";
    w.acExitExecute();
    Window.reset();
    TNVIniFile written(SettingsFileName);
    EXPECT_EQ(written.ReadInteger("Main", "PosLeft", -1), 30);
    EXPECT_EQ(written.ReadInteger("Main", "PosRight", -1), 500);
    EXPECT_TRUE(written.ValueExists("Position", "LastMonitor"));
    EXPECT_TRUE(written.ValueExists("Options", "StartState"));  // the close saved the settings
    EXPECT_TRUE(FileExists(ChangeFileExt(SettingsFileName, ".appdata")));
    EXPECT_EQ(frmPassMain, nullptr);
    EXPECT_EQ(MainForm(), nullptr);

    // The next window takes the placement back.
    TfrmPassMain& again = Open();
    EXPECT_EQ(again.geometry(), QRect(30, 40, 500, 300));
}

}  // namespace
