// The docked bar on X11 through EWMH: the window type, _NET_WM_STRUT_PARTIAL
// for the reserved strip, _NET_WM_STATE_ABOVE/BELOW for the stacking, the
// screens' work areas from Qt and the active window's full-screen state read
// on a connection of its own.
// Qt before Xlib: Xlib's macros (Bool, Status) break Qt's headers.
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

#include "platform_desktop/DesktopBar.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;

class TX11DesktopBar : public IDesktopBar {
public:
    TX11DesktopBar() {
        // X window ids exist only under Qt's xcb platform. On another platform FX stays null,
        // Support() answers NoX11 and the methods that need the connection return at once.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) FX = TX11Display::Shared();
    }
    // The notifier goes before the connection whose socket it watches, and deleting FContext drops
    // the screen connections whose lambdas hold this.
    ~TX11DesktopBar() override {
        FNotifier.reset();
        delete FContext;
    }

    // Either strut atom is enough, since Reserve writes both. The window manager's list is read
    // again on each call, so the answer follows a change of window manager.
    TDockSupport Support() override {
        if (!FX) return TDockSupport::NoX11;
        if (!FX->Supports("_NET_WM_STRUT_PARTIAL") && !FX->Supports("_NET_WM_STRUT"))
            return TDockSupport::NoReservations;
        return TDockSupport::Available;
    }

    // Meant for a window that is not mapped yet: EWMH wants the type set before mapping, and
    // AddStates can then write the states straight into the property. winId() creates the native
    // window if there is none.
    void Prepare(QWindow* window, TDesktopBarKind kind) override {
        if (!FX || !window) return;
        const Window w = window->winId();
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        Atom type =
            FX->Intern(kind == TDesktopBarKind::Dock ? "_NET_WM_WINDOW_TYPE_DOCK" : "_NET_WM_WINDOW_TYPE_TOOLBAR");
        XChangeProperty(d, w, FX->Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&type), 1);
        // On every desktop, and neither in the task bar nor in the pager.
        long all = 0xFFFFFFFF;
        // With format 32 Xlib reads an array of C long, whatever the width of long is, which is
        // why this value and v in Reserve are long and not a 32-bit type.
        XChangeProperty(d, w, FX->Intern("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&all), 1);
        AddStates(w, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY"}, {});
        // The result is dropped: a window that has gone by now costs the hints, not the process.
        trap.Failed();
    }

    // Replaces the window's reservation with the strip s, given in root coordinates with Right and
    // Bottom exclusive. An undocked edge or an empty rectangle withdraws the reservation.
    void Reserve(QWindow* window, TAppBarEdge edge, const TScreenRect& s) override {
        if (!FX || !window) return;
        Display* d = FX->Dpy();
        const Window w = window->winId();
        TXErrorTrap trap(d);
        const Atom partial = FX->Intern("_NET_WM_STRUT_PARTIAL");
        const Atom strut = FX->Intern("_NET_WM_STRUT");
        if (!IsDockedEdge(edge) || s.Right <= s.Left || s.Bottom <= s.Top) {
            // Both properties go, or a window manager that reads the older one would keep the
            // strip free.
            XDeleteProperty(d, w, partial);
            XDeleteProperty(d, w, strut);
            XFlush(d);
            trap.Failed();
            return;
        }
        // Struts are measured from the borders of the whole root, not of one monitor, so the right
        // and bottom widths need the root size.
        const long rootW = DisplayWidth(d, DefaultScreen(d));
        const long rootH = DisplayHeight(d, DefaultScreen(d));
        // EWMH fixes the order: widths for left, right, top and bottom in v[0] to v[3], then a
        // start and end pair for each side in the same order. Sides the bar is not docked to stay
        // zero.
        long v[12] = {};
        switch (edge) {
            case abeLeft:
                // The end of a range is inclusive, hence the minus one: a bar with Top 0, Bottom
                // 1080 and Right 60 gives v[0] = 60, v[4] = 0 and v[5] = 1079.
                v[0] = s.Right, v[4] = s.Top, v[5] = s.Bottom - 1;
                break;
            case abeRight:
                v[1] = rootW - s.Left, v[6] = s.Top, v[7] = s.Bottom - 1;
                break;
            case abeTop:
                v[2] = s.Bottom, v[8] = s.Left, v[9] = s.Right - 1;
                break;
            case abeBottom:
                // On a root 1080 high, a bar with Top 1040, Left 0 and Right 1920 gives v[3] = 40,
                // v[10] = 0 and v[11] = 1919.
                v[3] = rootH - s.Top, v[10] = s.Left, v[11] = s.Right - 1;
                break;
            default:
                break;
        }
        XChangeProperty(d, w, partial, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(v), 12);
        // The older property consists of the four widths alone, so the same array serves with a
        // count of 4.
        XChangeProperty(d, w, strut, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(v), 4);
        XFlush(d);
        trap.Failed();
    }

    // The opposite state is taken away in the same step, so that the window does not end up asking
    // for both.
    void SetAbove(QWindow* window, bool above) override {
        if (!FX || !window) return;
        const Window w = window->winId();
        TXErrorTrap trap(d());
        if (above)
            AddStates(w, {"_NET_WM_STATE_ABOVE"}, {"_NET_WM_STATE_BELOW"});
        else
            AddStates(w, {"_NET_WM_STATE_BELOW"}, {"_NET_WM_STATE_ABOVE"});
        trap.Failed();
    }

    std::vector<TMonitor> Monitors() override {
        std::vector<TMonitor> out;
        const QScreen* primary = QGuiApplication::primaryScreen();
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            const QRect a = screen->availableGeometry();
            TMonitor m;
            // Right and bottom are computed because QRect::right() is left + width - 1: a screen
            // at 1920 that is 1920 wide ends at 3840 here, not at 3839.
            m.Geometry = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
            m.WorkArea = {a.left(), a.top(), a.width(), a.height()};
            m.Primary = screen == primary;
            out.push_back(m);
        }
        return out;
    }

    // A later call swaps the callback and leaves the signal connections as they are. FContext is
    // their receiver, so they end when it is deleted.
    void OnMonitorsChanged(std::function<void()> changed) override {
        FMonitorsChanged = std::move(changed);
        if (!FContext) {
            FContext = new QObject;
            auto* app = qGuiApp;
            if (!app) return;
            // The new screen needs its own geometry watch, or later changes of its size would pass
            // unnoticed.
            QObject::connect(app, &QGuiApplication::screenAdded, FContext, [this](QScreen* s) {
                WatchScreen(s);
                MonitorsChanged();
            });
            // Told once the screen has left the list.
            QObject::connect(app, &QGuiApplication::screenRemoved, FContext, [this](QScreen*) {
                // FContext is the timer's context too, so a call still queued when the bar is
                // destroyed is dropped.
                QTimer::singleShot(0, FContext, [this] { MonitorsChanged(); });
            });
            QObject::connect(app, &QGuiApplication::primaryScreenChanged, FContext,
                             [this](QScreen*) { MonitorsChanged(); });
            for (QScreen* s : QGuiApplication::screens()) WatchScreen(s);
        }
    }

    // Starts the watch on the first call that can open a connection; later calls replace the
    // callback without repeating the current state. If the active window is already full-screen,
    // the first call runs the callback with true before it returns.
    void OnFullScreenChanged(std::function<void(bool)> changed) override {
        FFullScreenChanged = std::move(changed);
        if (FWatch || !FX) return;
        FWatch = TX11Display::OpenOwn();
        if (!FWatch) return;
        // The root carries _NET_ACTIVE_WINDOW, so its property changes tell when another window
        // becomes active. Event masks belong to a connection, so selecting on FWatch leaves the
        // masks Qt has set on its own connection alone.
        XSelectInput(FWatch->Dpy(), FWatch->Root(), PropertyChangeMask);
        FNotifier = std::make_unique<QSocketNotifier>(ConnectionNumber(FWatch->Dpy()), QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { ReadWatch(); });
        FollowActive();
        XFlush(FWatch->Dpy());
    }

    TScreenPoint CursorPos() override {
        const QPoint p = QCursor::pos();
        return {p.x(), p.y()};
    }

private:
    Display* d() const { return FX->Dpy(); }

    // Adds and removes _NET_WM_STATE atoms: in the property while the window is
    // unmapped, through the window manager once it is mapped.
    void AddStates(Window w, std::initializer_list<const char*> add, std::initializer_list<const char*> remove) {
        XWindowAttributes attrs{};
        // A window that no longer exists fails this query and counts as unmapped; the trap set by
        // the caller takes the error, so a new caller needs one as well.
        const bool mapped = XGetWindowAttributes(d(), w, &attrs) && attrs.map_state != IsUnmapped;
        const Atom state = FX->Intern("_NET_WM_STATE");
        if (!mapped) {
            // The present list is read first so that states already set are kept and an atom is
            // not entered twice.
            std::vector<unsigned long> atoms = FX->CardinalProperty(w, "_NET_WM_STATE", XA_ATOM);
            for (const char* name : remove) std::erase(atoms, FX->Intern(name));
            for (const char* name : add)
                if (std::find(atoms.begin(), atoms.end(), FX->Intern(name)) == atoms.end())
                    atoms.push_back(FX->Intern(name));
            std::vector<long> data(atoms.begin(), atoms.end());
            XChangeProperty(d(), w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(data.data()),
                            static_cast<int>(data.size()));
            XFlush(d());
            return;
        }
        auto send = [&](long action, const char* name) {
            // Once the window is mapped, the window manager keeps the property, so the change is
            // sent as a request: l[0] is the action, l[1] one atom, and l[2] stays zero for no
            // second atom.
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = w;
            ev.xclient.message_type = state;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = action;
            ev.xclient.data.l[1] = static_cast<long>(FX->Intern(name));
            ev.xclient.data.l[3] = 1;  // from an application
            // EWMH wants the message sent to the root with these two masks, which is how it
            // reaches the window manager.
            XSendEvent(d(), FX->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        };
        for (const char* name : remove) send(kNetWmStateRemove, name);
        for (const char* name : add) send(kNetWmStateAdd, name);
        XFlush(d());
    }

    void WatchScreen(QScreen* s) {
        QObject::connect(s, &QScreen::geometryChanged, FContext, [this] { MonitorsChanged(); });
        QObject::connect(s, &QScreen::availableGeometryChanged, FContext, [this] { MonitorsChanged(); });
    }
    void MonitorsChanged() {
        if (FMonitorsChanged) FMonitorsChanged();
    }

    // Watches the state of the window that is active now.
    void FollowActive() {
        Display* wd = FWatch->Dpy();
        // A missing property or no active window gives 0, which ends the watch on the old window
        // and counts as not full-screen.
        auto v = FWatch->CardinalProperty(FWatch->Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        const Window active = v.empty() ? 0 : v[0];
        if (active != FActive) {
            // Either window may be destroyed at this moment, so the trap covers both requests. The
            // selection comes before the state is read below, so a change in between still sends
            // an event.
            TXErrorTrap trap(wd);
            if (FActive) XSelectInput(wd, FActive, NoEventMask);
            if (active) XSelectInput(wd, active, PropertyChangeMask);
            trap.Failed();
            FActive = active;
        }
        bool full = false;
        if (FActive) {
            const Atom fs = FWatch->Intern("_NET_WM_STATE_FULLSCREEN");
            for (unsigned long a : FWatch->CardinalProperty(FActive, "_NET_WM_STATE", XA_ATOM))
                if (a == fs) full = true;
        }
        // The callback is told of changes alone: going from one full-screen window to another
        // stays silent.
        if (full != FFullScreen) {
            FFullScreen = full;
            if (FFullScreenChanged) FFullScreenChanged(full);
        }
    }

    void ReadWatch() {
        Display* wd = FWatch->Dpy();
        bool look = false;
        // The queue is emptied before looking, so a burst of property changes costs one call of
        // FollowActive.
        while (XPending(wd)) {
            XEvent e;
            XNextEvent(wd, &e);
            if (e.type == PropertyNotify) look = true;
        }
        if (look) FollowActive();
    }

    std::shared_ptr<TX11Display> FX;
    std::unique_ptr<TX11Display> FWatch;
    std::unique_ptr<QSocketNotifier> FNotifier;
    QObject* FContext = nullptr;
    Window FActive = 0;
    bool FFullScreen = false;
    std::function<void()> FMonitorsChanged;
    std::function<void(bool)> FFullScreenChanged;
};

}  // namespace

std::unique_ptr<IDesktopBar> CreateDesktopBar() {
    return std::make_unique<TX11DesktopBar>();
}

}  // namespace nv
