// The database's history of master passwords, kept as LMD digests with the
// time each was set, oldest first.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "database/model/OwnedList.h"

namespace nv {

class TMPHistoryItems;

class TMPHistoryItem {
public:
    explicit TMPHistoryItem(TMPHistoryItems* = nullptr) {}
    // 32 upper-case hexadecimal digits of the 16-byte LMD digest.
    std::string Hash;
    TDateTime Created = 0;

    void AssignTo(TMPHistoryItem& dest) const {
        dest.Hash = Hash;
        dest.Created = Created;
    }
};

class TMPHistoryItems : public TOwnedList<TMPHistoryItem, TMPHistoryItems> {
public:
    TMPHistoryItem& Add() { return Append(std::make_unique<TMPHistoryItem>(this)); }

    // Appends the password's digest and drops the oldest rows beyond
    // maxEntries. nullptr for an empty password or when no room is left.
    TMPHistoryItem* AddNew(std::string_view password, int maxEntries);
    // Empty when the digest fails.
    static std::string GetHash(std::string_view password);
    // Case ignored; nullptr when none.
    TMPHistoryItem* FindByHash(std::string_view hash) const;
    // Created of the newest row, 0 for an empty history.
    TDateTime GetPassAge() const;

    TMPHistoryItem& GetItem(int index) const { return GetItems(index); }
    void SetItem(int index, const TMPHistoryItem& value) { SetItems(index, value); }
};

}  // namespace nv
