/*
 * Turns month-name dates and month/year expiry texts into date-times, with 0 for whatever does not
 * read. The constructor fills the twelve month names once, from a built-in table, the platform or
 * English as the last resort, and TextToDate compares against them. ExpiryTextToDate is static and
 * needs no names, only the caller's pattern. Both take their numbers from FirstMatch, which wraps
 * PCRE2, and leave the final check of the day to TryEncodeDate.
 */
#include "exchange/core/DateConverter.h"

// Must stand before pcre2.h, which uses it to map names such as pcre2_compile to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <langinfo.h>
#include <locale.h>
#include <pcre2.h>

#include <memory>
#include <vector>

#include "base/Log.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

struct TMonthTable {
    std::string_view Language;
    std::array<std::string_view, 12> Names;
};

// English must stay first: the constructor falls back to entry 0. The names are UTF-8 and in
// calendar order, as their index gives the month.
constexpr TMonthTable kBuiltIn[] = {
    {"en", {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
            "November", "December"}},
    {"de", {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
            "November", "Dezember"}},
    {"fr", {"janvier", "f\xC3\xA9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xC3\xBBt", "septembre",
            "octobre", "novembre", "d\xC3\xA9" "cembre"}},
    {"es", {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
            "noviembre", "diciembre"}},
    {"nl", {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober",
            "november", "december"}},
};

// "de-de" gives "de" and "de_DE.UTF-8".
void SplitLocaleName(std::string_view name, std::string& language, std::string& posix) {
    // Both separators are taken, so "pt_br" gives "pt" and "pt_BR.UTF-8"; a bare "it" gives "it"
    // and "it.UTF-8".
    const size_t dash = name.find_first_of("-_");
    language = LowerCase(name.substr(0, dash));
    posix = language;
    if (dash != std::string_view::npos) posix += "_" + UpperCase(name.substr(dash + 1));
    posix += ".UTF-8";
}

bool PlatformMonthNames(const std::string& posix, std::array<std::string, 12>& names) {
    // A locale object of its own leaves the locale of the process, and so of other threads,
    // untouched. Null means that the platform does not have it.
    locale_t locale = newlocale(LC_TIME_MASK, posix.c_str(), static_cast<locale_t>(nullptr));
    if (!locale) return false;
    // Copied into strings at once, because the returned text belongs to the locale freed below.
    for (int i = 0; i < 12; ++i) names[static_cast<size_t>(i)] = nl_langinfo_l(MON_1 + i, locale);
    freelocale(locale);
    return true;
}

struct TCodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct TMatchFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct TContextFree {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// The groups of the first match of the pattern in the text (index 0 the
// whole match; an unset group is empty); false without a match or for a
// pattern that does not compile. Bytes are matched as they are, a digit is
// an ASCII digit.
bool FirstMatch(std::string_view pattern, std::string_view text, std::vector<std::string>& groups, int& captures) {
    groups.clear();
    captures = 0;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, TCodeFree> code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),
                                                              pattern.size(), 0, &error, &errorOffset, nullptr));
    if (!code) {
        nvWarning(lcFormat) << "import: date pattern does not compile at offset " << errorOffset;
        return false;
    }
    uint32_t count = 0;
    pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &count);
    // Counts the groups in the pattern, not those that matched, so a caller can tell whether a
    // group index exists at all.
    captures = static_cast<int>(count);
    std::unique_ptr<pcre2_match_data, TMatchFree> match(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    std::unique_ptr<pcre2_match_context, TContextFree> context(pcre2_match_context_create(nullptr));
    if (!match || !context) return false;
    // Bounds the backtracking of a pattern on an awkward text. Exceeding a limit gives a negative
    // code and so counts as no match.
    pcre2_set_match_limit(context.get(), 100000);
    pcre2_set_depth_limit(context.get(), 1000);
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                               match.get(), context.get());
    if (rc < 0) return false;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
    // Runs to the pattern's count, so that groups has count + 1 entries after each match and can
    // be indexed without asking which groups took part.
    for (uint32_t i = 0; i <= count; ++i) {
        const PCRE2_SIZE from = ovector[2 * i], to = ovector[2 * i + 1];
        // rc is the highest matched group plus one. For (a)|(b), the text "a" gives rc 2 and group
        // 2 is empty by the first test; "b" gives rc 3 and the unset group 1 falls to the second.
        if (i >= static_cast<uint32_t>(rc) || from == PCRE2_UNSET || to < from)
            groups.emplace_back();
        else
            groups.emplace_back(text.substr(from, to - from));
    }
    return true;
}

}  // namespace

TDateConverter::TDateConverter(std::string_view localeName) {
    std::string language, posix;
    SplitLocaleName(localeName, language, posix);
    for (const TMonthTable& table : kBuiltIn) {
        // Only the language counts here, so "de-at" gets the German table without asking the
        // platform.
        if (table.Language != language) continue;
        for (size_t i = 0; i < 12; ++i) FMonthNames[i] = table.Names[i];
        return;
    }
    // An empty name skips the platform and goes straight to English.
    if (!language.empty() && PlatformMonthNames(posix, FMonthNames)) return;
    for (size_t i = 0; i < 12; ++i) FMonthNames[i] = kBuiltIn[0].Names[i];
}

TDateTime TDateConverter::TextToDate(std::string_view s) const {
    const size_t space = s.find(' ');
    if (space == std::string_view::npos) return 0;
    const std::string_view monthName = s.substr(0, space);
    int month = 0;
    // For "March 7, 2021" the match is at index 2, so month becomes 3; a match also ends the loop.
    for (size_t i = 0; i < 12 && month == 0; ++i)
        if (AnsiSameText(monthName, FMonthNames[i])) month = static_cast<int>(i) + 1;
    if (month == 0) return 0;
    std::vector<std::string> groups;
    int captures = 0;
    if (!FirstMatch("(\\d{1,2}), (\\d\\d\\d\\d)", s, groups, captures)) return 0;
    int day = 0, year = 0;
    TDateTime result = 0;
    // The pattern has two groups, so both indices exist after a match. TryEncodeDate refuses days
    // that the month lacks, such as February 30.
    if (!TryStrToInt(groups[1], day) || !TryStrToInt(groups[2], year) || !TryEncodeDate(year, month, day, result))
        return 0;
    return result;
}

TDateTime TDateConverter::ExpiryTextToDate(std::string_view expiryText, std::string_view regExp,
                                           std::optional<TDateTime> now) {
    std::vector<std::string> groups;
    int captures = 0;
    // The pattern comes from the caller; with fewer than two groups, groups[2] below would not
    // exist.
    if (!FirstMatch(regExp, expiryText, groups, captures) || captures < 2) return 0;
    int month = 0, year = 0;
    if (!TryStrToInt(groups[1], month) || !TryStrToInt(groups[2], year)) return 0;
    if (month < 1 || month > 12 || year < 0) return 0;
    // With now in 2026, 2026 / 100 * 100 is 2000 by integer division, so "25" becomes 2025. A year
    // of 100 or more stands as read.
    if (year < 100) year += DecodeDateTime(now ? *now : nv::Now()).Year / 100 * 100;
    TDateTime result = 0;
    return TryEncodeDate(year, month, 1, result) ? result : 0;
}

}  // namespace nv
