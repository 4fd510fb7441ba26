/*
 * Cuts and joins path text without touching the disk, except for DirectoryExists and
 * ForceDirectories, which query or change the file system.
 */
#include "base/FilePaths.h"

#include <sys/stat.h>

#include <cerrno>

namespace nv {

std::string ExtractFileName(std::string_view path) {
    const size_t p = path.rfind(PathDelim);
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string ExtractFilePath(std::string_view path) {
    const size_t p = path.rfind(PathDelim);
    return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view path) {
    const size_t p = path.rfind(PathDelim);
    if (p == std::string_view::npos) return {};
    return p == 0 ? std::string(1, PathDelim) : std::string(path.substr(0, p));
}

std::string ExtractFileExt(std::string_view path) {
    const std::string name = ExtractFileName(path);
    // A leading dot counts, so .profile is all extension; with several dots the last one decides.
    const size_t p = name.rfind('.');
    return p == std::string::npos ? std::string() : name.substr(p);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const size_t slash = path.rfind(PathDelim);
    const size_t dot = path.rfind('.');
    // The dot must come after the last slash: a.d/file has no extension, so ext is simply
    // appended.
    const bool hasExt = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExt ? path.substr(0, dot) : path) + std::string(ext);
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string s(path);
    if (s.empty() || s.back() != PathDelim) s += PathDelim;
    return s;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    std::string s(path);
    while (s.size() > 1 && s.back() == PathDelim) s.pop_back();
    return s;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    // An empty folder returns name as it is, leading "/" included; otherwise leading slashes are
    // stripped, so an absolute name ends up below folder.
    if (folder.empty()) return std::string(name);
    while (!name.empty() && name.front() == PathDelim) name.remove_prefix(1);
    return IncludeTrailingPathDelimiter(folder) + std::string(name);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    const std::string p = ExcludeTrailingPathDelimiter(path);
    if (DirectoryExists(p)) return true;
    // Parents are made first, as mkdir creates one level. The recursion ends at an existing
    // folder, at the empty parent of a relative path, or at "/", whose parent is itself.
    const std::string parent = ExtractFileDir(p);
    if (!parent.empty() && parent != p && !ForceDirectories(parent, mode)) return false;
    // Another process may create the folder after the check above; EEXIST still counts as success
    // if a folder stands there.
    return ::mkdir(p.c_str(), mode) == 0 || (errno == EEXIST && DirectoryExists(p));
}

}  // namespace nv
