// Window service for tests: a fixed set of windows with their processes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform_desktop/WindowService.h"

namespace nv {

// Tests fill the public fields directly, and the overrides read them back. Foreground and AtPoint
// are returned as set, without a check that Windows holds them.
class TFakeWindowService : public IWindowService {
public:
    struct TWindow {
        int64_t Pid = 0;
        std::string ExePath;
        TScreenRect Rect;
    };
    // When false, the queries return 0, an empty string or false, whatever the other fields hold.
    bool Present = true;
    std::map<TWindowId, TWindow> Windows;
    TWindowId Foreground = 0;
    TWindowId AtPoint = 0;
    // Keeps successful activations in call order, repeats included, so a test can check the
    // sequence.
    std::vector<TWindowId> Activated;

    bool Available() override { return Present; }
    TWindowId ForegroundWindow() override { return Present ? Foreground : 0; }
    bool ActivateWindow(TWindowId window) override {
        if (!Present || !Windows.count(window)) return false;
        Activated.push_back(window);
        Foreground = window;
        return true;
    }
    TWindowId WindowAtPoint(TScreenPoint) override { return Present ? AtPoint : 0; }
    int64_t WindowProcessId(TWindowId window) override {
        auto it = Windows.find(window);
        return Present && it != Windows.end() ? it->second.Pid : 0;
    }
    std::string WindowExePath(TWindowId window) override {
        auto it = Windows.find(window);
        return Present && it != Windows.end() ? it->second.ExePath : std::string();
    }
    bool WindowRect(TWindowId window, TScreenRect& rect) override {
        auto it = Windows.find(window);
        if (!Present || it == Windows.end()) return false;
        rect = it->second.Rect;
        return true;
    }
    // The map is walked in ascending id order, so the lowest id wins: with windows 3 and 7 both of
    // process 50, the answer is 3. A window left at the default Pid matches a search for 0.
    TWindowId FindProcessWindow(int64_t pid) override {
        if (!Present) return 0;
        for (auto& [id, w] : Windows)
            if (w.Pid == pid) return id;
        return 0;
    }
};

}  // namespace nv
