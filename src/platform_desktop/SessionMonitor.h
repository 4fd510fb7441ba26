// Notifications of session lock, suspend, log-off and disconnection.
#pragma once

#include <functional>
#include <memory>

namespace nv {

enum class TSessionEvent {
    seSuspend,     // the machine goes to sleep or hibernates
    seLock,        // the session was locked (or its screen saver locks it)
    seUnlock,      // unlocked again
    seLogoff,      // the session ends
    seDisconnect,  // the session lost the seat (another session is in front)
};

class ISessionMonitor {
public:
    virtual ~ISessionMonitor() = default;
    // Starts delivering events on the main thread; false when no session
    // service is reachable.
    virtual bool RegisterSessionNotification(std::function<void(TSessionEvent)> handler) = 0;
    virtual void UnregisterSessionNotification() = 0;
};

// logind on the system bus and the screen saver on the session bus.
std::unique_ptr<ISessionMonitor> CreateSessionMonitor();

}  // namespace nv
