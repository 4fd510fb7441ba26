/*
 * Shows a modal dialog with an entry's icon, two descriptive lines and its password in two boxes,
 * and writes the password back only when the user accepts. ConfirmUpdatePassword builds the form,
 * fills it from the entry, gives it a place and runs it. Edits in either box pass through
 * UpdateActions, which governs the Update button, and size changes pass through UpdateText, which
 * cuts the two lines again. The place must be set before the form is first shown, because
 * showEvent reads it once.
 */
#include "browser/UpdatePassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "browser/BrowserPrompts.h"
#include "database/model/Info2Item.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kUpdatePasswordTexts("TfrmUpdatePassword", {
    {"lblMainInstruction", "Would you like to update the existing password entry?"},
    {"lblPassword", "Password:"},
    {"lblConfirm", "Confirm:"},
    {"bbnOk", "Update"},
    {"bbnCancel", "Cancel"},
});

constexpr int kIconSize = 32;

}  // namespace

TfrmUpdatePassword::TfrmUpdatePassword(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmUpdatePassword"));
    SetPosition(poDesigned);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lblMainInstruction = NewMainInstruction(this);
    imgEntryIcon = NewNamed<QLabel>(this, "imgEntryIcon");
    imgEntryIcon->setFixedSize(kIconSize, kIconSize);
    lblText = NewNamed<QLabel>(this, "lblText");
    // Entry names and addresses are shown literally, even when they look like HTML.
    lblText->setTextFormat(Qt::PlainText);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblText->setMinimumWidth(200);
    // The label's own width hint is ignored, so a long line cannot widen the dialog; UpdateText
    // cuts the text to the width that the layout gives.
    lblText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblPassword = NewNamed<QLabel>(this, "lblPassword");
    lblConfirm = NewNamed<QLabel>(this, "lblConfirm");
    PassEdit = NewNamed<TPasswordEditXP>(this, "PassEdit");
    PassEdit->SetPasswordCharXP(u'*');
    ConfirmEdit = NewNamed<TPasswordEditXP>(this, "ConfirmEdit");
    ConfirmEdit->SetPasswordCharXP(u'*');
    lblPassword->setBuddy(PassEdit);
    lblConfirm->setBuddy(ConfirmEdit);
    bbnOk = NewNamed<QPushButton>(this, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");

    auto* entry = new QHBoxLayout;
    entry->addWidget(imgEntryIcon, 0, Qt::AlignVCenter);
    entry->addWidget(lblText, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(lblPassword, 0, 0);
    grid->addWidget(PassEdit, 0, 1);
    grid->addWidget(lblConfirm, 1, 0);
    grid->addWidget(ConfirmEdit, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbnOk);
    buttons->addWidget(bbnCancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(lblMainInstruction);
    body->addSpacing(6);
    body->addLayout(entry);
    body->addSpacing(6);
    body->addLayout(grid);
    body->addStretch(1);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    connect(PassEdit, &QLineEdit::textChanged, this, &TfrmUpdatePassword::UpdateActions);
    connect(ConfirmEdit, &QLineEdit::textChanged, this, &TfrmUpdatePassword::UpdateActions);
    connect(bbnOk, &QPushButton::clicked, this, [this] {
        if (bbnOk->isEnabled()) done(mrPromptOK);
    });
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    FitToContents(QSize(469, 320), false);
    RetranslateUi();
    UpdateActions();
}

// With a width of 200 the text may take 180 pixels; the dots are added after measuring, in the 20
// pixels kept back. Below a width of 20 a non-empty line shrinks to the dots alone, while an empty
// line stays empty.
QString TfrmUpdatePassword::FitLine(const QString& line, const QFontMetrics& metrics, int width) {
    QString text = line;
    bool cut = false;
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > width - 20) {
        text.chop(1);
        cut = true;
    }
    return cut ? text + QStringLiteral("...") : text;
}

// Null only resets the stored pointer and leaves the widgets as they were. An ID of Mail with the
// location Work gives the line "Mail (Work)"; without a location the brackets are left out.
void TfrmUpdatePassword::SetInfoItem(TInfo2Item* item) {
    FInfoItem = item;
    if (!item) return;
    imgEntryIcon->setPixmap(MainListIcon(GetItemImageIndex(*item)).pixmap(kIconSize, kIconSize));
    FLine1 = QString::fromStdString(item->ID);
    if (const std::string location = item->GetLocation(); !location.empty())
        FLine1 += QStringLiteral(" (") + QString::fromStdString(location) + QLatin1Char(')');
    FLine2 = QString::fromStdString(item->GetLogin());
    if (const std::string url = item->GetURL(); !url.empty())
        FLine2 += QStringLiteral(" (") + QString::fromStdString(url) + QLatin1Char(')');
    std::string secret = item->GetPass();
    PassEdit->SetText(QString::fromStdString(secret));
    ConfirmEdit->SetText(QString::fromStdString(secret));
    std::fill(secret.begin(), secret.end(), '\0');
    UpdateText();
    UpdateActions();
}

// Cuts from the full lines in FLine1 and FLine2, not from the label's present text, so characters
// dropped in a narrow window return when it grows.
void TfrmUpdatePassword::UpdateText() {
    const QFontMetrics metrics(lblText->font());
    const int width = lblText->width();
    lblText->setText(FitLine(FLine1, metrics, width) + QLatin1Char('\n') + FitLine(FLine2, metrics, width));
}

QString TfrmUpdatePassword::Password() const {
    return PassEdit->GetText();
}

// Two equal but empty boxes do not count as a match.
void TfrmUpdatePassword::UpdateActions() {
    const QString pass = PassEdit->GetText();
    bbnOk->setEnabled(!pass.isEmpty() && pass == ConfirmEdit->GetText());
}

void TfrmUpdatePassword::RetranslateUi() {
    ApplyFormTexts(this, kUpdatePasswordTexts);
}

void TfrmUpdatePassword::resizeEvent(QResizeEvent* event) {
    TfrmDialogTemplate::resizeEvent(event);
    UpdateText();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Neither these nor later shows may move the dialog or take the focus back to the first
// box.
void TfrmUpdatePassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    if (event->spontaneous() || FPlaced) return;
    FPlaced = true;
    setWindowTitle(ApplicationTitle());
    UpdateText();
    BringPromptToFront(*this, FRect);
    PassEdit->setFocus();
}

// Escape and the title bar's close button arrive here, so they end with the same result as Cancel.
void TfrmUpdatePassword::reject() {
    done(mrPromptCancel);
}

// Locals are destroyed in reverse order, so the form goes before the window helper it is attached
// to, and both go before the modal scope.
bool ConfirmUpdatePassword(TWindowId window, TInfo2Item& item) {
    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prInternetExplorer, TOutsideWindow::mwMinimised, true);
    outside.KeepMainWindowAway();
    TfrmUpdatePassword frm;
    outside.Attach(frm);
    frm.SetInfoItem(&item);
    frm.SetPlace(outside.PromptRect(frm, true));
    if (frm.exec() != mrPromptOK) return false;
    std::string secret = frm.Password().toStdString();
    item.SetPass(secret);
    std::fill(secret.begin(), secret.end(), '\0');
    return true;
}

}  // namespace nv
