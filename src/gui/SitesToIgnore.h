// The sites for which browser filling is not offered, and the address masks
// that put a site on that list.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TPassFile;
class TStringList;

// The list in use for the open database db: the settings container's
// SitesToIgnoreStatic while a database of the enterprise server is open,
// else the database's own list; null without a database (or without a
// settings container).
const TStringList* SitesToIgnoreList(const TPassFile* db);
// The address matches a line of the list in use: the same address (SameURL),
// or, for a line holding "*", the line as a mask. False without a database.
bool IsSiteIgnored(const TPassFile* db, std::string_view url);
// "*" + host part + "*": scheme and "www." dropped, cut before "#&/;?".
std::string MakeURLMask(std::string_view url);
// Cut before the first "#", "&", ";" or "?".
std::string StripURLParameters(std::string_view url);
// The text after the last "/", or all of it.
std::string ExtractLastPathSegment(std::string_view url);

}  // namespace nv
