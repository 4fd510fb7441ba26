// Removable drives for tests: the list is whatever the test puts in Drives.
#pragma once

#include "platform_desktop/RemovableDrives.h"

namespace nv {

class TFakeRemovableDrives : public IRemovableDrives {
public:
    std::vector<TRemovableDrive> Drives;
    std::vector<TRemovableDrive> List() override { return Drives; }
};

}  // namespace nv
