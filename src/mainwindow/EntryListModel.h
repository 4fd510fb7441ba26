// The entry list of the main window as a Qt model: the entries of one view
// (a folder level, the Recycle Bin, the favourites, one type or category),
// optionally under header rows by type or category, its fourteen columns,
// cell texts and images, and its sort order. Rows point at the database's
// entries; no row owns or copies one.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;

struct TEntryNodeData {
    TInfo2Item* Item = nullptr;  // not owned; null on a header row
    int32_t GroupKey = 0;        // header rows: the type code, or -1 for folders / no category
    QString GroupName;           // header rows: the caption
};

// The columns of the list.
enum TEntryColumn : int {
    ecTree = 0,
    ecImportance = 1,
    ecDescription = 2,
    ecNumber = 3,
    ecURL = 4,
    ecUsername = 5,
    ecPassword = 6,
    ecType = 7,
    ecModified = 8,
    ecExpiry = 9,
    ecCategory = 10,
    ecComments = 11,
    ecAccessed = 12,
    ecLocation = 13,
    kEntryColumnCount = 14,
};

// g_GroupMode: grouping of folder and Recycle Bin views.
enum TGroupMode : int { gmNone = 0, gmType = 1, gmCategory = 2 };

// What a password cell shows while the password is not revealed.
inline constexpr const char* kPasswordMask = "*******************";

// Images of the importance column (the first three of the main image list).
inline constexpr int kHighImportanceImage = 0;
inline constexpr int kLowImportanceImage = 1;
inline constexpr int kExpiredImage = 2;

class TEntryListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TEntryListModel(QObject* parent = nullptr);

    // The open database (its favourites and LastShowEditPass); null empties the list.
    void SetPassFile(const TPassFile* file);
    // The view kind that columns 3 and 13 read (TViewKind).
    int ViewKind() const { return FViewKind; }
    void SetViewKind(int kind) { FViewKind = kind; }
    // The sort the fills end with.
    void SetSortOrder(int column, Qt::SortOrder order);
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    // The fills: each replaces the list. With hideExpired, expired entries are
    // counted in Total and Hidden but get no row.
    void Clear();
    void PopulateEntries(const TInfo2Items& items, int groupMode, bool hideExpired);
    // Also makes the view kind Favorites, whose position column it fills.
    void PopulateFavorites(bool hideExpired);
    void PopulateTypes(int infoClass, bool hideExpired);
    void PopulateCategories(const std::string& category, bool hideExpired);
    // The rows of a quick search, as top-level rows in the order given;
    // sorted unless the search was stopped.
    void PopulateSearchResults(const std::vector<TInfo2Item*>& found, bool hideExpired, bool sorted);
    // Rows the last fill put into the list (header rows not counted), and how many of them are hidden.
    int Total() const { return FTotal; }
    int Hidden() const { return FHidden; }

    // Sorts by the column (vtEntriesCompareNodes) and keeps it for later fills.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const TEntryNodeData* NodeData(const QModelIndex& index) const;
    TInfo2Item* Item(const QModelIndex& index) const;
    QModelIndex FindEntryNode(const TInfo2Item* item) const;
    QModelIndex FindEntryNodeByFingerPrint(std::string_view fingerPrint) const;
    // Every row with an entry, in shown order.
    std::vector<TInfo2Item*> Entries() const;
    // Repaints the entry's row.
    void UpdateNodeEntry(const TInfo2Item* item);
    // Repaints every row (after a change of language or of the shown password).
    void RefreshAll();
    // The rows of a pending cut or copy; a cut draws them dimmed. Entries
    // marked stay marked across fills until the marks are cleared.
    void SetCutCopyMarks(const std::vector<TInfo2Item*>& items, bool cut);
    void ClearCutCopyMarks();
    bool Marked(const TInfo2Item* item) const { return FMarked.count(item) != 0; }
    bool CutPending() const { return FCutPending; }

    // vtEntriesGetText and vtEntriesGetImageIndex (-1: no image).
    QString CellText(const TEntryNodeData& node, int column) const;
    int CellImage(const TEntryNodeData& node, int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct TTopRow {
        TEntryNodeData Data;
        std::vector<TInfo2Item*> Children;  // header rows only
    };
    // One fill: the reset bracket, the counters and the closing sort.
    class TFill;
    void AddEntry(TInfo2Item& item, int grouping, bool hideExpired);
    TTopRow& HeaderFor(const TInfo2Item& item, int grouping);
    void AddTree(const TInfo2Items& items, const std::function<bool(const TInfo2Item&)>& take, int grouping,
                 bool hideExpired);
    void SortRows(int column, Qt::SortOrder order);
    int FavoritePosition(const TInfo2Item& item) const;  // 1-based, 0 when none

    const TPassFile* FFile = nullptr;
    std::vector<TTopRow> FRows;
    std::unordered_map<std::string, int> FHeaderIndex;  // lower-case header key -> row
    int FHeaderGrouping = 0;                             // the grouping of the header rows
    std::unordered_map<std::string, int> FFavoritePos;  // lower-case fingerprint -> 1-based position
    int FViewKind = 0;
    int FGrouping = gmNone;  // the grouping of the last fill
    int FSortColumn = ecImportance;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    int FTotal = 0;
    int FHidden = 0;
    std::unordered_set<const TInfo2Item*> FMarked;
    bool FCutPending = false;
};

}  // namespace nv
