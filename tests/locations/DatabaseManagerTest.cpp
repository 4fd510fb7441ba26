#include "locations/DatabaseManager.h"

#include <QAction>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

#include "LocationsTestEnv.h"
#include "QtWait.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "database/settings/PolicyContainer.h"
#include "gui/MainWindowServices.h"
#include "gui/WaitScreen.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/DatabaseManagerRules.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeRemovableDrives.h"

using namespace nv;

namespace {

// The entries widen step by step: 0 takes pswe, 1 adds pswd, and 2 adds the other database types.
// Entry 3 takes backups alone. The last extension decides, whatever its letter case, so
// "a.pswe.txt" is refused, and so is "pswe", which has no dot.
TEST(DatabaseManagerRules, FilterAdmitsByExtension) {
    struct TCase {
        const char* Name;
        bool Admitted[5];  // by filter entry 0..3 and an unknown entry
    };
    // The fifth column is asked as filter 7, a number that matches no entry; nothing may be
    // admitted by it.
    const TCase cases[] = {
        {"a.pswe", {true, true, true, false, false}},   {"A.PSWE", {true, true, true, false, false}},
        {"a.pswd", {false, true, true, false, false}},  {"a.pswx", {false, false, true, false, false}},
        {"a.psw7", {false, false, true, false, false}}, {"a.psw", {false, false, true, false, false}},
        {"a.bckx", {false, false, false, true, false}}, {"a.BCK", {false, false, false, true, false}},
        {"c.txt", {false, false, false, false, false}}, {"pswe", {false, false, false, false, false}},
        {"a.pswe.txt", {false, false, false, false, false}},
    };
    for (const TCase& c : cases)
        for (int filter = 0; filter < 5; ++filter)
            EXPECT_EQ(MatchesFileFilter(filter == 4 ? 7 : filter, c.Name), c.Admitted[filter])
                << c.Name << " filter " << filter;
}

// Backups take the type of the database they were made from: BCKD reads as ftPSWD and BCKX as
// ftPSWE. A name without an extension falls back to ftPSW.
TEST(DatabaseManagerRules, FileTypeByExtension) {
    const std::pair<const char*, TFileType> cases[] = {
        {"x.pswd", ftPSWD}, {"x.BCKD", ftPSWD}, {"x.pswe", ftPSWE}, {"x.BCKX", ftPSWE},
        {"x.pswx", ftPSWX}, {"x.psw7", ftPSW},  {"x.bck", ftPSW},   {"x", ftPSW},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(FileTypeOfName(name), type) << name;
}

// Without a display name the location decides, and an unknown one such as 42 leads to the local
// page. Otherwise the scheme in front of the name decides, in any letter case, even though
// Location still says flLocal in those rows.
TEST(DatabaseManagerRules, PageOfRecord) {
    struct TCase {
        const char* Display;
        TFileLocation Location;
        int Expected;
    };
    const TCase cases[] = {
        {"", flGoogleDrive, pgGoogleDrive},
        {"", static_cast<TFileLocation>(42), pgLocal},
        {"GDrive://family.pswe", flLocal, pgGoogleDrive},
        {"https://dav.example.org/db/family.pswe", flLocal, pgInternet},
        {"SFTP://host/family.pswe", flLocal, pgInternet},
        {"pwds://vault/Family", flLocal, pgServer},
        {"hidrive://family.pswe", flLocal, pgHiDrive},
        {"Box://family.pswe", flLocal, pgBoxNet},
        {"/home/anna/family.pswe", flUSB, pgBackups},  // a plain path keeps the last page
    };
    for (const TCase& c : cases) {
        TCurFile f;
        f.DisplayFileName = c.Display;
        f.Location = c.Location;
        // pgBackups is passed as the last page, a value that the other rows do not expect, so a
        // wrong fallback stands out.
        EXPECT_EQ(PageForRecord(f, pgBackups), c.Expected) << c.Display;
    }
}

// The names come without a folder and the wanted file with one. "DB.pswe" takes the plain name and
// "db(2).pswe" the first number tried, so counting goes on to 3. The second call finds no clash
// and returns the path unchanged.
TEST(DatabaseManagerRules, UniqueNameCountsUpIgnoringCase) {
    EXPECT_EQ(UniqueFileName({"DB.pswe", "db(2).pswe"}, "/d/db.pswe"), "/d/db(3).pswe");
    EXPECT_EQ(UniqueFileName({"other.pswe"}, "/d/db.pswe"), "/d/db.pswe");
}

TEST(DatabaseManagerRules, RecentEntriesShowNameAndLocation) {
    struct TCase {
        const char* Entry;
        const char* Caption;
        const char* Location;
        bool Remote;
    };
    const TCase cases[] = {
        {"HiDrive://family.pswe", "family.pswe", "HiDrive", true},
        {"dropbox://Work/db.pswe", "Work/db.pswe", "Dropbox", true},
        {"https://dav.example.org/db/family.pswe", "family.pswe", "https://dav.example.org", true},
        {"ftp://files.example.org/", "", "ftp://files.example.org", true},
        {"pwds://vault/Family", "Family", "pwds://vault", true},
        {"/home/anna/Norvane/family.pswd", "family.pswd", "/home/anna/Norvane/", false},
    };
    for (const TCase& c : cases) {
        const TRecentRow r = DescribeRecentEntry(c.Entry);
        EXPECT_EQ(r.Caption, c.Caption) << c.Entry;
        EXPECT_EQ(r.Location, c.Location) << c.Entry;
        EXPECT_EQ(r.Remote, c.Remote) << c.Entry;
    }
}

// The folder is compared with the root given in brackets. If none matches, or no folder is known,
// the last drive is chosen, here index 2; an empty list gives -1.
TEST(DatabaseManagerRules, DriveChoiceByLastFolder) {
    const std::vector<std::string> drives = {"STICK (/media/a/STICK)", "CARD (/media/a/CARD)", "USB (/media/a/USB)"};
    EXPECT_EQ(ChooseDriveIndex(drives, "/media/a/CARD"), 1);
    EXPECT_EQ(ChooseDriveIndex(drives, "/media/a/CARD/sub"), 2);  // a folder below a root matches no drive
    EXPECT_EQ(ChooseDriveIndex(drives, ""), 2);
    EXPECT_EQ(ChooseDriveIndex({}, "/media/a/CARD"), -1);
}

// Rows one to four join folder and text, unless the text is itself a path into an existing folder,
// which is then used as it stands. A cloud page ignores the folder and puts its own scheme in
// front.
TEST(DatabaseManagerRules, ChoiceGivesRecord) {
    TempFolder dir;
    // Creates the db folder, on which the row with the full path depends.
    dir.Put("db/old.psw7", "x");
    TManagerChoice c;
    c.Folder = dir / "db/";
    struct TCase {
        int Page;
        std::string Text;
        std::string Display;
        TFileLocation Location;
        TFileType Type;
    };
    const TCase cases[] = {
        {pgLocal, "family.BCKX", dir / "db/family.BCKX", flLocal, ftPSWE},
        {pgLocal, dir / "db/old.psw7", dir / "db/old.psw7", flLocal, ftPSW},  // a path whose folder exists
        {pgUSB, "nested/x.pswd", dir / "db/nested/x.pswd", flUSB, ftPSWD},
        {pgBackups, "2026-01-01_10-00_x.bckd", dir / "db/2026-01-01_10-00_x.bckd", flLocal, ftPSWD},
        {pgDropbox, "x.pswe", "Dropbox://x.pswe", flDropbox, ftPSWE},
    };
    for (const TCase& k : cases) {
        // The choice object is reused, so a row sets just page and text while the folder stays the
        // same.
        c.Page = k.Page;
        c.FileText = k.Text;
        TCurFile f;
        FillFileObject(c, f);
        EXPECT_EQ(f.DisplayFileName, k.Display) << k.Text;
        EXPECT_EQ(f.Location, k.Location) << k.Text;
        EXPECT_EQ(f.FileType, k.Type) << k.Text;
    }
    c.Page = pgServer;
    c.FileText = "Family";
    c.ServerHost = "vault.example.org";
    // Mode 0 is what makes the record come out as atIntegrated.
    c.SignOnMode = 0;
    TCurFile f;
    FillFileObject(c, f);
    EXPECT_EQ(f.RemoteFileName, "pwds://vault.example.org/Family");  // no port
    EXPECT_EQ(f.DisplayFileName, f.RemoteFileName);
    EXPECT_EQ(f.AuthType, atIntegrated);
    c.Page = pgInternet;
    // The record still holds the pwds address from the step before, so the empty name expected
    // below proves that the call clears it.
    c.FileText = "  ";
    c.ServerName = "https://dav.example.org/db/";
    c.ServerReadOnly = true;
    FillFileObject(c, f);
    EXPECT_EQ(f.DisplayFileName, "");  // a blank name gives no address
    EXPECT_TRUE(f.IsReadOnly);
}

// Showing "/a/" twice enters it once. Back returns "/a/", and the fill that follows reports it
// again; that report must not cut off the way forward, so TakeForward still finds "/a/b/". In the
// end the two folders stand there once and nothing lies ahead.
TEST(DatabaseManagerRules, HistoryBackAndForward) {
    TManagerHistory h;
    h.Shown("/a/");
    h.Shown("/a/");
    h.Shown("/a/b/");
    EXPECT_EQ(h.Visited.size(), 2u);
    EXPECT_EQ(h.Back(), "/a/");
    h.Shown("/a/");  // the fill after Back
    EXPECT_EQ(h.TakeForward(), "/a/b/");
    h.Shown("/a/b/");
    EXPECT_EQ(h.Visited, (std::vector<std::string>{"/a/", "/a/b/"}));
    EXPECT_FALSE(h.CanForward());
}

// ---- the dialog ------------------------------------------------------------

class InternetStub : public IInternetLocations {
public:
    // While this is false the HiDrive page offers the sign-in and keeps Open disabled.
    bool HiDriveSignedIn = false;
    // Tests address the servers by position: 0 can be listed and takes new databases, 1 does
    // neither.
    std::vector<TInternetServerInfo> ServerList = {{"ftp://files.example.org/db/", -1, true, false},
                                                   {"https://www.example.org/", -1, false, true}};
    std::vector<TInternetServerInfo> Servers() override { return ServerList; }
    bool ListServerFolder(int index, std::vector<TRemoteFileInfo>& files) override {
        // Counted before the index is looked at, so a request that is turned down is noticed too.
        ++Listings;
        if (index != 0) return false;
        // One database among two entries the page must leave out: a text file and the link to the
        // parent folder.
        files = {{"a.pswe", 46000, 10}, {"notes.txt", 46000, 5}, {"..", 0, 0}};
        return true;
    }
    bool CloudSignedIn(TFileLocation drive) override { return drive == flHiDrive && HiDriveSignedIn; }
    int Listings = 0;
};

// Builds a small folder tree and a dialog that looks at it. The helpers read a page's list and
// imitate the user's choices; the dialog is not shown unless a test does so.
class DatabaseManagerTest : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        // The contents grow from one byte to five, so the files have different sizes and sorting
        // by size has one right answer.
        Dir.Put("db/a.pswe", "1");
        Dir.Put("db/b.psw7", "22");
        Dir.Put("db/c.txt", "333");
        Dir.Put("db/.hidden.pswe", "4444");
        Dir.Put("db/sub/inner.pswe", "55555");
        Dir.Put("backup/2026-01-01_10-00_a.bckx", "x");
        // Both folders are set before the dialog is created, so it finds the temporary tree and
        // not a folder of the user's.
        Passwords = Dir / "db";
        Backups = Dir / "backup";
        RecentFiles.Clear();
        SetInternetLocations(&Internet);
        Form = std::make_unique<TfrmDatabaseManager>(nullptr, &Drives, &Events);
    }
    void TearDown() override {
        // The dialog goes first, while the stub and the hooks it may call are still in place.
        Form.reset();
        SetInternetLocations(nullptr);
        DatabaseManagerHooks() = {};
        RecentFiles.Clear();
        LastUSBDrive.clear();
        LocationsTest::TearDown();
    }
    // Returns the first column in the order shown, so one comparison checks filter and sorting
    // together.
    std::vector<std::string> Names(int page) const {
        std::vector<std::string> out;
        QTreeWidget* list = Form->ListOf(page);
        for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(list->topLevelItem(i)->text(0).toStdString());
        return out;
    }
    QComboBox* Filter() const { return Form->findChild<QComboBox*>("cbFilter"); }
    // A combo box emits activated for a choice by the user but not for setCurrentIndex, so the
    // signal is sent by hand.
    void ChooseFilter(int index) {
        Filter()->setCurrentIndex(index);
        emit Filter()->activated(index);
    }
    // Sets both the selection and the current item, since a list keeps the two apart. A name that
    // is not listed changes nothing, so later checks have to show that the entry was there.
    void Select(int page, const std::string& name) {
        QTreeWidget* list = Form->ListOf(page);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0).toStdString() == name) {
                list->clearSelection();
                list->topLevelItem(i)->setSelected(true);
                list->setCurrentItem(list->topLevelItem(i));
            }
    }
    TFakeRemovableDrives Drives;
    TFakeDriveEvents Events;
    InternetStub Internet;
    std::unique_ptr<TfrmDatabaseManager> Form;
};

TEST_F(DatabaseManagerTest, LocalPageListsFoldersAndFilteredFilesWithHiddenOnes) {
    Dir.Put("db/d.pswd", "6");
    // Every database type until the user picks another filter.
    Form->SetActivePage(pgLocal);
    EXPECT_EQ(Filter()->currentIndex(), 1);
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"sub", ".hidden.pswe", "a.pswe", "d.pswd"}));
    ChooseFilter(2);
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"sub", ".hidden.pswe", "a.pswe", "b.psw7", "d.pswd"}));
    EXPECT_EQ(Form->LastFilter, 1);  // entry 2 is not remembered
    ChooseFilter(0);
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"sub", ".hidden.pswe", "a.pswe"}));
    EXPECT_EQ(Form->LastFilter, 0);
}

// The sizes are 1 for a.pswe, 2 for b.psw7 and 4 for .hidden.pswe. The second click turns the
// whole list round, so the folder moves from the top to the end.
TEST_F(DatabaseManagerTest, SizeColumnTwiceReversesAndMovesFolders) {
    Form->SetActivePage(pgLocal);
    ChooseFilter(2);
    Form->ColumnClick(2);
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"sub", "a.pswe", "b.psw7", ".hidden.pswe"}));
    Form->ColumnClick(2);
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{".hidden.pswe", "b.psw7", "a.pswe", "sub"}));
}

// Goes db, sub, back, forward and up. After going back and forward the history still holds the two
// folders once each, so these moves are not recorded as new visits.
TEST_F(DatabaseManagerTest, FolderNavigationBackForwardUp) {
    Form->SetActivePage(pgLocal);
    Select(pgLocal, "sub");
    Form->ListDblClick(Form->ListOf(pgLocal)->currentItem());
    EXPECT_EQ(Form->FLocalPath, Dir / "db/sub/");
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"inner.pswe"}));
    Form->acBackExecute();
    EXPECT_EQ(Form->FLocalPath, Dir / "db/");
    Form->acForwardExecute();
    EXPECT_EQ(Form->FLocalPath, Dir / "db/sub/");
    EXPECT_EQ(Form->FHistory.Visited, (std::vector<std::string>{Dir / "db/", Dir / "db/sub/"}));
    Form->acUpExecute();
    EXPECT_EQ(Form->FLocalPath, Dir / "db/");
    EXPECT_TRUE(Form->acUp->isEnabled());
    // The root is set directly, as climbing there from the temporary folder would depend on where
    // that folder lies.
    Form->FLocalPath = "/";
    Form->acFileRefreshExecute();
    EXPECT_FALSE(Form->acUp->isEnabled());  // at the root
}

// Choosing a file in the list writes its name into the edit box, and Open depends on whether that
// name exists. UpdateActions is called by hand so that the buttons reflect the text at that
// moment.
TEST_F(DatabaseManagerTest, OpenNeedsAnExistingFileAndFillsTheRecord) {
    Form->SetActivePage(pgLocal);
    auto* edit = Form->findChild<QLineEdit*>("edtFile");
    edit->setText("missing.pswe");
    Form->UpdateActions();
    EXPECT_FALSE(Form->btnOK->isEnabled());
    Select(pgLocal, "a.pswe");
    EXPECT_EQ(edit->text(), "a.pswe");
    Form->UpdateActions();
    EXPECT_TRUE(Form->btnOK->isEnabled());
    TCurFile f;
    Form->SetFileObject(f);
    EXPECT_EQ(f.DisplayFileName, Dir / "db/a.pswe");
    EXPECT_EQ(f.FileType, ftPSWE);
    // No file is called "A.pswe", but "a.pswe" is near enough to clash because letter case is
    // ignored. The new name keeps the letter case that was asked for.
    EXPECT_EQ(Form->GetUniqueExists(flLocal, Dir / "db/A.pswe"), Dir / "db/A(2).pswe");
}

// The question comes before the check: the user says Yes, and then the dialog refuses because the
// file is the open one. Deleting another file straight after works and updates the list without a
// refresh.
TEST_F(DatabaseManagerTest, DeletingTheOpenDatabaseIsRefused) {
    Form->SetActivePage(pgLocal);
    DatabaseManagerHooks().CurrentFile = [this] { return Record(Dir / "db/a.pswe"); };
    Select(pgLocal, "a.pswe");
    QString refused;
    TDialogScript script;
    // Returning false for a window that is not a message box leaves the step waiting for the right
    // one. The click is put off so that the box is not closed from inside this step.
    script.Then([](QWidget* w) {
              auto* box = qobject_cast<QMessageBox*>(w);
              if (!box) return false;
              TDialogScript::Later([box] { box->button(QMessageBox::Yes)->click(); });
              return true;
          })
        .CloseMessage(&refused);
    Form->acFileDeleteExecute();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(refused, "The database is currently opened in Norvane. Close the file and try again.");
    EXPECT_TRUE(std::filesystem::exists(Dir / "db/a.pswe"));

    Select(pgLocal, ".hidden.pswe");
    TDialogScript yes;
    yes.Then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        TDialogScript::Later([box] { box->button(QMessageBox::Yes)->click(); });
        return true;
    });
    Form->acFileDeleteExecute();
    EXPECT_FALSE(std::filesystem::exists(Dir / "db/.hidden.pswe"));
    // b.psw7 still exists but does not show, since the page has its first filter, entry 1.
    EXPECT_EQ(Names(pgLocal), (std::vector<std::string>{"sub", "a.pswe"}));
}

// Starts without a drive, then lets two usable ones arrive and removes one. The page has to follow
// the events without being opened again.
TEST_F(DatabaseManagerTest, RemovableDrivesComeAndGo) {
    Form->SetActivePage(pgUSB);
    auto* drives = Form->findChild<QComboBox*>("cbUSBDrive");
    EXPECT_EQ(drives->currentText(), "No removable storage device found!");
    EXPECT_FALSE(Form->ListOf(pgUSB)->isEnabled());

    Dir.Put("stick/sub/s.pswe", "1");
    Dir.Put("stick/top.pswe", "1");
    Dir.Put("card/c.pswe", "1");
    // The card has no label and the optical drive has one, so being left out depends on the kind
    // of drive and not on its name.
    Drives.Drives = {{"/dev/sdb1", "STICK", Dir / "stick", TRemovableKind::rkUSB},
                     {"/dev/sr0", "FILMS", Dir / "dvd", TRemovableKind::rkOptical},
                     {"/dev/mmcblk0p1", "", Dir / "card", TRemovableKind::rkCard}};
    // Makes the stick the chosen drive. Without a remembered folder the last one in the list, the
    // card, would be taken.
    LastUSBDrive = Dir / "stick";
    Events.Emit(TDriveEvent::deArrival);
    ASSERT_EQ(drives->count(), 2);  // the optical drive is not offered
    EXPECT_EQ(drives->currentText().toStdString(), "STICK (" + Dir / "stick" + ")");
    EXPECT_EQ(Names(pgUSB), (std::vector<std::string>{"sub", "top.pswe"}));
    EXPECT_FALSE(Form->acUpUSB->isEnabled());  // at the drive's root
    Select(pgUSB, "sub");
    Form->ListDblClick(Form->ListOf(pgUSB)->currentItem());
    EXPECT_TRUE(Form->acUpUSB->isEnabled());
    // Going into a folder updates the remembered place, without a slash at the end, whereas
    // FUSBPath carries one.
    EXPECT_EQ(LastUSBDrive, Dir / "stick/sub");
    Form->acUpExecute();
    EXPECT_EQ(Form->FUSBPath, Dir / "stick/");

    // Takes out the stick, which is the drive on show; the page must move to the card and list its
    // file.
    Drives.Drives.erase(Drives.Drives.begin());
    Events.Emit(TDriveEvent::deRemoval);
    EXPECT_EQ(drives->count(), 1);
    EXPECT_EQ(Names(pgUSB), (std::vector<std::string>{"c.pswe"}));
}

// The three entries stand for the three cases: a file that exists, a local file that is gone, and
// a remote one that cannot be checked here and so must not count as invalid.
TEST_F(DatabaseManagerTest, RecentFilesGreyAndRemoveInvalid) {
    RecentFiles.Add(Dir / "db/a.pswe");
    RecentFiles.Add(Dir / "gone/old.pswe");
    RecentFiles.Add("HiDrive://family.pswe");
    std::vector<std::string> removed;
    // Notes the removed paths, so the test can see exactly which entries the dialog reports.
    DatabaseManagerHooks().DeleteFromMRU = [&](const std::string& p) { removed.push_back(p); };
    Form->SetActivePage(pgMRU);
    EXPECT_TRUE(Form->pnlFile->isHidden());
    QTreeWidget* list = Form->ListOf(pgMRU);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QColor grey = Form->palette().color(QPalette::PlaceholderText);
    EXPECT_NE(list->topLevelItem(0)->foreground(0).color(), grey);
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).color(), grey);
    EXPECT_NE(list->topLevelItem(2)->foreground(0).color(), grey);  // remote: normal although no file exists
    EXPECT_EQ(list->topLevelItem(2)->text(1), "HiDrive");
    // A remote entry has no date or size: said in the program's language.
    const std::pair<TLanguage, QString> unknown[] = {
        {langEnglish, "N/A"}, {langGerman, "k. A."}, {langFrench, "N/D"}, {langSpanish, "N/D"}, {langDutch, "n.v.t."}};
    for (const auto& [language, text] : unknown) {
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        // Choosing the page again fills it anew; the list would otherwise keep the words of the
        // previous language.
        Form->SetActivePage(pgMRU);
        EXPECT_EQ(list->topLevelItem(2)->text(2), text) << language;
        EXPECT_EQ(list->topLevelItem(2)->text(3), text) << language;
    }
    // The language belongs to the whole program, so it is put back for the checks and tests that
    // follow.
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    Select(pgMRU, "family.pswe");
    Form->UpdateActions();
    EXPECT_TRUE(Form->btnOK->isEnabled());
    // Removes the entry whose file is gone. The remote entry stays until btnDeleteClick removes it
    // as the selected one.
    Form->btnDeleteInvalidClick();
    EXPECT_EQ(removed, (std::vector<std::string>{Dir / "gone/old.pswe"}));
    EXPECT_EQ(Names(pgMRU), (std::vector<std::string>{"a.pswe", "family.pswe"}));
    Select(pgMRU, "family.pswe");
    Form->btnDeleteClick();
    EXPECT_EQ(removed.back(), "HiDrive://family.pswe");
}

// Follows the dialog through a database on a server, a server without a listing, the backup page
// and a cloud drive without a sign-in. Prepare picks the page from the record it is given.
TEST_F(DatabaseManagerTest, InternetAndBackupPages) {
    TCurFile f;
    f.DisplayFileName = "ftp://files.example.org/db/a.pswe";
    Form->Prepare(f);
    EXPECT_EQ(Form->ActivePage(), pgInternet);
    EXPECT_EQ(Internet.Listings, 0);  // choosing the server in code lists nothing
    EXPECT_EQ(Form->GetCurrentURL(), "ftp://files.example.org/db/a.pswe");
    Form->acFileRefreshExecute();
    EXPECT_EQ(Names(pgInternet), (std::vector<std::string>{"a.pswe"}));
    // The database open already is not opened a second time.
    DatabaseManagerHooks().CurrentFile = [] {
        TCurFile open;
        open.DisplayFileName = "FTP://files.example.org/db/A.pswe";
        return open;
    };
    // A dialog starts out with the result Rejected, so Accepted is set first. The value read after
    // the click must then come from btnOKClick, which finds the open database although its letter
    // case differs.
    Form->setResult(QDialog::Accepted);
    Form->btnOKClick();
    EXPECT_EQ(Form->result(), QDialog::Rejected);
    // Cleared at once, as the hook would go on naming an open database for the rest of the test.
    DatabaseManagerHooks().CurrentFile = {};
    auto* servers = Form->findChild<QComboBox*>("cbServers");
    servers->setCurrentIndex(1);
    emit servers->activated(1);
    EXPECT_TRUE(Names(pgInternet).empty());  // an HTTPS server lists nothing
    Form->UpdateActions();
    EXPECT_FALSE(Form->acFileRefresh->isEnabled());

    Form->SetActivePage(pgBackups);
    EXPECT_EQ(Form->findChild<QComboBox*>("cbFilter")->currentIndex(), 3);
    EXPECT_EQ(Names(pgBackups), (std::vector<std::string>{"2026-01-01_10-00_a.bckx"}));
    // This folder holds inner.pswe, which the backup filter leaves out, so the way back is the
    // single entry.
    Form->FBackupPath = Dir / "db/sub";
    Form->acFileRefreshExecute();
    EXPECT_EQ(Names(pgBackups), (std::vector<std::string>{".."}));  // outside the backup folder: a way back

    // With the name emptied the location decides the page; the ftp address would otherwise lead to
    // the internet page again.
    f.DisplayFileName.clear();
    f.Location = flHiDrive;
    Form->Prepare(f);
    EXPECT_EQ(Form->ActivePage(), pgHiDrive);
    Form->UpdateActions();
    EXPECT_TRUE(Form->acServerLogin->isEnabled());
    EXPECT_FALSE(Form->btnOK->isEnabled());
}

// New on the internet page: only on a chosen server that takes uploads; with
// none chosen or one that is only read, New is off and the page says why.
TEST_F(DatabaseManagerTest, NewOnTheInternetPageNeedsAServerThatTakesTheUpload) {
    // Position 2 is a server that can be listed but takes no uploads. It must give the same reason
    // as the web server, so being able to list is not enough.
    Internet.ServerList.push_back({"sftp://mirror.example.org/ro/", -1, true, true});
    int created = 0;
    // Counts the calls and returns false, so no database is created and the dialog has nothing to
    // open.
    DatabaseManagerHooks().CreateDatabase = [&](TCurFile& file, const std::vector<std::string>&) {
        EXPECT_EQ(file.Location, flInternet);
        ++created;
        return false;
    };
    Form->Prepare(TCurFile{});
    Form->SetActivePage(pgInternet);
    auto* servers = Form->findChild<QComboBox*>("cbServers");
    auto* reason = Form->findChild<QLabel*>("lblNewUnavailable");
    ASSERT_TRUE(reason);
    const QString none = QStringLiteral("Choose an internet server (or add one) to create a new database on it.");
    const QString readOnly = QStringLiteral("New databases cannot be created on this server: it can only be read.");
    // -1 means that no server is chosen. The list returns to server 0 at the end to show that a
    // reason given before disappears again.
    const struct {
        int server;
        QString why;
    } cases[] = {{-1, none}, {0, {}}, {1, readOnly}, {2, readOnly}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        servers->setCurrentIndex(c.server);
        // Clearing the choice in code is not something a user activates, so no signal is sent for
        // -1.
        if (c.server >= 0) emit servers->activated(c.server);
        Form->UpdateActions();
        const bool can = c.why.isEmpty();
        EXPECT_EQ(Form->acFileNew->isEnabled(), can);
        EXPECT_EQ(reason->isHidden(), can);
        EXPECT_EQ(reason->text(), c.why);
        EXPECT_EQ(Form->acFileNew->toolTip(), can ? QStringLiteral("New database") : c.why);
        // The method is called directly, past the disabled action, so it has to refuse by itself:
        // the count grows by one on server 0 and by nothing elsewhere.
        const int before = created;
        Form->acFileNewExecute();
        EXPECT_EQ(created - before, can ? 1 : 0);
    }
    // Another page has no reason to give.
    Form->SetActivePage(pgLocal);
    EXPECT_EQ(Form->acFileNew->toolTip(), QStringLiteral("New database"));
}

}  // namespace

// Fills the server page by both routes, text lines and ready records. Each of the three fills
// replaces the list and calls the hook once, which gives the final count of 3.
TEST_F(DatabaseManagerTest, ServerListFromEitherSourceSelectsTheNamedDatabase) {
    int refills = 0;
    DatabaseManagerHooks().FillServerFiles = [&] { ++refills; };
    TCurFile named;
    named.DisplayFileName = "pwds://vault/Team.pswd";
    Form->Prepare(named);
    ASSERT_EQ(Form->ActivePage(), pgServer);

    // A line is split at its first "=", so "notes=r=x" is the name "notes" with the rights "r=x".
    // The line "odd" has no rights, and the empty line gives no entry. The names come out sorted.
    Form->BuildPasswordsTree({"team.pswd=rw", "", "odd", "notes=r=x"});
    EXPECT_EQ(Names(pgServer), (std::vector<std::string>{"notes", "odd", "team.pswd"}));
    QTreeWidget* list = Form->ListOf(pgServer);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("r=x"));
    EXPECT_TRUE(list->topLevelItem(1)->text(1).isEmpty());
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("team.pswd")) << "named, letter case aside";
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(refills, 1);
    EXPECT_FALSE(ServerListBusy());

    Form->BuildNVServerFiles({{"Finance.pswe", "XR", "Accounts"}});
    EXPECT_EQ(Names(pgServer), (std::vector<std::string>{"Finance.pswe"}));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Accounts"));
    TCurFile chosen;
    // The second list has replaced the first, so a database known from the first can no longer be
    // opened.
    EXPECT_FALSE(Form->OpenServerFile("Team.pswd", chosen));
    ASSERT_TRUE(Form->OpenServerFile("Finance.pswe", chosen));
    EXPECT_EQ(chosen.Location, flPWDServer);
    EXPECT_EQ(ExtractFileName(chosen.LocalFileName), "Finance.pswe");

    // An empty list disables the control, which the lists before had left enabled.
    Form->BuildNVServerFiles({});
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(refills, 3);
}

namespace {

// Starts on a page that the policy forbids. Showing the dialog hides the buttons of such pages and
// moves on to one that is allowed.
TEST_F(DatabaseManagerTest, PolicyHidesForbiddenLocationsAndLeavesTheirPage) {
    TPolicyContainer policy;
    policy.Active = true;
    policy.AllowedLocations.Local = false;  // the server only, besides the recent files and backups
    // The global pointer is kept and put back at the end because policy lives on this function's
    // stack and must not be reachable after it returns.
    TPolicyContainer* before = PolicyContainer;
    PolicyContainer = &policy;
    Form->SetActivePage(pgLocal);
    Form->show();
    // The page is not expected to change within show() itself, so the test lets events run until
    // it has.
    EXPECT_TRUE(nv::test::WaitUntil([&] { return Form->ActivePage() != pgLocal; }));
    EXPECT_EQ(Form->ActivePage(), pgServer) << "the first visible button's page";
    for (const char* name : {"btnLocal", "btnUSB", "btnInternet", "btnDropbox", "btnHiDrive"})
        EXPECT_TRUE(Form->findChild<QToolButton*>(name)->isHidden()) << name;
    for (const char* name : {"btnServer", "SpeedButton9", "SpeedButton10"})
        EXPECT_FALSE(Form->findChild<QToolButton*>(name)->isHidden()) << name;
    Form->hide();
    PolicyContainer = before;
}

// The enterprise server as the server page sees it: every sign-in with its
// way and mode, and downloads that note what the user saw meanwhile.
class ServerStub : public IManagerServer {
public:
    // Compared as a whole, so a test can state the full sequence of sign-ins, each with its way
    // and whether it was silent.
    struct TSignIn {
        int Mode;
        bool Silent;
        bool operator==(const TSignIn&) const = default;
    };
    bool SignedIn() override { return Signed; }
    std::string Host() override { return "vault"; }
    bool SignIn(bool silentMode) override {
        // Takes the global SignOnMode at the moment of the call, which shows whether the dialog
        // had set it before signing in.
        SignIns.push_back({SignOnMode, silentMode});
        return Signed = true;
    }
    void ShowCertificate() override { ++Certificates; }
    bool Download(const std::string& name, TMemoryStream& stream, std::string& error) override {
        // Noted during the download because the wait screen and the disabled dialog are gone again
        // by the time the test gets control back.
        Waited = WaitScreen() && WaitScreen()->isVisible();
        FormDisabled = Form && !Form->isEnabled();
        Asked.push_back(name);
        // One name is served and any other is refused with an error text, so the choice of name
        // decides which path a test takes.
        if (name == "team.pswd") {
            stream.WriteBuffer("PK\3\4", 4);
            return true;
        }
        error = "Access denied.";
        return false;
    }
    // Set by the fixture once the dialog exists; a null pointer simply leaves FormDisabled false.
    QWidget* Form = nullptr;
    bool Signed = false, Waited = false, FormDisabled = false;
    int Certificates = 0;
    std::vector<TSignIn> SignIns;
    std::vector<std::string> Asked;
};

// Adds the server stub to the dialog fixture and opens the server page, the starting point of the
// tests below.
class DatabaseManagerServerTest : public DatabaseManagerTest {
protected:
    void SetUp() override {
        DatabaseManagerTest::SetUp();
        // The order matters: the base class creates the dialog, then the stub learns of it, and
        // the stub is installed before the page that uses it is opened.
        Server.Form = Form.get();
        SetManagerServer(&Server);
        Form->SetActivePage(pgServer);
    }
    void TearDown() override {
        // The stub is taken out before the base class destroys the dialog.
        SetManagerServer(nullptr);
        DatabaseManagerTest::TearDown();
    }
    ServerStub Server;
};

// Follows a received database through its life: a refused download leaves no data, a good one is
// held from position 0, it is handed over once and under its own name, and Prepare discards one
// that was not collected.
TEST_F(DatabaseManagerServerTest, OpenReceivesTheDatabaseUnderTheWaitScreenOrStaysOpen) {
    Server.Signed = true;
    Form->BuildNVServerFiles({{"team.pswd", "rw", ""}, {"gone.pswd", "r", ""}});

    Select(pgServer, "gone.pswd");
    Form->setResult(QDialog::Rejected);
    QString shown;
    TDialogScript script;
    script.CloseMessage(&shown);
    Form->btnOKClick();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(shown, "Unable to receive the database from server. Error: Access denied.");
    EXPECT_TRUE(Server.Waited && Server.FormDisabled);
    EXPECT_EQ(Form->result(), QDialog::Rejected) << "a refused download leaves the dialog open";
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_EQ(WaitScreen(), nullptr);
    EXPECT_EQ(Form->ServerStream.Size(), 0);

    Select(pgServer, "team.pswd");
    Form->btnOKClick();
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(Form->ServerStream.DataString(), std::string("PK\3\4", 4));
    EXPECT_EQ(Form->ServerStream.Position(), 0);
    TMemoryStream taken;
    EXPECT_FALSE(Form->TakeServerStream("gone.pswd", taken)) << "only for the database it holds";
    // The name is matched without regard to letter case. Taking the data empties the dialog's
    // copy, so the second request fails.
    ASSERT_TRUE(Form->TakeServerStream("Team.pswd", taken));
    EXPECT_EQ(taken.DataString(), std::string("PK\3\4", 4));
    EXPECT_FALSE(Form->TakeServerStream("team.pswd", taken)) << "handed over once";
    // Downloads the database again so that Prepare has something to discard. This is the second
    // "team.pswd" in the list of requests at the end.
    Form->btnOKClick();
    Form->Prepare(TCurFile{});
    EXPECT_EQ(Form->ServerStream.Size(), 0) << "the next showing starts without it";
    EXPECT_FALSE(Form->TakeServerStream("team.pswd", taken));

    // Offline the page lists the local copies and the copy opens: the server is not asked.
    Dir.Put("db/Network/team.pswe", "copy");
    Dir.Put("db/Network/team.offline", "journal");
    Form->SetActivePage(pgServer);
    // The list now comes from the Network folder below the password folder. Of the two files
    // there, the journal is not listed.
    Form->findChild<QCheckBox*>("chkOffline")->setChecked(true);
    EXPECT_EQ(Names(pgServer), (std::vector<std::string>{"team.pswe"}));
    EXPECT_TRUE(Form->ListOf(pgServer)->topLevelItem(0)->text(2).contains(QStringLiteral(" / ")))
        << Form->ListOf(pgServer)->topLevelItem(0)->text(2).toStdString();
    Form->setResult(QDialog::Rejected);
    // The stub refuses this name, so an accepted dialog means that the server was not asked; the
    // list of requests below confirms it.
    Form->edtFile->setText("gone.pswd");
    Form->btnOKClick();
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(Server.Asked, (std::vector<std::string>{"gone.pswd", "team.pswd", "team.pswd"}));
}

// A recent entry with a server address takes three steps on OK: sign in, download, close. The
// record is then the same as one chosen on the server page, with location, address and way of
// authentication.
TEST_F(DatabaseManagerServerTest, RecentServerDatabaseSignsInAndOpensAsFromTheServerPage) {
    RecentFiles.Add("pwds://vault/team.pswd");
    Form->SetActivePage(pgMRU);
    Select(pgMRU, "team.pswd");
    SignOnMode = 0;
    Form->setResult(QDialog::Rejected);
    Form->btnOKClick();
    // The sign-in happens because the stub starts signed out, and it is not silent.
    EXPECT_EQ(Server.SignIns, (std::vector<ServerStub::TSignIn>{{0, false}}));
    EXPECT_EQ(Server.Asked, (std::vector<std::string>{"team.pswd"}));
    ASSERT_EQ(Form->result(), QDialog::Accepted);
    TCurFile chosen;
    Form->SetFileObject(chosen);
    EXPECT_EQ(chosen.Location, flPWDServer);
    EXPECT_EQ(chosen.RemoteFileName, "pwds://vault/team.pswd");
    EXPECT_EQ(chosen.AuthType, atIntegrated) << "the Windows sign-in's key";

    // A sign-in that fails leaves the dialog open and asks the server nothing.
    Server.Signed = false;
    // A fresh stub with its own empty list of requests, so a download tried after the failed
    // sign-in would show up there.
    struct TRefusing : ServerStub {
        bool SignIn(bool) override { return false; }
    } refusing;
    SetManagerServer(&refusing);
    Form->SetActivePage(pgMRU);
    Select(pgMRU, "team.pswd");
    Form->setResult(QDialog::Rejected);
    Form->btnOKClick();
    EXPECT_EQ(Form->result(), QDialog::Rejected);
    EXPECT_TRUE(refusing.Asked.empty());
}

// Checks the menu's entries and the one marked as default, and then which way and mode each
// trigger passes on.
TEST_F(DatabaseManagerServerTest, SignInButtonAndItsDropDown) {
    auto* bar = Form->findChild<QToolBar*>("ToolBar4");
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Form->acServerLogin));
    ASSERT_TRUE(button && button->menu());
    QMenu* menu = button->menu();
    EXPECT_EQ(menu->actions(), (QList<QAction*>{Form->acSignInCredentials, Form->acSignInSSO, Form->acSignInAzure}));
    // The numbers are the values of the setting: 0 for single sign-on, 1 for credentials and 2 for
    // Azure. The order in the menu is a different one.
    const std::pair<int, QAction*> defaults[] = {
        {0, Form->acSignInSSO}, {1, Form->acSignInCredentials}, {2, Form->acSignInAzure}};
    for (const auto& [way, action] : defaults) {
        SignIn = way;
        // The default entry is chosen when the menu is about to open, so the signal is enough and
        // no menu has to pop up.
        emit menu->aboutToShow();
        EXPECT_EQ(menu->defaultAction(), action) << way;
    }

    // The button signs in silently the way the settings name; a menu entry
    // asks for that way and remembers it.
    SignIn = 2;
    Form->acServerLogin->trigger();
    Form->acSignInSSO->trigger();
    Form->acSignInCredentials->trigger();
    Form->acSignInAzure->trigger();
    // The button gives {2, true}, taken from the setting. The three menu entries follow with 0, 1
    // and 2, none of them silent, and the last one leaves SignOnMode at 2.
    EXPECT_EQ(Server.SignIns, (std::vector<ServerStub::TSignIn>{{2, true}, {0, false}, {1, false}, {2, false}}));
    EXPECT_EQ(SignOnMode, 2);

    UseSSL = true;  // the certificate of a TLS sign-in
    // The certificate action depends on UseSSL, so its state is brought up to date before it is
    // triggered; a disabled action ignores trigger().
    Form->UpdateActions();
    Form->acServerCertificate->trigger();
    EXPECT_EQ(Server.Certificates, 1);
    EXPECT_EQ(Form->findChild<QCheckBox*>("chkOffline")->text(), "Offline Mode:");
}

}  // namespace
