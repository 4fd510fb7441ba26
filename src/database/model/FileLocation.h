// Where a database lives and how it is unlocked.
#pragma once

namespace nv {

enum TFileLocation : int {
    flLocal = 0,
    flUSB = 1,
    flInternet = 2,
    flPWDServer = 3,
    flDropbox = 4,
    flGoogleDrive = 5,
    flOneDrive = 6,
    flBoxNet = 7,
    flHiDrive = 8,
};

enum TAuthenticationType : int {
    atPasswordOnly = 0,
    atPasswordAndExtKey = 1,
    atExtKeyOnly = 2,
    atIntegrated = 3,
    atAzure = 4,
};

}  // namespace nv
