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
#include "server/core/ServerRequests.h"

namespace nv {

namespace {

const TFormTexts kServerTexts("TfrmPassMain", {
    {"IDS_PWDServerSignedIn", " - [%s] - %s"},
    {"IDS_Disconnected", " - Disconnected"},
});

// "pwds://host/name": the database's name on the server.
std::string ServerNameOf(const TCurFile& file) {
    for (const std::string* text : {&file.RemoteFileName, &file.DisplayFileName}) {
        if (!IsServerPath(*text)) continue;
        const std::string rest = text->substr(FindText(*text, "pwds://") + 7);
        const size_t slash = rest.find('/');
        if (slash != std::string::npos && slash + 1 < rest.size()) return rest.substr(slash + 1);
    }
    return file.RemoteFileName.empty() ? ExtractFileName(file.LocalFileName) : file.RemoteFileName;
}

}  // namespace

void TfrmPassMain::ServerStateChanged() {
    PostMessage(WM_REFRESH_STATE);
}

QString TfrmPassMain::ServerStatusText() const {
    TServerSession* session = ServerSession();
    if (!WorkingFile || CurrentFile.Location != flPWDServer || !session) return {};
    const QString time = QString::fromStdString(FormatDateTime(LongTimeFormat, FServerConnectTime));
    if (session->Client().LoggedOn() && !CurrentFile.Offline)
        return FormatText(kServerTexts("IDS_PWDServerSignedIn"),
                          {QString::fromStdString(session->Client().GetServerLogin()), time});
    return kServerTexts("IDS_Disconnected") + QStringLiteral(" - ") + time;
}

bool TfrmPassMain::OpenServerDatabase(TCurFile& file) {
    TServerSession& session = ServerSession() ? *ServerSession() : ProgramServerSession();
    const std::string name = ServerNameOf(file);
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
            TMemoryStream stream;
            if (!databases.Download(name, stream)) {
                MessageDlg(QString::fromStdString(session.Requests().LastServerResponse()), QMessageBox::Warning);
                return false;
            }
            db = databases.OpenOnlineFile(record, stream);
            record.FileType = ftPSWE;
        } else {
            try {
                db = databases.OpenOfflineFile(record);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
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
    if (!TakeOverDatabase(record, WorkingFile, std::move(db))) return false;
    delete OfflineRecorder;
    OfflineRecorder = journal.release();
    session.Requests().SetDatabase({WorkingFile, name, CurrentFile.Offline, OfflineRecorder});
    FServerConnectTime = Now();
    HoldRemoteDatabase([this, &session] {
        TServerRequests& r = session.Requests();
        const bool offline = CurrentFile.Offline;
        if (!offline && session.Client().LoggedOn()) r.CloseFile();
        r.ClearDatabase();
        if (OfflineRecorder && OfflineRecorder->Modified()) OfflineRecorder->Save();
        delete OfflineRecorder;
        OfflineRecorder = nullptr;
    });
    if (!CurrentFile.Offline) {
        PostBackOfflineCopy(session);
        // The local copy that opens when the server cannot be reached.
        if (StoreServerFile && SaveDatabase) SaveDatabase(CurrentFile.LocalFileName, CurrentFile, WorkingFile);
    }
    FillServerFiles();
    return true;
}

void TfrmPassMain::PostBackOfflineCopy(TServerSession& session) {
    const std::string local = CurrentFile.LocalFileName;
    if (!WorkingFile || !FileExists(local)) return;
    try {
        TOfflineRecorder journal;
        journal.InitDB(local);
        if (!journal.MustPostToServer()) return;
        TCurFile copy = CurrentFile;
        copy.FileType = ftPSWE;
        copy.GetInfoFromFile(local);
        copy.Key = CurrentFile.Key;
        TClientSyncRequests requests(session.Requests());
        ShowServerSync(*WorkingFile, copy, journal, requests, false);
        if (journal.Modified()) journal.SaveToFile(local);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "offline journal not posted");
    }
}

}  // namespace nv
