// The program's server session feeds the window: a notice from another
// client reaches the open server database, and a removal waits while a
// dialog is open.
#include <nlohmann/json.hpp>

#include "ServerWindowTestEnv.h"
#include "gui/MainWindowServices.h"
#include "mainwindow/EntryListModel.h"

#include <QSignalSpy>
#include <QTreeView>
#include "server/ServerSession.h"
#include "server/core/ServerProtocol.h"

namespace {

// The session is reached through a global accessor and outlives the window of a single test, so
// what a test ties to it has to be undone here.
class ServerNotices : public MainWindowTest {
protected:
    void TearDown() override {
        TServerSession& s = ProgramServerSession();
        // The view and database are detached before the base teardown runs, so the session keeps
        // no pointer to either while the fixture is taken apart.
        s.Requests().SetView(nullptr);
        s.Requests().ClearDatabase();
        s.Client().DisconnectFromServer();
        // The test marks a file opened from disk as a server file; the mark is taken back so that
        // the base teardown meets a local file again.
        Window->CurrentFile().Location = flLocal;
        MainWindowTest::TearDown();
    }
};

// Looks at column 0 of the top rows and of their direct children, so an entry nested deeper would
// count as not shown. A row without an item is no match.
bool ShownInList(TfrmPassMain& w, const std::string& fp) {
    auto* m = w.vtEntries->model();
    const auto is = [&](const QModelIndex& row) {
        const TInfo2Item* item = w.Views().EntryModel()->Item(row);
        return item && item->FingerPrint() == fp;
    };
    // Rows may stand below group header rows.
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex top = m->index(r, 0);
        if (is(top)) return true;
        for (int c = 0; c < m->rowCount(top); ++c)
            if (is(m->index(c, 0, top))) return true;
    }
    return false;
}

}  // namespace

TEST_F(ServerNotices, RemovalReachesTheViewsAfterTheDialogCloses) {
    nvtest::TestPki pki;
    // Set before the first connection, so that certificate checks can find the authority that
    // signed the test server's certificate.
    setenv("SSL_CERT_FILE", pki.CaFile.c_str(), 1);
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("team.pswd", "pw", 3), QStringLiteral("pw")));
    // Kept as a string copy, because the entry it comes from is deleted later and the fingerprint
    // is still needed to look for it.
    const std::string gone = Window->WorkingFile()->Passwords[1].FingerPrint();
    const QModelIndex top = w.Views().FindFolderNode(&Window->WorkingFile()->Passwords);
    ASSERT_TRUE(top.isValid());
    w.Views().ShowFolderView(top);
    ASSERT_TRUE(ShownInList(w, gone));
    Window->CurrentFile().Location = flPWDServer;

    nvtest::TestServer server({"--cert", pki.Good, "--key", pki.Key, "--also-user", "bob:pw"});
    w.ServerLink().InstallServerRequests();
    TServerSession& session = ProgramServerSession();
    session.Client().Settings().DiscoveryTimeoutMs = 200;
    ASSERT_TRUE(session.Client().ConnectToServer("localhost", static_cast<uint16_t>(server.Port), "alice", "secret"));
    nvtest::TRefusingPrompts prompts;
    TServerSettings settings;
    settings.DiscoveryTimeoutMs = 200;
    TServerClient bob(settings, {}, &prompts, nullptr);
    ASSERT_TRUE(bob.ConnectToServer("localhost", static_cast<uint16_t>(server.Port), "bob", "pw"));
    // The JSON text carries the notice type and the database name; for a removal, data stays empty
    // and data2 holds the fingerprint. The result speaks for bob's request alone, not for its
    // arrival in the other session.
    const auto push = [&](uint32_t type, const std::string& data, const std::string& data2) {
        TCSDataPacket p;
        p.dwRequestType = 99001;
        SetPacketText(p, nlohmann::json{{"type", type}, {"result", 0}, {"text", "team.pswd"}}.dump());
        SetPacketData(p, data);
        SetPacketData2(p, data2);
        return bob.Request(p);
    };
    // A request names the open database after the window's state.
    ASSERT_TRUE(w.ServerRequests.AddCategory("Work"));
    EXPECT_EQ(session.Requests().Database().File, Window->WorkingFile());
    EXPECT_EQ(session.Requests().Database().Name, "team.pswd");

    // Deleted by another user, the entry is gone for good: the Recycle Bin stays as it was.
    Window->WorkingFile()->RecycleKeepNumber = 1;
    Window->WorkingFile()->TrashCan.Add().ID = "binned";
    {
        TModalDialogScope dialog;
        ASSERT_TRUE(push(rtItemDeleted, {}, gone));
        // Waiting for the queued request proves that the notice has arrived; without it, the
        // checks below could pass merely because nothing had come in yet.
        ASSERT_TRUE(nv::test::WaitUntil([&] { return session.Requests().PendingCount() > 0; }));
        // Two turns of the poll while the dialog is open: the removal still waits.
        QSignalSpy polls(session.TimerPollNVServer(), &QTimer::timeout);
        // The spy is created after the request was queued, so both counted timeouts had a removal
        // they could have applied.
        ASSERT_TRUE(nv::test::WaitUntil([&] { return polls.count() >= 2; }));
        EXPECT_NE(Window->WorkingFile()->Passwords.FindByFinger(gone, true), nullptr);
        EXPECT_TRUE(ShownInList(w, gone));
    }
    // The dialog scope has ended, but the removal needs a later turn of the event loop, hence a
    // wait instead of a direct check.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return !Window->WorkingFile()->Passwords.FindByFinger(gone, true); }));
    EXPECT_FALSE(ShownInList(w, gone));
    // Three entries were written and one removed, which leaves 2.
    EXPECT_EQ(Window->WorkingFile()->Passwords.Count(), 2);
    // A fatal check, since the next line reads index 0.
    ASSERT_EQ(Window->WorkingFile()->TrashCan.Count(), 1);
    EXPECT_EQ(Window->WorkingFile()->TrashCan[0].ID, "binned");
}
