#include "platform_desktop/fake/FakeInputService.h"

#include <algorithm>

#include "platform_desktop/VirtualKeys.h"

namespace nv {

bool TFakeInputService::TypeText(std::string_view utf8) {
    if (!Present) return false;
    Events.push_back("text:" + std::string(utf8));
    return true;
}

bool TFakeInputService::SendKey(uint16_t vkCode, bool down) {
    if (!Present) return false;
    Events.push_back("key:" + std::to_string(vkCode) + (down ? " down" : " up"));
    if (vkCode == vk::Capital && down) CapsLock = !CapsLock;
    if (down)
        HeldKeys.push_back(vkCode);
    else
        HeldKeys.erase(std::remove(HeldKeys.begin(), HeldKeys.end(), vkCode), HeldKeys.end());
    return true;
}

bool TFakeInputService::SendKeycode(uint32_t keycode, bool down) {
    if (!Present) return false;
    Events.push_back("keycode:" + std::to_string(keycode) + (down ? " down" : " up"));
    return true;
}

bool TFakeInputService::IsKeyDown(uint16_t vkCode) {
    return Present && std::find(HeldKeys.begin(), HeldKeys.end(), vkCode) != HeldKeys.end();
}

bool TFakeInputService::CursorPos(TScreenPoint& point) {
    if (!Present) return false;
    point = Cursor;
    return true;
}

bool TFakeInputService::MoveCursor(TScreenPoint point) {
    if (!Present) return false;
    Cursor = point;
    Events.push_back("move:" + std::to_string(point.X) + "," + std::to_string(point.Y));
    return true;
}

bool TFakeInputService::ClickPrimary() {
    if (!Present) return false;
    Events.push_back("click");
    return true;
}

std::string TFakeInputService::TypedText() const {
    std::string out;
    for (const std::string& e : Events)
        if (e.rfind("text:", 0) == 0) out += e.substr(5);
    return out;
}

}  // namespace nv
