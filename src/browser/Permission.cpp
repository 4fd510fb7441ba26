/*
 * Asks the user to allow or refuse an access to entries and answers the caller with true or false.
 * One dialog class serves two prompts: as built it warns of quick access to several entries, and
 * PrepareCaller turns it into the prompt that names a calling program and may ask for the
 * extension password. The dialog only collects the answer and the typed text. The free functions
 * run it, take each result but mrAllow as a refusal, and check the password afterwards.
 */
#include "browser/Permission.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "browser/BrowserPrompts.h"
#include "browser/ExternalPassword.h"
#include "database/model/Info2Item.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The placeholders must agree in number and order with the argument lists in RetranslateUi and
// ConfirmSchemeFill: IDS_3 takes program, process and entry, IDS_4 only process and entry.
const TFormTexts kPermissionTexts("TfrmPermission", {
    {"Label1", "%s needs your permission to continue."},
    {"IDS_0", "An attempt was made within a very short time to access multiple entries."},
    {"IDS_1", "If it was you who accessed the entries, click"},
    {"IDS_2", "If you did not access the entries, please scan your computer for malware immediately!"},
    {"IDS_3", "The program %s (process %d) asks for the password of the entry \"%s\"."},
    {"IDS_4", "An unknown program (process %d) asks for the password of the entry \"%s\"."},
    {"IDS_5", "If you started it and trust it, click"},
    {"IDS_6", "If you did not, click Cancel and scan your computer for malware immediately!"},
    {"IDS_7", "The entry \"%s\" is for pages that use https, but this page does not:\n%s\n\nFill in its login anyway?"},
    {"lblPassword", "Extension password:"},
    {"btnContinue", "Allow"},
    {"btnCancel", "Cancel"},
});

constexpr int kPermissionImage = 66;
constexpr const char* kPermissionProduct = "Norvane 16";

}  // namespace

TfrmPermission::TfrmPermission(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmPermission"));
    // No close box: only the two buttons and Escape end the prompt.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    imgPrevent = NewNamed<QLabel>(this, "imgPrevent");
    imgPrevent->setFixedSize(32, 32);
    Label1 = NewNamed<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblCaller = NewNamed<QLabel>(this, "lblCaller");
    lblCaller->setWordWrap(true);
    lblCaller->setTextFormat(Qt::PlainText);  // the program's file name is outside text
    // Hidden, like pnlPassword below, until PrepareCaller runs, so an unprepared form is the quick
    // access prompt.
    lblCaller->setVisible(false);
    Label2 = NewNamed<QLabel>(this, "Label2");
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);
    pnlPassword = NewNamed<QWidget>(this, "pnlPassword");
    lblPassword = NewNamed<QLabel>(pnlPassword, "lblPassword");
    edtPassword = new TPasswordEditXP(pnlPassword);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->SetPasswordCharXP(u'*');
    lblPassword->setBuddy(edtPassword);
    auto* passwordRow = new QHBoxLayout(pnlPassword);
    passwordRow->setContentsMargins(0, 0, 0, 0);
    passwordRow->addWidget(lblPassword, 1);
    passwordRow->addWidget(edtPassword, 1);
    pnlPassword->setVisible(false);
    btnContinue = NewNamed<QPushButton>(this, "btnContinue");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    // Enter, wherever the focus is, answers Cancel: a stray key gives nothing away.
    btnContinue->setAutoDefault(false);
    btnCancel->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addWidget(lblCaller);
    text->addWidget(Label2);
    text->addWidget(pnlPassword);
    auto* top = new QHBoxLayout;
    top->addWidget(imgPrevent, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnContinue);
    buttons->addWidget(btnCancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addLayout(top);
    body->addStretch(1);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    connect(btnContinue, &QPushButton::clicked, this, [this] {
        if (btnContinue->isEnabled()) done(mrAllow);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    connect(edtPassword, &QLineEdit::textChanged, this, &TfrmPermission::UpdateActions);
    FitToContents(QSize(553, 303), false);
    RetranslateUi();
}

// Must run before exec. The arguments are kept in fields because RetranslateUi builds the
// sentences anew each time it is called, and UpdateActions comes last because it looks at whether
// the password panel is hidden.
void TfrmPermission::PrepareCaller(const QString& program, uint32_t pid, const QString& entry, bool askPassword) {
    FCaller = true;
    FProgram = program;
    FPid = pid;
    FEntry = entry;
    lblCaller->setVisible(true);
    pnlPassword->setVisible(askPassword);
    RetranslateUi();
    UpdateActions();
}

QString TfrmPermission::Password() const {
    return edtPassword->GetText();
}

// The form texts go in first, then the texts composed here replace them. For program a.exe,
// process 4120 and entry Mail, lblCaller reads: The program a.exe (process 4120) asks for the
// password of the entry "Mail". An empty program name picks the sentence about an unknown program.
// Label2 repeats the caption of btnContinue, so the advice names the button as it is shown.
void TfrmPermission::RetranslateUi() {
    ApplyFormTexts(this, kPermissionTexts);
    setWindowTitle(ApplicationTitle());
    Label1->setText(FormatText(kPermissionTexts("Label1"), {QString::fromLatin1(kPermissionProduct)}));
    const QString allow = kPermissionTexts("btnContinue");
    if (FCaller) {
        const qulonglong pid = FPid;
        lblCaller->setText(FProgram.isEmpty() ? FormatText(kPermissionTexts("IDS_4"), {pid, FEntry})
                                              : FormatText(kPermissionTexts("IDS_3"), {FProgram, pid, FEntry}));
        Label2->setText(kPermissionTexts("IDS_5") + QLatin1Char(' ') + allow + QStringLiteral(".\n\n") +
                        kPermissionTexts("IDS_6"));
    } else {
        Label2->setText(kPermissionTexts("IDS_0") + QStringLiteral("\n\n") + kPermissionTexts("IDS_1") +
                        QLatin1Char(' ') + allow + QStringLiteral(".\n\n") + kPermissionTexts("IDS_2"));
    }
}

// isHidden tells only whether the panel itself was hidden, while isVisible would also be false
// before the dialog is shown and would then enable Allow without a password. With the panel in
// use, an empty box disables the button and one character enables it; whether the text is right is
// checked after the dialog closes.
void TfrmPermission::UpdateActions() {
    btnContinue->setEnabled(pnlPassword->isHidden() || !edtPassword->GetText().isEmpty());
}

void TfrmPermission::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimizing; the
    // focus then stays where the user left it.
    if (event->spontaneous()) return;
    if (dmStorage) imgPrevent->setPixmap(dmStorage->svgLarge->Icon(kPermissionImage).pixmap(32, 32));
    if (!pnlPassword->isHidden())
        edtPassword->setFocus();
    else
        btnCancel->setFocus();
}

// Escape arrives here. QDialog would answer Rejected, so the result is changed to the one the
// Cancel button gives.
void TfrmPermission::reject() {
    done(mrPromptCancel);
}

bool AskAccessPermission() {
    TModalDialogScope modal;
    TfrmPermission frm(nullptr);
    return frm.exec() == TfrmPermission::mrAllow;
}

bool ConfirmSchemeFill(const TInfo2Item& item, const std::string& url) {
    const QString text = FormatText(kPermissionTexts("IDS_7"), {QString::fromStdString(item.ID), QString::fromStdString(url)});
    return MessageDlg(text, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool IsExtensionPasswordSet() {
    return SettingsContainer && SettingsContainer->HasAddOnPassword();
}

// With no password set the answer is false, not true, so a caller has to ask
// IsExtensionPasswordSet first to learn whether one is needed at all.
bool ExtensionPasswordMatches(const QString& password) {
    if (!IsExtensionPasswordSet() || password.isEmpty()) return false;
    QByteArray bytes = password.toUtf8();
    std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
    bytes.fill('\0');
    // The salted check; an older digest is upgraded by it.
    const bool right = SettingsContainer->CheckAddOnPassword(text);
    SecureZero(text);
    return right;
}

bool AskCallerPermission(const std::string& program, uint32_t pid, const std::string& entryName) {
    TModalDialogScope modal;
    // Read once, so the prompt and the check below agree on whether a password is needed. If it is
    // removed while the prompt is open, ExtensionPasswordMatches gives false and the request is
    // refused.
    const bool askPassword = IsExtensionPasswordSet();
    TfrmPermission frm(nullptr);
    frm.PrepareCaller(QString::fromStdString(program), pid, QString::fromStdString(entryName), askPassword);
    if (frm.exec() != TfrmPermission::mrAllow) return false;
    // There is one try: a wrong password refuses the request without asking again. The log line
    // names the program, not the typed text or the entry.
    if (askPassword && !ExtensionPasswordMatches(frm.Password())) {
        nvWarning(lcBrowser) << "a wrong extension password was given for a password request of "
                             << (program.empty() ? std::string("an unknown program") : program);
        return false;
    }
    return true;
}

}  // namespace nv
