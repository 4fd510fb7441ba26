// Input service for tests: records what would have been typed and clicked.
#pragma once

#include <string>
#include <vector>

#include "platform_desktop/InputService.h"

namespace nv {

class TFakeInputService : public IInputService {
public:
    bool Present = true;
    // One entry a call: "text:<utf8>", "key:<vk> down|up", "move:x,y", "click".
    std::vector<std::string> Events;
    std::vector<uint16_t> HeldKeys;
    bool CapsLock = false;
    TScreenPoint Cursor;
    int64_t Idle = 0;

    bool Available() override { return Present; }
    bool TypeText(std::string_view utf8) override;
    bool SendKey(uint16_t vk, bool down) override;
    // Recorded as "keycode:<n> down|up".
    bool SendKeycode(uint32_t keycode, bool down) override;
    bool IsKeyDown(uint16_t vk) override;
    bool CapsLockOn() override { return Present && CapsLock; }
    bool CursorPos(TScreenPoint& point) override;
    bool MoveCursor(TScreenPoint point) override;
    bool ClickPrimary() override;
    int64_t IdleMilliseconds() override { return Present ? Idle : -1; }
    // Everything typed, in order.
    std::string TypedText() const;
};

}  // namespace nv
