/*
 * Turns the bytes of an import source into UTF-8. DecodeImportText maps a given code page name to
 * one of a few encodings, and that name wins over a byte-order mark. Without a name the mark
 * decides, and without either the bytes are tested as UTF-8 before the ANSI fallback. UTF-8 and
 * UTF-16 are decoded here, while a name that is not recognised goes to iconv.
 */
#include "exchange/core/TextDecoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

enum class TEncoding { Auto, Utf8, Utf16LE, Utf16BE, Ansi, Iconv };

// Compares the name without case, hyphens, underscores and blanks, so "utf-16_le" becomes
// "UTF16LE". A name made up of such separators alone counts as no name and gives Auto.
TEncoding EncodingOfName(std::string_view codePage) {
    std::string name;
    for (char c : codePage)
        if (c != '-' && c != '_' && c != ' ') name.push_back(c);
    name = UpperCase(name);
    if (name.empty()) return TEncoding::Auto;
    if (name == "UTF8") return TEncoding::Utf8;
    if (name == "UTF16LE" || name == "UTF16" || name == "UNICODE") return TEncoding::Utf16LE;
    if (name == "UTF16BE") return TEncoding::Utf16BE;
    if (name == "CP1252" || name == "WINDOWS1252" || name == "ANSI" || name == "1252") return TEncoding::Ansi;
    return TEncoding::Iconv;
}

// The encoding the byte-order mark names, and its length; Auto without one.
TEncoding EncodingOfMark(std::string_view bytes, size_t& markLength) {
    // Set before the tests so that the caller can rely on 0 when Auto is returned.
    markLength = 0;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        markLength = 3;
        return TEncoding::Utf8;
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
        markLength = 2;
        return TEncoding::Utf16LE;
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
        markLength = 2;
        return TEncoding::Utf16BE;
    }
    return TEncoding::Auto;
}

// Valid input is copied as it is. The slow path has no step in its loop header, so it relies on
// NextCodePoint to advance pos.
std::string DecodeUtf8(std::string_view bytes, bool strict) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    if (strict) throw EEncodingError();
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();) AppendUtf8(out, NextCodePoint(bytes, pos));
    return out;
}

// Builds the units byte by byte, independent of the machine's byte order: 41 00 in little-endian
// gives (0x00 << 8) | 0x41, the letter A. An odd last byte forms no unit; it is refused in strict
// mode and otherwise becomes a final U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian, bool strict) {
    if (strict && bytes.size() % 2 != 0) throw EEncodingError();
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    if (strict) {
        // A high surrogate followed by a low one is skipped as a pair. A surrogate reached in any
        // other way, such as a high one at the end, has no partner and is refused.
        for (size_t i = 0; i < units.size(); ++i) {
            const char16_t u = units[i];
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
                ++i;
            else if (u >= 0xD800 && u <= 0xDFFF)
                throw EEncodingError();
        }
    }
    std::string out = Utf16ToUtf8(units);
    SecureZero(units.data(), units.size() * sizeof(char16_t));
    if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
    return out;
}

// Works through the input with iconv, growing the output when it is full and replacing one byte at
// a time where the input cannot be converted.
std::string DecodeIconv(std::string_view bytes, std::string_view codePage, bool strict) {
    const std::string name(codePage);
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw EEncodingError(Format("Unknown code page \"%s\".", name.c_str()));
    // Four output bytes for one input byte plus a reserve, so 10 bytes start with room for 56. The
    // buffer is cut to the written length at the end.
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* put = out.data();
    size_t outLeft = out.size();
    bool failed = false;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &put, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            // Resizing may move the storage, so put is kept as an offset and rebuilt afterwards.
            const size_t used = static_cast<size_t>(put - out.data());
            out.resize(out.size() * 2);
            put = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL (cut short): one byte replaced, then on.
        if (strict) {
            failed = true;
            break;
        }
        // The replacement character takes three bytes, and iconv may have stopped with less room
        // than that.
        if (outLeft < 3) {
            const size_t used = static_cast<size_t>(put - out.data());
            out.resize(out.size() + 16);
            put = out.data() + used;
            outLeft = out.size() - used;
        }
        std::memcpy(put, "\xEF\xBF\xBD", 3);
        put += 3;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(static_cast<size_t>(put - out.data()));
    // Tested after iconv_close so that the descriptor is released before the exception leaves; the
    // text converted so far is wiped first.
    if (failed) {
        SecureClear(out);
        throw EEncodingError();
    }
    return out;
}

}  // namespace

std::string DecodeImportText(std::string_view bytes, std::string_view codePage, bool strict) {
    TEncoding encoding = EncodingOfName(codePage);
    size_t markLength = 0;
    const TEncoding marked = EncodingOfMark(bytes, markLength);
    if (encoding == TEncoding::Auto) {
        encoding = marked;
        // For example, "caf" followed by the single byte E9 is not valid UTF-8 and is therefore
        // read as ANSI text.
        if (encoding == TEncoding::Auto) return IsValidUtf8(bytes) ? std::string(bytes) : AnsiToUtf8(bytes);
    }
    // A mark of the encoding itself is no text.
    if (marked == encoding) bytes.remove_prefix(markLength);
    switch (encoding) {
        case TEncoding::Utf8: return DecodeUtf8(bytes, strict);
        case TEncoding::Utf16LE: return DecodeUtf16(bytes, false, strict);
        case TEncoding::Utf16BE: return DecodeUtf16(bytes, true, strict);
        case TEncoding::Ansi: return AnsiToUtf8(bytes);
        case TEncoding::Iconv: return DecodeIconv(bytes, codePage, strict);
        // Not reached with Auto, which has been replaced or returned above; the case completes the
        // switch.
        case TEncoding::Auto: break;
    }
    return std::string(bytes);
}

}  // namespace nv
