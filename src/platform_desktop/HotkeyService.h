// System-wide hotkeys.
#pragma once

#include <functional>
#include <memory>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

class IHotkeyService {
public:
    virtual ~IHotkeyService() = default;
    virtual bool Available() = 0;
    // Registers the shortcut under the id; false when another program holds the
    // combination, the key is unknown, or no display can be reached. A hotkey
    // fires whatever the state of Num Lock and Caps Lock.
    virtual bool RegisterGlobalHotKey(int id, TShortCut shortcut) = 0;
    virtual bool UnregisterGlobalHotKey(int id) = 0;
    // Called on the main thread with the id of a pressed hotkey.
    virtual void SetHotkeyHandler(std::function<void(int id)> handler) = 0;
};

// Needs a running QCoreApplication; its events arrive through the Qt event loop.
std::unique_ptr<IHotkeyService> CreateHotkeyService();

}  // namespace nv
