// The command states: which commands the open database, the view, the
// selection and the lock allow.
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

#include <map>

#include "MainWindowTestEnv.h"
#include "gui/Commands.h"
#include "app/SettingsKeys.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"

namespace {

// Builds a small database on disk, opens it in the real window and compares the enabled states of
// named actions with the expected ones. Entries are addressed by fingerprint throughout.
class ActionStates : public MainWindowTest {
protected:
    // Folder "Work" with a login, a document and folder "Sub"; one entry in the Recycle Bin.
    TfrmPassMain& OpenSample() {
        // Both are globals that keep their values between tests, so they are reset before the
        // window opens; grouping or sorting left from an earlier test would change the list.
        g_GroupMode = gmNone;
        SortColumn = kDefaultSortColumns;
        TPassFile db;
        db.Loaded();
        db.KDFType = kdfPBKDF2;
        db.KDFIterations = 1000;
        db.EncType = etAES_CBC;
        TInfo2Item& work = db.Passwords.Add();
        work.SetIsGroup(true);
        work.ID = "Work";
        // Fingerprints are kept instead of references, because db is local to this method and the
        // window loads its own copy of the entries from the file.
        WorkPrint = work.FingerPrint();
        TInfo2Item& login = work.SubItems.Add();
        login.ID = "Login";
        login.SetLogin("me");
        login.SetPass("secret");
        login.SetURL("https://example.org");
        LoginPrint = login.FingerPrint();
        TInfo2Item& doc = work.SubItems.Add();
        doc.ID = "Doc";
        doc.SetInfoClass(icDocument);
        doc.SetPass("x");
        DocPrint = doc.FingerPrint();
        TInfo2Item& sub = work.SubItems.Add();
        sub.SetIsGroup(true);
        sub.ID = "Sub";
        // Gets a login but neither a password nor a URL, which the Recycle Bin expectations depend
        // on.
        TInfo2Item& gone = db.TrashCan.Add();
        gone.ID = "Gone";
        gone.SetLogin("old");
        GonePrint = gone.FingerPrint();
        TCurFile f;
        // The key is derived through f, so its type, salt and iteration count must equal those of
        // db; otherwise the password would not open the saved file.
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        const std::string path = Dir / "states.pswd";
        SavePassFileToFile(path, f.KeyFromPassword("pw", nullptr), db);
        TfrmPassMain& w = Open();
        // The rules, whether or not a command's handler exists yet.
        for (QAction* a : w.EntryActions()) w.ConnectCommand(a, [] {});
        // An EXPECT, because ASSERT macros can't be used in a function that returns a value. Tests
        // therefore assert on WorkingFile themselves before they use the database.
        EXPECT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
        return w;
    }
    // Adds the row of the entry to the list's selection.
    static void AlsoSelect(TfrmPassMain& w, const std::string& fingerPrint) {
        auto* m = static_cast<TEntryListModel*>(w.vtEntries->model());
        // Rows without an entry behind them are skipped. Select without Clear keeps the current
        // selection, so call this after SelectItem, which sets the first entry.
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 0);
            if (m->Item(i) && m->Item(i)->FingerPrint() == fingerPrint)
                w.vtEntries->selectionModel()->select(
                    i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The enabled state of each named command after an idle-time update.
    static std::map<std::string, bool> States(TfrmPassMain& w, const std::vector<const char*>& names) {
        // Rules are evaluated only during an update, so a change made by a test shows up in the
        // actions only after this call.
        w.UpdateActions();
        std::map<std::string, bool> out;
        for (const char* n : names) {
            auto* a = w.findChild<QAction*>(QLatin1String(n));
            // A name that isn't found fails the test here. Otherwise it would count as disabled
            // and satisfy an expectation of false unnoticed.
            EXPECT_TRUE(a) << n;
            out[n] = a && a->isEnabled();
        }
        return out;
    }
    // Gives the same value to each name, as the expected side of a comparison or as a base to
    // change single entries in.
    static std::map<std::string, bool> All(const std::vector<const char*>& names, bool value) {
        std::map<std::string, bool> out;
        for (const char* n : names) out[n] = value;
        return out;
    }
    std::string WorkPrint, LoginPrint, DocPrint, GonePrint;
};

using Names = std::vector<const char*>;

// These are object names, looked up with findChild, so renaming an action means changing its
// string here too.
const Names kEntryCommands = {"acDelete", "acModify", "acAdd", "acAddGroup", "acImportList", "acPaste",
                              "acCopy", "acCut", "acDuplicate", "acRegeneratePassword", "acChangeType",
                              "acPrintPassword", "acCopyUserToClip", "acCopyPassToClip", "acCopyURLToClip",
                              "acOpenURL", "acAutoCompletion", "acProtectedLogin", "acCopyTAN",
                              "acAddToFavorites", "acRestoreFromBin", "acAnalyzePasswords", "acLock",
                              "acSaveList", "acSynchronize", "acTopBar"};

TEST_F(ActionStates, WithoutADatabaseOnlyTheLockedCommandsStayOn) {
    TfrmPassMain& w = Open();
    // With handlers connected, a disabled command can only be the result of its rule and not of a
    // missing handler.
    for (QAction* a : w.EntryActions()) w.ConnectCommand(a, [] {});
    EXPECT_EQ(States(w, kEntryCommands), All(kEntryCommands, false));
    EXPECT_EQ(States(w, {"acClose", "acUnlock"}), All({"acClose", "acUnlock"}, false));
    // Sets the lock flag alone, with no database loaded: closing and unlocking become available,
    // while the options stay off.
    Window->DatabaseSession().SetLocked(true);
    EXPECT_EQ(States(w, {"acClose", "acUnlock", "acOptions"}),
              (std::map<std::string, bool>{{"acClose", true}, {"acUnlock", true}, {"acOptions", false}}));
    // Undone so that the window is torn down in the unlocked state it started with.
    Window->DatabaseSession().SetLocked(false);
}

TEST_F(ActionStates, FollowTheViewAndTheSelection) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    const Names names = {"acDelete", "acRestoreFromBin", "acAdd", "acAddGroup", "acPaste", "acImportList",
                         "acCopy", "acCut", "acDuplicate", "acRegeneratePassword", "acChangeType",
                         "acPrintPassword", "acAddToFavorites", "acCopyUserToClip", "acCopyPassToClip",
                         "acOpenURL", "acCreateShellLink", "acProtectedLogin", "acModify"};
    using S = std::map<std::string, bool>;
    // Lists only the commands that should be on; the others in names must then be off. The first
    // use below names 17 of the 19, which leaves acRestoreFromBin and acPaste as the ones required
    // to be off.
    auto expect = [&](std::initializer_list<const char*> on) {
        S out = All(names, false);
        for (const char* n : on) out[n] = true;
        return out;
    };

    // One login in a folder.
    w.Views().SelectItem(WorkPrint, LoginPrint);
    EXPECT_EQ(States(w, names),
              expect({"acDelete", "acAdd", "acAddGroup", "acImportList", "acCopy", "acCut", "acDuplicate",
                      "acRegeneratePassword", "acChangeType", "acPrintPassword", "acAddToFavorites",
                      "acCopyUserToClip", "acCopyPassToClip", "acOpenURL", "acCreateShellLink",
                      "acProtectedLogin", "acModify"}));

    // A document can be neither copied, duplicated nor get a new password.
    w.Views().SelectItem(WorkPrint, DocPrint);
    // Cutting stays available for a document although copying doesn't, so the two rules can't be
    // merged.
    const S doc = States(w, {"acCopy", "acDuplicate", "acRegeneratePassword", "acCut"});
    EXPECT_EQ(doc, (S{{"acCopy", false}, {"acDuplicate", false}, {"acRegeneratePassword", false}, {"acCut", true}}));

    // Two entries: the single-entry commands go off, the others stay.
    w.Views().SelectItem(WorkPrint, LoginPrint);
    // The order counts: SelectItem selects the login alone, then the document's row is added. The
    // count is asserted first, so a failed selection isn't mistaken for a wrong rule.
    AlsoSelect(w, DocPrint);
    ASSERT_EQ(w.Views().SelectedEntryCount(), 2);
    const S two = States(w, {"acDuplicate", "acCopyUserToClip", "acCopyPassToClip", "acOpenURL", "acProtectedLogin",
                             "acDelete", "acModify", "acCut", "acCopy"});
    EXPECT_EQ(two, (S{{"acDuplicate", false}, {"acCopyUserToClip", false}, {"acCopyPassToClip", false},
                      {"acOpenURL", false}, {"acProtectedLogin", false}, {"acDelete", true}, {"acModify", true},
                      {"acCut", true}, {"acCopy", true}}));

    // The Recycle Bin: delete and restore, nothing that adds or copies.
    w.Views().SelectItem(RecycleBinNodeID, GonePrint);
    ASSERT_EQ(w.Views().CurrentViewKind(), int(vkRecycleBin));
    // The entry has a login but no password or URL: acCopyUserToClip is expected on,
    // acCopyPassToClip and acOpenURL off.
    EXPECT_EQ(States(w, names), expect({"acDelete", "acRestoreFromBin", "acModify", "acCopyUserToClip"}));

    // Paste waits for copied entries.
    w.Views().SelectItem(WorkPrint, LoginPrint);
    EXPECT_FALSE(States(w, {"acPaste"})["acPaste"]);
    // Fills the copy list directly, so the paste rule is tested apart from the copy command. The
    // pointer refers to an entry owned by the open file.
    w.FolderCommands().FCopyItems.push_back(Window->WorkingFile()->FindItem(LoginPrint));
    EXPECT_TRUE(States(w, {"acPaste"})["acPaste"]);
    // A running paste blocks another one even though there are entries to paste.
    w.FolderCommands().PasteRunning = true;
    EXPECT_FALSE(States(w, {"acPaste"})["acPaste"]);
    w.FolderCommands().PasteRunning = false;
    // Emptied before the test ends, so no pointer into the file stays in the window's copy list.
    w.FolderCommands().FCopyItems.clear();
}

TEST_F(ActionStates, ACommandWithoutItsHandlerStaysOff) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("plain.pswd", "pw", 1), QStringLiteral("pw")));
    // A command whose rule allows it, before and after its handler is connected.
    QAction* a = w.Commands().Add({"acPendingTest"}).Action();
    // The rule is constantly true, which leaves the handler as the only difference between the two
    // checks. Each needs its own UpdateActions, since neither state is worked out before that.
    w.Commands().SetEnableRule(a, [] { return true; });
    w.UpdateActions();
    EXPECT_FALSE(a->isEnabled());
    w.ConnectCommand(a, [] {});
    w.UpdateActions();
    EXPECT_TRUE(a->isEnabled());
}

TEST_F(ActionStates, DatabaseRightsDecideSavingPrintingAndSynchronising) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    w.Views().SelectItem(WorkPrint, LoginPrint);
    const Names names = {"acSaveList", "acPrintPassword", "acSynchronize", "acChangeListAccessKey"};
    EXPECT_EQ(States(w, names), All(names, true));
    // Taking away all rights switches off saving, printing and synchronising, but not changing the
    // access key; that one depends on CanModify, cleared next.
    Window->WorkingFile()->AccessRights = 0;
    EXPECT_EQ(States(w, names), (std::map<std::string, bool>{{"acSaveList", false},
                                                              {"acPrintPassword", false},
                                                              {"acSynchronize", false},
                                                              {"acChangeListAccessKey", true}}));
    Window->WorkingFile()->CanModify = false;
    EXPECT_FALSE(States(w, {"acChangeListAccessKey"})["acChangeListAccessKey"]);
}

}  // namespace

namespace {

// A context menu hides its unavailable items, never the commands themselves,
// and shows them again once they are available.
TEST_F(ActionStates, TreeMenusHideUnavailableItemsOnly) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    // With an empty fingerprint for the entry, this selects just the folder.
    w.Views().SelectItem(WorkPrint, "");
    // Menu items are actions of their own, named after the menu and the command. That is why one
    // can be hidden while the window's action stays visible.
    auto item = [&](const char* name) { return w.pmGroups->findChild<QAction*>(QLatin1String(name)); };
    QAction* collapse = item("pmGroups_acCollapseAll");
    QAction* expand = item("pmGroups_acExpandAll");
    ASSERT_TRUE(collapse && expand);
    // The folder holds "Sub", so it has a child and can really be collapsed and expanded.
    const QModelIndex node = w.Views().FindFolderNodeByFingerPrint(WorkPrint);
    w.vtFolders->collapse(node);
    // Visibility is worked out when the menu is about to open. Emitting the signal by hand
    // triggers that without showing a menu, and it has to be repeated after each change.
    emit w.pmGroups->aboutToShow();
    EXPECT_FALSE(collapse->isVisible());
    EXPECT_TRUE(expand->isVisible());
    EXPECT_TRUE(w.acCollapseAll->isVisible());  // still there for its key and other menus
    w.vtFolders->expand(node);
    emit w.pmGroups->aboutToShow();
    EXPECT_TRUE(collapse->isVisible());
    EXPECT_FALSE(expand->isVisible());

    // The Recycle Bin's menu offers its commands only while it holds entries.
    QAction* empty = w.pmTrashGroup->findChild<QAction*>(QStringLiteral("pmTrashGroup_acEmptyRecyleBin"));
    ASSERT_TRUE(empty);
    emit w.pmTrashGroup->aboutToShow();
    EXPECT_TRUE(empty->isVisible());
    // The sample's only deleted entry goes, so the same item must now be hidden.
    Window->WorkingFile()->TrashCan.Clear();
    emit w.pmTrashGroup->aboutToShow();
    EXPECT_FALSE(empty->isVisible());
}

}  // namespace

namespace {

TEST_F(ActionStates, SubmenusFollowTheSelectedEntrysTansAndFields) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    TInfo2Item* login = Window->WorkingFile()->FindItem(LoginPrint);
    // Numbers run from 1 to 25 at positions 0 to 24, so a TAN's number is its position plus one.
    for (int i = 1; i <= 25; ++i) login->EditTANs().Add().sNumber = std::to_string(i);
    login->EditTANs()[0].Used = 45000;  // used: left out
    TPswField& pin = login->Fields.Add();
    pin.name = "PIN";
    pin.SetValue("1234");
    TPswField& global = Window->WorkingFile()->GlobalFields.Add();
    global.name = "Company";
    global.SetValue("ACME");
    // Turns a menu into its texts with "-" for a separator, so that order and grouping are
    // compared in one step.
    auto captions = [](QMenu* menu) {
        std::vector<std::string> out;
        for (QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        return out;
    };

    // Selected only after the TANs and fields were added, so the submenus are built from the
    // finished entry.
    w.Views().SelectItem(WorkPrint, LoginPrint);
    // In columns: TAN 21 (position 20) starts the second; the used TAN 1 keeps its position.
    const auto tans = [](QMenu* menu) {
        std::vector<std::string> out;
        for (QToolButton* b : menu->findChildren<QToolButton*>()) {
            const QGridLayout* grid = qobject_cast<QGridLayout*>(b->parentWidget()->layout());
            int row = 0, column = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(b), &row, &column, &rs, &cs);
            // Gives text, column and row, with a star for the checked button: "TAN #2@0,0*" is the
            // active TAN at the top of the first column.
            out.push_back(b->text().toStdString() + "@" + std::to_string(column) + "," + std::to_string(row) +
                          (b->isChecked() ? "*" : ""));
        }
        return out;
    };
    for (QMenu* menu : {static_cast<QMenu*>(w.miActiveTAN), static_cast<QMenu*>(w.miActiveTAN2)}) {
        // The column follows the position and the row counts only what is shown. TAN 1 is left
        // out, so TAN 2 moves up to row 0 and TAN 20 ends at row 18; TAN 21 still opens column 1,
        // and TAN 25 is at row 4. 25 less the used one makes 24 buttons.
        const std::vector<std::string> shown = tans(menu);
        ASSERT_EQ(shown.size(), 24u);
        EXPECT_EQ(shown[0], "TAN #2@0,0*");
        EXPECT_EQ(shown[18], "TAN #20@0,18");
        EXPECT_EQ(shown[19], "TAN #21@1,0");
        EXPECT_EQ(shown[23], "TAN #25@1,4");
    }
    // With TAN 1 used, the first unused one is active, and the title and the command texts name
    // it.
    EXPECT_EQ(w.miActiveTAN->title().toStdString(), "Active TAN (#2)");
    EXPECT_EQ(w.acCopyTAN->text().toStdString(), "Copy TAN #2 to clipboard");
    EXPECT_TRUE(w.acMarkTANasUsed->isEnabled());
    // Button names carry the position counted from zero, one less than the number shown.
    w.miActiveTAN->findChild<QToolButton*>(QStringLiteral("btnTAN5"))->click();  // TAN 6 becomes the active one
    EXPECT_EQ(w.acEditTAN->text().toStdString(), "Edit TAN #6");
    EXPECT_EQ(captions(w.miCustomFields), (std::vector<std::string>{"PIN", "-", "Company"}));

    // An information entry lists only the global fields; no entry: no TANs.
    login->SetInfoClass(icInformation);
    // The entry changed in place while the selection stayed the same, so the menus are updated by
    // hand. "PIN" is still stored in the entry but no longer listed, and the separator goes with
    // it.
    w.EntryList().UpdateMenuItems();
    EXPECT_EQ(captions(w.miCustomFields), (std::vector<std::string>{"Company"}));
    // Here the change of selection alone must update the submenus and commands, without a call to
    // UpdateMenuItems or UpdateActions.
    w.vtEntries->clearSelection();
    EXPECT_TRUE(w.miActiveTAN->isEmpty());
    EXPECT_FALSE(w.acCopyTAN->isEnabled());
    EXPECT_EQ(w.miActiveTAN->title().toStdString(), "Active TAN (N/A)");
}

}  // namespace
