/*
 * Puts attachment bytes on disk and clears the opened copies away again. New files go through
 * WriteNewPrivateFile, which reduces the name, finds a free one and creates it exclusively;
 * WriteFileReplacing builds on it and renames the result over the target. AttachmentTempFolder
 * prepares the folder that WipeAttachmentTempFolder later empties, and both spell out the same
 * path, so a change to one must be made in the other.
 */
#include "entries/core/AttachmentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/crypto/Cipher.h"

namespace nv {

namespace {

[[noreturn]] void RaiseErrno(const std::string& what, int code) {
    throw Exception(what + ": " + SysErrorMessage(code));
}

// A single write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
// offset 4 with 6 left. An interrupted call is simply repeated. The descriptor is closed here, so
// callers must not use it afterwards.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close may change errno.
            const int code = errno;
            ::close(fd);
            RaiseErrno(path, code);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) RaiseErrno(path, errno);
}

// Splits at the last dot, which stays with the extension: "a.tar.gz" gives "a.tar" and ".gz". A
// name whose only dot comes first, such as ".profile", has no extension.
std::pair<std::string, std::string> SplitExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {name, {}};
    return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

std::string SafeAttachmentName(std::string_view storedName) {
    const size_t cut = storedName.find_last_of("/\\");
    if (cut != std::string_view::npos) storedName.remove_prefix(cut + 1);
    std::string name;
    size_t pos = 0;
    while (pos < storedName.size()) {
        const size_t start = pos;
        const char32_t cp = NextCodePoint(storedName, pos);
        // Drops control characters and U+FFFD; the bytes of the rest are copied unchanged.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0xFFFD) continue;
        name.append(storedName.substr(start, pos - start));
    }
    name = Trim(name);
    // Tested after filtering and trimming, since those steps can leave nothing, as does a stored
    // name ending in a slash.
    if (name.empty() || name == "." || name == "..") return "attachment";
    return name;
}

std::string AttachmentTempFolder() {
    const std::string temp = JoinPath(ConfigFolder, "Temp");
    const std::string folder = JoinPath(temp, "attachments");
    std::error_code ec;
    std::filesystem::create_directories(temp, ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) RaiseErrno(folder, errno);
    struct stat st {};
    // lstat looks at a link itself, so a link to a directory fails the directory test below.
    if (::lstat(folder.c_str(), &st) != 0) RaiseErrno(folder, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw Exception(folder + ": not a private folder of this user");
    // An existing folder with mode 0755, say, is tightened to 0700 and then used.
    if ((st.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) RaiseErrno(folder, errno);
    return folder;
}

std::string WriteNewPrivateFile(const std::string& folder, std::string_view name, std::string_view bytes) {
    const std::string safe = SafeAttachmentName(name);
    const auto [stem, ext] = SplitExtension(safe);
    // Tries "a.txt", then "a (2).txt" up to "a (999).txt". O_EXCL makes the check and the creation
    // one step, and an error other than a taken name ends the search.
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = n == 1 ? safe : Format("%s (%d)%s", stem.c_str(), n, ext.c_str());
        const std::string path = JoinPath(folder, candidate);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            RaiseErrno(path, errno);
        }
        WriteAll(fd, bytes, path);
        return path;
    }
    throw Exception(JoinPath(folder, safe) + ": no free file name");
}

void WriteFileReplacing(const std::string& target, std::string_view bytes) {
    const std::string folder = ExtractFilePath(target);
    // The temporary file lies in the target's folder because rename cannot cross file systems.
    const std::string temp = WriteNewPrivateFile(folder.empty() ? "." : folder, ".nv-" + ExtractFileName(target) + ".tmp", bytes);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        RaiseErrno(target, code);
    }
}

void WipeAttachmentTempFolder() {
    // Without a configured folder the path would not name the program's own folder, and its
    // contents are deleted below.
    if (ConfigFolder.empty()) return;
    const std::string folder = JoinPath(JoinPath(ConfigFolder, "Temp"), "attachments");
    std::error_code ec;
    // If the folder cannot be opened, ec takes the error and the loop does not run.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code fileError;
        // is_regular_file follows links, so the second test keeps WipeFile from reaching a link's
        // target; remove_all then deletes just the link.
        if (e.is_regular_file(fileError) && !e.is_symlink(fileError)) {
            try {
                WipeFile(e.path().string());
            } catch (const std::exception&) {
                LogCurrentException(lcPlatform, "attachment copy not wiped before removal");
                // Removed below all the same.
            }
        }
        std::filesystem::remove_all(e.path(), fileError);
    }
}

}  // namespace nv
