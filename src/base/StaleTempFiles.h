// The temporary files that killed saves leave beside a database.
#pragma once

#include <ctime>
#include <string>

namespace nv {

// Removes what killed saves left beside a file (its link's target when it is
// a link): regular files of this user named "<name>.<8 hex digits>.tmp" or,
// left by libzip while it wrote such a file, "<name>.<8 hex digits>.tmp.<6
// letters or digits>", last written more than a minute before startedAt, so
// that a save running now keeps its own; and "<name>.<8 hex digits>.new",
// a complete save a kill caught while it was renamed in place, whenever no
// running save holds its lock. Never raises.
void RemoveStaleTempFiles(const std::string& fileName, time_t startedAt);

}  // namespace nv
