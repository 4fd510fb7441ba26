// Commands that use entries: the Favorites list, the active TAN and desktop links.
#include <QAction>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>

#include "MainWindowTestEnv.h"
#include "TestSupport.h"
#include "database/format/EncryptedLists.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "mainwindow/EntryListModel.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace {

// Runs the commands that act on selected entries in a real main window and reads the result from
// the open database, from the actions' enabled state or from a written file. Each test opens the
// same small database, selects rows or passes an entry, calls the command's execute method and
// then compares. Favorites are a list of fingerprints in the database, so membership and order are
// checked by comparing fingerprint lists. The modified flag is shared by all steps of a test and
// has to be cleared before a step whose own change it should prove.
class UseCommands : public MainWindowTest {
protected:
    // The folder is added last, after the three written entries, so Entry(0) to Entry(2) are
    // entries and Entry(3) is the folder. The tree is rebuilt because the folder came in behind
    // the window's back, and the modified flag is cleared so that a later true comes from the
    // command under test.
    TfrmPassMain& OpenThree() {
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, WriteDatabase("use.pswd", "pw", 3), QStringLiteral("pw")));
        TInfo2Item& folder = Window->WorkingFile()->Passwords.Add();
        folder.ID = "Folder";
        folder.SetIsGroup(true);
        w.Views().BuildTree();
        w.DatabaseSession().SetModified(false);
        return w;
    }
    TInfo2Item& Entry(int i) { return Window->WorkingFile()->Passwords[i]; }
    // Replaces the selection. An entry is looked up among the rows now shown, so it must be part
    // of the current view. A failed ASSERT leaves only this helper, not the calling test.
    void Select(TfrmPassMain& w, std::initializer_list<int> entries) {
        w.vtEntries->clearSelection();
        for (int i : entries) {
            const QModelIndex row = w.Views().EntryModel()->FindEntryNode(&Entry(i));
            ASSERT_TRUE(row.isValid()) << i;
            w.vtEntries->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void ShowFavorites(TfrmPassMain& w) {
        const QModelIndex node = w.Views().FindFolderNodeByKind(vkFavorites);
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w.Views().ShowFolderView(node);
    }
    // Copies the fingerprints in stored order, so a comparison catches a wrong order as well as a
    // missing or doubled entry.
    std::vector<std::string> Favorites() {
        std::vector<std::string> fps;
        for (int i = 0; i < Window->WorkingFile()->Favorites.Count(); ++i) fps.push_back(Window->WorkingFile()->Favorites[i]);
        return fps;
    }
};

TEST_F(UseCommands, FavoritesOnceWithoutFoldersAndReorderingIsSaved) {
    TfrmPassMain& w = OpenThree();
    Select(w, {0, 2, 3});  // the folder is left out
    w.EntryUse().acAddToFavoritesExecute();
    // Entry 2 is in the list already; adding it again must leave two favorites, not three.
    Select(w, {2});
    w.EntryUse().acAddToFavoritesExecute();
    EXPECT_EQ(Favorites(), (std::vector<std::string>{Entry(0).FingerPrint(), Entry(2).FingerPrint()}));
    EXPECT_TRUE(w.DatabaseSession().Modified());

    ShowFavorites(w);
    Select(w, {2});
    // Adding the favorites set the flag; without this reset the check after the move would pass
    // even if the move forgot to set it.
    w.DatabaseSession().SetModified(false);
    w.EntryUse().acFavoritesMoveUpExecute();
    EXPECT_EQ(Favorites(), (std::vector<std::string>{Entry(2).FingerPrint(), Entry(0).FingerPrint()}));
    EXPECT_TRUE(w.DatabaseSession().Modified());
    // The selection has to follow the moved entry, since the next move up acts on whatever is
    // selected.
    EXPECT_EQ(w.Views().GetSelectedItem(), &Entry(2));
    w.EntryUse().acFavoritesMoveUpExecute();  // already first
    EXPECT_EQ(Favorites().front(), Entry(2).FingerPrint());

    Select(w, {2});
    w.EntryUse().acRemoveFromFavoritesExecute();
    EXPECT_EQ(Favorites(), std::vector<std::string>{Entry(0).FingerPrint()});
}

// Sorting changes the stored order, in the Favorites view only; a server
// database keeps it beside its local copy like every other reordering.
TEST_F(UseCommands, SortingFavoritesStoresTheOrderByName) {
    TfrmPassMain& w = OpenThree();
    Entry(0).ID = "Bravo";
    Entry(1).ID = "Alpha";
    Entry(2).ID = "Charlie";
    for (int i : {0, 1, 2}) Window->WorkingFile()->Favorites.Add(Entry(i).FingerPrint());
    const auto order = [this](std::initializer_list<int> entries) {
        std::vector<std::string> fps;
        for (int i : entries) fps.push_back(Entry(i).FingerPrint());
        return fps;
    };
    w.EntryUse().SortFavoritesExecute(true);  // not the Favorites view
    EXPECT_EQ(Favorites(), order({0, 1, 2}));
    EXPECT_FALSE(w.DatabaseSession().Modified());

    ShowFavorites(w);
    w.EntryUse().SortFavoritesExecute(true);
    // By name the order is Alpha (1), Bravo (0), Charlie (2).
    EXPECT_EQ(Favorites(), order({1, 0, 2}));
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // Only the in-memory description of the file is turned into a server database; it is put back
    // at the end so that closing the window meets the real file again.
    const TCurFile saved = Window->CurrentFile();
    Window->CurrentFile().Location = flPWDServer;
    Window->CurrentFile().LocalFileName = Dir / "server.pswd";
    // False sorts descending: Charlie, Bravo, Alpha. The list beside the local copy takes its name
    // from that copy, so server.pswd gives server.fav.
    w.EntryUse().SortFavoritesExecute(false);
    EXPECT_EQ(Favorites(), order({2, 0, 1}));
    TStringList stored;
    LoadStringsEncrypted(stored, Dir / "server.fav");
    EXPECT_EQ(stored.Items(), order({2, 0, 1}));
    Window->CurrentFile() = saved;
}

TEST_F(UseCommands, MarkingTheLastFreeTANLeavesNoneActive) {
    TfrmPassMain& w = OpenThree();
    TTANItems& tans = Entry(1).EditTANs();
    // A past date in Used makes the first TAN a spent one; the second keeps its default and is the
    // only one left to mark.
    tans.Add().Used = Now() - 1;
    tans.Add();
    Select(w, {1});
    // The enabled states are worked out here, so this has to run after the selection and again
    // after the command.
    w.EntryList().UpdateMenuItems();
    ASSERT_TRUE(w.acMarkTANasUsed->isEnabled());
    w.EntryUse().acMarkTANasUsedExecute();
    EXPECT_EQ(Entry(1).TANs().ActiveTAN(), nullptr);
    // Marking stamps a date into Used; 1.0 is just a bound that tells such a date from an unset
    // value.
    EXPECT_GE(tans[1].Used, 1.0);
    EXPECT_TRUE(w.DatabaseSession().Modified());
    w.EntryList().UpdateMenuItems();
    EXPECT_FALSE(w.acCopyTAN->isEnabled());
    EXPECT_FALSE(w.acMarkTANasUsed->isEnabled());
}

TEST_F(UseCommands, DesktopLinkStartsTheProgramOnTheDatabaseAndTheEntry) {
    TfrmPassMain& w = OpenThree();
    Entry(0).SetURL("https://bank.example/");
    // The dollar sign must reach the Name line of the link as it is, neither expanded nor escaped.
    Entry(0).ID = "Bank $HOME";
    Select(w, {0});
    const std::string link = Dir / "bank.desktop";
    QTimer answer;
    // The command blocks in a modal file dialog, so the answer has to come from a timer that fires
    // inside the dialog's own event loop. Ticks before the dialog is up find no QFileDialog and do
    // nothing.
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("ShellLinkDialog"));
            dialog->selectFile(QString::fromStdString(link));
            // QFileDialog makes accept protected; through QDialog it can be called.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    answer.start();
    w.EntryUse().acCreateShellLinkExecute();
    const std::string text = nv::test::ReadFileText(link);
    // Program, database and entry are quoted one by one, so that a path with blanks stays a single
    // argument.
    EXPECT_NE(text.find("Exec=\"" + SelfExePath() + "\" \"" + Window->CurrentFile().DisplayFileName + "\" \"-entry:" +
                        Entry(0).FingerPrint() + "\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Name=Bank $HOME\n"), std::string::npos);
    EXPECT_NE(text.find("Comment=Open \"https://bank.example/\" with Norvane 16."), std::string::npos);
}

}  // namespace

namespace {

// The second argument of btnFavoriteClick tells the star's present state: 0 adds the entry, 1
// takes it out. Each change must also reach the encrypted list beside the local copy, which is
// therefore loaded again after the removal.
TEST_F(UseCommands, TheStarTogglesAndAServerDatabaseKeepsItsFavoritesBeside) {
    TfrmPassMain& w = OpenThree();
    const TCurFile saved = Window->CurrentFile();
    Window->CurrentFile().Location = flPWDServer;
    Window->CurrentFile().LocalFileName = Dir / "server.pswd";
    const std::string fav = Dir / "server.fav";
    w.EntryUse().btnFavoriteClick(&Entry(1), 0);
    w.EntryUse().btnFavoriteClick(&Entry(1), 0);  // already there
    EXPECT_EQ(Favorites(), std::vector<std::string>{Entry(1).FingerPrint()});
    EXPECT_TRUE(w.DatabaseSession().Modified());
    TStringList stored;
    LoadStringsEncrypted(stored, fav);
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored[0], Entry(1).FingerPrint());
    w.EntryUse().btnFavoriteClick(&Entry(1), 1);
    EXPECT_TRUE(Favorites().empty());
    LoadStringsEncrypted(stored, fav);
    EXPECT_EQ(stored.Count(), 0);
    w.EntryUse().btnFavoriteClick(&Entry(3), 0);  // a folder is no favourite
    EXPECT_TRUE(Favorites().empty());
    Window->CurrentFile() = saved;
}

}  // namespace
