// The check at the end of the program's start over every hook the commands need.
#include "MainWindowTestEnv.h"
#include "entries/EntryEditorServices.h"
#include "HeldDatabase.h"
#include "gui/Commands.h"
#include "gui/Wiring.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/ProgramWiring.h"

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

}  // namespace
