// The five system-wide hotkeys: show or hide the program, the top bar, and
// typing the selected entry's user name, password or sequence where the
// cursor stands, after the user has let go of Ctrl.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/crypto/Cipher.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TypingController.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

// Registers the shortcuts from the settings and turns a pressed one into an action on the window.
// WMHotKey handles showing, hiding and the top bar at once, but passes the three typing keys to
// the host's PostHotkeyTyping, which brings them to WMTypeHotkey from the event loop. There the
// selected entry is checked, the release of Ctrl is awaited for at most this many milliseconds,
// and the text goes out through the typing controller. Both steps catch exceptions themselves; an
// EAbort ends them without a log entry.
constexpr int kCtrlWaitMs = 1000;

// Value points at the setting rather than copying it, so RegisterHotkeys reads the shortcut in
// force at the time of the call.
struct THotkeySetting {
    int Id;
    const TShortCut* Value;
};

const THotkeySetting kHotkeys[] = {
    {kHotkeyShow, &GlobalHotkey}, {kHotkeyTopBar, &GlobalTopbar},
    {kHotkeyUser, &GlobalUser},   {kHotkeyPass, &GlobalPass},
    {kHotkeyAuto, &GlobalAuto},
};

}  // namespace

THotkeys::THotkeys(IHotkeysHost& host, const TSession& session, TTypingController& typing)
    : FHost(host), FSession(session), FTyping(typing) {}

TPassFile* THotkeys::WorkingFile() const {
    return FSession.WorkingFile();
}

bool THotkeys::ProgramLocked() const {
    return FSession.Locked();
}

IHotkeyService* THotkeys::Hotkeys() {
    return FTyping.Hotkeys();
}

void THotkeys::RegisterHotkeys() {
    IHotkeyService* hotkeys = Hotkeys();
    if (!hotkeys) {
        // A Wayland session grabs no keys for us: said once, with typing.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) FTyping.CheckTypingAvailable();
        return;
    }
    // The handler is set before the first key is registered, so no key press can arrive without
    // one. It captures this, so the object must live as long as the service may call it.
    hotkeys->SetHotkeyHandler([this](int id) { WMHotKey(id); });
    for (const THotkeySetting& h : kHotkeys)
        if (*h.Value) hotkeys->RegisterGlobalHotKey(h.Id, *h.Value);
}

void THotkeys::UnregisterHotkeys() {
    // Goes through the whole table, whatever the settings say now: a shortcut set to 0 since its
    // registration is still released.
    if (IHotkeyService* hotkeys = Hotkeys())
        for (const THotkeySetting& h : kHotkeys) hotkeys->UnregisterGlobalHotKey(h.Id);
}

void THotkeys::WMHotKey(int id) {
    // Hotkeys are dropped, not queued, while a modal dialog is open.
    if (ModalDialogCount() > 0) return;
    const auto comeForward = [this] {
        BringToFront();
        TrayIconClick();
    };
    try {
        switch (id) {
            case kHotkeyShow:
                if (ProgramLocked() || LastState == 1)
                    comeForward();
                else if (FHost.TopBarActive() && FHost.TopBarShown())
                    NormalMode(nullptr);
                else if (FHost.WasLocked())
                    acLockExecute();
                else
                    acMinimizeExecute();
                break;
            case kHotkeyTopBar:
                if (ProgramLocked()) {
                    // The top bar is made active before the window is called forward, so the host
                    // already knows which of the two to show when the click on the tray icon is
                    // carried out.
                    FHost.SetTopBarActive(true);
                    comeForward();
                } else if (!FHost.TopBarActive() || !FHost.TopBarShown()) {
                    acTopBarExecute();
                } else if (LastState == 2) {
                    acMinimizeExecute();
                } else {
                    comeForward();
                }
                break;
            case kHotkeyUser:
            case kHotkeyPass:
            case kHotkeyAuto:
                FHost.PostHotkeyTyping(id);
                break;
            default:
                break;
        }
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "hotkey not carried out");
    }
}

// GetSelectedItem is asked only with a database open, and a folder-like group entry has nothing to
// type. The checks on the entry come before CheckTypingAvailable, so an unsuitable selection ends
// silently.
void THotkeys::WMTypeHotkey(int id) {
    TInfo2Item* item = WorkingFile() ? GetSelectedItem() : nullptr;
    if (!item || item->IsGroup()) return;
    // Each key needs only the value it types: an entry without a user name still types its password.
    if (id == kHotkeyUser && item->Login().empty()) return;
    if (id == kHotkeyPass && item->Pass().empty()) return;
    if (!FTyping.CheckTypingAvailable()) return;
    IInputService* input = FTyping.Input();
    // The pointer's place is kept from before the wait. It is put back there before typing, even
    // if the mouse has moved meanwhile.
    TScreenPoint point;
    input->CursorPos(point);
    QElapsedTimer waited;
    waited.start();
    try {
        // Each round with Ctrl down handles waiting events without user input, then sleeps 5 ms.
        // The first round that finds Ctrl up types and returns; if the time runs out first, the
        // loop ends with nothing typed.
        while (waited.elapsed() <= kCtrlWaitMs) {
            if (input->IsKeyDown(vk::Control)) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
                QThread::msleep(5);
                continue;
            }
            switch (id) {
                case kHotkeyUser: {
                    FTyping.TypingSleep(100);
                    input->MoveCursor(point);
                    std::string user = item->GetLogin();
                    FTyping.TypeIntoWindow(item, user);
                    WipeString(user);
                    break;
                }
                case kHotkeyPass: {
                    if (!item->CanRead(true)) return;
                    // Comes before the password is fetched: a refused use throws EAbort, so
                    // nothing is read or typed.
                    UseItem(item);
                    FTyping.TypingSleep(100);
                    input->MoveCursor(point);
                    std::string pass = item->GetPass();
                    FTyping.TypeIntoWindow(item, pass);
                    WipeString(pass);
                    break;
                }
                case kHotkeyAuto:
                    if (!item->CanRead(true)) return;
                    FTyping.RunAutoCompleteSequence(item, point);
                    break;
                default:
                    break;
            }
            return;
        }
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "hotkey text not typed");
    }
}

}  // namespace nv
