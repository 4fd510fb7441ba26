// Wiping a file before it is deleted: seven passes of 1,024-byte blocks,
// zeros on odd passes and 0xE1 on even ones, then one pass of 2,048-byte
// blocks of random 16-bit words (values 0..254), each pass flushed to the
// disk; the last block of a pass is written whole. Only a regular file is
// wiped, reached without following a link.
//
// Overwriting reaches the old blocks only where the file system writes in
// place: copy-on-write file systems (btrfs, ZFS), snapshots, journals with
// data and the wear levelling of SSDs may keep old copies.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// The three patterns, made once per process (the random one from RAND_bytes).
struct TWipePatterns {
    std::array<uint8_t, 2048> Random;
    std::array<uint8_t, 1024> Zero;
    std::array<uint8_t, 1024> Fill;  // 225
};
const TWipePatterns& WipePatterns();

// Called after each block written; the erase run advances its bar by one.
using TWipeBlockEvent = std::function<void()>;

// The eight passes over an open regular file, which stays (at its grown size).
void WipeOpenFile(int fd, const TWipeBlockEvent& onBlock = {});
// Overwrites and deletes the file; raises EInOutError with the system's
// message (ErrorCode the errno) on any failure, and for anything but a
// regular file. A file that could not be deleted (no write or search
// permission on its folder, the sticky bit, a read-only file system) is
// refused before a byte of it is overwritten.
void WipeFile(const std::string& path, const TWipeBlockEvent& onBlock = {});
// The same; false with the error code in lastError instead of raising, and
// in overwritten whether the content was destroyed all the same (the delete
// failed after the passes).
bool TryWipeFile(const std::string& path, int& lastError, const TWipeBlockEvent& onBlock = {},
                 bool* overwritten = nullptr);

// Raises EInOutError (EACCES, EPERM, EROFS) when this process could not
// delete the file of the status st at path.
void CheckDeletable(const std::string& path, const struct ::stat& st);

// Blocks WipeFile writes for a file of the size (both block sizes together).
int64_t WipeBlocks(int64_t size);

}  // namespace nv
