/*
 * Asks the user to confirm deleting, printing or exporting entries and to type a reason. The three
 * public functions differ only in the mode and in whether a reason is required; each goes through
 * one helper that builds the dialog, runs it modally and reads the result. The mode picks the
 * title, the button text and the reason label from one table. The required flag and the current
 * text together decide whether the confirm button is enabled, so an accepted dialog with a
 * required reason has a text that is not blank.
 */
#include "locations/ConfirmReason.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kConfirmReasonTexts("TfrmConfirmReason", {
    {"IDS_0", "Confirm deletion."},
    {"IDS_1", "Delete"},
    {"IDS_2", "Reason of deletion (required):"},
    {"IDS_3", "Reason of deletion (optional):"},
    {"IDS_4", "Confirm printing entries."},
    {"IDS_5", "Print"},
    {"IDS_6", "Reason of printing (required):"},
    {"IDS_8", "Confirm exporting entries."},
    {"IDS_9", "Export"},
    {"IDS_10", "Reason of exporting (required):"},
    {"bbnCancel", "Cancel"},
});

constexpr int kReasonPreventImage = 83;

// Maps the dialog result to mrReasonYes or mrReasonCancel. The reason is written on acceptance
// alone, so after a cancel the caller's string keeps its old value. The mode is set before exec,
// so the first paint already has the right texts.
int AskReason(int mode, bool required, const QString& question, QString& reason) {
    TModalDialogScope modal;
    TfrmConfirmReason frm(DialogParent());
    frm.SetCaption(question);
    frm.SetMode(mode, required);
    const int result = frm.exec() == QDialog::Accepted ? mrReasonYes : mrReasonCancel;
    if (result == mrReasonYes) reason = frm.Reason();
    return result;
}

}  // namespace

TfrmConfirmReason::TfrmConfirmReason(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmConfirmReason"));
    imgPrevent = NewNamed<QLabel>(this, "imgPrevent");
    imgPrevent->setFixedSize(32, 32);
    lblTitle = NewNamed<QLabel>(this, "lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setWordWrap(true);
    lblCaption = NewNamed<QLabel>(this, "lblCaption");
    lblCaption->setWordWrap(true);
    lblReason = NewNamed<QLabel>(this, "lblReason");
    lblReason->setWordWrap(true);
    cbReason = NewNamed<QLineEdit>(this, "cbReason");
    // The limit counts the blanks that Reason() later trims off.
    cbReason->setMaxLength(255);
    lblReason->setBuddy(cbReason);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblCaption);
    text->addSpacing(6);
    text->addWidget(lblReason);
    text->addWidget(cbReason);
    auto* top = new QHBoxLayout;
    top->addWidget(imgPrevent, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(bbnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbReason, &QLineEdit::textChanged, this, &TfrmConfirmReason::UpdateActions);
    FitToContents(QSize(420, 0), false);
    // Runs last because it writes to the labels and to btnOK, which must exist by then. It also
    // sets the first enabled state of btnOK, as textChanged fires only when the text changes.
    RetranslateUi();
}

// A bold label marks a required reason. RetranslateUi then swaps in the texts of the new mode and
// updates btnOK.
void TfrmConfirmReason::SetMode(int mode, bool reasonRequired) {
    FMode = mode;
    FReasonRequired = reasonRequired;
    QFont f = lblReason->font();
    f.setBold(reasonRequired);
    lblReason->setFont(f);
    RetranslateUi();
}

void TfrmConfirmReason::SetCaption(const QString& question) {
    lblCaption->setText(question);
}

QString TfrmConfirmReason::Reason() const {
    return cbReason->text().trimmed();
}

void TfrmConfirmReason::UpdateActions() {
    // Tests the trimmed text, so a reason of three spaces counts as empty and keeps the button
    // off.
    btnOK->setEnabled(!FReasonRequired || !Reason().isEmpty());
}

void TfrmConfirmReason::RetranslateUi() {
    // Must come before the mode texts below, which replace what depends on FMode.
    ApplyFormTexts(this, kConfirmReasonTexts);
    struct TModeTexts {
        const char *Title, *OK, *Required, *Optional;
    };
    // Row = mode - 1. Printing and exporting name the same label for required and optional, as
    // they have a single wording.
    static const TModeTexts modes[] = {{"IDS_0", "IDS_1", "IDS_2", "IDS_3"},
                                       {"IDS_4", "IDS_5", "IDS_6", "IDS_6"},
                                       {"IDS_8", "IDS_9", "IDS_10", "IDS_10"}};
    // A mode outside 1 to 3 falls back to the nearest row: 0 gives the deletion texts, 7 the
    // export texts.
    const TModeTexts& m = modes[std::clamp(FMode, 1, 3) - 1];
    lblTitle->setText(kConfirmReasonTexts(m.Title));
    btnOK->setText(kConfirmReasonTexts(m.OK));
    lblReason->setText(kConfirmReasonTexts(FReasonRequired ? m.Required : m.Optional));
    UpdateActions();
}

void TfrmConfirmReason::showEvent(QShowEvent* event) {
    setWindowTitle(ApplicationTitle());
    if (dmStorage) imgPrevent->setPixmap(dmStorage->svgLarge->Icon(kReasonPreventImage).pixmap(32, 32));
    TForm::showEvent(event);
    cbReason->setFocus();
}

int AskReasonForDelete(const TPassFile* db, const QString& question, QString& reason) {
    // Without a database the reason is optional.
    return AskReason(1, db && db->ReasonDelete, question, reason);
}

int AskReasonForPrint(const QString& question, QString& reason) {
    return AskReason(2, true, question, reason);
}

int AskReasonForExport(const QString& question, QString& reason) {
    return AskReason(3, true, question, reason);
}

}  // namespace nv
