// The main window's folder tree and entry list: building the tree, showing a
// node's entries, selecting and locating folders and entries, the folder
// history, the sort and grouping commands and the tree's context menus.
#include <algorithm>

#include "browser/TopBar.h"
#include <QStyle>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QTreeView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <unordered_set>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/Commands.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/QuickSearch.h"
#include "session/Session.h"
#include "mainwindow/MainWindowShared.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// Shows the database as a folder tree beside an entry list, with ShowFolderView as the centre: it
// takes a tree node, sets FCurrentViewKind, fills the entry model for that kind, and refreshes
// caption, sort marks and details. A user's selection reaches it through vtFoldersChange; code
// that picks a folder calls SelectFolderNode, which is silent, and then ShowFolderView itself.
// BuildTree rebuilds the tree and carries expansion, history and selection over by fingerprint,
// since model indexes do not survive. CreateViews must run first, then FillTreeMenus, which makes
// the submenu RetranslateViews gives its title.
const TFormTexts kMainViewsTexts("TfrmPassMain", {
    {"acUpGroup", "Up one level"},
    {"acBackGroup", "Back"},
    {"acForwardGroup", "Forward"},
    {"acExpandAll", "Expand"},
    {"acCollapseAll", "Collapse"},
    {"miSortGroup", "Sort by"},
    {"acSortGroupNone", "Custom order"},
    {"acSortGroupName", "Name"},
    {"acSortGroupCategory", "Category"},
    {"acSortGroupAsc", "Ascending"},
    {"acSortGroupDesc", "Descending"},
    {"acFavorites", "Favorites"},
    {"acEditCategories", "Edit Categories..."},
    {"acOpenPath", "Open containing folder"},
    {"acByImportance", "Importance"},
    {"acByDescription", "Description"},
    {"acByNumber", "Custom sort"},
    {"acByURL", "URL"},
    {"acByUsername", "Username"},
    {"acByPassword", "Password"},
    {"acByType", "Type"},
    {"acByModified", "Modified"},
    {"acByExpiring", "Expiry date"},
    {"acByCategory", "Category"},
    {"acByComment", "Comments"},
    {"acByAccessed", "Last accessed"},
    {"acSortAsc", "Ascending"},
    {"acSortDesc", "Descending"},
    {"acGroupNone", "No grouping"},
    {"acGroupType", "Group by type"},
    {"acGroupCategory", "Group by category"},
});

// The order is the column order: the action at index i gets the tag i + 1, and the tag is used as
// the sort column. acByNumber at index 2 thus sorts by column 3; a name moved here would sort by
// another column.
constexpr const char* kSortByNames[] = {"acByImportance", "acByDescription", "acByNumber", "acByURL",
                                        "acByUsername",   "acByPassword",    "acByType",   "acByModified",
                                        "acByExpiring",   "acByCategory",    "acByComment", "acByAccessed"};
// The index is the entry type: it selects the caption through EntryTypeName and the bit tested in
// InfoClasses. acAddRDP at index 8 belongs to type 8 and bit 256, so the order must stay that of
// the types.
constexpr const char* kAddEntryNames[] = {"acAddPassword", "acAddCreditCard",     "acAddLicense", "acAddIdentity",
                                          "acAddInformation", "acAddECCard",      "acAddEncryptedFile",
                                          "acAddDocument", "acAddRDP", "acAddPuTTy", "acAddTeamViewer"};

// Columns: width and whether shown at first start; 0 and 1 keep their width.
constexpr struct {
    // In unscaled pixels; CreateViews passes it through Scaled.
    int Width;
    bool Shown;
} kColumns[kEntryColumnCount] = {{24, true},  {24, true},  {100, true},  {36, false}, {200, true},
                                 {100, true}, {100, false}, {100, false}, {120, true}, {120, false},
                                 {100, false}, {150, false}, {120, false}, {150, false}};

// Rows of the entry list are 28 pixels high.
class TEntryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height is a minimum: a font that needs more than 28 scaled pixels still gets its taller
    // row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), Scaled(28)));
        return s;
    }
};

// Enter on the folder tree shows the selected node again.
class TFolderKeys : public QObject {
public:
    // The tree is the parent and so owns the filter; callers create it and keep no pointer.
    TFolderKeys(QTreeView* tree, std::function<void()> enter) : QObject(tree), FEnter(std::move(enter)) {
        tree->installEventFilter(this);
    }
    // Return true stops the key here, so the tree does not also handle Enter in its own way.
    // Key_Return is the main key, Key_Enter the one on the number pad.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        FEnter();
        return true;
    }

private:
    std::function<void()> FEnter;
};

}  // namespace

TMainViews::~TMainViews() = default;

// The window owns both models. FEvents belongs to this object and is the context of the signal
// connections CreateViews makes with QObject::connect, so their lambdas, which capture this, are
// no longer called once it is destroyed.
TMainViews::TMainViews(IMainViewsHost& host, TSession& session, TMainWindowControls& controls, QWidget* window)
    : FHost(host),
      FSession(session),
      FWindow(window),
      FFolderModel(new TFolderTreeModel(window)),
      FEntryModel(new TEntryListModel(window)),
      vtFolders(controls.vtFolders),
      vtEntries(controls.vtEntries),
      edtPath(controls.edtPath),
      splMain(controls.splMain),
      pnlMainToolbar(controls.pnlMainToolbar),
      ToolBarNavigate2(controls.ToolBarNavigate2),
      ToolBarSearch(controls.ToolBarSearch),
      ToolbarMain(controls.ToolbarMain),
      pmGroups(controls.pmGroups),
      pmTrashGroup(controls.pmTrashGroup),
      pmFavorites(controls.pmFavorites),
      miSortGroup(controls.miSortGroup),
      acUpGroup(controls.acUpGroup),
      acBackGroup(controls.acBackGroup),
      acForwardGroup(controls.acForwardGroup),
      acExpandAll(controls.acExpandAll),
      acCollapseAll(controls.acCollapseAll),
      acSortGroupNone(controls.acSortGroupNone),
      acSortGroupName(controls.acSortGroupName),
      acSortGroupCategory(controls.acSortGroupCategory),
      acSortGroupAsc(controls.acSortGroupAsc),
      acSortGroupDesc(controls.acSortGroupDesc),
      acFavorites(controls.acFavorites),
      acEditCategories(controls.acEditCategories),
      acOpenPath(controls.acOpenPath),
      acSortBy(controls.acSortBy),
      acSortAsc(controls.acSortAsc),
      acSortDesc(controls.acSortDesc),
      acGroupNone(controls.acGroupNone),
      acGroupType(controls.acGroupType),
      acGroupCategory(controls.acGroupCategory),
      acAddEntry(controls.acAddEntry),
      acEmptyRecyleBin(controls.acEmptyRecyleBin),
      acRestoreAll(controls.acRestoreAll),
      acAddGroup(controls.acAddGroup),
      acCut(controls.acCut),
      acCopy(controls.acCopy),
      acPaste(controls.acPaste),
      acDeleteGroup(controls.acDeleteGroup),
      acRenameGroup(controls.acRenameGroup),
      acExportList(controls.acExportList),
      acPrintFolder(controls.acPrintFolder),
      acGroupProps(controls.acGroupProps),
      FEvents(std::make_unique<QObject>()) {}

TPassFile* TMainViews::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TMainViews::CurrentFile() const {
    return FSession.CurrentFile();
}

// ---- the selection -------------------------------------------------------

TInfo2Items* TMainViews::GetSelectedCollection() const {
    // While a top bar exists its selection counts in place of the tree's. Without either, the root
    // collection is the answer, so a null from this step means that no database is open.
    if (!WorkingFile()) return nullptr;
    if (TfrmTopBar* bar = TopBarSelection ? TopBarSelection() : nullptr) return bar->SelectedCollection();
    const TFolderNodeData* d = FFolderModel->NodeData(SelectedFolderNode());
    return d ? d->Items : &WorkingFile()->Passwords;
}

TInfo2Item* TMainViews::GetSelectedItem() const {
    if (!WorkingFile()) return nullptr;
    if (TfrmTopBar* bar = TopBarSelection ? TopBarSelection() : nullptr) return bar->SelectedItem();
    QModelIndexList rows = vtEntries->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    // The selection model lists rows in its own order, so they are sorted by their position on
    // screen and the topmost one wins. If that row is a group header the result is null, even with
    // entries selected below it.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return vtEntries->visualRect(a).top() < vtEntries->visualRect(b).top();
    });
    return FEntryModel->Item(rows.first());
}

// Header rows of groups can be selected too but carry no entry, so the count may be smaller than
// the number of selected rows.
int TMainViews::SelectedEntryCount() const {
    int count = 0;
    for (const QModelIndex& i : vtEntries->selectionModel()->selectedRows())
        if (FEntryModel->Item(i)) ++count;
    return count;
}

// The entries come in the selection model's order, not in the order on screen. Like the count it
// looks at the entry list alone, not at the top bar.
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

// Must be followed by ShowFolderView for the same node, or the list keeps showing the former
// folder.
void TMainViews::SelectFolderNode(const QModelIndex& node) {
    // The caller shows the node; the selection change must not show it a second time.
    const QSignalBlocker block(vtFolders->selectionModel());
    vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With the signals blocked the view does not learn of the change, so the repaint is asked for
    // here.
    vtFolders->viewport()->update();
}

// ---- creation ------------------------------------------------------------

void TMainViews::CreateViews() {

    // setModel gives the view a new selection model, so it has to come before the connection to
    // that selection model below.
    vtFolders->setModel(FFolderModel);
    vtFolders->setHeaderHidden(true);
    vtFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    vtFolders->setEditTriggers(QAbstractItemView::EditKeyPressed);
    vtFolders->setContextMenuPolicy(Qt::CustomContextMenu);
    vtFolders->setUniformRowHeights(true);
    QObject::connect(vtFolders->selectionModel(), &QItemSelectionModel::currentChanged, FEvents.get(),
            [this](const QModelIndex& current) {
                // A click moves the current node before it selects it: what reads the
                // selection must find the new node.
                QItemSelectionModel* selection = vtFolders->selectionModel();
                // Selecting here raises selectionChanged but not currentChanged, so this handler
                // does not call itself.
                if (current.isValid() && !selection->isSelected(current))
                    selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                vtFoldersChange(current);
            });
    // Children are filled in when a node opens; the expand calls made by code go through this
    // signal as well.
    QObject::connect(vtFolders, &QTreeView::expanded, FEvents.get(), [this](const QModelIndex& node) { vtFoldersExpanding(node); });
    QObject::connect(vtFolders, &QWidget::customContextMenuRequested, FEvents.get(),
                     [this](const QPoint& pos) { vtFoldersContextPopup(pos); });
    new TFolderKeys(vtFolders, [this] { ShowFolderView(SelectedFolderNode()); });
    FFolderModel->OnNewText = [this](const QModelIndex& node, const QString& text) {
        return FHost.vtFoldersNewText(node, text);
    };

    // The path box stands above the entry list.
    auto* pnlEntries = new QWidget;
    pnlEntries->setObjectName(QStringLiteral("pnlEntries"));
    pnlEntries->setMinimumWidth(Scaled(120));  // the splitter gives the side panels their stored sizes
    auto* entriesLayout = new QVBoxLayout(pnlEntries);
    entriesLayout->setContentsMargins(0, 0, 0, 0);
    entriesLayout->setSpacing(2);
    edtPath = new QComboBox(pnlEntries);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    // A long folder name must not widen the middle of the window.
    edtPath->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    edtPath->setMinimumContentsLength(1);
    edtPath->setMinimumWidth(Scaled(120));
    // The folder's name is not cut short for the tool bars beside it (they fold
    // their buttons away instead), up to a width that leaves them room.
    QObject::connect(edtPath, &QComboBox::currentTextChanged, FEvents.get(), [this](const QString& text) {
        const int icon = edtPath->iconSize().width() + Scaled(8);
        const int arrow = FWindow->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edtPath) + Scaled(16);
        const int wanted = edtPath->fontMetrics().horizontalAdvance(text) + icon + arrow;
        // At a scale of 1, a text that needs 90 pixels gets 120, one that needs 180 gets 180, and
        // one that needs 400 is held at 240.
        edtPath->setMinimumWidth(std::clamp(wanted, Scaled(120), Scaled(240)));
    });
    // The new panel takes the entry list's place in the splitter; the list itself moves into the
    // panel when it is added to the layout further down.
    splMain->replaceWidget(splMain->indexOf(vtEntries), pnlEntries);
    // The main tool bar row: navigation, path box, search box, commands.
    pnlMainToolbar = new QWidget(pnlEntries);
    pnlMainToolbar->setObjectName(QStringLiteral("pnlMainToolbar"));
    auto* toolbarLayout = new QHBoxLayout(pnlMainToolbar);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->setSpacing(2);
    // The member is taken by reference, so the tool bar created here is stored in it before its
    // name is set.
    auto toolbar = [this](QToolBar*& member, const char* name) {
        member = new QToolBar(pnlMainToolbar);
        member->setObjectName(QLatin1String(name));
        member->setIconSize(QSize(Scaled(16), Scaled(16)));
    };
    toolbar(ToolBarNavigate2, "ToolBarNavigate2");
    toolbar(ToolBarSearch, "ToolBarSearch");
    toolbar(ToolbarMain, "ToolbarMain");
    edtPath->setParent(pnlMainToolbar);
    toolbarLayout->addWidget(ToolBarNavigate2);
    toolbarLayout->addWidget(edtPath, 1);
    toolbarLayout->addWidget(ToolBarSearch);
    toolbarLayout->addWidget(ToolbarMain);
    entriesLayout->addWidget(pnlMainToolbar);
    entriesLayout->addWidget(vtEntries, 1);

    // As with the tree, the model is set before its selection model is connected below.
    vtEntries->setModel(FEntryModel);
    vtEntries->setItemDelegate(new TEntryRowDelegate(vtEntries));
    vtEntries->setUniformRowHeights(true);
    vtEntries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vtEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    vtEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vtEntries->setIndentation(Scaled(24));
    vtEntries->setAllColumnsShowFocus(true);
    QHeaderView* header = vtEntries->header();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    header->setMinimumHeight(Scaled(28));
    for (int c = 0; c < kEntryColumnCount; ++c) {
        header->resizeSection(c, Scaled(kColumns[c].Width));
        vtEntries->setColumnHidden(c, !kColumns[c].Shown);
    }
    // The user cannot drag these columns to another width; the sizes from kColumns stay.
    for (int c : {int(ecTree), int(ecImportance), int(ecNumber)}) header->setSectionResizeMode(c, QHeaderView::Fixed);
    QObject::connect(header, &QHeaderView::sectionClicked, FEvents.get(), [this](int column) { vtEntriesHeaderClick(column); });
    QObject::connect(vtEntries->selectionModel(), &QItemSelectionModel::selectionChanged, FEvents.get(),
            [this] { vtEntriesChange(); });

    // Thin wrapper over NewAction. The handlers passed below read the action members when they
    // run, not now, so they may name the very action being created.
    auto action = [this](QAction*& member, const char* name, std::function<void()> handler) {
        NewAction(member, name, std::move(handler));
    };
    action(acUpGroup, "acUpGroup", [this] { acUpGroupExecute(); });
    action(acBackGroup, "acBackGroup", [this] { acBackGroupExecute(); });
    action(acForwardGroup, "acForwardGroup", [this] { acForwardGroupExecute(); });
    action(acExpandAll, "acExpandAll", [this] { acExpandAllExecute(); });
    action(acCollapseAll, "acCollapseAll", [this] { acCollapseAllExecute(); });
    action(acSortGroupNone, "acSortGroupNone", [this] { acSortGroupExecute(acSortGroupNone); });
    action(acSortGroupName, "acSortGroupName", [this] { acSortGroupExecute(acSortGroupName); });
    action(acSortGroupCategory, "acSortGroupCategory", [this] { acSortGroupExecute(acSortGroupCategory); });
    action(acSortGroupAsc, "acSortGroupAsc", [this] { acSortGroupAscExecute(acSortGroupAsc); });
    action(acSortGroupDesc, "acSortGroupDesc", [this] { acSortGroupAscExecute(acSortGroupDesc); });
    action(acFavorites, "acFavorites", [this] { acFavoritesExecute(); });
    action(acEditCategories, "acEditCategories", [this] { FHost.acEditCategoriesExecute(); });
    action(acOpenPath, "acOpenPath", [this] { acOpenPathExecute(); });
    action(acSortAsc, "acSortAsc", [this] { acSortAscExecute(); });
    action(acSortDesc, "acSortDesc", [this] { acSortDescExecute(); });
    action(acGroupNone, "acGroupNone", [this] { acGroupNoneExecute(acGroupNone); });
    action(acGroupType, "acGroupType", [this] { acGroupNoneExecute(acGroupType); });
    action(acGroupCategory, "acGroupCategory", [this] { acGroupNoneExecute(acGroupCategory); });
    for (int tag = 1; tag <= 12; ++tag) {
        QAction* a = nullptr;
        // Created without a handler, because the handler needs the action itself and the local
        // pointer is set only by this call.
        action(a, kSortByNames[tag - 1], nullptr);
        a->setData(tag);
        a->setCheckable(true);
        ConnectCommand(a, [this, a] { acSortByExecute(a); });
        acSortBy.push_back(a);
    }
    for (const char* name : kAddEntryNames) {
        QAction* a = nullptr;
        action(a, name, nullptr);  // the entry commands give them their handlers
        // The typed New commands are named after their entry types.
        const int type = static_cast<int>(acAddEntry.size());
        // The caption is given as a function, so the type's name is looked up when the caption is
        // needed and not fixed at creation.
        Commands().SetCaption(a, [type] { return QString::fromStdString(EntryTypeName(type)); });
        acAddEntry.push_back(a);
    }
    // These numbers are read back by the handlers: acSortGroupExecute stores them as TreeSort,
    // acGroupNoneExecute as g_GroupMode. The context menu compares TreeSort with the same 0, 1 and
    // 2.
    acSortGroupNone->setData(0);
    acSortGroupName->setData(1);
    acSortGroupCategory->setData(2);
    acGroupNone->setData(int(gmNone));
    acGroupType->setData(int(gmType));
    acGroupCategory->setData(int(gmCategory));
    for (QAction* a : {acSortGroupNone, acSortGroupName, acSortGroupCategory, acSortGroupAsc, acSortGroupDesc, acSortAsc,
                       acSortDesc, acGroupNone, acGroupType, acGroupCategory})
        a->setCheckable(true);
    acUpGroup->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    acBackGroup->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    acForwardGroup->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    acFavorites->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    for (QAction* a : {acBackGroup, acForwardGroup, acUpGroup}) ToolBarNavigate2->addAction(a);

    // The tree's context menus; the folder and Recycle Bin commands join them with their parts.
    pmGroups = new QMenu(FWindow);
    pmGroups->setObjectName(QStringLiteral("pmGroups"));
    // The checks and the expand state are worked out each time the menu opens, because the setting
    // and the node may have changed since. Hiding comes last, as it follows the enabled state set
    // just before.
    QObject::connect(pmGroups, &QMenu::aboutToShow, FEvents.get(), [this] {
        acSortGroupNone->setChecked(TreeSort == 0);
        acSortGroupName->setChecked(TreeSort == 1);
        acSortGroupCategory->setChecked(TreeSort == 2);
        acSortGroupAsc->setChecked(FTreeSortOrder == Qt::AscendingOrder);
        acSortGroupDesc->setChecked(FTreeSortOrder == Qt::DescendingOrder);
        const QModelIndex node = SelectedFolderNode();
        const bool expanded = node.isValid() && vtFolders->isExpanded(node);
        acCollapseAll->setEnabled(expanded);
        // At most one of the two commands is offered: Collapse on an open node, Expand on a closed
        // one, neither without a selection.
        acExpandAll->setEnabled(node.isValid() && !expanded);
        HideUnavailableMenuItems(pmGroups);
    });
    pmTrashGroup = new QMenu(FWindow);
    pmTrashGroup->setObjectName(QStringLiteral("pmTrashGroup"));
    QObject::connect(pmTrashGroup, &QMenu::aboutToShow, FEvents.get(), [this] {
        const bool any = WorkingFile() && WorkingFile()->TrashCan.Count() > 0;
        acEmptyRecyleBin->setEnabled(any);
        acRestoreAll->setEnabled(any);
        HideUnavailableMenuItems(pmTrashGroup);
    });
    pmFavorites = new QMenu(FWindow);
    pmFavorites->setObjectName(QStringLiteral("pmFavorites"));
    UpdateGroupingChecks();
}

void TMainViews::RetranslateViews() {
    ApplyFormTexts(FWindow, kMainViewsTexts);
    // The submenu's title is set by hand; FillTreeMenus must have created it by now.
    miSortGroup->setTitle(kMainViewsTexts("miSortGroup"));
    FEntryModel->RefreshAll();
    // The caption is rebuilt because the name of the node shown may itself be a translated text.
    if (WorkingFile()) SetViewCaption(SelectedFolderNode());
}

// The models point into the database's collections and entries, so this has to run while the
// database still exists. CurrentNode is not reset: the next BuildTree uses it to find the folder
// again.
void TMainViews::ClearViews() {
    FHistory.Clear();
    FEntryModel->Clear();
    FEntryModel->SetPassFile(nullptr);
    FFolderModel->Clear();
    FCurrentViewKind = vkFolder;
    GroupIsEdited = false;
    edtPath->clear();
    if (TfrmTopBar* bar = TopBarSelection ? TopBarSelection() : nullptr) bar->CloseFile();
}

// ---- the folder tree -----------------------------------------------------

void TMainViews::ShowSelectedFolderAgain() {
    if (WorkingFile()) ShowFolderView(SelectedFolderNode());
}

// Used for the first showing as well as for rebuilding after a change. The steps depend on each
// other: open folders are noted before the model is rebuilt, and the history is pruned before a
// folder is shown and visited.
void TMainViews::BuildTree() {
    if (!WorkingFile()) return;
    // Fingerprints are kept instead of indexes, which the rebuild makes invalid. Nodes without an
    // owning item are left out; the root is one of them and is opened explicitly below.
    std::unordered_set<std::string> expanded;
    FFolderModel->ForEachNode([&](const QModelIndex& i) {
        const TInfo2Item* owner = FFolderModel->NodeData(i)->Owner();
        if (owner && vtFolders->isExpanded(i)) expanded.insert(owner->FingerPrint());
    });
    FEntryModel->SetPassFile(WorkingFile());
    FEntryModel->Clear();
    FFolderModel->SetRootHint(QString::fromStdString(CurrentFile().DisplayFileName));
    FFolderModel->Build(WorkingFile(), CurrentFile().Location != flPWDServer);
    FFolderModel->Sort(TreeSort, FTreeSortOrder);
    vtFolders->expand(FindFolderNode(&WorkingFile()->Passwords));
    // A folder that is gone (deleted into the Recycle Bin, removed) leaves the history.
    FHistory.Prune([this](const std::string& key) {
        // The empty key stands for the root, and neither it nor the Recycle Bin has an item to
        // look up. Other keys stay only while they still lead to a group.
        if (key.empty() || key == RecycleBinNodeID) return true;
        const TInfo2Item* item = WorkingFile()->FindItem(key);
        return item && item->IsGroup();
    });
    // In top-bar mode the window's tree is rebuilt but no folder is selected or shown in it.
    if (!FHost.TopBarActive()) {
        SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
        // The remembered folder may be gone; then the root is shown, so that a built tree does not
        // stand without a selection.
        if (!SelectedFolderNode().isValid()) {
            const QModelIndex root = FindFolderNode(&WorkingFile()->Passwords);
            SelectFolderNode(root);
            ShowFolderView(root);
        }
    }
    FileWasClosed = false;
    UpdateStatusCounts();
    // Repainting is held back while many nodes open one after the other.
    vtFolders->setUpdatesEnabled(false);
    FFolderModel->ForEachNode([&](const QModelIndex& i) {
        const TInfo2Item* owner = FFolderModel->NodeData(i)->Owner();
        if (owner && expanded.count(owner->FingerPrint())) vtFolders->expand(i);
    });
    vtFolders->setUpdatesEnabled(true);
    // The top bar shows the same tree.
    if (TfrmTopBar* bar = TopBarSelection ? TopBarSelection() : nullptr) bar->InitTrees();
}

// Shows a node without selecting it. The kind goes into FCurrentViewKind and the model before the
// list is filled, because the fill methods choose their sort column by it.
void TMainViews::ShowFolderView(const QModelIndex& node) {
    vtEntries->setUpdatesEnabled(false);
    // The destructor turns repainting on again on each way out, the early return and an exception
    // included; without it the list would stay frozen.
    struct TUpdatesAtEnd {
        QWidget* W;
        ~TUpdatesAtEnd() { W->setUpdatesEnabled(true); }
    } updates{vtEntries};
    const TFolderNodeData* d = FFolderModel->NodeData(node);
    // Without a node or a database only the rows and the caption are emptied; the view kind and
    // CurrentNode keep their last values.
    if (!d || !WorkingFile()) {
        FEntryModel->Clear();
        SetViewCaption({});
        return;
    }
    FCurrentViewKind = d->Kind;
    FEntryModel->SetViewKind(d->Kind);
    FHistory.Visit(FolderKey(d->Items));
    switch (d->Kind) {
        case vkRecycleBin:
            CurrentNode = RecycleBinNodeID;
            PopulateEntries(&WorkingFile()->TrashCan);
            break;
        case vkFavorites:
            CurrentNode = FavoritesNodeID;
            PopulateFavorites();
            break;
        // Types and categories leave CurrentNode as it was, so a later rebuild starts from the
        // last folder, Favorites or Recycle Bin and not from this view.
        case vkTypes: PopulateTypes(d->InfoClass); break;
        case vkCategories: PopulateCategories(d->Category); break;
        default: {
            const TInfo2Item* owner = d->Owner();
            // The root collection has no owning item and is remembered as an empty string.
            CurrentNode = owner ? owner->FingerPrint() : std::string();
            PopulateEntries(d->Items);
            break;
        }
    }
    SetViewCaption(node);
    UpdateSortActions();
    UpdateLocationColumn();
    // Called outright, since refilling the list need not raise a selection signal, and the details
    // would go on showing the former entry.
    vtEntriesChange();
    // Opens the ancestors so that the node can be seen, but not the topmost one. For root / A / B
    // / C with C shown, B and A are opened and the loop ends at the root, which BuildTree has
    // opened.
    for (QModelIndex p = node.parent(); p.isValid() && p.parent().isValid(); p = p.parent()) vtFolders->expand(p);
}

// Has to run after each fill, because spanning and expansion belong to the view and not to the
// model's rows. A top-level row without an entry counts as a header; ordinary rows get their span
// switched off.
void TMainViews::ExpandHeaderRows() {
    const int rows = FEntryModel->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = FEntryModel->index(r, 0);
        // A group's header row runs across the columns, so that its name is never cut to one column.
        const bool header = !FEntryModel->Item(i);
        vtEntries->setFirstColumnSpanned(r, QModelIndex(), header);
        if (header) vtEntries->expand(i);
    }
}

// The sort order is handed over before the rows are built. This is the one view to which the
// grouping mode applies; the other fill methods do not pass it on.
void TMainViews::PopulateEntries(TInfo2Items* ACollection) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    if (ACollection) FEntryModel->PopulateEntries(*ACollection, g_GroupMode, HideExpiredList);
    ExpandHeaderRows();
}

void TMainViews::PopulateFavorites() {
    FCurrentViewKind = vkFavorites;
    FEntryModel->SetViewKind(vkFavorites);
    FEntryModel->SetSortOrder(SortColumn[vkFavorites], FEntrySortOrder);
    // Read before the refill, while the old rows still exist. The entry is then looked up among
    // the new ones, so it stays selected on a refresh, and also when coming from a folder if it is
    // a favourite.
    const TInfo2Item* remembered = GetSelectedItem();
    FEntryModel->PopulateFavorites(HideExpiredList);
    const QModelIndex row = FEntryModel->FindEntryNode(remembered);
    if (row.isValid()) vtEntries->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vtEntriesChange();
}

void TMainViews::PopulateTypes(uint8_t AInfoClass) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    FEntryModel->PopulateTypes(AInfoClass, HideExpiredList);
    ExpandHeaderRows();
}

void TMainViews::PopulateCategories(const std::string& ACategory) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    FEntryModel->PopulateCategories(ACategory, HideExpiredList);
    ExpandHeaderRows();
}

// The two arguments may disagree, as when an entry was moved: the folder that really holds the
// entry then wins. With group A given and the entry now in B, B is opened; if the entry no longer
// exists, A is.
void TMainViews::SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) {
    if (!WorkingFile()) return;
    std::string target = AGroupFingerPrint;
    if (!AItemFingerPrint.empty()) {
        if (const TInfo2Item* item = WorkingFile()->FindItem(AItemFingerPrint)) {
            const TInfo2Item* parent = item->ParentItem();
            // An entry at the top level has no parent item, so the database's own fingerprint
            // stands for the root.
            target = parent ? parent->FingerPrint() : WorkingFile()->FingerPrint;
        }
    }
    QModelIndex node;
    // Compared with the group as given, not with target: otherwise an entry chosen in Favorites
    // would throw the user out into its own folder.
    if (SameText(AGroupFingerPrint, FavoritesNodeID))
        node = FindFolderNodeByKind(vkFavorites);
    else if (SameText(AGroupFingerPrint, RecycleBinNodeID))
        node = FindFolderNodeByKind(vkRecycleBin);
    else
        node = FindFolderNodeByFingerPrint(target);
    // When no node is found the present view stays, and the entry is looked for in the rows
    // already shown.
    if (node.isValid()) {
        SelectFolderNode(node);
        ShowFolderView(node);
        vtFolders->scrollTo(node, QAbstractItemView::PositionAtCenter);
    }
    const QModelIndex row = FEntryModel->FindEntryNodeByFingerPrint(AItemFingerPrint);
    if (row.isValid()) {
        vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Needed when the row was already selected, since the selection then does not change and
        // raises no signal.
        vtEntriesChange();
    }
}

// Goes by the collection that holds the entry, so it leads out of Favorites or another mixed list
// into the real folder. It stops quietly if the tree has no node for the collection or the list no
// row for the entry, in which case the folder stays open.
void TMainViews::DoLocateInfoItem(TInfo2Item* AItem) {
    if (!AItem) return;
    const QModelIndex node = FindFolderNode(AItem->Collection());
    if (!node.isValid()) return;
    SelectFolderNode(node);
    ShowFolderView(node);
    const QModelIndex row = FEntryModel->FindEntryNode(AItem);
    if (!row.isValid()) return;
    vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vtEntries->scrollTo(row, QAbstractItemView::PositionAtCenter);
    vtEntriesChange();
}

void TMainViews::LocateInfoItem(TInfo2Item* AItem) {
    // The top bar's own tree joins here with the top bar.
    DoLocateInfoItem(AItem);
    vtEntriesChange();
}

void TMainViews::acOpenPathExecute() {
    // The entry is read before the view changes, as showing the folder replaces the selection.
    if (TInfo2Item* item = GetSelectedItem()) LocateInfoItem(item);
}

QModelIndex TMainViews::FindFolderNode(const TInfo2Items* items) const {
    return FFolderModel->FindFolderNode(items);
}

QModelIndex TMainViews::FindFolderNodeByFingerPrint(const std::string& fingerPrint) const {
    return FFolderModel->FindFolderNodeByFingerPrint(fingerPrint);
}

QModelIndex TMainViews::FindFolderNodeByKind(int kind) const {
    return FFolderModel->FindFolderNodeByKind(kind);
}

void TMainViews::SelectFavoritesNode() {
    const QModelIndex node = FindFolderNodeByKind(vkFavorites);
    if (!node.isValid()) return;
    SelectFolderNode(node);
    ShowFolderView(node);
}

void TMainViews::UpdateNodeFolder(const TInfo2Items* ACollection) {
    FFolderModel->UpdateNodeFolder(ACollection);
}

// The box holds a single item, the node shown, replaced as a whole each time. The text change also
// runs the handler from CreateViews that fits the box's width; repainting is off meanwhile so that
// the empty box is not seen.
void TMainViews::SetViewCaption(const QModelIndex& node) {
    edtPath->setUpdatesEnabled(false);
    edtPath->clear();
    edtPath->addItem(MainListIcon(FFolderModel->FolderImageIndex(node)), FFolderModel->FolderCellText(node));
    edtPath->setCurrentIndex(0);
    edtPath->setUpdatesEnabled(true);
}

void TMainViews::UpdateAddEntryActions() {
    if (!WorkingFile()) return;
    // Bit n of InfoClasses shows the command at index n: a value of 5 (bits 0 and 2) leaves
    // acAddPassword and acAddLicense visible and hides the others.
    for (size_t type = 0; type < acAddEntry.size(); ++type)
        acAddEntry[type]->setVisible(WorkingFile()->InfoClasses & (1u << type));
}

void TMainViews::vtFoldersChange(const QModelIndex& node) {
    // A running search is ended before the folder is shown, so that its results do not land in the
    // folder's list.
    FHost.QuickSearch().AbortSearch();
    if (node.isValid()) ShowFolderView(node);
    UpdateLocationColumn();
}

void TMainViews::vtFoldersExpanding(const QModelIndex& node) {
    if (!WorkingFile()) return;
    FFolderModel->FillChildren(node);
}

// The menu is chosen by the node under the pointer; kinds other than folder, Recycle Bin and
// Favorites have none, nor has the empty area.
void TMainViews::vtFoldersContextPopup(const QPoint& pos) {
    const QModelIndex node = vtFolders->indexAt(pos);
    const TFolderNodeData* d = FFolderModel->NodeData(node);
    if (!d) return;
    QMenu* menu = d->Kind == vkFolder ? pmGroups : d->Kind == vkRecycleBin ? pmTrashGroup
                                                 : d->Kind == vkFavorites   ? pmFavorites
                                                                            : nullptr;
    if (!menu) return;
    // Brings the commands' enabled states up to date first, because the menu's aboutToShow handler
    // hides items by them.
    UpdateActions();
    if (!menu->actions().isEmpty()) menu->popup(vtFolders->viewport()->mapToGlobal(pos));
}

void TMainViews::FillTreeMenus() {
    // Items of their own: hiding an unavailable one must not hide its command elsewhere.
    auto item = [this](QMenu* menu, QAction* action) {
        // The menu's name goes in front, as in pmGroups_acPrintFolder and
        // pmFavorites_acPrintFolder, so that a command used in two menus gives items with
        // different names. The actions passed in must exist by now, including those CreateViews
        // does not make.
        AddMenuItem(menu, action, qPrintable(menu->objectName() + QLatin1Char('_') + action->objectName()));
    };
    item(pmGroups, acAddGroup);
    pmGroups->addSeparator();
    item(pmGroups, acExpandAll);
    item(pmGroups, acCollapseAll);
    // Created without a title; RetranslateViews sets it.
    miSortGroup = pmGroups->addMenu(QString());
    miSortGroup->setObjectName(QStringLiteral("miSortGroup"));
    for (QAction* a : {acSortGroupNone, acSortGroupName, acSortGroupCategory}) item(miSortGroup, a);
    miSortGroup->addSeparator();
    for (QAction* a : {acSortGroupAsc, acSortGroupDesc}) item(miSortGroup, a);
    pmGroups->addSeparator();
    for (QAction* a : {acCut, acCopy, acPaste}) item(pmGroups, a);
    pmGroups->addSeparator();
    for (QAction* a : {acDeleteGroup, acRenameGroup}) item(pmGroups, a);
    pmGroups->addSeparator();
    for (QAction* a : {FHost.QuickSearch().acFolderSearch, acPrintFolder, acExportList}) item(pmGroups, a);
    pmGroups->addSeparator();
    item(pmGroups, acGroupProps);
    for (QAction* a : {acEmptyRecyleBin, acRestoreAll}) item(pmTrashGroup, a);
    item(pmFavorites, acPrintFolder);
}

void TMainViews::HideUnavailableMenuItems(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        QAction* item = *it;
        // Submenus and separators are left alone; only commands follow their enabled state.
        if (item->menu() || item->isSeparator()) continue;
        // Menu items here are the actions themselves: an unavailable one leaves this menu only.
        item->setVisible(item->isEnabled());
    }
}

void TMainViews::ShowFolderByKey(const std::string& key) {
    // An empty key means the root. The database is used without a check, so callers must test for
    // it first, as Back and Forward do.
    const QModelIndex node = key.empty() ? FindFolderNode(&WorkingFile()->Passwords) : FindFolderNodeByFingerPrint(key);
    // A key whose node is gone or is not an ordinary folder is ignored and the present view stays.
    if (!node.isValid() || FFolderModel->NodeData(node)->Kind != vkFolder) return;
    SelectFolderNode(node);
    ShowFolderView(node);
}

// At a top-level node, or with nothing selected, the parent is invalid and nothing happens.
void TMainViews::acUpGroupExecute() {
    const QModelIndex node = SelectedFolderNode();
    if (!node.parent().isValid()) return;
    SelectFolderNode(node.parent());
    ShowFolderView(node.parent());
}

void TMainViews::acBackGroupExecute() {
    if (!WorkingFile()) return;
    std::string key;
    if (FHistory.Back(key)) ShowFolderByKey(key);
}

void TMainViews::acForwardGroupExecute() {
    if (!WorkingFile()) return;
    std::string key;
    // The entry is only looked at here and dropped after the folder has been shown, because
    // ShowFolderView records a visit of its own in the same history.
    if (!FHistory.PeekForward(key)) return;
    ShowFolderByKey(key);
    FHistory.DropForward();
}

void TMainViews::acExpandAllExecute() {
    const QModelIndex node = SelectedFolderNode();
    // Opens just this node, not the folders below it, despite the command's name.
    if (node.isValid()) vtFolders->expand(node);
}

void TMainViews::acCollapseAllExecute() {
    const QModelIndex node = SelectedFolderNode();
    if (node.isValid()) vtFolders->collapse(node);
}

void TMainViews::acSortGroupExecute(QAction* sender) {
    TreeSort = sender->data().toInt();
    // Triggering a checkable action toggles it, so choosing the active order again would clear its
    // mark; this sets it back. The marks of the other orders are corrected when the menu next
    // opens.
    sender->setChecked(true);
    FFolderModel->Sort(TreeSort, FTreeSortOrder);
}

void TMainViews::acSortGroupAscExecute(QAction* sender) {
    // The direction is kept apart from TreeSort, so changing one leaves the other as it was.
    FTreeSortOrder = sender == acSortGroupAsc ? Qt::AscendingOrder : Qt::DescendingOrder;
    sender->setChecked(true);
    FFolderModel->Sort(TreeSort, FTreeSortOrder);
}

void TMainViews::acFavoritesExecute() {
    SelectFavoritesNode();
}

// ---- the entry list ------------------------------------------------------

void TMainViews::UpdateNodeEntry(const TInfo2Item* AInfoItem) {
    FEntryModel->UpdateNodeEntry(AInfoItem);
}

void TMainViews::vtEntriesChange() {
    ShowItemDetails();
    UpdateMenuItems();
    UpdateStatusCounts();
}

// A folder view is selected and filled again. Any other view keeps its rows and only has its
// details, menus and counts refreshed, because SelectItem would leave it for a folder.
void TMainViews::RefreshCurrentView() {
    if (FCurrentViewKind == vkFolder)
        SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
    else
        vtEntriesChange();
}

void TMainViews::RefreshFavorites() {
    if (!WorkingFile()) return;
    try {
        // Does nothing unless the favourites are on screen; they are gathered afresh when next
        // opened.
        if (FCurrentViewKind == vkFavorites) PopulateFavorites();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "favourites not refreshed");
    }
}

void TMainViews::SortEntries() {
    FEntryModel->sort(SortColumn[FCurrentViewKind], FEntrySortOrder);
}

// A click on the sorted column reverses an ascending order; any other click sorts ascending.
// Clicks on column 4, 4 and 5 give 4 ascending, 4 descending and 5 ascending. The column is
// remembered for each view kind, while the direction is shared by them all.
void TMainViews::vtEntriesHeaderClick(int column) {
    const bool same = SortColumn[FCurrentViewKind] == column;
    FEntrySortOrder = same && FEntrySortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortColumn[FCurrentViewKind] = column;
    SortEntries();
    UpdateSortActions();
}

// Unlike a click on the header, this keeps the present direction.
void TMainViews::acSortByExecute(QAction* sender) {
    SortColumn[FCurrentViewKind] = sender->data().toInt();
    SortEntries();
    UpdateSortActions();
    // The custom order of entries goes with the custom order of folders, so the tree's setting is
    // put to 0 as well; the tree itself is not sorted again here.
    if (sender->data().toInt() == ecNumber) TreeSort = 0;
}

void TMainViews::acSortAscExecute() {
    FEntrySortOrder = Qt::AscendingOrder;
    UpdateSortActions();
    SortEntries();
}

void TMainViews::acSortDescExecute() {
    FEntrySortOrder = Qt::DescendingOrder;
    UpdateSortActions();
    SortEntries();
}

// Sets the marks from the stored state and so also undoes the toggle a triggered action has just
// made on itself. The sort actions carry columns 1 to 12; with another column none is checked.
void TMainViews::UpdateSortActions() {
    const int column = SortColumn[FCurrentViewKind];
    for (QAction* a : acSortBy) a->setChecked(a->data().toInt() == column);
    acSortAsc->setChecked(FEntrySortOrder == Qt::AscendingOrder);
    acSortDesc->setChecked(FEntrySortOrder == Qt::DescendingOrder);
    vtEntries->header()->setSortIndicator(column, FEntrySortOrder);
}

void TMainViews::acGroupNoneExecute(QAction* sender) {
    const int mode = sender->data().toInt();
    if (mode != g_GroupMode) {
        g_GroupMode = mode;
        // Grouping changes the structure of the rows, so the folder is filled again instead of
        // being sorted.
        ShowFolderView(SelectedFolderNode());
    }
    // Outside the test, because choosing the active mode again has toggled its mark off.
    UpdateGroupingChecks();
}

void TMainViews::UpdateGroupingChecks() {
    acGroupNone->setChecked(g_GroupMode == gmNone);
    acGroupType->setChecked(g_GroupMode == gmType);
    acGroupCategory->setChecked(g_GroupMode == gmCategory);
}

// These two views mix entries from different folders, so the column is needed to tell where each
// belongs; elsewhere the selected node says it already.
void TMainViews::UpdateLocationColumn() {
    const bool shown = FCurrentViewKind == vkRecycleBin || FCurrentViewKind == vkSearchResults;
    vtEntries->setColumnHidden(ecLocation, !shown);
    // Emits the model's signal so that the header reads the column's title again.
    FEntryModel->headerDataChanged(Qt::Horizontal, ecLocation, ecLocation);
}

}  // namespace nv
