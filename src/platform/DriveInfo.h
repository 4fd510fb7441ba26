// Which drive a path lies on: whether that drive is removable, and the root
// (mount point) of its file system.
#pragma once

#include <string>

namespace nv {

class IDriveInfo {
public:
    virtual ~IDriveInfo() = default;
    virtual bool IsRemovableDrive(const std::string& path) = 0;
    // The mount point that holds the path; "/" when nothing better is known.
    virtual std::string DriveRoot(const std::string& path) = 0;
};

// The one installed by SetDriveInfo, else the Linux implementation.
IDriveInfo& DriveInfo();
// nullptr puts the Linux implementation back. The caller keeps ownership.
void SetDriveInfo(IDriveInfo* info);

}  // namespace nv
