// The command states: which commands the open database, the view, the
// selection and the lock allow.
#include <QItemSelectionModel>
#include <QTreeView>

#include <map>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "mainwindow/EntryListModel.h"

namespace {

class ActionStates : public MainWindowTest {
protected:
    // Folder "Work" with a login, a document and folder "Sub"; one entry in the Recycle Bin.
    TfrmPassMain& OpenSample() {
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
        TInfo2Item& gone = db.TrashCan.Add();
        gone.ID = "Gone";
        gone.SetLogin("old");
        GonePrint = gone.FingerPrint();
        TCurFile f;
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        const std::string path = Dir / "states.pswd";
        SavePassFileToFile(path, f.KeyFromPassword("pw", nullptr), db);
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
        return w;
    }
    // Adds the row of the entry to the list's selection.
    static void AlsoSelect(TfrmPassMain& w, const std::string& fingerPrint) {
        auto* m = static_cast<TEntryListModel*>(w.vtEntries->model());
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 0);
            if (m->Item(i) && m->Item(i)->FingerPrint() == fingerPrint)
                w.vtEntries->selectionModel()->select(
                    i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The enabled state of each named command after an idle-time update.
    static std::map<std::string, bool> States(TfrmPassMain& w, const std::vector<const char*>& names) {
        w.UpdateActions();
        std::map<std::string, bool> out;
        for (const char* n : names) {
            auto* a = w.findChild<QAction*>(QLatin1String(n));
            EXPECT_TRUE(a) << n;
            out[n] = a && a->isEnabled();
        }
        return out;
    }
    static std::map<std::string, bool> All(const std::vector<const char*>& names, bool value) {
        std::map<std::string, bool> out;
        for (const char* n : names) out[n] = value;
        return out;
    }
    std::string WorkPrint, LoginPrint, DocPrint, GonePrint;
};

using Names = std::vector<const char*>;

const Names kEntryCommands = {"acDelete", "acModify", "acAdd", "acAddGroup", "acImportList", "acPaste",
                              "acCopy", "acCut", "acDuplicate", "acRegeneratePassword", "acChangeType",
                              "acPrintPassword", "acCopyUserToClip", "acCopyPassToClip", "acCopyURLToClip",
                              "acOpenURL", "acAutoCompletion", "acProtectedLogin", "acCopyTAN",
                              "acAddToFavorites", "acRestoreFromBin", "acAnalyzePasswords", "acLock",
                              "acSaveList", "acSynchronize", "acTopBar"};

TEST_F(ActionStates, WithoutADatabaseOnlyTheLockedCommandsStayOn) {
    TfrmPassMain& w = Open();
    EXPECT_EQ(States(w, kEntryCommands), All(kEntryCommands, false));
    EXPECT_EQ(States(w, {"acClose", "acUnlock"}), All({"acClose", "acUnlock"}, false));
    ProgramLocked = true;
    EXPECT_EQ(States(w, {"acClose", "acUnlock", "acOptions"}),
              (std::map<std::string, bool>{{"acClose", true}, {"acUnlock", true}, {"acOptions", false}}));
    ProgramLocked = false;
}

TEST_F(ActionStates, FollowTheViewAndTheSelection) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(WorkingFile);
    const Names names = {"acDelete", "acRestoreFromBin", "acAdd", "acAddGroup", "acPaste", "acImportList",
                         "acCopy", "acCut", "acDuplicate", "acRegeneratePassword", "acChangeType",
                         "acPrintPassword", "acAddToFavorites", "acCopyUserToClip", "acCopyPassToClip",
                         "acOpenURL", "acCreateShellLink", "acProtectedLogin", "acModify"};
    using S = std::map<std::string, bool>;
    auto expect = [&](std::initializer_list<const char*> on) {
        S out = All(names, false);
        for (const char* n : on) out[n] = true;
        return out;
    };

    // One login in a folder.
    w.SelectItem(WorkPrint, LoginPrint);
    EXPECT_EQ(States(w, names),
              expect({"acDelete", "acAdd", "acAddGroup", "acImportList", "acCopy", "acCut", "acDuplicate",
                      "acRegeneratePassword", "acChangeType", "acPrintPassword", "acAddToFavorites",
                      "acCopyUserToClip", "acCopyPassToClip", "acOpenURL", "acCreateShellLink",
                      "acProtectedLogin", "acModify"}));

    // A document can be neither copied, duplicated nor get a new password.
    w.SelectItem(WorkPrint, DocPrint);
    const S doc = States(w, {"acCopy", "acDuplicate", "acRegeneratePassword", "acCut"});
    EXPECT_EQ(doc, (S{{"acCopy", false}, {"acDuplicate", false}, {"acRegeneratePassword", false}, {"acCut", true}}));

    // Two entries: the single-entry commands go off, the others stay.
    w.SelectItem(WorkPrint, LoginPrint);
    AlsoSelect(w, DocPrint);
    ASSERT_EQ(w.SelectedEntryCount(), 2);
    const S two = States(w, {"acDuplicate", "acCopyUserToClip", "acCopyPassToClip", "acOpenURL", "acProtectedLogin",
                             "acDelete", "acModify", "acCut", "acCopy"});
    EXPECT_EQ(two, (S{{"acDuplicate", false}, {"acCopyUserToClip", false}, {"acCopyPassToClip", false},
                      {"acOpenURL", false}, {"acProtectedLogin", false}, {"acDelete", true}, {"acModify", true},
                      {"acCut", true}, {"acCopy", true}}));

    // The Recycle Bin: delete and restore, nothing that adds or copies.
    w.SelectItem(RecycleBinNodeID, GonePrint);
    ASSERT_EQ(w.CurrentViewKind(), int(vkRecycleBin));
    EXPECT_EQ(States(w, names), expect({"acDelete", "acRestoreFromBin", "acModify", "acCopyUserToClip"}));

    // Paste waits for copied entries.
    w.SelectItem(WorkPrint, LoginPrint);
    EXPECT_FALSE(States(w, {"acPaste"})["acPaste"]);
    w.FCopyItems.push_back(WorkingFile->FindItem(LoginPrint));
    EXPECT_TRUE(States(w, {"acPaste"})["acPaste"]);
    w.PasteRunning = true;
    EXPECT_FALSE(States(w, {"acPaste"})["acPaste"]);
    w.PasteRunning = false;
    w.FCopyItems.clear();
}

TEST_F(ActionStates, DatabaseRightsDecideSavingPrintingAndSynchronising) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(WorkingFile);
    w.SelectItem(WorkPrint, LoginPrint);
    const Names names = {"acSaveList", "acPrintPassword", "acSynchronize", "acChangeListAccessKey"};
    EXPECT_EQ(States(w, names), All(names, true));
    WorkingFile->AccessRights = 0;
    EXPECT_EQ(States(w, names), (std::map<std::string, bool>{{"acSaveList", false},
                                                              {"acPrintPassword", false},
                                                              {"acSynchronize", false},
                                                              {"acChangeListAccessKey", true}}));
    WorkingFile->CanModify = false;
    EXPECT_FALSE(States(w, {"acChangeListAccessKey"})["acChangeListAccessKey"]);
}

}  // namespace
