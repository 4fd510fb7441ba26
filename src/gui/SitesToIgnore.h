// The sites for which browser filling is not offered, and the address masks
// that put a site on that list.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TStringList;

// The list in use: the settings container's SitesToIgnoreStatic while a
// database of the enterprise server is open, else the open database's own
// list; null without an open database (or without a settings container).
const TStringList* SitesToIgnoreList();
// The address matches a line of the list in use: the same address (SameURL),
// or, for a line holding "*", the line as a mask. False without an open database.
bool IsSiteIgnored(std::string_view url);
// "*" + host part + "*": scheme and "www." dropped, cut before "#&/;?".
std::string MakeURLMask(std::string_view url);
// Cut before the first "#", "&", ";" or "?".
std::string StripURLParameters(std::string_view url);
// The text after the last "/", or all of it.
std::string ExtractLastPathSegment(std::string_view url);

}  // namespace nv
