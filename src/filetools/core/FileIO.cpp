/*
 * Turns failed system calls into exceptions and builds output files that appear under their target
 * name only when complete. A TTempFile is made by Beside or Private, filled through its
 * descriptor, and then either committed or dropped by its destructor. Advisory locks tie temporary
 * files and the private folder to a living process, and the sweeps leave alone whatever they
 * cannot lock. A sweep runs before the new entry is made: for the private base once per process,
 * for a target's folder on each Beside.
 */
#include "filetools/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "filetools/core/Wipe.h"

namespace nv {

void TFd::Reset() {
    if (FFd >= 0) ::close(FFd);
    // Marked as closed, so that a second Reset or the destructor does not close a number the
    // process has since given to another file.
    FFd = -1;
}

void RaiseOSError(int code, const std::string& detail) {
    throw WithDetail(EInOutError(SysErrorMessage(code), code), detail);
}

// read may deliver less than asked before the end, so the loop goes on until n bytes are there or
// read returns 0. With n = 65536 and 100 bytes left it returns 100, and the next call returns 0.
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
        // A short write is no error: after 4096 of 65536 bytes the next turn sends the other
        // 61440.
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void SyncFd(int fd) {
    // EINVAL and EROFS mean that this kind of descriptor cannot be synced; errors such as EIO or
    // ENOSPC still raise.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) RaiseOSError(errno, "fsync");
}

TFd OpenSourceFile(const std::string& path) {
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) RaiseOSError(errno, "open " + path);
    struct stat st {};
    // Asked of the open descriptor and not of the path, so the file checked is the one that will
    // be read.
    if (::fstat(fd.Get(), &st) != 0) RaiseOSError(errno, "stat " + path);
    if (!S_ISREG(st.st_mode)) RaiseOSError(EINVAL, "not a regular file: " + path);
    return fd;
}

namespace {

// Wipes and removes a leftover temporary file (it may hold plaintext).
void WipeAndRemove(int dirFd, const char* name) {
    // O_NONBLOCK keeps the open from waiting on a special file. Only a regular file is wiped, but
    // the unlink is tried in every case, also after a failed open or wipe.
    TFd fd(::openat(dirFd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd && ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode)) {
        try {
            WipeOpenFile(fd.Get());
        } catch (...) {
            nvWarning(lcFormat) << "leftover temporary file " << name << " not wiped: " << CurrentExceptionText();
        }
    }
    ::unlinkat(dirFd, name, 0);
}

constexpr const char* kPrivatePrefix = "nvfiletools-";

// The private folders of runs that ended without removing theirs (killed):
// a live run holds a shared lock on its folder, so one that can be locked
// exclusively is left over. Its files are wiped, then it goes.
void SweepPrivateFolders(const std::string& base) {
    DIR* dir = ::opendir(base.c_str());
    if (!dir) return;
    // This descriptor belongs to the stream: it ends with closedir and must not be closed on its
    // own.
    const int baseFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        // mkdtemp fills in six characters, so a match is 12 + 6 = 18 characters long.
        if (name.size() != std::strlen(kPrivatePrefix) + 6 || name.substr(0, std::strlen(kPrivatePrefix)) != kPrivatePrefix)
            continue;
        TFd folder(::openat(baseFd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!folder || ::fstat(folder.Get(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        if (::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a live run's
        // The stream gets a duplicate because closedir closes what it was given. The lock stays
        // with folder until the directory has been removed.
        if (DIR* inner = ::fdopendir(::dup(folder.Get()))) {
            while (const dirent* f = ::readdir(inner))
                if (std::strcmp(f->d_name, ".") != 0 && std::strcmp(f->d_name, "..") != 0)
                    WipeAndRemove(folder.Get(), f->d_name);
            ::closedir(inner);
        }
        ::unlinkat(baseFd, e->d_name, AT_REMOVEDIR);
    }
    ::closedir(dir);
}

struct TPrivateFolder {
    std::string Path;
    TFd Lock;  // shared, for the life of the process
    TPrivateFolder() {
        std::string base;
        for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
            const char* v = std::getenv(var);
            struct stat st {};
            // An unset, relative or unwritable value passes on to the next variable, and at last
            // to /tmp.
            if (v && *v == '/' && ::stat(v, &st) == 0 && S_ISDIR(st.st_mode) && ::access(v, W_OK) == 0) {
                base = v;
                break;
            }
        }
        if (base.empty()) base = "/tmp";
        // Done before this run's own folder exists, so the sweep cannot meet it.
        SweepPrivateFolders(base);
        std::string tmpl = base + "/" + kPrivatePrefix + "XXXXXX";
        // mkdtemp writes the final name into its argument, which must be a writable,
        // null-terminated buffer.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) return;  // mode 0700
        Path = buf.data();
        Lock = TFd(::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (Lock) ::flock(Lock.Get(), LOCK_SH);
    }
    ~TPrivateFolder() {
        // rmdir takes only an empty folder; one with files left in it stays for a later sweep.
        if (!Path.empty()) ::rmdir(Path.c_str());
    }
};

// Hidden temporary files a killed run left beside its targets:
// ".<name>.<8 letters or digits>.tmp" of this user. A live run holds a lock
// on each of its own, so one that can be locked is left over.
void SweepBeside(int dirFd) {
    // The duplicate shares its read position with dirFd, so the listing starts at the front only
    // because Beside passes a freshly opened folder.
    DIR* dir = ::fdopendir(::dup(dirFd));
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        // The fixed parts take 1 + 1 + 8 + 4 = 14 characters, so 15 is the least with a one-letter
        // name. In ".a.abcd1234.tmp" the second dot is at 15 - 13 = 2 and the suffix starts at 15
        // - 12 = 3.
        if (name.size() < 15 || name[0] != '.' || name.substr(name.size() - 4) != ".tmp" ||
            name[name.size() - 13] != '.')
            continue;
        const std::string_view suffix = name.substr(name.size() - 12, 8);
        if (!std::all_of(suffix.begin(), suffix.end(),
                         [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
            continue;
        TFd fd(::openat(dirFd, e->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a live run's
        try {
            WipeOpenFile(fd.Get());
        } catch (...) {
            nvWarning(lcFormat) << "leftover temporary file " << e->d_name << " not wiped: " << CurrentExceptionText();
        }
        // The name is looked up again after the wipe and unlinked only if it still leads to the
        // same inode and device, so a file that took the name meanwhile is kept.
        struct stat now {};
        if (::fstatat(dirFd, e->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
            now.st_dev == st.st_dev)
            ::unlinkat(dirFd, e->d_name, 0);
    }
    ::closedir(dir);
}

std::string RandomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t r[8];
    SecureRandomBytes(r, sizeof r);
    std::string s;
    // The alphabet must match the test in SweepBeside, or the sweep would miss these files. Byte
    // 37 gives index 1, the letter b.
    for (uint8_t b : r) s += kChars[b % 36];
    return s;
}

mode_t CurrentUmask() {
    // The mask can be read only by setting it, so it is 0 for the whole process until the next
    // line puts it back.
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

}  // namespace

const std::string& PrivateTempFolder() {
    // Built on the first call, sweep included. After a failed mkdtemp the object stays with an
    // empty Path, so later calls raise without a new try.
    static TPrivateFolder folder;
    if (folder.Path.empty()) RaiseOSError(errno ? errno : EACCES, "no private temporary folder");
    return folder.Path;
}

std::string PathFolder(const std::string& path) {
    // "/a/b" gives "/a", "/b" gives "/" and "b" gives ".", so a path with a name in it never
    // yields an empty folder.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PathName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TTempFile::TTempFile(int dirFd, const std::string& base, bool secret, bool named) : FDirFd(dirFd), FSecret(secret) {
    // Cut so that the 14 added characters keep the name at 214 bytes or less, under the usual
    // limit of 255.
    FBase = base.substr(0, 200);
    // Unnamed until committed, so that a kill leaves nothing.
    static const bool canLink = ::access("/proc/self/fd", X_OK) == 0;
    // Commit links an unnamed file through /proc/self/fd; where that cannot be used, a named file
    // is made from the start.
    if (!named && canLink) {
        const int fd = ::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) FFd = TFd(fd);
    }
    if (!FFd) FName = CreateNamed(-1);
    // Held while the file lives: what a later run finds unlocked is left over.
    ::flock(FFd.Get(), LOCK_EX);
}

// A hidden name of its own in the folder: a new file, or with fd a link to
// that open file.
std::string TTempFile::CreateNamed(int fd) {
    // This path leads to the open file itself; AT_SYMLINK_FOLLOW makes linkat link that file and
    // not the entry in /proc.
    const std::string self = fd >= 0 ? "/proc/self/fd/" + std::to_string(fd) : std::string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + FBase + "." + RandomSuffix() + ".tmp";
        if (fd >= 0) {
            if (::linkat(AT_FDCWD, self.c_str(), FDirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
        } else {
            const int created = ::openat(FDirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (created >= 0) {
                FFd = TFd(created);
                return name;
            }
        }
        // Only a name already taken earns another try with a new suffix, up to 100 in all; other
        // errors raise at once.
        if (errno != EEXIST) RaiseOSError(errno, "create a temporary file for " + FBase);
    }
    RaiseOSError(EEXIST, "create a temporary file for " + FBase);
}

// The file lies in the target's own folder because neither linkat nor rename can cross file
// systems.
TTempFile TTempFile::Beside(const std::string& target, bool secret) {
    const std::string folder = PathFolder(target);
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) RaiseOSError(errno, "open folder " + folder);
    SweepBeside(dir.Get());
    TTempFile t(dir.Get(), PathName(target), secret);
    // The move keeps the descriptor's number, so the FDirFd set by the constructor stays valid.
    t.FOwnDir = std::move(dir);
    t.FDirPath = folder;
    return t;
}

TTempFile TTempFile::Private(const std::string& base, bool named) {
    const std::string& folder = PrivateTempFolder();
    TFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir) RaiseOSError(errno, "open folder " + folder);
    TTempFile t(dir.Get(), base, true, named);
    t.FOwnDir = std::move(dir);
    t.FDirPath = folder;
    return t;
}

TTempFile::TTempFile(TTempFile&& o) noexcept
    : FOwnDir(std::move(o.FOwnDir)),
      FDirFd(o.FDirFd),
      FDirPath(std::move(o.FDirPath)),
      FBase(std::move(o.FBase)),
      FName(std::move(o.FName)),
      FFd(std::move(o.FFd)),
      FSecret(o.FSecret),
      FDone(o.FDone) {
    // The file now belongs to the new object; the old one's destructor must neither wipe nor
    // unlink it.
    o.FDone = true;
}

TTempFile::~TTempFile() {
    Discard();
}

std::string TTempFile::Path() const {
    if (FName.empty()) return {};
    return FDirPath.empty() ? FName : FDirPath + "/" + FName;
}

void TTempFile::Truncate() {
    // ftruncate leaves the position where it was; without the seek the next write would start
    // there, behind a gap of zeros.
    if (::ftruncate(FFd.Get(), 0) != 0 || ::lseek(FFd.Get(), 0, SEEK_SET) < 0) RaiseOSError(errno, "truncate");
}

void TTempFile::Commit(const std::string& targetName, unsigned mode) {
    // The content is flushed before the name changes, so that a crash afterwards does not leave
    // the target name on half-written data.
    SyncFd(FFd.Get());
    // fchmod does not apply the umask itself, so it is taken off here: 0666 with a umask of 022
    // gives 0644.
    if (::fchmod(FFd.Get(), static_cast<mode_t>(mode) & ~CurrentUmask()) != 0) RaiseOSError(errno, "chmod");
    if (FName.empty()) {
        // Complete now: linked at the target's name, or where that exists,
        // at a name of its own that is renamed over it at once.
        const std::string self = "/proc/self/fd/" + std::to_string(FFd.Get());
        if (::linkat(AT_FDCWD, self.c_str(), FDirFd, targetName.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            // From here the file is the target, and Discard must not touch it.
            FDone = true;
            FFd.Reset();
            return;
        }
        if (errno != EEXIST) RaiseOSError(errno, "create " + targetName);
        // Kept in FName so that Discard removes this link too if the rename fails.
        FName = CreateNamed(FFd.Get());
    }
    if (::renameat(FDirFd, FName.c_str(), FDirFd, targetName.c_str()) != 0) RaiseOSError(errno, "rename to " + targetName);
    FDone = true;
    FFd.Reset();
}

// Also runs from the destructor, so a failed wipe is logged and not thrown. FDone makes a second
// call do nothing.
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
    // Closed after the wipe, which needs the descriptor; for an unnamed file this close is what
    // frees it.
    FFd.Reset();
    if (!FName.empty()) ::unlinkat(FDirFd, FName.c_str(), 0);
}

}  // namespace nv
