// CSV of any layout: records split with the user's delimiter and text
// qualifier, source columns assigned to eleven entry values. Also the record
// reading that the fixed-layout CSV sources share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/core/ImportOptions.h"

namespace nv {

// The target values a source column can be assigned to, in the mapping's order.
enum TCsvTarget : int {
    ctDescription = 0,
    ctImportance,
    ctPassword,
    ctLastModified,
    ctExpiryDate,
    ctUserName,
    ctURL,
    ctComments,
    ctCategory,
    ctTags,
    ctAuthor,
};
inline constexpr int kCsvTargetCount = 11;

// The next record from position (0-based, moved behind it): up to a line
// feed outside the quote character ('\0': none), less a CR before it, or to
// the end of the text. Empty at or behind the end.
std::string ReadCSVRecord(std::string_view text, size_t& position, char quoteChar);

// The text of a source whose encoding its byte-order mark names, else UTF-8
// (or the options' code page). Raises EEncodingError for bytes the encoding
// does not allow.
std::string DecodeMarkedOrUtf8(std::string_view bytes, const TImportOptions& options);

// The fields of the file's first record, split at the delimiter outside
// quotes: the source columns to choose from. Its text is UTF-8, else Windows-1252.
std::vector<std::string> ReadCSVSourceFields(std::string_view bytes, char delimiter, char quoteChar);

// Target i takes source column i, for every i that both have.
void AutoAssignColumns(TCsvMapping& mapping, int sourceCount);

}  // namespace nv
