// Locking and idle handling in the window: a failed save stops the lock,
// the idle lock and the auto-minimise on the window's timer, the session
// and power events, new idle times from the Options dialog, unlocking
// a database that went away, and the lock on a desktop without a tray.
#include <QCommandLinkButton>

#include <chrono>
#include <filesystem>

#include "MainWindowTestEnv.h"
#include "TestSupport.h"
#include "app/SettingsKeys.h"
#include "gui/AboutScreens.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/SessionMonitor.h"

namespace {

class Lock : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Saved = {IdleMinimizeT, AutoMinimizeT, AutoMinimizeLock, AutoLockOnMinimize, SuspendMinimize,
                 SessionChangeMinimize};
    }
    void TearDown() override {
        std::tie(IdleMinimizeT, AutoMinimizeT, AutoMinimizeLock, AutoLockOnMinimize, SuspendMinimize,
                 SessionChangeMinimize) = Saved;
        Window->DatabaseSession().SetLocked(false);
        MainWindowTest::TearDown();
    }
    TfrmPassMain& OpenOne() {
        Path = WriteDatabase("one.pswd", "pw", 2);
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, Path, QStringLiteral("pw")));
        w.show();
        return w;
    }
    std::tuple<int, int, bool, bool, bool, bool> Saved;
    std::string Path;
};

TEST_F(Lock, AFailedSaveStopsTheLockAndKeepsTheChanges) {
    TfrmPassMain& w = OpenOne();
    ASSERT_TRUE(Window->WorkingFile());
    Window->WorkingFile()->Passwords.Add().ID = "unsaved";
    w.DatabaseSession().SetModified(true);
    w.Saver().SaveDatabase = [](const std::string&, TCurFile&, TPassFile*) { return false; };
    w.Lock().acLockExecute();
    EXPECT_FALSE(Window->ProgramLocked());
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(Window->WorkingFile()->Passwords.Count(), 3);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // Saved, the lock goes through and keeps only the record.
    w.Saver().SaveDatabase = [&w](const std::string& name, TCurFile& file, TPassFile* db) {
        return w.Saver().SavePasswordFile(name, file, db);
    };
    w.Lock().acLockExecute();
    EXPECT_TRUE(Window->ProgramLocked());
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_EQ(w.LockedFileName(), Path);
    EXPECT_TRUE(w.Lock().WasLocked());
}

TEST_F(Lock, TheTimerLocksWhenTheComputerIsIdleAndMinimisesWhenTheProgramIs) {
    struct {
        int idleSeconds, autoSeconds, interval;
        bool active;
    } const timers[] = {{300, 0, 5000, true}, {0, 600, 600000, true}, {300, 600, 5000, true}, {0, 0, 5000, false}};
    TfrmPassMain& w = OpenOne();
    for (const auto& t : timers) {
        IdleMinimizeT = t.idleSeconds;
        AutoMinimizeT = t.autoSeconds;
        w.Lock().StartAutoMinimizeTimer();
        EXPECT_EQ(w.Lock().TimerAutoMinimize->interval(), t.interval) << t.idleSeconds << " " << t.autoSeconds;
        EXPECT_EQ(w.Lock().TimerAutoMinimize->isActive(), t.active);
    }

    // Program inactive past its limit: minimised, not locked.
    IdleMinimizeT = 300;
    AutoMinimizeT = 600;
    AutoMinimizeLock = false;
    IdleMs = 1000;
    w.Lock().SetLastTick(TfrmPassMain::TickNow() - 599000);
    w.Lock().TimerAutoMinimizeTimer();
    EXPECT_FALSE(w.isMinimized());
    w.Lock().SetLastTick(TfrmPassMain::TickNow() - 601000);
    w.Lock().TimerAutoMinimizeTimer();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return w.isMinimized(); }));
    EXPECT_FALSE(Window->ProgramLocked());
    w.acRestoreExecute();

    // The computer idle past its limit: open dialogs are cancelled, then the program locks.
    IdleMs = 299000;
    w.Lock().TimerAutoMinimizeTimer();
    nv::test::RunQueued();
    EXPECT_FALSE(Window->ProgramLocked());
    IdleMs = 301000;
    w.Lock().TimerAutoMinimizeTimer();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return Window->ProgramLocked(); }));
}

TEST_F(Lock, TheOptionsDialogsNewIdleTimesTakeEffectAtOnce) {
    TfrmPassMain& w = OpenOne();
    IdleMinimizeT = 0;
    AutoMinimizeT = 0;
    w.Lock().StartAutoMinimizeTimer();
    ASSERT_FALSE(w.Lock().TimerAutoMinimize->isActive());

    // Cancel changes nothing; OK with an idle lock switched on runs the timer.
    w.Appearance().ShowOptionsDialog = [] { return false; };
    w.Appearance().acOptionsExecute();
    EXPECT_FALSE(w.Lock().TimerAutoMinimize->isActive());
    w.Appearance().ShowOptionsDialog = [] {
        IdleMinimizeT = 120;
        return true;
    };
    w.Appearance().acOptionsExecute();
    EXPECT_TRUE(w.Lock().TimerAutoMinimize->isActive());
    EXPECT_EQ(w.Lock().TimerAutoMinimize->interval(), 5000);

    // Switched off again: the timer stops.
    w.Appearance().ShowOptionsDialog = [] {
        IdleMinimizeT = 0;
        return true;
    };
    w.Appearance().acOptionsExecute();
    EXPECT_FALSE(w.Lock().TimerAutoMinimize->isActive());
}

TEST_F(Lock, SessionAndPowerEventsLockByTheirSettings) {
    const struct {
        TSessionEvent event;
        bool suspend, sessionChange, locks;
    } cases[] = {
        {TSessionEvent::seLock, true, false, true},       {TSessionEvent::seLock, false, true, false},
        {TSessionEvent::seSuspend, true, false, true},    {TSessionEvent::seLogoff, true, false, true},
        {TSessionEvent::seDisconnect, false, true, true}, {TSessionEvent::seDisconnect, true, false, false},
    };
    TfrmPassMain& w = OpenOne();
    for (const auto& c : cases) {
        SuspendMinimize = c.suspend;
        SessionChangeMinimize = c.sessionChange;
        Session.Emit(c.event);
        EXPECT_EQ(Window->ProgramLocked(), c.locks) << int(c.event) << " " << c.suspend;
        if (Window->ProgramLocked()) {
            EXPECT_TRUE(w.Lock().RestoreUnlock());
            // A database that needs its typed password stays locked at the session's unlock.
            Session.Emit(TSessionEvent::seUnlock);
            EXPECT_TRUE(Window->ProgramLocked());
            TDialogScript script;
            script.Then(Enter(QStringLiteral("pw")));
            w.Lock().acUnlockExecute();
            EXPECT_TRUE(script.Done());
            ASSERT_FALSE(Window->ProgramLocked());
            ASSERT_TRUE(Window->WorkingFile());
        }
    }
    // Nothing locks while a dialog is open.
    SuspendMinimize = true;
    EnterModalDialog();
    Session.Emit(TSessionEvent::seLock);
    EXPECT_FALSE(Window->ProgramLocked());
    LeaveModalDialog();
}

TEST_F(Lock, UnlockKeepsTheLockWhenCancelledAndEndsItWhenTheFileIsGone) {
    TfrmPassMain& w = OpenOne();
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    TDialogScript script;
    script.Then(CancelPrompt());
    w.Lock().acUnlockExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(Window->ProgramLocked());
    EXPECT_EQ(w.CurrentFileName(), "");

    std::filesystem::remove(Path);
    w.Lock().acUnlockExecute();
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_EQ(w.LockedFileName(), "");
    EXPECT_TRUE(w.isVisible());

    // Minimising with the lock-on-minimise setting but no database only minimises.
    AutoLockOnMinimize = true;
    w.showMinimized();
    nv::test::RunQueued();
    EXPECT_FALSE(Window->ProgramLocked());
}

// Without a tray host a hidden program could only be called back by starting
// it again: the locked window stays in sight, its title and start screen
// telling the lock, and unlocks from there.
TEST_F(Lock, WithoutATrayHostTheLockedWindowStaysWithinReach) {
    TfrmPassMain& w = OpenOne();
    const auto title = [&w] { return w.windowTitle().toStdString(); };
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_FALSE(w.isVisible()) << "with a tray host the program hides into the tray";
    TDialogScript script;
    script.Then(Enter(QStringLiteral("pw")));
    w.Lock().acUnlockExecute();
    ASSERT_TRUE(script.Done());
    ASSERT_FALSE(Window->ProgramLocked());
    EXPECT_TRUE(w.isVisible());

    TrayHost = false;
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(nv::test::PumpUntil([&] { return title().find(" - Locked") != std::string::npos; })) << title();
    ASSERT_EQ(w.frmStartScreen->Button1Action(), w.acUnlock);
    TDialogScript again;
    again.Then(Enter(QStringLiteral("pw")));
    w.frmStartScreen->Button1->click();
    EXPECT_TRUE(again.Done());
    EXPECT_FALSE(Window->ProgramLocked());
    EXPECT_TRUE(Window->WorkingFile());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(nv::test::PumpUntil([&] { return title().find(" - Locked") == std::string::npos; })) << title();

    // Minimising into the tray only minimises without one.
    const bool toTray = std::exchange(MinimizeToTray, true);
    w.showMinimized();
    nv::test::RunQueued();
    EXPECT_TRUE(w.isVisible());
    MinimizeToTray = toTray;
}

// The idle time of a real X server (XScreenSaver on Xvfb): no input for
// longer than the setting locks; input in between starts the count again.
TEST_F(Lock, IdleTimeOfTheXServerLocks) {
    ASSERT_TRUE(nv::test::StartXvfb());
    std::unique_ptr<IInputService> input = CreateInputService();
    ASSERT_TRUE(input->Available());
    IdleSource = [&input] { return input->IdleMilliseconds(); };
    TfrmPassMain& w = OpenOne();
    IdleMinimizeT = 1;
    // A tick within the second after a move finds the count below the setting:
    // no lock. A loaded machine may take longer, and then there is nothing to tell.
    const auto tickAfterMove = [&](TScreenPoint to) {
        const auto moved = std::chrono::steady_clock::now();
        ASSERT_TRUE(input->MoveCursor(to));
        // The server counts from the move once it has taken it.
        ASSERT_TRUE(nv::test::WaitUntil([&] {
            const int64_t idle = input->IdleMilliseconds();
            return idle >= 0 && idle < 1000;
        })) << input->IdleMilliseconds();
        w.Lock().TimerAutoMinimizeTimer();
        nv::test::RunQueued();
        if (std::chrono::steady_clock::now() - moved < std::chrono::milliseconds(1000)) {
            EXPECT_FALSE(Window->ProgramLocked());
        }
    };
    tickAfterMove({5, 5});
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(nv::test::PumpUntil([&] { return input->IdleMilliseconds() > 1100; }));
    tickAfterMove({40, 30});  // input resets the count
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(nv::test::PumpUntil([&] { return input->IdleMilliseconds() > 1100; }));
    w.Lock().TimerAutoMinimizeTimer();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return Window->ProgramLocked(); }));
}

}  // namespace
