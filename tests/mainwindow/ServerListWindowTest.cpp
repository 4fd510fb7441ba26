// The server's databases in the window, against the test server: the list
// below the folder tree fills after the sign-in and opens by a click, the
// most recent server database reopens online or, with the server away,
// offline after the question; giving a database up deletes the local copies
// the settings do not keep; the window's caption and status panel follow
// its state; entries another user adds reach the folder tree.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "HeldDatabase.h"
#include "ServerWindowTestEnv.h"
#include "base/Stream.h"
#include "database/format/OfflineJournal.h"
#include "database/format/ZipContainer.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "gui/FolderTreeModel.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerDatabases.h"
#include "server/core/ServerRequests.h"

namespace {

// The address form used by the recent list and by a file record. Its last part, team.pswd, is the
// name by which the server, the rows of the list and the local copy know the database.
const char* const kTeam = "pwds://localhost/team.pswd";

// The two databases are in the store before a test starts the server. Tests start it themselves
// because several need their own arguments, and one needs no server at all. The window comes after
// that, through OpenWindow.
class ServerList : public ServerWindowTest {
protected:
    void SetUp() override {
        ServerWindowTest::SetUp();
        WriteServerDatabase("team.pswd", {"Mail", "Bank"});
        WriteServerDatabase("notes.pswd", {"Note"});
    }
    // The window closes first, while the hooks and pointers are still installed. Those and the two
    // settings are global and outlive a test, so a value left here would carry over into the next
    // one.
    void TearDown() override {
        CloseWindow();
        DatabaseManagerHooks() = {};
        SetManagerServer(nullptr);
        SetInternetLocations(nullptr);
        ShowServerFiles = false;
        StoreServerFile = true;
        ServerWindowTest::TearDown();
    }
    // Opens the window and connects its server requests. The Database Manager is not installed
    // here; a test that needs its hooks calls InstallDatabaseManager itself.
    TfrmPassMain& OpenWindow() {
        TfrmPassMain& w = Open();
        w.ServerLink().InstallServerRequests();
        return w;
    }
    // Reads the captions from the model and not from the view, so it also works while the list is
    // hidden. The result keeps the model's order, so comparing it with a QStringList checks the
    // sorting too.
    static QStringList Rows(TfrmPassMain& w) {
        QStringList rows;
        for (int r = 0; r < w.lvServerFile->model()->rowCount(); ++r)
            rows << w.lvServerFile->model()->index(r, 0).data().toString();
        return rows;
    }
    // Gives the first row whose caption matches exactly, or an invalid index when there is none.
    // ClickRow relies on the invalid index to report a missing row.
    static QModelIndex Row(TfrmPassMain& w, const QString& caption) {
        QAbstractItemModel* m = w.lvServerFile->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == caption) return m->index(r, 0);
        return {};
    }
    // Sends a real mouse click to the middle of the row, so the view's own click handling runs.
    // The ASSERT leaves this helper alone: the calling test goes on after a missing row, with the
    // failure recorded.
    static void ClickRow(TfrmPassMain& w, const QString& caption) {
        const QModelIndex row = Row(w, caption);
        ASSERT_TRUE(row.isValid()) << caption.toStdString();
        QTest::mouseClick(w.lvServerFile->viewport(), Qt::LeftButton, {}, w.lvServerFile->visualRect(row).center());
    }
    // Counts how often the text occurs in the server's log up to now. It is a plain substring
    // search that resumes one character after each hit, so a request code and a name together,
    // such as "90115 team.pswd", pick out one kind of request for one database.
    size_t Count(const std::string& line) const {
        const std::string log = Server->Log();
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    // The local copies lie in the Network folder below the password folder. The name is taken as
    // it stands, so a server name that needs a safe form has to go through ServerCopyName first.
    std::string CopyOf(const std::string& name) const {
        return JoinPath(JoinPath(ExpandPathFromExe(Passwords), "Network"), name);
    }
    // Answers and lost connections arrive through the event loop, later than the call that causes
    // them. Tests therefore wait for the visible effect, and must check the result to know whether
    // it came.
    static bool WaitFor(const std::function<bool()>& done) { return nv::test::WaitUntil(done); }
};

}  // namespace

TEST_F(ServerList, FillsAtSignInOpensByClickAndEmptiesOnDisconnect) {
    StartServer();
    ShowServerFiles = true;
    TfrmPassMain& w = OpenWindow();
    TServerSession& session = ProgramServerSession();
    EXPECT_FALSE(session.TimerPollNVServer()->isActive()) << "no poll without a connection";
    ASSERT_TRUE(session.LoginToPWDServer(false));
    EXPECT_TRUE(session.TimerPollNVServer()->isActive());
    // SetUp writes team before notes, so this order shows that the list is sorted by name.
    EXPECT_EQ(Rows(w), (QStringList{"notes.pswd", "team.pswd"}));

    // Sized while it was hidden, the list still gets its height when it shows.
    w.Splitter2->setSizes({w.Splitter2->height(), 0});
    // The open action works on the current row, so the row is selected before the action is
    // triggered.
    w.lvServerFile->setCurrentIndex(Row(w, "team.pswd"));
    w.ServerFileList().acOpenServerFile->trigger();
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(session.Requests().Database().Name, "team.pswd");
    // The list shows which database is open by its current row, which must still be team after the
    // open.
    EXPECT_EQ(w.lvServerFile->currentIndex().data().toString(), QStringLiteral("team.pswd"));
    ASSERT_TRUE(WaitFor([&] { return w.lvServerFile->isVisible(); }));
    EXPECT_GT(w.Splitter2->sizes().value(1), 0);
    EXPECT_TRUE(w.SPanel2->text().startsWith(QStringLiteral("Enterprise Server - [alice] - "))) << w.SPanel2->text().toStdString();

    // The open database, and any row while the lists are busy, open nothing.
    TPassFile* team = Window->WorkingFile();
    ClickRow(w, "team.pswd");
    {
        // The guard marks the lists as busy for as long as it lives. The block ends right after
        // the click, so the later click on notes works again.
        TServerListGuard busy;
        ClickRow(w, "notes.pswd");
    }
    EXPECT_EQ(Window->WorkingFile(), team);
    // The action's download of team is the single one: the click on the open database added none,
    // and the click under the guard never asked for notes.
    EXPECT_EQ(Count("90115 team.pswd"), 1u);
    EXPECT_EQ(Count("90115 notes.pswd"), 0u);

    ClickRow(w, "notes.pswd");
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(session.Requests().Database().Name, "notes.pswd");
    EXPECT_EQ(Count("90164 team.pswd"), 1u) << "the server is told that team is given up";

    // Refresh asks for the server data again; its answer refills both lists.
    w.InstallDatabaseManager();
    // Written while the client is already signed in, so the list still has two rows until the
    // refresh brings the third.
    WriteServerDatabase("added.pswd", {"New"});
    w.ServerFileList().acServerRefresh->trigger();
    ASSERT_TRUE(WaitFor([&] { return Rows(w).size() == 3; }));
    EXPECT_EQ(Rows(w), (QStringList{"added.pswd", "notes.pswd", "team.pswd"}));
    // Refilling the list must not lose the selection: the added row moves notes from the first
    // place to the second, and the current row has to follow it.
    EXPECT_EQ(w.lvServerFile->currentIndex().data().toString(), QStringLiteral("notes.pswd"));

    // The connection is cut at the client, below the window, so the list, the panel and the poll
    // timer have to react to the loss by themselves.
    session.Client().DisconnectFromServer();
    ASSERT_TRUE(WaitFor([&] { return Rows(w).isEmpty(); }));
    EXPECT_TRUE(w.SPanel2->text().startsWith(QStringLiteral("Enterprise Server - Disconnected - ")))
        << w.SPanel2->text().toStdString();
    EXPECT_TRUE(WaitFor([&] { return !session.TimerPollNVServer()->isActive(); }));
}

// The server is given a list of names with rights. It fills two views: the list below the folder
// tree and the server page of the Database Manager.
TEST_F(ServerList, AllowedFilesListFillsBothLists) {
    StartServer({"--allowed-files", "team.pswd=rw;shared.pswd=r"});
    TfrmPassMain& w = OpenWindow();
    TServerSession& session = ProgramServerSession();
    // Without the server data asked for, the list of the allowed files is the one.
    ASSERT_TRUE(session.Client().ConnectToServer("localhost", static_cast<uint16_t>(Server->Port), "alice", "secret"));
    ASSERT_TRUE(WaitFor([&] { return Rows(w).size() == 2; }));
    EXPECT_EQ(Rows(w), (QStringList{"shared.pswd", "team.pswd"}));
    // Sorted by name, shared.pswd comes first although it was given second, so item 0 carries the
    // right "r" in column 1. Column 2 stays empty, since this list supplies a name and a right and
    // nothing more.
    const QTreeWidget* list = DatabaseManagerForm().ListOf(pgServer);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("r"));
    EXPECT_TRUE(list->topLevelItem(0)->text(2).isEmpty());
}

// Goes through one open with the copies kept, then two with them not kept, ended once by closing
// and once by locking. The lock comes last so that the unlock below has a locked program to start
// from.
TEST_F(ServerList, StoreServerFileOffDeletesTheCopyOnCloseAndOnLock) {
    StartServer();
    TfrmPassMain& w = OpenWindow();
    const std::string copy = CopyOf("team.pswd"), flag = CopyOf("team.flg");
    // Builds a fresh record for each open, so nothing from the database closed before, such as its
    // local file name, carries over. The result tells whether a database is open afterwards.
    const auto openTeam = [&] {
        TCurFile file;
        file.Location = flPWDServer;
        file.DisplayFileName = file.RemoteFileName = kTeam;
        w.Opener().OpenFileObject(file);
        return Window->WorkingFile() != nullptr;
    };
    // Kept: the copy is written at the open and stays.
    ASSERT_TRUE(openTeam());
    w.Opener().acCloseExecute();
    EXPECT_TRUE(FileExists(copy));

    // Switched off only after the first open and close, which have shown that the copy stays while
    // the setting is on.
    StoreServerFile = false;
    for (const bool lock : {false, true}) {
        SCOPED_TRACE(lock ? "lock" : "close");
        ASSERT_TRUE(openTeam());
        // The flag file is written by hand so that its removal can be checked: it has to go
        // together with the copy it belongs to.
        TFileStream(flag, fmCreate).WriteBytes("1");
        ASSERT_TRUE(FileExists(copy));
        if (lock)
            w.Lock().acLockExecute();
        else
            w.Opener().acCloseExecute();
        EXPECT_FALSE(Window->WorkingFile());
        EXPECT_FALSE(FileExists(copy));
        EXPECT_FALSE(FileExists(flag));
        // Leaves a file that is no database under the copy's name. The next open, after the close
        // as well as at the unlock, must take the database from the server in spite of it.
        TFileStream(copy, fmCreate).WriteBytes("old copy");
    }
    // Unlocking signs in and opens the database from the server again.
    ASSERT_TRUE(Window->ProgramLocked());
    w.Lock().acUnlockExecute();
    EXPECT_FALSE(Window->ProgramLocked());
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_EQ(Window->CurrentFile().DisplayFileName, kTeam);
    EXPECT_FALSE(Window->CurrentFile().Offline);
}

TEST_F(ServerList, RecentServerDatabaseOpensOnlineElseOfflineAfterTheQuestion) {
    StartServer();
    TfrmPassMain& w = OpenWindow();
    w.Opener().MRUOpenFile(kTeam);
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_FALSE(Window->CurrentFile().Offline);
    // A successful open puts the address at the head of the recent list.
    EXPECT_EQ(RecentFiles[0], kTeam);
    w.Opener().ClosePasswordFile();
    // The server goes away (not a sign-out, which forgets the password).
    Server->Stop();
    // The client notices the stopped server a little later. Opening before that would start from a
    // connection that still counts as alive, not from the lost one this test is about.
    ASSERT_TRUE(WaitFor([] { return !ProgramServerSession().Client().HasConnection(); }));

    // The server cannot be reached: the failure, then the question.
    {
        TDialogScript script;
        // The steps answer the dialogs in the order they appear: the failure message is closed
        // first, then the offline question is cancelled.
        script.Then(Click(QStringLiteral("Close"))).Then(Click(QStringLiteral("Cancel")));
        w.Opener().MRUOpenFile(kTeam);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(Window->WorkingFile()) << "a cancelled question opens nothing";
    }
    {
        TDialogScript script;
        // The second step ticks the box that turns the question off and then confirms. It reports
        // false for a window without that check box, so a different dialog cannot pass for the
        // question.
        script.Then(Click(QStringLiteral("Close"))).Then([](QWidget* box) {
            auto* never = box->findChild<QCheckBox*>(QStringLiteral("VerificationCheckBox"));
            if (!never) return false;
            never->setChecked(true);
            return Click(QStringLiteral("OK"))(box);
        });
        w.Opener().MRUOpenFile(kTeam);
        EXPECT_TRUE(script.Done());
        ASSERT_TRUE(Window->WorkingFile());
        EXPECT_TRUE(Window->CurrentFile().Offline);
        // With the server stopped, the entry can come only from the local copy that the first,
        // online open left behind.
        EXPECT_NE(Window->WorkingFile()->Passwords.Find("Bank"), nullptr);
    }
    // Switched off, the question is not asked again.
    w.Opener().ClosePasswordFile();
    TDialogScript script;
    // One step is enough now: the failure message still appears, but the database must open
    // offline with no second dialog to answer.
    script.Then(Click(QStringLiteral("Close")));
    w.Opener().MRUOpenFile(kTeam);
    EXPECT_TRUE(script.Done());
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_TRUE(Window->CurrentFile().Offline);
}

// Offline, the window's changes reach the copy and its journal even with the
// copies not kept; back online they are posted before the window shows the
// database, which then holds what the server made of them.
TEST_F(ServerList, OfflineChangesArePostedAtTheNextOpenAndShownFromTheServer) {
    WriteServerDatabase("team.pswd", {"Mail", "Bank"}, {"Box"});
    StartServer();
    TfrmPassMain& w = OpenWindow();
    w.Opener().MRUOpenFile(kTeam);
    ASSERT_TRUE(Window->WorkingFile());
    // Taken while Mail still exists. The entry is deleted further down, and the fingerprint is
    // what names it to the server request and in the final check.
    const std::string mailFp = Window->WorkingFile()->Passwords.Find("Mail")->FingerPrint();
    w.Opener().ClosePasswordFile();
    Server->Stop();
    ASSERT_TRUE(WaitFor([] { return !ProgramServerSession().Client().HasConnection(); }));
    {
        TDialogScript script;
        script.Then(Click(QStringLiteral("Close"))).Then(Click(QStringLiteral("OK")));
        w.Opener().MRUOpenFile(kTeam);
        ASSERT_TRUE(script.Done());
    }
    ASSERT_TRUE(Window->WorkingFile());
    ASSERT_TRUE(Window->CurrentFile().Offline);
    // Switched off only once the database is open offline. Had it been off earlier, the close
    // after the online open would have deleted the copy that the offline open needs.
    StoreServerFile = false;
    TInfo2Item& bank = *Window->WorkingFile()->Passwords.Find("Bank");
    bank.SetLogin("bank-offline");
    bank.SetCDate(Now());
    // The request functions are the same ones used online. Without a connection they still have to
    // succeed, and the change goes to the journal.
    ASSERT_TRUE(w.ServerRequests.UpdateItem(bank));
    TInfo2Item& shop = Window->WorkingFile()->Passwords.Add();
    shop.ID = "Shop";
    shop.SetCDate(Now());
    ASSERT_TRUE(w.ServerRequests.CreateItem(nullptr, shop));
    // The request alone does not take the entry out of the window's list, so the test removes it
    // there in the next step.
    ASSERT_TRUE(w.ServerRequests.DeleteItems({mailFp}, "gone"));
    Window->WorkingFile()->Passwords.Delete(Window->WorkingFile()->Passwords.IndexOf(Window->WorkingFile()->Passwords.Find("Mail")));
    // A folder renamed in its tree.
    const QModelIndex box = w.Views().FindFolderNode(&Window->WorkingFile()->Passwords.Find("Box")->SubItems);
    // The rename goes through the tree model, as an edit in the tree does, and not through a
    // request call made by the test. It must reach the journal all the same.
    ASSERT_TRUE(box.isValid());
    ASSERT_TRUE(w.vtFolders->model()->setData(box, QStringLiteral("Crate"), Qt::EditRole));
    w.DatabaseSession().SetModified(true);
    w.Opener().ClosePasswordFile();
    const std::string copy = CopyOf("team.pswd");
    EXPECT_TRUE(CopyHoldsUnpostedChanges(copy)) << "the copy stays with its journal";

    // The server starts again on the same store, where team.pswd still has the state from before
    // the offline changes.
    StartServer();
    {
        TDialogScript script;
        // The posting dialog appears during the open. The step finds its two buttons and leaves
        // the clicks for later, so that it can return first; posting has to come before closing.
        script.Then([](QWidget* box) {
            auto* post = box->findChild<QPushButton*>(QStringLiteral("btnPost"));
            auto* close = box->findChild<QPushButton*>(QStringLiteral("btnClose"));
            if (!post || !close) return false;
            TDialogScript::Later([post, close] {
                post->click();
                close->click();
            });
            return true;
        });
        w.Opener().MRUOpenFile(kTeam);
        EXPECT_TRUE(script.Done());
    }
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_FALSE(Window->CurrentFile().Offline);
    EXPECT_FALSE(CopyHoldsUnpostedChanges(copy));
    TCurFile info;
    info.FileType = ftPSWD;
    // Reads the server's own file from its store, past client and window. The file's information
    // must be loaded first, because the key is derived from the password with its help.
    info.GetInfoFromFile(JoinPath(Store, "team.pswd"));
    auto stored = LoadPassFileFromFile(JoinPath(Store, "team.pswd"), info.KeyFromPassword("secret", nullptr));
    // The same checks run on the server's file and on the window's database. A change that reached
    // one side alone is then reported with its name and the side that lacks it.
    const struct {
        const char* change;
        std::function<bool(TPassFile&)> applied;
    } cases[] = {
        {"update", [](TPassFile& d) { return d.Passwords.Find("Bank") && d.Passwords.Find("Bank")->GetLogin() == "bank-offline"; }},
        {"create", [](TPassFile& d) { return d.Passwords.Find("Shop") != nullptr; }},
        {"delete", [&](TPassFile& d) { return d.FindItem(mailFp) == nullptr; }},
        {"folder rename", [](TPassFile& d) { return d.Passwords.Find("Crate") && !d.Passwords.Find("Box"); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.applied(*stored)) << "server: " << c.change << "\n" << Server->Log();
        EXPECT_TRUE(c.applied(*Window->WorkingFile())) << "window: " << c.change;
    }

    // Refresh downloads the database again, without telling the server it was closed.
    WriteServerDatabase("team.pswd", {"Fresh"});
    // The closes so far are already in the log, so the refresh is judged by the count staying the
    // same and not by its being zero.
    const size_t closes = Count("90164 team.pswd");
    w.Opener().acRefreshExecute();
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_NE(Window->WorkingFile()->Passwords.Find("Fresh"), nullptr);
    EXPECT_EQ(Count("90164 team.pswd"), closes);
}

// A database the server mirrors opens read-only; a server name that is no
// plain file name has its copy, written by the lock, under its safe name.
TEST_F(ServerList, MirrorOpensReadOnlyAndTheLockWritesTheSafeCopy) {
    StartServer({"--metadata", R"({"mirror_status":2})", "--alias", "we*ird.pswd=team.pswd"});
    TfrmPassMain& w = OpenWindow();
    TServerSession& session = ProgramServerSession();
    EXPECT_FALSE(session.ServerDatabaseOpen()) << "nothing for the reconnect timer to do";
    TCurFile file;
    file.Location = flPWDServer;
    // A name the server refuses: its reason, in the download's warning.
    file.DisplayFileName = file.RemoteFileName = "pwds://localhost/missing.pswd";
    {
        // Receives the message text while the script closes the dialog, so the server's refusal
        // can be checked after the open has returned.
        QString text;
        TDialogScript script;
        script.CloseMessage(&text);
        w.Opener().OpenFileObject(file);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to receive the database from server. Error: "))) << text.toStdString();
        EXPECT_FALSE(Window->WorkingFile());
    }
    file.DisplayFileName = file.RemoteFileName = "pwds://localhost/we*ird.pswd";
    w.Opener().OpenFileObject(file);
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_TRUE(session.ServerDatabaseOpen());
    EXPECT_TRUE(Window->CurrentFile().IsReadOnly);
    // The read-only state must reach the database's own three rights as well as the file record;
    // one right left on would fail this line.
    EXPECT_FALSE(Window->WorkingFile()->CanModify || Window->WorkingFile()->CanInsert || Window->WorkingFile()->CanDelete);

    const std::string safe = ServerCopyName("we*ird.pswd");
    EXPECT_EQ(Window->CurrentFile().LocalFileName, CopyOf(safe));
    // The download has already written the copy. It is deleted here, so a copy found after the
    // lock can only have been written by the lock.
    DeleteFile(Window->CurrentFile().LocalFileName);
    w.Lock().acLockExecute();
    ASSERT_TRUE(Window->ProgramLocked());
    // Compares the whole folder and not just one name. This also shows that neither the refused
    // database nor the unsafe name left a file behind.
    std::set<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(JoinPath(ExpandPathFromExe(Passwords), "Network")))
        copies.insert(e.path().filename().string());
    EXPECT_EQ(copies, (std::set<std::string>{safe}));
}

// The daily refresh of another database's copy posts the copy's journal
// silently first, and replaces the copy only then.
TEST_F(ServerList, DailyRefreshPostsACopysJournalBeforeReplacingIt) {
    StartServer();
    TfrmPassMain& w = OpenWindow();
    TServerSession& session = ProgramServerSession();
    // Opening and closing notes once creates the local copy that the next block changes.
    w.Opener().MRUOpenFile("pwds://localhost/notes.pswd");
    ASSERT_TRUE(Window->WorkingFile());
    w.Opener().ClosePasswordFile();
    // What an earlier offline session left in the copy.
    const std::string copy = CopyOf("notes.pswd");
    {
        TCurFile info;
        info.LocalFileName = copy;
        // Opening the copy also puts its key into the record, and the changed database is saved
        // with that same key below.
        auto db = session.Databases().OpenOfflineFile(info);
        TInfo2Item& note = *db->Passwords.Find("Note");
        note.SetLogin("note-offline");
        note.SetCDate(Now());
        SavePassFileToZip(copy, info.Key, *db);
        // The journal goes into the same file as the database, so it is written after the database
        // has been saved there.
        TOfflineRecorder journal;
        journal.InitDB(copy);
        journal.RecordUpdate(note);
        journal.SaveToFile(copy);
    }
    // Makes team the open database, so that notes is one of the others, and brings the signed-in
    // connection that the refresh needs.
    w.Opener().MRUOpenFile(kTeam);
    ASSERT_TRUE(Window->WorkingFile());
    // No dialog script is set up here, because the posting has to finish without asking the user
    // anything.
    session.Databases().SyncFileWithServer("notes.pswd");
    EXPECT_FALSE(CopyHoldsUnpostedChanges(copy));
    TCurFile info;
    info.FileType = ftPSWD;
    info.GetInfoFromFile(JoinPath(Store, "notes.pswd"));
    auto stored = LoadPassFileFromFile(JoinPath(Store, "notes.pswd"), info.KeyFromPassword("secret", nullptr));
    EXPECT_EQ(stored->Passwords.Find("Note")->GetLogin(), "note-offline") << Server->Log();
    TCurFile copyInfo;
    copyInfo.LocalFileName = copy;
    // Replacing the copy before posting would have brought back the server's old entry, without
    // this login.
    EXPECT_EQ(session.Databases().OpenOfflineFile(copyInfo)->Passwords.Find("Note")->GetLogin(), "note-offline");
}

// Server data without databases: the daily refresh takes the names from the
// list of the allowed files.
TEST_F(ServerList, DailyRefreshTakesTheAllowedFilesWithoutServerData) {
    StartServer({"--server-data", R"({"files":[],"users":[]})", "--allowed-files", "team.pswd=rw;notes.pswd=r"});
    TfrmPassMain& w = OpenWindow();
    TServerSession& session = ProgramServerSession();
    w.Opener().MRUOpenFile(kTeam);
    ASSERT_TRUE(Window->WorkingFile());
    // The list of allowed files arrives on its own after the open. The refresh would find no names
    // if it ran before that.
    ASSERT_TRUE(WaitFor([&] { return session.Requests().AllowedFiles().size() == 2; }));
    // Checks the premise: with databases in the server data, the names would not have to come from
    // the allowed files.
    ASSERT_TRUE(session.Requests().ServerData().ServerFiles.empty()) << Server->Log();
    const std::string notes = CopyOf("notes.pswd");
    ASSERT_FALSE(FileExists(notes));
    // Resets the time of the last check so that the refresh is due at once. The timer's handler is
    // then called directly, with no waiting for the timer.
    AutoSyncServerFilesLastCheck = 0;
    session.TimerAutoSyncTimer();
    // One download each: notes by the refresh, team by the open at the start of the test.
    EXPECT_EQ(Count("90115 notes.pswd"), 1u) << Server->Log();
    EXPECT_EQ(Count("90115 team.pswd"), 1u) << "the open database is not downloaded again";
    EXPECT_TRUE(FileExists(notes));
}

// A change while the connection is lost: one reconnection attempt, then the
// prompt that offers another, and the change ends.
TEST_F(ServerList, LostConnectionEndsAChangeWithTheReconnectPrompt) {
    StartServer();
    TfrmPassMain& w = OpenWindow();
    w.Opener().MRUOpenFile(kTeam);
    ASSERT_TRUE(Window->WorkingFile());
    Server->Stop();
    ASSERT_TRUE(WaitFor([] { return !ProgramServerSession().Client().HasConnection(); }));
    QString title;
    TDialogScript script;
    // Collects the window title and the label texts into one string, separated by "|", so the
    // checks below do not depend on which label holds which sentence. Cancel declines the further
    // attempt.
    script.Then([&title](QWidget* box) {
        if (!box->findChild<QPushButton*>() || box->windowTitle().isEmpty()) return false;
        title = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>()) title += u'|' + label->text();
        return Click(QStringLiteral("Cancel"))(box);
    });
    // Returns only after the prompt has been answered, and false tells the caller that the change
    // must not go on.
    EXPECT_FALSE(w.ServerRequests.EnsureConnected());
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(title.contains(QStringLiteral("Error locking the item."))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Not connected to server."))) << title.toStdString();
    // The declined prompt has to end the reconnecting state as well, not just the change.
    EXPECT_TRUE(ProgramServerSession().Databases().AutoReconnecting() == false);
}

// The server page's switch and the client's offline mode are one.
TEST_F(ServerList, OfflineSwitchIsTheSessionsOfflineMode) {
    TfrmPassMain& w = OpenWindow();
    w.InstallDatabaseManager();
    TServerSession& session = ProgramServerSession();
    TfrmDatabaseManager& manager = DatabaseManagerForm();
    manager.chkOffline->setChecked(true);
    EXPECT_TRUE(session.OfflineMode);
    manager.chkOffline->setChecked(false);
    EXPECT_FALSE(session.OfflineMode);
    // Set by the failure dialog's "Offline Mode": the page shows it.
    session.OfflineMode = true;
    // The mode was set behind the form's back, so the switch is checked only after the page has
    // been shown.
    manager.show();
    EXPECT_TRUE(manager.chkOffline->isChecked());
    manager.hide();
    // The form outlives the test: its switch goes back off with the session's.
    manager.chkOffline->setChecked(false);
    EXPECT_FALSE(session.OfflineMode);
}

TEST_F(ServerList, RecentAddressGivesTheFileTypeByItsExtension) {
    StartServer();
    TfrmPassMain& w = OpenWindow();
    TCurFile chosen;
    // Takes the place of the Database Manager: it keeps the record it is offered and returns
    // false, so nothing is opened and the record can be examined.
    w.Opener().ChooseDatabase = [&chosen](TCurFile& file) {
        chosen = file;
        return false;
    };
    // The type follows from the address alone: .bckx gives ftPSWX, .pswd gives ftPSWD, and an
    // address without an extension falls back to ftPSWE.
    const struct {
        const char* Address;
        TFileType Type;
    } cases[] = {{"pwds://localhost/old.bckx", ftPSWX},
                 {"pwds://localhost/old.pswd", ftPSWD},
                 {"pwds://localhost/plain", ftPSWE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        // The server has no such database: its answer, then the Database Manager on the record.
        TDialogScript script;
        // One click is scripted, for the server's answer. The choice of a database that follows
        // goes to the replaced hook and shows no dialog.
        script.Then(Click(QStringLiteral("OK")));
        w.Opener().MRUOpenFile(c.Address);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(Window->WorkingFile());
        EXPECT_EQ(chosen.DisplayFileName, c.Address);
        EXPECT_EQ(chosen.FileType, c.Type);
        EXPECT_EQ(chosen.Location, flPWDServer);
    }
}

// A second user, bob, sends new entries through the server while the window has the database open.
// The first goes into a level the tree already shows, the second into a folder it does not know
// yet.
TEST_F(ServerList, AddedEntriesRebuildTheirLevelOrTheWholeTree) {
    StartServer({"--also-user", "bob:pw"});
    TfrmPassMain& w = OpenWindow();
    TCurFile file;
    file.Location = flPWDServer;
    file.DisplayFileName = file.RemoteFileName = kTeam;
    w.Opener().OpenFileObject(file);
    ASSERT_TRUE(Window->WorkingFile());
    nvtest::TRefusingPrompts prompts;
    TServerSettings settings;
    settings.DiscoveryTimeoutMs = 200;
    // A second client in the same process with settings of its own, apart from the program's
    // session. It holds a pointer to the prompts, which are declared before it and so outlive it.
    TServerClient bob(settings, {}, &prompts, nullptr);
    ASSERT_TRUE(bob.ConnectToServer("localhost", static_cast<uint16_t>(Server->Port), "bob", "pw"));
    // Wraps the entry in a database of its own and sends that as the packet's data. The text names
    // the kind of change and the database; the second data field is the fingerprint of the parent
    // folder, empty for the top level. The result covers bob's request alone, so the arrival in
    // the window is waited for separately.
    const auto push = [&](uint32_t type, const TInfo2Item& item, const std::string& parent) {
        TPassFile one;
        item.AssignTo(one.Passwords.Add());
        TMemoryStream s;
        one.SaveToStream(s, false, TKey256{});
        TCSDataPacket p;
        p.dwRequestType = 99001;  // the test server pushes it to the other clients
        SetPacketText(p, nlohmann::json{{"type", type}, {"result", 0}, {"text", "team.pswd"}}.dump());
        SetPacketData(p, s.DataString());
        SetPacketData2(p, parent);
        return bob.Request(p);
    };

    // A folder at the top level: that level's node gets it.
    TInfo2Item projects;
    projects.ID = "Projects";
    projects.SetIsGroup(true);
    // A fixed fingerprint, because the entry that arrives in the window is a new object and can be
    // matched to this one only by its fingerprint.
    projects.SetFingerPrint("{44444444-4444-4444-4444-444444444444}");
    ASSERT_TRUE(push(rtCreateFolder, projects, {}));
    ASSERT_TRUE(WaitFor([&] { return Window->WorkingFile()->Passwords.FindByFinger(projects.FingerPrint(), true); }));
    TInfo2Item* added = Window->WorkingFile()->Passwords.FindByFinger(projects.FingerPrint(), true);
    EXPECT_TRUE(w.Views().FindFolderNode(&added->SubItems).isValid());
    // The node of the top level must be open after the update, so that the new folder can be seen.
    EXPECT_TRUE(w.vtFolders->isExpanded(w.Views().FindFolderNode(&Window->WorkingFile()->Passwords)));

    // An entry into a folder the tree does not show yet: the whole tree.
    TInfo2Item& hidden = Window->WorkingFile()->Passwords.Add();
    hidden.ID = "Hidden";
    hidden.SetIsGroup(true);
    // The folder was added to the data directly, past the tree. Without this check the test would
    // not prove that the tree had to be rebuilt.
    ASSERT_FALSE(w.Views().FindFolderNode(&hidden.SubItems).isValid());
    TInfo2Item inside;
    inside.ID = "Inside";
    inside.SetFingerPrint("{55555555-5555-5555-5555-555555555555}");
    ASSERT_TRUE(push(rtCreateItem, inside, hidden.FingerPrint()));
    ASSERT_TRUE(WaitFor([&] { return hidden.SubItems.Count() == 1; }));
    // Both folders must have a node: Hidden, which the rebuild brought in, and Projects, which
    // must not get lost by it.
    EXPECT_TRUE(w.Views().FindFolderNode(&hidden.SubItems).isValid());
    EXPECT_TRUE(w.Views().FindFolderNode(&added->SubItems).isValid());
}

// Sets the window's state by hand for each case, sends the refresh and compares the results. No
// server runs, so the server case has to show the panel as disconnected.
TEST_F(MainWindowTest, StateMessageSetsCaptionAndStatusPanel) {
    ProgramServerSession();  // signed out
    TfrmPassMain& w = Open();
    THeldDatabase db(w.DatabaseSession());
    // The caption is put together from parts: "* " for unsaved changes, "[Read Only] " before the
    // name, then the place in brackets and the mode. The place is the folder for a file on a disk,
    // the host for a server and the service's name for Dropbox. Modes 0, 1 and 2 read Expert,
    // Beginner and Custom.
    const struct {
        bool Open;
        const char* Display;
        TFileLocation Location;
        bool ReadOnly, Changed;
        int Mode;
        const char* Caption;
        const char* Panel;
    } cases[] = {
        {false, "", flLocal, false, false, 0, "Norvane 16 - Expert Mode", ""},
        {true, "/data/family.pswd", flLocal, false, false, 1, "Norvane 16 - family.pswd (/data/) - Beginner Mode",
         "Local system"},
        {true, "/media/stick/go.pswe", flUSB, true, false, 0,
         "Norvane 16 - [Read Only] go.pswe (/media/stick/) - Expert Mode", "USB storage device"},
        {true, "pwds://vault.example/team.pswd", flPWDServer, true, true, 2,
         "* Norvane 16 - [Read Only] team.pswd (Server: pwds://vault.example) - Custom Mode",
         "Enterprise Server - Disconnected - "},
        {true, "Dropbox://shared.pswe", flDropbox, false, true, 0, "* Norvane 16 - shared.pswe (Dropbox) - Expert Mode",
         "Dropbox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        db.SetOpen(c.Open);
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().DisplayFileName = c.Display;
        Window->CurrentFile().Location = c.Location;
        Window->CurrentFile().IsReadOnly = c.ReadOnly;
        Mode = c.Mode;
        w.DatabaseSession().SetModified(c.Changed);
        w.WMRefreshState();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Caption));
        // An open database is checked by the start of the text, since more may follow. For a
        // closed one the expected text is empty, and every text starts with an empty one, so that
        // case needs its own check.
        if (c.Open)
            EXPECT_TRUE(w.SPanel2->text().startsWith(QString::fromUtf8(c.Panel))) << w.SPanel2->text().toStdString();
        else
            EXPECT_TRUE(w.SPanel2->text().isEmpty());
    }
    // The last case leaves the database open and changed. Mode and the current file are shared
    // with other tests and go back to their starting values.
    w.DatabaseSession().SetModified(false);
    db.SetOpen(false);
    Window->CurrentFile() = TCurFile{};
    Mode = 0;
}

TEST_F(MainWindowTest, ReleaseDeletesOnlyTheLocalCopiesTheSettingsDoNotKeep) {
    TfrmPassMain& w = Open();
    const std::string folder = Dir / "copies";
    ForceDirectories(folder);
    // For the internet and cloud places AutoDelete decides, for the server Store does, the other
    // way round. The first two rows set both alike, so following Store there would give the
    // opposite result. In the local row both settings speak for deleting, and the file must still
    // stay.
    const struct {
        TFileLocation Location;
        const char* Display;
        bool AutoDelete, Store, Deleted;
    } cases[] = {
        {flInternet, "https://files.example.org/db.pswd", true, true, true},
        {flInternet, "https://files.example.org/db.pswd", false, false, false},
        {flDropbox, "Dropbox://db.pswe", true, true, true},
        {flHiDrive, "HiDrive://db.pswe", false, true, false},
        {flPWDServer, "pwds://vault/db.pswe", true, false, true},
        {flPWDServer, "pwds://vault/db.pswe", false, true, false},
        {flLocal, "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Display);
        const std::string local = JoinPath(folder, "db.pswe"), flag = JoinPath(folder, "db.flg");
        // Both files are written anew for each case, since the case before may have deleted them.
        TFileStream(local, fmCreate).WriteBytes("copy");
        TFileStream(flag, fmCreate).WriteBytes("1");
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().Location = c.Location;
        Window->CurrentFile().LocalFileName = local;
        // A local database is its own display name: never a copy to delete.
        Window->CurrentFile().DisplayFileName = *c.Display ? std::string(c.Display) : local;
        AutoDeleteISFile = c.AutoDelete;
        StoreServerFile = c.Store;
        w.ServerOpener().ReleaseServerFile();
        EXPECT_EQ(!FileExists(local), c.Deleted);
        EXPECT_EQ(!FileExists(flag), c.Deleted);
        // The database being opened keeps its copy whatever the settings say.
        if (c.Deleted) {
            TFileStream(local, fmCreate).WriteBytes("copy");
            // Passing the path of the database about to be opened protects that file, under the
            // same settings that have just deleted it.
            w.ServerOpener().ReleaseServerFile(local);
            EXPECT_TRUE(FileExists(local));
        }
    }
    // A server copy whose journal holds offline changes not yet posted stays.
    const std::string copy = JoinPath(folder, "team.pswe");
    // An empty database and a journal with one added entry make up the smallest copy with unposted
    // changes. The database is saved first, because the journal is added to that file.
    TPassFile db;
    SavePassFileToZip(copy, TKey256{}, db);
    TOfflineRecorder journal;
    TInfo2Item added;
    added.ID = "Added offline";
    journal.RecordInsert(added);
    journal.SaveToFile(copy);
    Window->CurrentFile() = TCurFile{};
    Window->CurrentFile().Location = flPWDServer;
    Window->CurrentFile().LocalFileName = copy;
    Window->CurrentFile().DisplayFileName = "pwds://vault/team.pswe";
    // With this setting a server copy is deleted, as the table has shown, so the journal alone is
    // what keeps this one.
    StoreServerFile = false;
    w.ServerOpener().ReleaseServerFile();
    EXPECT_TRUE(FileExists(copy));

    Window->CurrentFile() = TCurFile{};
    AutoDeleteISFile = true;
    StoreServerFile = true;
}

// The favourites of a server database live beside its local copy: they are
// there again when the database opens again.
TEST_F(ServerList, FavoritesComeBackWithTheDatabase) {
    StartServer();
    ShowServerFiles = true;
    StoreServerFile = true;
    TfrmPassMain& w = OpenWindow();
    ASSERT_TRUE(ProgramServerSession().LoginToPWDServer(false));
    w.lvServerFile->setCurrentIndex(Row(w, "team.pswd"));
    w.ServerFileList().acOpenServerFile->trigger();
    ASSERT_TRUE(Window->WorkingFile());
    TInfo2Item* bank = Window->WorkingFile()->Passwords.Find("Bank");
    ASSERT_TRUE(bank);
    // The pointer belongs to the database that closes when notes opens, so the fingerprint is
    // copied now for the comparison at the end.
    const std::string fp = bank->FingerPrint();
    w.EntryUse().btnFavoriteClick(bank, 0);

    // Opening notes closes team, whose favourites have to be stored by then.
    ClickRow(w, "notes.pswd");
    ASSERT_TRUE(Window->WorkingFile());
    // Favourites belong to one database: the one marked in team must not appear in notes.
    EXPECT_EQ(Window->WorkingFile()->Favorites.Count(), 0);
    ClickRow(w, "team.pswd");
    ASSERT_TRUE(Window->WorkingFile());
    ASSERT_EQ(Window->WorkingFile()->Favorites.Count(), 1);
    EXPECT_EQ(Window->WorkingFile()->Favorites[0], fp);
}
