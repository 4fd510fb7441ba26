// The folder tree and entry list models without the window: which nodes a
// database gets, which entries a folder and a view kind show, the sort
// orders, and the folder history by fingerprint.
#include <QTest>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "StorageTestEnv.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"

using namespace nv;

namespace {

// Fills the folder tree model, the entry list model and the folder history from a database built
// in memory, and compares what they would show, with no window involved. A test first adds folders
// and entries to the shared database, then builds or populates a model and reads its rows back as
// plain strings. Sort order is set before the list is populated, and the tree's type and category
// nodes are filled before their children are read. Selected cells, images and header texts are
// checked through the same model interface a view uses.
class ViewModels : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Db.Loaded();
    }
    // Adds at the end of the list. Tests keep the returned reference while adding more items, so
    // an Add must not move the items already there.
    TInfo2Item& Folder(TInfo2Items& in, const std::string& name) {
        TInfo2Item& f = in.Add();
        f.SetIsGroup(true);
        f.ID = name;
        return f;
    }
    TInfo2Item& Entry(TInfo2Items& in, const std::string& name, TInfoClass type = icPassword) {
        TInfo2Item& e = in.Add();
        e.ID = name;
        e.SetInfoClass(type);
        return e;
    }
    // Descriptions of the rows as shown, header rows in brackets with their children after them.
    static std::vector<std::string> Shown(const TEntryListModel& m) {
        std::vector<std::string> out;
        for (int r = 0; r < m.rowCount(); ++r) {
            const QModelIndex i = m.index(r, ecDescription);
            const QString text = i.data().toString();
            // Item gives null for a group header, which is how headers and entries are told apart
            // here.
            out.push_back(m.Item(i) ? text.toStdString() : "[" + text.toStdString() + "]");
            // Children hang under column 0 of a header; an ungrouped entry row has none, so the
            // loop does nothing for it.
            for (int c = 0; c < m.rowCount(m.index(r, 0)); ++c)
                out.push_back(m.index(c, ecDescription, m.index(r, 0)).data().toString().toStdString());
        }
        return out;
    }
    // An invalid parent stands for the top level. Only rows already in the model are seen: nodes
    // that fill on demand need FillChildren first.
    static std::vector<std::string> Children(const TFolderTreeModel& m, const QModelIndex& parent) {
        std::vector<std::string> out;
        for (int r = 0; r < m.rowCount(parent); ++r) out.push_back(m.index(r, 0, parent).data().toString().toStdString());
        return out;
    }
    // Belongs to the fixture, so it outlives the models, which are locals of the tests and are
    // given its address.
    TPassFile Db;
};

using Rows = std::vector<std::string>;

TEST_F(ViewModels, TreeHasItsFiveKindsOfNodeAndTypesFollowTheAllowedTypes) {
    TInfo2Item& work = Folder(Db.Passwords, "  Work ");
    Folder(work.SubItems, "Projects");
    Entry(Db.Passwords, "Mail");
    // One bit for each allowed type; two bits set means two nodes under Types further down.
    Db.InfoClasses = (1u << icPassword) | (1u << icRDP);
    Db.Categories.Add("Private");
    Db.Categories.Add("bank");

    TFolderTreeModel m;
    m.Build(&Db, true);
    EXPECT_EQ(Children(m, {}), (Rows{"Favorites", "My Passwords", "Recycle Bin", "Types", "Categories"}));
    const QModelIndex root = m.FindFolderNode(&Db.Passwords);
    EXPECT_EQ(Children(m, root), (Rows{"Work"}));  // folders only, caption trimmed
    EXPECT_EQ(m.NodeData(m.FindFolderNodeByKind(vkFavorites))->Items, &Db.Passwords);
    // The fingerprint is lowered first to show that the lookup ignores case.
    EXPECT_EQ(m.FindFolderNode(&work.SubItems), m.FindFolderNodeByFingerPrint(LowerCase(work.FingerPrint())));
    // Levels count from 0 at the top: My Passwords is 0, Work 1 and Projects 2.
    EXPECT_EQ(m.Level(m.FindFolderNode(&work.SubItems.GetItems(0).SubItems)), 2);

    const QModelIndex types = m.FindFolderNodeByKind(vkTypes);
    // The node must claim children before it has been filled, or a view would offer no way to
    // expand it.
    EXPECT_TRUE(m.hasChildren(types));
    m.FillChildren(types);
    EXPECT_EQ(Children(m, types).size(), 2u);
    EXPECT_EQ(m.NodeData(m.index(0, 0, types))->InfoClass, icPassword);
    EXPECT_EQ(m.NodeData(m.index(1, 0, types))->InfoClass, icRDP);
    const QModelIndex categories = m.FindFolderNodeByKind(vkCategories);
    m.FillChildren(categories);
    m.FillChildren(categories);  // rebuilt, not doubled
    // Sorted without regard to case. A plain byte comparison would put Private first, since
    // capitals come before small letters.
    EXPECT_EQ(Children(m, categories), (Rows{"bank", "Private"}));

    // The invalid index has an image too, and the last row is the Private category, second after
    // bank.
    const struct {
        QModelIndex Node;
        int Image;
    } images[] = {{{}, 4}, {root, 7}, {m.FindFolderNodeByKind(vkRecycleBin), 50},
                  {m.FindFolderNodeByKind(vkFavorites), 29}, {types, 33}, {categories, 75},
                  {m.index(1, 0, categories), 117}};
    for (const auto& c : images) EXPECT_EQ(m.FolderImageIndex(c.Node), c.Image) << c.Image;

    m.Build(&Db, false);  // a database on the enterprise server
    EXPECT_FALSE(m.FindFolderNodeByKind(vkRecycleBin).isValid());
}

TEST_F(ViewModels, TreeSortsFoldersByOrderNameOrCategoryAndNeverCallsCaseVariantsEqual) {
    TInfo2Item& beta = Folder(Db.Passwords, "beta");
    TInfo2Item& alpha = Folder(Db.Passwords, "alpha");
    TInfo2Item& upper = Folder(Db.Passwords, "Beta");
    beta.Category = "b";
    alpha.Category = "c";
    upper.Category = "a";
    TFolderTreeModel m;
    m.Build(&Db, true);
    const QModelIndex root = m.FindFolderNode(&Db.Passwords);
    // Sort 0 is the stored order and 2 the category. With the categories a, b and c on Beta, beta
    // and alpha, the last case gives Beta, beta, alpha.
    const struct {
        int TreeSort;
        Qt::SortOrder Order;
        Rows Expected;
    } cases[] = {
        {0, Qt::AscendingOrder, {"beta", "alpha", "Beta"}},
        {0, Qt::DescendingOrder, {"Beta", "alpha", "beta"}},
        {2, Qt::AscendingOrder, {"Beta", "beta", "alpha"}},
    };
    for (const auto& c : cases) {
        // Sorting works in place, and the index of My Passwords stays usable across the cases
        // because the top level is not moved.
        m.Sort(c.TreeSort, c.Order);
        EXPECT_EQ(Children(m, root), c.Expected) << c.TreeSort;
        EXPECT_EQ(Children(m, {})[0], "Favorites");  // the top level keeps its order
    }
    // By name the locale decides where beta and Beta go, but never ranks them
    // equal: descending is then exactly ascending reversed.
    m.Sort(1, Qt::AscendingOrder);
    Rows ascending = Children(m, root);
    m.Sort(1, Qt::DescendingOrder);
    // If beta and Beta ranked equal, a stable sort would leave them in stored order both ways, and
    // the reversed list would not match.
    std::reverse(ascending.begin(), ascending.end());
    EXPECT_EQ(Children(m, root), ascending);
}

TEST_F(ViewModels, HistoryGoesBackAndForwardAndDropsDeletedFolders) {
    // The back list ends with the folder now shown. After A, B, C, Back moves C to the forward
    // list and returns B.
    TFolderHistory h;
    for (const char* key : {"A", "B", "C"}) h.Visit(key);
    std::string key;
    ASSERT_TRUE(h.Back(key));
    EXPECT_EQ(key, "B");
    EXPECT_EQ(h.ForwardList(), (Rows{"C"}));
    // Peeking leaves both lists alone. Going forward is therefore three steps: peek at the key,
    // visit it, then drop it from the forward list.
    ASSERT_TRUE(h.PeekForward(key));
    EXPECT_EQ(key, "C");
    h.Visit(key);
    h.DropForward();
    EXPECT_TRUE(h.ForwardList().empty());
    EXPECT_EQ(h.BackList(), (Rows{"A", "B", "C"}));
    h.Back(key);
    h.Visit("D");  // a new folder after Back keeps the forward list
    EXPECT_EQ(h.ForwardList(), (Rows{"C"}));
    // Visiting the folder already shown adds nothing.
    h.Visit("D");
    EXPECT_EQ(h.BackList(), (Rows{"A", "B", "D"}));

    // B goes away: A and D stay, and A B A collapses to A.
    h.Visit("B");
    h.Visit("A");
    // The back list is A, B, D, B, A at this point; without B it is A, D, A. Dropping D as well
    // leaves two neighbouring As, which become one.
    h.Prune([](const std::string& k) { return k != "B"; });
    EXPECT_EQ(h.BackList(), (Rows{"A", "D", "A"}));
    h.Prune([](const std::string& k) { return k != "D"; });
    EXPECT_EQ(h.BackList(), (Rows{"A"}));
    // The one folder left is the current one, so there is nothing to go back to.
    EXPECT_FALSE(h.Back(key));

    // Keys name lists by fingerprint: the database's top level and the Recycle Bin have fixed ones.
    TInfo2Item& f = Folder(Db.Passwords, "F");
    EXPECT_EQ(FolderKey(&f.SubItems), f.FingerPrint());
    EXPECT_EQ(FolderKey(&Db.Passwords), "");
    EXPECT_EQ(FolderKey(&Db.TrashCan), RecycleBinNodeID);
}

TEST_F(ViewModels, WhatEachViewShows) {
    TInfo2Item& folderA = Folder(Db.Passwords, "Folder A");
    Folder(Db.Passwords, "Folder B");
    Entry(Db.Passwords, "Mail").Category = "Private";
    Entry(Db.Passwords, "Bank").Category = "money";
    Entry(Db.Passwords, "Server", icRDP);
    Entry(folderA.SubItems, "Deep card", icCreditCard).Category = "Money";
    Entry(folderA.SubItems, "Deep mail");
    Entry(Db.TrashCan, "Old");
    // The top level holds Folder A, Folder B, Mail, Bank, Server in this order, so item 3 is Bank.
    // The unknown fingerprint sits between two good ones to show that it neither stops the list
    // nor leaves an empty row.
    Db.Favorites.Add(Db.Passwords.GetItems(3).FingerPrint());
    Db.Favorites.Add("no-such-entry");
    Db.Favorites.Add(folderA.SubItems.GetItems(1).FingerPrint());

    TEntryListModel m;
    m.SetPassFile(&Db);
    m.SetSortOrder(ecDescription, Qt::AscendingOrder);
    // The views by type and by category reach into subfolders but not into the Recycle Bin: Old is
    // a password too, yet it shows in the bin alone.
    const struct {
        const char* Name;
        std::function<void()> Fill;
        Rows Expected;
    } cases[] = {
        {"root by type", [&] { m.PopulateEntries(Db.Passwords, gmType, false); },
         {"[Folder]", "Folder A", "Folder B", "[Password]", "Bank", "Mail", "[" + EntryTypeName(icRDP) + "]", "Server"}},
        {"root ungrouped", [&] { m.PopulateEntries(Db.Passwords, gmNone, false); },
         {"Folder A", "Folder B", "Bank", "Mail", "Server"}},
        {"root by category", [&] { m.PopulateEntries(Db.Passwords, gmCategory, false); },
         {"[(No Category)]", "Folder A", "Folder B", "Server", "[Private]", "Mail", "[money]", "Bank"}},
        {"recycle bin", [&] { m.PopulateEntries(Db.TrashCan, gmNone, false); }, {"Old"}},
        {"favourites", [&] { m.PopulateFavorites(false); }, {"Bank", "Deep mail"}},
        {"passwords anywhere", [&] { m.PopulateTypes(icPassword, false); },
         {"[Password]", "Bank", "Deep mail", "Mail"}},
        {"one category, any case", [&] { m.PopulateCategories("MONEY", false); },
         {"[Money]", "Bank", "Deep card"}},  // the header takes the first one's spelling
    };
    // One model serves all cases, so rows left over from the case before would show up as well.
    for (const auto& c : cases) {
        c.Fill();
        EXPECT_EQ(Shown(m), c.Expected) << c.Name;
    }
    m.PopulateFavorites(false);
    EXPECT_EQ(m.Total(), 2);  // the unknown fingerprint is skipped
    // The number is the place in the stored favorites, not the row: Deep mail is in row 1 but
    // third in the list, after the skipped fingerprint.
    EXPECT_EQ(m.index(1, ecNumber).data().toString(), QStringLiteral("3"));
}

TEST_F(ViewModels, ExpiredEntriesAreCountedButHidden) {
    for (int i = 0; i < 5; ++i) {
        TInfo2Item& e = Entry(Db.Passwords, "E" + std::to_string(i));
        if (i < 2) e.EDate = 1.0;  // long expired
    }
    TEntryListModel m;
    m.SetPassFile(&Db);
    // The last argument hides expired entries. E0 and E1 drop out of the rows, but Total still
    // counts all five.
    m.PopulateEntries(Db.Passwords, gmNone, true);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.Total(), 5);
    EXPECT_EQ(m.Hidden(), 2);
    m.PopulateEntries(Db.Passwords, gmNone, false);
    EXPECT_EQ(m.rowCount(), 5);
    // Row 0 is the expired E0, whose mark takes the place of an importance image; row 4 is E4,
    // which is neither expired nor given a URL.
    EXPECT_EQ(m.CellImage(*m.NodeData(m.index(0, 0)), ecImportance), kExpiredImage);
    EXPECT_EQ(m.CellImage(*m.NodeData(m.index(4, 0)), ecImportance), -1);  // medium importance
    EXPECT_EQ(m.CellImage(*m.NodeData(m.index(4, 0)), ecURL), -1);
}

TEST_F(ViewModels, SortOrders) {
    Folder(Db.Passwords, "zeta folder");
    TInfo2Item& b = Entry(Db.Passwords, "beta");
    Folder(Db.Passwords, "alpha folder");
    TInfo2Item& a = Entry(Db.Passwords, "alpha");
    b.Importance = 0;
    a.Importance = 2;
    a.SetURL("https://a.example");
    b.SetURL("https://b.example");
    TEntryListModel m;
    m.SetPassFile(&Db);
    // Folders come before entries when ascending and after them when descending. Only the number
    // column mixes the two, as it follows the stored order. Where folders tie, as in the
    // importance and URL cases, they stand in stored order: zeta before alpha.
    const struct {
        int Column;
        Qt::SortOrder Order;
        Rows Expected;
    } cases[] = {
        {ecDescription, Qt::AscendingOrder, {"alpha folder", "zeta folder", "alpha", "beta"}},
        {ecDescription, Qt::DescendingOrder, {"beta", "alpha", "zeta folder", "alpha folder"}},
        {ecNumber, Qt::AscendingOrder, {"zeta folder", "beta", "alpha folder", "alpha"}},
        {ecImportance, Qt::AscendingOrder, {"zeta folder", "alpha folder", "beta", "alpha"}},
        {ecURL, Qt::DescendingOrder, {"beta", "alpha", "zeta folder", "alpha folder"}},
    };
    for (const auto& c : cases) {
        m.SetSortOrder(c.Column, c.Order);
        m.PopulateEntries(Db.Passwords, gmNone, false);
        EXPECT_EQ(Shown(m), c.Expected) << c.Column << " " << c.Order;
        // A second sort by the same column must keep ties where they are, or rows would jump each
        // time.
        m.sort(c.Column, c.Order);  // sorting again changes nothing
        EXPECT_EQ(Shown(m), c.Expected) << c.Column;
    }

    // Group headers by type: folders first ascending, swapped descending.
    m.SetSortOrder(ecDescription, Qt::DescendingOrder);
    m.PopulateEntries(Db.Passwords, gmType, false);
    EXPECT_EQ(Shown(m), (Rows{"[Password]", "beta", "alpha", "[Folder]", "zeta folder", "alpha folder"}));
}

TEST_F(ViewModels, SortKeepsTheSelectedRow) {
    for (const char* name : {"c", "a", "b"}) Entry(Db.Passwords, name);
    TEntryListModel m;
    m.SetPassFile(&Db);
    m.SetSortOrder(ecNumber, Qt::AscendingOrder);
    m.PopulateEntries(Db.Passwords, gmNone, false);
    // A persistent index is what a view's selection holds. The model has to carry it along when
    // rows move; a plain index would go on pointing at row 0. The URL column is taken to see that
    // the column survives too.
    const QPersistentModelIndex selected = m.index(0, ecURL);  // "c"
    m.sort(ecDescription, Qt::AscendingOrder);
    // The rows are now a, b, c, so c went from row 0 to row 2.
    EXPECT_EQ(selected.row(), 2);
    EXPECT_EQ(selected.column(), int(ecURL));
    EXPECT_EQ(m.Item(selected)->ID, "c");
}

TEST_F(ViewModels, CellTexts) {
    TInfo2Item& e = Entry(Db.Passwords, "Mail");
    e.SetPass("secret");
    e.SetLogin("alice");
    e.Category = "Private";
    Entry(Db.Passwords, "No password");
    TInfo2Item& f = Folder(Db.Passwords, "Sub");
    Entry(f.SubItems, "Inner");
    TEntryListModel m;
    m.SetPassFile(&Db);
    m.SetSortOrder(ecNumber, Qt::AscendingOrder);
    m.PopulateEntries(Db.Passwords, gmNone, false);
    auto cell = [&](int row, int column) { return m.index(row, column).data().toString().toStdString(); };
    // The mask has a fixed length: 19 characters for the six of this password, so it does not give
    // the length away.
    EXPECT_EQ(cell(0, ecPassword), kPasswordMask);
    EXPECT_EQ(std::string(kPasswordMask).size(), 19u);
    EXPECT_EQ(cell(1, ecPassword), "");  // nothing stored, no asterisks
    EXPECT_EQ(cell(0, ecUsername), "alice");
    EXPECT_EQ(cell(0, ecCategory), "Private");
    EXPECT_EQ(cell(2, ecNumber), "3");
    EXPECT_EQ(cell(2, ecType), "Folder");
    EXPECT_EQ(cell(0, ecTree), "");
    // The setting is read whenever a cell is asked for; the list is not filled again in between.
    Db.LastShowEditPass = true;
    EXPECT_EQ(cell(0, ecPassword), "secret");

    m.PopulateEntries(f.SubItems, gmNone, false);
    EXPECT_EQ(cell(0, ecLocation), "\\Sub\\");
    EXPECT_EQ(m.headerData(ecLocation, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Location"));
    // Changing the view kind swaps the header text but keeps the rows, as the lookup below still
    // finds Inner in row 0.
    m.SetViewKind(vkRecycleBin);
    EXPECT_EQ(m.headerData(ecLocation, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Original location"));
    EXPECT_EQ(m.FindEntryNodeByFingerPrint(LowerCase(f.SubItems.GetItems(0).FingerPrint())), m.index(0, 0));
}

}  // namespace
