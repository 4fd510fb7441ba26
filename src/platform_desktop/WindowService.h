// Other programs' top-level windows: the foreground window, the window at a
// point, a process's window and the program file behind a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

class IWindowService {
public:
    virtual ~IWindowService() = default;
    // False where no X11 display can be reached; the calls then give 0, empty or false.
    virtual bool Available() = 0;
    virtual TWindowId ForegroundWindow() = 0;
    virtual bool ActivateWindow(TWindowId window) = 0;
    // The top-level window under a screen point.
    virtual TWindowId WindowAtPoint(TScreenPoint point) = 0;
    // The process that owns the window on this machine; 0 when unknown.
    virtual int64_t WindowProcessId(TWindowId window) = 0;
    // Full path of that process's program file; empty when the window does not
    // exist or the process cannot be read.
    virtual std::string WindowExePath(TWindowId window) = 0;
    // The first top-level window of the process; 0 when it has none.
    virtual TWindowId FindProcessWindow(int64_t pid) = 0;
    // The window's frame on the screen; false when it cannot be read.
    virtual bool WindowRect(TWindowId window, TScreenRect& rect) {
        (void)window, (void)rect;
        return false;
    }
    // Where the window itself (not its frame) starts on the screen, as the X server has it.
    virtual bool ClientOrigin(TWindowId window, TScreenPoint& origin) {
        (void)window, (void)origin;
        return false;
    }
    // Sends the window the notice of its place that a window manager owes a window it
    // moved (the synthetic ConfigureNotify of ICCCM), with the place the X server has.
    virtual bool SendPlaceNotice(TWindowId window) {
        (void)window;
        return false;
    }
    // Asks the window manager never to give this window of ours the keyboard
    // focus (no input hint, no taking of the focus), before it is shown.
    virtual bool KeepFromFocus(TWindowId window) {
        (void)window;
        return false;
    }
};

std::unique_ptr<IWindowService> CreateWindowService();

// The program file of a process (/proc/<pid>/exe); empty when it cannot be read.
std::string ProcessExePath(int64_t pid);

}  // namespace nv
