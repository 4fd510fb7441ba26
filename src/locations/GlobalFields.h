// The global fields dialog: the database's list of custom fields kept once
// for the whole database, edited on a working copy and written back on OK.
#pragma once

#include "database/model/PswFields.h"
#include "gui/Form.h"

class QAction;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class TPassFile;

class TfrmGlobalFields : public TForm {
    Q_OBJECT
public:
    explicit TfrmGlobalFields(QWidget* parent = nullptr);

    void Load(const TPassFile& database);
    TPswFields& Fields() { return FFields; }
    void UpdateActions();

protected:
    void RetranslateUi() override;

private:
    void Fill();
    void ShowRow(QTreeWidgetItem* row, const TPswField& field);
    int SelectedIndex() const;
    void acAddExecute();
    void acEDitExecute();
    void acDeleteExecute();
    void MoveSelected(int by);
    void acHideExecute();
    void lvFieldsItemChanged(QTreeWidgetItem* row, int column);

    QToolBar* ToolBar1;
    QTreeWidget* lvFields;
    QAction* acAdd;
    QAction* acEDit;
    QAction* acDelete;
    QAction* acUp;
    QAction* acDown;
    QAction* acHide;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;

    TPswFields FFields;
    bool FFilling = false;
};

// True when the user confirmed; the database's GlobalFields then hold the list.
bool EditGlobalFields(TPassFile& database);

}  // namespace nv
