// Screens of the password tools: the generator's two pages, the template name
// dialog, the memorable-password generator's pages, the analyzer and the
// suggestion list.
#include <QTabWidget>
#include <QTreeWidget>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/MemorablePasswordDialog.h"
#include "entries/PasswordAnalyzer.h"
#include "entries/PasswordGeneratorDialog.h"
#include "entries/SuggestPasswords.h"
#include "entries/core/PasswordGenerator.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"

namespace nv::screens {

namespace {

// Opens the generator on one of its two pages: 0 is registered as the standard page and 1 as the
// advanced one. Prepare() runs before the page is chosen.
QWidget* Generator(int page) {
    auto* w = new TfrmRandPass(nullptr, nullptr, QString(), nullptr, SecureRandom());
    w->Prepare();
    w->PageControl->setCurrentIndex(page);
    w->show();
    // The generator draws on random numbers, so a fixed password is written into the field of the
    // second page. It is set after show(), and so replaces whatever the field holds by then.
    if (page == 1) w->edtPassword2->SetText(QStringLiteral("Kq7#vT2m!Zp9xR4s"));
    return w;
}

const TScreenRegistration kGeneratorStandard({"TfrmRandPass-standard", [] { return Generator(0); }, {}});
const TScreenRegistration kGeneratorAdvanced({"TfrmRandPass-advanced", [] { return Generator(1); }, {}});

const TScreenRegistration kSaveTemplate({"TfrmSaveTemplate", [] {
                                             // The dialog gets the names of two templates and a
                                             // proposed name. Bank is in the list already, so the
                                             // proposal matches an existing template.
                                             auto* w = new TfrmSaveTemplate(
                                                 nullptr, {QStringLiteral("Bank"), QStringLiteral("Web shops")},
                                                 QStringLiteral("Bank"));
                                             w->show();
                                             return static_cast<QWidget*>(w);
                                         },
                                         {}});

QWidget* Memorable(int page) {
    // The path names a file that is not there, so no table of the user's can find its way into the
    // screen.
    auto* w = new TfrmEasyPwdGenerator(nullptr, SecureRandom(), "/nonexistent/leets.cfg");
    // The phrase mixes capital and small letters and contains the digit 2, so the generator has
    // more than plain words to work on. It is entered for both pages, before the page is switched.
    w->edtPhrase->setText(QStringLiteral("My dog Max likes to eat 2 big bones every day"));
    w->PageControl->setCurrentIndex(page);
    w->show();
    return w;
}

// The dialog would write its table on closing: it goes without saving here.
void CloseMemorable(QWidget* w) { delete w; }

const TScreenRegistration kMemorable({"TfrmEasyPwdGenerator", [] { return Memorable(0); }, CloseMemorable});
const TScreenRegistration kMemorableTable({"TfrmEasyPwdGenerator-table", [] { return Memorable(1); },
                                           CloseMemorable});

// Three entries whose passwords differ clearly in make-up: a plain word of 8 letters, a mixed one
// of 11 characters and one of 20 characters with signs throughout. The analyzer thus has unlike
// passwords to judge.
struct TSampleDatabase {
    TPassFile Db;
    TSampleDatabase() {
        const char* rows[][3] = {{"Online banking", "sunshine", "https://bank.example.com/"},
                                 {"Mail", "Tr0ub4dor&3", "https://mail.example.com/"},
                                 {"Shop", "aB3$eF7&hJ9(kL1)mN5*", "https://shop.example.com/"}};
        for (auto& r : rows) {
            TInfo2Item& e = Db.Passwords.Add();
            e.ID = r[0];
            e.SetPass(r[1]);
            e.SetURL(r[2]);
        }
    }
};

// Built at the first call and shared by the analyzer and the suggestion list. Both forms refer to
// this data, so it is static and outlives the call that opens them.
TSampleDatabase& ToolsSample() {
    static TSampleDatabase sample;
    return sample;
}

const TScreenRegistration kAnalyzer({"TfrmPwdQualityDlg", [] {
                                         auto* w = new TfrmPwdQualityDlg(nullptr, ToolsSample().Db.Passwords);
                                         w->show();
                                         // The analysis is started by hand, after the dialog is
                                         // visible. The suggestion list below does it the other
                                         // way round and is filled before it is shown.
                                         w->Analyze();
                                         return static_cast<QWidget*>(w);
                                     },
                                     {}});

const TScreenRegistration kSuggest({"TfrmSuggestPasswords",
                                    [] {
                                        // The address is exactly that of the third sample entry,
                                        // Shop, so the list is asked about a site that the
                                        // database already knows.
                                        auto* w = new TfrmSuggestPasswords(
                                            nullptr, ToolsSample().Db, QStringLiteral("https://shop.example.com/"));
                                        w->FillList();
                                        w->show();
                                        return static_cast<QWidget*>(w);
                                    },
                                    [](QWidget* w) { delete w; }});

}  // namespace

}  // namespace nv::screens
