// The advanced search: one folder of the open database (with or without its
// sub-folders) searched by several fields at once; the result list opens,
// copies and shows the entries it found.
#pragma once

#include <vector>

#include "entries/MaintenanceList.h"
#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTreeWidget;

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;
struct TAdvancedSearchCriteria;

class TfrmSearchPass : public TForm {
    Q_OBJECT
public:
    // db: the database searched; null for none.
    TfrmSearchPass(QWidget* parent, TPassFile* db);

    // Selects the folder in "Search in:" (none when it is not listed).
    void SelectFolder(TInfo2Items* folder);
    TAdvancedSearchCriteria Criteria() const;

    void bbnSearchClick();
    void bbnClearClick();
    void pmiOpenClick();
    void pmiModifyClick();
    void pmiCopyPassClick();
    void pmiCopyUserClick();
    void pmiCopyURLClick();
    void pmiOpenURLClick();
    void UpdateActions();

    // The entry of the row last acted on, returned to the caller.
    TInfo2Item* FItem = nullptr;
    bool FChanged = false;

    QComboBox* cbGroup;
    QCheckBox* chkSubGroups;
    QCheckBox* ckbExpired;
    QCheckBox* chkHistory;
    QLabel* imgInfo;
    QLabel* lblTip;
    QLineEdit* edtDescription;
    QLineEdit* edtUserName;
    QLineEdit* edtURL;
    QLineEdit* edtComments;
    QLineEdit* edtTags;
    QCheckBox* chkCDatePicker;
    QDateTimeEdit* CDatePicker;
    QCheckBox* chkCDatePicker2;
    QDateTimeEdit* CDatePicker2;
    QCheckBox* chkEDatePicker;
    QDateTimeEdit* EDatePicker;
    QCheckBox* chkEDatePicker2;
    QDateTimeEdit* EDatePicker2;
    QCheckBox* chkAttachments;
    QSpinBox* seAttachments;
    QComboBox* cboxImportance;
    QComboBox* cbCategory;
    QPushButton* bbnSearch;
    QPushButton* bbnClear;
    QPushButton* bbnClose;
    QTreeWidget* vtEntries;
    QStatusBar* StatusBar;
    QMenu* pmEntries;
    QAction* pmiOpen;
    QAction* pmiModify;
    QAction* pmiCopyPass;
    QAction* pmiCopyUser;
    QAction* pmiCopyURL;
    QAction* pmiOpenURL;

protected:
    void RetranslateUi() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TInfo2Item* FirstSelected();
    void ckbExpiredClick();
    void CopyField(int field);

    std::vector<TRowColumn> FColumns;
    TPassFile* FDb;
};

// The entry chosen with "Open containing folder", else nullptr.
TInfo2Item* ShowSearchDialog(TPassFile& db, TInfo2Items& folder);

}  // namespace nv
