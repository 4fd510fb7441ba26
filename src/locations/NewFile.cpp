/*
 * Collects the name, password, key file, comment and hint of a new password database in a modal
 * dialog and builds the empty database in memory from them. ShowNewDatabaseDialog drives it: it
 * checks the page, hands the current file to the form with LoadFile before exec, and afterwards
 * derives the key and fills a TPassFile. The OK handler checks the input in a fixed order and
 * changes the form's copy of the file record only once no question is left open. The addresses
 * depend on the location: a local folder, the server given by the installed callback, or a cloud
 * prefix. The caller's record and database are replaced only on success.
 */
#include "locations/NewFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <exception>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/crypto/StringCrypt.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ServerList.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WidgetUtilities.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/ExtKeyGenerator.h"
#include "locations/PasswordPrompt.h"

namespace nv {

namespace {

// Texts by component name, with ".Hint" added for tool tips; ApplyFormTexts spreads them over the
// widgets. The other entries are fetched by key at the moment they are needed.
const TFormTexts kNewFileTexts("TfrmNewFile",
                        {
                            {"Caption", "New Database"},
                            {"lblInstruction", "Specify settings for the new database."},
                            {"lblListName", "Database name:"},
                            {"lblAuthenticationType", "Authentication by:"},
                            {"atPasswordOnly", "Master password"},
                            {"atPasswordAndExtKey", "Master password and key file"},
                            {"atExtKeyOnly", "Key file"},
                            {"lblEnterPassword", "Master password:"},
                            {"sbnEnterPassword.Hint", "Show/Hide Password"},
                            {"btnEasyPassword.Hint", "Generate master password"},
                            {"lblRetypePassword", "Re-enter master password:"},
                            {"lblExtKeyFile", "Key file:"},
                            {"btnExtKeyFile.Hint", "Open key file"},
                            {"btnExtKeyGenerate.Hint", "Generate key file"},
                            {"OpenKeyDialog.Filter", "Key files (*.nvk)|*.nvk|All files (*.*)|*.*"},
                            {"lblComments", "Comment:"},
                            {"lblHint", "Hint for master password:"},
                            {"chkAdvancedEncryption", "Advanced encryption"},
                            {"IDS_5", "Hide virtual keyboard"},
                            {"IDS_6", "Show virtual keyboard"},
                            {"bbnOk", "OK"},
                            {"bbnCancel", "Cancel"},
                            {"ids_Warning", "Warning!"},
                            {"txtNoNameFile", "Please enter a file name."},
                            {"txtNoPassword", "Please enter a password."},
                            {"txtLAKNotRetyped", "The passwords do not match."},
                            {"txtReplaceList",
                             "A database with the same name already exists. Do you want to overwrite it?"},
                            {"IDS_280", "General"},
                            {"IDS_853", "Windows"},
                            {"IDS_854", "Private"},
                            {"IDS_855", "Internet"},
                            {"IDS_856", "Home Banking"},
                        });

// Same order as the entries of cbAuthenticationType. The index of an entry is compared with the
// at... constants and later cast to TAuthenticationType, so a change of order here would store the
// wrong kind of authentication.
const char* const kNewFileAuthIds[] = {"atPasswordOnly", "atPasswordAndExtKey", "atExtKeyOnly"};
// Keys of the categories every new database starts with, in this order. Their translated texts are
// stored, so a database keeps the language in use when it was created.
const char* const kCategoryIds[] = {"IDS_280", "IDS_853", "IDS_854", "IDS_855", "IDS_856"};
const QSize kNewFileDesignSize(470, 0);
// The characters a file name cannot hold on the platforms the databases travel to.
const QString kForbiddenNameChars = QStringLiteral("\"*/:<>?\\|");

// Empty until SetChosenServerSource installs a callback, and the callback may also answer null.
// Both users test for both cases before they touch a server.
TChosenServerSource g_ChosenServer;

// Swallows the characters a file name cannot hold, typed or pasted, with a beep.
class TFileNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the whole change: pasting "a:b" leaves the field as it
    // was. Barring slashes also matters because the name is appended to a folder or server
    // address. An empty name passes here; UpdateActions and bbnOkClick deal with it.
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (kForbiddenNameChars.contains(c)) {
                QApplication::beep();
                return Invalid;
            }
        return Acceptable;
    }
};

// Prefix of the display name for a cloud drive, nullptr for any other location. CanPlaceDatabase
// and BuildAddresses both rely on that nullptr, so a drive added here is accepted by both at once.
const char* CloudScheme(TFileLocation location) {
    switch (location) {
        case flDropbox:
            return "Dropbox://";
        case flGoogleDrive:
            return "GDrive://";
        case flOneDrive:
            return "OneDrive://";
        case flBoxNet:
            return "Box://";
        case flHiDrive:
            return "HiDrive://";
        default:
            return nullptr;
    }
}

// The pages on which this dialog can place a database: local folders, the
// removable drive, a chosen internet server and the cloud drives.
bool CanPlaceDatabase(const TCurFile& file) {
    // An internet page counts only while a server is chosen. BuildAddresses asks for the server
    // again on OK and does not lean on this earlier answer.
    if (file.Location == flLocal || file.Location == flUSB) return true;
    if (file.Location == flInternet) return g_ChosenServer && g_ChosenServer();
    return CloudScheme(file.Location) != nullptr;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

QToolButton* NewToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    // The Tab key reaches the button, but a mouse click leaves the focus in the field being
    // edited.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    // Tab moves on to the next field and is not typed into the text.
    m->setTabChangesFocus(true);
    m->setFixedHeight(48);
    return m;
}

}  // namespace

// Builds all widgets first, connects them afterwards and sets the texts last. The order matters:
// filling the combo box selects its first entry, which must not reach the handlers while widgets
// are still missing, and RetranslateUi needs FKeyboard and the combo entries in place.
TfrmNewFile::TfrmNewFile(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmNewFile"));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnlBody"));
    auto* g = new QGridLayout(body);
    g->setContentsMargins(16, 8, 16, 4);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->setColumnStretch(1, 1);

    lblInstruction = NewNamed<QLabel>(body, "lblInstruction");
    QFont bold = lblInstruction->font();
    bold.setBold(true);
    lblInstruction->setFont(bold);
    lblInstruction->setWordWrap(true);

    lblListName = NewNamed<QLabel>(body, "lblListName");
    edbListName = new QLineEdit(body);
    edbListName->setObjectName(QStringLiteral("edbListName"));
    edbListName->setValidator(new TFileNameValidator(edbListName));
    lblListName->setBuddy(edbListName);

    lblAuthenticationType = NewNamed<QLabel>(body, "lblAuthenticationType");
    cbAuthenticationType = new QComboBox(body);
    cbAuthenticationType->setObjectName(QStringLiteral("cbAuthenticationType"));
    // Three blank entries fix the indexes; RetranslateUi gives them their texts without moving the
    // selection.
    for (int i = 0; i < 3; ++i) cbAuthenticationType->addItem(QString());
    lblAuthenticationType->setBuddy(cbAuthenticationType);

    lblEnterPassword = NewNamed<QLabel>(body, "lblEnterPassword");
    edbEnterPassword = new TPasswordEditXP(body);
    edbEnterPassword->setObjectName(QStringLiteral("edbEnterPassword"));
    edbEnterPassword->SetPasswordCharXP(u'*');
    // Lets eventFilter see the field lose focus, the moment at which a weak password is warned
    // about.
    edbEnterPassword->installEventFilter(this);
    lblEnterPassword->setBuddy(edbEnterPassword);
    sbnEnterPassword = NewToolButton(body, "sbnEnterPassword", QStyle::SP_DialogHelpButton);
    // Neither Tab nor a click may take the focus here. Otherwise pressing the button would count
    // as leaving the password field and could bring up the weak password warning.
    sbnEnterPassword->setFocusPolicy(Qt::NoFocus);
    btnEasyPassword = NewToolButton(body, "btnEasyPassword", QStyle::SP_BrowserReload);
    btnEasyPassword->setFocusPolicy(Qt::NoFocus);
    // Shown only when a password generator has been installed in the dialog hooks.
    btnEasyPassword->setVisible(static_cast<bool>(DatabaseDialogHooks().EasyPasswordGenerator));

    lblRetypePassword = NewNamed<QLabel>(body, "lblRetypePassword");
    edbRetypePassword = new TPasswordEditXP(body);
    edbRetypePassword->setObjectName(QStringLiteral("edbRetypePassword"));
    edbRetypePassword->SetPasswordCharXP(u'*');
    lblRetypePassword->setBuddy(edbRetypePassword);

    Image1 = new QProgressBar(body);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setRange(0, 100);
    Image1->setValue(0);
    Image1->setTextVisible(false);
    Image1->setFixedHeight(8);
    lblSecsToCrack = NewNamed<QLabel>(body, "lblSecsToCrack");
    lblSecsToCrack->setWordWrap(true);
    // Room for the longest estimate (a dictionary warning wraps) before any is shown.
    lblSecsToCrack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSecsToCrack->setMinimumHeight(4 * lblSecsToCrack->fontMetrics().lineSpacing() + 2);

    lblExtKeyFile = NewNamed<QLabel>(body, "lblExtKeyFile");
    cbExtKeyFile = new QComboBox(body);
    cbExtKeyFile->setObjectName(QStringLiteral("cbExtKeyFile"));
    cbExtKeyFile->setEditable(true);
    // Enter does not add typed text to the list; entries come from FormShow and PutKeyFileOnTop.
    cbExtKeyFile->setInsertPolicy(QComboBox::NoInsert);
    cbExtKeyFile->setMinimumContentsLength(20);
    // The width follows the minimum of 20 characters set above and not the longest entry, so a
    // long path cannot stretch the dialog.
    cbExtKeyFile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblExtKeyFile->setBuddy(cbExtKeyFile);
    btnExtKeyFile = NewToolButton(body, "btnExtKeyFile", QStyle::SP_DirOpenIcon);
    btnExtKeyGenerate = NewToolButton(body, "btnExtKeyGenerate", QStyle::SP_FileDialogNewFolder);

    lblComments = NewNamed<QLabel>(body, "lblComments");
    memComments = NewMemo(body, "memComments");
    lblComments->setBuddy(memComments);
    lblHint = NewNamed<QLabel>(body, "lblHint");
    memHint = NewMemo(body, "memHint");
    lblHint->setBuddy(memHint);

    chkAdvancedEncryption = new QCheckBox(body);
    chkAdvancedEncryption->setObjectName(QStringLiteral("chkAdvancedEncryption"));
    // New databases always get the strong key derivation and cipher; the box only tells so.
    chkAdvancedEncryption->setChecked(true);
    chkAdvancedEncryption->setEnabled(false);

    auto* passwordButtons = new QHBoxLayout;
    passwordButtons->setSpacing(2);
    passwordButtons->addWidget(sbnEnterPassword);
    passwordButtons->addWidget(btnEasyPassword);
    auto* keyButtons = new QHBoxLayout;
    keyButtons->setSpacing(2);
    keyButtons->addWidget(btnExtKeyFile);
    keyButtons->addWidget(btnExtKeyGenerate);

    // Columns are label, field and buttons. The counter is raised only by the last widget of a
    // row, so the password label, its field and its buttons share one row.
    int row = 0;
    g->addWidget(lblInstruction, row++, 0, 1, 3);
    g->addWidget(lblListName, row, 0);
    g->addWidget(edbListName, row++, 1);
    g->addWidget(lblAuthenticationType, row, 0);
    g->addWidget(cbAuthenticationType, row++, 1);
    g->addWidget(lblEnterPassword, row, 0);
    g->addWidget(edbEnterPassword, row, 1);
    g->addLayout(passwordButtons, row++, 2);
    g->addWidget(lblRetypePassword, row, 0);
    g->addWidget(edbRetypePassword, row++, 1);
    g->addWidget(Image1, row++, 1);
    g->addWidget(lblSecsToCrack, row++, 1, 1, 2);
    g->addWidget(lblExtKeyFile, row, 0);
    g->addWidget(cbExtKeyFile, row, 1);
    g->addLayout(keyButtons, row++, 2);
    g->addWidget(lblComments, row, 0, Qt::AlignTop);
    g->addWidget(memComments, row++, 1, 1, 2);
    g->addWidget(lblHint, row, 0, Qt::AlignTop);
    g->addWidget(memHint, row++, 1, 1, 2);
    g->addWidget(chkAdvancedEncryption, row++, 1, 1, 2);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(16, 8, 16, 12);
    lblVKbd = NewNamed<QLabel>(bottom, "lblVKbd");
    FKeyboard = new TVirtualKeyboardSwitch(this);
    FKeyboard->BindLink(lblVKbd, [](bool shown) { return kNewFileTexts(shown ? "IDS_5" : "IDS_6"); });
    bbnOk = NewNamed<QPushButton>(bottom, "bbnOk");
    bbnOk->setDefault(true);
    bbnOk->setMinimumSize(88, 26);
    bbnCancel = NewNamed<QPushButton>(bottom, "bbnCancel");
    bbnCancel->setMinimumSize(88, 26);
    h->addWidget(lblVKbd);
    h->addStretch(1);
    h->addWidget(bbnOk);
    h->addWidget(bbnCancel);

    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(bottom);

    connect(cbAuthenticationType, &QComboBox::currentIndexChanged, this, &TfrmNewFile::cbAuthenticationTypeChange);
    connect(edbEnterPassword, &QLineEdit::textChanged, this, &TfrmNewFile::edbEnterPasswordChange);
    connect(edbListName, &QLineEdit::textChanged, this, &TfrmNewFile::UpdateActions);
    connect(sbnEnterPassword, &QToolButton::clicked, this, &TfrmNewFile::sbtnShowText2Click);
    connect(btnEasyPassword, &QToolButton::clicked, this, &TfrmNewFile::btnEasyPasswordClick);
    connect(btnExtKeyFile, &QToolButton::clicked, this, &TfrmNewFile::btnExtKeyFileClick);
    connect(btnExtKeyGenerate, &QToolButton::clicked, this, &TfrmNewFile::btnExtKeyGenerateClick);
    connect(bbnOk, &QPushButton::clicked, this, &TfrmNewFile::bbnOkClick);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The tag mirrors the mask: 1 while the password is hidden, 0 while it is readable. It is set
    // before UpdateEyeToolButton here and in sbtnShowText2Click.
    sbnEnterPassword->setProperty("Tag", 1);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbnEnterPassword);
    UpdateActions();
    RetranslateUi();
}

// Applies the texts in the current language and then fits the window again. The size limits are
// lifted first so that those of an earlier fit cannot hold the window at the old size.
void TfrmNewFile::RetranslateUi() {
    ApplyFormTexts(this, kNewFileTexts);
    for (int i = 0; i < 3; ++i) cbAuthenticationType->setItemText(i, kNewFileTexts(kNewFileAuthIds[i]));
    FKeyboard->UpdateLink();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FitToContents(kNewFileDesignSize, true);
}

// Must run before exec. For a local or removable drive LocalFileName holds the folder at this
// point and becomes the full file name in BuildAddresses. The existing names include their
// extension, as they are compared with the finished file name.
void TfrmNewFile::LoadFile(const TCurFile& file, const std::vector<std::string>& existingFiles) {
    FCurFile = file;
    FExistingFiles = existingFiles;
}

int TfrmNewFile::AuthEntry() const {
    return cbAuthenticationType->currentIndex();
}

QString TfrmNewFile::Password() const {
    return edbEnterPassword->GetText();
}

// May be relative to the program's folder, since PutKeyFileOnTop receives paths in that form. Pass
// it through ExpandPathFromExe before opening the file.
QString TfrmNewFile::KeyFileName() const {
    return cbExtKeyFile->currentText().trimmed();
}

QString TfrmNewFile::Comments() const {
    return memComments->toPlainText();
}

QString TfrmNewFile::Hint() const {
    return memHint->toPlainText();
}

void TfrmNewFile::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not run FormShow, which would reset the authentication type and the
    // chosen key file.
    if (!event->spontaneous()) FormShow();
}

void TfrmNewFile::btnEasyPasswordClick() {
    FillWithEasyPassword(*edbEnterPassword, *edbRetypePassword);
}

// Sets the start state: master password only, the recent key files listed but none chosen, and the
// focus on the name.
void TfrmNewFile::FormShow() {
    cbAuthenticationType->setCurrentIndex(atPasswordOnly);
    cbExtKeyFile->clear();
    for (const std::string& item : RecentKeyFiles) {
        const std::string entry = Trim(item);
        if (!entry.empty() && KeepRecentKeyFile(entry)) cbExtKeyFile->addItem(QString::fromStdString(entry));
    }
    // Adding the first entry to an empty combo box selects it. Without this reset a recent key
    // file would appear as already chosen.
    cbExtKeyFile->setCurrentIndex(-1);
    cbExtKeyFile->setEditText(QString());
    // Called directly because selecting an index that is already current sends no signal; on a
    // fresh form the entry is 0 before and after.
    cbAuthenticationTypeChange();
    edbEnterPasswordChange();
    edbListName->setFocus();
}

// Enables the password and the key file groups by the chosen entry; "Master password and key file"
// enables both. Disabled fields keep their contents, so later code must go by the entry and not by
// whether a field is empty.
void TfrmNewFile::cbAuthenticationTypeChange() {
    const int entry = AuthEntry();
    const bool key = entry == atPasswordAndExtKey || entry == atExtKeyOnly;
    const bool password = entry == atPasswordOnly || entry == atPasswordAndExtKey;
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtKeyFile, cbExtKeyFile, btnExtKeyFile, btnExtKeyGenerate})
        w->setEnabled(key);
    for (QWidget* w : std::initializer_list<QWidget*>{lblEnterPassword, lblRetypePassword, edbEnterPassword,
                                                      edbRetypePassword, btnEasyPassword, Image1, sbnEnterPassword})
        w->setEnabled(password);
}

void TfrmNewFile::edbEnterPasswordChange() {
    int strength = 0;
    QString text;
    if (dmStorage) text = dmStorage->EstimatePasswordString(edbEnterPassword->GetText(), strength);
    lblSecsToCrack->setText(text);
    // The progress bar ignores values outside its range, so an estimate of 130 would leave the old
    // bar standing; clamped, it shows 100. Without dmStorage the bar is 0 and the text empty.
    Image1->setValue(std::clamp(strength, 0, 100));
}

// Only warns: the password stays and OK remains possible. An empty field is passed over, so merely
// tabbing through it stays quiet.
void TfrmNewFile::edbEnterPasswordExit() {
    if (edbEnterPassword->GetText().isEmpty()) return;
    edbEnterPasswordChange();
    const int entry = AuthEntry();
    // The bar holds the estimate just refreshed above. A strength of 24 warns, 25 does not.
    if ((entry == atPasswordOnly || entry == atPasswordAndExtKey) && Image1->value() < 25 && dmStorage)
        dmStorage->ShowWeakPwdWarning(edbEnterPassword);
}

// Only watches. The event goes on to the base class, so the field still handles its own loss of
// focus.
bool TfrmNewFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edbEnterPassword && event->type() == QEvent::FocusOut) edbEnterPasswordExit();
    return TfrmDialogTemplate::eventFilter(watched, event);
}

// Switches both password fields together. The null character stands for no mask.
void TfrmNewFile::sbtnShowText2Click() {
    FMasked = !FMasked;
    const QChar mask = FMasked ? QChar(u'*') : QChar();
    edbEnterPassword->SetPasswordCharXP(mask);
    edbRetypePassword->SetPasswordCharXP(mask);
    sbnEnterPassword->setProperty("Tag", FMasked ? 1 : 0);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbnEnterPassword);
}

// Keeps the list free of duplicates with the latest choice first: with "b, a" listed, choosing "a"
// gives "a, b". The search is exact and case-sensitive. The order matters beyond this dialog,
// because OK stores the list as RecentKeyFiles.
void TfrmNewFile::PutKeyFileOnTop(const QString& entry) {
    const int old = cbExtKeyFile->findText(entry);
    if (old >= 0) cbExtKeyFile->removeItem(old);
    cbExtKeyFile->insertItem(0, entry);
    cbExtKeyFile->setCurrentIndex(0);
    cbExtKeyFile->setFocus();
}

void TfrmNewFile::btnExtKeyFileClick() {
    // The file dialog opens in the folder of the current key file if that file exists, otherwise
    // without a given folder. A cancelled choice leaves the list alone.
    const std::string current = ExpandPathFromExe(Utf8(KeyFileName()));
    const QString start = FileExists(current) ? QString::fromStdString(ExtractFileDir(current)) : QString();
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), start, QtFilter(kNewFileTexts("OpenKeyDialog.Filter")));
    if (chosen.isEmpty()) return;
    PutKeyFileOnTop(QString::fromStdString(MakePathRelativeToExe(Utf8(chosen))));
}

void TfrmNewFile::btnExtKeyGenerateClick() {
    const std::string name = Trim(Utf8(edbListName->text()));
    std::string proposed;
    // The name "Bank" suggests "Bank.nvk" in the documents folder; without a name nothing is
    // suggested. The variable is read back as the path of the key file once the generator reports
    // success.
    if (!name.empty()) proposed = GetMyDocumentsFolder() + ChangeFileExt(name, ".nvk");
    if (!ShowKeyFileGenerator(proposed)) return;
    PutKeyFileOnTop(QString::fromStdString(MakePathRelativeToExe(proposed)));
}

// Looks at the untrimmed text, so a name of spaces alone enables OK; bbnOkClick trims it and
// refuses it with a balloon.
void TfrmNewFile::UpdateActions() {
    bbnOk->setEnabled(!edbListName->text().isEmpty());
}

// Points a warning balloon at the field to correct. The text and the field are recorded even
// without dmStorage, when nothing can be shown. Any earlier balloon is removed first.
void TfrmNewFile::Refuse(QWidget* at, const QString& text) {
    FLastWarning = text;
    FLastWarningControl = at;
    if (dmStorage) {
        dmStorage->HideBallon();
        dmStorage->ShowBallon(at, kNewFileTexts("ids_Warning"), text + u'\n');
    }
}

// Checks run from name to key file to password, and the questions to the user come after the
// checks of their step. Each early return leaves the dialog open with FCurFile unchanged, so the
// user can correct the input and press OK again.
void TfrmNewFile::bbnOkClick() {
    FLastWarning.clear();
    FLastWarningControl = nullptr;
    const std::string name = Trim(Utf8(edbListName->text()));
    if (name.empty()) return Refuse(edbListName, kNewFileTexts("txtNoNameFile"));

    const int entry = AuthEntry();
    if (entry == atPasswordAndExtKey || entry == atExtKeyOnly) {
        const std::string keyFile = ExpandPathFromExe(Utf8(KeyFileName()));
        if (keyFile.empty() || !FileExists(keyFile)) {
            const QString text = FormatText(Tr("TdmStorage", "txtErrorOpeningFile"), {QString::fromStdString(keyFile)}) +
                                 u'\n' +
                                 FormatText(Tr("TdmStorage", "txtError"), {Tr("TfrmExtKeyGenerator", "txtFileNotFound")});
            return Refuse(cbExtKeyFile, text);
        }
        // The key is loaded only to find out whether the file can be used, and wiped at once.
        // ShowNewDatabaseDialog loads it again after the dialog has closed.
        TKey256 key{};
        const bool read = LoadExtKeyFile(keyFile, key);
        ClearKey(key);
        if (!read) return;
    }

    if (entry == atPasswordOnly || entry == atPasswordAndExtKey) {
        const QString password = edbEnterPassword->GetText();
        if (password.isEmpty()) {
            edbEnterPassword->selectAll();
            return Refuse(edbEnterPassword, kNewFileTexts("txtNoPassword"));
        }
        // The password may not occur anywhere in the hint, whatever the case: password "Rose7" is
        // found in "my rose7 bush". The comment gets the same test below.
        if (memHint->toPlainText().contains(password, Qt::CaseInsensitive))
            return Refuse(memHint, Tr("TdmStorage", "txtPassInHint"));
        if (memComments->toPlainText().contains(password, Qt::CaseInsensitive))
            return Refuse(memComments, Tr("TdmStorage", "txtPassInComment"));
        // Case counts in this comparison. Only the repeated entry is wiped, so the user retypes
        // one field and not both.
        if (edbRetypePassword->GetText() != password) {
            edbRetypePassword->SecureClear();
            edbRetypePassword->clear();
            return Refuse(edbRetypePassword, kNewFileTexts("txtLAKNotRetyped"));
        }
        // Any answer but Yes returns to the dialog with all entries kept.
        if (MessageDlg(Tr("TdmStorage", "ID_PASS_WARNING"), QMessageBox::Warning,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }

    const std::string fileName = ChangeFileExt(name, ".pswe");
    const QString listed = QString::fromStdString(fileName);
    // Compared without regard to case, as "bank.pswe" and "Bank.pswe" are one file on some file
    // systems. The extension is already set, so typing "Bank" finds a listed "bank.pswe".
    const bool exists = std::any_of(FExistingFiles.begin(), FExistingFiles.end(), [&](const std::string& f) {
        return QString::fromStdString(f).compare(listed, Qt::CaseInsensitive) == 0;
    });
    if (exists &&
        MessageDlg(kNewFileTexts("txtReplaceList"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    // Comes after the last question because it turns the local folder in FCurFile into a file
    // name. On failure it has changed nothing.
    if (!BuildAddresses(fileName)) return;
    FCurFile.FileType = ftPSWE;
    FCurFile.Comments = Utf8(memComments->toPlainText());
    FCurFile.Hint = Utf8(memHint->toPlainText());

    LastAuthType = entry;
    // The stored list is replaced by the combo box entries. Files that KeepRecentKeyFile turned
    // down in FormShow therefore drop out for good, while a cancelled dialog leaves the list as it
    // was.
    RecentKeyFiles.Clear();
    for (int i = 0; i < cbExtKeyFile->count(); ++i) RecentKeyFiles.Add(Utf8(cbExtKeyFile->itemText(i)));
    // Each new database gets a fresh salt. These settings must be complete before accept, as
    // ShowNewDatabaseDialog derives the key from this record and copies them into the database.
    FCurFile.KDFSalt = NewFingerPrint();
    FCurFile.KDFType = kdfPBKDF2;
    FCurFile.EncType = etAES_CBC;
    FCurFile.KDFIterations = CalibratedPBKDF2Iterations();
    accept();
}

bool TfrmNewFile::BuildAddresses(const std::string& name) {
    switch (FCurFile.Location) {
        case flLocal:
        case flUSB:
            // LocalFileName is read as the folder here and overwritten with the file name on the
            // next line. A second call without a new LoadFile would append the name twice.
            FCurFile.DisplayFileName = IncludeTrailingPathDelimiter(FCurFile.LocalFileName) + name;
            FCurFile.LocalFileName = FCurFile.DisplayFileName;
            FCurFile.RemoteFileName.clear();
            return true;
        case flInternet: {
            const TServerItem* server = g_ChosenServer ? g_ChosenServer() : nullptr;
            if (!server) return false;
            FCurFile.DisplayFileName = server->GetDisplayName() + name;
            FCurFile.RemoteFileName = server->CombineURL(name);
            // The cache path is derived from the display name, which must therefore be set first;
            // the cloud branch below follows the same order.
            FCurFile.LocalFileName = GetLocalCachePath(FCurFile.DisplayFileName);
            return true;
        }
        default:
            if (const char* scheme = CloudScheme(FCurFile.Location)) {
                FCurFile.DisplayFileName = scheme + name;
                FCurFile.LocalFileName = GetLocalCachePath(FCurFile.DisplayFileName);
                FCurFile.RemoteFileName = name;
                return true;
            }
            return false;
    }
}

void TfrmNewFile::FormCloseQuery() {
    if (dmStorage) dmStorage->HideBallon();
}

void TfrmNewFile::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    TfrmDialogTemplate::closeEvent(event);
}

// Cancel and Esc come here without a close event, so the balloon has to be hidden on this path as
// well as in closeEvent.
void TfrmNewFile::reject() {
    FormCloseQuery();
    TfrmDialogTemplate::reject();
}

// Replaces the earlier callback. An empty one makes internet pages refuse new databases.
void SetChosenServerSource(TChosenServerSource source) {
    g_ChosenServer = std::move(source);
}

// Returns true with the new record, including its key, in file and the database owned by newFile.
// On cancel or failure it returns false and both keep their old contents. The database is only
// built in memory here.
bool ShowNewDatabaseDialog(TCurFile& file, const std::vector<std::string>& existingFiles,
                           std::unique_ptr<TPassFile>& newFile) {
    // A page without a rule for its addresses gets no new database.
    if (!CanPlaceDatabase(file)) return false;
    TModalDialogScope modal;
    try {
        TfrmNewFile frm(DialogParent());
        frm.LoadFile(file, existingFiles);
        if (frm.exec() != QDialog::Accepted) return false;
        // A copy, so that a failure further down cannot leave the caller's record half changed.
        TCurFile result = frm.FileInfo();
        const int entry = frm.AuthEntry();
        const bool withKeyFile = entry == atPasswordAndExtKey || entry == atExtKeyOnly;
        TKey256 keyFile{};
        if (withKeyFile && !LoadExtKeyFile(ExpandPathFromExe(Utf8(frm.KeyFileName())), keyFile)) return false;
        // A key-file-only database never takes the text of the disabled password box:
        // it must open again with the key file alone.
        std::string password = entry == atExtKeyOnly ? std::string() : Utf8(frm.Password());
        result.AuthType = static_cast<TAuthenticationType>(entry);
        try {
            // Wipes both secrets if the derivation fails; the exception then goes on to the outer
            // handler, which shows its message.
            result.Key = result.KeyFromPassword(password, withKeyFile ? &keyFile : nullptr);
        } catch (...) {
            ClearKey(keyFile);
            WipeString(password);
            throw;
        }
        ClearKey(keyFile);

        auto db = std::make_unique<TPassFile>();
        db->Loaded();
        // The salt also serves as the fingerprint of the database, so the record and the database
        // must carry the same value.
        db->FingerPrint = result.KDFSalt;
        db->Comments = result.Comments;
        db->Hint = result.Hint;
        db->AuthType = result.AuthType;
        db->EncType = result.EncType;
        db->KDFType = result.KDFType;
        db->KDFIterations = result.KDFIterations;
        // The history length comes from the loaded policy, or from the policy's default value when
        // none is loaded. The first password is entered as the first item of the history.
        const int history = PolicyContainer ? PolicyContainer->MasterPassword.History : TMasterPasswordPolicy().History;
        db->MPHistoryItems.AddNew(password, history);
        WipeString(password);
        for (const char* id : kCategoryIds) db->Categories.Add(Utf8(kNewFileTexts(id)));

        file = result;
        // The caller's record now holds the key, so the local copy is cleared.
        ClearKey(result.Key);
        newFile = std::move(db);
        return true;
    } catch (const EAbort&) {
        // An abort ends quietly, whereas the errors handled below are shown to the user.
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
}

}  // namespace nv
