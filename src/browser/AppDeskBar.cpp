// The desktop bar: docking through the desktop service, auto-hide by its two
// timers and a timed slide that leaves the event loop running.
#include "browser/AppDeskBar.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

#include "gui/MainWindowServices.h"

namespace nv {

namespace {

// One factory for the whole process, created on first use. While it is empty, new bars call
// CreateDesktopBar instead.
std::function<std::unique_ptr<IDesktopBar>()>& DeskBarFactory() {
    static std::function<std::unique_ptr<IDesktopBar>()> factory;
    return factory;
}

// The notice that the bar floats is given once per program run.
bool g_cannotDockTold = false;

// Sets only how often the slide redraws. Its length comes from the elapsed clock, see SlideStep.
constexpr int kSlideStepMs = 10;

}  // namespace

// Affects bars built afterwards; existing ones keep the service they were created with. The
// cannot-dock notice may then be given again.
void TAppDeskBar::SetDesktopBarFactory(std::function<std::unique_ptr<IDesktopBar>()> factory) {
    DeskBarFactory() = std::move(factory);
    g_cannotDockTold = false;
}

TAppDeskBar::TAppDeskBar(QWidget* owner, bool asAppBar) : TForm(owner) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetPosition(poDesigned);
    FDesktop = DeskBarFactory() ? DeskBarFactory()() : CreateDesktopBar();
    FDefaultBarWidth = 800;
    FDefaultBarHeight = 30;
    FHideTimer.setInterval(kAppBarHideTimerMs);
    FShowTimer.setInterval(kAppBarShowTimerMs);
    FShowTimer.setSingleShot(true);
    FSlideTimer.setInterval(kSlideStepMs);
    connect(&FHideTimer, &QTimer::timeout, this, [this] { HideTimerTick(); });
    connect(&FShowTimer, &QTimer::timeout, this, [this] { ShowTimerTick(); });
    connect(&FSlideTimer, &QTimer::timeout, this, [this] { SlideStep(); });
    // The first snapshot is taken before the callback is set, so that the first change notice has
    // something to compare with.
    FDisplay = FDesktop->Monitors();
    FDesktop->OnMonitorsChanged([this] { MonitorsChanged(); });
    FDesktop->OnFullScreenChanged([this](bool full) { FullScreenChanged(full); });
    if (asAppBar) {
        RegisterBar();
        // Only the flag is set and nothing moves: the bar counts as hidden until InitializeBar
        // clears it.
        FHiding = true;
    }
}

TAppDeskBar::~TAppDeskBar() {
    // The callbacks capture this, so they are cleared first. Otherwise giving back the strip below
    // could call into an object being destroyed.
    FDesktop->OnMonitorsChanged(nullptr);
    FDesktop->OnFullScreenChanged(nullptr);
    if (FRegistered) UnregisterBar();
}

void TAppDeskBar::RegisterBar() {
    // Reserves nothing yet; SetBarPos does that once the edge is known. A refusal is kept as the
    // reason reported by DockRefusal().
    FDockRefusal = FDesktop->Support();
    FRegistered = FDockRefusal == TDockSupport::Available;
}

void TAppDeskBar::UnregisterBar() {
    // A floating edge with an empty rectangle gives the strip back. Without a native window there
    // is nothing to release.
    if (QWindow* w = windowHandle()) FDesktop->Reserve(w, abeFloating, {});
    FRegistered = false;
}

// Call before InitializeBar, which docks within the work area kept here. With two monitors, index
// 2 or -1 falls back to 0. With no monitors the area becomes empty and the kept index is
// unchanged.
void TAppDeskBar::InitializeMonitor(int AMonitor) {
    const std::vector<TMonitor> monitors = OrderedMonitors(FDesktop->Monitors());
    if (monitors.empty()) {
        FWorkArea = {};
        return;
    }
    FMonitor = AMonitor >= 0 && AMonitor < static_cast<int>(monitors.size()) ? AMonitor : 0;
    FMonitorPrimary = monitors[static_cast<size_t>(FMonitor)].Primary;
    // FollowWorkArea makes the same calculation and compares its result with this one, so change
    // both together.
    FWorkArea = WorkAreaWithoutStrip(monitors[FMonitor].WorkArea, FSide, FReserved);
}

void TAppDeskBar::InitializeBar(TAppBarEdge ASide, bool AAutoHide, bool AAlwaysOnTop) {
    FAlwaysOnTop = AAlwaysOnTop;
    if (IsDockedEdge(ASide) && !FRegistered) {
        // The desktop keeps no edges: the bar floats where it is, on top.
        FDockRefusal = FDesktop->Support();
        // A bar created without asAppBar gets here even when the desktop supports docking.
        // Available would read as "not refused", so another reason is recorded.
        if (FDockRefusal == TDockSupport::Available) FDockRefusal = TDockSupport::NoReservations;
        FSide = abeFloating;
        FAutoHide = false;
        FHiding = false;
        // A bar without a handler does not use up the notice. The flag is set before the call, so
        // docking again from inside the handler does not repeat it.
        if (!g_cannotDockTold && OnCannotDock) {
            g_cannotDockTold = true;
            OnCannotDock(FDockRefusal);
        }
        ApplyZOrder();
        return;
    }
    FSide = ASide;
    FAutoHide = AAutoHide && IsDockedEdge(ASide);
    const TScreenRect rect = DockRect(ASide, FWorkArea, {FDefaultBarWidth, FDefaultBarHeight}, {x(), y()});
    // Must be set before SetBarPos, which under auto-hide keeps FBarRect and moves the window to
    // it.
    FBarRect = rect;
    SetBarPos(ASide, rect);
    FHiding = false;
    ApplyZOrder();
    StartHideTimer();
}

void TAppDeskBar::SetBarPos(TAppBarEdge ASide, const TScreenRect& ARect) {
    // The nv:: prefix reaches the free function, which this method's name would otherwise hide.
    const TAppBarPlacement p =
        nv::SetBarPos(ASide, ARect, FAutoHide, FWorkArea, {FDefaultBarWidth, FDefaultBarHeight}, FBarRect);
    FSide = ASide;
    FReserved = p.Reserved;
    if (FRegistered) {
        // Forces the native window into being; before that windowHandle() can be null.
        winId();
        FDesktop->Reserve(windowHandle(), ASide, FReserved);
    }
    // Under auto-hide FBarRect remains the full bar, the place ShowBar slides back to, whatever
    // strip is reserved.
    if (!FAutoHide) FBarRect = p.Bar;
    MoveTo(FBarRect);
}

void TAppDeskBar::RepositionBar() {
    if (!Docked()) return;
    const TScreenRect rect =
        RepositionRect(FSide, FAutoHide, FWorkArea, {FDefaultBarWidth, FDefaultBarHeight}, WindowRect());
    if (FAutoHide) FBarRect = rect;
    // A running slide still aims at the old rectangle, and its next step would pull the bar back
    // there.
    FSlide.reset();
    FSlideTimer.stop();
    SetBarPos(FSide, rect);
    // A hidden bar stays at its strip.
    if (FHiding) MoveTo(HiddenStrip(FSide, FBarRect));
}

void TAppDeskBar::SetAlwaysOnTop(bool value) {
    FAlwaysOnTop = value;
    ApplyZOrder();
}

// Uses the desktop service where there is one, and a window flag otherwise. Only the first way
// gives way to a full-screen window.
void TAppDeskBar::ApplyZOrder() {
    if (FDesktop->Support() == TDockSupport::Available) {
        winId();
        FDesktop->SetAbove(windowHandle(), FAlwaysOnTop && !FFullScreenOpen);
    } else if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != FAlwaysOnTop) {
        // Changing a window flag hides the window in Qt, so a visible bar must be shown again. The
        // comparison above avoids this when nothing changes.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, FAlwaysOnTop);
        if (shown) show();
    }
}

// ---- auto-hide ---------------------------------------------------------------

void TAppDeskBar::StartHideTimer() {
    if (FAutoHide && Docked()) FHideTimer.start();
}

void TAppDeskBar::StartShowTimer() {
    // The isActive test keeps repeated enter events from pushing back a show that is already
    // pending.
    if (FAutoHide && FHiding && Docked() && !FShowTimer.isActive()) FShowTimer.start();
}

void TAppDeskBar::HideTimerTick() {
    QWidget* active = QApplication::activeWindow();
    // HideTimerHides decides from this snapshot. On a no the timer keeps running and asks again at
    // the next tick. The last value means another window of this application is active.
    const TAppBarHideState state{FSide, FAutoHide, FHiding, CursorInBar(), isActiveWindow(), active && active != this};
    if (!HideTimerHides(state)) return;
    FHideTimer.stop();
    HideBar();
}

void TAppDeskBar::ShowTimerTick() {
    FShowTimer.stop();
    // The pointer is read again at the tick, so one that only brushed the bar and left is seen as
    // outside. The activation values are not looked up here and are passed as false.
    const TAppBarHideState state{FSide, FAutoHide, FHiding, CursorInBar(), false, false};
    if (ShowTimerShows(state)) ShowBar();
}

void TAppDeskBar::HideBar() {
    if (!FAutoHide || !Docked()) return;
    // FHiding tells where the bar is heading, not where it is: it changes at once while the slide
    // still runs.
    FHiding = true;
    SlideWindow(HiddenStrip(FSide, FBarRect));
}

void TAppDeskBar::ShowBar() {
    if (!Docked()) return;
    SlideWindow(FBarRect);
    FHiding = false;
    // HideTimerTick stopped this timer when it hid the bar, so it has to be started again for the
    // next hiding.
    StartHideTimer();
}

void TAppDeskBar::SlideWindow(const TScreenRect& target) {
    // Replaces a slide in progress and starts from the window's present place, so reversing
    // halfway does not jump.
    FSlide.emplace(WindowRect(), target);
    FSlideClock.start();
    MoveTo(FSlide->At(0));
    FSlideTimer.start();
}

void TAppDeskBar::SlideStep() {
    if (!FSlide) {
        FSlideTimer.stop();
        return;
    }
    // The position follows elapsed time, not the number of ticks: ticks at 10 and 35 ms give
    // At(10) and At(35), so a busy event loop makes the slide coarser, not longer. Moving before
    // the Done test applies the final position.
    const qint64 t = FSlideClock.elapsed();
    MoveTo(FSlide->At(t));
    if (FSlide->Done(t)) {
        FSlideTimer.stop();
        FSlide.reset();
    }
}

// ---- events ------------------------------------------------------------------

void TAppDeskBar::enterEvent(QEnterEvent* event) {
    TForm::enterEvent(event);
    if (Docked() && FAutoHide) StartShowTimer();
}

void TAppDeskBar::mousePressEvent(QMouseEvent* event) {
    // A click brings a hidden bar out, and it stays out until another window is activated.
    if (Docked() && FAutoHide) {
        if (FHiding) ShowBar();
        // Must follow ShowBar, which starts this timer.
        FHideTimer.stop();
    }
    TForm::mousePressEvent(event);
}

void TAppDeskBar::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !Docked() || isActiveWindow()) return;
    QWidget* now = QApplication::activeWindow();
    QWidget* main = MainForm();
    // Activating the main window, or a direct child of it or of the bar, leaves the bar out. When
    // another application takes over, activeWindow() is null and the bar hides.
    const bool own = now && (now == main || now->parentWidget() == this || (main && now->parentWidget() == main));
    if (!own) HideBar();
}

void TAppDeskBar::showEvent(QShowEvent* event) {
    if (FDesktop->Support() == TDockSupport::Available) {
        // Qt delivers its own show event before the native window appears, so the window is
        // prepared as a toolbar before the user sees it.
        FDesktop->Prepare(windowHandle(), TDesktopBarKind::Toolbar);
        FDesktop->SetAbove(windowHandle(), FAlwaysOnTop && !FFullScreenOpen);
    }
    TForm::showEvent(event);
}

bool TAppDeskBar::SameDisplay(const std::vector<TMonitor>& monitors) const {
    // Lists of different length compare unequal, and so does the same set of monitors in another
    // order.
    return std::equal(monitors.begin(), monitors.end(), FDisplay.begin(), FDisplay.end(),
                      [](const TMonitor& a, const TMonitor& b) {
                          return a.Geometry == b.Geometry && a.Primary == b.Primary;
                      });
}

void TAppDeskBar::MonitorsChanged() {
    std::vector<TMonitor> monitors = FDesktop->Monitors();
    if (SameDisplay(monitors)) return FollowWorkArea();
    // Stored before DisplayChanged, so that a further notice arriving meanwhile is compared with
    // the new layout.
    FDisplay = std::move(monitors);
    DisplayChanged();
}

void TAppDeskBar::DisplayChanged() {
    FollowWorkArea();
}

void TAppDeskBar::FollowWorkArea() {
    if (!Docked()) return;
    const std::vector<TMonitor> monitors = OrderedMonitors(FDesktop->Monitors());
    // The kept monitor is a position in the ordered list. If the list has become too short, the
    // bar stays where it is.
    if (FMonitor >= static_cast<int>(monitors.size())) return;
    const TWorkArea area = WorkAreaWithoutStrip(monitors[FMonitor].WorkArea, FSide, FReserved);
    // Reserving a strip can itself change work areas and bring another notice. Stopping on an
    // equal area keeps repositioning from triggering itself without end.
    if (area == FWorkArea) return;
    FWorkArea = area;
    RepositionBar();
}

void TAppDeskBar::FullScreenChanged(bool full) {
    if (!Docked() || !windowHandle()) return;
    // A full-screen window (a video, a presentation) covers the bar while it is in front.
    FFullScreenOpen = full;
    ApplyZOrder();
}

// ---- the window --------------------------------------------------------------

void TAppDeskBar::MoveTo(const TScreenRect& r) {
    // Right and Bottom lie just past the window: Left 0 and Right 800 make a width of 800.
    setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

TScreenRect TAppDeskBar::WindowRect() const {
    const QRect g = geometry();
    // Built from width and height because QRect::right() gives the last pixel inside, 799 for a
    // bar 800 wide at 0, which would shrink the bar by a pixel on each round trip through MoveTo.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool TAppDeskBar::CursorInBar() {
    const TScreenPoint p = FDesktop->CursorPos();
    const TScreenRect r = WindowRect();
    // The far edges are excluded to match: a bar from 0 to 30 contains y = 29 but not y = 30.
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

}  // namespace nv
