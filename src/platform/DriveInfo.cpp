/*
 * Answers with the installed drive information, or else with a Linux object built on first need.
 */
#include "platform/DriveInfo.h"

#include "platform/linux/LinuxDriveInfo.h"

namespace nv {

namespace {
IDriveInfo* g_DriveInfo = nullptr;
}

IDriveInfo& DriveInfo() {
    if (g_DriveInfo) return *g_DriveInfo;
    static TLinuxDriveInfo linuxInfo;
    return linuxInfo;
}

void SetDriveInfo(IDriveInfo* info) {
    g_DriveInfo = info;
}

}  // namespace nv
