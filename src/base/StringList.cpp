/*
 * Keeps texts in one vector, in the caller's order or, in sorted mode, in the order CompareStrings
 * gives. Find searches that order by halves, and Add and IndexOf rely on it in sorted mode, so Put
 * and Insert, which name their own place, are refused there. Name=value access works on the same
 * lines and splits them on demand. SetText and SetCommaText empty the list and refill it, by way
 * of Add when the list is sorted, so its duplicate rule holds for them too.
 */
#include "base/StringList.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Stream.h"

namespace nv {

// Sorting, searching and name lookup share this one order, so they agree on which texts are equal.
// The case-sensitive branch compares bytes.
int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    if (FCaseSensitive) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return CompareText(a, b);
}

void TStringList::Put(int i, std::string s) {
    if (FSorted) throw Exception("Operation not allowed on sorted list");
    // A negative index becomes a huge size_t, so at() raises for it as well as for one past the
    // end.
    FItems.at(static_cast<size_t>(i)) = std::move(s);
}

int TStringList::Add(std::string s) {
    if (!FSorted) {
        FItems.push_back(std::move(s));
        return Count() - 1;
    }
    int idx;
    if (Find(s, idx)) {
        // The text already in the list stays as it is, even where the new one differs in case
        // only, and the new one is dropped.
        if (Duplicates == TDuplicates::dupIgnore) return idx;
        if (Duplicates == TDuplicates::dupError) throw Exception("String list does not allow duplicates");
    }
    // Find left idx at the first item that is not smaller, so inserting there keeps the order.
    // With dupAccept an equal text goes before its equals.
    FItems.insert(FItems.begin() + idx, std::move(s));
    return idx;
}

void TStringList::Insert(int i, std::string s) {
    if (FSorted) throw Exception("Operation not allowed on sorted list");
    // An index equal to Count() is allowed and appends.
    if (i < 0 || i > Count()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
    FItems.insert(FItems.begin() + i, std::move(s));
}

void TStringList::Delete(int i) {
    if (i < 0 || i >= Count()) throw Exception("List index out of bounds (" + std::to_string(i) + ")");
    FItems.erase(FItems.begin() + i);
}

void TStringList::Clear() {
    FItems.clear();
}

int TStringList::IndexOf(std::string_view s) const {
    if (FSorted) {
        int idx;
        return Find(s, idx) ? idx : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[static_cast<size_t>(i)], s) == 0) return i;
    return -1;
}

// Finds the first item not smaller than s. For "b" in {"a","c"}, mid 0 moves lo to 1, mid 1 moves
// hi to 0, and index is 1, the place to insert. The result means something only while the items
// are in CompareStrings order.
bool TStringList::Find(std::string_view s, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStrings(FItems[static_cast<size_t>(mid)], s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without accepted duplicates one match is enough: hi is mid - 1, so lo = mid ends
                // the loop with index at the match. With dupAccept the search goes on to the left
                // and ends at the first equal item.
                if (Duplicates != TDuplicates::dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !FSorted) {
        FSorted = true;
        Sort();
    }
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool cs) {
    FCaseSensitive = cs;
    // The order depends on the case rule, so a sorted list must be sorted anew or Find would miss
    // items.
    if (FSorted) Sort();
}

void TStringList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const std::string& a, const std::string& b) { return CompareStrings(a, b) < 0; });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    // Sort an index permutation so the comparer sees the list's own indexes.
    std::vector<int> order(FItems.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<std::string> sorted;
    sorted.reserve(FItems.size());
    // Texts are moved only now, after the last call of compare, which needs the list intact. An
    // order of {2,0,1} puts the old item 2 first.
    for (int i : order) sorted.push_back(std::move(FItems[static_cast<size_t>(i)]));
    FItems = std::move(sorted);
}

std::string TStringList::Names(int i) const {
    const std::string& s = (*this)[i];
    const size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int i) const {
    const std::string& s = (*this)[i];
    const size_t p = s.find(NameValueSeparator);
    // Only the first separator splits, so "a=b=c" has the name "a" and the value "b=c".
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// A linear search also in sorted mode, since whole lines are sorted and not names. Lines without a
// separator are passed over, and the first match wins.
int TStringList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FItems[static_cast<size_t>(i)];
        const size_t p = s.find(NameValueSeparator);
        if (p != std::string::npos && CompareStrings(std::string_view(s).substr(0, p), name) == 0) return i;
    }
    return -1;
}

std::string TStringList::Values(std::string_view name) const {
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
    const int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    std::string line = std::string(name) + NameValueSeparator + std::string(value);
    if (i >= 0) {
        // A new value can change the line's place in the order, so a sorted list takes the line
        // out and adds it again.
        if (FSorted) {
            Delete(i);
            Add(std::move(line));
        } else {
            FItems[static_cast<size_t>(i)] = std::move(line);
        }
    } else {
        Add(std::move(line));
    }
}

std::string TStringList::Text() const {
    std::string out;
    for (const auto& s : FItems) {
        out += s;
        out += LineBreak;
    }
    return out;
}

// A break ends a line rather than starting one, so "a\r\nb\r\n" gives two items and "a\n\nb" gives
// three, the middle one empty. The text must not point into this list's own items, which are
// cleared first.
void TStringList::SetText(std::string_view text) {
    Clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && text[j] != '\r' && text[j] != '\n') ++j;
        std::string line(text.substr(i, j - i));
        if (FSorted)
            Add(std::move(line));
        else
            FItems.push_back(std::move(line));
        // The two tests together take CR LF as one break, and either character alone as one too.
        if (j < text.size() && text[j] == '\r') ++j;
        if (j < text.size() && text[j] == '\n') ++j;
        i = j;
    }
}

std::string TStringList::CommaText() const {
    std::string out;
    for (size_t k = 0; k < FItems.size(); ++k) {
        if (k) out += ',';
        const std::string& s = FItems[k];
        // An empty text is quoted so that a list with one empty item differs from an empty list.
        // The cast to unsigned keeps UTF-8 bytes from 0x80 up from counting as control characters.
        const bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos ||
                           std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            // A quote inside is doubled: the text b "c" is written as "b ""c""".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Blanks separate items just as commas do, so a b,c gives three items. Blanks around a comma are
// skipped, and a,,b gives an empty item in the middle.
void TStringList::SetCommaText(std::string_view t) {
    Clear();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < t.size() && static_cast<unsigned char>(t[i]) <= 32) ++i;
    };
    skipBlanks();
    while (i < t.size()) {
        std::string item;
        if (t[i] == '"') {
            ++i;
            while (i < t.size()) {
                if (t[i] == '"') {
                    // A doubled quote stands for one quote in the text; a single one ends the
                    // item. If the closing quote is absent, the item runs to the end of the input.
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += t[i++];
            }
        } else {
            while (i < t.size() && t[i] != ',' && static_cast<unsigned char>(t[i]) > 32) item += t[i++];
        }
        Add(std::move(item));
        skipBlanks();
        if (i < t.size() && t[i] == ',') {
            ++i;
            skipBlanks();
            // A comma at the very end still has an item after it: "a," gives "a" and an empty
            // text. The loop would stop before adding that one.
            if (i >= t.size()) Add(std::string());
        }
    }
}

void TStringList::LoadFromFile(const std::string& fileName) {
    std::string bytes = ReadFileBytes(fileName);
    std::string_view v(bytes);
    // Taken off before splitting, or the mark would become part of the first line.
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
    SetText(Utf8OrAnsiToUtf8(v));
}

void TStringList::SaveToFile(const std::string& fileName) const {
    SaveFileAtomically(fileName, Text());
}

}  // namespace nv
