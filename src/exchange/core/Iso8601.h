// ISO 8601 date-times as foreign exports write them, read into UTC.
#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace nv {

// Accepts a date (yyyy-mm-dd or yyyymmdd), optionally followed by "T" or a
// blank and a time hh:mm[:ss[.fraction]] (or hhmm[ss]), optionally followed
// by "Z" or an offset +hh, +hhmm, +hh:mm (or with "-"). An offset is taken
// off, so the result is in UTC; a time without one is taken as UTC.
// Blanks around the text are ignored. False for anything else.
[[nodiscard]] bool TryIso8601ToDateTime(std::string_view text, TDateTime& out);

}  // namespace nv
