#include "filetools/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "filetools/core/Wipe.h"

namespace nv {

void TFd::Reset() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
}

void RaiseOSError(int code, const std::string& detail) {
    throw WithDetail(EInOutError(SysErrorMessage(code), code), detail);
}

size_t ReadSome(int fd, void* buffer, size_t n) {
    size_t done = 0;
    auto* p = static_cast<uint8_t*>(buffer);
    while (done < n) {
        const ssize_t r = ::read(fd, p + done, n - done);
        if (r < 0) {
            if (errno == EINTR) continue;
            RaiseOSError(errno, "read");
        }
        if (r == 0) break;
        done += static_cast<size_t>(r);
    }
    return done;
}

void WriteAll(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            RaiseOSError(errno, "write");
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void SyncFd(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) RaiseOSError(errno, "fsync");
}

TFd OpenSourceFile(const std::string& path) {
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) RaiseOSError(errno, "open " + path);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) RaiseOSError(errno, "stat " + path);
    if (!S_ISREG(st.st_mode)) RaiseOSError(EINVAL, "not a regular file: " + path);
    return fd;
}

namespace {

struct TPrivateFolder {
    std::string Path;
    TPrivateFolder() {
        std::string base;
        for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
            const char* v = std::getenv(var);
            struct stat st {};
            if (v && *v == '/' && ::stat(v, &st) == 0 && S_ISDIR(st.st_mode) && ::access(v, W_OK) == 0) {
                base = v;
                break;
            }
        }
        if (base.empty()) base = "/tmp";
        std::string tmpl = base + "/nvfiletools-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data())) Path = buf.data();  // mode 0700
    }
    ~TPrivateFolder() {
        if (!Path.empty()) ::rmdir(Path.c_str());
    }
};

std::string RandomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t r[8];
    SecureRandomBytes(r, sizeof r);
    std::string s;
    for (uint8_t b : r) s += kChars[b % 36];
    return s;
}

mode_t CurrentUmask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

}  // namespace

const std::string& PrivateTempFolder() {
    static TPrivateFolder folder;
    if (folder.Path.empty()) RaiseOSError(errno ? errno : EACCES, "no private temporary folder");
    return folder.Path;
}

std::string PathFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PathName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TTempFile::TTempFile(int dirFd, const std::string& base, bool secret) : FDirFd(dirFd), FSecret(secret) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + base.substr(0, 200) + "." + RandomSuffix() + ".tmp";
        const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            FFd = TFd(fd);
            FName = std::move(name);
            return;
        }
        if (errno != EEXIST) RaiseOSError(errno, "create a temporary file for " + base);
    }
    RaiseOSError(EEXIST, "create a temporary file for " + base);
}

TTempFile TTempFile::Beside(const std::string& target, bool secret) {
    const std::string folder = PathFolder(target);
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) RaiseOSError(errno, "open folder " + folder);
    TTempFile t(dir.Get(), PathName(target), secret);
    t.FOwnDir = std::move(dir);
    t.FDirPath = folder;
    return t;
}

TTempFile TTempFile::Private(const std::string& base) {
    const std::string& folder = PrivateTempFolder();
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir) RaiseOSError(errno, "open folder " + folder);
    TTempFile t(dir.Get(), base, true);
    t.FOwnDir = std::move(dir);
    t.FDirPath = folder;
    return t;
}

TTempFile::TTempFile(TTempFile&& o) noexcept
    : FOwnDir(std::move(o.FOwnDir)),
      FDirFd(o.FDirFd),
      FDirPath(std::move(o.FDirPath)),
      FName(std::move(o.FName)),
      FFd(std::move(o.FFd)),
      FSecret(o.FSecret),
      FDone(o.FDone) {
    o.FDone = true;
}

TTempFile::~TTempFile() {
    Discard();
}

std::string TTempFile::Path() const {
    return FDirPath.empty() ? FName : FDirPath + "/" + FName;
}

void TTempFile::Truncate() {
    if (::ftruncate(FFd.Get(), 0) != 0 || ::lseek(FFd.Get(), 0, SEEK_SET) < 0) RaiseOSError(errno, "truncate");
}

void TTempFile::Commit(const std::string& targetName, unsigned mode) {
    SyncFd(FFd.Get());
    if (::fchmod(FFd.Get(), static_cast<mode_t>(mode) & ~CurrentUmask()) != 0) RaiseOSError(errno, "chmod");
    if (::renameat(FDirFd, FName.c_str(), FDirFd, targetName.c_str()) != 0) RaiseOSError(errno, "rename to " + targetName);
    FDone = true;
    FFd.Reset();
}

void TTempFile::Discard() noexcept {
    if (FDone) return;
    FDone = true;
    if (FSecret && FFd) {
        // What was written may be plaintext: wiped before it goes.
        try {
            WipeOpenFile(FFd.Get());
        } catch (...) {
            nvWarning(lcFormat) << "temporary file " << FName << " not wiped: " << CurrentExceptionText();
        }
    }
    FFd.Reset();
    ::unlinkat(FDirFd, FName.c_str(), 0);
}

}  // namespace nv
