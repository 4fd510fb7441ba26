// The command set: handlers, enable rules, the wiring check and the texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include <stdexcept>

#include "gui/Commands.h"
#include "gui/Texts.h"
#include "gui/Wiring.h"

namespace nv {
namespace {

// The form name ties these texts to the command set below, which is created with the same name. A
// command's own name is the key of its caption, and ".Hint" behind it the key of its tool tip.
const TFormTexts kCommandsTestTexts("TfrmCommandsTest", {
    {"acOpen", "Open"},
    {"acOpen.Hint", "Opens a database"},
});

// Strict mode and the failure handler are static and shared by all command sets of the process.
// The fixture saves the mode and restores it, and drops the handler, so that a test's choice does
// not reach the next one.
class Commands : public ::testing::Test {
protected:
    void SetUp() override { Strict = TCommandSet::StrictWiring(); }
    void TearDown() override {
        TCommandSet::SetStrictWiring(Strict);
        TCommandSet::SetWiringFailureHandler({});
    }
    // Declared before Set, which takes its address: members are built in this order and destroyed
    // in reverse, so the widget outlives the set.
    QWidget Owner;
    TCommandSet Set{&Owner, "TfrmCommandsTest"};
    bool Strict = false;
};

TEST_F(Commands, ACommandConnectedToNothingIsRefused) {
    QAction* open = Set.Add({"acOpen"}).Action();
    EXPECT_THROW(Set.Connect(open, {}), std::logic_error);
    // An empty handler passed on purpose is refused, while leaving the argument out, as for acOpen
    // above, is allowed and means that Connect will follow.
    EXPECT_THROW(Set.Add({"acSave"}, {}), std::logic_error);
    EXPECT_THROW(Set.Connect("acMissing", [] {}), std::logic_error);
    QAction stranger;
    EXPECT_THROW(Set.Connect(&stranger, [] {}), std::logic_error);
    EXPECT_THROW(Set.Add({"acOpen"}), std::logic_error);  // a name once per set
    EXPECT_FALSE(Set.Find("acOpen")->HasHandler());
}

// Names are reported in the order in which the commands were added. In lenient mode the return
// value carries them and the handler stays silent; in strict mode the handler gets them.
TEST_F(Commands, TheWiringCheckNamesAndDisablesTheCommandsWithoutHandler) {
    Set.Add({"acOpen"}, [] {});
    QAction* save = Set.Add({"acSave"}).Action();
    QAction* close = Set.Add({"acClose"}).Action();
    std::vector<QString> failed;
    // With a handler installed, a strict check calls it and returns, which lets this test go on;
    // the next test shows what happens without one.
    TCommandSet::SetWiringFailureHandler([&](const std::vector<QString>& names) { failed = names; });

    TCommandSet::SetStrictWiring(false);  // a release build: logged and disabled, the start goes on
    EXPECT_EQ(Set.CheckWiring(), (std::vector<QString>{QStringLiteral("acSave"), QStringLiteral("acClose")}));
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    EXPECT_TRUE(Set.Action("acOpen")->isEnabled());

    TCommandSet::SetStrictWiring(true);  // a test or debug build: the start fails
    Set.CheckWiring();
    EXPECT_EQ(failed, (std::vector<QString>{QStringLiteral("acSave"), QStringLiteral("acClose")}));

    failed.clear();
    Set.Connect(save, [] {});
    Set.Connect(close, [] {});
    // The result is worked out anew on each check, so commands connected in the meantime are no
    // longer reported.
    EXPECT_TRUE(Set.CheckWiring().empty());
    EXPECT_TRUE(failed.empty());
}

TEST_F(Commands, AMissingHandlerAbortsAStrictStart) {
    // In this style the child process runs the test anew from the start instead of continuing from
    // a fork in the middle of it, which suits a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Set.Add({"acOpen"}, [] {});
    Set.Add({"acSave"});
    TCommandSet::SetStrictWiring(true);
    // No failure handler is installed here, so the strict check ends the process. The text is
    // matched against what the child writes to standard error.
    EXPECT_DEATH(Set.CheckWiring(), "command without a handler: acSave");
}

// The check of the hooks in both modes, whatever this build's own mode is.
TEST_F(Commands, AMissingHookDisablesItsCommandsInAReleaseAndEndsAnyOtherStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int runs = 0;
    QAction* open = Set.Add({"acOpen"}, [&] { ++runs; }).Action();
    QAction* save = Set.Add({"acSave"}, [&] { ++runs; }).Action();
    Set.SetEnableRule(save, [] { return true; });
    // A row holds the hook's name, whether it is installed, a reason if it is still pending, and
    // the commands that depend on it. Dialogs.Print is not installed either, but its reason
    // "printing" keeps acOpen available.
    const std::vector<TWiringPoint> points{
        {"Dialogs.Save", false, {}, {"acSave", "acNoSuchCommand"}},
        {"Dialogs.Open", true, {}, {"acOpen"}},
        {"Dialogs.Print", false, "printing", {"acOpen"}},  // pending: passed over
    };
    // The fatal check runs in a child process, so the set in this process is unchanged when the
    // logging check follows.
    EXPECT_DEATH(CheckWiring(points, TWiringFailure::Fatal, &Set), "not installed at the start: Dialogs.Save");

    // acNoSuchCommand is also listed for this hook but unknown to the set; the check passes over
    // it and still withdraws acSave.
    EXPECT_EQ(CheckWiring(points, TWiringFailure::Log, &Set), std::vector<std::string>{"Dialogs.Save"});
    EXPECT_TRUE(Set.Find("acSave")->Withdrawn());
    EXPECT_FALSE(Set.Find("acOpen")->Withdrawn());
    Set.UpdateStates();  // its rule allows it: it stays off all the same
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(open->isEnabled());
    save->setEnabled(true);  // a window that turns it on by hand still runs nothing
    save->trigger();
    open->trigger();
    // Both handlers count into runs: the withdrawn save adds nothing although its action was
    // enabled, and open adds the one.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Set.Withdraw("acNoSuchCommand", "Dialogs.Save"));
}

TEST_F(Commands, RulesDecideTheStatesAndGuardTheHandlers) {
    int runs = 0;
    bool allowed = true;
    bool vetoed = false;
    QAction* open = Set.Add({"acOpen"}, [&] { ++runs; }).Action();
    QAction* pending = Set.Add({"acPending"}).Action();
    QAction* broken = Set.Add({"acBroken"}, [&] { ++runs; }).Action();
    QAction* free = Set.Add({"acFree"}, [&] { ++runs; }).Action();
    Set.SetEnableRule(open, [&] { return allowed; });
    Set.SetEnableRule(pending, [] { return true; });
    // The return type has to be written out: a lambda that just throws would otherwise be deduced
    // to return void and not fit a rule.
    Set.SetEnableRule(broken, []() -> bool { throw std::runtime_error("state gone"); });
    free->setEnabled(false);  // a command without a rule keeps the state its window gives it

    int gathered = 0;
    // The source runs once per update and not once per rule: three rules are set, and gathered is
    // still 1 afterwards.
    Set.SetStateSource([&] { ++gathered; });
    Set.UpdateStates();
    EXPECT_EQ(gathered, 1);  // what the rules read, gathered before they run
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(pending->isEnabled());  // no handler: never on
    EXPECT_FALSE(broken->isEnabled());   // a failing rule refuses
    EXPECT_FALSE(free->isEnabled());
    allowed = false;
    Set.UpdateStates();
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(Set.Find("acOpen")->CanRun());

    // The guard is asked when a command is triggered, after the action's own enabled state;
    // returning false keeps the handler from running. vetoed tells whether the command asked about
    // last was acFree.
    Set.SetRunGuard([&](const TCommand& c) {
        vetoed = c.Name() == u"acFree";
        return !vetoed;
    });
    // QAction ignores trigger() while disabled, so the action must be on for the guard to be
    // reached at all.
    free->setEnabled(true);
    free->trigger();
    EXPECT_TRUE(vetoed);
    EXPECT_EQ(runs, 0);
    allowed = true;
    // Changing allowed has no effect on the action until the rules are run again.
    Set.UpdateStates();
    open->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(Commands, CaptionsHintsKeysAndIconsComeFromTheSet) {
    // The fields are the name, the shortcut, the icon name and whether the action is checkable.
    // Caption and hint come from the texts registered at the top.
    QAction* open = Set.Add({"acOpen", QKeySequence(Qt::CTRL | Qt::Key_O), "document-open", true}, [] {}).Action();
    QAction* own = Set.Add({"acOwnCaption"}, [] {}).Action();
    own->setText(QStringLiteral("Composed"));
    int version = 1;
    QAction* composed = Set.Add({"acComposed"}, [] {}).Action();
    // The caption function runs at once and is kept: the text is "About 1" here and turns into
    // "About 2" when Retranslate calls it again, not when version changes.
    Set.SetCaption(composed, [&] { return QStringLiteral("About %1").arg(version); });
    EXPECT_EQ(composed->text(), QStringLiteral("About 1"));
    version = 2;
    Set.Retranslate();
    EXPECT_EQ(composed->text(), QStringLiteral("About 2"));
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Opens a database"));
    EXPECT_EQ(own->text(), QStringLiteral("Composed"));  // no text declared: the window's own stays
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(open->isCheckable());
    EXPECT_EQ(open->objectName(), QStringLiteral("acOpen"));
    EXPECT_EQ(open->parent(), &Owner);
    EXPECT_TRUE(Owner.actions().contains(open));  // its key acts in the owner's window
    EXPECT_EQ(Set.Find(open), Set.Find("acOpen"));
    EXPECT_EQ(Set.Commands().size(), 3u);
}

}  // namespace
}  // namespace nv
