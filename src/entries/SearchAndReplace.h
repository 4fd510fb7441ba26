// Search and replace: the entries of one folder whose chosen fields contain
// a text, and the replacement of that text in the ticked entries, each with
// a history copy and a new change time.
#pragma once

#include <vector>

#include "entries/MaintenanceList.h"
#include "entries/core/EntryBulkEdit.h"
#include "gui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTreeWidget;

namespace nv {

class TPassFile;

class TfrmSearchAndReplace : public TForm {
    Q_OBJECT
public:
    TfrmSearchAndReplace(QWidget* parent, TPassFile* db);

    TReplaceOptions Options() const;
    void btnSearchClick();
    void acReplaceExecute();
    // The replacement without its question; the rows of entries changed are
    // unticked. On a server database each entry is locked first and unlocked
    // after; a refused lock or failed update ends the run with a message that
    // names the entries already changed.
    void Replace();
    void acCheckAllExecute();
    void acUncheckAllExecute();
    void acInvertChecksExecute();
    void acPropertiesExecute();
    void acOpenURLExecute();
    void btnClearClick();
    void UpdateActions();
    std::vector<TEntryRow*> TickedRows() const;

    bool FChanged = false;
    bool FAbortSearch = false;

    QComboBox* cbGroup;
    QLineEdit* edtSearchFor;
    QLineEdit* edtReplaceWith;
    QListWidget* clbOptions;
    QCheckBox* chkSubGroups;
    QCheckBox* chkMatchCase;
    QPushButton* btnSearch;
    QPushButton* btnClear;
    QPushButton* btnClose;
    QPushButton* btnReplace;
    QTreeWidget* vtEntries;
    QStatusBar* StatusBar;
    QLabel* lblChecked;
    QLabel* lblFound;
    QAction* acFind;
    QAction* acReplace;
    QAction* acCheckAll;
    QAction* acUncheckAll;
    QAction* acInvertChecks;
    QAction* acProperties;
    QAction* acOpenURL;
    QMenu* pmEntries;

protected:
    void RetranslateUi() override;
    void reject() override;

private:
    void ShowStatus();
    TInfo2Item* FirstSelected();

    TPassFile* FDb;
    std::vector<TRowColumn> FColumns;
};

bool ShowSearchAndReplace(TPassFile& db);

}  // namespace nv
