/*
 * Asks for the password that browser extensions must give, in one dialog with two uses: setting or
 * changing it, and removing it. SetAddOnPassword and ClearAddOnPassword each prepare the form, run
 * it, and call StoreSet only after mrPromptOK. The OK button first passes through UpdateActions
 * and CheckFailure, so StoreSet does no checking of its own. Which panels are hidden decides which
 * checks apply, and FClearing decides the texts and what is stored. FKeyboardTag tracks the
 * virtual keyboard, which is reached through optional hooks in BrowserPromptServices.
 */
#include "browser/ExternalPassword.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "browser/BrowserPrompts.h"
#include "browser/core/BrowserRequests.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The IDS_ entries are picked by code: 0 to 2 are CheckFailure's messages, 3 and 4 the texts for
// removal, 5A and 6A the two states of the keyboard label.
const TFormTexts kExternalPasswordTexts("TfrmExternalPassword", {
    {"Caption", "Action required"},
    {"Label1", "Set password for inbound connections"},
    {"lblPrevent", "For enhanced security, we recommend setting an additional password for accessing Norvane from "
                   "browser extensions. "},
    {"lblOldPassword", "Current password:"},
    {"lblNewPassword", "Enter new password:"},
    {"lblConfirmPassword", "Confirm password:"},
    {"lblUseAddOnPassword", "Protect access with a password"},
    {"btnOK", "OK"},
    {"bbnCancel", "Cancel"},
    {"IDS_0", "Please enter your current password."},
    {"IDS_1", "Invalid password. Please try again."},
    {"IDS_2", "The entered passwords do not match."},
    {"IDS_3", "Remove password for inbound connections"},
    {"IDS_4", "Please enter your current password to proceed."},
    {"IDS_5A", "Hide virtual keyboard"},
    {"IDS_6A", "Show virtual keyboard"},
});

constexpr int kPreventImage = 66;

// Builds a row of label and field, each taking half the width, and returns the new label through
// the reference. The field arrives without a parent; the panel adopts it and destroys it later.
QWidget* NewPanel(QWidget* parent, const char* name, QLabel*& label, const char* labelName, QWidget* field) {
    auto* panel = NewNamed<QWidget>(parent, name);
    label = NewNamed<QLabel>(panel, labelName);
    field->setParent(panel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(field, 1);
    return panel;
}

// Also false when there is no settings container.
bool HasStoredPassword() {
    return SettingsContainer && SettingsContainer->HasAddOnPassword();
}

// The password's UTF-8 bytes; the caller wipes them.
std::string Utf8Bytes(const QString& password) {
    // The interim array holds the password as well, so it is overwritten before it is freed.
    QByteArray bytes = password.toUtf8();
    std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
    bytes.fill('\0');
    return text;
}

}  // namespace

// Builds the form for setting a password; PrepareSet or PrepareClear then adapts it. The box for
// using a password starts checked with both new fields empty, so OK is disabled at first.
TfrmExternalPassword::TfrmExternalPassword(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmExternalPassword"));
    imgPrevent = NewNamed<QLabel>(this, "imgPrevent");
    imgPrevent->setFixedSize(32, 32);
    Label1 = NewNamed<QLabel>(this, "Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblPrevent = NewNamed<QLabel>(this, "lblPrevent");
    lblPrevent->setWordWrap(true);
    lblWarning = NewNamed<QLabel>(this, "lblWarning");
    lblWarning->setWordWrap(true);
    // Shows the caller's warning literally, even if it contains markup characters.
    lblWarning->setTextFormat(Qt::PlainText);
    edtOldPassword = new TPasswordEditXP;
    edtOldPassword->setObjectName(QStringLiteral("edtOldPassword"));
    edtNewPassword = new TPasswordEditXP;
    edtNewPassword->setObjectName(QStringLiteral("edtNewPassword"));
    edtConfirmPassword = new TPasswordEditXP;
    edtConfirmPassword->setObjectName(QStringLiteral("edtConfirmPassword"));
    for (TPasswordEditXP* e : {edtOldPassword, edtNewPassword, edtConfirmPassword}) e->SetPasswordCharXP(u'*');
    chkUseAddOnPassword = new QCheckBox;
    chkUseAddOnPassword->setObjectName(QStringLiteral("chkUseAddOnPassword"));
    chkUseAddOnPassword->setChecked(true);
    pnlOldPassword = NewPanel(this, "pnlOldPassword", lblOldPassword, "lblOldPassword", edtOldPassword);
    pnlNewPassword = NewPanel(this, "pnlNewPassword", lblNewPassword, "lblNewPassword", edtNewPassword);
    pnlConfirmPassword = NewPanel(this, "pnlConfirmPassword", lblConfirmPassword, "lblConfirmPassword", edtConfirmPassword);
    pnlUseAddOnPassword = NewPanel(this, "pnlUseAddOnPassword", lblUseAddOnPassword, "lblUseAddOnPassword", chkUseAddOnPassword);
    lblOldPassword->setBuddy(edtOldPassword);
    lblNewPassword->setBuddy(edtNewPassword);
    lblConfirmPassword->setBuddy(edtConfirmPassword);
    lblUseAddOnPassword->setBuddy(chkUseAddOnPassword);
    lblVKbd = NewNamed<QLabel>(this, "lblVKbd");
    lblVKbd->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns a mouse release on it into lblVKbdClick.
    lblVKbd->installEventFilter(this);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addWidget(lblPrevent);
    text->addWidget(lblWarning);
    text->addSpacing(6);
    text->addWidget(pnlOldPassword);
    text->addWidget(pnlNewPassword);
    text->addWidget(pnlConfirmPassword);
    text->addWidget(pnlUseAddOnPassword);
    auto* top = new QHBoxLayout;
    top->addWidget(imgPrevent, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblVKbd);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(bbnCancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addLayout(top);
    body->addStretch(1);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    connect(btnOK, &QPushButton::clicked, this, &TfrmExternalPassword::btnOKClick);
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    connect(chkUseAddOnPassword, &QCheckBox::clicked, this, &TfrmExternalPassword::chkUseAddOnPasswordClick);
    // The current-password field is left out on purpose of the enabling rule: leaving it empty
    // does not disable OK but brings a message from CheckFailure.
    for (TPasswordEditXP* e : {edtNewPassword, edtConfirmPassword})
        connect(e, &QLineEdit::textChanged, this, &TfrmExternalPassword::UpdateActions);
    // The current password is asked for only if the user has already decided and a password is
    // stored. A first-time setup starts with the new password.
    pnlOldPassword->setVisible(SettingsContainer && SettingsContainer->IsValidAddOnPassword && HasStoredPassword());
    lblWarning->setVisible(false);
    FitToContents(QSize(531, 436), false);
    RetranslateUi();
    UpdateActions();
}

// Does not bring back panels that PrepareClear has hidden, so a form is prepared for one use only.
void TfrmExternalPassword::PrepareSet(const QString& warning) {
    FClearing = false;
    lblWarning->setText(warning);
    lblWarning->setVisible(!warning.isEmpty());
}

// Leaves at most the current-password panel. FClearing must be set before RetranslateUi, which
// reads it, and the panels hidden before UpdateActions, which then enables OK without any new
// password.
void TfrmExternalPassword::PrepareClear() {
    FClearing = true;
    pnlNewPassword->setVisible(false);
    pnlConfirmPassword->setVisible(false);
    pnlUseAddOnPassword->setVisible(false);
    lblWarning->setVisible(false);
    RetranslateUi();
    UpdateActions();
}

void TfrmExternalPassword::RetranslateUi() {
    ApplyFormTexts(this, kExternalPasswordTexts);
    // Has to follow ApplyFormTexts, which puts the texts for setting a password into the same
    // labels.
    if (FClearing) {
        Label1->setText(kExternalPasswordTexts("IDS_3"));
        lblPrevent->setText(kExternalPasswordTexts("lblPrevent") + QStringLiteral("\n\n") + kExternalPasswordTexts("IDS_4"));
    }
    lblVKbd->setText(kExternalPasswordTexts(FKeyboardTag == 1 ? "IDS_5A" : "IDS_6A"));
}

// OK needs text in both new fields only while a password is wanted. isHidden() tells whether a
// panel itself was hidden; isVisible() would be false for all of them until the dialog is on the
// screen, and this already runs in the constructor.
void TfrmExternalPassword::UpdateActions() {
    if (pnlUseAddOnPassword->isHidden() || !chkUseAddOnPassword->isChecked())
        btnOK->setEnabled(true);
    else
        btnOK->setEnabled(!edtNewPassword->GetText().isEmpty() && !edtConfirmPassword->GetText().isEmpty());
}

void TfrmExternalPassword::chkUseAddOnPasswordClick() {
    const bool on = chkUseAddOnPassword->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(edtNewPassword), static_cast<QWidget*>(edtConfirmPassword),
                       static_cast<QWidget*>(lblNewPassword), static_cast<QWidget*>(lblConfirmPassword)})
        w->setEnabled(on);
    UpdateActions();
}

// The current password comes first, so a wrong one is reported before a mismatch of the new ones.
// For removal the second check drops out because its panels are hidden. The comparison is exact:
// "abc" and "Abc" give IDS_2.
QString TfrmExternalPassword::CheckFailure() const {
    if (!pnlOldPassword->isHidden() && HasStoredPassword()) {
        const QString old = edtOldPassword->GetText();
        if (old.isEmpty()) return kExternalPasswordTexts("IDS_0");
        std::string text = Utf8Bytes(old);
        const bool right = SettingsContainer->CheckAddOnPassword(text);
        // Wiped before the result is looked at, so both outcomes leave no copy in text.
        SecureZero(text);
        if (!right) return kExternalPasswordTexts("IDS_1");
    }
    if (!pnlNewPassword->isHidden() && !pnlUseAddOnPassword->isHidden() && chkUseAddOnPassword->isChecked() &&
        edtNewPassword->GetText() != edtConfirmPassword->GetText())
        return kExternalPasswordTexts("IDS_2");
    return {};
}

void TfrmExternalPassword::btnOKClick() {
    UpdateActions();
    if (!btnOK->isEnabled()) return;
    // A failed check leaves the dialog open with the entries as they were.
    if (const QString failure = CheckFailure(); !failure.isEmpty()) {
        MessageDlg(failure, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    done(mrPromptOK);
}

// Removal and an unchecked box both store an empty text. IsValidAddOnPassword becomes true in
// these cases as well, because choosing no password is also a decision. Call it only after the
// dialog ended with OK.
void TfrmExternalPassword::StoreSet() const {
    if (!SettingsContainer) return;
    const QString password = edtNewPassword->GetText();
    std::string text = !FClearing && chkUseAddOnPassword->isChecked() ? Utf8Bytes(password) : std::string();
    SettingsContainer->SetAddOnPasswordText(text);
    SecureZero(text);
    SettingsContainer->IsValidAddOnPassword = true;
}

// Flips the state first, then calls the matching hook if one is set. Clicking a label takes no
// focus, so focusWidget() is still the field the user was typing in.
void TfrmExternalPassword::lblVKbdClick() {
    FKeyboardTag = FKeyboardTag == 1 ? 0 : 1;
    const TBrowserPromptServices& s = BrowserPromptServices();
    if (FKeyboardTag == 1) {
        if (s.ShowVirtualKeyboard) s.ShowVirtualKeyboard(this, focusWidget());
    } else if (s.HideVirtualKeyboard) {
        s.HideVirtualKeyboard();
    }
    RetranslateUi();
}

// Only records the state and updates the label. It calls no hook, since the keyboard has already
// changed by itself.
void TfrmExternalPassword::KeyboardShown(int shown) {
    FKeyboardTag = shown;
    RetranslateUi();
}

bool TfrmExternalPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblVKbd && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) lblVKbdClick();
        // Releases of the other buttons are swallowed too, without any action.
        return true;
    }
    return TfrmDialogTemplate::eventFilter(watched, event);
}

void TfrmExternalPassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window; the focus then stays where the user left it.
    if (event->spontaneous()) return;
    if (dmStorage) imgPrevent->setPixmap(dmStorage->svgLarge->Icon(kPreventImage).pixmap(32, 32));
    const int margin = Scaled(4);
    chkUseAddOnPassword->setContentsMargins(0, margin, 0, margin);
    if (!pnlOldPassword->isHidden())
        edtOldPassword->setFocus();
    else if (!pnlNewPassword->isHidden())
        edtNewPassword->setFocus();
}

// Takes the keyboard away with the dialog, whichever way it was closed, and resets the tag so that
// it is not hidden twice.
void TfrmExternalPassword::hideEvent(QHideEvent* event) {
    if (FKeyboardTag == 1) {
        const TBrowserPromptServices& s = BrowserPromptServices();
        if (s.HideVirtualKeyboard) s.HideVirtualKeyboard();
        FKeyboardTag = 0;
    }
    TfrmDialogTemplate::hideEvent(event);
}

// Esc and the window's close button end here, and so give the same result as Cancel.
void TfrmExternalPassword::reject() {
    done(mrPromptCancel);
}

bool SetAddOnPassword(const QString& warning) {
    TModalDialogScope modal;
    TfrmExternalPassword frm(MainForm());
    frm.PrepareSet(warning);
    if (frm.exec() != mrPromptOK) return false;
    // Reads the answer from the widgets, so it has to run while frm still exists.
    frm.StoreSet();
    return true;
}

// Uses the same StoreSet as setting does; FClearing, set by PrepareClear, makes it store the empty
// text although the hidden box is still checked.
bool ClearAddOnPassword() {
    TModalDialogScope modal;
    TfrmExternalPassword frm(nullptr);
    frm.PrepareClear();
    if (frm.exec() != mrPromptOK) return false;
    frm.StoreSet();
    return true;
}

}  // namespace nv
