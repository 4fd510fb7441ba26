// The TAN editor: one TAN of a list edited in place, or new TANs added to a
// list one after the other.
#pragma once

#include "gui/Form.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nv {

class TPasswordEditXP;
class TTANItem;
class TTANItems;

class TfrmTANEditor : public TForm {
    Q_OBJECT
public:
    explicit TfrmTANEditor(QWidget* parent = nullptr);
    ~TfrmTANEditor() override;

    // Edit mode on the item; list: the list that holds it (for the duplicate check).
    void SetEditMode(TTANItem& item, const TTANItems* list);
    // Add mode on a copy of the list.
    void SetAddMode(const TTANItems& list);
    void PresetUsedNow();
    // Stores the fields into the edited TAN (edit mode).
    void StoreEdited();
    // Add mode at OK: keeps the last TAN when it has a value, then copies the working list.
    void FinishAddMode(TTANItems& list);
    int Added() const { return FAdded; }

    void btnNextClick();
    // Passes when no other unused TAN has the same number or value, or the user accepts it.
    bool CheckDuplicates();
    void UpdateActions();

    QLineEdit* edtNumber;
    TPasswordEditXP* edtValue;
    QLineEdit* edtAmount;
    QPlainTextEdit* memComments;
    QLineEdit* edtCCode;
    QCheckBox* chkUsed;
    QDateTimeEdit* dtUsed;
    QPushButton* btnNext;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void done(int result) override;

private:
    void NewTAN();
    void LoadFields(const TTANItem& tan);
    void StoreFields(TTANItem& tan);
    const TTANItems* HoldingList() const;

    TTANItem* FTanItem = nullptr;
    bool FAddMode = false;
    TTANItems* FTempTANs;
    const TTANItems* FEditList = nullptr;
    int FAdded = 0;
    QLabel* lblNumber;
    QLabel* lblValue;
    QLabel* lblAmount;
    QLabel* lblComments;
    QLabel* lblCCode;
};

// The item changes only on OK; presetUsed starts the used date at now. list:
// the list that holds the item, for the duplicate check; without one, the
// list of the innermost TTanListScope.
bool EditTAN(TTANItem& item, bool presetUsed, const TTANItems* list = nullptr);

// While it lives, the TAN editor's edit mode checks duplicates against the list
// (for callers that reach the editor through a hook that passes only the TAN).
class TTanListScope {
public:
    explicit TTanListScope(const TTANItems* list);
    ~TTanListScope();
    TTanListScope(const TTanListScope&) = delete;
    TTanListScope& operator=(const TTanListScope&) = delete;
    static const TTANItems* Current();

private:
    const TTANItems* FPrevious;
};
// New TANs for the list; on OK the list takes the working copy as a whole.
bool EditTANList(TTANItems& list);

}  // namespace nv
