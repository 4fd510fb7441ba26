// The entry commands, the use of entries, the seal query and drag and drop on
// a small tree: A {Bank, Bank (2), Sub {s1}, Doc (document)}, B {}, e1, e2.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

#include <fstream>
#include <functional>
#include <set>

#include "MainWindowTestEnv.h"
#include "base/FilePaths.h"
#include "base/Stream.h"
#include "database/format/EncryptedLists.h"
#include "database/model/AccessRights.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "gui/TaskDialog.h"
#include "gui/WarningStorage.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/SealQuery.h"
#include "platform_desktop/fake/FakeProcessLauncher.h"

namespace {

// Runs the entry commands on a small tree built in memory and checks the tree, the modified flag
// and the requests meant for a server. OpenTree fills an empty database and leaves A, Sub and B
// pointing into it; Show opens a folder and selects rows, and must come before a command because
// the commands work on that selection. Questions and messages are answered by a TDialogScript set
// up beforehand. MakeServerDatabase turns the open database into a server one whose requests are
// lambdas of the test. The drag tests call the handlers directly, and the seal query has its own
// fixture.
class EntryCommands : public MainWindowTest {
protected:
    // Tests rely on the order of creation: at the top A is 0, B 1, e1 2 and e2 3, and in A Bank is
    // 0, Bank (2) 1, Sub 2 and Doc 3. The checks in here are EXPECT ones because ASSERT cannot be
    // used in a function that returns a value.
    TfrmPassMain& OpenTree() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("entries.pswd", "pw", 0), QStringLiteral("pw")));
        TInfo2Items& top = Window->WorkingFile()->Passwords;
        A = &Folder(top, "A");
        // A new entry made in A is expected to take over this category.
        A->Category = "Finance";
        for (const char* name : {"Bank", "Bank (2)"}) Add(A->SubItems, name);
        Sub = &Folder(A->SubItems, "Sub");
        Add(Sub->SubItems, "s1");
        TInfo2Item& doc = Add(A->SubItems, "Doc");
        doc.SetInfoClass(icDocument);
        B = &Folder(top, "B");
        Add(top, "e1");
        Add(top, "e2");
        // The items were added straight to the lists, past the views, so the tree has to be built
        // again before a node can be found for them.
        w.Views().BuildTree();
        w.show();
        w.activateWindow();
        // A widget holds the keyboard focus only while its window is active, and some tests set
        // the focus on the list.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, nv::test::kWaitMs));
        // Comes last, so that a flag found set later was set by the command under test and not by
        // the preparations.
        w.DatabaseSession().SetModified(false);
        return w;
    }
    static TInfo2Item& Folder(TInfo2Items& list, const char* name) {
        TInfo2Item& f = Add(list, name);
        f.SetIsGroup(true);
        return f;
    }
    static TInfo2Item& Add(TInfo2Items& list, const char* name) {
        TInfo2Item& e = list.Add();
        e.ID = name;
        // Seven characters long, which the test of password regeneration counts on.
        e.SetPass("Pw-12ab");
        return e;
    }
    // Gives the names in list order and of this level only, so a comparison also proves the order
    // of the items.
    static std::vector<std::string> Names(const TInfo2Items& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].ID);
        return names;
    }
    // Shows the node's entries and selects the named rows.
    void Show(TfrmPassMain& w, const QModelIndex& node, std::initializer_list<const char*> names = {}) {
        // A failed ASSERT leaves only this helper and not the test that called it; the test goes
        // on, already marked as failed.
        ASSERT_TRUE(node.isValid());
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w.Views().ShowFolderView(node);
        SelectRows(w, names);
    }
    // Selects the named rows of the list as it is shown (also below header rows).
    void SelectRows(TfrmPassMain& w, std::initializer_list<const char*> names) {
        // The rows are added to the selection one at a time, so an earlier selection would
        // otherwise stay and be hit by the command too.
        w.vtEntries->clearSelection();
        auto* m = w.vtEntries->model();
        size_t found = 0;
        const auto select = [&](const QModelIndex& row) {
            // A header row stands for no entry and gives null, which the check in the loop passes
            // over.
            const TInfo2Item* item = w.Views().EntryModel()->Item(row);
            for (const char* name : names)
                if (item && item->ID == name) {
                    w.vtEntries->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    ++found;
                }
        };
        // Two levels are enough: either the entries are the top rows themselves, or they lie
        // directly below header rows.
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex top = m->index(r, 0);
            select(top);
            for (int c = 0; c < m->rowCount(top); ++c) select(m->index(c, 0, top));
        }
        // Each name must match exactly one row. A missing name makes the count too small and a
        // name shown twice makes it too large, so a command never runs on an unintended selection.
        ASSERT_EQ(found, names.size());
    }
    void Show(TfrmPassMain& w, TInfo2Items* list, std::initializer_list<const char*> names = {}) {
        Show(w, w.Views().FindFolderNode(list), names);
    }
    // Every fingerprint of the database once.
    bool FingerPrintsUnique() {
        std::set<std::string> seen;
        bool unique = true;
        // A std::function and not a plain auto lambda, since it has to call itself for the
        // subfolders.
        std::function<void(const TInfo2Items&)> walk = [&](const TInfo2Items& list) {
            for (int i = 0; i < list.Count(); ++i) {
                // insert() reports false for a fingerprint already seen, and &= keeps that false
                // for the rest of the walk.
                unique &= seen.insert(list[i].FingerPrint()).second;
                walk(list[i].SubItems);
            }
        };
        walk(Window->WorkingFile()->Passwords);
        // The bin is walked into the same set, because a deleted entry keeps its fingerprint there
        // and must not share it with one still in the tree.
        walk(Window->WorkingFile()->TrashCan);
        return unique;
    }
    // A database on the enterprise server, with the server's requests recorded.
    void MakeServerDatabase(TfrmPassMain& w) {
        // Only the location changes; the tree and the file on disk stay as they are. A test then
        // sets just the requests its commands are meant to send.
        Window->CurrentFile().Location = flPWDServer;
        w.ServerRequests.EnsureConnected = [] { return true; };
        // Reads ServerAnswer when it is called, so the text shown to the user can be compared with
        // the member.
        w.ServerRequests.LastServerResponse = [this] { return ServerAnswer; };
    }
    // These point into the open database and are good only until the window is reset or the item
    // deleted; OpenTree sets them anew.
    TInfo2Item* A = nullptr;
    TInfo2Item* Sub = nullptr;
    TInfo2Item* B = nullptr;
    QString ServerAnswer = QStringLiteral("Access denied by the server.");
};

TEST_F(EntryCommands, AddOpensTheEditorInTheFolderAndCancelLeavesNothing) {
    TfrmPassMain& w = OpenTree();
    Show(w, &A->SubItems);
    {
        TDialogScript script;
        script.Then([](QWidget* d) {
            auto* form = qobject_cast<TfrmNewModPasswd*>(d);
            if (!form) return false;
            form->edtDescription->setText(QStringLiteral("Mail"));
            // The click ends the dialog, so it is put off until the step has returned.
            TDialogScript::Later([form] { form->btnOK->click(); });
            return true;
        });
        w.EntryCommands().acAddExecute(icPassword);
        EXPECT_TRUE(script.Done());
    }
    TInfo2Item* added = A->SubItems.Find("Mail");
    ASSERT_TRUE(added);
    // The category was not typed in the editor; it comes from folder A.
    EXPECT_EQ(added->Category, "Finance");
    EXPECT_EQ(w.Views().GetSelectedItem(), added);
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // A fingerprint of its own, as every entry of the tree has.
    EXPECT_EQ(Window->WorkingFile()->Passwords.FindByFinger(added->FingerPrint(), true), added);
    EXPECT_FALSE(added->FingerPrint().empty());

    // The first half set the flag; cleared here, it can show that cancelling changes nothing.
    w.DatabaseSession().SetModified(false);
    const int count = A->SubItems.Count();
    {
        TDialogScript script;
        script.Then([](QWidget* d) {
            auto* form = qobject_cast<TfrmNewModPasswd*>(d);
            if (!form) return false;
            TDialogScript::Later([form] { form->btnCancel->click(); });
            return true;
        });
        w.EntryCommands().acAddExecute(icCreditCard);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(A->SubItems.Count(), count);
    EXPECT_FALSE(w.DatabaseSession().Modified());

    // A type the database excludes: nothing at all, no editor.
    Window->WorkingFile()->InfoClasses &= ~(1u << icLicense);
    bool opened = false;
    // The assignment both notes the call and returns true, so an editor opened by mistake would
    // also add its entry and change the count.
    w.EntryCommands().EntryDialogs.NewEntryEditor = [&](TInfo2Item&) { return opened = true; };
    w.EntryCommands().acAddExecute(icLicense);
    EXPECT_FALSE(opened);
    EXPECT_EQ(A->SubItems.Count(), count);
}

TEST_F(EntryCommands, DeleteUsesTheRecycleBinOrAsksByCommandViewAndSetting) {
    // In each row Asks is the opposite of InBin: the question comes just where the entry cannot be
    // brought back. Keep is the number of entries the bin holds, and 0 switches it off.
    struct TCase {
        const char* Name;
        bool Complete;
        int Keep;
        bool FromBin;
        bool Asks;
        bool InBin;  // else gone for good
    };
    const TCase cases[] = {
        {"folder, Del", false, 1000, false, false, true},
        {"folder, Shift+Del", true, 1000, false, true, false},
        {"bin switched off", false, 0, false, true, false},
        {"inside the bin", false, 1000, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmPassMain& w = OpenTree();
        Window->WorkingFile()->RecycleKeepNumber = c.Keep;
        // Taken before the command, because the entry may no longer exist afterwards and index 0
        // then belongs to the next one.
        const std::string fp = A->SubItems[0].FingerPrint();
        if (c.FromBin) {
            // Moves Bank into the bin behind the views' back, hence the new tree before its row is
            // looked up under the bin's node.
            A->SubItems[0].SetCollection(&Window->WorkingFile()->TrashCan);
            w.Views().BuildTree();
            Show(w, w.Views().FindFolderNodeByKind(vkRecycleBin), {"Bank"});
        } else {
            Show(w, &A->SubItems, {"Bank"});
        }
        TDialogScript script;
        QString question;
        if (c.Asks) script.Then(Click(QStringLiteral("Yes"), &question));
        // trigger() does nothing on a disabled action, so the enabled states are brought up to
        // date with the new selection first.
        w.UpdateActions();
        c.Complete ? w.acDeleteComplete->trigger() : w.acDelete->trigger();
        EXPECT_TRUE(script.Done());
        if (c.Asks) {
            EXPECT_EQ(question, QStringLiteral("Are you sure you want to delete permanently these 1 items?"));
        }
        EXPECT_EQ(A->SubItems.FindByFinger(fp, false), nullptr);
        EXPECT_EQ(Window->WorkingFile()->TrashCan.FindByFinger(fp, false) != nullptr, c.InBin);
        EXPECT_TRUE(w.DatabaseSession().Modified());
        // Each case starts with a window and database of its own. From here until the next
        // OpenTree, w, A, Sub and B must not be used.
        Window.reset();
    }
}

TEST_F(EntryCommands, DeletingAFolderWithOneOfItsEntriesSelectedFreesEachOnce) {
    TfrmPassMain& w = OpenTree();
    // With the bin off the items are destroyed at once. Destroying Sub takes s1 with it, so s1
    // must not be destroyed a second time as a selected item of its own.
    Window->WorkingFile()->RecycleKeepNumber = 0;
    // The search results show Sub and s1 inside it side by side.
    w.QuickSearch().edtSearch->setText(QStringLiteral("s"));
    w.QuickSearch().RunQuickSearch();
    ASSERT_EQ(w.Views().CurrentViewKind(), vkSearchResults);
    // Not Show, which would switch to a folder and leave the search results, the one view here
    // that has both rows side by side.
    SelectRows(w, {"Sub", "s1"});
    TDialogScript script;
    script.Then(Click(QStringLiteral("Yes")));
    w.EntryCommands().acDeleteExecute(false);
    EXPECT_TRUE(script.Done());
    // Sub points to a deleted item from here on, so the check goes by the names that remain.
    EXPECT_EQ(Names(A->SubItems), (std::vector<std::string>{"Bank", "Bank (2)", "Doc"}));
    EXPECT_TRUE(w.Views().FindFolderNode(&A->SubItems).isValid());
}

TEST_F(EntryCommands, ServerDeleteWaitsForTheServerAndAFailureKeepsEverything) {
    TfrmPassMain& w = OpenTree();
    MakeServerDatabase(w);
    std::vector<std::string> sent;
    std::string sentReason;
    bool accept = false;
    // Takes the place of the reason dialog and always agrees, so the request is sent with a known
    // reason.
    w.EntryCommands().EntryDialogs.AskReasonForDelete = [](const QString&, std::string& reason) {
        reason = "obsolete";
        return true;
    };
    // Looks at accept when called, so the same request first refuses and later, once the variable
    // is set, accepts.
    w.ServerRequests.DeleteItems = [&](const std::vector<std::string>& fps, const std::string& reason) {
        sent = fps;
        sentReason = reason;
        return accept;
    };
    Show(w, &A->SubItems, {"Bank", "Bank (2)"});
    TDialogScript script;
    QString shown;
    // The single step is the message after the refusal; with a reason asked for, no Yes question
    // comes before it.
    script.Then(Click(QStringLiteral("OK"), &shown));
    w.EntryCommands().acDeleteExecute(false);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sentReason, "obsolete");
    EXPECT_TRUE(shown.contains(ServerAnswer)) << shown.toStdString();
    // Bank, Bank (2), Sub and Doc: a refused request must not take out even one of the two
    // selected rows.
    EXPECT_EQ(A->SubItems.Count(), 4);

    // Accepted while online: the entries stay until the server's notices remove them.
    accept = true;
    Show(w, &A->SubItems, {"Bank"});
    // No script this time: an accepted request shows no message.
    w.EntryCommands().acDeleteExecute(false);
    EXPECT_EQ(A->SubItems.Count(), 4);
    // Nothing goes into the bin locally either, although the entry was deleted without the
    // complete flag.
    EXPECT_EQ(Window->WorkingFile()->TrashCan.Count(), 0);
}

TEST_F(EntryCommands, DuplicateNamesTheCopyUniquelyAndNeedsTheInsertRight) {
    TfrmPassMain& w = OpenTree();
    // A value other than 0, so that the check on the copy proves the count is reset and not merely
    // taken over.
    A->SubItems[0].UsageCount = 7;
    Show(w, &A->SubItems, {"Bank"});
    w.EntryCommands().acDuplicateExecute();
    // Bank (2) is already taken in this folder, so the copy of Bank gets the next free number.
    TInfo2Item* copy = A->SubItems.Find("Bank (3)");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->FingerPrint(), A->SubItems[0].FingerPrint());
    EXPECT_EQ(copy->GetPass(), "Pw-12ab");
    EXPECT_EQ(copy->UsageCount, 0);
    EXPECT_TRUE(w.DatabaseSession().Modified());
    EXPECT_TRUE(FingerPrintsUnique());

    // A document is never duplicated.
    const int count = A->SubItems.Count();
    Show(w, &A->SubItems, {"Doc"});
    w.EntryCommands().acDuplicateExecute();
    EXPECT_EQ(A->SubItems.Count(), count);

    // On the server a refused copy leaves nothing behind.
    MakeServerDatabase(w);
    // The request answers false, and the copy made for it has to be gone again: the count stays at
    // the 5 items there were after the first duplicate.
    w.ServerRequests.CreateItem = [](TInfo2Item*, TInfo2Item&) { return false; };
    Show(w, &A->SubItems, {"Bank"});
    w.EntryCommands().acDuplicateExecute();
    EXPECT_EQ(A->SubItems.Count(), count);
}

TEST_F(EntryCommands, DuplicateNewFolderAndPasteNeedTheInsertRightNotModify) {
    TfrmPassMain& w = OpenTree();
    // Sub may be changed, but nothing may be added to it.
    Window->WorkingFile()->AccessPolicy = true;
    // The denied right counts because AccessPolicy is switched on in the line before; only
    // inserting is denied, so a check for the right to modify would let the three commands
    // through.
    Sub->AccessDenyFlag |= arInsert;
    Add(Window->WorkingFile()->Passwords, "loose");
    w.Views().BuildTree();
    Show(w, &Sub->SubItems, {"s1"});
    TDialogScript script;
    // One message for each refused command: Duplicate, New folder and Paste. Copying from the top
    // level is allowed and shows none, so the script comes out even.
    script.Then(Click(QStringLiteral("OK"))).Then(Click(QStringLiteral("OK"))).Then(Click(QStringLiteral("OK")));
    w.EntryCommands().acDuplicateExecute();
    w.FolderCommands().acAddGroupExecute();
    w.vtEntries->setFocus();
    Show(w, &Window->WorkingFile()->Passwords, {"loose"});
    w.activateWindow();
    // The focus goes to the entry list before the copy, because the row to copy was picked there
    // and not in the tree.
    w.vtEntries->setFocus();
    w.FolderCommands().acCopyExecute();
    Show(w, &Sub->SubItems);
    w.FolderCommands().acPasteExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Names(Sub->SubItems), std::vector<std::string>{"s1"});
    // The flag also stays clear, which shows that nothing was inserted and then taken out again
    // with the database marked as changed.
    EXPECT_FALSE(w.DatabaseSession().Modified());
}

// The icon tools and the editor's viewer reach the open window, and nothing of it outlives the window.
TEST_F(EntryCommands, IconToolsAndTheViewerGoThroughTheWindow) {
    TfrmPassMain& w = OpenTree();
    w.InstallDatabaseDialogs();
    // The editor's dialogs are reached through a function outside the window, and the installation
    // has to fill them in before an editor can show an attachment.
    EXPECT_TRUE(EntryEditorDialogs().ShowAttachment);
    A->SubItems[0].SetURL("https://bank.example/login");
    Show(w, &A->SubItems, {"Bank"});
    // Keeps the host that the window registered; later calls on it act on whatever the window has
    // selected and open at that moment.
    IImagesEditorHost& host = ImagesEditorHost();
    EXPECT_EQ(host.SelectedItemURL(), "https://bank.example/login");
    EXPECT_EQ(host.SmallIconSize(), w.Frame().MainImagesSmall().Size());
    EXPECT_EQ(host.LargeIconSize(), w.Frame().MainImagesLarge().Size());
    EXPECT_FALSE(host.IsServerDatabase());
    EXPECT_FALSE(w.DatabaseSession().Modified());
    host.SetModified();
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // On a server database the icon requests go to the server client; without one they are refused.
    MakeServerDatabase(w);
    EXPECT_TRUE(host.IsServerDatabase());
    TIconItem icon;
    // No AddImage request has been set, and the missing request must give a plain refusal, not a
    // crash or an image added only locally.
    EXPECT_FALSE(host.AddImage(icon));
    int deleted = -1;
    w.ServerRequests.DeleteImage = [&](int index) {
        deleted = index;
        return true;
    };
    // The index has to reach the server's request unchanged, and the request's result comes back
    // as the result of the call.
    EXPECT_TRUE(host.DeleteImage(3));
    EXPECT_EQ(deleted, 3);
    Window.reset();
    // Only the addresses are compared; with the window gone, the old host may no longer be called.
    EXPECT_NE(&ImagesEditorHost(), &host);
}

TEST_F(EntryCommands, MoveStepsOverTheOtherKindAndIsSaved) {
    TfrmPassMain& w = OpenTree();
    // Top level: A, B, e1, e2. e1 up passes B and A (folders) in one step.
    Show(w, &Window->WorkingFile()->Passwords, {"e1"});
    w.EntryCommands().acMoveUpExecute();
    EXPECT_EQ(Names(Window->WorkingFile()->Passwords), (std::vector<std::string>{"e1", "A", "B", "e2"}));
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // The moved entry stays selected, so the next command works on it without another Show.
    EXPECT_EQ(w.Views().GetSelectedItem()->ID, "e1");
    // Down from there: past both folders, and the next entry.
    w.EntryCommands().acMoveDownExecute();
    // From index 0 the entry passes A and B and then e2, ending at index 3. Going past the folders
    // alone would look like no move at all among the entries.
    EXPECT_EQ(Names(Window->WorkingFile()->Passwords), (std::vector<std::string>{"A", "B", "e2", "e1"}));
    w.EntryCommands().acMoveDownExecute();  // already the last
    EXPECT_EQ(Names(Window->WorkingFile()->Passwords), (std::vector<std::string>{"A", "B", "e2", "e1"}));
    EXPECT_TRUE(FingerPrintsUnique());
}

TEST_F(EntryCommands, RegenerateKeepsHistoryAndAServerRefusalRestoresTheWholeEntry) {
    TfrmPassMain& w = OpenTree();
    TInfo2Item& bank = A->SubItems[0];
    TInfo2Item& bank2 = A->SubItems[1];
    // An entry without a password, selected along with Bank, shows that the command skips it and
    // gives it no history.
    bank2.SetPass("");
    Show(w, &A->SubItems, {"Bank", "Bank (2)"});
    {
        TDialogScript script;
        // A single question covers both selected rows.
        script.Then(Click(QStringLiteral("Yes")));
        w.EntryCommands().acRegeneratePasswordExecute();
        EXPECT_TRUE(script.Done());
    }
    const std::string first = bank.GetPass();
    EXPECT_NE(first, "Pw-12ab");
    // The new password is as long as the old one, Pw-12ab with its 7 characters.
    EXPECT_EQ(first.size(), 7u);
    ASSERT_EQ(bank.HistoryItems().Count(), 1);
    EXPECT_EQ(bank.HistoryItems()[0].GetPass(), "Pw-12ab");
    EXPECT_EQ(bank2.HistoryItems().Count(), 0);  // no password: untouched

    // The server refuses the update: every value is back, and the entry is unlocked.
    MakeServerDatabase(w);
    // Author and change date are noted before the refused attempt, as an update would change them
    // together with the password.
    bank.Author = "anna";
    const TDateTime changed = bank.CDate();
    // Goes up with each lock and down with each unlock, so 0 at the end means that no lock was
    // left behind after the failure.
    int locks = 0;
    w.ServerRequests.LockItem = [&](TInfo2Item&) { return ++locks, true; };
    w.ServerRequests.UnlockItem = [&](TInfo2Item&) { return --locks, true; };
    w.ServerRequests.UpdateItem = [](TInfo2Item&) { return false; };
    Show(w, &A->SubItems, {"Bank"});
    TDialogScript script;
    QString shown;
    script.Then(Click(QStringLiteral("Yes"))).Then(Click(QStringLiteral("OK"), &shown));
    w.EntryCommands().acRegeneratePasswordExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(shown, ServerAnswer);
    EXPECT_EQ(bank.GetPass(), first);
    // The one item is from the first, successful change; the item added for the refused one has to
    // be taken out again.
    EXPECT_EQ(bank.HistoryItems().Count(), 1);
    EXPECT_EQ(bank.CDate(), changed);
    EXPECT_EQ(bank.Author, "anna");
    EXPECT_EQ(locks, 0);
}

TEST_F(EntryCommands, OpenItemURLStartsRemoteConnectionsAndRecordsUses) {
    TfrmPassMain& w = OpenTree();
    TInfo2Item& e1 = Window->WorkingFile()->Passwords[2];
    EXPECT_FALSE(w.EntryUse().OpenItemURL(&e1, 0));  // no address: nothing, no use
    EXPECT_EQ(e1.UsageCount, 0);

    auto launcher = std::make_unique<TFakeProcessLauncher>();
    // The ownership goes to the window two lines on, so a plain pointer is kept for looking at
    // what was started.
    TFakeProcessLauncher* fake = launcher.get();
    // The client has to count as installed before a connection is opened, otherwise there is no
    // program to start.
    fake->Installed = {"xfreerdp"};
    w.EntryUse().SetProcessLauncher(std::move(launcher));
    e1.SetInfoClass(icRDP);
    e1.SetURL("desk.example");
    e1.SetLogin("anna");
    // The result is false here as well as without an address, so it does not tell whether
    // something was started; the use count and the fake's list do.
    EXPECT_FALSE(w.EntryUse().OpenItemURL(&e1, 0));
    EXPECT_EQ(e1.UsageCount, 1);
    ASSERT_EQ(fake->Started.size(), 1u);
    EXPECT_EQ(fake->Started[0].Stdin, "Pw-12ab\n");  // the password never goes on the command line
    for (const std::string& arg : fake->Started[0].Args) EXPECT_EQ(arg.find("Pw-12ab"), std::string::npos);
    // The use was counted, yet counting alone does not mark the database as changed.
    EXPECT_FALSE(w.DatabaseSession().Modified());
}

TEST_F(EntryCommands, GrantIsKeptOnlyWhenTheServerTookItAndRevokeTellsItsResult) {
    TfrmPassMain& w = OpenTree();
    MakeServerDatabase(w);
    // Fills in the user as the dialog would and confirms it.
    w.EntryCommands().EntryDialogs.ShowGrantAccess = [](TInfo2Item&, TPWDAccessRights& rights) {
        rights.UserID = "bob";
        return true;
    };
    bool accept = false;
    w.ServerRequests.AddPermission = [&](TInfo2Item&, const TPWDAccessRights&) { return accept; };
    Show(w, &A->SubItems, {"Bank"});
    const int before = Window->WorkingFile()->AccessPermissions.Count();
    {
        TDialogScript script;
        // The refusal is reported in a message, which has to be closed before the command returns.
        script.Then(Click(QStringLiteral("OK")));
        w.EntryCommands().acGrantAccessExecute();
        EXPECT_TRUE(script.Done());
    }
    // The permission must not be in the local list after a refusal, or the window would show a
    // right that the server does not grant.
    EXPECT_EQ(Window->WorkingFile()->AccessPermissions.Count(), before);
    accept = true;
    // Bank is still selected from before. Without a script the accepted request has to pass with
    // no message.
    w.EntryCommands().acGrantAccessExecute();
    ASSERT_EQ(Window->WorkingFile()->AccessPermissions.Count(), before + 1);
    EXPECT_NE(Window->WorkingFile()->AccessPermissions.FindByID("bob"), nullptr);

    std::vector<TInfo2Item*> revoked;
    // Notes the entries sent and refuses, so the command has to show the server's answer after the
    // question is confirmed.
    w.ServerRequests.RevokePermission = [&](const std::vector<TInfo2Item*>& items) {
        revoked = items;
        return false;
    };
    TDialogScript script;
    QString shown;
    script.Then(Click(QStringLiteral("Yes"))).Then(Click(QStringLiteral("OK"), &shown));
    w.EntryCommands().acRevokeAccessExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(revoked.size(), 1u);
    EXPECT_EQ(shown, ServerAnswer);
}

// A host of the test's own: the top bar stops the window's commands, and a document for a
// database of the older format converts the database first and has the caption renewed.
class TRecordingEntryHost : public IEntryCommandsHost {
public:
    // Keeps only a reference to the list, which has to outlive the host; that lets several hosts
    // write into the same record.
    TRecordingEntryHost(std::vector<std::string>& calls, bool topBar) : Calls(calls), TopBar(topBar) {}
    // Fixed when the host is built, so the commands can be tried with the top bar without
    // switching the window itself.
    bool InTopBarMode() const override { return TopBar; }
    void CheckCategory(const std::string& category) override { Calls.push_back("category " + category); }
    void UpdateStatusCounts() override { Calls.push_back("counts"); }
    void UpdateTitle() override { Calls.push_back("title"); }

private:
    std::vector<std::string>& Calls;
    const bool TopBar;
};

TEST_F(EntryCommands, OwnHostSeesTheTopBarStopCommandsAndADocumentConvertTheDatabase) {
    TfrmPassMain& w = OpenTree();
    std::vector<std::string> calls;
    // Builds commands that share the window's session, views and saver and differ only in the
    // host, so they act on the same tree and on the rows that Show selected.
    const auto make = [&](bool topBar) {
        return std::make_unique<TEntryCommands>(
            std::make_unique<TRecordingEntryHost>(calls, topBar), w.DatabaseSession(),
            TEntryCommandParts{w.Views(), w.FolderCommands(), w.Saver(), w.Opener(), w.ServerRequests}, &w,
            w.vtEntries);
    };
    const int count = A->SubItems.Count();
    Show(w, &A->SubItems, {"Bank"});
    make(true)->acDeleteExecute(true);  // no question either
    // Each call uses commands of its own that live for one statement. With no script set up, a
    // question would be left without an answer.
    make(true)->acDuplicateExecute();
    EXPECT_EQ(A->SubItems.Count(), count);
    EXPECT_FALSE(w.DatabaseSession().Modified());

    const std::string document = Dir / "notes.txt";
    std::ofstream(document) << "text";
    // A copy of the path, since the conversion changes the current file to the new name.
    const std::string before = w.CurrentFile().LocalFileName;
    auto commands = make(false);
    commands->EntryDialogs.ChooseDocument = [&] { return QString::fromStdString(document); };
    commands->EntryDialogs.NewDocumentEditor = [](TInfo2Item&) { return true; };
    Show(w, &A->SubItems);
    TDialogScript script;
    QString converted;
    // Yes agrees to the conversion, OK closes the report of its success; only then is the document
    // added.
    script.Then(Click(QStringLiteral("Yes"))).Then(Click(QStringLiteral("OK"), &converted));
    commands->acAddDocumentExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(converted.contains(QStringLiteral("successfully converted"))) << converted.toStdString();
    EXPECT_EQ(w.CurrentFile().FileType, ftPSWE);
    EXPECT_EQ(w.CurrentFile().LocalFileName, ChangeFileExt(before, ".pswe"));
    // The opener keeps its own record of the open file; if it kept the old name, the two would
    // disagree about which file is in use.
    EXPECT_EQ(w.Opener().OpenedFile().LocalFileName, w.CurrentFile().LocalFileName);
    EXPECT_TRUE(FileExists(before));  // the old file stays
    EXPECT_TRUE(FileExists(w.CurrentFile().LocalFileName));
    ASSERT_NE(A->SubItems.Find("notes.txt"), nullptr);
    EXPECT_EQ(A->SubItems.Find("notes.txt")->InfoClass(), icDocument);
    // The list is shared by all the hosts of this test, so a single item also proves that the two
    // commands stopped by the top bar called nothing.
    EXPECT_EQ(calls, std::vector<std::string>{"title"});
}

// ---- the seal query --------------------------------------------------------------

class SealQuery : public MainWindowTest {
protected:
    TInfo2Items List;
    // Members are initialised in the order of declaration, so List has to stand before the entry
    // that is created in it.
    TInfo2Item& Entry = List.Add();
    std::vector<std::string> Calls;
    bool Accept = true;
    // In order: the request for approval with its reason, the breaking of the seal, and the
    // server's last answer. Both requests read Accept when called, so a test can change the
    // outcome while a dialog is open.
    TSealRequests Requests{[this](TInfo2Item&, const std::string& reason) {
                               Calls.push_back("request:" + reason);
                               return Accept;
                           },
                           [this](TInfo2Item&) {
                               Calls.push_back("break");
                               return Accept;
                           },
                           [] { return QStringLiteral("Not approved yet."); }};
};

TEST_F(SealQuery, EachStateShowsItsCardAndOnlyABrokenSealLetsTheEntryBeUsed) {
    {
        TfrmSealQuery frm(Entry, ssSealed, Requests);
        frm.show();
        EXPECT_EQ(frm.CardPanel1->currentWidget(), frm.Card1);
        EXPECT_EQ(frm.bbnOk->text(), QStringLiteral("Request approval"));
        // Without a reason there is nothing to send, so the button stays off until some text is
        // entered.
        EXPECT_FALSE(frm.bbnOk->isEnabled());
        frm.reReasonForAccess->setPlainText(QStringLiteral("audit"));
        EXPECT_TRUE(frm.bbnOk->isEnabled());
        frm.bbnOk->click();
        EXPECT_EQ(frm.result(), mrRetry);  // requested, but not usable yet
        EXPECT_EQ(Calls, std::vector<std::string>{"request:audit"});
    }
    {
        TfrmSealQuery frm(Entry, ssWaiting, Requests);
        frm.show();
        EXPECT_EQ(frm.CardPanel1->currentWidget(), frm.Card2);
        frm.bbnOk->click();
        // While the approval is pending, no click may give mrOk, since that is the result that
        // lets the entry be used.
        EXPECT_NE(frm.result(), mrOk);
    }
    // Approved: a refused break keeps the dialog open with the server's answer, an accepted one closes with OK.
    TfrmSealQuery frm(Entry, ssApproved, Requests);
    frm.show();
    EXPECT_EQ(frm.bbnOk->text(), QStringLiteral("Break seal"));
    // Set after the dialog was built; the request looks at it only at the click.
    Accept = false;
    {
        TDialogScript script;
        QString shown;
        script.Then(Click(QStringLiteral("OK"), &shown));
        frm.bbnOk->click();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, QStringLiteral("Not approved yet."));
        // A refusal must leave the dialog open, so that the same button can be tried again below.
        EXPECT_TRUE(frm.isVisible());
    }
    Accept = true;
    frm.bbnOk->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), mrOk);
}

// ---- drag and drop -----------------------------------------------------------------

TEST_F(EntryCommands, DropsOnTheBinAndFavoritesActAsTheirCommands) {
    TfrmPassMain& w = OpenTree();
    const QModelIndex bin = w.Views().FindFolderNodeByKind(vkRecycleBin);
    const QModelIndex favorites = w.Views().FindFolderNodeByKind(vkFavorites);
    Qt::DropAction effect = Qt::IgnoreAction;

    // Favorites: a copy; the folder among the dragged entries is left out and nothing leaves its folder.
    Show(w, &A->SubItems, {"Bank", "Sub"});
    // The start of the drag takes up the selected rows, so Show has to come first; EndDrag closes
    // each drag before the next one starts.
    w.DragDrop().vtEntriesStartDrag();
    // Answers whether the node takes the drop and sets effect, which the caller shows as copy or
    // move.
    EXPECT_TRUE(w.DragDrop().vtFoldersDragOver(favorites, effect));
    EXPECT_EQ(effect, Qt::CopyAction);
    w.DragDrop().vtFoldersDragDrop(favorites, false);
    w.DragDrop().EndDrag();
    // Two rows were dragged but only Bank is stored, as its fingerprint; Sub is a folder and is
    // skipped.
    ASSERT_EQ(Window->WorkingFile()->Favorites.Count(), 1);
    EXPECT_EQ(Window->WorkingFile()->Favorites[0], A->SubItems[0].FingerPrint());
    EXPECT_EQ(A->SubItems.Count(), 4);

    // The Recycle Bin: the delete command on the selected rows.
    const std::string fp = A->SubItems[0].FingerPrint();
    Show(w, &A->SubItems, {"Bank"});
    w.DragDrop().vtEntriesStartDrag();
    EXPECT_TRUE(w.DragDrop().vtFoldersDragOver(bin, effect));
    EXPECT_EQ(effect, Qt::MoveAction);
    w.DragDrop().vtFoldersDragDrop(bin, false);
    w.DragDrop().EndDrag();
    EXPECT_NE(Window->WorkingFile()->TrashCan.FindByFinger(fp, false), nullptr);
    // Nothing in the bin goes there again.
    Show(w, bin, {"Bank"});
    w.DragDrop().vtEntriesStartDrag();
    EXPECT_FALSE(w.DragDrop().vtFoldersDragOver(bin, effect));
    w.DragDrop().EndDrag();
    EXPECT_TRUE(FingerPrintsUnique());
}

TEST_F(EntryCommands, FoldersMoveIntoOtherFoldersButNeverIntoThemselves) {
    TfrmPassMain& w = OpenTree();
    // Marks the warning about moving folders as ticked, so the drop below goes through without a
    // question; no script stands ready for one.
    Storage->WarningStorage->Warnings()[wiMovingFolders].Checked = true;
    Qt::DropAction effect = Qt::IgnoreAction;
    // A drag from the tree takes the current node, so it is set before the drag starts.
    w.vtFolders->selectionModel()->setCurrentIndex(w.Views().FindFolderNode(&A->SubItems),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w.DragDrop().vtFoldersStartDrag();
    ASSERT_EQ(w.DragDrop().DraggedItems(), std::vector<TInfo2Item*>{A});
    // Sub lies inside A. Taking the drop would make A a descendant of itself and cut both off from
    // the tree.
    EXPECT_FALSE(w.DragDrop().vtFoldersDragOver(w.Views().FindFolderNode(&Sub->SubItems), effect));
    EXPECT_FALSE(w.DragDrop().vtFoldersDragOver(w.Views().FindFolderNode(&A->SubItems), effect));
    const QModelIndex target = w.Views().FindFolderNode(&B->SubItems);
    EXPECT_TRUE(w.DragDrop().vtFoldersDragOver(target, effect));
    w.DragDrop().vtFoldersDragDrop(target, true);
    w.DragDrop().EndDrag();
    // The same item now belongs to B's list; the pointer A stays good because the folder is moved
    // and not copied.
    EXPECT_EQ(A->Collection(), &B->SubItems);
    EXPECT_TRUE(w.DatabaseSession().Modified());
    EXPECT_EQ(w.Views().GetSelectedCollection(), &B->SubItems);

    // Entries dragged onto the folder they are in: refused unless the list is in its own order.
    Show(w, &A->SubItems, {"Bank"});
    w.DragDrop().vtEntriesStartDrag();
    EXPECT_FALSE(w.DragDrop().vtEntriesDragOver(w.Views().EntryModel()->FindEntryNode(&A->SubItems[1]), false));
    // Search results take no drop.
    w.DragDrop().EndDrag();
}

TEST_F(EntryCommands, FavoritesReorderByDropOnlyInTheirOwnOrder) {
    TfrmPassMain& w = OpenTree();
    TInfo2Item& e1 = Window->WorkingFile()->Passwords[2];
    TInfo2Item& e2 = Window->WorkingFile()->Passwords[3];
    // Favorites holds fingerprints and not entries, so its order is independent of where the
    // entries lie in the tree.
    Window->WorkingFile()->Favorites.Add(e1.FingerPrint());
    Window->WorkingFile()->Favorites.Add(e2.FingerPrint());
    const QModelIndex favorites = w.Views().FindFolderNodeByKind(vkFavorites);
    Show(w, favorites, {"e2"});
    // Sorted by description, the rows do not show the stored order, so a drop between them would
    // have no clear meaning; by number they do.
    w.Views().EntryModel()->sort(ecDescription);
    w.DragDrop().vtEntriesStartDrag();
    EXPECT_FALSE(w.DragDrop().vtEntriesDragOver(w.Views().EntryModel()->FindEntryNode(&e1), false));
    w.Views().EntryModel()->sort(ecNumber);
    EXPECT_TRUE(w.DragDrop().vtEntriesDragOver(w.Views().EntryModel()->FindEntryNode(&e1), false));
    w.DatabaseSession().SetModified(false);
    // e2 dropped on e1 takes its place: the stored order e1, e2 becomes e2, e1, and the list shows
    // it at once.
    w.DragDrop().vtEntriesDragDrop(w.Views().EntryModel()->FindEntryNode(&e1), false);
    w.DragDrop().EndDrag();
    EXPECT_EQ(Window->WorkingFile()->Favorites[0], e2.FingerPrint());
    EXPECT_EQ(Window->WorkingFile()->Favorites[1], e1.FingerPrint());
    EXPECT_EQ(w.Views().EntryModel()->Entries().front(), &e2);
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // A server database keeps the new order in the file beside its local copy, as it
    // keeps a favourite dropped on the Favorites node.
    const TCurFile saved = Window->CurrentFile();
    Window->CurrentFile().Location = flPWDServer;
    Window->CurrentFile().LocalFileName = Dir / "server.pswd";
    // Reads the first fingerprint from the list file, whose name is that of the local copy with
    // the extension fav, and gives an empty string when the list has no items.
    const auto stored = [this] {
        TStringList list;
        LoadStringsEncrypted(list, Dir / "server.fav");
        return list.Count() ? list[0] : std::string();
    };
    Show(w, favorites, {"e1"});
    // The stored order has to be the one shown, or the drop would be refused as before.
    w.Views().EntryModel()->sort(ecNumber);
    w.DatabaseSession().SetModified(false);
    w.DragDrop().vtEntriesStartDrag();
    w.DragDrop().vtEntriesDragDrop(w.Views().EntryModel()->FindEntryNode(&e2), false);
    w.DragDrop().EndDrag();
    EXPECT_EQ(Window->WorkingFile()->Favorites[0], e1.FingerPrint());
    EXPECT_EQ(stored(), e1.FingerPrint());
    // The order went into the separate file, so the database itself has nothing to save.
    EXPECT_FALSE(w.DatabaseSession().Modified());

    // e2 is still a favourite from before; with the list empty, finding it in the file proves that
    // this drop stored it.
    Window->WorkingFile()->Favorites.Clear();
    Show(w, &Window->WorkingFile()->Passwords, {"e2"});
    w.DragDrop().vtEntriesStartDrag();
    w.DragDrop().vtFoldersDragDrop(favorites, false);
    w.DragDrop().EndDrag();
    EXPECT_EQ(stored(), e2.FingerPrint());
    Window->CurrentFile() = saved;
}

}  // namespace
