// One level of the entry tree: the database's top level, the recycle bin,
// a folder's sub-entries or an entry's history. The list owns its entries.
// Lookups by fingerprint go through an index kept by the topmost list of
// each tree, so they take no scan of the entries.
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPWDAccessRights;

// What entries and their lists ask of the database they belong to; the
// database object implements it.
class IEntryDatabase {
public:
    virtual ~IEntryDatabase() = default;
    virtual bool GetCanRead() const = 0;
    virtual bool GetCanModify() const = 0;
    virtual bool GetCanInsert() const = 0;
    virtual bool GetCanDelete() const = 0;
    virtual bool GetCanShare() const = 0;
    virtual bool GetCanSeal() const = 0;
    virtual std::string GetOwnerID() const = 0;
    // The grant that seals the entry (directly or through a folder above
    // it), or nullptr.
    virtual const TPWDAccessRights* GetActiveSeal(const TInfo2Item& item) const = 0;
    // Most earlier versions kept per entry.
    virtual int GetMaxHistory() const = 0;
    // The top level of the entry tree (not the recycle bin).
    virtual TInfo2Items& GetPasswords() = 0;
};

class TInfo2Items {
public:
    // owner: the folder whose SubItems this is; none for the top level, the
    // recycle bin, history lists and free lists. Not owned.
    explicit TInfo2Items(TInfo2Item* owner = nullptr);
    ~TInfo2Items();
    TInfo2Items(const TInfo2Items&) = delete;
    TInfo2Items& operator=(const TInfo2Items&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    // Raise EListError for an index outside the list.
    TInfo2Item& GetItems(int index) const;
    TInfo2Item& operator[](int index) const { return GetItems(index); }
    // Assigns the value onto the item at the index.
    void SetItems(int index, const TInfo2Item& value);
    TInfo2Item* GetOwner() const { return FOwner; }

    // A new entry at the end with a new fingerprint.
    TInfo2Item& Add();
    // The same without a fingerprint, for a reader that sets the one it reads.
    TInfo2Item& AddUnnamed();
    void Delete(int index);
    void Clear();
    int IndexOf(const TInfo2Item* item) const;

    // An entry that is in no list joins this one at its end; its sub-tree
    // takes this list's database. Raises Exception when it already belongs
    // to a list or when this list lies inside it.
    TInfo2Item& Adopt(std::unique_ptr<TInfo2Item> item);
    // The same at the given index (clamped to the list).
    TInfo2Item& AdoptAt(int index, std::unique_ptr<TInfo2Item> item);
    // Takes an entry of this list out of it; the caller then owns it. nullptr
    // when the entry is not in this list.
    std::unique_ptr<TInfo2Item> Extract(TInfo2Item& item);

    // Replaces the entries by deep copies of the source's entries, which keep
    // the source's fingerprints.
    void Assign(const TInfo2Items& source);
    // Exchanges the entries of two lists without an owner, with their
    // fingerprint index; each list keeps its database, which its new entries
    // take. Raises Exception for a folder's list.
    void SwapItems(TInfo2Items& other);
    // Makes room in the fingerprint index of a list without an owner for
    // that many entries, for a reader that is about to add them.
    void ReserveIndex(int count);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() {
        if (FUpdateCount > 0) --FUpdateCount;
    }
    int UpdateCount() const { return FUpdateCount; }

    // This level only, ASCII case ignored.
    TInfo2Item* Find(std::string_view id) const;
    // The first entry whose CDate is the same day and millisecond.
    TInfo2Item* FindByDate(TDateTime date) const;
    // ASCII case ignored; recursive: also inside folders, depth first. The
    // empty fingerprint finds nothing.
    TInfo2Item* FindByFinger(std::string_view fingerPrint, bool recursive) const;

    // The owning folder's right, else the database's; true without a database.
    bool CanInsert() const;
    bool CanModify() const;

    // Counts the whole sub-tree below this list into this list's counters.
    void UpdateItemsCount();
    int GroupsCount() const { return FGroupsCount; }
    int ItemsCount() const { return FItemsCount; }
    int DocumentsCount() const { return FDocumentsCount; }

    bool IsTrash() const { return FIsTrash; }
    void SetIsTrash(bool value) { FIsTrash = value; }
    IEntryDatabase* PassFile() const { return FPassFile; }
    void SetPassFile(IEntryDatabase* passFile) { FPassFile = passFile; }

    // The owner's ID, or "TInfo2Items" without one; writing needs an owner.
    std::string GetID() const;
    void SetID(std::string_view id);

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TInfo2Item;
        using difference_type = std::ptrdiff_t;
        using pointer = TInfo2Item*;
        using reference = TInfo2Item&;
        explicit iterator(std::vector<std::unique_ptr<TInfo2Item>>::const_iterator it) : FIt(it) {}
        TInfo2Item& operator*() const { return **FIt; }
        TInfo2Item* operator->() const { return FIt->get(); }
        iterator& operator++() {
            ++FIt;
            return *this;
        }
        bool operator==(const iterator& other) const { return FIt == other.FIt; }
        bool operator!=(const iterator& other) const { return FIt != other.FIt; }

    private:
        std::vector<std::unique_ptr<TInfo2Item>>::const_iterator FIt;
    };
    iterator begin() const { return iterator(FItems.begin()); }
    iterator end() const { return iterator(FItems.end()); }

private:
    friend class TInfo2Item;
    // Keyed by a view of the entry's own fingerprint, ASCII case ignored: an
    // entry leaves the index before its fingerprint changes.
    struct TFingerHash {
        size_t operator()(std::string_view fingerPrint) const noexcept;
    };
    struct TFingerEqual {
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    // Open addressing with linear probing: one slot per entry in one block,
    // no allocation per entry. Entries may share a fingerprint.
    class TFingerIndex {
    public:
        void Reserve(size_t count);
        // key: the entry's fingerprint.
        void Insert(TInfo2Item* item, std::string_view key);
        // key: the fingerprint the entry was inserted with.
        void Erase(const TInfo2Item* item, std::string_view key) noexcept;
        // Every entry with the fingerprint, in no particular order.
        template <class F>
        void ForEach(std::string_view key, F&& f) const;

    private:
        struct TSlot {
            TInfo2Item* Item = nullptr;  // nullptr: empty
            size_t Hash = 0;
        };
        void Rehash(size_t capacity);
        std::vector<TSlot> FSlots;  // a power of two, at most three quarters full
        size_t FCount = 0;
    };

    TInfo2Item& Append(std::unique_ptr<TInfo2Item> item);
    std::unique_ptr<TInfo2Item> Take(size_t index);
    // The topmost list of the tree this list belongs to; it holds the index.
    TInfo2Items* Root() const;
    // Whether this list lies in the sub-tree of the entry.
    bool IsInside(const TInfo2Item& item) const;
    void IndexTree(TInfo2Item& top);
    void UnindexTree(TInfo2Item& top);
    void IndexOne(TInfo2Item& item);
    void UnindexOne(TInfo2Item& item, const std::string& fingerPrint);
    void SetPassFileTree(IEntryDatabase* passFile);
    std::vector<int> PathTo(const TInfo2Item& item) const;
    static void FreeItems(std::vector<std::unique_ptr<TInfo2Item>>&& items);

    TInfo2Item* FOwner;
    std::vector<std::unique_ptr<TInfo2Item>> FItems;
    int FGroupsCount = 0;
    int FItemsCount = 0;
    int FDocumentsCount = 0;
    bool FIsTrash = false;
    IEntryDatabase* FPassFile = nullptr;
    int FUpdateCount = 0;
    std::unique_ptr<TFingerIndex> FIndex;
};

// The name, or the first "%s (%d)" form (n = 2, 3, ...) that no entry of the
// list has as its ID, ignoring ASCII case.
std::string MakeUniqueName(const TInfo2Items& items, std::string_view name);

}  // namespace nv
