// The text export of 1Password: "key=value" lines, each entry starting with
// a "uuid=" line.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TInfo2Items;

// Appends one entry per "uuid=" line to list; lineNumber follows the line
// being read (1-based). Raises EAbort for a value line before the first
// entry; the entries read before stay.
void ReadOnePasswordLines(const std::vector<std::string>& lines, TInfo2Items& list, int& lineNumber);

}  // namespace nv
