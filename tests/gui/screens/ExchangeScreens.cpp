// Screens of the import and export wizards, each on its pages.
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <fstream>

#include "HeldDatabase.h"
#include "Screens.h"
#include "TempFolder.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/ExportWizard.h"
#include "exchange/ImportWizard.h"

namespace nv::screens {

namespace {

// Opens the import and export wizards on their various pages, all over one shared sample: a
// session with a new database, a group of three entries and a CSV file in a temporary folder.
// Sample() builds it when the first wizard opens and keeps it until the program ends.
// NewImportWizard and NewExportWizard preset the wizard, the registered lambdas bring it to the
// wanted page, and Wizard then shows it and deletes it on close.
struct TExchangeSample {
    TSession Session;
    // Members are initialized in the order they are declared, so Session must stay above Db, which
    // is opened from it, and Folder above Csv, which is written into it.
    TPassFile& Db = OpenNewDatabase(Session);
    TempFolder Folder;
    std::string Csv = Folder.Put("contacts.csv", "Title;User name;Password;URL\nMail;alice;x9!Lm2pQ;https://mail.example.com/\n");
    TExchangeSample() {
        Db.Loaded();
        TInfo2Item& folder = Db.Passwords.Add();
        folder.SetIsGroup(true);
        folder.ID = "Private";
        for (const char* id : {"Online banking", "Web shop", "Mail"}) {
            TInfo2Item& e = folder.SubItems.Add();
            e.ID = id;
            e.SetLogin("alice");
            e.SetURL("https://www.example.com/");
        }
        Session.CurrentFile().LocalFileName = "/home/alice/Passwords.pswd";
        Session.CurrentFile().DisplayFileName = "/home/alice/Passwords.pswd";
    }
};

TExchangeSample& Sample() {
    static TExchangeSample sample;
    return sample;
}

TScreen Wizard(const char* name, std::function<QWidget*()> open) {
    return {name,
            [open] {
                QWidget* w = open();
                w->show();
                return w;
            },
            [](QWidget* w) { delete w; }};
}

TfrmImportWizard* NewImportWizard() {
    auto* w = new TfrmImportWizard(Sample().Session);
    w->cbFormat->setCurrentIndex(1);
    w->edtSource->setText(QString::fromStdString(Sample().Csv));
    return w;
}

const TScreenRegistration kImport(Wizard("TfrmImportWizard", [] { return NewImportWizard(); }));

const TScreenRegistration kImportCsv(Wizard("TfrmImportWizard-csv", [] {
    TfrmImportWizard* w = NewImportWizard();
    w->BuildCsvLists(true);
    w->PageControl->setCurrentIndex(1);
    return w;
}));

const TScreenRegistration kImportFinish(Wizard("TfrmImportWizard-finish", [] {
    TfrmImportWizard* w = NewImportWizard();
    w->BuildCsvLists(true);
    w->PageControl->setCurrentIndex(1);
    // The finish page is reached by pressing Next on page 1, so the wizard's own click handler
    // runs, rather than by setting the page index. The CSV lists must be built and page 1 current
    // before this.
    w->btnNext->click();
    return w;
}));

TfrmExportWizard* NewExportWizard(int page) {
    // Provided the new database starts empty, item 0 is the "Private" group, so the wizard is
    // given its three entries and not the group itself.
    auto* w = new TfrmExportWizard(Sample().Session, Sample().Db.Passwords[0].SubItems);
    w->cbFormat->setCurrentIndex(1);
    w->PageControl->setCurrentIndex(page);
    return w;
}

const TScreenRegistration kExport(Wizard("TfrmExportWizard", [] { return NewExportWizard(0); }));
const TScreenRegistration kExportEntries(Wizard("TfrmExportWizard-entries", [] { return NewExportWizard(1); }));
const TScreenRegistration kExportCsv(Wizard("TfrmExportWizard-csv", [] { return NewExportWizard(2); }));
const TScreenRegistration kExportFinish(Wizard("TfrmExportWizard-finish", [] { return NewExportWizard(3); }));

}  // namespace

}  // namespace nv::screens
