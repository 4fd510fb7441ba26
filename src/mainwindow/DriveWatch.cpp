// The watch over a database on a removable drive.
#include "mainwindow/DriveWatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "base/Log.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPlatform.h"
#include "platform_desktop/DriveEvents.h"
#include "session/Session.h"

namespace nv {

// Drive events are queued from FDriveEvents to WMDeviceChange, which acts only for a database
// whose Location is flUSB. A removal that took the file away sets FWaitingForUSB and enters
// WaitForRemovedDrive, whose message box runs its own event loop. A later arrival is handled
// inside that loop: it clears the flag and closes the box through FWaitBox.
TDriveWatch::TDriveWatch(IDriveWatchHost& host, const TSession& session, QWidget* window)
    : FHost(host), FSession(session), FWindow(window) {}

TDriveWatch::~TDriveWatch() = default;

void TDriveWatch::Start() {
    const TMainWindowPlatform& platform = MainWindowPlatform();
    FDriveEvents = platform.DriveEvents ? platform.DriveEvents() : CreateDriveEvents();
    if (FDriveEvents) {
        QPointer<QWidget> self = FWindow;
        FDriveEvents->Start([this, self](TDriveEvent e) {
            // Handled in its own turn of the event loop, since it may wait in a message box.
            QMetaObject::invokeMethod(
                self, [this, self, e] { if (self) WMDeviceChange(e); }, Qt::QueuedConnection);
        });
    }
}

void TDriveWatch::Stop() {
    try {
        if (FDriveEvents) FDriveEvents->Stop();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "drive events not stopped");
    }
}

TPassFile* TDriveWatch::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TDriveWatch::CurrentFile() const {
    return FSession.CurrentFile();
}

void TDriveWatch::WMDeviceChange(TDriveEvent event) {
    if (CurrentFile().Location != flUSB) return;
    if (event == TDriveEvent::deRemoval && !FWaitingForUSB) {
        // The removal may concern another drive, so the wait starts only when the database file
        // itself is gone.
        if (WorkingFile() && !FileExistsNow(CurrentFile().DisplayFileName)) {
            FWaitingForUSB = true;
            WaitForRemovedDrive();
        }
    } else if (event == TDriveEvent::deArrival && FWaitingForUSB) {
        if (FileExistsNow(CurrentFile().DisplayFileName)) {
            FWaitingForUSB = false;
            // The flag is cleared before the box is closed, so the waiting loop ends once exec()
            // returns.
            if (FWaitBox) FWaitBox->done(QMessageBox::Ignore);
        }
    }
}

void TDriveWatch::WaitForRemovedDrive() {
    while (FWaitingForUSB) {
        int answer;
        {
            TModalDialogScope modal;
            QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle), QString::fromStdString(strSWaitingForUSB),
                            QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                            QApplication::activeWindow() ? QApplication::activeWindow() : FWindow);
            box.setObjectName(QStringLiteral("WaitingForUSB"));
            box.setDefaultButton(QMessageBox::Retry);
            FWaitBox = &box;
            answer = box.exec();
            FWaitBox = nullptr;
        }
        // A queued arrival can run here and clear the flag before the loop tests it, so Retry
        // brings the box up again only while no arrival has found the file.
        QCoreApplication::processEvents();
        if (answer == QMessageBox::Abort) {
            FWaitingForUSB = false;
            acExitExecute();
            return;
        }
        if (answer == QMessageBox::Ignore) break;
    }
    FWaitingForUSB = false;
}

}  // namespace nv
