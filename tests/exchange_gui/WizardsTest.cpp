// The import and export wizards driven through their pages as a user would.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../gui/StorageTestEnv.h"
#include "HeldDatabase.h"
#include "base/FilePaths.h"
#include "gui/EntryTexts.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"
#include "gui/PasswordEditXP.h"
#include "locations/PasswordPrompt.h"
#include "exchange/ExportWizard.h"
#include "exchange/ImportWizard.h"
#include "session/Session.h"

using namespace nv;

namespace {

// Binary mode keeps each CR LF as written, which the CSV comparisons rely on. A file that cannot
// be opened reads as empty text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test starts with the folder Work, holding Mail, at index 0 and the entry Bank at index 1. A
// message box blocks the click that opened it, so a timer has to answer it from inside the box's
// own event loop; otherwise the test would hang.
class WizardsTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        Db = &OpenNewDatabase(Session);
        TInfo2Item& work = Db->Passwords.Add();
        work.SetIsGroup(true);
        work.ID = "Work";
        TInfo2Item& mail = work.SubItems.Add();
        mail.ID = "Mail";
        mail.SetLogin("joe");
        // The leading equals sign makes this value a spreadsheet formula, which the export test
        // needs to tell a guarded file from a plain one.
        mail.SetPass("=cmd");
        TInfo2Item& bank = Db->Passwords.Add();
        bank.ID = "Bank";
        bank.SetPass("pin");
        // The export wizard proposes its target from the open file's name: db.pswd becomes db.xml.
        Session.CurrentFile().LocalFileName = Dir / "db.pswd";
        Session.CurrentFile().DisplayFileName = Dir / "db.pswd";
        // Every message box is recorded and answered.
        Boxes.setInterval(5);
        // Only message boxes are handled here; another modal window, such as the password prompt,
        // is left to the test that expects it.
        QObject::connect(&Boxes, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            Asked.push_back(box->text());
            // A box without the wanted button gets its first one clicked, so a plain notice with
            // just OK closes too.
            QAbstractButton* button = box->button(Answer);
            (button ? button : box->buttons().constFirst())->click();
        });
        Boxes.start();
    }
    void TearDown() override {
        // The timer stops first, so it cannot fire while the session and the fixture are taken
        // down.
        Boxes.stop();
        Session.Close();
        StorageTest::TearDown();
    }
    // Relies on Work staying the first top-level item.
    TInfo2Items& Work() { return Db->Passwords[0].SubItems; }

    TSession Session;
    TPassFile* Db = nullptr;
    QTimer Boxes;
    // Read when a box appears, so a test can change the reply between two clicks.
    QMessageBox::StandardButton Answer = QMessageBox::Yes;
    // The texts of the boxes in the order they came up; a test that counts them for one step has
    // to clear it first.
    std::vector<QString> Asked;
};

TEST_F(WizardsTest, ImportCsvThroughEveryPageOnce) {
    // The quoted line break belongs to the field, so these four lines of text make three records:
    // the header and two entries.
    const std::string csv = Dir.Put("in.csv", "Title;User;Pass\nShop;ann;s1\n\"Multi\nline\";bob;s2\n");
    TfrmImportWizard frm(Session);
    frm.show();
    EXPECT_FALSE(frm.btnNext->isEnabled()) << "no source yet";
    frm.cbFormat->setCurrentIndex(1);
    frm.edtSource->setText(QString::fromStdString(csv));
    // The folder is found by the pointer stored with the combo entry, not by its text or position.
    // The same pointer is expected back as the target at the end.
    frm.cbGroup->setCurrentIndex(IndexOfComboData(frm.cbGroup, &Work()));
    ASSERT_TRUE(frm.btnNext->isEnabled());
    EXPECT_TRUE(frm.lblStart->isVisibleTo(&frm));
    EXPECT_EQ(frm.lblStart->text(), "Click Next to continue.");
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    EXPECT_EQ(frm.lvSource->topLevelItemCount(), 3);
    // The source columns are assigned to the first rows in order to begin with, so the third
    // column, Pass, already sits in row 2.
    EXPECT_EQ(frm.lvCorrespond->topLevelItem(2)->text(1), "Pass");
    // The user name goes to row 5 by hand, importance unassigned.
    frm.lvCorrespond->setCurrentItem(frm.lvCorrespond->topLevelItem(1));
    // The buttons work on the current items of the lists, so each selection has to come before its
    // click. Row 1 gives up the User column here before row 5 receives it.
    frm.btnRightToLeft->click();
    frm.lvSource->setCurrentItem(frm.lvSource->topLevelItem(1));
    frm.lvCorrespond->setCurrentItem(frm.lvCorrespond->topLevelItem(5));
    frm.btnLeftToRight->click();
    // Takes the header out of the import; with it the count below would be 3.
    frm.chkFirstLine->setChecked(true);
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    EXPECT_EQ(frm.lblResults->text(), "Passwords successfully imported!");
    EXPECT_EQ(frm.lblResults2->text(), "2");
    EXPECT_EQ(frm.btnNext->text(), "Finish");
    // Back and Next again read the file again without doubling it.
    frm.btnBack->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    frm.btnNext->click();
    EXPECT_EQ(frm.lblResults2->text(), "2");
    TInfo2Items* target = nullptr;
    // Puts the entries that were read into the chosen folder and hands that folder's list back
    // through target.
    ASSERT_TRUE(frm.InsertImportedItems(target));
    EXPECT_EQ(target, &Work());
    // Mail keeps index 0, so the two new entries follow at 1 and 2 in file order.
    ASSERT_EQ(Work().Count(), 3);
    EXPECT_EQ(Work()[1].ID, "Shop");
    EXPECT_EQ(Work()[1].GetLogin(), "ann");
    EXPECT_EQ(Work()[2].ID, "Multi\nline");
    // The file has no such column; the entry gets this template from the import.
    EXPECT_EQ(Work()[2].Template, "<USER><TAB><PASS><ENTER>");
    EXPECT_TRUE(Session.Modified());
}

// A CSV has no fingerprints: read a second time, its entries are the ones
// the folder already holds.
TEST_F(WizardsTest, ImportSameCsvTwiceSkipsWhatIsThere) {
    const std::string csv = Dir.Put("in.csv", "Title;User;Pass\nShop;ann;s1\nShop;ann; s1\n");
    // Each run has a wizard of its own, so only the database can tell the second run what the
    // first one brought in. The result is the number of entries read after duplicates are skipped.
    auto importOnce = [&] {
        TfrmImportWizard frm(Session);
        frm.show();
        frm.cbFormat->setCurrentIndex(1);
        frm.edtSource->setText(QString::fromStdString(csv));
        frm.cbGroup->setCurrentIndex(IndexOfComboData(frm.cbGroup, &Work()));
        // Has to be set before the Next that reads the file, as the duplicates are dropped while
        // reading.
        frm.chkSkipDuplicates->setChecked(true);
        frm.btnNext->click();
        frm.lvCorrespond->setCurrentItem(frm.lvCorrespond->topLevelItem(1));
        frm.btnRightToLeft->click();
        frm.lvSource->setCurrentItem(frm.lvSource->topLevelItem(1));
        frm.lvCorrespond->setCurrentItem(frm.lvCorrespond->topLevelItem(5));
        frm.btnLeftToRight->click();
        frm.chkFirstLine->setChecked(true);
        frm.btnNext->click();
        const std::string read = frm.lblResults2->text().toStdString();
        TInfo2Items* target = nullptr;
        // When every entry was skipped there is nothing to insert, and the step is left out.
        if (!frm.Collection().Empty()) {
            EXPECT_TRUE(frm.InsertImportedItems(target));
        }
        return read;
    };
    EXPECT_EQ(importOnce(), "2") << "a blank makes another password";
    // Mail and the two Shop entries. The header is not among them.
    ASSERT_EQ(Work().Count(), 3);
    EXPECT_EQ(importOnce(), "0");
    EXPECT_EQ(Work().Count(), 3) << "nothing doubled";
}

TEST_F(WizardsTest, ImportFailureShowsWhereAndInsertsNothing) {
    // Neither element is closed, so the parser fails at the end of the text.
    const std::string bad = Dir.Put("bad.xml", "<?xml version=\"1.0\"?>\n<root>\n<unclosed>\n");
    TfrmImportWizard frm(Session);
    frm.show();
    frm.cbFormat->setCurrentIndex(4);  // KeePass XML
    frm.edtSource->setText(QString::fromStdString(bad));
    EXPECT_EQ(frm.lblStart->text(), "Click Next to start the import.");
    // Only CSV has the field page, so this one click leads from page 0 to page 2, and one Back
    // returns the same way.
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 2) << "past the CSV page";
    EXPECT_TRUE(frm.lblResults->text().startsWith("Import Error: ")) << frm.lblResults->text().toStdString();
    EXPECT_EQ(frm.lblResults2->text(), "0");
    // The page says that it failed and that nothing went in, and offers no Finish.
    EXPECT_EQ(frm.lblFinishHead->text(), "Import failed");
    EXPECT_TRUE(frm.lblInsert->isVisibleTo(&frm));
    EXPECT_TRUE(frm.lblInsert->text().startsWith("Nothing was imported.")) << frm.lblInsert->text().toStdString();
    EXPECT_EQ(frm.btnNext->text(), "Close");
    EXPECT_TRUE(frm.Collection().Empty());
    frm.btnBack->click();
    EXPECT_EQ(frm.PageIndex(), 0);

    // A good source after it: the page is a completed one again.
    const std::string good = Dir.Put("good.csv", "Shop;ann;s1\n");
    frm.cbFormat->setCurrentIndex(1);
    frm.edtSource->setText(QString::fromStdString(good));
    // CSV passes through the field page, so it takes two clicks forward here and two back below.
    frm.btnNext->click();
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    EXPECT_EQ(frm.lblFinishHead->text(), "Wizard completed");
    EXPECT_EQ(frm.lblResults->text(), "Passwords successfully imported!");
    EXPECT_EQ(frm.btnNext->text(), "Finish");
    frm.btnBack->click();
    frm.btnBack->click();
    ASSERT_EQ(frm.PageIndex(), 0);

    // A source that does not exist cannot be chosen.
    frm.edtSource->setText(QString::fromStdString(Dir / "gone.xml"));
    EXPECT_FALSE(frm.btnNext->isEnabled());
    EXPECT_FALSE(frm.lblStart->isVisibleTo(&frm));
}

TEST_F(WizardsTest, ImportWithoutInsertRightIsRefusedAloud) {
    const std::string csv = Dir.Put("in.csv", "Shop;ann;s1\n");
    // Set before the wizard is built. Reading the file still works without the right; the refusal
    // comes at the insertion.
    Db->CanInsert = false;
    TfrmImportWizard frm(Session);
    frm.show();
    frm.cbFormat->setCurrentIndex(1);
    frm.edtSource->setText(QString::fromStdString(csv));
    frm.btnNext->click();
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    TInfo2Items* target = nullptr;
    EXPECT_FALSE(frm.InsertImportedItems(target));
    // Exactly one box, which the fixture's timer has already answered when the call returns.
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_TRUE(Asked[0].startsWith("You may not add entries")) << Asked[0].toStdString();
    // Work and Bank from the fixture, and no third item beside them.
    EXPECT_EQ(Db->Passwords.Count(), 2);
}

// The encrypted sources are opened through the master-password prompt that
// the main window installs: an encrypted XML export and a database file.
TEST_F(WizardsTest, EncryptedSourcesAskThroughThePasswordPrompt) {
    // The hook is shared by the whole program and not bound to this wizard, so it must be put back
    // when the test ends.
    ImportWizardHooks().OpenDatabaseFile = [](const std::string& fileName) {
        TCurFile file;
        file.DisplayFileName = fileName;
        file.LocalFileName = fileName;
        // Opening another database from here would pull the import's target away.
        return ShowPasswordFilePrompt(file, false);
    };
    // The main window's Database Manager is there, yet not offered from the import.
    SetDatabaseManagerPrompt([] { return false; });
    // A destructor does the clean-up because a failed ASSERT returns from the test at once; the
    // hooks would otherwise leak into later tests.
    struct TReset {
        ~TReset() {
            ImportWizardHooks().OpenDatabaseFile = nullptr;
            SetDatabaseManagerPrompt({});
        }
    } reset;
    QString typed;  // the password the prompt gets; empty: Cancel
    int prompts = 0;
    bool managerOffered = false;
    QTimer answer;
    answer.setInterval(5);
    // Runs beside the fixture's timer, which ignores this window because it is not a message box.
    // It captures by reference, so a change to typed takes effect at the next prompt.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QStringLiteral("frmPasswordFilePrompt") || w->property("answered").toBool())
            return;
        // Marks the window before anything is clicked. The timer may fire again while the prompt
        // is still open, and it would then be counted and answered twice.
        w->setProperty("answered", true);
        ++prompts;
        // isHidden tells whether the button itself was hidden, whatever its parents do. The result
        // is gathered over all prompts, so one offer is enough to fail the test.
        managerOffered |= !w->findChild<QToolButton*>(QStringLiteral("btnDBManager"))->isHidden();
        if (typed.isEmpty()) {
            w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return;
        }
        w->findChild<TPasswordEditXP*>(QStringLiteral("edtPassword"))->SetText(typed);
        w->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    answer.start();

    TCurFile record;
    // One key protects both files, so the same typed password opens either of them.
    const TKey256 key = record.KeyFromPassword("s3cret", nullptr);
    const std::string xml = Dir / "enc.xml";
    ExportPassFileToXML(*Db, Db->Passwords, xml, key, true);
    TPassFile other;
    other.Passwords.Add().ID = "From the other file";
    const std::string pswd = Dir / "other.pswd";
    SavePassFileToFile(pswd, key, other);

    // Only top-level names are listed: Mail lies inside Work and so is not expected in the first
    // case.
    const struct {
        int format;
        std::string file;
        std::vector<std::string> names;
    } cases[] = {{0, xml, {"Work", "Bank"}}, {2, pswd, {"From the other file"}}};
    for (const auto& c : cases) {
        TfrmImportWizard frm(Session);
        frm.show();
        frm.cbFormat->setCurrentIndex(c.format);
        frm.edtSource->setText(QString::fromStdString(c.file));
        // Cancelled: nothing read, the wizard stays on its page.
        typed.clear();
        prompts = 0;
        // The prompt is modal, so the click returns only after the timer has answered it and the
        // count can be checked at once.
        frm.btnNext->click();
        EXPECT_EQ(prompts, 1) << c.file;
        EXPECT_EQ(frm.PageIndex(), 0) << c.file;
        EXPECT_TRUE(frm.Collection().Empty()) << c.file;
        typed = QStringLiteral("s3cret");
        frm.btnNext->click();
        // The counter is reset once per case, so this is the cancelled prompt plus the answered
        // one.
        EXPECT_EQ(prompts, 2) << c.file;
        ASSERT_EQ(frm.PageIndex(), 2) << c.file;
        EXPECT_EQ(frm.lblResults->text(), "Passwords successfully imported!");
        std::vector<std::string> names;
        for (const TInfo2Item& item : frm.Collection()) names.push_back(item.ID);
        // Both lists are sorted, so the test does not depend on the order of the entries.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.file;
    }
    EXPECT_FALSE(managerOffered);
}

TEST_F(WizardsTest, ExportCsvThroughEveryPage) {
    TfrmExportWizard frm(Session, Db->Passwords);
    frm.show();
    EXPECT_TRUE(frm.rbPrintAll->isChecked());
    // The proposal joins the default folder with the open file's base name, although that file
    // lies in the test folder.
    EXPECT_EQ(frm.Target(), IncludeTrailingPathDelimiter(DefaultDatabaseFolder) + "db.xml");
    frm.cbFormat->setCurrentIndex(1);
    // Changing the format also changes the extension of the proposed target.
    EXPECT_EQ(ExtractFileExt(frm.Target()), ".csv");
    const std::string target = Dir / "out.csv";
    frm.edtSource->setEditText(QString::fromStdString(target));
    EXPECT_EQ(frm.lblStart->text(), "Click \"Next\" to continue.");
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 2);
    // Only description and password, the password first.
    for (int i = 0; i < frm.clbFields->count(); ++i) {
        // The field is known by the id stored with its row, since a row's position changes when it
        // is moved. Here 1 is the description and 3 the password.
        const int id = frm.clbFields->item(i)->data(Qt::UserRole).toInt();
        frm.clbFields->item(i)->setCheckState(id == 1 || id == 3 ? Qt::Checked : Qt::Unchecked);
    }
    // The password starts at row 2, so two moves take it to row 0, where moving up is no longer
    // offered.
    frm.clbFields->setCurrentRow(2);
    frm.btnMoveUp->click();
    frm.btnMoveUp->click();
    EXPECT_FALSE(frm.btnMoveUp->isEnabled());
    EXPECT_FALSE(frm.chkFormulaGuard->isChecked()) << "the guard changes values: off unless asked";
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 3) << (Asked.empty() ? std::string() : Asked.back().toStdString());
    EXPECT_EQ(frm.lblResults->text(), "Entries successfully exported to CSV format.");
    // The header follows the chosen field order. Without the guard the value with the equals sign
    // is written as it is, and the entry inside the folder comes before Bank.
    EXPECT_EQ(ReadAll(target), "Password;Description\r\n=cmd;Mail\r\npin;Bank\r\n");
    frm.btnBack->click();
    EXPECT_EQ(frm.PageIndex(), 2);
    // Writing again asks before it replaces the file; No keeps the page.
    Answer = QMessageBox::No;
    // The file from the first export is still there, so this click brings up the question.
    frm.btnNext->click();
    EXPECT_EQ(frm.PageIndex(), 2);
    ASSERT_FALSE(Asked.empty());
    EXPECT_TRUE(Asked.back().contains("already exists"));
    // Asked for, the guard writes the apostrophe.
    frm.chkFormulaGuard->setChecked(true);
    Answer = QMessageBox::Yes;
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 3);
    // Only the value that begins with an equals sign changes; pin stays as it was.
    EXPECT_EQ(ReadAll(target), "Password;Description\r\n'=cmd;Mail\r\npin;Bank\r\n");
}

// The target is checked on the page it is chosen on.
TEST_F(WizardsTest, ExportTargetThatCannotBeWrittenKeepsTheFirstPage) {
    TfrmExportWizard frm(Session, Db->Passwords);
    frm.show();
    frm.cbFormat->setCurrentIndex(1);
    // The first target lies in a folder that is missing, the second is itself a folder.
    const struct {
        std::string target;
        std::string said;
    } cases[] = {
        {Dir / "gone/out.csv", "The folder \"" + (Dir / "gone") + "\" does not exist."},
        {Dir.Path(), "\"" + Dir.Path() + "\" is a folder."},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one belongs to this click alone.
        Asked.clear();
        frm.edtSource->setEditText(QString::fromStdString(c.target));
        frm.btnNext->click();
        EXPECT_EQ(frm.PageIndex(), 0) << c.target;
        ASSERT_EQ(Asked.size(), 1u) << c.target;
        EXPECT_TRUE(Asked[0].startsWith(QString::fromStdString(c.said))) << Asked[0].toStdString();
    }
    // The same wizard goes on once the target is good, so the refusals left it usable.
    frm.edtSource->setEditText(QString::fromStdString(Dir / "out.csv"));
    frm.btnNext->click();
    EXPECT_EQ(frm.PageIndex(), 1);
}

TEST_F(WizardsTest, ExportSelectedEntriesAsXmlAndHtml) {
    // Handing over a folder's list instead of the whole database makes the wizard start on the
    // selected entries.
    TfrmExportWizard frm(Session, Work());
    frm.show();
    EXPECT_TRUE(frm.rbPrintSelected->isChecked());
    ASSERT_EQ(frm.vtEntries->topLevelItemCount(), 1);
    const std::string target = Dir.Put("sel.xml", "an older file, readable by all");
    // Sets the mode outright, so the result does not depend on the umask and the file surely
    // starts out readable by others.
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    frm.edtSource->setEditText(QString::fromStdString(target));
    frm.btnNext->click();
    // XML skips the field page, so two clicks lead from page 0 over the entries to page 3. The
    // question about the existing file is answered Yes by the timer.
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 3);
    EXPECT_EQ(frm.lblResults->text(), "Entries successfully exported to XML format.");
    const std::string xml = ReadAll(target);
    EXPECT_NE(xml.find("Mail"), std::string::npos);
    EXPECT_EQ(xml.find("Bank"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0644 before, 0600 after.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the replaced file holds secrets in clear";
    frm.btnBack->click();
    ASSERT_EQ(frm.PageIndex(), 1);
    frm.vtEntries->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    frm.btnBack->click();
    // The target follows the format from sel.xml to sel.html, which is the file read below.
    frm.cbFormat->setCurrentIndex(3);
    frm.btnNext->click();
    frm.btnNext->click();
    ASSERT_EQ(frm.PageIndex(), 3);
    const std::string html = ReadAll(Dir / "sel.html");
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
    EXPECT_EQ(html.find("Mail"), std::string::npos) << "the unticked entry stays out";
    EXPECT_NE(html.find("<h1>Work</h1>"), std::string::npos) << "its folder still has its head";
}

}  // namespace
