// Windows-1252, the "ANSI code page" of the stored formats.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// UTF-8 text to Windows-1252 bytes. Characters the code page lacks take
// the best-fit replacement (accented Latin letters lose their accent,
// full-width forms become ASCII), otherwise "?".
std::string Utf8ToAnsi(std::string_view text);
// Windows-1252 bytes to UTF-8 text (the five unassigned bytes map to the C1 controls).
std::string AnsiToUtf8(std::string_view bytes);
// Valid UTF-8 is kept; anything else is read as Windows-1252.
std::string Utf8OrAnsiToUtf8(std::string_view bytes);

}  // namespace nv
