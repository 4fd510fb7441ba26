// Values the foreign-format importers read and give alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace nv {

// The auto-complete sequence of an imported login.
inline constexpr const char* kLoginSequence = "<USER><TAB><PASS><ENTER>";

// The message of an import whose document lacks the element it is built on.
inline constexpr const char* kInvalidDataText = "The data is invalid.";

// The count digits at from as a number; false when one is no digit or the
// text is shorter.
bool ReadDigits(std::string_view text, size_t from, size_t count, int& value);

// Year, month, day, hour, minute and second at the positions of
// "yyyy-mm-ddThh:nn:ss"; the characters between them and anything after are
// not looked at. 0 when the digits name no date and time.
TDateTime ParseImportISODateTime(std::string_view text);

// The lines of a text, split at CR LF, LF or CR; a last line break ends the
// last line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace nv
