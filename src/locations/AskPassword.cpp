/*
 * Asks again for the password, key file or both that protect a database, derives a key from the
 * answer and compares it with the key in the record. ConfirmMasterPassword is the entry:
 * account-protected databases are settled by SignedInAccountOpens, others get the dialog, which
 * needs LoadFile before exec() so that the right inputs show. OK reaches done(), which hands over
 * to bbnOkClick and KeyMatches instead of closing. A mismatch starts a block through StartBlock;
 * FBlockEnd, a time in milliseconds or 0, is the shared state that done(), the timer and the
 * countdown text read.
 */
#include "locations/AskPassword.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WaitScreen.h"
#include "gui/WidgetUtilities.h"
#include "locations/ExtKeyGenerator.h"
#include "locations/PasswordPrompt.h"
#include "platform_desktop/MachineIdentity.h"

namespace nv {

namespace {

// Keys that name a widget repeat the names given to NewNamed in the constructor, so a rename has
// to be made in both places. FormatText puts the seconds into the %d of txtBlock.
const TFormTexts kAskPasswordTexts("TfrmAskPassword", {
    {"Label1", "Attention!"},
    {"lblPrevent",
     "During this operation, your passwords and other confidential data might be exported in unprotected form!"},
    {"labPassword", "To start the operation, enter your data."},
    {"lblPassword", "Master password:"},
    {"lblExtKeyFile", "Key file:"},
    {"btnExtKeyFile.Hint", "Open key file"},
    {"sbEye.Hint", "Show/Hide Password"},
    {"OpenKeyDialog.Filter", "Key files (*.nvk)|*.nvk|All Files (*.*)|*.*"},
    {"IDS_5A", "Hide virtual keyboard"},
    {"IDS_6A", "Show virtual keyboard"},
    {"bbnOk", "OK"},
    {"bbnCancel", "Cancel"},
    {"ID_wrongpass",
     "The master password is incorrect. Please re-enter your password. Passwords are case-sensitive. Make sure "
     "CAPS LOCK is not on."},
    {"txtNoSignIn", "The account that protects this database is not signed in here."},
    {"txtBlock", "To prevent Brute-Force attacks the dialog box is disabled for %d sec."},
});

constexpr int kPreventImage = 66;

bool WithPassword(TAuthenticationType auth) {
    return auth == atPasswordOnly || auth == atPasswordAndExtKey;
}
bool WithKeyFile(TAuthenticationType auth) {
    return auth == atPasswordAndExtKey || auth == atExtKeyOnly;
}

}  // namespace

TfrmAskPassword::TfrmAskPassword(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmAskPassword"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    auto* g = new QGridLayout(body);
    g->setContentsMargins(16, 8, 16, 4);
    g->setColumnStretch(1, 1);
    imgPrevent = NewNamed<QLabel>(body, "imgPrevent");
    imgPrevent->setFixedSize(48, 48);
    Label1 = NewNamed<QLabel>(body, "Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblPrevent = NewNamed<QLabel>(body, "lblPrevent");
    lblPrevent->setWordWrap(true);
    labPassword = NewNamed<QLabel>(body, "labPassword");
    labPassword->setWordWrap(true);
    lblPassword = NewNamed<QLabel>(body, "lblPassword");
    edbPassword = NewNamed<TPasswordEditXP>(body, "edbPassword");
    edbPassword->SetPasswordCharXP(u'*');
    lblPassword->setBuddy(edbPassword);
    sbEye = NewNamed<QToolButton>(body, "sbEye");
    sbEye->setFocusPolicy(Qt::NoFocus);
    // Tag 1 means the password is masked, matching the '*' set above; sbEyeClick flips the two
    // together.
    sbEye->setProperty("Tag", 1);
    lblExtKeyFile = NewNamed<QLabel>(body, "lblExtKeyFile");
    cbExtKeyFile = NewNamed<QComboBox>(body, "cbExtKeyFile");
    cbExtKeyFile->setEditable(true);
    // A typed path stays in the edit line and is not added to the list on Enter; the fixed minimum
    // length below keeps a long path from widening the dialog.
    cbExtKeyFile->setInsertPolicy(QComboBox::NoInsert);
    cbExtKeyFile->setMinimumContentsLength(20);
    cbExtKeyFile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblExtKeyFile->setBuddy(cbExtKeyFile);
    btnExtKeyFile = NewNamed<QToolButton>(body, "btnExtKeyFile");
    btnExtKeyFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    lblBlock = NewNamed<QLabel>(body, "lblBlock");
    lblBlock->setWordWrap(true);
    lblBlock->hide();

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addWidget(lblPrevent);
    int row = 0;
    g->addWidget(imgPrevent, row, 0, Qt::AlignTop);
    g->addLayout(text, row++, 1, 1, 2);
    g->addWidget(labPassword, row++, 0, 1, 3);
    g->addWidget(lblPassword, row, 0);
    g->addWidget(edbPassword, row, 1);
    g->addWidget(sbEye, row++, 2);
    g->addWidget(lblExtKeyFile, row, 0);
    g->addWidget(cbExtKeyFile, row, 1);
    g->addWidget(btnExtKeyFile, row++, 2);
    g->addWidget(lblBlock, row++, 0, 1, 3);

    auto* bottom = new QWidget(this);
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(16, 8, 16, 12);
    lblVKbd = NewNamed<QLabel>(bottom, "lblVKbd");
    FKeyboard = new TVirtualKeyboardSwitch(this);
    FKeyboard->BindLink(lblVKbd, [](bool shown) { return kAskPasswordTexts(shown ? "IDS_5A" : "IDS_6A"); });
    bbnOk = NewNamed<QPushButton>(bottom, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(bottom, "bbnCancel");
    h->addWidget(lblVKbd);
    h->addStretch(1);
    h->addWidget(bbnOk);
    h->addWidget(bbnCancel);
    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(bottom);

    tmrBlock = new QTimer(this);
    tmrBlock->setObjectName(QStringLiteral("tmrBlock"));
    tmrBlock->setInterval(250);
    connect(tmrBlock, &QTimer::timeout, this, &TfrmAskPassword::tmrBlockTimer);
    connect(bbnOk, &QPushButton::clicked, this, &TfrmAskPassword::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &TfrmAskPassword::reject);
    connect(sbEye, &QToolButton::clicked, this, &TfrmAskPassword::sbEyeClick);
    connect(btnExtKeyFile, &QToolButton::clicked, this, &TfrmAskPassword::cbExtKeyFileButtonClick);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbEye);
    // Last, because it uses the labels and FKeyboard created above.
    RetranslateUi();
}

// FFile is a copy of the record with its key, so the copy is wiped here however the dialog ends.
TfrmAskPassword::~TfrmAskPassword() {
    ClearKey(FFile.Key);
}

void TfrmAskPassword::RetranslateUi() {
    ApplyFormTexts(this, kAskPasswordTexts);
    FKeyboard->UpdateLink();
    if (FBlockEnd) lblBlock->setText(FormatText(kAskPasswordTexts("txtBlock"), {static_cast<int>((FBlockEnd - PromptClockNow() + 999) / 1000)}));
    FitToContents(QSize(430, 0), true);
}

// Copies the record and shows only the inputs its AuthType uses; the first entry of RecentKeyFiles
// is proposed when there is one.
void TfrmAskPassword::LoadFile(const TCurFile& file) {
    FFile = file;
    const bool password = WithPassword(file.AuthType);
    const bool keyFile = WithKeyFile(file.AuthType);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPassword, edbPassword, sbEye}) w->setVisible(password);
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtKeyFile, cbExtKeyFile, btnExtKeyFile}) w->setVisible(keyFile);
    cbExtKeyFile->clear();
    if (keyFile && RecentKeyFiles.Count() > 0)
        cbExtKeyFile->setEditText(QString::fromStdString(ExpandPathFromExe(RecentKeyFiles[0])));
}

void TfrmAskPassword::showEvent(QShowEvent* event) {
    setWindowTitle(ApplicationTitle());
    if (dmStorage) imgPrevent->setPixmap(dmStorage->svgLarge->Icon(kPreventImage).pixmap(48, 48));
    TfrmDialogTemplate::showEvent(event);
    // Children are already visible when Qt delivers the show event, so isVisible() tells here
    // which inputs LoadFile kept; earlier it would be false for all of them.
    if (edbPassword->isVisible())
        edbPassword->setFocus();
    else
        cbExtKeyFile->setFocus();
}

void TfrmAskPassword::done(int result) {
    if (result != Accepted || ClosingModalDialogs()) {
        // Cancelling during a block is allowed; the timer is stopped so that it does not tick on a
        // closed dialog.
        tmrBlock->stop();
        FBlockEnd = 0;
        TfrmDialogTemplate::done(result);
        return;
    }
    // accept() can be called without the button, so the disabled OK alone would not hold a block.
    if (FBlockEnd) return;
    // Does not close yet: bbnOkClick calls the base class's done() after a match, since calling
    // accept() from there would come back here.
    bbnOkClick();
}

// Returns whether the answer yields the record's key. EAbort means that no verdict was reached,
// because the key file could not be loaded or the derivation did not finish, and must not count as
// a wrong answer.
bool TfrmAskPassword::KeyMatches() {
    TKey256 extKey{};
    bool haveExtKey = false;
    if (WithKeyFile(FFile.AuthType)) {
        const std::string path = ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString()));
        // A path that names no file is ignored: the key is then derived from the password alone.
        if (!path.empty() && FileExists(path)) {
            if (!LoadExtKeyFile(path, extKey)) throw EAbort();
            haveExtKey = true;
        }
    }
    std::string password = WithPassword(FFile.AuthType) ? edbPassword->GetText().toStdString() : std::string();
    bool same = false;
    try {
        TKey256 key{};
        // The derivation gets a cancel flag to watch; a false return leaves key unusable, so it is
        // compared only after true.
        const bool derived = RunKeyDerivation([&](const std::atomic<bool>& cancel) {
            key = FFile.KeyFromPassword(password, haveExtKey ? &extKey : nullptr, &cancel);
        });
        same = derived && SameKey(key, FFile.Key);
        ClearKey(key);
        if (!derived) throw EAbort();
    } catch (...) {
        // Both secrets are wiped on the way out with an exception too, the same as at the normal
        // end.
        ClearKey(extKey);
        WipeString(password);
        throw;
    }
    ClearKey(extKey);
    WipeString(password);
    return same;
}

void TfrmAskPassword::bbnOkClick() {
    try {
        if (KeyMatches()) {
            TfrmDialogTemplate::done(Accepted);
            return;
        }
    } catch (const EAbort&) {
        return;  // the key-file reader showed its own message
    }
    ++FFailed;
    edbPassword->SecureClear();
    edbPassword->clear();
    // FFailed was raised just before, so the first two misses give 3 seconds and the third and
    // later ones 10. The block starts before the message opens, so time spent reading it counts.
    StartBlock(FFailed <= 2 ? 3 : 10);
    const bool account = FFile.AuthType == atIntegrated || FFile.AuthType == atAzure;
    MessageDlg(kAskPasswordTexts(account ? "txtNoSignIn" : "ID_wrongpass"), QMessageBox::Warning, QMessageBox::Ok);
    // The field is still disabled while the block runs, in which case tmrBlockTimer sets the
    // focus; it is enabled already when the message stayed open longer than the block.
    if (edbPassword->isVisible() && edbPassword->isEnabled()) edbPassword->setFocus();
}

void TfrmAskPassword::StartBlock(int seconds) {
    // PromptClockNow() counts in milliseconds: at 50000, a 3 second block ends at 53000.
    FBlockEnd = PromptClockNow() + seconds * 1000;
    lblBlock->setText(FormatText(kAskPasswordTexts("txtBlock"), {seconds}));
    lblBlock->show();
    for (QWidget* w : std::initializer_list<QWidget*>{edbPassword, cbExtKeyFile, btnExtKeyFile, bbnOk}) w->setEnabled(false);
    tmrBlock->start();
}

void TfrmAskPassword::tmrBlockTimer() {
    const int64_t left = FBlockEnd - PromptClockNow();
    if (left > 0) {
        // Rounded up, so 2750 ms left reads as 3 and the last moments as 1, never 0.
        lblBlock->setText(FormatText(kAskPasswordTexts("txtBlock"), {static_cast<int>((left + 999) / 1000)}));
        return;
    }
    tmrBlock->stop();
    // Has to return to 0 together with the inputs, since done() turns OK away as long as it is
    // set.
    FBlockEnd = 0;
    lblBlock->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{edbPassword, cbExtKeyFile, btnExtKeyFile, bbnOk}) w->setEnabled(true);
    if (edbPassword->isVisible()) edbPassword->setFocus();
}

void TfrmAskPassword::sbEyeClick() {
    const bool masked = sbEye->property("Tag").toInt() == 1;
    edbPassword->SetPasswordCharXP(masked ? QChar() : QChar(u'*'));
    sbEye->setProperty("Tag", masked ? 0 : 1);
    if (dmStorage) dmStorage->UpdateEyeToolButton(sbEye);
}

void TfrmAskPassword::cbExtKeyFileButtonClick() {
    const std::string current = ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString()));
    // The file dialog opens at the present key file only if it exists; cancelling returns an empty
    // string and leaves the text alone.
    const QString start = FileExists(current) ? QString::fromStdString(current) : QString();
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), start, QtFilter(kAskPasswordTexts("OpenKeyDialog.Filter")));
    if (!chosen.isEmpty()) cbExtKeyFile->setEditText(chosen);
}

// Other authentication types give false without a lookup, and so does a key that cannot be
// derived, which is only logged.
bool SignedInAccountOpens(const TCurFile& file) {
    if (file.AuthType != atIntegrated && file.AuthType != atAzure) return false;
    bool same = false;
    try {
        TKey256 key = file.AuthType == atIntegrated ? GetUserSidKey() : GetAzureDatabaseKey();
        same = SameKey(key, file.Key);
        ClearKey(key);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "key of the sign-in not derived");
    }
    return same;
}

bool ConfirmMasterPassword(const TCurFile& file) {
    // The account of a Windows- or Azure-account database is checked without a dialog.
    if (file.AuthType == atIntegrated || file.AuthType == atAzure) {
        const bool same = SignedInAccountOpens(file);
        if (!same) MessageDlg(kAskPasswordTexts("txtNoSignIn"), QMessageBox::Warning, QMessageBox::Ok);
        return same;
    }
    // Outside the try block, so the scope also covers the message box of the catch.
    TModalDialogScope modal;
    try {
        TfrmAskPassword frm(DialogParent());
        frm.LoadFile(file);
        return frm.exec() == QDialog::Accepted;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
}

}  // namespace nv
