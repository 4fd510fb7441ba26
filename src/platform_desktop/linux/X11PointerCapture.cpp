// The click pick as an active pointer grab on the root window of a
// connection of its own, read through the Qt event loop.
// Qt before Xlib: Xlib's macros (Bool, Status) break Qt's headers.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

// Uses its own connection, so its grab and its event queue stay apart from the shared display.
// Capture() starts the grab, the notifier calls Dispatch() when the socket has data, and End()
// finishes the grab and reports it through lost.
class TX11PointerCapture : public IPointerCapture {
public:
    TX11PointerCapture() {
        // A socket notifier needs Qt's event loop. Without an application FX stays null, and
        // Available() and Capture() return false.
        if (!QCoreApplication::instance()) return;
        FX = TX11Display::OpenOwn();
        if (!FX) return;
        FCursor = XCreateFontCursor(FX->Dpy(), XC_crosshair);
        FNotifier = std::make_unique<QSocketNotifier>(ConnectionNumber(FX->Dpy()), QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { Dispatch(); });
    }
    ~TX11PointerCapture() override {
        // The notifier watches the connection's socket and calls into this object, so it goes
        // before the connection is touched. The lost callback is not called from here.
        FNotifier.reset();
        if (!FX) return;
        if (FCapturing) XUngrabPointer(FX->Dpy(), CurrentTime);
        if (FCursor) XFreeCursor(FX->Dpy(), FCursor);
        XSync(FX->Dpy(), False);
    }

    bool Available() override { return FX != nullptr; }

    void SetModeCursor(TCaptureCursor cursor) override {
        if (!FX) return;
        const unsigned shape = cursor == TCaptureCursor::Plus       ? XC_plus
                               : cursor == TCaptureCursor::Question ? XC_question_arrow
                                                                    : XC_crosshair;
        // The new cursor is made before the old one is freed, so FCursor never names a freed one.
        // A running grab keeps its own cursor setting and has to be changed separately.
        const Cursor made = XCreateFontCursor(FX->Dpy(), shape);
        if (!made) return;  // the cursor before stays
        if (FCursor) XFreeCursor(FX->Dpy(), FCursor);
        FCursor = made;
        if (FCapturing) XChangeActivePointerGrab(FX->Dpy(), ButtonPressMask, FCursor, CurrentTime);
        XFlush(FX->Dpy());
    }

    bool Capture(std::function<void(TScreenPoint)> clicked, std::function<void()> lost) override {
        // A second capture is refused while one runs, and the callbacks of the first stay in
        // place.
        if (!FX || FCapturing) return false;
        Display* d = FX->Dpy();
        // While the grab is active, button presses come to this connection instead of the window
        // below the pointer. The asynchronous modes keep pointer and keyboard events flowing. It
        // fails when another client already holds the pointer, for example.
        const int result = XGrabPointer(d, FX->Root(), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                                        FCursor, CurrentTime);
        XFlush(d);
        if (result != GrabSuccess) return false;
        // The callbacks are stored only after the grab succeeded, so a failed Capture() calls
        // neither of them later.
        FClicked = std::move(clicked);
        FLost = std::move(lost);
        FCapturing = true;
        return true;
    }

    void Release() override { End(); }
    bool Capturing() const override { return FCapturing; }

private:
    // The flag is cleared and FLost moved out before lost runs, so the callback may call Release()
    // without effect or start a new Capture() that sets its own callbacks.
    void End() {
        if (!FCapturing) return;
        FCapturing = false;
        XUngrabPointer(FX->Dpy(), CurrentTime);
        XSync(FX->Dpy(), False);
        auto lost = std::move(FLost);
        FClicked = nullptr;
        if (lost) lost();
    }

    void Dispatch() {
        Display* d = FX->Dpy();
        // The queue is emptied completely: events Xlib has already read from the socket would not
        // wake the notifier again.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != ButtonPress || !FCapturing) continue;
            // A copy, because the callback may call Release(), which clears FClicked while it is
            // still running.
            auto clicked = FClicked;
            // The grab goes first, so that the clicks typed at the point reach the window there.
            XUngrabPointer(d, CurrentTime);
            XSync(d, False);
            // The root coordinates are positions on the screen. End() comes afterwards, so a pick
            // calls clicked first and lost second.
            if (clicked) clicked({e.xbutton.x_root, e.xbutton.y_root});
            End();
        }
    }

    std::unique_ptr<TX11Display> FX;
    std::unique_ptr<QSocketNotifier> FNotifier;
    Cursor FCursor = 0;
    bool FCapturing = false;
    std::function<void(TScreenPoint)> FClicked;
    std::function<void()> FLost;
};

}  // namespace

std::unique_ptr<IPointerCapture> CreatePointerCapture() {
    return std::make_unique<TX11PointerCapture>();
}

}  // namespace nv
