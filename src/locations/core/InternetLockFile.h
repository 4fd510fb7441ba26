// The lock file ".flg" beside a database on an FTP or SFTP server: three
// lines "Date=", "IP=", "HDD=" whose values are stored with the string
// cipher, telling which computer opened the database last.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace nv {

// Who this computer is: its IPv4 addresses joined by " / " and its volume serial.
struct TLockIdentity {
    std::string IP;
    std::string HDD;
};

struct TLockFileInfo {
    std::string Date;
    std::string IP;
    std::string HDD;
};

// The path with its extension replaced by ".flg" ("a/db.pswe" gives "a/db.flg").
std::string LockFileName(std::string_view path);

// The text of a lock file for this computer at the given time.
std::string BuildLockFile(const TLockIdentity& me, TDateTime now);
// Writes it, replacing the file; false when that fails.
[[nodiscard]] bool WriteLockFile(const std::string& path, const TLockIdentity& me, TDateTime now);
// Reads a lock file's values (missing lines read as empty). Raises when the
// file cannot be read.
TLockFileInfo ReadLockFile(const std::string& path);
TLockFileInfo ParseLockFile(std::string_view text);
// The lock file is this computer's: both values equal, exactly.
bool IsOwnLockFile(const TLockFileInfo& info, const TLockIdentity& me);

}  // namespace nv
