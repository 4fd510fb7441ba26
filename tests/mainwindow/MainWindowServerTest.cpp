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
