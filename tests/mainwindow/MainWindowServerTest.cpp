// Server databases in the window, against the test server: the database
// opens from the server's stream, a change goes to the server, and giving
// the database up tells the server.
#include <QTest>

#include "ServerWindowTestEnv.h"

namespace {

class ServerDatabase : public ServerWindowTest {
protected:
    void SetUp() override {
        ServerWindowTest::SetUp();
        WriteServerDatabase("team.pswd", {"Mail", "Bank"});
        StartServer();
    }
};

}  // namespace

TEST_F(ServerDatabase, OpensFromTheServerAndSendsItsChanges) {
    TfrmPassMain& w = Open();
    w.ServerLink().InstallServerRequests();
    TServerSession& session = ProgramServerSession();
    TCurFile file;
    file.Location = flPWDServer;
    file.DisplayFileName = file.RemoteFileName = "pwds://localhost/team.pswd";
    w.Opener().OpenFileObject(file);
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(Window->CurrentFile().Location, flPWDServer);
    EXPECT_FALSE(Window->CurrentFile().Offline);
    EXPECT_EQ(ExtractFileDir(Window->CurrentFile().LocalFileName), JoinPath(ExpandPathFromExe(Passwords), "Network"));
    ASSERT_NE(Window->WorkingFile()->Passwords.Find("Bank"), nullptr);

    TInfo2Item& bank = *Window->WorkingFile()->Passwords.Find("Bank");
    bank.SetLogin("new-login");
    ASSERT_TRUE(w.ServerRequests.UpdateItem && w.ServerRequests.UpdateItem(bank));
    EXPECT_NE(Server->Log().find("apply 90369 " + bank.FingerPrint() + " 0"), std::string::npos) << Server->Log();

    // Offline, a move is refused with a message rather than lost.
    Window->CurrentFile().Offline = true;
    session.Requests().SetDatabase({Window->WorkingFile(), "team.pswd", true, nullptr});
    EXPECT_FALSE(w.ServerRequests.MoveItem(bank, Window->WorkingFile()->Passwords.Find("Mail")->SubItems));
    EXPECT_FALSE(w.ServerRequests.LastServerResponse().isEmpty());
    Window->CurrentFile().Offline = false;
    session.Requests().SetDatabase({Window->WorkingFile(), "team.pswd", false, nullptr});

    w.Opener().ClosePasswordFile();
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_NE(Server->Log().find("90164"), std::string::npos) << "the server is told that the database is closed";
}
