// The program's session applies the removals that waited for a dialog once it closes.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "QtWait.h"
#include "ServerPeer.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "server/ServerSession.h"

using namespace nv;
using namespace nvtest;

namespace {

struct DialogView : IServerDatabaseView {
    // The nv:: is needed: without it the name would find this member and the function would call
    // itself without end. Forwarding to the program's own count lets TModalDialogScope control it.
    int ModalDialogCount() const override { return nv::ModalDialogCount(); }
    void RemovingEntries(const std::vector<std::string>& fps) override { Removed.insert(Removed.end(), fps.begin(), fps.end()); }
    std::vector<std::string> Removed;
};

TServerSettings SessionRequestSettings() {
    return PatientSettings();
}

}  // namespace

// The test does not call ApplyPending or ProcessIncoming for the session. Receiving the notice and
// applying it later are both left to the session's poll timer while WaitUntil lets Qt run.
TEST(ServerSessionRequests, RemovalWaitsForTheOpenDialogThenApplies) {
    TestPki pki;
    setenv("SSL_CERT_FILE", pki.CaFile.c_str(), 1);
    const char* const fp = "{99999999-9999-9999-9999-999999999999}";
    const std::string file = TempFolder("db") + "/team.pswx";
    {
        TPassFile db;
        TInfo2Item& item = db.Passwords.Add();
        item.ID = "Edited";
        item.SetFingerPrint(fp);
        SavePassFileToFile(file, TCurFile().KeyFromPassword("secret", nullptr), db);
    }
    TestServer server({"--cert", pki.Good, "--key", pki.Key, "--database", "team=" + file, "--also-user", "bob:pw"});
    TServerSession session(SessionRequestSettings(), {}, {}, std::make_unique<TRefusingPrompts>());
    DialogView view;
    session.Requests().SetView(&view);
    ASSERT_TRUE(session.Client().ConnectToServer("localhost", static_cast<uint16_t>(server.Port), "alice", "secret"));
    TMemoryStream stream;
    ASSERT_TRUE(session.Requests().GetFile("team", stream));
    // Uses the key the session got from signing in as alice, which shows that it fits the stream.
    auto db = LoadPassFileFromStream(stream, session.Client().ServerInfo().Key);
    session.Requests().SetDatabase({db.get(), "team", false, nullptr});

    TRefusingPrompts prompts;
    TServerClient bob(SessionRequestSettings(), {}, &prompts, nullptr);
    ASSERT_TRUE(bob.ConnectToServer("localhost", static_cast<uint16_t>(server.Port), "bob", "pw"));
    TServerRequests bobs(bob);
    TMemoryStream ignored;
    ASSERT_TRUE(bobs.GetFile("team", ignored));
    // bob's password is not the one the stream was saved with, so his key is worked out from
    // "secret".
    auto bobsDb = LoadPassFileFromStream(ignored, TCurFile().KeyFromPassword("secret", nullptr));
    bobs.SetDatabase({bobsDb.get(), "team", false, nullptr});

    TInfo2Item* edited = db->Passwords.FindByFinger(fp, true);
    {
        // Counts as an open dialog until the end of this block, with no window needed.
        TModalDialogScope dialog;
        ASSERT_TRUE(bobs.DeleteItems({fp}, {}));
        ASSERT_TRUE(nv::test::WaitUntil([&] { return session.Requests().PendingCount() > 0; }));
        ASSERT_EQ(session.Requests().PendingCount(), 1);
        // Two turns of the poll while the dialog is open: the removal still waits.
        QSignalSpy polls(session.TimerPollNVServer(), &QTimer::timeout);
        // Two timeouts after the removal was queued show that polling went on and still left the
        // entry alone.
        ASSERT_TRUE(nv::test::WaitUntil([&] { return polls.count() >= 2; }));
        EXPECT_EQ(db->Passwords.FindByFinger(fp, true), edited);
        EXPECT_TRUE(view.Removed.empty());
    }
    // Leaving the block only lowers the dialog count. A later poll notices this and applies the
    // queue, so the test has to wait for it.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return session.Requests().PendingCount() == 0; }));
    EXPECT_EQ(db->Passwords.FindByFinger(fp, true), nullptr);
    EXPECT_EQ(view.Removed, std::vector<std::string>{fp});
}
