// The arithmetic of a bar docked to a monitor edge: where it stands on each
// edge, the strip it reserves, the strip it hides to, the slide between the
// two as a function of time, and what the hide and show timers decide.
// No windows here: the desktop bar applies the results.
#pragma once

#include <cstdint>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

enum TAppBarEdge { abeLeft = 0, abeTop = 1, abeRight = 2, abeBottom = 3, abeUnknown = 4, abeFloating = 5 };

inline bool IsDockedEdge(TAppBarEdge edge) {
    return edge == abeLeft || edge == abeTop || edge == abeRight || edge == abeBottom;
}

// A monitor's work area as left, top, width and height.
struct TWorkArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWorkArea&) const = default;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

constexpr int kAppBarHiddenThickness = 2;

// The bar's sizes: its thickness when docked (DefaultBarHeight on every edge)
// and its size when floating.
struct TAppBarSize {
    int DefaultBarWidth = 800;
    int DefaultBarHeight = 30;
};

// The rectangle of a bar docked to an edge of the work area; floating keeps the
// current top-left corner at the floating size; unknown is empty.
TScreenRect DockRect(TAppBarEdge edge, const TWorkArea& area, const TAppBarSize& size, TScreenPoint current);

// The result of placing a bar: the strip reserved on the edge (what the
// window manager keeps other windows out of) and where the bar stands.
struct TAppBarPlacement {
    TAppBarEdge Edge = abeFloating;
    TScreenRect Reserved;
    TScreenRect Bar;
};

// Placing the bar at a rectangle on an edge: without auto-hide it reserves
// its whole thickness across the work area and stands there; with auto-hide
// it reserves a 2-pixel strip and stands at barRect (its full rectangle).
TAppBarPlacement SetBarPos(TAppBarEdge edge, const TScreenRect& rect, bool autoHide, const TWorkArea& area,
                           const TAppBarSize& size, const TScreenRect& barRect);

// The rectangle after the work area moved: auto-hide bars take their default
// thickness, the others keep their current window size.
TScreenRect RepositionRect(TAppBarEdge edge, bool autoHide, const TWorkArea& area, const TAppBarSize& size,
                           const TScreenRect& window);

// The 2-pixel strip at the bar's edge that an auto-hidden bar shrinks to.
TScreenRect HiddenStrip(TAppBarEdge edge, const TScreenRect& bar);

// The work area a monitor would have without the bar's own reservation: the
// desktop reports the area with the strip already taken off.
TWorkArea WorkAreaWithoutStrip(const TWorkArea& reported, TAppBarEdge edge, const TScreenRect& reserved);

// The slide of a window from its rectangle to a target: a growing window
// starts at the target's size shifted back by the distance and moves in
// 200 ms; a shrinking one keeps its size and moves in 400 ms.
class TAppBarSlide {
public:
    TAppBarSlide(const TScreenRect& from, const TScreenRect& to);
    bool Growing() const { return FGrowing; }
    int DurationMs() const { return FDuration; }
    // The rectangle at t milliseconds after the start; the target from the end on.
    TScreenRect At(int64_t t) const;
    bool Done(int64_t t) const { return t >= FDuration; }
    const TScreenRect& Target() const { return FTarget; }

private:
    TScreenRect FStart;
    TScreenRect FTarget;
    int FDx = 0;
    int FDy = 0;
    int FDuration = 0;
    bool FGrowing = false;
};

// What the hide timer (every 500 ms) sees and decides.
struct TAppBarHideState {
    TAppBarEdge Edge = abeFloating;
    bool AutoHide = false;
    bool Hiding = false;
    bool CursorInBar = false;
    bool BarIsForeground = false;
    // The foreground window is the program's own: its main window or a window
    // owned by the bar or by it.
    bool ForegroundIsOwn = false;
};
constexpr int kAppBarHideTimerMs = 500;
constexpr int kAppBarShowTimerMs = 50;
// True: stop the hide timer and hide the bar.
bool HideTimerHides(const TAppBarHideState& s);
// The show timer (50 ms after the pointer reached the strip) always stops;
// true: it shows the bar.
bool ShowTimerShows(const TAppBarHideState& s);

}  // namespace nv
