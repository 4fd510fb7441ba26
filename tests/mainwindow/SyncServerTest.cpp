// A server database synchronised with a local one against the enterprise
// test server: requests that name the other database, a refused row and a
// connection dropped in the middle, with nothing half-applied.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "../server/ServerPeer.h"
#include "TempFolder.h"
#include "base/DateTime.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "mainwindow/SyncServerDatabase.h"
#include "server/ServerSession.h"
#include "session/Session.h"
#include "sync/core/SyncApply.h"
#include "sync/core/SyncRows.h"

using namespace nv;
using namespace nvtest;

namespace {

// The same two fingerprints are used on both sides, so each of these entries has a counterpart in
// the other database. The server is started with the switch to refuse updates of the second.
constexpr const char* kShared = "{11111111-1111-1111-1111-111111111111}";
constexpr const char* kGuarded = "{22222222-2222-2222-2222-222222222222}";

TServerSettings SyncServerSettings() {
    TServerSettings s;
    s.ResponseTimeoutMs = 3000;
    s.ConnectTimeoutMs = 3000;
    s.DiscoveryTimeoutMs = 200;
    return s;
}

TInfo2Item& Put(TPassFile& db, const std::string& id, const std::string& fp, const std::string& pass, TDateTime when) {
    TInfo2Item& item = db.Passwords.Add();
    item.ID = id;
    item.SetFingerPrint(fp);
    item.SetPass(pass);
    item.SetCDate(when);
    return item;
}

// Drops the connection before the given create request goes out.
class TDroppingServerDatabase : public TSyncServerDatabase {
public:
    TDroppingServerDatabase(TServerRequests& r, std::function<void()> drop, int dropAt)
        : TSyncServerDatabase(r, "team"), FDrop(std::move(drop)), FDropAt(dropAt) {}
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        // The count starts at zero, so a drop position of 1 lets the first creation through and
        // cuts the connection ahead of the second. The request is still passed on afterwards, so
        // the failure comes from the real request path, and the equality keeps the drop to a
        // single time.
        if (FCreates++ == FDropAt) FDrop();
        return TSyncServerDatabase::CreateItem(folder, item);
    }

private:
    std::function<void()> FDrop;
    int FDropAt;
    int FCreates = 0;
};

// Sets up two sessions that differ in a known way. The server's team database holds Shared and
// Guarded, ten days old; the local one has both, one day old, and three entries of its own. The
// recommendation therefore points all five rows to the server: two updates and three creations.
class SyncWithServer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SSL_CERT_FILE", Pki.CaFile.c_str(), 1);
        const std::string file = nvtest::TempFolder("db") + "/team.pswx";
        TPassFile db;
        Put(db, "Shared", kShared, "old", Now() - 10);
        Put(db, "Guarded", kGuarded, "old", Now() - 10);
        SavePassFileToFile(file, TCurFile().KeyFromPassword("secret", nullptr), db);
        Server = std::make_unique<TestServer>(std::vector<std::string>{
            "--cert", Pki.Good, "--key", Pki.Key, "--database", "team=" + file, "--refuse-update", kGuarded});
        Session = std::make_unique<TServerSession>(SyncServerSettings(), TWorkstation{}, std::string{},
                                                   std::make_unique<TRefusingPrompts>());
        ASSERT_TRUE(
            Session->Client().ConnectToServer("localhost", static_cast<uint16_t>(Server->Port), "alice", "secret"));
        TMemoryStream stream;
        ASSERT_TRUE(Session->Requests().GetFile("team", stream));
        Other.CurrentFile().Location = flPWDServer;
        Other.CurrentFile().DisplayFileName = "team";
        // The downloaded bytes open with the key the session holds from signing in, so this must
        // follow the login and the download.
        Other.Open(LoadPassFileFromStream(stream, Session->Client().ServerInfo().Key));

        auto open = std::make_unique<TPassFile>();
        Put(*open, "Shared", kShared, "new", Now() - 1);
        Put(*open, "Guarded", kGuarded, "new", Now() - 1);
        Put(*open, "Fresh one", "{33333333-3333-3333-3333-333333333333}", "p1", Now() - 1);
        Put(*open, "Fresh two", "{44444444-4444-4444-4444-444444444444}", "p2", Now() - 1);
        Put(*open, "Fresh three", "{55555555-5555-5555-5555-555555555555}", "p3", Now() - 1);
        Current.CurrentFile().LocalFileName = Local / "open.pswe";
        Current.CurrentFile().FileType = ftPSWE;
        Current.Open(std::move(open));
    }
    void TearDown() override {
        if (Session) Session->Client().DisconnectFromServer();
        Session.reset();
        Server.reset();
    }
    // Takes one synchronisation from comparison to result. The server wrapper is given both to the
    // session and to the remote side, while the current side has none. The rows are built with the
    // server's copy first, but applying them takes the current side first, so the arguments must
    // not be swapped.
    TSyncResult Run(TSyncServerDatabase& named) {
        Other.SetServer(&named);
        TSyncSide remote{Other, &named};
        TSyncSide current{Current};
        std::vector<TSyncRow> rows = BuildSyncRows(*Other.WorkingFile(), *Current.WorkingFile());
        RecommendSyncActions(rows);
        return ApplySyncActions(rows, current, remote);
    }
    // Looks in the client's copy of the server database, not on the server; the result is null
    // when no entry has the fingerprint.
    TInfo2Item* OtherEntry(const std::string& fp) { return Other.WorkingFile()->Passwords.FindByFinger(fp, true); }

    TestPki Pki;
    ::TempFolder Local;
    std::unique_ptr<TestServer> Server;
    std::unique_ptr<TServerSession> Session;
    TSession Other, Current;
};

TEST_F(SyncWithServer, ARefusedRowIsListedAndTheOthersReachTheServer) {
    TSyncServerDatabase named(Session->Requests(), "team");
    const TSyncResult result = Run(named);
    // Five rows go out and the server refuses one: the update of Shared and the three creations
    // make 4.
    EXPECT_EQ(result.CountRemote, 4);
    EXPECT_EQ(result.CountCurrent, 0);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Name, "\\Guarded");
    EXPECT_NE(result.Failures[0].Reason.find("Could not update entry on server."), std::string::npos);
    // The refused entry is as the server keeps it; the accepted ones changed.
    EXPECT_EQ(OtherEntry(kGuarded)->GetPass(), "old");
    EXPECT_EQ(OtherEntry(kShared)->GetPass(), "new");
    EXPECT_NE(OtherEntry("{55555555-5555-5555-5555-555555555555}"), nullptr);
    const std::string log = Server->Log();
    size_t creates = 0;
    // Every request names the other database.
    for (size_t at = 0; (at = log.find("request 90370 team", at)) != std::string::npos; ++at) ++creates;
    EXPECT_EQ(creates, 3u) << log;
    EXPECT_NE(log.find(std::string("request 90369 team ") + kShared), std::string::npos) << log;
}

TEST_F(SyncWithServer, ADroppedConnectionLeavesNoHalfAppliedRow) {
    // The server takes its switch on its next turn: the row waits until the client saw the drop.
    TDroppingServerDatabase dropping(
        Session->Requests(),
        [this] {
            Server->GoOffline();
            // Going offline is asynchronous. Handling incoming data is what lets the client notice
            // the closed connection, and the deadline ends the wait if it does not.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
            while (Session->Client().LoggedOn() && std::chrono::steady_clock::now() < deadline) {
                Session->Client().ProcessIncoming();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        },
        1);
    const TSyncResult result = Run(dropping);
    // The first new entry got through before the drop; every later row failed whole.
    EXPECT_EQ(result.CountRemote, 1);
    ASSERT_EQ(result.Failures.size(), 4u);
    EXPECT_EQ(result.Failures[0].Name, "\\Fresh two");
    EXPECT_EQ(result.Failures[1].Name, "\\Fresh three");
    EXPECT_EQ(result.Failures[2].Name, "\\Shared");
    EXPECT_EQ(result.Failures[3].Name, "\\Guarded");
    EXPECT_NE(OtherEntry("{33333333-3333-3333-3333-333333333333}"), nullptr);
    // A failed creation must not leave its entry in the client's copy, and a failed update must
    // leave the old password there, or the copy would differ from what the server holds.
    EXPECT_EQ(OtherEntry("{44444444-4444-4444-4444-444444444444}"), nullptr);
    EXPECT_EQ(OtherEntry("{55555555-5555-5555-5555-555555555555}"), nullptr);
    EXPECT_EQ(OtherEntry(kGuarded)->GetPass(), "old");
    EXPECT_EQ(OtherEntry(kShared)->GetPass(), "old");
}

}  // namespace
