// The Database Manager's server page against the test server: Open receives
// the database under the wait screen; a refusal shows the reason in the
// active language and leaves the dialog open; New and Delete leave the
// server's databases alone.
#include <QTreeWidget>

#include "DialogScript.h"
#include "ServerWindowTestEnv.h"
#include "gui/Texts.h"
#include "gui/WaitScreen.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"

namespace {

class ManagerServerPage : public ServerWindowTest {
protected:
    void TearDown() override {
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
        CloseWindow();
        DatabaseManagerHooks() = {};
        SetManagerServer(nullptr);
        SetInternetLocations(nullptr);
        ServerWindowTest::TearDown();
    }
    size_t Count(const std::string& line) const {
        const std::string log = Server->Log();
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    // The window over the test server, which holds team.pswd, with the
    // server requests and the Database Manager installed.
    TfrmPassMain& OpenWithTeam() {
        WriteServerDatabase("team.pswd", {"Mail"});
        StartServer();
        TfrmPassMain& w = Open();
        w.ServerLink().InstallServerRequests();
        w.InstallDatabaseManager();
        return w;
    }
    // GetFileFromServer with the message box it shows closed; its text, or empty.
    static QString Refusal(TfrmDatabaseManager& manager, const std::string& name, bool& received) {
        QString shown;
        TDialogScript script;
        script.CloseMessage(&shown);
        received = manager.GetFileFromServer(name);
        return shown;
    }
};

TEST_F(ManagerServerPage, OpenReceivesTheDatabaseOrShowsTheTranslatedRefusal) {
    TfrmPassMain& w = OpenWithTeam();
    TfrmDatabaseManager& manager = DatabaseManagerForm();
    manager.SetActivePage(pgServer);

    bool received = true;
    EXPECT_EQ(Refusal(manager, "team.pswd", received),
              "Unable to receive the database from server. Error: Not connected to server.");
    EXPECT_FALSE(received);
    EXPECT_EQ(Count("90115"), 0u) << "nothing is asked before the sign-in";

    ASSERT_TRUE(ProgramServerSession().LoginToPWDServer(false));
    TLanguageDispatcher::Instance().SetActiveLanguage(langGerman);
    EXPECT_EQ(Refusal(manager, "missing.pswd", received),
              "Die Datenbank konnte nicht vom Server empfangen werden. Fehler: Objekt auf dem Server nicht gefunden.");
    EXPECT_FALSE(received);
    EXPECT_EQ(manager.ServerStream.Size(), 0);

    EXPECT_TRUE(Refusal(manager, "team.pswd", received).isEmpty());
    EXPECT_TRUE(received);
    EXPECT_GT(manager.ServerStream.Size(), 0);
    EXPECT_EQ(Count("90115 team.pswd"), 1u);
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(WaitScreen(), nullptr);

    // The open takes the received database over instead of asking again.
    TCurFile file;
    file.Location = flPWDServer;
    file.DisplayFileName = file.RemoteFileName = "team.pswd";
    w.Opener().OpenFileObject(file);
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(Count("90115 team.pswd"), 1u);
    EXPECT_EQ(manager.ServerStream.Size(), 0);
    w.Opener().acCloseExecute();
    // Nothing is kept for a later open, which asks the server.
    w.Opener().OpenFileObject(file);
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(Count("90115 team.pswd"), 2u);
}

// The server has no request that creates or deletes a database: on its page
// New is off and does nothing, and Delete neither asks nor touches anything.
TEST_F(ManagerServerPage, NewAndDeleteLeaveTheServersDatabasesAlone) {
    OpenWithTeam();
    TfrmDatabaseManager& manager = DatabaseManagerForm();
    ASSERT_TRUE(ProgramServerSession().LoginToPWDServer(false));
    // Enabled on the page before, as the Local page leaves them.
    manager.SetActivePage(pgLocal);
    manager.UpdateActions();
    manager.SetActivePage(pgServer);
    QTreeWidget* list = manager.ListOf(pgServer);
    ASSERT_TRUE(nv::test::WaitUntil([&] { return list->topLevelItemCount() > 0; }));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->topLevelItem(0)->setSelected(true);
    manager.UpdateActions();
    EXPECT_FALSE(manager.acFileNew->isEnabled());

    bool created = false;
    DatabaseManagerHooks().CreateDatabase = [&created](TCurFile&, const std::vector<std::string>&) {
        created = true;
        return true;
    };
    const std::string before = Server->Log();
    TDialogScript script;
    script.Then(dialog_steps::Answer(QMessageBox::Yes));
    manager.acFileNewExecute();
    manager.acFileDeleteExecute();
    EXPECT_FALSE(created);
    EXPECT_EQ(script.Answered(), 0u) << "no question";
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_TRUE(FileExists(JoinPath(Store, "team.pswd")));
    EXPECT_EQ(Server->Log(), before);
}

}  // namespace
