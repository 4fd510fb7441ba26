// The desktop as the main window's parts see it: the services the window
// makes when it is created (tests put fakes in) and the file check.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform_desktop/DriveEvents.h"
#include "platform_desktop/SessionMonitor.h"

namespace nv {

// The desktop services the window makes when it is created.
struct TMainWindowPlatform {
    std::function<std::unique_ptr<ISessionMonitor>()> SessionMonitor;
    std::function<std::unique_ptr<IDriveEvents>()> DriveEvents;
    // Milliseconds since the last input to the computer (-1 when unknown).
    std::function<int64_t()> IdleMilliseconds;
    // The monotonic clock in milliseconds.
    std::function<qint64()> Clock;
    // Whether a tray host shows the tray icon.
    std::function<bool()> TrayAvailable;
};
// Empty members (the default) stand for the desktop's own services.
void SetMainWindowPlatform(TMainWindowPlatform platform);
const TMainWindowPlatform& MainWindowPlatform();

// The file exists on disk now (a name, not a cached answer).
bool FileExistsNow(const std::string& name);

}  // namespace nv
