// Top-level windows through EWMH (_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST,
// _NET_WM_PID), with plain X11 focus and stacking where no window manager
// provides them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform_desktop/WindowService.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

// Windows belong to other programs and can vanish between two calls. Xlib's default error handler
// ends the process, so requests on them run inside a TXErrorTrap, and failures come back as 0,
// false or an empty result.
class TX11WindowService : public IWindowService {
public:
    bool Available() override { return Ensure(); }

    TWindowId ForegroundWindow() override {
        if (!Ensure()) return 0;
        if (FX->Supports("_NET_ACTIVE_WINDOW")) {
            auto v = FX->CardinalProperty(FX->Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
            // An empty property gives 0, the same result as for no active window.
            return v.empty() ? 0 : v[0];
        }
        Window focus = 0;
        int revert = 0;
        {
            TXErrorTrap trap(FX->Dpy());
            XGetInputFocus(FX->Dpy(), &focus, &revert);
            if (trap.Failed()) return 0;
        }
        // None and PointerRoot are special focus values, not windows, and the root window is no
        // application's window.
        if (focus == None || focus == PointerRoot || focus == FX->Root()) return 0;
        // The focus may sit on a window deep inside the application. The climb ends at the child
        // of the root, and ClientOf() goes down from there to the application's own window.
        return ClientOf(TopLevelOf(focus));
    }

    // True means that the request went out without an X error. A window manager may still decide
    // not to activate the window.
    bool ActivateWindow(TWindowId window) override {
        if (!Ensure() || !Exists(window)) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        if (FX->Supports("_NET_ACTIVE_WINDOW")) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = window;
            ev.xclient.message_type = FX->Intern("_NET_ACTIVE_WINDOW");
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = 2;  // asked for by a pager-like tool: the user's intent
            ev.xclient.data.l[1] = CurrentTime;
            // The message goes to the root window with the substructure masks, which is how EWMH
            // has a window manager receive it.
            XSendEvent(d, FX->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        } else {
            // Without a window manager to ask, the window is raised and focused directly. Focusing
            // a window that is not viewable is an X error, which the trap turns into false.
            XRaiseWindow(d, window);
            XSetInputFocus(d, window, RevertToParent, CurrentTime);
        }
        return !trap.Failed();
    }

    TWindowId WindowAtPoint(TScreenPoint point) override {
        if (!Ensure()) return 0;
        Window child = 0;
        int x = 0, y = 0;
        TXErrorTrap trap(FX->Dpy());
        // Translating from the root to the root leaves the point as it is; the call is made for
        // child, the top-level window under the point. None means that only the root lies there.
        if (!XTranslateCoordinates(FX->Dpy(), FX->Root(), FX->Root(), point.X, point.Y, &x, &y, &child) ||
            trap.Failed() || child == None)
            return 0;
        return ClientOf(child);
    }

    int64_t WindowProcessId(TWindowId window) override {
        if (!Ensure() || !window) return 0;
        // A process id only means something for a client of this machine.
        std::string machine = FX->TextProperty(window, "WM_CLIENT_MACHINE");
        // A window that names no machine is taken as local. Otherwise the name must equal this
        // host's exactly, since the same number on another host is another process.
        if (!machine.empty()) {
            // The array is zeroed and one byte longer than the size passed, so the name is
            // terminated even when it is cut.
            char host[HOST_NAME_MAX + 1] = {};
            gethostname(host, sizeof host - 1);
            if (machine != host) return 0;
        }
        auto v = FX->CardinalProperty(window, "_NET_WM_PID", XA_CARDINAL);
        return v.empty() ? 0 : static_cast<int64_t>(v[0]);
    }

    std::string WindowExePath(TWindowId window) override {
        int64_t pid = WindowProcessId(window);
        return pid > 0 ? ProcessExePath(pid) : std::string();
    }

    // Returns the first match in list order, or 0. With a window manager the candidates are its
    // client list, otherwise the application windows found below the children of the root.
    TWindowId FindProcessWindow(int64_t pid) override {
        if (!Ensure() || pid <= 0) return 0;
        std::vector<unsigned long> candidates;
        if (FX->Supports("_NET_CLIENT_LIST")) {
            candidates = FX->CardinalProperty(FX->Root(), "_NET_CLIENT_LIST", XA_WINDOW);
        } else {
            for (Window top : Children(FX->Root())) candidates.push_back(ClientOf(top));
        }
        for (unsigned long w : candidates)
            if (WindowProcessId(w) == pid) return w;
        return 0;
    }

    bool WindowRect(TWindowId window, TScreenRect& rect) override {
        if (!Ensure() || !window) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        // The frame of the window manager, where there is one, is what the user sees.
        Window top = TopLevelOf(window);
        // TopLevelOf() gives 0 when the walk fails; the window itself is measured then.
        if (!top) top = window;
        XWindowAttributes attrs;
        int x = 0, y = 0;
        if (!Place(top, attrs, x, y) || trap.Failed()) return false;
        // Right and bottom lie just outside: a window at 100,50 of 800 by 600 gives 100, 50, 900,
        // 650.
        rect = {x, y, x + attrs.width, y + attrs.height};
        return true;
    }

    // Unlike WindowRect(), this measures the window itself and not its frame, so the origin is
    // where the application's own area begins.
    bool ClientOrigin(TWindowId window, TScreenPoint& origin) override {
        if (!Ensure() || !window) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        XWindowAttributes attrs;
        int x = 0, y = 0;
        if (!Place(window, attrs, x, y) || trap.Failed()) return false;
        origin = {x, y};
        return true;
    }

    // Tells a window its place on the root window by a synthetic ConfigureNotify, without moving
    // or resizing it.
    bool SendPlaceNotice(TWindowId window) override {
        if (!Ensure() || !window) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        XWindowAttributes attrs;
        int x = 0, y = 0;
        if (!Place(window, attrs, x, y) || trap.Failed()) return false;
        XEvent e{};
        e.xconfigure.type = ConfigureNotify;
        e.xconfigure.event = window;
        e.xconfigure.window = window;
        // The event names the outer corner of the border, while Place() gives the corner inside
        // it. Content at 102 with a border of 2 is reported as 100.
        e.xconfigure.x = x - attrs.border_width;
        e.xconfigure.y = y - attrs.border_width;
        e.xconfigure.width = attrs.width;
        e.xconfigure.height = attrs.height;
        e.xconfigure.border_width = attrs.border_width;
        e.xconfigure.above = None;
        e.xconfigure.override_redirect = attrs.override_redirect;
        return XSendEvent(d, window, False, StructureNotifyMask, &e) != 0 && !trap.Failed();
    }

    bool KeepFromFocus(TWindowId window) override {
        if (!Ensure() || !Exists(window)) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        // The "no input" model of ICCCM: no input hint and no WM_TAKE_FOCUS,
        // so that neither the window manager nor the toolkit gives it the focus.
        XWMHints* hints = XGetWMHints(d, window);
        // A window without hints gets a zeroed set in which only the input hint is valid. Existing
        // hints are changed in place, so the icon, group and other fields survive the write.
        XWMHints fresh{};
        XWMHints* h = hints ? hints : &fresh;
        h->flags |= InputHint;
        h->input = False;
        XSetWMHints(d, window, h);
        if (hints) XFree(hints);
        Atom* protocols = nullptr;
        int count = 0;
        // The list is written back without WM_TAKE_FOCUS, and the other protocols, such as
        // WM_DELETE_WINDOW, stay. A window without protocols needs no change.
        if (XGetWMProtocols(d, window, &protocols, &count) && protocols) {
            const Atom takeFocus = FX->Intern("WM_TAKE_FOCUS");
            std::vector<Atom> kept;
            for (int i = 0; i < count; ++i)
                if (protocols[i] != takeFocus) kept.push_back(protocols[i]);
            XSetWMProtocols(d, window, kept.data(), static_cast<int>(kept.size()));
            XFree(protocols);
        }
        // Errors from the property writes arrive later than the calls. The round trip brings them
        // in while the trap is still set.
        XSync(d, False);
        return !trap.Failed();
    }

private:
    // The shared display is asked for once. A failure is remembered too, so this object does not
    // try again.
    bool Ensure() {
        if (!FTried) {
            FTried = true;
            FX = TX11Display::Shared();
        }
        return FX != nullptr;
    }

    // The answer holds only for the moment of the call, which is why callers keep a trap of their
    // own for the requests that follow.
    bool Exists(Window w) {
        if (!w) return false;
        XWindowAttributes attrs;
        TXErrorTrap trap(FX->Dpy());
        return XGetWindowAttributes(FX->Dpy(), w, &attrs) && !trap.Failed();
    }

    std::vector<Window> Children(Window w) {
        std::vector<Window> out;
        Window root = 0, parent = 0;
        Window* kids = nullptr;
        unsigned n = 0;
        TXErrorTrap trap(FX->Dpy());
        if (XQueryTree(FX->Dpy(), w, &root, &parent, &kids, &n) && kids) out.assign(kids, kids + n);
        if (kids) XFree(kids);
        return out;
    }

    // Climbs to the window directly below the root. Returns 0 when a window vanishes on the way or
    // no such ancestor turns up within 64 steps, and the root itself when given the root.
    Window TopLevelOf(Window w) {
        TXErrorTrap trap(FX->Dpy());
        for (int depth = 0; depth < 64; ++depth) {
            Window root = 0, parent = 0;
            Window* kids = nullptr;
            unsigned n = 0;
            if (!XQueryTree(FX->Dpy(), w, &root, &parent, &kids, &n)) return 0;
            if (kids) XFree(kids);
            if (parent == root || parent == None) return w;
            w = parent;
        }
        return 0;
    }

    // The application's window inside a window manager's frame: the first
    // window below it that carries WM_STATE, else the frame itself.
    Window ClientOf(Window frame) {
        if (!frame) return 0;
        // Checked first, because without reparenting the top-level window is already the
        // application's window.
        if (FX->HasProperty(frame, "WM_STATE")) return frame;
        std::vector<Window> level = Children(frame);
        // Searches level by level, down to four levels below the frame, so the match nearest to
        // the frame wins. Popups without WM_STATE end with the frame.
        for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
            std::vector<Window> next;
            for (Window w : level) {
                if (FX->HasProperty(w, "WM_STATE")) return w;
                for (Window c : Children(w)) next.push_back(c);
            }
            level.swap(next);
        }
        return frame;
    }

    // A window's size and where it starts on the root window (inside an error trap).
    bool Place(Window w, XWindowAttributes& attrs, int& x, int& y) {
        // The attributes give a position relative to the parent, which may be a frame; translating
        // the window's 0,0 gives the place on the root.
        Window child = 0;
        return XGetWindowAttributes(FX->Dpy(), w, &attrs) &&
               XTranslateCoordinates(FX->Dpy(), w, FX->Root(), 0, 0, &x, &y, &child);
    }

    std::shared_ptr<TX11Display> FX;
    bool FTried = false;
};

}  // namespace

std::unique_ptr<IWindowService> CreateWindowService() {
    return std::make_unique<TX11WindowService>();
}

// Process 1234 is looked up as the link /proc/1234/exe. The result is empty when the process is
// gone or its link may not be read.
std::string ProcessExePath(int64_t pid) {
    if (pid <= 0) return {};
    std::string link = "/proc/" + std::to_string(pid) + "/exe";
    char buf[PATH_MAX];
    ssize_t n = readlink(link.c_str(), buf, sizeof buf);
    // readlink adds no terminator and cuts without notice, so a completely filled buffer counts as
    // a failure and the length is passed on explicitly.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return {};
    return std::string(buf, static_cast<size_t>(n));
}

}  // namespace nv
