// UTF-8 and UTF-16 conversions. Strict decoding refuses overlong forms,
// surrogates and code points above U+10FFFF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

bool IsValidUtf8(std::string_view bytes);
// Returns the bytes unchanged when they are valid UTF-8, else raises EEncodingError.
std::string DecodeUtf8Strict(std::string_view bytes);

// Decodes one code point at pos (advancing it); invalid sequences yield U+FFFD and advance one byte.
char32_t NextCodePoint(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

// Number of UTF-16 code units the text takes (the length a Windows string would have).
size_t Utf16Length(std::string_view s);

}  // namespace nv
