/*
 * Builds and runs the dialogs around a server connection: sign-in, two-factor code and activation,
 * password change, certificate display, the list of trusted certificates and the question about an
 * unverified one. Free functions create a dialog on the stack, run it and turn its outcome into a
 * bool, out parameters or an enum. Sign-in works differently: OK passes through done() to
 * TrySignIn, which connects while the dialog is still open, so a failed attempt can be repeated in
 * place. Captions come from the text tables below, and the constructors call RetranslateUi last
 * because it needs the finished widgets.
 */
#include "server/ServerDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/AzureSignIn.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WidgetUtilities.h"
#include "server/core/ServerProtocol.h"

namespace nv {

namespace {

// Keys such as btnOK or edServer repeat the object names that the constructor gives its widgets,
// so a rename has to touch both places. The IDS_ keys belong to no widget; RetranslateUi fetches
// them one by one for the items of cbAuthMode.
const TFormTexts kLoginTexts("TfrmServerLogin", {
                                                    {"Caption", "Norvane Enterprise Server Login"},
                                                    {"edServer.TextHint", "Address"},
                                                    {"lblColon", ":"},
                                                    {"edPort.TextHint", "Port"},
                                                    {"IDS_Windows", "Integrated Windows Authentication"},
                                                    {"IDS_Standard", "Standard Authentication"},
                                                    {"IDS_Azure", "Azure AD Authentication"},
                                                    {"edLogin.TextHint", "Username"},
                                                    {"btnClearUserName.Hint", "Clear user"},
                                                    {"edPassword.TextHint", "Password"},
                                                    {"btnOK", "OK"},
                                                    {"btnCancel", "Cancel"},
                                                });

// lblPrompt has no entry here because its text arrives at run time through SetPrompt.
const TFormTexts kCodeTexts(
    "TfrmTwoFactorCode",
    {
        {"Caption", "Norvane Enterprise Server"},
        {"lblTitle", "2-Factor Authentication (2FA)"},
        {"lblCode", "Authentication code:"},
        {"chkTrustThisDevice", "Trust this computer"},
        {"lblContact",
         "If you cannot receive the code mentioned above, please contact your administrator of Norvane Enterprise "
         "Server."},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
    });

// Image1 and edtSecret have no entries: SetActivation fills them for the account being activated.
const TFormTexts kActivateTexts(
    "TfrmTwoFactorActivate",
    {
        {"Caption", "Norvane Enterprise Server"},
        {"lblTitle", "Activate 2-Factor Authentication (2FA)"},
        {"lblScan",
         "Norvane Enterprise Server requires 2-factor authentication to access your account. To enable the feature, "
         "open your authenticator app and scan the QR code:"},
        {"lblManual", "If you cannot use the QR scanner, enter the secret key manually:"},
        {"lblConfirm", "To confirm activation, enter the 6-digit code from the app:"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
    });

const TFormTexts kPassTexts("TfrmChangeServerPass", {
                                                        {"Caption", "Change password on server"},
                                                        {"lblOldPassword", "Old password:"},
                                                        {"lblNewPassword", "New password:"},
                                                        {"lblRetypeNew", "Confirm password:"},
                                                        {"btnOK", "OK"},
                                                        {"btnCancel", "Cancel"},
                                                    });

// The text names what a click will do, so IDS_Hide is used while the keyboard is shown.
const TFormTexts kKeyboardTexts("TVirtualKeyboardLabel", {
                                                             {"IDS_Show", "Show virtual keyboard"},
                                                             {"IDS_Hide", "Hide virtual keyboard"},
                                                         });

const TFormTexts kViewTexts("TfrmCertificateView", {
                                                       {"Caption", "Certificate"},
                                                       {"lblSubject", "Issued to:"},
                                                       {"lblIssuer", "Issued by:"},
                                                       {"lblValidFrom", "Valid from:"},
                                                       {"lblValidTo", "Valid to:"},
                                                       {"lblSerialNumber", "Serial number:"},
                                                       {"lblThumbprint", "Thumbprint (SHA-256):"},
                                                       {"lblChain", "Certification path:"},
                                                       {"btnClose", "Close"},
                                                   });

const TFormTexts kTrustedTexts("TfrmTrustedCertificates", {
                                                              {"Caption", "Trusted server certificates"},
                                                              {"lblCertificates", "Certificates you chose to trust:"},
                                                              {"btnRemove", "Remove"},
                                                              {"btnClose", "Close"},
                                                          });

// Each text with a placeholder takes exactly one value, which TaskDialogCertificate passes to
// FormatText. A translation has to keep that placeholder and its kind, %d for the numbers and %s
// for the thumbprint.
const TFormTexts kQuestionTexts("TaskDialogCertificate", {
                                                             {"IDS_8", "Cannot verify the peer certificate."},
                                                             {"IDS_9", "Do you still want to connect to the Server?"},
                                                             {"IDS_Depth", "Depth: %d"},
                                                             {"IDS_VerifyResult", "Verify result: %d"},
                                                             {"IDS_Thumbprint", "Thumbprint: %s"},
                                                             {"IDS_ErrorCode", "Error code: %d"},
                                                             {"IDS_View", "View Certificate"},
                                                             {"IDS_Connect", "Connect"},
                                                             {"IDS_Disconnect", "Disconnect"},
                                                             {"IDS_Always", "Always trust this certificate for this server"},
                                                         });

// Qt makes push buttons in a dialog auto-default, so a focused Cancel would take over the Enter
// key. Switching this off for the others keeps Enter on the one button created with isDefault set.
QPushButton* NewButton(QWidget* parent, const char* name, bool isDefault) {
    auto* b = NewNamed<QPushButton>(parent, name);
    b->setMinimumSize(88, 26);
    b->setDefault(isDefault);
    b->setAutoDefault(isDefault);
    return b;
}

// Lays out the bottom line of a dialog: left widget, stretch, then the buttons at the right edge.
// left and cancel may be null, ok may not. The layout makes the widgets children of the row,
// whatever parent they were created with.
QWidget* ButtonRow(QWidget* parent, QWidget* left, QPushButton* ok, QPushButton* cancel) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(12, 8, 12, 12);
    if (left) h->addWidget(left);
    h->addStretch(1);
    h->addWidget(ok);
    if (cancel) h->addWidget(cancel);
    return row;
}

// PlainText stops Qt from detecting markup, so a prompt passed in at run time that contains <b>
// shows those characters instead of bold text.
QLabel* NewWrapLabel(QWidget* parent, const char* name) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Overwrites the characters before clear(), which by itself only lets go of the buffer. The length
// is given in bytes: 8 characters of 2 bytes each make 16. Empty text skips the overwrite.
void Wipe(QString& text) {
    if (!text.isEmpty()) SecureZero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

// Reads a password as UTF-8 and wipes the two intermediate copies made here. The box itself keeps
// its text, so callers empty it with SetText afterwards, and the returned string is an ordinary
// one that the caller has to wipe.
std::string TakeText(TPasswordEditXP* edit) {
    QString text = edit->GetText();
    QByteArray utf8 = text.toUtf8();
    std::string out(utf8.constData(), size_t(utf8.size()));
    SecureZero(utf8.data(), size_t(utf8.size()));
    Wipe(text);
    return out;
}

}  // namespace

// The dialog's link to the shared virtual keyboard, for the focused box.
class TVirtualKeyboardLabel : public QLabel {
public:
    // The switch gets the parent passed in, which is the whole dialog. ButtonRow later moves the
    // label into its row, but that does not change what the switch was given.
    explicit TVirtualKeyboardLabel(QWidget* parent) : QLabel(parent), FSwitch(new TVirtualKeyboardSwitch(parent)) {
        setObjectName(QStringLiteral("lblVirtualKeyboard"));
        // The callback looks the text up on each call instead of storing it, so Retranslate only
        // has to ask the switch to update the link.
        FSwitch->BindLink(this, [](bool shown) { return kKeyboardTexts(shown ? "IDS_Hide" : "IDS_Show"); });
    }
    void Retranslate() { FSwitch->UpdateLink(); }
    void HideKeyboard() { FSwitch->Hide(); }

private:
    TVirtualKeyboardSwitch* FSwitch;
};

// ---------------------------------------------------------------- sign-in

TfrmServerLogin::TfrmServerLogin(TServerClient* client, QWidget* parent) : TfrmDialogTemplate(parent), FClient(client) {
    setObjectName(QStringLiteral("frmServerLogin"));
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 12, 16, 4);

    auto* serverRow = new QHBoxLayout;
    edServer = NewNamed<QLineEdit>(body, "edServer");
    lblColon = NewNamed<QLabel>(body, "lblColon");
    edPort = NewNamed<QLineEdit>(body, "edPort");
    edPort->setMaximumWidth(90);
    serverRow->addWidget(edServer, 1);
    serverRow->addWidget(lblColon);
    serverRow->addWidget(edPort);
    v->addLayout(serverRow);

    cbAuthMode = NewNamed<QComboBox>(body, "cbAuthMode");
    // Three empty items reserve the indexes 0 Windows, 1 standard and 2 Azure, which are also the
    // values of SignOnMode. RetranslateUi fills in the texts. Adding them before the signal is
    // connected keeps the jump from no selection to item 0 from calling ApplyModeLayout on a
    // half-built form.
    cbAuthMode->addItems({QString(), QString(), QString()});
    v->addWidget(cbAuthMode);

    pnlLogin = NewNamed<QWidget>(body, "pnlLogin");
    auto* loginRow = new QHBoxLayout(pnlLogin);
    loginRow->setContentsMargins(0, 0, 0, 0);
    edLogin = NewNamed<QLineEdit>(pnlLogin, "edLogin");
    btnClearUserName = NewNamed<QToolButton>(pnlLogin, "btnClearUserName");
    btnClearUserName->setText(QStringLiteral("\u2715"));
    loginRow->addWidget(edLogin, 1);
    loginRow->addWidget(btnClearUserName);
    v->addWidget(pnlLogin);

    pnlPassword = NewNamed<QWidget>(body, "pnlPassword");
    auto* passRow = new QHBoxLayout(pnlPassword);
    passRow->setContentsMargins(0, 0, 0, 0);
    edPassword = NewNamed<TPasswordEditXP>(pnlPassword, "edPassword");
    passRow->addWidget(edPassword, 1);
    v->addWidget(pnlPassword);

    lblVirtualKeyboard = new TVirtualKeyboardLabel(this);
    btnOK = NewButton(this, "btnOK", true);
    btnCancel = NewButton(this, "btnCancel", false);
    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(ButtonRow(this, lblVirtualKeyboard, btnOK, btnCancel));

    // Connected before FormCreate fills the boxes, so UpdateOK may already run during
    // construction; btnOK has to exist by then.
    connect(edServer, &QLineEdit::textChanged, this, &TfrmServerLogin::UpdateOK);
    connect(edPort, &QLineEdit::textChanged, this, &TfrmServerLogin::UpdateOK);
    connect(cbAuthMode, &QComboBox::currentIndexChanged, this, &TfrmServerLogin::ApplyModeLayout);
    connect(btnClearUserName, &QToolButton::clicked, this, &TfrmServerLogin::btnClearUserNameClick);
    // accept() and reject() both end in done(), which decides whether the dialog may close. OK
    // therefore starts a sign-in attempt instead of closing the dialog directly.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The three Azure hooks look up the installed sign-in on every call, so one installed or
    // removed later is noticed. With none installed they report no token and an empty name, and
    // signing out does nothing. They must be set before FormCreate, whose ApplyModeLayout calls
    // them.
    HasAzureRefreshToken = [] { return InstalledAzureSignIn() && InstalledAzureSignIn()->HasRefreshToken(); };
    AzureUserPrincipalName = [] {
        return InstalledAzureSignIn() ? InstalledAzureSignIn()->UserPrincipalName() : std::string();
    };
    AzureSignOut = [] {
        if (IAzureSignIn* azure = InstalledAzureSignIn()) azure->SignOut();
    };
    // FormCreate selects the mode and thereby which rows are visible; RetranslateUi then sizes the
    // dialog again with the real texts in place.
    FormCreate();
    RetranslateUi();
}

// Fills only empty boxes from the remembered values, which hideEvent writes back.
void TfrmServerLogin::FormCreate() {
    if (edServer->text().isEmpty()) edServer->setText(QString::fromStdString(ServerAddress));
    if (edPort->text().isEmpty()) edPort->setText(QString::number(ServerPort));
    if (edLogin->text().isEmpty()) edLogin->setText(QString::fromStdString(ServerLogin));
    // A mode outside 0 to 2 falls back to standard authentication: 2 stays 2, while 3 or -1
    // becomes 1.
    cbAuthMode->setCurrentIndex(SignOnMode >= 0 && SignOnMode <= 2 ? SignOnMode : 1);
    UpdateOK();
    // Called explicitly because currentIndexChanged fires only on a real change: item 0 is already
    // current after addItems, so selecting mode 0 would otherwise leave the rows unarranged.
    ApplyModeLayout();
}

void TfrmServerLogin::RetranslateUi() {
    ApplyFormTexts(this, kLoginTexts);
    cbAuthMode->setItemText(0, kLoginTexts("IDS_Windows"));
    cbAuthMode->setItemText(1, kLoginTexts("IDS_Standard"));
    cbAuthMode->setItemText(2, kLoginTexts("IDS_Azure"));
    lblVirtualKeyboard->Retranslate();
    FitToContents(QSize(380, 0), true);
}

// FSigningIn keeps OK disabled during an attempt, so whoever changes that flag has to call this
// again to bring the button up to date. Blanks alone do not count as an address or port.
void TfrmServerLogin::UpdateOK() {
    btnOK->setEnabled(!FSigningIn && !edServer->text().trimmed().isEmpty() && !edPort->text().trimmed().isEmpty());
}

// Shows the rows that the chosen mode needs. Windows shows the workstation's user name read-only,
// standard shows an editable name and the password, and Azure shows the name row only while a
// refresh token exists, together with the button that clears the user.
void TfrmServerLogin::ApplyModeLayout() {
    const int mode = cbAuthMode->currentIndex();
    const bool azureUser = HasAzureRefreshToken && HasAzureRefreshToken();
    // Repainting is held back while the rows change, so the steps in between are not drawn.
    setUpdatesEnabled(false);
    pnlLogin->setVisible(mode == 0 || mode == 1 || (mode == 2 && azureUser));
    if (mode == 0 && FClient) edLogin->setText(QString::fromStdString(FClient->Workstation().SamUserName));
    if (mode == 2) edLogin->setText(AzureUserPrincipalName ? QString::fromStdString(AzureUserPrincipalName()) : QString());
    // A read-only box means that another mode's name is still in it, so the remembered login
    // replaces it. A box already editable keeps what the user typed. This test has to come before
    // setReadOnly below, which overwrites the state it reads.
    if (mode == 1 && edLogin->isReadOnly()) edLogin->setText(QString::fromStdString(ServerLogin));
    edLogin->setReadOnly(mode != 1);
    pnlPassword->setVisible(mode == 1);
    btnClearUserName->setVisible(mode == 2);
    setUpdatesEnabled(true);
    FitToContents(QSize(380, 0), true);
    adjustSize();
}

// An empty box means there is no user left to clear, so a second click does not sign out again.
// Only the box is emptied; the rows are not arranged anew until ApplyModeLayout next runs.
void TfrmServerLogin::btnClearUserNameClick() {
    if (edLogin->text().isEmpty()) return;
    edLogin->clear();
    if (AzureSignOut) AzureSignOut();
}

void TfrmServerLogin::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // Focus goes to the first box that still needs input, in the order address, port, name,
    // password. With address, port and name remembered in standard mode, the user can type the
    // password at once.
    if (edServer->text().isEmpty())
        edServer->setFocus();
    else if (edPort->text().isEmpty())
        edPort->setFocus();
    else if (pnlLogin->isVisibleTo(this) && edLogin->text().isEmpty())
        edLogin->setFocus();
    else if (pnlPassword->isVisibleTo(this))
        edPassword->setFocus();
    raise();
    activateWindow();
}

// Runs however the dialog closes, so the typed address, port and login are kept after Cancel as
// well. The password is not among the remembered values.
void TfrmServerLogin::hideEvent(QHideEvent* event) {
    lblVirtualKeyboard->HideKeyboard();
    ServerAddress = edServer->text().trimmed().toStdString();
    ServerPort = PortTyped();
    ServerLogin = edLogin->text().toStdString();
    TfrmDialogTemplate::hideEvent(event);
}

// Returns the typed port if it is a whole number from 1 to 65535, otherwise the remembered one.
// With ServerPort at 443, "8080" gives 8080, while "70000", "0" and "abc" all give 443. The range
// also makes the cast to uint16_t in TrySignIn lossless.
int TfrmServerLogin::PortTyped() const {
    bool ok = false;
    const int port = edPort->text().trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : ServerPort;
}

// Runs one attempt from the contents of the boxes. True means the dialog should close, with
// cancelled telling an abort from a success; false means it stays open for another try. Without a
// client it returns false at once.
bool TfrmServerLogin::TrySignIn(bool& cancelled) {
    cancelled = false;
    if (!FClient) return false;
    SignOnMode = cbAuthMode->currentIndex();
    FClient->Settings().SignOnMode = SignOnMode;
    // Set before events are processed, because done() looks at this flag to turn a Cancel into an
    // abort instead of closing the dialog under the running attempt.
    FSigningIn = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateOK();
    // Lets the wait cursor and the disabled button appear before the connection call. It also
    // delivers waiting clicks, so Cancel can arrive here, and FCancelPending is checked right
    // afterwards.
    QApplication::processEvents();
    // Cancel pressed while the pending messages ran: no attempt starts (it would clear the abort).
    if (FCancelPending) {
        // The override cursor is a stack in Qt, so each way out after setOverrideCursor has to
        // restore it exactly once.
        QApplication::restoreOverrideCursor();
        FSigningIn = false;
        edPassword->SetText(QString());
        cancelled = true;
        return true;
    }
    lblVirtualKeyboard->HideKeyboard();
    // Only standard authentication sends a password; the other modes pass an empty string.
    std::string password = SignOnMode == 1 ? TakeText(edPassword) : std::string();
    // TakeText leaves the box filled, so it is emptied here before the outcome is known. After a
    // failure the user types the password again.
    edPassword->SetText(QString());
    const bool ok = FClient->ConnectToServer(edServer->text().trimmed().toStdString(),
                                             static_cast<uint16_t>(PortTyped()), edLogin->text().toStdString(),
                                             std::move(password), {}, false);
    WipeString(password);
    QApplication::restoreOverrideCursor();
    FSigningIn = false;
    UpdateOK();
    if (ok) return true;
    // A failure after Cancel, or one that leaves the client offline, counts as cancelled: done()
    // then closes the dialog as rejected instead of offering another try.
    if (FCancelPending || FClient->ServerOffline()) {
        cancelled = true;
        return true;
    }
    if (pnlPassword->isVisible()) {
        edPassword->setFocus();
        // Once the message box has handed the activation back.
        QTimer::singleShot(0, edPassword, [this] { edPassword->setFocus(); });
    }
    return false;
}

// Every way of closing meets here. During an attempt nothing closes; otherwise a rejection closes
// at once, and OK closes only when TrySignIn says so.
void TfrmServerLogin::done(int result) {
    // While an attempt runs, its end closes the dialog; anything but OK stops it.
    if (FSigningIn) {
        if (result != Accepted) {
            // The abort stops a connection in progress, while the flag tells TrySignIn why the
            // attempt ended. The flag also covers a Cancel that arrives before the connection call
            // has begun.
            if (FClient) FClient->AbortConnection();
            FCancelPending = true;
        }
        return;
    }
    if (result != Accepted) {
        TfrmDialogTemplate::done(result);
        return;
    }
    bool cancelled = false;
    if (!TrySignIn(cancelled)) return;
    // A cancelled attempt closes as Rejected although the user pressed OK, so
    // ShowServerLoginDialog returns true only after a successful connection.
    TfrmDialogTemplate::done(cancelled ? Rejected : Accepted);
}

// The abort is sent even when no attempt is running. The base class then goes on to done(), which
// holds the dialog open if TrySignIn is still at work.
void TfrmServerLogin::reject() {
    if (FClient) FClient->AbortConnection();
    TfrmDialogTemplate::reject();
}

bool ShowServerLoginDialog(TServerClient& client) {
    // Declared before the form, so it is destroyed after it and covers the dialog's whole
    // lifetime.
    TModalDialogScope modal;
    TfrmServerLogin frm(&client, DialogParent());
    return frm.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------- two-factor

TfrmTwoFactorCode::TfrmTwoFactorCode(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmTwoFactorCode"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 8);
    lblTitle = NewWrapLabel(this, "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblTitle->setFont(big);
    lblPrompt = NewWrapLabel(this, "lblPrompt");
    lblCode = NewWrapLabel(this, "lblCode");
    edtCode = NewNamed<QLineEdit>(this, "edtCode");
    chkTrustThisDevice = NewNamed<QCheckBox>(this, "chkTrustThisDevice");
    lblContact = NewWrapLabel(this, "lblContact");
    lblVirtualKeyboard = new TVirtualKeyboardLabel(this);
    btnOK = NewButton(this, "btnOK", true);
    btnCancel = NewButton(this, "btnCancel", false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitle, lblPrompt, lblCode, edtCode, chkTrustThisDevice, lblContact})
        v->addWidget(w);
    v->addStretch(1);
    v->addWidget(ButtonRow(this, lblVirtualKeyboard, btnOK, btnCancel));
    // textChanged does not fire for the box's initial empty state, so OK is also disabled by hand
    // below.
    connect(edtCode, &QLineEdit::textChanged, this, [this] { btnOK->setEnabled(!edtCode->text().isEmpty()); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnOK->setEnabled(false);
    RetranslateUi();
}

// trustAllowed both enables the check box and ticks it, so trusting the computer is preselected
// wherever it is permitted. Where it is not, the box is grey and empty.
void TfrmTwoFactorCode::SetPrompt(const QString& prompt, bool trustAllowed) {
    lblPrompt->setText(prompt);
    chkTrustThisDevice->setEnabled(trustAllowed);
    chkTrustThisDevice->setChecked(trustAllowed);
}

void TfrmTwoFactorCode::RetranslateUi() {
    ApplyFormTexts(this, kCodeTexts);
    lblVirtualKeyboard->Retranslate();
    FitToContents(QSize(420, 0), true);
}

TfrmTwoFactorActivate::TfrmTwoFactorActivate(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmTwoFactorActivate"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 8);
    lblTitle = NewWrapLabel(this, "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblTitle->setFont(big);
    lblScan = NewWrapLabel(this, "lblScan");
    Image1 = NewNamed<QLabel>(this, "Image1");
    Image1->setFixedSize(180, 180);  // square: width = height
    // The code image is stretched to the fixed square whatever its own size; a 360 by 360 picture
    // is halved to 180 by 180.
    Image1->setScaledContents(true);
    lblManual = NewWrapLabel(this, "lblManual");
    edtSecret = NewNamed<QLineEdit>(this, "edtSecret");
    // Read-only instead of disabled, so the key can still be selected and copied into an
    // authenticator app.
    edtSecret->setReadOnly(true);
    lblConfirm = NewWrapLabel(this, "lblConfirm");
    edtConfirmCode = NewNamed<QLineEdit>(this, "edtConfirmCode");
    lblVirtualKeyboard = new TVirtualKeyboardLabel(this);
    btnOK = NewButton(this, "btnOK", true);
    btnCancel = NewButton(this, "btnCancel", false);
    v->addWidget(lblTitle);
    v->addWidget(lblScan);
    v->addWidget(Image1, 0, Qt::AlignHCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{lblManual, edtSecret, lblConfirm, edtConfirmCode}) v->addWidget(w);
    v->addStretch(1);
    v->addWidget(ButtonRow(this, lblVirtualKeyboard, btnOK, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

// Decodes the picture first and returns false on failure before any widget is touched. The format
// is fixed to PNG, so data in another image format is refused too.
bool TfrmTwoFactorActivate::SetActivation(const std::string& png, const QString& secret) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG")) return false;
    Image1->setPixmap(QPixmap::fromImage(image));
    edtSecret->setText(secret);
    return true;
}

void TfrmTwoFactorActivate::RetranslateUi() {
    ApplyFormTexts(this, kActivateTexts);
    lblVirtualKeyboard->Retranslate();
    FitToContents(QSize(440, 0), true);
}

// Shows the code dialog and trims blanks from around the entry. On Cancel it returns false and
// leaves code and trust as the caller set them.
bool AskTwoFactorCode(const std::string& prompt, bool trustAllowed, std::string& code, bool& trust) {
    TfrmTwoFactorCode frm(DialogParent());
    frm.SetPrompt(QString::fromStdString(prompt), trustAllowed);
    if (frm.exec() != QDialog::Accepted) return false;
    code = frm.edtCode->text().trimmed().toStdString();
    // The enabled test ties the answer to trustAllowed, so a disabled check box can never report
    // trust.
    trust = frm.chkTrustThisDevice->isEnabled() && frm.chkTrustThisDevice->isChecked();
    return true;
}

bool AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code) {
    TfrmTwoFactorActivate frm(DialogParent());
    // A broken image: no dialog and no new attempt.
    if (!frm.SetActivation(png, QString::fromStdString(secret))) return false;
    if (frm.exec() != QDialog::Accepted) return false;
    code = frm.edtConfirmCode->text().trimmed().toStdString();
    return true;
}

// ---------------------------------------------------------------- password change

TfrmChangeServerPass::TfrmChangeServerPass(bool askOldPassword, QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmChangeServerPass"));
    auto* body = new QWidget(this);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(16, 12, 16, 4);
    // Label and box share a panel of their own, so one setVisible call hides the whole row.
    pnlOldPassword = NewNamed<QWidget>(body, "pnlOldPassword");
    auto* oldForm = new QFormLayout(pnlOldPassword);
    oldForm->setContentsMargins(0, 0, 0, 0);
    lblOldPassword = NewNamed<QLabel>(pnlOldPassword, "lblOldPassword");
    edbOldPassword = NewNamed<TPasswordEditXP>(pnlOldPassword, "edbOldPassword");
    oldForm->addRow(lblOldPassword, edbOldPassword);
    v->addWidget(pnlOldPassword);
    auto* newForm = new QFormLayout;
    lblNewPassword = NewNamed<QLabel>(body, "lblNewPassword");
    edbNewPassword = NewNamed<TPasswordEditXP>(body, "edbNewPassword");
    lblRetypeNew = NewNamed<QLabel>(body, "lblRetypeNew");
    edbRetypeNew = NewNamed<TPasswordEditXP>(body, "edbRetypeNew");
    newForm->addRow(lblNewPassword, edbNewPassword);
    newForm->addRow(lblRetypeNew, edbRetypeNew);
    v->addLayout(newForm);
    // Has to come before UpdateOK below, which reads this panel's visibility to decide whether an
    // old password is required.
    pnlOldPassword->setVisible(askOldPassword);

    lblVirtualKeyboard = new TVirtualKeyboardLabel(this);
    btnOK = NewButton(this, "btnOK", true);
    btnCancel = NewButton(this, "btnCancel", false);
    FormLayout()->addWidget(body);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(ButtonRow(this, lblVirtualKeyboard, btnOK, btnCancel));
    for (TPasswordEditXP* e : {edbOldPassword, edbNewPassword, edbRetypeNew})
        connect(e, &QLineEdit::textChanged, this, &TfrmChangeServerPass::UpdateOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateOK();
    RetranslateUi();
}

// OK needs a non-empty new password typed the same way twice, plus the old one if its row is
// shown. "abc" and "abc" enable it; "abc" and "abd" do not.
void TfrmChangeServerPass::UpdateOK() {
    const QString newText = edbNewPassword->GetText();
    // A hidden old-password row stands for the password passed in.
    const bool old = !pnlOldPassword->isVisibleTo(this) || !edbOldPassword->GetText().isEmpty();
    btnOK->setEnabled(old && !newText.isEmpty() && edbRetypeNew->GetText() == newText);
}

void TfrmChangeServerPass::RetranslateUi() {
    ApplyFormTexts(this, kPassTexts);
    lblVirtualKeyboard->Retranslate();
    FitToContents(QSize(400, 0), true);
}

void TfrmChangeServerPass::hideEvent(QHideEvent* event) {
    lblVirtualKeyboard->HideKeyboard();
    TfrmDialogTemplate::hideEvent(event);
}

// An empty oldPassword on entry makes the dialog ask for it; otherwise the passed value is kept
// and its row stays hidden. On Cancel both strings remain unchanged. On success they hold plain
// text that the caller has to wipe.
bool AskChangeServerPassword(std::string& oldPassword, std::string& newPassword) {
    TModalDialogScope modal;
    TfrmChangeServerPass frm(oldPassword.empty(), DialogParent());
    const bool ok = frm.exec() == QDialog::Accepted;
    if (ok) {
        if (oldPassword.empty()) oldPassword = TakeText(frm.edbOldPassword);
        newPassword = TakeText(frm.edbNewPassword);
    }
    // Runs after the texts were taken, and on Cancel too, so no box still holds a password when
    // the form is destroyed.
    for (TPasswordEditXP* e : {frm.edbOldPassword, frm.edbNewPassword, frm.edbRetypeNew}) e->SetText(QString());
    return ok;
}

// ---------------------------------------------------------------- certificates

TfrmCertificateView::TfrmCertificateView(const TCertificateInfo& info, QWidget* parent) : TForm(parent), FInfo(info) {
    setObjectName(QStringLiteral("frmCertificateView"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 8);
    auto* form = new QFormLayout;
    // Creates one caption and value pair and stores both widgets in the members passed by
    // reference. The values are read-only edits, so they can be selected and copied.
    auto row = [&](QLabel*& label, const char* labelName, QLineEdit*& edit, const char* editName,
                   const std::string& value) {
        label = NewNamed<QLabel>(this, labelName);
        edit = NewNamed<QLineEdit>(this, editName);
        edit->setReadOnly(true);
        edit->setText(QString::fromStdString(value));
        // setText leaves the cursor at the end, which would scroll a long value to its tail;
        // position 0 shows its beginning.
        edit->setCursorPosition(0);
        const QFontMetrics fm(edit->font());
        // At least 48 digits wide, or as wide as the text plus two average characters. With digits
        // of 7 pixels and an average of 6, a value of 64 digits needs 448 + 12 = 460 pixels, more
        // than the minimum of 336.
        edit->setMinimumWidth(std::max(fm.horizontalAdvance(QLatin1Char('0')) * 48,
                                       fm.horizontalAdvance(edit->text()) + 2 * fm.averageCharWidth()));
        form->addRow(label, edit);
    };
    row(lblSubject, "lblSubject", edtSubject, "edtSubject", info.Subject);
    row(lblIssuer, "lblIssuer", edtIssuer, "edtIssuer", info.Issuer);
    row(lblValidFrom, "lblValidFrom", edtValidFrom, "edtValidFrom", info.NotBefore);
    row(lblValidTo, "lblValidTo", edtValidTo, "edtValidTo", info.NotAfter);
    row(lblSerialNumber, "lblSerialNumber", edtSerialNumber, "edtSerialNumber", info.SerialNumber);
    row(lblThumbprint, "lblThumbprint", edtThumbprint, "edtThumbprint", info.Thumbprint);
    v->addLayout(form);
    lblChain = NewNamed<QLabel>(this, "lblChain");
    lstChain = NewNamed<QListWidget>(this, "lstChain");
    for (const auto& subject : info.Chain) lstChain->addItem(QString::fromStdString(subject));
    lstChain->setMaximumHeight(90);
    v->addWidget(lblChain);
    v->addWidget(lstChain);
    btnClose = NewButton(this, "btnClose", true);
    v->addWidget(ButtonRow(this, nullptr, btnClose, nullptr));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    RetranslateUi();
}

void TfrmCertificateView::RetranslateUi() {
    ApplyFormTexts(this, kViewTexts);
    FitToContents(QSize(560, 0), false);
}

TfrmTrustedCertificates::TfrmTrustedCertificates(TCertificateTrustStore* store, QWidget* parent)
    : TForm(parent), FStore(store) {
    setObjectName(QStringLiteral("frmTrustedCertificates"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 8);
    lblCertificates = NewNamed<QLabel>(this, "lblCertificates");
    lstCertificates = NewNamed<QListWidget>(this, "lstCertificates");
    btnRemove = NewButton(this, "btnRemove", false);
    btnClose = NewButton(this, "btnClose", true);
    v->addWidget(lblCertificates);
    v->addWidget(lstCertificates, 1);
    v->addWidget(ButtonRow(this, btnRemove, btnClose, nullptr));
    connect(btnRemove, &QPushButton::clicked, this, &TfrmTrustedCertificates::btnRemoveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // A row of -1 means no current item, so Remove is available only while there is something to
    // remove.
    connect(lstCertificates, &QListWidget::currentRowChanged, this,
            [this](int row) { btnRemove->setEnabled(row >= 0); });
    Fill();
    RetranslateUi();
}

// Adds one item per pin in the order of Pins(). btnRemoveClick uses the row as an index into that
// list, so sorting or filtering here would make it remove the wrong entry. A null store leaves the
// list empty.
void TfrmTrustedCertificates::Fill() {
    lstCertificates->clear();
    if (FStore)
        for (const auto& pin : FStore->Pins())
            lstCertificates->addItem(QStringLiteral("%1 \u2014 %2\n%3")
                                         .arg(QString::fromStdString(pin.Host), QString::fromStdString(pin.Subject),
                                              QString::fromStdString(pin.Thumbprint)));
    // Set explicitly, since filling a list that never had a current row sends no
    // currentRowChanged.
    btnRemove->setEnabled(lstCertificates->currentRow() >= 0);
}

void TfrmTrustedCertificates::btnRemoveClick() {
    const int row = lstCertificates->currentRow();
    // The row is checked against the store as it is now, not as it was when the list was filled.
    if (!FStore || row < 0 || row >= int(FStore->Pins().size())) return;
    // A copy and not a reference, because Remove changes the list it comes from and the host is
    // still needed for the warning.
    const TPinnedCertificate pin = FStore->Pins()[size_t(row)];
    if (!FStore->Remove(pin.Host, pin.Thumbprint)) nvWarning(lcGui) << "trusted certificate not found: " << pin.Host;
    // Refilled even when nothing was removed, so the rows match the store again.
    Fill();
}

void TfrmTrustedCertificates::RetranslateUi() {
    ApplyFormTexts(this, kTrustedTexts);
    FitToContents(QSize(620, 300), false);
}

void ShowCertificate(const TCertificateInfo& info) {
    TModalDialogScope modal;
    TfrmCertificateView frm(info, DialogParent());
    frm.exec();
}

void ShowTrustedCertificates(TCertificateTrustStore& store) {
    TModalDialogScope modal;
    TfrmTrustedCertificates frm(&store, DialogParent());
    frm.exec();
}

// Asks until the user decides; looking at the certificate only interrupts the question. Connect
// gives TrustAlways or ConnectOnce depending on the check box, and every other way out gives
// Refuse. info may be null, in which case there is no button to view the certificate.
TCertificateAnswer TaskDialogCertificate(const TCertificateQuestion& question, const TCertificateInfo* info) {
    enum { mrView = 100, mrConnect = 101, mrDisconnect = 102 };
    // Kept outside the loop because each round builds a new dialog. A user who ticks the box,
    // views the certificate and returns finds it still ticked, and Connect then yields
    // TrustAlways.
    bool always = false;
    while (true) {
        TTaskDialog dlg;
        dlg.Caption = ApplicationTitle();
        dlg.MainIcon = TTaskDialog::tdiWarning;
        dlg.Title = kQuestionTexts("IDS_8");
        dlg.Text = QString::fromStdString(question.ErrorText) + QStringLiteral("\n\n") + kQuestionTexts("IDS_9") +
                   QStringLiteral("\n\n") + QString::fromStdString(question.Host);
        dlg.ExpandedText = FormatText(kQuestionTexts("IDS_Depth"), {question.Depth}) + QLatin1Char('\n') +
                   FormatText(kQuestionTexts("IDS_VerifyResult"), {question.VerifyResult}) + QLatin1Char('\n') +
                   FormatText(kQuestionTexts("IDS_Thumbprint"), {QString::fromStdString(question.Thumbprint)}) +
                   QLatin1Char('\n') + FormatText(kQuestionTexts("IDS_ErrorCode"), {question.ErrorCode});
        dlg.VerificationText = kQuestionTexts("IDS_Always");
        if (always) dlg.Flags |= TTaskDialog::tfVerificationFlagChecked;
        if (info) dlg.Buttons.push_back({kQuestionTexts("IDS_View"), mrView});
        dlg.Buttons.push_back({kQuestionTexts("IDS_Connect"), mrConnect});
        dlg.Buttons.push_back({kQuestionTexts("IDS_Disconnect"), mrDisconnect});
        // Pressing Enter without choosing refuses the connection.
        dlg.DefaultButton = mrDisconnect;
        if (!dlg.Execute()) return TCertificateAnswer::Refuse;
        always = dlg.VerificationChecked();
        if (dlg.ModalResult == mrView && info) {
            ShowCertificate(*info);
            continue;
        }
        // Checked before the box is looked at, so a ticked "always" together with Disconnect does
        // not trust anything.
        if (dlg.ModalResult != mrConnect) return TCertificateAnswer::Refuse;
        return always ? TCertificateAnswer::TrustAlways : TCertificateAnswer::ConnectOnce;
    }
}

}  // namespace nv
