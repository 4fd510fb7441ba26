// The client's side of server databases: the download of a database, its
// opening online (from the download) and offline (from the local copy), the
// local copies under "Network" of the database folder with their refresh one
// at a time or once a day, and the reconnection after a lost connection.
// Timers and dialogs stay above; everything here runs on the main thread and
// never starts a request while another one waits.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "database/crypto/Cipher.h"
#include "database/format/CurFile.h"

namespace nv {

class TMemoryStream;
class TOfflineRecorder;
struct TServerMetadata;
class TPassFile;
class TServerClient;

// The name of a server database as one file name: the server's text reduced
// to a safe name, with a digest of the text appended whenever that changed
// it, so that two server names never share one copy. Empty for an empty name.
std::string ServerCopyName(const std::string& serverName);

// The database's name on the server: the part after the host of a
// "pwds://host/name" address, else the remote name, else the copy's file name.
std::string ServerDatabaseName(const TCurFile& file);

// The copy's journal has rows still to post; the copy's database then holds
// changes the server does not have and must not be replaced. A copy without
// a readable journal has none.
bool CopyHoldsUnpostedChanges(const std::string& copyPath);

// The text a server database's key is made from, by the user's sign-in:
// the account's SID for Windows sign-in, the Azure AD user id followed by
// the user principal name for Azure AD, else the server password.
struct TServerKeyMaterial {
    std::string Password;
    std::string UserSid;
    std::string AzureUserId, AzureUserPrincipal;
    ~TServerKeyMaterial();
};
// The one key routine of online and offline opens: the text by the
// authentication type, through the key derivation the header names. Raises
// Exception when the sign-in left no text for that type.
TKey256 ServerDatabaseKey(const TCurFile& header, TAuthenticationType authType, const TServerKeyMaterial& material);

class TServerDatabases {
public:
    // databaseFolder: the expanded database folder; the copies live in its "Network".
    TServerDatabases(TServerClient& client, std::string databaseFolder);
    ~TServerDatabases();

    // The local copy of a server database; empty for a name that gives no
    // file name. Always a file directly inside CopyFolder().
    std::string LocalCopyPath(const std::string& serverName) const;
    std::string CopyFolder() const;
    void SetDatabaseFolder(std::string folder) { FDatabaseFolder = std::move(folder); }

    // What the signed-in user's key is made from; filled by the caller
    // (password from the client, SID from the workstation).
    std::function<TServerKeyMaterial()> KeyMaterial;
    // The current database (for SyncFileWithServer's tests of location and name).
    std::function<const TCurFile&()> CurrentFile;
    // ShowServerSync in silent mode: posts the journal of the copy against the
    // database as just downloaded; true when nothing is left to post.
    std::function<bool(TPassFile& server, TOfflineRecorder& journal, const TCurFile& copy)> PostSilently;
    // Reads and writes the day number of the last daily refresh.
    std::function<int()> LastSyncDay;
    std::function<void(int)> SetLastSyncDay;
    // After every reconnection attempt (the main window's state message).
    std::function<void()> OnStateChanged;

    // Request 90115: the database as the server stores it, and the metadata
    // that came with it; false with the client's LastServerResponse. Refused
    // while another request waits.
    [[nodiscard]] bool Download(const std::string& serverName, TMemoryStream& stream, TServerMetadata* metadata = nullptr);
    // The downloaded database, with the header's key derivation and the key
    // of the user's sign-in; info gets the header values, the key, the
    // connection's host, port and user. The stream is wiped on every path.
    std::unique_ptr<TPassFile> OpenOnlineFile(TCurFile& info, TMemoryStream& stream);
    // The local copy info.LocalFileName: a zip container of this user and
    // server, opened with the same key routine. Raises on every refusal.
    std::unique_ptr<TPassFile> OpenOfflineFile(TCurFile& info);

    // Refreshes the local copy of one database from the server (never the
    // open database's copy); silent, never raises.
    void SyncFileWithServer(const std::string& serverName);
    // Each name once a day (by LastSyncDay); never nests, never raises.
    void SyncAllWithServer(const std::vector<std::string>& serverNames, int today);
    // Signs in again with the remembered credentials and asks for the server
    // data; false while another request or attempt runs.
    [[nodiscard]] bool ReconnectToServer();

    bool SyncStarted() const { return FSyncStarted; }
    bool AutoReconnecting() const { return FAutoReconnecting; }
    // A request waits, a sign-in runs, or the daily refresh or a reconnection is under way.
    bool Busy() const;

private:
    std::unique_ptr<TPassFile> LoadDownload(TCurFile& info, TMemoryStream& stream);
    void SyncOne(const std::string& serverName);
    // The connection's host, port and user, and the time the copy was taken.
    void Stamp(TCurFile& info, TPassFile& database) const;

    TServerClient& FClient;
    std::string FDatabaseFolder;
    bool FSyncStarted = false;
    bool FAutoReconnecting = false;
    bool FSyncing = false;
};

}  // namespace nv
