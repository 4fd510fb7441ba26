/*
 * Checks that a snapshot of the global settings puts back values of each storage type, the top bar
 * slots and the recent files after they were changed and reset.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "app/SettingsSnapshot.h"
#include "app/SettingsKeys.h"

using namespace nv;

TEST(SettingsSnapshot, PutsBackVariablesOfEveryTypeAndTheLists) {
    ResetSettingsToDefaults();
    RecentFiles.Add("/home/a.pswd");
    {
        // Copies the values when it is constructed, so it has to stand before the changes.
        const TSettingsSnapshot snapshot;
        ClipDel = 5;                // Int
        DefaultACM = 1;             // Byte
        AutoSave = false;           // Bool
        GlobalHotkey = 0;           // Shortcut
        Theme = "Dark";             // Text
        PC_SpeedCalcs = 123456.0;   // Double
        TopBarSlots[0].Visible = true;
        ResetSettingsToDefaults();  // clears the recent files too
        snapshot.Restore();
    }
    EXPECT_EQ(ClipDel, 60);
    EXPECT_EQ(DefaultACM, 3);
    EXPECT_TRUE(AutoSave);
    EXPECT_EQ(GlobalHotkey, 49232);
    EXPECT_EQ(Theme, "Default");
    EXPECT_EQ(PC_SpeedCalcs, 3000000000.0);
    // Derived from the speed settings, so it must agree with them again after the restore.
    EXPECT_EQ(CalcsPerSecond(), kDefaultCalcsPerSecond);
    EXPECT_EQ(TopBarSlots, DefaultTopBarSlots);
    ASSERT_EQ(RecentFiles.Count(), 1);
    EXPECT_EQ(RecentFiles[0], "/home/a.pswd");
    // There is no fixture here to clean up, and the recent file would otherwise stay for later
    // tests.
    ResetSettingsToDefaults();
}
