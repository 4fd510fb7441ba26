// The main window's folder tree and entry list: their models and what is
// selected in them.
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

#include "database/model/PassFile.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "session/Session.h"

namespace nv {

TMainViews::TMainViews(const TSession& session, TMainWindowControls& controls, QObject* parent)
    : FSession(session),
      FFolderModel(new TFolderTreeModel(parent)),
      FEntryModel(new TEntryListModel(parent)),
      vtFolders(controls.vtFolders),
      vtEntries(controls.vtEntries) {}

TPassFile* TMainViews::WorkingFile() const {
    return FSession.WorkingFile();
}

// ---- the selection -------------------------------------------------------

TInfo2Items* TMainViews::GetSelectedCollection() const {
    if (!WorkingFile()) return nullptr;
    const TFolderNodeData* d = FFolderModel->NodeData(SelectedFolderNode());
    return d ? d->Items : &WorkingFile()->Passwords;
}

TInfo2Item* TMainViews::GetSelectedItem() const {
    if (!WorkingFile()) return nullptr;
    QModelIndexList rows = vtEntries->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return vtEntries->visualRect(a).top() < vtEntries->visualRect(b).top();
    });
    return FEntryModel->Item(rows.first());
}

int TMainViews::SelectedEntryCount() const {
    int count = 0;
    for (const QModelIndex& i : vtEntries->selectionModel()->selectedRows())
        if (FEntryModel->Item(i)) ++count;
    return count;
}

std::vector<TInfo2Item*> TMainViews::SelectedEntries() const {
    std::vector<TInfo2Item*> items;
    for (const QModelIndex& row : vtEntries->selectionModel()->selectedRows())
        if (TInfo2Item* item = FEntryModel->Item(row)) items.push_back(item);
    return items;
}

QModelIndex TMainViews::SelectedFolderNode() const {
    const QModelIndexList rows = vtFolders->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void TMainViews::SelectFolderNode(const QModelIndex& node) {
    // The caller shows the node; the selection change must not show it a second time.
    const QSignalBlocker block(vtFolders->selectionModel());
    vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vtFolders->viewport()->update();
}

}  // namespace nv
