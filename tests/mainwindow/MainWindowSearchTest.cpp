// The quick search in the window: typing into the search box of a database
// opened through the prompt, the rows read back from the list; its scope,
// the typing pause, leaving it by Escape, the hidden expired entries and a
// stop in the middle of a long walk.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "mainwindow/EntryListModel.h"

namespace {

using Texts = std::vector<std::string>;

class QuickSearch : public MainWindowTest {
protected:
    // Top level: folder "Team alpha" (entries "alpha mail" and "beta vpn"), entry
    // "alpha bank" (expired), entry "alpha locked" that may not be read, entry
    // "gamma". Recycle Bin: "alpha deleted", "beta deleted".
    std::string WriteSample(int extraEntries = 0) {
        TPassFile db;
        db.Loaded();
        db.KDFType = kdfPBKDF2;
        db.KDFIterations = 1000;
        db.EncType = etAES_CBC;
        TInfo2Item& team = db.Passwords.Add();
        team.SetIsGroup(true);
        team.ID = "Team alpha";
        TeamPrint = team.FingerPrint();
        team.SubItems.Add().ID = "alpha mail";
        team.SubItems.Add().ID = "beta vpn";
        db.Passwords.Add().ID = "alpha bank";
        db.Passwords.Add().ID = "alpha locked";
        db.Passwords.Add().ID = "gamma";
        for (int i = 0; i < extraEntries; ++i) {
            TInfo2Item& e = db.Passwords.Add();
            e.ID = "filler " + std::to_string(i);
            e.SetLogin("user" + std::to_string(i));
            e.SetURL("https://example.com/account/" + std::to_string(i));
        }
        db.TrashCan.Add().ID = "alpha deleted";
        db.TrashCan.Add().ID = "beta deleted";
        TCurFile f;
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        const std::string path = Dir / "search.pswd";
        SavePassFileToFile(path, f.KeyFromPassword("pw", nullptr), db);
        return path;
    }
    TfrmPassMain& OpenSample(int extraEntries = 0) {
        g_GroupMode = gmNone;
        SortColumn = kDefaultSortColumns;
        SortColumn[vkSearchResults] = ecDescription;
        HideExpiredSearch = true;
        const std::string path = WriteSample(extraEntries);
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
        // Expiry and rights as the open database holds them.
        for (TInfo2Item& e : Window->WorkingFile()->Passwords) {
            if (e.ID == "alpha bank") e.EDate = 1.0;  // long past
            if (e.ID == "alpha locked") e.AccessDenyFlag |= arRead;
        }
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
        return w;
    }
    static Texts Rows(TfrmPassMain& w) {
        Texts out;
        auto* m = w.vtEntries->model();
        for (int r = 0; r < m->rowCount(); ++r) out.push_back(m->index(r, ecDescription).data().toString().toStdString());
        return out;
    }
    static void Type(TfrmPassMain& w, const char* text) {
        w.QuickSearch().edtSearch->setFocus();
        QTest::keyClicks(w.QuickSearch().edtSearch, QString::fromUtf8(text));
    }
    // Types the text and waits for the pause to run its search.
    static void Search(TfrmPassMain& w, const char* text) {
        w.QuickSearch().edtSearch->clear();
        const int before = w.QuickSearch().QuickSearchCount();
        Type(w, text);
        ASSERT_TRUE(nv::test::WaitUntil([&] { return w.QuickSearch().QuickSearchCount() > before; }));
    }
    void SelectNode(TfrmPassMain& w, const QModelIndex& node) {
        w.vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    std::string TeamPrint;
};

TEST_F(QuickSearch, TypingQuicklyRunsOneSearchAfterThePause) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    const Texts folderRows = Rows(w);
    QElapsedTimer typing;
    typing.start();
    Type(w, "ab");
    // Nothing yet: the pause restarted with the typing.
    EXPECT_EQ(w.QuickSearch().QuickSearchCount(), 0);
    EXPECT_TRUE(w.QuickSearch().TimerSearch->isActive());
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(w.QuickSearch().TimerSearch->remainingTime(),
              w.QuickSearch().TimerSearch->interval() * 9 / 10 - typing.elapsed());
    EXPECT_EQ(Rows(w), folderRows);
    EXPECT_EQ(w.Views().CurrentViewKind(), int(vkSearchResults));
    ASSERT_TRUE(nv::test::WaitUntil([&] { return w.QuickSearch().QuickSearchCount() == 1; }));
    // No second search follows: the pause is over and nothing queued starts one.
    nv::test::RunQueued();
    EXPECT_FALSE(w.QuickSearch().TimerSearch->isActive());
    EXPECT_EQ(w.QuickSearch().QuickSearchCount(), 1);
    EXPECT_EQ(w.edtPath->currentText(), QStringLiteral("Search Results"));
    EXPECT_FALSE(w.vtEntries->isColumnHidden(ecLocation));
    // Enter searches at once, without the pause.
    w.QuickSearch().edtSearch->setText(QStringLiteral("gamma"));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Return);
    EXPECT_EQ(w.QuickSearch().QuickSearchCount(), 2);
    EXPECT_EQ(Rows(w), (Texts{"gamma"}));
}

TEST_F(QuickSearch, ScopeMatchesAndHiddenRows) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    const QModelIndex root = w.Views().FindFolderNode(&Window->WorkingFile()->Passwords);
    const QModelIndex team = w.Views().FindFolderNodeByFingerPrint(TeamPrint);
    const QModelIndex bin = w.Views().FindFolderNodeByKind(vkRecycleBin);
    ASSERT_TRUE(team.isValid() && bin.isValid());
    const struct {
        QModelIndex Node;
        const char* Query;
        Texts Rows;
        int Total, Hidden;
    } cases[] = {
        // The whole database whichever folder is chosen; the folder itself
        // matches by name; the expired entry is a hidden row; the unreadable
        // one and the deleted ones are never listed.
        {root, "alpha", {"Team alpha", "alpha mail"}, 3, 1},
        {team, "alpha", {"Team alpha", "alpha mail"}, 3, 1},
        {team, "gamma", {"gamma"}, 1, 0},
        {root, "alpha OR beta", {"Team alpha", "alpha mail", "beta vpn"}, 4, 1},
        {bin, "alpha", {"alpha deleted"}, 1, 0},
        {bin, "deleted", {"alpha deleted", "beta deleted"}, 2, 0},
        {root, "nowhere", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SelectNode(w, c.Node);
        Search(w, c.Query);
        EXPECT_EQ(Rows(w), c.Rows) << c.Query;
        EXPECT_EQ(w.Views().EntryModel()->Total(), c.Total) << c.Query;
        EXPECT_EQ(w.Views().EntryModel()->Hidden(), c.Hidden) << c.Query;
    }
    // Without the option the expired entry is an ordinary row.
    HideExpiredSearch = false;
    SelectNode(w, root);
    Search(w, "bank");
    EXPECT_EQ(Rows(w), (Texts{"alpha bank"}));
    EXPECT_EQ(w.Views().EntryModel()->Hidden(), 0);
}

TEST_F(QuickSearch, BlanksOnlyKeepTheListAndEscapeTwiceLeaves) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    const QModelIndex team = w.Views().FindFolderNodeByFingerPrint(TeamPrint);
    SelectNode(w, team);
    const Texts teamRows = Rows(w);
    ASSERT_EQ(teamRows, (Texts{"alpha mail", "beta vpn"}));

    // Blanks: the path box changes, no search runs, the rows stay.
    w.QuickSearch().edtSearch->setText(QStringLiteral("   "));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Return);
    EXPECT_EQ(w.QuickSearch().QuickSearchCount(), 0);
    EXPECT_EQ(w.edtPath->currentText(), QStringLiteral("Search Results"));
    EXPECT_EQ(Rows(w), teamRows);

    Search(w, "gamma");
    EXPECT_EQ(Rows(w), (Texts{"gamma"}));
    // The first Escape only raises the stop flag; the second leaves the search.
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Escape);
    EXPECT_EQ(w.QuickSearch().edtSearch->text(), QStringLiteral("gamma"));
    EXPECT_EQ(Rows(w), (Texts{"gamma"}));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Escape);
    EXPECT_EQ(w.QuickSearch().edtSearch->text(), QString());
    EXPECT_EQ(w.Views().CurrentViewKind(), int(vkFolder));
    EXPECT_EQ(w.edtPath->currentText(), QStringLiteral("Team alpha"));
    EXPECT_EQ(Rows(w), teamRows);

    // The clear button and Exit Search leave it the same way.
    Search(w, "gamma");
    w.QuickSearch().btnSearchRight->click();
    EXPECT_EQ(w.QuickSearch().edtSearch->text(), QString());
    EXPECT_EQ(Rows(w), teamRows);
    Search(w, "gamma");
    w.QuickSearch().acExitSearch->trigger();
    EXPECT_EQ(Rows(w), teamRows);
    EXPECT_EQ(w.focusWidget(), w.vtEntries);
}

TEST_F(QuickSearch, AStopDuringTheWalkKeepsTheListSound) {
    TfrmPassMain& w = OpenSample(20000);
    ASSERT_TRUE(Window->WorkingFile());
    const QModelIndex team = w.Views().FindFolderNodeByFingerPrint(TeamPrint);
    // Events run during the walk: a folder chosen then stops it, and its
    // rows are not overwritten by the stopped search's.
    QTimer::singleShot(0, &w, [&] { SelectNode(w, team); });
    w.QuickSearch().edtSearch->setText(QStringLiteral("user nowhere"));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Return);
    EXPECT_FALSE(w.QuickSearch().QuickSearchRunning());
    EXPECT_EQ(w.Views().CurrentViewKind(), int(vkFolder));
    EXPECT_EQ(Rows(w), (Texts{"alpha mail", "beta vpn"}));

    // A search asked for while one walks runs after it, for the latest text.
    QTimer::singleShot(0, &w, [&] {
        w.QuickSearch().edtSearch->setText(QStringLiteral("gamma"));
        w.QuickSearch().RunQuickSearch();
    });
    w.QuickSearch().edtSearch->setText(QStringLiteral("user nowhere"));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Return);
    EXPECT_EQ(Rows(w), (Texts{"gamma"}));

    // Closing the database during the walk ends it without touching the freed entries.
    QTimer::singleShot(0, &w, [&] { w.Opener().ClosePasswordFile(); });
    w.QuickSearch().edtSearch->setText(QStringLiteral("user nowhere"));
    QTest::keyClick(w.QuickSearch().edtSearch, Qt::Key_Return);
    EXPECT_FALSE(Window->WorkingFile());
    EXPECT_EQ(w.vtEntries->model()->rowCount(), 0);
}

TEST_F(QuickSearch, AdvancedSearchNeedsItsDialog) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    EXPECT_FALSE(w.QuickSearch().acSearchAdvanced->isEnabled());
    EXPECT_EQ(w.QuickSearch().acSearchAdvanced->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    EXPECT_EQ(w.QuickSearch().acSearch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    const TInfo2Items* searched = nullptr;
    TInfo2Item* gamma = nullptr;
    for (TInfo2Item& e : Window->WorkingFile()->Passwords)
        if (e.ID == "gamma") gamma = &e;
    w.QuickSearch().SetSearchDialog([&](TInfo2Items& items) {
        searched = &items;
        return gamma;
    });
    ASSERT_TRUE(w.QuickSearch().acSearchAdvanced->isEnabled());
    w.QuickSearch().acSearchAdvanced->trigger();
    EXPECT_EQ(searched, &Window->WorkingFile()->Passwords);
    EXPECT_EQ(w.Views().GetSelectedItem(), gamma);
    SelectNode(w, w.Views().FindFolderNodeByFingerPrint(TeamPrint));
    w.QuickSearch().acFolderSearch->trigger();
    EXPECT_EQ(searched, &Window->WorkingFile()->Passwords[0].SubItems);
}

}  // namespace
