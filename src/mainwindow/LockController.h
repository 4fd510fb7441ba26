// Locking, unlocking and idle handling: the Lock and Unlock commands, the
// idle lock and the auto-minimise on their timer, the lock on minimising, and
// the locks on power and desktop-session events. The locked state and the
// kept record belong to the session; the controller drives them.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform_desktop/SessionMonitor.h"

class QTimer;
class QWidget;

namespace nv {

class TClipboardCopier;
class TPassFile;
class TSession;
class TTrayIcon;
struct TCurFile;

// What the lock needs of the window it locks.
class ILockHost {
public:
    virtual ~ILockHost() = default;
    // Saves the database to the file named; false when it was not written (the user was told why).
    virtual bool SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) = 0;
    virtual void ClosePasswordFile() = 0;
    // True when the prompt opened the database and the window shows it.
    virtual bool LoadWorkingFile(TCurFile& fileInfo) = 0;
    virtual void OpenFileObject(TCurFile fileObject) = 0;
    // Signs in and opens the server database RecentRemote() names.
    virtual void OpenNVServerFile() = 0;
    // The address the remote openers open.
    virtual std::string& RecentRemote() = 0;
    virtual void acRefreshExecute() = 0;
    virtual void SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) = 0;
    virtual void acRestoreExecute() = 0;
    virtual void acMinimizeExecute() = 0;
    // The start screen's database line and buttons.
    virtual void ShowStartFile() = 0;
    virtual void UpdateActions() = 0;
    // A later refresh of the caption, the start screen and the state.
    virtual void PostRefreshState() = 0;
    virtual void WriteSettingsSoon() = 0;
    // The window is being closed for good.
    virtual bool Terminating() const = 0;
    // From the window's creation to the start of its deferred start.
    virtual bool StartingUp() const = 0;
    // The top bar shows in place of the window.
    virtual void SetTopBarActive(bool active) = 0;
    virtual bool TopBarActive() const = 0;
    // The top bar goes (top-bar mode stays) and is made again.
    virtual void FreeTopBar() = 0;
    virtual void acTopBarExecute() = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
};

class TLockController {
public:
    // window: the window that hides and minimises, the parent of the timer;
    // clock: the monotonic clock in milliseconds.
    TLockController(ILockHost& host, TSession& session, TTrayIcon& tray, TClipboardCopier& clipboard, QWidget* window,
                    std::function<qint64()> clock);
    ~TLockController();
    TLockController(const TLockController&) = delete;
    TLockController& operator=(const TLockController&) = delete;

    // Saves and closes the open database, keeping only its record, and hides
    // the program; a save that fails stops the lock (nothing unsaved is dropped).
    void acLockExecute();
    // Opens the kept database again (the password prompt); cancelled, the program stays locked.
    void acUnlockExecute();
    void StartAutoMinimizeTimer();
    void StopAutoMinimizeTimer();
    // The idle lock (no input to the computer) and the auto-minimise (no input to the program).
    void TimerAutoMinimizeTimer();
    // 0: lock; 1: minimise, then lock with AutoMinimizeLock. Nothing while a dialog is open.
    void WMAutoLock(qintptr wParam);
    // wParam 4 and 5: suspend and standby requests.
    void WMPowerBroadcast(int wParam);
    // 2 and 4: disconnected; 6: log-off; 7: session locked; 8: unlocked.
    void WMSessionChange(int wParam);
    // The session monitor's events as the session and power messages.
    void WTSSessionChange(TSessionEvent event);
    // The window is being minimised.
    void AppMinimizeHandler();
    // The hint that the program is locked, unless the user switched it off.
    void ShowUnlockHint();
    // Cancels every other visible form, unless locked or no database is open.
    void TryToCloseModalDialogs();
    // The desktop session's events, from the window's creation to its end.
    void StartSessionMonitor();
    void StopSessionMonitor();
    // The computer's idle time (the platform's, unless a test puts its own in).
    static int64_t SystemIdleMilliseconds();

    bool RestoreUnlock() const { return FRestoreUnlock; }
    bool WasLocked() const { return FWasLocked; }
    // Milliseconds of the monotonic clock at the last user input.
    qint64 LastTick() const { return FLastTick; }
    void SetLastTick(qint64 tick) { FLastTick = tick; }
    bool RegisteredSessionNotification() const { return FRegisteredSessionNotification; }
    QTimer* TimerAutoMinimize = nullptr;

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    bool ProgramLocked() const;
    bool Modified() const;
    TSession& DatabaseSession() { return FSession; }
    qint64 TickNow() const { return FClock(); }
    // Queued for a later turn of the window's event loop.
    void PostCall(std::function<void()> call);
    void acMinimizeExecute() { FHost.acMinimizeExecute(); }
    void PostRefreshState() { FHost.PostRefreshState(); }
    void ShowStartFile() { FHost.ShowStartFile(); }
    void UpdateActions() { FHost.UpdateActions(); }

    ILockHost& FHost;
    TSession& FSession;
    TTrayIcon& FTray;
    TClipboardCopier& FClipboard;
    QWidget* const FWindow;
    std::function<qint64()> FClock;
    bool FRestoreUnlock = false;  // locked by a power or session event
    bool FWasLocked = false;
    qint64 FLastTick = 0;
    bool FRegisteredSessionNotification = false;
    std::unique_ptr<ISessionMonitor> FSessionMonitor;
};

}  // namespace nv
