// The removable drives that are mounted now: their label, kind and mount
// point, for the Database Manager's drive page and the installation onto a
// drive. Arrival and removal come from DriveEvents.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nv {

enum class TRemovableKind {
    rkUnknown,
    rkUSB,      // a USB stick or disk
    rkCard,     // a memory card in a reader
    rkOptical,  // a CD or DVD
};

struct TRemovableDrive {
    std::string Device;      // "/dev/sdb1"; empty when unknown
    std::string Label;       // the file system's label; empty when it has none
    std::string MountPoint;  // without a trailing separator
    TRemovableKind Kind = TRemovableKind::rkUnknown;
    bool operator==(const TRemovableDrive&) const = default;
};

class IRemovableDrives {
public:
    virtual ~IRemovableDrives() = default;
    // The mounted removable file systems, in a stable order.
    virtual std::vector<TRemovableDrive> List() = 0;
};

// UDisks2 on the system bus, else /proc/self/mountinfo and /sys/block.
std::unique_ptr<IRemovableDrives> CreateRemovableDrives();

// "LABEL (/media/anna/LABEL)": the text a drive list shows; the mount
// point's last name stands in for a missing label.
std::string RemovableDriveText(const TRemovableDrive& drive);

}  // namespace nv
