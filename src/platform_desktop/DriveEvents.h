// Notifications of drives arriving and leaving (plugged in, mounted, pulled out
// or unmounted), for watching a database that lives on a removable drive.
#pragma once

#include <functional>
#include <memory>

namespace nv {

enum class TDriveEvent {
    deArrival,  // a drive or file system appeared or was mounted
    deRemoval,  // one went away or was unmounted
};

class IDriveEvents {
public:
    virtual ~IDriveEvents() = default;
    // Starts delivering events on the main thread; false when no drive service is reachable.
    virtual bool Start(std::function<void(TDriveEvent)> handler) = 0;
    virtual void Stop() = 0;
};

// UDisks2 on the system bus.
std::unique_ptr<IDriveEvents> CreateDriveEvents();

}  // namespace nv
