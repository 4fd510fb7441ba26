// The interface modes, the enterprise policy on the window's commands and
// settings, and the checks right after a database was opened.
#include <QAction>
#include <QMenu>
#include <QTreeView>

#include <filesystem>
#include <fstream>

#include "MainWindowTestEnv.h"
#include "app/Locations.h"
#include "base/FilePaths.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/XMLCfgFile.h"
#include "gui/WarningStorage.h"
#include "mainwindow/CommandTags.h"
#include "mainwindow/EntryListModel.h"

namespace {

// The commands the design marks as expert commands, where the window has them.
const char* const kExpert[] = {"acSaveListAs",   "acCopyTAN",          "acBackup",          "acImportList",
                               "acExportList",   "acGroupProps",       "acDuplicate",       "acEncryptExternal",
                               "acDecryptExternal", "acAnalyzePasswords", "acInstallUSB",   "acEraseExternal",
                               "acEditCategories", "acSynchronize",    "acCreateShellLink", "acPrintPassword",
                               "acPartialPassword", "acEditTAN",       "acMarkTANasUsed",   "acSearchAdvanced",
                               "acRegeneratePassword"};

// Commands and menus are looked up by object name below Window, so each test calls Open() first.
// Action returns null for a name the window lacks, while MenuShown goes straight through the
// pointer and needs a menu that exists.
class PolicyModes : public MainWindowTest {
protected:
    QAction* Action(const char* name) { return Window->findChild<QAction*>(QLatin1String(name)); }
    bool MenuShown(const char* name) {
        return Window->findChild<QMenu*>(QLatin1String(name))->menuAction()->isVisible();
    }
    // A policy that refuses printing, export, the removable drive and the file tools' commands.
    void PushRefusingPolicy() {
        // The container is changed in place, and SaveLocalPolicy then carries the values to the
        // window. Active has to be set too: an inactive policy forces nothing.
        TPolicyContainer& p = *PolicyContainer;
        p.Active = true;
        p.ActionPolicy.PrintEnabled = false;
        p.ActionPolicy.ExportEnabled = false;
        p.ActionPolicy.ExternalEncryptEnabled = false;
        p.AllowedLocations.USB = false;
        Window->SaveLocalPolicy();
    }
    std::string ModeConfig() const { return JoinPath(ConfigFolder, "mode.cfg"); }
    // "mode.cfg" as the custom-mode editor writes it.
    void WriteModeConfig(std::initializer_list<std::pair<const char*, bool>> commands) {
        std::filesystem::create_directories(ConfigFolder);
        // Starts from no file, so that neither commands named by an earlier call nor a broken text
        // left there can carry over into the new one.
        std::filesystem::remove(ModeConfig());
        TXMLCfgFile config(ModeConfig());
        for (const auto& [name, shown] : commands) config.WriteBool("Commands", name, shown);
        config.Save();
    }
};

TEST_F(PolicyModes, BeginnerHidesTheExpertCommandsAndMenusExpertShowsThemExceptRefusedOnes) {
    TfrmPassMain& w = Open();
    for (const char* name : kExpert) {
        // The assertion ends the test on a missing command, before the tag is read and before the
        // later loops use the same names through the pointer unchecked.
        ASSERT_TRUE(Action(name)) << name;
        EXPECT_EQ(ActionTag(Action(name)), kTagExpert) << name;
    }
    w.Modes().acBeginnerModeExecute();
    EXPECT_EQ(Mode, 1);
    for (const char* name : kExpert) EXPECT_FALSE(Action(name)->isVisible()) << name;
    for (const char* menu : {"miSort", "miFolder", "miPassword", "miTools"}) EXPECT_FALSE(MenuShown(menu)) << menu;
    // Commands outside the modes stay as they are.
    EXPECT_TRUE(Action("acRefresh")->isVisible());
    EXPECT_TRUE(Action("acAdd")->isVisible());

    // Pushed while beginner mode still hides everything, so the switch to expert mode must tell
    // refused commands from those it shows again.
    PushRefusingPolicy();
    w.Modes().acExpertModeExecute();
    EXPECT_EQ(Mode, 0);
    for (const char* menu : {"miSort", "miFolder", "miPassword", "miTools"}) EXPECT_TRUE(MenuShown(menu)) << menu;
    // acExportList and acInstallUSB carried kTagExpert at the start of the test. The refusal
    // changes the tag to kTagNoMode, which keeps the mode switch from showing them.
    for (const char* name : {"acPrintList", "acExportList", "acInstallUSB"}) {
        EXPECT_FALSE(Action(name)->isVisible()) << name;
        EXPECT_EQ(ActionTag(Action(name)), kTagNoMode) << name;
    }
    // This refusal shows in the enabled state, unlike the three above, which are hidden.
    EXPECT_FALSE(Action("acEncryptExternal")->isEnabled());
    EXPECT_TRUE(Action("acAnalyzePasswords")->isVisible());
    EXPECT_TRUE(Action("acSearchAdvanced")->isVisible());

    w.Modes().menuModePopup();
    EXPECT_TRUE(Action("acExpertMode")->isChecked());
    EXPECT_FALSE(Action("acBeginnerMode")->isChecked());
}

TEST_F(PolicyModes, CustomModeTakesModeCfgButNotForRefusedCommands) {
    TfrmPassMain& w = Open();
    PushRefusingPolicy();
    // The three entries cover a command outside the expert list, one that the file shows but the
    // policy refuses, and an expert command. The refusal wins over the file's true.
    WriteModeConfig({{"acAdd", false}, {"acPrintList", true}, {"acBackup", false}});
    w.Modes().acCustomModeExecute();
    EXPECT_EQ(Mode, 2);
    EXPECT_FALSE(Action("acAdd")->isVisible());
    EXPECT_FALSE(Action("acBackup")->isVisible());
    EXPECT_FALSE(Action("acPrintList")->isVisible());  // refused by the policy
    EXPECT_TRUE(Action("acModify")->isVisible());      // not named: keeps its visibility
    EXPECT_TRUE(MenuShown("miTools"));

    // A broken file changes nothing; neither does a missing one.
    w.Modes().acExpertModeExecute();
    // Expert mode shows acBackup again as an expert command. acAdd is not one of them, so it is
    // shown by hand; both then start visible and a wrong change would be noticed.
    Action("acAdd")->setVisible(true);
    // The first text breaks off right after a 0 for acAdd, so a reader that used the part before
    // the error would hide the command. The empty text writes no file at all and stands for the
    // missing one.
    for (const char* text : {"<Configuration><Commands><acAdd>0", ""}) {
        std::filesystem::remove(ModeConfig());
        if (*text) std::ofstream(ModeConfig()) << text;
        w.Modes().acCustomModeExecute();
        EXPECT_TRUE(Action("acAdd")->isVisible()) << text;
        EXPECT_TRUE(Action("acBackup")->isVisible()) << text;
    }

    // The editor's OK applies the mode again; without an editor the command stays disabled.
    w.Modes().menuModePopup();
    EXPECT_FALSE(Action("acEditCustomMode")->isEnabled());
    // Stands in for the editor dialog: true means OK. The file has to be written before the
    // return, because the mode is applied from it afterwards.
    w.Modes().CustomModeEditor = [this] {
        WriteModeConfig({{"acModify", false}});
        return true;
    };
    // The command's enabled state is worked out when the menu pops up, so a new popup is needed
    // after the editor was set.
    w.Modes().menuModePopup();
    EXPECT_TRUE(Action("acEditCustomMode")->isEnabled());
    w.Modes().acEditCustomModeExecute();
    EXPECT_FALSE(Action("acModify")->isVisible());
}

TEST_F(PolicyModes, APushedPolicyForcesItsOptionsAtOnce) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("a.pswd", "pw"), QStringLiteral("pw")));
    // The user's values are chosen to differ from what the policy below asks for, so that both a
    // forced value and a kept one can be told apart.
    UseLastFileAtStart = true;
    AutoSave = true;
    BackuponOpen = false;
    NumberOfBackups = 7;
    IdleMinimizeT = 0;
    ClipDel = 60;
    ExpiryMode = 3;
    auto* list = w.findChild<QTreeView*>(QStringLiteral("vtEntries"));
    list->setColumnHidden(ecPassword, true);

    // An inactive policy forces nothing.
    PolicyContainer->OptionsPolicy.AutoSave = 2;
    w.SaveLocalPolicy();
    EXPECT_TRUE(AutoSave);

    TOptionsPolicy& o = PolicyContainer->OptionsPolicy;
    PolicyContainer->Active = true;
    o.UseLastFileAtStart = 0;  // not set: the user's value stays
    o.AutoSave = 2;            // any value but 1 forces it off
    o.BackupOnOpen = 1;
    o.NumberOfBackups = 0;  // not set for this option
    o.CloseIdle = 60;
    o.ClipDel = 0;  // 0 is a value here
    // The mark for "not set" differs by option: -1 here, so ExpiryMode stays 3, but 0 for
    // NumberOfBackups, which stays 7.
    o.Expiration = -1;
    o.ShowPassword = 1;
    w.SaveLocalPolicy();
    EXPECT_TRUE(UseLastFileAtStart);
    EXPECT_FALSE(AutoSave);
    EXPECT_TRUE(BackuponOpen);
    EXPECT_EQ(NumberOfBackups, 7);
    EXPECT_EQ(IdleMinimizeT, 60);
    EXPECT_EQ(ClipDel, 0);
    EXPECT_EQ(ExpiryMode, 3);
    EXPECT_FALSE(list->isColumnHidden(ecPassword));
    // The idle lock runs with the forced time, without a new start.
    IdleMs = 61'000;
    w.Lock().TimerAutoMinimizeTimer();
    EXPECT_TRUE(nv::test::WaitUntil([&] { return Window->ProgramLocked(); }));
}

TEST_F(PolicyModes, AHiddenCommandRunsOnlyInExpertMode) {
    TfrmPassMain& w = Open();
    int ran = 0;
    QAction* about = Action("acAbout");
    w.ConnectCommand(about, [&ran] { ++ran; });
    about->setVisible(false);
    for (int mode : {1, 2, 0}) {
        Mode = mode;
        // Qt ignores trigger() on an action that was explicitly disabled. Enabling it in each
        // round leaves the mode as the only thing that decides.
        about->setEnabled(true);
        about->trigger();
    }
    EXPECT_EQ(ran, 1);  // expert mode only
    // Beginner mode alone does not block a command: once it is visible again it runs, and the
    // count goes from 1 to 2.
    Mode = 1;
    about->setVisible(true);
    about->trigger();
    EXPECT_EQ(ran, 2);
}

class CheckAfterOpen : public PolicyModes {
protected:
    // The open database's local file replaced by one of the size; the events written.
    std::string CheckWithSize(int64_t kb, TFileLocation location, TFileType type) {
        const std::string big = Dir / "big.pswd";
        std::ofstream(big).close();
        // Sets the length without writing the data, so that files of many megabytes cost little
        // time.
        std::filesystem::resize_file(big, static_cast<uintmax_t>(kb) * 1024);
        Window->CurrentFile().LocalFileName = big;
        Window->CurrentFile().Location = location;
        Window->CurrentFile().FileType = type;
        // Removed before the check, so that the returned text belongs to this call alone; no file
        // afterwards means no event and gives an empty string.
        std::filesystem::remove(Dir / "events");
        Window->Modes().WMCheckAfterOpen();
        return FileExists(Dir / "events") ? ReadFileBytes(Dir / "events") : std::string();
    }
};

TEST_F(CheckAfterOpen, SizeReminderAboveTheLimits) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("a.pswd", "pw"), QStringLiteral("pw")));
    SetEnv("NV_TEST_EVENT_LOG", (Dir / "events").c_str());
    // The limits are 20480 KB for a local file and 5120 KB for one on the server. A size equal to
    // the limit passes and one KB more is reminded; an ftPSWE file is not reminded even at 30000
    // KB.
    const struct {
        int64_t KB;
        TFileLocation Location;
        TFileType Type;
        bool Reminded;
    } cases[] = {
        {20480, flLocal, ftPSWD, false}, {20481, flLocal, ftPSWD, true}, {5121, flPWDServer, ftPSWD, true},
        {5120, flPWDServer, ftPSWD, false}, {30000, flLocal, ftPSWE, false},
    };
    for (const auto& c : cases) {
        const std::string events = CheckWithSize(c.KB, c.Location, c.Type);
        EXPECT_EQ(events.find("has reached the size of") != std::string::npos, c.Reminded) << c.KB << events;
    }
    // 20481 / 1024 is 20.001, shown with two decimals.
    EXPECT_NE(CheckWithSize(20481, flLocal, ftPSWD).find("the size of 20.00 MB"), std::string::npos);
    // Checked on the stored warning silences the reminder for the same size that raised it just
    // before.
    Storage->WarningStorage->Warnings()[wiDatabaseTooLarge].Checked = true;
    EXPECT_EQ(CheckWithSize(20481, flLocal, ftPSWD), "");
}

TEST_F(CheckAfterOpen, ScheduledBackupAfterItsInterval) {
    TfrmPassMain& w = Open();
    ASSERT_TRUE(OpenDatabase(w, WriteDatabase("a.pswd", "pw"), QStringLiteral("pw")));
    int made = 0;
    bool result = true;
    // Captures result by reference, so setting it to false further down makes the same callback
    // report a failed backup.
    w.Modes().CreateDatabaseBackup = [&](TPassFile& db, bool silent) {
        EXPECT_TRUE(silent);
        EXPECT_EQ(&db, Window->WorkingFile());
        ++made;
        return result;
    };
    // The local backup after opening, when asked for.
    BackuponOpen = true;
    nv::Backups = Dir / "backups";
    w.Modes().CheckScheduledBackup();
    // The file may not be there when CheckScheduledBackup returns, so the test waits before
    // looking for it.
    w.LocalBackups().WaitForBackup();
    EXPECT_TRUE(FileExists(BackupFileName(nv::Backups, Window->CurrentFile().LocalFileName, 1)));
    BackuponOpen = false;
    EXPECT_EQ(made, 0);  // the database names no backup interval

    Window->WorkingFile()->BackupInterval = 7;
    Window->WorkingFile()->BackupPath = Dir / "dbbackups";
    const struct {
        double DaysAgo;
        bool Made;
    } cases[] = {{6, false}, {7, true}, {30, true}};
    // With an interval of 7 days, 6 days ago is not yet due and exactly 7 is. The modified flag is
    // cleared in each round because a backup that was made sets it.
    for (const auto& c : cases) {
        made = 0;
        Window->WorkingFile()->LastBackup = Now() - c.DaysAgo;
        w.DatabaseSession().SetModified(false);
        w.Modes().CheckScheduledBackup();
        EXPECT_EQ(made == 1, c.Made) << c.DaysAgo;
        EXPECT_EQ(w.DatabaseSession().Modified(), c.Made) << c.DaysAgo;
    }
    // A failed backup leaves the flag; no backup target or a read-only database makes none.
    made = 0;
    result = false;
    // Ten days exceed the interval of 7, so the backup is tried and only its result differs from
    // the rounds above.
    Window->WorkingFile()->LastBackup = Now() - 10;
    w.DatabaseSession().SetModified(false);
    w.Modes().CheckScheduledBackup();
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(w.DatabaseSession().Modified());
    Window->WorkingFile()->BackupPath.clear();
    w.Modes().CheckScheduledBackup();
    // The target is set again so that the read-only flag is the only reason left to skip. The
    // count stays at the 1 of the failed try.
    Window->WorkingFile()->BackupPath = Dir / "dbbackups";
    Window->CurrentFile().IsReadOnly = true;
    w.Modes().CheckScheduledBackup();
    EXPECT_EQ(made, 1);
}

}  // namespace
