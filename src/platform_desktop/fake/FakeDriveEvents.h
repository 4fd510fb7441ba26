// Drive events for tests: Emit() delivers an event to the started handler.
#pragma once

#include "platform_desktop/DriveEvents.h"

namespace nv {

class TFakeDriveEvents : public IDriveEvents {
public:
    bool Present = true;
    bool Start(std::function<void(TDriveEvent)> handler) override {
        if (!Present) return false;
        FHandler = std::move(handler);
        return true;
    }
    void Stop() override { FHandler = nullptr; }
    bool Started() const { return static_cast<bool>(FHandler); }
    void Emit(TDriveEvent e) {
        if (FHandler) FHandler(e);
    }

private:
    std::function<void(TDriveEvent)> FHandler;
};

}  // namespace nv
