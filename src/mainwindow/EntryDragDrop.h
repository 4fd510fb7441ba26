// Drag and drop of entries and folders inside the main window: onto a
// folder (a move), the Recycle Bin (a delete), Favorites (new favourites),
// or inside a list in its own order (a new order). Only the window's own
// trees are sources; the drag carries no entry data, just its own marker.
#pragma once

#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

class QTreeView;

namespace nv {

class TEntryListModel;
class TFolderTreeModel;
class TInfo2Item;
class TInfo2Items;
class TSession;

// What the drag and drop needs of the window: its views and the commands a drop runs.
class IEntryDragDropHost {
public:
    virtual ~IEntryDragDropHost() = default;
    virtual TFolderTreeModel* FolderModel() const = 0;
    virtual TEntryListModel* EntryModel() const = 0;
    // The kind of the shown node (vkFolder, vkFavorites, ...).
    virtual int CurrentViewKind() const = 0;
    virtual std::vector<TInfo2Item*> SelectedEntries() const = 0;
    virtual TInfo2Item* GetSelectedItem() const = 0;
    virtual TInfo2Items* GetSelectedCollection() const = 0;
    virtual QModelIndex SelectedFolderNode() const = 0;
    virtual QModelIndex FindFolderNode(const TInfo2Items* items) const = 0;
    virtual void SelectFolderNode(const QModelIndex& node) = 0;
    virtual void ShowFolderView(const QModelIndex& node) = 0;
    virtual void BuildTree() = 0;
    virtual void RefreshFavorites() = 0;
    virtual void PopulateFavorites() = 0;
    virtual void PostRefreshState() = 0;
    // Asks before non-empty folders move; No raises EAbort.
    virtual void ConfirmFolderMove(const std::vector<TInfo2Item*>& items) = 0;
    // The delete commands on the selected folder and on the selected entries.
    virtual void DeleteSelectedFolder() = 0;
    virtual void DeleteSelectedEntries() = 0;
    virtual void SaveServerFavorites() = 0;
    // The server connection (its prompt tells why not) and the server's last answer.
    virtual bool EnsureConnected() = 0;
    virtual QString LastServerResponse() const = 0;
    // The window takes no input while the server is asked.
    virtual void SetWindowEnabled(bool enabled) = 0;
};

class TEntryDragDrop {
public:
    // vtEntries, vtFolders: the window's entry list and folder tree, the
    // sources and targets of the drags.
    TEntryDragDrop(std::unique_ptr<IEntryDragDropHost> host, TSession& session, QTreeView* vtEntries,
                   QTreeView* vtFolders);
    ~TEntryDragDrop();
    TEntryDragDrop(const TEntryDragDrop&) = delete;
    TEntryDragDrop& operator=(const TEntryDragDrop&) = delete;

    // Both trees take drops and start drags.
    void CreateDragAndDrop();
    void vtEntriesStartDrag();
    void vtFoldersStartDrag();
    void EndDrag() { FDraggedItems.clear(); }
    // Where the dragged entries may go; fromTree: the drag started in the folder tree.
    bool vtEntriesDragOver(const QModelIndex& row, bool fromTree);
    void vtEntriesDragDrop(const QModelIndex& row, bool fromTree);
    bool vtFoldersDragOver(const QModelIndex& node, Qt::DropAction& effect);
    void vtFoldersDragDrop(const QModelIndex& node, bool fromTree);
    const std::vector<TInfo2Item*>& DraggedItems() const { return FDraggedItems; }
    QTreeView* EntryList() const { return vtEntries; }
    QTreeView* FolderTree() const { return vtFolders; }

private:
    void ShowMoveRefusal() const;

    std::unique_ptr<IEntryDragDropHost> FHost;
    TSession& FSession;
    QTreeView* const vtEntries;
    QTreeView* const vtFolders;
    std::vector<TInfo2Item*> FDraggedItems;
};

}  // namespace nv
