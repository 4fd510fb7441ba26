// The main window's folder tree and entry list: building the tree, showing a
// node's entries, selecting and locating folders and entries, the folder
// history, the sort and grouping commands, renaming folders in place and
// the category list.
#include <algorithm>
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
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

const TFormTexts kViewTexts("TfrmPassMain", {
    {"IDS_886", "Edit Categories"},
    {"txtCategoriesRefused", "The server refused these category changes:"},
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

constexpr const char* kSortByNames[] = {"acByImportance", "acByDescription", "acByNumber", "acByURL",
                                        "acByUsername",   "acByPassword",    "acByType",   "acByModified",
                                        "acByExpiring",   "acByCategory",    "acByComment", "acByAccessed"};
constexpr const char* kAddEntryNames[] = {"acAddPassword", "acAddCreditCard",     "acAddLicense", "acAddIdentity",
                                          "acAddInformation", "acAddECCard",      "acAddEncryptedFile",
                                          "acAddDocument", "acAddRDP", "acAddPuTTy", "acAddTeamViewer"};

// Columns: width and whether shown at first start; 0 and 1 keep their width.
constexpr struct {
    int Width;
    bool Shown;
} kColumns[kEntryColumnCount] = {{24, true},  {24, true},  {100, true},  {36, false}, {200, true},
                                 {100, true}, {100, false}, {100, false}, {120, true}, {120, false},
                                 {100, false}, {150, false}, {120, false}, {150, false}};

// Rows of the entry list are 28 pixels high.
class TEntryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), Scaled(28)));
        return s;
    }
};

// Enter on the folder tree shows the selected node again.
class TFolderKeys : public QObject {
public:
    TFolderKeys(QTreeView* tree, std::function<void()> enter) : QObject(tree), FEnter(std::move(enter)) {
        tree->installEventFilter(this);
    }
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

// The category editor: one category a line.
bool DefaultEditStringList(TStringList& lines, const QString& caption, const QString& prompt) {
    TModalDialogScope modal;
    QString text;
    for (int i = 0; i < lines.Count(); ++i) text += QString::fromStdString(lines[i]) + QLatin1Char('\n');
    bool ok = false;
    const QString result = QInputDialog::getMultiLineText(DialogParent(), caption, prompt, text, &ok);
    if (!ok) return false;
    lines.Clear();
    for (const QString& line : result.split(QLatin1Char('\n'))) {
        const std::string s = Trim(line.toStdString());
        if (!s.empty()) lines.Add(s);
    }
    return true;
}

}  // namespace

// ---- creation ------------------------------------------------------------

void TfrmPassMain::CreateViews() {
    FFolderModel = FViews->FolderModel();
    FEntryModel = FViews->EntryModel();
    EditStringList = DefaultEditStringList;

    vtFolders->setModel(FFolderModel);
    vtFolders->setHeaderHidden(true);
    vtFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    vtFolders->setEditTriggers(QAbstractItemView::EditKeyPressed);
    vtFolders->setContextMenuPolicy(Qt::CustomContextMenu);
    vtFolders->setUniformRowHeights(true);
    connect(vtFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A click moves the current node before it selects it: what reads the
                // selection must find the new node.
                QItemSelectionModel* selection = vtFolders->selectionModel();
                if (current.isValid() && !selection->isSelected(current))
                    selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                vtFoldersChange(current);
            });
    connect(vtFolders, &QTreeView::expanded, this, &TfrmPassMain::vtFoldersExpanding);
    connect(vtFolders, &QWidget::customContextMenuRequested, this, &TfrmPassMain::vtFoldersContextPopup);
    new TFolderKeys(vtFolders, [this] { ShowFolderView(Views().SelectedFolderNode()); });
    FFolderModel->OnNewText = [this](const QModelIndex& node, const QString& text) {
        return vtFoldersNewText(node, text);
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
    connect(edtPath, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        const int icon = edtPath->iconSize().width() + Scaled(8);
        const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edtPath) + Scaled(16);
        const int wanted = edtPath->fontMetrics().horizontalAdvance(text) + icon + arrow;
        edtPath->setMinimumWidth(std::clamp(wanted, Scaled(120), Scaled(240)));
    });
    splMain->replaceWidget(splMain->indexOf(vtEntries), pnlEntries);
    // The main tool bar row: navigation, path box, search box, commands.
    pnlMainToolbar = new QWidget(pnlEntries);
    pnlMainToolbar->setObjectName(QStringLiteral("pnlMainToolbar"));
    auto* toolbarLayout = new QHBoxLayout(pnlMainToolbar);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->setSpacing(2);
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
    for (int c : {int(ecTree), int(ecImportance), int(ecNumber)}) header->setSectionResizeMode(c, QHeaderView::Fixed);
    connect(header, &QHeaderView::sectionClicked, this, &TfrmPassMain::vtEntriesHeaderClick);
    connect(vtEntries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { vtEntriesChange(); });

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
    action(acEditCategories, "acEditCategories", [this] { acEditCategoriesExecute(); });
    action(acOpenPath, "acOpenPath", [this] { acOpenPathExecute(); });
    action(acSortAsc, "acSortAsc", [this] { acSortAscExecute(); });
    action(acSortDesc, "acSortDesc", [this] { acSortDescExecute(); });
    action(acGroupNone, "acGroupNone", [this] { acGroupNoneExecute(acGroupNone); });
    action(acGroupType, "acGroupType", [this] { acGroupNoneExecute(acGroupType); });
    action(acGroupCategory, "acGroupCategory", [this] { acGroupNoneExecute(acGroupCategory); });
    for (int tag = 1; tag <= 12; ++tag) {
        QAction* a = nullptr;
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
        Commands().SetCaption(a, [type] { return QString::fromStdString(EntryTypeName(type)); });
        acAddEntry.push_back(a);
    }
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
    pmGroups = new QMenu(this);
    pmGroups->setObjectName(QStringLiteral("pmGroups"));
    connect(pmGroups, &QMenu::aboutToShow, this, [this] {
        acSortGroupNone->setChecked(TreeSort == 0);
        acSortGroupName->setChecked(TreeSort == 1);
        acSortGroupCategory->setChecked(TreeSort == 2);
        acSortGroupAsc->setChecked(FTreeSortOrder == Qt::AscendingOrder);
        acSortGroupDesc->setChecked(FTreeSortOrder == Qt::DescendingOrder);
        const QModelIndex node = Views().SelectedFolderNode();
        const bool expanded = node.isValid() && vtFolders->isExpanded(node);
        acCollapseAll->setEnabled(expanded);
        acExpandAll->setEnabled(node.isValid() && !expanded);
        HideUnavailableMenuItems(pmGroups);
    });
    pmTrashGroup = new QMenu(this);
    pmTrashGroup->setObjectName(QStringLiteral("pmTrashGroup"));
    connect(pmTrashGroup, &QMenu::aboutToShow, this, [this] {
        const bool any = WorkingFile() && WorkingFile()->TrashCan.Count() > 0;
        acEmptyRecyleBin->setEnabled(any);
        acRestoreAll->setEnabled(any);
        HideUnavailableMenuItems(pmTrashGroup);
    });
    pmFavorites = new QMenu(this);
    pmFavorites->setObjectName(QStringLiteral("pmFavorites"));
    UpdateGroupingChecks();
}

void TfrmPassMain::RetranslateViews() {
    ApplyFormTexts(this, kViewTexts);
    miSortGroup->setTitle(kViewTexts("miSortGroup"));
    FEntryModel->RefreshAll();
    if (WorkingFile()) SetViewCaption(Views().SelectedFolderNode());
}

void TfrmPassMain::ClearViews() {
    FHistory.Clear();
    FEntryModel->Clear();
    FEntryModel->SetPassFile(nullptr);
    FFolderModel->Clear();
    FCurrentViewKind = vkFolder;
    GroupIsEdited = false;
    edtPath->clear();
}

// ---- the folder tree -----------------------------------------------------

void TfrmPassMain::BuildTree() {
    if (!WorkingFile()) return;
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
        if (key.empty() || key == RecycleBinNodeID) return true;
        const TInfo2Item* item = WorkingFile()->FindItem(key);
        return item && item->IsGroup();
    });
    if (!TopBarActive) {
        SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
        if (!Views().SelectedFolderNode().isValid()) {
            const QModelIndex root = FindFolderNode(&WorkingFile()->Passwords);
            Views().SelectFolderNode(root);
            ShowFolderView(root);
        }
    }
    FileWasClosed = false;
    UpdateStatusCounts();
    vtFolders->setUpdatesEnabled(false);
    FFolderModel->ForEachNode([&](const QModelIndex& i) {
        const TInfo2Item* owner = FFolderModel->NodeData(i)->Owner();
        if (owner && expanded.count(owner->FingerPrint())) vtFolders->expand(i);
    });
    vtFolders->setUpdatesEnabled(true);
}

void TfrmPassMain::ShowFolderView(const QModelIndex& node) {
    vtEntries->setUpdatesEnabled(false);
    struct TUpdatesAtEnd {
        QWidget* W;
        ~TUpdatesAtEnd() { W->setUpdatesEnabled(true); }
    } updates{vtEntries};
    const TFolderNodeData* d = FFolderModel->NodeData(node);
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
        case vkTypes: PopulateTypes(d->InfoClass); break;
        case vkCategories: PopulateCategories(d->Category); break;
        default: {
            const TInfo2Item* owner = d->Owner();
            CurrentNode = owner ? owner->FingerPrint() : std::string();
            PopulateEntries(d->Items);
            break;
        }
    }
    SetViewCaption(node);
    UpdateSortActions();
    UpdateLocationColumn();
    vtEntriesChange();
    for (QModelIndex p = node.parent(); p.isValid() && p.parent().isValid(); p = p.parent()) vtFolders->expand(p);
}

void TfrmPassMain::ExpandHeaderRows() {
    const int rows = FEntryModel->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = FEntryModel->index(r, 0);
        // A group's header row runs across the columns, so that its name is never cut to one column.
        const bool header = !FEntryModel->Item(i);
        vtEntries->setFirstColumnSpanned(r, QModelIndex(), header);
        if (header) vtEntries->expand(i);
    }
}

void TfrmPassMain::PopulateEntries(TInfo2Items* ACollection) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    if (ACollection) FEntryModel->PopulateEntries(*ACollection, g_GroupMode, HideExpiredList);
    ExpandHeaderRows();
}

void TfrmPassMain::PopulateFavorites() {
    FCurrentViewKind = vkFavorites;
    FEntryModel->SetViewKind(vkFavorites);
    FEntryModel->SetSortOrder(SortColumn[vkFavorites], FEntrySortOrder);
    const TInfo2Item* remembered = Views().GetSelectedItem();
    FEntryModel->PopulateFavorites(HideExpiredList);
    const QModelIndex row = FEntryModel->FindEntryNode(remembered);
    if (row.isValid()) vtEntries->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vtEntriesChange();
}

void TfrmPassMain::PopulateTypes(uint8_t AInfoClass) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    FEntryModel->PopulateTypes(AInfoClass, HideExpiredList);
    ExpandHeaderRows();
}

void TfrmPassMain::PopulateCategories(const std::string& ACategory) {
    FEntryModel->SetSortOrder(SortColumn[FCurrentViewKind], FEntrySortOrder);
    FEntryModel->PopulateCategories(ACategory, HideExpiredList);
    ExpandHeaderRows();
}

void TfrmPassMain::SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) {
    if (!WorkingFile()) return;
    std::string target = AGroupFingerPrint;
    if (!AItemFingerPrint.empty()) {
        if (const TInfo2Item* item = WorkingFile()->FindItem(AItemFingerPrint)) {
            const TInfo2Item* parent = item->ParentItem();
            target = parent ? parent->FingerPrint() : WorkingFile()->FingerPrint;
        }
    }
    QModelIndex node;
    if (SameText(AGroupFingerPrint, FavoritesNodeID))
        node = FindFolderNodeByKind(vkFavorites);
    else if (SameText(AGroupFingerPrint, RecycleBinNodeID))
        node = FindFolderNodeByKind(vkRecycleBin);
    else
        node = FindFolderNodeByFingerPrint(target);
    if (node.isValid()) {
        Views().SelectFolderNode(node);
        ShowFolderView(node);
        vtFolders->scrollTo(node, QAbstractItemView::PositionAtCenter);
    }
    const QModelIndex row = FEntryModel->FindEntryNodeByFingerPrint(AItemFingerPrint);
    if (row.isValid()) {
        vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        vtEntriesChange();
    }
}

void TfrmPassMain::DoLocateInfoItem(TInfo2Item* AItem) {
    if (!AItem) return;
    const QModelIndex node = FindFolderNode(AItem->Collection());
    if (!node.isValid()) return;
    Views().SelectFolderNode(node);
    ShowFolderView(node);
    const QModelIndex row = FEntryModel->FindEntryNode(AItem);
    if (!row.isValid()) return;
    vtEntries->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vtEntries->scrollTo(row, QAbstractItemView::PositionAtCenter);
    vtEntriesChange();
}

void TfrmPassMain::LocateInfoItem(TInfo2Item* AItem) {
    // The top bar's own tree joins here with the top bar.
    DoLocateInfoItem(AItem);
    vtEntriesChange();
}

void TfrmPassMain::acOpenPathExecute() {
    if (TInfo2Item* item = Views().GetSelectedItem()) LocateInfoItem(item);
}

QModelIndex TfrmPassMain::FindFolderNode(const TInfo2Items* items) const {
    return FFolderModel->FindFolderNode(items);
}

QModelIndex TfrmPassMain::FindFolderNodeByFingerPrint(const std::string& fingerPrint) const {
    return FFolderModel->FindFolderNodeByFingerPrint(fingerPrint);
}

QModelIndex TfrmPassMain::FindFolderNodeByKind(int kind) const {
    return FFolderModel->FindFolderNodeByKind(kind);
}

void TfrmPassMain::SelectFavoritesNode() {
    const QModelIndex node = FindFolderNodeByKind(vkFavorites);
    if (!node.isValid()) return;
    Views().SelectFolderNode(node);
    ShowFolderView(node);
}

void TfrmPassMain::UpdateNodeFolder(const TInfo2Items* ACollection) {
    FFolderModel->UpdateNodeFolder(ACollection);
}

void TfrmPassMain::SetViewCaption(const QModelIndex& node) {
    edtPath->setUpdatesEnabled(false);
    edtPath->clear();
    edtPath->addItem(MainListIcon(FFolderModel->FolderImageIndex(node)), FFolderModel->FolderCellText(node));
    edtPath->setCurrentIndex(0);
    edtPath->setUpdatesEnabled(true);
}

void TfrmPassMain::UpdateAddEntryActions() {
    if (!WorkingFile()) return;
    for (size_t type = 0; type < acAddEntry.size(); ++type)
        acAddEntry[type]->setVisible(WorkingFile()->InfoClasses & (1u << type));
}

void TfrmPassMain::vtFoldersChange(const QModelIndex& node) {
    FQuickSearch->AbortSearch();
    if (node.isValid()) ShowFolderView(node);
    UpdateLocationColumn();
}

void TfrmPassMain::vtFoldersExpanding(const QModelIndex& node) {
    if (!WorkingFile()) return;
    FFolderModel->FillChildren(node);
}

bool TfrmPassMain::vtFoldersNewText(const QModelIndex& node, const QString& NewText) {
    GroupIsEdited = false;
    if (!WorkingFile()) return false;
    const TFolderNodeData* d = FFolderModel->NodeData(node);
    TInfo2Item* folder = d ? d->Owner() : nullptr;
    const std::string text = NewText.toStdString();
    if (!folder || Trim(text).empty()) return false;
    try {
        ItemPolicyCheck(folder, arModify);
    } catch (const EAbort&) {
        return false;
    }
    // Before the server's answer, which names the folder already.
    const bool changed = folder->ID != text;
    if (CurrentFile().Location == flPWDServer) {
        if (!ServerRequests.EnsureConnected || !ServerRequests.EnsureConnected()) return false;
        if (!ServerRequests.RenameFolder || !ServerRequests.RenameFolder(*folder, text)) return false;
    }
    folder->ID = text;
    // Offline, the post-back tells a change by its time.
    if (changed && CurrentFile().Location == flPWDServer && CurrentFile().Offline) folder->SetCDate(Now());
    // The server's answer may have rebuilt the tree: the node is looked up again.
    const QModelIndex renamed = CurrentFile().Location == flPWDServer ? FindFolderNode(&folder->SubItems) : node;
    if (renamed.isValid()) SetViewCaption(renamed);
    if (changed) SetModified(true);
    return true;
}

void TfrmPassMain::vtFoldersContextPopup(const QPoint& pos) {
    const QModelIndex node = vtFolders->indexAt(pos);
    const TFolderNodeData* d = FFolderModel->NodeData(node);
    if (!d) return;
    QMenu* menu = d->Kind == vkFolder ? pmGroups : d->Kind == vkRecycleBin ? pmTrashGroup
                                                 : d->Kind == vkFavorites   ? pmFavorites
                                                                            : nullptr;
    if (!menu) return;
    UpdateActions();
    if (!menu->actions().isEmpty()) menu->popup(vtFolders->viewport()->mapToGlobal(pos));
}

void TfrmPassMain::FillTreeMenus() {
    // Items of their own: hiding an unavailable one must not hide its command elsewhere.
    auto item = [this](QMenu* menu, QAction* action) {
        AddMenuItem(menu, action, qPrintable(menu->objectName() + QLatin1Char('_') + action->objectName()));
    };
    item(pmGroups, acAddGroup);
    pmGroups->addSeparator();
    item(pmGroups, acExpandAll);
    item(pmGroups, acCollapseAll);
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
    for (QAction* a : {FQuickSearch->acFolderSearch, acExportList}) item(pmGroups, a);
    pmGroups->addSeparator();
    item(pmGroups, acGroupProps);
    for (QAction* a : {acEmptyRecyleBin, acRestoreAll}) item(pmTrashGroup, a);
}

void TfrmPassMain::HideUnavailableMenuItems(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        QAction* item = *it;
        if (item->menu() || item->isSeparator()) continue;
        // Menu items here are the actions themselves: an unavailable one leaves this menu only.
        item->setVisible(item->isEnabled());
    }
}

void TfrmPassMain::ShowFolderByKey(const std::string& key) {
    const QModelIndex node = key.empty() ? FindFolderNode(&WorkingFile()->Passwords) : FindFolderNodeByFingerPrint(key);
    if (!node.isValid() || FFolderModel->NodeData(node)->Kind != vkFolder) return;
    Views().SelectFolderNode(node);
    ShowFolderView(node);
}

void TfrmPassMain::acUpGroupExecute() {
    const QModelIndex node = Views().SelectedFolderNode();
    if (!node.parent().isValid()) return;
    Views().SelectFolderNode(node.parent());
    ShowFolderView(node.parent());
}

void TfrmPassMain::acBackGroupExecute() {
    if (!WorkingFile()) return;
    std::string key;
    if (FHistory.Back(key)) ShowFolderByKey(key);
}

void TfrmPassMain::acForwardGroupExecute() {
    if (!WorkingFile()) return;
    std::string key;
    if (!FHistory.PeekForward(key)) return;
    ShowFolderByKey(key);
    FHistory.DropForward();
}

void TfrmPassMain::acExpandAllExecute() {
    const QModelIndex node = Views().SelectedFolderNode();
    if (node.isValid()) vtFolders->expand(node);
}

void TfrmPassMain::acCollapseAllExecute() {
    const QModelIndex node = Views().SelectedFolderNode();
    if (node.isValid()) vtFolders->collapse(node);
}

void TfrmPassMain::acSortGroupExecute(QAction* sender) {
    TreeSort = sender->data().toInt();
    sender->setChecked(true);
    FFolderModel->Sort(TreeSort, FTreeSortOrder);
}

void TfrmPassMain::acSortGroupAscExecute(QAction* sender) {
    FTreeSortOrder = sender == acSortGroupAsc ? Qt::AscendingOrder : Qt::DescendingOrder;
    sender->setChecked(true);
    FFolderModel->Sort(TreeSort, FTreeSortOrder);
}

void TfrmPassMain::acFavoritesExecute() {
    SelectFavoritesNode();
}

void TfrmPassMain::CheckCategory(const std::string& ACategory) {
    if (ACategory.empty() || !WorkingFile() || WorkingFile()->Categories.IndexOf(ACategory) >= 0) return;
    if (CurrentFile().Location == flPWDServer) {
        // The list follows the server: a category it did not take stays out.
        if (!ServerRequests.AddCategory || !ServerRequests.AddCategory(ACategory)) return;
    }
    WorkingFile()->Categories.Add(ACategory);
}

void TfrmPassMain::acEditCategoriesExecute() {
    if (!WorkingFile()) return;
    TStringList lines(false, false);
    for (int i = 0; i < WorkingFile()->Categories.Count(); ++i) lines.Add(WorkingFile()->Categories[i]);
    if (!EditStringList(lines, kViewTexts("IDS_886"), Tr("TfrmPassMain", "IDS_887"))) return;
    TStringList& categories = WorkingFile()->Categories;
    if (CurrentFile().Location == flPWDServer && WorkingFile()->CanModify) {
        // Only what the server accepted changes the local list; refusals are listed.
        QStringList refused;
        TStringList added(false, false), removed(false, false);
        for (int i = 0; i < lines.Count(); ++i)
            if (categories.IndexOf(lines[i]) < 0) added.Add(lines[i]);
        for (int i = 0; i < categories.Count(); ++i)
            if (lines.IndexOf(categories[i]) < 0) removed.Add(categories[i]);
        setEnabled(false);
        struct TEnableAtEnd {
            QWidget* W;
            ~TEnableAtEnd() { W->setEnabled(true); }
        } enable{this};
        auto ask = [](const std::function<bool(const std::string&)>& request, const std::string& name) {
            try {
                return request && request(name);
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "category request failed");
                return false;
            }
        };
        for (int i = 0; i < added.Count(); ++i) {
            if (ask(ServerRequests.AddCategory, added[i]))
                categories.Add(added[i]);
            else
                refused << QStringLiteral("+ ") + QString::fromStdString(added[i]);
        }
        for (int i = 0; i < removed.Count(); ++i) {
            const int at = categories.IndexOf(removed[i]);
            if (ask(ServerRequests.DeleteCategory, removed[i]))
                categories.Delete(at);
            else
                refused << QStringLiteral("- ") + QString::fromStdString(removed[i]);
        }
        if (added.Count() + removed.Count() > refused.size()) SetModified(true);
        if (!refused.isEmpty())
            MessageDlg(kViewTexts("txtCategoriesRefused") + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
                       QMessageBox::Warning);
        return;
    }
    categories.Clear();
    for (int i = 0; i < lines.Count(); ++i) categories.Add(lines[i]);
    SetModified(true);
}

// ---- the entry list ------------------------------------------------------

void TfrmPassMain::UpdateNodeEntry(const TInfo2Item* AInfoItem) {
    FEntryModel->UpdateNodeEntry(AInfoItem);
}

void TfrmPassMain::vtEntriesChange() {
    ShowItemDetails();
    UpdateMenuItems();
    UpdateStatusCounts();
}

void TfrmPassMain::RefreshCurrentView() {
    if (FCurrentViewKind == vkFolder)
        SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
    else
        vtEntriesChange();
}

void TfrmPassMain::RefreshFavorites() {
    if (!WorkingFile()) return;
    try {
        if (FCurrentViewKind == vkFavorites) PopulateFavorites();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "favourites not refreshed");
    }
}

void TfrmPassMain::SortEntries() {
    FEntryModel->sort(SortColumn[FCurrentViewKind], FEntrySortOrder);
}

void TfrmPassMain::vtEntriesHeaderClick(int column) {
    const bool same = SortColumn[FCurrentViewKind] == column;
    FEntrySortOrder = same && FEntrySortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortColumn[FCurrentViewKind] = column;
    SortEntries();
    UpdateSortActions();
}

void TfrmPassMain::acSortByExecute(QAction* sender) {
    SortColumn[FCurrentViewKind] = sender->data().toInt();
    SortEntries();
    UpdateSortActions();
    if (sender->data().toInt() == ecNumber) TreeSort = 0;
}

void TfrmPassMain::acSortAscExecute() {
    FEntrySortOrder = Qt::AscendingOrder;
    UpdateSortActions();
    SortEntries();
}

void TfrmPassMain::acSortDescExecute() {
    FEntrySortOrder = Qt::DescendingOrder;
    UpdateSortActions();
    SortEntries();
}

void TfrmPassMain::UpdateSortActions() {
    const int column = SortColumn[FCurrentViewKind];
    for (QAction* a : acSortBy) a->setChecked(a->data().toInt() == column);
    acSortAsc->setChecked(FEntrySortOrder == Qt::AscendingOrder);
    acSortDesc->setChecked(FEntrySortOrder == Qt::DescendingOrder);
    vtEntries->header()->setSortIndicator(column, FEntrySortOrder);
}

void TfrmPassMain::acGroupNoneExecute(QAction* sender) {
    const int mode = sender->data().toInt();
    if (mode != g_GroupMode) {
        g_GroupMode = mode;
        ShowFolderView(Views().SelectedFolderNode());
    }
    UpdateGroupingChecks();
}

void TfrmPassMain::UpdateGroupingChecks() {
    acGroupNone->setChecked(g_GroupMode == gmNone);
    acGroupType->setChecked(g_GroupMode == gmType);
    acGroupCategory->setChecked(g_GroupMode == gmCategory);
}

void TfrmPassMain::UpdateLocationColumn() {
    const bool shown = FCurrentViewKind == vkRecycleBin || FCurrentViewKind == vkSearchResults;
    vtEntries->setColumnHidden(ecLocation, !shown);
    FEntryModel->headerDataChanged(Qt::Horizontal, ecLocation, ecLocation);
}

}  // namespace nv
