/*
 * Checks the import of settings from an older XML configuration file. A test fills such a file
 * object, imports it and reads the global settings: numbers outside their limits are corrected,
 * some keys are passed over, and missing ones leave their variable alone.
 */
#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "database/settings/XMLCfgFile.h"

using namespace nv;

class LegacyImportTest : public AppTestEnv {
protected:
    void SetUp() override {
        AppTestEnv::SetUp();
        ResetSettingsToDefaults();
    }
};

TEST_F(LegacyImportTest, OlderLimitsAndSkippedKeys) {
    TXMLCfgFile cfg(Dir / "norvane.cfg");
    // Three values outside the limits: 30 is cut to 9, the height 1000 to 800, and the width 100
    // is raised to 200.
    cfg.WriteInteger("TopBar", "TopBarLengthTextButton", 30);
    cfg.WriteInteger("TopBar", "TopBarSearchDropDownHeight", 1000);
    cfg.WriteInteger("TopBar", "TopBarGroupsDropDownWidth", 100);
    cfg.WriteInteger("Options", "SignIn", 2);
    // This value loses: the import copies SignIn into SignOnMode, so both end at 2.
    cfg.WriteInteger("Options", "SignOnMode", 0);
    cfg.WriteBool("Options", "HideExpiredSearch", false);
    cfg.WriteString("Options", "GlobalFontName", "Arial");
    cfg.WriteInteger("Options", "ClipDel", 45);
    cfg.WriteBool("Options", "StoreMRU", false);
    cfg.WriteString("MRU", "0", "/old/db.pswd");
    // Remembered because the import must not take "Arial" from the file.
    const std::string font = GlobalFontName;
    ImportLegacySettings(cfg);
    EXPECT_EQ(TopBarLengthTextButton, 9);
    EXPECT_EQ(TopBarSearchDropDownHeight, 800);
    EXPECT_EQ(TopBarGroupsDropDownWidth, 200);
    EXPECT_EQ(SignIn, 2);
    EXPECT_EQ(SignOnMode, 2);
    EXPECT_TRUE(HideExpiredSearch);
    EXPECT_EQ(GlobalFontName, font);
    EXPECT_EQ(ClipDel, 45);
    EXPECT_FALSE(StoreMRU);
    EXPECT_TRUE(RecentFiles.Empty());
}

TEST_F(LegacyImportTest, OutOfRangeSignInAndMissingKeys) {
    TXMLCfgFile cfg(Dir / "norvane.cfg");
    cfg.WriteInteger("Options", "SignIn", 5);
    // Differs from the built-in 60, so an unchanged value can be told from one that was reset.
    ClipDel = 15;
    ImportLegacySettings(cfg);
    EXPECT_EQ(SignIn, 1);
    EXPECT_EQ(SignOnMode, 1);
    EXPECT_EQ(ClipDel, 15);  // missing: unchanged
}
