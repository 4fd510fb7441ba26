// Keyboard and mouse input through XTest. Characters are looked up in the
// current layout with xkbcommon; a character the layout lacks is typed on a
// spare keycode that is mapped to it for the moment and cleared afterwards.
#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <bit>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "base/Utf8.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

// How long a client gets to read a key typed on a remapped keycode before the
// keycode is cleared again; clients look the mapping up when they handle the
// event, not when the server sent it. Before a spare key takes the next
// character a busy client gets longer: it would read the new one.
constexpr int RemapRestoreDelayMs = 300;
constexpr int RemapReuseDelayMs = 600;

struct TKeyChoice {
    KeyCode Code = 0;
    unsigned Mods = 0;  // real modifier mask to hold while the key is pressed
};

// The keyboard as the server has it now.
class TKeyboardLayout {
public:
    // Takes a snapshot through the xcb side of the same Xlib connection. FValid is set last, so a
    // step that fails leaves the object invalid, and the destructor releases what had been made
    // until then.
    explicit TKeyboardLayout(Display* d) {
        xcb_connection_t* c = XGetXCBConnection(d);
        FContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!c || !FContext) return;
        if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                         XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
            return;
        int32_t device = xkb_x11_get_core_keyboard_device_id(c);
        if (device < 0) return;
        FKeymap = xkb_x11_keymap_new_from_device(FContext, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!FKeymap) return;
        FState = xkb_x11_state_new_from_device(FKeymap, c, device);
        // A second state for trying out modifiers in Find, so that FState keeps what the server
        // reported.
        FScratch = xkb_state_new(FKeymap);
        if (!FState || !FScratch) return;
        FCapsBit = 1u << xkb_keymap_mod_get_index(FKeymap, XKB_MOD_NAME_CAPS);
        // Locks such as Num Lock stay in force while typing, so Find has to count them in when it
        // tries a key.
        FLocked = xkb_state_serialize_mods(FState, XKB_STATE_MODS_LOCKED);
        FLayout = xkb_state_serialize_layout(FState, XKB_STATE_LAYOUT_EFFECTIVE);
        FValid = true;
    }
    ~TKeyboardLayout() {
        if (FScratch) xkb_state_unref(FScratch);
        if (FState) xkb_state_unref(FState);
        if (FKeymap) xkb_keymap_unref(FKeymap);
        if (FContext) xkb_context_unref(FContext);
    }
    TKeyboardLayout(const TKeyboardLayout&) = delete;
    TKeyboardLayout& operator=(const TKeyboardLayout&) = delete;

    bool Valid() const { return FValid; }
    bool CapsLocked() const { return FLocked & FCapsBit; }
    // The snapshot does not follow the server, so TypeText calls this after it has switched Caps
    // Lock off; otherwise Find would go on testing keys with the lock set.
    void ForgetCapsLock() { FLocked &= ~FCapsBit; }

    // The key and the fewest modifiers that give the keysym with the current
    // locks and layout; masks that need Caps Lock are never chosen.
    bool Find(xkb_keysym_t wanted, TKeyChoice& out) {
        if (!FValid) return false;
        // Higher than a real count can be, as the masks are limited to eight bits below; if it is
        // still 99 at the end, no key was found.
        int bestBits = 99;
        // Core X events carry an 8-bit keycode, so keys from 256 up could not be sent.
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(FKeymap); kc <= xkb_keymap_max_keycode(FKeymap) && kc < 256;
             ++kc) {
            xkb_layout_index_t layout = xkb_state_key_get_layout(FState, kc);
            if (layout == XKB_LAYOUT_INVALID) continue;
            xkb_level_index_t levels = xkb_keymap_num_levels_for_key(FKeymap, kc, layout);
            for (xkb_level_index_t level = 0; level < levels; ++level) {
                const xkb_keysym_t* syms = nullptr;
                // A level that gives several keysyms at once is passed over, since it would type
                // more than the wanted one.
                if (xkb_keymap_key_get_syms_by_level(FKeymap, kc, layout, level, &syms) != 1 || syms[0] != wanted)
                    continue;
                xkb_mod_mask_t masks[16];
                size_t n = xkb_keymap_key_get_mods_for_level(FKeymap, kc, layout, level, masks, 16);
                for (size_t i = 0; i < n; ++i) {
                    // Bits above the eight real modifiers have no row in the modifier map, so
                    // PressWithMods could not hold them.
                    if ((masks[i] & FCapsBit) || (masks[i] & ~0xFFu)) continue;
                    int bits = std::popcount(masks[i]);
                    // An equal count does not replace the earlier find, so the lowest keycode wins
                    // a tie.
                    if (bits >= bestBits) continue;
                    // The mask selects the level by itself, but with the locks added the key may
                    // give another symbol, so the outcome is tried before it is taken. On a usual
                    // Latin layout a capital letter ends as the letter's key with Mods = 1, which
                    // is Shift.
                    xkb_state_update_mask(FScratch, masks[i], 0, FLocked, 0, 0, FLayout);
                    if (xkb_state_key_get_one_sym(FScratch, kc) != wanted) continue;
                    out.Code = static_cast<KeyCode>(kc);
                    out.Mods = masks[i];
                    bestBits = bits;
                }
            }
        }
        return bestBits != 99;
    }

    // A key that really sets the modifier bit (the first of its row that has symbols).
    KeyCode ModifierKey(const XModifierKeymap* map, int bit) const {
        for (int j = 0; j < map->max_keypermod; ++j) {
            KeyCode kc = map->modifiermap[bit * map->max_keypermod + j];
            if (!kc) continue;
            const xkb_keysym_t* syms = nullptr;
            if (FValid && xkb_keymap_key_get_syms_by_level(FKeymap, kc, 0, 0, &syms) > 0) return kc;
        }
        return 0;
    }

private:
    xkb_context* FContext = nullptr;
    xkb_keymap* FKeymap = nullptr;
    xkb_state* FState = nullptr;
    xkb_state* FScratch = nullptr;
    xkb_mod_mask_t FCapsBit = 0;
    xkb_mod_mask_t FLocked = 0;
    xkb_layout_index_t FLayout = 0;
    bool FValid = false;
};

class TX11InputService : public IInputService {
public:
    bool Available() override { return Ensure(); }

    // Types what it can and returns false if a character had to be left out or a request failed.
    // The calling thread is blocked during the remap delays when the layout lacks characters.
    bool TypeText(std::string_view utf8) override {
        if (!Ensure()) return false;
        Display* d = FX->Dpy();
        TXErrorTrap trap(d);
        // Read anew for each text, because the user may have changed the layout or a lock since
        // the last one.
        TKeyboardLayout layout(d);
        if (!layout.Valid()) return false;
        XModifierKeymap* modmap = XGetModifierMapping(d);
        if (!modmap) return false;

        // Caps Lock would change letters: off for the typing, on again after.
        bool capsWasLocked = layout.CapsLocked();
        if (capsWasLocked) {
            XkbLockModifiers(d, XkbUseCoreKbd, LockMask, 0);
            XSync(d, False);
            layout.ForgetCapsLock();
        }

        bool ok = true;
        std::vector<TStroke> strokes = Strokes(utf8, layout, ok);
        // Spare keys have no symbol in the current mapping, so remapping them does not disturb the
        // strokes already found in the layout.
        std::vector<KeyCode> spare = SpareKeycodes(d, modmap);
        // Characters the layout lacks are mapped onto spare keys a batch at a
        // time, all before the batch is typed: clients that fetch a changed
        // mapping while the next change arrives may lose that next change.
        size_t next = 0;
        while (next < strokes.size()) {
            std::map<KeySym, KeyCode> remapped;
            size_t end = next;
            // The batch grows until a new missing symbol finds no spare key left; a repeated one
            // shares the key it has. With two spare keys and the missing symbols P, Q, P, R the
            // batch ends at index 3, and R starts the next one on a key that has been freed.
            for (; end < strokes.size(); ++end) {
                KeySym ks = strokes[end].Missing;
                if (ks == NoSymbol || remapped.count(ks)) continue;
                if (remapped.size() == spare.size()) break;
                remapped.emplace(ks, spare[remapped.size()]);
            }
            // What stood before the missing character was typed in an earlier round, so this drops
            // one character and goes on with the rest. Without this step the loop would not
            // advance.
            if (end == next) {  // no spare key at all
                ok = false;
                ++next;
                continue;
            }
            Remap(d, remapped);
            for (; next < end; ++next) {
                const TStroke& s = strokes[next];
                if (s.Missing == NoSymbol) {
                    if (!PressWithMods(d, layout, modmap, s.Key)) ok = false;
                } else {
                    KeyCode kc = remapped[s.Missing];
                    // No modifiers are pressed, as MapKeys has put the symbol on both levels.
                    XTestFakeKeyEvent(d, kc, True, CurrentTime);
                    XTestFakeKeyEvent(d, kc, False, CurrentTime);
                }
            }
            XSync(d, False);
            // The wait is 600 ms if another batch will take over the keys and 300 ms after the
            // last one. A batch that remapped nothing does not wait, so text the layout covers
            // goes out without delay.
            RestoreRemapped(d, remapped, next < strokes.size() ? RemapReuseDelayMs : RemapRestoreDelayMs);
        }
        // The mask names the Lock bit alone, so Num Lock and other locks keep their state.
        if (capsWasLocked) XkbLockModifiers(d, XkbUseCoreKbd, LockMask, LockMask);
        XFreeModifiermap(modmap);
        XSync(d, False);
        DrainEvents(d);
        return ok && !trap.Failed();
    }

    // Sends one half of a key stroke: a caller that sends the press must send the release too, or
    // the key stays down. A code without a keysym, or whose keysym is on no key, gives false.
    bool SendKey(uint16_t vkCode, bool down) override {
        if (!Ensure()) return false;
        Display* d = FX->Dpy();
        KeySym ks = VirtualKeyToKeysym(vkCode);
        KeyCode kc = ks ? XKeysymToKeycode(d, ks) : 0;
        if (!kc) return false;
        TXErrorTrap trap(d);
        XTestFakeKeyEvent(d, kc, down ? True : False, CurrentTime);
        // Failed() syncs, which also pushes the buffered event out to the server.
        return !trap.Failed();
    }

    bool SendKeycode(uint32_t keycode, bool down) override {
        // The X protocol limits keycodes to the range from 8 to 255.
        if (!Ensure() || keycode < 8 || keycode > 255) return false;
        TXErrorTrap trap(FX->Dpy());
        XTestFakeKeyEvent(FX->Dpy(), keycode, down ? True : False, CurrentTime);
        XSync(FX->Dpy(), False);
        return !trap.Failed();
    }

    bool IsKeyDown(uint16_t vkCode) override {
        if (!Ensure()) return false;
        Display* d = FX->Dpy();
        std::vector<KeySym> syms;
        // The general codes cover both sides of the keyboard, so one pressed key of the list is
        // enough.
        switch (vkCode) {
            case vk::Shift:
                syms = {XK_Shift_L, XK_Shift_R};
                break;
            case vk::Control:
                syms = {XK_Control_L, XK_Control_R};
                break;
            case vk::Menu:
                syms = {XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R};
                break;
            default:
                if (KeySym ks = VirtualKeyToKeysym(vkCode)) syms = {ks};
        }
        char keys[32] = {};
        XQueryKeymap(d, keys);
        for (KeySym ks : syms) {
            KeyCode kc = XKeysymToKeycode(d, ks);
            // The server sends one bit for each keycode: keycode 50 is bit 2 of byte 6. A keysym
            // without a key gives 0 and is skipped.
            if (kc && (keys[kc / 8] & (1 << (kc % 8)))) return true;
        }
        return false;
    }

    bool CapsLockOn() override {
        if (!Ensure()) return false;
        XkbStateRec state{};
        if (XkbGetState(FX->Dpy(), XkbUseCoreKbd, &state) != Success) return false;
        // This is the locked state and not the key itself, which IsKeyDown would tell.
        return state.locked_mods & LockMask;
    }

    bool CursorPos(TScreenPoint& point) override {
        if (!Ensure()) return false;
        Window root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        // Also false when the pointer is on another X screen, where the coordinates would not
        // belong to this root.
        if (!XQueryPointer(FX->Dpy(), FX->Root(), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
        point = {rx, ry};
        return true;
    }

    bool MoveCursor(TScreenPoint point) override {
        if (!Ensure()) return false;
        TXErrorTrap trap(FX->Dpy());
        // The -1 stands for the screen the pointer is on now.
        XTestFakeMotionEvent(FX->Dpy(), -1, point.X, point.Y, CurrentTime);
        return !trap.Failed();
    }

    bool ClickPrimary() override {
        if (!Ensure()) return false;
        Display* d = FX->Dpy();
        unsigned char map[256];
        // XTest presses a physical button and the server maps it afterwards, so the button mapped
        // to logical 1 is looked up first. With the left-handed mapping 3, 2, 1 the loop stops at
        // i = 2 and physical button 3 is pressed. Without a match it stays button 1.
        int n = XGetPointerMapping(d, map, sizeof map);
        unsigned button = 1;
        for (int i = 0; i < n; ++i)
            if (map[i] == 1) {
                button = i + 1;
                break;
            }
        TXErrorTrap trap(d);
        XTestFakeButtonEvent(d, button, True, CurrentTime);
        XTestFakeButtonEvent(d, button, False, CurrentTime);
        return !trap.Failed();
    }

    // A result of -1 means that the time is unknown, for instance without the screen saver
    // extension, and must not be taken for a short idle time.
    int64_t IdleMilliseconds() override {
        if (!Ensure()) return -1;
        Display* d = FX->Dpy();
        int ev = 0, err = 0;
        if (!XScreenSaverQueryExtension(d, &ev, &err)) return -1;
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        if (!info) return -1;
        int64_t idle = -1;
        if (XScreenSaverQueryInfo(d, FX->Root(), info)) idle = static_cast<int64_t>(info->idle);
        XFree(info);
        return idle;
    }

private:
    // Tries once and keeps the outcome, so after a failure the service stays unavailable for the
    // life of the object. The public methods call it before they touch FX, which is null until
    // then.
    bool Ensure() {
        if (!FTried) {
            FTried = true;
            FX = TX11Display::Shared();
            int ev = 0, err = 0, major = 0, minor = 0;
            FXTest = FX && XTestQueryExtension(FX->Dpy(), &ev, &err, &major, &minor);
        }
        return FX && FXTest;
    }

    struct TStroke {
        TKeyChoice Key;             // a key of the layout,
        KeySym Missing = NoSymbol;  // or a symbol the layout lacks
    };

    // The key strokes of a text; characters that cannot be typed clear ok.
    static std::vector<TStroke> Strokes(std::string_view utf8, TKeyboardLayout& layout, bool& ok) {
        std::vector<TStroke> out;
        size_t pos = 0;
        while (pos < utf8.size()) {
            char32_t cp = NextCodePoint(utf8, pos);
            KeySym ks = NoSymbol;
            // A line feed makes no stroke and leaves ok alone, so a CR LF pair gives a single
            // Return.
            if (cp == '\n') continue;
            if (cp == '\r')
                ks = XK_Return;
            else if (cp == '\t')
                ks = XK_Tab;
            else if (cp >= 0x20 && cp != 0x7F && cp != 0xFFFD)
                ks = xkb_utf32_to_keysym(cp);
            // Other control characters, U+FFFD and code points without a keysym end here; the text
            // after them is still turned into strokes.
            if (ks == NoSymbol) {
                ok = false;
                continue;
            }
            TStroke s;
            if (!layout.Find(static_cast<xkb_keysym_t>(ks), s.Key)) s.Missing = ks;
            out.push_back(s);
        }
        return out;
    }

    // Gives each key the symbol on both levels (so that Shift cannot change
    // it), one request for each run of adjacent keycodes.
    static void MapKeys(Display* d, const std::map<KeyCode, KeySym>& keys) {
        // The ascending order of the map is what makes runs visible: keycodes 247, 248 and 250
        // give one request for two keys from 247 and one for 250. The server notifies clients of
        // each request, so fewer requests mean fewer notices to handle.
        auto it = keys.begin();
        while (it != keys.end()) {
            KeyCode first = it->first;
            std::vector<KeySym> syms;
            for (KeyCode expect = first; it != keys.end() && it->first == expect; ++it, ++expect) {
                syms.push_back(it->second);
                syms.push_back(it->second);
            }
            XChangeKeyboardMapping(d, first, 2, syms.data(), static_cast<int>(syms.size() / 2));
        }
        XSync(d, False);
    }

    static void Remap(Display* d, const std::map<KeySym, KeyCode>& remapped) {
        std::map<KeyCode, KeySym> keys;
        // Turned round to be ordered by keycode, as MapKeys needs. TypeText gives each symbol a
        // spare key of its own, so no entry overwrites another.
        for (auto& [ks, kc] : remapped) keys[kc] = ks;
        if (!keys.empty()) MapKeys(d, keys);
    }

    static bool PressWithMods(Display* d, TKeyboardLayout& layout, const XModifierKeymap* modmap,
                              const TKeyChoice& choice) {
        std::vector<KeyCode> held;
        // All modifier keys are looked up before the first one is pressed, so a failure here
        // leaves nothing held down.
        for (int bit = 0; bit < 8; ++bit) {
            if (!(choice.Mods & (1u << bit))) continue;
            KeyCode kc = layout.ModifierKey(modmap, bit);
            if (!kc) return false;
            held.push_back(kc);
        }
        for (KeyCode kc : held) XTestFakeKeyEvent(d, kc, True, CurrentTime);
        XTestFakeKeyEvent(d, choice.Code, True, CurrentTime);
        XTestFakeKeyEvent(d, choice.Code, False, CurrentTime);
        for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(d, *it, False, CurrentTime);
        return true;
    }

    // Keycodes without any symbol that no modifier uses.
    static std::vector<KeyCode> SpareKeycodes(Display* d, const XModifierKeymap* modmap) {
        std::vector<KeyCode> out;
        int minKc = 0, maxKc = 0;
        XDisplayKeycodes(d, &minKc, &maxKc);
        int per = 0;
        KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(minKc), maxKc - minKc + 1, &per);
        if (!syms) return out;
        // TypeText takes keys from the front of the list, so going downwards makes it use the
        // highest free keycodes first.
        for (int kc = maxKc; kc >= minKc; --kc) {
            bool empty = true;
            // The table holds per keysyms for each keycode, starting at minKc: with minKc 8 and
            // per 7, the symbols of keycode 10 begin at index 14.
            for (int j = 0; j < per && empty; ++j) empty = syms[(kc - minKc) * per + j] == NoSymbol;
            // A keycode in the modifier map would set its modifier while typing a character, so it
            // is not spare even without a symbol.
            for (int j = 0; j < 8 * modmap->max_keypermod && empty; ++j) empty = modmap->modifiermap[j] != kc;
            if (empty) out.push_back(static_cast<KeyCode>(kc));
        }
        XFree(syms);
        return out;
    }

    static void RestoreRemapped(Display* d, const std::map<KeySym, KeyCode>& remapped, int delayMs) {
        if (remapped.empty()) return;
        // The sync makes the delay start after the server has handled the typed keys, not while
        // they are still in the buffer.
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        std::map<KeyCode, KeySym> keys;
        // Clearing the symbols makes the keys spare again: SpareKeycodes takes keys without a
        // symbol, so the next text finds them.
        for (auto& [ks, kc] : remapped) keys[kc] = NoSymbol;
        MapKeys(d, keys);
    }

    // Nobody reads events on the shared connection; mapping notices would pile up.
    static void DrainEvents(Display* d) {
        // Events of every kind are thrown away here, so a service that wants to read events must
        // open its own connection.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
    }

    std::shared_ptr<TX11Display> FX;
    bool FTried = false;
    bool FXTest = false;
};

}  // namespace

std::unique_ptr<IInputService> CreateInputService() {
    return std::make_unique<TX11InputService>();
}

}  // namespace nv
