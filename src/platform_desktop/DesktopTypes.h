// Small value types shared by the desktop services.
#pragma once

#include <cstdint>

namespace nv {

// A top-level window of the desktop (an X11 window id); 0 = none.
using TWindowId = uint64_t;

struct TScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TScreenPoint&) const = default;
};

// A screen rectangle; Right and Bottom lie just outside it.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TScreenRect&) const = default;
};

// A keyboard shortcut as the settings store it: the virtual-key code in the
// low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt; 0 = none.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

}  // namespace nv
