// Hotkey service for tests: registrations are kept, Press() fires one.
#pragma once

#include <map>
#include <set>

#include "platform_desktop/HotkeyService.h"

namespace nv {

class TFakeHotkeyService : public IHotkeyService {
public:
    bool Present = true;
    std::set<TShortCut> HeldElsewhere;  // combinations another program holds
    std::map<int, TShortCut> Registered;

    bool Available() override { return Present; }
    bool RegisterGlobalHotKey(int id, TShortCut shortcut) override {
        if (!Present || !shortcut || HeldElsewhere.count(shortcut)) return false;
        Registered[id] = shortcut;
        return true;
    }
    bool UnregisterGlobalHotKey(int id) override { return Registered.erase(id) > 0; }
    void SetHotkeyHandler(std::function<void(int)> handler) override { FHandler = std::move(handler); }
    // Fires the hotkey registered for the shortcut, as the desktop would.
    bool Press(TShortCut shortcut) {
        for (auto& [id, s] : Registered)
            if (s == shortcut) {
                if (FHandler) FHandler(id);
                return true;
            }
        return false;
    }

private:
    std::function<void(int)> FHandler;
};

}  // namespace nv
