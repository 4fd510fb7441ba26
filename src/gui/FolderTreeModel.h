// The folder tree of the main window and the top bar as a Qt model: Favorites, the database
// root with its folders, the Recycle Bin, Types and Categories; the captions
// and images of its nodes, its sort orders, and the folder history, which
// names folders by fingerprint so that a deleted folder can drop out of it.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;

// The view kinds of the folder tree; the entry list and many commands consult the current one.
enum TViewKind : uint8_t {
    vkFolder = 0,
    vkRecycleBin = 1,
    vkFavorites = 2,
    vkSearchResults = 3,
    vkTypes = 4,
    vkCategories = 5,
};

// The fixed node ids that CurrentNode holds for the Recycle Bin and Favorites.
inline constexpr const char* RecycleBinNodeID = "A6FD30E9-5CD2-4A1D-85F4-18FFB2C7ED20";
inline constexpr const char* FavoritesNodeID = "3EE58F4F-6011-48D6-901B-C6E3FF7F36E7";
// InfoClass of the Types root.
inline constexpr uint8_t kAllTypes = 255;

struct TFolderNodeData {
    TInfo2Items* Items = nullptr;  // not owned
    uint8_t Kind = vkFolder;
    uint8_t InfoClass = 0;  // Types nodes: the entry type, kAllTypes on the root
    std::string Category;   // Categories nodes: the category, empty on the root
    // The folder entry whose sub-entries Items holds; none for the database's own lists.
    TInfo2Item* Owner() const;
};

// How the history names an entry list: its folder's fingerprint, the empty
// text for the database's top level, RecycleBinNodeID for the Recycle Bin.
std::string FolderKey(const TInfo2Items* items);

// The folder history of the Back and Forward commands.
class TFolderHistory {
public:
    // A shown list joins the back list unless it is already its last element.
    void Visit(const std::string& key);
    // With at least two back elements: the last moves to the forward list and
    // key becomes the new last one, which is to be shown.
    bool Back(std::string& key);
    // The forward list's last element, to be shown; DropForward then removes it.
    bool PeekForward(std::string& key) const;
    void DropForward();
    // Drops the elements for which exists is false (deleted folders), then
    // neighbours that became equal.
    void Prune(const std::function<bool(const std::string& key)>& exists);
    void Clear();
    const std::vector<std::string>& BackList() const { return FBack; }
    const std::vector<std::string>& ForwardList() const { return FForward; }

private:
    std::vector<std::string> FBack;
    std::vector<std::string> FForward;
};

class TFolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TFolderTreeModel(QObject* parent = nullptr);
    ~TFolderTreeModel() override;

    // BuildFolderTree: the nodes of the database (none for null); the Recycle
    // Bin is left out for a database on the enterprise server.
    void Build(TPassFile* file, bool withRecycleBin);
    void Clear() { Build(nullptr, false); }
    TPassFile* PassFile() const { return FFile; }

    // vtFoldersCompareNodes applied to every level: treeSort 0 collection
    // order, 1 name, 2 category; only folders move.
    void Sort(int treeSort, Qt::SortOrder order);
    // vtFoldersExpanding: the Types and Categories roots get their children anew.
    void FillChildren(const QModelIndex& index);

    const TFolderNodeData* NodeData(const QModelIndex& index) const;
    // The level of a node, 0 at the top.
    int Level(const QModelIndex& index) const;
    QModelIndex FindFolderNode(const TInfo2Items* items) const;
    QModelIndex FindFolderNodeByFingerPrint(std::string_view fingerPrint) const;
    QModelIndex FindFolderNodeByKind(int kind) const;
    // Every node depth first (the lazy children of Types and Categories only while filled).
    void ForEachNode(const std::function<void(const QModelIndex&)>& f) const;

    // GetFolderCellText and GetFolderImageIndex; an invalid index stands for no node.
    QString FolderCellText(const QModelIndex& index) const;
    int FolderImageIndex(const QModelIndex& index) const;
    // Repaints the kind-0 node of the list.
    void UpdateNodeFolder(const TInfo2Items* items);
    // The child folder nodes of the list's node made anew from the list
    // (unsorted); false when no node shows the list.
    bool RebuildFolders(const TInfo2Items* items);

    // The database root's hint (the database's display name).
    void SetRootHint(const QString& hint) { FRootHint = hint; }
    // vtFoldersNewText: decides a rename typed into a folder node; true when taken.
    std::function<bool(const QModelIndex& index, const QString& newText)> OnNewText;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct TNode;
    TNode* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOfNode(const TNode* node) const;
    void AddFolders(TNode* parent, TInfo2Items& items);
    void ForgetFolders(const TNode* node);
    void SortChildren(TNode* node, int treeSort, Qt::SortOrder order);

    TPassFile* FFile = nullptr;
    std::unique_ptr<TNode> FRoot;
    std::unordered_map<const TInfo2Items*, TNode*> FByItems;  // kind-0 nodes
    QString FRootHint;
    // Counts the builds: a rename that waits for the server may see the tree rebuilt.
    unsigned FBuilds = 0;
};

}  // namespace nv
