// Path texts with "/" as the separator, in the manner of the class library's
// file-name routines, and two folder queries.
#pragma once

#include <string>
#include <string_view>

namespace nv {

constexpr char PathDelim = '/';

// The part after the last "/".
std::string ExtractFileName(std::string_view path);
// The folder part with its trailing "/"; empty when the path has no "/".
std::string ExtractFilePath(std::string_view path);
// The folder part without trailing "/" ("/" for a file in the root).
std::string ExtractFileDir(std::string_view path);
// The extension with its dot, of the file-name part; empty when none.
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// Joins a folder and a relative name with exactly one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);

bool DirectoryExists(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path, unsigned mode = 0700);

}  // namespace nv
