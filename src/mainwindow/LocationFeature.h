// The enterprise policy's feature number of each database location.
#pragma once

#include "database/model/FileLocation.h"

namespace nv {

// The location's feature (0x40001 local .. 0x40009 HiDrive); raises for an unknown location.
int LocationFeature(TFileLocation location);
// The policy's check of the location's feature: returns when it is allowed.
void CheckLocationFeature(TFileLocation location);

}  // namespace nv
