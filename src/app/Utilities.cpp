/*
 * Finds files by pattern, creates private temporary files, takes other users' rights off a folder,
 * expands environment variables and compares version numbers. The size and time lookups share one
 * pattern search and take the first entry that fits. A temporary file passes through a short
 * chain, from the folder to a random name that is opened exclusively. A missing file or folder
 * shows as an empty, 0 or false result. No state is kept between calls.
 */
#include "app/Utilities.h"

#include <dirent.h>
#include <fcntl.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/AppServices.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/StrUtils.h"
#include "platform/DesktopShell.h"
#include "platform/KnownFolders.h"

#ifndef NV_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define the other two as well.
#define NV_VERSION_MAJOR 0
#define NV_VERSION_MINOR 0
#define NV_VERSION_PATCH 0
#endif

namespace nv {

namespace {

// The matches of a pattern in name order; a text without pattern characters
// matches itself when it exists.
std::vector<std::string> Matches(const std::string& pattern) {
    std::vector<std::string> out;
    if (pattern.empty()) return out;
    glob_t g{};
    // GLOB_NOESCAPE makes a backslash an ordinary character. Because g starts zeroed, globfree may
    // also run after a failed search.
    if (::glob(pattern.c_str(), GLOB_NOESCAPE, nullptr, &g) == 0)
        for (size_t i = 0; i < g.gl_pathc; ++i) out.emplace_back(g.gl_pathv[i]);
    ::globfree(&g);
    return out;
}

TDateTime LocalDateTime(const struct timespec& t) {
    struct tm lt {};
    const time_t secs = t.tv_sec;
    if (!::localtime_r(&secs, &lt)) return 0;
    TDateTime dt = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, dt)) return 0;
    // A leap second (60) is cut to 59, and the nanoseconds are reduced to whole milliseconds.
    TryEncodeTime(lt.tm_hour, lt.tm_min, lt.tm_sec > 59 ? 59 : lt.tm_sec, static_cast<int>(t.tv_nsec / 1000000), time);
    return dt + time;
}

int64_t VersionPart(std::string_view text) {
    if (text.empty()) return 0;
    int64_t v = 0;
    for (char c : text) {
        // The bound is tested before the multiplication, so v stays at or below 1000000000009 and
        // cannot overflow. One foreign character makes the whole part 0: "12a" gives 0, not 12.
        if (c < '0' || c > '9' || v > 100000000000LL) return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::string GetSystemTempPath() {
    const std::string folder = GetUserTempFolder();
    return folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
}

std::string CreateTempFileName() {
    const std::string folder = GetSystemTempPath();
    return folder.empty() ? std::string() : CreateTempFileNameIn(folder);
}

std::string CreateTempFileNameIn(const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            JoinPath(folder, "nv" + IntToHex(static_cast<uint64_t>(Random(0x7FFFFFFF)), 8) + ".tmp");
        // O_EXCL tests and creates in one step, so two processes cannot end up with the same file;
        // mode 0600 applies from the start.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Only a name already taken is worth another try; a missing folder or lacking rights would
        // fail all 100 times.
        if (errno != EEXIST) return {};
    }
    return {};
}

namespace {

// A folder or file of ours that anyone else may reach loses those rights.
void TightenEntry(int dirFd, const char* name, const std::string& shown) {
    struct stat st {};
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid()) return;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return;
    // 077 covers the rights of group and others: 0644 & 077 is 044, so such a file goes to 0600,
    // while a folder at 0500 is left as it is.
    if ((st.st_mode & 077) == 0) return;
    const mode_t mode = S_ISDIR(st.st_mode) ? 0700 : 0600;
    if (::fchmodat(dirFd, name, mode, 0) != 0)
        nvWarning(lcSettings) << "rights of " << shown << " not tightened";
    else
        nvInfo(lcSettings) << "rights of " << shown << " tightened";
}

}  // namespace

void TightenPrivateModes(const std::string& folder) {
    if (folder.empty()) return;
    TightenEntry(AT_FDCWD, folder.c_str(), folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // After success dir owns fd and closedir closes it; only the failure branch has to close fd
    // itself.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        // The name is looked up relative to the open folder. Subfolders are tightened themselves
        // but not entered.
        TightenEntry(fd, e->d_name, JoinPath(folder, e->d_name));
    }
    ::closedir(dir);
}

std::string ExpandEnvVars(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // In "5% of %HOME%" the first candidate name is " of ". When that is not set, "5%" goes
        // out and the search resumes behind it, where HOME is found.
        const size_t open = text.find('%', i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('%', open + 1);
        if (close == std::string_view::npos) break;
        const std::string name(text.substr(open + 1, close - open - 1));
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        out.append(text.substr(i, open - i));
        if (value) {
            out += value;
            i = close + 1;
        } else {
            // Not a variable: keep the first "%" and look again from the second.
            out += '%';
            i = open + 1;
        }
    }
    out.append(text.substr(i));
    return out;
}

int64_t FileSizeOf(const std::string& pattern) {
    for (const std::string& m : Matches(pattern)) {
        struct stat st {};
        // Folders that match are passed over, and a link to a file counts with its target's size.
        if (::stat(m.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return static_cast<int64_t>(st.st_size);
    }
    return 0;
}

TDateTime GetFileTimeStamp(const std::string& pattern) {
    for (const std::string& m : Matches(pattern)) {
        struct stat st {};
        if (::stat(m.c_str(), &st) == 0) return LocalDateTime(st.st_mtim);
    }
    return 0;
}

bool ShowFileInExplorer(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return false;
    const std::string full(resolved);
    std::free(resolved);
    return DesktopShell().ShowFileInFolder(full);
}

std::string GetProgramVersionText() {
    return Format("%d.%d.%d", NV_VERSION_MAJOR, NV_VERSION_MINOR, NV_VERSION_PATCH);
}

int CompareVersions(std::string_view a, std::string_view b) {
    const std::vector<std::string> pa = SplitString(a, '.'), pb = SplitString(b, '.');
    const size_t n = pa.size() > pb.size() ? pa.size() : pb.size();
    for (size_t i = 0; i < n; ++i) {
        const int64_t x = i < pa.size() ? VersionPart(Trim(pa[i])) : 0;
        const int64_t y = i < pb.size() ? VersionPart(Trim(pb[i])) : 0;
        // The leftmost difference decides, compared as numbers: "16.10" is above "16.9" because 10
        // > 9.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string GetCurrentDatabaseName() {
    const std::string local = AppServices().CurrentLocalFileName();
    if (local.empty()) return AppServices().MyPasswordsText();
    return ChangeFileExt(ExtractFileName(local), "");
}

}  // namespace nv
