// The docking arithmetic of the desktop bar: rectangles per edge, reservations,
// the hide strip, the slide and the timers' decisions.
#include <gtest/gtest.h>

#include <ostream>

#include "platform_desktop/AppBarGeometry.h"
#include "platform_desktop/DesktopBar.h"

namespace nv {

std::ostream& operator<<(std::ostream& os, const TScreenRect& r) {
    return os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

namespace {

const TWorkArea kMain{0, 0, 1920, 1040};
const TWorkArea kSecond{1920, 200, 1280, 824};
const TAppBarSize kBar{800, 40};

struct TDockCase {
    const char* Name;
    TAppBarEdge Edge;
    TWorkArea Area;
    bool AutoHide;
    TScreenRect Dock;      // where docking puts it
    TScreenRect Reserved;  // the strip kept free
    TScreenRect Hidden;    // the strip it hides to
};

TEST(AppBarGeometry, DockingPerEdge) {
    const TDockCase cases[] = {
        {"bottom", abeBottom, kMain, false, {0, 1000, 1920, 1040}, {0, 1000, 1920, 1040}, {0, 1038, 1920, 1040}},
        {"bottom auto-hide",
         abeBottom,
         kMain,
         true,
         {0, 1000, 1920, 1040},
         {0, 1038, 1920, 1040},
         {0, 1038, 1920, 1040}},
        {"top", abeTop, kMain, false, {0, 0, 1920, 40}, {0, 0, 1920, 40}, {0, 0, 1920, 2}},
        {"top auto-hide", abeTop, kMain, true, {0, 0, 1920, 40}, {0, 0, 1920, 2}, {0, 0, 1920, 2}},
        {"left", abeLeft, kMain, false, {0, 0, 40, 1040}, {0, 0, 40, 1040}, {0, 0, 2, 1040}},
        {"right auto-hide", abeRight, kMain, true, {1880, 0, 1920, 1040}, {1918, 0, 1920, 1040}, {1918, 0, 1920, 1040}},
        {"second monitor top",
         abeTop,
         kSecond,
         false,
         {1920, 200, 3200, 240},
         {1920, 200, 3200, 240},
         {1920, 200, 3200, 202}},
        {"second monitor bottom auto-hide",
         abeBottom,
         kSecond,
         true,
         {1920, 984, 3200, 1024},
         {1920, 1022, 3200, 1024},
         {1920, 1022, 3200, 1024}},
    };
    for (const TDockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenRect dock = DockRect(c.Edge, c.Area, kBar, {5, 5});
        EXPECT_EQ(dock, c.Dock);
        const TAppBarPlacement p = SetBarPos(c.Edge, dock, c.AutoHide, c.Area, kBar, dock);
        EXPECT_EQ(p.Reserved, c.Reserved);
        // Shown at its full rectangle either way.
        EXPECT_EQ(p.Bar, c.Dock);
        EXPECT_EQ(HiddenStrip(c.Edge, p.Bar), c.Hidden);
        // After the work area moved the bar lands on the same rectangle, also from its strip.
        const TScreenRect window = c.AutoHide ? c.Hidden : p.Bar;
        EXPECT_EQ(RepositionRect(c.Edge, c.AutoHide, c.Area, kBar, window), c.Dock);
    }
}

TEST(AppBarGeometry, PlacingSpansTheWorkAreaAndFloatingKeepsItsCorner) {
    // A docked bar spans the work area's whole edge whatever rectangle it was given.
    const TAppBarPlacement p = SetBarPos(abeBottom, {100, 900, 500, 950}, false, kMain, kBar, {});
    EXPECT_EQ(p.Reserved, (TScreenRect{0, 900, 1920, 950}));
    EXPECT_EQ(p.Bar, p.Reserved);
    // Floating: the current corner at the floating size, nothing reserved.
    const TScreenRect floating = DockRect(abeFloating, kMain, kBar, {300, 200});
    EXPECT_EQ(floating, (TScreenRect{300, 200, 1100, 240}));
    const TAppBarPlacement f = SetBarPos(abeFloating, floating, false, kMain, kBar, {});
    EXPECT_EQ(f.Reserved, TScreenRect{});
    EXPECT_EQ(f.Bar, floating);
    EXPECT_EQ(DockRect(abeUnknown, kMain, kBar, {300, 200}), TScreenRect{});
}

TEST(AppBarGeometry, WorkAreaWithoutTheOwnStrip) {
    // The desktop reports the work area with the bar's strip taken off; the bar docks on the whole.
    EXPECT_EQ(WorkAreaWithoutStrip({0, 0, 1920, 1000}, abeBottom, {0, 1000, 1920, 1040}), kMain);
    EXPECT_EQ(WorkAreaWithoutStrip({0, 40, 1920, 1000}, abeTop, {0, 0, 1920, 40}), kMain);
    EXPECT_EQ(WorkAreaWithoutStrip({0, 0, 1920, 1038}, abeBottom, {0, 1038, 1920, 1040}), kMain);
    // A work area that does not end at the strip (not yet applied, or another panel) stays.
    EXPECT_EQ(WorkAreaWithoutStrip(kMain, abeBottom, {0, 1000, 1920, 1040}), kMain);
    EXPECT_EQ(WorkAreaWithoutStrip({0, 0, 1920, 1000}, abeFloating, {}), (TWorkArea{0, 0, 1920, 1000}));
}

TEST(AppBarGeometry, SlideInAndOut) {
    const TScreenRect full{0, 1000, 1920, 1040}, strip{0, 1038, 1920, 1040};
    // Hiding keeps the size and moves down in 400 ms.
    const TAppBarSlide hide(full, strip);
    EXPECT_FALSE(hide.Growing());
    EXPECT_EQ(hide.DurationMs(), 400);
    EXPECT_EQ(hide.At(0), full);
    EXPECT_EQ(hide.At(200), (TScreenRect{0, 1019, 1920, 1059}));
    EXPECT_FALSE(hide.Done(399));
    EXPECT_EQ(hide.At(400), strip);
    EXPECT_TRUE(hide.Done(400));
    // Showing starts at full size below the strip and rises in 200 ms.
    const TAppBarSlide show(strip, full);
    EXPECT_TRUE(show.Growing());
    EXPECT_EQ(show.DurationMs(), 200);
    EXPECT_EQ(show.At(0), (TScreenRect{0, 1038, 1920, 1078}));
    EXPECT_EQ(show.At(100), (TScreenRect{0, 1019, 1920, 1059}));
    EXPECT_EQ(show.At(250), full);
    // A top bar hides upwards.
    const TAppBarSlide up({0, 0, 1920, 40}, {0, 0, 1920, 2});
    EXPECT_EQ(up.At(200), (TScreenRect{0, -19, 1920, 21}));
}

TEST(AppBarGeometry, TimerDecisions) {
    struct TCase {
        const char* Name;
        TAppBarHideState State;
        bool Hides, Shows;
    };
    const TCase cases[] = {
        {"away, another program in front", {abeBottom, true, false, false, false, false}, true, false},
        {"pointer on the bar", {abeBottom, true, false, true, false, false}, false, false},
        {"bar is in front", {abeBottom, true, false, false, true, false}, false, false},
        {"own window in front", {abeBottom, true, false, false, false, true}, false, false},
        {"no auto-hide", {abeBottom, false, false, false, false, false}, false, false},
        {"hidden, pointer on the strip", {abeBottom, true, true, true, false, false}, false, true},
        {"hidden, pointer away", {abeBottom, true, true, false, false, false}, false, false},
        {"floating", {abeFloating, true, true, true, false, false}, false, false},
        {"unknown edge", {abeUnknown, true, false, false, false, false}, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HideTimerHides(c.State), c.Hides);
        EXPECT_EQ(ShowTimerShows(c.State), c.Shows);
    }
}

TEST(AppBarGeometry, MonitorsOrderedByLeftEdge) {
    auto monitor = [](int left, int top) { return TMonitor{{left, top, left + 100, top + 100}, {}, false}; };
    const auto ordered = OrderedMonitors({monitor(1920, 0), monitor(0, 0), monitor(1920, 500), monitor(-1280, 0)});
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0].Geometry.Left, -1280);
    EXPECT_EQ(ordered[1].Geometry.Left, 0);
    EXPECT_EQ(ordered[2].Geometry.Top, 0);  // equal left edges keep the desktop's order
    EXPECT_EQ(ordered[3].Geometry.Top, 500);
}

}  // namespace
}  // namespace nv
