// The memorable-password rules: a phrase's words to a password of their first
// characters, letters changed by a style into upper- or lower-case letters or
// "leet" symbols, with a template string that tells how each character was
// formed; and the substitution table kept in "leets.cfg".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nv {

class IRandomSource;
class TXMLCfgFile;

// Per letter A..Z its Leet 1 and Leet 2 symbols; 0 for none.
struct TLeetTable {
    std::array<std::array<char16_t, 2>, 26> Symbols{};
    bool operator==(const TLeetTable&) const = default;
};

const TLeetTable& DefaultLeetTable();

// Section "LEETS", keys "A1", "A2" .. "Z2": the symbol as a one-character
// text, empty for none; missing keys give the defaults.
TLeetTable LoadLeetTable(const TXMLCfgFile& file);
void SaveLeetTable(const TLeetTable& table, TXMLCfgFile& file);

enum TLeetStyle : int { lsRandom = 0, lsLeet1 = 1, lsLeet2 = 2, lsOriginal = 3 };

// Words are split at spaces and line ends only. Template letters: "O" as
// typed, "G" upper case, "k" lower case, "1" Leet 1, "2" Leet 2.
void ConvertPhrase(std::u16string_view phrase, TLeetStyle style, const TLeetTable& table, IRandomSource& random,
                   std::u16string& password, std::u16string& pattern);

}  // namespace nv
