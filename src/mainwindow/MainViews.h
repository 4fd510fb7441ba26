// The main window's folder tree and entry list: building the tree, showing a
// node's entries, selecting and locating folders and entries, the folder
// history, the sort and grouping commands and the tree's context menus.
#pragma once

#include <QModelIndex>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/FolderTreeModel.h"

class QAction;
class QComboBox;
class QMenu;
class QObject;
class QSplitter;
class QString;
class QToolBar;
class QTreeView;
class QWidget;

namespace nv {

class TCommandSet;
class TEntryListModel;
class TfrmTopBar;
class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TQuickSearch;
class TSession;
struct TCurFile;
struct TMainWindowControls;

// What the views need of the window.
class IMainViewsHost {
public:
    virtual ~IMainViewsHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    virtual void ConnectCommand(QAction* action, std::function<void()> handler) = 0;
    virtual TCommandSet& Commands() const = 0;
    // A menu item that mirrors the shared action and triggers it.
    virtual QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) = 0;
    virtual void UpdateActions() = 0;
    virtual TQuickSearch& QuickSearch() = 0;
    // What follows the entry list's selection: the detail pane, the entry menus, the status bar.
    virtual void ShowItemDetails() = 0;
    virtual void UpdateMenuItems() = 0;
    virtual void UpdateStatusCounts() = 0;
    // A folder node's name edited in place; false keeps the old name.
    virtual bool vtFoldersNewText(const QModelIndex& node, const QString& NewText) = 0;
    virtual void acEditCategoriesExecute() = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
};

class TMainViews {
public:
    // The models belong to window; the views and commands are the window's controls.
    TMainViews(IMainViewsHost& host, TSession& session, TMainWindowControls& controls, QWidget* window);
    ~TMainViews();
    TMainViews(const TMainViews&) = delete;
    TMainViews& operator=(const TMainViews&) = delete;

    // The views, their commands and the tree's menus; the menus are filled
    // once every command they hold exists.
    void CreateViews();
    void RetranslateViews();
    void FillTreeMenus();
    // Empties both views (the database is going).
    void ClearViews();

    TFolderTreeModel* FolderModel() const { return FFolderModel; }
    TEntryListModel* EntryModel() const { return FEntryModel; }

    // ---- the selection ----
    // The list of the selected folder node; the top level while none is selected; null without a database.
    TInfo2Items* GetSelectedCollection() const;
    // The topmost selected entry of the list; null without one.
    TInfo2Item* GetSelectedItem() const;
    // The top bar while it stands in for the window: its entry and folder are the selection.
    std::function<TfrmTopBar*()> TopBarSelection;
    int SelectedEntryCount() const;
    // The entries of the entry list's selected rows.
    std::vector<TInfo2Item*> SelectedEntries() const;
    QModelIndex SelectedFolderNode() const;
    // Selects the node without showing it (the caller shows it).
    void SelectFolderNode(const QModelIndex& node);

    // ---- the folder tree ----
    // Rebuilds the tree for the open database, keeping expanded folders and the selection.
    void BuildTree();
    // Shows the node's entries in the list; an invalid index empties it.
    void ShowFolderView(const QModelIndex& node);
    // The selected node shown again (while a database is open).
    void ShowSelectedFolderAgain();
    void SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint);
    void DoLocateInfoItem(TInfo2Item* AItem);
    void LocateInfoItem(TInfo2Item* AItem);
    QModelIndex FindFolderNode(const TInfo2Items* items) const;
    QModelIndex FindFolderNodeByFingerPrint(const std::string& fingerPrint) const;
    QModelIndex FindFolderNodeByKind(int kind) const;
    // The folder with that fingerprint (empty: the top level), selected and shown.
    void ShowFolderByKey(const std::string& key);
    void SelectFavoritesNode();
    void UpdateNodeFolder(const TInfo2Items* ACollection);
    void SetViewCaption(const QModelIndex& node);
    void UpdateAddEntryActions();
    // Every item bound to an action is visible exactly when its action is enabled and visible.
    static void HideUnavailableMenuItems(QMenu* menu);

    // ---- the entry list ----
    void UpdateNodeEntry(const TInfo2Item* AInfoItem);
    // The selection changed: the details, the menus and the counts follow.
    void vtEntriesChange();
    void RefreshCurrentView();
    void RefreshFavorites();
    void PopulateEntries(TInfo2Items* ACollection);
    void PopulateFavorites();
    void PopulateTypes(uint8_t AInfoClass);
    void PopulateCategories(const std::string& ACategory);
    void SortEntries();
    void UpdateSortActions();
    void UpdateGroupingChecks();
    void UpdateLocationColumn();
    int CurrentViewKind() const { return FCurrentViewKind; }
    void SetCurrentViewKind(int kind) { FCurrentViewKind = kind; }
    const TFolderHistory& FolderHistory() const { return FHistory; }
    Qt::SortOrder EntrySortOrder() const { return FEntrySortOrder; }
    void SetEntrySortOrder(Qt::SortOrder order) { FEntrySortOrder = order; }
    Qt::SortOrder TreeSortOrder() const { return FTreeSortOrder; }
    // A folder's name is being edited in place.
    bool GroupIsEdited = false;

    // ---- commands ----
    void acUpGroupExecute();
    void acBackGroupExecute();
    void acForwardGroupExecute();
    void acExpandAllExecute();
    void acCollapseAllExecute();
    void acSortGroupExecute(QAction* sender);
    void acSortGroupAscExecute(QAction* sender);
    void acFavoritesExecute();
    // Shows the folder of the selected entry (in search results) and selects the entry there.
    void acOpenPathExecute();
    void acSortByExecute(QAction* sender);
    void acSortAscExecute();
    void acSortDescExecute();
    void acGroupNoneExecute(QAction* sender);

private:
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    TSession& DatabaseSession() { return FSession; }
    void vtFoldersChange(const QModelIndex& node);
    void vtFoldersExpanding(const QModelIndex& node);
    void vtFoldersContextPopup(const QPoint& pos);
    void vtEntriesHeaderClick(int column);
    void ExpandHeaderRows();
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) {
        return FHost.NewAction(member, name, std::move(handler));
    }
    void ConnectCommand(QAction* action, std::function<void()> handler) { FHost.ConnectCommand(action, std::move(handler)); }
    TCommandSet& Commands() const { return FHost.Commands(); }
    QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) { return FHost.AddMenuItem(menu, action, name); }
    void UpdateActions() { FHost.UpdateActions(); }
    void ShowItemDetails() { FHost.ShowItemDetails(); }
    void UpdateMenuItems() { FHost.UpdateMenuItems(); }
    void UpdateStatusCounts() { FHost.UpdateStatusCounts(); }

    IMainViewsHost& FHost;
    TSession& FSession;
    QWidget* const FWindow;
    TFolderTreeModel* const FFolderModel;
    TEntryListModel* const FEntryModel;
    int FCurrentViewKind = 0;
    TFolderHistory FHistory;
    Qt::SortOrder FTreeSortOrder = Qt::AscendingOrder;
    Qt::SortOrder FEntrySortOrder = Qt::AscendingOrder;

    // The window's controls these views make or use.
    QTreeView*& vtFolders;
    QTreeView*& vtEntries;
    QComboBox*& edtPath;
    QSplitter*& splMain;
    QWidget*& pnlMainToolbar;
    QToolBar*& ToolBarNavigate2;
    QToolBar*& ToolBarSearch;
    QToolBar*& ToolbarMain;
    QMenu*& pmGroups;
    QMenu*& pmTrashGroup;
    QMenu*& pmFavorites;
    QMenu*& miSortGroup;
    QAction*& acUpGroup;
    QAction*& acBackGroup;
    QAction*& acForwardGroup;
    QAction*& acExpandAll;
    QAction*& acCollapseAll;
    QAction*& acSortGroupNone;
    QAction*& acSortGroupName;
    QAction*& acSortGroupCategory;
    QAction*& acSortGroupAsc;
    QAction*& acSortGroupDesc;
    QAction*& acFavorites;
    QAction*& acEditCategories;
    QAction*& acOpenPath;
    std::vector<QAction*>& acSortBy;
    QAction*& acSortAsc;
    QAction*& acSortDesc;
    QAction*& acGroupNone;
    QAction*& acGroupType;
    QAction*& acGroupCategory;
    std::vector<QAction*>& acAddEntry;
    QAction*& acEmptyRecyleBin;
    QAction*& acRestoreAll;
    QAction*& acAddGroup;
    QAction*& acCut;
    QAction*& acCopy;
    QAction*& acPaste;
    QAction*& acDeleteGroup;
    QAction*& acRenameGroup;
    QAction*& acExportList;
    QAction*& acPrintFolder;
    QAction*& acGroupProps;
    // The context of the views' signal handlers: they end with this object, before the controls go.
    std::unique_ptr<QObject> FEvents;
};

}  // namespace nv
