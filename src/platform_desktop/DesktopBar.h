// The desktop's side of a bar docked to a monitor edge: the window kind that
// the window manager keeps out of the way, the strip it reserves, its
// stacking, the monitors' work areas and the notice of a full-screen window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_desktop/AppBarGeometry.h"
#include "platform_desktop/DesktopTypes.h"

class QWindow;

namespace nv {

struct TMonitor {
    TScreenRect Geometry;
    // The part that windows may use: the geometry less the panels' reservations.
    TWorkArea WorkArea;
    bool Primary = false;
};

// How the bar's window presents itself to the window manager. A dock stays on
// all desktops without a frame; a toolbar window takes the keyboard focus.
enum class TDesktopBarKind { Dock, Toolbar };

enum class TDockSupport {
    Available,
    NoX11,           // not an X11 session (Wayland, or no display)
    NoReservations,  // no window manager that keeps screen edges free
};

class IDesktopBar {
public:
    virtual ~IDesktopBar() = default;
    // Whether the desktop can dock a bar; where it cannot, the bar floats.
    virtual TDockSupport Support() = 0;
    // Called before the window is first shown.
    virtual void Prepare(QWindow* window, TDesktopBarKind kind) = 0;
    // Reserves the strip on the screen edge for the window; an empty rectangle
    // or abeFloating withdraws the reservation.
    virtual void Reserve(QWindow* window, TAppBarEdge edge, const TScreenRect& strip) = 0;
    // Above every normal window (true) or below them (false).
    virtual void SetAbove(QWindow* window, bool above) = 0;
    // The monitors in the desktop's order.
    virtual std::vector<TMonitor> Monitors() = 0;
    // Runs after any monitor was added, removed or changed its geometry or work area.
    virtual void OnMonitorsChanged(std::function<void()> changed) = 0;
    // Runs when the active window becomes full-screen (true) or stops being so (false).
    virtual void OnFullScreenChanged(std::function<void(bool)> changed) = 0;
    virtual TScreenPoint CursorPos() = 0;
};

std::unique_ptr<IDesktopBar> CreateDesktopBar();

// The monitor list that the bar's monitor choice counts in: the first
// monitor, then the others ordered by their left edges (equal edges keep the
// desktop's order).
std::vector<TMonitor> OrderedMonitors(const std::vector<TMonitor>& monitors);

}  // namespace nv
