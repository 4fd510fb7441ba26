// The clean-up of old entries: the entries of the whole database that match
// a few maintenance filters, and bulk actions on the ticked ones (delete,
// delete attachments or history, reset the icon, edit, open, export).
#pragma once

#include <vector>

#include "entries/MaintenanceList.h"
#include "gui/Form.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTreeWidget;

namespace nv {

class TInfo2Item;
class TPassFile;
class TSession;
struct TCleanUpFilter;

class TfrmOldPasswords : public TForm {
    Q_OBJECT
public:
    // The entries of the session's open database.
    TfrmOldPasswords(QWidget* parent, TSession& session, bool expiryMode);

    TCleanUpFilter Filter() const;
    void applyFilter();
    void acModifyExecute();
    void acDeleteExecute();
    void acDeleteAttachExecute();
    void acDeleteHistoryExecute();
    void acResetIconExecute();
    void acOpenURLExecute();
    void acExportExecute();
    // Writes the list as CSV after the export checks.
    void ExportTo(const std::string& fileName);
    void UpdateActions();
    std::vector<TEntryRow*> TickedRows() const;

    bool FChanged = false;

    QLabel* imgInfo;
    QLabel* lblInfo;
    QCheckBox* chkShowExpired;
    QDateEdit* dtExpiredBefore;
    QCheckBox* chkShowNeverUsed;
    QCheckBox* chkAttachments;
    QSpinBox* seAttachments;
    QCheckBox* chkWithHistory;
    QCheckBox* chkShowNotUsed;
    QDateEdit* dtNotUsedAfter;
    QCheckBox* chkWithIcon;
    QRadioButton* rbAND;
    QRadioButton* rbOR;
    QTreeWidget* vtEntries;
    QCheckBox* chkAll;
    QStatusBar* StatusBar;
    QAction* acModify;
    QAction* acDelete;
    QAction* acDeleteAttach;
    QAction* acDeleteHistory;
    QAction* acResetIcon;
    QAction* acOpenURL;
    QAction* acExport;
    QAction* acClose;
    QMenu* pmEntries;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    enum TBulkChange { bcAttachments, bcHistory, bcIcon };
    void BulkChange(TBulkChange change);
    void ShowStatus();

    TPassFile* FDb;

    TSession& FSession;
    bool FExpiryMode;
    bool FShown = false;
    std::vector<TRowColumn> FColumns;
    QString FLastExportName;
};

// True when an action changed the database.
bool ShowCleanUpPasswords(TSession& session, bool expiryMode);

}  // namespace nv
