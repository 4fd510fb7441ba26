// The desktop's list of recently used documents: the freedesktop bookmark
// file "recently-used.xbel" in the user's data folder, which file choosers
// and other programs share. A file is added or refreshed with this program
// as one of its applications; every other bookmark and every other
// program's record is written back as it was read.
#pragma once

#include <string>

namespace nv {

// The bookmark file of the user's data folder (XDG_DATA_HOME).
std::string RecentDocumentsFile();

// Adds the local file to the bookmark file, or refreshes its entry, written
// atomically. A bookmark file that cannot be read as one is left untouched;
// false then, and when writing fails.
bool AddToRecentDocuments(const std::string& path, const std::string& bookmarkFile = RecentDocumentsFile());

}  // namespace nv
