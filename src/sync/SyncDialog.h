// The synchronisation dialog: the entries that exist on one side only or
// differ, each with its action (changed in place in the Action column),
// ticked where it is to be carried out, and the run itself
// (SynchronizeDatabases).
#pragma once

#include <QMessageBox>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "sync/core/SyncApply.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeView;

namespace nv {

class TSyncListModel;

// The action editor of the Action column: a drop-down list of the actions a
// row may take (the two copies of a differing row; add and delete of a
// missing one). Escape leaves the action as it was.
class TSyncEditLink : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

class TfrmSyncFiles : public TForm {
    Q_OBJECT
public:
    enum { colRemote, colRemoteModified, colAction, colCurrent, colCurrentModified, colCount };

    explicit TfrmSyncFiles(QWidget* parent = nullptr);
    ~TfrmSyncFiles() override;

    // The two sides; the dialog keeps references for its lifetime.
    void Load(TSyncSide& current, TSyncSide& remote);
    void InitFileCaptions();
    void BuildSyncList();

    void Button1Click();
    void btnDiffsClick();
    void acAutomaticActionsExecute();
    void acCheckAllExecute();
    void acUncheckAllExecute();
    void acInvertChecksExecute();
    // The enabled states of the commands.
    void UpdateActions();

    int CountCurrent() const { return FCountCurrent; }
    int CountRemote() const { return FCountRemote; }
    std::vector<TSyncRow>& Rows() { return FRows; }
    // The rows of the last run that could not be carried out.
    const std::vector<TSyncFailure>& LastFailures() const { return FFailures; }
    QString FileCaption(bool remote) const { return QString::fromStdString(remote ? FRemoteCaption : FCurrentCaption); }
    QString FileDateTime(bool remote) const {
        return QString::fromStdString(remote ? FRemoteDateTime : FCurrentDateTime);
    }
    TSyncListModel* Model() const { return FModel; }
    // The other database (remote) or the open one; null before Load.
    const TPassFile* Database(bool remote) const;

    // The field-by-field comparison of a pair (other entry, open entry).
    std::function<void(TInfo2Item& remote, TInfo2Item& current)> ViewDifferences;
    // Saves the other database (the answer Yes when closing); false keeps the dialog open.
    std::function<bool()> SaveRemote;
    // The other database's changes are not to be kept (the answer No, or a
    // forced close): what was written to its file already goes back.
    std::function<void()> DiscardRemote;
    // The message boxes (replaceable in tests).
    std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons)>
        Message;

    QLabel* Label9;
    QLabel* lblDiffernces;
    QLabel* Label10;
    QTreeView* VT;
    QPushButton* cxButton1;
    QPushButton* Button1;
    QPushButton* Button2;
    QMenu* PopupMenu1;
    QAction* acViewDiffs;
    QAction* acAutomaticActions;
    QAction* acCheckAll;
    QAction* acUncheckAll;
    QAction* acInvertChecks;

    // The text of an action code ("Add", "Copy", ...); empty for others.
    static QString SyncActionName(int action);

protected:
    void RetranslateUi() override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitColumns();
    // The selected entry row, or -1.
    int SelectedRow() const;
    void ShowFailures();

    TSyncSide* FCurrent = nullptr;
    TSyncSide* FRemote = nullptr;
    std::vector<TSyncRow> FRows;
    std::vector<TSyncFailure> FFailures;
    TSyncListModel* FModel = nullptr;
    int FCountCurrent = 0;
    int FCountRemote = 0;
    // The other database's changes were saved or given up on closing.
    bool FRemoteSettled = false;
    std::string FCurrentCaption, FCurrentDateTime, FRemoteCaption, FRemoteDateTime;
};

// Runs the dialog over the two open databases and returns whether either
// changed; countCurrent and countRemote get the numbers of changes. Raises
// Exception with "Synchronizing of the database is disabled by the Norvane
// Enterprise Server." when either database forbids its synchronisation.
// saveRemote saves the other database when the user asks for it on closing,
// discardRemote puts back what was written to its file when the user does not.
struct TSyncDialogHooks {
    std::function<bool()> SaveRemote;
    std::function<void()> DiscardRemote;
    std::function<void(TInfo2Item&, TInfo2Item&)> ViewDifferences;
};
bool SynchronizeDatabases(TSyncSide& current, TSyncSide& remote, int& countCurrent, int& countRemote,
                          const TSyncDialogHooks& hooks);

}  // namespace nv
