// Opening server databases in the main window: online (from the server's
// stream) or offline (its local copy with the journal), the post-back of a
// journal when the database is opened online again, the status bar's server
// part, and giving the database up.
#include <QLabel>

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
#include "mainwindow/MainWindow.h"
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
        MessageDlg(FormatText(Tr("TfrmOpenPasswordFile", "IDS_5"), {TranslatedServerText(error)}), QMessageBox::Warning);
        return nullptr;
    }
    std::unique_ptr<TPassFile> db = session.Databases().OpenOnlineFile(record, stream);
    record.FileType = ftPSWE;
    record.IsReadOnly = metadata.ReadOnly.value_or(false);
    return db;
}

}  // namespace

void TfrmPassMain::ServerStateChanged() {
    PostRefreshState();
}

QString TfrmPassMain::ServerStatusText() const {
    TServerSession* session = ServerSession();
    if (!WorkingFile() || CurrentFile().Location != flPWDServer || !session) return {};
    const QString time = QString::fromStdString(FormatDateTime(LongTimeFormat, FServerConnectTime));
    if (session->Client().LoggedOn() && !CurrentFile().Offline)
        return FormatText(kServerTexts("IDS_PWDServerSignedIn"),
                          {QString::fromStdString(session->Client().GetServerLogin()), time});
    return kServerTexts("IDS_Disconnected") + QStringLiteral(" - ") + time;
}

bool TfrmPassMain::OpenServerDatabase(TCurFile& file) {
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
    if (!Opener().TakeOverDatabase(record, std::move(db))) return false;
    FSession.SetOfflineJournal(std::move(journal));
    session.Requests().SetDatabase({WorkingFile(), name, CurrentFile().Offline, FSession.OfflineJournal()});
    FServerConnectTime = Now();
    Opener().HoldRemoteDatabase([this, &session, name] {
        TServerRequests& r = session.Requests();
        const bool offline = CurrentFile().Offline;
        if (!offline && session.Client().LoggedOn() && !SameText(name, g_ReopeningServerName) && !r.CloseFile())
            nvWarning(lcServer) << "server database not closed on the server: " << r.LastServerResponse();
        r.ClearDatabase();
        // Offline changes live in the copy and its journal, whatever the
        // settings say about keeping copies: the post-back needs both.
        if (offline && WorkingFile() && Modified()) {
            try {
                SavePassFileToZip(CurrentFile().LocalFileName, CurrentFile().Key, *WorkingFile());
                SetModified(false);
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "offline copy not saved");
            }
        }
        if (TOfflineRecorder* journal = FSession.OfflineJournal(); journal && journal->Modified()) journal->Save();
        FSession.SetOfflineJournal(nullptr);
    });
    // The local copy that opens when the server cannot be reached; a copy
    // whose offline changes were not posted keeps them.
    if (!CurrentFile().Offline && StoreServerFile && Saver().SaveDatabase && !CopyHoldsUnpostedChanges(CurrentFile().LocalFileName))
        Saver().SaveDatabase(CurrentFile().LocalFileName, CurrentFile(), WorkingFile());
    FillServerFiles();
    return true;
}

void TfrmPassMain::RefreshServerDatabase() {
    if (!WorkingFile() || CurrentFile().Location != flPWDServer || CurrentFile().Offline) return;
    TCurFile file = CurrentFile();
    g_ReopeningServerName = ServerDatabaseName(file);
    struct TClearAtEnd {
        ~TClearAtEnd() { g_ReopeningServerName.clear(); }
    } clear;
    OpenServerDatabase(file);
}

bool TfrmPassMain::PostBackOfflineCopy(TServerSession& session, const TCurFile& record, TPassFile& server) {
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

}  // namespace nv
