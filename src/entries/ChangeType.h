// The change of entry type: one or more entries converted to another type,
// their values moved into the new type's fields by fixed rules and by the
// field associations the user chooses.
#pragma once

#include <memory>
#include <vector>

#include "entries/core/EntryBulkEdit.h"
#include "gui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

class TfrmChangeType : public TForm {
    Q_OBJECT
public:
    // db: the database that holds the items (the author of the converted copies).
    TfrmChangeType(QWidget* parent, const TPassFile& db, const std::vector<TInfo2Item*>& items);
    ~TfrmChangeType() override;

    int ChosenType() const;
    std::vector<TFieldAssociation> Associations() const;
    void cbNewTypeChange();
    void UpdateActions();
    // Lists the fields that do not carry over and asks whether to go on.
    bool ConfirmFieldsLeftBehind();
    // Converts every entry of another type; on a server database each copy
    // is sent first and an entry whose update fails stays as it was.
    void Convert();

    bool FMultiTypes = false;

    QLabel* imgHeader;
    QLabel* lblDescription;
    QLabel* lblType;
    QComboBox* cbNewType;
    QTableWidget* vleFieldNames;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void btnOKClick();
    QStringList PickList() const;

    const TPassFile& FDb;
    std::vector<TInfo2Item*> FItems;
    std::unique_ptr<TInfo2Item> FScratch;
};

bool ChangeEntryType(const TPassFile& db, const std::vector<TInfo2Item*>& items);

}  // namespace nv
