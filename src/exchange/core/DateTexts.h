// Date texts of CSV sources read with the import's date patterns, never with
// the process locale.
#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace nv {

struct TImportOptions;

// The text read with the first of the options' date patterns that takes it
// (a time may follow the date). ISO 8601 with "T" and an optional "Z" or
// offset is taken as well; such a time in universal time becomes local time.
[[nodiscard]] bool TryReadDateText(std::string_view text, const TImportOptions& options, TDateTime& out);

}  // namespace nv
