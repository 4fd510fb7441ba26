// The folder tree and entry list in the window: a database opened through
// the prompt, a folder chosen in the tree, the rows read back from the list;
// the history after a folder is deleted; the sort by header click.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "mainwindow/EntryListModel.h"

namespace {

class Views : public MainWindowTest {
protected:
    // Top level: folder "Work" (with "Projects" holding one entry, and two entries), one entry.
    std::string WriteSample() {
        TPassFile db;
        db.Loaded();
        db.KDFType = kdfPBKDF2;
        db.KDFIterations = 1000;
        db.EncType = etAES_CBC;
        TInfo2Item& work = db.Passwords.Add();
        work.SetIsGroup(true);
        work.ID = "Work";
        WorkPrint = work.FingerPrint();
        TInfo2Item& projects = work.SubItems.Add();
        projects.SetIsGroup(true);
        projects.ID = "Projects";
        ProjectsPrint = projects.FingerPrint();
        projects.SubItems.Add().ID = "Tracker";
        for (const char* name : {"VPN", "Intranet"}) {
            TInfo2Item& e = work.SubItems.Add();
            e.ID = name;
            e.SetLogin(std::string("user-") + name);
            e.SetPass("pw");
        }
        db.Passwords.Add().ID = "Mail";
        TCurFile f;
        f.KDFType = db.KDFType;
        f.KDFSalt = db.FingerPrint;
        f.KDFIterations = db.KDFIterations;
        const std::string path = Dir / "views.pswd";
        SavePassFileToFile(path, f.KeyFromPassword("pw", nullptr), db);
        return path;
    }
    TfrmPassMain& OpenSample() {
        g_GroupMode = gmNone;
        SortColumn = kDefaultSortColumns;
        const std::string path = WriteSample();
        TfrmPassMain& w = Open();
        EXPECT_TRUE(OpenDatabase(w, path, QStringLiteral("pw")));
        return w;
    }
    // Clicks the tree's node as a user would.
    static void ClickNode(TfrmPassMain& w, const QModelIndex& node) {
        w.vtFolders->scrollTo(node);
        const QRect r = w.vtFolders->visualRect(node);
        QTest::mouseClick(w.vtFolders->viewport(), Qt::LeftButton, {}, r.center());
    }
    static std::vector<std::string> Rows(TfrmPassMain& w, int column = ecDescription) {
        std::vector<std::string> out;
        auto* m = w.vtEntries->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex top = m->index(r, column);
            out.push_back(top.data().toString().toStdString());
            for (int c = 0; c < m->rowCount(m->index(r, 0)); ++c)
                out.push_back(m->index(c, column, m->index(r, 0)).data().toString().toStdString());
        }
        return out;
    }
    std::string WorkPrint, ProjectsPrint;
};

using ViewsTexts = std::vector<std::string>;

TEST_F(Views, OpeningShowsTheTreeAndChoosingAFolderShowsItsEntries) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));

    // The root is shown first: one folder, one entry.
    EXPECT_EQ(Rows(w), (ViewsTexts{"Work", "Mail"}));
    EXPECT_EQ(w.SPanel4->text(), QStringLiteral("Total: 2 Folders; 4 Entries"));

    const QModelIndex work = w.Views().FindFolderNodeByFingerPrint(WorkPrint);
    ASSERT_TRUE(work.isValid());
    ClickNode(w, work);
    EXPECT_EQ(CurrentNode, WorkPrint);
    EXPECT_EQ(w.edtPath->currentText(), QStringLiteral("Work"));
    EXPECT_EQ(Rows(w), (ViewsTexts{"Projects", "VPN", "Intranet"}));
    EXPECT_EQ(Rows(w, ecUsername), (ViewsTexts{"", "user-VPN", "user-Intranet"}));

    // A click on the Description header sorts by it; the next click reverses.
    // (Clicks apart by more than the double-click time, which the test clicks otherwise share.)
    const int x = w.vtEntries->header()->sectionViewportPosition(ecDescription) + 10;
    auto clickHeader = [&] {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(w.vtEntries->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    };
    clickHeader();
    EXPECT_EQ(Rows(w), (ViewsTexts{"Projects", "Intranet", "VPN"}));
    EXPECT_EQ(SortColumn[vkFolder], int(ecDescription));
    clickHeader();
    EXPECT_EQ(Rows(w), (ViewsTexts{"VPN", "Intranet", "Projects"}));

    // Closing empties both views.
    w.Opener().acCloseExecute();
    EXPECT_EQ(w.vtEntries->model()->rowCount(), 0);
    EXPECT_EQ(w.vtFolders->model()->rowCount(), 0);
    EXPECT_TRUE(w.Views().FolderHistory().BackList().empty());
}

// The path box shows the whole name of the folder in every language; the
// tool bars beside it fold their buttons away instead.
TEST_F(Views, ThePathBoxShowsTheWholeFolderName) {
    for (int language : {langEnglish, langGerman, langFrench, langSpanish, langDutch}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        TfrmPassMain& w = OpenSample();
        w.resize(1000, 600);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
        nv::test::RunQueued();
        const QString name = w.edtPath->currentText();
        ASSERT_FALSE(name.isEmpty());
        QStyleOptionComboBox option;
        option.initFrom(w.edtPath);
        option.editable = w.edtPath->isEditable();
        const QRect field =
            w.edtPath->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w.edtPath);
        EXPECT_GE(field.width() - w.edtPath->iconSize().width() - 4, w.edtPath->fontMetrics().horizontalAdvance(name))
            << name.toStdString();
        w.Opener().acCloseExecute();
        Window.reset();
    }
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
}

// Grouped, a group's header row runs across the list: its name is never cut
// to the width of one column.
TEST_F(Views, GroupHeaderRowsSpanTheListAndShowTheWholeName) {
    TfrmPassMain& w = OpenSample();
    w.resize(1000, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, nv::test::kWaitMs));
    g_GroupMode = gmType;
    w.Views().ShowFolderView(w.Views().FindFolderNodeByFingerPrint(WorkPrint));
    QAbstractItemModel* m = w.vtEntries->model();
    int headers = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex first = m->index(r, ecTree);
        const bool header = m->rowCount(first) > 0;
        EXPECT_EQ(w.vtEntries->isFirstColumnSpanned(r, {}), header) << r;
        if (!header) continue;
        ++headers;
        const QString name = m->index(r, ecDescription).data().toString();
        EXPECT_EQ(first.data().toString(), name);
        EXPECT_GE(w.vtEntries->visualRect(first).width(), w.vtEntries->fontMetrics().horizontalAdvance(name) + 40)
            << name.toStdString();
    }
    EXPECT_EQ(headers, 2);  // the folder and the passwords
    g_GroupMode = gmNone;
}

TEST_F(Views, HistorySkipsAFolderThatWasDeleted) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    w.Views().SelectItem(WorkPrint, "");
    w.Views().SelectItem(ProjectsPrint, "");
    w.Views().acBackGroupExecute();
    EXPECT_EQ(CurrentNode, WorkPrint);
    w.Views().acForwardGroupExecute();
    EXPECT_EQ(CurrentNode, ProjectsPrint);

    // Projects goes to the Recycle Bin; the tree is rebuilt as every folder command does.
    TInfo2Item* projects = Window->WorkingFile()->FindItem(ProjectsPrint);
    w.Views().SelectItem(WorkPrint, "");
    projects->SetCollection(&Window->WorkingFile()->TrashCan);
    w.Views().BuildTree();
    for (const std::string& key : w.Views().FolderHistory().BackList()) EXPECT_NE(key, ProjectsPrint);
    w.Views().acBackGroupExecute();  // from Work back to the root, never to the deleted folder
    EXPECT_EQ(CurrentNode, "");
    EXPECT_EQ(Rows(w), (ViewsTexts{"Work", "Mail"}));
}

TEST_F(Views, EntriesAreLocatedInTheirFolder) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    TInfo2Item* tracker = Window->WorkingFile()->FindItem(Window->WorkingFile()->FindItem(ProjectsPrint)->SubItems.GetItems(0).FingerPrint());
    w.Views().LocateInfoItem(tracker);
    EXPECT_EQ(CurrentNode, ProjectsPrint);
    EXPECT_EQ(w.Views().GetSelectedItem(), tracker);
    EXPECT_EQ(w.Views().GetSelectedCollection(), &Window->WorkingFile()->FindItem(ProjectsPrint)->SubItems);
    EXPECT_TRUE(w.vtFolders->isExpanded(w.Views().FindFolderNodeByFingerPrint(WorkPrint)));

    // The Recycle Bin and Favorites by their fixed node ids.
    w.Views().SelectItem(RecycleBinNodeID, "");
    EXPECT_EQ(w.Views().CurrentViewKind(), int(vkRecycleBin));
    EXPECT_FALSE(w.vtEntries->isColumnHidden(ecLocation));
    w.Views().acFavoritesExecute();
    EXPECT_EQ(CurrentNode, FavoritesNodeID);
    EXPECT_TRUE(w.vtEntries->isColumnHidden(ecLocation));
}

}  // namespace

namespace {

TEST_F(Views, ServerCategoriesChangeOnlyByAcceptedRequestsAndRefusalsAreShown) {
    TfrmPassMain& w = OpenSample();
    ASSERT_TRUE(Window->WorkingFile());
    for (const char* c : {"Old", "Kept"}) Window->WorkingFile()->Categories.Add(c);
    w.EditStringList = [](TStringList& lines, const QString&, const QString&) {
        lines.Clear();
        for (const char* c : {"Kept", "New", "Refused"}) lines.Add(c);
        return true;
    };
    auto categories = [this] {
        std::vector<std::string> out;
        for (int i = 0; i < Window->WorkingFile()->Categories.Count(); ++i) out.push_back(Window->WorkingFile()->Categories[i]);
        return out;
    };
    Window->CurrentFile().Location = flPWDServer;
    std::vector<std::string> sent;
    w.ServerRequests.AddCategory = [&](const std::string& c) {
        sent.push_back("+" + c);
        return c != "Refused";
    };
    w.ServerRequests.DeleteCategory = [&](const std::string& c) {
        sent.push_back("-" + c);
        return false;
    };
    QString shown;
    {
        TDialogScript script;
        script.Then(Click(QStringLiteral("OK"), &shown));
        w.acEditCategoriesExecute();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(sent, (ViewsTexts{"+New", "+Refused", "-Old"}));
    EXPECT_EQ(categories(), (ViewsTexts{"Kept", "New", "Old"}));
    EXPECT_TRUE(shown.contains(QStringLiteral("Refused")) && shown.contains(QStringLiteral("Old")));
    EXPECT_TRUE(w.DatabaseSession().Modified());

    // A local database takes the edited list as it is.
    Window->CurrentFile().Location = flLocal;
    w.acEditCategoriesExecute();
    EXPECT_EQ(categories(), (ViewsTexts{"Kept", "New", "Refused"}));
}

}  // namespace
