// The CSV sources of a fixed layout that give entries directly: Custom 1,
// Custom 2 and the Mateso export, each with folders from a folder column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace nv {

class TInfo2Items;

// The next line from position (0-based, moved behind it): up to the next
// line break (CR LF unless given), or the rest of the text when none
// follows. Empty at the end.
std::string ReadCRLFLine(std::string_view text, size_t& position, std::string_view lineBreak = "\r\n");

// The sub-entries of the folder of that name in the list (ASCII case
// ignored), a new folder when the list has none; the list itself for an
// empty name. Entries of that name are no folders and are passed over.
TInfo2Items& FindOrAddFolder(TInfo2Items& items, std::string_view name, TDateTime created);
// The same for every level of a path of names separated by ">>" (blanks
// around a name and empty names ignored).
TInfo2Items& FindOrAddFolderPath(TInfo2Items& items, std::string_view path, TDateTime created);

// The trimmed field of the column whose header is the name (ASCII case
// ignored), or the default when no header has it. Raises EListError when
// the record lacks that column.
std::string ColumnByHeader(const std::vector<std::string>& headers, const std::vector<std::string>& fields,
                           std::string_view name, std::string_view defaultValue);

}  // namespace nv
