// The main window's locking, unlocking and idle handling: the Lock and
// Unlock commands, the idle lock and the auto-minimise, minimising, and the
// locks on power and session events.
#include <QTimer>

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
#include "mainwindow/MainWindow.h"
#include "server/core/ServerDatabases.h"
#include "platform_desktop/InputService.h"

namespace nv {

namespace {

constexpr int kTimerTick = 5000;  // the most the idle lock may wait past its time

// The kept record is wiped, key included, when the lock ends.
void WipeRecord(TCurFile& record) {
    SecureZero(record.Key.data(), record.Key.size());
    record = TCurFile{};
}

}  // namespace

int64_t TfrmPassMain::SystemIdleMilliseconds() {
    if (const auto& platform = MainWindowPlatform(); platform.IdleMilliseconds) return platform.IdleMilliseconds();
    static std::unique_ptr<IInputService> input = CreateInputService();
    return input ? input->IdleMilliseconds() : -1;
}

void TfrmPassMain::acLockExecute() {
    SetClosingModalDialogs(false);
    if (ProgramLocked() || ModalDialogCount() > 0) return;
    FWasLocked = true;
    if (WorkingFile()) {
        const bool server = CurrentFile().Location == flPWDServer;
        // A server database's copy is the one it was opened with; online, a copy
        // whose offline changes were not posted keeps them.
        const bool keepCopy = server && !CurrentFile().Offline && CopyHoldsUnpostedChanges(CurrentFile().LocalFileName);
        if ((server && StoreServerFile && !keepCopy) || (!server && Modified())) {
            // A failed save has told the user why; the lock stops, so that nothing unsaved is lost.
            const std::string local = server ? CurrentFile().LocalFileName : GetLocalCachePath(CurrentFile().DisplayFileName);
            if (local.empty() || !(Saver().SaveDatabase && Saver().SaveDatabase(local, CurrentFile(), WorkingFile()))) {
                LogProgramEvent(QStringLiteral("lock-refused"));
                return;
            }
        }
    }
    DatabaseSession().KeptRecord() = CurrentFile();
    PostRefreshState();
    try {
        SaveSettings();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "settings not saved at the lock");
    }
    SettingsWriter().WriteSettingsSoon();
    // Without a database the program is only hidden.
    FSession.SetLocked(!DatabaseSession().KeptRecord().DisplayFileName.empty());
    UpdateTrayIcon();
    ClearOwnClipboard();
    Opener().ClosePasswordFile();
    LogProgramEvent(ProgramLocked() ? QStringLiteral("lock") : QStringLiteral("hide"));
    ShowStartFile();
    UpdateActions();
    // Hidden without a tray icon, the program could only be called back by starting it again:
    // it stays in sight instead, its title and start screen telling the lock and offering the unlock.
    if (TrayAvailable())
        hide();
    else
        show();
}

void TfrmPassMain::acUnlockExecute() {
    SetClosingModalDialogs(false);
    if (!ProgramLocked()) return;
    const std::string local = GetLocalCachePath(DatabaseSession().KeptRecord().DisplayFileName);
    bool reopened = false;
    if (IsURLPath(DatabaseSession().KeptRecord().DisplayFileName)) {
        const TFileLocation l = DatabaseSession().KeptRecord().Location;
        const bool remote = l == flInternet || l == flPWDServer || (l >= flDropbox && l <= flHiDrive);
        if (!FileExistsNow(local) || remote) {
            if (l == flPWDServer) {
                // The server opener signs in first, with the locked address as the recent one.
                const std::string recent = std::exchange(Opener().RecentRemote(), DatabaseSession().KeptRecord().DisplayFileName);
                OpenNVServerFile();
                Opener().RecentRemote() = recent;
            } else {
                Opener().OpenFileObject(DatabaseSession().KeptRecord());
            }
            if (!WorkingFile()) return;  // still locked
            reopened = true;
        }
    }
    if (!reopened) {
        if (FileExistsNow(local)) {
            TCurFile record = DatabaseSession().KeptRecord();
            CurrentFile() = DatabaseSession().KeptRecord();
            if (!Opener().LoadWorkingFile(record)) {
                CurrentFile() = TCurFile{};
                LogProgramEvent(QStringLiteral("unlock-cancelled"));
                return;
            }
            CurrentFile() = record;
            if (CurrentFile().Location == flPWDServer) Opener().acRefreshExecute();
        } else {
            // The kept database is gone: unlocked without a database.
            CurrentFile() = TCurFile{};
        }
    }
    FSession.SetLocked(false);
    WipeRecord(DatabaseSession().KeptRecord());
    UpdateTrayIcon();
    LogProgramEvent(QStringLiteral("unlock"));
    ShowStartFile();
    acRestoreExecute();
    if (WorkingFile()) SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
    PostRefreshState();
}

void TfrmPassMain::StartAutoMinimizeTimer() {
    TimerAutoMinimize->stop();
    int interval = AutoMinimizeT > 0 ? AutoMinimizeT * 1000 : kTimerTick;
    if (IdleMinimizeT > 0) interval = std::min(interval, kTimerTick);
    TimerAutoMinimize->setInterval(interval);
    FLastTick = TickNow();
    if (AutoMinimizeT > 0 || IdleMinimizeT > 0) TimerAutoMinimize->start();
}

void TfrmPassMain::StopAutoMinimizeTimer() {
    TimerAutoMinimize->stop();
}

void TfrmPassMain::TimerAutoMinimizeTimer() {
    if (ProgramLocked()) return;
    if (IdleMinimizeT > 0) {
        const int64_t idle = SystemIdleMilliseconds();
        if (idle >= 0 && idle > int64_t(IdleMinimizeT) * 1000) {
            TryToCloseModalDialogs();
            PostCall([this] { WMAutoLock(0); });
            return;
        }
    }
    if (AutoMinimizeT > 0 && !(windowState() & Qt::WindowMinimized) && TickNow() - FLastTick > qint64(AutoMinimizeT) * 1000) {
        if (AutoMinimizeLock) {
            TryToCloseModalDialogs();
            PostCall([this] { WMAutoLock(1); });
        } else if (ModalDialogCount() == 0) {
            acMinimizeExecute();
        }
    }
}

void TfrmPassMain::WMAutoLock(qintptr wParam) {
    if (ModalDialogCount() > 0) return;
    try {
        if (wParam == 1) {
            acMinimizeExecute();
            if (AutoMinimizeLock) acLockExecute();
        } else {
            acLockExecute();
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "automatic lock failed");
    }
}

void TfrmPassMain::WMPowerBroadcast(int wParam) {
    if ((wParam == 4 || wParam == 5) && SuspendMinimize && ModalDialogCount() == 0 && !ProgramLocked()) {
        FRestoreUnlock = true;
        acLockExecute();
    }
}

void TfrmPassMain::WMSessionChange(int wParam) {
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
                if (FRestoreUnlock) acUnlockExecute();
                FRestoreUnlock = false;
            }
            break;
        default:
            break;
    }
}

void TfrmPassMain::WTSSessionChange(TSessionEvent event) {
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

void TfrmPassMain::AppMinimizeHandler() {
    const auto end = [this] {
        if (IdleMinimizeT <= 0) StopAutoMinimizeTimer();
    };
    if (nv::StartingUp || Terminating() || ProgramLocked()) return end();
    if (WorkingFile() && AutoLockOnMinimize) {
        acLockExecute();
        return end();
    }
    FWasLocked = false;
    // The top bar hides instead once it exists.
    TopBarActive = false;
    if (MinimizeToTray && TrayAvailable()) hide();
    LastState = 1;
    end();
}

void TfrmPassMain::acMinimizeExecute() {
    LastState = 1;
    showMinimized();
}

void TfrmPassMain::ShowUnlockHint() {
    if (!dmStorage) return;
    const TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiLockedState];
    if (warning.Checked) return;
    ShowNotification(warning.Title + QLatin1Char('\n') + warning.Text, nfInformation, -1, 5000);
}

}  // namespace nv
