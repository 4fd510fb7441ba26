// The five system-wide hotkeys: show or hide the program, the top bar, and
// typing the selected entry's user name, password or sequence where the
// cursor stands, after the user has let go of Ctrl.
#pragma once

namespace nv {

class TSession;
class IHotkeyService;
class TInfo2Item;
class TPassFile;
class TTypingController;

// The hotkeys' identifiers.
enum THotkeyId : int {
    kHotkeyShow = 214,
    kHotkeyTopBar = 215,
    kHotkeyUser = 216,
    kHotkeyPass = 217,
    kHotkeyAuto = 218
};

// What the hotkeys do in the window they work for.
class IHotkeysHost {
public:
    virtual ~IHotkeysHost() = default;
    // The entry list's selected entry, or null.
    virtual TInfo2Item* GetSelectedItem() const = 0;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
    virtual void BringToFront() = 0;
    virtual void TrayIconClick() = 0;
    virtual void NormalMode(TInfo2Item* AItem) = 0;
    virtual void acLockExecute() = 0;
    virtual void acMinimizeExecute() = 0;
    virtual void acTopBarExecute() = 0;
    // Locked by a power or session event.
    virtual bool WasLocked() const = 0;
    // The top bar exists.
    virtual bool TopBarShown() const = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    virtual void SetTopBarActive(bool active) = 0;
    // WMTypeHotkey(id) once the event loop runs again.
    virtual void PostHotkeyTyping(int id) = 0;
};

class THotkeys {
public:
    THotkeys(IHotkeysHost& host, const TSession& session, TTypingController& typing);
    THotkeys(const THotkeys&) = delete;
    THotkeys& operator=(const THotkeys&) = delete;

    // Registers the five settings' shortcuts that are not 0; a combination
    // another program holds is left out silently.
    void RegisterHotkeys();
    void UnregisterHotkeys();
    void WMHotKey(int id);
    // Types after Ctrl is let go (up to a second); nothing while it stays down.
    void WMTypeHotkey(int id);
    IHotkeyService* Hotkeys();

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    bool ProgramLocked() const;
    TInfo2Item* GetSelectedItem() const { return FHost.GetSelectedItem(); }
    void UseItem(TInfo2Item* AItem) { FHost.UseItem(AItem); }
    void BringToFront() { FHost.BringToFront(); }
    void TrayIconClick() { FHost.TrayIconClick(); }
    void NormalMode(TInfo2Item* AItem) { FHost.NormalMode(AItem); }
    void acLockExecute() { FHost.acLockExecute(); }
    void acMinimizeExecute() { FHost.acMinimizeExecute(); }
    void acTopBarExecute() { FHost.acTopBarExecute(); }

    IHotkeysHost& FHost;
    const TSession& FSession;
    TTypingController& FTyping;
};

}  // namespace nv
