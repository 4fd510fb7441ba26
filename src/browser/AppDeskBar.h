// A window that floats freely or docks to an edge of a monitor as a desktop
// bar: the window manager keeps other windows out of its strip, it can hide
// to a 2-pixel strip that slides out when the pointer rests on it, and it
// stays above other windows or not. It knows nothing of what it shows.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/Form.h"
#include "platform_desktop/AppBarGeometry.h"
#include "platform_desktop/DesktopBar.h"

namespace nv {

class TAppDeskBar : public TForm {
    Q_OBJECT
public:
    // A floating bar; with asAppBar it registers with the desktop and starts
    // hidden (it shows once it is docked).
    explicit TAppDeskBar(QWidget* owner = nullptr, bool asAppBar = true);
    static TAppDeskBar* CreateAppBar(QWidget* owner, bool asAppBar) { return new TAppDeskBar(owner, asAppBar); }
    ~TAppDeskBar() override;

    // The desktop service the bars use (tests put a fake in); null restores the desktop's own.
    static void SetDesktopBarFactory(std::function<std::unique_ptr<IDesktopBar>()> factory);

    // Keeps the work area of a monitor of the ordered monitor list (the first when out of range).
    void InitializeMonitor(int AMonitor);
    // Docks the bar to an edge (or makes it float).
    void InitializeBar(TAppBarEdge ASide, bool AAutoHide, bool AAlwaysOnTop);

    bool AlwaysOnTop() const { return FAlwaysOnTop; }
    void SetAlwaysOnTop(bool value);
    int DefaultBarHeight() const { return FDefaultBarHeight; }
    void SetDefaultBarHeight(int value) { FDefaultBarHeight = value; }
    int DefaultBarWidth() const { return FDefaultBarWidth; }
    void SetDefaultBarWidth(int value) { FDefaultBarWidth = value; }

    TAppBarEdge Side() const { return FSide; }
    bool AutoHide() const { return FAutoHide; }
    bool Hiding() const { return FHiding; }
    bool Registered() const { return FRegistered; }
    const TWorkArea& WorkArea() const { return FWorkArea; }
    // The kept monitor is the desktop's primary one.
    bool MonitorPrimary() const { return FMonitorPrimary; }
    const TScreenRect& BarRect() const { return FBarRect; }
    const TScreenRect& Reserved() const { return FReserved; }
    bool Sliding() const { return FSlide.has_value(); }
    bool Docked() const { return IsDockedEdge(FSide); }

    void HideBar();
    void ShowBar();
    void StartHideTimer();
    void StartShowTimer();
    // The hide timer's tick (every 500 ms) and the show timer's (50 ms after the pointer came).
    void HideTimerTick();
    void ShowTimerTick();
    // The monitors changed: the bar follows its monitor's work area.
    void RepositionBar();

    // Why the last docking floated instead; Available when it did not.
    TDockSupport DockRefusal() const { return FDockRefusal; }
    // Told once per program run that the bar floats because it cannot dock.
    std::function<void(TDockSupport)> OnCannotDock;

protected:
    void SetBarPos(TAppBarEdge ASide, const TScreenRect& ARect);
    // A monitor came, went, or changed its size or the primary role (not only a
    // work area): the bar follows its monitor's work area, unless a derived bar
    // does more.
    virtual void DisplayChanged();
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    IDesktopBar& Desktop() { return *FDesktop; }

private:
    void RegisterBar();
    void UnregisterBar();
    void ApplyZOrder();
    void MonitorsChanged();
    // The monitors are those the bar saw last (geometry and primary role; work areas aside).
    bool SameDisplay(const std::vector<TMonitor>& monitors) const;
    void FollowWorkArea();
    void FullScreenChanged(bool full);
    void SlideWindow(const TScreenRect& target);
    void SlideStep();
    void MoveTo(const TScreenRect& r);
    TScreenRect WindowRect() const;
    bool CursorInBar();

    std::unique_ptr<IDesktopBar> FDesktop;
    bool FRegistered = false;
    TAppBarEdge FSide = abeFloating;
    bool FAutoHide = false;
    bool FAlwaysOnTop = true;
    int FDefaultBarHeight = 30;
    int FDefaultBarWidth = 800;
    bool FHiding = false;
    int FMonitor = 0;
    bool FMonitorPrimary = true;
    TWorkArea FWorkArea;
    std::vector<TMonitor> FDisplay;
    TScreenRect FBarRect;
    TScreenRect FReserved;
    bool FFullScreenOpen = false;
    TDockSupport FDockRefusal = TDockSupport::Available;
    QTimer FHideTimer;
    QTimer FShowTimer;
    QTimer FSlideTimer;
    QElapsedTimer FSlideClock;
    std::optional<TAppBarSlide> FSlide;
};

}  // namespace nv
