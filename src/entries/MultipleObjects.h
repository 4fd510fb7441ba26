// Properties of several entries or folders at once: category, importance and
// comment, with placeholders where the selection differs.
#pragma once

#include <vector>

#include "gui/Form.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

class TfrmMultipleObjects : public TForm {
    Q_OBJECT
public:
    // db: the database that holds the items (its categories).
    TfrmMultipleObjects(QWidget* parent, TPassFile& db, const std::vector<TInfo2Item*>& items);

    // Writes each property whose control no longer shows its placeholder
    // into every item; on a server database each is sent (folders as folders).
    void ApplyChanges();
    void btnSelCatClick();

    bool FMultiTypes = false;
    bool FMultiCategories = false;
    bool FMultiImportance = false;
    bool FMultiComments = false;

    QTabWidget* PageControl;
    QLabel* imgHeader;
    QLabel* lblDescription;
    QLabel* lblType;
    QLabel* lblLocation;
    QComboBox* cbCategory;
    QPushButton* btnSelCat;
    QComboBox* cbImportance;
    QPlainTextEdit* memComments;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void Fill();
    TPassFile& FDb;
    std::vector<TInfo2Item*> FItems;
};

// True when the dialog was confirmed. On a server database every item is
// locked first (a refusal unlocks those locked before and changes nothing)
// and unlocked afterwards.
bool EditMultipleEntries(TPassFile& db, const std::vector<TInfo2Item*>& items);

}  // namespace nv
