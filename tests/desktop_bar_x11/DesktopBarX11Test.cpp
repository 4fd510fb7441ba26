// The docked bar's X11 back end under Xvfb with openbox: the reservation as
// the window manager reads it back (xprop), the stacking, the work areas Qt
// reports, the full-screen notice, and which window kind takes the focus.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRasterWindow>
#include <QScreen>

#include <regex>
#include <string>

#include "platform_desktop/DesktopBar.h"
#include "support/TestSupport.h"

// Xlib after Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace nv {
namespace {

class TBarWindow : public QRasterWindow {
public:
    QString Typed;

protected:
    void keyPressEvent(QKeyEvent* e) override { Typed += e->text(); }
};

std::string Prop(const std::string& window, const char* name) {
    std::vector<std::string> argv{"xprop"};
    if (window.empty())
        argv.push_back("-root");
    else
        argv.insert(argv.end(), {"-id", window});
    argv.push_back(name);
    return test::CommandOutput(argv);
}

// The numbers of a cardinal property as xprop prints them ("a, b, c").
std::string Numbers(const std::string& xprop) {
    const auto eq = xprop.find(" = ");
    if (eq == std::string::npos) return {};
    std::string v = xprop.substr(eq + 3);
    while (!v.empty() && (v.back() == '\n' || v.back() == ' ')) v.pop_back();
    return v;
}

std::string IdText(QWindow* w) {
    return std::to_string(w->winId());
}

struct DesktopBarX11 : ::testing::Test {
    static void SetUpTestSuite() {
        ASSERT_TRUE(test::StartXvfb());
        ASSERT_TRUE(test::StartOpenbox());
        test::EnsureApp(true);
    }
    std::unique_ptr<IDesktopBar> bar = CreateDesktopBar();

    // The work area the window manager publishes, once it equals the expectation.
    std::string WorkAreaBecomes(const std::string& expected) {
        std::string got;
        test::PumpUntil(
            [&] {
                // The first desktop's four numbers.
                got = Numbers(Prop("", "_NET_WORKAREA"));
                size_t at = 0;
                for (int i = 0; i < 4 && at != std::string::npos; ++i) at = got.find(',', at + 1);
                if (at != std::string::npos) got.resize(at);
                return got == expected;
            });
        return got;
    }

    std::unique_ptr<TBarWindow> NewBar(TDesktopBarKind kind, const QRect& at) {
        auto w = std::make_unique<TBarWindow>();
        w->setFlags(Qt::Window | Qt::FramelessWindowHint);
        w->setGeometry(at);
        w->create();
        bar->Prepare(w.get(), kind);
        return w;
    }
};

TEST_F(DesktopBarX11, ReservesTheEdgeTheWindowManagerKeepsFree) {
    ASSERT_EQ(bar->Support(), TDockSupport::Available);
    ASSERT_EQ(WorkAreaBecomes("0, 0, 1024, 768"), "0, 0, 1024, 768");
    int changes = 0;
    bar->OnMonitorsChanged([&] { ++changes; });
    auto w = NewBar(TDesktopBarKind::Toolbar, {0, 728, 1024, 40});
    bar->Reserve(w.get(), abeBottom, {0, 728, 1024, 768});
    w->show();
    EXPECT_EQ(Numbers(Prop(IdText(w.get()), "_NET_WM_WINDOW_TYPE")), "_NET_WM_WINDOW_TYPE_TOOLBAR");
    EXPECT_EQ(Numbers(Prop(IdText(w.get()), "_NET_WM_STRUT_PARTIAL")), "0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1023");
    EXPECT_EQ(WorkAreaBecomes("0, 0, 1024, 728"), "0, 0, 1024, 728");
    // Qt's screens follow, and the bar hears of it.
    ASSERT_TRUE(test::PumpUntil([&] { return bar->Monitors().at(0).WorkArea == TWorkArea{0, 0, 1024, 728}; }));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(bar->Monitors().at(0).Geometry, (TScreenRect{0, 0, 1024, 768}));

    // To the top edge, then hidden to its 2-pixel strip, then floating.
    bar->Reserve(w.get(), abeTop, {0, 0, 1024, 40});
    EXPECT_EQ(WorkAreaBecomes("0, 40, 1024, 728"), "0, 40, 1024, 728");
    EXPECT_EQ(Numbers(Prop(IdText(w.get()), "_NET_WM_STRUT_PARTIAL")), "0, 0, 40, 0, 0, 0, 0, 0, 0, 1023, 0, 0");
    bar->Reserve(w.get(), abeTop, {0, 0, 1024, 2});
    EXPECT_EQ(WorkAreaBecomes("0, 2, 1024, 766"), "0, 2, 1024, 766");
    bar->Reserve(w.get(), abeBottom, {0, 766, 1024, 768});
    EXPECT_EQ(WorkAreaBecomes("0, 0, 1024, 766"), "0, 0, 1024, 766");
    bar->Reserve(w.get(), abeFloating, {});
    EXPECT_EQ(WorkAreaBecomes("0, 0, 1024, 768"), "0, 0, 1024, 768");
    EXPECT_EQ(Prop(IdText(w.get()), "_NET_WM_STRUT_PARTIAL").find(" = "), std::string::npos);
}

TEST_F(DesktopBarX11, StacksAboveOrBelow) {
    auto w = NewBar(TDesktopBarKind::Toolbar, {0, 0, 1024, 40});
    bar->SetAbove(w.get(), true);  // before it is mapped: the property
    w->show();
    auto hasState = [&](const char* state) {
        return Prop(IdText(w.get()), "_NET_WM_STATE").find(state) != std::string::npos;
    };
    ASSERT_TRUE(test::PumpUntil([&] { return hasState("_NET_WM_STATE_ABOVE"); }))
        << Prop(IdText(w.get()), "_NET_WM_STATE");
    EXPECT_TRUE(hasState("_NET_WM_STATE_SKIP_TASKBAR"));
    bar->SetAbove(w.get(), false);  // mapped: through the window manager
    ASSERT_TRUE(
        test::PumpUntil([&] { return hasState("_NET_WM_STATE_BELOW") && !hasState("_NET_WM_STATE_ABOVE"); }));
    bar->SetAbove(w.get(), true);
    EXPECT_TRUE(
        test::PumpUntil([&] { return hasState("_NET_WM_STATE_ABOVE") && !hasState("_NET_WM_STATE_BELOW"); }));
}

TEST_F(DesktopBarX11, TellsWhenTheActiveWindowGoesFullScreen) {
    std::vector<bool> notices;
    bar->OnFullScreenChanged([&](bool full) { notices.push_back(full); });
    QRasterWindow other;
    other.setGeometry(100, 100, 300, 200);
    // A window mapped while the window manager is still busy with the bar can
    // stay unmapped: it is shown again until it is exposed.
    bool exposed = false;
    for (int attempt = 0; attempt < 4 && !exposed; ++attempt) {
        other.hide();
        other.show();
        exposed = test::PumpUntil([&] { return other.isExposed(); }, test::kWaitMs / 3);
    }
    ASSERT_TRUE(exposed);
    // Under load the window manager may map the window before it takes a request
    // for the focus: ask again now and then until the window has it.
    int asked = 0;
    ASSERT_TRUE(test::PumpUntil(
        [&] {
            if (asked++ % 25 == 0) other.requestActivate();
            return other.isActive();
        }));
    other.showFullScreen();
    ASSERT_TRUE(test::PumpUntil([&] { return !notices.empty() && notices.back(); }));
    other.showNormal();
    EXPECT_TRUE(test::PumpUntil([&] { return !notices.back(); }));
}

// The bar's combo boxes need the keyboard: a click into the window must give
// it the focus and the keys typed then.
::testing::AssertionResult TakesFocusOnClick(TBarWindow& w) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return ::testing::AssertionFailure() << "no display";
    const QRect g = w.geometry();
    XTestFakeMotionEvent(d, -1, g.center().x(), g.center().y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    const bool active = test::PumpUntil([&] { return w.isActive(); });
    const KeyCode a = XKeysymToKeycode(d, XK_a);
    XTestFakeKeyEvent(d, a, True, CurrentTime);
    XTestFakeKeyEvent(d, a, False, CurrentTime);
    XSync(d, False);
    const bool typed = test::PumpUntil([&] { return w.Typed == QLatin1String("a"); });
    XCloseDisplay(d);
    if (active && typed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "active: " << active << ", typed: \"" << w.Typed.toStdString() << '"';
}

TEST_F(DesktopBarX11, WindowKindsAndTheFocus) {
    QRasterWindow front;  // another window has the focus first
    front.setGeometry(300, 300, 200, 100);
    front.show();
    front.requestActivate();
    ASSERT_TRUE(test::PumpUntil([&] { return front.isActive(); }));

    auto toolbar = NewBar(TDesktopBarKind::Toolbar, {0, 0, 1024, 40});
    bar->Reserve(toolbar.get(), abeTop, {0, 0, 1024, 40});
    toolbar->show();
    ASSERT_TRUE(test::PumpUntil([&] { return toolbar->isExposed(); }));
    EXPECT_TRUE(TakesFocusOnClick(*toolbar)) << "a toolbar window takes the focus";
    toolbar.reset();

    front.requestActivate();
    ASSERT_TRUE(test::PumpUntil([&] { return front.isActive(); }));
    auto dock = NewBar(TDesktopBarKind::Dock, {0, 728, 1024, 40});
    bar->Reserve(dock.get(), abeBottom, {0, 728, 1024, 768});
    dock->show();
    ASSERT_TRUE(test::PumpUntil([&] { return dock->isExposed(); }));
    // openbox focuses a clicked dock too; other window managers do not, so the bar is a toolbar window.
    EXPECT_TRUE(TakesFocusOnClick(*dock));
}

}  // namespace
}  // namespace nv

// The application object lives to the end of the process, and with it what
// the X and desktop-bus client libraries keep.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
