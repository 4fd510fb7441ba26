// The password tools' dialogs driven through their controls: the generator's
// pages and templates, the analyzer over a small database, the memorable
// password dialog's table file, the suggestions and the matrix.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "../gui/StorageTestEnv.h"
#include "TempFolder.h"
#include "app/SettingsKeys.h"
#include "database/model/GenTemplates.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "base/Exceptions.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/XMLCfgFile.h"
#include "entries/MemorablePasswordDialog.h"
#include "entries/PasswordAnalyzer.h"
#include "entries/PasswordGeneratorDialog.h"
#include "entries/PasswordToolsServices.h"
#include "entries/QualityBar.h"
#include "entries/SuggestPasswords.h"
#include "entries/core/MemorablePassword.h"
#include "entries/core/PasswordTemplates.h"
#include "gui/MainWindowServices.h"
#include "gui/MatrixBox.h"
#include "gui/PasswordEditXP.h"
#include "gui/SvgImages.h"

namespace nv {
namespace {

// A random source with a fixed seed, handed to the dialogs and converters so that a run can be
// repeated. Standard libraries may map the engine's numbers to a range differently, so the tests
// check properties of the results and not exact random passwords.
class TSeededToolsRandom : public IRandomSource {
public:
    explicit TSeededToolsRandom(uint32_t seed) : FEngine(seed) {}
    // Both limits are included, and lo must not exceed hi.
    uint32_t Uniform(uint32_t lo, uint32_t hi) override { return std::uniform_int_distribution<uint32_t>(lo, hi)(FEngine); }

private:
    std::mt19937 FEngine;
};

// Answers the next modal window that shows with the action, once.
void AnswerModal(std::function<void(QWidget*)> action) {
    // A modal window blocks its caller in an event loop of its own, so the answer must be armed
    // before the click that opens it. This function returns at once; the timer then fires inside
    // that loop. It lives on the heap because it outlasts the call.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The action is captured by value since the caller's copy is gone when the timer fires.
    // References inside the action must still stay valid until the window has been answered.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        // The timer stops before the action runs, because the action may enter another event loop
        // in which it would fire again. It is released with deleteLater since it is still emitting
        // its own signal and owns the running lambda.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// The event goes straight to the widget's handler and is finished on return, without moving the
// real pointer. Repeating it at the same point still counts as a new movement.
void MoveMouseOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A database with settings and templates of its own, put back at the end.
// With the storage module, which the analyzer's policy checks ask.
class PasswordTools : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        // These globals point at members of the fixture, so they are valid only until TearDown
        // clears them.
        PolicyContainer = &Policy;  // no server policy
        SettingsContainer = &Settings;
        Db.PolicyForce = false;
        // The last template, the mode and the page are globals that outlive a dialog. Setting them
        // here keeps one test's choices out of the next; page 1 is the advanced one.
        LastRndTemplate.clear();
        Mode = 0;
        PwdGeneratorTab = 1;
    }
    void TearDown() override {
        // The globals are cleared before the members they point to are destroyed with the fixture.
        SettingsContainer = nullptr;
        PolicyContainer = nullptr;
        StorageTest::TearDown();
    }
    // The returned reference is to the item inside the list, so a test can go on to set an
    // address, a group flag or sub-items on it.
    TInfo2Item& Add(TInfo2Items& list, const std::string& name, const std::string& pass,
                    TInfoClass cls = icPassword) {
        TInfo2Item& item = list.Add();
        item.ID = name;
        item.SetInfoClass(cls);
        item.SetPass(pass);
        return item;
    }
    TPassFile Db;
    TSettingsContainer Settings;
    TSeededToolsRandom Random{42};
    TPolicyContainer Policy;
};

TEST_F(PasswordTools, AdvancedPageGeneratesFromTheOptions) {
    TfrmRandPass frm(nullptr, &Db, QString(), nullptr, Random);
    frm.Prepare();
    frm.show();
    EXPECT_EQ(frm.btnOk->text(), QStringLiteral("Copy to Clipboard"));  // no entry: the result is copied
    EXPECT_EQ(frm.cbTemplate->currentIndex(), tiDefaults);
    frm.seMaxLength2->setValue(30);
    // Clicking turns these two classes off and leaves lower case and numbers, the only characters
    // accepted below.
    for (int k : {gcUpper, gcSpecial}) frm.FWeightChecks[static_cast<size_t>(k)]->click();
    frm.btnGenerate->click();
    const QString p = frm.edtPassword2->GetText();
    ASSERT_EQ(p.size(), 30);
    for (QChar c : p) EXPECT_TRUE(c.isLower() || c.isDigit()) << p.toStdString();
    EXPECT_TRUE(frm.btnOk->isEnabled());
    EXPECT_EQ(QString::fromStdString(LastRndTemplate), QStringLiteral("Default settings for new passwords"));

    // A failure keeps the password and explains why.
    QString shown;
    // The box appears inside the click on btnGenerate and is closed there, so shown is filled in
    // by the time that click returns.
    AnswerModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->reject();
    });
    // Only checked boxes are clicked, since a click on the others would turn their class on and
    // generation would succeed.
    for (QCheckBox* box : frm.FWeightChecks)
        if (box->isChecked()) box->click();
    frm.btnGenerate->click();
    EXPECT_EQ(shown, QStringLiteral("Could not generate password under the current conditions.\n"
                                    "Please select at least one character group."));
    EXPECT_EQ(frm.edtPassword2->GetText(), p);
    // The button must work again after a failure, so that the user can correct the options and
    // retry.
    EXPECT_TRUE(frm.btnGenerate->isEnabled());
}

TEST_F(PasswordTools, WeightFieldsRebalance) {
    TfrmRandPass frm(nullptr, &Db, QString(), nullptr, Random);
    frm.Prepare();
    frm.FWeights[gcLower]->setValue(60);
    // Setting one weight to 60 leaves 40 for the other three active classes, and 40 / 3 rounded
    // down gives 13 each. The custom class is off, so it takes no share and keeps its 20.
    for (int k : {gcUpper, gcNumbers, gcSpecial}) EXPECT_EQ(frm.FWeights[static_cast<size_t>(k)]->value(), 13);
    EXPECT_EQ(frm.FWeights[gcLower]->value(), 60);
    EXPECT_EQ(frm.FWeights[gcCustom]->value(), 20);
    EXPECT_FALSE(frm.FWeights[gcCustom]->isEnabled());
    frm.FWeightChecks[gcCustom]->click();
    EXPECT_TRUE(frm.FWeights[gcCustom]->isEnabled());
    EXPECT_TRUE(frm.edtAdditional->isEnabled());
}

TEST_F(PasswordTools, TemplatesSaveSelectAndDelete) {
    TGenTemplate& stored = Db.GenTemplates.Add();
    stored.TemplateName = "Bank";
    stored.MaxLength = 8;
    stored.LowerPos = 100;  // a weight of 1 to 100 reads back unchanged
    stored.UpperPos = 1000;  // above 100: divided by 50
    TInfo2Item& entry = Add(Db.Passwords, "Bank login", "old");
    // This kind of entry names its template by text. "bank" finds "Bank", so the match ignores
    // case.
    entry.RndType = 5;
    entry.SetRndCustom("bank");
    {
        TfrmRandPass frm(nullptr, &Db, QStringLiteral("old"), &entry, Random);
        frm.Prepare();
        ASSERT_EQ(frm.cbTemplate->currentText(), QStringLiteral("Bank"));
        EXPECT_EQ(frm.seMaxLength2->value(), 8);
        EXPECT_EQ(frm.FWeights[gcLower]->value(), 100);
        // The stored 1000 becomes 1000 / 50 = 20, while the 100 above is taken as it is.
        EXPECT_EQ(frm.FWeights[gcUpper]->value(), 20);
        EXPECT_TRUE(frm.btnDeleteTemplate->isEnabled());
        // With an entry to receive the password the button confirms it; without one, as in the
        // test of the advanced page, it offers to copy.
        EXPECT_EQ(frm.btnOk->text(), QStringLiteral("OK"));

        // Saving under an existing name (other case) overwrites that template.
        frm.seMaxLength2->setValue(12);
        AnswerModal([](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>(QStringLiteral("cbTemplate"));
            // Spaces around the name and its case are ignored, so this is the existing "Bank" and
            // the count stays at 1 while its length changes from 8 to 12.
            combo->setEditText(QStringLiteral("  BANK "));
            w->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        frm.btnSaveTemplate->click();
        ASSERT_EQ(Db.GenTemplates.Count(), 1);
        EXPECT_EQ(Db.GenTemplates[0].MaxLength, 12);
        EXPECT_EQ(frm.cbTemplate->currentIndex(), tiFirstSaved);

        // A new name goes into the database while one is open.
        AnswerModal([](QWidget* w) {
            w->findChild<QComboBox*>(QStringLiteral("cbTemplate"))->setEditText(QStringLiteral("Web"));
            w->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        frm.btnSaveTemplate->click();
        ASSERT_EQ(Db.GenTemplates.Count(), 2);
        EXPECT_EQ(frm.cbTemplate->currentText(), QStringLiteral("Web"));

        // Deleting asks first, then selects the remembered settings.
        AnswerModal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        frm.btnDeleteTemplate->click();
        EXPECT_EQ(Db.GenTemplates.Count(), 1);
        // The deleted template cannot stay selected. The remembered settings are no saved
        // template, so the delete button goes off with the selection.
        EXPECT_EQ(frm.cbTemplate->currentIndex(), tiCustomSettings);
        EXPECT_FALSE(frm.btnDeleteTemplate->isEnabled());
    }
    // With a database open, neither save has put a template into the program's settings.
    EXPECT_EQ(Settings.GenTemplates.Count(), 0);
}

TEST_F(PasswordTools, StandardPageTypesWithTheMouse) {
    // The page and the length are read from globals while the dialog is set up, so they must be
    // set before it is created.
    PwdGeneratorTab = 0;
    LengthPwdGenerator = 6;
    TfrmRandPass frm(nullptr, &Db, QString(), nullptr, Random);
    frm.Prepare();
    frm.show();
    ASSERT_EQ(frm.PageControl->currentIndex(), 0);
    EXPECT_FALSE(frm.chkSP->isVisibleTo(&frm));  // the database enforces no policy
    EXPECT_FALSE(CheckSP);
    // Each movement can type one character, so ten are more than enough for a length of 6.
    for (int i = 0; i < 10; ++i) MoveMouseOver(frm.MatrixGenerator);
    const QString typed = frm.edtPassword->GetText();
    EXPECT_EQ(typed.size(), 6);  // stops at the length
    // Raising the length does not start over: the 6 characters stay and 2 more are added.
    frm.MaxCharEd->setValue(8);
    for (int i = 0; i < 10; ++i) MoveMouseOver(frm.MatrixGenerator);
    EXPECT_EQ(frm.edtPassword->GetText().size(), 8);
    EXPECT_TRUE(frm.edtPassword->GetText().startsWith(typed));

    // A change of the options empties the password; with no class on nothing is typed.
    for (QCheckBox* box : {frm.chkLowercase, frm.chkUpperCase, frm.chkBoxNumbers, frm.chkSpecialChr}) box->click();
    EXPECT_TRUE(frm.edtPassword->GetText().isEmpty());
    // With no class left the matrix is not running, so further movements type nothing and there is
    // no password to accept.
    EXPECT_FALSE(frm.MatrixGenerator->Started());
    for (int i = 0; i < 5; ++i) MoveMouseOver(frm.MatrixGenerator);
    EXPECT_TRUE(frm.edtPassword->GetText().isEmpty());
    EXPECT_FALSE(frm.btnOk->isEnabled());

    frm.chkBoxNumbers->click();
    for (int i = 0; i < 10; ++i) MoveMouseOver(frm.MatrixGenerator);
    // The digits 0 and 1 are left out, so the eight digits from 2 to 9 remain.
    for (QChar c : frm.edtPassword->GetText()) EXPECT_TRUE(c.isDigit() && c != u'0' && c != u'1');
    // Accept returns the password and also writes the page's options to the globals checked below,
    // from which the next dialog starts.
    EXPECT_EQ(frm.Accept(), frm.edtPassword->GetText());
    EXPECT_EQ(LengthPwdGenerator, 8);
    EXPECT_FALSE(LowerPwdGenerator);
    EXPECT_TRUE(NumberPwdGenerator);
    // Accept has changed globals that SetUp does not reset, so they are put back for the tests
    // that follow.
    LowerPwdGenerator = UppercasePwdGenerator = SpecialPwdGenerator = true;
    LengthPwdGenerator = 24;
}

TEST_F(PasswordTools, PolicyBoxLocksTheDatabasesGroups) {
    Db.PolicyForce = true;
    Db.PolicyMinLength = 12;
    // Bits 1 and 2 stand for lower and upper case, as the locked boxes below show. The numbers'
    // bit is not set, so that box stays off and free to change.
    Db.PolicySelectedGroups = 1 | 2;
    CheckSP = true;
    PwdGeneratorTab = 0;
    TfrmRandPass frm(nullptr, &Db, QString(), nullptr, Random);
    frm.Prepare();
    EXPECT_TRUE(frm.chkSP->isVisibleTo(&frm));
    EXPECT_TRUE(frm.chkSP->isChecked());
    EXPECT_EQ(frm.MaxCharEd->minimum(), 12);
    EXPECT_TRUE(frm.chkLowercase->isChecked() && !frm.chkLowercase->isEnabled());
    EXPECT_TRUE(frm.chkUpperCase->isChecked() && !frm.chkUpperCase->isEnabled());
    EXPECT_TRUE(!frm.chkBoxNumbers->isChecked() && frm.chkBoxNumbers->isEnabled());
    frm.chkSP->click();
    // Leaving the policy lifts its minimum of 12 and releases the locked boxes.
    EXPECT_EQ(frm.MaxCharEd->minimum(), 1);
    EXPECT_TRUE(frm.chkLowercase->isEnabled());
}

TEST_F(PasswordTools, AnalyzerListsReadablePasswordEntries) {
    // The list mixes what is analyzed with what is passed over: a credit card, an entry without a
    // password, the folder itself and an entry with denied access. The entry inside the folder
    // must still be reached.
    Add(Db.Passwords, "=HYPERLINK(\"x\")", "qwxzvbnm");
    Add(Db.Passwords, "card", "1234", icCreditCard);
    Add(Db.Passwords, "no password", "");
    TInfo2Item& folder = Add(Db.Passwords, "folder", "");
    folder.SetIsGroup(true);
    Add(folder.SubItems, "inside", "aB3$eF7&hJ9(");
    Add(Db.Passwords, "hidden", "secret!!").AccessDenyFlag = 1;
    Db.AccessPolicy = true;

    TfrmPwdQualityDlg frm(nullptr, Db.Passwords);
    frm.Analyze();
    // The cells are read through the sorting model, so the result follows the order shown and not
    // that of the entries.
    auto texts = [&](int column) {
        std::vector<std::string> out;
        for (int r = 0; r < frm.FSort->rowCount(); ++r)
            out.push_back(frm.FSort->index(r, column).data().toString().toStdString());
        return out;
    };
    EXPECT_EQ(texts(1), (std::vector<std::string>{"=HYPERLINK(\"x\")", "inside"}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"38 bits", "79 bits"}));
    EXPECT_EQ(texts(4), (std::vector<std::string>{"38", "79"}));
    // Column 5 runs against column 4: ascending time puts the score 79 first, where ascending
    // quality puts 38 first.
    frm.vtEntries->sortByColumn(5, Qt::AscendingOrder);  // time to crack: highest score first
    EXPECT_EQ(texts(1), (std::vector<std::string>{"inside", "=HYPERLINK(\"x\")"}));
    frm.vtEntries->sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(texts(1), (std::vector<std::string>{"=HYPERLINK(\"x\")", "inside"}));
    // The "!" column: the high-importance image for 0, the low one for 2, none for 1.
    for (const auto& [importance, image] : {std::pair{0, 0}, {1, -1}, {2, 1}}) {
        // Row 0 is Db.Passwords[0] only because the sort above put the score 38 first. The
        // importance is changed after the analysis, so the icon must be read from the entry at
        // each request.
        Db.Passwords[0].Importance = importance;
        const QVariant icon = frm.FSort->index(0, 0).data(Qt::DecorationRole);
        // Icons have no comparison of their own, so their drawn pixels are compared. An image of
        // -1 means that no icon may be returned.
        if (image < 0)
            EXPECT_FALSE(icon.isValid()) << importance;
        else
            EXPECT_TRUE(!icon.value<QIcon>().isNull() &&
                        icon.value<QIcon>().pixmap(16).toImage() == MainListIcon(image).pixmap(16).toImage())
                << importance;
    }

    TempFolder dir;
    const std::string file = dir.Path() + "/analysis.csv";
    frm.ExportTo(file);
    // Binary mode keeps the \r\n line ends as written; the header is cut at the first one.
    std::ifstream in(file, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Headings that contain a space are quoted, the others are not.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Description;Entropy;\"Dictionary similarity\";Quality;\"Time to crack\"");
    // A cell that a spreadsheet would run as a formula is written as text.
    EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"x\"\")\";\"38 bits\""), std::string::npos) << csv;
}

TEST_F(PasswordTools, AnalyzerExportObeysThePolicy) {
    Add(Db.Passwords, "mail", "qwxzvbnm");
    TfrmPwdQualityDlg frm(nullptr, Db.Passwords);
    frm.Analyze();
    TempFolder dir;
    const std::string file = dir.Path() + "/analysis.csv";
    TPolicyContainer policy;
    policy.Active = true;
    policy.ActionPolicy.ExportEnabled = false;
    // This takes the place of the fixture's inactive policy for the rest of the test.
    PolicyContainer = &policy;
    {
        // The storage module tells the user of the refusal.
        TModalAnswer answer([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // The refusal is shown in a modal window first and then thrown as EAbort, so the answer
        // has to be waiting before the export is called.
        EXPECT_THROW(frm.ExportTo(file), EAbort);
        EXPECT_TRUE(answer.Fired());
    }
    // The policy is asked before the file is created, so a refusal leaves no empty file behind.
    EXPECT_FALSE(std::filesystem::exists(file));
    // ExportEnabled is still false, but a policy that is not active is not applied.
    policy.Active = false;  // no server policy
    frm.ExportTo(file);
    // The local policy is destroyed when this function ends, before TearDown runs, so the global
    // must let go of it here.
    PolicyContainer = nullptr;
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(PasswordTools, AnalyzerSortsCoveragesWithinAHalfAsEqual) {
    TAnalyzerModel model;
    TInfo2Item a, b;
    a.ID = "a";
    b.ID = "b";
    model.Append({&a, 10, 10, 50.2, 1});
    model.Append({&b, 10, 10, 50.6, 1});
    TAnalyzerSort sort;
    sort.setSourceModel(&model);
    // 50.2 and 50.6 lie 0.4 apart, so neither is less than the other. Rounding to whole numbers
    // would give 50 and 51 and order them. The comparison is called directly because sorted rows
    // would not show that they are equal.
    EXPECT_FALSE(sort.lessThan(model.index(0, 3), model.index(1, 3)));
    EXPECT_FALSE(sort.lessThan(model.index(1, 3), model.index(0, 3)));
    // Now the distance is 0.8, more than a half, and the order counts again.
    model.Rows()[1].Coverage = 51.0;
    EXPECT_TRUE(sort.lessThan(model.index(0, 3), model.index(1, 3)));
}

TEST_F(PasswordTools, SuggestionsMatchReadableEntriesByAddress) {
    TInfo2Item& shop = Add(Db.Passwords, "Shop", "x");
    shop.SetURL("https://shop.example.com/login");  // compared without the query
    TInfo2Item& folder = Add(Db.Passwords, "folder", "");
    folder.SetIsGroup(true);
    TInfo2Item& inner = Add(folder.SubItems, "Shop 2", "y");
    // This entry checks two things: folders are searched too, and a query in the stored address is
    // ignored just like the one in the address asked for.
    inner.SetURL("https://shop.example.com/login?from=mail");
    TInfo2Item& old = Add(Db.Passwords, "Old shop", "z");
    old.SetURL("https://SHOP.example.com/login");
    old.EDate = 1;  // long expired
    Add(Db.Passwords, "Other", "w").SetURL("https://other.example.org/");
    auto names = [](const std::vector<TInfo2Item*>& items) {
        std::vector<std::string> out;
        for (auto* i : items) out.push_back(i->ID);
        return out;
    };
    // The last argument leaves out expired entries. With false "Old shop" is found as well,
    // although its host is written in capitals.
    EXPECT_EQ(names(FindSuggestedEntries(Db, "https://shop.example.com/login?step=2", true)),
              (std::vector<std::string>{"Shop", "Shop 2"}));
    EXPECT_EQ(names(FindSuggestedEntries(Db, "https://shop.example.com/login?step=2", false)),
              (std::vector<std::string>{"Shop", "Shop 2", "Old shop"}));
    // With nothing to suggest it returns at once; a modal window here would leave the test
    // waiting.
    EXPECT_EQ(ShowSuggestPasswords(Db, QStringLiteral("https://nothing.example.net/")), nullptr);  // no window
}

TEST(MemorablePassword, ConvertsByStyle) {
    TSeededToolsRandom random(9);
    const TLeetTable& t = DefaultLeetTable();
    // The first character of each word is taken and the pattern has one sign for each: O for
    // unchanged, 1 or 2 for a symbol of that Leet style. In Leet 2 "always bring cake" gives @, b
    // and <, so 2O2: B has no second symbol and stays. Words that begin with a sign or an accented
    // letter give nothing, and a tab does not separate words.
    const struct {
        const char16_t* Phrase;
        TLeetStyle Style;
        const char16_t* Password;
        const char16_t* Pattern;
    } cases[] = {
        {u"always bring cake for 7 tired elves", lsOriginal, u"abcf7te", u"OOOO" u"OOO"},
        {u"Always bring cake for 7 tired elves", lsLeet1, u"48[f77" u"3", u"111O" u"O11"},
        {u"always bring cake", lsLeet2, u"@b<", u"2O2"},
        {u"!wow ?what \u00e9t\u00e9", lsOriginal, u"", u""},
        {u"one\ttwo three", lsOriginal, u"ot", u"OO"},
    };
    for (const auto& c : cases) {
        std::u16string password, pattern;
        ConvertPhrase(c.Phrase, c.Style, t, random, password, pattern);
        EXPECT_EQ(password, c.Password);
        EXPECT_EQ(pattern, c.Pattern);
    }
    // Random style: F is F or f, B is b or 8, A is 4 or @.
    std::set<std::u16string> seen;
    // Each of the three places has two choices, 2 * 2 * 2 = 8 passwords. With even choices 200
    // rounds make it very unlikely that one is missing.
    for (int i = 0; i < 200; ++i) {
        std::u16string password, pattern;
        ConvertPhrase(u"Far bay at", lsRandom, t, random, password, pattern);
        ASSERT_EQ(password.size(), 3u);
        EXPECT_TRUE(password[0] == u'F' || password[0] == u'f');
        EXPECT_TRUE(password[1] == u'b' || password[1] == u'8');
        EXPECT_TRUE(password[2] == u'4' || password[2] == u'@');
        // The pattern also records the case: G for an upper-case letter and k for a lower-case
        // one.
        EXPECT_EQ(pattern[0], password[0] == u'F' ? u'G' : u'k');
        seen.insert(password);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(MemorablePassword, TableFileRoundTrip) {
    TempFolder dir;
    const std::string path = dir.Path() + "/leets.cfg";
    {
        TXMLCfgFile missing(path);
        // A missing file is no error: the built-in table is used.
        EXPECT_EQ(LoadLeetTable(missing), DefaultLeetTable());
    }
    TSeededToolsRandom random(1);
    {
        TfrmEasyPwdGenerator frm(nullptr, random, path);
        frm.show();
        // Clearing a symbol: letter B falls back to itself in the Leet 1 style.
        frm.grdLeets->item(2, 1)->setText(QString());
        frm.cbTemplateStyle->setCurrentIndex(lsLeet1);
        frm.edtPhrase->setText(QStringLiteral("big eagle"));
        frm.btnGenerate->click();
        // "big" gives its plain b because the symbol was cleared, and "eagle" gives 3, hence the
        // pattern O1.
        EXPECT_EQ(frm.edtPassword->GetText(), QStringLiteral("b3"));
        EXPECT_EQ(frm.edtTemplate->text(), QStringLiteral("O1"));
        EXPECT_TRUE(frm.btnOK->isEnabled());
        // Nothing usable keeps the previous password.
        frm.edtPhrase->setText(QStringLiteral("!! ??"));
        frm.btnGenerate->click();
        EXPECT_EQ(frm.edtPassword->GetText(), QStringLiteral("b3"));
    }
    // The dialog has been destroyed by now, so its changes must be on disk and not only in the
    // grid.
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream raw(path);
    const std::string xml((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    TXMLCfgFile file(path);
    const TLeetTable read = LoadLeetTable(file);
    // Grid indexes are one higher than the table's: cell (2, 1) is Symbols[1][0], the first symbol
    // of B.
    EXPECT_EQ(read.Symbols[1][0], 0);
    // The key has to exist even when empty. Leaving it out would not tell a cleared symbol from
    // one that was never set, for which the default applies.
    EXPECT_TRUE(file.KeyExists("LEETS", "B1"));  // stored empty
    EXPECT_NE(xml.find("<B1></B1>"), std::string::npos);
    EXPECT_EQ(read.Symbols[0][1], u'@');
    {
        TfrmEasyPwdGenerator frm(nullptr, random, path);
        frm.btnRestore->click();
    }
    // The file is opened anew, so the comparison sees what the restore wrote and not what was read
    // before it.
    TXMLCfgFile again(path);
    EXPECT_EQ(LoadLeetTable(again), DefaultLeetTable());
}

TEST(RandomMatrix, HandsOutOnlyWhatIsAllowed) {
    TMatrixBox box;
    box.resize(540, 256);
    box.SetCharTypes(0);
    EXPECT_TRUE(box.GetRandomChar(false).isNull());
    EXPECT_FALSE(box.Started());

    box.SetCharTypes(CharTypeBit(ctNumbers) | CharTypeBit(ctExcludeBad));
    // All ten digits are marked bad while digits are the only type, so no candidate is left. The
    // call must return a null character instead of searching on.
    for (char c = '0'; c <= '9'; ++c) box.FBadChars[static_cast<uint8_t>(c)] = true;
    EXPECT_TRUE(box.GetRandomChar(false).isNull());

    box.FBadChars.fill(false);
    box.FCustomChars[0xC4] = true;  // only reachable with the custom type
    box.SetCharTypes(CharTypeBit(ctNumbers) | CharTypeBit(ctLowerCase));
    // 0xC4 is 196, so one draw above 126 would show that a custom character got in without its
    // type.
    for (int i = 0; i < 300; ++i) EXPECT_LE(box.GetRandomChar(false).unicode(), 126);
    EXPECT_TRUE(box.Started());
    box.SetCharTypes(CharTypeBit(ctCustomChars));
    // It is the only custom character, so the draw has a single possible result.
    EXPECT_EQ(box.GetRandomChar(false).unicode(), 0xC4);

    // Forced: the first characters after a start come from different types.
    box.SetCharTypes(CharTypeBit(ctLowerCase) | CharTypeBit(ctUpperCase) | CharTypeBit(ctNumbers) |
                     CharTypeBit(ctSpecials));
    for (int round = 0; round < 20; ++round) {
        box.Start();
        // AddUsedChar records the type of each draw, and a forced draw looks for a type not used
        // yet. Four types and four draws must therefore use each type once; without the recording
        // UsedTypes would not fill up.
        for (int i = 0; i < 4; ++i) box.AddUsedChar(box.GetRandomChar(true));
        EXPECT_EQ(box.UsedTypes(), box.CharTypes());
    }
    const QChar used = box.GetRandomChar(false);
    box.AddUsedChar(used);
    EXPECT_TRUE(box.IsUsed(used.unicode()));
    // A new start forgets the used characters as well as the used types.
    box.Start();
    EXPECT_FALSE(box.IsUsed(used.unicode()));
}

// Only whole rows show: the strip below the last row stays black while the
// characters scroll, and the last row lies inside the visible field.
TEST(RandomMatrix, ShowsOnlyWholeRows) {
    for (int height : {256, 263, 275}) {
        SCOPED_TRACE(height);
        TMatrixBox box;
        box.resize(540, height);
        box.show();
        box.Start();
        QEventLoop loop;
        // The characters scroll on a timer, which runs only inside an event loop. 400 ms leave
        // time for about eight steps, so the picture is taken after the rows have moved.
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();  // several 50 ms steps
        ASSERT_GT(box.Rows(), 0);
        const QRect last = box.CellRect(box.Columns() - 1, box.Rows() - 1);
        EXPECT_TRUE(box.visibleRegion().boundingRect().contains(last));
        const QImage shown = box.grab().toImage();
        int lit = 0;
        // The loop begins just below the last row; if that row ends at the lower edge, there is no
        // strip to check. Lit pixels are counted, so a failure reports one number instead of one
        // message for each pixel.
        for (int y = last.bottom() + 1; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) lit += qGray(shown.pixel(x, y)) > 0;
        EXPECT_EQ(lit, 0);
    }
}

// Colours within a step of the gradient.
bool Near(QRgb a, QRgb b) {
    // The channels are compared one by one as signed numbers, so a difference in either direction
    // is measured correctly.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 && std::abs(qBlue(a) - qBlue(b)) <= 3;
}

TEST(QualityBar, DrawsTheBandsGradient) {
    QImage image(200, 10, QImage::Format_RGB32);
    const struct {
        int Score;
        // The expected bar length on an image 200 pixels wide: a score of 50 fills half, 150 is
        // held at the full width, and 0 draws no bar.
        int Length;
        QRgb First, Last;
    } cases[] = {{50, 100, 0xFFFEF101, 0xFFCAFE83}, {150, 200, 0xFF6666FF, 0xFF000066}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Score);
        image.fill(Qt::white);
        QPainter p(&image);
        DrawQualityBar(p, image.rect(), c.Score);
        // The painter is ended before the pixels are read, so that the drawing is complete.
        p.end();
        EXPECT_EQ(image.pixel(0, 0), 0xFF666666u);  // the frame
        if (c.Length == 0) {
            // Score 0 belongs to the band that starts in pure red, so red just inside the frame
            // would mean that a bar was drawn after all.
            EXPECT_NE(image.pixel(1, 5), 0xFFFF0000u);
            continue;
        }
        EXPECT_EQ(image.pixel(0, 5), 0xFF666666u);
        EXPECT_TRUE(Near(image.pixel(1, 5), c.First)) << std::hex << image.pixel(1, 5);
        // A bar of 100 ends at column 99. At full width column 199 belongs to the frame, so column
        // 198 is read.
        const int last = c.Length - 1 - (c.Length == 200);  // the frame covers the last column
        EXPECT_TRUE(Near(image.pixel(last, 5), c.Last)) << std::hex << image.pixel(last, 5);
        if (c.Length < 200) {
            EXPECT_FALSE(Near(image.pixel(c.Length + 5, 5), c.Last));  // button face beyond the bar
        }
    }
}

TEST(PasswordToolsServices, EstimateThroughTheSharedInterface) {
    TPasswordTools tools;
    const TPasswordQuality q = tools.EstimatePasswordQuality("aB3$eF7&hJ9(");
    EXPECT_EQ(q.Score, 79);
    // 12 characters from a pool of 94 give 12 * 6.5546 = 78.66 bits, which round to the score of
    // 79.
    EXPECT_NEAR(q.Entropy, 78.66, 0.01);
    EXPECT_EQ(tools.EstimatePasswordQuality("").Score, 0);
    EXPECT_EQ(tools.EstimatePasswordQuality("\xc3\xa4").DictionarySimilarity, 100);  // one code unit
}

}  // namespace
}  // namespace nv
