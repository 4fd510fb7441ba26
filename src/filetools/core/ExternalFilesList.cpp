#include "filetools/core/ExternalFilesList.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/CodePage.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "filetools/core/FileIO.h"

namespace nv {

namespace {

constexpr int kMaxDepth = 256;
constexpr size_t kMaxListBytes = 16 * 1024 * 1024;

std::string LowerOfList(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Canonical(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool LineRefused(const std::string& line) {
    return line.find('/') != std::string::npos || line.find('\\') != std::string::npos || line == "." ||
           line == "..";
}

struct TLoader {
    TProcessMode Mode;
    TExternalFiles& Out;
    int64_t Sum = 0;

    void Walk(int dirFd, const std::string& folder, int depth) {
        if (depth > kMaxDepth) return;
        TFd own(::dup(dirFd));
        DIR* d = ::fdopendir(own.Get());
        if (!d) return;
        (void)own.Release();
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            struct stat st {};
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            const std::string path = folder + name;
            if (S_ISDIR(st.st_mode)) {
                TFd sub(::openat(::dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!sub) continue;
                Out.FDirList.push_back(path + "/");
                Walk(sub.Get(), path + "/", depth + 1);
            } else if (S_ISREG(st.st_mode) && IsAcceptedFile(name, Mode)) {
                Out.FFileList.push_back(path);
                Sum += st.st_size + 65535;
            }
        }
        ::closedir(d);
    }
};

}  // namespace

std::vector<std::string> DecodeListText(std::string_view bytes) {
    std::string text;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text = Utf8OrAnsiToUtf8(bytes.substr(3));
    } else if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const bool big = bytes[0] == '\xFE';
        std::u16string u;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
            u.push_back(static_cast<char16_t>(big ? (a << 8 | b) : (b << 8 | a)));
        }
        text = Utf16ToUtf8(u);
    } else {
        text = Utf8OrAnsiToUtf8(bytes);
    }
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> ReadListFile(const std::string& path) {
    TFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        if (errno == ELOOP) throw WithDetail(EListFileRefused("The list file is a link."), path);
        RaiseOSError(errno, "open " + path);
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) RaiseOSError(errno, "stat " + path);
    if (!S_ISREG(st.st_mode)) throw WithDetail(EListFileRefused("The list file is no regular file."), path);
    if (st.st_uid != ::geteuid())
        throw WithDetail(EListFileRefused("The list file belongs to another user."), path);
    if (st.st_mode & 077)
        throw WithDetail(EListFileRefused("Other users may read or change the list file (it must have mode 0600)."),
                         path);
    if (static_cast<size_t>(st.st_size) > kMaxListBytes)
        throw WithDetail(EListFileRefused("The list file is too large."), path);
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    bytes.resize(ReadSome(fd.Get(), bytes.data(), bytes.size()));
    return DecodeListText(bytes);
}

bool IsAcceptedFile(const std::string& name, TProcessMode mode) {
    if (mode != pmDecrypt) return true;
    const std::string l = LowerOfList(name);
    return EndsWith(l, ".pwde") || EndsWith(l, ".pwdz");
}

bool SingleFileOffered(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return false;
    if (lines.size() > 2) return true;
    std::string root = lines[0];
    if (root.empty() || root.back() != '/') root += '/';
    struct stat st {};
    return !LineRefused(lines[1]) && ::lstat((root + lines[1]).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TExternalFiles LoadFileList(const std::vector<std::string>& lines, TProcessMode mode) {
    TExternalFiles out;
    if (lines.empty()) throw EWrongDir();
    const std::string canon = Canonical(lines[0]);
    struct stat st {};
    if (canon.empty() || ::stat(canon.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw EWrongDir();
    out.FRoot = canon == "/" ? canon : canon + "/";

    // The single output's name.
    const std::string rootName = PathName(canon == "/" ? std::string() : canon);
    if (lines.size() == 2)
        out.FZipName = lines[1];
    else
        out.FZipName = rootName;
    if (out.FZipName.empty() && lines.size() >= 2) {
        const size_t dot = lines[1].rfind('.');
        out.FZipName = dot == std::string::npos || dot == 0 ? lines[1] : lines[1].substr(0, dot);
    }
    if (out.FZipName.empty() || LineRefused(out.FZipName)) out.FZipName = "archive";

    TFd rootFd(::open(out.FRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd) throw EWrongDir();
    TLoader loader{mode, out};
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        if (LineRefused(line)) {
            nvWarning(lcFormat) << "list line " << i + 1 << " refused: it names no entry of the folder";
            out.Refused.push_back(line);
            continue;
        }
        if (::fstatat(rootFd.Get(), line.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // names nothing
        const std::string path = out.FRoot + line;
        if (S_ISLNK(st.st_mode)) {
            nvWarning(lcFormat) << "list line " << i + 1 << " refused: a link";
            out.Refused.push_back(line);
            continue;
        }
        const std::string real = Canonical(path);
        if (real.compare(0, out.FRoot.size(), out.FRoot) != 0) {
            out.Refused.push_back(line);
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            TFd sub(::openat(rootFd.Get(), line.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!sub) continue;
            out.FDirList.push_back(path + "/");
            loader.Walk(sub.Get(), path + "/", 1);
        } else if (S_ISREG(st.st_mode) && IsAcceptedFile(line, mode)) {
            out.FFileList.push_back(path);
            loader.Sum += st.st_size + (mode == pmErase ? 1024 : 65535);
        }
    }
    out.ProgressMax = mode == pmErase ? loader.Sum / 1024 * 8 + 1 : loader.Sum / 65535 * 2 + 1;
    return out;
}

}  // namespace nv
