#include "filetools/core/Wipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/Exceptions.h"
#include "base/Random.h"
#include "filetools/core/FileIO.h"

namespace nv {

const TWipePatterns& WipePatterns() {
    static const TWipePatterns patterns = [] {
        TWipePatterns p{};
        uint8_t r[1024];
        SecureRandomBytes(r, sizeof r);
        for (size_t i = 0; i < 1024; ++i) {
            // Values 0 to 254 in little-endian 16-bit words.
            p.Random[2 * i] = static_cast<uint8_t>(r[i] % 255);
            p.Random[2 * i + 1] = 0;
        }
        p.Zero.fill(0);
        p.Fill.fill(225);
        return p;
    }();
    return patterns;
}

int64_t WipeBlocks(int64_t size) {
    if (size <= 0) return 0;
    return 7 * ((size + 1023) / 1024) + (size + 2047) / 2048;
}

namespace {

int64_t CurrentSize(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) RaiseOSError(errno, "stat");
    return st.st_size;
}

// One pass: the pattern block repeated over the file from its start up to its
// size rounded up to whole blocks. The blocks go out many to a write; the
// bytes are those of one write per block.
void Pass(int fd, const uint8_t* pattern, size_t block, const TWipeBlockEvent& onBlock) {
    constexpr size_t kChunk = 64 * 1024;
    static thread_local std::vector<uint8_t> chunk;
    chunk.resize(kChunk);
    for (size_t at = 0; at < kChunk; at += block) std::memcpy(chunk.data() + at, pattern, block);
    const int64_t size = CurrentSize(fd);
    const int64_t total = (size + static_cast<int64_t>(block) - 1) / static_cast<int64_t>(block) * static_cast<int64_t>(block);
    for (int64_t done = 0; done < total;) {
        // After a short write the next one starts inside a block: same phase of the pattern.
        const size_t phase = static_cast<size_t>(done % static_cast<int64_t>(block));
        const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(kChunk - phase), total - done));
        const ssize_t w = ::pwrite(fd, chunk.data() + phase, n, done);
        if (w < 0) {
            if (errno == EINTR) continue;
            RaiseOSError(errno, "write");
        }
        if (w == 0) RaiseOSError(ENOSPC, "write");
        // Blocks completed by this write.
        const int64_t before = done / static_cast<int64_t>(block);
        done += w;
        if (onBlock)
            for (int64_t b = before; b < done / static_cast<int64_t>(block); ++b) onBlock();
    }
    SyncFd(fd);
}

}  // namespace

void WipeOpenFile(int fd, const TWipeBlockEvent& onBlock) {
    const TWipePatterns& p = WipePatterns();
    for (int pass = 1; pass <= 7; ++pass) Pass(fd, pass % 2 ? p.Zero.data() : p.Fill.data(), 1024, onBlock);
    Pass(fd, p.Random.data(), 2048, onBlock);
}

// Raised once the passes are done: the content is gone, the name is not.
struct EWipedNotDeleted : EInOutError {
    using EInOutError::EInOutError;
};

void CheckDeletable(const std::string& path, const struct ::stat& st) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        RaiseOSError(errno, "delete " + path);
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) RaiseOSError(errno, "stat " + folder);
    // In a sticky folder only the file's owner, the folder's owner and root delete.
    const uid_t me = ::geteuid();
    if ((dir.st_mode & S_ISVTX) && me != 0 && me != st.st_uid && me != dir.st_uid)
        RaiseOSError(EPERM, "delete " + path);
}

void WipeFile(const std::string& path, const TWipeBlockEvent& onBlock) {
    TFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd) RaiseOSError(errno, "open " + path);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) RaiseOSError(errno, "stat " + path);
    if (!S_ISREG(st.st_mode)) RaiseOSError(EINVAL, "not a regular file: " + path);
    CheckDeletable(path, st);
    WipeOpenFile(fd.Get(), onBlock);
    const auto notDeleted = [&](int code, const std::string& what) {
        throw EWipedNotDeleted(SysErrorMessage(code) + " (" + what + " " + path + ")", code);
    };
    // The name may have been pointed elsewhere meanwhile: delete only the file wiped.
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0) notDeleted(errno, "stat");
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) notDeleted(ESTALE, "replaced while wiped:");
    fd.Reset();
    if (::unlink(path.c_str()) != 0) notDeleted(errno, "delete");
}

bool TryWipeFile(const std::string& path, int& lastError, const TWipeBlockEvent& onBlock, bool* overwritten) {
    if (overwritten) *overwritten = false;
    try {
        WipeFile(path, onBlock);
        lastError = 0;
        return true;
    } catch (const EWipedNotDeleted& e) {
        lastError = e.ErrorCode;
        if (overwritten) *overwritten = true;
    } catch (const EInOutError& e) {
        lastError = e.ErrorCode;
    } catch (...) {
        lastError = EIO;
    }
    return false;
}

}  // namespace nv
