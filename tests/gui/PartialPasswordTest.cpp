/*
 * Drives the window where ticking password positions gathers those characters into one text that
 * can be copied or dragged onto another window. The fixture swaps the shared host callbacks for
 * lambdas that answer from its own fields and record what would be copied or typed, so no real
 * main form or clipboard is touched. A test builds the columns from an entry first, then clicks
 * the checks, then reads the form or the recorded calls.
 */
#include "gui/PartialPassword.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "StorageTestEnv.h"
#include "database/model/Info2Item.h"
#include "gui/PasswordEditXP.h"

using namespace nv;

namespace {

struct TTyped {
    QPoint Point;
    std::string Text;
};

class PartialPassword : public ::testing::Test {
protected:
    void SetUp() override {
        // Positions count from 1, so 2, 5 and 8 are b, 1 and 4. Position 4 is an &, which Qt takes
        // for a shortcut mark in button texts; the field has to show it as it is.
        Entry.SetPass("Abc&1234");
        TPartialPasswordHost& host = PartialPasswordHost();
        host = {};
        host.MainFormVisible = [this] { return MainVisible; };
        host.ShowMainForm = [this](bool v) { MainVisible = v; };
        host.CopyToClipboard = [this](TInfo2Item&, const std::string& text) { Copied.push_back(text); };
        host.WindowAtPoint = [this](QPoint) { return Target; };
        host.TypeTextAtPoint = [this](TInfo2Item&, QPoint p, const std::string& text) {
            Typed.push_back({p, text});
        };
    }
    // The lambdas capture this and the host outlives the fixture, so they have to go before the
    // fixture does.
    void TearDown() override { PartialPasswordHost() = {}; }

    void Tick(TfrmPartialPassword& form, std::initializer_list<int> positions) {
        for (int p : positions) form.ColumnCheck(p)->click();
    }

    TInfo2Item Entry;
    bool MainVisible = true;
    // Non-zero stands for a window under the drop point, 0 for none.
    uint64_t Target = 4242;
    std::vector<std::string> Copied;
    std::vector<TTyped> Typed;
};

}  // namespace

TEST_F(PartialPassword, TickedPositionsGiveTheirCharactersInPositionOrder) {
    struct TCase {
        std::vector<int> Ticks;  // clicks in this order; a second click unticks
        const char* Expected;
    };
    // The third row ticks 1 and 4, then unticks 4, which leaves the A of position 1.
    const TCase cases[] = {
        {{2, 5, 8}, "b14"},
        {{8, 5, 2}, "b14"},
        {{1, 4, 4}, "A"},
        {{4}, "&"},
        {{}, ""},
    };
    for (const TCase& c : cases) {
        TfrmPartialPassword form;
        form.BuildColumns(Entry);
        ASSERT_EQ(form.ColumnCount(), 8);
        for (int p : c.Ticks) form.ColumnCheck(p)->click();
        EXPECT_EQ(form.PartialPassword(), QString::fromUtf8(c.Expected));
        // For an empty expectation the first character is the terminating zero, so OK has to be
        // disabled exactly then.
        EXPECT_EQ(form.btnOK->isEnabled(), *c.Expected != 0);
    }
}

TEST_F(PartialPassword, EmptyPasswordGivesNoColumns) {
    TInfo2Item empty;
    TfrmPartialPassword form;
    form.BuildColumns(empty);
    EXPECT_EQ(form.ColumnCount(), 0);
    EXPECT_FALSE(form.btnOK->isEnabled());
}

TEST_F(PartialPassword, HidePasswordMasksEveryField) {
    TfrmPartialPassword form;
    form.BuildColumns(Entry);
    ASSERT_TRUE(form.chkHide->isChecked());
    EXPECT_NE(form.edtPassword->PasswordCharXP(), QChar(0));
    EXPECT_NE(form.ColumnField(3)->PasswordCharXP(), QChar(0));
    form.chkHide->click();
    EXPECT_EQ(form.edtPassword->PasswordCharXP(), QChar(0));
    for (int p = 1; p <= form.ColumnCount(); ++p) EXPECT_EQ(form.ColumnField(p)->PasswordCharXP(), QChar(0));
    EXPECT_EQ(form.ColumnField(4)->GetText(), QStringLiteral("&"));
    EXPECT_TRUE(form.edtPassword->accessibleName().isEmpty());
}

TEST_F(PartialPassword, MainWindowComesBackAfterCloseAndCopy) {
    struct TCase {
        bool VisibleBefore;
        bool Copy;
    };
    for (const TCase& c : {TCase{true, false}, TCase{true, true}, TCase{false, true}}) {
        MainVisible = c.VisibleBefore;
        Copied.clear();
        // Starts with the failing value, so a handler that never ran cannot pass for a hidden main
        // form.
        bool visibleWhileShown = true;
        // ShowPartialPassword returns after its modal window closes, so the clicks must be armed
        // before the call. Ticks on 1 and 3 give A and c.
        TModalAnswer answer([&](QWidget* w) {
            auto* form = static_cast<TfrmPartialPassword*>(w);
            visibleWhileShown = MainVisible;
            form->ColumnCheck(1)->click();
            form->ColumnCheck(3)->click();
            (c.Copy ? form->btnOK : form->btnClose)->click();
        });
        EXPECT_EQ(ShowPartialPassword(Entry), c.Copy);
        ASSERT_TRUE(answer.Fired());
        EXPECT_FALSE(visibleWhileShown);
        EXPECT_EQ(MainVisible, c.VisibleBefore);
        EXPECT_EQ(Copied, c.Copy ? std::vector<std::string>{"Ac"} : std::vector<std::string>{});
    }
}

TEST_F(PartialPassword, DragTypesOnlyAfterLeavingTheDragRectangleLateEnough) {
    struct TCase {
        int WaitMs;
        int MoveBy;
        uint64_t Target;
        bool Types;
    };
    const TCase cases[] = {
        {260, 40, 4242, true},
        {50, 40, 4242, false},   // released within 200 ms
        {260, 0, 4242, false},   // never left the drag rectangle
        {260, 40, 0, false},     // no window under the drop
    };
    for (const TCase& c : cases) {
        Typed.clear();
        Target = c.Target;
        TfrmPartialPassword form;
        form.BuildColumns(Entry);
        form.show();
        Tick(form, {2, 5, 8});
        const QPoint start = form.edtPassword->mapToGlobal(form.edtPassword->rect().center());
        QCursor::setPos(start);
        // Started before the press, so it never reads less than the time since the press.
        QElapsedTimer held;
        held.start();
        form.edtPasswordMouseDown(start);
        QTest::qWait(c.WaitMs);
        const QPoint drop = start + QPoint(c.MoveBy, c.MoveBy);
        QCursor::setPos(drop);
        // Called by hand once the cursor has moved, so the result does not depend on when the
        // timer next fires.
        form.DragDetectTimerTimer();
        // A loaded machine may hold the short press past the 200 ms: then it tells nothing.
        const bool early = held.elapsed() < 200;
        form.edtPasswordMouseUp(drop);
        EXPECT_FALSE(form.Dragging());
        // This can skip the 50 ms row alone; the 260 ms rows stay past the limit on a slow machine
        // too.
        if (c.WaitMs < 200 && !early) continue;
        ASSERT_EQ(Typed.size(), c.Types ? 1u : 0u) << c.WaitMs << " " << c.MoveBy;
        if (c.Types) {
            EXPECT_EQ(Typed[0].Text, "b14");
            EXPECT_EQ(Typed[0].Point, drop);
        }
    }
}

TEST_F(PartialPassword, PressOnEmptyPartialPasswordStartsNoDrag) {
    TfrmPartialPassword form;
    form.BuildColumns(Entry);
    form.show();
    const QPoint start(100, 100);
    // Nothing is ticked, so there is no text to drag and the press must leave the drag timer
    // stopped.
    form.edtPasswordMouseDown(start);
    EXPECT_FALSE(form.DragDetectTimer.isActive());
}
