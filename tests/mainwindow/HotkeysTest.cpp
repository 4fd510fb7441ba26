// The hotkeys on their own, with a stand-in for the window: what each key
// asks of the window in each state of the program.
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "app/SettingsKeys.h"
#include "gui/MainWindowServices.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TypingController.h"
#include "session/Session.h"

using namespace nv;

namespace {

// Records what the components ask of the window.
class THotkeysWindow : public IClipboardHost, public ITypingHost, public IHotkeysHost {
public:
    // Kept in the order the calls arrive, so a test can check the sequence as well as the calls
    // themselves.
    std::vector<std::string> Calls;
    bool Locked = false;    // WasLocked
    bool TopBar = false;    // TopBarShown
    bool Active = false;    // TopBarActive

    void UseItem(TInfo2Item*) override { Calls.push_back("use"); }
    void ShowNotification(const QString&, int, int, int) override { Calls.push_back("notify"); }
    TInfo2Item* GetSelectedItem() const override { return nullptr; }
    void BringToFront() override { Calls.push_back("front"); }
    void HideForAutoComplete() override { Calls.push_back("hide"); }
    void ShowAfterAutoComplete() override { Calls.push_back("show"); }
    void TrayIconClick() override { Calls.push_back("tray"); }
    void NormalMode(TInfo2Item*) override { Calls.push_back("normal"); }
    void acLockExecute() override { Calls.push_back("lock"); }
    void acMinimizeExecute() override { Calls.push_back("minimize"); }
    void acTopBarExecute() override { Calls.push_back("topbar"); }
    // Questions about the state are answered from the fields and not recorded, so Calls holds
    // requests to act. SetTopBarActive is not recorded either; its effect is read back from
    // Active.
    bool WasLocked() const override { return Locked; }
    bool TopBarShown() const override { return TopBar; }
    bool TopBarActive() const override { return Active; }
    void SetTopBarActive(bool active) override { Active = active; }
    void PostHotkeyTyping(int id) override { Calls.push_back("type " + std::to_string(id)); }
};

// No calls give an empty string, which is what the cases expect when a key must do nothing.
std::string Joined(const std::vector<std::string>& calls) {
    std::string out;
    for (const std::string& c : calls) out += (out.empty() ? "" : ", ") + c;
    return out;
}

}  // namespace

TEST(Hotkeys, EachKeyAsksTheWindowForWhatTheStateCallsFor) {
    // LastState is shared by the whole program and the loop overwrites it, so its value is kept
    // here and put back at the end.
    const int lastState = LastState;
    THotkeysWindow window;
    TSession session;
    // One window object serves as host for all three components. The clocks stand still at 0, so
    // no result depends on the time.
    TClipboardCopier clipboard(window, session, nullptr, [] { return qint64(0); });
    TTypingController typing(window, session, clipboard, [] { return qint64(0); });
    THotkeys hotkeys(window, session, typing);
    const struct {
        const char* Name;
        int Id;
        // Locked is the state of the session, while WasLocked is the window's own answer. "show
        // while locked" sets the first and expects "front, tray"; "show after a session lock" sets
        // the second and expects "lock".
        bool Locked, TopBarActive, TopBarShown, WasLocked, Modal;
        // This value alone separates two cases for the top bar key: with the bar active and shown,
        // 2 expects "minimize" and 1 expects "front, tray".
        int LastState;
        const char* Calls;
        // With the session locked, the top bar key turns this from false to true while the window
        // is merely brought up. From the open window it stays false, because acTopBarExecute only
        // records the call here.
        bool TopBarActiveAfter;
    } cases[] = {
        {"show while locked", kHotkeyShow, true, false, false, false, false, 0, "front, tray", false},
        {"show while minimised", kHotkeyShow, false, false, false, false, false, 1, "front, tray", false},
        {"show from the top bar", kHotkeyShow, false, true, true, false, false, 2, "normal", true},
        {"show after a session lock", kHotkeyShow, false, false, false, true, false, 0, "lock", false},
        {"show while shown", kHotkeyShow, false, false, false, false, false, 0, "minimize", false},
        {"top bar while locked", kHotkeyTopBar, true, false, false, false, false, 0, "front, tray", true},
        {"top bar from the window", kHotkeyTopBar, false, false, false, false, false, 0, "topbar", false},
        {"top bar asked but not made", kHotkeyTopBar, false, true, false, false, false, 0, "topbar", true},
        {"top bar while it shows", kHotkeyTopBar, false, true, true, false, false, 2, "minimize", true},
        {"top bar while minimised", kHotkeyTopBar, false, true, true, false, false, 1, "front, tray", true},
        {"user name", kHotkeyUser, false, false, false, false, false, 0, "type 216", false},
        {"password", kHotkeyPass, true, false, false, false, false, 0, "type 217", false},
        {"sequence", kHotkeyAuto, false, false, false, false, false, 0, "type 218", false},
        {"nothing while a dialog is open", kHotkeyShow, true, false, false, false, true, 0, "", false},
        {"an unknown key", 219, false, false, false, false, false, 0, "", false},
    };
    // The components live through all the cases, so each round sets every input again and clears
    // the calls of the round before.
    for (const auto& c : cases) {
        session.SetLocked(c.Locked);
        window.Active = c.TopBarActive;
        LastState = c.LastState;
        window.TopBar = c.TopBarShown;
        window.Locked = c.WasLocked;
        window.Calls.clear();
        {
            // The pointer makes the scope optional, and the braces end it before the next case,
            // which would otherwise still count as having a dialog open.
            std::unique_ptr<TModalDialogScope> modal;
            if (c.Modal) modal = std::make_unique<TModalDialogScope>();
            hotkeys.WMHotKey(c.Id);
        }
        // The whole string is compared, so an extra call, a missing one or another order fails.
        // The case name is added because the cases share these lines.
        EXPECT_EQ(Joined(window.Calls), c.Calls) << c.Name;
        EXPECT_EQ(window.Active, c.TopBarActiveAfter) << c.Name;
    }
    LastState = lastState;
}
