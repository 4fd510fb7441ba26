/*
 * Serves a tree view with entries, either flat or under one level of headers by type or category.
 * The Populate methods open a TFill, which starts a model reset and empties the rows, then add
 * entries through AddEntry; leaving the scope sorts them and ends the reset. A row of FRows is an
 * entry or a header with children. An index has internal id 0 at the top level and its header's
 * row plus one for a child, which the lookups rely on. The entries are borrowed pointers, so the
 * rows must be refilled or cleared before entries are freed.
 */
#include "mainwindow/EntryListModel.h"

#include <QBrush>
#include <QCollator>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/QtText.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "gui/VisualStyle.h"
#include "gui/FolderTreeModel.h"

namespace nv {

namespace {

// The number in a "vtEntries.Column" key is the column's number, from which headerData builds the
// key. A column moved in the enum needs its text moved too.
const TFormTexts kListTexts("TfrmPassMain", {
    {"vtEntries.Column1", "!"},
    {"vtEntries.Column2", "Description"},
    {"vtEntries.Column3", "#"},
    {"vtEntries.Column4", "URL"},
    {"vtEntries.Column5", "Username"},
    {"vtEntries.Column6", "Password"},
    {"vtEntries.Column7", "Type"},
    {"vtEntries.Column8", "Modified"},
    {"vtEntries.Column9", "Expiry date"},
    {"vtEntries.Column10", "Category"},
    {"vtEntries.Column11", "Comments"},
    {"vtEntries.Column12", "Last accessed"},
    {"IDS_18", "Location"},
    {"IDS_97", "Original location"},
    {"IDS_770", "(No Category)"},
});

// An empty style name counts as the default. The model sets its own colours only then, plus the
// grey of cut entries, and otherwise leaves them to the style.
bool DefaultStyleActive() {
    const QString style = ActiveVisualStyle();
    return style.isEmpty() || style.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0;
}

// Reduces a difference to -1, 0 or 1. Casting it to int would turn 0.25, a quarter of a day
// between two dates, into 0 and make the dates equal.
int Sign(double d) {
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

}  // namespace

// Opens the reset bracket and empties the list; closes it with the sort.
class TEntryListModel::TFill {
public:
    // The reset begins before the rows go, as Qt requires, so views drop their indexes before
    // these turn stale. The header index and the counts start afresh with the rows.
    TFill(TEntryListModel& m, int grouping) : M(m) {
        M.beginResetModel();
        M.FRows.clear();
        M.FHeaderIndex.clear();
        M.FTotal = M.FHidden = 0;
        M.FGrouping = grouping;
    }
    // Runs on early returns too, so a Populate method that finds no file still closes the reset
    // and leaves an empty list. The sort falls inside the reset and needs no layout signals.
    ~TFill() {
        if (Sorted) M.SortRows(M.FSortColumn, M.FSortOrder);
        M.endResetModel();
    }
    // Set to false by a fill that wants to keep the order in which the entries were added.
    bool Sorted = true;

private:
    TEntryListModel& M;
};

TEntryListModel::TEntryListModel(QObject* parent) : QAbstractItemModel(parent) {}

// The rows point into the old file's entries, so they are cleared before the file changes. Setting
// the same file again keeps the list as it is.
void TEntryListModel::SetPassFile(const TPassFile* file) {
    if (file == FFile) return;
    Clear();
    FFile = file;
}

// Only remembers the order for the next fill. Rows already shown stay where they are; sort() is
// the call that moves them.
void TEntryListModel::SetSortOrder(int column, Qt::SortOrder order) {
    FSortColumn = column;
    FSortOrder = order;
}

void TEntryListModel::Clear() {
    // The fill does the work: its constructor empties the rows and its destructor ends the reset
    // when Clear returns.
    TFill fill(*this, gmNone);
    FFavoritePos.clear();
}

// Finds or makes the header for an entry. The reference points into FRows and holds only until the
// next row is added there, so AddEntry uses it at once.
TEntryListModel::TTopRow& TEntryListModel::HeaderFor(const TInfo2Item& item, int grouping) {
    // Stays -1 for the folder header under type grouping and for the no-category header.
    // RefreshAll knows them by this value.
    int32_t key = -1;
    QString name;
    std::string lookup;
    // Remembered for RefreshAll, which needs to know how the header names were made.
    FHeaderGrouping = grouping;
    if (grouping == gmType) {
        if (item.IsGroup()) {
            name = Q(strSGroup());
        } else {
            key = item.InfoClass();
            name = Q(EntryTypeName(key));
        }
        lookup = std::to_string(key);
    } else if (item.Category.empty()) {
        name = kListTexts("IDS_770");
        lookup = "\x01";  // apart from every category name
    } else {
        // Each named category has the key 0, so headers of this kind can only be told apart by
        // name.
        key = 0;
        name = Q(item.Category);
        // The lookup ignores case: "Mail" and "mail" share one header, which shows the spelling
        // met first.
        lookup = LowerCase(item.Category);
    }
    // emplace changes nothing if the key is there. Otherwise it stores the present size of FRows,
    // which is the row the next line appends.
    const auto [it, added] = FHeaderIndex.emplace(lookup, static_cast<int>(FRows.size()));
    if (added) FRows.push_back({{nullptr, key, name}, {}});
    return FRows[static_cast<size_t>(it->second)];
}

void TEntryListModel::AddEntry(TInfo2Item& item, int grouping, bool hideExpired) {
    // Counted before the expiry test, so the total includes hidden entries. With 10 entries of
    // which 3 are expired and hidden, FTotal is 10 and FHidden 3.
    ++FTotal;
    // A hidden row still makes its header, as in the list it would be invisible under.
    TTopRow* header = grouping == gmNone ? nullptr : &HeaderFor(item, grouping);
    if (hideExpired && item.GetExpired()) {
        ++FHidden;
        return;
    }
    if (header)
        header->Children.push_back(&item);
    else
        FRows.push_back({{&item, 0, {}}, {}});
}

void TEntryListModel::PopulateEntries(const TInfo2Items& items, int groupMode, bool hideExpired) {
    // Any mode other than type or category counts as no grouping.
    const int grouping = groupMode == gmType || groupMode == gmCategory ? groupMode : gmNone;
    TFill fill(*this, grouping);
    // Takes the collection's direct items only; folders are listed as rows and not entered.
    for (TInfo2Item& item : items) AddEntry(item, grouping, hideExpired);
}

void TEntryListModel::PopulateFavorites(bool hideExpired) {
    TFill fill(*this, gmNone);
    // Set before the fill sorts, since the number column sorts by favourite position in this view
    // and by collection index in the others.
    FViewKind = vkFavorites;
    FFavoritePos.clear();
    if (!FFile) return;
    for (int i = 0; i < FFile->Favorites.Count(); ++i) {
        const std::string& print = FFile->Favorites[i];
        // Positions count from 1, which leaves 0 for "not a favourite". The key is in lower case,
        // as in FavoritePosition, and for a repeated fingerprint the first position stays.
        FFavoritePos.emplace(LowerCase(print), i + 1);
        // A fingerprint without an entry adds no row but still uses up its position, so the
        // numbers shown may have gaps.
        if (TInfo2Item* item = FFile->FindItem(print)) AddEntry(*item, gmNone, hideExpired);
    }
}

void TEntryListModel::AddTree(const TInfo2Items& items, const std::function<bool(const TInfo2Item&)>& take,
                              int grouping, bool hideExpired) {
    // Walks the folders depth first. A folder is entered but not listed, and take is asked only
    // about entries.
    for (TInfo2Item& item : items) {
        if (item.IsGroup())
            AddTree(item.SubItems, take, grouping, hideExpired);
        else if (take(item))
            AddEntry(item, grouping, hideExpired);
    }
}

void TEntryListModel::PopulateTypes(int infoClass, bool hideExpired) {
    TFill fill(*this, gmType);
    if (!FFile) return;
    // kAllTypes lets each entry through, leaving the type headers to divide them.
    AddTree(FFile->Passwords, [infoClass](const TInfo2Item& e) { return infoClass == kAllTypes || e.InfoClass() == infoClass; },
            gmType, hideExpired);
}

void TEntryListModel::PopulateCategories(const std::string& category, bool hideExpired) {
    TFill fill(*this, gmCategory);
    if (!FFile) return;
    AddTree(FFile->Passwords,
            [&category](const TInfo2Item& e) {
                // An empty category asks for all entries that have one; those without are left out
                // either way. Names are compared without regard to case, in line with the header
                // lookup.
                return !e.Category.empty() && (category.empty() || SameText(e.Category, category));
            },
            gmCategory, hideExpired);
}

void TEntryListModel::PopulateSearchResults(const std::vector<TInfo2Item*>& found, bool hideExpired, bool sorted) {
    TFill fill(*this, gmNone);
    // Unsorted results keep the order of found, for instance one the search has chosen.
    fill.Sorted = sorted;
    for (TInfo2Item* item : found) AddEntry(*item, gmNone, hideExpired);
}

// ---- sorting -------------------------------------------------------------

void TEntryListModel::sort(int column, Qt::SortOrder order) {
    // Emitted before the persistent indexes are read, because views may store further ones in
    // answer to this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    struct TPlace {
        TInfo2Item* Item;
        int HeaderRow;  // the header row itself or the child's header; -1 for a top-level entry
        int Column;
    };
    std::vector<TPlace> places;
    places.reserve(static_cast<size_t>(before.size()));
    std::vector<const TTopRow*> headers;
    for (const auto& r : FRows) headers.push_back(&r);
    for (const QModelIndex& i : before) {
        const TEntryNodeData* d = NodeData(i);
        const int header = i.internalId() ? static_cast<int>(i.internalId()) - 1 : (d && !d->Item ? i.row() : -1);
        places.push_back({d ? d->Item : nullptr, header, i.column()});
    }
    // Header rows are found again by their group, entries by their pointer.
    std::vector<std::pair<int32_t, QString>> groupKeys;
    // Read before the sort, as SortRows moves the rows and the old row numbers then point to other
    // headers.
    for (const TPlace& p : places)
        groupKeys.emplace_back(p.HeaderRow >= 0 ? FRows[static_cast<size_t>(p.HeaderRow)].Data.GroupKey : 0,
                               p.HeaderRow >= 0 ? FRows[static_cast<size_t>(p.HeaderRow)].Data.GroupName : QString());
    SortRows(column, order);
    // Key and name must both match: named categories share the key 0, so the key alone would find
    // the first of them.
    auto headerRow = [this](int32_t key, const QString& name) {
        for (size_t r = 0; r < FRows.size(); ++r)
            if (!FRows[r].Data.Item && FRows[r].Data.GroupKey == key && FRows[r].Data.GroupName == name)
                return static_cast<int>(r);
        return -1;
    };
    std::unordered_map<const TInfo2Item*, std::pair<int, quintptr>> where;
    if (!places.empty()) {
        for (size_t r = 0; r < FRows.size(); ++r) {
            if (FRows[r].Data.Item) where.emplace(FRows[r].Data.Item, std::pair{static_cast<int>(r), quintptr(0)});
            const auto& c = FRows[r].Children;
            for (size_t i = 0; i < c.size(); ++i) where.emplace(c[i], std::pair{static_cast<int>(i), quintptr(r + 1)});
        }
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (size_t k = 0; k < places.size(); ++k) {
        const TPlace& p = places[k];
        if (p.Item) {
            const auto it = where.find(p.Item);
            after.push_back(it != where.end() ? createIndex(it->second.first, p.Column, it->second.second) : QModelIndex());
        } else if (p.HeaderRow >= 0) {
            const int row = headerRow(groupKeys[k].first, groupKeys[k].second);
            after.push_back(row >= 0 ? createIndex(row, p.Column, quintptr(0)) : QModelIndex());
        } else {
            after.push_back(QModelIndex());
        }
    }
    // Has to come after the rows are in their new order and before layoutChanged, when views start
    // using their indexes again. Both lists must have the same length and order, which is why a
    // lost row still adds an invalid index.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorts each header's children and then the top level by the same rules. It sends no signals, so
// the caller must be inside a reset or a layout change.
void TEntryListModel::SortRows(int column, Qt::SortOrder order) {
    FSortColumn = column;
    FSortOrder = order;
    const int sign = order == Qt::DescendingOrder ? -1 : 1;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);

    // Sorts one level: keys first, each computed once, then a stable sort of positions.
    auto sortLevel = [&](size_t n, auto itemAt, auto headerAt) -> std::vector<size_t> {
        // Holds positions and not entries: the result {2, 0, 1} means the third element comes
        // first.
        std::vector<size_t> perm(n);
        std::iota(perm.begin(), perm.end(), size_t{0});
        // Also keeps itemAt(0) below from being called on an empty level.
        if (n < 2) return perm;
        std::vector<int> folder(n, 0);
        std::vector<double> number(n, 0);
        std::vector<QString> text;
        std::vector<std::optional<QCollatorSortKey>> textKey;
        bool isText = false, isNumber = false;
        // A level is all headers or all entries, so the first element speaks for the rest.
        const bool headers = itemAt(0) == nullptr;
        if (headers) {
            // Headers ignore the chosen column: type headers go by key, which puts the folder
            // header (-1) first when ascending, and category headers by name.
            isNumber = FGrouping == gmType;
            isText = FGrouping == gmCategory;
        } else {
            switch (column) {
                case ecImportance: case ecNumber: case ecModified: case ecExpiry: case ecAccessed: isNumber = true; break;
                case ecDescription: case ecURL: case ecUsername: case ecPassword: case ecType: case ecCategory:
                case ecComments: isText = true; break;
                default: break;
            }
        }
        if (isText) text.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const TInfo2Item* e = itemAt(i);
            if (!e) {
                const TEntryNodeData& h = headerAt(i);
                if (isNumber) number[i] = h.GroupKey;
                if (isText) text[i] = h.GroupName;
                continue;
            }
            // Kept apart from the sort key so that folders can be set against entries in any
            // column.
            folder[i] = e->IsGroup() ? 1 : 0;
            switch (column) {
                case ecImportance: number[i] = e->Importance; break;
                // The index counts from 0 here and is shown plus 1 in CellText; the order is the
                // same.
                case ecNumber: number[i] = FViewKind == vkFavorites ? FavoritePosition(*e) : e->Index(); break;
                case ecModified: number[i] = e->CDate(); break;
                case ecExpiry: number[i] = e->EDate; break;
                case ecAccessed: number[i] = e->LastAccessed; break;
                case ecDescription: text[i] = Q(e->ID); break;
                case ecURL: text[i] = Q(e->GetURL()); break;
                case ecUsername: text[i] = Q(e->GetLogin()); break;
                case ecPassword: {
                    std::string pass = e->GetPass();
                    text[i] = QString::fromStdString(pass);
                    // The plain password from GetPass is wiped at once; the copy in text is
                    // overwritten after the sort.
                    SecureZero(pass);
                    break;
                }
                case ecType: text[i] = Q(GetItemTypeName(*e)); break;
                case ecCategory: text[i] = Q(e->Category); break;
                case ecComments: text[i] = Q(e->GetComment()); break;
                default: break;
            }
        }
        // Passwords are compared as they are, never turned into lasting keys.
        const bool keyed = isText && column != ecPassword;
        if (keyed) {
            textKey.resize(n);
            // A sort key is costly to make but cheap to compare. Each row gets one key, where
            // comparing the texts directly would repeat the collation work many times over.
            for (size_t i = 0; i < n; ++i) textKey[i].emplace(collator.sortKey(text[i]));
        }
        auto compare = [&](size_t a, size_t b) -> int {
            // Ascending puts folders first: for folder a and entry b this is 0 - 1 = -1. The sign
            // applies here too, so descending puts them last. The number column skips this, as the
            // stored order mixes folders and entries.
            if (!headers && folder[a] != folder[b] && column != ecNumber) return folder[b] - folder[a];
            if (isNumber) return Sign(number[a] - number[b]);
            if (keyed) return textKey[a]->compare(*textKey[b]);
            if (isText) return collator.compare(text[a], text[b]);
            return 0;
        };
        // The sign turns the comparison and not the finished list, so equal rows keep their
        // earlier order in both directions.
        std::stable_sort(perm.begin(), perm.end(), [&](size_t a, size_t b) { return sign * compare(a, b) < 0; });
        if (column == ecPassword)
            for (QString& t : text) t.fill(QChar(0));
        return perm;
    };

    // Only the order within each header changes here; no child moves to another header.
    for (TTopRow& row : FRows) {
        auto& c = row.Children;
        const auto perm = sortLevel(
            c.size(), [&](size_t i) { return c[i]; }, [&](size_t) -> const TEntryNodeData& { return row.Data; });
        std::vector<TInfo2Item*> sorted;
        sorted.reserve(c.size());
        for (size_t i : perm) sorted.push_back(c[i]);
        c = std::move(sorted);
    }
    const auto perm = sortLevel(
        FRows.size(), [&](size_t i) { return FRows[i].Data.Item; },
        [&](size_t i) -> const TEntryNodeData& { return FRows[i].Data; });
    std::vector<TTopRow> sorted;
    sorted.reserve(FRows.size());
    // Moving is allowed because perm names each position once, so no row is read again after it
    // was moved from.
    for (size_t i : perm) sorted.push_back(std::move(FRows[i]));
    FRows = std::move(sorted);
    // The stored row numbers no longer fit the sorted rows, so a later lookup would find the wrong
    // header.
    FHeaderIndex.clear();  // header lookups serve the fill only
}

int TEntryListModel::FavoritePosition(const TInfo2Item& item) const {
    const auto it = FFavoritePos.find(LowerCase(item.FingerPrint()));
    // 0 means the entry is not among the favourites; real positions start at 1.
    return it == FFavoritePos.end() ? 0 : it->second;
}

// ---- queries -------------------------------------------------------------

const TEntryNodeData* TEntryListModel::NodeData(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return nullptr;
    const quintptr parent = index.internalId();
    if (parent == 0) return static_cast<size_t>(index.row()) < FRows.size() ? &FRows[static_cast<size_t>(index.row())].Data : nullptr;
    // A child has no node data of its own. data() makes a temporary one from Item() instead.
    return nullptr;
}

TInfo2Item* TEntryListModel::Item(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return nullptr;
    const quintptr parent = index.internalId();
    if (parent == 0) {
        const auto row = static_cast<size_t>(index.row());
        // Null for a header row, so callers can use this to tell headers from entries.
        return row < FRows.size() ? FRows[row].Data.Item : nullptr;
    }
    // The internal id is the header's row plus one: id 3 means the children of row 2.
    const auto& children = FRows[parent - 1].Children;
    const auto row = static_cast<size_t>(index.row());
    return row < children.size() ? children[row] : nullptr;
}

// Searches each top-level row and then its children. Null is refused first, because header rows
// hold a null item and would match it. An entry hidden as expired has no row and is not found.
QModelIndex TEntryListModel::FindEntryNode(const TInfo2Item* item) const {
    if (!item) return {};
    for (size_t r = 0; r < FRows.size(); ++r) {
        if (FRows[r].Data.Item == item) return createIndex(static_cast<int>(r), 0, quintptr(0));
        const auto& c = FRows[r].Children;
        const auto it = std::find(c.begin(), c.end(), item);
        if (it != c.end()) return createIndex(static_cast<int>(it - c.begin()), 0, quintptr(r + 1));
    }
    return {};
}

QModelIndex TEntryListModel::FindEntryNodeByFingerPrint(std::string_view fingerPrint) const {
    // An empty fingerprint names no entry, so it is answered before the comparison.
    if (fingerPrint.empty()) return {};
    for (size_t r = 0; r < FRows.size(); ++r) {
        if (const TInfo2Item* e = FRows[r].Data.Item; e && SameText(e->FingerPrint(), fingerPrint))
            return createIndex(static_cast<int>(r), 0, quintptr(0));
        const auto& c = FRows[r].Children;
        for (size_t i = 0; i < c.size(); ++i)
            if (SameText(c[i]->FingerPrint(), fingerPrint)) return createIndex(static_cast<int>(i), 0, quintptr(r + 1));
    }
    return {};
}

// Gives the entries in the order shown, header by header, without the headers and the hidden ones.
std::vector<TInfo2Item*> TEntryListModel::Entries() const {
    std::vector<TInfo2Item*> out;
    for (const TTopRow& r : FRows) {
        if (r.Data.Item) out.push_back(r.Data.Item);
        out.insert(out.end(), r.Children.begin(), r.Children.end());
    }
    return out;
}

void TEntryListModel::UpdateNodeEntry(const TInfo2Item* item) {
    const QModelIndex i = FindEntryNode(item);
    // Repaints the whole row of the entry. It is not sorted again, even if the changed value is in
    // the sort column.
    if (i.isValid()) emit dataChanged(i, i.siblingAtColumn(kEntryColumnCount - 1));
}

void TEntryListModel::RefreshAll() {
    if (FRows.empty()) return;
    // Type headers and the no-category header speak the current language.
    for (TTopRow& row : FRows) {
        TEntryNodeData& d = row.Data;
        // Only headers carry stored text. Entry cells are made anew in CellText and need nothing
        // here.
        if (d.Item) continue;
        if (FHeaderGrouping == gmType)
            d.GroupName = Q(d.GroupKey == -1 ? strSGroup() : EntryTypeName(d.GroupKey));
        else if (d.GroupKey == -1)
            d.GroupName = kListTexts("IDS_770");
    }
    // dataChanged covers cells under one parent only, so the top level is reported here and each
    // header's children separately below.
    emit dataChanged(index(0, 0), index(static_cast<int>(FRows.size()) - 1, kEntryColumnCount - 1));
    for (size_t r = 0; r < FRows.size(); ++r) {
        const int n = static_cast<int>(FRows[r].Children.size());
        if (n == 0) continue;
        const QModelIndex parent = index(static_cast<int>(r), 0);
        emit dataChanged(index(0, 0, parent), index(n - 1, kEntryColumnCount - 1, parent));
    }
    emit headerDataChanged(Qt::Horizontal, 0, kEntryColumnCount - 1);
}

// ---- cells ---------------------------------------------------------------

QString TEntryListModel::CellText(const TEntryNodeData& node, int column) const {
    const TInfo2Item* e = node.Item;
    // A group's header row: its name in the first column, which the list spans across the row.
    if (!e) return column == ecDescription || column == ecTree ? node.GroupName : QString();
    switch (column) {
        case ecDescription: return Q(e->ID);
        case ecNumber:
            // Favourites show their stored position, which already counts from 1; elsewhere the
            // index counts from 0 and gets 1 added.
            return QString::number(FViewKind == vkFavorites ? FavoritePosition(*e) : e->Index() + 1);
        case ecURL: return Q(e->GetURL());
        case ecUsername: return Q(e->GetLogin());
        case ecPassword: {
            // The plain password appears only if the file's setting allows it and the entry may be
            // read. Otherwise the cell shows the same mask for any password, so its length can't
            // be seen, and stays empty if there is none.
            if (FFile && FFile->LastShowEditPass && e->CanRead(true)) {
                std::string pass = e->GetPass();
                QString shown = QString::fromStdString(pass);
                SecureZero(pass);
                return shown;
            }
            return e->Pass().empty() ? QString() : QString::fromLatin1(kPasswordMask);
        }
        case ecType: return Q(GetItemTypeName(*e));
        case ecModified: return Q(DateTimeToDisplayText(e->CDate()));
        case ecExpiry: return Q(ExpiryDateText(*e));
        case ecCategory: return Q(e->Category);
        case ecComments: return Q(e->GetComment());
        case ecAccessed: return Q(DateTimeToDisplayText(e->LastAccessed));
        // In the Recycle Bin this column tells where the entry was before; headerData changes the
        // title to match.
        case ecLocation: return Q(FViewKind == vkRecycleBin ? e->GetOriginalLoocation() : e->GetLocation());
        default: return {};
    }
}

int TEntryListModel::CellImage(const TEntryNodeData& node, int column) const {
    const TInfo2Item* e = node.Item;
    if (!e) return -1;
    if (column == ecDescription) return GetItemImageIndex(*e);
    if (column != ecImportance) return -1;
    // Expiry comes before importance: an expired entry of importance 0 shows the expired image.
    // Importance 1 has no image.
    if (e->GetExpired()) return kExpiredImage;
    if (e->Importance == 0) return kHighImportanceImage;
    if (e->Importance == 2) return kLowImportanceImage;
    return -1;
}

// ---- the model -----------------------------------------------------------

QModelIndex TEntryListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kEntryColumnCount) return {};
    if (!parent.isValid()) {
        return static_cast<size_t>(row) < FRows.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    }
    // A parent that is itself a child is refused, which keeps the tree at two levels.
    if (parent.internalId() != 0) return {};
    const auto p = static_cast<size_t>(parent.row());
    if (p >= FRows.size() || static_cast<size_t>(row) >= FRows[p].Children.size()) return {};
    // The plus one keeps 0 free for the top level; children of the header in row 0 get id 1.
    return createIndex(row, column, quintptr(p + 1));
}

QModelIndex TEntryListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    // The reverse of index(): id 3 leads to the header in row 2. A parent is given in column 0, as
    // Qt's tree views expect.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int TEntryListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(FRows.size());
    // Only cells in column 0 have children, by Qt's convention, and a child row never has any.
    if (parent.column() != 0 || parent.internalId() != 0) return 0;
    const auto p = static_cast<size_t>(parent.row());
    return p < FRows.size() ? static_cast<int>(FRows[p].Children.size()) : 0;
}

int TEntryListModel::columnCount(const QModelIndex&) const {
    return kEntryColumnCount;
}

QVariant TEntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    TEntryNodeData child;
    const TEntryNodeData* node = NodeData(index);
    // No node data means a child row or an index that no longer fits. Item() settles which, and an
    // index without an entry gives an empty value.
    if (!node) {
        child.Item = Item(index);
        if (!child.Item) return {};
        node = &child;
    }
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole: return CellText(*node, column);
        case Qt::DecorationRole: {
            const int image = CellImage(*node, column);
            return image >= 0 ? QVariant(MainListIcon(image)) : QVariant();
        }
        case Qt::TextAlignmentRole:
            if (column == ecImportance || column == ecNumber) return int(Qt::AlignCenter);
            return {};
        case Qt::BackgroundRole:
            if (!node->Item && DefaultStyleActive()) return QBrush(QColor(117, 160, 199));
            return {};
        case Qt::FontRole:
            // Both cut and copied entries are set in italics; only cut ones also turn grey below.
            if (node->Item && Marked(node->Item)) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        case Qt::ForegroundRole:
            // Tested before the style, so cut entries are grey in each style, whereas the colours
            // below belong to the default one.
            if (node->Item && FCutPending && Marked(node->Item)) return QBrush(Qt::gray);
            if (!node->Item || !DefaultStyleActive()) return {};
            if (node->Item->GetExpired()) return QBrush(Qt::gray);
            return QBrush(QColor(1, 26, 48));
        default: return {};
    }
}

void TEntryListModel::SetCutCopyMarks(const std::vector<TInfo2Item*>& items, bool cut) {
    FMarked.clear();
    FMarked.insert(items.begin(), items.end());
    // An empty list can't be a pending cut, whatever the caller passes.
    FCutPending = cut && !items.empty();
    RefreshAll();
}

void TEntryListModel::ClearCutCopyMarks() {
    // With no marks set there is nothing to repaint, so the whole-list refresh is saved.
    if (FMarked.empty() && !FCutPending) return;
    FMarked.clear();
    FCutPending = false;
    RefreshAll();
}

QVariant TEntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kEntryColumnCount) return {};
    if (role == Qt::TextAlignmentRole && (section == ecImportance || section == ecNumber)) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (section == ecTree) return QString();
    if (section == ecLocation) return kListTexts(FViewKind == vkRecycleBin ? "IDS_97" : "IDS_18");
    // The section number completes the key, so section 3 reads "vtEntries.Column3". The tree and
    // location columns are dealt with above.
    return kListTexts("vtEntries.Column" + std::to_string(section));
}

Qt::ItemFlags TEntryListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Header rows can be selected like entries, so code that goes through the selection has to
    // expect a null from Item().
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace nv
