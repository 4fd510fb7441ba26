// The entry list's interaction in the window: keys, the double click and its
// settings, the status counts, the header menu, the column layout in the
// settings ini and the context menu's rules per view.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <map>

#include "MainWindowTestEnv.h"
#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "gui/EntryTexts.h"
#include "mainwindow/EntryListModel.h"
#include "platform_desktop/fake/FakeClipboardService.h"

namespace {

using ListTexts = std::vector<std::string>;
using TFired = std::map<std::string, int>;  // action name -> runs

// The fixture builds one sample database and offers helpers to show a view, find and select rows,
// and count command runs in Fired. A usual test opens the sample, sets the global options, shows a
// view, selects, clears Fired and then acts. The options come before the view, because the list is
// filled when the view is shown.
class List : public MainWindowTest {
protected:
    // Top level: folder "Work" (one entry), "Mail", "Bank", "Notes" (information);
    // folder "Five" with five entries, "E4" and "E5" expired; "Old" in the Recycle
    // Bin; Mail and Bank are favourites.
    TfrmPassMain& OpenSample() {
        // Grouping and sorting are globals that an earlier test may have changed, so they are
        // reset before the window opens.
        g_GroupMode = gmNone;
        SortColumn = kDefaultSortColumns;
        TfrmPassMain& w = Open();
        // The command states by their rules, whether or not a command's handler exists yet.
        for (QAction* a : w.EntryActions()) w.ConnectCommand(a, [] {});
        // The plain pointer serves while the sample is built. Ownership passes to the session
        // further down, and the references to entries stay good because the database object itself
        // stays in place.
        auto* db = new TPassFile;
        db->Loaded();
        auto folder = [](TInfo2Items& in, const char* name) -> TInfo2Item& {
            TInfo2Item& f = in.Add();
            f.SetIsGroup(true);
            f.ID = name;
            return f;
        };
        // Each entry gets a user name, a password and a URL, so that the copy and browser commands
        // have a value to work with.
        auto entry = [](TInfo2Items& in, const char* name, TInfoClass type = icPassword) -> TInfo2Item& {
            TInfo2Item& e = in.Add();
            e.ID = name;
            e.SetInfoClass(type);
            e.SetLogin(std::string("user-") + name);
            e.SetPass("pw");
            e.SetURL("https://example.org");
            return e;
        };
        entry(folder(db->Passwords, "Work").SubItems, "VPN");
        TInfo2Item& mail = entry(db->Passwords, "Mail");
        TInfo2Item& bank = entry(db->Passwords, "Bank");
        // This entry has a field on purpose: the submenu test expects none to be listed for the
        // information type even so.
        entry(db->Passwords, "Notes", icInformation).Fields.Add().name = "Note";
        TInfo2Item& five = folder(db->Passwords, "Five");
        for (const char* name : {"E1", "E2", "E3", "E4", "E5"}) entry(five.SubItems, name);
        // Two expired entries out of five lead to the "5 items (2 hidden)" of the status bar test.
        five.SubItems[3].EDate = five.SubItems[4].EDate = 2.0;
        entry(db->TrashCan, "Old");
        // Favourites are kept as fingerprints in their own order, Mail then Bank. The move
        // commands in the Favorites view go by that order and not by the folder's.
        db->Favorites.Add(mail.FingerPrint());
        db->Favorites.Add(bank.FingerPrint());
        Window->DatabaseSession().Open(std::unique_ptr<TPassFile>(db));
        Window->CurrentFile() = TCurFile{};
        Window->CurrentFile().DisplayFileName = Window->CurrentFile().LocalFileName = Dir / "list.pswd";
        // The tree is built from the database opened above, and the command states are refreshed
        // last, when file and views are in place.
        w.EnableFileConnectedFuncs();
        w.Views().BuildTree();
        w.WMRefreshState();
        return w;
    }
    // Searches the top level alone, so a nested folder is not found. A failed ASSERT leaves just
    // this helper, and the calling test runs on with the old view.
    void ShowFolder(TfrmPassMain& w, const char* name) {
        TInfo2Item* f = nullptr;
        for (TInfo2Item& i : Window->WorkingFile()->Passwords)
            if (i.ID == name) f = &i;
        ASSERT_TRUE(f) << name;
        w.Views().SelectItem(f->FingerPrint(), "");
    }
    void ShowKind(TfrmPassMain& w, int kind) {
        const QModelIndex node = w.Views().FindFolderNodeByKind(kind);
        ASSERT_TRUE(node.isValid());
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
        // Called explicitly, because setting a current index that is already current emits no
        // signal. Without it a second case on the same node would keep a list filled under the
        // previous grouping.
        w.Views().ShowFolderView(node);
    }
    // The list's row of the entry (top level or below a header row).
    static QModelIndex Row(TfrmPassMain& w, const std::string& name) {
        // A header row has no item, so its null is tested before the name is read. Rows below a
        // header are taken to be entries and are used without that test. The first match wins, in
        // column 0.
        auto* m = w.vtEntries->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex top = m->index(r, 0);
            if (w.Views().EntryModel()->Item(top) && w.Views().EntryModel()->Item(top)->ID == name) return top;
            for (int c = 0; c < m->rowCount(top); ++c) {
                const QModelIndex child = m->index(c, 0, top);
                if (w.Views().EntryModel()->Item(child)->ID == name) return child;
            }
        }
        // An invalid index means the name is not in the list. The callers assert on it before use.
        return {};
    }
    // "#headers" selects every header row.
    static void Select(TfrmPassMain& w, const ListTexts& names) {
        // clearSelection leaves the current index where it was, so an empty list of names gives a
        // view with a current row but nothing selected.
        QItemSelectionModel* s = w.vtEntries->selectionModel();
        s->clearSelection();
        for (const std::string& name : names) {
            if (name == "#headers") {
                // Takes the top-level rows without checking what they are. They are headers just
                // while the list is grouped; ungrouped, this would select the entries.
                for (int r = 0; r < w.vtEntries->model()->rowCount(); ++r)
                    s->select(w.vtEntries->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                continue;
            }
            const QModelIndex row = Row(w, name);
            ASSERT_TRUE(row.isValid()) << name;
            s->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // NoUpdate moves the current row along without touching the selection, so several
            // names add up. The last one ends as the current row.
            s->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
        }
    }
    // Enabled, with a handler that counts its runs.
    void Watch(TfrmPassMain& w, std::initializer_list<const char*> actions) {
        for (const char* name : actions) {
            QAction* a = w.findChild<QAction*>(QLatin1String(name));
            ASSERT_TRUE(a) << name;
            // A disabled QAction ignores trigger, so the action is switched on whatever state the
            // window gave it.
            a->setEnabled(true);
            // The handler keeps the pointer to the name and not a copy, so callers have to pass
            // string literals.
            w.ConnectCommand(a, [this, name] { ++Fired[name]; });
        }
    }
    static void Settle() { nv::test::RunQueued(); }
    // A missing item is recorded as a failure and null is returned, since gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    static QAction* Item(QMenu* menu, const char* name) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        ADD_FAILURE() << name;
        return nullptr;
    }
    // Tests compare the whole map, so an unexpected command fails a case just as a missing one
    // does. Reading with [] adds a zero entry, which matters for such a comparison.
    TFired Fired;
};

// Insert needs no selection, Delete needs at least a real entry, and Return needs exactly one:
// with E1 and E2 selected nothing runs.
TEST_F(List, KeysAddDeleteAndOpen) {
    const struct {
        const char* Name;
        int Key;
        bool Grouped;
        ListTexts Selection;
        TFired Fired;
    } cases[] = {
        {"insert adds", Qt::Key_Insert, false, {}, {{"acAdd", 1}}},
        {"delete on an entry", Qt::Key_Delete, false, {"E1"}, {{"acDelete", 1}}},
        {"delete on header rows only", Qt::Key_Delete, true, {"#headers"}, {}},
        {"enter on one entry", Qt::Key_Return, false, {"E1"}, {{"acModify", 1}}},
        {"enter on two entries", Qt::Key_Return, false, {"E1", "E2"}, {}},
    };
    TfrmPassMain& w = OpenSample();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
    Watch(w, {"acAdd", "acDelete", "acModify"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        g_GroupMode = c.Grouped ? gmType : gmNone;
        ShowFolder(w, "Five");
        Select(w, c.Selection);
        // Cleared after the view and the selection are set up, so the counts belong to the key
        // press alone.
        Fired.clear();
        QTest::keyClick(w.vtEntries, Qt::Key(c.Key));
        Settle();
        EXPECT_EQ(Fired, c.Fired);
    }
}

// A header row never runs a command, a folder opens and ignores the two settings, and an entry in
// the Recycle Bin gives acModify even with both settings at 0. For the other entries the settings
// decide.
TEST_F(List, DoubleClickFollowsTheViewAndTheSettings) {
    const struct {
        const char* Name;
        int Kind;  // of the folder-tree node shown
        bool Grouped;
        const char* Row;  // nullptr: the first header row
        // The values as the cases use them: 0 nothing, 1 acModify, 3 acOpenURL, 4 acTopBar, 5 the
        // user name, 6 the password and 7 the URL to the clipboard. Value 2, auto completion, is
        // tested after the loop. With 5 and 6 together both copies run.
        int Action1, Action2;
        TFired Fired;
        bool OpensWork = false;
    } cases[] = {
        {"a header row", vkFolder, true, nullptr, 1, 0, {}},
        {"a folder opens whatever the setting", vkFolder, false, "Work", 1, 5, {}, true},
        {"the Recycle Bin shows properties", vkRecycleBin, false, "Old", 0, 0, {{"acModify", 1}}},
        {"nothing", vkFolder, false, "Mail", 0, 0, {}},
        {"properties", vkFolder, false, "Mail", 1, 0, {{"acModify", 1}}},
        {"open URL", vkFolder, false, "Mail", 3, 0, {{"acOpenURL", 1}}},
        {"top bar", vkFolder, false, "Mail", 4, 0, {{"acTopBar", 1}}},
        {"user name then password", vkFolder, false, "Mail", 5, 6,
         {{"acCopyUserToClip", 1}, {"acCopyPassToClip", 1}}},
        {"URL copy", vkFolder, false, "Mail", 7, 0, {{"acCopyURLToClip", 1}}},
    };
    TfrmPassMain& w = OpenSample();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
    Watch(w, {"acModify", "acOpenURL", "acTopBar",
              "acCopyUserToClip", "acCopyPassToClip", "acCopyURLToClip"});
    // Work was added first, so it is entry 0. Its fingerprint tells later whether the double click
    // went into that folder.
    const std::string work = Window->WorkingFile()->Passwords[0].FingerPrint();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        g_GroupMode = c.Grouped ? gmType : gmNone;
        // Also takes the view back to the top level after the case that opened Work; otherwise
        // Mail would not be in the list.
        ShowKind(w, c.Kind);
        DblClckAction1 = static_cast<uint8_t>(c.Action1);
        DblClckAction2 = static_cast<uint8_t>(c.Action2);
        const QModelIndex row = c.Row ? Row(w, c.Row) : w.vtEntries->model()->index(0, 0);
        ASSERT_TRUE(row.isValid());
        // Guards the case itself: a null item means a header row, which must be so exactly when no
        // row name is given.
        ASSERT_EQ(w.Views().EntryModel()->Item(row) == nullptr, c.Row == nullptr);
        Fired.clear();
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // apart from the last case's clicks
        // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to
        // the tree view around it.
        const QPoint at = w.vtEntries->visualRect(row.siblingAtColumn(ecDescription)).center();
        QTest::mouseClick(w.vtEntries->viewport(), Qt::LeftButton, {}, at);  // the first click of the two
        QTest::mouseDClick(w.vtEntries->viewport(), Qt::LeftButton, {}, at);
        Settle();
        EXPECT_EQ(Fired, c.Fired);
        EXPECT_EQ(CurrentNode == work, c.OpensWork);
    }

    // Auto completion starts its timer, only for an entry with a sequence; a
    // copy runs only when the entry has the value.
    ShowKind(w, vkFolder);
    Select(w, {"Mail"});
    // This points at the live entry, so the changes to its sequence and login below are what the
    // next double click sees.
    TInfo2Item* mail = w.Views().GetSelectedItem();
    DblClckAction1 = 2;
    DblClckAction2 = 0;
    // The handler is called directly, so the mouse and the double click interval play no part
    // here.
    w.EntryList().WMEntryDblClick();
    EXPECT_FALSE(w.StartAC->isActive());
    mail->Template = "<USER><TAB><PASS><ENTER>";
    w.EntryList().WMEntryDblClick();
    EXPECT_TRUE(w.StartAC->isActive());
    // Stopped at once, so the auto completion does not start in the middle of the remaining steps.
    w.StartAC->stop();
    // With the login empty, value 5 has nothing to copy, so the command must not run at all.
    mail->SetStoredLogin("");
    DblClckAction1 = 5;
    Fired.clear();
    w.EntryList().WMEntryDblClick();
    EXPECT_TRUE(Fired.empty());
}

// The view's count includes the hidden entries: five with two of them hidden, not three. A
// selection replaces that text. The total is the same in each case: folders Work and Five, and
// VPN, Mail, Bank, Notes and E1 to E5 make 9 entries. Old in the Recycle Bin is not counted.
TEST_F(List, StatusBarCountsTheViewAndTheDatabase) {
    const struct {
        const char* Name;
        bool HideExpired;
        ListTexts Selection;
        const char* Counts;
    } cases[] = {
        {"all shown", false, {}, "5 items"},
        {"expired hidden", true, {}, "5 items (2 hidden)"},
        {"a selection", true, {"E1", "E2"}, "2 item(s) selected"},
    };
    TfrmPassMain& w = OpenSample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before ShowFolder, which fills the list and so applies the filter.
        HideExpiredList = c.HideExpired;
        ShowFolder(w, "Five");
        Select(w, c.Selection);
        EXPECT_EQ(w.SPanel3->text().toStdString(), c.Counts);
        EXPECT_EQ(w.SPanel4->text(), QStringLiteral("Total: 2 Folders; 9 Entries"));
        EXPECT_EQ(w.SPanel0->text(), QStringLiteral("Norvane 16"));
    }

    // The panels take their shares of the bar's width.
    w.StatusBar->resize(1000, w.StatusBar->height());
    // At a width of 1000 the shares can be read off directly: 25, 20, 15 and 20 percent.
    EXPECT_EQ(w.SPanel0->width(), 250);
    EXPECT_EQ(w.SPanel2->width(), 200);
    EXPECT_EQ(w.SPanel3->width(), 150);
    EXPECT_EQ(w.SPanel4->width(), 200);

    // Closing the database must empty both counts, or the bar would go on showing figures of a
    // file that is gone.
    w.Opener().acCloseExecute();
    EXPECT_TRUE(w.SPanel3->text().isEmpty());
    EXPECT_TRUE(w.SPanel4->text().isEmpty());
}

TEST_F(List, HeaderMenuShowsAndHidesColumns) {
    TfrmPassMain& w = OpenSample();
    w.ListLayout().pmHeaderPopup();
    std::vector<int> columns;
    // Each item carries its column number as data. The check mark mirrors the column's visibility,
    // and the password column's item is disabled, so it cannot be switched from here.
    for (QAction* item : w.pmHeader->actions()) {
        columns.push_back(item->data().toInt());
        EXPECT_EQ(item->isChecked(), !w.vtEntries->isColumnHidden(item->data().toInt())) << columns.back();
        EXPECT_EQ(item->isEnabled(), item->data().toInt() != ecPassword) << columns.back();
    }
    // Column 0 is not offered, so an item's place is its column number minus one: place 3 is
    // column 4, the URL.
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(w.pmHeader->actions()[0]->text(), QStringLiteral("Importance"));
    EXPECT_EQ(w.pmHeader->actions()[3]->text(), QStringLiteral("URL"));

    QAction* url = w.pmHeader->actions()[3];
    ASSERT_FALSE(w.vtEntries->isColumnHidden(ecURL));
    url->trigger();
    EXPECT_TRUE(w.vtEntries->isColumnHidden(ecURL));
    // The popup handler brings the check marks up to date, and the item is fetched from the menu
    // again instead of using the earlier pointer.
    w.ListLayout().pmHeaderPopup();
    EXPECT_FALSE(w.pmHeader->actions()[3]->isChecked());
    w.pmHeader->actions()[3]->trigger();
    EXPECT_FALSE(w.vtEntries->isColumnHidden(ecURL));
}

// In the ini, wx, px and vx followed by a column number hold a column's width, position and
// visibility. The first window writes them, a second one reads them at its start, and a damaged
// value is then read in the running window.
TEST_F(List, ColumnLayoutRoundTripsThroughTheSettings) {
    // In place before the first window opens, because a window reads its layout while it starts.
    SetSettingsIni(std::make_unique<TNVIniFile>(Dir / "norvane.ini"));
    TNVIniFile& ini = *SettingsIni();
    {
        TfrmPassMain& w = Open();
        QHeaderView* h = w.vtEntries->header();
        h->resizeSection(ecURL, 321);
        w.vtEntries->setColumnHidden(ecUsername, true);
        w.vtEntries->setColumnHidden(ecCategory, false);
        h->resizeSection(ecCategory, 77);
        w.vtEntries->setColumnHidden(ecCategory, true);  // a hidden column keeps its width
        w.vtEntries->setColumnHidden(ecExpiry, false);
        // moveSection takes visual positions on both sides, so the column's present position has
        // to be looked up first.
        h->moveSection(h->visualIndex(ecDescription), 5);
        w.Views().acSortDescExecute();
        w.ListLayout().SaveColumnLayout();
    }
    const char* const section = "MainList";
    // These columns have no stored width, so their keys must be absent and not just zero.
    for (const char* fixed : {"wx0", "wx1", "wx3"}) EXPECT_FALSE(ini.ValueExists(section, fixed)) << fixed;
    EXPECT_EQ(ini.ReadInteger(section, "wx4", 0), 321);
    EXPECT_EQ(ini.ReadInteger(section, "wx10", 0), 77);
    EXPECT_EQ(ini.ReadInteger(section, "px2", 0), 5);
    // The fallback is the opposite of the expected value, so a missing key fails here. The widths
    // and the position, read with 0, work the same way.
    EXPECT_FALSE(ini.ReadBool(section, "vx5", true));
    EXPECT_EQ(ini.ReadInteger(section, "SortDirection", 0), 1);

    // The next window reads it at its start.
    Window.reset();
    // Removed after the old window is gone, so nothing it might write while closing can bring the
    // key back. The first window had shown this column, so finding it hidden below proves the
    // start value was used.
    ini.DeleteKey(section, "vx9");
    {
        TfrmPassMain& w = Open();
        QHeaderView* h = w.vtEntries->header();
        EXPECT_EQ(h->sectionSize(ecURL), 321);
        EXPECT_TRUE(w.vtEntries->isColumnHidden(ecUsername));
        EXPECT_TRUE(w.vtEntries->isColumnHidden(ecExpiry));  // no vx9: as at start
        EXPECT_TRUE(w.vtEntries->isColumnHidden(ecCategory));
        // A hidden section reports a size of 0, so the column has to be shown before its stored 77
        // can be read.
        w.vtEntries->setColumnHidden(ecCategory, false);
        EXPECT_EQ(h->sectionSize(ecCategory), 77);
        EXPECT_EQ(h->visualIndex(ecDescription), 5);
        EXPECT_EQ(w.Views().EntrySortOrder(), Qt::DescendingOrder);

        // A bad value ends the reading: later columns and the direction stay.
        ini.WriteInteger(section, "px7", 99);
        // Columns are read in ascending order, and position 99 for column 7 is out of range. The
        // 222 for column 4 comes before it and is applied; the 500 for column 8 and the sort
        // direction come after it and are not.
        ini.WriteInteger(section, "wx8", 500);
        ini.WriteInteger(section, "SortDirection", 0);
        ini.WriteInteger(section, "wx4", 222);
        // Remembered before the reload, as the width must stay what it is now and not become 500.
        const int modified = h->sectionSize(ecModified);
        w.ListLayout().LoadColumnLayout();
        EXPECT_EQ(h->sectionSize(ecURL), 222);
        EXPECT_EQ(h->sectionSize(ecModified), modified);
        EXPECT_EQ(w.Views().EntrySortOrder(), Qt::DescendingOrder);
    }
}

// New entries are offered in a folder, Restore All in the Recycle Bin. Sorting, grouping and
// refresh belong to the empty selection: they show in the folder and the Recycle Bin with nothing
// selected, and go once an entry is selected.
TEST_F(List, ContextMenuItemsFollowTheView) {
    const struct {
        const char* Name;
        int Kind;
        ListTexts Selection;
        bool New, RestoreAll, SortAndGroup;
    } cases[] = {
        {"folder, nothing selected", vkFolder, {}, true, false, true},
        {"folder, an entry", vkFolder, {"Mail"}, true, false, false},
        {"Recycle Bin", vkRecycleBin, {}, false, true, true},
        {"Favorites", vkFavorites, {"Mail"}, false, false, false},
    };
    TfrmPassMain& w = OpenSample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowKind(w, c.Kind);
        Select(w, c.Selection);
        w.EntryList().pmMainPopup();
        // A submenu is shown or hidden through its menuAction in the parent menu. The state of the
        // QMenu itself would just tell whether it is popped up.
        EXPECT_EQ(w.miAddEntry2->menuAction()->isVisible(), c.New);
        EXPECT_EQ(w.miRestoreAll2->isVisible(), c.RestoreAll);
        EXPECT_EQ(w.miSort2->menuAction()->isVisible(), c.SortAndGroup);
        EXPECT_EQ(w.miGrouping2->menuAction()->isVisible(), c.SortAndGroup);
        EXPECT_EQ(w.miRefresh->isVisible(), c.SortAndGroup);
    }
    // A disabled command leaves this menu only.
    EXPECT_FALSE(Item(w.pmMain, "miCopy2")->isVisible());
    // The shared command stays visible, so its other places in the window are not affected. Just
    // this menu's own item is hidden.
    EXPECT_TRUE(w.acCopy->isVisible());
    // The items run the shared commands.
    Watch(w, {"acModify"});
    // Run again after acModify has been enabled, since the handler sets the items' visibility from
    // the commands' states.
    w.EntryList().pmMainPopup();
    QAction* modify = Item(w.pmMain, "miModify2");
    ASSERT_TRUE(modify->isVisible());
    modify->trigger();
    EXPECT_EQ(Fired["acModify"], 1);
}

// Moving needs the custom order, no grouping and a single entry. The ends then limit the
// direction: in Work, Mail, Bank, Notes, Five the first can just go down and the last just up. In
// the Favorites view the neighbours are those of the favourites, so Mail is first there though it
// is second in the folder.
TEST_F(List, MoveCommandsNeedCustomSortAndOneEntry) {
    const struct {
        const char* Name;
        int Kind;
        bool CustomSort, Grouped;
        ListTexts Selection;
        bool Up, Down;
    } cases[] = {
        {"first of the folder", vkFolder, true, false, {"Work"}, false, true},
        {"middle", vkFolder, true, false, {"Mail"}, true, true},
        {"last", vkFolder, true, false, {"Five"}, true, false},
        {"sorted otherwise", vkFolder, false, false, {"Mail"}, false, false},
        {"grouped", vkFolder, true, true, {"Mail"}, false, false},
        {"two entries", vkFolder, true, false, {"Mail", "Bank"}, false, false},
        {"first favourite", vkFavorites, true, false, {"Mail"}, false, true},
        {"last favourite", vkFavorites, true, false, {"Bank"}, true, false},
        {"favourites sorted otherwise", vkFavorites, false, false, {"Bank"}, false, false},
    };
    TfrmPassMain& w = OpenSample();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        g_GroupMode = c.Grouped ? gmType : gmNone;
        ShowKind(w, c.Kind);
        // The actions start at column 1, so the index is the column number minus one. Sorting by
        // ecNumber is the custom order; the description stands for any other sorting.
        w.acSortBy[c.CustomSort ? ecNumber - 1 : ecDescription - 1]->trigger();
        Select(w, c.Selection);
        w.EntryList().pmMainPopup();
        // Favourites have their own pair of commands, so the view decides which pair is checked.
        QAction* up = c.Kind == vkFavorites ? w.acFavoritesMoveUp : w.acMoveUp;
        QAction* down = c.Kind == vkFavorites ? w.acFavoritesMoveDown : w.acMoveDown;
        EXPECT_EQ(up->isEnabled(), c.Up);
        EXPECT_EQ(down->isEnabled(), c.Down);
    }
}

TEST_F(List, SubmenusOfferTheEntrysFieldsAndTheBrowsers) {
    TfrmPassMain& w = OpenSample();
    auto clipboard = std::make_unique<TFakeClipboardService>();
    // Kept before the pointer is moved away. The copier owns the fake from then on, and the test
    // merely looks into it.
    TFakeClipboardService* copied = clipboard.get();
    w.ClipboardCopier().SetClipboardService(std::move(clipboard));
    TInfo2Item& mail = Window->WorkingFile()->Passwords[1];
    // The three fields added to Mail cover the three outcomes: one with a value is offered, an
    // empty one is listed but disabled, and one that is not visible is left out.
    auto field = [](TInfo2Item& e, const char* name, const char* value, bool visible) {
        TPswField& f = e.Fields.Add();
        f.name = name;
        f.SetValue(value);
        f.Visible = visible;
    };
    field(mail, "PIN", "1234", true);
    field(mail, "Spare", "", true);
    field(mail, "Hidden", "x", false);
    TInfo2Item& me = Window->WorkingFile()->Passwords.Add();
    me.ID = "Me";
    me.SetInfoClass(icIdentity);
    me.Fields.GetField("IDS_IdentityBirthDate").SetValue("45000");
    TStringList& installed = Context->Settings().Browsers;
    installed.Clear();
    // Each line is a caption, an equals sign and a path. The menus show the part before the sign.
    installed.Add("<System Default>=");
    installed.Add("Firefox=/usr/bin/firefox");
    // Called after the list has changed, so that the browser commands are built from the two new
    // lines.
    w.UpdateBrowsers();
    w.acOpenURL->setEnabled(true);
    w.Views().BuildTree();

    Select(w, {"Mail"});
    w.EntryList().pmMainPopup();
    QStringList captions;
    // The suffix puts caption and enabled state into one text, so a single comparison checks both
    // along with the order.
    for (QAction* a : w.miCustomfields2->actions()) captions << a->text() + (a->isEnabled() ? "" : " (off)");
    EXPECT_EQ(captions, (QStringList{"PIN", "Spare (off)"}));
    EXPECT_TRUE(w.miCustomfields2->menuAction()->isVisible());
    w.miCustomfields2->actions()[0]->trigger();
    EXPECT_EQ(copied->Content, "1234");
    // A custom field may hold a PIN like this one, so the copy has to be marked as secret as well.
    EXPECT_TRUE(copied->Secret);
    QStringList browsers;
    for (QAction* a : w.miOpenURL2->actions()) browsers << a->text();
    EXPECT_EQ(browsers, (QStringList{"<System Default>", "Firefox"}));
    EXPECT_TRUE(w.miOpenURL2->menuAction()->isVisible());
    // The detail pane's drop-down offers the browser commands themselves.
    w.EntryList().pmOpenURLPopup();
    EXPECT_EQ(w.pmOpenURL->actions().size(), 2);
    // Compares pointers: the drop-down must hold the very same action object and not a copy with
    // an equal caption.
    EXPECT_EQ(w.pmOpenURL->actions()[1], w.BrowserMenus().aclBrowsers[1]);

    // Other types show the fields' translated names; a birth date goes as a date.
    Select(w, {"Me"});
    w.EntryList().pmMainPopup();
    EXPECT_TRUE(w.miOpenURL2->actions().isEmpty());
    QAction* birth = nullptr;
    // Looked up by the translated caption, while the field was filled under its internal name
    // IDS_IdentityBirthDate.
    for (QAction* a : w.miCustomfields2->actions())
        if (a->text() == QStringLiteral("Birth Date")) birth = a;
    ASSERT_TRUE(birth);
    birth->trigger();
    // The field stores the day count "45000" as text. The clipboard must get the short date made
    // from it and not the number.
    EXPECT_EQ(copied->Content, FormatDateTime(ShortDateFormat(), 45000));

    // Information entries list no fields; two entries neither.
    for (const ListTexts& selection : {ListTexts{"Notes"}, ListTexts{"Mail", "Bank"}}) {
        Select(w, selection);
        w.EntryList().pmMainPopup();
        EXPECT_FALSE(w.miCustomfields2->menuAction()->isVisible());
    }
    // With nothing selected there is no URL to open, so the drop-down must lose the two browsers
    // it held before.
    Select(w, {});
    w.EntryList().pmOpenURLPopup();
    EXPECT_TRUE(w.pmOpenURL->actions().isEmpty());
}

}  // namespace
