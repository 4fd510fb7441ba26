// What later starts of the program hand over to the running one.
#include "mainwindow/HandOverReceiver.h"

#include "app/Locations.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TestSwitches.h"
#include "mainwindow/TrayIcon.h"
#include "platform_desktop/HandOver.h"
#include "session/Session.h"

namespace nv {

// Carries out what a later start passes on, for a window reached through IHandOverHost. HandOver
// splits messages into two paths: copy-data messages end in OpenHandedOver, the rest in
// WMRemoteCommand. WMCopyData is a second way in, cutting one text into the two fields first.
// OpenHandedOver saves or gives up the present database before it opens the new one, then settles
// the lock state in the session, and only then looks up the entry named by the argument, because
// that search runs in the newly opened file.
THandOverReceiver::THandOverReceiver(IHandOverHost& host, TSession& session, TLockController& lock, TTrayIcon& tray)
    : FHost(host), FSession(session), FLock(lock), FTray(tray) {}

TPassFile* THandOverReceiver::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& THandOverReceiver::CurrentFile() {
    return FSession.CurrentFile();
}

bool THandOverReceiver::ProgramLocked() const {
    return FSession.Locked();
}

void THandOverReceiver::OpenStartFile(TCurFile start) {
    FHost.OpenStartFile(std::move(start));
}

void THandOverReceiver::HandOver(const THandOverMessage& message) {
    if (message.Kind == THandOverMessage::hkCopyData)
        OpenHandedOver(message.Text, message.Argument);
    else
        WMRemoteCommand(message.Code);
}

bool THandOverReceiver::WMCopyData(const QString& text) {
    // The socket refuses longer texts already; the copy-data block holds no more either.
    if (static_cast<size_t>(text.size()) > MaxHandOverUnits) return false;
    // The outer trim comes first, so leading line breaks cannot leave line1 empty. Only the first
    // break splits: "a.db\r\n-entry:12" gives "a.db" and "-entry:12", the \r going with the second
    // trim.
    QString line2;
    QString line1 = text.trimmed();
    const qsizetype eol = line1.indexOf(QLatin1Char('\n'));
    if (eol >= 0) {
        line2 = line1.mid(eol + 1).trimmed();
        line1 = line1.left(eol).trimmed();
    }
    return OpenHandedOver(line1.toStdString(), line2.toStdString());
}

bool THandOverReceiver::OpenHandedOver(const std::string& handedDatabase, const std::string& argument) {
    if (ModalDialogCount() > 0) {
        LogProgramEvent(QStringLiteral("copydata ignored"));
        return false;
    }
    // The limit counts UTF-16 units and these strings hold bytes. One unit takes at most three
    // bytes in UTF-8, so a text that passed WMCopyData passes here too.
    if (handedDatabase.size() + argument.size() > MaxHandOverUnits * 3) return false;
    TModalDialogScope modal;
    try {
        const std::string database = TrimHandOverField(handedDatabase);
        const QString line2 = QString::fromStdString(TrimHandOverField(argument));
        if (database.empty()) return false;
        LogProgramEvent(QStringLiteral("copydata ") + QString::fromStdString(database) +
                        (line2.isEmpty() ? QString() : QLatin1Char('|') + line2));
        BringToFront();
        // Paths differ by letter case on this system, so the comparison keeps it.
        if (database != CurrentFile().DisplayFileName) {
            // A cancelled save question still returns true: the message was taken, and the present
            // database stays open.
            if (!CanContinueOnSave()) return true;
            ReleaseServerFile();
            // Read before OpenStartFile, which may change the lock state; both branches below need
            // the state from before the opening.
            const bool wasLocked = ProgramLocked();
            TCurFile handed;
            handed.DisplayFileName = database;
            handed.LocalFileName = GetLocalCachePath(database);
            handed.RemoteFileName = ExtractFileName(handed.LocalFileName);
            handed.Location = GetLocationKind(database);
            OpenStartFile(handed);
            if (wasLocked && !WorkingFile()) {
                // Nothing opened through its prompt: the lock stays, and so does the locked database.
                CurrentFile() = TCurFile{};
                ShowStartFile();
                return true;
            }
            if (wasLocked) {
                // The handed database replaces the locked one without unlocking it.
                FSession.SetLocked(false);
                // The kept record belongs to the database that was locked. It is cleared together
                // with the lock, so that nothing leads back to the replaced file.
                DatabaseSession().KeptRecord() = TCurFile{};
                FTray.UpdateTrayIcon();
            }
        }
        // Set only here, so a refused or cancelled hand-over leaves the argument of the previous
        // one in place.
        FStartArgument = line2.toStdString();
        if (WorkingFile() && !line2.isEmpty()) {
            // The prefix is removed in any letter case: "-Entry: 12AB" becomes "12AB".
            const std::string finger = Trim(StringReplace(FStartArgument, "-entry:", "", rfReplaceAll | rfIgnoreCase));
            if (TInfo2Item* entry = WorkingFile()->Passwords.FindByFinger(finger, true)) {
                DoLocateInfoItem(entry);
                QString error;
                if (dmStorage && !entry->URL().empty()) dmStorage->OpenURLInBrowser(*entry, std::string(), error);
            }
        }
        // Reached as well when the handed database is already open: the window is then just
        // restored and refreshed, without a save question.
        ShowStartFile();
        acRestoreExecute();
        PostRefreshState();
        return true;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "hand-over not carried out");
        return false;
    }
}

void THandOverReceiver::WMRemoteCommand(int code) {
    LogProgramEvent(QStringLiteral("command %1").arg(code));
    BringToFront();
    if (code == 1)
        FLock.acLockExecute();
    else
        TrayIconClick();
}

}  // namespace nv
