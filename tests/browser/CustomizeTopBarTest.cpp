// The customisation of the top bar's tool bar, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/SettingsKeys.h"
#include "browser/CustomizeTopBar.h"
#include "browser/TopBarToolbar.h"

namespace nv {
namespace {

QStringList Rows(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

class CustomizeTopBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSettingsToDefaults();
        Toolbar.Order = ToolbarFromTable(DefaultTopBarSlots, false);
        Toolbar.Changed = [this] { ++Changes; };
        Frm.LoadButtons(Toolbar);
    }
    void TearDown() override { ResetSettingsToDefaults(); }
    TTopBarToolbarEdit Toolbar;
    int Changes = 0;
    TfrmCustomizeTopBar Frm;
};

TEST_F(CustomizeTopBarTest, ListsShownAndHiddenButtonsInToolbarOrder) {
    EXPECT_EQ(Rows(Frm.lbCurrent), (QStringList{"Modify Password", "Username", "Password", "Custom fields", "Suggest",
                                                "Open URL", "Auto-complete", "Restore", "Lock", "Minimize", "Close"}));
    EXPECT_EQ(Frm.lbAvailable->count(), 13);
    EXPECT_EQ(Frm.lbAvailable->item(0)->text(), "Search");
    EXPECT_FALSE(Frm.btnAdd->isEnabled());
    EXPECT_FALSE(Frm.btnMoveUp->isEnabled());
}

TEST_F(CustomizeTopBarTest, AddRemoveAndMoveActOnTheToolbarAtOnce) {
    // Removing the first shown button selects the last row.
    Frm.lbCurrent->setCurrentRow(0);
    Frm.btnRemove->click();
    EXPECT_FALSE(Toolbar.Order[ToolButtonPosition(Toolbar.Order, 6)].Visible);
    EXPECT_EQ(Frm.lbCurrent->currentRow(), Frm.lbCurrent->count() - 1);
    // It goes back among the hidden ones at its place in the tool bar: after "Save Database".
    EXPECT_EQ(Frm.lbAvailable->item(5)->text(), "Modify Password");
    EXPECT_EQ(Frm.lbAvailable->currentRow(), 5);
    // Adding "Search" puts it first, where it stands in the tool bar.
    Frm.lbAvailable->setCurrentRow(0);
    Frm.btnAdd->click();
    EXPECT_EQ(Frm.lbCurrent->item(0)->text(), "Search");
    EXPECT_EQ(Frm.lbCurrent->currentRow(), 0);
    // Then "Username" moves up over the hidden buttons before it, past "Search" only.
    Frm.lbCurrent->setCurrentRow(1);
    ASSERT_EQ(Frm.lbCurrent->item(1)->text(), "Username");
    Frm.btnMoveUp->click();
    EXPECT_EQ(Frm.lbCurrent->item(0)->text(), "Username");
    EXPECT_EQ(ToolButtonPosition(Toolbar.Order, 7), 0);
    EXPECT_EQ(ToolButtonPosition(Toolbar.Order, 1), 1);
    Frm.btnMoveDown->click();
    EXPECT_EQ(Frm.lbCurrent->item(1)->text(), "Username");
    EXPECT_EQ(Changes, 4);
    // The table the caller stores keeps it all.
    const auto table = TableFromToolbar(Toolbar.Order);
    EXPECT_EQ(ToolbarFromTable(table, false), Toolbar.Order);
}

TEST_F(CustomizeTopBarTest, TextButtonsAndReset) {
    Frm.chkTopBarPasswordTextButton->click();
    EXPECT_TRUE(TopBarPasswordTextButton);
    Frm.seTopBarLengthTextButton->setValue(14);
    EXPECT_EQ(TopBarLengthTextButton, 14);
    EXPECT_EQ(Changes, 2);
    Frm.lbAvailable->setCurrentRow(0);
    Frm.btnAdd->click();
    Frm.btnReset->click();
    EXPECT_FALSE(TopBarPasswordTextButton);
    EXPECT_FALSE(Frm.chkTopBarPasswordTextButton->isChecked());
    EXPECT_EQ(TopBarLengthTextButton, 10);
    EXPECT_EQ(Frm.lbCurrent->count(), 11);
    EXPECT_EQ(TableFromToolbar(Toolbar.Order), DefaultTopBarSlots);
}

TEST(CustomizeTopBar, BeginnerModeListsTheTanButtonAsAvailable) {
    auto table = DefaultTopBarSlots;
    table[11].Visible = true;
    TTopBarToolbarEdit toolbar;
    toolbar.Order = ToolbarFromTable(table, true);
    TfrmCustomizeTopBar frm;
    frm.LoadButtons(toolbar);
    EXPECT_FALSE(frm.lbCurrent->findItems("TAN", Qt::MatchExactly).size());
    EXPECT_EQ(frm.lbAvailable->findItems("TAN", Qt::MatchExactly).size(), 1);
}

}  // namespace
}  // namespace nv
