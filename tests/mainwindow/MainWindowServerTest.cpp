// Server databases in the window, against the test server: the database
// opens from the server's stream, a change goes to the server, and giving
// the database up tells the server.
#include <QTest>

#include <filesystem>

#include "../server/ServerPeer.h"
#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "server/ServerSession.h"

namespace {

class ServerDatabase : public MainWindowTest {
protected:
    static void SetUpTestSuite() {
        Pki = new nvtest::TestPki;
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() { delete Pki; }
    static nvtest::TestPki* Pki;

    void SetUp() override {
        MainWindowTest::SetUp();
        Passwords = Dir / "databases";
        ForceDirectories(Passwords);
        Store = Dir / "server";
        ForceDirectories(Store);
        TPassFile team;
        for (const char* name : {"Mail", "Bank"}) {
            TInfo2Item& e = team.Passwords.Add();
            e.ID = name;
            e.SetCDate(Now() - 1);
        }
        const std::string file = JoinPath(Store, "team.pswd");
        SavePassFileToFile(file, TKey256{}, team);
        TCurFile info;
        info.FileType = ftPSWD;
        info.GetInfoFromFile(file);
        SavePassFileToFile(file, info.KeyFromPassword("secret", nullptr), team);
        Server = std::make_unique<nvtest::TestServer>(
            std::vector<std::string>{"--cert", Pki->Good, "--key", Pki->Key, "--databases", Store});
        TServerSession& session = ProgramServerSession();
        session.Client().Settings().DiscoveryTimeoutMs = 200;
        session.Client().Settings().ResponseTimeoutMs = 5000;
        const int port = Server->Port;
        session.ShowLoginDialog = [port](TServerClient& c) {
            return c.ConnectToServer("localhost", static_cast<uint16_t>(port), "alice", "secret");
        };
    }
    void TearDown() override {
        Window.reset();
        TServerSession& s = ProgramServerSession();
        s.Requests().SetView(nullptr);
        s.Requests().ClearDatabase();
        s.Client().DisconnectFromServer();
        CurrentFile.Location = flLocal;
        Server.reset();
        MainWindowTest::TearDown();
    }
    std::string Store;
    std::unique_ptr<nvtest::TestServer> Server;
};
nvtest::TestPki* ServerDatabase::Pki = nullptr;

}  // namespace

TEST_F(ServerDatabase, OpensFromTheServerAndSendsItsChanges) {
    TfrmPassMain& w = Open();
    w.InstallServerRequests();
    TServerSession& session = ProgramServerSession();
    TCurFile file;
    file.Location = flPWDServer;
    file.DisplayFileName = file.RemoteFileName = "pwds://localhost/team.pswd";
    w.OpenFileObject(file);
    ASSERT_TRUE(WorkingFile);
    EXPECT_EQ(CurrentFile.Location, flPWDServer);
    EXPECT_FALSE(CurrentFile.Offline);
    EXPECT_EQ(ExtractFileDir(CurrentFile.LocalFileName), JoinPath(ExpandPathFromExe(Passwords), "Network"));
    ASSERT_NE(WorkingFile->Passwords.Find("Bank"), nullptr);

    TInfo2Item& bank = *WorkingFile->Passwords.Find("Bank");
    bank.SetLogin("new-login");
    ASSERT_TRUE(w.ServerRequests.UpdateItem && w.ServerRequests.UpdateItem(bank));
    EXPECT_NE(Server->Log().find("apply 90369 " + bank.FingerPrint() + " 0"), std::string::npos) << Server->Log();

    // Offline, a move is refused with a message rather than lost.
    CurrentFile.Offline = true;
    session.Requests().SetDatabase({WorkingFile, "team.pswd", true, nullptr});
    EXPECT_FALSE(w.ServerRequests.MoveItem(bank, WorkingFile->Passwords.Find("Mail")->SubItems));
    EXPECT_FALSE(w.ServerRequests.LastServerResponse().isEmpty());
    CurrentFile.Offline = false;
    session.Requests().SetDatabase({WorkingFile, "team.pswd", false, nullptr});

    w.ClosePasswordFile();
    EXPECT_FALSE(WorkingFile);
    EXPECT_NE(Server->Log().find("90164"), std::string::npos) << "the server is told that the database is closed";
}
