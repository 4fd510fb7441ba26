// An ordered list that owns its items, with indexed access that raises on a
// bad index, deletion and deep copies through the items' AssignTo.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

// TSelf derives from TOwnedList<TItem, TSelf> and offers Add(), which makes
// a new item of the list; items offer AssignTo(TItem&) const.
template <class TItem, class TSelf>
class TOwnedList {
public:
    TOwnedList() = default;
    virtual ~TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    // Room for count items in all, made at once.
    void Reserve(int count) { FItems.reserve(static_cast<size_t>(std::max(count, 0))); }

    // Raise EListError for an index outside the list.
    TItem& GetItems(int index) const { return *FItems[CheckIndex(index)]; }
    TItem& operator[](int index) const { return GetItems(index); }
    void SetItems(int index, const TItem& value) {
        TItem& item = GetItems(index);
        if (&item != &value) value.AssignTo(item);
    }

    void Delete(int index) {
        const size_t i = CheckIndex(index);
        ItemRemoving(*FItems[i]);
        FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Clear() {
        for (auto& item : FItems) ItemRemoving(*item);
        FItems.clear();
    }
    int IndexOf(const TItem* item) const {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].get() == item) return static_cast<int>(i);
        return -1;
    }

    // Replaces the items by copies of the source's items.
    void Assign(const TSelf& source) {
        if (static_cast<const void*>(&source) == static_cast<const void*>(this)) return;
        Clear();
        for (const auto& item : source.FItems) item->AssignTo(static_cast<TSelf*>(this)->Add());
    }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        using pointer = TItem*;
        using reference = TItem&;
        explicit iterator(typename std::vector<std::unique_ptr<TItem>>::const_iterator it) : FIt(it) {}
        TItem& operator*() const { return **FIt; }
        TItem* operator->() const { return FIt->get(); }
        iterator& operator++() {
            ++FIt;
            return *this;
        }
        bool operator==(const iterator& other) const { return FIt == other.FIt; }
        bool operator!=(const iterator& other) const { return FIt != other.FIt; }

    private:
        typename std::vector<std::unique_ptr<TItem>>::const_iterator FIt;
    };
    iterator begin() const { return iterator(FItems.begin()); }
    iterator end() const { return iterator(FItems.end()); }

protected:
    TItem& Append(std::unique_ptr<TItem> item) {
        FItems.push_back(std::move(item));
        return *FItems.back();
    }
    // Called before an item leaves the list and is freed.
    virtual void ItemRemoving(TItem&) {}

    size_t CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
        return static_cast<size_t>(index);
    }

    std::vector<std::unique_ptr<TItem>> FItems;
};

}  // namespace nv
