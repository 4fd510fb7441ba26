// The enterprise server's databases in the main window: the list below the
// folder tree and opening from it, the reopening of the most recent server
// database (online, else its local copy offline), giving a remote database
// up with its local copy, the window's state (status panel and caption) and
// the folder tree's side of entries another user added.
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/OfflineJournal.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/FolderTreeModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServerFileList.h"
#include "server/ServerSession.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

const TFormTexts kServerListTexts("TfrmPassMain", {
    {"acSupport", "Online support"},
    {"acNVOnline", "Home page"},
    {"txtReadOnly", "[Read Only]"},
    {"ID_CustomMode", "Custom Mode"},
    {"ID_ExpertMode", "Expert Mode"},
    {"IDS_49", "Do not show this warning again."},
});

// The maker's pages behind the help commands.
constexpr const char* kSupportPage = "https://www.orlimet.com/norvane/support";
constexpr const char* kHomePage = "https://www.orlimet.com/norvane";

// A remote kind whose local copy the settings do not keep.
bool CopyNotKept(const TCurFile& file) {
    const bool internet = file.Location == flInternet || (file.Location >= flDropbox && file.Location <= flHiDrive);
    return (internet && AutoDeleteISFile) || (file.Location == flPWDServer && !StoreServerFile);
}

// Offline changes not yet posted to the server live only in the copy's journal.
bool HoldsUnpostedChanges(const TCurFile& file) {
    return file.Location == flPWDServer && CopyHoldsUnpostedChanges(file.LocalFileName);
}

void DeleteLocalCopy(const std::string& local) {
    DeleteFile(local);
    DeleteFile(ChangeFileExt(local, ".flg"));
}

// The local copy of a remote database that goes when the database is released.
bool RemovableCopy(const TCurFile& file, const std::string& keep) {
    return CopyNotKept(file) && !file.LocalFileName.empty() && file.LocalFileName != file.DisplayFileName &&
           file.LocalFileName != keep && FileExists(file.LocalFileName) && !HoldsUnpostedChanges(file);
}

TServerSession& Session() {
    return ServerSession() ? *ServerSession() : ProgramServerSession();
}

}  // namespace

TFileType ServerFileType(const std::string& address) {
    const std::string ext = LowerCase(ExtractFileExt(address));
    if (ext == ".pswd" || ext == ".bckd") return ftPSWD;
    if (ext == ".pswx" || ext == ".bckx") return ftPSWX;
    return ftPSWE;
}

void PrepareOfflineOpenQuestion(TTaskDialog& dialog, const QString& title, const QString& text) {
    dialog.Reset();
    dialog.Caption = ApplicationTitle();
    dialog.Title = title;
    dialog.Text = text;
    dialog.Flags |= TTaskDialog::tfEnableHyperlinks;
    dialog.MainIcon = TTaskDialog::tdiInformation;
    dialog.CommonButtons = TTaskDialog::tcbOk | TTaskDialog::tcbCancel;
    dialog.DefaultButton = mrOk;
    dialog.VerificationText = kServerListTexts("IDS_49");
}

// ---- the list and its commands ----------------------------------------------

void TfrmPassMain::CreateServerListCommands() {
    IServerFileListHost& host = *this;
    FServerFileList = std::make_unique<TServerFileList>(host, FSession, this, lvServerFile);
    FServerFileList->CreateServerListCommands();
    NewAction(acSupport, "acSupport", [this] { acGoOnlineExecute(acSupport); });
    NewAction(acNVOnline, "acNVOnline", [this] { acGoOnlineExecute(acNVOnline); });
    acSupport->setStatusTip(QLatin1String(kSupportPage));
    acNVOnline->setStatusTip(QLatin1String(kHomePage));
}

void TfrmPassMain::RetranslateServerListCommands() {
    ApplyFormTexts(this, kServerListTexts);
    FServerFileList->RetranslateServerListCommands();
}

void TfrmPassMain::acGoOnlineExecute(QAction* action) {
    if (!action || action->statusTip().isEmpty()) return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(action->statusTip(), error))
        nvWarning(lcGui) << "web page not opened: " << error.toStdString();
}

// ---- reopening the most recent server database ------------------------------

bool TfrmPassMain::ConfirmOfflineOpen() {
    if (!dmStorage) return true;
    TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiOfflineMode];
    if (warning.Checked) return true;
    TTaskDialog dialog;
    PrepareOfflineOpenQuestion(dialog, warning.Title, warning.Text);
    dialog.Execute();
    warning.Checked = dialog.VerificationChecked();
    return dialog.ModalResult == mrOk;
}

void TfrmPassMain::OpenNVServerFile() {
    BringToFront();
    TModalDialogScope modal;
    struct TRecentAtEnd {
        TfrmPassMain* Window;
        ~TRecentAtEnd() {
            if (!Trim(Window->CurrentFile().DisplayFileName).empty()) Window->AddToMRUList(Window->CurrentFile().DisplayFileName);
        }
    } recent{this};
    try {
        if (!nv::StartingUp && !CanContinueOnSave()) return;
        TServerSession& session = Session();
        TCurFile record = CurrentFile();
        record.DisplayFileName = FRecentRemote;
        // The address names the database; a name the copy kept from before would name another.
        record.RemoteFileName = FRecentRemote;
        record.LocalFileName = GetLocalCachePath(FRecentRemote);
        record.Location = flPWDServer;
        record.FileType = ServerFileType(FRecentRemote);
        if (session.LoginToPWDServer(true)) {
            TfrmDatabaseManager& manager = DatabaseManagerForm();
            if (manager.ListOf(pgServer)->topLevelItemCount() == 0) manager.RefreshServerFiles();
            record.Offline = false;
            OpenFileObject(record);
            const bool opened = WorkingFile() && CurrentFile().Location == flPWDServer &&
                                SameText(CurrentFile().DisplayFileName, record.DisplayFileName);
            if (!opened && ChooseDatabase && ChooseDatabase(record)) OpenFileObject(record);
            return;
        }
        if (!session.Client().ServerOffline() || !ConfirmOfflineOpen()) return;
        record.IsReadOnly = false;
        record.Offline = true;
        record.Key = session.Client().ServerInfo().Key;
        OpenFileObject(record);
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "recent server database not opened");
    }
}

// ---- giving a remote database up --------------------------------------------

void TfrmPassMain::ReleaseServerFile(const std::string& keep) {
    ReleaseRemoteDatabase();
    try {
        const auto removable = [&keep](const TCurFile& file) { return RemovableCopy(file, keep); };
        if (ProgramLocked() && removable(DatabaseSession().KeptRecord())) DeleteLocalCopy(DatabaseSession().KeptRecord().LocalFileName);
        const bool lockedIsCurrent = ProgramLocked() && DatabaseSession().KeptRecord().DisplayFileName == CurrentFile().DisplayFileName;
        if (!lockedIsCurrent && removable(CurrentFile())) DeleteLocalCopy(CurrentFile().LocalFileName);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "local copy not deleted");
    }
}

void TfrmPassMain::ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep) {
    ReleaseRemoteDatabase();
    try {
        if (RemovableCopy(remote, keep)) DeleteLocalCopy(remote.LocalFileName);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "local copy not deleted");
    }
}

// ---- the window's state -------------------------------------------------------

void TfrmPassMain::UpdateTitle() {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    if (PortableMode) acUpdateManager->setEnabled(false);
    if (frmStartScreen) ShowStartFile();
}

QString TfrmPassMain::WindowCaption() const {
    QString caption = QString::fromLatin1(kAppTitle);
    // Seen on the task bar while locked (without a tray icon the only sign of the lock).
    if (ProgramLocked()) caption += Tr("TfrmPassMain", "txtLocked");
    if (WorkingFile() && !CurrentFile().DisplayFileName.empty()) {
        const QString where = QString::fromStdString(GetLocationDisplayName(CurrentFile().DisplayFileName, true));
        caption += CurrentFile().IsReadOnly ? QStringLiteral(" - ") + kServerListTexts("txtReadOnly") + u' ' + where
                                          : QStringLiteral(" - ") + where;
    }
    const QString mode = Mode == 1   ? Tr("TfrmPassMain", "ID_BeginnerMode")
                         : Mode == 2 ? kServerListTexts("ID_CustomMode")
                                     : kServerListTexts("ID_ExpertMode");
    caption += QStringLiteral(" - ") + mode;
    if (WorkingFile() && Modified()) caption.prepend(QStringLiteral("* "));
    return caption;
}

void TfrmPassMain::ShowWindowState() {
    TServerSession* session = ServerSession();
    // The list is of no use once the client is signed out.
    if (session && !session->Client().LoggedOn()) FServerFileList->ClearServerFiles();
    if (!WorkingFile()) {
        SPanel2->clear();
    } else if (CurrentFile().Location == flPWDServer) {
        TServerListGuard guard;
        SPanel2->setText(LocationToString(flPWDServer) + ServerStatusText());
    } else {
        SPanel2->setText(LocationToString(CurrentFile().Location));
    }
    StatusBarResize();  // a longer text keeps its room
    setWindowTitle(WindowCaption());
}

// ---- entries another user added ---------------------------------------------

void TfrmPassMain::WMServerItemsAdded(const std::string& folderFingerPrint) {
    if (!WorkingFile()) return;
    try {
        TInfo2Items* list = &WorkingFile()->Passwords;
        if (!folderFingerPrint.empty()) {
            TInfo2Item* folder = WorkingFile()->Passwords.FindByFinger(folderFingerPrint, true);
            list = folder && folder->IsGroup() ? &folder->SubItems : nullptr;
        }
        const QModelIndex node = list ? Views().FindFolderNode(list) : QModelIndex();
        if (!node.isValid()) {
            // A level the tree does not show: the whole tree again.
            Views().BuildTree();
            Views().ShowSelectedFolderAgain();
            UpdateStatusCounts();
            return;
        }
        vtFolders->setUpdatesEnabled(false);
        Views().FolderModel()->RebuildFolders(list);
        Views().FolderModel()->Sort(TreeSort, Views().TreeSortOrder());
        if (!Views().SelectedFolderNode().isValid()) Views().SelectFolderNode(Views().FindFolderNode(list));
        Views().ShowSelectedFolderAgain();
        vtFolders->expand(Views().FindFolderNode(list));
        vtFolders->setUpdatesEnabled(true);
        UpdateStatusCounts();
    } catch (const std::exception&) {
        vtFolders->setUpdatesEnabled(true);
        LogCurrentException(lcGui, "added entries not shown");
    }
}

}  // namespace nv
