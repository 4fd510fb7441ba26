/*
 * Shows one TAN's fields in a modal form and writes them back only after OK. In edit mode the form
 * points at the caller's TAN; in add mode it works on its own copy of the list, where a blank TAN
 * is always waiting at the end to be filled. SetEditMode or SetAddMode must run before the form is
 * shown, and StoreEdited or FinishAddMode after it is accepted. Every way of closing passes
 * through done, which asks about duplicates or lost additions and can keep the form open.
 */
#include "gui/TanEditor.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "base/DateTime.h"
#include "base/SecureMemory.h"
#include "database/model/TANItems.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kTanEditorTexts("TfrmTANEditor", {
    {"lblNumber", "Number:"},
    {"lblValue", "TAN:"},
    {"lblAmount", "Amount:"},
    {"lblComments", "Comments:"},
    {"lblCCode", "Confirmation Code:"},
    {"chkUsed", "Used on:"},
    {"btnNext", "Next TAN"},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
    {"IDS_0", "Another unused TAN with the same number exists. Continue?"},
    {"IDS_1", "Another unused TAN with the same value exists. Continue?"},
    {"IDS_2", "Add TAN"},
    {"IDS_3", "Edit TAN"},
    {"IDS_4", "There are %d new TANs in memory. Are you sure you want to cancel all the changes?"},
});

QDateTime ToQDateTime(TDateTime value) {
    const TDateParts p = DecodeDateTime(value);
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.MSec));
}

TDateTime FromQDateTime(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

// The std::string holding the plain value is overwritten as soon as it is converted, so that copy
// does not linger in freed memory.
QString PlainValue(const TTANItem& tan) {
    std::string v = tan.GetValue();
    QString out = QString::fromStdString(v);
    SecureZero(v.data(), v.size());
    return out;
}

// Cancel is the default button, so pressing Enter at once or closing the box counts as a refusal.
bool Confirm(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, ApplicationTitle(), text,
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
}

}  // namespace

TfrmTANEditor::TfrmTANEditor(QWidget* parent) : TForm(parent), FTempTANs(new TTANItems) {
    setObjectName(QStringLiteral("frmTANEditor"));
    auto* grid = new QGridLayout(this);
    lblNumber = NewNamed<QLabel>(this, "lblNumber");
    edtNumber = NewNamed<QLineEdit>(this, "edtNumber");
    lblValue = NewNamed<QLabel>(this, "lblValue");
    edtValue = NewNamed<TPasswordEditXP>(this, "edtValue");
    edtValue->SetPasswordCharXP(QChar(0));
    lblAmount = NewNamed<QLabel>(this, "lblAmount");
    edtAmount = NewNamed<QLineEdit>(this, "edtAmount");
    lblCCode = NewNamed<QLabel>(this, "lblCCode");
    edtCCode = NewNamed<QLineEdit>(this, "edtCCode");
    chkUsed = NewNamed<QCheckBox>(this, "chkUsed");
    dtUsed = NewNamed<QDateTimeEdit>(this, "dtUsed");
    SetLanguageDateFormat(dtUsed);
    dtUsed->setCalendarPopup(true);
    lblComments = NewNamed<QLabel>(this, "lblComments");
    memComments = NewNamed<QPlainTextEdit>(this, "memComments");
    for (QLabel* l : {lblNumber, lblValue, lblAmount, lblCCode}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumber->setBuddy(edtNumber);
    lblValue->setBuddy(edtValue);
    lblAmount->setBuddy(edtAmount);
    lblCCode->setBuddy(edtCCode);
    lblComments->setBuddy(memComments);
    grid->addWidget(lblNumber, 0, 0);
    grid->addWidget(edtNumber, 0, 1);
    grid->addWidget(lblValue, 1, 0);
    grid->addWidget(edtValue, 1, 1);
    grid->addWidget(lblAmount, 2, 0);
    grid->addWidget(edtAmount, 2, 1);
    grid->addWidget(lblCCode, 3, 0);
    grid->addWidget(edtCCode, 3, 1);
    grid->addWidget(chkUsed, 4, 0, Qt::AlignRight);
    grid->addWidget(dtUsed, 4, 1);
    grid->addWidget(lblComments, 0, 2);
    grid->addWidget(memComments, 1, 2, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox(this);
    btnNext = NewNamed<QPushButton>(this, "btnNext");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    buttons->addButton(btnNext, QDialogButtonBox::ActionRole);
    buttons->addButton(btnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
    grid->addWidget(buttons, 5, 0, 1, 3);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNext, &QPushButton::clicked, this, &TfrmTANEditor::btnNextClick);
    connect(chkUsed, &QCheckBox::toggled, dtUsed, &QWidget::setEnabled);
    // Connected only now that the buttons exist, since UpdateActions enables and disables them.
    connect(edtValue, &QLineEdit::textChanged, this, &TfrmTANEditor::UpdateActions);

    // FormCreate: the picker at now, unticked.
    dtUsed->setDateTime(QDateTime::currentDateTime());
    chkUsed->setChecked(false);
    // Needed beside the line above: the box starts unticked, so setChecked(false) emits no toggled
    // signal and the picker would stay enabled.
    dtUsed->setEnabled(false);
    FitToContents(QSize(513, 226), true);
    RetranslateUi();
}

TfrmTANEditor::~TfrmTANEditor() {
    // Clears the value field before the base class destroys the widgets.
    edtValue->SecureClear();
    delete FTempTANs;
}

void TfrmTANEditor::RetranslateUi() {
    ApplyFormTexts(this, kTanEditorTexts);
    // The title depends on FAddMode, so both mode setters set the flag first and then call this
    // again; the constructor's call gives the edit title.
    setWindowTitle(kTanEditorTexts(FAddMode ? "IDS_2" : "IDS_3"));
}

// Keeps a pointer to item, which must outlive the form. The fields hold copies, so the item stays
// as it was until StoreEdited. A null list turns the duplicate check off.
void TfrmTANEditor::SetEditMode(TTANItem& item, const TTANItems* list) {
    FAddMode = false;
    FEditList = list;
    btnNext->hide();
    btnOK->setDefault(true);
    FTanItem = &item;
    LoadFields(item);
    RetranslateUi();
    UpdateActions();
}

void TfrmTANEditor::SetAddMode(const TTANItems& list) {
    FAddMode = true;
    btnNext->show();
    btnNext->setDefault(true);
    // The copy must be made before NewTAN, which appends to it and leaves FTanItem pointing inside
    // it.
    FTempTANs->Assign(list);
    NewTAN();
    RetranslateUi();
    UpdateActions();
}

// Call it after SetEditMode, whose LoadFields would untick the box again. It replaces a used date
// the TAN already had.
void TfrmTANEditor::PresetUsedNow() {
    dtUsed->setDateTime(QDateTime::currentDateTime());
    chkUsed->setChecked(true);
}

void TfrmTANEditor::NewTAN() {
    FTanItem = &FTempTANs->Add();
    LoadFields(*FTanItem);
}

void TfrmTANEditor::LoadFields(const TTANItem& tan) {
    // Unticked first, so that a TAN without a used date does not inherit the tick of the one shown
    // before it.
    chkUsed->setChecked(false);
    edtNumber->setText(QString::fromStdString(tan.sNumber));
    edtValue->SetText(PlainValue(tan));
    if (tan.Used > 1) {
        dtUsed->setDateTime(ToQDateTime(tan.Used));
        chkUsed->setChecked(true);
    }
    // Amounts are kept in ten-thousandths: 125000 is shown as 12.50, with the locale's decimal
    // sign.
    edtAmount->setText(QLocale().toString(double(tan.Amount) / 10000.0, 'f', 2));
    memComments->setPlainText(QString::fromStdString(tan.Comment));
    edtCCode->setText(QString::fromStdString(tan.CCode));
}

void TfrmTANEditor::StoreFields(TTANItem& tan) {
    tan.sNumber = edtNumber->text().toStdString();
    // This UTF-8 copy of the value is wiped once SetValue has taken it.
    QByteArray value = edtValue->GetText().toUtf8();
    tan.SetValue(std::string_view(value.constData(), size_t(value.size())));
    SecureZero(value.data(), size_t(value.size()));
    tan.Used = chkUsed->isChecked() ? FromQDateTime(dtUsed->dateTime()) : 0;
    bool ok = false;
    const double amount = QLocale().toDouble(edtAmount->text().trimmed(), &ok);
    // Text that is not a number gives 0. The limit keeps the scaled amount within 64 bits: 9e14
    // times 10000 is 9e18, just below the largest int64_t of about 9.22e18.
    tan.Amount = ok && std::isfinite(amount) && std::fabs(amount) < 9e14 ? int64_t(std::llround(amount * 10000.0)) : 0;
    tan.Comment = memComments->toPlainText().toStdString();
    tan.CCode = edtCCode->text().toStdString();
}

void TfrmTANEditor::StoreEdited() {
    if (FTanItem) StoreFields(*FTanItem);
}

// The waiting TAN counts only if it has a value; otherwise it is deleted from the working list,
// whatever its other fields hold. With 3 TANs at the start and two presses of Next, the working
// list has 6 entries, and an empty last one leaves 5 for the caller.
void TfrmTANEditor::FinishAddMode(TTANItems& list) {
    if (!edtValue->GetText().trimmed().isEmpty()) {
        StoreFields(*FTanItem);
    } else {
        const int i = FTempTANs->IndexOf(FTanItem);
        if (i >= 0) FTempTANs->Delete(i);
        // The TAN it pointed at has just been deleted.
        FTanItem = nullptr;
    }
    list.Assign(*FTempTANs);
}

// The duplicate check needs the list that really contains FTanItem, because it tells the edited
// TAN from the others by address.
const TTANItems* TfrmTANEditor::HoldingList() const {
    return FAddMode ? FTempTANs : FEditList;
}

bool TfrmTANEditor::CheckDuplicates() {
    const TTANItems* list = HoldingList();
    // Without a list there is nothing to compare with, so the check passes.
    if (!list) return true;
    QString acceptedNumber, acceptedValue;
    const QString number = edtNumber->text();
    const QString value = edtValue->GetText();
    for (int i = 0; i < list->Count(); ++i) {
        const TTANItem& other = (*list)[i];
        // The TAN being edited would match itself, and a number or value may recur once the
        // earlier TAN is used.
        if (&other == FTanItem || other.Used > 1) continue;
        if (acceptedNumber.isEmpty() && QString::fromStdString(other.sNumber) == number) {
            if (!Confirm(this, kTanEditorTexts("IDS_0"))) return false;
            acceptedNumber = number;
        }
        // Values match regardless of case, whereas numbers must be identical.
        if (acceptedValue.isEmpty() && PlainValue(other).compare(value, Qt::CaseInsensitive) == 0) {
            if (!Confirm(this, kTanEditorTexts("IDS_1"))) return false;
            acceptedValue = value;
        }
    }
    return true;
}

// Storing comes before NewTAN, which moves FTanItem to the next blank TAN. If the user refuses a
// duplicate, the fields stay as they are for correction.
void TfrmTANEditor::btnNextClick() {
    if (!FAddMode || !CheckDuplicates()) return;
    StoreFields(*FTanItem);
    ++FAdded;
    NewTAN();
    edtValue->setFocus();
    UpdateActions();
}

// In add mode OK also works with an empty value once a TAN has been added, so the user can press
// Next after the last TAN and then finish.
void TfrmTANEditor::UpdateActions() {
    const bool hasValue = !edtValue->GetText().trimmed().isEmpty();
    if (FAddMode) {
        btnNext->setEnabled(hasValue);
        btnOK->setEnabled(hasValue || FAdded > 0);
    } else {
        btnOK->setEnabled(hasValue);
    }
}

// Returning without calling the base class keeps the form open.
void TfrmTANEditor::done(int result) {
    if (result == QDialog::Accepted) {
        // An empty last TAN in add mode is dropped, not checked.
        const bool empty = FAddMode && edtValue->GetText().trimmed().isEmpty();
        if (!empty && !CheckDuplicates()) return;
    } else if (FAdded > 0 && !ClosingModalDialogs()) {
        if (!Confirm(this, FormatText(kTanEditorTexts("IDS_4"), {FAdded}))) return;
    }
    TForm::done(result);
}

namespace {
const TTANItems* g_ScopeList = nullptr;
}

// Scopes nest like a stack: each remembers the list before it and its destructor puts that back,
// so they must end in reverse order of creation.
TTanListScope::TTanListScope(const TTANItems* list) : FPrevious(g_ScopeList) {
    g_ScopeList = list;
}

TTanListScope::~TTanListScope() {
    g_ScopeList = FPrevious;
}

// Null outside any scope.
const TTANItems* TTanListScope::Current() {
    return g_ScopeList;
}

bool EditTAN(TTANItem& item, bool presetUsed, const TTANItems* list) {
    TModalDialogScope scope;
    TfrmTANEditor form(DialogParent());
    // A list given by the caller takes precedence over the scope's.
    form.SetEditMode(item, list ? list : TTanListScope::Current());
    if (presetUsed) form.PresetUsedNow();
    if (form.exec() != QDialog::Accepted) return false;
    form.StoreEdited();
    return true;
}

bool EditTANList(TTANItems& list) {
    TModalDialogScope scope;
    TfrmTANEditor form(DialogParent());
    form.SetAddMode(list);
    if (form.exec() != QDialog::Accepted) return false;
    // Until this call the caller's list has not been touched, so cancelling needs no undo.
    form.FinishAddMode(list);
    return true;
}

}  // namespace nv
