/*
 * Leads through three pages that prove the current authentication, take the new one and finish
 * with description and hint, then derives the new key. The calls go Init, exec(), ApplyTo; apart
 * from a temporary switch of header fields, the caller's record and database keep their values
 * until ApplyTo, so cancelling needs no undo. Each Next runs its page's step through GoForward,
 * which answers 1 to move on or 0 to stay. For an ftPSWE file Finish also writes a complete
 * container beside the old one, which CommitAuthenticationChange later puts in place before it
 * runs the caller's save.
 */
#include "locations/ChangePass.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WidgetUtilities.h"
#include "locations/AskPassword.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/ExtKeyGenerator.h"

namespace nv {

namespace {

// Keys that name a widget or action repeat its object name from the constructor. The
// authentication names are looked up through kChangePassAuthIds and the IDS_ ones by the button
// and keyboard-link code.
const TFormTexts kChangePassTexts("TfrmChangePass", {
    {"Caption", "Change authentication settings"},
    {"lblHeadline1", "Change authentication settings"},
    {"lblInfo1", "Please enter the current master password and/or key file:"},
    {"labPassword", "Old master password:"},
    {"Label2", "Old key file:"},
    {"lblHeadline2", "New authentication settings"},
    {"lblInfo2", "Specify how the database should be protected from now:"},
    {"Label4", "Authentication by:"},
    {"atPasswordOnly", "Master password"},
    {"atPasswordAndExtKey", "Master password and key file"},
    {"atExtKeyOnly", "Key file"},
    {"labNewPassword", "New master password:"},
    {"labRetypeNew", "Confirm master password:"},
    {"lblExtKeyFile", "New key file:"},
    {"btnExtKeyGenerate.Hint", "Generate key file"},
    {"btnExtKeyFile.Hint", "Open key file"},
    {"btnExtKeyFileOld.Hint", "Open key file"},
    {"sbOldEye.Hint", "Show/Hide Password"},
    {"sbNewEye.Hint", "Show/Hide Password"},
    {"edbRetypeNewRightButton.Hint", "Generate master password"},
    {"chkAdvancedEncryption", "Advanced encryption"},
    {"lblHeadline3", "Wizard completed"},
    {"lblInfo3", "Enter a description of the file and a hint for the password."},
    {"labListComments", "Database description:"},
    {"Label1", "Hint:"},
    {"lblFinish", "Click &Finish to close the wizard."},
    {"btnBack", "< &Back"},
    {"btnCancel", "Cancel"},
    {"IDS_1", "&Finish"},
    {"IDS_2", "&Next >"},
    {"IDS_5", "Hide virtual keyboard"},
    {"IDS_6", "Show virtual keyboard"},
    {"OpenKeyDialog.Filter", "Key files (*.nvk)|*.nvk|All Files (*.*)|*.*"},
    {"txtInvalExtKey", "The new key file is invalid."},
    {"txtInvalLAK", "Incorrect old master password and/or external key file."},
    {"txtNoSignIn", "The account that protects this database is not signed in here."},
    {"txtNoPassword", "Please enter a password."},
    {"txtLAKRetype", "The entered new passwords do not coincide."},
    {"txtDocumentsError", "Error saving the documents storage."},
});

// The order is a contract: the combo's index is cast to TAuthenticationType in Finish and the
// other way round in Init, so 0, 1 and 2 have to stay password, both and key file.
const char* const kChangePassAuthIds[] = {"atPasswordOnly", "atPasswordAndExtKey", "atExtKeyOnly"};

// The path is read from the edit line, so NoInsert keeps Enter from adding it to the list; the
// fixed length stops a long path from widening the page.
QComboBox* NewKeyCombo(QWidget* parent, const char* name) {
    auto* c = NewNamed<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QToolButton* NewButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = NewNamed<QToolButton>(parent, name);
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

QLabel* NewHeadline(QWidget* parent, const char* name) {
    auto* l = NewNamed<QLabel>(parent, name);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

// The database's header values set to the record's for the lifetime of the scope.
class THeaderScope {
public:
    // The initialiser list saves the old values before the body overwrites them; db has to outlive
    // the scope.
    THeaderScope(TPassFile& db, const TCurFile& file)
        : FDb(db), FAuth(db.AuthType), FEnc(db.EncType), FKdf(db.KDFType), FIterations(db.KDFIterations) {
        db.AuthType = file.AuthType;
        db.EncType = file.EncType;
        db.KDFType = file.KDFType;
        db.KDFIterations = file.KDFIterations;
    }
    // Runs on an exception as well, so a failed write cannot leave the new settings in the open
    // database.
    ~THeaderScope() {
        FDb.AuthType = FAuth;
        FDb.EncType = FEnc;
        FDb.KDFType = FKdf;
        FDb.KDFIterations = FIterations;
    }
    // A copy would restore the values a second time, at some later moment.
    THeaderScope(const THeaderScope&) = delete;
    THeaderScope& operator=(const THeaderScope&) = delete;

private:
    TPassFile& FDb;
    TAuthenticationType FAuth;
    TEncryptionType FEnc;
    TKDFType FKdf;
    int32_t FIterations;
};

}  // namespace

TfrmChangePass::TfrmChangePass(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmChangePass"));
    PageControl = NewNamed<QStackedWidget>(this, "PageControl");

    ts1 = NewNamed<QWidget>(PageControl, "ts1");
    {
        auto* g = new QGridLayout(ts1);
        g->setContentsMargins(16, 8, 16, 4);
        g->setColumnStretch(1, 1);
        lblHeadline1 = NewHeadline(ts1, "lblHeadline1");
        lblInfo1 = NewNamed<QLabel>(ts1, "lblInfo1");
        lblInfo1->setWordWrap(true);
        labPassword = NewNamed<QLabel>(ts1, "labPassword");
        edbOldPassword = NewNamed<TPasswordEditXP>(ts1, "edbOldPassword");
        edbOldPassword->SetPasswordCharXP(u'*');
        labPassword->setBuddy(edbOldPassword);
        sbOldEye = NewNamed<QToolButton>(ts1, "sbOldEye");
        sbOldEye->setFocusPolicy(Qt::NoFocus);
        Label2 = NewNamed<QLabel>(ts1, "Label2");
        cbExtKeyFileOld = NewKeyCombo(ts1, "cbExtKeyFileOld");
        Label2->setBuddy(cbExtKeyFileOld);
        btnExtKeyFileOld = NewButton(ts1, "btnExtKeyFileOld", QStyle::SP_DirOpenIcon);
        int row = 0;
        g->addWidget(lblHeadline1, row++, 0, 1, 3);
        g->addWidget(lblInfo1, row++, 0, 1, 3);
        g->addWidget(labPassword, row, 0);
        g->addWidget(edbOldPassword, row, 1);
        g->addWidget(sbOldEye, row++, 2);
        g->addWidget(Label2, row, 0);
        g->addWidget(cbExtKeyFileOld, row, 1);
        g->addWidget(btnExtKeyFileOld, row++, 2);
        g->setRowStretch(row, 1);
    }
    ts2 = NewNamed<QWidget>(PageControl, "ts2");
    {
        auto* g = new QGridLayout(ts2);
        g->setContentsMargins(16, 8, 16, 4);
        g->setColumnStretch(1, 1);
        lblHeadline2 = NewHeadline(ts2, "lblHeadline2");
        lblInfo2 = NewNamed<QLabel>(ts2, "lblInfo2");
        lblInfo2->setWordWrap(true);
        Label4 = NewNamed<QLabel>(ts2, "Label4");
        cbAuthenticationType = NewNamed<QComboBox>(ts2, "cbAuthenticationType");
        // Empty entries give the combo valid indexes at once; RetranslateUi fills in the texts.
        for (int i = 0; i < 3; ++i) cbAuthenticationType->addItem(QString());
        Label4->setBuddy(cbAuthenticationType);
        labNewPassword = NewNamed<QLabel>(ts2, "labNewPassword");
        edbNewPassword = NewNamed<TPasswordEditXP>(ts2, "edbNewPassword");
        edbNewPassword->SetPasswordCharXP(u'*');
        labNewPassword->setBuddy(edbNewPassword);
        sbNewEye = NewNamed<QToolButton>(ts2, "sbNewEye");
        sbNewEye->setFocusPolicy(Qt::NoFocus);
        labRetypeNew = NewNamed<QLabel>(ts2, "labRetypeNew");
        edbRetypeNew = NewNamed<TPasswordEditXP>(ts2, "edbRetypeNew");
        edbRetypeNew->SetPasswordCharXP(u'*');
        labRetypeNew->setBuddy(edbRetypeNew);
        // The button exists only if the hook is set when the dialog is built; setting it later
        // does not add one.
        if (DatabaseDialogHooks().EasyPasswordGenerator) {
            QAction* easy = edbRetypeNew->addAction(style()->standardIcon(QStyle::SP_BrowserReload),
                                                    QLineEdit::TrailingPosition);
            easy->setObjectName(QStringLiteral("edbRetypeNewRightButton"));
            connect(easy, &QAction::triggered, this, &TfrmChangePass::edbRetypeNewRightButtonClick);
        }
        lblExtKeyFile = NewNamed<QLabel>(ts2, "lblExtKeyFile");
        cbExtKeyFile = NewKeyCombo(ts2, "cbExtKeyFile");
        lblExtKeyFile->setBuddy(cbExtKeyFile);
        btnExtKeyGenerate = NewButton(ts2, "btnExtKeyGenerate", QStyle::SP_FileDialogNewFolder);
        btnExtKeyFile = NewButton(ts2, "btnExtKeyFile", QStyle::SP_DirOpenIcon);
        chkAdvancedEncryption = NewNamed<QCheckBox>(ts2, "chkAdvancedEncryption");
        // Every new key gets the strong key derivation and cipher; the box only tells so.
        chkAdvancedEncryption->setChecked(true);
        chkAdvancedEncryption->setEnabled(false);
        Image1 = NewNamed<QProgressBar>(ts2, "Image1");
        Image1->setRange(0, 100);
        Image1->setValue(0);
        Image1->setTextVisible(false);
        Image1->setFixedHeight(8);
        Image2 = NewNamed<QLabel>(ts2, "Image2");
        Image2->setFixedSize(16, 16);
        lblSecsToCrack = NewNamed<QLabel>(ts2, "lblSecsToCrack");
        lblSecsToCrack->setWordWrap(true);
        auto* keyButtons = new QHBoxLayout;
        keyButtons->setSpacing(2);
        keyButtons->addWidget(btnExtKeyGenerate);
        keyButtons->addWidget(btnExtKeyFile);
        auto* strength = new QHBoxLayout;
        strength->addWidget(Image2);
        strength->addWidget(Image1, 1);
        int row = 0;
        g->addWidget(lblHeadline2, row++, 0, 1, 3);
        g->addWidget(lblInfo2, row++, 0, 1, 3);
        g->addWidget(Label4, row, 0);
        g->addWidget(cbAuthenticationType, row++, 1);
        g->addWidget(labNewPassword, row, 0);
        g->addWidget(edbNewPassword, row, 1);
        g->addWidget(sbNewEye, row++, 2);
        g->addWidget(labRetypeNew, row, 0);
        g->addWidget(edbRetypeNew, row++, 1);
        g->addLayout(strength, row++, 1);
        g->addWidget(lblSecsToCrack, row++, 1, 1, 2);
        g->addWidget(lblExtKeyFile, row, 0);
        g->addWidget(cbExtKeyFile, row, 1);
        g->addLayout(keyButtons, row++, 2);
        g->addWidget(chkAdvancedEncryption, row++, 1, 1, 2);
        g->setRowStretch(row, 1);
    }
    ts3 = NewNamed<QWidget>(PageControl, "ts3");
    {
        auto* g = new QGridLayout(ts3);
        g->setContentsMargins(16, 8, 16, 4);
        g->setColumnStretch(1, 1);
        lblHeadline3 = NewHeadline(ts3, "lblHeadline3");
        lblInfo3 = NewNamed<QLabel>(ts3, "lblInfo3");
        lblInfo3->setWordWrap(true);
        labListComments = NewNamed<QLabel>(ts3, "labListComments");
        memComments = NewNamed<QPlainTextEdit>(ts3, "memComments");
        memComments->setTabChangesFocus(true);
        memComments->setFixedHeight(56);
        Label1 = NewNamed<QLabel>(ts3, "Label1");
        memHint = NewNamed<QPlainTextEdit>(ts3, "memHint");
        memHint->setTabChangesFocus(true);
        memHint->setFixedHeight(56);
        lblFinish = NewNamed<QLabel>(ts3, "lblFinish");
        lblFinish->setTextFormat(Qt::PlainText);
        int row = 0;
        g->addWidget(lblHeadline3, row++, 0, 1, 2);
        g->addWidget(lblInfo3, row++, 0, 1, 2);
        g->addWidget(labListComments, row, 0, Qt::AlignTop);
        g->addWidget(memComments, row++, 1);
        g->addWidget(Label1, row, 0, Qt::AlignTop);
        g->addWidget(memHint, row++, 1);
        g->addWidget(lblFinish, row++, 0, 1, 2);
        g->setRowStretch(row, 1);
    }
    PageControl->addWidget(ts1);
    PageControl->addWidget(ts2);
    PageControl->addWidget(ts3);

    auto* bottom = new QWidget(this);
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(16, 8, 16, 12);
    lblVKbd = NewNamed<QLabel>(bottom, "lblVKbd");
    FKeyboard = new TVirtualKeyboardSwitch(this);
    FKeyboard->BindLink(lblVKbd, [](bool shown) { return kChangePassTexts(shown ? "IDS_5" : "IDS_6"); });
    btnBack = NewNamed<QPushButton>(bottom, "btnBack");
    btnNext = NewNamed<QPushButton>(bottom, "btnNext");
    btnNext->setDefault(true);
    btnCancel = NewNamed<QPushButton>(bottom, "btnCancel");
    h->addWidget(lblVKbd);
    h->addStretch(1);
    h->addWidget(btnBack);
    h->addWidget(btnNext);
    h->addWidget(btnCancel);
    FormLayout()->addWidget(PageControl, 1);
    FormLayout()->addWidget(bottom);

    connect(btnNext, &QPushButton::clicked, this, &TfrmChangePass::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmChangePass::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmChangePass::reject);
    // Connected only now because the first addItem moves the index from -1 to 0 and emits the
    // signal, at a time when the widgets the handler enables did not exist yet.
    connect(cbAuthenticationType, &QComboBox::currentIndexChanged, this, &TfrmChangePass::cbAuthenticationTypeChange);
    connect(edbNewPassword, &QLineEdit::textChanged, this, &TfrmChangePass::edbNewPasswordChange);
    connect(sbOldEye, &QToolButton::clicked, this, &TfrmChangePass::sbOldEyeClick);
    connect(sbNewEye, &QToolButton::clicked, this, &TfrmChangePass::sbNewEyeClick);
    connect(btnExtKeyFileOld, &QToolButton::clicked, this, &TfrmChangePass::btnExtKeyFileOldClick);
    connect(btnExtKeyFile, &QToolButton::clicked, this, &TfrmChangePass::btnExtKeyFileClick);
    connect(btnExtKeyGenerate, &QToolButton::clicked, this, &TfrmChangePass::btnExtKeyGenerateClick);
    connect(PageControl, &QStackedWidget::currentChanged, this, &TfrmChangePass::UpdateActions);
    for (QToolButton* eye : {sbOldEye, sbNewEye}) {
        // Tag 1 stands for masked, as the fields were set up; the eye handlers read it to decide
        // the next state.
        eye->setProperty("Tag", 1);
        if (dmStorage) dmStorage->UpdateEyeToolButton(eye);
    }
    lblSecsToCrack->clear();
    RetranslateUi();
    UpdateActions();
}

// Wipes the new key file's key and the keys in both copies of the record, whether the wizard was
// finished or cancelled.
TfrmChangePass::~TfrmChangePass() {
    DropExtKey();
    ClearKey(FCurFile.Key);
    ClearKey(FNewFile.Key);
}

void TfrmChangePass::RetranslateUi() {
    ApplyFormTexts(this, kChangePassTexts);
    // setItemText leaves the current index alone, so a chosen type survives a change of texts.
    for (int i = 0; i < 3; ++i) cbAuthenticationType->setItemText(i, kChangePassTexts(kChangePassAuthIds[i]));
    FKeyboard->UpdateLink();
    UpdateActions();
    FitToContents(QSize(470, 360), false);
}

// Keeps pointers to database and content, so both have to outlive the dialog. content is the one
// written into a new container, and database receives the description, hint and history in
// ApplyTo; without content one object plays both parts.
void TfrmChangePass::Init(TPassFile& database, const TCurFile& file, TPassFile* content) {
    FWorkingFile = &database;
    FContentFile = content ? content : &database;
    FCurFile = file;
    // FNewFile starts as a copy, so path and file type carry over and Finish replaces only the key
    // and its settings.
    FNewFile = file;
    const int auth = static_cast<int>(file.AuthType);
    // For an account-protected database both old inputs stay disabled, as ProveCurrent does not
    // read them.
    edbOldPassword->setEnabled(auth == atPasswordOnly || auth == atPasswordAndExtKey);
    cbExtKeyFileOld->setEnabled(auth == atPasswordAndExtKey || auth == atExtKeyOnly);
    btnExtKeyFileOld->setEnabled(cbExtKeyFileOld->isEnabled());
    // Account types have no entry in the combo and fall back to 0, the master password.
    cbAuthenticationType->setCurrentIndex(auth >= 0 && auth <= 2 ? auth : 0);
    memComments->setPlainText(QString::fromStdString(database.Comments));
    memHint->setPlainText(QString::fromStdString(database.Hint));
    cbAuthenticationType->setEnabled(file.FileType != ftPSWX);
    // Called directly because setCurrentIndex emits nothing when the index is already right, as
    // with 0 on a new dialog.
    cbAuthenticationTypeChange();
}

void TfrmChangePass::edbRetypeNewRightButtonClick() {
    FillWithEasyPassword(*edbNewPassword, *edbRetypeNew);
}

void TfrmChangePass::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    if (edbOldPassword->isEnabled())
        edbOldPassword->setFocus();
    else
        cbExtKeyFileOld->setFocus();
}

int TfrmChangePass::PageIndex() const {
    return PageControl->currentIndex();
}

int TfrmChangePass::TypeIndex() const {
    return cbAuthenticationType->currentIndex();
}

void TfrmChangePass::UpdateActions() {
    btnBack->setEnabled(PageIndex() > 0);
    btnNext->setText(kChangePassTexts(PageIndex() == 2 ? "IDS_1" : "IDS_2"));
}

// Type 0 enables the password fields, 2 the key-file fields and 1 both. Disabling does not clear a
// field, so switching the type back and forth loses nothing.
void TfrmChangePass::cbAuthenticationTypeChange() {
    const int t = TypeIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtKeyFile, cbExtKeyFile, btnExtKeyFile, btnExtKeyGenerate})
        w->setEnabled(t == 1 || t == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{labNewPassword, labRetypeNew, edbNewPassword, edbRetypeNew, sbNewEye})
        w->setEnabled(t == 0 || t == 1);
    // The strength display depends on the type too: a key file alone has none.
    edbNewPasswordChange();
}

void TfrmChangePass::edbNewPasswordChange() {
    const QString text = edbNewPassword->GetText();
    // Clears all three parts together, so no rating of an earlier text remains beside an empty or
    // unused field.
    if (TypeIndex() >= 2 || text.isEmpty() || !dmStorage) {
        lblSecsToCrack->clear();
        Image2->clear();
        Image1->setValue(0);
        return;
    }
    int strength = 0;
    lblSecsToCrack->setText(dmStorage->EstimatePasswordString(text, strength));
    // QProgressBar ignores a value outside its range, so 120 is cut to 100 rather than leaving the
    // old bar standing.
    Image1->setValue(std::clamp(strength, 0, 100));
    // The limits belong to the lower step: 20 still gives 29, 40 still gives 83, and 41 gives 52.
    const int icon = strength <= 20 ? 29 : strength <= 40 ? 83 : 52;
    Image2->setPixmap(dmStorage->svgMedium->Icon(icon).pixmap(16, 16));
}

void TfrmChangePass::sbOldEyeClick() {
    const bool masked = sbOldEye->property("Tag").toInt() == 1;
    edbOldPassword->SetPasswordCharXP(masked ? QChar() : QChar(u'*'));
    sbOldEye->setProperty("Tag", masked ? 0 : 1);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbOldEye);
}

void TfrmChangePass::sbNewEyeClick() {
    const bool masked = sbNewEye->property("Tag").toInt() == 1;
    // One button masks both fields, so they cannot end up in different states.
    for (TPasswordEditXP* e : {edbNewPassword, edbRetypeNew}) e->SetPasswordCharXP(masked ? QChar() : QChar(u'*'));
    sbNewEye->setProperty("Tag", masked ? 0 : 1);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbNewEye);
}

void TfrmChangePass::btnExtKeyFileOldClick() {
    const std::string current = ExpandPathFromExe(Trim(cbExtKeyFileOld->currentText().toStdString()));
    const QString start = FileExists(current) ? QString::fromStdString(current) : QString();
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), start, QtFilter(kChangePassTexts("OpenKeyDialog.Filter")));
    if (!chosen.isEmpty()) cbExtKeyFileOld->setEditText(chosen);
}

void TfrmChangePass::btnExtKeyFileClick() {
    const std::string current = ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString()));
    const QString start = FileExists(current) ? QString::fromStdString(current) : QString();
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), start, QtFilter(kChangePassTexts("OpenKeyDialog.Filter")));
    // The relative form is turned back by ExpandPathFromExe when TakeNewSettings reads the field.
    if (!chosen.isEmpty()) cbExtKeyFile->setEditText(QString::fromStdString(MakePathRelativeToExe(chosen.toStdString())));
}

void TfrmChangePass::btnExtKeyGenerateClick() {
    std::string proposed;
    // For a database my.pswe the suggestion is my.nvk in DefaultDatabaseFolder; without a local
    // file the generator starts with an empty path.
    if (!FCurFile.LocalFileName.empty())
        proposed = IncludeTrailingPathDelimiter(DefaultDatabaseFolder) +
                   ChangeFileExt(ExtractFileName(FCurFile.LocalFileName), ".nvk");
    if (!ShowKeyFileGenerator(proposed)) return;
    cbExtKeyFile->setEditText(QString::fromStdString(MakePathRelativeToExe(proposed)));
}

// Focus is set after the message, which would otherwise take it away; a null or disabled widget is
// left alone. FLastWarning holds the text until the next click on Next.
void TfrmChangePass::Warn(QWidget* at, const QString& text, QMessageBox::Icon icon) {
    FLastWarning = text;
    MessageDlg(text, icon, QMessageBox::Ok);
    if (at && at->isEnabled()) at->setFocus();
}

// Key and flag change together: FHaveExtKey alone decides in Finish whether FExtKey enters the
// derivation.
void TfrmChangePass::DropExtKey() {
    ClearKey(FExtKey);
    FHaveExtKey = false;
}

void TfrmChangePass::btnNextClick() {
    if (dmStorage) dmStorage->HideBallon();
    FLastWarning.clear();
    const int page = PageIndex();
    // The answer is 0 or 1 and is added to the page read above: from page 0 a success leads to 1,
    // and a refusal stays at 0.
    const int step = GoForward();
    if (page == 2) return;  // Finish closes the dialog itself
    PageControl->setCurrentIndex(std::min(page + step, 2));
}

void TfrmChangePass::btnBackClick() {
    PageControl->setCurrentIndex(PageIndex() - GoBack());
}

// Page 0 answers 0, so btnBackClick cannot reach index -1.
int TfrmChangePass::GoBack() {
    return PageIndex() > 0 ? 1 : 0;
}

int TfrmChangePass::GoForward() {
    switch (PageIndex()) {
        case 0:
            return ProveCurrent();
        case 1:
            return TakeNewSettings();
        default:
            return Finish();
    }
}

// Returns 1 once the old authentication is shown to give FCurFile's key. For a type with a key
// file, a missing or unreadable one ends the step before any password is tried.
int TfrmChangePass::ProveCurrent() {
    const int auth = static_cast<int>(FCurFile.AuthType);
    // A Windows- or Azure-account database: its account signed in here is the proof.
    if (auth == atIntegrated || auth == atAzure) {
        if (SignedInAccountOpens(FCurFile)) return 1;
        Warn(nullptr, kChangePassTexts("txtNoSignIn"));
        return 0;
    }
    TKey256 extKey{};
    const bool withKeyFile = auth == atPasswordAndExtKey || auth == atExtKeyOnly;
    if (withKeyFile) {
        const std::string path = ExpandPathFromExe(Trim(cbExtKeyFileOld->currentText().toStdString()));
        // The tests run in this order so that LoadExtKeyFile gets only a path that exists.
        if (path.empty() || !FileExists(path) || !LoadExtKeyFile(path, extKey)) {
            cbExtKeyFileOld->setEditText(QString());
            Warn(cbExtKeyFileOld, kChangePassTexts("txtInvalExtKey"));
            return 0;
        }
    }
    // The password field is disabled for a database with a key file alone, and its text must not
    // enter the derivation.
    std::string password = auth == atExtKeyOnly ? std::string() : edbOldPassword->GetText().toStdString();
    bool same = false;
    try {
        TKey256 key = FCurFile.KeyFromPassword(password, withKeyFile ? &extKey : nullptr);
        same = SameKey(key, FCurFile.Key);
        ClearKey(key);
    } catch (const std::exception& e) {
        ClearKey(extKey);
        WipeString(password);
        Warn(nullptr, QString::fromUtf8(e.what()));
        return 0;
    }
    // Past this point only the result is needed, so the secrets go before a warning can keep the
    // dialog waiting.
    ClearKey(extKey);
    WipeString(password);
    if (same) return 1;
    edbOldPassword->SecureClear();
    edbOldPassword->clear();
    Warn(edbOldPassword, kChangePassTexts("txtInvalLAK"));
    return 0;
}

// Checks in order that the password is present, passes both policy checks and is repeated
// correctly, then loads the key file. The password itself stays in its field, where Finish and
// ApplyTo read it again; only the key from the file is kept in a member.
int TfrmChangePass::TakeNewSettings() {
    const int t = TypeIndex();
    if (t == 0 || t == 1) {
        const QString password = edbNewPassword->GetText();
        if (password.isEmpty()) {
            edbNewPassword->clear();
            Warn(edbNewPassword, kChangePassTexts("txtNoPassword"));
            return 0;
        }
        bool ignore = false;
        if (!MainWindow().CheckPasswordAgainstPolicy(password.toStdString(), true, ignore, false)) {
            if (edbNewPassword->isEnabled()) edbNewPassword->setFocus();
            return 0;
        }
        {
            const std::string text = password.toStdString();
            try {
                // A refusal arrives as EAbort and only returns to the field; other exceptions pass
                // on. The string_view points into text, so text has to live through the call.
                FeaturePolicyCheck(pfMasterPasswordRules, {std::string_view(text), &FContentFile->MPHistoryItems});
            } catch (const EAbort&) {
                if (edbNewPassword->isEnabled()) edbNewPassword->setFocus();
                return 0;
            }
        }
        if (edbRetypeNew->GetText() != password) {
            edbRetypeNew->SecureClear();
            edbRetypeNew->clear();
            Warn(edbRetypeNew, kChangePassTexts("txtLAKRetype"));
            return 0;
        }
    }
    // Needed when the user has gone back: with type 1 accepted first and type 0 chosen now, the
    // key loaded then would still be flagged and Finish would mix it into the new key.
    DropExtKey();
    if (t == 1 || t == 2) {
        const std::string path = ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString()));
        if (path.empty() || !FileExists(path)) {
            Warn(cbExtKeyFile, FormatText(Tr("TdmStorage", "txtErrorOpeningFile"), {QString::fromStdString(path)}) +
                                   QStringLiteral("\r\n") +
                                   FormatText(Tr("TdmStorage", "txtError"), {Tr("TfrmExtKeyGenerator", "txtFileNotFound")}));
            return 0;
        }
        // On success the key stays in FExtKey for Finish; the flag is set only afterwards, so a
        // failed load does not count as a key.
        if (!LoadExtKeyFile(path, FExtKey)) return 0;
        FHaveExtKey = true;
    }
    // Disabled fields still hold what was typed before the type was changed, so the unused
    // password is wiped.
    if (t == 2) {
        for (TPasswordEditXP* e : {edbNewPassword, edbRetypeNew}) {
            e->SecureClear();
            e->clear();
        }
    }
    return 1;
}

// Returns 1 only after the new key exists, a needed container is written and the dialog is
// accepted; each earlier return leaves the wizard open on its last page for another try.
int TfrmChangePass::Finish() {
    const QString password = TypeIndex() == 2 ? QString() : edbNewPassword->GetText();
    // contains() is true for an empty string, hence the first test. Case is ignored: with the
    // password Rose7, a description holding "my rose7" is refused.
    if (!password.isEmpty() && memComments->toPlainText().contains(password, Qt::CaseInsensitive)) {
        Warn(memComments, Tr("TdmStorage", "txtPassInComment"), QMessageBox::Critical);
        return 0;
    }
    if (!password.isEmpty() && memHint->toPlainText().contains(password, Qt::CaseInsensitive)) {
        Warn(memHint, Tr("TdmStorage", "txtPassInHint"), QMessageBox::Critical);
        return 0;
    }
    // Closing the box counts as No, because anything but Yes stays on the page.
    if (MessageDlg(Tr("TdmStorage", "ID_PASS_WARNING"), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return 0;

    // Old LMD and ECB files still open, but a new key is always the strong one.
    FNewFile.KDFType = kdfPBKDF2;
    FNewFile.EncType = etAES_CBC;
    FNewFile.KDFIterations = CalibratedPBKDF2Iterations();
    // The salt comes from the content database, the one WriteNewContainer saves with this key.
    FNewFile.KDFSalt = FContentFile->FingerPrint;
    std::string text = password.toStdString();
    try {
        // KeyFromPassword is called on FNewFile, so type, iterations and salt have to be set
        // before it.
        FNewFile.Key = FNewFile.KeyFromPassword(text, FHaveExtKey ? &FExtKey : nullptr);
    } catch (const std::exception& e) {
        WipeString(text);
        Warn(nullptr, QString::fromUtf8(e.what()), QMessageBox::Critical);
        return 0;
    }
    WipeString(text);
    FNewFile.AuthType = static_cast<TAuthenticationType>(TypeIndex());

    QString error;
    // Done before accept(), so that a failed write is reported with the old database file
    // untouched and the wizard still open.
    if (!WriteNewContainer(error)) {
        Warn(nullptr, kChangePassTexts("txtDocumentsError") + u'\n' + error, QMessageBox::Critical);
        return 0;
    }
    accept();
    return 1;
}

bool TfrmChangePass::WriteNewContainer(QString& error) {
    const std::string temp = ChangeFileExt(FCurFile.LocalFileName, ".tmpdb");
    FNewDatabase = temp;
    // Other types need no container here; FNewDatabase then names a file that was not written, and
    // CommitAuthenticationChange skips the exchange by file type.
    if (FCurFile.FileType != ftPSWE) return true;
    // A file left by an earlier attempt must not lend its entries to this one.
    std::remove(temp.c_str());
    // Two records are needed for the documents: FCurFile with the old key and path to read, target
    // with the new key and path to write.
    TCurFile target = FNewFile;
    target.LocalFileName = temp;
    try {
        {
            // The content database still carries the old header values, which would not fit the
            // new key. The braces end the scope before the documents are re-encrypted.
            THeaderScope header(*FContentFile, FNewFile);
            SavePassFileToZip(temp, FNewFile.Key, *FContentFile);
        }
        std::string text;
        if (!ReencryptZipDocuments(FCurFile, target, text)) {
            std::remove(temp.c_str());
            error = QString::fromStdString(text);
            return false;
        }
    } catch (const std::exception& e) {
        std::remove(temp.c_str());
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Valid only after an accepted exec(), when FNewFile holds the new key, and while the dialog
// exists, because the texts are read from its fields.
void TfrmChangePass::ApplyTo(TCurFile& file) {
    file = FNewFile;
    FWorkingFile->Comments = memComments->toPlainText().toStdString();
    FWorkingFile->Hint = memHint->toPlainText().toStdString();
    std::string password = TypeIndex() == 2 ? std::string() : edbNewPassword->GetText().toStdString();
    // Without a policy container the default of TMasterPasswordPolicy sets the length of the
    // history.
    const int history = PolicyContainer ? PolicyContainer->MasterPassword.History : TMasterPasswordPolicy().History;
    FWorkingFile->MPHistoryItems.AddNew(password, history);
    WipeString(password);
    FWorkingFile->AuthType = FNewFile.AuthType;
    FWorkingFile->EncType = FNewFile.EncType;
    FWorkingFile->KDFType = FNewFile.KDFType;
    FWorkingFile->KDFIterations = FNewFile.KDFIterations;
    LastAuthType = TypeIndex();
}

void TfrmChangePass::reject() {
    if (dmStorage) dmStorage->HideBallon();
    TfrmDialogTemplate::reject();
}

// A cancelled wizard returns before ApplyTo and leaves file, database and newDatabase as they
// were. EAbort ends it silently, other exceptions with a message.
bool ShowChangeAuthentication(TPassFile& database, TCurFile& file, std::string& newDatabase, TPassFile* content) {
    TModalDialogScope modal;
    try {
        TfrmChangePass frm;
        frm.Init(database, file, content);
        if (frm.exec() != QDialog::Accepted) return false;
        frm.ApplyTo(file);
        newDatabase = frm.NewDatabase();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
}

// Expects the state after ApplyTo: file already holds the new key, so oldFile and oldHistory have
// to be copies taken before the wizard ran. An ftPSWE file is first replaced by the new container;
// other types go straight to save.
bool CommitAuthenticationChange(TPassFile& database, TCurFile& file, const TCurFile& oldFile,
                                const std::string& newDatabase, const std::function<bool()>& save,
                                const TMPHistoryItems* oldHistory) {
    try {
        SaveSettings();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "settings not saved before the key change");
        // The settings are saved again at exit; the key change does not wait for them.
    }
    if (file.FileType == ftPSWE && !newDatabase.empty() && FileExists(newDatabase)) {
        QString error;
        try {
            // The stream lives in the try block, so the file is closed before the rename.
            TFileStream f(newDatabase, fmOpenReadWrite);
            // The new container takes the owner and permission bits of the one it replaces.
            try {
                ApplyFileAttributes(ReadFileAttributes(file.LocalFileName), f.Handle());
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "owner and permissions not taken over by the new database");
            }
            // On the disk before it replaces the old one, so a crash leaves one whole container.
            f.Flush();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        std::error_code ec;
        if (error.isEmpty()) {
            // The overload with an error code does not throw, so a failure reaches the undo below.
            std::filesystem::rename(newDatabase, file.LocalFileName, ec);
            if (ec) error = QString::fromStdString(ec.message());
        }
        if (!error.isEmpty()) {
            std::remove(newDatabase.c_str());
            // Takes the record and the header values back to what they were before ApplyTo, since
            // the old container is still in place with the old key.
            file = oldFile;
            database.AuthType = oldFile.AuthType;
            database.EncType = oldFile.EncType;
            database.KDFType = oldFile.KDFType;
            database.KDFIterations = oldFile.KDFIterations;
            // A password that never came into force must not count as used.
            if (oldHistory) database.MPHistoryItems.Assign(*oldHistory);
            MessageDlg(error, QMessageBox::Critical, QMessageBox::Ok);
            return false;
        }
        SyncFolder(ExtractFileDir(file.LocalFileName));
    }
    // A missing save function counts as success; otherwise its result is the result of the whole
    // commit.
    return !save || save();
}

}  // namespace nv
