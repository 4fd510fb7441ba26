/*
 * Checks UTF-8 and converts between it and UTF-16. ValidSequenceLength alone judges what is valid
 * beyond plain ASCII, so the strict check and the lenient decoding agree. Utf8ToUtf16 and
 * Utf16Length both step through NextCodePoint, which keeps the counted length equal to the
 * converted one. Malformed input makes only DecodeUtf8Strict raise; the conversions put U+FFFD in
 * its place.
 */
#include "base/Utf8.h"

#include <cstring>

#include "base/Exceptions.h"

namespace nv {

namespace {
// Length of the valid sequence at pos, or 0 when it is not valid.
size_t ValidSequenceLength(std::string_view s, size_t pos, char32_t* out) {
    // pos must lie inside s. out is written only when the sequence is valid.
    const auto b0 = static_cast<uint8_t>(s[pos]);
    if (b0 < 0x80) {
        if (out) *out = b0;
        return 1;
    }
    size_t len;
    char32_t cp;
    // C0 and C1 could only start overlong forms and F5 upwards only code points above U+10FFFF, so
    // no branch takes them.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (pos + len > s.size()) return 0;
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<uint8_t>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses a value that a shorter sequence could hold: E0 80 AF gives 0x2F, below 0x800. F4 90
    // 80 80 gives 0x110000, past the last code point.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    if (out) *out = cp;
    return len;
}
}  // namespace

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Fast path for ASCII runs, eight bytes at a time.
        while (i + 8 <= s.size()) {
            uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter. On a hit, the code below goes on from i by single steps.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= s.size()) break;
        if (static_cast<uint8_t>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t n = ValidSequenceLength(s, i, nullptr);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string DecodeUtf8Strict(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) throw EEncodingError();
    return std::string(bytes);
}

char32_t NextCodePoint(std::string_view s, size_t& pos) {
    char32_t cp = 0xFFFD;
    const size_t n = ValidSequenceLength(s, pos, &cp);
    if (n == 0) {
        // Moving one byte on lets callers' loops end and keeps the valid text that follows: E2 82
        // 41 gives U+FFFD twice, then "A".
        ++pos;
        return 0xFFFD;
    }
    pos += n;
    return cp;
}

// Does not check cp: surrogates and values above U+10FFFF must be replaced by the caller, as
// Utf16ToUtf8 does for lone surrogates.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then twice 6 bits.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for the whole result, since no byte yields more than one unit.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char32_t cp = NextCodePoint(s, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its lower ten,
            // 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            // Skips the low half, which the pair has used up.
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A half without its partner has no valid UTF-8 form.
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

size_t Utf16Length(std::string_view s) {
    size_t n = 0, i = 0;
    while (i < s.size()) n += NextCodePoint(s, i) >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace nv
