// The database properties dialog and the global fields dialog.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include "LocationsTestEnv.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/FileProps.h"
#include "locations/GlobalFields.h"

using namespace nv;

namespace {

using namespace dialog_steps;

// Drives the properties dialog and the global fields dialog with a real database file and checks
// both the controls and the data they write back. The properties tests call Prepare first, which
// fills Sample, Db and File and installs a save hook. A test then loads a TfrmFileProps itself, or
// queues its answers in a TDialogScript before the modal ShowDatabaseProperties, which returns
// once the queued steps have closed the dialog. The hooks, the iteration count and
// SettingsContainer are globals, so whatever a test sets there has to be taken back before its
// objects go.
class FilePropsTest : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        // Key derivation at the minimum count keeps the writes, reloads and the password change in
        // these tests quick.
        SetCalibratedPBKDF2Iterations(kMinPBKDF2Iterations);
    }
    void TearDown() override {
        // The hooks hold lambdas that capture the fixture or a test's locals, so they are dropped
        // before those references dangle.
        DatabaseDialogHooks() = {};
        // Takes back the count set in SetUp, so that it does not carry over into other tests of
        // the same process.
        SetCalibratedPBKDF2Iterations(0);
        LocationsTest::TearDown();
    }
    // A database with one entry holding an attachment of 2500 bytes, a history version and a recycle bin entry.
    void Prepare() {
        Sample = WriteDatabase("db.pswd", atPasswordOnly, "Old pass 1", nullptr);
        // The additions below change the loaded object alone. The file on disk gets them when the
        // SaveDatabase hook writes Db.
        Db = LoadPassFileFromFile(Sample.Path, Sample.Key);
        TInfo2Item& entry = Db->Passwords[0];
        entry.EditAttachments().Add().Data().WriteBytes(std::string(2500, 'a'));
        entry.EditHistoryItems().Add().ID = "Bank, before";
        Db->TrashCan.Add().ID = "Old";
        File = Record(Sample.Path);
        // The record is filled from the file first and then given the key, because the save hook
        // encrypts with the key in the record.
        File.GetInfoFromFile(Sample.Path);
        File.Key = Sample.Key;
        // Takes the place of the main window's save. It counts the calls and really writes the
        // file with the record's current key, so a test can reopen it and see which password
        // works.
        DatabaseDialogHooks().SaveDatabase = [this](TCurFile& f, TPassFile& db) {
            ++Saves;
            SavePassFileToFile(f.LocalFileName, f.Key, db);
            return true;
        };
    }
    TSample Sample;
    std::unique_ptr<TPassFile> Db;
    // Passed to the dialog by reference. A change of authentication puts the new key here, which
    // is why tests compare it with a copy taken earlier.
    TCurFile File;
    // Counts the runs of the save hook. It stays 0 after a plain OK, since the dialog then changes
    // the object in memory without writing the file.
    int Saves = 0;
};

// The form is loaded but not run modally, so the controls can be read and clicked directly. A
// script is needed just for the message box.
TEST_F(FilePropsTest, StatisticsAndTheCharacterClassRule) {
    Prepare();
    TfrmFileProps frm;
    frm.Load(*Db, File, 0);
    // 2500 bytes are about 2.44 times 1024, shown as a whole 2 KB.
    EXPECT_EQ(Find<QLabel>(&frm, "lblAttachments")->text(), QStringLiteral("1 (2 KB)"));
    // The recycle bin entry and the history version from Prepare are not counted, which leaves one
    // password.
    EXPECT_EQ(Find<QLabel>(&frm, "lblContains")->text(), QStringLiteral("0 folders, 1 passwords [0 expired]"));
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("db.pswd Properties"));

    // Clearing the last ticked class ticks it again; the minimum never exceeds the ticked classes.
    auto* lower = Find<QCheckBox>(&frm, "chkboxLowercase");
    auto* groups = Find<QSpinBox>(&frm, "upMinNumberGroups");
    // Unticks three of the four classes. With lowercase alone left, the minimum number of groups
    // can be no higher than 1.
    for (const char* name : {"ChkBoxUppercase", "chkBoxNumbers", "chkBoxSpecialChr"}) Find<QCheckBox>(&frm, name)->click();
    EXPECT_EQ(groups->value(), 1);
    QString text;
    TDialogScript script;
    // Queued before the click, because the click opens a modal box and does not return until
    // something answers it.
    script.Then(Answer(QMessageBox::Ok, &text));
    lower->click();
    EXPECT_TRUE(lower->isChecked());
    EXPECT_EQ(text, QStringLiteral("At least one symbol type must be selected!"));
}

// The dialog comes back after each confirmed clean-up, so the script meets frmFileProps three
// times. The edits made in the first round must survive both returns until Button1 applies them.
TEST_F(FilePropsTest, OKAppliesThePagesAndTheConfirmedCleanUps) {
    Prepare();
    TDialogScript script;
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        Find<QPlainTextEdit>(w, "memComments")->setPlainText(QStringLiteral("new comment"));
        Find<QCheckBox>(w, "chkCompressed")->setChecked(true);
        Find<QCheckBox>(w, "chkEntryType3")->setChecked(false);
        Find<QRadioButton>(w, "rbRecycleDelete")->click();
        // Deferred so that this step has ended before the click opens the question that the next
        // step answers.
        TDialogScript::Later([w] { Find<QPushButton>(w, "btnEditAttachments")->click(); });
    }));
    script.Then(Answer(QMessageBox::Yes));
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        TDialogScript::Later([w] { Find<QPushButton>(w, "btnEmptyRecycleBin")->click(); });
    }));
    script.Then(Answer(QMessageBox::Yes));
    script.Then(OnForm("frmFileProps", [](QWidget* w) { ClickLater(w, "Button1"); }));
    ASSERT_TRUE(ShowDatabaseProperties(*Db, File, 0));
    EXPECT_EQ(Db->Comments, "new comment");
    EXPECT_TRUE(Db->Compressed);
    // chkEntryType3 stands for bit 3 of InfoClasses: 1 << 3 is 0x8, and unticking the box clears
    // that bit.
    EXPECT_EQ(Db->InfoClasses & 0x8u, 0u);
    // The choice rbRecycleDelete is stored as a keep number of 0.
    EXPECT_EQ(Db->RecycleKeepNumber, 0);
    EXPECT_EQ(Db->Passwords[0].Attachments().Count(), 0);
    EXPECT_EQ(Db->TrashCan.Count(), 0);
    EXPECT_EQ(Db->Passwords[0].HistoryItems().Count(), 1);  // not marked, kept
    EXPECT_EQ(Saves, 0);
}

// A change of authentication takes effect and is saved at once, while the other pages and the
// marked clean-ups wait for OK. Cancel must therefore drop the second kind and keep the first.
TEST_F(FilePropsTest, CancelAfterAChangeOfAuthenticationKeepsOnlyTheNewKey) {
    Prepare();
    // A copy, since the dialog replaces the key inside File.
    const TKey256 oldKey = File.Key;
    TDialogScript script;
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        Find<QPlainTextEdit>(w, "memComments")->setPlainText(QStringLiteral("not kept"));
        Find<QCheckBox>(w, "chkCompressed")->setChecked(true);
        TDialogScript::Later([w] { Find<QPushButton>(w, "btnEditAttachments")->click(); });
    }));
    // Confirming the clean-up only marks it. The attachment is still there after the cancel, as
    // the count of 1 below shows.
    script.Then(Answer(QMessageBox::Yes));
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        TDialogScript::Later([w] { Find<QPushButton>(w, "btnChangeAuth")->click(); });
    }));
    script.Then(OnForm("frmChangePass", [](QWidget* w) {
        Find<TPasswordEditXP>(w, "edbOldPassword")->SetText(QStringLiteral("Old pass 1"));
        // The first Next leaves the page with the old password, the second the page with the new
        // one. The third is deferred because it leads to the question answered by the next step.
        Find<QPushButton>(w, "btnNext")->click();
        Find<TPasswordEditXP>(w, "edbNewPassword")->SetText(QStringLiteral("New pass 2"));
        Find<TPasswordEditXP>(w, "edbRetypeNew")->SetText(QStringLiteral("New pass 2"));
        Find<QPushButton>(w, "btnNext")->click();
        ClickLater(w, "btnNext");
    }));
    script.Then(Answer(QMessageBox::Yes));
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        // The sample was written with atPasswordOnly, and changing the password leaves that
        // selection as it was.
        EXPECT_EQ(Find<QComboBox>(w, "cbAuthenticationType")->currentIndex(), 0);
        ClickLater(w, "Button2");
    }));
    // True although Button2 cancels, because the new key has already been put in use and saved. A
    // cancel without such a change returns false, as the backup test below shows.
    ASSERT_TRUE(ShowDatabaseProperties(*Db, File, 0));
    EXPECT_TRUE(script.Done());
    EXPECT_NE(File.Key, oldKey);
    EXPECT_EQ(File.KDFType, kdfPBKDF2);
    // One save for the new key and none for the dropped edits.
    EXPECT_EQ(Saves, 1);
    // Nothing of the other pages.
    EXPECT_EQ(Db->Comments, "The family's logins");
    EXPECT_FALSE(Db->Compressed);
    EXPECT_EQ(Db->Passwords[0].Attachments().Count(), 1);
    // The open database's history has the new master password.
    EXPECT_NE(Db->MPHistoryItems.FindByHash(TMPHistoryItems::GetHash("New pass 2")), nullptr);
    // The file itself is tried with both keys: the old one must fail, and the new password must
    // open it.
    EXPECT_ANY_THROW(LoadPassFileFromFile(Sample.Path, oldKey));
    // A new record is filled from the rewritten file before the key is derived, so the check does
    // not lean on anything left in File.
    TCurFile reopened = Record(Sample.Path);
    reopened.GetInfoFromFile(Sample.Path);
    EXPECT_NO_THROW(LoadPassFileFromFile(Sample.Path, reopened.KeyFromPassword("New pass 2", nullptr)));
}

TEST_F(FilePropsTest, AServerDatabaseIsReadOnlyButForItsIgnoredSites) {
    Prepare();
    // Just the record is changed. The file stays the local sample, since the dialog decides about
    // read-only by the record's location.
    File.Location = flPWDServer;
    File.DisplayFileName = "pwds://vault.example.org/Team.pswd";
    TSettingsContainer settings;
    SettingsContainer = &settings;
    // Stands in for the list editor: it adds one line and accepts.
    DatabaseDialogHooks().EditStringList = [](TStringList& lines, const QString&, const QString&) {
        lines.Add("*intranet*");
        return true;
    };
    TDialogScript script;
    script.Then(OnForm("frmFileProps", [](QWidget* w) {
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("[Read Only]")));
        EXPECT_FALSE(Find<QPushButton>(w, "btnChangeAuth")->isEnabled());
        EXPECT_FALSE(Find<QCheckBox>(w, "chkCompressed")->isEnabled());
        // Page 4 is the Backup page, which a server database does not show.
        EXPECT_FALSE(Find<QTabWidget>(w, "PageControl")->isTabVisible(4));
        Find<QPushButton>(w, "btnIgnored")->click();
        ClickLater(w, "Button1");
    }));
    ShowDatabaseProperties(*Db, File, 0);
    // The global must not keep pointing at the local container once the test returns.
    SettingsContainer = nullptr;
    // The new line goes to the program's settings, because the read-only database cannot hold it.
    EXPECT_EQ(settings.SitesToIgnoreStatic.Count(), 1);
    EXPECT_EQ(Db->SitesToIgnore.Count(), 0);
    EXPECT_EQ(Saves, 0);
}

// Both cases start without an icon and pick custom icon 0. In the second the custom icons are then
// deleted, so applying must fall back to no icon instead of keeping an index into an emptied list.
TEST_F(FilePropsTest, TheDatabaseIconComesFromTheIconSelector) {
    Prepare();
    int selectorRuns = 0, listReloads = 0;
    // Stands in for the icon selector. The references carry the current icon in and the choice
    // out, and listsChanged reports that the custom icons themselves were changed.
    DatabaseDialogHooks().SelectIcon = [&](int& index, bool& custom, bool& listsChanged) {
        ++selectorRuns;
        EXPECT_EQ(index, 4);  // no icon yet: the selector opens on built-in icon 4
        EXPECT_FALSE(custom);
        index = 0;
        custom = true;
        listsChanged = true;
        return true;
    };
    DatabaseDialogHooks().IconListsChanged = [&] { ++listReloads; };
    const struct {
        const char* Name;
        bool DeleteIcons;
        int Index;
        bool Custom;
    } cases[] = {{"chosen", false, 0, true}, {"chosen, then the custom icons deleted", true, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first case leaves custom icon 0 applied, so the start state is restored. Otherwise
        // the hook's checks for icon 4 and not custom would fail.
        Db->ImageIndex = -1;
        Db->ImageCustom = false;
        // Gives custom index 0 something to refer to and the deletion something to delete.
        Db->IconItems.Add();
        TfrmFileProps frm;
        frm.Load(*Db, File, 0);
        Find<QPushButton>(&frm, "imgIcon")->click();
        if (c.DeleteIcons) {
            TDialogScript script;
            script.Then(Answer(QMessageBox::Yes));
            Find<QPushButton>(&frm, "btnEditIcons")->click();
        }
        // The selector's own change of the custom icons reaches the main window at once.
        EXPECT_EQ(listReloads, selectorRuns);
        EXPECT_EQ(Db->ImageIndex, -1);  // not before the dialog is applied
        ASSERT_TRUE(frm.Apply(*Db, File, true));
        EXPECT_EQ(Db->ImageIndex, c.Index);
        EXPECT_EQ(Db->ImageCustom, c.Custom);
    }
}

// ---- the Backup page

// With the storage module, which the backup asks for the right to save.
class FilePropsBackupTest : public FilePropsTest {
protected:
    void SetUp() override {
        FilePropsTest::SetUp();
        // Keeps the configuration folder inside the test's own directory.
        ConfigFolder = Dir / "config";
        Storage = std::make_unique<TdmStorage>();
        SettingsContainer = &Settings;
        Add(stHTTPS, "www.example.org", "/pub");  // read-only: never offered
        // The list holds HTTPS at 0, FTP at 1 and SFTP at 2. With HTTPS left out of the combo box,
        // its index 0 is Servers[1] and its index 1 is Servers[2].
        Add(stFTP, "ftp.example.org", "/backups");
        Add(stSFTP, "ssh.example.org", "/home/me");
    }
    void TearDown() override {
        // The global points at the member Settings, so it is cleared while that member still
        // exists.
        SettingsContainer = nullptr;
        Storage.reset();
        ConfigFolder.clear();
        // The folder and the file name are globals, so both are put back for the tests that
        // follow.
        SettingsFileName = "norvane.cfg";
        FilePropsTest::TearDown();
    }
    void Add(TServerType type, const char* host, const char* path) {
        TServerItem* s = Settings.Servers.Add();
        s->ServerType = type;
        s->SetHost(host);
        s->Path = path;
    }
    TSettingsContainer Settings;
    std::unique_ptr<TdmStorage> Storage;
};

TEST_F(FilePropsBackupTest, ThePageShowsAndStoresTheTargets) {
    Prepare();
    // The address without a file name, which is the form in which a database stores its backup
    // server.
    const std::string ftp = Settings.Servers[1]->CombineURL("");
    // The location decides which boxes are ticked: flInternet the server, flLocal the folder,
    // flUSB both. A stored folder is ignored for flInternet, flLocal with an empty folder falls
    // back to the server, and flDropbox ticks neither.
    const struct {
        const char* Name;
        TFileLocation Location;
        const char* Path;
        std::string Server;
        bool Ftp, Local;
    } shown[] = {
        {"server only", flInternet, "/mnt/b", ftp, true, false},
        {"folder only", flLocal, "/mnt/b", ftp, false, true},
        {"both", flUSB, "/mnt/b", ftp, true, true},
        {"folder setting without a folder", flLocal, "", ftp, true, false},
        {"an unknown place", flDropbox, "", "", false, false},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.Name);
        Db->BackupLocation = c.Location;
        Db->BackupPath = c.Path;
        Db->BackupDisplayName = c.Server;
        TfrmFileProps frm;
        // The last argument picks the page to open on, here the Backup page.
        frm.Load(*Db, File, 4);
        EXPECT_EQ(Find<QTabWidget>(&frm, "PageControl")->currentIndex(), 4);
        EXPECT_EQ(Find<QCheckBox>(&frm, "rbFTP")->isChecked(), c.Ftp);
        EXPECT_EQ(Find<QCheckBox>(&frm, "rbLocal")->isChecked(), c.Local);
        EXPECT_EQ(Find<QComboBox>(&frm, "cbServers")->isEnabled(), c.Ftp);
        EXPECT_EQ(Find<QLineEdit>(&frm, "edtUSBFile")->isEnabled(), c.Local);
    }

    // The upload servers only; the one named by the address (letter case ignored) is selected.
    Db->BackupLocation = flInternet;
    Db->BackupDisplayName = QString::fromStdString(ftp).toUpper().toStdString();
    // An interval of 0 means no automatic backup. The spin box is then disabled but already offers
    // 7.
    Db->BackupInterval = 0;
    TfrmFileProps frm;
    frm.Load(*Db, File, 4);
    auto* servers = Find<QComboBox>(&frm, "cbServers");
    ASSERT_EQ(servers->count(), 2);
    EXPECT_EQ(servers->currentText().toStdString(), Settings.Servers[1]->GetDisplayName());
    EXPECT_FALSE(Find<QSpinBox>(&frm, "seInterval")->isEnabled());
    EXPECT_EQ(Find<QSpinBox>(&frm, "seInterval")->value(), 7);

    // Storing: the ticked targets and the interval; neither box clears both targets.
    auto* local = Find<QCheckBox>(&frm, "rbLocal");
    auto* server = Find<QCheckBox>(&frm, "rbFTP");
    // The server box is ticked from loading, so this click makes it both targets, which Apply
    // stores as flUSB.
    local->click();
    Find<QLineEdit>(&frm, "edtUSBFile")->setText(QStringLiteral("/media/stick"));
    servers->setCurrentIndex(1);
    // The automatic backup is switched on before the interval is set, since the spin box was
    // disabled until now.
    Find<QCheckBox>(&frm, "chkCreateAuto")->click();
    Find<QSpinBox>(&frm, "seInterval")->setValue(14);
    ASSERT_TRUE(frm.Apply(*Db, File, true));
    EXPECT_EQ(Db->BackupLocation, flUSB);
    EXPECT_EQ(Db->BackupPath, "/media/stick");
    EXPECT_EQ(Db->BackupDisplayName, Settings.Servers[2]->CombineURL(""));
    EXPECT_EQ(Db->BackupInterval, 14);
    // With both boxes cleared, no target is stored as flLocal with an empty folder and an empty
    // address. The same form is applied a second time, so the earlier values have to be
    // overwritten.
    server->click();
    local->click();
    ASSERT_TRUE(frm.Apply(*Db, File, true));
    EXPECT_EQ(Db->BackupLocation, flLocal);
    EXPECT_EQ(Db->BackupPath, "");
    EXPECT_EQ(Db->BackupDisplayName, "");
}

// Two attempts in one dialog, first into an existing folder and then into a missing one. The
// dialog returns after each message, and the final cancel must not undo what the attempts stored.
TEST_F(FilePropsBackupTest, CreateBackupKeepsTheSettingsAndReportsTheOutcome) {
    Prepare();
    int changes = 0;
    DatabaseDialogHooks().DatabaseChanged = [&] { ++changes; };
    const std::string folder = Dir / "backups";
    std::filesystem::create_directories(folder);
    QString success, failure;
    TDialogScript script;
    script.Then(OnForm("frmFileProps", [&](QWidget* w) {
        auto* create = Find<QPushButton>(w, "btnCreate");
        EXPECT_FALSE(create->isEnabled());  // no target yet
        Find<QCheckBox>(w, "rbLocal")->click();
        EXPECT_FALSE(create->isEnabled());  // a folder box without a folder
        Find<QLineEdit>(w, "edtUSBFile")->setText(QString::fromStdString(folder));
        EXPECT_TRUE(create->isEnabled());
        TDialogScript::Later([create] { create->click(); });
    }));
    script.Then(Answer(QMessageBox::Ok, &success));
    script.Then(OnForm("frmFileProps", [&](QWidget* w) {
        // This subfolder was not created, so the second attempt has to fail.
        Find<QLineEdit>(w, "edtUSBFile")->setText(QString::fromStdString(folder + "/missing"));
        ClickLater(w, "btnCreate");
    }));
    script.Then(Answer(QMessageBox::Ok, &failure));
    script.Then(OnForm("frmFileProps", [](QWidget* w) { ClickLater(w, "Button2"); }));
    // The dialog was cancelled, so the result is false even though the backup settings were kept.
    EXPECT_FALSE(ShowDatabaseProperties(*Db, File, 4));
    EXPECT_TRUE(script.Done());
    // The backup's name is not fixed in the test. It is read from the folder and then looked for
    // in the success message, and the size is asserted first so that made[0] exists.
    std::vector<std::string> made;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) made.push_back(e.path().filename().string());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(success, QStringLiteral("Backup \"%1\" successfully created.").arg(QString::fromStdString(made[0])));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Error creating remote backup:\n"))) << failure.toStdString();
    // Cancelled, yet the settings of the last Create Backup stay, and the main window was told.
    EXPECT_EQ(Db->BackupPath, folder + "/missing");
    EXPECT_EQ(Db->BackupLocation, flLocal);
    EXPECT_GT(Db->LastBackup, 0.0);
    // Two presses of btnCreate, one of them failing, add up to two notices.
    EXPECT_EQ(changes, 2);
}

// ---- global fields

TEST_F(FilePropsTest, GlobalFieldsEditACopyUntilOK) {
    // This dialog needs neither a file nor a key, so an empty database in memory is enough and
    // Prepare is not called.
    TPassFile db;
    db.GlobalFields.Add().name = "PIN";
    db.GlobalFields[0].SetValue("1234");
    bool accept = true;
    // Stands in for the field editor. It captures accept by reference, so setting that to false
    // below turns the next run into a cancel, although the hook has already changed the field.
    DatabaseDialogHooks().EditCustomField = [&](TPswField& field) {
        field.SetValue("value of " + field.name);
        return accept;
    };
    TfrmGlobalFields frm;
    frm.Load(db);
    auto* list = Find<QTreeWidget>(&frm, "lvFields");
    auto action = [&](const char* name) { return frm.findChild<QAction*>(QLatin1String(name)); };
    action("acAdd")->trigger();
    action("acAdd")->trigger();
    accept = false;
    action("acAdd")->trigger();  // cancelled in the editor: no trace
    // PIN and the two accepted fields make three.
    ASSERT_EQ(frm.Fields().Count(), 3);
    EXPECT_EQ(frm.Fields()[1].name, "New field");
    // The name New field is taken by the first addition, so the second gets a different one.
    EXPECT_NE(frm.Fields()[2].name, "New field");
    EXPECT_EQ(list->topLevelItemCount(), 3);

    // Masked, the run of asterisks follows the stored text, not the value.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QString(static_cast<int>(db.GlobalFields[0].Value().size()), u'*'));
    // Switches the masking off, after which the plain value is shown.
    action("acHide")->trigger();
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("1234"));

    list->setCurrentItem(list->topLevelItem(0));
    // Whether a field can move depends on the selected row, so the actions are brought up to date
    // after each selection.
    frm.UpdateActions();
    EXPECT_FALSE(action("acUp")->isEnabled());
    EXPECT_TRUE(action("acDown")->isEnabled());
    action("acDown")->trigger();
    // PIN moved from row 0 to row 1, in the form's copy.
    EXPECT_EQ(frm.Fields()[1].name, "PIN");
    list->setCurrentItem(list->topLevelItem(2));
    frm.UpdateActions();
    EXPECT_FALSE(action("acDown")->isEnabled());
    EXPECT_EQ(db.GlobalFields.Count(), 1);  // nothing reaches the database before OK
}

}  // namespace
