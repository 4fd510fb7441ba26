// Texts that the printed report and the export reports share: folder names
// and paths of an entry list, row labels with their colon, and the display
// texts of an entry's auto-complete method.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TInfo2Item;
class TInfo2Items;

// The text trimmed of blanks at both ends, with ":" appended unless it is
// empty or already ends with ":".
std::string EnsureTrailingColon(std::string_view text);

// The ID of the list's folder; the database's name for the top level or a
// list without a folder.
std::string GetFolderName(const TInfo2Items& items);
// The database's name followed by the folders from the top down to this
// list's, each after a "\"; the database's name alone for the top level.
std::string GetFolderPath(const TInfo2Items& items);

// The name of the auto-complete method the entry uses (its own, or the
// program's default for acDefault); empty for an unknown method.
std::string GetAutoCompleteMethodText(const TInfo2Item& item);

}  // namespace nv
