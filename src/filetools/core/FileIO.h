// File-descriptor helpers of the file tools: descriptors that close
// themselves, whole writes, the private temporary folder, and temporary files
// that become their target by a rename only when complete.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// Called about every 64 KiB with the bytes done since the last call; true stops
// the operation, which then raises EAbort.
using TStepEvent = std::function<bool(int64_t bytes)>;

class TFd {
public:
    TFd() = default;
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() { Reset(); }
    TFd(TFd&& o) noexcept : FFd(o.Release()) {}
    TFd& operator=(TFd&& o) noexcept {
        if (this != &o) {
            Reset();
            FFd = o.Release();
        }
        return *this;
    }
    int Get() const { return FFd; }
    explicit operator bool() const { return FFd >= 0; }
    int Release() {
        const int fd = FFd;
        FFd = -1;
        return fd;
    }
    void Reset();

private:
    int FFd = -1;
};

// EInOutError with the system's text for the code.
[[noreturn]] void RaiseOSError(int code, const std::string& detail);

// Reads up to n bytes (fewer only at the end); raises on error.
size_t ReadSome(int fd, void* buffer, size_t n);
void WriteAll(int fd, const void* data, size_t n);
// fsync, raising on failure.
void SyncFd(int fd);

// A regular file opened for reading without following a link at its name.
TFd OpenSourceFile(const std::string& path);

// The folder of this process's temporary files: a new folder of mode 0700 in
// $XDG_RUNTIME_DIR (else $TMPDIR, else /tmp), removed at exit when empty.
const std::string& PrivateTempFolder();

// A new file of mode 0600 in a folder given by a descriptor: unnamed
// (O_TMPFILE) and linked only when committed, so that a kill leaves nothing;
// where the file system cannot, or a name is asked for, a hidden name created
// exclusively without following links, swept by a later run. Unless committed
// it is removed when dropped, wiped first (the eight passes) when it may hold
// secrets. The private folder of a killed run is swept (wiped) by the next.
class TTempFile {
public:
    // dirFd stays the caller's and must outlive the file; base names it.
    TTempFile(int dirFd, const std::string& base, bool secret, bool named = false);
    // In the folder of the path (opened here).
    static TTempFile Beside(const std::string& target, bool secret);
    // In the private temporary folder; named for libzip, which opens by name.
    static TTempFile Private(const std::string& base, bool named = false);
    ~TTempFile();
    TTempFile(TTempFile&& o) noexcept;
    TTempFile& operator=(TTempFile&&) = delete;

    int Fd() const { return FFd.Get(); }
    // The file's name and path; empty while it is unnamed.
    const std::string& Name() const { return FName; }
    std::string Path() const;
    // Flushes, gives the file the usual rights (mode less the umask) and
    // renames it over targetName in the same folder.
    void Commit(const std::string& targetName, unsigned mode = 0666);
    // Empties the file for another try.
    void Truncate();

private:
    TTempFile() = default;
    void Discard() noexcept;
    std::string CreateNamed(int fd);

    TFd FOwnDir;  // set when the folder was opened here
    int FDirFd = -1;
    std::string FDirPath;
    std::string FBase;
    std::string FName;
    TFd FFd;
    bool FSecret = false;
    bool FDone = false;
};

// The folder part and the name part of a path ("." for a bare name).
std::string PathFolder(const std::string& path);
std::string PathName(const std::string& path);

}  // namespace nv
