/*
 * Answers drive questions from a list of roots, and treats a path under none of them as fixed,
 * with root "/".
 */
#include "platform/fake/FakeDriveInfo.h"

namespace nv {

const TFakeDriveInfo::TDrive* TFakeDriveInfo::Find(const std::string& path) const {
    const TDrive* best = nullptr;
    for (const TDrive& d : FDrives) {
        // The character after the root must be a slash: /media/usb holds /media/usb/a but not
        // /media/usb2. Among equal roots the first added wins.
        const bool under =
            d.Root == "/" || path == d.Root ||
            (path.size() > d.Root.size() && path.compare(0, d.Root.size(), d.Root) == 0 && path[d.Root.size()] == '/');
        if (under && (!best || d.Root.size() > best->Root.size())) best = &d;
    }
    return best;
}

bool TFakeDriveInfo::IsRemovableDrive(const std::string& path) {
    const TDrive* d = Find(path);
    return d && d->Removable;
}

std::string TFakeDriveInfo::DriveRoot(const std::string& path) {
    const TDrive* d = Find(path);
    return d ? d->Root : std::string("/");
}

}  // namespace nv
