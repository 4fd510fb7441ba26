// A list of texts with name=value access and an optional sorted mode.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    TStringList(bool sorted, bool caseSensitive) : FSorted(sorted), FCaseSensitive(caseSensitive) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    const std::string& operator[](int i) const { return FItems.at(static_cast<size_t>(i)); }
    const std::string& Strings(int i) const { return (*this)[i]; }
    void Put(int i, std::string s);

    // Returns the index of the new text; in sorted mode with dupIgnore an
    // existing equal text's index.
    int Add(std::string s);
    void Insert(int i, std::string s);
    void Delete(int i);
    void Clear();
    int IndexOf(std::string_view s) const;
    // Sorted mode: binary search. Returns whether found; index is where it is or would go.
    bool Find(std::string_view s, int& index) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool cs);
    TDuplicates Duplicates = TDuplicates::dupIgnore;
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

    char NameValueSeparator = '=';
    std::string Names(int i) const;
    std::string ValueFromIndex(int i) const;
    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;
    // An empty value removes the line, as the class library does.
    void SetValue(std::string_view name, std::string_view value);

    std::string LineBreak = "\r\n";
    // Lines joined with LineBreak after each one.
    std::string Text() const;
    // Splits at CR LF, LF or CR.
    void SetText(std::string_view text);
    // Comma-separated, quoting texts that hold blanks, commas or quotes.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // UTF-8; a byte-order mark is skipped; text that is not valid UTF-8 is read as Windows-1252.
    void LoadFromFile(const std::string& fileName);
    // UTF-8 without a byte-order mark, written atomically.
    void SaveToFile(const std::string& fileName) const;

    const std::vector<std::string>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    int CompareStrings(std::string_view a, std::string_view b) const;
    std::vector<std::string> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
};

}  // namespace nv
