#include "platform_desktop/InputService.h"

#include <chrono>
#include <thread>

#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/WindowService.h"

namespace nv {

bool SendTextWithEnter(IWindowService& windows, IInputService& input, TWindowId window, std::string_view text) {
    if (text.empty()) return false;
    windows.ActivateWindow(window);
    // The window manager moves the focus in its own time; typing must wait for it.
    for (int i = 0; i < 25 && windows.ForegroundWindow() != window; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bool ok = input.TypeText(text);
    return input.PressKey(vk::Return) && ok;
}

}  // namespace nv
