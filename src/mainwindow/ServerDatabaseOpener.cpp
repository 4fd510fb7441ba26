// Opening server databases: online (from the server's stream) or offline
// (its local copy with the journal), the post-back of a journal when the
// database is opened online again, the reopening of the most recent server
// database, the status bar's server part, and giving the database up.
#include <QLabel>
#include <QTreeWidget>

#include <memory>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/EncryptedLists.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "database/model/IconItems.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/TaskDialog.h"
#include "locations/PasswordPrompt.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "locations/DatabaseManager.h"
#include "gui/Storage.h"
#include "base/Exceptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "session/Session.h"
#include "server/ServerSession.h"
#include "server/ServerSyncDialog.h"
#include "server/core/ClientSyncRequests.h"
#include "server/core/ServerData.h"
#include "server/core/ServerDatabases.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerRequests.h"

namespace nv {

namespace {

const TFormTexts kServerTexts("TfrmPassMain", {
    {"IDS_PWDServerSignedIn", " - [%s] - %s"},
    {"IDS_Disconnected", " - Disconnected"},
});

// The server database being opened again in place: its release does not
// tell the server that it is closed.
std::string g_ReopeningServerName;

// The number of journal rows the server has taken.
int PostedRows(const TOfflineRecorder& journal) {
    int n = 0;
    for (int i = 0; i < journal.OfflineItems.Count(); ++i)
        if (journal.OfflineItems.GetItems(i).Status == oiPosted) ++n;
    return n;
}

// Downloads and decrypts the server database; the server's metadata decides
// whether it opens read-only. A failure has been shown.
std::unique_ptr<TPassFile> DownloadServerDatabase(TServerSession& session, const std::string& name, TCurFile& record,
                                                  bool takeManagerDownload = false) {
    TMemoryStream stream;
    TServerMetadata metadata;
    // The Database Manager may have received it already under its wait screen.
    const bool taken = takeManagerDownload && TakeManagerServerDownload(name, stream, metadata);
    if (!taken && !session.Databases().Download(name, stream, &metadata)) {
        TServerClient& client = session.Client();
        std::string error = TServerRequests::ResultText(client.LastServerError(), client.LastServerResponse());
        if (error.empty()) error = client.Busy() ? kTextServerBusy : kTextNotConnected;
        MessageDlg(FormatText(Tr("TfrmOpenPasswordFile", "IDS_5"), {TranslatedServerText(error)}),
                   QMessageBox::Warning);
        return nullptr;
    }
    std::unique_ptr<TPassFile> db = session.Databases().OpenOnlineFile(record, stream);
    record.FileType = ftPSWE;
    record.IsReadOnly = metadata.ReadOnly.value_or(false);
    return db;
}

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

TServerDatabaseOpener::TServerDatabaseOpener(IServerDatabaseOpenerHost& host, TSession& session)
    : FHost(host), FSession(session) {}

QString TServerDatabaseOpener::ServerStatusText() const {
    TServerSession* session = ServerSession();
    if (!FSession.WorkingFile() || FSession.CurrentFile().Location != flPWDServer || !session) return {};
    const QString time = QString::fromStdString(FormatDateTime(LongTimeFormat(), FServerConnectTime));
    if (session->Client().LoggedOn() && !FSession.CurrentFile().Offline)
        return FormatText(kServerTexts("IDS_PWDServerSignedIn"),
                          {QString::fromStdString(session->Client().GetServerLogin()), time});
    return kServerTexts("IDS_Disconnected") + QStringLiteral(" - ") + time;
}

bool TServerDatabaseOpener::OpenServerDatabase(TCurFile& file) {
    TServerSession& session = ServerSession() ? *ServerSession() : ProgramServerSession();
    const std::string name = ServerDatabaseName(file);
    TServerDatabases& databases = session.Databases();
    databases.SetDatabaseFolder(ExpandPathFromExe(Passwords.empty() ? DefaultDatabaseFolder : Passwords));
    const std::string local = databases.LocalCopyPath(name);
    if (local.empty()) return false;
    std::unique_ptr<TPassFile> db;
    std::unique_ptr<TOfflineRecorder> journal;
    TCurFile record = file;
    record.Location = flPWDServer;
    record.LocalFileName = local;
    if (record.RemoteFileName.empty()) record.RemoteFileName = name;
    try {
        if (!record.Offline && !session.Client().LoggedOn() && !session.LoginToPWDServer(true))
            record.Offline = session.OfflineMode || session.Client().ServerOffline();
        if (!record.Offline) {
            db = DownloadServerDatabase(session, name, record, true);
            if (!db) return false;
            // Offline changes go to the server before the window shows the
            // database; what the server made of them comes down again.
            if (PostBackOfflineCopy(session, record, *db)) {
                db = DownloadServerDatabase(session, name, record);
                if (!db) return false;
            }
        } else {
            try {
                db = databases.OpenOfflineFile(record);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "offline copy not opened with the stored key", LogLevel::Debug);
                // A copy of another user or server, or a missing sign-in: the prompt asks for the key.
                record.Offline = true;
                db = ShowPasswordFilePrompt(record);
            }
            if (!db) return false;
            journal = std::make_unique<TOfflineRecorder>();
            journal->InitDB(local);
        }
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "server database not opened");
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning);
        return false;
    }
    // Its favourites live beside the local copy, outside the database.
    if (const std::string fav = ChangeFileExt(local, ".fav"); FileExists(fav)) LoadStringsEncrypted(db->Favorites, fav);
    if (!FHost.TakeOverDatabase(record, std::move(db))) return false;
    FSession.SetOfflineJournal(std::move(journal));
    session.Requests().SetDatabase(
        {FSession.WorkingFile(), name, FSession.CurrentFile().Offline, FSession.OfflineJournal()});
    FServerConnectTime = Now();
    FHost.HoldRemoteDatabase([this, &session, name] {
        TServerRequests& r = session.Requests();
        const bool offline = FSession.CurrentFile().Offline;
        if (!offline && session.Client().LoggedOn() && !SameText(name, g_ReopeningServerName) && !r.CloseFile())
            nvWarning(lcServer) << "server database not closed on the server: " << r.LastServerResponse();
        r.ClearDatabase();
        // Offline changes live in the copy and its journal, whatever the
        // settings say about keeping copies: the post-back needs both.
        if (offline && FSession.WorkingFile() && FSession.Modified()) {
            try {
                SavePassFileToZip(FSession.CurrentFile().LocalFileName, FSession.CurrentFile().Key,
                                  *FSession.WorkingFile());
                FSession.SetModified(false);
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "offline copy not saved");
            }
        }
        if (TOfflineRecorder* journal = FSession.OfflineJournal(); journal && journal->Modified()) journal->Save();
        FSession.SetOfflineJournal(nullptr);
    });
    // The local copy that opens when the server cannot be reached; a copy
    // whose offline changes were not posted keeps them.
    if (!FSession.CurrentFile().Offline && StoreServerFile &&
        !CopyHoldsUnpostedChanges(FSession.CurrentFile().LocalFileName))
        FHost.SaveDatabaseFile(FSession.CurrentFile().LocalFileName, FSession.CurrentFile(), FSession.WorkingFile());
    FHost.FillServerFiles();
    return true;
}

void TServerDatabaseOpener::RefreshServerDatabase() {
    if (!FSession.WorkingFile() || FSession.CurrentFile().Location != flPWDServer || FSession.CurrentFile().Offline)
        return;
    TCurFile file = FSession.CurrentFile();
    g_ReopeningServerName = ServerDatabaseName(file);
    struct TClearAtEnd {
        ~TClearAtEnd() { g_ReopeningServerName.clear(); }
    } clear;
    OpenServerDatabase(file);
}

bool TServerDatabaseOpener::PostBackOfflineCopy(TServerSession& session, const TCurFile& record, TPassFile& server) {
    const std::string& local = record.LocalFileName;
    if (!FileExists(local)) return false;
    try {
        TOfflineRecorder journal;
        journal.InitDB(local);
        if (!journal.MustPostToServer()) return false;
        TCurFile copy = record;
        copy.FileType = ftPSWE;
        copy.GetInfoFromFile(local);
        copy.Key = record.Key;
        copy.RemoteFileName = ServerDatabaseName(record);
        const int before = PostedRows(journal);
        TClientSyncRequests requests(session.Requests());
        ShowServerSync(server, copy, journal, requests, false);
        if (journal.Modified()) journal.SaveToFile(local);
        return PostedRows(journal) > before;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "offline journal not posted");
        return false;
    }
}

// ---- reopening the most recent server database ------------------------------

bool TServerDatabaseOpener::ConfirmOfflineOpen() {
    if (!dmStorage) return true;
    TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiOfflineMode];
    if (warning.Checked) return true;
    TTaskDialog dialog;
    PrepareOfflineOpenQuestion(dialog, warning.Title, warning.Text);
    dialog.Execute();
    warning.Checked = dialog.VerificationChecked();
    return dialog.ModalResult == mrOk;
}

void TServerDatabaseOpener::OpenNVServerFile() {
    FHost.BringToFront();
    TModalDialogScope modal;
    struct TRecentAtEnd {
        TServerDatabaseOpener* Window;
        ~TRecentAtEnd() {
            if (!Trim(Window->FSession.CurrentFile().DisplayFileName).empty())
                Window->FHost.AddToMRUList(Window->FSession.CurrentFile().DisplayFileName);
        }
    } recent{this};
    try {
        if (!FHost.StartingUp() && !FHost.CanContinueOnSave()) return;
        TServerSession& session = Session();
        TCurFile record = FSession.CurrentFile();
        record.DisplayFileName = FHost.RecentRemote();
        // The address names the database; a name the copy kept from before would name another.
        record.RemoteFileName = FHost.RecentRemote();
        record.LocalFileName = GetLocalCachePath(FHost.RecentRemote());
        record.Location = flPWDServer;
        record.FileType = ServerFileType(FHost.RecentRemote());
        if (session.LoginToPWDServer(true)) {
            TfrmDatabaseManager& manager = DatabaseManagerForm();
            if (manager.ListOf(pgServer)->topLevelItemCount() == 0) manager.RefreshServerFiles();
            record.Offline = false;
            FHost.OpenFileObject(record);
            const bool opened = FSession.WorkingFile() && FSession.CurrentFile().Location == flPWDServer &&
                                SameText(FSession.CurrentFile().DisplayFileName, record.DisplayFileName);
            if (!opened && FHost.ChooseDatabaseRecord(record)) FHost.OpenFileObject(record);
            return;
        }
        if (!session.Client().ServerOffline() || !ConfirmOfflineOpen()) return;
        record.IsReadOnly = false;
        record.Offline = true;
        record.Key = session.Client().ServerInfo().Key;
        FHost.OpenFileObject(record);
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "recent server database not opened");
    }
}

// ---- giving a remote database up --------------------------------------------

void TServerDatabaseOpener::ReleaseServerFile(const std::string& keep) {
    FHost.ReleaseRemoteDatabase();
    try {
        const auto removable = [&keep](const TCurFile& file) { return RemovableCopy(file, keep); };
        if (FSession.Locked() && removable(FSession.KeptRecord())) DeleteLocalCopy(FSession.KeptRecord().LocalFileName);
        const bool lockedIsCurrent =
            FSession.Locked() && FSession.KeptRecord().DisplayFileName == FSession.CurrentFile().DisplayFileName;
        if (!lockedIsCurrent && removable(FSession.CurrentFile()))
            DeleteLocalCopy(FSession.CurrentFile().LocalFileName);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "local copy not deleted");
    }
}

void TServerDatabaseOpener::ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep) {
    FHost.ReleaseRemoteDatabase();
    try {
        if (RemovableCopy(remote, keep)) DeleteLocalCopy(remote.LocalFileName);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "local copy not deleted");
    }
}

}  // namespace nv
