// The keyboard layouts of the desktop: which ones are installed, which one is
// active, and the character a key gives in one of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct TKeyboardLayoutInfo {
    int Index = 0;        // the layout's group on the keyboard
    std::string Name;     // short name, such as "de" or "us"
    std::string Variant;  // such as "nodeadkeys"; may be empty
    std::string Description;
};

// The modifiers a key is looked at with.
struct TKeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Caps = false;
};

class IKeyboardLayout {
public:
    virtual ~IKeyboardLayout() = default;
    virtual bool Available() = 0;
    virtual std::vector<TKeyboardLayoutInfo> Layouts() = 0;
    // The active layout's index; -1 when unknown.
    virtual int ActiveLayout() = 0;
    // Makes the layout active for the whole desktop; false when it cannot.
    virtual bool ActivateLayout(int index) = 0;
    // The character of the key (an XKB keycode) in the layout with the
    // modifiers; Ctrl and Alt together stand for AltGr. A dead key gives its
    // accent as a spacing character; 0 when the key gives no character.
    virtual char32_t KeyChar(int layout, uint32_t keycode, TKeyModifiers mods) = 0;
};

// The desktop's layouts (X11 through xkbcommon-x11).
std::unique_ptr<IKeyboardLayout> CreateKeyboardLayout();

// The Windows language identifier (primary language, sublanguage) that a
// layout name stands for: "de" 0x0407, "ch" 0x0807, "fr" 0x040C; 0x0409 for
// any name not known.
uint16_t LayoutLanguageId(const std::string& name, const std::string& variant);
// The spacing character of a dead-key keysym; 0 for any other keysym.
char32_t DeadKeySpacingChar(uint32_t keysym);

}  // namespace nv
