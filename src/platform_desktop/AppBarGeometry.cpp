// Docking arithmetic of the desktop bar.
#include "platform_desktop/AppBarGeometry.h"

namespace nv {

namespace {
int RectWidth(const TScreenRect& r) {
    return r.Right - r.Left;
}
int RectHeight(const TScreenRect& r) {
    return r.Bottom - r.Top;
}
}  // namespace

// Right and Bottom lie just past the rectangle, so widths are plain differences. For a 1920 by
// 1080 area at 0,0 and a thickness of 30, the bottom edge gives {0, 1050, 1920, 1080}.
TScreenRect DockRect(TAppBarEdge edge, const TWorkArea& a, const TAppBarSize& size, TScreenPoint current) {
    const int d = size.DefaultBarHeight;
    switch (edge) {
        case abeLeft:
            return {a.Left, a.Top, a.Left + d, a.Bottom()};
        case abeTop:
            return {a.Left, a.Top, a.Right(), a.Top + d};
        case abeRight:
            return {a.Right() - d, a.Top, a.Right(), a.Bottom()};
        case abeBottom:
            return {a.Left, a.Bottom() - d, a.Right(), a.Bottom()};
        case abeFloating:
            return {current.X, current.Y, current.X + size.DefaultBarWidth, current.Y + size.DefaultBarHeight};
        case abeUnknown:
            break;
    }
    return {};
}

namespace {

// The part of r, thickness deep, that lies along the edge; r itself off the edges.
TScreenRect EdgeStrip(TAppBarEdge edge, TScreenRect r, int thickness) {
    // The side on the monitor edge stays and the opposite side moves, so the strip remains
    // attached to the edge whatever its thickness.
    switch (edge) {
        case abeLeft: r.Right = r.Left + thickness; break;
        case abeTop: r.Bottom = r.Top + thickness; break;
        case abeRight: r.Left = r.Right - thickness; break;
        case abeBottom: r.Top = r.Bottom - thickness; break;
        default: break;
    }
    return r;
}

}  // namespace

TAppBarPlacement SetBarPos(TAppBarEdge edge, const TScreenRect& rect, bool autoHide, const TWorkArea& a,
                           const TAppBarSize& size, const TScreenRect& barRect) {
    TScreenRect r = rect;
    int w = size.DefaultBarWidth, h = size.DefaultBarHeight;
    if (autoHide) {
        // Only the thickness is set: along the edge the strip keeps the extent of rect and is not
        // stretched over the work area as in the branches below.
        w = h = kAppBarHiddenThickness;
    } else if (edge == abeLeft || edge == abeRight) {
        // The thickness comes from rect, not from the default, so a bar that was resized keeps its
        // depth.
        w = RectWidth(rect);
        r.Top = a.Top;
        r.Bottom = a.Bottom();
    } else if (edge == abeTop || edge == abeBottom) {
        h = RectHeight(rect);
        r.Left = a.Left;
        r.Right = a.Right();
    }
    if (IsDockedEdge(edge)) {
        // For the bottom edge and rect {0, 1040, 1920, 1080}, a bar without auto-hide has h = 40
        // and keeps that rectangle; with auto-hide h = 2 gives {0, 1078, 1920, 1080}.
        r = EdgeStrip(edge, r, edge == abeLeft || edge == abeRight ? w : h);
    } else {
        // Goes back to rect to undo what the branches above changed; off the edges only its
        // top-left corner counts, and auto-hide has no effect.
        r = rect;
        r.Right = r.Left + size.DefaultBarWidth;
        r.Bottom = r.Top + size.DefaultBarHeight;
    }
    TAppBarPlacement p;
    p.Edge = edge;
    // An empty rectangle means nothing is reserved, and WorkAreaWithoutStrip then returns its area
    // unchanged.
    p.Reserved = IsDockedEdge(edge) ? r : TScreenRect{};
    p.Bar = autoHide && IsDockedEdge(edge) ? barRect : r;
    return p;
}

TScreenRect RepositionRect(TAppBarEdge edge, bool autoHide, const TWorkArea& a, const TAppBarSize& size,
                           const TScreenRect& window) {
    // An auto-hidden window may stand at its strip: its own size says nothing then.
    const int thickness = autoHide ? size.DefaultBarHeight : 0;
    // Docked edges take their position and length from the work area and at most the thickness
    // from the window. A floating bar keeps its corner and does not look at the area.
    switch (edge) {
        case abeLeft:
            return {a.Left, a.Top, a.Left + (autoHide ? thickness : RectWidth(window)), a.Bottom()};
        case abeTop:
            return {a.Left, a.Top, a.Right(), a.Top + (autoHide ? thickness : RectHeight(window))};
        case abeRight:
            return {a.Right() - (autoHide ? thickness : RectWidth(window)), a.Top, a.Right(), a.Bottom()};
        case abeBottom:
            return {a.Left, a.Bottom() - (autoHide ? thickness : RectHeight(window)), a.Right(), a.Bottom()};
        case abeFloating:
            return {window.Left, window.Top, window.Left + size.DefaultBarWidth, window.Top + size.DefaultBarHeight};
        case abeUnknown:
            break;
    }
    return {};
}

TScreenRect HiddenStrip(TAppBarEdge edge, const TScreenRect& bar) {
    return EdgeStrip(edge, bar, kAppBarHiddenThickness);
}

// The strip is given back only if the area starts exactly where the strip ends. With {0, 0, 1920,
// 30} reserved at the top, an area with Top 30 and Height 1050 becomes Top 0 and Height 1080; one
// that still has Top 0 is returned as it is, so the strip is not added twice.
TWorkArea WorkAreaWithoutStrip(const TWorkArea& reported, TAppBarEdge edge, const TScreenRect& reserved) {
    TWorkArea a = reported;
    if (RectWidth(reserved) <= 0 || RectHeight(reserved) <= 0) return a;
    switch (edge) {
        case abeLeft:
            if (a.Left == reserved.Right) {
                // Left and Width change together so that Right() stays where it was; on the right
                // and bottom edges growing the size is enough.
                a.Left = reserved.Left;
                a.Width += RectWidth(reserved);
            }
            break;
        case abeTop:
            if (a.Top == reserved.Bottom) {
                a.Top = reserved.Top;
                a.Height += RectHeight(reserved);
            }
            break;
        case abeRight:
            if (a.Right() == reserved.Left) a.Width += RectWidth(reserved);
            break;
        case abeBottom:
            if (a.Bottom() == reserved.Top) a.Height += RectHeight(reserved);
            break;
        default:
            break;
    }
    return a;
}

TAppBarSlide::TAppBarSlide(const TScreenRect& from, const TScreenRect& to) : FTarget(to) {
    // Height decides first and width only breaks a tie; equal sizes count as not growing.
    FGrowing =
        RectHeight(to) > RectHeight(from) || (RectHeight(to) == RectHeight(from) && RectWidth(to) > RectWidth(from));
    // Adds the shifts of both opposite sides: when one of them stays in place, the sum is the
    // distance the other one moves.
    FDx = (to.Right - from.Right) + (to.Left - from.Left);
    FDy = (to.Bottom - from.Bottom) + (to.Top - from.Top);
    if (FGrowing) {
        // Opening a bottom bar from {0, 1078, 1920, 1080} to {0, 1050, 1920, 1080} gives FDy = -28
        // and the start {0, 1078, 1920, 1108}: full size, mostly past the edge, then sliding in.
        FStart = {to.Left - FDx, to.Top - FDy, to.Right - FDx, to.Bottom - FDy};
        FDuration = 200;
    } else {
        FStart = from;
        FDuration = 400;
    }
}

TScreenRect TAppBarSlide::At(int64_t t) const {
    // Returns the exact target, which a shrinking slide needs: its frames keep the old size, so
    // only this last step brings the new one.
    if (t >= FDuration) return FTarget;
    if (t < 0) t = 0;
    // Multiplies before dividing, in 64 bits, since t / FDuration alone would be 0 during the
    // whole slide. With FDy = -28 and 200 ms, t = 100 moves the top by -14, from 1078 to 1064.
    const int x = FStart.Left + static_cast<int>(FDx * t / FDuration);
    const int y = FStart.Top + static_cast<int>(FDy * t / FDuration);
    return {x, y, x + RectWidth(FStart), y + RectHeight(FStart)};
}

bool HideTimerHides(const TAppBarHideState& s) {
    // The pointer leaving is not enough: the bar stays out while it, or another window of the
    // program, is in the foreground. Hiding keeps a hidden bar from being hidden again.
    return IsDockedEdge(s.Edge) && s.AutoHide && !s.Hiding && !s.CursorInBar && !s.BarIsForeground &&
           !s.ForegroundIsOwn;
}

bool ShowTimerShows(const TAppBarHideState& s) {
    // The pointer must still be in the bar when the timer fires, so one that merely brushed the
    // strip does not bring the bar out.
    return IsDockedEdge(s.Edge) && s.AutoHide && s.Hiding && s.CursorInBar;
}

}  // namespace nv
