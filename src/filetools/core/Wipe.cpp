#include "filetools/core/Wipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

void Pass(int fd, const uint8_t* pattern, size_t block, const TWipeBlockEvent& onBlock) {
    if (::lseek(fd, 0, SEEK_SET) < 0) RaiseOSError(errno, "seek");
    for (int64_t written = 0; written < CurrentSize(fd); written += static_cast<int64_t>(block)) {
        WriteAll(fd, pattern, block);
        if (onBlock) onBlock();
    }
    SyncFd(fd);
}

}  // namespace

void WipeOpenFile(int fd, const TWipeBlockEvent& onBlock) {
    const TWipePatterns& p = WipePatterns();
    for (int pass = 1; pass <= 7; ++pass) Pass(fd, pass % 2 ? p.Zero.data() : p.Fill.data(), 1024, onBlock);
    Pass(fd, p.Random.data(), 2048, onBlock);
}

void WipeFile(const std::string& path, const TWipeBlockEvent& onBlock) {
    TFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd) RaiseOSError(errno, "open " + path);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) RaiseOSError(errno, "stat " + path);
    if (!S_ISREG(st.st_mode)) RaiseOSError(EINVAL, "not a regular file: " + path);
    WipeOpenFile(fd.Get(), onBlock);
    // The name may have been pointed elsewhere meanwhile: delete only the file wiped.
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0) RaiseOSError(errno, "stat " + path);
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) RaiseOSError(ESTALE, "replaced while wiped: " + path);
    fd.Reset();
    if (::unlink(path.c_str()) != 0) RaiseOSError(errno, "delete " + path);
}

bool TryWipeFile(const std::string& path, int& lastError, const TWipeBlockEvent& onBlock) {
    try {
        WipeFile(path, onBlock);
        lastError = 0;
        return true;
    } catch (const EInOutError& e) {
        lastError = e.ErrorCode;
    } catch (...) {
        lastError = EIO;
    }
    return false;
}

}  // namespace nv
