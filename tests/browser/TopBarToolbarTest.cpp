// The top bar's tool-bar table: to the order and back through the settings
// file, the moves of the customisation, and the captions of text buttons.
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "base/IniFiles.h"
#include "browser/TopBarToolbar.h"

namespace nv {
namespace {

std::vector<int> Shown(const std::vector<TTopBarSlot>& order) {
    std::vector<int> out;
    for (const TTopBarSlot& s : order)
        if (s.Visible) out.push_back(s.Button);
    return out;
}

TEST(TopBarToolbar, TableToOrderAndBack) {
    const auto order = ToolbarFromTable(DefaultTopBarSlots, false);
    EXPECT_EQ(Shown(order), (std::vector<int>{6, 7, 8, 11, 13, 14, 17, 18, 19, 20, 21}));
    EXPECT_EQ(TableFromToolbar(order), DefaultTopBarSlots);

    // A stored table with an unknown id and a repeated one: both skipped, the
    // missing buttons come back hidden, so the saved table holds the 24 real buttons.
    auto table = DefaultTopBarSlots;
    table[0] = {77, true};
    table[1] = {21, true};
    const auto read = ToolbarFromTable(table, false);
    ASSERT_EQ(read.size(), 24u);
    const auto saved = TableFromToolbar(read);
    std::vector<int> ids;
    for (const auto& s : saved) ids.push_back(s.Button);
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 24; ++i) EXPECT_EQ(ids[i], i + 1);
    EXPECT_EQ(saved[0], (TTopBarSlot{21, true}));  // the first 21 wins
    EXPECT_EQ(ToolButtonPosition(read, 1), 22);    // those the table lost, at the end
    EXPECT_EQ(ToolButtonPosition(read, 2), 23);
}

TEST(TopBarToolbar, BeginnerModeHidesTheTanButton) {
    auto table = DefaultTopBarSlots;
    table[11].Visible = true;  // the TAN button
    EXPECT_TRUE(ToolbarFromTable(table, false)[11].Visible);
    EXPECT_FALSE(ToolbarFromTable(table, true)[11].Visible);
}

TEST(TopBarToolbar, RoundTripThroughTheSettingsFile) {
    ResetSettingsToDefaults();
    auto order = ToolbarFromTable(TopBarSlots, false);
    ASSERT_TRUE(MoveToolButtonUp(order, 17));  // auto-complete before open URL
    order[0].Visible = true;                   // search shown
    TopBarSlots = TableFromToolbar(order);
    TMemIniFile ini;
    WriteSettingsTo(ini);
    EXPECT_EQ(ini.ReadInteger("TopBar", "i_17", 0), 17);
    EXPECT_EQ(ini.ReadInteger("TopBar", "i_18", 0), 14);
    EXPECT_TRUE(ini.ReadBool("TopBar", "v_1", false));
    ResetSettingsToDefaults();
    TIniSettingsSource source(ini);
    ReadSettingsFrom(source);
    EXPECT_EQ(ToolbarFromTable(TopBarSlots, false), order);
    ResetSettingsToDefaults();
}

TEST(TopBarToolbar, MovesPassExactlyOneShownButton) {
    // 6 shown, 24 22 hidden, 7 shown: 7 jumps over both hidden ones.
    auto order = ToolbarFromTable(DefaultTopBarSlots, false);
    ASSERT_TRUE(MoveToolButtonUp(order, 7));
    EXPECT_EQ(Shown(order).front(), 7);
    EXPECT_EQ(ToolButtonPosition(order, 7), 5);
    EXPECT_EQ(ToolButtonPosition(order, 6), 6);
    // And back down over the hidden ones again past 6.
    ASSERT_TRUE(MoveToolButtonDown(order, 7));
    EXPECT_EQ(Shown(order), (std::vector<int>{6, 7, 8, 11, 13, 14, 17, 18, 19, 20, 21}));
    // The first cannot go up, the last not down.
    EXPECT_FALSE(MoveToolButtonUp(order, order.front().Button));
    EXPECT_FALSE(MoveToolButtonDown(order, order.back().Button));
    // Down with only hidden buttons behind it: it goes before the last hidden one.
    std::vector<TTopBarSlot> tail{{1, true}, {2, false}, {3, false}};
    ASSERT_TRUE(MoveToolButtonDown(tail, 1));
    EXPECT_EQ(ToolButtonPosition(tail, 1), 1);
}

TEST(TopBarToolbar, FitButtonText) {
    EXPECT_EQ(FitButtonText("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(FitButtonText("abcdefghijk", 10), "abcdefg...");
    EXPECT_EQ(FitButtonText("abc", 10), "abc       ");
    EXPECT_EQ(FitButtonText(QString::fromUtf8("Müller-Lüdenscheidt"), 4), QString::fromUtf8("M..."));
}

}  // namespace
}  // namespace nv
