// What later starts of the program hand over to the running one: a database
// to open (with an entry to show) or a remote command (lock, unlock, restore).
#pragma once

#include <QString>

#include <string>

namespace nv {

class TInfo2Item;
class TLockController;
class TPassFile;
class TSession;
class TTrayIcon;
struct TCurFile;
struct THandOverMessage;

// What the receiver needs of the window it brings forward.
class IHandOverHost {
public:
    virtual ~IHandOverHost() = default;
    virtual void BringToFront() = 0;
    // False only when the user cancels the save question or the save fails.
    virtual bool CanContinueOnSave() = 0;
    // Gives the open remote database up, keeping the local file keep.
    virtual void ReleaseServerFile(const std::string& keep) = 0;
    // Opens the database named at start or handed over.
    virtual void OpenStartFile(TCurFile start) = 0;
    virtual void ShowStartFile() = 0;
    // Shows the entry's folder and selects it.
    virtual void DoLocateInfoItem(TInfo2Item* AItem) = 0;
    virtual void acRestoreExecute() = 0;
    virtual void PostRefreshState() = 0;
    // Only to the front while a modal dialog is open; unlocks while locked; else restores.
    virtual void TrayIconClick() = 0;
};

class THandOverReceiver {
public:
    THandOverReceiver(IHandOverHost& host, TSession& session, TLockController& lock, TTrayIcon& tray);
    THandOverReceiver(const THandOverReceiver&) = delete;
    THandOverReceiver& operator=(const THandOverReceiver&) = delete;

    // A later start of the program handed its command line over.
    void HandOver(const THandOverMessage& message);
    // The copy-data text: a database path or address, then optionally a line
    // such as "-entry:" and a fingerprint. False when it was not taken.
    bool WMCopyData(const QString& text);
    // A hand-over's two fields: the database path (bytes) or address, and the second argument.
    bool OpenHandedOver(const std::string& database, const std::string& argument);
    // 1 locks, any other code acts as a click on the tray icon.
    void WMRemoteCommand(int code);
    // The second line of the last hand-over ("-entry:" and a fingerprint).
    const std::string& StartArgument() const { return FStartArgument; }

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    bool ProgramLocked() const;
    TSession& DatabaseSession() { return FSession; }
    void BringToFront() { FHost.BringToFront(); }
    bool CanContinueOnSave() { return FHost.CanContinueOnSave(); }
    void ReleaseServerFile() { FHost.ReleaseServerFile({}); }
    void OpenStartFile(TCurFile start);
    void ShowStartFile() { FHost.ShowStartFile(); }
    void DoLocateInfoItem(TInfo2Item* AItem) { FHost.DoLocateInfoItem(AItem); }
    void acRestoreExecute() { FHost.acRestoreExecute(); }
    void PostRefreshState() { FHost.PostRefreshState(); }
    void TrayIconClick() { FHost.TrayIconClick(); }

    IHandOverHost& FHost;
    TSession& FSession;
    TLockController& FLock;
    TTrayIcon& FTray;
    std::string FStartArgument;
};

}  // namespace nv
