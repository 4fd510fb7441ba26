// The main window driven in the test process: the deferred start, hand-overs,
// locking, closing and what it writes when it goes.
#include "mainwindow/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QStatusTipEvent>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "HeldDatabase.h"
#include "MainWindowTestEnv.h"
#include "app/NVIniFile.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "gui/AboutScreens.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "gui/InstalledBrowsers.h"
#include "gui/TaskDialog.h"
#include "gui/WarningStorage.h"
#include "database/model/PassFile.h"
#include "mainwindow/ProgramRuns.h"
#include "mainwindow/ProgramStart.h"
#include "platform_desktop/DriveEvents.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeSessionMonitor.h"

using namespace nv;

namespace {

// NextRunCounters is checked as a plain function, without a window: it takes the counters of the
// last run and gives those of the next. Each failure names the run count it started from.
TEST(RunCounters, SurveyAndRatingBecomeDue) {
    // The second counter starts at run 100 and the third at run 200, while at 300 neither moves.
    // Runs 5000 and 50000 start both. A counter that has already started is left alone: {99, 2, 0}
    // becomes {100, 2, 0}, not {100, 1, 0} or {100, 3, 0}.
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
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Norvane 16 - Expert Mode"));
    // The window system shows titles as set: without a display name it appends none.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Norvane 16"));
    EXPECT_EQ(MainForm(), &w);
    ASSERT_TRUE(SettingsContainer);
    ASSERT_TRUE(PolicyContainer);
    EXPECT_FALSE(PolicyContainer->Active);
    // Bound to this user and drive: 40 lower-case hexadecimal digits.
    EXPECT_EQ(SettingsContainer->HardwareToken.size(), 40u);
    // Opening the window is what counts a run, so a single Open() leaves 1 in the store.
    EXPECT_EQ(Store.Values["\\runcounter"], "1");
    EXPECT_EQ(Store.Values["\\edition"], "STANDARD");
    EXPECT_EQ(BrowserList().Count(), 1);  // the system default only
}

TEST_F(MainWindowTest, StartStates) {
    // An empty file is enough here: the two cases that name it start locked, so its contents are
    // not asked for and no prompt has to be answered.
    Dir.Put("app/last.pswd", "");
    // State 3 goes by lastState: 1 comes back minimised, 0 and 2 come back as a normal window. A
    // locked start overrides the state and hides the window, and "-comserver" has the same effect
    // as startLocked. Being locked also takes a last file, so both hidden starts without one
    // report locked as false.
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
        // The start reads these globals, so they must be set before Open().
        StartState = static_cast<uint8_t>(c.startState);
        LastState = c.lastState;
        StartLocked = c.startLocked;
        LastFile = c.lastFile;
        TfrmPassMain& w = Open(c.comServer ? std::vector<std::string>{"-comserver"} : std::vector<std::string>{});
        EXPECT_EQ(w.isVisible(), c.visible);
        EXPECT_EQ(w.isMinimized(), c.minimized);
        EXPECT_EQ(Window->ProgramLocked(), c.locked);
        if (c.locked) {
            // LastFile holds a name relative to the program folder, while the locked name is the
            // full path that a later unlock can open.
            EXPECT_EQ(w.LockedFileName(), ProgramFolderFile("last.pswd"));
        }
        // Destroying a window writes settings too, so it goes before the next case changes the
        // globals.
        Window.reset();
    }
}

TEST_F(MainWindowTest, StartFileFromTheCommandLineOrTheLastOne) {
    const std::string given = WriteDatabase("given.pswd", "secret");
    // The test folder's "app" is the program folder, so this is the same file as
    // ProgramFolderFile("last.pswd") below, and LastFile can name it without a path.
    WriteDatabase("app/last.pswd", "secret");
    LastFile = "last.pswd";
    const struct {
        std::vector<std::string> args;
        std::string opened;
    } cases[] = {
        {{given}, given},
        // Neither a file nor an address: as without arguments.
        {{"-delay", "5"}, ProgramFolderFile("last.pswd")},
        {{Dir / "missing.pswd"}, ProgramFolderFile("last.pswd")},
    };
    for (const auto& c : cases) {
        TDialogScript script;
        // The prompt comes up inside Open(), so its answer has to be lined up beforehand. Done()
        // then proves that the prompt really appeared.
        script.Then(Enter(QStringLiteral("secret")));
        EXPECT_EQ(Open(c.args).CurrentFileName(), c.opened);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(Window->WorkingFile());
    }
    // An address nothing answers at: the download's error, then the Database
    // Manager to choose again; cancelled, nothing is open.
    {
        TDialogScript script;
        QString error;
        script.CloseMessage(&error).Then([](QWidget* w) {
            // Returning false tells the script that this is not the window the step waits for, so
            // only the Database Manager is rejected.
            if (w->objectName() != QStringLiteral("frmOpenPasswordFile")) return false;
            TDialogScript::Later([w] { static_cast<QDialog*>(w)->reject(); });
            return true;
        });
        EXPECT_EQ(Open({"http://127.0.0.1:9/db.pswd"}).CurrentFileName(), "");
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(error.isEmpty());
    }
    // Either setting alone must keep last.pswd closed although the file is still there.
    // FileWasClosed is taken back before UseLastFileAtStart is cleared, so that the second Open()
    // tests only the latter. No script is set up, as no prompt is expected.
    FileWasClosed = true;
    EXPECT_EQ(Open().CurrentFileName(), "");
    FileWasClosed = false;
    UseLastFileAtStart = false;
    EXPECT_EQ(Open().CurrentFileName(), "");
    // A start path that is gone leaves the window without a database.
    UseLastFileAtStart = true;
    std::filesystem::remove(ProgramFolderFile("last.pswd"));
    EXPECT_EQ(Open().CurrentFileName(), "");
    EXPECT_FALSE(Window->WorkingFile());
}

TEST_F(MainWindowTest, CopyDataHandOver) {
    const std::string one = WriteDatabase("one.pswd", "secret");
    const std::string two = WriteDatabase("two.pswd", "secret");
    const std::string four = WriteDatabase("four.pswd", "secret");
    TfrmPassMain& w = Open();
    TDialogScript script;
    script.Then(Enter(QStringLiteral("secret")));
    // The text holds the path on its first line and a start argument on the second, with blanks
    // around the whole trimmed. "  <one>\r\n-entry:ABC  " therefore opens one.pswd and leaves
    // "-entry:ABC" as the argument. The prompt runs within the call, so the database is open when
    // it returns.
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString("  " + one + "\r\n-entry:ABC  ")));
    EXPECT_EQ(w.CurrentFileName(), one);
    EXPECT_EQ(w.HandOvers().StartArgument(), "-entry:ABC");
    EXPECT_TRUE(w.lblStartFile->text().startsWith(QStringLiteral("one.pswd\n")));
    EXPECT_EQ(ModalDialogCount(), 0);  // raised only while it works

    script.Then(Enter(QStringLiteral("secret")));
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(two)));
    EXPECT_EQ(w.CurrentFileName(), two);
    // A hand-over without a second line clears the argument of the one before; otherwise
    // "-entry:ABC" would be applied to the wrong database.
    EXPECT_EQ(w.HandOvers().StartArgument(), "");
    // Text that is empty once trimmed is refused, and needs no scripted prompt.
    EXPECT_FALSE(w.HandOvers().WMCopyData(QStringLiteral(" \r\n ")));

    // Ignored while a modal dialog is open.
    EnterModalDialog();
    EXPECT_FALSE(w.HandOvers().WMCopyData(QString::fromStdString(one)));
    LeaveModalDialog();
    EXPECT_EQ(w.CurrentFileName(), two);

    // A database handed over while locked replaces the locked one.
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    // Locking closes the database and keeps only its file name, so getting back in always takes
    // the password prompt.
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_FALSE(w.isVisible());
    script.Then(Enter(QStringLiteral("secret")));
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(four)));
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_EQ(w.LockedFileName(), "");
    EXPECT_EQ(w.CurrentFileName(), four);
    EXPECT_TRUE(w.isVisible());

    // A handed path that does not open leaves the open database as it was.
    script.Then(CancelPrompt());
    // True means that the text was accepted as a hand-over, not that a database opened: here the
    // prompt is cancelled and the result is still true.
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(one)));
    EXPECT_EQ(w.CurrentFileName(), four);
    EXPECT_TRUE(Window->WorkingFile());
}

// A handed-over file that cannot be opened leaves the open database's
// labels as they were, also while its error box is up.
TEST_F(MainWindowTest, AFailedHandOverKeepsTheOpenDatabasesLabels) {
    const std::string one = WriteDatabase("one.pswd", "secret");
    const std::string damaged = Dir / "damaged.pswd";
    Dir.Put("damaged.pswd", "no database at all");
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, one, QStringLiteral("secret")));
    nv::test::RunQueued();  // the title follows
    // Collects every place checked for the database's name: the header label, the window title and
    // the top-level rows of the folder tree. It reads them afresh on each call, so the same
    // function serves before, during and after the failure.
    const auto labels = [&w] {
        QStringList texts{w.lblDBName->text(), w.windowTitle()};
        const QAbstractItemModel* tree = w.vtFolders->model();
        for (int row = 0; row < tree->rowCount(); ++row) texts << tree->index(row, 0).data().toString();
        return texts;
    };
    const QStringList before = labels();
    // Makes sure that the labels really show the open database. Without this, three equal lists of
    // empty or general texts would pass the comparisons below.
    ASSERT_TRUE(before.contains(QStringLiteral("one")));
    QStringList during;
    QString error;
    TDialogScript script;
    script.Then([&](QWidget* box) {
        if (!qobject_cast<QMessageBox*>(box)) return false;
        // The labels are read while the error box is still up, because a window that switched its
        // labels early and put them back afterwards would look right once the call has returned.
        during = labels();
        error = static_cast<QMessageBox*>(box)->text();
        TDialogScript::Later([box] { static_cast<QMessageBox*>(box)->reject(); });
        return true;
    });
    EXPECT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(damaged)));
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(during, before);
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(w.CurrentFileName(), one);
    EXPECT_TRUE(Window->WorkingFile());
}

TEST_F(MainWindowTest, RemoteCommands) {
    const std::string one = WriteDatabase("one.pswd", "secret");
    TfrmPassMain& w = Open();
    // Code 1 locks when a database is open. With none open there is nothing to lock, so the window
    // is hidden but the program does not count as locked.
    w.HandOvers().WMRemoteCommand(1);  // nothing open: only hidden
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Window->ProgramLocked());
    w.HandOvers().WMRemoteCommand(0);
    EXPECT_TRUE(w.isVisible());

    TDialogScript script;
    script.Then(Enter(QStringLiteral("secret")));
    w.HandOvers().WMCopyData(QString::fromStdString(one));
    w.HandOvers().WMRemoteCommand(1);
    EXPECT_TRUE(Window->ProgramLocked());
    // The name moves from the current file to the locked file, so the two are not both set while
    // the program is locked.
    EXPECT_EQ(w.LockedFileName(), one);
    EXPECT_EQ(w.CurrentFileName(), "");
    // A second lock must not run the locking steps again: with no current file left, that could
    // replace the remembered name with an empty one.
    w.HandOvers().WMRemoteCommand(1);  // already locked
    EXPECT_TRUE(Window->ProgramLocked());
    // Any other code unlocks a locked program (through the prompt), and restores one that is not.
    script.Then(Enter(QStringLiteral("secret")));
    w.HandOvers().WMRemoteCommand(7);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_EQ(w.CurrentFileName(), one);
    EXPECT_TRUE(Window->WorkingFile());
    EXPECT_TRUE(w.isVisible());
    w.showMinimized();
    // With a database open and nothing locked, the code only brings the window back, so no prompt
    // is scripted.
    w.HandOvers().WMRemoteCommand(2);
    EXPECT_FALSE(w.isMinimized());

    // No lock while a modal dialog is open.
    EnterModalDialog();
    w.HandOvers().WMRemoteCommand(1);
    EXPECT_FALSE(Window->ProgramLocked());
    LeaveModalDialog();
}

// A hand-over never lifts the lock by itself: what does not open through its
// own prompt leaves the program locked, hidden and holding the locked database.
TEST_F(MainWindowTest, HandOverKeepsTheLockUnlessADatabaseOpens) {
    const std::string one = WriteDatabase("one.pswd", "secret");
    const std::string two = WriteDatabase("two.pswd", "secret");
    TfrmPassMain& w = Open();
    TDialogScript script;
    script.Then(Enter(QStringLiteral("secret")));
    ASSERT_TRUE(w.HandOvers().WMCopyData(QString::fromStdString(one)));
    // The prompt flag separates two kinds of failure: a password prompt that the user cancels, and
    // a hand-over that ends before any password is asked for.
    const struct {
        const char* name;
        bool prompt;  // a prompt comes, and is cancelled
        std::function<void()> handOver;
    } cases[] = {
        {"other database", true, [&] { w.HandOvers().WMCopyData(QString::fromStdString(two)); }},
        {"same database", true, [&] { w.HandOvers().WMCopyData(QString::fromStdString(one)); }},
        {"missing file", false, [&] { w.HandOvers().WMCopyData(QString::fromStdString(one + ".gone")); }},
        {"address", false,
         [&] {
             // Nothing answers there: the download's error, then the chooser, cancelled.
             TDialogScript failed;
             // This case has windows of its own to answer, so it brings its own script; the loop's
             // script stays empty for it.
             failed.CloseMessage().Then([](QWidget* d) {
                 if (d->objectName() != QStringLiteral("frmOpenPasswordFile")) return false;
                 TDialogScript::Later([d] { static_cast<QDialog*>(d)->reject(); });
                 return true;
             });
             w.HandOvers().OpenHandedOver("http://127.0.0.1:9/db.pswd", "-entry:AB");
         }},
        {"unlock", true, [&] { w.HandOvers().WMRemoteCommand(hcUnlock); }},
        {"restore", true, [&] { w.HandOvers().WMRemoteCommand(hcRestore); }},
    };
    // The program is locked once for all cases. Each must leave the lock exactly as it found it,
    // which also gives the next case its starting point.
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty script is done at once, so the check after the hand-over holds for the cases
        // without a prompt as well.
        TDialogScript cancel;
        if (c.prompt) cancel.Then(CancelPrompt());
        c.handOver();
        EXPECT_TRUE(cancel.Done());
        EXPECT_TRUE(Window->ProgramLocked());
        EXPECT_FALSE(Window->WorkingFile());
        EXPECT_FALSE(w.isVisible());
        // Still the database that was locked, even after another one was handed over: the locked
        // name may change only when an open succeeds, or the user would be asked to unlock a
        // different file.
        EXPECT_EQ(w.LockedFileName(), one);
    }
}

TEST_F(MainWindowTest, UnlockHintUnlessSwitchedOff) {
    TfrmPassMain& w = Open();
    // With this variable set, notifications are written as lines to the given file, which the test
    // can read back.
    SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
    w.Lock().ShowUnlockHint();
    // Checked means that the user no longer wants this hint. The second call must therefore add
    // nothing, and the file holds exactly one line at the end.
    Storage->WarningStorage->Warnings()[wiLockedState].Checked = true;
    w.Lock().ShowUnlockHint();
    EXPECT_EQ(ReadFileBytes(Dir / "events"), "notification Norvane is running in locked state.\n");
}

TEST_F(MainWindowTest, CloseAsMinimizeUntilTheSessionEnds) {
    CloseAsMinimize = true;
    TfrmPassMain& w = Open();
    QSignalSpy closed(&w, &TfrmPassMain::Closed);
    // close() returns false because the window turned the request into a minimise. LastState
    // becomes 1, the value that brings the window back minimised when StartState is 3.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_EQ(LastState, 1);
    EXPECT_EQ(closed.count(), 0);
    // The session's question is answered; the minimise rule is gone for later closes too.
    EXPECT_TRUE(w.WMQueryEndSession());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, DestroyingWritesSettingsLayoutAndContainer) {
    TfrmPassMain& w = Open();
    w.setGeometry(30, 40, 700, 500);
    Theme = "Default";
    w.acExitExecute();
    Window.reset();
    TNVIniFile written(SettingsFileName);
    EXPECT_EQ(written.ReadInteger("Main", "PosLeft", -1), 30);
    // PosRight holds the width and not the right edge: a window at x 30 that is 700 wide stores
    // 700, not 730. Reading it as an edge would shrink the window by its left offset at each
    // start.
    EXPECT_EQ(written.ReadInteger("Main", "PosRight", -1), 700);
    EXPECT_TRUE(written.ValueExists("Position", "LastMonitor"));
    EXPECT_TRUE(written.ValueExists("Options", "StartState"));  // the close saved the settings
    EXPECT_TRUE(FileExists(ChangeFileExt(SettingsFileName, ".appdata")));
    // The destructor withdraws the window as the main form; code that asks for it afterwards gets
    // null rather than a dangling pointer.
    EXPECT_EQ(MainForm(), nullptr);

    // The next window takes the placement back.
    TfrmPassMain& again = Open();
    EXPECT_EQ(again.geometry(), QRect(30, 40, 700, 500));
}

// An open writes the settings file in the same turn: the last database and
// the recent files outlive a crash. A write that fails keeps the old file.
TEST_F(MainWindowTest, AnOpenWritesTheSettingsFileAndAFailedWriteKeepsTheOldOne) {
    const std::string one = WriteDatabase("one.pswd", "secret");
    const std::string two = WriteDatabase("two.pswd", "secret");
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, one, QStringLiteral("secret")));
    nv::test::RunQueued();
    {
        TNVIniFile written(SettingsFileName);
        // The file may hold paths relative to the program folder, so they are expanded before they
        // are compared with the full path.
        EXPECT_EQ(ExpandPathFromExe(written.ReadString("Directories", "LastFile", "")), one);
        EXPECT_EQ(ExpandPathFromExe(written.ReadString("MRU", "0", "")), one);
    }
    // Options confirmed, and a close: written in their turn too.
    w.Appearance().ShowOptionsDialog = [] {
        // Takes the place of the options dialog: it changes one setting and returns true, as if
        // the user had confirmed.
        ClipDel = 45;
        return true;
    };
    w.Appearance().acOptionsExecute();
    nv::test::RunQueued();
    EXPECT_EQ(TNVIniFile(SettingsFileName).ReadInteger("Options", "ClipDel", 0), 45);
    w.Opener().acCloseExecute();
    nv::test::RunQueued();
    EXPECT_TRUE(TNVIniFile(SettingsFileName).ReadBool("Options", "FileWasClosed", false));

    const std::string before = ReadFileBytes(SettingsFileName);
    // The recent list has to differ from the file first. Otherwise a write that went through would
    // leave the same bytes, and the comparison with the old content would prove nothing.
    w.RecentList().AddToMRUList(two);
    {
        // Files may grow to half the old size only: the new one cannot be written.
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // Only the soft limit is lowered, since a process may raise that again up to the hard one.
        // With a file of 1000 bytes the limit is 500, so the write starts and then breaks off part
        // way.
        small.rlim_cur = before.size() / 2;
        // By default this signal ends the process when a file grows past the limit. Ignored, it
        // lets the write fail with an error instead. Limit and handler apply to the whole process,
        // so both are put back right after the one write.
        const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        w.SettingsWriter().WriteSettingsNow();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(ReadFileBytes(SettingsFileName), before);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ExtractFileDir(SettingsFileName)))
        names.push_back(e.path().filename());
    // The temporary file's exact name is not assumed: whatever starts with the settings file's
    // name is counted, and only the file itself may remain.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("norvane.cfg", 0) == 0; }),
              1);  // no temporary file left beside it
    // The failed write lost nothing in memory: the same call now succeeds, and the newest database
    // is first in the list.
    w.SettingsWriter().WriteSettingsNow();
    EXPECT_EQ(ExpandPathFromExe(TNVIniFile(SettingsFileName).ReadString("MRU", "0", "")), two);
}

// A settings file that cannot be written does not keep the other from being
// written, and the user is told once.
TEST_F(MainWindowTest, DestroyingWritesEachSettingsFileOnItsOwn) {
    const std::string container = ChangeFileExt(SettingsFileName, ".appdata");
    for (const std::string& blocked : {container, SettingsFileName}) {
        SCOPED_TRACE(blocked);
        // The position gives the settings file a known value, so that the check below can tell
        // this window's write from an older one.
        Open().setGeometry(30, 40, 700, 500);
        std::filesystem::remove(blocked);
        // A folder of the same name makes the write fail whatever rights the test runs with,
        // unlike a read-only file, which root could still overwrite.
        ASSERT_TRUE(ForceDirectories(blocked));  // a folder where the file goes
        TDialogScript script;
        QString error;
        // One message is scripted for each round, and it comes while the window is being
        // destroyed. It has to name the file that failed.
        script.CloseMessage(&error);
        Window.reset();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(error.contains(QString::fromStdString(blocked))) << error.toStdString();
        // The check is on the other file of the pair. With both rounds, neither write may depend
        // on the other's success, in whichever order they are done.
        if (blocked == container) {
            EXPECT_EQ(TNVIniFile(SettingsFileName).ReadInteger("Main", "PosLeft", -1), 30);
        } else {
            EXPECT_TRUE(FileExists(container));
        }
        // The folder has to go, or the next round would start with both files blocked.
        std::filesystem::remove_all(blocked);
    }
}

// A long name on the start screen is cut in the middle, whole in the tooltip,
// and does not widen the window past the screen.
TEST_F(MainWindowTest, LongNameOnTheStartScreenIsElided) {
    // The length is spread over two folders because common file systems allow at most 255 bytes
    // for a single name.
    const std::string folder = std::string(200, 'a') + "/" + std::string(200, 'b');
    ASSERT_TRUE(ForceDirectories(Dir / folder));
    const std::string path = WriteDatabase(folder + "/db.pswd", "secret");
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, path, QStringLiteral("secret")));
    // Locking brings back the start screen, which names the locked database.
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    const QString shown = w.lblStartFile->text();
    const int screenWidth = w.screen()->availableGeometry().width();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // The text may take half the screen but is granted at least 200 pixels: on a screen 1920 wide
    // the limit is 960, and on one 300 wide it is 200 rather than 150. It is measured in the
    // label's own font, as a count of characters would not give the width.
    EXPECT_LE(w.lblStartFile->fontMetrics().horizontalAdvance(shown), std::max(200, screenWidth / 2));
    EXPECT_EQ(w.lblStartFile->toolTip(), QString::fromStdString(path));
    EXPECT_LE(w.minimumSizeHint().width(), screenWidth);
}

TEST(SettingsHardwareToken, HexDigestOfUserAndVolume) {
    // The digest is written out so that a change in how the two parts are joined or hashed fails
    // here. The same user and volume must keep giving the same token.
    EXPECT_EQ(SettingsHardwareToken("S-1-5-21-1-2-3-1000", "0a1b2c3d"), "dda4cd810e264370330151201520407af7053c86");
}

TEST(PanelSizes, ClampedToTheScaledRange) {
    const struct {
        int stored;
        double scale;
        int result;
    } cases[] = {{2000, 1.5, 720}, {10, 1.5, 180}, {300, 1.0, 300}, {119, 1.0, 120}, {481, 1.0, 480}, {10, 1.25, 150}};
    for (const auto& c : cases) EXPECT_EQ(ClampPanelSize(c.stored, c.scale), c.result) << c.stored << " " << c.scale;
}

TEST_F(MainWindowTest, ShellControlsAndStoredLayout) {
    TNVIniFile* ini = SettingsIni();
    ASSERT_TRUE(ini);
    // Written before Open(), because the window takes its layout from the file as it starts. Both
    // sizes are out of range on purpose, one too large and one too small.
    ini->WriteInteger("Main", "pnlNavigation", 2000);
    ini->WriteInteger("Main", "pnlDetails", 10);
    ini->WriteBool("Main", "acPasswordFile", true);
    TfrmPassMain& w = Open();
    nv::test::RunQueued();
    // The controls are looked up by object name, so renaming one breaks this check even if the
    // window looks the same.
    for (const char* name : {"pnlMenu", "ToolBarMenu", "MainMenu", "ToolBarSystem", "pnlMainBG", "pnlNavigation",
                             "pnlDBHeader", "vtFolders", "pnlServerFile", "lvServerFile", "Splitter2", "vtEntries",
                             "pnlDetails", "StatusBar", "SPanel0", "SPanel4", "TimerAutoSave", "TimerTOTP"})
        EXPECT_TRUE(w.findChild<QObject*>(QLatin1String(name))) << name;
    EXPECT_EQ(w.minimumSize(), QSize(640, 480));
    EXPECT_FALSE(w.TimerAutoSave->isActive());
    EXPECT_EQ(w.TimerAutoSave->interval(), 2000);
    EXPECT_TRUE(w.frmStartScreen->isVisible());
    // Once a database shows, the views take the stored sizes; the detail
    // pane is never narrower than its least width of 280.
    w.resize(1000, 600);
    THeldDatabase database(w.DatabaseSession());
    database.SetOpen(true);
    // The refresh is queued, so the sizes can be read only once the list has become visible.
    w.PostRefreshState();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return w.vtEntries->isVisible(); }));
    EXPECT_EQ(w.splMain->sizes().value(0), 480);
    EXPECT_EQ(w.splMain->sizes().value(2), 280);
    database.SetOpen(false);
    EXPECT_TRUE(w.acPasswordFile->isChecked());
    EXPECT_FALSE(w.acCurrentFolder->isChecked());
    EXPECT_FALSE(w.acEncryptExternal->isVisible());  // no file tools beside the program
    EXPECT_FALSE(w.acUpdateManager->isEnabled());
    EXPECT_EQ(w.ClientVersion(), QStringLiteral("16.0.0"));
    Window.reset();
    TNVIniFile written(SettingsFileName);
    EXPECT_EQ(written.ReadInteger("Main", "pnlNavigation", -1), 480);
    // The sizes written back are those in effect, not the stored ones: 10 was raised to 280 by the
    // pane's least width and is saved as 280.
    EXPECT_EQ(written.ReadInteger("Main", "pnlDetails", -1), 280);
    EXPECT_TRUE(written.ReadBool("Main", "acPasswordFile", false));
}

TEST_F(MainWindowTest, MissingDatabaseFolderIsRepaired) {
    Passwords = Dir / "gone";
    Open();
    // The setting falls back to the default folder, which is created if needed; the missing path
    // is not created in its place.
    EXPECT_EQ(Passwords, DefaultDatabaseFolder);
    EXPECT_TRUE(DirectoryExists(DefaultDatabaseFolder));
    EXPECT_TRUE(DirectoryExists(JoinPath(ConfigFolder, "Temp")));
}

TEST_F(MainWindowTest, QueuedCallsAndHooks) {
    TfrmPassMain& w = Open();
    w.Frame().pnlMenuDblClick();
    EXPECT_FALSE(w.isMaximized());  // queued, not yet run
    EXPECT_TRUE(nv::test::WaitUntil([&] { return w.isMaximized(); }));
    EXPECT_TRUE(w.WasMaximized());
    w.Frame().pnlMenuDblClick();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return !w.isMaximized(); }));
    EXPECT_FALSE(w.WasMaximized());

    // Queued calls keep their own data and run in the order queued, from this thread or another.
    std::vector<int> ran;
    // Each call takes its own copy of i. Captured by reference, i would be gone by the time the
    // calls run.
    for (int i = 0; i < 2; ++i) w.PostCall([&ran, i] { ran.push_back(i); });
    // Joining the thread before the next call is queued fixes the order: 2 is in the queue before
    // 3 is added.
    std::thread([&] { w.PostCall([&ran] { ran.push_back(2); }); }).join();
    w.PostCall([&ran] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(nv::test::WaitUntil([&] { return ran.size() == 4; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));

    // User input stamps the activity time, except an X-button release and while locked.
    const QPointF at(5, 5);
    QWheelEvent wheel(at, at, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QMouseEvent xUp(QEvent::MouseButtonRelease, at, at, Qt::XButton1, Qt::NoButton, Qt::NoModifier);
    QMouseEvent leftUp(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    const struct {
        QEvent* event;
        bool locked, stamps;
    } cases[] = {{&wheel, false, true}, {&xUp, false, false}, {&leftUp, false, true}, {&wheel, true, false}};
    for (const auto& c : cases) {
        // Zero stands for no input seen, so a value other than zero afterwards can only come from
        // this event.
        w.Lock().SetLastTick(0);
        Window->DatabaseSession().SetLocked(c.locked);
        // Sent to the entry list and not to the window: input has to count as activity wherever in
        // the window it lands.
        QApplication::sendEvent(w.vtEntries, c.event);
        EXPECT_EQ(w.Lock().LastTick() != 0, c.stamps) << c.event->type() << " locked " << c.locked;
    }
    Window->DatabaseSession().SetLocked(false);

    QStatusTipEvent tip(QStringLiteral("Locks the program"));
    QApplication::sendEvent(&w, &tip);
    EXPECT_EQ(w.SPanel0->text(), QStringLiteral("Locks the program"));
    // An empty tip arrives when the pointer leaves an item; the panel then returns to the
    // program's title instead of going blank.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&w, &none);
    EXPECT_EQ(w.SPanel0->text(), QStringLiteral("Norvane 16"));
}

TEST_F(MainWindowTest, SessionNotificationsRegisteredForTheWindowsLife) {
    TfrmPassMain& w = Open();
    EXPECT_TRUE(w.Lock().RegisteredSessionNotification());
    EXPECT_TRUE(Session.Registered());
    EXPECT_TRUE(Drive.Started());
    Window.reset();
    EXPECT_FALSE(Session.Registered());
    EXPECT_FALSE(Drive.Started());
    // Without a session monitor the registration fails, but the window still opens and merely
    // reports it.
    Session.Present = false;
    EXPECT_FALSE(Open().Lock().RegisteredSessionNotification());
}

TEST_F(MainWindowTest, EndOfSessionCancelsDialogsOnlyWithADatabaseOpen) {
    TfrmPassMain& w = Open();
    QDialog dialog(&w);
    // Shown with show() and not exec(), so the test can go on while the dialog is up.
    dialog.show();
    EXPECT_TRUE(w.WMQueryEndSession());
    EXPECT_TRUE(dialog.isVisible());  // nothing open: left alone
    THeldDatabase database(w.DatabaseSession());
    database.SetOpen(true);
    w.Lock().TryToCloseModalDialogs();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(MainWindowTest, RemovedDriveWaitsUntilTheDatabaseIsBack) {
    const std::string stick = Dir.Put("media/STICK/db.pswd", "x");
    TfrmPassMain& w = Open();
    // An empty database is put into the session directly, with its file name and location set by
    // hand. The file's content, a single "x", is never read; what matters is whether the file is
    // there.
    w.DatabaseSession().Open(std::make_unique<TPassFile>());
    Window->CurrentFile().DisplayFileName = stick;
    Window->CurrentFile().Location = flLocal;
    // Renaming the file stands for pulling out the drive: the path is gone, but the file can be
    // put back later.
    std::filesystem::rename(stick, stick + ".away");
    Drive.Emit(TDriveEvent::deRemoval);
    nv::test::RunQueued();
    EXPECT_FALSE(w.DriveWatch().WaitingForUSB());  // a local database is not watched

    Window->CurrentFile().Location = flUSB;
    bool sawBox = false, stillWaiting = false;
    // The box holds the program in its own event loop, so everything done while it is up must come
    // from timers, and the first has to be set before the event that raises the box.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        sawBox = box && box->objectName() == QStringLiteral("WaitingForUSB") &&
                 box->text().startsWith(QStringLiteral("The USB drive has been unplugged from the system!")) &&
                 box->defaultButton() == static_cast<QAbstractButton*>(box->button(QMessageBox::Retry));
        Drive.Emit(TDriveEvent::deArrival);  // another drive: the database is still missing
        // Leaves a moment for the arrival to be handled before looking: the box must still be up
        // because the file is not back yet.
        QTimer::singleShot(30, [&] {
            stillWaiting = w.DriveWatch().WaitingForUSB() && QApplication::activeModalWidget();
            // The file returns before the arrival is announced, since the arrival is what makes
            // the program look for it. The other way round the wait would go on.
            std::filesystem::rename(stick + ".away", stick);
            Drive.Emit(TDriveEvent::deArrival);
        });
    });
    Drive.Emit(TDriveEvent::deRemoval);
    EXPECT_TRUE(nv::test::WaitUntil([&] { return sawBox && !w.DriveWatch().WaitingForUSB(); }));
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(nv::test::WaitUntil([] { return !QApplication::activeModalWidget(); }));
    // The box lowered the modal count again when it went; a count left raised would block
    // hand-overs and locking from then on.
    EXPECT_EQ(ModalDialogCount(), 0);

    // Abort ends the program.
    QSignalSpy closed(&w, &TfrmPassMain::Closed);
    std::filesystem::remove(stick);
    // The answer is set up before the event, as the box may come up as soon as the removal is
    // handled.
    TModalAnswer abort([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Abort)->click(); });
    Drive.Emit(TDriveEvent::deRemoval);
    EXPECT_TRUE(nv::test::WaitUntil([&] { return closed.count() == 1; }));
    EXPECT_FALSE(Window->WorkingFile());
}

}  // namespace
