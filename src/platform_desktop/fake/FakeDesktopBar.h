// Desktop bar for tests: records what the bar asks of the desktop and plays
// monitor changes, full-screen windows and pointer moves.
#pragma once

#include <map>
#include <vector>

#include "platform_desktop/DesktopBar.h"

namespace nv {

class TFakeDesktopBar : public IDesktopBar {
public:
    TDockSupport Supported = TDockSupport::Available;
    std::vector<TMonitor> Screens{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
    TScreenPoint Cursor{-1, -1};
    struct TState {
        TDesktopBarKind Kind = TDesktopBarKind::Toolbar;
        bool Prepared = false;
        TAppBarEdge Edge = abeFloating;
        TScreenRect Strip;
        bool Above = false;
        int AboveCalls = 0;
    };
    std::map<const QWindow*, TState> Windows;

    TDockSupport Support() override { return Supported; }
    void Prepare(QWindow* window, TDesktopBarKind kind) override {
        Windows[window].Kind = kind;
        Windows[window].Prepared = true;
    }
    void Reserve(QWindow* window, TAppBarEdge edge, const TScreenRect& strip) override {
        Windows[window].Edge = edge;
        Windows[window].Strip = IsDockedEdge(edge) ? strip : TScreenRect{};
    }
    void SetAbove(QWindow* window, bool above) override {
        Windows[window].Above = above;
        ++Windows[window].AboveCalls;
    }
    std::vector<TMonitor> Monitors() override { return Screens; }
    void OnMonitorsChanged(std::function<void()> changed) override { FMonitors = std::move(changed); }
    void OnFullScreenChanged(std::function<void(bool)> changed) override { FFullScreen = std::move(changed); }
    TScreenPoint CursorPos() override { return Cursor; }

    void ChangeMonitors(std::vector<TMonitor> screens) {
        Screens = std::move(screens);
        if (FMonitors) FMonitors();
    }
    void SetFullScreen(bool full) {
        if (FFullScreen) FFullScreen(full);
    }

private:
    std::function<void()> FMonitors;
    std::function<void(bool)> FFullScreen;
};

}  // namespace nv
