// Drives for tests: roots with a removable flag; the longest root that holds
// a path decides.
#pragma once

#include <string>
#include <vector>

#include "platform/DriveInfo.h"

namespace nv {

class TFakeDriveInfo : public IDriveInfo {
public:
    void AddDrive(const std::string& root, bool removable) { FDrives.push_back({root, removable}); }
    bool IsRemovableDrive(const std::string& path) override;
    std::string DriveRoot(const std::string& path) override;

private:
    struct TDrive {
        std::string Root;
        bool Removable;
    };
    const TDrive* Find(const std::string& path) const;
    std::vector<TDrive> FDrives;
};

}  // namespace nv
