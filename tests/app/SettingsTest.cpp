/*
 * Checks how the global settings are loaded from and saved to the settings file and the key store.
 * The table kNewFile fixes the full text of a new file; further tests cover the correction of bad
 * values, missing keys, the recent lists, folders, the last file and a round trip through the
 * disk. Most tests go through LoadFrom, which makes a file object from text, gives it to the
 * global slot and loads it; they then look at the variables, or save and look at the file object.
 * The last test covers time conversion and needs no fixture.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Stream.h"

using namespace nv;

namespace {

// A new settings file as the built-in defaults write it, section by section
// in file order.
const struct {
    const char* section;
    // The key=value pairs in file order, joined by "|" as SectionLines joins them. In TopBar the
    // pairs i_n and v_n count from 1, so i_2 and v_2 belong to TopBarSlots[1].
    const char* lines;
} kNewFile[] = {
    {"Directories",
     "Passwords=|Backups=|FileLocation=0|LastInternetReadOnly=0|LastInternetServer=|LastInternetFile=|"
     "LastIconFile=|LastAuthType=0"},
    {"Options",
     "DblClckAction1=1|DblClckAction2=0|StartState=0|ExpiryMode=0|AutoSave=1|BackuponOpen=1|BackuponSave=0|"
     "NumberOfBackups=7|OpenURLonAutoComplete=0|ClipDel=60|Language=1|SortColumn0=1|SortColumn1=1|"
     "SortColumn2=12|SortColumn3=1|SortColumn4=1|SortColumn5=1|TreeSort=1|NoSounds=0|AutoMinimizeT=0|"
     "IdleMinimizeT=300|SuspendMinimize=1|SessionChangeMinimize=1|AutoMinimizeLock=0|StartLocked=0|"
     "CloseAsMinimize=0|LastState=0|AutoLockOnMinimize=0|PrimaryBrowser=<System Default>|CommentsVisible=0|"
     "VKbdVisible=0|DragDelay=150|CheckExpired=1|DaysWarnExpired=10|CheckSP=1|ClipboardDelay=400|"
     "Theme=Default|ToolbarMainVisible=1|StatusbarVisible=1|ActivateCMA=1|AutoDeleteISFile=1|"
     "UseLastFileAtStart=1|FileWasClosed=0|FLG1Show=0|GlobalHotkey=49232|GlobalTopbar=49236|"
     "GlobalUser=49237|GlobalPass=49231|GlobalAuto=49217|StoreMRU=1|g_GroupMode=1|ShowServerFiles=0|"
     "StoreServerFile=1|Mode=0|WarnSimilarPasswords=0|AddonSelectTopbar=0|ToolbarShowCaptions=1|"
     "MinibarIconSize=1|ToolbarIconSize=1|TopbarIconSize=1|ReconnectAuto=1|ReconnectAttempts=3|"
     "ReconnectInterval=30|DefaultColor=1|TopBarColor1=-16777201|TopBarColor2=-16777198|DefaultACM=3|"
     "LastRndTemplate=|UseSSL=0|SSLVerifyPeer=1|DefaultSequence=<USER><TAB><PASS><ENTER>|MinimizeToTray=0|"
     "AutoCompletePos=2|ServerIPV=0|AutoClosePasswordSelect=10|SignIn=1|SignOnMode=1|WebSocketPort=25109|"
     "ServerPort=25016|ServerAddress=|ServerLogin=|ColorIcons=1|DepthLimitedSearch=0|AutoSyncServerFiles=0|"
     "AutoSyncServerFilesLastCheck=0|HideExpiredList=0|HideExpiredSearch=1|GlobalFontName=Courier New"},
    {"PrintLayout",
     "Title=|PrintLeft=20|PrintTop=15|PrintRight=15|PrintBottom=15|Description=1|Importance=1|Password=1|"
     "Creation Date=1|Expiry Date=1|User Name=1|URL=1|Comment=1|Category=1|CustomFields=1|PrintTANs=1|"
     "PrintAttachments=1|PrintType=1|PrintLastAccessed=1"},
    {"View", "Groups=1|Details=1"},
    {"PwdGen",
     "LengthPwdGenerator=24|LowerPwdGenerator=1|SpecialPwdGenerator=1|UppercasePwdGenerator=1|"
     "NumberPwdGenerator=1|ExcludeBadPwdGenerator=1|PwdGeneratorTab=0|UseCharsPwdGenerator=0|"
     "UseOnlyCharsPwdGenerator=|ForcePwdGenerator=0|LowerPwdGenerator2=1|UppercasePwdGenerator2=1|"
     "NumberPwdGenerator2=1|SpecialPwdGenerator2=1|AdditionalPwdGenerator=0|g_AdditionalCharsPwdGenerator=|"
     "ExcludeBadPwdGenerator2=0|NoConsecutive=0|CheckDictionary=1|LowerPwdWeight=20|UpperPwdWeight=20|"
     "NumberPwdWeight=20|SpecialPwdWeight=20|AdditionalPwdWeight=20|LengthPwdGenerator2=24|PwdGeneratorRounds=10"},
    {"TopBar",
     "Position=0|TopBarTransparency=0|TopBarMonitor=0|TopBarGroupsDropDownHeight=480|"
     "TopBarGroupsDropDownWidth=320|TopBarSearchDropDownWidth=320|TopBarSearchDropDownHeight=480|"
     "TopBarSearchCol0=100|TopBarSearchCol1=100|TopBarFolderWidth=250|TopBarPasswordWidth=250|"
     "TopBarSearchWidth=250|ShowServerFileSelector=1|ShowSearchBox=1|TopBarUserTextButton=0|"
     "TopBarPasswordTextButton=0|TopBarLengthTextButton=10|TopBarShowCaptions=1|TopBarMode=0|TopBarAutoHide=1|"
     "TopBarAlwaysOnTop=1|LargeTopbarButtons=1|i_1=1|v_1=0|i_2=2|v_2=0|i_3=3|v_3=0|i_4=4|v_4=0|i_5=5|v_5=0|"
     "i_6=6|v_6=1|i_7=24|v_7=0|i_8=22|v_8=0|i_9=7|v_9=1|i_10=8|v_10=1|i_11=11|v_11=1|i_12=9|v_12=0|i_13=16|"
     "v_13=0|i_14=10|v_14=0|i_15=12|v_15=0|i_16=13|v_16=1|i_17=14|v_17=1|i_18=15|v_18=0|i_19=17|v_19=1|"
     "i_20=23|v_20=0|i_21=18|v_21=1|i_22=19|v_22=1|i_23=20|v_23=1|i_24=21|v_24=1"},
    {"General",
     "CurrentNode=|ToolbarSmallVisible=1|LastUSBDisk=-1|LastUSBDrive=|AddonFill=1|AddonSuggest=1|"
     "PC_SpeedMode=0|PC_SpeedNoCPU=1|PC_SpeedCalcs=3000000000"},
    {"Position", "Act=0|LastMonitor=0"},
    {"Warnings",
     "Warning_0=0|Warning_1=0|Warning_2=0|Warning_3=0|Warning_4=0|Warning_5=0|Warning_6=0|Warning_7=0|"
     "Warning_8=0|Warning_9=0|Warning_10=0|Warning_11=0"},
};

// Keeps the order of the file, so a comparison also catches keys that moved. A section without
// values gives an empty string.
std::string SectionLines(const TMemIniFile& ini, const char* section) {
    std::string out;
    for (const auto& [key, value] : ini.ReadSectionValues(section)) out += (out.empty() ? "" : "|") + key + "=" + value;
    return out;
}

class SettingsTest : public AppTestEnv {
protected:
    void SetUp() override {
        AppTestEnv::SetUp();
        // Has to follow the base SetUp, which clears this variable. The folder is created because
        // the folder settings fall back to it.
        DefaultDatabaseFolder = Dir / "home/Documents/Norvane";
        ForceDirectories(DefaultDatabaseFolder);
    }
    // Loads settings from a file text into fresh defaults.
    TNVIniFile& LoadFrom(const std::string& text) {
        // The variables are not reset here: whatever the text lacks keeps its present value. The
        // global slot owns the object, so the returned reference is valid only until the next call
        // replaces it.
        auto ini = std::make_unique<TNVIniFile>();
        ini->SetText(text);
        SetSettingsIni(std::move(ini));
        LoadSettings();
        return *SettingsIni();
    }
};

}  // namespace

TEST_F(SettingsTest, NewFileHoldsEveryKeyWithItsDefaultInOrder) {
    // Made without a file name, so everything stays in memory.
    SetSettingsIni(std::make_unique<TNVIniFile>());
    SaveSettings();
    const TNVIniFile& ini = *SettingsIni();
    std::vector<std::string> sections;
    for (const auto& s : kNewFile) {
        sections.push_back(s.section);
        EXPECT_EQ(SectionLines(ini, s.section), s.lines) << s.section;
    }
    // Compares the whole list, which also rules out extra sections: with empty lists there must be
    // no MRU, MRUKeys or Databases.
    EXPECT_EQ(ini.ReadSections(), sections);
}

TEST_F(SettingsTest, ReadChecksReplaceBadValues) {
    // Bad values are treated in two ways. Some are moved to the nearest limit, as a drop-down
    // height of 100 to 200 and 5000 to 1200; others are replaced by a fixed value, as a folder
    // width of 900 by 250 or an AutoClosePasswordSelect of 4 or 61 by 0. Values that sit on a
    // limit, such as 5 and 60, are listed to show that they are kept.
    const struct {
        const char* section;
        const char* key;
        // Numbers may be hexadecimal, and a comma may stand for the decimal point. Wide values are
        // cut to their variable: 0x1C050 keeps its low 16 bits, 0xC050 or 49232, and 256 in a byte
        // becomes 0.
        const char* stored;
        const char* loaded;  // the variable as the file would write it back
    } cases[] = {
        {"Options", "ClipboardDelay", "50", "200"},
        {"Options", "ClipboardDelay", "2000", "2000"},
        {"Options", "ExpiryMode", "9", "6"},
        {"Options", "ExpiryMode", "-1", "6"},
        {"Options", "ExpiryMode", "8", "8"},
        {"TopBar", "TopBarFolderWidth", "900", "250"},
        {"TopBar", "TopBarGroupsDropDownHeight", "100", "200"},
        {"TopBar", "TopBarGroupsDropDownHeight", "5000", "1200"},
        {"TopBar", "TopBarSearchDropDownWidth", "5000", "1000"},
        {"TopBar", "TopBarLengthTextButton", "3", "10"},
        {"Options", "DefaultACM", "7", "3"},
        {"Options", "DefaultACM", "0", "3"},
        {"Options", "DefaultACM", "5", "5"},
        {"Options", "SignOnMode", "5", "1"},
        {"Options", "SignIn", "-1", "1"},
        {"Options", "ServerIPV", "3", "0"},
        {"Options", "AutoCompletePos", "4", "2"},
        {"Options", "AutoClosePasswordSelect", "4", "0"},
        {"Options", "AutoClosePasswordSelect", "61", "0"},
        {"Options", "AutoClosePasswordSelect", "5", "5"},
        {"Options", "AutoClosePasswordSelect", "60", "60"},
        {"Options", "ConnectTimeout", "999", "10000"},
        {"Options", "ConnectTimeout", "1000", "1000"},
        {"Options", "MinibarIconSize", "7", "2"},
        {"Options", "ToolbarIconSize", "-3", "0"},
        {"Options", "StartState", "9", "9"},  // not checked; only the low byte is kept
        {"Options", "DblClckAction1", "256", "0"},
        {"Options", "GlobalHotkey", "0", "0"},
        {"Options", "GlobalHotkey", "0x1C050", "49232"},
        {"Options", "TopBarColor1", "abc", "-16777201"},
        {"Options", "AutoSave", "2", "1"},
        {"Options", "AutoSave", "yes", "1"},
        {"General", "PC_SpeedMode", "2", "0"},
        {"General", "PC_SpeedNoCPU", "0", "1"},
        {"General", "PC_SpeedCalcs", "50000", "100000"},
        {"General", "PC_SpeedCalcs", "nan", "100000"},
        {"General", "PC_SpeedCalcs", "2,5E9", "2500000000"},
        {"Position", "LastMonitor", "-1", "0"},
        {"Position", "LastMonitor", "1", "1"},  // two monitors
        {"Position", "LastMonitor", "2", "0"},
    };
    for (const auto& c : cases) {
        // Loading leaves missing keys alone, so without this the values of earlier cases would
        // remain.
        ResetSettingsToDefaults();
        LoadFrom(Format("[%s]\n%s=%s\n", c.section, c.key, c.stored));
        // Finds the definition by its key without regard to case; the section is not compared.
        // Definitions without a variable are skipped, as they have no value to show.
        const TSettingDef* d = nullptr;
        for (const TSettingDef& def : SettingDefs())
            if (def.Var && SameText(def.Key, c.key)) d = &def;
        // Must stop the test, since the next line dereferences the pointer.
        ASSERT_TRUE(d) << c.key;
        EXPECT_EQ(SettingValueText(*d), c.loaded) << c.key << "=" << c.stored;
    }
}

TEST_F(SettingsTest, MissingKeysKeepTheCurrentValue) {
    ClipDel = 15;  // as the administrator defaults may have set it
    // Act and FileLocation get values other than 0, so that being read as 0 can be told from being
    // kept.
    FileLocation = 4;
    Act = 3;
    LoadFrom("[Options]\nLanguage=2\n");
    EXPECT_EQ(ClipDel, 15);
    EXPECT_EQ(Language, 2);
    EXPECT_EQ(FileLocation, 0);  // these two read with default 0
    EXPECT_EQ(Act, 0);
    // A value the built-in table does not hold. The file has no i_1, so the slot must return to
    // the table instead of keeping 99.
    TopBarSlots[0] = {99, true};  // slots default to the built-in table
    LoadFrom("[TopBar]\ni_2=7\nv_2=1\n");
    EXPECT_EQ(TopBarSlots[0], DefaultTopBarSlots[0]);
    EXPECT_EQ(TopBarSlots[1], (TTopBarSlot{7, true}));
}

TEST_F(SettingsTest, SaveKeepsOtherSectionsAndRewritesLists) {
    TNVIniFile& ini = LoadFrom(
        "[Main]\npnlNavigation=200\n"
        "[MRU]\n0=a.pswd\nx=b.pswd\n"
        "[MRUKeys]\n0=key.nvk\n"
        "[Options]\nConnectTimeout=20000\nLanguage=3\n"
        "[Databases]\nFP-DB1=FP-E1\nFP-DB2=FP-E2\n");
    // For the recent lists the values count, in file order, and the key names do not: "x" is read
    // like a number. Saving numbers them anew from 0.
    EXPECT_EQ(RecentFiles.Text(), "a.pswd\r\nb.pswd\r\n");
    EXPECT_EQ(RecentKeyFiles.Text(), "key.nvk\r\n");
    // This list keeps its keys, as each line pairs a database with an entry.
    EXPECT_EQ(LastSelectedEntries.Text(), "FP-DB1=FP-E1\r\nFP-DB2=FP-E2\r\n");
    EXPECT_EQ(ConnectTimeout, 20000);
    RecentFiles.Insert(0, "new.pswd");
    // Changed in memory only, so the check after the save can tell the 20000 of the file from a
    // freshly written 5000.
    ConnectTimeout = 5000;
    SaveSettings();
    EXPECT_EQ(ini.ReadString("Main", "pnlNavigation", ""), "200");
    EXPECT_EQ(SectionLines(ini, "MRU"), "0=new.pswd|1=a.pswd|2=b.pswd");
    EXPECT_EQ(SectionLines(ini, "MRUKeys"), "0=key.nvk");
    EXPECT_EQ(SectionLines(ini, "Databases"), "FP-DB1=FP-E1|FP-DB2=FP-E2");
    EXPECT_EQ(ini.ReadString("Options", "ConnectTimeout", ""), "20000");  // never written

    // Saving what was loaded changes nothing more.
    const std::string once = ini.GetText();
    // The second save must give the same text, including the order of sections and keys; otherwise
    // the file would change with each run.
    LoadSettings();
    SaveSettings();
    EXPECT_EQ(ini.GetText(), once);
}

TEST_F(SettingsTest, WithoutStoreMRUTheListsStayEmptyAndAreErased) {
    TNVIniFile& ini = LoadFrom("[Options]\nStoreMRU=0\n[MRU]\n0=a.pswd\n[MRUKeys]\n0=k.nvk\n");
    EXPECT_TRUE(RecentFiles.Empty());
    EXPECT_TRUE(RecentKeyFiles.Empty());
    SaveSettings();
    // The sections are removed, not just left without values, so no old file names stay behind in
    // them.
    EXPECT_FALSE(ini.SectionExists("MRU"));
    EXPECT_FALSE(ini.SectionExists("MRUKeys"));
    // The recent documents kept outside the program are cleared as well, once for this save.
    EXPECT_EQ(Services.RecentDocumentsCleared, 1);
}

TEST_F(SettingsTest, FoldersFallBackAndAreSavedRelative) {
    // Must exist before the load, because a folder that is not found is replaced by the fallback.
    ForceDirectories(Program + "/Data");
    TNVIniFile& ini = LoadFrom("[Directories]\nPasswords=Data\nBackups=/no/such/folder\n");
    EXPECT_EQ(Passwords, Program + "/Data");
    // Each folder has its own fallback: Backup below the database folder here, the database folder
    // itself for Passwords.
    EXPECT_EQ(Backups, DefaultDatabaseFolder + "/Backup");
    SaveSettings();
    EXPECT_EQ(ini.ReadString("Directories", "Passwords", ""), "Data");
    // The program lies in app and the fallback in home, both in the test folder, so the relative
    // path goes up one level first.
    EXPECT_EQ(ini.ReadString("Directories", "Backups", ""), "../home/Documents/Norvane/Backup");

    // Replaces the file object, so the reference ini must not be used after this.
    LoadFrom("[Directories]\nPasswords=/no/such/folder\n");
    EXPECT_EQ(Passwords, DefaultDatabaseFolder + "/");
}

TEST_F(SettingsTest, LastFileIsWrittenOnlyWhileADatabaseIsOpen) {
    TNVIniFile& ini = LoadFrom("[Directories]\nLastFile=old.pswd\n");
    EXPECT_EQ(LastFile, "old.pswd");
    LastFile = "ignored.pswd";  // the variable is not the source of the write
    SaveSettings();
    // The service reports no open file, so the entry of the file is left as it was.
    EXPECT_EQ(ini.ReadString("Directories", "LastFile", ""), "old.pswd");
    Services.DisplayFileName = Program + "/Passwords/current.pswd";
    SaveSettings();
    // A path below the program folder is stored relative to it; the server address that follows is
    // stored unchanged.
    EXPECT_EQ(ini.ReadString("Directories", "LastFile", ""), "Passwords/current.pswd");
    Services.DisplayFileName = "pwds://srv/Team";
    SaveSettings();
    EXPECT_EQ(ini.ReadString("Directories", "LastFile", ""), "pwds://srv/Team");
}

TEST_F(SettingsTest, WarningsAndDerivedSpeed) {
    LoadFrom(
        "[Warnings]\nWarning_3=1\nWarning_11=1\n[General]\nPC_SpeedMode=1\nPC_SpeedNoCPU=4\nPC_SpeedCalcs=1000000\n");
    // Warnings have no variable of their own here; the load passes them on to the services,
    // numbered as in the key.
    EXPECT_TRUE(Services.WarningChecked(3));
    EXPECT_TRUE(Services.WarningChecked(11));
    EXPECT_FALSE(Services.WarningChecked(0));
    // In mode 1 the rate is multiplied by PC_SpeedNoCPU: 1000000 times 4.
    EXPECT_DOUBLE_EQ(CalcsPerSecond(), 4000000.0);
    LoadFrom("[General]\nPC_SpeedMode=0\nPC_SpeedNoCPU=4\n");
    // In mode 0 the built-in rate is used and the 4 plays no part.
    EXPECT_DOUBLE_EQ(CalcsPerSecond(), 3000000000.0);
}

TEST_F(SettingsTest, KeyStoreValues) {
    // Put straight into the map in the form the store uses, section and name in lower case. The
    // checks below ask with mixed case and still find their values.
    Store.Values["settings\\g_updatemode"] = "1";
    Store.Values["settings\\g_lastcheck"] = "45000";
    LoadFrom("");
    EXPECT_EQ(Store.OpenCount, 1);  // opened (and so created) in every mode
    EXPECT_EQ(UpdateMode, 1);
    // The store holds no interval, so it is 1.
    EXPECT_EQ(UpdateInterval, 1);
    EXPECT_EQ(g_LastCheck, 45000);

    Language = 4;
    Theme = "Carbon";
    UpdateInterval = 7;
    SaveSettings();
    EXPECT_EQ(Store.ReadString("Settings", "g_UpdateInterval", ""), "7");
    EXPECT_EQ(Store.ReadString("Settings", "g_UpdateMode", ""), "1");
    // Language is stored under another name, ActiveLanguage, and like Theme outside the Settings
    // section.
    EXPECT_EQ(Store.ReadString("", "ActiveLanguage", ""), "4");
    EXPECT_EQ(Store.ReadString("", "Theme", ""), "Carbon");
    EXPECT_EQ(Store.ReadString("Settings", "g_LastCheck", ""), "45000");  // the updater's value

    PortableMode = true;
    // Taken just before the save, so that the comparison shows that portable mode writes nothing
    // at all to the key store.
    const int writes = Store.WriteCount;
    SaveSettings();
    EXPECT_EQ(Store.WriteCount, writes);
}

TEST_F(SettingsTest, FileRoundTripThroughDisk) {
    SettingsFileName = Dir / "cfg/norvane.cfg";
    ForceDirectories(Dir / "cfg");
    SetSettingsIni(std::make_unique<TNVIniFile>(SettingsFileName));
    ServerAddress = "srv.example.com";
    // Outer blanks, the equals sign, the semicolon and the brackets all have a meaning in an ini
    // file, so this value fails if any of them is trimmed or parsed.
    UseOnlyCharsPwdGenerator = " abc=;[x] ";  // kept verbatim
    SaveSettings();
    // SaveSettings fills the object in memory; this call brings it to the disk.
    SettingsIni()->UpdateFile();
    // Without the reset the variables would still hold the saved values, and the load would prove
    // nothing. The new object below then has to read the file itself.
    ResetSettingsToDefaults();
    SetSettingsIni(std::make_unique<TNVIniFile>(SettingsFileName));
    LoadSettings();
    EXPECT_EQ(ServerAddress, "srv.example.com");
    EXPECT_EQ(UseOnlyCharsPwdGenerator, " abc=;[x] ");
}

TEST(SettingsTime, SecondsAndPickerTimes) {
    // A time is a fraction of a day: 5400 seconds are 0.0625, or 1:30:00. A negative count gives
    // 30 seconds.
    const struct {
        int seconds;
        int h, m, s;
    } cases[] = {{0, 0, 0, 0}, {59, 0, 0, 59}, {3599, 0, 59, 59}, {3600, 1, 0, 0}, {5400, 1, 30, 0}, {-1, 0, 0, 30}};
    for (const auto& c : cases) {
        const TDateTime t = SecondsToTime(c.seconds);
        // Fractions of a day are rarely exact in binary. The tolerance of 1e-9 days is less than a
        // tenth of a millisecond.
        EXPECT_NEAR(t, EncodeTime(c.h, c.m, c.s), 1e-9) << c.seconds;
        // The way back is checked for counts from 0 up, since -1 has become 30 seconds and cannot
        // return.
        if (c.seconds >= 0) {
            EXPECT_EQ(TimeToSeconds(t), c.seconds);
        }
    }
    EXPECT_EQ(TimeToSeconds(EncodeTime(1, 2, 3)), 3723);
    // Milliseconds are dropped, not rounded: 2 minutes, 3 seconds and 999 milliseconds give 123.
    EXPECT_EQ(TimeToSeconds(EncodeTime(0, 2, 3, 999)), 123);
    // A full day is not wrapped round to 0.
    EXPECT_EQ(TimeToSeconds(1.0), 86400);
}
