// Drives from /proc/self/mountinfo and /sys/block: the mount that holds a
// path gives the device number, the block device with that number (a disk or
// one of its partitions) gives the disk, and the disk's "removable" flag
// answers. The roots are parameters so that tests can hand in a tree of
// their own.
#pragma once

#include <string>
#include <vector>

#include "platform/DriveInfo.h"

namespace nv {

class TLinuxDriveInfo : public IDriveInfo {
public:
    explicit TLinuxDriveInfo(std::string mountInfoFile = "/proc/self/mountinfo", std::string sysBlock = "/sys/block")
        : FMountInfoFile(std::move(mountInfoFile)), FSysBlock(std::move(sysBlock)) {}

    bool IsRemovableDrive(const std::string& path) override;
    std::string DriveRoot(const std::string& path) override;

    struct TMount {
        std::string MountPoint;
        std::string Device;  // "major:minor"
    };
    std::vector<TMount> ReadMounts() const;

    // The mounted file systems of removable disks, in mount order: the
    // mount point, the disk's name under /sys/block ("sdb", "mmcblk0", "sr0").
    struct TRemovableMount {
        std::string MountPoint;
        std::string Disk;
    };
    std::vector<TRemovableMount> RemovableMounts() const;

private:
    // The last mount with the longest mount point that holds the path.
    static const TMount* FindMount(const std::vector<TMount>& mounts, const std::string& path);
    std::string DiskOfDevice(const std::string& device) const;

    std::string FMountInfoFile;
    std::string FSysBlock;
};

// The path made absolute, links of its existing part resolved, "." and ".." removed.
std::string ResolvePathForMounts(const std::string& path);

}  // namespace nv
