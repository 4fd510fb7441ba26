/*
 * Builds a password from the first character of each usable word of a phrase and, depending on the
 * style, swaps letters for symbols from a 26 by 2 table. LoadLeetTable fills such a table from the
 * settings, with the built-in defaults for absent keys, SaveLeetTable writes one back, and
 * ConvertPhrase only reads it. Nothing is shared between calls but the constant default table;
 * random choices come from the source the caller passes in.
 */
#include "entries/core/MemorablePassword.h"

#include <vector>

#include "base/Utf8.h"
#include "database/settings/XMLCfgFile.h"
#include "entries/core/PasswordGenerator.h"

namespace nv {

namespace {

constexpr const char* kSection = "LEETS";

// Both indexes count from 0: letter 0 with which 1 gives "A2".
std::string KeyOf(int letter, int which) { return {static_cast<char>('A' + letter), static_cast<char>('1' + which)}; }

}  // namespace

const TLeetTable& DefaultLeetTable() {
    static const TLeetTable table = [] {
        TLeetTable t;
        const struct {
            char Letter;
            char16_t L1, L2;
        } rows[] = {
            {'A', u'4', u'@'}, {'B', u'8', 0},    {'C', u'[', u'<'}, {'D', u')', 0},    {'E', u'3', u'&'},
            {'G', u'6', u'9'}, {'H', u'#', 0},    {'I', u'!', u'1'}, {'K', u'X', 0},    {'L', u'1', 0},
            {'O', u'0', 0},    {'R', u'2', 0},    {'S', u'5', u'$'}, {'T', u'7', u'+'}, {'X', u'%', 0},
            {'Z', u'2', 0},
        };
        // Letters without a row, such as F, keep the zeros of the fresh table and so have no
        // symbol.
        for (const auto& r : rows) t.Symbols[static_cast<size_t>(r.Letter - 'A')] = {r.L1, r.L2};
        return t;
    }();
    return table;
}

TLeetTable LoadLeetTable(const TXMLCfgFile& file) {
    const TLeetTable& defaults = DefaultLeetTable();
    TLeetTable t;
    for (int letter = 0; letter < 26; ++letter) {
        for (int which = 0; which < 2; ++which) {
            const char16_t def = defaults.Symbols[static_cast<size_t>(letter)][static_cast<size_t>(which)];
            const std::string defText = def ? Utf16ToUtf8(std::u16string(1, def)) : std::string();
            // A stored empty value is no symbol; only a missing key gives the default.
            const std::string key = KeyOf(letter, which);
            const std::string stored = file.KeyExists(kSection, key) ? file.ReadString(kSection, key, "") : defText;
            const std::u16string value = std::u16string(TrimText(Utf8ToUtf16(stored)));
            // Only the first UTF-16 unit left after trimming counts: a stored " ab" gives 'a', and
            // a value of blanks gives 0.
            t.Symbols[static_cast<size_t>(letter)][static_cast<size_t>(which)] = value.empty() ? 0 : value.front();
        }
    }
    return t;
}

void SaveLeetTable(const TLeetTable& table, TXMLCfgFile& file) {
    for (int letter = 0; letter < 26; ++letter)
        for (int which = 0; which < 2; ++which) {
            const char16_t c = table.Symbols[static_cast<size_t>(letter)][static_cast<size_t>(which)];
            // A missing symbol is written as an empty text, not skipped: with no key, loading
            // would bring the default back, and a removed A1 would return as '4'.
            file.WriteString(kSection, KeyOf(letter, which), c ? Utf16ToUtf8(std::u16string(1, c)) : std::string());
        }
}

// Both outputs grow together through add, so pattern[i] describes password[i]. With lsLeet1 and
// the default table, "My dog 7" gives "M)7" and "O1O": M has no symbol, d becomes ')' and the
// digit stays.
void ConvertPhrase(std::u16string_view phrase, TLeetStyle style, const TLeetTable& table, IRandomSource& random,
                   std::u16string& password, std::u16string& pattern) {
    password.clear();
    pattern.clear();
    auto add = [&](char16_t c, char16_t how) {
        password.push_back(c);
        pattern.push_back(how);
    };
    size_t pos = 0;
    while (pos < phrase.size()) {
        size_t end = phrase.find_first_of(u" \r\n", pos);
        if (end == std::u16string_view::npos) end = phrase.size();
        const std::u16string_view word = TrimText(phrase.substr(pos, end - pos));
        pos = end + 1;
        if (word.empty()) continue;
        const char16_t c = word.front();
        const char16_t upper = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
        if (upper >= u'0' && upper <= u'9') {
            add(upper, u'O');
            continue;
        }
        // A word that starts with punctuation or a non-ASCII letter adds nothing, so the password
        // can be shorter than the number of words.
        if (upper < u'A' || upper > u'Z') continue;
        const char16_t lower = static_cast<char16_t>(upper + 32);
        const char16_t l1 = table.Symbols[static_cast<size_t>(upper - u'A')][0];
        const char16_t l2 = table.Symbols[static_cast<size_t>(upper - u'A')][1];
        switch (style) {
            case lsRandom: {
                // One draw per letter picks between two forms: upper or lower case without a first
                // symbol, lower case or the symbol with one, either symbol with both.
                const bool second = random.Uniform(0, 1) == 1;
                if (!l1)
                    second ? add(lower, u'k') : add(upper, u'G');
                else if (!l2)
                    second ? add(l1, u'1') : add(lower, u'k');
                else
                    second ? add(l2, u'2') : add(l1, u'1');
                break;
            }
            case lsLeet1:
                l1 ? add(l1, u'1') : add(c, u'O');
                break;
            case lsLeet2:
                l2 ? add(l2, u'2') : add(c, u'O');
                break;
            default:
                add(c, u'O');
                break;
        }
    }
}

}  // namespace nv
