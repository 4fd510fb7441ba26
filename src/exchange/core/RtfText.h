// The plain text of a rich-text (RTF) document.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// The visible text of an RTF document as UTF-8, its lines separated by
// CR LF (the paragraph mark that ends the document adds no empty line).
// Control words other than the breaks, tabs, special characters and
// Unicode escapes are dropped with their parameters; destinations such as
// the font and colour tables, pictures and "\*" groups are left out.
// Hex escapes are read in the document's ANSI code page (Windows-1252).
// Text that is no RTF at all is returned as it stands.
std::string RtfToPlainText(std::string_view rtf);

}  // namespace nv
