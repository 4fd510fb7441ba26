/*
 * Fetches server databases, opens them from the download or from a local copy, and keeps those
 * copies up to date. Download fills a stream, LoadDownload reads its header, derives the key from
 * the user's sign-in and decodes it, and Stamp then records the connection in both the file record
 * and the database. A refresh takes the same path, but first posts changes waiting in the copy's
 * journal and then replaces the copy through a work file. The client holds one last answer and
 * serves one request at a time, so the public operations test the busy flags before they start.
 */
#include "server/core/ServerDatabases.h"

#include <openssl/evp.h>

#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "server/core/DataPacket.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerData.h"
#include "server/core/ServerNames.h"
#include "server/core/ServerProtocol.h"

namespace nv {

namespace {

// Wipes and empties the stream when the scope ends.
struct TWipeAtEnd {
    TMemoryStream& Stream;
    ~TWipeAtEnd() { Stream.Clear(); }
};

// The end of the scope sets false, not the earlier value, so a caller must test the flag before it
// creates the scope; a nested one would release the outer hold too early.
struct TFlagScope {
    bool& Flag;
    explicit TFlagScope(bool& flag) : Flag(flag) { Flag = true; }
    ~TFlagScope() { Flag = false; }
};

// The first four bytes of the SHA-256 of the text, in hexadecimal. The same name gives the same
// digest in every run, which lets an existing copy be found again.
std::string Digest8(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), md, &n, EVP_sha256(), nullptr);
    return BytesToHex(md, 4);
}

// A database without an access policy may be stored freely; with one, the user needs the drSave
// right.
bool MayStoreCopy(const TPassFile& db) {
    return !db.AccessPolicy || (db.AccessRights & drSave) != 0;
}

// The file-not-found refusal of an offline open.
[[noreturn]] void CopyNotFound(const std::string& fileName) {
    throw EFOpenError("Cannot open file \"" + fileName + "\". The system cannot find the file specified.");
}

}  // namespace

// For example "a/b.pswe" reduces to "a_b.pswe" and becomes "a_b_", the digest of the original
// text, then ".pswe", so it does not meet a database really named "a_b.pswe".
std::string ServerCopyName(const std::string& serverName) {
    if (serverName.empty()) return {};
    if (IsSafeServerFileName(serverName)) return serverName;
    // Whatever the reduction changed, the digest keeps the names apart.
    const std::string safe = SafeServerFileName(serverName);
    const std::string ext = ExtractFileExt(safe);
    // Only an extension of 2 to 15 characters, dot included, with a name before it is kept at the
    // end; otherwise the digest simply follows the whole name.
    const bool keepExt = ext.size() > 1 && ext.size() < 16 && ext.size() < safe.size();
    const std::string base = keepExt ? safe.substr(0, safe.size() - ext.size()) : safe;
    // The underscore and digest can push the name past the length limit, so it is reduced once
    // more.
    return SafeServerFileName(base + "_" + Digest8(serverName) + (keepExt ? ext : std::string()));
}

std::string ServerDatabaseName(const TCurFile& file) {
    const auto nameIn = [](const std::string& address) {
        const std::string rest = address.substr(FindText(address, "pwds://") + 7);
        const size_t slash = rest.find('/');
        return slash != std::string::npos && slash + 1 < rest.size() ? rest.substr(slash + 1) : std::string();
    };
    // The remote name leads: a copy's record may keep another database's address as display name.
    if (IsServerPath(file.RemoteFileName)) return nameIn(file.RemoteFileName);
    if (!file.RemoteFileName.empty()) return file.RemoteFileName;
    if (IsServerPath(file.DisplayFileName)) return nameIn(file.DisplayFileName);
    return ExtractFileName(file.LocalFileName);
}

bool CopyHoldsUnpostedChanges(const std::string& copyPath) {
    if (copyPath.empty() || !FileExists(copyPath)) return false;
    try {
        TOfflineRecorder journal;
        journal.InitDB(copyPath);
        return journal.MustPostToServer();
    } catch (const std::exception&) {
        LogCurrentException(lcServer, "offline journal of the local copy not read");
        return false;
    }
}

TServerKeyMaterial::~TServerKeyMaterial() {
    SecureClear(Password);
}

TKey256 ServerDatabaseKey(const TCurFile& header, TAuthenticationType authType, const TServerKeyMaterial& material) {
    std::string text;
    switch (authType) {
        case atIntegrated:
            if (material.UserSid.empty()) throw Exception("No Windows account for the server database.");
            text = material.UserSid;
            break;
        case atAzure:
            if (material.AzureUserId.empty()) throw Exception("No Azure AD sign-in for the server database.");
            // The two parts are joined without a separator. Order and spelling are part of the
            // key, so a change here would derive another key for databases already in use.
            text = material.AzureUserId + material.AzureUserPrincipal;
            break;
        default:
            text = material.Password;
    }
    // Declared after the switch, where the exceptions leave text still empty. From here on the
    // secret is cleared on return and also when the key derivation raises.
    struct TWipe {
        std::string& Text;
        ~TWipe() { SecureClear(Text); }
    } wipe{text};
    return header.KeyFromPassword(text, nullptr);
}

// The client is kept by reference and must outlive this object. Copy paths are built from the
// folder at each call, so a later SetDatabaseFolder takes effect at once.
TServerDatabases::TServerDatabases(TServerClient& client, std::string databaseFolder)
    : FClient(client), FDatabaseFolder(std::move(databaseFolder)) {}

TServerDatabases::~TServerDatabases() = default;

std::string TServerDatabases::CopyFolder() const {
    return JoinPath(FDatabaseFolder, "Network");
}

std::string TServerDatabases::LocalCopyPath(const std::string& serverName) const {
    const std::string name = ServerCopyName(serverName);
    if (name.empty()) return {};
    const std::string path = JoinPath(CopyFolder(), name);
    // A safe name has no separator, so the copy is a child of the folder.
    if (ExtractFileDir(path) != ExcludeTrailingPathDelimiter(CopyFolder())) return {};
    return path;
}

bool TServerDatabases::Busy() const {
    return FSyncing || FAutoReconnecting || FClient.Busy();
}

bool TServerDatabases::Download(const std::string& serverName, TMemoryStream& stream, TServerMetadata* metadata) {
    // Both outputs are emptied before anything can fail, so a refused or failed download leaves no
    // data of an earlier one behind.
    stream.Clear();
    if (metadata) *metadata = {};
    if (FClient.Busy()) return false;
    TCSDataPacket packet;
    packet.dwRequestType = rtGetFile;
    SetPacketText(packet, serverName);
    try {
        if (!FClient.Request(packet) || !FClient.ServerResult()) return false;
    } catch (const std::exception& e) {
        nvWarning(lcServer) << "download of a server database failed: " << e.what();
        return false;
    }
    // Metadata and data both come from the client's last packet, so they must be taken before
    // another request is made.
    if (metadata) *metadata = ReadMetadataForClient(GetPacketData2(FClient.LastPacket()));
    std::string data = GetPacketData(FClient.LastPacket());
    stream.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    SecureClear(data);
    stream.Seek(0, TSeekOrigin::soBeginning);
    // An answer without data counts as a failed download, although the server reported success.
    return stream.Size() > 0;
}

// The order matters: the header must be read first because the key derivation depends on it, and
// the authentication type of the connection is set after it so that the header cannot override it.
// Without a KeyMaterial callback the material is empty, which ServerDatabaseKey refuses for
// Windows and Azure AD sign-in.
std::unique_ptr<TPassFile> TServerDatabases::LoadDownload(TCurFile& info, TMemoryStream& stream) {
    if (stream.Size() == 0) throw Exception("Could not receive database from the server.");
    info.GetInfoFromStream(stream);
    info.AuthType = FClient.ServerInfo().AuthType;
    const TServerKeyMaterial material = KeyMaterial ? KeyMaterial() : TServerKeyMaterial{};
    info.Key = ServerDatabaseKey(info, info.AuthType, material);
    // Reading the header moved the position, and the loader needs the database from its first
    // byte.
    stream.Seek(0, TSeekOrigin::soBeginning);
    return LoadPassFileFromStream(stream, info.Key);
}

std::unique_ptr<TPassFile> TServerDatabases::OpenOnlineFile(TCurFile& info, TMemoryStream& stream) {
    TWipeAtEnd wipe{stream};
    std::unique_ptr<TPassFile> db = LoadDownload(info, stream);
    Stamp(info, *db);
    return db;
}

void TServerDatabases::Stamp(TCurFile& info, TPassFile& database) const {
    TPassFile* db = &database;
    info.NVServer = db->NVServer = FClient.Host();
    info.ServerPort = db->ServerPort = FClient.Port();
    info.ServerUser = db->ServerUser = FClient.GetServerLogin();
    // The post-back compares the server's changes with the time the copy was taken.
    if (db->ServerTime <= 1) db->ServerTime = Now();
    info.ServerTime = db->ServerTime;
    info.Location = flPWDServer;
    info.Offline = false;
}

std::unique_ptr<TPassFile> TServerDatabases::OpenOfflineFile(TCurFile& info) {
    const std::string& file = info.LocalFileName;
    if (file.empty() || !FileExists(file)) CopyNotFound(file);
    if (DetectFileType(file) != ftPSWE) throw EInvalidFileFormat("PSWE Format required");
    info.FileType = ftPSWE;
    info.GetInfoFromFile(file);
    info.Offline = true;
    info.AuthType = FClient.ServerInfo().AuthType;
    // The user and host are compared before a key is derived. A copy of another account or server
    // is reported exactly like a missing file.
    if (!SameText(info.ServerUser, FClient.GetServerLogin()) || !SameText(info.NVServer, FClient.Host()))
        CopyNotFound(file);
    const TServerKeyMaterial material = KeyMaterial ? KeyMaterial() : TServerKeyMaterial{};
    info.Key = ServerDatabaseKey(info, info.AuthType, material);
    info.Location = flPWDServer;
    return LoadPassFileFromZipFile(file, info.Key);
}

void TServerDatabases::SyncFileWithServer(const std::string& serverName) {
    if (FSyncing) return;
    TFlagScope syncing(FSyncing);
    try {
        SyncOne(serverName);
    } catch (const std::exception& e) {
        nvWarning(lcServer) << "local copy not refreshed: " << e.what();
    }
}

// Leaves early, with the copy untouched, whenever a condition for the refresh is not met.
// Exceptions are left to SyncFileWithServer, which logs them.
void TServerDatabases::SyncOne(const std::string& serverName) {
    // Without the callback nobody can tell which copy belongs to the open database, so none is
    // refreshed.
    if (!CurrentFile) return;
    const TCurFile& current = CurrentFile();
    if (current.Location != flPWDServer) return;
    const std::string local = LocalCopyPath(serverName);
    if (local.empty()) return;
    // The open database's copy is written only by its own saves; compared as
    // copies, so names that reduce to the same file are the same database.
    if (SameText(ExtractFileName(current.LocalFileName), serverName) ||
        SameText(ExtractFileName(current.LocalFileName), ExtractFileName(local)))
        return;
    if (!FClient.LoggedOn() || FClient.Busy()) return;

    // Starts from the open database's record and then gets its own names; LoadDownload and Stamp
    // fill in the header values, key and connection of the downloaded database.
    TCurFile copy = current;
    copy.RemoteFileName = serverName;
    copy.LocalFileName = local;
    copy.FileType = ftPSWE;
    TMemoryStream stream;
    if (!Download(serverName, stream)) return;
    std::unique_ptr<TPassFile> db;
    {
        TWipeAtEnd wipe{stream};
        db = LoadDownload(copy, stream);
    }
    Stamp(copy, *db);
    // The policy and rights are known only once the database is decoded, so this test cannot come
    // before the download.
    if (!MayStoreCopy(*db)) return;

    TOfflineRecorder journal;
    bool haveJournal = false;
    if (FileExists(local)) {
        // If the journal cannot be read, the exception ends the refresh here and the copy is not
        // replaced.
        journal.InitDB(local);
        haveJournal = true;
        if (journal.MustPostToServer()) {
            // Changes the server did not take stay in the copy, with what the post-back settled.
            if (!PostSilently || !PostSilently(*db, journal, copy)) {
                if (journal.Modified()) journal.SaveToFile(local);
                return;
            }
            // All rows are posted. The emptied journal is marked modified because only a modified
            // one is written to the work file below.
            journal.OfflineItems.Clear();
            journal.SetModified(true);
            // The database loaded above predates the posting, so it is fetched again to include
            // the posted changes. The rights are tested again as well, since they may differ in
            // the new download.
            if (!Download(serverName, stream)) return;
            TWipeAtEnd wipe{stream};
            db = LoadDownload(copy, stream);
            Stamp(copy, *db);
            if (!MayStoreCopy(*db)) return;
        }
    }

    ForceDirectories(CopyFolder());
    // The work file lies beside the copy, so the final rename stays within one folder. For
    // "a.pswe" it is "a.tmp".
    const std::string work = ChangeFileExt(local, ".tmp");
    std::error_code ec;
    std::filesystem::remove(work, ec);
    // Removes the work file when a step below raises. After a successful rename nothing is left
    // under that name, and the error code keeps the destructor from raising.
    struct TRemoveWork {
        const std::string& Path;
        ~TRemoveWork() {
            std::error_code e;
            std::filesystem::remove(Path, e);
        }
    } removeWork{work};
    if (FileExists(local)) std::filesystem::copy_file(local, work, std::filesystem::copy_options::overwrite_existing);
    SavePassFileToZip(work, copy.Key, *db);
    if (haveJournal && journal.Modified()) journal.SaveToFile(work);
    // Up to this step the old copy is intact; a failure while saving costs only the work file.
    std::filesystem::rename(work, local);
    SyncFolder(ExtractFileDir(local));
}

void TServerDatabases::SyncAllWithServer(const std::vector<std::string>& serverNames, int today) {
    // A request under way: the timer comes again, the day is not spent.
    if (FSyncStarted || Busy()) return;
    TFlagScope started(FSyncStarted);
    try {
        // With 120 stored, day 121 refreshes and then stores 121, so a second call that day does
        // nothing. Without the LastSyncDay callback every call refreshes.
        if (!LastSyncDay || LastSyncDay() < today) {
            for (const std::string& name : serverNames) SyncFileWithServer(name);
        }
    } catch (const std::exception& e) {
        nvWarning(lcServer) << "daily refresh: " << e.what();
    }
    // Failures of single names are caught in SyncFileWithServer, so they neither stop the other
    // names nor keep the day from being stored.
    if (SetLastSyncDay) SetLastSyncDay(today);
}

bool TServerDatabases::ReconnectToServer() {
    if (FAutoReconnecting || FSyncing || FClient.Busy()) return false;
    bool ok = false;
    {
        TFlagScope reconnecting(FAutoReconnecting);
        try {
            ok = FClient.ReconnectAttempt() && FClient.RequestServerFiles();
        } catch (const std::exception& e) {
            nvWarning(lcServer) << "reconnection failed: " << e.what();
            ok = false;
        }
    }
    if (OnStateChanged) OnStateChanged();
    return ok;
}

}  // namespace nv
