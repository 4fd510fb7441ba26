/*
 * Numbers, finds and protects the one-time codes of a list. A code is encrypted on its way in and
 * decrypted only when asked for, so uniqueness is tested by decrypting the items one after
 * another. Add numbers a new item past the highest in the list, and the active item is the user's
 * pick while unused, otherwise the first unused one.
 */
#include "database/model/TANItems.h"

#include <algorithm>
#include <charconv>

#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

std::string TTANItem::GetValue() const {
    return DecryptString(FValue);
}

void TTANItem::SetValue(std::string_view value) {
    FValue = EncryptString(value);
}

void TTANItem::AssignTo(TTANItem& dest) const {
    if (&dest == this) return;
    dest.sNumber = sNumber;
    dest.FValue = FValue;
    dest.Used = Used;
    dest.Amount = Amount;
    dest.Comment = Comment;
    dest.CCode = CCode;
}

TTANItem& TTANItems::Add() {
    // The number is taken before the append: with 1, 2 and 3 it is 4, but counting the new item
    // would make it 5.
    std::string number = GetLastNumber();
    TTANItem& tan = Append(std::make_unique<TTANItem>(this));
    tan.sNumber = std::move(number);
    return tan;
}

namespace {
// A decimal number, 0 for anything else.
int64_t DecimalOrZero(std::string_view text) {
    const std::string t = Trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars takes no leading plus sign.
    if (b != e && *b == '+') ++b;
    int64_t v = 0;
    const auto r = std::from_chars(b, e, v);
    return (r.ec == std::errc() && r.ptr == e) ? v : 0;
}
}  // namespace

std::string TTANItems::GetLastNumber() const {
    // 64-bit, so a number at the end of the 32-bit range still has a successor.
    int64_t n = Count();
    // Starting from the count, two items numbered "7" and "x" give max(2, 7, 0) + 1 = 8.
    for (const TTANItem& t : *this) n = std::max<int64_t>(n, DecimalOrZero(t.sNumber));
    return IntToStr(n < INT64_MAX ? n + 1 : n);
}

TTANItem* TTANItems::Find(std::string_view number) const {
    for (TTANItem& t : *this)
        if (SameText(t.sNumber, number)) return &t;
    return nullptr;
}

TTANItem* TTANItems::GetFirstTAN() const {
    for (TTANItem& t : *this)
        if (t.Used < 1) return &t;
    return nullptr;
}

TTANItem* TTANItems::GetActiveTAN() const {
    if (FActiveTAN && !(FActiveTAN->Used > 1)) return FActiveTAN;
    return GetFirstTAN();
}

void TTANItems::SetActiveTAN(TTANItem* tan) {
    // Only a TAN of this list, so the reference cannot outlive its item.
    FActiveTAN = (tan && TOwnedList::IndexOf(tan) >= 0) ? tan : nullptr;
}

bool TTANItems::IsUnique(std::string_view tan) const {
    for (const TTANItem& t : *this) {
        std::string plain = t.GetValue();
        const bool same = SameText(plain, tan);
        // Wiped before the early return, so a match does not skip it.
        WipeString(plain);
        if (same) return false;
    }
    return true;
}

}  // namespace nv
