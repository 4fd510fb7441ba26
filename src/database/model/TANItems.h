// The TAN list of a bank entry: numbered one-time transaction numbers, each
// held in protected form under the built-in key, with the time it was used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "database/model/OwnedList.h"

namespace nv {

class TTANItems;

class TTANItem {
public:
    explicit TTANItem(TTANItems* = nullptr) {}

    std::string sNumber;
    // When the TAN was used; 0 for an unused TAN.
    TDateTime Used = 0;
    // Currency: the amount times 10000.
    int64_t Amount = 0;
    std::string Comment;
    // An additional code of the transaction.
    std::string CCode;

    // The stored (protected) form.
    const std::string& Value() const { return FValue; }
    void SetStoredValue(std::string stored) { FValue = std::move(stored); }
    // The plain TAN; never raise.
    std::string GetValue() const;
    void SetValue(std::string_view value);

    void AssignTo(TTANItem& dest) const;

private:
    std::string FValue;
};

class TTANItems : public TOwnedList<TTANItem, TTANItems> {
public:
    // A new TAN numbered GetLastNumber.
    TTANItem& Add();
    // The next free number as text.
    std::string GetLastNumber() const;
    // ASCII case ignored; nullptr when none.
    TTANItem* Find(std::string_view number) const;
    // The first unused TAN (Used below 1), nullptr when all are used.
    TTANItem* GetFirstTAN() const;
    // ActiveTAN while it is set and not used, else GetFirstTAN.
    TTANItem* GetActiveTAN() const;
    // No TAN of the list has this plain value (ASCII case ignored).
    bool IsUnique(std::string_view tan) const;

    // The TAN the user picked last; not owned. Cleared when that TAN leaves the list.
    TTANItem* ActiveTAN() const { return GetActiveTAN(); }
    void SetActiveTAN(TTANItem* tan);

protected:
    void ItemRemoving(TTANItem& item) override {
        if (FActiveTAN == &item) FActiveTAN = nullptr;
    }

private:
    TTANItem* FActiveTAN = nullptr;
};

}  // namespace nv
