// Keyboard layouts of the X server: the names from _XKB_RULES_NAMES, the
// active group from XKB, the characters from the server's keymap through
// xkbcommon-x11 (fetched again when the rules change, as setxkbmap does).
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "platform_desktop/KeyboardLayout.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

// Empty parts are kept, so positions stay meaningful: ",nodeadkeys" gives "" and "nodeadkeys",
// which pairs the variant with the second layout. An empty text gives one empty part, not an empty
// list.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    out.push_back(part);
    return out;
}

// The layout names and the keymap are cached together and belong to the property bytes in FRaw.
// Layouts() and KeyChar() go through Available(), which refreshes that cache first; ActiveLayout()
// and ActivateLayout() ask the server directly and need no keymap.
class TX11KeyboardLayout : public IKeyboardLayout {
public:
    TX11KeyboardLayout() : FX(TX11Display::Shared()) {}
    // The body runs before the members are destroyed, so the keymap and context go while FX still
    // holds the display.
    ~TX11KeyboardLayout() override { Drop(); }

    bool Available() override { return FX && Refresh(); }

    std::vector<TKeyboardLayoutInfo> Layouts() override {
        std::vector<TKeyboardLayoutInfo> out;
        if (!Available()) return out;
        const auto names = SplitCommas(FLayouts);
        const auto variants = SplitCommas(FVariants);
        for (size_t i = 0; i < names.size(); ++i) {
            TKeyboardLayoutInfo info;
            info.Index = int(i);
            info.Name = names[i];
            // The variant list may be shorter than the layout list; a layout without a partner
            // gets an empty variant.
            info.Variant = i < variants.size() ? variants[i] : std::string();
            // The names come from the property and the descriptions from the keymap, and the two
            // may differ in length. An index the keymap does not have keeps an empty description.
            if (FKeymap && i < xkb_keymap_num_layouts(FKeymap))
                if (const char* d = xkb_keymap_layout_get_name(FKeymap, xkb_layout_index_t(i))) info.Description = d;
            out.push_back(info);
        }
        return out;
    }

    // The index of the effective group, 0 to 3, or -1 without a display or when the server does
    // not answer.
    int ActiveLayout() override {
        if (!FX) return -1;
        XkbStateRec state{};
        if (XkbGetState(FX->Dpy(), XkbUseCoreKbd, &state) != Success) return -1;
        return state.group;
    }

    bool ActivateLayout(int index) override {
        // XKB knows at most four groups, so 0 to 3 is the whole range.
        if (!FX || index < 0 || index > 3) return false;
        if (!XkbLockGroup(FX->Dpy(), XkbUseCoreKbd, unsigned(index))) return false;
        // XkbLockGroup only queues the request. Waiting for the server here lets a following
        // ActiveLayout() see the new group.
        XSync(FX->Dpy(), False);
        return true;
    }

    // Works on a fresh state, so modifiers the user is holding down at this moment have no
    // influence. Returns 0 when there is no keymap, the layout is negative or the key gives no
    // printable character.
    char32_t KeyChar(int layout, uint32_t keycode, TKeyModifiers mods) override {
        if (!Available() || !FKeymap || layout < 0) return 0;
        xkb_state* state = xkb_state_new(FKeymap);
        if (!state) return 0;
        xkb_mod_mask_t depressed = 0;
        // Turns a modifier name into its mask, index 2 into 4 for example. A name the keymap does
        // not know adds no bit instead of shifting by an invalid index.
        auto bit = [this](const char* name) -> xkb_mod_mask_t {
            const xkb_mod_index_t i = xkb_keymap_mod_get_index(FKeymap, name);
            return i == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t(1) << i;
        };
        if (mods.Shift) depressed |= bit(XKB_MOD_NAME_SHIFT);
        // The pair has to be tested before the single keys, or Ctrl+Alt would end in the Ctrl
        // branch and never reach the third level.
        if (mods.Ctrl && mods.Alt)
            depressed |= bit("Mod5");  // AltGr: the third level
        else if (mods.Ctrl)
            depressed |= bit(XKB_MOD_NAME_CTRL);
        else if (mods.Alt)
            depressed |= bit(XKB_MOD_NAME_ALT);
        const xkb_mod_mask_t locked = mods.Caps ? bit(XKB_MOD_NAME_CAPS) : 0;
        // The layout goes in as the locked one, with no depressed or latched layout that would be
        // added to it.
        xkb_state_update_mask(state, depressed, 0, locked, 0, 0, xkb_layout_index_t(layout));
        char32_t c = 0;
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, keycode);
        // A dead key has no character of its own in the UTF-32 lookup, so its spacing form is
        // tried first.
        if (char32_t spacing = DeadKeySpacingChar(sym))
            c = spacing;
        else
            c = xkb_state_key_get_utf32(state, keycode);
        xkb_state_unref(state);
        // With Ctrl held, xkbcommon turns letters into control codes, C into 0x03 for example.
        // Those, DEL and the 0 for "no character" all end as 0.
        if (c < 0x20 || c == 0x7F) return 0;
        return c;
    }

private:
    // Reads the rules names; fetches the keymap again when they changed.
    bool Refresh() {
        // Callers must have checked FX. On a failed read raw stays empty, which leads to the
        // fallback layout further down.
        Display* d = FX->Dpy();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string raw;
        if (XGetWindowProperty(d, FX->Root(), FX->Intern("_XKB_RULES_NAMES"), 0, 1024, False, XA_STRING, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            // The value is a list of strings separated by NUL, so it is copied by its length; a C
            // string copy would stop after the first one.
            raw.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        // Unchanged bytes mean an unchanged keymap. After a failed fetch FKeymap is null, so the
        // next call tries again even with equal bytes.
        if (FKeymap && raw == FRaw) return true;
        Drop();
        FRaw = raw;
        std::vector<std::string> fields;
        std::string field;
        // The fields are rules, model, layouts, variants and options. From "evdev", "pc105",
        // "us,de" and ",nodeadkeys" the third and fourth become FLayouts and FVariants.
        for (char c : raw) {
            if (c == '\0') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        fields.push_back(field);
        FLayouts = fields.size() > 2 ? fields[2] : std::string();
        FVariants = fields.size() > 3 ? fields[3] : std::string();
        if (FLayouts.empty()) FLayouts = "us";
        xcb_connection_t* c = XGetXCBConnection(d);
        // xkbcommon-x11 needs the extension set up on this xcb connection before it can ask for a
        // device or a keymap.
        if (!c || !xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                               XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                               nullptr))
            return false;
        FContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const int32_t device = xkb_x11_get_core_keyboard_device_id(c);
        // A context made before a failure stays in FContext; the Drop() of the next Refresh() or
        // of the destructor releases it.
        if (!FContext || device < 0) return false;
        FKeymap = xkb_x11_keymap_new_from_device(FContext, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        return FKeymap != nullptr;
    }

    // Releases the keymap and context and sets both to null, so repeated calls do nothing more.
    void Drop() {
        if (FKeymap) xkb_keymap_unref(FKeymap);
        if (FContext) xkb_context_unref(FContext);
        FKeymap = nullptr;
        FContext = nullptr;
    }

    std::shared_ptr<TX11Display> FX;
    xkb_context* FContext = nullptr;
    xkb_keymap* FKeymap = nullptr;
    std::string FRaw, FLayouts, FVariants;
};

}  // namespace

std::unique_ptr<IKeyboardLayout> CreateKeyboardLayout() {
    return std::make_unique<TX11KeyboardLayout>();
}

}  // namespace nv
