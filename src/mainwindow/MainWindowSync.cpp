#include "mainwindow/MainWindowSync.h"
#include "mainwindow/SyncServerDatabase.h"

#include <memory>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/CompareDetails.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "locations/InternetLocations.h"
#include "locations/PasswordPrompt.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ToolCommands.h"
#include "server/ServerSession.h"
#include "server/core/ServerDatabases.h"
#include "server/core/ServerData.h"
#include "session/EntryServer.h"
#include "session/Session.h"
#include "sync/SyncDialog.h"

namespace nv {

namespace {

// The documents of the open database while it is on the server.
class TOpenServerDatabase : public ISyncServer {
public:
    explicit TOpenServerDatabase(TfrmPassMain& w) : W(w) {}
    bool LoadDocument(const TInfo2Item& item, TStream& stream) override {
        return W.ServerRequests.LoadDocument && W.ServerRequests.LoadDocument(item, stream);
    }
    bool CreateDocument(const TInfo2Item& item, TStream& stream) override {
        return W.ServerRequests.CreateDocument && W.ServerRequests.CreateDocument(item, stream);
    }
    std::string LastServerResponse() const override {
        return W.ServerRequests.LastServerResponse ? W.ServerRequests.LastServerResponse().toStdString() : std::string();
    }

private:
    TfrmPassMain& W;
};

TServerSession& Server() {
    return ServerSession() ? *ServerSession() : ProgramServerSession();
}

// The other database from the server, decrypted with the user's key. A failure has been shown.
std::unique_ptr<TPassFile> OpenFromServer(TCurFile& record) {
    TServerSession& session = Server();
    const std::string name = ServerDatabaseName(record);
    TMemoryStream stream;
    TServerMetadata metadata;
    if (!session.Databases().Download(name, stream, &metadata)) {
        MessageDlg(TranslatedServerText(session.Client().LastServerResponse()), QMessageBox::Warning);
        return nullptr;
    }
    std::unique_ptr<TPassFile> db = session.Databases().OpenOnlineFile(record, stream);
    record.FileType = ftPSWE;
    record.IsReadOnly = metadata.ReadOnly.value_or(false);
    return db;
}

bool RunSynchronization(TfrmPassMain& w, TCurFile& chosen) {
    TSession& open = w.DatabaseSession();
    if (!open.WorkingFile()) return false;
    TSession other;
    TCurFile record = chosen;
    std::unique_ptr<TPassFile> db;
    std::unique_ptr<TSyncServerDatabase> named;
    if (record.Location == flPWDServer) {
        db = OpenFromServer(record);
        if (db) named = std::make_unique<TSyncServerDatabase>(Server().Requests(), ServerDatabaseName(record));
    } else {
        db = ShowPasswordFilePrompt(record);
    }
    if (!db) return false;
    other.CurrentFile() = record;
    other.Open(std::move(db));
    if (named) other.SetServer(named.get());
    TSyncSide remote{other, named.get()};
    std::unique_ptr<TOpenServerDatabase> openServer;
    if (open.IsServer() && !open.CurrentFile().Offline) openServer = std::make_unique<TOpenServerDatabase>(w);
    TSyncSide current{open, openServer.get()};
    int countCurrent = 0, countRemote = 0;
    const bool changed = SynchronizeDatabases(
        current, remote, countCurrent, countRemote,
        [&w, &other] {
            TCurFile& file = other.CurrentFile();
            if (!w.Saver().SavePasswordFile(file.LocalFileName, file, other.WorkingFile())) return false;
            other.SetModified(false);
            return true;
        },
        [&other, &open](TInfo2Item& remoteItem, TInfo2Item& currentItem) {
            ShowCompareDetails(open.WorkingFile(), remoteItem, currentItem, &other.WorkingFile()->IconItems,
                               &open.WorkingFile()->IconItems);
        });
    return changed && countCurrent > 0;
}

}  // namespace

void InstallSynchronization(TfrmPassMain& w) {
    TToolDialogs& d = w.Tools().ToolDialogs;
    d.DownloadCloudFile = [](TCurFile& file, std::string& error) {
        if (file.LocalFileName.empty()) file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        if (file.RemoteFileName.empty()) file.RemoteFileName = CloudDriveFileName(file.DisplayFileName);
        ForceDirectories(ExtractFileDir(file.LocalFileName));
        return InternetLocations().CloudDownload(file.Location, ExtractFileName(file.RemoteFileName),
                                                 file.LocalFileName, error);
    };
    d.ReleaseServerStream = [] {
        TMemoryStream& stream = DatabaseManagerForm().ServerStream;
        if (stream.Size() > 0) SecureZero(stream.Memory(), static_cast<size_t>(stream.Size()));
        stream.Clear();
    };
    d.SynchronizeDatabases = [&w](TCurFile& chosen) { return RunSynchronization(w, chosen); };
}

}  // namespace nv
