// The text of an import source as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// Without a code page: a byte-order mark of UTF-8, UTF-16 LE or UTF-16 BE
// selects that encoding (the mark is dropped); without one the bytes are
// UTF-8 when they are valid UTF-8, else Windows-1252. A code page ("UTF-8",
// "UTF-16LE", "UTF-16BE", "CP1252", or any name iconv knows) fixes the
// encoding; a mark of it is dropped all the same. Invalid sequences become
// U+FFFD, or with strict raise EEncodingError.
std::string DecodeImportText(std::string_view bytes, std::string_view codePage = {}, bool strict = false);

}  // namespace nv
