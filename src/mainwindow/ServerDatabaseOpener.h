// Opening the enterprise server's databases: online (from the server's
// stream) or offline (the local copy with its journal), the post-back of a
// journal when the database opens online again, the reopening of the most
// recent server database, the status bar's server part, and giving a remote
// database up with its local copy.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "database/format/FileType.h"

namespace nv {

class TMemoryStream;
class TPassFile;
class TServerSession;
class TSession;
class TTaskDialog;
struct TCurFile;
struct TServerMetadata;

// The question before a server database opens offline, from the warning's
// title and text (its link opens the help page), with the check box that
// switches the warning off (MainWindowServerList.cpp).
void PrepareOfflineOpenQuestion(TTaskDialog& dialog, const QString& title, const QString& text);
// The file type of a server database by the extension of its address:
// ".pswd" and ".bckd" ftPSWD, ".pswx" and ".bckx" ftPSWX, else ftPSWE.
TFileType ServerFileType(const std::string& address);

// The database the Database Manager's server page received for name, with its
// metadata, handed over once; false when it holds none for that name
// (MainWindowDatabaseManager.cpp).
bool TakeManagerServerDownload(const std::string& name, TMemoryStream& stream, TServerMetadata& metadata);

// What the server databases need of the window that shows them.
class IServerDatabaseOpenerHost {
public:
    virtual ~IServerDatabaseOpenerHost() = default;
    // From the window's creation to the start of its deferred start.
    virtual bool StartingUp() const = 0;
    // The window takes over the loaded database; false when it did not.
    virtual bool TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db) = 0;
    // What the remote opener holds for the open database, released once when it is given up.
    virtual void HoldRemoteDatabase(std::function<void()> release) = 0;
    virtual void ReleaseRemoteDatabase() = 0;
    // Saves the database to the file named; false when not saved.
    virtual bool SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) = 0;
    // The server list below the folder tree.
    virtual void FillServerFiles() = 0;
    // The address of the most recent remote database.
    virtual std::string& RecentRemote() = 0;
    virtual void BringToFront() = 0;
    // False only when the user cancels the save question or the save fails.
    virtual bool CanContinueOnSave() = 0;
    virtual void AddToMRUList(const std::string& path) = 0;
    // Opens the location that the record describes.
    virtual void OpenFileObject(TCurFile fileObject) = 0;
    // The Database Manager fills the record with the chosen database; false on cancel or without one.
    virtual bool ChooseDatabaseRecord(TCurFile& file) = 0;
};

class TServerDatabaseOpener {
public:
    TServerDatabaseOpener(IServerDatabaseOpenerHost& host, TSession& session);
    TServerDatabaseOpener(const TServerDatabaseOpener&) = delete;
    TServerDatabaseOpener& operator=(const TServerDatabaseOpener&) = delete;

    // Opens the server database the record names: online when signed in
    // (the journal of an earlier offline copy is posted back), else the
    // local copy offline. False, with the open database kept, on failure.
    bool OpenServerDatabase(TCurFile& file);
    // The open server database downloaded again; nothing while it is offline.
    void RefreshServerDatabase();
    // Posts the journal of record's local copy against server, the database as
    // just downloaded; true when the server took any of its rows.
    bool PostBackOfflineCopy(TServerSession& session, const TCurFile& record, TPassFile& server);
    // The status bar's server part: user and connect time, or disconnected.
    QString ServerStatusText() const;
    // Signs in silently and opens the server database RecentRemote() names,
    // else the Database Manager; with the server unreachable, after the
    // question, its local copy offline.
    void OpenNVServerFile();
    // The question before a server database opens offline; true to go on.
    bool ConfirmOfflineOpen();
    // Gives the open remote database up (the lock file beside an internet
    // database, the server's close) and deletes the local copies that the
    // settings AutoDeleteISFile and StoreServerFile do not keep; never the
    // local file keep (the database being opened).
    void ReleaseServerFile(const std::string& keep = {});
    // After a save-as to a local file: the remote database it was is released
    // (lock file, server), its local copy deleted as a release does (not keep).
    void ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep);

private:
    IServerDatabaseOpenerHost& FHost;
    TSession& FSession;
    TDateTime FServerConnectTime = 0;
};

}  // namespace nv
