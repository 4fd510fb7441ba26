/*
 * Builds the password generator dialog and the small dialog that names a template. The first page
 * collects a password character by character as the mouse moves over a matrix; the second makes
 * one from an options record when its button is clicked. That record is the hub of the second
 * page: templates and remembered settings are turned into it, written to the controls, and read
 * back from them before generating or saving. FWeighting marks controls being filled by code and
 * so holds back the weight balancing. A caller constructs the form, calls Prepare, runs it, and
 * calls Accept if it was confirmed.
 */
#include "entries/PasswordGeneratorDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/GenTemplates.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "entries/PasswordToolsServices.h"
#include "entries/QualityBar.h"
#include "entries/core/PasswordDictionary.h"
#include "entries/core/PasswordStrength.h"
#include "entries/core/PasswordTemplates.h"
#include "gui/DialogButtons.h"
#include "gui/MainWindowServices.h"
#include "gui/MatrixBox.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The id of an EGeneratorError is used as a key into this table, so the IDS keys cannot be renamed
// here alone. The mnuRounds keys are the object names of the menu items.
const TFormTexts kPasswordGeneratorDialogTexts("TfrmRandPass",
                        {
                            {"Caption", "Password Generator"},
                            {"tsStandard", "Standard"},
                            {"tsAdvanced", "Advanced"},
                            {"chkLowercase", "Lowercase"},
                            {"chkUpperCase", "Uppercase"},
                            {"chkBoxNumbers", "Numbers"},
                            {"chkSpecialChr", "Special"},
                            {"chkExcludeBad", "Exclude characters:"},
                            {"lblLength", "Length:"},
                            {"chkSP", "Password policy"},
                            {"lblGenerator", "Move the mouse over this area to generate random data:"},
                            {"edtPassword.Hint", "Password"},
                            {"btnCopyToClipboard", "Copy"},
                            {"btnClear", "Clear"},
                            {"rbUseWeight", "Use following character types with relative frequencies:"},
                            {"rbUseOnly", "Use only following characters:"},
                            {"chkLower", "Lowercase"},
                            {"chkUpper", "Uppercase"},
                            {"chkNumbers", "Numbers"},
                            {"chkSpecial", "Special"},
                            {"chkAdditional", "Custom"},
                            {"chkForceAll", "Use at least one character of each type selected above"},
                            {"chkNoConsequtive", "Exclude consecutive identical characters"},
                            {"chkCheckDictionary", "Exclude strings from dictionaries"},
                            {"lblLength2", "Password length:"},
                            {"chkExclude2", "Exclude characters:"},
                            {"lblTemplate", "Template:"},
                            {"btnDeleteTemplate", "Delete"},
                            {"btnDeleteTemplate.Hint", "Delete selected template"},
                            {"btnSaveTemplate", "Save"},
                            {"btnSaveTemplate.Hint", "Save current settings as template"},
                            {"btnCopyToClipboard2", "Copy"},
                            {"btnGenerate", "Generate"},
                            {"mnuRounds1", "1 round"},
                            {"mnuRounds5", "5 rounds"},
                            {"mnuRounds10", "10 rounds"},
                            {"mnuRounds20", "20 rounds"},
                            {"mnuRounds50", "50 rounds"},
                            {"mnuRounds100", "100 rounds"},
                            {"btnOk", "OK"},
                            {"btnCancel", "Cancel"},
                            {"IDS_1", "No characters defined."},
                            {"IDS_2", "Please define at least two different characters."},
                            {"IDS_3", "Please define more characters."},
                            {"IDS_4", "Please select at least one character group."},
                            {"IDS_5", "Are you sure you want to delete the selected template?"},
                            {"IDS_6", "Please change the password options."},
                            {"IDS_9", "Show"},
                            {"IDS_10", "Hide"},
                            {"IDS_12", "Could not generate password under the current conditions."},
                            {"IDS_18", "Custom password settings"},
                            {"IDS_19", "Default settings for new passwords"},
                            {"IDS_20", "Deduce settings from the current password"},
                            {"IDS_COPY", "Copy to Clipboard"},
                        });

const TFormTexts kSaveTexts("TfrmSaveTemplate", {
                                                    {"Caption", "Save Template"},
                                                    {"Label1", "Save current settings as template:"},
                                                    {"btnOK", "OK"},
                                                    {"btnCancel", "Cancel"},
                                                });

// Each number n makes a menu item named mnuRounds plus n, and that name is the key of its caption,
// so a new choice needs a new text as well. FRounds is not bound to this list: loaded options can
// bring other numbers from 1 to 100.
constexpr int kRoundChoices[] = {1, 5, 10, 20, 50, 100};

// A copy of a secret as UTF-16, wiped when it goes.
struct TWiped {
    // The destructor overwrites these characters on each way out of the scope, an exception
    // included.
    std::u16string Text;
    explicit TWiped(const QString& s) : Text(U16(s)) {}
    ~TWiped() { SecureZero(Text.data(), Text.size() * sizeof(char16_t)); }
};

// The word found is a piece of the password, so it is overwritten before its memory is released.
// Serves as the dictionary callback of GenerateBestPassword and DeduceOptions.
bool HasDictionaryWord(std::u16string_view p) {
    std::u16string found;
    const bool hit = FindDictionaryWord(p, found);
    SecureZero(found.data(), found.size() * sizeof(char16_t));
    return hit;
}

// Reduces the estimate to its score, the form in which GenerateBestPassword takes its rating
// callback; the three other results are dropped.
int Rate(std::u16string_view p) {
    double s = 0, b = 0, c = 0;
    return EstimatePasswordQuality(p, s, b, c);
}

QFont GeneratorFixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

void PaintQualityBar(QLabel* image, int score) {
    // A label without a size would give a null pixmap, on which a QPainter cannot start, hence at
    // least 1 by 1 pixel. The painter has to end before the pixmap goes to the label.
    QPixmap pm(std::max(1, image->width()), std::max(1, image->height()));
    QPainter p(&pm);
    DrawQualityBar(p, pm.rect(), score);
    p.end();
    image->setPixmap(pm);
}

// Classes and Weights are filled by position: lowercase, uppercase, numbers, special, custom. This
// order has to agree with the indexes gcLower to gcCustom that StoreRememberedOptions uses. The
// weights pass through NormalizeWeight on the way in and are stored unchanged on the way out.
TGeneratorOptions RememberedOptions() {
    TGeneratorOptions o;
    o.UseOnlyChars = UseCharsPwdGenerator;
    o.UseOnlyText = U16(QString::fromStdString(UseOnlyCharsPwdGenerator));
    o.Classes = {LowerPwdGenerator2, UppercasePwdGenerator2, NumberPwdGenerator2, SpecialPwdGenerator2,
                 AdditionalPwdGenerator};
    o.Weights = {NormalizeWeight(LowerPwdWeight), NormalizeWeight(UpperPwdWeight), NormalizeWeight(NumberPwdWeight),
                 NormalizeWeight(SpecialPwdWeight), NormalizeWeight(AdditionalPwdWeight)};
    o.AdditionalText = U16(QString::fromStdString(g_AdditionalCharsPwdGenerator));
    o.ForceAll = ForcePwdGenerator;
    o.Exclude = ExcludeBadPwdGenerator2;
    o.ExcludeChars = U16(RememberedExcludeChars());
    o.NoConsecutive = NoConsecutive;
    o.CheckDictionary = CheckDictionary;
    o.Length = LengthPwdGenerator2;
    o.Rounds = PwdGeneratorRounds;
    return o;
}

// The reverse of RememberedOptions; an option added to one has to be added to the other, or the
// custom settings lose it between two dialogs. The rounds come as an argument of their own, and
// o.Rounds is not read.
void StoreRememberedOptions(const TGeneratorOptions& o, int rounds) {
    UseCharsPwdGenerator = o.UseOnlyChars;
    UseOnlyCharsPwdGenerator = Q(o.UseOnlyText).toStdString();
    LowerPwdGenerator2 = o.Classes[gcLower];
    UppercasePwdGenerator2 = o.Classes[gcUpper];
    NumberPwdGenerator2 = o.Classes[gcNumbers];
    SpecialPwdGenerator2 = o.Classes[gcSpecial];
    AdditionalPwdGenerator = o.Classes[gcCustom];
    LowerPwdWeight = o.Weights[gcLower];
    UpperPwdWeight = o.Weights[gcUpper];
    NumberPwdWeight = o.Weights[gcNumbers];
    SpecialPwdWeight = o.Weights[gcSpecial];
    AdditionalPwdWeight = o.Weights[gcCustom];
    g_AdditionalCharsPwdGenerator = Q(o.AdditionalText).toStdString();
    ForcePwdGenerator = o.ForceAll;
    ExcludeBadPwdGenerator2 = o.Exclude;
    NoConsecutive = o.NoConsecutive;
    CheckDictionary = o.CheckDictionary;
    LengthPwdGenerator2 = o.Length;
    PwdGeneratorRounds = rounds;
    RememberedExcludeChars() = Q(o.ExcludeChars);
}

// The saved templates: the open database's, then the settings container's.
std::vector<TGenTemplate*> SavedTemplates(TPassFile* db) {
    // The pointers stay owned by their collections. The order counts: FillTemplates adds its rows
    // in the same order, and SelectedSavedTemplate goes from the row back to the pointer.
    std::vector<TGenTemplate*> list;
    if (db)
        for (int i = 0; i < db->GenTemplates.Count(); ++i)
            list.push_back(&db->GenTemplates[i]);
    if (SettingsContainer)
        for (int i = 0; i < SettingsContainer->GenTemplates.Count(); ++i)
            list.push_back(&SettingsContainer->GenTemplates[i]);
    return list;
}

bool ServerDatabaseOpen(const TPassFile* db) { return db && StartsText("pwds://", MainWindow().CurrentDisplayFileName()); }

QCheckBox* Check(QWidget* parent, const char* name) { return NewNamed<QCheckBox>(parent, name); }

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high) {
    auto* s = NewNamed<QSpinBox>(parent, name);
    s->setRange(low, high);
    return s;
}

}  // namespace

// One string for the whole run of the program, set up at the first call. It is handed out by
// reference so that StoreRememberedOptions can replace it.
QString& RememberedExcludeChars() {
    static QString chars = Q(kDefaultExcludeText) + u'|';
    return chars;
}

// Only builds and connects the controls; their values come from Prepare, which has to run before
// the dialog is shown. RetranslateUi follows both pages because it touches the rounds menu and the
// template box.
TfrmRandPass::TfrmRandPass(QWidget* parent, TPassFile* db, const QString& password, TInfo2Item* item, IRandomSource& random)
    : TForm(parent), FPassword(password), FItem(item), FDb(db), FRandom(random) {
    setObjectName(QStringLiteral("frmRandPass"));
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    tsStandard = NewNamed<QWidget>(PageControl, "tsStandard");
    tsAdvanced = NewNamed<QWidget>(PageControl, "tsAdvanced");
    PageControl->addTab(tsStandard, QString());
    PageControl->addTab(tsAdvanced, QString());
    BuildStandardPage(tsStandard);
    BuildAdvancedPage(tsAdvanced);

    btnOk = NewNamed<QPushButton>(this, "btnOk");
    btnOk->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addSpacing(8);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the tabs were added: the first addTab makes its page current and emits
    // currentChanged, and UpdateButtons would then reach for buttons that do not exist yet.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });
    RetranslateUi();
    FitToContents(QSize(600, 560), false);
}

void TfrmRandPass::BuildStandardPage(QWidget* page) {
    chkLowercase = Check(page, "chkLowercase");
    chkUpperCase = Check(page, "chkUpperCase");
    chkBoxNumbers = Check(page, "chkBoxNumbers");
    chkSpecialChr = Check(page, "chkSpecialChr");
    chkExcludeBad = Check(page, "chkExcludeBad");
    edtExcludeBad = NewNamed<QLineEdit>(page, "edtExcludeBad");
    edtExcludeBad->setFont(GeneratorFixedFont());
    edtExcludeBad->setText(Q(kDefaultExcludeText));
    lblLength = NewNamed<QLabel>(page, "lblLength");
    MaxCharEd = Spin(page, "MaxCharEd", 1, 256);
    chkSP = Check(page, "chkSP");
    // Stays hidden unless Prepare finds a database that enforces a policy. The other methods test
    // isHidden and not isVisible, because isVisible is also false before the dialog is shown,
    // after it has closed and while the other page is in front.
    chkSP->setVisible(false);
    lblGenerator = NewNamed<QLabel>(page, "lblGenerator");
    pnlGenerator = NewNamed<QWidget>(page, "pnlGenerator");
    MatrixGenerator = new TMatrixBox(pnlGenerator);
    auto* matrixLayout = new QVBoxLayout(pnlGenerator);
    matrixLayout->setContentsMargins(0, 0, 0, 0);
    matrixLayout->addWidget(MatrixGenerator);
    edtPassword = NewNamed<TPasswordEditXP>(page, "edtPassword");
    edtPassword->setFont(GeneratorFixedFont());
    // Characters get in here through the matrix only, while the field of the advanced page can
    // also be typed into.
    edtPassword->setReadOnly(true);
    lblPQual = NewNamed<QLabel>(page, "lblPQual");
    lblPQual->setWordWrap(true);
    // Keeps room for two lines, so that a rating that wraps does not push the other controls
    // around.
    lblPQual->setMinimumHeight(2 * lblPQual->fontMetrics().height());
    sbtnShowText = NewNamed<QToolButton>(page, "sbtnShowText");
    btnCopyToClipboard = NewNamed<QPushButton>(page, "btnCopyToClipboard");
    btnClear = NewNamed<QPushButton>(page, "btnClear");

    auto* classes = new QGridLayout;
    classes->addWidget(chkLowercase, 0, 0);
    classes->addWidget(chkUpperCase, 0, 1);
    classes->addWidget(chkBoxNumbers, 0, 2);
    classes->addWidget(chkSpecialChr, 0, 3);
    classes->addWidget(chkExcludeBad, 1, 0);
    classes->addWidget(edtExcludeBad, 1, 1, 1, 3);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(lblLength);
    lengthRow->addWidget(MaxCharEd);
    lengthRow->addStretch(1);
    lengthRow->addWidget(chkSP);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(edtPassword, 1);
    passwordRow->addWidget(sbtnShowText);
    passwordRow->addWidget(btnCopyToClipboard);
    passwordRow->addWidget(btnClear);
    auto* v = new QVBoxLayout(page);
    v->addLayout(classes);
    v->addLayout(lengthRow);
    v->addWidget(lblGenerator);
    v->addWidget(pnlGenerator, 1);
    v->addLayout(passwordRow);
    v->addWidget(lblPQual);

    // clicked comes from the user only, not from setChecked. Prepare and chkSPClick can therefore
    // set the boxes one by one without a restart of the matrix each time.
    for (QCheckBox* box : {chkLowercase, chkUpperCase, chkBoxNumbers, chkSpecialChr, chkExcludeBad})
        connect(box, &QCheckBox::clicked, this, &TfrmRandPass::ApplyStandardOptions);
    connect(chkSP, &QCheckBox::clicked, this, &TfrmRandPass::chkSPClick);
    connect(MaxCharEd, &QSpinBox::valueChanged, this, &TfrmRandPass::MaxCharEdChange);
    connect(MatrixGenerator, &TMatrixBox::OnMouseMove, this, &TfrmRandPass::MatrixMouseMove);
    connect(edtPassword, &QLineEdit::textChanged, this, &TfrmRandPass::edtPasswordChange);
    connect(btnClear, &QPushButton::clicked, this, &TfrmRandPass::btnClearClick);
    connect(btnCopyToClipboard, &QPushButton::clicked, this,
            [this] { PasswordToolsHost().CopyPassword(edtPassword->GetText()); });
    connect(sbtnShowText, &QToolButton::clicked, this, [this] { ToggleShow(edtPassword, sbtnShowText); });
}

void TfrmRandPass::BuildAdvancedPage(QWidget* page) {
    rbUseWeight = NewNamed<QRadioButton>(page, "rbUseWeight");
    rbUseWeight->setChecked(true);
    rbUseOnly = NewNamed<QRadioButton>(page, "rbUseOnly");
    edtUseOnly = NewNamed<QLineEdit>(page, "edtUseOnly");
    edtUseOnly->setFont(GeneratorFixedFont());
    const char* checks[] = {"chkLower", "chkUpper", "chkNumbers", "chkSpecial", "chkAdditional"};
    const char* weights[] = {"trLower", "trUpper", "trNumbers", "trSpecial", "trAdditional"};
    auto* grid = new QGridLayout;
    // The names and the grid rows follow the class indexes, so row k, FWeightChecks[k] and
    // FWeights[k] belong to the same class, and the custom characters can be placed beside row
    // gcCustom.
    for (int k = 0; k < gcCount; ++k) {
        FWeightChecks[k] = Check(page, checks[k]);
        FWeights[k] = Spin(page, weights[k], 1, 100);
        // Set before the connection below, so the equal starting weights do not set off a
        // balancing while half of the boxes are still missing.
        FWeights[k]->setValue(20);
        grid->addWidget(FWeightChecks[k], k, 0);
        grid->addWidget(FWeights[k], k, 1);
        connect(FWeightChecks[k], &QCheckBox::clicked, this, &TfrmRandPass::ClassClick);
        // k is captured by value, so each box reports its own index as the one that was changed.
        connect(FWeights[k], &QSpinBox::valueChanged, this, [this, k] { WeightChange(k); });
    }
    edtAdditional = NewNamed<QLineEdit>(page, "edtAdditional");
    edtAdditional->setText(Q(kDefaultAdditionalText));
    grid->addWidget(edtAdditional, gcCustom, 2);
    grid->setColumnStretch(2, 1);
    chkForceAll = Check(page, "chkForceAll");
    chkNoConsequtive = Check(page, "chkNoConsequtive");
    chkCheckDictionary = Check(page, "chkCheckDictionary");
    lblLength2 = NewNamed<QLabel>(page, "lblLength2");
    seMaxLength2 = Spin(page, "seMaxLength2", 1, 256);
    seMaxLength2->setValue(24);
    chkExclude2 = Check(page, "chkExclude2");
    edtExcludeBad2 = NewNamed<QLineEdit>(page, "edtExcludeBad2");
    edtExcludeBad2->setFont(GeneratorFixedFont());
    edtExcludeBad2->setText(Q(kDefaultExcludeText));
    lblTemplate = NewNamed<QLabel>(page, "lblTemplate");
    cbTemplate = NewNamed<QComboBox>(page, "cbTemplate");
    btnDeleteTemplate = NewNamed<QPushButton>(page, "btnDeleteTemplate");
    btnSaveTemplate = NewNamed<QPushButton>(page, "btnSaveTemplate");
    edtPassword2 = NewNamed<TPasswordEditXP>(page, "edtPassword2");
    edtPassword2->setFont(GeneratorFixedFont());
    lblPQual2 = NewNamed<QLabel>(page, "lblPQual2");
    lblPQual2->setWordWrap(true);
    lblPQual2->setMinimumHeight(2 * lblPQual2->fontMetrics().height());
    Image5 = NewNamed<QLabel>(page, "Image5");
    Image5->setFixedHeight(12);
    Image5->setMinimumWidth(200);
    sbtnShowText2 = NewNamed<QToolButton>(page, "sbtnShowText2");
    btnCopyToClipboard2 = NewNamed<QPushButton>(page, "btnCopyToClipboard2");
    btnGenerate = NewNamed<QToolButton>(page, "btnGenerate");
    // The button itself generates; only its arrow opens the menu with the rounds.
    btnGenerate->setPopupMode(QToolButton::MenuButtonPopup);
    btnGenerate->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mnuRounds = new QMenu(btnGenerate);
    mnuRounds->setObjectName(QStringLiteral("mnuRounds"));
    for (int n : kRoundChoices) {
        QAction* a = mnuRounds->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRounds%1").arg(n));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, n] { FRounds = n; });
    }
    // A click toggles a checkable action by itself, so the ticks are set afresh from FRounds
    // whenever the menu opens. If a template brought 7 rounds, no item is ticked.
    connect(mnuRounds, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : mnuRounds->actions()) a->setChecked(a->objectName() == QStringLiteral("mnuRounds%1").arg(FRounds));
    });
    btnGenerate->setMenu(mnuRounds);

    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(lblTemplate);
    templateRow->addWidget(cbTemplate, 1);
    templateRow->addWidget(btnDeleteTemplate);
    templateRow->addWidget(btnSaveTemplate);
    auto* useOnlyRow = new QHBoxLayout;
    useOnlyRow->addWidget(rbUseOnly);
    useOnlyRow->addWidget(edtUseOnly, 1);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(lblLength2);
    lengthRow->addWidget(seMaxLength2);
    lengthRow->addStretch(1);
    auto* excludeRow = new QHBoxLayout;
    excludeRow->addWidget(chkExclude2);
    excludeRow->addWidget(edtExcludeBad2, 1);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(edtPassword2, 1);
    passwordRow->addWidget(sbtnShowText2);
    passwordRow->addWidget(btnCopyToClipboard2);
    passwordRow->addWidget(btnGenerate);
    auto* v = new QVBoxLayout(page);
    v->addLayout(templateRow);
    v->addWidget(rbUseWeight);
    v->addLayout(grid);
    v->addLayout(useOnlyRow);
    v->addWidget(chkForceAll);
    v->addWidget(chkNoConsequtive);
    v->addWidget(chkCheckDictionary);
    v->addLayout(excludeRow);
    v->addLayout(lengthRow);
    v->addStretch(1);
    v->addLayout(passwordRow);
    v->addWidget(Image5);
    v->addWidget(lblPQual2);

    connect(rbUseWeight, &QRadioButton::clicked, this, &TfrmRandPass::ModeClick);
    connect(rbUseOnly, &QRadioButton::clicked, this, &TfrmRandPass::ModeClick);
    connect(btnGenerate, &QToolButton::clicked, this, &TfrmRandPass::btnGenerateClick);
    connect(edtPassword2, &QLineEdit::textChanged, this, &TfrmRandPass::edtPassword2Change);
    connect(btnCopyToClipboard2, &QPushButton::clicked, this,
            [this] { PasswordToolsHost().CopyPassword(edtPassword2->GetText()); });
    connect(sbtnShowText2, &QToolButton::clicked, this, [this] { ToggleShow(edtPassword2, sbtnShowText2); });
    connect(btnSaveTemplate, &QPushButton::clicked, this, &TfrmRandPass::btnSaveTemplateClick);
    connect(btnDeleteTemplate, &QPushButton::clicked, this, &TfrmRandPass::btnDeleteTemplateClick);
    // activated comes only when the user picks a row. Code that calls setCurrentIndex has to call
    // ApplyTemplate itself, as Prepare and the save and delete handlers do.
    connect(cbTemplate, &QComboBox::activated, this, &TfrmRandPass::cbTemplateChange);
}

// Also puts back the texts that depend on the state: Show or Hide on the two eye buttons, where a
// mask of QChar(0) means the password is readable, and the copy caption of OK. The constructor
// calls this while the template box is still empty, hence the bound by count(); saved templates
// keep their own names.
void TfrmRandPass::RetranslateUi() {
    ApplyFormTexts(this, kPasswordGeneratorDialogTexts);
    PageControl->setTabText(0, kPasswordGeneratorDialogTexts("tsStandard"));
    PageControl->setTabText(1, kPasswordGeneratorDialogTexts("tsAdvanced"));
    for (QAction* a : mnuRounds->actions()) a->setText(kPasswordGeneratorDialogTexts(a->objectName().toStdString()));
    for (auto [edit, button] : {std::pair{edtPassword, sbtnShowText}, std::pair{edtPassword2, sbtnShowText2}})
        button->setText(kPasswordGeneratorDialogTexts(edit->PasswordCharXP() == QChar(0) ? "IDS_10" : "IDS_9"));
    for (int i = 0; i < std::min(3, cbTemplate->count()); ++i)
        cbTemplate->setItemText(i, kPasswordGeneratorDialogTexts(i == 0 ? "IDS_18" : i == 1 ? "IDS_19" : "IDS_20"));
    if (!FItem && btnOk->property("copyCaption").toBool()) btnOk->setText(kPasswordGeneratorDialogTexts("IDS_COPY"));
}

// Fills the controls from the settings, the database and the entry. The length follows the present
// password if it has at least 5 characters: one of 12 gives 12, one of 4 gives the remembered
// length.
void TfrmRandPass::Prepare() {
    // Standard page.
    MaxCharEd->setValue(FPassword.size() < 5 ? LengthPwdGenerator : static_cast<int>(FPassword.size()));
    chkLowercase->setChecked(LowerPwdGenerator);
    chkUpperCase->setChecked(UppercasePwdGenerator);
    chkBoxNumbers->setChecked(NumberPwdGenerator);
    chkSpecialChr->setChecked(SpecialPwdGenerator);
    chkExcludeBad->setChecked(ExcludeBadPwdGenerator);
    if (FDb) {
        chkSP->setVisible(FDb->PolicyForce);
        // Without an enforced policy the remembered tick is dropped too. With no database at all,
        // CheckSP keeps its value and the box stays hidden.
        if (!FDb->PolicyForce) CheckSP = false;
        const QChar mask = FDb->LastShowEditPass ? QChar(0) : QChar(u'*');
        edtPassword->SetPasswordCharXP(mask);
        edtPassword2->SetPasswordCharXP(mask);
    }
    if (!chkSP->isHidden()) {
        // setChecked does not emit clicked, so the handler that applies the minimum length and
        // locks the boxes is called directly.
        chkSP->setChecked(CheckSP);
        chkSPClick();
    }
    // Templates.
    FillTemplates();
    SelectTemplateAtStart();
    ApplyTemplate();
    if (!FItem) {
        // Without an entry, OK is labelled as copying to the clipboard. The property tells
        // RetranslateUi to restore this caption, which it would otherwise overwrite with the plain
        // one.
        btnOk->setProperty("copyCaption", true);
        btnOk->setText(kPasswordGeneratorDialogTexts("IDS_COPY"));
        btnOk->setMinimumWidth(btnOk->fontMetrics().horizontalAdvance(btnOk->text()) + 40);
    }
    // Pages.
    const bool beginner = Mode == 1;
    PageControl->setTabVisible(1, !beginner);
    PageControl->setCurrentIndex(beginner ? 0 : std::clamp(PwdGeneratorTab, 0, 1));
    RetranslateUi();
    UpdateButtons();
}

// The bar is painted here because its pixmap takes the size of Image5, which the layout has set by
// the time the dialog shows.
void TfrmRandPass::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    ApplyStandardOptions();
    EnableControls();
    lblPQual->clear();
    edtPassword2Change();
    MatrixGenerator->Start();
}

// To be called after the dialog was confirmed, while the form still exists. Returns the password
// of the page in front and remembers the settings of that page only.
QString TfrmRandPass::Accept() {
    PwdGeneratorTab = PageControl->currentIndex();
    if (PageControl->currentIndex() == 0) {
        LengthPwdGenerator = MaxCharEd->value();
        LowerPwdGenerator = chkLowercase->isChecked();
        UppercasePwdGenerator = chkUpperCase->isChecked();
        NumberPwdGenerator = chkBoxNumbers->isChecked();
        SpecialPwdGenerator = chkSpecialChr->isChecked();
        ExcludeBadPwdGenerator = chkExcludeBad->isChecked();
        if (!chkSP->isHidden()) CheckSP = chkSP->isChecked();
        return edtPassword->GetText();
    }
    const int index = cbTemplate->currentIndex();
    // Only the custom row writes the remembered options; defaults, deduced settings and saved
    // templates leave them as they were.
    if (index == tiCustomSettings) StoreRememberedOptions(OptionsFromControls(), FRounds);
    // The entry remembers the row number, and for a saved template its name as well, from which
    // SelectTemplateAtStart can choose the row next time.
    if (FItem && index >= 0) {
        FItem->RndType = index;
        if (index >= tiFirstSaved) FItem->SetRndCustom(cbTemplate->currentText().toStdString());
    }
    return edtPassword2->GetText();
}

// --- Standard page --------------------------------------------------------

void TfrmRandPass::ApplyStandardOptions() {
    // Hands the ticked classes to the matrix and starts the password over, since characters
    // collected so far may belong to a class that is now off.
    TCharTypes types = 0;
    if (chkLowercase->isChecked()) types |= CharTypeBit(ctLowerCase);
    if (chkUpperCase->isChecked()) types |= CharTypeBit(ctUpperCase);
    if (chkBoxNumbers->isChecked()) types |= CharTypeBit(ctNumbers);
    if (chkSpecialChr->isChecked()) types |= CharTypeBit(ctSpecials);
    if (chkExcludeBad->isChecked()) {
        types |= CharTypeBit(ctExcludeBad);
        // Emptied first, so that a character taken out of the field is no longer excluded. Blanks
        // at either end of the field do not count.
        MatrixGenerator->FBadChars.fill(false);
        for (QChar c : edtExcludeBad->text().trimmed()) MatrixGenerator->FBadChars[c.unicode() % 256] = true;
    }
    MatrixGenerator->SetCharTypes(types);
    edtPassword->SecureClear();
    edtPassword->SetText(QString());
    MatrixGenerator->Start();
    (void)MatrixGenerator->GetRandomChar(false);  // with no class on this stops the matrix
}

// Bits 0 to 3 of PolicySelectedGroups stand for lowercase, uppercase, numbers and special, in the
// order of boxes. A set bit ticks its box and locks it; a clear bit unticks it but leaves it free.
// With the value 5, lowercase and numbers are locked on, and the other two can be chosen.
void TfrmRandPass::chkSPClick() {
    if (!FDb) return;
    QCheckBox* boxes[] = {chkLowercase, chkUpperCase, chkBoxNumbers, chkSpecialChr};
    if (chkSP->isChecked()) {
        // QSpinBox raises its value with the minimum: at a policy minimum of 12, a length of 8
        // becomes 12.
        MaxCharEd->setMinimum(std::max(1, FDb->PolicyMinLength));
        for (int bit = 0; bit < 4; ++bit) {
            const bool set = FDb->PolicySelectedGroups & (1 << bit);
            boxes[bit]->setChecked(set);
            boxes[bit]->setEnabled(!set);
        }
    } else {
        // Lifting the policy frees the boxes and the length but keeps the present ticks and value.
        MaxCharEd->setMinimum(1);
        for (QCheckBox* b : boxes) b->setEnabled(true);
    }
    ApplyStandardOptions();
}

// The correcting setValue emits valueChanged and enters this method again; the inner call finds
// the length high enough, so it ends there.
void TfrmRandPass::MaxCharEdChange() {
    if (FDb && chkSP->isChecked() && FDb->PolicyForce &&
        MaxCharEd->value() < FDb->PolicyMinLength)
        MaxCharEd->setValue(FDb->PolicyMinLength);
    UpdateButtons();
}

// Adds at most one character per mouse move until the chosen length is reached, after a short
// pause drawn from FRandom.
void TfrmRandPass::MatrixMouseMove() {
    if (Moving || edtPassword->GetText().size() >= MaxCharEd->value()) return;
    // The loop below handles events, further mouse moves among them, and those would enter this
    // method again. While Moving is set they return at once; the destructor of clear resets it on
    // each way out, also when no character was drawn.
    Moving = true;
    struct TClear {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{Moving};
    QElapsedTimer wait;
    wait.start();
    const qint64 ms = FRandom.Uniform(0, 9);
    while (wait.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const QChar c = MatrixGenerator->GetRandomChar(false);
    // A null character means that the matrix had nothing to give, so the password stays as it is.
    if (c.isNull()) return;
    MatrixGenerator->AddUsedChar(c);
    edtPassword->SetText(edtPassword->GetText() + c);
}

// Only the text of the estimate is used here; the score is needed as an argument but has no bar on
// this page.
void TfrmRandPass::edtPasswordChange() {
    int score = 0;
    lblPQual->setText(dmStorage ? dmStorage->EstimatePasswordString(edtPassword->GetText(), score) : QString());
    UpdateButtons();
}

void TfrmRandPass::btnClearClick() {
    edtPassword->SecureClear();
    edtPassword->SetText(QString());
    // Sets up the classes and starts the matrix again, so collecting can go on right after the
    // clearing.
    ApplyStandardOptions();
}

// --- Advanced page --------------------------------------------------------

TGeneratorOptions TfrmRandPass::OptionsFromControls() const {
    TGeneratorOptions o;
    o.UseOnlyChars = rbUseOnly->isChecked();
    o.UseOnlyText = U16(edtUseOnly->text());
    for (int k = 0; k < gcCount; ++k) {
        o.Classes[k] = FWeightChecks[k]->isChecked();
        o.Weights[k] = FWeights[k]->value();
    }
    o.AdditionalText = U16(edtAdditional->text());
    o.ForceAll = chkForceAll->isChecked();
    o.Exclude = chkExclude2->isChecked();
    o.ExcludeChars = U16(edtExcludeBad2->text());
    o.NoConsecutive = chkNoConsequtive->isChecked();
    o.CheckDictionary = chkCheckDictionary->isChecked();
    o.Length = seMaxLength2->value();
    // No control shows the rounds; FRounds alone holds them, set by the menu or by
    // OptionsToControls.
    o.Rounds = FRounds;
    return o;
}

// The reverse of OptionsFromControls. Numbers are forced into the range of their control, so a
// weight of 0 becomes 1 and a length of 300 becomes 256.
void TfrmRandPass::OptionsToControls(const TGeneratorOptions& o) {
    // Each setValue below would otherwise run WeightChange and balance the weights while only some
    // of them are loaded. The old state is put back instead of false, because ApplyTemplate calls
    // this with the flag already set.
    const bool weighting = FWeighting;
    FWeighting = true;
    rbUseOnly->setChecked(o.UseOnlyChars);
    rbUseWeight->setChecked(!o.UseOnlyChars);
    edtUseOnly->setText(Q(o.UseOnlyText));
    for (int k = 0; k < gcCount; ++k) {
        FWeightChecks[k]->setChecked(o.Classes[k]);
        FWeights[k]->setValue(std::clamp(o.Weights[k], 1, 100));
    }
    edtAdditional->setText(Q(o.AdditionalText));
    chkForceAll->setChecked(o.ForceAll);
    chkExclude2->setChecked(o.Exclude);
    edtExcludeBad2->setText(Q(o.ExcludeChars));
    chkNoConsequtive->setChecked(o.NoConsecutive);
    chkCheckDictionary->setChecked(o.CheckDictionary);
    seMaxLength2->setValue(std::clamp(o.Length, 1, 256));
    FRounds = std::clamp(o.Rounds, 1, 100);
    FWeighting = weighting;
}

// Runs when the user moves one weight, with its index, or with -1 when a class or the mode was
// switched and no weight has precedence.
void TfrmRandPass::WeightChange(int changed) {
    if (FWeighting) return;
    // Writing the balanced weights back emits valueChanged for each one that differs; the flag
    // makes those nested calls return at once.
    FWeighting = true;
    std::array<int, gcCount> w{};
    std::array<bool, gcCount> on{};
    for (int k = 0; k < gcCount; ++k) {
        w[k] = FWeights[k]->value();
        on[k] = FWeightChecks[k]->isChecked();
    }
    RebalanceWeights(w, on, changed);
    for (int k = 0; k < gcCount; ++k) FWeights[k]->setValue(w[k]);
    FWeighting = false;
}

// The class boxes, weights, custom characters and the "each type" option only apply to the
// weighted mode, the single character field only to the other. A weight also needs its class
// ticked. Length and exclusions stay available in both.
void TfrmRandPass::EnableControls() {
    const bool weighted = rbUseWeight->isChecked();
    for (int k = 0; k < gcCount; ++k) {
        FWeightChecks[k]->setEnabled(weighted);
        FWeights[k]->setEnabled(weighted && FWeightChecks[k]->isChecked());
    }
    edtAdditional->setEnabled(weighted && FWeightChecks[gcCustom]->isChecked());
    chkForceAll->setEnabled(weighted);
    edtUseOnly->setEnabled(!weighted);
}

// The fields are enabled first, then the weights are balanced over the classes now ticked.
void TfrmRandPass::ClassClick() {
    EnableControls();
    WeightChange(-1);
}

void TfrmRandPass::ModeClick() { ClassClick(); }

// Generates from what the controls show, so changes made after choosing a template count. A
// failure leaves the old password in the field and shows a message.
void TfrmRandPass::btnGenerateClick() {
    btnGenerate->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs at the end of the method whichever way it is left, so the wait cursor and the disabled
    // button cannot remain after an exception. As a local class of a member function it may use
    // the form's private members.
    struct TRestore {
        TfrmRandPass* Form;
        ~TRestore() {
            QApplication::restoreOverrideCursor();
            Form->btnGenerate->setEnabled(true);
            Form->UpdateButtons();
        }
    } restore{this};
    const int index = cbTemplate->currentIndex();
    // The chosen row is recorded before the generation starts. For the fixed rows the entry's
    // template name is emptied, so that no name of an earlier saved template is left beside the
    // new number.
    if (index >= 0) {
        LastRndTemplate = cbTemplate->currentText().toStdString();
        if (FItem) {
            FItem->RndType = index;
            FItem->SetRndCustom(index >= tiFirstSaved ? cbTemplate->currentText().toStdString() : std::string());
        }
    }
    try {
        std::u16string best = GenerateBestPassword(OptionsFromControls(), FRandom, HasDictionaryWord, Rate);
        edtPassword2->SetText(Q(best));
        // The field has its own text by now; this working copy is overwritten.
        SecureZero(best.data(), best.size() * sizeof(char16_t));
    } catch (const EGeneratorError& e) {
        // Puts the focus where the user can mend the cause: missing characters belong to the field
        // of the active mode, while too few different characters concern the "use only" field. The
        // id then picks the second line of the message.
        if (e.Id == std::string("IDS_1")) (rbUseOnly->isChecked() ? edtUseOnly : edtAdditional)->setFocus();
        if (e.Id == std::string("IDS_2") || e.Id == std::string("IDS_3")) edtUseOnly->setFocus();
        QMessageBox::warning(QApplication::activeWindow(), windowTitle(), kPasswordGeneratorDialogTexts("IDS_12") + u'\n' + kPasswordGeneratorDialogTexts(e.Id));
    } catch (const std::exception& e) {
        QMessageBox::warning(QApplication::activeWindow(), windowTitle(),
                             kPasswordGeneratorDialogTexts("IDS_12") + u'\n' + QString::fromUtf8(e.what()));
    }
}

// Runs for typed text as well as for a generated password, so text, bar and buttons follow both.
void TfrmRandPass::edtPassword2Change() {
    int score = 0;
    lblPQual2->setText(dmStorage ? dmStorage->EstimatePasswordString(edtPassword2->GetText(), score) : QString());
    // dmStorage delivers text and score together. Without it the text stays empty, but the bar
    // still gets a score from Rate.
    if (!dmStorage) {
        TWiped p(edtPassword2->GetText());
        score = Rate(p.Text);
    }
    PaintQualityBar(Image5, score);
    UpdateButtons();
}

// The pages differ in strictness. On the first, a password has to be non-empty and must pass a
// further check before OK and Copy are enabled; on the second, non-empty is enough.
void TfrmRandPass::UpdateButtons() {
    if (PageControl->currentIndex() == 0) {
        const QString p = edtPassword->GetText();
        bool ok = !p.isEmpty();
        if (ok) {
            const QByteArray utf8 = p.toUtf8();
            std::string word;
            bool ignore = false;
            // With the policy box on, the database's policy decides; otherwise the password must
            // not contain a dictionary word. The word found is part of the password and is
            // overwritten afterwards.
            if (!chkSP->isHidden() && chkSP->isChecked())
                ok = MainWindow().CheckPasswordAgainstPolicy(std::string_view(utf8.constData(), utf8.size()), false,
                                                             ignore, true);
            else
                ok = !EntryTools().FindDictionaryWord(std::string_view(utf8.constData(), utf8.size()), word);
            SecureZero(word);
        }
        btnOk->setEnabled(ok);
        btnCopyToClipboard->setEnabled(ok);
        btnClear->setEnabled(!p.isEmpty());
    } else {
        const bool ok = !edtPassword2->GetText().isEmpty();
        btnOk->setEnabled(ok);
        btnCopyToClipboard2->setEnabled(ok);
    }
    // The first rows of the list are fixed; only saved templates can be deleted.
    btnDeleteTemplate->setEnabled(cbTemplate->currentIndex() >= tiFirstSaved);
}

// The button names the next action: once the mask is off it offers to hide, otherwise to show.
void TfrmRandPass::ToggleShow(TPasswordEditXP* edit, QToolButton* button) {
    edit->SetPasswordCharXP(edit->PasswordCharXP() == QChar(0) ? QChar(u'*') : QChar(0));
    button->setText(kPasswordGeneratorDialogTexts(edit->PasswordCharXP() == QChar(0) ? "IDS_10" : "IDS_9"));
}

// --- Templates ------------------------------------------------------------

void TfrmRandPass::FillTemplates() {
    // The three fixed rows have to stand in the order custom, defaults, deduce, because the ti
    // constants and RetranslateUi go by position. Refilling loses the selection, so callers choose
    // a row afterwards, and FSaved is renewed together with the rows so that both always match.
    cbTemplate->clear();
    cbTemplate->addItem(kPasswordGeneratorDialogTexts("IDS_18"));
    cbTemplate->addItem(kPasswordGeneratorDialogTexts("IDS_19"));
    cbTemplate->addItem(kPasswordGeneratorDialogTexts("IDS_20"));
    FSaved = SavedTemplates(FDb);
    for (TGenTemplate* t : FSaved) cbTemplate->addItem(QString::fromStdString(t->TemplateName));
}

void TfrmRandPass::SelectTemplateAtStart() {
    std::vector<std::string> names;
    for (int i = 0; i < cbTemplate->count(); ++i) names.push_back(cbTemplate->itemText(i).toStdString());
    // The nv:: is needed: inside the class the plain name means this method, which takes no
    // arguments.
    const int index = nv::SelectTemplateAtStart(names, FItem != nullptr, FItem ? FItem->RndType : 0,
                                                FItem ? FItem->RndCustom() : std::string(), LastRndTemplate,
                                                FPassword.isEmpty());
    cbTemplate->setCurrentIndex(index);
}

// Null for the fixed rows and for no selection, as the difference is then negative. Row
// tiFirstSaved + 1 gives FSaved[1].
TGenTemplate* TfrmRandPass::SelectedSavedTemplate() const {
    const int index = cbTemplate->currentIndex() - tiFirstSaved;
    return index >= 0 && index < static_cast<int>(FSaved.size()) ? FSaved[static_cast<size_t>(index)] : nullptr;
}

void TfrmRandPass::cbTemplateChange() {
    ApplyTemplate();
    UpdateButtons();
}

// Loads the settings of the chosen row into the controls. The flag keeps the weights exactly as
// the template has them; without it, each one set would shift the others.
void TfrmRandPass::ApplyTemplate() {
    if (FWeighting) return;
    FWeighting = true;
    const int index = cbTemplate->currentIndex();
    // Starts from what the controls show, so options that a branch leaves alone keep their present
    // value.
    TGeneratorOptions o = OptionsFromControls();
    if (index == tiCustomSettings) {
        o = RememberedOptions();
    } else if (index == tiDefaults) {
        o = DefaultGeneratorOptions(U16(QString::fromStdString(UseOnlyCharsPwdGenerator)));
    } else if (index == tiDeduce) {
        // For a password that is not blank, the remembered "use only" characters are put in before
        // DeduceOptions works on the record.
        TWiped p(FPassword);
        if (!TrimText(p.Text).empty()) o.UseOnlyText = U16(QString::fromStdString(UseOnlyCharsPwdGenerator));
        DeduceOptions(p.Text, o, HasDictionaryWord);
    } else if (TGenTemplate* t = SelectedSavedTemplate()) {
        TemplateToOptions(*t, o);
    }
    if (index >= 0) OptionsToControls(o);
    // The new settings may have switched the mode or the classes, so the enabled state has to
    // follow.
    EnableControls();
    FWeighting = false;
    btnDeleteTemplate->setEnabled(index >= tiFirstSaved);
}

// Saves the present controls under a name the user chooses, by default that of the selected
// template. An existing template of that name is overwritten.
void TfrmRandPass::btnSaveTemplateClick() {
    QString name = SelectedSavedTemplate() ? cbTemplate->currentText() : QString();
    std::vector<QString> names;
    for (TGenTemplate* t : FSaved) names.push_back(QString::fromStdString(t->TemplateName));
    if (!ShowSaveTemplateDialog(names, name)) return;
    const std::string n = name.toStdString();
    const bool toDatabase = FDb && !ServerDatabaseOpen(FDb);
    TGenTemplate* t = nullptr;
    // The database is searched first, then the settings container, so a name known in either place
    // is updated there and not added a second time. Only an unknown name makes a new template, in
    // the database where allowed, else in the settings container.
    if (toDatabase) t = FDb->GenTemplates.Find(n);
    if (!t && SettingsContainer) t = SettingsContainer->GenTemplates.Find(n);
    if (!t) {
        if (toDatabase)
            t = &FDb->GenTemplates.Add();
        else if (SettingsContainer)
            t = &SettingsContainer->GenTemplates.Add();
        else
            return;
        t->TemplateName = n;
    }
    OptionsToTemplate(OptionsFromControls(), *t);
    t->Rounds = FRounds;
    // The new template has neither a row nor a place in FSaved until the list is refilled. The
    // refill drops the selection, so the saved name is looked up again among the saved rows.
    FillTemplates();
    for (int i = tiFirstSaved; i < cbTemplate->count(); ++i)
        if (AnsiSameText(cbTemplate->itemText(i).toStdString(), n)) {
            cbTemplate->setCurrentIndex(i);
            break;
        }
    ApplyTemplate();
    if (FDb) PasswordToolsHost().SetModified();
    UpdateButtons();
}

// Asks first, with No as the default answer, and does nothing on a fixed row.
void TfrmRandPass::btnDeleteTemplateClick() {
    TGenTemplate* t = SelectedSavedTemplate();
    if (!t) return;
    if (QMessageBox::question(this, windowTitle(), kPasswordGeneratorDialogTexts("IDS_5"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    // Going through the template's own collection works for both the database and the settings
    // container. FSaved still holds the deleted template after this, so FillTemplates has to
    // follow before anything looks at the selection.
    if (TCollection* owner = t->Collection()) owner->Delete(t->Index());
    FillTemplates();
    // Falls back to the custom settings, whose values ApplyTemplate then loads from the remembered
    // options.
    cbTemplate->setCurrentIndex(tiCustomSettings);
    ApplyTemplate();
    if (FDb) PasswordToolsHost().SetModified();
    UpdateButtons();
}

// --- Routines -------------------------------------------------------------

bool ShowPasswordGenerator(TPassFile* db, QString& password, TInfo2Item* item, IRandomSource& random) {
    TModalDialogScope modal;
    TfrmRandPass frm(DialogParent(), db, password, item, random);
    // Prepare needs the finished controls and has to come before exec, and Accept reads them while
    // frm still lives. On cancel the caller's password is left untouched.
    frm.Prepare();
    if (frm.exec() != QDialog::Accepted) return false;
    password = frm.Accept();
    return true;
}

// The usual entry point, which draws from SecureRandom; the longer form lets the caller supply the
// source.
bool ShowPasswordGenerator(TPassFile* db, QString& password, TInfo2Item* item) {
    return ShowPasswordGenerator(db, password, item, SecureRandom());
}

TfrmSaveTemplate::TfrmSaveTemplate(QWidget* parent, const std::vector<QString>& names, const QString& name)
    : TForm(parent) {
    setObjectName(QStringLiteral("frmSaveTemplate"));
    Label1 = NewNamed<QLabel>(this, "Label1");
    cbTemplate = NewNamed<QComboBox>(this, "cbTemplate");
    cbTemplate->setEditable(true);
    for (const QString& n : names) cbTemplate->addItem(n);
    // The first item added to an empty combo box becomes current, so without the lines below the
    // dialog would propose the first template even when no name was given. A name not in the list
    // goes into the edit field as free text.
    const int at = cbTemplate->findText(name);
    if (at >= 0)
        cbTemplate->setCurrentIndex(at);
    else
        cbTemplate->setEditText(name);
    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(cbTemplate);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Reports typed text and picked rows alike, so OK follows both.
    connect(cbTemplate, &QComboBox::editTextChanged, this, &TfrmSaveTemplate::UpdateButtons);
    RetranslateUi();
    UpdateButtons();
    FitToContents(QSize(340, 120), false);
}

// Blanks at the ends are cut, so "  Mail " becomes "Mail", and a name of blanks only counts as
// empty and keeps OK disabled.
QString TfrmSaveTemplate::Name() const { return cbTemplate->currentText().trimmed(); }

void TfrmSaveTemplate::RetranslateUi() { ApplyFormTexts(this, kSaveTexts); }

void TfrmSaveTemplate::UpdateButtons() { btnOK->setEnabled(!Name().isEmpty()); }

// name is the proposal on the way in and the trimmed choice on the way out; on cancel it is not
// changed.
bool ShowSaveTemplateDialog(const std::vector<QString>& names, QString& name) {
    TModalDialogScope modal;
    TfrmSaveTemplate frm(DialogParent(), names, name);
    if (frm.exec() != QDialog::Accepted) return false;
    name = frm.Name();
    return true;
}

}  // namespace nv
