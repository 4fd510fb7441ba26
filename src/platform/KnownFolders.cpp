/*
 * Finds the program file and the user's folders from environment variables, with the password
 * database, fixed paths or fresh folders as fallbacks. The data and documents folders build on the
 * home folder, and the runtime folder falls back to the temporary one. Most lookups are repeated
 * at each call; only the temporary folder is remembered, and it is checked again before reuse.
 */
#include "platform/KnownFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>

#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/StringList.h"

namespace nv {

namespace {

// Guards the override and the remembered temporary folder. It is not recursive, so code holding it
// must not call GetProgramFile or GetUserTempFolder.
std::mutex g_Lock;
std::string g_ProgramOverride;

std::string EnvPath(const char* name) {
    const char* v = std::getenv(name);
    // A relative path counts as unset, so the caller goes on to its fallback.
    return v && v[0] == '/' ? ExcludeTrailingPathDelimiter(v) : std::string();
}

}  // namespace

bool IsPrivateFolder(const std::string& path) {
    // lstat looks at the link itself, so a link to a private folder is refused. The mask 077
    // covers the group and other bits: 0700 passes, while 0750 leaves 050 and fails.
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

std::string GetProgramFile() {
    {
        std::lock_guard<std::mutex> guard(g_Lock);
        if (!g_ProgramOverride.empty()) return g_ProgramOverride;
    }
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating null, so the length must come from its result.
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string GetProgramFolder() {
    return ExtractFileDir(GetProgramFile());
}

void SetProgramFileOverride(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_Lock);
    g_ProgramOverride = path;
}

std::string GetUserHomeFolder() {
    std::string home = EnvPath("HOME");
    if (!home.empty()) return home;
    struct passwd pw {};
    struct passwd* result = nullptr;
    char buf[4096];
    // getpwuid_r returns 0 even when the user has no entry and then leaves result null, so both
    // are checked. The folder's text lies in buf and is copied before the return.
    if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &result) == 0 && result && result->pw_dir)
        return ExcludeTrailingPathDelimiter(result->pw_dir);
    return {};
}

std::string GetUserConfigFolder() {
    std::string cfg = EnvPath("XDG_CONFIG_HOME");
    if (!cfg.empty()) return cfg;
    const std::string home = GetUserHomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

// The absolute folders of a colon-separated list, else the fallback ones.
static std::vector<std::string> EnvFolders(const char* name, std::vector<std::string> fallback) {
    // Keeps the order of the list and drops relative and empty parts: "/a:b:/c/" gives /a and /c.
    std::vector<std::string> out;
    if (const char* v = std::getenv(name))
        for (const std::string& part : SplitString(v, ':'))
            if (!part.empty() && part[0] == '/') out.push_back(ExcludeTrailingPathDelimiter(part));
    return out.empty() ? fallback : out;
}

std::vector<std::string> GetSystemConfigFolders() {
    return EnvFolders("XDG_CONFIG_DIRS", {"/etc/xdg"});
}

std::string GetUserDataFolder() {
    std::string data = EnvPath("XDG_DATA_HOME");
    if (!data.empty()) return data;
    const std::string home = GetUserHomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

std::vector<std::string> GetSystemDataFolders() {
    return EnvFolders("XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"});
}

std::string GetUserDocumentsFolder() {
    const std::string home = GetUserHomeFolder();
    if (home.empty()) return {};
    const std::string dirs = JoinPath(GetUserConfigFolder(), "user-dirs.dirs");
    if (FileExists(dirs)) {
        try {
            TStringList lines;
            lines.LoadFromFile(dirs);
            for (const std::string& raw : lines) {
                const std::string line = Trim(raw);
                if (!StartsText("XDG_DOCUMENTS_DIR=", line)) continue;
                // 18 is the length of "XDG_DOCUMENTS_DIR=". With home /home/u, the value
                // "$HOME/Docs" loses its quotes and becomes /home/u/Docs. A result that is not
                // absolute is passed over and the search goes on.
                std::string v = Trim(line.substr(18));
                if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
                if (!v.empty() && v[0] == '/') return ExcludeTrailingPathDelimiter(v);
            }
        } catch (const std::exception&) {
            // an unreadable file falls back to the usual folder
            LogCurrentException(lcPlatform, "known folders: user-dirs file not read");
        }
    }
    return home + "/Documents";
}

std::string GetUserTempFolder() {
    std::lock_guard<std::mutex> guard(g_Lock);
    static std::string cached;
    // The folder may have been removed or opened to others since the last call, so it is tested
    // each time.
    if (!cached.empty() && IsPrivateFolder(cached)) return cached;
    std::string base = EnvPath("TMPDIR");
    if (base.empty()) base = "/tmp";
    // User 1000 without TMPDIR gets /tmp/norvane-1000. The result of mkdir is ignored because the
    // folder may already exist; the check that follows decides.
    const std::string folder = base + "/norvane-" + IntToStr(::getuid());
    ::mkdir(folder.c_str(), 0700);
    if (IsPrivateFolder(folder)) return cached = folder;
    // Someone else holds that name: take a fresh, unique folder.
    std::string tmpl = base + "/norvane-XXXXXX";
    // mkdtemp replaces the X characters in place and creates the folder with mode 0700, so tmpl
    // then holds the real name.
    if (::mkdtemp(tmpl.data())) return cached = tmpl;
    return {};
}

std::string GetUserRuntimeFolder() {
    const std::string runtime = EnvPath("XDG_RUNTIME_DIR");
    // An unset variable gives an empty path, which is never private, so it takes the fallback too.
    return IsPrivateFolder(runtime) ? runtime : GetUserTempFolder();
}

std::string GetHostName() {
    char buf[256] = {};
    // The zeroed last byte is kept out of the call, so the name is terminated even when cut off.
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

}  // namespace nv
