/*
 * Checks the presets an administrator puts into DefSettings.ini: which keys are taken, within
 * which ranges, where the file is looked for, and how presets rank against the user's own file.
 * Settings are global variables, so a case writes a file, loads it and then looks at the globals.
 * The ranking test loads in the order built-in defaults, presets, user's file, and a later source
 * wins where it holds the key.
 */
#include "app/DefaultSettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "AppTestEnv.h"
#include "base/FilePaths.h"
#include "base/Stream.h"

using namespace nv;

namespace {

class DefaultSettingsTest : public AppTestEnv {
protected:
    void WriteDefaults(const std::string& text) { Dir.Put("app/DefSettings.ini", text); }
    // Puts the settings that have a variable into one text, so that a single comparison shows
    // whether a load changed any of them. Definitions without a variable have no value to print.
    static std::string AllValues() {
        std::string out;
        for (const TSettingDef& d : SettingDefs())
            if (d.Var) out += std::string(d.Name) + "=" + SettingValueText(d) + "\n";
        return out;
    }
};

}  // namespace

TEST_F(DefaultSettingsTest, NoFileChangesNothing) {
    // An empty name means that neither place holds a file.
    EXPECT_EQ(DefaultSettingsFileName(), "");
    const std::string before = AllValues();
    LoadDefaultSettings();
    EXPECT_EQ(AllValues(), before);
    SignIn = 2;  // "Restore default settings" still copies SignIn
    LoadDefaultSettings();
    EXPECT_EQ(SignOnMode, 2);
}

TEST_F(DefaultSettingsTest, KeysRangesAndSpecialForms) {
    const struct {
        const char* file;
        // A function rather than a value, because the globals must be read after the load.
        std::function<bool()> holds;
        const char* what;
    } cases[] = {
        {"[Options]\nSignIn=7\n", [] { return SignIn == 1 && SignOnMode == 1; }, "SignIn out of range"},
        {"[Options]\nSignIn=2\n", [] { return SignIn == 2 && SignOnMode == 2; }, "SignIn copied"},
        {"[Options]\nServerIPV=3\nStartState=4\nDblClckAction1=8\nDefaultACM=6\nUpdateMode=3\n",
         [] { return ServerIPV == 0 && StartState == 0 && DblClckAction1 == 1 && DefaultACM == 3 && UpdateMode == 0; },
         "ranges keep the current value"},
        {"[Options]\nServerIPV=2\nStartState=3\nDblClckAction2=7\nUpdateMode=2\nUpdateInterval=14\n",
         [] {
             // ServerIPV 2, StartState 3 and UpdateMode 2 are the highest values accepted; the
             // case before has each of them one higher and is refused.
             return ServerIPV == 2 && StartState == 3 && DblClckAction2 == 7 && UpdateMode == 2 && UpdateInterval == 14;
         },
         "ranges take values inside"},
        {"[Options]\nDefaultACM=0\n", [] { return DefaultACM == 0; }, "DefaultACM 0 accepted here"},
        {"[Options]\nSSL=1\n", [] { return UseSSL && !AdminAllowsPlainConnections(); }, "SSL on"},
        {"[Options]\nSSL=0\n", [] { return !UseSSL && AdminAllowsPlainConnections(); }, "SSL off allows plain"},
        {"[Options]\nSSL=true\n", [] { return !UseSSL; }, "SSL not an integer"},
        {"[Options]\nSSL=256\n", [] { return !UseSSL; }, "SSL low byte 0"},
        {"[Options]\nServer=srv.example.com\nDB=Team\n",
         [] { return ServerAddress == "srv.example.com" && LastFile == "pwds://srv.example.com/Team"; },
         "DB with Server"},
        {"[Options]\nDB=Team\n", [] { return LastFile == "pwds:///Team"; }, "DB without Server"},
        {"[Options]\nLang=3\nPort=1234\nMode=1\nPrimaryBrowser=Firefox\n",
         [] { return Language == 3 && ServerPort == 1234 && Mode == 1 && PrimaryBrowser == "Firefox"; },
         "renamed keys"},
        {"[General]\nAddonFill=0\nAddonSuggest=0\n[Options]\nAddonSelectTopbar=1\n",
         [] { return !AddonFill && !AddonSuggest && AddonSelectTopbar; }, "General keys"},
        {"[Options]\nAddonFill=0\nClipboardDelay=900\nTheme=Dark\n",
         [] { return AddonFill && ClipboardDelay == 400 && Theme == "Default"; }, "keys it cannot preset"},
        {"[Options]\nGlobalHotkey=0x1C054\nGlobalAuto=0\nConnectTimeout=30000\nGlobalFontName=Arial\nIdleMinimizeT="
         "7200\n",
         [] {
             // The low 16 bits of the hotkey are kept, so 0x1C054 becomes 0xC054. Zero is a valid
             // value for GlobalAuto and is not replaced.
             return GlobalHotkey == 0xC054 && GlobalAuto == 0 && ConnectTimeout == 30000 && GlobalFontName == "Arial" &&
                    IdleMinimizeT == 7200;
         },
         "hotkeys, font, time-out"},
    };
    for (const auto& c : cases) {
        // Needed in each round: a key that is missing or refused leaves its variable alone, so
        // values of the case before would otherwise show through.
        ResetSettingsToDefaults();
        WriteDefaults(c.file);
        LoadDefaultSettings();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(DefaultSettingsTest, BesideTheProgramFirstThenSystemFolder) {
    // The fixture points XDG_CONFIG_DIRS at etc/xdg in the test folder, which makes this the
    // system-wide file.
    Dir.Put("etc/xdg/Norvane/DefSettings.ini", "[Options]\nLang=4\n");
    EXPECT_EQ(DefaultSettingsFileName(), Dir / "etc/xdg/Norvane/DefSettings.ini");
    LoadDefaultSettings();
    EXPECT_EQ(Language, 4);
    WriteDefaults("[Options]\nLang=2\n");
    // The system file is still there with Lang=4, but the one beside the program is found first.
    EXPECT_EQ(DefaultSettingsFileName(), Program + "/DefSettings.ini");
    LoadDefaultSettings();
    EXPECT_EQ(Language, 2);
}

TEST_F(DefaultSettingsTest, PresetsOnlyTheUserFileWins) {
    DefaultDatabaseFolder = Dir / "docs";
    WriteDefaults("[Options]\nClipDel=5\nIdleMinimizeT=600\nConnectTimeout=30000\n");
    // Presets must be loaded before the user's file. LoadSettings keeps the current value of a
    // missing key, so IdleMinimizeT stays 600, while ClipDel goes from 5 to the user's 90.
    LoadDefaultSettings();
    auto ini = std::make_unique<TNVIniFile>();
    ini->SetText("[Options]\nClipDel=90\n");
    SetSettingsIni(std::move(ini));
    LoadSettings();
    EXPECT_EQ(ClipDel, 90);
    EXPECT_EQ(IdleMinimizeT, 600);
    EXPECT_EQ(ConnectTimeout, 30000);

    // Once saved, the user's file holds IdleMinimizeT; a changed preset no longer reaches it.
    SaveSettings();
    const std::string saved = SettingsIni()->GetText();
    // Plays the next start of the program: built-in defaults, then the changed presets, then the
    // file saved before.
    ResetSettingsToDefaults();
    WriteDefaults("[Options]\nIdleMinimizeT=1200\nConnectTimeout=40000\n");
    LoadDefaultSettings();
    SettingsIni()->SetText(saved);
    LoadSettings();
    EXPECT_EQ(IdleMinimizeT, 600);
    EXPECT_EQ(ConnectTimeout, 40000);  // never written to the user's file
}
