// The check at the end of the program's start over every hook the commands need.
#include "MainWindowTestEnv.h"
#include "entries/EntryEditorServices.h"
#include "HeldDatabase.h"
#include "gui/Commands.h"
#include "gui/Wiring.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/ProgramWiring.h"
#include "exchange/ExportWizard.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainViews.h"

namespace {

class ProgramWiringTest : public MainWindowTest {
protected:
    void TearDown() override {
        ReleaseProgramHooks();
        SetWiringFailure(TWiringFailure::Fatal);
        MainWindowTest::TearDown();
    }
};

TEST_F(ProgramWiringTest, TheStartInstallsEveryHookAndAMissingOneFailsItByName) {
    TfrmPassMain& w = Open();
    InstallProgramHooks(w);
    EXPECT_EQ(MissingWiring(ProgramWiring(w)), std::vector<std::string>{});

    // The editor's generator button did nothing while its hook was missing.
    const auto generator = std::exchange(EntryEditorDialogs().PasswordGenerator, nullptr);
    const auto search = std::exchange(w.Tools().ToolDialogs.DuplicateSearch, nullptr);
    const std::vector<std::string> missing{"EntryEditorDialogs.PasswordGenerator", "ToolDialogs.DuplicateSearch"};
    EXPECT_EQ(MissingWiring(ProgramWiring(w)), missing);
    // A test build stops its start, naming the hook.
    SetWiringFailure(TWiringFailure::Fatal);
    EXPECT_DEATH(CheckWiring(ProgramWiring(w)),
                 "not installed at the start: EntryEditorDialogs.PasswordGenerator, "
                 "ToolDialogs.DuplicateSearch");
    // A release build runs on, the missing ones logged.
    SetWiringFailure(TWiringFailure::Log);
    EXPECT_EQ(CheckWiring(ProgramWiring(w)), missing);
    EntryEditorDialogs().PasswordGenerator = generator;
    w.Tools().ToolDialogs.DuplicateSearch = search;
    EXPECT_EQ(CheckWiring(ProgramWiring(w)), std::vector<std::string>{});
}

TEST_F(ProgramWiringTest, AReleaseStartWithoutAToolDialogDisablesItsCommand) {
    TfrmPassMain& w = Open();
    InstallProgramHooks(w);
    // Every command a hook names is one of the window's.
    for (const TWiringPoint& p : ProgramWiring(w))
        for (const std::string& command : p.Commands) EXPECT_NE(w.Commands().Find(command), nullptr) << p.Name;

    OpenNewDatabase(w.DatabaseSession());
    w.UpdateActions();
    ASSERT_TRUE(w.acSearchDuplicates->isEnabled());
    const auto search = std::exchange(w.Tools().ToolDialogs.DuplicateSearch, nullptr);
    EXPECT_EQ(CheckWiring(ProgramWiring(w), TWiringFailure::Log, &w.Commands()),
              std::vector<std::string>{"ToolDialogs.DuplicateSearch"});
    // Off for good, even where the window's own code turns it on again.
    w.Tools().ToolDialogs.DuplicateSearch = search;
    w.Tools().UpdateToolActions(true);
    w.UpdateActions();
    EXPECT_TRUE(w.Commands().Find("acSearchDuplicates")->Withdrawn());
    EXPECT_FALSE(w.acSearchDuplicates->isEnabled());
    EXPECT_TRUE(w.acSearchAndReplace->isEnabled());
}

// The export of the entries in view takes them as the list shows them:
// sorted, and below the header rows of a grouping.
TEST_F(ProgramWiringTest, TheEntriesInViewGoToTheExportInTheirShownOrder) {
    TfrmPassMain& w = Open();
    InstallProgramHooks(w);
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("view.pswd", "pw", 0), QStringLiteral("pw")));
    TInfo2Items& top = w.WorkingFile()->Passwords;
    for (const auto& [name, type] : {std::pair{"b1", icPassword}, {"a2", icInformation}, {"c3", icPassword}, {"d4", icInformation}}) {
        TInfo2Item& e = top.Add();
        e.ID = name;
        e.SetInfoClass(type);
    }
    w.Views().BuildTree();
    const QModelIndex root = w.Views().FindFolderNode(&top);
    ASSERT_TRUE(root.isValid());
    w.vtFolders->selectionModel()->setCurrentIndex(root, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w.Views().ShowFolderView(root);
    w.acGroupType->trigger();
    w.Views().EntryModel()->sort(ecDescription, Qt::DescendingOrder);
    std::vector<std::string> shown;
    QAbstractItemModel* m = w.vtEntries->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex row = m->index(r, 0);
        if (const TInfo2Item* item = w.Views().EntryModel()->Item(row)) shown.push_back(item->ID);
        for (int c = 0; c < m->rowCount(row); ++c)
            if (const TInfo2Item* item = w.Views().EntryModel()->Item(m->index(c, 0, row))) shown.push_back(item->ID);
    }
    ASSERT_EQ(shown.size(), 4u);
    std::vector<std::string> exported;
    for (const TInfo2Item* item : ExportWizardHooks().CurrentViewEntries()) exported.push_back(item->ID);
    EXPECT_EQ(exported, shown);
}

}  // namespace
