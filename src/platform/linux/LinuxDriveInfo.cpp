/*
 * Finds the mount that holds a path and the disk behind that mount, reading the kernel's text
 * files anew on each call, so drives plugged in or removed between calls are noticed.
 * IsRemovableDrive and DriveRoot resolve the path before FindMount compares it with the mount
 * points; RemovableMounts goes the other way and tests each mount's disk. Where no mount or disk
 * is found, the drive counts as not removable and its root as "/".
 */
#include "platform/linux/LinuxDriveInfo.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// Mount points escape blanks, tabs, line breaks and backslashes as \ooo.
std::string UnescapeMountField(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Three digits must follow, the first at most 3 so that the value fits a byte: \040 gives
        // 0 * 64 + 4 * 8 + 0 = 32, a blank. Any other backslash is copied as it stands.
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3' && s[i + 2] >= '0' &&
            s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
            out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string ReadTrimmed(const fs::path& p) {
    std::error_code ec;
    // A file that does not exist gives an empty string without a log entry, because callers probe
    // for files that many folders lack.
    if (!fs::is_regular_file(p, ec)) return {};
    try {
        return Trim(ReadFileBytes(p.string()));
    } catch (const std::exception&) {
        LogCurrentException(lcPlatform, "drives: " + p.string() + " not read", LogLevel::Debug);
        return {};
    }
}

bool IsUnder(const std::string& path, const std::string& root) {
    // The root needs its own case: the test below wants a slash right after the prefix, and
    // "/home" has an "h" there.
    if (root == "/") return true;
    // The slash test keeps "/media/usbstick" from counting as under "/media/usb".
    return path == root ||
           (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

}  // namespace

std::string ResolvePathForMounts(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    p = p.lexically_normal();
    // Resolve the longest existing part; the rest is kept as written.
    fs::path existing = p, rest;
    // Moves names from the end of the path into rest until what remains exists, since canonical
    // fails on a missing path. If only "/media/usb" exists, "/media/usb/new/a.txt" leaves
    // "new/a.txt" in rest.
    while (!existing.empty() && !fs::exists(existing, ec)) {
        rest = existing.filename() / rest;
        // The root is its own parent, so without this the loop would not end.
        if (existing == existing.parent_path()) break;
        existing = existing.parent_path();
    }
    fs::path resolved = fs::canonical(existing, ec);
    if (ec) resolved = existing;
    std::string out = (rest.empty() ? resolved : (resolved / rest).lexically_normal()).string();
    // Joining the last name with an empty rest leaves a slash behind it, which is cut here because
    // mount points are compared without one; a lone "/" stays.
    return out.size() > 1 ? ExcludeTrailingPathDelimiter(out) : out;
}

std::vector<TLinuxDriveInfo::TMount> TLinuxDriveInfo::ReadMounts() const {
    std::vector<TMount> mounts;
    std::string text;
    try {
        text = ReadFileBytes(FMountInfoFile);
    } catch (const std::exception&) {
        LogCurrentException(lcPlatform, "drives: " + FMountInfoFile + " not read");
        return mounts;
    }
    for (const std::string& line : SplitString(text, '\n')) {
        // id parent major:minor root mount-point options ... - type source super-options
        std::vector<std::string> f;
        for (const std::string& part : SplitString(line, ' '))
            if (!part.empty()) f.push_back(part);
        // Skips the empty piece after the last line break and keeps the indexes below in range. A
        // line starting "36 35 8:17 / /media/usb" gives mount point "/media/usb" and device
        // "8:17".
        if (f.size() < 5) continue;
        mounts.push_back({UnescapeMountField(f[4]), f[2]});
    }
    return mounts;
}

// The result points into mounts, so the caller must keep that vector alive and unchanged while
// using it. With equal mount points the later one wins, as it covers the earlier.
const TLinuxDriveInfo::TMount* TLinuxDriveInfo::FindMount(const std::vector<TMount>& mounts, const std::string& path) {
    const TMount* best = nullptr;
    for (const TMount& m : mounts)
        if (IsUnder(path, m.MountPoint) && (!best || m.MountPoint.size() >= best->MountPoint.size())) best = &m;
    return best;
}

// The disk under /sys/block whose own number, or one of whose partitions'
// numbers, is the device.
std::string TLinuxDriveInfo::DiskOfDevice(const std::string& device) const {
    // For device "8:17", a disk sdb with number "8:16" does not match itself, but its subfolder
    // sdb1 has a "partition" file and the number "8:17", so the answer is "sdb". Subfolders
    // without a "partition" file are passed over.
    std::error_code ec;
    for (const fs::directory_entry& disk : fs::directory_iterator(FSysBlock, ec)) {
        if (ReadTrimmed(disk.path() / "dev") == device) return disk.path().filename().string();
        std::error_code ec2;
        for (const fs::directory_entry& sub : fs::directory_iterator(disk.path(), ec2))
            if (ReadTrimmed(sub.path() / "partition").size() && ReadTrimmed(sub.path() / "dev") == device)
                return disk.path().filename().string();
    }
    return {};
}

bool TLinuxDriveInfo::IsRemovableDrive(const std::string& path) {
    const std::vector<TMount> mounts = ReadMounts();
    const TMount* m = FindMount(mounts, ResolvePathForMounts(path));
    if (!m) return false;
    const std::string disk = DiskOfDevice(m->Device);
    return !disk.empty() && ReadTrimmed(fs::path(FSysBlock) / disk / "removable") == "1";
}

std::vector<TLinuxDriveInfo::TRemovableMount> TLinuxDriveInfo::RemovableMounts() const {
    std::vector<TRemovableMount> out;
    for (const TMount& m : ReadMounts()) {
        const std::string disk = DiskOfDevice(m.Device);
        // File systems with no disk behind them, such as tmpfs, have a device number that matches
        // no block device and drop out here.
        if (disk.empty() || ReadTrimmed(fs::path(FSysBlock) / disk / "removable") != "1") continue;
        bool seen = false;
        // A mount point that occurs twice is listed once, with the first disk found for it.
        for (const TRemovableMount& r : out) seen = seen || r.MountPoint == m.MountPoint;
        if (!seen) out.push_back({m.MountPoint, disk});
    }
    return out;
}

std::string TLinuxDriveInfo::DriveRoot(const std::string& path) {
    const std::vector<TMount> mounts = ReadMounts();
    const TMount* m = FindMount(mounts, ResolvePathForMounts(path));
    return m ? m->MountPoint : std::string("/");
}

}  // namespace nv
