// The print dialog driven through its controls: the three starts, the
// delayed regeneration, zoom, printing into a file, the PDF export and the
// settings it keeps.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include "PrintSample.h"
#include "QtWait.h"
#include "TempFolder.h"
#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "print/PrintDialog.h"

namespace nv {
namespace {

// The rows of the entry list: name and tick.
std::map<QString, bool> Rows(const TfrmHTMLReport& frm) {
    std::map<QString, bool> rows;
    for (int i = 0; i < frm.lvPasswords->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = frm.lvPasswords->topLevelItem(i);
        // Entries that share a name fall into one row here, the later one winning, so a size
        // checked against this map counts distinct names.
        rows[r->text(0)] = r->checkState(0) == Qt::Checked;
    }
    return rows;
}

// Searches depth first: an item is compared before its sub-items, and the first match ends the
// search. The id must be one the sample holds, because the result is dereferenced. Callers get the
// item in place, not a copy, so the address of its SubItems can be handed to the dialog.
TInfo2Item& Find(TPassFile& db, const char* id) {
    // A std::function, since the lambda calls itself by name to go down into SubItems; a plain
    // auto lambda could not do that.
    std::function<TInfo2Item*(TInfo2Items&)> find = [&](TInfo2Items& list) -> TInfo2Item* {
        for (TInfo2Item& i : list) {
            if (i.ID == id) return &i;
            if (TInfo2Item* f = find(i.SubItems)) return f;
        }
        return nullptr;
    };
    TInfo2Item* item = find(db.Passwords);
    EXPECT_NE(item, nullptr) << id;
    return *item;
}

// Closes the message boxes that come up, keeping their texts.
struct TBoxCatcher {
    QStringList Texts;
    QTimer Timer;
    TBoxCatcher() {
        Timer.setInterval(20);
        // A modal box keeps the code that opened it waiting in a nested event loop. The timer
        // still fires there, so the box is closed from inside and the click or trigger in the test
        // can return. Modal widgets of other classes fail the cast and stay open. An instance has
        // to exist before the action that may raise a box.
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        Timer.start();
    }
};

class PrintDialog : public ::testing::Test {
protected:
    // The print settings are process-wide variables and the ini is a shared object. Both are
    // renewed before a test and dropped after it, so that what StorePrintSettings leaves behind in
    // one test does not become the starting point of the next.
    void SetUp() override {
        ResetSettingsToDefaults();
        SetSettingsIni(std::make_unique<TNVIniFile>());
    }
    void TearDown() override {
        SetSettingsIni(nullptr);
        ResetSettingsToDefaults();
    }
    test::TPrintSample Sample;
    // Bound to a member of Sample, so it has to be declared after it. GoogleTest builds a new
    // fixture for each test, which is why a test may add favourites without cleaning up.
    TPassFile& Db = Sample.Db;
};

TEST_F(PrintDialog, AFolderListsItsEntriesWithThoseOfItsSubFoldersAllTicked) {
    TfrmHTMLReport frm(&Db.Passwords);
    frm.LoadPrintSettings();
    frm.SelectCollection(&Find(Db, "Work").SubItems, true);
    frm.show();
    EXPECT_TRUE(frm.rbPrintSelected->isChecked());
    EXPECT_TRUE(frm.chkRecursive->isChecked());
    EXPECT_TRUE(frm.cbGroup->isEnabled());
    const auto rows = Rows(frm);
    // Work holds six entries of its own and its sub-folder Servers three more (Desktop, Shell,
    // Support): 6 + 3 = 9.
    EXPECT_EQ(rows.size(), 9u);
    for (const auto& [name, ticked] : rows) EXPECT_TRUE(ticked) << name.toStdString();
    ASSERT_NE(frm.Document(), nullptr);
    EXPECT_GE(frm.GDIPages->pageCount(), 1);
    // Loading the settings, choosing the folder and showing the dialog together cost one
    // generation, not one per step.
    EXPECT_EQ(frm.GenerationCount(), 1);

    // "All passwords" empties the list and prints the whole database.
    frm.rbPrintAll->click();
    EXPECT_EQ(frm.lvPasswords->topLevelItemCount(), 0);
    EXPECT_FALSE(frm.cbGroup->isEnabled());
    EXPECT_EQ(frm.GetPrintCollection(), &Db.Passwords);

    // Without sub-folders the list holds the folder's own entries only.
    frm.rbPrintSelected->click();
    // The box was ticked, so this click turns it off and the three entries of Servers leave the
    // list: 9 - 3 = 6.
    frm.chkRecursive->click();
    EXPECT_EQ(Rows(frm).size(), 6u);
    EXPECT_EQ(Rows(frm).count("Desktop"), 0u);
}

TEST_F(PrintDialog, SelectedEntriesAndFavouritesTickOnlyThemAndTheirFoldersEntries) {
    {
        TfrmHTMLReport frm(&Db.Passwords);
        // An entry and a folder are passed. The list still shows all nine rows of Work, but four
        // are ticked: the licence itself and the three entries that the folder Servers stands for.
        PrepareSelected(frm, Db, {&Find(Db, "Office licence"), &Find(Db, "Servers")});
        frm.show();
        const auto rows = Rows(frm);
        EXPECT_EQ(rows.size(), 9u);
        for (const auto& [name, ticked] : rows)
            EXPECT_EQ(ticked, name == "Office licence" || name == "Desktop" || name == "Shell" || name == "Support")
                << name.toStdString();
        // Only the ticked entries are printed.
        const QStringList lines = test::AllLines(*frm.Document());
        EXPECT_TRUE(lines.contains("Office licence"));
        EXPECT_TRUE(lines.contains("Shell"));
        // This entry is in the list but unticked, so its absence shows that the ticks decide what
        // is printed, not the list.
        EXPECT_FALSE(lines.contains("Alice Doe"));
    }
    Db.Favorites.Add(Find(Db, "Web mail").FingerPrint());
    Db.Favorites.Add("{00000000-0000-0000-0000-000000000000}");  // an entry that is gone
    Db.Favorites.Add(Find(Db, "Servers").FingerPrint());
    TfrmHTMLReport frm(&Db.Passwords);
    PrepareFavorites(frm, Db);
    frm.show();
    // Three fingerprints were added and one of them matches no entry. It is passed over without an
    // error, which leaves two items.
    EXPECT_EQ(frm.FItemArray.size(), 2u);
    EXPECT_EQ(frm.cbGroup->currentIndex(), 0);
    EXPECT_FALSE(frm.acViewContent->isChecked());
    EXPECT_FALSE(frm.acViewContent->isEnabled());
    const auto rows = Rows(frm);
    // The list now spans the whole database: the nine entries below Work plus Web mail and Visa
    // card in the root make 11.
    EXPECT_EQ(rows.size(), 11u);
    for (const auto& [name, ticked] : rows)
        EXPECT_EQ(ticked, name == "Web mail" || name == "Desktop" || name == "Shell" || name == "Support")
            << name.toStdString();
}

TEST_F(PrintDialog, ChangesRebuildThePreviewOnceASecondAfterTheLast) {
    TfrmHTMLReport frm(&Db.Passwords);
    frm.LoadPrintSettings();
    frm.show();
    ASSERT_EQ(frm.GenerationCount(), 1);
    EXPECT_EQ(frm.seLeft->minimum(), 10);
    EXPECT_EQ(frm.seLeft->maximum(), 100);
    // Three changes in a row have to end in a single rebuild. Each restarts the one-second wait,
    // so the count goes from 1 to 2, where a rebuild per change would take it to 4.
    frm.seLeft->setValue(30);
    frm.seLeft->setValue(40);
    frm.seLeft->setValue(50);
    EXPECT_TRUE(frm.TimerGenerate->isActive());
    EXPECT_EQ(frm.TimerGenerate->interval(), 1000);
    // Handles what is already queued without waiting out the second; a rebuild that bypassed the
    // timer would show up in the count here.
    test::RunQueued();
    EXPECT_EQ(frm.GenerationCount(), 1);
    ASSERT_TRUE(test::WaitUntil([&] { return frm.GenerationCount() > 1; }));
    // Leaves time for a surplus second rebuild to happen before the count is compared exactly.
    QTest::qWait(50);
    EXPECT_EQ(frm.GenerationCount(), 2);
    EXPECT_DOUBLE_EQ(frm.Document()->Setup.Left, 50);

    // An unticked field leaves its rows out.
    frm.ckboxPass->click();
    // Calls the timer's handler directly, so the test need not wait another second for the
    // rebuild.
    frm.TimerGenerateTimer();
    EXPECT_FALSE(test::AllLines(*frm.Document()).join('|').contains("Kq7#vT2m"));
}

TEST_F(PrintDialog, ZoomStepsAndPages) {
    TfrmHTMLReport frm(&Db.Passwords);
    frm.show();
    frm.ZoomClick(100);
    EXPECT_EQ(frm.tbZoom->text(), "100 %");
    // 110 % lies between two steps. Zooming in goes to the next fixed step, 125, and does not add
    // an amount to the current factor; in the same way 40 % goes down to 25.
    frm.GDIPages->setZoomFactor(1.10);
    frm.acZoomIn->trigger();
    EXPECT_EQ(frm.ZoomPercent(), 125);
    frm.GDIPages->setZoomFactor(0.40);
    frm.acZoomOut->trigger();
    EXPECT_EQ(frm.ZoomPercent(), 25);
    // The number is padded to three places, hence the leading blank.
    EXPECT_EQ(frm.tbZoom->text(), " 25 %");
    // 25 is the lowest step and 200 the highest, so a further step at either end changes nothing.
    frm.acZoomOut->trigger();
    EXPECT_EQ(frm.ZoomPercent(), 25);
    frm.ZoomClick(200);
    frm.acZoomIn->trigger();
    EXPECT_EQ(frm.ZoomPercent(), 200);

    // With a single page Next and Last would have nowhere to go, so the checks below need at least
    // two.
    ASSERT_GE(frm.Document()->PageCount(), 2);
    EXPECT_FALSE(frm.acFirst->isEnabled());
    EXPECT_TRUE(frm.acNext->isEnabled());
    frm.acLast->trigger();
    EXPECT_EQ(frm.GDIPages->currentPage(), frm.Document()->PageCount());
    EXPECT_FALSE(frm.acLast->isEnabled());
    EXPECT_TRUE(frm.acPrevious->isEnabled());
}

TEST_F(PrintDialog, PrintIntoAFileAndAFailureIsShown) {
    TempFolder folder;
    TfrmHTMLReport frm(&Db.Passwords);
    frm.show();
    QString target = QString::fromStdString(folder / "printed.pdf");
    int asked = 0;
    // Stands in for the printer choice; returning true lets the print go on. It captures target by
    // reference, so assigning a new path later redirects the second print without a new hook.
    frm.ChoosePrinter = [&](QPrinter& printer, int pages) {
        ++asked;
        EXPECT_GE(pages, 1);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    };
    TBoxCatcher boxes;
    frm.btnPrint->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(boxes.Texts.isEmpty());
    EXPECT_TRUE(frm.isVisible());  // Print leaves the dialog open

    target = QString::fromStdString(folder / "no such folder/printed.pdf");
    frm.btnPrint->click();
    // The catcher notes the text from its timer, so the message may arrive after click() has
    // returned.
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Texts.isEmpty(); }));
    EXPECT_EQ(boxes.Texts.value(0), "The printer could not print the pages.");
}

TEST_F(PrintDialog, ExportAsksAgainForAFileThatCannotBeWritten) {
    TempFolder folder;
    TfrmHTMLReport frm(&Db.Passwords);
    frm.show();
    const QString bad = QString::fromStdString(folder / "missing/report.pdf");
    const QString good = QString::fromStdString(folder / "report.pdf");
    QStringList proposals;
    // The proposal is stored before the size is compared, so the first call sees size 1 and
    // returns the path in a missing folder; the second call returns the good one.
    frm.ChoosePdfFile = [&](const QString& caption, const QString& proposed) {
        EXPECT_EQ(caption, frm.Document()->Caption);
        proposals << proposed;
        return proposals.size() == 1 ? bad : good;
    };
    QString opened;
    frm.OpenPdfFile = [&](const QString& file) { opened = file; };
    TBoxCatcher boxes;
    frm.acExport->trigger();
    // The whole loop ran inside trigger(): ask, fail, show the box, ask again with the rejected
    // path as the proposal, then write and open the file.
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(proposals[0], frm.Document()->Caption + ".pdf");
    EXPECT_EQ(proposals[1], bad);
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].startsWith("Unable to write to " + bad));
    EXPECT_EQ(opened, good);
    struct stat st {};
    ASSERT_EQ(::stat(good.toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits. The report holds passwords in plain text, so the owner
    // alone may read it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PrintDialog, SettingsOutliveTheDialogTagsOnlyForTheRun) {
    {
        TfrmHTMLReport frm(&Db.Passwords);
        frm.LoadPrintSettings();
        EXPECT_EQ(frm.seLeft->value(), 20);
        EXPECT_EQ(frm.seTop->value(), 15);
        frm.ckboxComment->setChecked(false);
        frm.ckboxTags->setChecked(false);
        frm.edTitle->setText("Holiday list");
        frm.seBottom->setValue(33);
        frm.StorePrintSettings();
    }
    EXPECT_FALSE(PrintComment);
    EXPECT_EQ(PrintTitle, "Holiday list");
    EXPECT_EQ(PrintBottom, 33);
    // The fonts of the layout go into the ini under their own section, one key per property of a
    // panel, and not into the settings variables checked above.
    EXPECT_EQ(SettingsIni()->ReadInteger("PrintLayout", "pnlTitle.Size", 0), 18);
    EXPECT_TRUE(SettingsIni()->ReadBool("PrintLayout", "pnlTitle.Bold", false));
    EXPECT_EQ(SettingsIni()->ReadString("PrintLayout", "pnlEntries.Name", ""), "Courier New");
    // Comment is a setting of the file, Tags none.
    EXPECT_NE(FindSettingDef("PrintComment"), nullptr);
    for (const TSettingDef& def : SettingDefs()) EXPECT_STRNE(def.Key, "Tags");
    TfrmHTMLReport again(&Db.Passwords);
    again.LoadPrintSettings();
    // Two routes lead to the same result: Comment comes back from the stored settings, while Tags
    // has no key there and is remembered just for the life of the process.
    EXPECT_FALSE(again.ckboxComment->isChecked());
    EXPECT_FALSE(again.ckboxTags->isChecked());
    EXPECT_TRUE(again.ckboxDescription->isChecked());
    EXPECT_FALSE(again.ckboxDescription->isEnabled());
    EXPECT_EQ(again.edTitle->text(), "Holiday list");
    // Tags is not among SettingDefs, so it is ticked again by hand for the tests that follow in
    // this process.
    again.ckboxTags->setChecked(true);
    again.StorePrintSettings();
}

}  // namespace
}  // namespace nv
