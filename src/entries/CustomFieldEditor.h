// The custom field editor: name, value, top-bar visibility and web-form
// input of one field, edited in place on OK.
#pragma once

#include <string_view>

#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace nv {

class TPasswordEditXP;
class TPassFile;
class TPswField;

// A name that a sequence token would shadow: "<name>" is one of the tokens
// the sequence runner knows (USER, PASS, CLEAR, the key tokens, DELAY and
// DELAY=n), letter case ignored.
bool IsReservedFieldName(std::string_view name);

class TfrmEditCustomField : public TForm {
    Q_OBJECT
public:
    // db: the database whose field names the name box offers; null for none.
    TfrmEditCustomField(QWidget* parent, const TPassFile* db, TPswField& field);

    void LoadField();
    void StoreField();
    // The checks of OK; false (with the message shown) keeps the dialog open.
    bool CheckName();
    void UpdateOK();

    QComboBox* edtName;
    TPasswordEditXP* edtValue;
    QCheckBox* chkVisible;
    QLineEdit* edtInputId;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void btnOKClick();
    void FillNames();
    const TPassFile* FDb;
    TPswField& FField;
};

// True when the user confirmed; the field then holds the dialog's values.
bool ShowCustomFieldEditor(const TPassFile* db, TPswField& field);

}  // namespace nv
