/*
 * Presents a database's folders as a one-column tree of TNode objects under a hidden root. Build
 * makes the fixed top nodes and the folder nodes in one model reset, while FillChildren makes the
 * children of Types and Categories on request. A model index carries the address of its node, so
 * the nodes must outlive the indexes in use, and FByItems leads from an entry list to its folder
 * node. Build, RebuildFolders and Sort keep the nodes, that map and the views in step.
 * TFolderHistory stands apart and handles only the text keys that FolderKey makes.
 */
#include "gui/FolderTreeModel.h"

#include <algorithm>

#include "app/Utilities.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kFolderTexts("TfrmPassMain", {
    {"IDS_923", "Recycle Bin"},
    {"IDS_742", "Favorites"},
    {"IDS_SearchResults", "Search Results"},
    {"IDS_39", "Types"},
    {"IDS_887", "Categories"},
});

constexpr int kNoNodeImage = 4;
constexpr int kRecycleBinImage = 50;
constexpr int kFavoritesImage = 29;
constexpr int kTypesImage = 33;
constexpr int kCategoriesImage = 75;
// The first of six images that the category nodes take in turn.
constexpr int kFirstCategoryImage = 116;
constexpr int kLastInfoClass = 10;

// Locale order with regard to case; texts the locale holds equal still differ by their code points.
int CompareText(const std::string& a, const std::string& b) {
    const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b);
    const int c = QString::localeAwareCompare(qa, qb);
    return c != 0 ? c : QString::compare(qa, qb);
}

}  // namespace

// A node keeps its address while siblings are added or sorted, because the parent holds it by
// unique_ptr; model indexes and FByItems depend on that. Row must equal the node's position in
// Parent's Children, since IndexOfNode reads it instead of searching.
struct TFolderTreeModel::TNode {
    TFolderNodeData Data;
    TNode* Parent = nullptr;
    int Row = 0;
    bool Lazy = false;  // Types and Categories: children made on expansion
    std::vector<std::unique_ptr<TNode>> Children;

    TNode* Add(TFolderNodeData data) {
        auto node = std::make_unique<TNode>();
        node->Data = std::move(data);
        node->Parent = this;
        node->Row = static_cast<int>(Children.size());
        Children.push_back(std::move(node));
        return Children.back().get();
    }
    void Renumber() {
        for (size_t i = 0; i < Children.size(); ++i) Children[i]->Row = static_cast<int>(i);
    }
};

TInfo2Item* TFolderNodeData::Owner() const {
    return Items ? Items->GetOwner() : nullptr;
}

// Null and a list without an owner both give the empty text. The trash test comes first, so the
// Recycle Bin gets its fixed id whatever its owner is.
std::string FolderKey(const TInfo2Items* items) {
    if (!items) return {};
    if (items->IsTrash()) return RecycleBinNodeID;
    const TInfo2Item* owner = items->GetOwner();
    return owner ? owner->FingerPrint() : std::string();
}

// ---- history -------------------------------------------------------------

void TFolderHistory::Visit(const std::string& key) {
    if (FBack.empty() || FBack.back() != key) FBack.push_back(key);
}

// With the back list A, B, C, C moves to the forward list and key becomes B. B stays last in the
// back list, so a Visit for it when it is shown adds nothing.
bool TFolderHistory::Back(std::string& key) {
    if (FBack.size() < 2) return false;
    FForward.push_back(std::move(FBack.back()));
    FBack.pop_back();
    key = FBack.back();
    return true;
}

bool TFolderHistory::PeekForward(std::string& key) const {
    if (FForward.empty()) return false;
    key = FForward.back();
    return true;
}

void TFolderHistory::DropForward() {
    if (!FForward.empty()) FForward.pop_back();
}

void TFolderHistory::Prune(const std::function<bool(const std::string&)>& exists) {
    for (auto* list : {&FBack, &FForward}) {
        std::erase_if(*list, [&](const std::string& key) { return !exists(key); });
        // Dropping a key can bring equal ones together: A, B, A without B becomes A, A and then A,
        // so a step back does not lead to the same folder again.
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
}

void TFolderHistory::Clear() {
    FBack.clear();
    FForward.clear();
}

// ---- the model -----------------------------------------------------------

TFolderTreeModel::TFolderTreeModel(QObject* parent) : QAbstractItemModel(parent), FRoot(std::make_unique<TNode>()) {}

// Defined here because the unique_ptr in FRoot needs the complete TNode to delete it, and the
// header only declares that type.
TFolderTreeModel::~TFolderTreeModel() = default;

// Adds the folders below items recursively and registers each one in FByItems. It sends no model
// signals, so the caller must be inside a reset or a row insertion.
void TFolderTreeModel::AddFolders(TNode* parent, TInfo2Items& items) {
    for (TInfo2Item& item : items) {
        if (!item.IsGroup()) continue;
        TNode* node = parent->Add({&item.SubItems, vkFolder, 0, {}});
        FByItems.emplace(&item.SubItems, node);
        AddFolders(node, item.SubItems);
    }
}

// Must run before the child nodes are destroyed, or FByItems would keep pointers to freed nodes.
// The list pointers serve only as keys here.
void TFolderTreeModel::ForgetFolders(const TNode* node) {
    for (const auto& child : node->Children) {
        FByItems.erase(child->Data.Items);
        ForgetFolders(child.get());
    }
}

bool TFolderTreeModel::RebuildFolders(const TInfo2Items* items) {
    const auto found = FByItems.find(items);
    if (found == FByItems.end()) return false;
    TNode* node = found->second;
    const QModelIndex index = IndexOfNode(node);
    if (!node->Children.empty()) {
        beginRemoveRows(index, 0, static_cast<int>(node->Children.size()) - 1);
        ForgetFolders(node);
        node->Children.clear();
        endRemoveRows();
    }
    TInfo2Items& list = *node->Data.Items;
    int folders = 0;
    // beginInsertRows needs the final row range before a node is added, so the folders are counted
    // first: three folders among eight items announce rows 0 to 2. Deeper folders arrive with
    // their parents and need no signal of their own.
    for (const TInfo2Item& item : list) folders += item.IsGroup() ? 1 : 0;
    if (folders > 0) {
        beginInsertRows(index, 0, folders - 1);
        AddFolders(node, list);
        endInsertRows();
    }
    return true;
}

void TFolderTreeModel::Build(TPassFile* file, bool withRecycleBin) {
    beginResetModel();
    // Lets setData notice that the tree was replaced while a rename was being decided.
    ++FBuilds;
    FFile = file;
    FRoot = std::make_unique<TNode>();
    FByItems.clear();
    if (file) {
        // Several top nodes point to the same Passwords list and differ by Kind. Only the folder
        // root is entered in FByItems, so a lookup by that list finds the database root.
        FRoot->Add({&file->Passwords, vkFavorites, 0, {}});
        TNode* root = FRoot->Add({&file->Passwords, vkFolder, 0, {}});
        FByItems.emplace(&file->Passwords, root);
        AddFolders(root, file->Passwords);
        if (withRecycleBin) FRoot->Add({&file->TrashCan, vkRecycleBin, 0, {}});
        FRoot->Add({&file->Passwords, vkTypes, kAllTypes, {}})->Lazy = true;
        FRoot->Add({&file->Passwords, vkCategories, 0, {}})->Lazy = true;
    }
    endResetModel();
}

void TFolderTreeModel::SortChildren(TNode* node, int treeSort, Qt::SortOrder order) {
    const int sign = order == Qt::DescendingOrder ? -1 : 1;
    // Nodes without an owning folder compare equal to everything, and the stable sort leaves equal
    // nodes in their order. That keeps the top level, the types and the categories in place.
    auto compare = [treeSort](const TNode& a, const TNode& b) -> int {
        const TInfo2Item* x = a.Data.Owner();
        const TInfo2Item* y = b.Data.Owner();
        if (!x || !y) return 0;
        switch (treeSort) {
            case 0: return x->Index() - y->Index();
            case 1: return CompareText(x->ID, y->ID);
            case 2: return CompareText(x->Category, y->Category);
            default: return 0;
        }
    };
    std::stable_sort(node->Children.begin(), node->Children.end(),
                     [&](const std::unique_ptr<TNode>& a, const std::unique_ptr<TNode>& b) {
                         // The sign turns the comparison round rather than the result, so equal
                         // nodes keep their order when descending too. With "A" before "B" the
                         // comparison is negative; descending makes it positive, and "B" goes
                         // first.
                         return sign * compare(*a, *b) < 0;
                     });
    node->Renumber();
    for (auto& child : node->Children) SortChildren(child.get(), treeSort, order);
}

void TFolderTreeModel::Sort(int treeSort, Qt::SortOrder order) {
    // Views may create persistent indexes in answer to this signal, so the list of them is read
    // only afterwards. The nodes behind them are noted before sorting; since sorting does not move
    // a node in memory, each new index needs only the node's new Row.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<TNode*> nodes;
    nodes.reserve(before.size());
    for (const QModelIndex& i : before) nodes.push_back(NodeOf(i));
    SortChildren(FRoot.get(), treeSort, order);
    QModelIndexList after;
    after.reserve(before.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        after.push_back(nodes[i] ? createIndex(nodes[i]->Row, before[static_cast<int>(i)].column(), nodes[i])
                                 : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Only the two lazy top nodes are refilled; any other index is ignored. Old children go first, and
// their removal leaves FByItems alone because they were never entered there.
void TFolderTreeModel::FillChildren(const QModelIndex& index) {
    TNode* node = NodeOf(index);
    if (!FFile || !node || node->Parent != FRoot.get() || !node->Lazy) return;
    if (!node->Children.empty()) {
        beginRemoveRows(index, 0, static_cast<int>(node->Children.size()) - 1);
        node->Children.clear();
        endRemoveRows();
    }
    std::vector<TFolderNodeData> children;
    if (node->Data.Kind == vkTypes) {
        // Each set bit of InfoClasses gives one child: a value of 10 has bits 1 and 3 set and
        // yields types 1 and 3.
        for (int type = 0; type <= kLastInfoClass; ++type)
            if (FFile->InfoClasses & (1u << type))
                children.push_back({&FFile->Passwords, vkTypes, static_cast<uint8_t>(type), {}});
    } else if (node->Data.Kind == vkCategories) {
        for (int i = 0; i < FFile->Categories.Count(); ++i)
            children.push_back({&FFile->Passwords, vkCategories, 0, FFile->Categories[i]});
    }
    if (children.empty()) return;
    beginInsertRows(index, 0, static_cast<int>(children.size()) - 1);
    for (auto& c : children) node->Add(std::move(c));
    endInsertRows();
}

TFolderTreeModel::TNode* TFolderTreeModel::NodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : nullptr;
}

// The hidden root maps to the invalid index, which is how Qt expects the parent of a top-level
// node to look.
QModelIndex TFolderTreeModel::IndexOfNode(const TNode* node) const {
    if (!node || node == FRoot.get()) return {};
    return createIndex(node->Row, 0, const_cast<TNode*>(node));
}

const TFolderNodeData* TFolderTreeModel::NodeData(const QModelIndex& index) const {
    const TNode* node = NodeOf(index);
    return node ? &node->Data : nullptr;
}

int TFolderTreeModel::Level(const QModelIndex& index) const {
    int level = -1;
    for (const TNode* n = NodeOf(index); n && n != FRoot.get(); n = n->Parent) ++level;
    return level;
}

QModelIndex TFolderTreeModel::FindFolderNode(const TInfo2Items* items) const {
    const auto it = FByItems.find(items);
    return it == FByItems.end() ? QModelIndex() : IndexOfNode(it->second);
}

// The walk cannot be stopped early, so the callback ignores all nodes after the first match. Nodes
// without an owner have no fingerprint to compare and are passed over.
QModelIndex TFolderTreeModel::FindFolderNodeByFingerPrint(std::string_view fingerPrint) const {
    QModelIndex found;
    ForEachNode([&](const QModelIndex& i) {
        if (found.isValid()) return;
        const TInfo2Item* owner = NodeOf(i)->Data.Owner();
        if (owner && SameText(owner->FingerPrint(), fingerPrint)) found = i;
    });
    return found;
}

// Parents are visited before their children, so vkTypes and vkCategories give the top nodes even
// while these are filled, and vkFolder gives the database root.
QModelIndex TFolderTreeModel::FindFolderNodeByKind(int kind) const {
    QModelIndex found;
    ForEachNode([&](const QModelIndex& i) {
        if (!found.isValid() && NodeOf(i)->Data.Kind == kind) found = i;
    });
    return found;
}

// The walk iterates over the live Children lists, so f must not rebuild or sort the tree.
void TFolderTreeModel::ForEachNode(const std::function<void(const QModelIndex&)>& f) const {
    std::function<void(const TNode*)> walk = [&](const TNode* node) {
        for (const auto& child : node->Children) {
            f(IndexOfNode(child.get()));
            walk(child.get());
        }
    };
    walk(FRoot.get());
}

// The kind decides first; only folder nodes reach the owner's name, and the database root, which
// has no owner, falls through to the database name.
QString TFolderTreeModel::FolderCellText(const QModelIndex& index) const {
    const TNode* node = NodeOf(index);
    if (!node) return QString::fromStdString(GetCurrentDatabaseName());
    const TFolderNodeData& d = node->Data;
    switch (d.Kind) {
        case vkRecycleBin: return kFolderTexts("IDS_923");
        case vkFavorites: return kFolderTexts("IDS_742");
        case vkSearchResults: return kFolderTexts("IDS_SearchResults");
        case vkTypes:
            return d.InfoClass == kAllTypes ? kFolderTexts("IDS_39") : QString::fromStdString(EntryTypeName(d.InfoClass));
        case vkCategories: return d.Category.empty() ? kFolderTexts("IDS_887") : QString::fromStdString(d.Category);
        default: break;
    }
    if (const TInfo2Item* owner = d.Owner()) return QString::fromStdString(Trim(owner->ID));
    return QString::fromStdString(GetCurrentDatabaseName());
}

int TFolderTreeModel::FolderImageIndex(const QModelIndex& index) const {
    const TNode* node = NodeOf(index);
    if (!node) return kNoNodeImage;
    const TFolderNodeData& d = node->Data;
    if (const TInfo2Item* owner = d.Owner()) return GetItemImageIndex(*owner);
    switch (d.Kind) {
        case vkRecycleBin: return kRecycleBinImage;
        case vkFavorites: return kFavoritesImage;
        case vkTypes: return d.InfoClass == kAllTypes ? kTypesImage : GetEntryTypeImageIndex(d.InfoClass);
        // Rows repeat the six images from 116 to 121: row 8 gives 116 + 2 = 118.
        case vkCategories: return d.Category.empty() ? kCategoriesImage : kFirstCategoryImage + node->Row % 6;
        default: return kDatabaseImage;
    }
}

void TFolderTreeModel::UpdateNodeFolder(const TInfo2Items* items) {
    const QModelIndex i = FindFolderNode(items);
    if (i.isValid()) emit dataChanged(i, i);
}

QModelIndex TFolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const TNode* p = parent.isValid() ? NodeOf(parent) : FRoot.get();
    if (!p || column != 0 || row < 0 || row >= static_cast<int>(p->Children.size())) return {};
    return createIndex(row, 0, p->Children[static_cast<size_t>(row)].get());
}

QModelIndex TFolderTreeModel::parent(const QModelIndex& child) const {
    const TNode* node = NodeOf(child);
    return node ? IndexOfNode(node->Parent) : QModelIndex();
}

int TFolderTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention for trees only column 0 has children. The invalid index has column -1 and
    // passes on to the root.
    if (parent.column() > 0) return 0;
    const TNode* p = parent.isValid() ? NodeOf(parent) : FRoot.get();
    return p ? static_cast<int>(p->Children.size()) : 0;
}

int TFolderTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool TFolderTreeModel::hasChildren(const QModelIndex& parent) const {
    const TNode* p = parent.isValid() ? NodeOf(parent) : FRoot.get();
    // A lazy node claims children before it is filled; otherwise a view would offer no way to
    // expand it, and it could stay empty for good.
    return p && (p->Lazy || !p->Children.empty());
}

QVariant TFolderTreeModel::data(const QModelIndex& index, int role) const {
    const TNode* node = NodeOf(index);
    if (!node) return {};
    switch (role) {
        case Qt::DisplayRole: return FolderCellText(index);
        case Qt::EditRole: {
            const TInfo2Item* owner = node->Data.Owner();
            // Editing starts from the name as stored, whereas the display text is trimmed.
            return owner ? QString::fromStdString(owner->ID) : FolderCellText(index);
        }
        case Qt::DecorationRole: return MainListIcon(FolderImageIndex(index));
        case Qt::ToolTipRole:
            if (node->Parent == FRoot.get() && node->Data.Kind == vkFolder) return FRootHint;
            return {};
        default: return {};
    }
}

bool TFolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !NodeOf(index) || !OnNewText) return false;
    const unsigned builds = FBuilds;
    if (!OnNewText(index, value.toString())) return false;
    // A rebuild meanwhile has refreshed the views, and the index points into the old tree.
    if (builds == FBuilds) emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TFolderTreeModel::flags(const QModelIndex& index) const {
    const TNode* node = NodeOf(index);
    if (!node) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // vtFoldersEditing: folders below the top level.
    if (node->Parent != FRoot.get() && node->Data.Owner()) f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace nv
