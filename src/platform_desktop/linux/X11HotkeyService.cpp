// System-wide hotkeys as passive key grabs on the root window, one grab for
// every combination of Num Lock and Caps Lock so that the locks do not matter.
// Qt before Xlib: Xlib's macros (Bool, Status) break Qt's headers.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <map>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/linux/X11Display.h"

namespace nv {

namespace {

// A registered combination; the lock bits are left out of Mods and added when grabbing.
struct TGrab {
    KeyCode Code = 0;
    unsigned Mods = 0;
};

class TX11HotkeyService : public IHotkeyService {
public:
    TX11HotkeyService() {
        if (!QCoreApplication::instance()) return;
        // A connection of its own, because Dispatch takes events of every type off the queue and
        // would swallow those meant for other users of a shared one.
        FX = TX11Display::OpenOwn();
        if (!FX) return;
        FNotifier = std::make_unique<QSocketNotifier>(ConnectionNumber(FX->Dpy()), QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { Dispatch(); });
        // Xlib may already hold events read during another request; the socket then stays quiet.
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            FBlockConnection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
                if (XEventsQueued(FX->Dpy(), QueuedAlready) > 0) Dispatch();
            });
    }
    ~TX11HotkeyService() override {
        // Both callbacks use FX, so they are cut before the connection goes.
        QObject::disconnect(FBlockConnection);
        FNotifier.reset();
        if (FX)
            for (auto& [id, grab] : FGrabs) Ungrab(grab);
    }

    bool Available() override { return FX != nullptr; }

    bool RegisterGlobalHotKey(int id, TShortCut shortcut) override {
        if (!FX || !shortcut) return false;
        // The id's old grab is released before the new one is tried, so a failure from here on
        // leaves the id without a hotkey.
        UnregisterGlobalHotKey(id);
        Display* d = FX->Dpy();
        KeySym ks = VirtualKeyToKeysym(ShortCutKey(shortcut));
        KeyCode kc = ks ? XKeysymToKeycode(d, ks) : 0;
        if (!kc) return false;
        TGrab grab{kc, 0};
        if (shortcut & scShift) grab.Mods |= ShiftMask;
        if (shortcut & scCtrl) grab.Mods |= ControlMask;
        if (shortcut & scAlt) grab.Mods |= AltMask();
        TXErrorTrap trap(d);
        // With Ctrl and Alt as 4 | 8 = 12, Caps Lock as 2 and Num Lock on Mod2 (16), the four
        // grabs use 12, 14, 28 and 30.
        for (unsigned extra : LockCombinations())
            XGrabKey(d, grab.Code, grab.Mods | extra, FX->Root(), False, GrabModeAsync, GrabModeAsync);
        if (trap.Failed()) {  // another client holds one of the combinations
            // Some of the combinations may have been granted, so all are released; ungrabbing does
            // not touch the grabs of another client.
            Ungrab(grab);
            return false;
        }
        FGrabs[id] = grab;
        return true;
    }

    bool UnregisterGlobalHotKey(int id) override {
        auto it = FGrabs.find(id);
        if (!FX || it == FGrabs.end()) return false;
        Ungrab(it->second);
        FGrabs.erase(it);
        return true;
    }

    void SetHotkeyHandler(std::function<void(int id)> handler) override { FHandler = std::move(handler); }

private:
    // The modifier bit of a key, from the server's modifier map.
    unsigned ModifierOf(KeySym wanted) {
        Display* d = FX->Dpy();
        unsigned mask = 0;
        KeyCode kc = XKeysymToKeycode(d, wanted);
        XModifierKeymap* map = XGetModifierMapping(d);
        // Unused slots of the map hold 0, so a key the keyboard lacks must leave here or it would
        // match one of them.
        if (!map || !kc) {
            if (map) XFreeModifiermap(map);
            return 0;
        }
        // The map has eight rows of max_keypermod keycodes, starting with Shift: a key found in
        // row 4 gives 1 << 4 = 16, which is Mod2Mask.
        for (int bit = 0; bit < 8 && !mask; ++bit)
            for (int j = 0; j < map->max_keypermod; ++j)
                if (map->modifiermap[bit * map->max_keypermod + j] == kc) mask = 1u << bit;
        XFreeModifiermap(map);
        return mask;
    }

    unsigned AltMask() {
        unsigned m = ModifierOf(XK_Alt_L);
        return m ? m : Mod1Mask;
    }

    std::vector<unsigned> LockCombinations() {
        // Without a Num Lock key num is 0 and two combinations repeat, which X accepts from the
        // same client.
        unsigned num = ModifierOf(XK_Num_Lock);
        return {0u, LockMask, num, num | LockMask};
    }

    void Ungrab(const TGrab& grab) {
        TXErrorTrap trap(FX->Dpy());
        for (unsigned extra : LockCombinations()) XUngrabKey(FX->Dpy(), grab.Code, grab.Mods | extra, FX->Root());
    }

    void Dispatch() {
        // A handler may run an event loop that comes back here; the outer loop then picks up what
        // has arrived when the handler returns.
        if (!FX || FDispatching) return;
        Display* d = FX->Dpy();
        if (!XPending(d)) return;
        FDispatching = true;
        // Locks and other modifiers are masked off before comparing: with Ctrl, Alt and Num Lock
        // the state 28 & 13 gives 12, the Mods stored for Ctrl+Alt.
        const unsigned relevant = ShiftMask | ControlMask | AltMask();
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != KeyPress) continue;
            for (auto& [id, grab] : FGrabs)
                if (grab.Code == e.xkey.keycode && grab.Mods == (e.xkey.state & relevant)) {
                    if (FHandler) FHandler(id);
                    // The handler may have added or removed hotkeys, so the loop must not go on
                    // with its iterator into FGrabs.
                    break;
                }
        }
        FDispatching = false;
    }

    std::unique_ptr<TX11Display> FX;
    std::unique_ptr<QSocketNotifier> FNotifier;
    QMetaObject::Connection FBlockConnection;
    std::map<int, TGrab> FGrabs;
    std::function<void(int)> FHandler;
    bool FDispatching = false;
};

}  // namespace

std::unique_ptr<IHotkeyService> CreateHotkeyService() {
    return std::make_unique<TX11HotkeyService>();
}

}  // namespace nv
