/*
 * A modal dialog that edits one TPswField through a reference and writes to it only after OK, so
 * Cancel leaves the field as it was. The constructor builds the widgets, fills the name box and
 * loads the field; from then on a change of name or value re-evaluates whether OK can be pressed.
 * OK runs the name checks, and only a name that passes closes the dialog as accepted.
 * ShowCustomFieldEditor then calls StoreField while the form still exists, since the values live
 * in its widgets until that moment.
 */
#include "entries/CustomFieldEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/PswFields.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform_desktop/VirtualKeys.h"

namespace nv {

namespace {

const TFormTexts kCustomFieldEditorTexts("TfrmEditCustomField",
                        {
                            {"Caption", "Edit Custom Field"},
                            {"lblName", "&Name:"},
                            {"lblValue", "&Value:"},
                            {"chkVisible", "Visible in top bar"},
                            {"lblInputId", "HTML Input:"},
                            {"edtInputId.TextHint", "Name of a corresponding HTML input element"},
                            {"btnOK", "OK"},
                            {"btnCancel", "Cancel"},
                            {"IDS_5", "The \"=\" sign is not allowed for field names!"},
                            {"IDS_5a", "The signs \"<\" and \">\" are not allowed for field names!"},
                            {"IDS_55", "Field \"%s\" already exists."},
                            {"IDS_55a", "\"%s\" is a reserved word and cannot be used as a custom field name."},
                        });

constexpr int kMaxLength = 256;

// The standard field names of the typed entries, offered in the name box.
constexpr const char* kStandardNames[] = {
    "IDS_CardType",          "IDS_CardHolder",        "IDS_CardNumber",           "IDS_CardExpires",
    "IDS_CardCode",          "IDS_CardPhone",         "IDS_LicenseName",          "IDS_LicenseKey",
    "IDS_LicenseAdditionalKey", "IDS_LicenseURL",     "IDS_LicenseUserName",      "IDS_LicensePassword",
    "IDS_LicenseOrderNumber", "IDS_IdentityName",     "IDS_IdentityEmail",        "IDS_IdentityFirstName",
    "IDS_IdentityLastName",  "IDS_IdentityCompany",   "IDS_IdentityAddress1",     "IDS_IdentityHouseNumber",
    "IDS_IdentityAddress2",  "IDS_IdentityCity",      "IDS_IdentityState",        "IDS_IdentityZIP",
    "IDS_IdentityCountry",   "IDS_IdentityPhone",     "IDS_IdentityWebsite",      "IDS_IdentityBirthDate",
    "IDS_IdentityMobile",    "IDS_IdentityFax",
};

// Walks the tree depth first and appends the field names of icPassword entries; entries of other
// classes are passed over. The same name can be appended many times, because FillNames removes the
// duplicates.
void CollectFieldNames(const TInfo2Items& items, QStringList& names) {
    for (const TInfo2Item& e : items) {
        if (e.IsGroup()) {
            CollectFieldNames(e.SubItems, names);
        } else if (e.InfoClass() == icPassword) {
            for (const TPswField& f : e.Fields) names << QString::fromStdString(f.name);
        }
    }
}

}  // namespace

bool IsReservedFieldName(std::string_view name) {
    const std::string n = Trim(name);
    if (SameText(n, "USER") || SameText(n, "PASS") || SameText(n, "CLEAR") || SameText(n, "DELAY")) return true;
    // Six characters are compared, so "delay=500" is reserved through its prefix "delay=", while
    // "DELAYED" does not match here: its sixth character is no equals sign.
    if (n.size() >= 6 && SameText(std::string_view(n).substr(0, 6), "DELAY=")) return true;
    // The key tokens are looked up in their bracketed form, so the name is wrapped first: "tab" is
    // searched as "<tab>".
    return FindVirtualKeyToken("<" + n + ">") != nullptr;
}

TfrmEditCustomField::TfrmEditCustomField(QWidget* parent, const TPassFile* db, TPswField& field)
    : TForm(parent), FDb(db), FField(field) {
    setObjectName(QStringLiteral("frmEditCustomField"));
    edtName = NewNamed<QComboBox>(this, "edtName");
    edtName->setEditable(true);
    edtName->setInsertPolicy(QComboBox::NoInsert);
    edtValue = NewNamed<TPasswordEditXP>(this, "edtValue");
    edtValue->SetMultiline(true);
    edtValue->setMaxLength(kMaxLength);
    chkVisible = NewNamed<QCheckBox>(this, "chkVisible");
    edtInputId = NewNamed<QLineEdit>(this, "edtInputId");
    edtInputId->setMaxLength(kMaxLength);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* form = new QFormLayout;
    auto label = [this](const char* name, QWidget* buddy) {
        auto* l = NewNamed<QLabel>(this, name);
        l->setBuddy(buddy);
        return l;
    };
    form->addRow(label("lblName", edtName), edtName);
    form->addRow(label("lblValue", edtValue), edtValue);
    form->addRow(QString(), chkVisible);
    form->addRow(label("lblInputId", edtInputId), edtInputId);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addStretch(1);
    v->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmEditCustomField::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEditCustomField::reject);
    connect(edtName, &QComboBox::editTextChanged, this, &TfrmEditCustomField::UpdateOK);
    connect(edtValue, &QLineEdit::textChanged, this, &TfrmEditCustomField::UpdateOK);
    // RetranslateUi comes before LoadField: filling the name list changes the edit text, and
    // LoadField then sets the field's own name. The size is fitted last, when texts and values are
    // in place.
    RetranslateUi();
    LoadField();
    FitToContents(QSize(400, 0), false);
}

void TfrmEditCustomField::RetranslateUi() {
    ApplyFormTexts(this, kCustomFieldEditorTexts);
    // Refilling the list replaces the edit text, so what the user has typed is put back
    // afterwards. That happens outside the signal block of FillNames, so OK is re-evaluated with
    // the restored text.
    const QString name = edtName->currentText();
    FillNames();
    edtName->setEditText(name);
}

void TfrmEditCustomField::FillNames() {
    QStringList names;
    if (FDb) CollectFieldNames(FDb->Passwords, names);
    for (const char* id : kStandardNames) names << Tr("TdmStorage", id);
    // Sorting and removing duplicates share one case-insensitive comparison: std::unique drops
    // neighbours only, so "Email" and "EMAIL" must sort next to each other to collapse into one.
    // Which of the two spellings remains is not defined.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
    // Clearing the box and adding the first item each change the edit text; the block keeps
    // UpdateOK from running on these passing states.
    const QSignalBlocker block(edtName);
    edtName->clear();
    edtName->addItems(names);
}

void TfrmEditCustomField::LoadField() {
    edtName->setEditText(QString::fromStdString(FField.name));
    std::string value = FField.GetValue();
    edtValue->SetText(QString::fromStdString(value));
    // The local plain-text copy is wiped as soon as the edit box has the value; StoreField does
    // the same on the way back.
    WipeString(value);
    chkVisible->setChecked(FField.Visible);
    edtInputId->setText(QString::fromStdString(FField.InputId));
    UpdateOK();
}

void TfrmEditCustomField::UpdateOK() {
    // Blanks alone count as empty for both boxes. StoreField trims the name but keeps the value as
    // typed, so " abc " is stored with its blanks.
    btnOK->setEnabled(!edtName->currentText().trimmed().isEmpty() && !edtValue->text().trimmed().isEmpty());
}

bool TfrmEditCustomField::CheckName() {
    const QString name = edtName->currentText().trimmed();
    const std::string n = name.toStdString();
    QString refusal;
    // The first check that matches decides the message: "a=<b" is refused for the equals sign
    // alone. The test for reserved names comes last and sees only names without brackets, which it
    // adds itself.
    if (name.contains(u'='))
        refusal = kCustomFieldEditorTexts("IDS_5");
    else if (name.contains(u'<') || name.contains(u'>'))
        refusal = kCustomFieldEditorTexts("IDS_5a");
    else if (FField.IsThisNameExists(n))
        refusal = FormatText(kCustomFieldEditorTexts("IDS_55"), {name});
    else if (IsReservedFieldName(n))
        refusal = FormatText(kCustomFieldEditorTexts("IDS_55a"), {name});
    if (refusal.isEmpty()) return true;
    MessageDlg(refusal, QMessageBox::Warning, QMessageBox::Ok);
    edtName->setFocus();
    return false;
}

void TfrmEditCustomField::StoreField() {
    FField.name = edtName->currentText().trimmed().toStdString();
    std::string value = edtValue->text().toStdString();
    FField.SetValue(value);
    WipeString(value);
    FField.Visible = chkVisible->isChecked();
    FField.InputId = edtInputId->text().toStdString();
}

void TfrmEditCustomField::btnOKClick() {
    if (CheckName()) accept();
}

bool ShowCustomFieldEditor(const TPassFile* db, TPswField& field) {
    TModalDialogScope modal;
    TfrmEditCustomField frm(DialogParent(), db, field);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.StoreField();
    return true;
}

}  // namespace nv
