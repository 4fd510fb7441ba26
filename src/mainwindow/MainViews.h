// The main window's folder tree and entry list: their models and what is
// selected in them.
#pragma once

#include <QModelIndex>

#include <vector>

class QObject;
class QTreeView;

namespace nv {

class TEntryListModel;
class TFolderTreeModel;
class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TSession;
struct TMainWindowControls;

class TMainViews {
public:
    // The models belong to parent (the window); the views are the window's controls.
    TMainViews(const TSession& session, TMainWindowControls& controls, QObject* parent);
    TMainViews(const TMainViews&) = delete;
    TMainViews& operator=(const TMainViews&) = delete;

    TFolderTreeModel* FolderModel() const { return FFolderModel; }
    TEntryListModel* EntryModel() const { return FEntryModel; }

    // ---- the selection ----
    // The list of the selected folder node; the top level while none is selected; null without a database.
    TInfo2Items* GetSelectedCollection() const;
    // The topmost selected entry of the list; null without one.
    TInfo2Item* GetSelectedItem() const;
    int SelectedEntryCount() const;
    // The entries of the entry list's selected rows.
    std::vector<TInfo2Item*> SelectedEntries() const;
    QModelIndex SelectedFolderNode() const;
    // Selects the node without showing it (the caller shows it).
    void SelectFolderNode(const QModelIndex& node);

private:
    TPassFile* WorkingFile() const;

    const TSession& FSession;
    TFolderTreeModel* const FFolderModel;
    TEntryListModel* const FEntryModel;
    QTreeView*& vtFolders;
    QTreeView*& vtEntries;
};

}  // namespace nv
