// Session monitor for tests: Emit() delivers an event to the registered handler.
#pragma once

#include "platform_desktop/SessionMonitor.h"

namespace nv {

class TFakeSessionMonitor : public ISessionMonitor {
public:
    bool Present = true;
    bool RegisterSessionNotification(std::function<void(TSessionEvent)> handler) override {
        if (!Present) return false;
        FHandler = std::move(handler);
        return true;
    }
    void UnregisterSessionNotification() override { FHandler = nullptr; }
    bool Registered() const { return static_cast<bool>(FHandler); }
    void Emit(TSessionEvent e) {
        if (FHandler) FHandler(e);
    }

private:
    std::function<void(TSessionEvent)> FHandler;
};

}  // namespace nv
