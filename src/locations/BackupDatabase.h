// Dated backups of a database file to its own backup targets: a local
// folder, an internet server (through its profile, without the lock file)
// or both. Every backup gets a new name; none is replaced or rotated.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "database/model/PassFile.h"

namespace nv {

// "YYYY-MM-DD_HH-NN-SS_" and the database's file name.
std::string BackupFileName(const std::string& databaseFile, TDateTime now);

// Copies the database's file on disk (fileName: its display name or local
// file name; out: the backup's file name) to the targets of its settings.
// True when every target received the copy; then LastBackup is now. A
// database without a usable target fails. result: the places written to
// (no credentials), or the reason of the failure; plain FTP targets add a
// warning line. silent: no policy message and no transfer window.
[[nodiscard]] bool CreateDatabaseBackup(TPassFile& db, std::string& result, std::string& fileName, bool silent);

}  // namespace nv
