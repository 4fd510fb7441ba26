// The watch over a database on a removable drive: when the drive goes away
// with the database, the program waits, in a message box, until it is back.
#pragma once

#include <QPointer>

#include <memory>

#include "platform_desktop/DriveEvents.h"

class QMessageBox;
class QWidget;

namespace nv {

class TPassFile;
class TSession;
struct TCurFile;

// What the watch needs of the window it works for.
class IDriveWatchHost {
public:
    virtual ~IDriveWatchHost() = default;
    // The program ends (Abort in the waiting box).
    virtual void acExitExecute() = 0;
};

class TDriveWatch {
public:
    // window: the parent of the waiting box when no other window is active.
    TDriveWatch(IDriveWatchHost& host, const TSession& session, QWidget* window);
    ~TDriveWatch();
    TDriveWatch(const TDriveWatch&) = delete;
    TDriveWatch& operator=(const TDriveWatch&) = delete;

    // The drive events, from the window's creation to its end.
    void Start();
    void Stop();
    // A drive arrived or went away (WM_DEVICECHANGE).
    void WMDeviceChange(TDriveEvent event);
    bool WaitingForUSB() const { return FWaitingForUSB; }

private:
    // The open database, from the session.
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    void WaitForRemovedDrive();
    void acExitExecute() { FHost.acExitExecute(); }

    IDriveWatchHost& FHost;
    const TSession& FSession;
    QWidget* const FWindow;
    bool FWaitingForUSB = false;
    std::unique_ptr<IDriveEvents> FDriveEvents;
    QPointer<QMessageBox> FWaitBox;
};

}  // namespace nv
