// The arithmetic of keeping a form's placement in the settings: what is
// written, and how a stored placement is fitted onto the screens of today.
// The widget side reads and writes the keys ShowCmd, PosLeft, PosTop,
// PosRight (the width) and PosBottom (the height).
#pragma once

#include <optional>

namespace nv {

enum TFormShowCmd : int { fsNormal = 0, fsMinimized = 1, fsMaximized = 2 };

struct TPlacementRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TPlacementRect&) const = default;
};

// A window state and the normal (restored) rectangle.
struct TFormPlacement {
    int ShowCmd = fsNormal;
    TPlacementRect Normal;
    bool operator==(const TFormPlacement&) const = default;
};

// The stored keys; a missing key keeps the form's current value.
struct TStoredPlacement {
    std::optional<int> ShowCmd, PosLeft, PosTop, PosRight, PosBottom;
};

// Size cut to the work area of the form's monitor, position moved inside the
// whole desktop, a minimised (or unknown) state restored as normal.
TFormPlacement FitFormPlacement(const TStoredPlacement& stored, const TFormPlacement& current,
                                const TPlacementRect& workArea, const TPlacementRect& desktop);

}  // namespace nv
