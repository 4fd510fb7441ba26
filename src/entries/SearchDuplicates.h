// The duplicate search: entries of the open database that share a user
// name, a password or a default URL, in groups; edit, delete, open, export.
#pragma once

#include <vector>

#include "entries/MaintenanceList.h"
#include "gui/Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTreeWidget;

namespace nv {

class TPassFile;
class TSession;

class TfrmSearhDuplicates : public TForm {
    Q_OBJECT
public:
    // The entries of the session's open database.
    TfrmSearhDuplicates(QWidget* parent, TSession& session);

    void acFindExecute();
    void acModifyExecute();
    void acDeleteExecute();
    void acOpenURLExecute();
    void acSelectAllExecute();
    void acExportExecute();
    // The rows in list order under a line of captions, groups left out;
    // formula cells neutralised. After the export checks.
    void ExportTo(const std::string& fileName);
    void UpdateActions();

    bool FChanged = false;

    QLabel* imgInfo;
    QLabel* lblInfo;
    QCheckBox* chkUserName;
    QCheckBox* chkPassword;
    QCheckBox* chkURL;
    QRadioButton* rbOR;
    QRadioButton* rbAND;
    QTreeWidget* lvPasswords;
    QProgressBar* ProgressBar;
    QPushButton* btnFind;
    QPushButton* btnExport;
    QPushButton* btnClose;
    QStatusBar* StatusBar;
    QAction* acFind;
    QAction* acModify;
    QAction* acDelete;
    QAction* acOpenURL;
    QAction* acSelectAll;
    QAction* acExport;
    QMenu* pmList;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    TEntryRow* FirstSelected();

    TPassFile* FDb;

    TSession& FSession;
    bool FShown = false;
    std::vector<TRowColumn> FColumns;
    QString FLastExportName;
};

bool ShowDuplicateSearch(TSession& session);

}  // namespace nv
