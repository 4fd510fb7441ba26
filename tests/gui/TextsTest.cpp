/*
 * Checks the lookup of texts by form and identifier, the switch of the active language, and the
 * transfer of texts to controls. The active language belongs to one dispatcher shared by the whole
 * program, so tests that change it hold a TLanguageGuard. A probe form that fetches its texts in
 * RetranslateUi shows what a form sees at the moment a switch reaches it.
 */
#include "gui/Texts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "gui/Form.h"
#include "gui/MenuModule.h"

using namespace nv;

namespace {

// Resets the language in its destructor, so this happens even when a failed ASSERT leaves the test
// early. Declared first, it is destroyed last, after the forms of the test are gone.
class TLanguageGuard {
public:
    ~TLanguageGuard() { TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish); }
};

}  // namespace

TEST(Translations, LookupByFormWithEnglishFallback) {
    TLanguageGuard guard;
    // The same identifier means different texts in different forms.
    const TFormTexts a("TfrmTestA", {{"IDS_0", "First"}, {"IDS_1", "Only English"}});
    // Constructing a TFormTexts also makes its texts known under the form's name, which is why the
    // free function Tr finds them as well as the object itself.
    const TFormTexts b("TfrmTestB", {{"IDS_0", "Second"}});
    EXPECT_EQ(Tr("TfrmTestA", "IDS_0"), QStringLiteral("First"));
    EXPECT_EQ(Tr("TfrmTestB", "IDS_0"), QStringLiteral("Second"));
    EXPECT_EQ(b("IDS_0"), QStringLiteral("Second"));
    EXPECT_EQ(Tr("TfrmTestA", "IDS_9"), QStringLiteral("IDS_9"));  // declared nowhere: the identifier

    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    EXPECT_EQ(Tr("TfrmTestA", "IDS_1"), QStringLiteral("Only English"));  // no German text: English
    EXPECT_EQ(Tr("TfrmProgress", "btnCancel"), QStringLiteral("Abbrechen"));
}

TEST(Translations, InvalidLanguageChangesNothing) {
    TLanguageGuard guard;
    auto& d = TLanguageDispatcher::Instance();
    // Dutch is set first so that a refused language falling back to English would be noticed.
    ASSERT_TRUE(d.SetActiveLanguage(langDutch));
    for (int bad : {0, 6, -1}) {
        EXPECT_FALSE(d.SetActiveLanguage(bad));
        EXPECT_EQ(d.ActiveLanguage(), langDutch);
    }
    EXPECT_EQ(Tr("TfrmProgress", "btnCancel"), QStringLiteral("Annuleren"));
}

namespace {

// A form that shows one text and one shortcut name, and counts its retranslations.
class TfrmLanguageProbe : public TForm {
public:
    // The label must exist before RetranslateUi writes to it. This call already counts as one, so
    // tests compare the counter with an earlier reading and not with zero.
    TfrmLanguageProbe() {
        lblText = new QLabel(this);
        RetranslateUi();
    }
    QLabel* lblText;
    QString Shortcut;
    int Retranslations = 0;

protected:
    void RetranslateUi() override {
        ++Retranslations;
        lblText->setText(Tr("TfrmProgress", "btnCancel"));
        // The key name comes from a shared table. Reading it here reveals whether that table had
        // changed before the form was told to retranslate.
        Shortcut = ShortCutToText(scCtrl | 0x2E);
    }
};

}  // namespace

// Completeness of the translations is the test Translations.CompleteInEveryLanguage (nv_tssync --check).

// A language switch at run time reaches open and hidden forms before it returns,
// after the shared tables (shortcut names) have followed.
TEST(Translations, SwitchRetranslatesOpenForms) {
    TLanguageGuard guard;
    TdmMenus menus;
    TfrmLanguageProbe shown, hidden;
    shown.show();
    auto& d = TLanguageDispatcher::Instance();
    const struct {
        int language;
        const char *cancel, *shortcut;
    } cases[] = {{langGerman, "Abbrechen", "Strg+Entf"},
                 {langFrench, "Annuler", "Ctrl+Del"},
                 {langSpanish, "Cancelar", "Ctrl+Del"},
                 {langDutch, "Annuleren", "Ctrl+Del"},
                 {langEnglish, "Cancel", "Ctrl+Del"}};
    // English comes last, after Dutch, so that it too is a real change. German is the one case
    // with its own shortcut name, so the French round also proves that the name changes back.
    for (const auto& c : cases) {
        const int before = shown.Retranslations;
        ASSERT_TRUE(d.SetActiveLanguage(c.language));
        // Greater is enough: the rule is that a switch reaches the form, not that it does so
        // exactly once.
        EXPECT_GT(shown.Retranslations, before) << c.language;
        for (TfrmLanguageProbe* f : {&shown, &hidden}) {
            EXPECT_EQ(f->lblText->text(), QString::fromUtf8(c.cancel)) << c.language;
            EXPECT_EQ(f->Shortcut, QString::fromUtf8(c.shortcut)) << c.language;
        }
    }
}

TEST(Translations, FormTextsReachTheControlsByName) {
    TForm frm;
    // Texts find their controls by object name, so the names have to be set before ApplyFormTexts
    // runs.
    frm.setObjectName(QStringLiteral("frmSample"));
    auto* lblName = new QLabel(&frm);
    lblName->setObjectName(QStringLiteral("lblName"));
    auto* btnOK = new QPushButton(&frm);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto* gbOptions = new QGroupBox(&frm);
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    auto* edtName = new QLineEdit(&frm);
    edtName->setObjectName(QStringLiteral("edtName"));
    auto* pages = new QTabWidget(&frm);
    auto* tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    // The page is named, but its title is kept by the tab widget. It starts empty, so "General"
    // can come only from the texts.
    pages->addTab(tsGeneral, QString());
    auto* acHelp = new QAction(&frm);
    acHelp->setObjectName(QStringLiteral("acHelp"));
    // A bare name sets the control's main text, "Caption" the window title, ".Hint" the tool tip
    // and ".TextHint" the placeholder. The last two entries match no control and must be passed
    // over without disturbing the others.
    const TFormTexts texts("TfrmSample", {
                                             {"Caption", "Sample"},
                                             {"lblName", "Name:"},
                                             {"btnOK", "OK"},
                                             {"btnOK.Hint", "Save and close"},
                                             {"gbOptions", "Options"},
                                             {"edtName.TextHint", "Your name"},
                                             {"tsGeneral", "General"},
                                             {"acHelp", "Help"},
                                             {"IDS_3", "Composed by the form"},
                                             {"lblGone", "No such control"},
                                         });
    ApplyFormTexts(&frm, texts);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(lblName->text(), QStringLiteral("Name:"));
    EXPECT_EQ(btnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(btnOK->toolTip(), QStringLiteral("Save and close"));
    EXPECT_EQ(gbOptions->title(), QStringLiteral("Options"));
    EXPECT_EQ(edtName->placeholderText(), QStringLiteral("Your name"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(acHelp->text(), QStringLiteral("Help"));
}
