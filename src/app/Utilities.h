// Small file, folder and version routines of the main program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace nv {

// The user's private temporary folder with a trailing separator.
std::string GetSystemTempPath();
// A new, empty file "nv<hex>.tmp", created exclusively with mode 0600 in the
// temporary folder or in the given one; empty when none can be created.
std::string CreateTempFileName();
std::string CreateTempFileNameIn(const std::string& folder);
// A folder of secrets (settings, key store) and what it holds directly: ours
// only, links left alone, folders to 0700 and files to 0600 where anyone
// else had rights.
void TightenPrivateModes(const std::string& folder);

// Every %NAME% replaced by the environment variable's value; a name that is
// not set stays as written.
std::string ExpandEnvVars(std::string_view text);

// Size of the first regular file that matches the path or pattern; 0 when none.
int64_t FileSizeOf(const std::string& pattern);
// Last-write time (local) of the first file or folder that matches; 0 when none.
TDateTime GetFileTimeStamp(const std::string& pattern);
// A file-manager window on the file's folder with the file selected; false
// when the path cannot be resolved or the desktop refuses.
bool ShowFileInExplorer(const std::string& path);

// "%d.%d.%d" of the program's version.
std::string GetProgramVersionText();
// Negative, 0 or positive as version a is lower than, equal to or higher
// than b. Dotted decimal parts compared from the left; a missing part counts
// as 0 ("16.1" is 16.1.0), a part that is no number as 0.
int CompareVersions(std::string_view a, std::string_view b);

// The open local database's file name without extension, else "My Passwords".
std::string GetCurrentDatabaseName();

}  // namespace nv
