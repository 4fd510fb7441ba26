// Simulated keyboard and mouse input into other programs' windows, and the
// time since the user's last input.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

class IWindowService;

class IInputService {
public:
    virtual ~IInputService() = default;
    // False where no X11 display can be reached (headless, Wayland without
    // XWayland); every other call then does nothing and reports false.
    virtual bool Available() = 0;
    // Types the UTF-8 text into the window that has the keyboard focus, every
    // character as itself whatever the keyboard layout and Caps Lock say (a
    // character the layout lacks goes through a spare key mapped for it and
    // restored afterwards). CR types Return, LF is skipped, TAB types Tab.
    // False when a character could not be typed or no display is reachable.
    virtual bool TypeText(std::string_view utf8) = 0;
    // One key event of a virtual key (vk:: codes, letters and digits as their
    // upper-case ASCII code).
    virtual bool SendKey(uint16_t vk, bool down) = 0;
    bool PressKey(uint16_t vk) { return SendKey(vk, true) && SendKey(vk, false); }
    // One key event of a key by its place on the keyboard (an X keycode),
    // whatever the layout puts there.
    virtual bool SendKeycode(uint32_t keycode, bool down) {
        (void)keycode, (void)down;
        return false;
    }
    // Whether the key is held down now (Shift, Control and Menu cover both keys).
    virtual bool IsKeyDown(uint16_t vk) = 0;
    virtual bool CapsLockOn() = 0;
    virtual bool CursorPos(TScreenPoint& point) = 0;
    virtual bool MoveCursor(TScreenPoint point) = 0;
    // Primary button down and up at the cursor (the right one when the buttons are swapped).
    virtual bool ClickPrimary() = 0;
    // Milliseconds since the last input to the desktop; -1 when unknown.
    virtual int64_t IdleMilliseconds() = 0;
};

// The desktop's input service (X11 through XTest).
std::unique_ptr<IInputService> CreateInputService();

// Brings the window to the front and types the text followed by Enter;
// nothing at all for an empty text.
bool SendTextWithEnter(IWindowService& windows, IInputService& input, TWindowId window, std::string_view text);

}  // namespace nv
