// Child texts and dates of the elements of a foreign XML export.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace nv {

// The text of the first child element named exactly name; empty when there is none.
std::string GetChildText(const xmlNode* node, std::string_view name);
// GetChildText read as an ISO 8601 date-time (an offset taken off, so in
// UTC); 0 when there is no text or it is no such date.
TDateTime GetChildDate(const xmlNode* node, std::string_view name);

}  // namespace nv
