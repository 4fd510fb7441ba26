/*
 * Converts between UTF-8 and Windows-1252 one character at a time. Bytes below 0x80 and from 0xA0
 * up equal their code points, so only the 32 in between need a table, which serves both
 * directions. Best-fit replacements come into play just on the way to bytes, so that way can lose
 * information.
 */
#include "base/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/Utf8.h"

namespace nv {

namespace {
// Code points of the bytes 0x80..0x9F.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct BestFit {
    char16_t cp;
    uint8_t byte;
};
// Must be sorted by code point, because ByteFor searches it by halves.
constexpr BestFit kBestFit[] = {
#include "base/CodePageBestFit.inc"
};

int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // The index gives the byte: U+20AC is entry 0 and becomes 0x80. The exact table goes before
    // the best-fit one.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    if (cp > 0xFFFF) return -1;
    auto it = std::lower_bound(std::begin(kBestFit), std::end(kBestFit), cp,
                               [](const BestFit& e, char32_t c) { return e.cp < c; });
    if (it != std::end(kBestFit) && it->cp == cp) return it->byte;
    return -1;
}
}  // namespace

std::string Utf8ToAnsi(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // NextCodePoint also moves i on behind the character it read.
        const int b = ByteFor(NextCodePoint(text, i));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string AnsiToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    size_t i = 0;
    while (i < bytes.size()) {
        // A run of ASCII is the same in both: copied whole.
        size_t run = i;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
        out.append(bytes.substr(i, run - i));
        if (run == bytes.size()) break;
        const auto c = static_cast<unsigned char>(bytes[run]);
        AppendUtf8(out, c < 0xA0 ? kHigh[c - 0x80] : c);
        i = run + 1;
    }
    return out;
}

std::string Utf8OrAnsiToUtf8(std::string_view bytes) {
    // Bytes that happen to form valid UTF-8 are taken as such, even if they were meant as
    // Windows-1252.
    return IsValidUtf8(bytes) ? std::string(bytes) : AnsiToUtf8(bytes);
}

}  // namespace nv
