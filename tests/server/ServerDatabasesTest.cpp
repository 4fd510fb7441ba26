/*
 * Tests the client's handling of databases kept on a server: download and opening, the local
 * copies for offline work, their daily refresh, and the posting of offline changes. The fixture
 * writes databases into a folder, starts a test server on it and signs a client in; tests then
 * look at the copies on disk and at the server's own files. An offline change is saved in the copy
 * and recorded in a journal, which TServerSync analyses into rows and posts as requests. The last
 * tests run that step alone, with databases in memory and requests that only record what was
 * asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "ServerPeer.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "server/core/ClientSyncRequests.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerData.h"
#include "server/core/ServerDatabases.h"
#include "server/core/ServerRequests.h"
#include "server/core/ServerSync.h"

using namespace nv;
using namespace nvtest;
namespace fs = std::filesystem;

namespace {

struct DbPrompts : TRefusingPrompts {
    // A timer that fires while a request waits.
    std::function<void()> DuringWait;
    // Runs while the client waits for an answer, so a test can start other work in the middle of a
    // request. Calling an empty std::function would throw, hence the check.
    void ProcessMessages() override {
        if (DuringWait) DuringWait();
    }
};

TServerSettings DbFast() {
    return PatientSettings();
}

TWorkstation DbDesk() {
    TWorkstation w;
    w.MachineID = "0123456789abcdef0123456789abcdef01234567";
    w.ComputerName = "desk01";
    w.SamUserName = "DESK01\\alice";
    w.UserSid = "S-1-5-21-1-2-3-1001";
    return w;
}

// The date lies before the Now() - 1 that DbSyncFixture uses as the time of its copy, so an entry
// counts as unchanged until a test sets its date to Now(). The name also serves as the ID that
// Find is given.
TInfo2Item& DbAddEntry(TInfo2Items& list, const std::string& name, bool folder = false) {
    TInfo2Item& item = list.Add();
    item.ID = name;
    item.SetIsGroup(folder);
    item.SetLogin(name + "-login");
    item.SetCDate(Now() - 2);
    return item;
}

// A plain database as the server stores it, under the key of its header and the password.
void WriteServerDatabase(const std::string& file, TPassFile& db, const std::string& password = "secret") {
    // The password key depends on the key parameters in the file's header, so a first save puts a
    // header on disk, GetInfoFromFile reads it, and the second save uses the key derived from it.
    // ReadServerDatabase derives the key from the final header again, so both saves must carry the
    // same parameters.
    SavePassFileToFile(file, TKey256{}, db);
    TCurFile info;
    info.FileType = ftPSWD;
    info.GetInfoFromFile(file);
    SavePassFileToFile(file, info.KeyFromPassword(password, nullptr), db);
}

// Reads the server's file directly, past client and server, to show what was really stored. It
// works only for files written with the default password "secret".
std::unique_ptr<TPassFile> ReadServerDatabase(const std::string& file) {
    TCurFile info;
    info.FileType = ftPSWD;
    info.GetInfoFromFile(file);
    return LoadPassFileFromFile(file, info.KeyFromPassword("secret", nullptr));
}

// Paths come back relative to the root, and folders themselves are left out, so a test can check
// each file by its prefix.
std::set<std::string> DbFilesBelow(const std::string& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).string());
    return out;
}

// Each test gets its own folders and client, while the certificates are made once for the suite. A
// test calls Start, then Connect, then usually OpenOnline, because Dbs exists only after Connect
// and Current describes a database only after OpenOnline.
class ServerDatabases : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pki = new TestPki;
        // OpenSSL takes its default trusted certificates from this variable, so it must be set
        // before a client first connects, or the test server's certificate would have no known
        // issuer.
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() { delete Pki; }
    static TestPki* Pki;

    void SetUp() override {
        Root = TempFolder("root");
        // The server's folder and the client's folder sit side by side under Root, so a listing of
        // Root also shows a file that ended up outside both.
        Store = Root + "/server";
        Databases = Root + "/databases";
        fs::create_directories(Store);
        fs::create_directories(Databases);
        TPassFile team;
        TInfo2Item& mail = DbAddEntry(team.Passwords, "Mail", true);
        DbAddEntry(mail.SubItems, "Webmail");
        DbAddEntry(team.Passwords, "Bank");
        DbAddEntry(team.Passwords, "Old");
        WriteServerDatabase(Store + "/team.pswd", team);
        TPassFile other;
        DbAddEntry(other.Passwords, "Printer");
        WriteServerDatabase(Store + "/other.pswd", other);
    }

    std::unique_ptr<TestServer> Start(std::vector<std::string> extra = {}, int port = 0) {
        std::vector<std::string> args = {"--cert", Pki->Good, "--key", Pki->Key, "--databases", Store};
        // Port 0 leaves the option out, and the test reads the port from the server's Port
        // afterwards. A test that restarts a server passes the earlier port to get the same
        // address again.
        if (port) args.insert(args.end(), {"--port", std::to_string(port)});
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<TestServer>(args);
    }

    // The client signed in and its databases object, with the current database open online.
    void Connect(int port) {
        Client = std::make_unique<TServerClient>(DbFast(), DbDesk(), &Ui, &Engine);
        // A failed ASSERT leaves only Connect, not the test that called it, and Dbs is then not
        // created.
        ASSERT_TRUE(Client->ConnectToServer("localhost", static_cast<uint16_t>(port), "alice", "secret"));
        Dbs = std::make_unique<TServerDatabases>(*Client, Databases);
        Dbs->KeyMaterial = [this] {
            TServerKeyMaterial m;
            m.Password = Client->GetServerPassword();
            m.UserSid = Client->Workstation().UserSid;
            return m;
        };
        // The explicit reference type hands out Current itself. Without it the lambda would return
        // a copy, and a later change such as Current.Location = flLocal must be visible to Dbs.
        Dbs->CurrentFile = [this]() -> const TCurFile& { return Current; };
    }

    std::unique_ptr<TPassFile> OpenOnline(const std::string& name) {
        TMemoryStream stream;
        // Current is replaced only after the download succeeded, so a failed one leaves the
        // description of the open database as it was. OpenOnlineFile then fills in the rest, among
        // it the key, the server and the user.
        if (!Dbs->Download(name, stream)) return nullptr;
        Current = TCurFile{};
        Current.LocalFileName = Dbs->LocalCopyPath(name);
        Current.RemoteFileName = name;
        return Dbs->OpenOnlineFile(Current, stream);
    }

    // The order of these members matters: Engine points to Trust, Client is given Ui and Engine,
    // and Dbs is built on Client. Members are destroyed in reverse order, so each goes before
    // those it uses.
    TCertificateTrustStore Trust;
    TNVCertChainEngine Engine{&Trust};
    DbPrompts Ui;
    std::unique_ptr<TServerClient> Client;
    std::unique_ptr<TServerDatabases> Dbs;
    TCurFile Current;
    std::string Root, Store, Databases;
};
TestPki* ServerDatabases::Pki = nullptr;

}  // namespace

TEST(ServerCopyName, HostileNamesBecomeDistinctPlainFileNames) {
    // Replacing separators with "_" would turn "a/b.pswd" and "a\b.pswd" into "a_b.pswd", which is
    // in the list too. The names must stay distinct, or one database's copy would overwrite
    // another's. The explicit length 3 keeps the zero byte in its name.
    const std::string names[] = {"team.pswd", "../../evil.pswe", "a/b.pswd", "a\\b.pswd", "a_b.pswd", "..",
                                 ".",         std::string("x\0y", 3), "tab\there", "/etc/passwd", "a/b.pswd/"};
    std::set<std::string> seen;
    for (const std::string& name : names) {
        const std::string safe = ServerCopyName(name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(safe.empty());
        EXPECT_EQ(safe.find('/'), std::string::npos);
        EXPECT_EQ(safe.find('\\'), std::string::npos);
        EXPECT_EQ(safe.find('\0'), std::string::npos);
        EXPECT_TRUE(safe != "." && safe != "..");
        for (char c : safe) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
        EXPECT_EQ(ServerCopyName(name), safe) << "deterministic";
        EXPECT_TRUE(seen.insert(safe).second) << "two server names share the copy " << safe;
    }
    // A plain name is kept as it is, and an empty one stays empty, where SafeServerFileName would
    // give "_".
    EXPECT_EQ(ServerCopyName("team.pswd"), "team.pswd");
    EXPECT_EQ(ServerCopyName(""), "");
}

TEST(ServerDatabaseKey, OneRoutinePerSignInForOnlineAndOffline) {
    TCurFile header;
    header.KDFType = kdfPBKDF2;
    header.KDFSalt = "{salt}";
    header.KDFIterations = 1000;
    TServerKeyMaterial m;
    m.Password = "secret";
    m.UserSid = "S-1-5-21-9";
    EXPECT_TRUE(SameKey(ServerDatabaseKey(header, atPasswordOnly, m), header.KeyFromPassword("secret", nullptr)));
    EXPECT_TRUE(SameKey(ServerDatabaseKey(header, atIntegrated, m), header.KeyFromPassword("S-1-5-21-9", nullptr)));
    EXPECT_THROW(ServerDatabaseKey(header, atAzure, m), Exception) << "no Azure AD sign-in, no key";
    m.AzureUserId = "id-1";
    m.AzureUserPrincipal = "alice@example.org";
    EXPECT_TRUE(SameKey(ServerDatabaseKey(header, atAzure, m), header.KeyFromPassword("id-1alice@example.org", nullptr)));
}

TEST_F(ServerDatabases, OpensOnlineAndRefusesForeignOrPlainCopiesOffline) {
    auto server = Start();
    ASSERT_GT(server->Port, 0);
    Connect(server->Port);
    auto db = OpenOnline("team.pswd");
    ASSERT_TRUE(db);
    EXPECT_NE(db->Passwords.Find("Bank"), nullptr);
    EXPECT_EQ(Current.NVServer, "localhost");
    EXPECT_EQ(Current.ServerUser, "alice");
    EXPECT_FALSE(Current.Offline);

    TMemoryStream none;
    EXPECT_FALSE(Dbs->Download("missing.pswd", none));
    EXPECT_EQ(none.Size(), 0);

    // The copy as the main window saves it: a container stamped with server and user.
    ForceDirectories(Dbs->CopyFolder());
    SavePassFileToZip(Current.LocalFileName, Current.Key, *db);
    TCurFile offline;
    // Only the path is given. The key has to come from the copy's header and the KeyMaterial
    // callback, and must turn out the same as the online one.
    offline.LocalFileName = Current.LocalFileName;
    auto copy = Dbs->OpenOfflineFile(offline);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(offline.Offline);
    EXPECT_TRUE(SameKey(offline.Key, Current.Key));

    // Another user's copy is not found; a plain database is refused.
    db->ServerUser = "mallory";
    SavePassFileToZip(Current.LocalFileName, Current.Key, *db);
    EXPECT_THROW(Dbs->OpenOfflineFile(offline), EFOpenError);
    const std::string plain = Dbs->CopyFolder() + "/plain.pswd";
    SavePassFileToFile(plain, Current.Key, *db);
    offline.LocalFileName = plain;
    // Written out instead of EXPECT_THROW because the message is checked too; ADD_FAILURE reports
    // the case where nothing was thrown.
    try {
        Dbs->OpenOfflineFile(offline);
        ADD_FAILURE() << "a plain copy was opened";
    } catch (const EInvalidFileFormat& e) {
        EXPECT_STREQ(e.what(), "PSWE Format required");
    }
}

TEST_F(ServerDatabases, CopiesOfHostileNamesStayInsideTheCacheFolder) {
    // The alias makes the server answer to the hostile name with the contents of other.pswd, so
    // the download succeeds and the copy really gets written.
    auto server = Start({"--alias", "../../escape.pswd=other.pswd"});
    Connect(server->Port);
    auto db = OpenOnline("team.pswd");
    ASSERT_TRUE(db);
    const std::string hostile = "../../escape.pswd";
    const std::string path = Dbs->LocalCopyPath(hostile);
    EXPECT_EQ(ExtractFileDir(path), Dbs->CopyFolder());
    Dbs->SyncFileWithServer(hostile);
    ASSERT_TRUE(FileExists(path)) << "the copy was written under its safe name";
    // rfind with position 0 matches only at the start, so it is a prefix test: every file must lie
    // in the server's folder or in the cache folder.
    for (const std::string& f : DbFilesBelow(Root))
        EXPECT_TRUE(f.rfind("server/", 0) == 0 || f.rfind("databases/Network/", 0) == 0) << f;
    // Joined unchanged to databases/Network, the name would climb two levels and land in Root; one
    // level less would land in Databases.
    EXPECT_FALSE(FileExists(Root + "/escape.pswd"));
    EXPECT_FALSE(FileExists(Databases + "/escape.pswd"));
}

TEST(ServerDatabaseName, TheServersNameWhateverTheRecordHolds) {
    const struct {
        const char *remote, *display, *local, *name;
    } cases[] = {
        {"pwds://host/team.pswd", "", "/db/Network/x", "team.pswd"},
        {"team.pswd", "pwds://host/other.pswd", "/db/Network/x", "team.pswd"},  // a copy of another database's record
        {"", "pwds://host/team.pswd", "/db/Network/x", "team.pswd"},
        {"", "", "/db/Network/team_0a1b2c3d.pswd", "team_0a1b2c3d.pswd"},
        {"pwds://host/", "", "/db/Network/x", ""},
    };
    for (const auto& c : cases) {
        TCurFile f;
        f.RemoteFileName = c.remote;
        f.DisplayFileName = c.display;
        f.LocalFileName = c.local;
        EXPECT_EQ(ServerDatabaseName(f), c.name) << c.remote << " | " << c.display;
    }
}

TEST_F(ServerDatabases, DownloadReadsTheMirrorStatus) {
    for (const auto& [metadata, readOnly] : std::vector<std::pair<std::string, std::optional<bool>>>{
             {R"({"mirror_status":2})", true}, {R"({"mirror_status":1})", false}, {"{}", std::nullopt}}) {
        SCOPED_TRACE(metadata);
        auto server = Start({"--metadata", metadata});
        Connect(server->Port);
        TMemoryStream stream;
        TServerMetadata m;
        ASSERT_TRUE(Dbs->Download("team.pswd", stream, &m));
        EXPECT_EQ(m.ReadOnly, readOnly);
        // Dbs holds on to *Client, so it goes first; the next round's Connect would otherwise
        // replace the client under a living Dbs.
        Dbs.reset();
        Client.reset();
    }
}

// A copy whose offline changes the refresh could not post keeps them: its
// database and its journal; once they are posted (here to a database that is
// not the open one, a move among them) the copy follows the server.
TEST_F(ServerDatabases, RefreshNeverReplacesACopyWithUnpostedChanges) {
    TPassFile office;
    DbAddEntry(office.Passwords, "Office", true);
    DbAddEntry(office.Passwords, "Printer");
    WriteServerDatabase(Store + "/office.pswd", office);
    auto server = Start();
    Connect(server->Port);
    ASSERT_TRUE(OpenOnline("team.pswd"));
    ForceDirectories(Dbs->CopyFolder());
    const std::string copy = Dbs->LocalCopyPath("office.pswd");

    // The offline change: the printer moved into the folder.
    const auto writeOfflineCopy = [&] {
        // Makes the state an offline session leaves behind: a copy whose entry sits in another
        // folder than on the server, and a journal with one row for it. The journal goes to the
        // same path as the copy, so the database is saved first.
        TMemoryStream stream;
        ASSERT_TRUE(Dbs->Download("office.pswd", stream));
        TCurFile info;
        auto db = Dbs->OpenOnlineFile(info, stream);
        TInfo2Item& printer = *db->Passwords.Find("Printer");
        printer.SetCollection(&db->Passwords.Find("Office")->SubItems);
        fs::remove(copy);
        SavePassFileToZip(copy, info.Key, *db);
        TOfflineRecorder journal;
        journal.InitDB(copy);
        journal.RecordUpdate(printer);
        journal.SaveToFile(copy);
    };
    // Opens the copy from disk each time, so it sees what was stored and not an object in memory.
    // The printer must be in the folder and gone from the top level, so a duplicated entry fails
    // as well.
    const auto movedInCopy = [&] {
        TCurFile info;
        info.LocalFileName = copy;
        auto db = Dbs->OpenOfflineFile(info);
        const TInfo2Item* folder = db->Passwords.Find("Office");
        return folder && folder->SubItems.Find("Printer") && !db->Passwords.Find("Printer");
    };
    writeOfflineCopy();
    // A missing callback and one that returns false must have the same effect: the copy keeps the
    // move and its journal row stays unposted.
    for (const bool wired : {false, true}) {
        SCOPED_TRACE(wired ? "post-back failed" : "no post-back");
        Dbs->PostSilently = nullptr;
        if (wired) Dbs->PostSilently = [](TPassFile&, TOfflineRecorder&, const TCurFile&) { return false; };
        Dbs->SyncFileWithServer("office.pswd");
        EXPECT_TRUE(movedInCopy());
        EXPECT_TRUE(CopyHoldsUnpostedChanges(copy));
    }

    TServerRequests serverRequests(*Client);  // its open database is none
    // The result decides about the copy: true lets the refresh replace it with the server's
    // database, false keeps it. So true needs both a post without failures and a journal with
    // nothing left to send.
    Dbs->PostSilently = [&](TPassFile& serverDb, TOfflineRecorder& journal, const TCurFile& info) {
        auto local = ReadOfflineCopyForSync(info);
        TServerSync sync(serverDb, *local, journal, info);
        auto rows = sync.Analyse();
        TClientSyncRequests requests(serverRequests);
        return sync.Post(rows, requests) && !journal.MustPostToServer();
    };
    Dbs->SyncFileWithServer("office.pswd");
    EXPECT_FALSE(CopyHoldsUnpostedChanges(copy));
    EXPECT_TRUE(movedInCopy()) << "the copy was refreshed with the server's database, which has the move";
    auto stored = ReadServerDatabase(Store + "/office.pswd");
    ASSERT_TRUE(stored->Passwords.Find("Office"));
    EXPECT_TRUE(stored->Passwords.Find("Office")->SubItems.Find("Printer")) << server->Log();
}

TEST_F(ServerDatabases, DailyRefreshSkipsTheOpenDatabaseAndRunsOncePerDay) {
    auto server = Start();
    Connect(server->Port);
    ASSERT_TRUE(OpenOnline("team.pswd"));
    // Day 100 is stored as the last refresh, so the call for day 100 does nothing, while the one
    // for day 101 runs and stores 101.
    int lastDay = 100;
    Dbs->LastSyncDay = [&] { return lastDay; };
    Dbs->SetLastSyncDay = [&](int d) { lastDay = d; };

    Dbs->SyncAllWithServer({"team.pswd", "other.pswd"}, 100);
    EXPECT_FALSE(FileExists(Dbs->LocalCopyPath("other.pswd"))) << "already refreshed today";

    Dbs->SyncAllWithServer({"team.pswd", "other.pswd"}, 101);
    EXPECT_EQ(lastDay, 101);
    EXPECT_FALSE(FileExists(Dbs->LocalCopyPath("team.pswd"))) << "the open database's copy is its own saves'";
    ASSERT_TRUE(FileExists(Dbs->LocalCopyPath("other.pswd")));
    TCurFile copy;
    copy.LocalFileName = Dbs->LocalCopyPath("other.pswd");
    auto other = Dbs->OpenOfflineFile(copy);
    EXPECT_NE(other->Passwords.Find("Printer"), nullptr);

    // Not on a local database.
    fs::remove(copy.LocalFileName);
    // The call below uses day 102, later than the stored 101, so only the local location can be
    // what stops the refresh.
    Current.Location = flLocal;
    Dbs->SyncAllWithServer({"other.pswd"}, 102);
    EXPECT_FALSE(FileExists(copy.LocalFileName));
}

TEST_F(ServerDatabases, NoCopyWithoutTheSaveRight) {
    TPassFile locked;
    DbAddEntry(locked.Passwords, "Vault");
    locked.AccessPolicy = true;
    // All rights but saving. The policy flag is set along with them so that the database carries
    // restricted rights.
    locked.AccessRights = 0xFFFFFFFFu & ~drSave;
    WriteServerDatabase(Store + "/locked.pswd", locked);
    auto server = Start();
    Connect(server->Port);
    ASSERT_TRUE(OpenOnline("team.pswd"));
    ForceDirectories(Dbs->CopyFolder());
    const std::string copy = Dbs->LocalCopyPath("locked.pswd");
    // The old copy is plain text and no database, so any rewrite by the refresh would show in the
    // comparison of its contents.
    SaveFileAtomically(copy, "the old copy");
    Dbs->SyncFileWithServer("locked.pswd");
    TMemoryStream kept;
    kept.LoadFromFile(copy);
    EXPECT_EQ(kept.DataString(), "the old copy");
}

TEST_F(ServerDatabases, DailyRefreshAndReconnectionNeverNestWithARequest) {
    auto server = Start();
    Connect(server->Port);
    ASSERT_TRUE(OpenOnline("team.pswd"));
    int nestedSync = 0, nestedReconnect = 0, calls = 0;
    int lastDay = 0;
    Dbs->LastSyncDay = [&] { return lastDay; };
    Dbs->SetLastSyncDay = [&](int d) { lastDay = d; };
    // Both timers fire while a request waits for its answer.
    Ui.DuringWait = [&] {
        // Only the first wait does the work; further calls return at once. This also ends the
        // recursion if a request started in here should wait itself.
        if (calls++) return;
        // The stored day is 0 and this is day 200, so the refresh is due, and only the waiting
        // request can hold it back.
        Dbs->SyncAllWithServer({"other.pswd"}, 200);
        if (FileExists(Dbs->LocalCopyPath("other.pswd"))) ++nestedSync;
        if (Dbs->ReconnectToServer()) ++nestedReconnect;
    };
    TMemoryStream stream;
    ASSERT_TRUE(Dbs->Download("team.pswd", stream));
    // If the callback had not fired, the zero counts below would prove nothing.
    EXPECT_GT(calls, 0);
    EXPECT_EQ(nestedSync, 0) << "no download inside another request's wait";
    EXPECT_EQ(nestedReconnect, 0);
    EXPECT_TRUE(Client->LoggedOn()) << "the waiting request's connection was left alone";

    // A reconnection started from within the daily refresh's post-back does not run either.
    Ui.DuringWait = nullptr;
    ForceDirectories(Dbs->CopyFolder());
    TMemoryStream other;
    ASSERT_TRUE(Dbs->Download("other.pswd", other));
    TCurFile copyInfo;
    auto copyDb = Dbs->OpenOnlineFile(copyInfo, other);
    const std::string copy = Dbs->LocalCopyPath("other.pswd");
    SavePassFileToZip(copy, copyInfo.Key, *copyDb);
    TOfflineRecorder journal;
    journal.InitDB(copy);
    // The entry itself is unchanged; the row is there to give the refresh something to post, so
    // that PostSilently gets called.
    journal.RecordUpdate(copyDb->Passwords[0]);
    journal.SaveToFile(copy);
    // Starts as true, so the later EXPECT_FALSE holds only if the callback ran and
    // ReconnectToServer refused.
    bool reconnectedInside = true, posted = false;
    Dbs->PostSilently = [&](TPassFile&, TOfflineRecorder&, const TCurFile&) {
        posted = true;
        reconnectedInside = Dbs->ReconnectToServer();
        return true;
    };
    Dbs->SyncAllWithServer({"other.pswd"}, 201);
    EXPECT_TRUE(posted);
    EXPECT_FALSE(reconnectedInside);
    EXPECT_EQ(lastDay, 201);
    // A new recorder reads the journal back from the refreshed copy, so the count is that of the
    // file on disk.
    TOfflineRecorder after;
    after.InitDB(copy);
    EXPECT_EQ(after.OfflineItems.Count(), 0) << "the posted journal was emptied in the new copy";
}

// The whole offline road: the server goes away, changes are made to the
// local copy and journalled, the server comes back, the post-back applies them.
TEST_F(ServerDatabases, OfflineChangesArePostedBackWhenTheServerReturns) {
    auto server = Start();
    const int port = server->Port;
    Connect(port);
    auto db = OpenOnline("team.pswd");
    ASSERT_TRUE(db);
    ForceDirectories(Dbs->CopyFolder());
    SavePassFileToZip(Current.LocalFileName, Current.Key, *db);

    // Stopping also gives the port free for the second server, which is started on it while this
    // stopped object still exists.
    server->Stop();
    TMemoryStream lost;
    EXPECT_FALSE(Dbs->Download("team.pswd", lost));

    TCurFile offline;
    offline.LocalFileName = Current.LocalFileName;
    auto local = Dbs->OpenOfflineFile(offline);
    ASSERT_TRUE(local);
    TOfflineRecorder journal;
    journal.InitDB(offline.LocalFileName);
    TInfo2Item* mail = local->Passwords.Find("Mail");
    ASSERT_TRUE(mail);
    // Entries are recognized on both sides by fingerprint. They are noted here because the entries
    // are about to be changed or deleted, and the checks at the end need them.
    const std::string bankFp = local->Passwords.Find("Bank")->FingerPrint();
    const std::string oldFp = local->Passwords.Find("Old")->FingerPrint();

    TInfo2Item& bank = *local->Passwords.Find("Bank");  // changed
    bank.SetLogin("bank-new");
    bank.SetCDate(Now());
    journal.RecordUpdate(bank);
    TInfo2Item& added = DbAddEntry(mail->SubItems, "Shop");  // created in a folder
    added.SetCDate(Now());
    journal.RecordInsert(added);
    TInfo2Item& folder = DbAddEntry(local->Passwords, "Work", true);  // folder, then an entry in it
    journal.RecordInsert(folder);
    TInfo2Item& inFolder = DbAddEntry(folder.SubItems, "VPN");
    journal.RecordInsert(inFolder);
    TInfo2Item& webmail = *mail->SubItems.Find("Webmail");  // moved to the top
    const std::string webmailFp = webmail.FingerPrint();
    // Moves the entry out of its folder to the top level. The journal only gets an update row, and
    // the move itself shows when the copy is compared with the server's database.
    webmail.SetCollection(&local->Passwords);
    journal.RecordUpdate(webmail);
    mail->ID = "Mail and chat";  // folder renamed
    mail->SetCDate(Now());
    journal.RecordUpdate(*mail);
    // The journal takes the fingerprint alone, since the entry is removed from the copy and can't
    // be looked up there later.
    journal.RecordDelete(oldFp);  // deleted
    local->Passwords.Delete(local->Passwords.IndexOf(local->Passwords.Find("Old")));
    SavePassFileToZip(offline.LocalFileName, offline.Key, *local);
    journal.SaveToFile(offline.LocalFileName);

    server = Start({}, port);
    ASSERT_EQ(server->Port, port);
    ASSERT_TRUE(Dbs->ReconnectToServer());
    TMemoryStream now;
    ASSERT_TRUE(Dbs->Download("team.pswd", now));
    TCurFile serverInfo;
    auto serverDb = Dbs->OpenOnlineFile(serverInfo, now);

    TOfflineRecorder posting;
    posting.InitDB(offline.LocalFileName);
    auto copy = ReadOfflineCopyForSync(offline);
    TServerSync sync(*serverDb, *copy, posting, offline);
    auto rows = sync.Analyse();
    // One row for each journalled change: Bank, Shop, Work, VPN, Webmail, the renamed folder and
    // the deleted entry make 7. The server's entries were not touched meanwhile, so all rows are
    // ticked.
    EXPECT_EQ(rows.size(), 7u);
    for (const auto& row : rows) EXPECT_TRUE(row.Checked) << row.Description;
    TServerRequests serverRequests(*Client);
    serverRequests.SetDatabase({serverDb.get(), "team.pswd", false, nullptr});
    TClientSyncRequests requests(serverRequests);
    EXPECT_TRUE(sync.Post(rows, requests)) << server->Log();
    EXPECT_FALSE(posting.MustPostToServer());
    // Posting changes the state of the journal rows, so the journal counts as modified and has to
    // be saved if that state is to last.
    EXPECT_TRUE(posting.Modified());
    EXPECT_NE(server->Log().find(" offline "), std::string::npos) << "requests carry the journal mark";

    auto result = ReadServerDatabase(Store + "/team.pswd");
    const struct {
        const char* change;
        // Each check looks for the effect of one change in the server's file. The move compares
        // the fingerprint too, which tells the moved entry from a newly created one with the same
        // name.
        std::function<bool(TPassFile&)> applied;
    } cases[] = {
        {"update", [&](TPassFile& d) { return d.FindItem(bankFp) && d.FindItem(bankFp)->GetLogin() == "bank-new"; }},
        {"create in a folder",
         [](TPassFile& d) { return d.Passwords.Find("Mail and chat") && d.Passwords.Find("Mail and chat")->SubItems.Find("Shop"); }},
        {"folder and its entry",
         [](TPassFile& d) { return d.Passwords.Find("Work") && d.Passwords.Find("Work")->SubItems.Find("VPN"); }},
        {"move", [&](TPassFile& d) { return d.Passwords.Find("Webmail") && d.Passwords.Find("Webmail")->FingerPrint() == webmailFp; }},
        {"folder update", [](TPassFile& d) { return d.Passwords.Find("Mail and chat") && !d.Passwords.Find("Mail"); }},
        {"delete", [&](TPassFile& d) { return !d.FindItem(oldFp); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.applied(*result)) << c.change;

    // Analysed again against the new server state, nothing is left.
    TMemoryStream again;
    ASSERT_TRUE(Dbs->Download("team.pswd", again));
    auto serverAfter = Dbs->OpenOnlineFile(serverInfo, again);
    TServerSync second(*serverAfter, *copy, posting, offline);
    for (const auto& row : second.Analyse()) EXPECT_FALSE(row.Checked) << row.Description;
}

namespace {

// Requests that fail by name.
struct DbScriptedRequests : IServerSyncRequests {
    std::set<std::string> Failing;
    std::vector<std::string> Sent;
    std::set<std::string> FileNames;  // the database names the requests carried
    bool SendingOffline = false;
    bool Say(const std::string& what, const std::string& fileName) {
        Sent.push_back(what);
        FileNames.insert(fileName);
        return !Failing.count(what);
    }
    bool CreateItem(TInfo2Item*, TInfo2Item& i, const std::string& f) override { return Say("create " + i.ID, f); }
    bool CreateFolder(TInfo2Item*, TInfo2Item& i, const std::string& f) override { return Say("folder " + i.ID, f); }
    bool UpdateItem(TInfo2Item& i, const std::string& f) override { return Say("update " + i.ID, f); }
    bool UpdateFolder(TInfo2Item& i, const std::string& f) override { return Say("props " + i.ID, f); }
    bool MoveItem(TInfo2Item& i, const std::string&, const std::string& f) override { return Say("move " + i.ID, f); }
    bool DeleteItems(const std::vector<std::string>&, const std::string& reason, const std::string& f) override {
        return Say("delete " + reason, f);
    }
    bool CreateDocument(TInfo2Item& i, TStream&, const std::string& f) override { return Say("document " + i.ID, f); }
    void SetSendingOffline(bool s) override { SendingOffline = s; }
};

struct DbSyncFixture {
    TPassFile Server, Local;
    TOfflineRecorder Journal;
    TCurFile Copy;
    // The time of the copy lies between the Now() - 2 of entries from DbAddEntry and the Now() of
    // a change. A server entry dated Now() is therefore newer than the copy, and an untouched one
    // is older.
    DbSyncFixture() { Copy.ServerTime = Now() - 1; }
    // Writes a row straight into the list, without RecordInsert or RecordUpdate, so a test
    // controls how many rows one entry has.
    void Append(TOfflineAction action, const TInfo2Item& item) {
        TOfflineItem* row = Journal.OfflineItems.Add();
        row->Action = action;
        row->GUID = item.FingerPrint();
        row->Time = Now();
    }
    // The same entry on both sides.
    std::pair<TInfo2Item*, TInfo2Item*> Shared(const std::string& name, TInfo2Items* serverList = nullptr,
                                               TInfo2Items* localList = nullptr) {
        // The shared fingerprint makes the two a pair for the analysis, and the equal dates make
        // them unchanged until a test alters one side.
        TInfo2Item& s = DbAddEntry(serverList ? *serverList : Server.Passwords, name);
        TInfo2Item& l = DbAddEntry(localList ? *localList : Local.Passwords, name);
        l.SetFingerPrint(s.FingerPrint());
        l.SetCDate(s.CDate());
        return {&s, &l};
    }
};

}  // namespace

TEST(ServerSync, AnalysisListsWhatStillMeansAChange) {
    // The journal gets six rows: 0 and 1 for Twice, 2 for Raced, 3 for the deletion, 4 and 5 for
    // Fresh. Three remain in the list, as double rows merge and the deletion has nothing left to
    // delete. Twice is on the server already and becomes an update; Fresh is not and stays a
    // creation.
    DbSyncFixture f;
    auto [s1, l1] = f.Shared("Twice");
    l1->SetCDate(Now());
    f.Append(oaCreate, *l1);  // two rows of one entry: only the newer is listed
    f.Append(oaUpdate, *l1);
    auto [s2, l2] = f.Shared("Raced");
    l2->SetCDate(Now());
    s2->SetCDate(Now());  // the server's entry changed after the copy was taken
    f.Journal.RecordUpdate(*l2);
    f.Journal.RecordDelete("{gone-on-server}");
    TInfo2Item& fresh = DbAddEntry(f.Local.Passwords, "Fresh");
    f.Append(oaCreate, fresh);  // made offline, then changed (a journal of two rows): still an addition
    f.Append(oaUpdate, fresh);

    TServerSync sync(f.Server, f.Local, f.Journal, f.Copy);
    auto rows = sync.Analyse();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Description, "Fresh");
    EXPECT_EQ(rows[0].Action, oaCreate);
    EXPECT_TRUE(rows[0].Checked);
    EXPECT_EQ(rows[1].Description, "Raced");
    EXPECT_FALSE(rows[1].Checked) << "the server's newer change is not overwritten unasked";
    EXPECT_EQ(rows[2].Description, "Twice");
    EXPECT_EQ(rows[2].Action, oaUpdate);
    EXPECT_TRUE(rows[2].Checked);
    EXPECT_EQ(f.Journal.OfflineItems.GetItems(3).Status, oiPosted) << "a deletion the server has made already is settled";

    // Posted, each entry's older rows are settled with its newest.
    DbScriptedRequests requests;
    for (auto& row : rows) row.Checked = row.Description != "Raced";
    EXPECT_TRUE(sync.Post(rows, requests));
    // The requests go out in another order than the rows are listed: Twice comes first, as in the
    // journal, and Raced is not sent because it is unticked.
    EXPECT_EQ(requests.Sent, (std::vector<std::string>{"update Twice", "create Fresh"}));
    for (int i : {0, 1, 4, 5}) EXPECT_EQ(f.Journal.OfflineItems.GetItems(i).Status, oiPosted) << i;
    EXPECT_EQ(f.Journal.OfflineItems.GetItems(2).Status, oiPending) << "the unticked row waits";
}

TEST(ServerSync, ARowFailsWhenAnyOfItsRequestsFails) {
    DbSyncFixture f;
    TInfo2Item& sf = DbAddEntry(f.Server.Passwords, "Folder", true);
    TInfo2Item& lf = DbAddEntry(f.Local.Passwords, "Folder", true);
    lf.SetFingerPrint(sf.FingerPrint());
    // The pair shares a fingerprint, but the server has it at the top level and the copy has it in
    // the folder. With the new date, this one journal row needs two requests, a move and an
    // update.
    auto [s, l] = f.Shared("Moved", nullptr, &lf.SubItems);  // moved into the folder and changed
    l->SetCDate(Now());
    f.Journal.RecordUpdate(*l);
    auto [s2, l2] = f.Shared("Plain");
    l2->SetCDate(Now());
    f.Journal.RecordUpdate(*l2);

    TServerSync sync(f.Server, f.Local, f.Journal, f.Copy);
    auto rows = sync.Analyse();
    ASSERT_EQ(rows.size(), 2u);
    DbScriptedRequests requests;
    requests.Failing = {"move Moved"};
    // A copy whose file name carries a digest: the requests name the database as the server does.
    f.Copy.LocalFileName = "/db/Network/" + ServerCopyName("team*1.pswd");
    // The requests must carry the name from this address without its host part, "team*1.pswd", and
    // not the altered file name of the local copy.
    f.Copy.RemoteFileName = "pwds://localhost/team*1.pswd";
    TServerSync sync2(f.Server, f.Local, f.Journal, f.Copy);
    rows = sync2.Analyse();
    EXPECT_FALSE(sync2.Post(rows, requests));
    EXPECT_EQ(requests.FileNames, (std::set<std::string>{"team*1.pswd"}));
    // The failed move stops neither the update of the same entry nor the next row, yet it makes
    // the whole row count as failed and Post return false.
    EXPECT_EQ(requests.Sent, (std::vector<std::string>{"move Moved", "update Moved", "update Plain"}));
    EXPECT_FALSE(requests.SendingOffline) << "the mark ends with the post";
    for (const auto& row : rows) {
        EXPECT_FALSE(row.Checked);
        EXPECT_EQ(row.Status, row.Description == "Moved" ? oiFailed : oiPosted) << row.Description;
    }
    // A failed row no longer counts as waiting to be posted, so a caller can't learn of the
    // failure from MustPostToServer alone and must also look at the result of Post.
    EXPECT_TRUE(f.Journal.MustPostToServer() == false);
    EXPECT_EQ(f.Journal.OfflineItems.GetItems(0).Status, oiFailed);
}
