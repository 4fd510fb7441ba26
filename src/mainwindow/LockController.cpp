// Locking, unlocking and idle handling: the Lock and Unlock commands, the
// idle lock and the auto-minimise, the lock on minimising, and the locks on
// power and session events.
#include "mainwindow/LockController.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <utility>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/TestSwitches.h"
#include "mainwindow/TrayIcon.h"
#include "platform_desktop/SessionMonitor.h"
#include "server/core/ServerDatabases.h"
#include "platform_desktop/InputService.h"
#include "session/Session.h"

namespace nv {

namespace {

// Locks by saving the open database where needed, copying its file record into the session's
// KeptRecord and closing it; unlocking opens that record again and wipes it. Timer ticks, power
// and session events and the minimising of the window all end in acLockExecute, each behind its
// own setting. The timer does not lock directly: it cancels open dialogs and posts WMAutoLock,
// which runs on a later turn of the event loop. A lock needs ModalDialogCount() to be 0, and both
// commands check the session's lock flag first, so repeated requests do nothing.
constexpr int kTimerTick = 5000;  // the most the idle lock may wait past its time

// The kept record is wiped, key included, when the lock ends.
void WipeRecord(TCurFile& record) {
    // The key's bytes are overwritten while the record still gives their address and size; the
    // assignment below then replaces Key with an empty default.
    SecureZero(record.Key.data(), record.Key.size());
    record = TCurFile{};
}

}  // namespace

// The references and the window pointer are kept, not owned, so they must outlive the controller.
// The timer is created stopped; StartAutoMinimizeTimer sets its real interval and starts it when a
// setting asks for it.
TLockController::TLockController(ILockHost& host, TSession& session, TTrayIcon& tray, TClipboardCopier& clipboard,
                                 QWidget* window, std::function<qint64()> clock)
    : FHost(host), FSession(session), FTray(tray), FClipboard(clipboard), FWindow(window), FClock(std::move(clock)) {
    TimerAutoMinimize = new QTimer(window);
    TimerAutoMinimize->setObjectName(QStringLiteral("TimerAutoMinimize"));
    TimerAutoMinimize->setInterval(kTimerTick);
    QObject::connect(TimerAutoMinimize, &QTimer::timeout, window, [this] { TimerAutoMinimizeTimer(); });
}

TLockController::~TLockController() {
    // The window is the timer's parent and deletes its children when it goes, so the controller
    // must be destroyed before that; otherwise the timer would be deleted twice. Deleting it here
    // also ends the timeouts that call into this object.
    delete TimerAutoMinimize;
}

TPassFile* TLockController::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TLockController::CurrentFile() {
    return FSession.CurrentFile();
}

bool TLockController::ProgramLocked() const {
    return FSession.Locked();
}

bool TLockController::Modified() const {
    return FSession.Modified();
}

// FWindow is the receiver of the queued call, so Qt drops the call if the window is destroyed
// before its turn comes.
void TLockController::PostCall(std::function<void()> call) {
    QMetaObject::invokeMethod(FWindow, std::move(call), Qt::QueuedConnection);
}

// A platform hook, when set, answers first. Otherwise the input service is created on the first
// call and kept in the static; without a service the result is -1, which the timer handler takes
// as unknown and not as idle.
int64_t TLockController::SystemIdleMilliseconds() {
    if (const auto& platform = MainWindowPlatform(); platform.IdleMilliseconds) return platform.IdleMilliseconds();
    static std::unique_ptr<IInputService> input = CreateInputService();
    return input ? input->IdleMilliseconds() : -1;
}

// Everything that can refuse the lock, the dialog check and the save, comes before the kept record
// and the lock flag are touched. A refused lock therefore leaves the database open and the program
// unlocked.
void TLockController::acLockExecute() {
    // TryToCloseModalDialogs leaves this flag set; it is cleared before the early return so that a
    // lock that does not happen clears it too.
    SetClosingModalDialogs(false);
    if (ProgramLocked() || ModalDialogCount() > 0) return;
    FWasLocked = true;
    if (WorkingFile()) {
        const bool server = CurrentFile().Location == flPWDServer;
        // A server database's copy is the one it was opened with; online, a copy
        // whose offline changes were not posted keeps them.
        const bool keepCopy = server && !CurrentFile().Offline && CopyHoldsUnpostedChanges(CurrentFile().LocalFileName);
        // A server database is written to its local copy even when unmodified, if StoreServerFile
        // is on and the copy holds no unposted changes. Any other database is written only when
        // modified: an unchanged local file goes straight on to the close.
        if ((server && StoreServerFile && !keepCopy) || (!server && Modified())) {
            // A failed save has told the user why; the lock stops, so that nothing unsaved is lost.
            const std::string local = server ? CurrentFile().LocalFileName : GetLocalCachePath(CurrentFile().DisplayFileName);
            if (local.empty() || !FHost.SaveDatabaseFile(local, CurrentFile(), WorkingFile())) {
                LogProgramEvent(QStringLiteral("lock-refused"));
                return;
            }
        }
    }
    // Copied before ClosePasswordFile, because the lock flag below and the later unlock read the
    // record from here.
    DatabaseSession().KeptRecord() = CurrentFile();
    PostRefreshState();
    try {
        SaveSettings();
    } catch (const std::exception&) {
        // Settings that cannot be written are only logged; they must not keep the database open.
        LogCurrentException(lcGui, "settings not saved at the lock");
    }
    FHost.WriteSettingsSoon();
    // Without a database the program is only hidden.
    FSession.SetLocked(!DatabaseSession().KeptRecord().DisplayFileName.empty());
    FTray.UpdateTrayIcon();
    FClipboard.ClearOwnClipboard();
    // In top-bar mode the bar goes; the mode stays, so that the unlock brings the bar back.
    if (FHost.TopBarActive()) FHost.FreeTopBar();
    FHost.ClosePasswordFile();
    LogProgramEvent(ProgramLocked() ? QStringLiteral("lock") : QStringLiteral("hide"));
    ShowStartFile();
    UpdateActions();
    // Hidden without a tray icon, the program could only be called back by starting it again:
    // it stays in sight instead, its title and start screen telling the lock and offering the unlock.
    if (TTrayIcon::TrayAvailable())
        FWindow->hide();
    else
        FWindow->show();
}

// There are two ways back: a remote database goes through its opener, anything else is loaded from
// the local path. Each failed or cancelled attempt returns before SetLocked(false), with the kept
// record intact, so the user can try again.
void TLockController::acUnlockExecute() {
    SetClosingModalDialogs(false);
    if (!ProgramLocked()) return;
    const std::string local = GetLocalCachePath(DatabaseSession().KeptRecord().DisplayFileName);
    bool reopened = false;
    if (IsURLPath(DatabaseSession().KeptRecord().DisplayFileName)) {
        const TFileLocation l = DatabaseSession().KeptRecord().Location;
        // The range test relies on the order of the enumeration: each location from flDropbox to
        // flHiDrive must be a remote one. A URL with another location still uses the local copy if
        // that file exists.
        const bool remote = l == flInternet || l == flPWDServer || (l >= flDropbox && l <= flHiDrive);
        if (!FileExistsNow(local) || remote) {
            if (l == flPWDServer) {
                // The server opener signs in first, with the locked address as the recent one.
                const std::string recent = std::exchange(FHost.RecentRemote(), DatabaseSession().KeptRecord().DisplayFileName);
                FHost.OpenNVServerFile();
                FHost.RecentRemote() = recent;
            } else {
                FHost.OpenFileObject(DatabaseSession().KeptRecord());
            }
            if (!WorkingFile()) return;  // still locked
            reopened = true;
        }
    }
    if (!reopened) {
        if (FileExistsNow(local)) {
            // LoadWorkingFile may change the record it is given, so it works on a copy. The
            // current file is set for the time of the prompt, emptied again on a cancel, and
            // replaced by the updated copy on success.
            TCurFile record = DatabaseSession().KeptRecord();
            CurrentFile() = DatabaseSession().KeptRecord();
            if (!FHost.LoadWorkingFile(record)) {
                CurrentFile() = TCurFile{};
                LogProgramEvent(QStringLiteral("unlock-cancelled"));
                return;
            }
            CurrentFile() = record;
            if (CurrentFile().Location == flPWDServer) FHost.acRefreshExecute();
        } else {
            // The kept database is gone: unlocked without a database.
            CurrentFile() = TCurFile{};
        }
    }
    FSession.SetLocked(false);
    // Wiped only here, after the last use of the kept record; the steps below work from the
    // reopened database.
    WipeRecord(DatabaseSession().KeptRecord());
    FTray.UpdateTrayIcon();
    LogProgramEvent(QStringLiteral("unlock"));
    ShowStartFile();
    if (FHost.TopBarActive() && WorkingFile()) {
        FHost.acTopBarExecute();
    } else {
        // Reached in window mode, and also in top-bar mode when no database came back, in which
        // case the window replaces the bar.
        FHost.SetTopBarActive(false);
        FHost.acRestoreExecute();
        if (WorkingFile()) FHost.SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
    }
    PostRefreshState();
}

// With AutoMinimizeT at 60 alone the interval is 60000 ms; with the idle lock on as well it is cut
// to 5000 ms, so that the computer's idle time is looked at often enough. The last-input time
// restarts at now, and with both settings at 0 or below the timer stays stopped.
void TLockController::StartAutoMinimizeTimer() {
    TimerAutoMinimize->stop();
    int interval = AutoMinimizeT > 0 ? AutoMinimizeT * 1000 : kTimerTick;
    if (IdleMinimizeT > 0) interval = std::min(interval, kTimerTick);
    TimerAutoMinimize->setInterval(interval);
    FLastTick = TickNow();
    if (AutoMinimizeT > 0 || IdleMinimizeT > 0) TimerAutoMinimize->start();
}

void TLockController::StopAutoMinimizeTimer() {
    TimerAutoMinimize->stop();
}

// The idle lock is tested first and returns once it has posted its call, so one tick never posts
// both. Both limits are settings in seconds, compared in 64-bit milliseconds.
void TLockController::TimerAutoMinimizeTimer() {
    if (ProgramLocked()) return;
    if (IdleMinimizeT > 0) {
        const int64_t idle = SystemIdleMilliseconds();
        // An unknown idle time (-1) never locks. With IdleMinimizeT at 300, an idle time of 300000
        // ms is not yet enough; the first tick that finds more posts the lock.
        if (idle >= 0 && idle > int64_t(IdleMinimizeT) * 1000) {
            TryToCloseModalDialogs();
            PostCall([this] { WMAutoLock(0); });
            return;
        }
    }
    if (AutoMinimizeT > 0 && !(FWindow->windowState() & Qt::WindowMinimized) && TickNow() - FLastTick > qint64(AutoMinimizeT) * 1000) {
        if (AutoMinimizeLock) {
            TryToCloseModalDialogs();
            PostCall([this] { WMAutoLock(1); });
        } else if (ModalDialogCount() == 0) {
            acMinimizeExecute();
        }
    }
}

// Dialogs are counted again because one may have refused to close, or opened, since the call was
// posted. Exceptions end here, since Qt's event loop is not built to carry them.
void TLockController::WMAutoLock(qintptr wParam) {
    if (ModalDialogCount() > 0) return;
    try {
        if (wParam == 1) {
            acMinimizeExecute();
            // If minimising has already locked the program, acLockExecute returns at once.
            if (AutoMinimizeLock) acLockExecute();
        } else {
            acLockExecute();
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "automatic lock failed");
    }
}

void TLockController::WMPowerBroadcast(int wParam) {
    if ((wParam == 4 || wParam == 5) && SuspendMinimize && ModalDialogCount() == 0 && !ProgramLocked()) {
        // Marks the lock as one made for an event, which WMSessionChange needs before it unlocks
        // by itself.
        FRestoreUnlock = true;
        acLockExecute();
    }
}

void TLockController::WMSessionChange(int wParam) {
    const auto lockFor = [this](bool setting) {
        if (setting && ModalDialogCount() == 0 && !ProgramLocked()) {
            FRestoreUnlock = true;
            acLockExecute();
        }
    };
    switch (wParam) {
        case 2:
        case 4:
            lockFor(SessionChangeMinimize);
            break;
        case 6:
        case 7:
            lockFor(SuspendMinimize);
            break;
        case 8:
            // Only a database that opens with the session's own sign-in comes back by itself.
            if (ProgramLocked() && DatabaseSession().KeptRecord().AuthType == atIntegrated) {
                // Without the mark from a power or session event the program stays locked. The
                // mark is dropped after the attempt, whether the unlock succeeded or not, so later
                // unlock events do not prompt again.
                if (FRestoreUnlock) acUnlockExecute();
                FRestoreUnlock = false;
            }
            break;
        default:
            break;
    }
}

// A suspend becomes power code 4 and depends on SuspendMinimize; a disconnect becomes session code
// 2 and depends on SessionChangeMinimize.
void TLockController::WTSSessionChange(TSessionEvent event) {
    switch (event) {
        case TSessionEvent::seSuspend:
            WMPowerBroadcast(4);
            break;
        case TSessionEvent::seLock:
            WMSessionChange(7);
            break;
        case TSessionEvent::seUnlock:
            WMSessionChange(8);
            break;
        case TSessionEvent::seLogoff:
            WMSessionChange(6);
            break;
        case TSessionEvent::seDisconnect:
            WMSessionChange(2);
            break;
    }
}

// Each way out runs end(), which stops the timer unless the idle lock still needs it: a minimised
// window has no use for the auto-minimise.
void TLockController::AppMinimizeHandler() {
    const auto end = [this] {
        if (IdleMinimizeT <= 0) StopAutoMinimizeTimer();
    };
    if (FHost.StartingUp() || FHost.Terminating() || ProgramLocked()) return end();
    if (WorkingFile() && AutoLockOnMinimize) {
        acLockExecute();
        return end();
    }
    FWasLocked = false;
    // The top bar hides instead once it exists.
    FHost.SetTopBarActive(false);
    if (MinimizeToTray && TTrayIcon::TrayAvailable()) FWindow->hide();
    LastState = 1;
    end();
}

void TLockController::ShowUnlockHint() {
    if (!dmStorage) return;
    const TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiLockedState];
    if (warning.Checked) return;
    FHost.ShowNotification(warning.Title + QLatin1Char('\n') + warning.Text, nfInformation, -1, 5000);
}

// Goes through a snapshot of the top-level windows from its end. Only QDialogs are rejected, other
// windows stay open, and a dialog may still refuse, which is why WMAutoLock counts again.
void TLockController::TryToCloseModalDialogs() {
    if (ProgramLocked() || !WorkingFile()) return;
    SetClosingModalDialogs(true);
    const QWidgetList forms = QApplication::topLevelWidgets();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        try {
            QWidget* form = *it;
            if (form == FWindow || !form->isVisible() || !form->isEnabled()) continue;
            if (auto* dialog = qobject_cast<QDialog*>(form)) dialog->reject();
            // Lets the rejected dialog finish closing before the next one is asked.
            QCoreApplication::processEvents();
            QThread::yieldCurrentThread();
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "dialog not cancelled");
        }
    }
}

// Without a monitor, or when registering throws, the program runs on without session events and
// the flag stays false.
void TLockController::StartSessionMonitor() {
    const TMainWindowPlatform& platform = MainWindowPlatform();
    FSessionMonitor = platform.SessionMonitor ? platform.SessionMonitor() : CreateSessionMonitor();
    try {
        FRegisteredSessionNotification =
            FSessionMonitor && FSessionMonitor->RegisterSessionNotification([this](TSessionEvent e) {
                WTSSessionChange(e);
            });
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "session notifications not registered");
        FRegisteredSessionNotification = false;
    }
}

// The flag is cleared even when unregistering throws, so a second call does nothing. The monitor
// object itself lives on until the controller is destroyed.
void TLockController::StopSessionMonitor() {
    try {
        if (FRegisteredSessionNotification && FSessionMonitor) FSessionMonitor->UnregisterSessionNotification();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "session notifications not unregistered");
    }
    FRegisteredSessionNotification = false;
}

}  // namespace nv
