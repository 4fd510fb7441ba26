/*
 * Runs the wizard that installs the program and its databases on a removable drive, with temporary
 * folders in place of the program, the settings and the stick. The fixture supplies a fake drive
 * list and a fake figure for free space. A test builds a wizard, changes ticks where it needs to,
 * and then either inspects the plan or presses Next, which carries the plan out before it returns.
 * Message boxes block that call, so the script that answers them must be set up first.
 */
#include "locations/CreateInstall.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <filesystem>
#include <thread>

#include "LocationsTestEnv.h"
#include "app/NVIniFile.h"
#include "base/Stream.h"
#include "platform_desktop/fake/FakeRemovableDrives.h"

using namespace nv;
namespace fs = std::filesystem;

namespace {

// The size counts as size / 16384 + 1 blocks, so an exact multiple takes one block more: 16383
// gives 16384, 16384 gives 32768, and 40000 gives three blocks, 49152.
TEST(InstallPlan, SpaceCountsWholeBlocks) {
    const std::pair<int64_t, int64_t> cases[] = {{0, 16384}, {1, 16384}, {16383, 16384}, {16384, 32768}, {40000, 49152}};
    for (const auto& [size, counted] : cases) EXPECT_EQ(InstallBlockSize(size), counted) << size;
}

// A program folder with its companions and a settings file of its own, the
// settings and their container in the configuration folder, two databases
// and a stick.
class CreateInstallTest : public LocationsTest {
protected:
    // The two norvane.cfg files differ on purpose: only the one in the configuration folder has
    // the "Secret" entry, so a test can tell whether the host's settings reached the stick. The
    // 20000 bytes of passwords.dic need more than one block.
    void SetUp() override {
        LocationsTest::SetUp();
        Dir.Put("app/nvResUI.rcc", "resources");
        Dir.Put("app/passwords.dic", std::string(20000, 'd'));
        Dir.Put("app/norvane.cfg", "[Options]\nLanguage=1\n");
        Dir.Put("cfg/norvane.cfg", "[General]\nSecret=host settings\n");
        Dir.Put("cfg/norvane.appdata", "container");
        Dir.Put("db/family.pswd", "family");
        Dir.Put("db/family.pswe", "family documents");
        Dir.Put("db/work.pswe", "work");
        Dir.Put("db/notes.txt", "not a database");
        fs::create_directories(Dir / "stick");
        SavedSettingsFile = SettingsFileName;
        SettingsFileName = Dir / "cfg/norvane.cfg";
        Passwords = Dir / "db";
        // The optical drive is there to be filtered out; its folder is never created.
        Drives.Drives = {{"/dev/sdb1", "STICK", Dir / "stick", TRemovableKind::rkUSB},
                         {"/dev/sr0", "DVD", Dir / "dvd", TRemovableKind::rkOptical}};
        // Plays the database open in the program; the drive's settings name its copy as the last
        // file.
        InstallHooks().OpenDatabase = [this] { return Dir / "db/family.pswd"; };
    }
    // The hook captures this fixture and SettingsFileName is global, so both are put back before
    // the fixture goes away.
    void TearDown() override {
        InstallHooks() = {};
        SettingsFileName = SavedSettingsFile;
        LocationsTest::TearDown();
    }
    // Builds a wizard over the fake drives, with 1 GiB free unless the test asks for less. The
    // replaced FreeSpace fails for a path that does not exist, which is how a removed stick shows
    // up.
    std::unique_ptr<TfrmCreateInstall> Wizard(uint64_t freeBytes = uint64_t(1) << 30) {
        auto w = std::make_unique<TfrmCreateInstall>(nullptr, &Drives);
        w->FreeSpace = [freeBytes](const std::string& path, uint64_t& free) {
            free = freeBytes;
            return fs::exists(path);
        };
        // Called by hand once FreeSpace is replaced, so that the selected disk is evaluated with
        // the fake figure.
        w->cbDiskChange();
        return w;
    }
    // An empty name gives the program folder itself, with its trailing slash.
    std::string Target(const std::string& name) const { return Dir / ("stick/Orlimet/Norvane/" + name); }
    TFakeRemovableDrives Drives;
    std::string SavedSettingsFile;
};

// Of the four files in the db folder three are listed; notes.txt is not a database. One is
// unticked to show that the ticks decide what is copied.
TEST_F(CreateInstallTest, CopiesProgramAndDatabasesButNoSettingsUnasked) {
    auto w = Wizard();
    ASSERT_EQ(w->AllDrives.size(), 1u);  // no optical drive
    ASSERT_EQ(w->lvPswFiles->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->lvPswFiles->topLevelItem(i)->checkState(0), Qt::Checked);
    w->lvPswFiles->topLevelItem(2)->setCheckState(0, Qt::Unchecked);  // work.pswe
    w->btNextClick();
    EXPECT_EQ(w->Pages->currentWidget(), w->tsFinish);
    for (const char* name : {"norvane", "nvResUI.rcc", "passwords.dic", "usb.ini", "Passwords/family.pswd",
                             "Passwords/family.pswe"})
        EXPECT_TRUE(fs::exists(Target(name))) << name;
    EXPECT_FALSE(fs::exists(Target("Passwords/work.pswe")));
    EXPECT_FALSE(fs::exists(Target("norvane.appdata")));  // the settings container stays home
    EXPECT_EQ(ReadFileBytes(Target("passwords.dic")), std::string(20000, 'd'));
    // The copy keeps the time of its source. A later run can then see that the target is not older
    // and leave it out.
    EXPECT_EQ(fs::last_write_time(Target("passwords.dic")), fs::last_write_time(Dir / "app/passwords.dic"));
    // The drive's settings point at its own databases; the host's settings are not copied.
    TNVIniFile ini(Target("norvane.cfg"));
    // The paths are relative, so they hold wherever the stick is mounted.
    EXPECT_EQ(ini.ReadString("Directories", "Passwords", ""), "Passwords/");
    EXPECT_EQ(ini.ReadString("Directories", "Backups", ""), "Backup/");
    EXPECT_EQ(ini.ReadString("Directories", "LastFile", ""), "Passwords/family.pswd");
    EXPECT_EQ(ini.ReadString("General", "Secret", ""), "");
    EXPECT_FALSE(fs::exists(Dir / "stick/autorun.inf"));
}

// The first run ticks both options and fills the stick; the second finds nothing left to copy but
// still finishes and reports the installation.
TEST_F(CreateInstallTest, SettingsGoOverOnlyWhenTickedAndASecondRunIsUpToDate) {
    {
        auto w = Wizard();
        w->chkIniFile->setChecked(true);
        w->chkInfFile->setChecked(true);
        w->btNextClick();
        EXPECT_EQ(ReadFileBytes(Target("norvane.appdata")), "container");
        TNVIniFile ini(Target("norvane.cfg"));
        EXPECT_EQ(ini.ReadString("General", "Secret", ""), "host settings");
        TNVIniFile inf(Dir / "stick/autorun.inf");
        // The command starts from the root of the drive, where autorun.inf lies, and not from the
        // program folder.
        EXPECT_EQ(inf.ReadString("autorun", "shell\\start\\command", ""), "\"./Orlimet/Norvane/norvane\"");
    }
    // Removed so that finding it at the end proves the second run wrote it, although its plan has
    // no files.
    fs::remove(Target("usb.ini"));
    auto again = Wizard();
    // The list compares with the drive's program folder, so the databases stay ticked;
    // the plan compares with its "Passwords" folder and leaves them out.
    for (int i = 0; i < again->lvPswFiles->topLevelItemCount(); ++i)
        EXPECT_EQ(again->lvPswFiles->topLevelItem(i)->checkState(0), Qt::Checked);
    // Ticks belong to one wizard, so the new one needs this again to plan the same settings as the
    // first run.
    again->chkIniFile->setChecked(true);
    EXPECT_TRUE(again->BuildPlan().Sources.empty());
    QString text;
    TDialogScript script;
    // Any widget but a message box is turned down with false. The click is put off with Later, so
    // the step can return before the box closes.
    script.Then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        text = box->text();
        TDialogScript::Later([box] { box->button(QMessageBox::Ok)->click(); });
        return true;
    });
    again->btNextClick();
    EXPECT_TRUE(text.startsWith("Norvane installation in " + QString::fromStdString(Target(""))));
    EXPECT_EQ(again->result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(Target("usb.ini")));  // the marker is written again
}

// 40000 bytes cannot be enough: passwords.dic alone counts as 32768 and one more file as at least
// 16384, together 49152. The message rounds down, 40000 / 1024 = 39 Kbytes. The check comes before
// any writing, so not even the program's folder appears on the stick.
TEST_F(CreateInstallTest, FullDiskCopiesNothing) {
    auto w = Wizard(40000);
    const TInstallPlan plan = w->BuildPlan();
    EXPECT_GT(plan.SpaceRequired, 40000);
    QString text;
    TDialogScript script;
    script.CloseMessage(&text);
    w->btNextClick();
    EXPECT_TRUE(text.startsWith("Not enough space on disk " + QString::fromStdString(Dir / "stick")));
    EXPECT_TRUE(text.contains(QString("Required: %1 Kbytes").arg(plan.SpaceRequired / 1024)));
    EXPECT_TRUE(text.endsWith("Available: 39 Kbytes"));
    EXPECT_EQ(w->Pages->currentWidget(), w->tsDestination);
    EXPECT_FALSE(fs::exists(Dir / "stick/Orlimet"));
}

// The stick disappears after the wizard has read it, so the failure is met only when Next checks
// the disk again. The list of databases is emptied as well.
TEST_F(CreateInstallTest, UnreadableDriveIsReportedOnNext) {
    auto w = Wizard();
    fs::remove_all(Dir / "stick");
    QString text;
    TDialogScript script;
    script.CloseMessage(&text);
    w->btNextClick();
    EXPECT_TRUE(text.startsWith("Cannot access disk " + QString::fromStdString(Dir / "stick")));
    EXPECT_EQ(w->lvPswFiles->topLevelItemCount(), 0);
}

TEST_F(CreateInstallTest, NewerTargetIsLeftAlone) {
    Dir.Put("stick/Orlimet/Norvane/Passwords/family.pswd", "newer on the stick");
    // Both files were written moments apart, so the target's time is set a clear hour ahead of its
    // source.
    fs::last_write_time(Target("Passwords/family.pswd"), fs::last_write_time(Dir / "db/family.pswd") + std::chrono::hours(1));
    auto w = Wizard();
    const TInstallPlan plan = w->BuildPlan();
    // The choice is made file by file: the newer family.pswd is left out, while family.pswe, which
    // the stick does not have, is still planned once.
    EXPECT_EQ(std::count(plan.Targets.begin(), plan.Targets.end(), Target("Passwords/family.pswd")), 0);
    EXPECT_EQ(std::count(plan.Targets.begin(), plan.Targets.end(), Target("Passwords/family.pswe")), 1);
}

}  // namespace
