// Virtual-key codes (the numbering the settings and sequences use), the key
// tokens of auto-complete sequences and their translation to X keysyms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform_desktop/DesktopTypes.h"

namespace nv {

namespace vk {
constexpr uint16_t Back = 0x08;
constexpr uint16_t Tab = 0x09;
constexpr uint16_t Return = 0x0D;
constexpr uint16_t Shift = 0x10;
constexpr uint16_t Control = 0x11;
constexpr uint16_t Menu = 0x12;  // Alt
constexpr uint16_t Capital = 0x14;
constexpr uint16_t Escape = 0x1B;
constexpr uint16_t Space = 0x20;
constexpr uint16_t End = 0x23;
constexpr uint16_t Home = 0x24;
constexpr uint16_t Left = 0x25;
constexpr uint16_t Up = 0x26;
constexpr uint16_t Right = 0x27;
constexpr uint16_t Down = 0x28;
constexpr uint16_t Insert = 0x2D;
constexpr uint16_t Delete = 0x2E;
}  // namespace vk

struct TVirtualKeyRec {
    const char* Caption;
    uint16_t bVk;
    uint32_t dwFlags;  // 1 = extended key
};

constexpr int VirtualKeyCount = 11;
// The key tokens of auto-complete sequences, in their fixed order.
extern const TVirtualKeyRec VirtualKeys[VirtualKeyCount];

// The token a whole line stands for ("<TAB>", letter case ignored); null for
// any other line, also one with blanks around the token.
const TVirtualKeyRec* FindVirtualKeyToken(std::string_view line);

// The X keysym of a virtual key (US positions for the punctuation keys); 0 when
// the key has none.
uint32_t VirtualKeyToKeysym(uint16_t vk);

// Splits a shortcut into its virtual key and its Shift/Ctrl/Alt bits.
inline uint16_t ShortCutKey(TShortCut s) {
    return s & 0xFF;
}
inline TShortCut ShortCutShiftState(TShortCut s) {
    return s & (scShift | scCtrl | scAlt);
}

}  // namespace nv
