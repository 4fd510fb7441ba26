// The position guard against a window whose frame moved without telling it:
// what a window manager does when it puts a frame where the program asked.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRasterWindow>

#include "platform_desktop/WindowPositionGuard.h"
#include "support/TestSupport.h"

// Xlib after Qt.
#include <X11/Xlib.h>

namespace nv {
namespace {

struct TXConnection {
    Display* D = XOpenDisplay(nullptr);
    ~TXConnection() {
        if (D) XCloseDisplay(D);
    }
    QPoint Origin(unsigned long w) const {
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates(D, w, DefaultRootWindow(D), 0, 0, &x, &y, &child);
        return {x, y};
    }
};

TEST(WindowPositionGuard, GivesQtThePlaceTheServerHasAndMovesNothing) {
    ASSERT_TRUE(test::StartXvfb());
    test::EnsureApp(true);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TXConnection x;
    ASSERT_NE(x.D, nullptr);

    // A frame of our own, which no window manager looks after.
    XSetWindowAttributes attrs{};
    attrs.override_redirect = True;
    const ::Window frame = XCreateWindow(x.D, DefaultRootWindow(x.D), 0, 0, 400, 300, 0, CopyFromParent, InputOutput,
                                         CopyFromParent, CWOverrideRedirect, &attrs);
    XMapWindow(x.D, frame);
    QRasterWindow w;
    w.setFlags(Qt::Window | Qt::X11BypassWindowManagerHint);
    w.setGeometry(20, 30, 200, 100);
    w.show();
    ASSERT_TRUE(test::PumpUntil([&] { return w.isExposed(); }, test::kWaitMs));
    XReparentWindow(x.D, w.winId(), frame, 0, 0);
    XSync(x.D, False);
    ASSERT_TRUE(test::PumpUntil([&] { return x.Origin(w.winId()) == QPoint(0, 0); }, test::kWaitMs)) << "not in the frame";
    // The frame goes into place: the window's own configure notice says nothing of it.
    XMoveWindow(x.D, frame, 45, 471);
    XSync(x.D, False);
    ASSERT_EQ(x.Origin(w.winId()), QPoint(45, 471));
    test::PumpUntil([] { return false; }, 100);
    ASSERT_NE(w.position(), QPoint(45, 471)) << "Qt followed the frame by itself";

    EXPECT_TRUE(SyncWindowPosition(&w));
    EXPECT_TRUE(test::PumpUntil([&] { return w.position() == QPoint(45, 471); }, test::kWaitMs)) << w.position().x() << ","
                                                                                         << w.position().y();
    EXPECT_EQ(w.mapToGlobal(QPoint(10, 5)), QPoint(55, 476));
    EXPECT_FALSE(SyncWindowPosition(&w)) << "nothing left to set right";
    test::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(x.Origin(w.winId()), QPoint(45, 471)) << "the window moved";
    EXPECT_EQ(w.position(), QPoint(45, 471));

    w.hide();
    XDestroyWindow(x.D, frame);
    XSync(x.D, False);
}

}  // namespace
}  // namespace nv
