// A keyboard with layouts the test writes: keycode to the characters of its
// four levels (plain, Shift, AltGr, Shift+AltGr).
#pragma once

#include <map>
#include <string>

#include "platform_desktop/KeyboardLayout.h"

namespace nv {

class TFakeKeyboardLayout : public IKeyboardLayout {
public:
    struct TLevels {
        char32_t Plain = 0, Shifted = 0, AltGr = 0, ShiftAltGr = 0;
    };
    std::vector<TKeyboardLayoutInfo> Installed{{0, "us", "", "English (US)"}};
    std::map<int, std::map<uint32_t, TLevels>> Keys;  // by layout
    int Active = 0;
    bool IsAvailable = true;

    bool Available() override { return IsAvailable; }
    std::vector<TKeyboardLayoutInfo> Layouts() override { return Installed; }
    int ActiveLayout() override { return Active; }
    bool ActivateLayout(int index) override {
        if (index < 0 || index >= int(Installed.size())) return false;
        Active = index;
        return true;
    }
    char32_t KeyChar(int layout, uint32_t keycode, TKeyModifiers mods) override {
        auto l = Keys.find(layout);
        if (l == Keys.end()) return 0;
        auto k = l->second.find(keycode);
        if (k == l->second.end()) return 0;
        const bool altGr = mods.Ctrl && mods.Alt;
        if (mods.Ctrl != mods.Alt) return 0;
        const TLevels& v = k->second;
        char32_t c = altGr ? (mods.Shift ? v.ShiftAltGr : v.AltGr) : (mods.Shift ? v.Shifted : v.Plain);
        if (mods.Caps && !altGr && v.Plain >= U'a' && v.Plain <= U'z') c = mods.Shift ? v.Plain : v.Shifted;
        return c;
    }
};

}  // namespace nv
