// A small X window that takes the keyboard focus and writes every key it
// receives to standard output: characters as UTF-8, other keys as <Name>.
// Prints "ready <window-id>" first. With -focus it also writes <FocusOut> and
// <FocusIn> when the window loses and regains the keyboard focus.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstring>

// Sets the window up, announces it and then loops without a way out, so whoever started the
// program has to end it.
int main(int argc, char** argv) {
    const bool focus = argc > 1 && std::strcmp(argv[1], "-focus") == 0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 300, 200, 0, 0, 0);
    XSetWMProperties(d, w, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    // Xlib takes 32-bit property data as an array of long, even where a long has 64 bits.
    long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    // Selected before mapping, or the MapNotify awaited below could be missed.
    XSelectInput(d, w, KeyPressMask | StructureNotifyMask | FocusChangeMask);
    XMapRaised(d, w);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) break;
    }
    // The server refuses the focus to a window that is not viewable, hence the wait above. XSync
    // then makes sure the request was handled before "ready" is printed.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    std::printf("ready %lu\n", static_cast<unsigned long>(w));
    // Output to a pipe is buffered, so each piece is flushed for the reader to see it at once.
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MappingNotify) {
            // Xlib caches the keyboard mapping; without this, later keys would be translated with
            // the old one.
            XRefreshKeyboardMapping(&e.xmapping);
            continue;
        }
        // Leaves out focus changes caused by grabs, by child windows or by the pointer.
        if ((e.type == FocusIn || e.type == FocusOut) && focus && e.xfocus.mode == NotifyNormal &&
            e.xfocus.detail != NotifyInferior && e.xfocus.detail != NotifyPointer) {
            std::fputs(e.type == FocusIn ? "<FocusIn>" : "<FocusOut>", stdout);
            std::fflush(stdout);
            continue;
        }
        if (e.type != KeyPress) continue;
        KeySym ks = NoSymbol;
        char latin[32];
        // Only the keysym is used; the text buffer would hold Latin-1 and, with Ctrl, control
        // characters.
        XLookupString(&e.xkey, latin, sizeof latin, &ks, nullptr);
        char out[64] = {};
        switch (ks) {
            case XK_Return:
                std::strcpy(out, "<Return>");
                break;
            case XK_Tab:
                std::strcpy(out, "<Tab>");
                break;
            case XK_BackSpace:
                std::strcpy(out, "<BackSpace>");
                break;
            case XK_Delete:
                std::strcpy(out, "<Delete>");
                break;
            case XK_Left:
                std::strcpy(out, "<Left>");
                break;
            case XK_Home:
                std::strcpy(out, "<Home>");
                break;
            case XK_Shift_L:
            case XK_Shift_R:
            case XK_Control_L:
            case XK_Control_R:
            case XK_Alt_L:
            case XK_ISO_Level3_Shift:
            case XK_Caps_Lock:
            case XK_Num_Lock:
                // Modifiers alone print nothing; this continues the event loop, not the switch.
                continue;
            default:
                // Zero or less means no character: F1 is written as <0xffbe>.
                if (xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(ks), out, sizeof out) <= 0)
                    std::snprintf(out, sizeof out, "<0x%lx>", static_cast<unsigned long>(ks));
        }
        // Only single-byte results get the prefix: Ctrl with v gives <Ctrl+v>, but Ctrl with
        // Return stays <Return>.
        if ((e.xkey.state & ControlMask) && std::strlen(out) == 1) {
            std::printf("<Ctrl+%s>", out);
        } else {
            std::fputs(out, stdout);
        }
        std::fflush(stdout);
    }
}
