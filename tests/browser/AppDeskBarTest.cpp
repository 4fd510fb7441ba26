// The desktop bar on a fake desktop: docking, the reservation, auto-hide by
// its timers and slide, monitor changes, full-screen windows and floating.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "QtWait.h"
#include "browser/AppDeskBar.h"
#include "platform_desktop/fake/FakeDesktopBar.h"

namespace nv {

std::ostream& operator<<(std::ostream& os, const TScreenRect& r) {
    return os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

namespace {

TScreenRect Rect(const QWidget& w) {
    const QRect g = w.geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

class AppDeskBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        TAppDeskBar::SetDesktopBarFactory([this] {
            auto d = std::make_unique<TFakeDesktopBar>();
            Desk = d.get();
            Desk->Supported = Support;
            Desk->Screens = Screens;
            return d;
        });
    }
    void TearDown() override { TAppDeskBar::SetDesktopBarFactory(nullptr); }

    std::unique_ptr<TAppDeskBar> Dock(TAppBarEdge edge, bool autoHide, int monitor = 0) {
        auto bar = std::make_unique<TAppDeskBar>(nullptr, true);
        bar->SetDefaultBarHeight(40);
        bar->InitializeMonitor(monitor);
        bar->InitializeBar(edge, autoHide, true);
        return bar;
    }
    const TFakeDesktopBar::TState& State(TAppDeskBar& bar) { return Desk->Windows[bar.windowHandle()]; }

    TDockSupport Support = TDockSupport::Available;
    std::vector<TMonitor> Screens{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
                                  {{1920, 0, 3200, 1024}, {1920, 200, 1280, 824}, false}};
    TFakeDesktopBar* Desk = nullptr;
};

TEST_F(AppDeskBarTest, DockedBarReservesItsStrip) {
    auto bar = Dock(abeBottom, false);
    bar->show();
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1000, 1920, 1040}));
    EXPECT_EQ(State(*bar).Strip, (TScreenRect{0, 1000, 1920, 1040}));
    EXPECT_EQ(State(*bar).Kind, TDesktopBarKind::Toolbar);
    EXPECT_TRUE(State(*bar).Prepared);
    EXPECT_TRUE(State(*bar).Above);
    // The desktop reports the smaller work area: the bar stays where it is.
    Desk->ChangeMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1000}, true}});
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1000, 1920, 1040}));
    // A panel of another program takes 24 pixels at the bottom: the bar moves up.
    Desk->ChangeMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1016}, true}});
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 976, 1920, 1016}));
    EXPECT_EQ(State(*bar).Strip, (TScreenRect{0, 976, 1920, 1016}));
}

TEST_F(AppDeskBarTest, SecondMonitorStartsAtItsWorkArea) {
    auto bar = Dock(abeTop, false, 1);
    EXPECT_EQ(Rect(*bar), (TScreenRect{1920, 200, 3200, 240}));
    EXPECT_EQ(State(*bar).Strip, (TScreenRect{1920, 200, 3200, 240}));
    // Out of range: the first monitor.
    auto other = std::make_unique<TAppDeskBar>(nullptr, true);
    other->InitializeMonitor(7);
    EXPECT_EQ(other->WorkArea(), (TWorkArea{0, 0, 1920, 1040}));
}

TEST_F(AppDeskBarTest, AutoHideSlidesToTheStripAndBack) {
    auto bar = Dock(abeBottom, true);
    EXPECT_EQ(State(*bar).Strip, (TScreenRect{0, 1038, 1920, 1040}));
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1000, 1920, 1040}));
    // The pointer on the bar keeps it out.
    Desk->Cursor = {10, 1010};
    bar->HideTimerTick();
    EXPECT_FALSE(bar->Hiding());
    // Away, with another program in front: the next tick hides it, sliding for 400 ms.
    Desk->Cursor = {10, 10};
    bar->HideTimerTick();
    EXPECT_TRUE(bar->Hiding());
    EXPECT_TRUE(bar->Sliding());
    ASSERT_TRUE(test::WaitUntil([&] { return !bar->Sliding(); }));
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1038, 1920, 1040}));
    // The pointer away from the strip: the show timer does nothing.
    bar->ShowTimerTick();
    EXPECT_TRUE(bar->Hiding());
    // Resting on the strip: out again, and the hide timer runs again.
    Desk->Cursor = {500, 1039};
    bar->StartShowTimer();
    ASSERT_TRUE(test::WaitUntil([&] { return !bar->Hiding() && !bar->Sliding(); }));
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1000, 1920, 1040}));
    // The hide timer fires by itself once the pointer leaves.
    Desk->Cursor = {10, 10};
    EXPECT_TRUE(test::WaitUntil([&] { return bar->Hiding(); }));
}

TEST_F(AppDeskBarTest, HiddenBarFollowsTheWorkAreaAtItsStrip) {
    auto bar = Dock(abeBottom, true);
    Desk->Cursor = {10, 10};
    bar->HideTimerTick();
    ASSERT_TRUE(test::WaitUntil([&] { return !bar->Sliding(); }));
    Desk->ChangeMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1016}, true}});
    EXPECT_EQ(bar->BarRect(), (TScreenRect{0, 976, 1920, 1016}));
    EXPECT_EQ(Rect(*bar), (TScreenRect{0, 1014, 1920, 1016}));
    EXPECT_EQ(State(*bar).Strip, (TScreenRect{0, 1014, 1920, 1016}));
}

TEST_F(AppDeskBarTest, FullScreenWindowCoversTheBar) {
    auto bar = Dock(abeTop, false);
    Desk->SetFullScreen(true);
    EXPECT_FALSE(State(*bar).Above);
    Desk->SetFullScreen(false);
    EXPECT_TRUE(State(*bar).Above);
    bar->SetAlwaysOnTop(false);
    Desk->SetFullScreen(false);
    EXPECT_FALSE(State(*bar).Above);
}

TEST_F(AppDeskBarTest, WithoutDockingTheBarFloatsAndSaysSoOnce) {
    Support = TDockSupport::NoX11;
    std::vector<TDockSupport> told;
    for (int i = 0; i < 2; ++i) {
        auto bar = std::make_unique<TAppDeskBar>(nullptr, true);
        bar->OnCannotDock = [&](TDockSupport why) { told.push_back(why); };
        bar->move(100, 50);
        bar->InitializeMonitor(0);
        bar->InitializeBar(abeBottom, true, true);
        EXPECT_EQ(bar->Side(), abeFloating);
        EXPECT_FALSE(bar->AutoHide());
        EXPECT_EQ(bar->DockRefusal(), TDockSupport::NoX11);
        EXPECT_TRUE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(bar->pos(), QPoint(100, 50));
        // Floating: the timers do nothing.
        bar->HideTimerTick();
        bar->HideBar();
        EXPECT_FALSE(bar->Hiding());
    }
    EXPECT_EQ(told, std::vector<TDockSupport>{TDockSupport::NoX11});
}

}  // namespace
}  // namespace nv
