/*
 * Synchronises the open database with a second one and hands this, with two helpers for downloads,
 * to the tool commands as hooks. A run opens the other database in a session of its own, from the
 * server or through the password prompt, and passes both sides to SynchronizeDatabases. Documents
 * of a database on the server travel through an ISyncServer object, those of a file go straight
 * into its container. That file is therefore copied beforehand, so that it can be put back when
 * the changes are discarded.
 */
#include "mainwindow/MainWindowSync.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/SyncServerDatabase.h"

#include <filesystem>
#include <memory>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/crypto/StringCrypt.h"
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
#include "server/core/ServerData.h"
#include "server/core/ServerDatabases.h"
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
        // An unassigned request counts as a failed one: testing the std::function first returns
        // false, where calling it empty would throw.
        return W.ServerRequests.LoadDocument && W.ServerRequests.LoadDocument(item, stream);
    }
    bool CreateDocument(const TInfo2Item& item, TStream& stream) override {
        return W.ServerRequests.CreateDocument && W.ServerRequests.CreateDocument(item, stream);
    }
    std::string LastServerResponse() const override {
        return W.ServerRequests.LastServerResponse ? W.ServerRequests.LastServerResponse().toStdString()
                                                   : std::string();
    }

private:
    TfrmPassMain& W;
};

// Prefers the session that already exists and asks for the program's session only when there is
// none.
TServerSession& Server() {
    return ServerSession() ? *ServerSession() : ProgramServerSession();
}

// The other database from the server, decrypted with the user's key. A failure has been shown.
std::unique_ptr<TPassFile> OpenFromServer(TCurFile& record) {
    TServerSession& session = Server();
    const std::string name = ServerDatabaseName(record);
    TMemoryStream stream;
    TServerMetadata metadata;
    // The Database Manager may have received it already under its wait screen.
    if (!TakeManagerServerDownload(name, stream, metadata) && !session.Databases().Download(name, stream, &metadata)) {
        MessageDlg(TranslatedServerText(session.Client().LastServerResponse()), QMessageBox::Warning);
        return nullptr;
    }
    std::unique_ptr<TPassFile> db = session.Databases().OpenOnlineFile(record, stream);
    record.FileType = ftPSWE;
    // A server that sends no read-only value leaves the database writable.
    record.IsReadOnly = metadata.ReadOnly.value_or(false);
    return db;
}

// A copy of a database's file beside it for the time of a synchronisation:
// put back over the file on request, removed at the end.
class TSyncFileGuard {
public:
    explicit TSyncFileGuard(std::string file) {
        // An empty path, as passed for a server database, or a missing file leaves both names
        // empty, and the other methods then do nothing.
        if (file.empty() || !FileExists(file)) return;
        FFile = std::move(file);
        // copy_file without options refuses to overwrite, so the copy gets a new fingerprint in
        // its name and lies in the same folder as the file.
        FCopy = FFile + ".sync-" + NewFingerPrint();
        std::error_code ec;
        if (!std::filesystem::copy_file(FFile, FCopy, ec)) {
            nvWarning(lcGui) << "no copy of the other database before its synchronisation";
            // An empty FCopy means that there is nothing to restore or delete. The synchronisation
            // still goes on, but PutBack then has no effect.
            FCopy.clear();
        }
    }
    ~TSyncFileGuard() {
        if (!FCopy.empty()) DeleteFile(FCopy);
    }
    // Two guards with the same names would both delete or restore the one copy, so copying is
    // ruled out.
    TSyncFileGuard(const TSyncFileGuard&) = delete;
    TSyncFileGuard& operator=(const TSyncFileGuard&) = delete;
    // Called once the changes are saved: with the copy gone, a later PutBack cannot undo them.
    void Keep() {
        if (!FCopy.empty()) DeleteFile(FCopy);
        FCopy.clear();
    }
    void PutBack() {
        if (FCopy.empty()) return;
        std::error_code ec;
        // The rename replaces the changed file and uses up the copy, so FCopy is cleared on
        // success and the destructor has nothing left to delete.
        std::filesystem::rename(FCopy, FFile, ec);
        if (ec)
            nvWarning(lcGui) << "the other database's file not put back: " << ec.message();
        else
            FCopy.clear();
    }

private:
    std::string FFile, FCopy;
};

bool RunSynchronization(TfrmPassMain& w, TCurFile& chosen) {
    TSession& open = w.DatabaseSession();
    if (!open.WorkingFile()) return false;
    TSession other;
    // Work goes on in a copy, so the caller's record keeps its values even though opening changes
    // the type and the read-only flag.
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
    // An offline copy gets no server object, and its side is passed with a null pointer.
    if (open.IsServer() && !open.CurrentFile().Offline) openServer = std::make_unique<TOpenServerDatabase>(w);
    TSyncSide current{open, openServer.get()};
    // The documents a run copies go into the other database's container at
    // once; the container as it was comes back when its changes are not saved.
    TSyncFileGuard guard(named ? std::string() : record.LocalFileName);
    int countCurrent = 0, countRemote = 0;
    TSyncDialogHooks hooks;
    hooks.SaveRemote = [&w, &other, &guard] {
        TCurFile& file = other.CurrentFile();
        // A failed save returns before the modified flag and the copy are touched, so
        // DiscardRemote can still restore the file.
        if (!w.Saver().SavePasswordFile(file.LocalFileName, file, other.WorkingFile())) return false;
        other.SetModified(false);
        guard.Keep();
        return true;
    };
    hooks.DiscardRemote = [&guard] { guard.PutBack(); };
    hooks.ViewDifferences = [&other, &open](TInfo2Item& remoteItem, TInfo2Item& currentItem) {
        ShowCompareDetails(open.WorkingFile(), remoteItem, currentItem, &other.WorkingFile()->IconItems,
                           &open.WorkingFile()->IconItems);
    };
    const bool changed = SynchronizeDatabases(current, remote, countCurrent, countRemote, hooks);
    // Reports only changes to the open database: with countCurrent 0 and countRemote 3 the result
    // is false, even if changed is true.
    return changed && countCurrent > 0;
}

}  // namespace

void InstallSynchronization(TfrmPassMain& w) {
    TToolDialogs& d = w.Tools().ToolDialogs;
    d.DownloadCloudFile = [](TCurFile& file, std::string& error) {
        // Only blank names are derived from the display name; those the caller has set are kept.
        // The folder is created before the download, which writes into it.
        if (file.LocalFileName.empty()) file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        if (file.RemoteFileName.empty()) file.RemoteFileName = CloudDriveFileName(file.DisplayFileName);
        ForceDirectories(ExtractFileDir(file.LocalFileName));
        return InternetLocations().CloudDownload(file.Location, ExtractFileName(file.RemoteFileName),
                                                 file.LocalFileName, error);
    };
    d.ReleaseServerStream = [] {
        TMemoryStream& stream = DatabaseManagerForm().ServerStream;
        // The wipe must precede Clear, while the stream still knows its memory and size. An empty
        // stream is skipped, as it has nothing to overwrite.
        if (stream.Size() > 0) SecureZero(stream.Memory(), static_cast<size_t>(stream.Size()));
        stream.Clear();
    };
    d.SynchronizeDatabases = [&w](TCurFile& chosen) { return RunSynchronization(w, chosen); };
}

}  // namespace nv
