/*
 * Converts between HTML text and its plain form: characters to and from entities, and a start
 * tag's text to and from a name with parameter lines. Decoding scans for "&", cuts out the name
 * behind it and hands that to the single-entity decoder, which takes a leading "#" as a number and
 * looks up the rest in a table. The tag splitter drops quotes and surplus whitespace and the
 * builder puts quotes back, so the spelling of a tag may change on the way through both. The
 * functions keep no state between calls.
 */
#include "entries/core/HtmlMisc.h"

#include <cstdint>

#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

// Names are stored in lower case because DecodeHTMLEntity lowers the wanted name before it
// compares.
struct TEntity {
    const char* Name;
    char32_t Char;
};

// nbsp is a plain blank on purpose: the text is matched, not displayed.
constexpr TEntity kEntities[] = {
    {"lt", 0x3C},     {"gt", 0x3E},     {"nbsp", 0x20},   {"amp", 0x26},    {"quot", 0x22},   {"tilde", 0x7E},
    {"iexcl", 0xA1},  {"cent", 0xA2},   {"pound", 0xA3},  {"curren", 0xA4}, {"yen", 0xA5},    {"brvbar", 0xA6},
    {"sect", 0xA7},   {"uml", 0xA8},    {"copy", 0xA9},   {"ordf", 0xAA},   {"laquo", 0xAB},  {"not", 0xAC},
    {"shy", 0xAD},    {"reg", 0xAE},    {"macr", 0xAF},   {"deg", 0xB0},    {"plusmn", 0xB1}, {"sup2", 0xB2},
    {"sup3", 0xB3},   {"acute", 0xB4},  {"micro", 0xB5},  {"para", 0xB6},   {"middot", 0xB7}, {"cedil", 0xB8},
    {"sup1", 0xB9},   {"ordm", 0xBA},   {"raquo", 0xBB},  {"frac14", 0xBC}, {"frac12", 0xBD}, {"frac34", 0xBE},
    {"times", 0xD7},
};

bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leading blanks, a sign, then decimal digits or hexadecimal ones after x, X,
// $ or 0x. False for anything else or a value beyond 32 bits.
bool ParseEntityNumber(std::string_view s, int64_t& value) {
    // "x41" switches to base 16 at the "x" and gives 4 * 16 + 1 = 65; "65" stays in base 10 and
    // gives the same value.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && (s[i] == 'x' || s[i] == 'X' || s[i] == '$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or a base mark with no digit behind it is not a number.
    if (i >= s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        const int d = base == 16 ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
        if (d < 0) return false;
        v = v * base + d;
        // Testing after each digit keeps v below 2^32 before the next multiplication, so the
        // 64-bit product cannot overflow however many digits follow.
        if (v > 0xFFFFFFFFLL) return false;
    }
    value = negative ? -v : v;
    return true;
}

// The carriage return is left out because SplitTagText treats it differently: it is dropped
// without ending the item.
bool IsTagBlank(char c) {
    return c == '\t' || c == '\n' || c == ' ';
}

}  // namespace

// One pass over the input, so the "&" of an entity just written is not encoded again.
std::string EncodeHTMLEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string DecodeHTMLEntity(std::string_view name) {
    if (name.empty()) return {};
    if (name[0] == '#') {
        int64_t value = 0;
        // Surrogates and values beyond Unicode cannot be written as UTF-8.
        if (ParseEntityNumber(name.substr(1), value) && value >= 1 && value <= 0x10FFFF &&
            !(value >= 0xD800 && value <= 0xDFFF)) {
            std::string out;
            AppendUtf8(out, static_cast<char32_t>(value));
            return out;
        }
        return std::string(name);
    }
    const std::string lower = LowerCase(name);
    for (const TEntity& e : kEntities)
        if (lower == e.Name) {
            std::string out;
            AppendUtf8(out, e.Char);
            return out;
        }
    return "&" + std::string(name);
}

std::string DecodeHTMLEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '&') {
            out += s[i++];
            continue;
        }
        const size_t start = i + 1;
        size_t j = start;
        // The end of the text ends a name as the six ending characters do.
        enum { kSemicolon, kEnder, kGiveUp } end = kEnder;
        while (j < s.size()) {
            const auto c = static_cast<unsigned char>(s[j]);
            if (c == ';') {
                end = kSemicolon;
                break;
            }
            if (c == ' ' || c == '%' || c == '&' || c == '+' || c == '<' || c == '>') {
                end = kEnder;
                break;
            }
            if (c < 0x80) {
                // Control characters below 0x20 pass this test and become part of the name. Other
                // ASCII punctuation makes it ordinary text: "&lt=" stays as written.
                if (c >= 0x20 && !IsAsciiAlnum(c) && c != '#') {
                    end = kGiveUp;
                    break;
                }
                ++j;
                continue;
            }
            // Characters from U+0080 to U+00FF end the name; higher ones belong to it.
            size_t k = j;
            const char32_t cp = NextCodePoint(s, k);
            if (cp <= 0xFF) {
                end = kGiveUp;
                break;
            }
            // Steps over the whole character, not just its first byte.
            j = k;
        }
        const std::string_view name = s.substr(start, j - start);
        if (end == kSemicolon) {
            out += DecodeHTMLEntity(name);
            i = j + 1;
        } else if (end == kEnder && !name.empty()) {
            // "&copy 2" is decoded here and keeps its blank. A lone "&" before a blank has an
            // empty name and goes to the last branch.
            out += DecodeHTMLEntity(name);
            // The ending character is not consumed but read again, as text or as the next "&":
            // "&amp&lt;" gives "&<".
            i = j;
        } else {
            // No entity: the "&" and the name stay as written.
            out += '&';
            out.append(name);
            i = j;
        }
    }
    return out;
}

void SplitTagText(std::string_view text, std::string& name, TStringList& params) {
    name.clear();
    params.Clear();
    std::string_view s = text;
    if (s.size() > 1) {
        if (s.front() == '<') s.remove_prefix(1);
        if (!s.empty() && s.back() == '>') s.remove_suffix(1);
    }
    bool inDouble = false, inSingle = false, haveName = false;
    size_t segStart = 0;
    std::string item;
    // Appends the run from segStart up to i and restarts behind i, which drops the character at i
    // itself: a quote, a blank or a carriage return.
    auto take = [&](size_t i) {
        item.append(s.substr(segStart, i - segStart));
        segStart = i + 1;
    };
    // The first item that is not empty is the name, later ones are parameters. Runs of blanks
    // produce empty items, which are ignored.
    auto emit = [&] {
        if (item.empty()) return;
        if (!haveName) {
            name = item;
            haveName = true;
        } else {
            params.Add(item);
        }
        item.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool outside = !inDouble && !inSingle;
        if (outside && IsTagBlank(c)) {
            take(i);
            emit();
        } else if (outside && c == '\r') {
            // The item stays open; in a CR LF pair it is the line feed that ends it.
            take(i);
        } else if (c == '"' && !inSingle) {
            // A quote of one kind inside a value quoted with the other is ordinary text. Blanks
            // inside quotes do not end the item either, so href="x y" becomes the single line
            // href=x y.
            inDouble = !inDouble;
            take(i);
        } else if (c == '\'' && !inDouble) {
            inSingle = !inSingle;
            take(i);
        } else if (outside && c == '=') {
            // The "=" is kept and the whitespace behind it jumped over, since it would otherwise
            // end the item: "a= 1" gives "a=1". i stops one short of j because the loop advances
            // it.
            item.append(s.substr(segStart, i + 1 - segStart));
            size_t j = i + 1;
            while (j < s.size() && (IsTagBlank(s[j]) || s[j] == '\r')) ++j;
            segStart = j;
            i = j - 1;
        }
    }
    // The last item usually has no blank behind it to end it.
    if (segStart < s.size()) item.append(s.substr(segStart));
    emit();
}

std::string BuildTagText(std::string_view name, const TStringList& params) {
    std::string out = "<" + std::string(name);
    for (const std::string& line : params) {
        out += ' ';
        const size_t eq = line.find('=');
        // An attribute without a value is written bare.
        if (eq == std::string::npos) {
            out += line;
            continue;
        }
        // Only the first "=" separates name and value: in "href=a?b=c" the value is "a?b=c".
        const std::string_view value = std::string_view(line).substr(eq + 1);
        const char quote = value.find('"') != std::string_view::npos ? '\'' : '"';
        out.append(line, 0, eq);
        out += '=';
        out += quote;
        out.append(value);
        out += quote;
    }
    return out + ">";
}

}  // namespace nv
