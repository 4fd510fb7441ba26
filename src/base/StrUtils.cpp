/*
 * Cuts, compares, searches, replaces and converts short texts. Lower and Upper fold single ASCII
 * bytes, and the byte-wise comparisons and searches build on them; FindText in turn serves
 * ContainsText and StringReplace. AnsiSameText and AnsiUpperCase go through whole UTF-8 code
 * points and use a C.UTF-8 locale object that is made at first use and then kept. The integer and
 * floating-point parsers take the whole trimmed text or refuse it.
 */
#include "base/StrUtils.h"

#include <locale.h>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwctype>

#include "base/Utf8.h"

namespace nv {

namespace {
inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
inline char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline bool IsSpace(char c) {
    // As a signed char a UTF-8 byte such as 0xC3 would be negative and count as blank; the cast
    // makes it 195, so it is not trimmed.
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

std::string_view TrimView(std::string_view s) noexcept {
    // The kept range is [b, e). A text of blanks alone brings b up to e, which gives an empty
    // view. The result points into the caller's characters and is valid only as long as they are.
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}
std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}
std::string TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && IsSpace(s[b])) ++b;
    return std::string(s.substr(b));
}
std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && IsSpace(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Lower(c);
    return r;
}
std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Upper(c);
    return r;
}

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Letters are compared in lower case and as unsigned bytes, so '_' (95) sorts before 'A'
        // (taken as 97), and UTF-8 lead bytes sort after ASCII.
        const auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When the common part is equal the shorter text comes first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}
bool AnsiSameText(std::string_view a, std::string_view b) {
    if (SameText(a, b)) return true;
    // Full Unicode case tables come with the C.UTF-8 locale; without it only A-Z fold.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!utf8) return false;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = NextCodePoint(a, i), y = NextCodePoint(b, j);
        // Equal code points skip the table lookups. Byte lengths are not compared beforehand,
        // because the two cases of a letter can differ in length: U+023A takes two bytes, its
        // lower case U+2C65 three.
        if (x != y && towlower_l(static_cast<wint_t>(x), utf8) != towlower_l(static_cast<wint_t>(y), utf8))
            return false;
    }
    // Both texts must end together; "ab" against "abc" leaves j short of its end.
    return i == a.size() && j == b.size();
}
std::string AnsiUpperCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    for (size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        if (byte < 0x80) {
            out += Upper(s[i++]);
            continue;
        }
        const size_t start = i;
        const char32_t cp = NextCodePoint(s, i);
        // U+FFFD stands for bytes that cannot be decoded, but a text may also hold a real one,
        // stored as EF BF BD. The bytes consumed tell the two apart.
        const bool invalid = cp == 0xFFFD && s.substr(start, i - start) != "\xEF\xBF\xBD";
        if (invalid || !utf8)
            out.append(s.substr(start, i - start));
        else
            AppendUtf8(out, static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8)));
    }
    return out;
}
bool AsciiUpperCaseInPlace(char* s, size_t n) {
    // Eight bytes at a time: for bytes below 0x80 no sum carries into the
    // next byte, so the top bit of each byte tells its range.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kTops = kOnes * 0x80;
    // This first pass only reads: a top bit set in some byte survives the OR, so one test decides
    // before anything is written.
    uint64_t any = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, 8);
        any |= w;
    }
    for (size_t k = i; k < n; ++k) any |= static_cast<unsigned char>(s[k]);
    if (any & kTops) return false;
    for (i = 0; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, 8);
        // For 'a' (0x61) adding 0x1F gives 0x80, top bit set, while pastZ adds 5 and gives 0x66,
        // top bit clear. The mask 0x80 shifted right by two is 0x20, and 0x61 ^ 0x20 is 0x41, 'A'.
        // For '{' (0x7B) pastZ reaches 0x80, so the byte stays.
        const uint64_t fromA = w + kOnes * (0x80 - 'a');      // top bit: >= 'a'
        const uint64_t pastZ = w + kOnes * (0x80 - 'z' - 1);  // top bit: > 'z'
        w ^= ((fromA & ~pastZ) & kTops) >> 2;                 // 0x20 off the letters
        std::memcpy(s + i, &w, 8);
    }
    for (; i < n; ++i) s[i] = Upper(s[i]);
    return true;
}
bool StartsText(std::string_view prefix, std::string_view s) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}
bool EndsText(std::string_view suffix, std::string_view s) {
    // The size test must come first: the subtraction would wrap round for a longer suffix, and
    // substr would throw.
    return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

size_t FindText(std::string_view s, std::string_view sub, size_t from) {
    // An empty sub is found at from itself, the end of s included.
    if (sub.empty()) return from <= s.size() ? from : std::string_view::npos;
    if (s.size() < sub.size()) return std::string_view::npos;
    const char first = Lower(sub[0]);
    for (size_t i = from; i + sub.size() <= s.size(); ++i) {
        if (Lower(s[i]) != first) continue;
        size_t k = 1;
        while (k < sub.size() && Lower(s[i + k]) == Lower(sub[k])) ++k;
        if (k == sub.size()) return i;
    }
    return std::string_view::npos;
}
bool ContainsText(std::string_view s, std::string_view sub) {
    return FindText(s, sub) != std::string_view::npos;
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags) {
    // An empty pattern would match without moving pos forward, so the loop below would not end.
    if (oldPattern.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = (flags & rfIgnoreCase) ? FindText(s, oldPattern, pos) : s.find(oldPattern, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(newPattern);
        // The search goes on behind the match, so the replacement is not searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        pos = hit + oldPattern.size();
        if (!(flags & rfReplaceAll)) break;
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> SplitString(std::string_view s, char delimiter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t p = s.find(delimiter, start);
        // Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
        // part.
        parts.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return parts;
}

std::string IntToStr(int64_t v) {
    return std::to_string(v);
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
    std::string t = Trim(s);
    if (t.empty()) return def;
    const char* b = t.data();
    const char* e = b + t.size();
    if (*b == '+') ++b;
    int64_t v = 0;
    int base = 10;
    // Reading *b is valid even after a lone "+", since t ends with a NUL. A bare "0x" fails the
    // length test below, is read as decimal, stops at the x and gives def.
    if (*b == '$') {
        base = 16;
        ++b;
    } else if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        base = 16;
        b += 2;
    }
    auto r = std::from_chars(b, e, v, base);
    // Leftover characters, as in "12b", or a value outside 64 bits refuse the text as a whole.
    if (r.ec != std::errc() || r.ptr != e) return def;
    return v;
}

int StrToIntDef(std::string_view s, int def) {
    const int64_t v = StrToInt64Def(s, static_cast<int64_t>(def));
    // "3000000000" fits 64 bits but not an int, so it gives def instead of a cut value.
    if (v < INT32_MIN || v > INT32_MAX) return def;
    return static_cast<int>(v);
}

bool TryStrToInt(std::string_view s, int& out) {
    // Two different defaults reveal a failed parse: bad text gives 0 and 1, while "0" gives 0
    // twice. out is written only on success.
    const int64_t a = StrToInt64Def(s, 0), b = StrToInt64Def(s, 1);
    if (a != b || a < INT32_MIN || a > INT32_MAX) return false;
    out = static_cast<int>(a);
    return true;
}

std::string IntToHex(uint64_t v, int digits) {
    char buf[32];
    // digits is a minimum width: 0x1A5 gives "1A5" for 2 and "0001A5" for 6.
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(v));
    return buf;
}

std::string BytesToHex(const void* data, size_t n, bool upper) {
    static const char* lo = "0123456789abcdef";
    static const char* up = "0123456789ABCDEF";
    const char* digits = upper ? up : lo;
    std::string out(n * 2, '0');
    auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[p[i] >> 4];
        out[2 * i + 1] = digits[p[i] & 15];
    }
    return out;
}

std::string Format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The measuring call uses up ap, so the second pass needs a copy taken before it.
    va_list ap2;
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The extra byte is for the closing NUL, which lands on the string's own terminator. A failed
    // measurement leaves the text empty.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, ap2);
    va_end(ap2);
    return out;
}

std::string FloatToStrSep(double v, char decimalSeparator) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    // "1e-07" -> "1E-7", "1e+20" -> "1E20"
    const size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        bool neg = false;
        size_t i = 0;
        // The sign is kept only when negative and leading zeros go, but one digit always stays:
        // "1.5e+20" becomes "1.5E20".
        if (i < ex.size() && (ex[i] == '+' || ex[i] == '-')) neg = ex[i++] == '-';
        while (i + 1 < ex.size() && ex[i] == '0') ++i;
        s = mant + "E" + (neg ? "-" : "") + ex.substr(i);
    }
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

bool TryStrToFloatAny(std::string_view text, double& out) {
    std::string s = Trim(text);
    if (s.empty()) return false;
    for (char& c : s)
        if (c == ',') c = '.';
    const char* b = s.data();
    if (*b == '+') ++b;
    // With both separators, "1,234.5" has become "1.234.5"; parsing stops at the second point and
    // the text is refused. from_chars takes no plus sign, hence the skip above.
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

double StrToFloatDefAny(std::string_view s, double def) {
    double v;
    // "1.5x" leaves 1.5 in v although it is refused, so v counts only when the call returns true.
    return TryStrToFloatAny(s, v) ? v : def;
}

}  // namespace nv
