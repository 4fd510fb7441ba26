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
#include "mainwindow/MainWindow.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

// The longest wait for Ctrl to be released, in milliseconds. If the key is still held after that,
// WMTypeHotkey leaves its loop and types nothing.
constexpr int kCtrlWaitMs = 1000;

// Value points at the setting itself instead of holding a copy, so each call of RegisterHotkeys
// reads the shortcut as it stands at that moment.
struct THotkeySetting {
    int Id;
    const TShortCut* Value;
};

const THotkeySetting kHotkeys[] = {
    {TfrmPassMain::kHotkeyShow, &GlobalHotkey}, {TfrmPassMain::kHotkeyTopBar, &GlobalTopbar},
    {TfrmPassMain::kHotkeyUser, &GlobalUser},   {TfrmPassMain::kHotkeyPass, &GlobalPass},
    {TfrmPassMain::kHotkeyAuto, &GlobalAuto},
};

}  // namespace

// Returns null both when there is no service and when the service reports itself unavailable, so
// callers have to test the result.
IHotkeyService* TfrmPassMain::Hotkeys() {
    MakeTypingPlatform();
    return FHotkeys && FHotkeys->Available() ? FHotkeys.get() : nullptr;
}

void TfrmPassMain::RegisterHotkeys() {
    IHotkeyService* hotkeys = Hotkeys();
    if (!hotkeys) {
        // A Wayland session grabs no keys for us: said once, with typing.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) CheckTypingAvailable();
        return;
    }
    // The handler is set before the first key is registered, so that no key press can arrive
    // without one.
    hotkeys->SetHotkeyHandler([this](int id) { WMHotKey(id); });
    // A shortcut of zero counts as not set and is passed over.
    for (const THotkeySetting& h : kHotkeys)
        if (*h.Value) hotkeys->RegisterGlobalHotKey(h.Id, *h.Value);
}

void TfrmPassMain::UnregisterHotkeys() {
    if (IHotkeyService* hotkeys = Hotkeys())
        for (const THotkeySetting& h : kHotkeys) hotkeys->UnregisterGlobalHotKey(h.Id);
}

// Showing, hiding and the top bar are carried out at once, while the typing keys are passed on to
// WMTypeHotkey. Standard exceptions and EAbort end here and do not reach the hotkey service.
void TfrmPassMain::WMHotKey(int id) {
    if (ModalDialogCount() > 0) return;
    const auto comeForward = [this] {
        BringToFront();
        TrayIconClick();
    };
    try {
        switch (id) {
            case kHotkeyShow:
                // The order of the tests decides: a locked program, or LastState 1, comes forward
                // before the top bar is looked at. FWasLocked makes hiding go through
                // acLockExecute instead of a plain minimize.
                if (ProgramLocked() || LastState == 1)
                    comeForward();
                else if (TopBarActive && frmTopBar)
                    NormalMode(nullptr);
                else if (FWasLocked)
                    acLockExecute();
                else
                    acMinimizeExecute();
                break;
            case kHotkeyTopBar:
                if (ProgramLocked()) {
                    // While the program is locked only the flag is set; acTopBarExecute is not
                    // called.
                    TopBarActive = true;
                    comeForward();
                } else if (!TopBarActive || !frmTopBar) {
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
                // Passed to PostCall because WMTypeHotkey can wait about a second and runs the
                // event loop meanwhile. The id is captured by value, as this call may be over by
                // then.
                PostCall([this, id] { WMTypeHotkey(id); });
                break;
            default:
                break;
        }
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "hotkey not carried out");
    }
}

void TfrmPassMain::WMTypeHotkey(int id) {
    TInfo2Item* item = WorkingFile() ? GetSelectedItem() : nullptr;
    if (!item || item->IsGroup()) return;
    // Each key needs only the value it types: an entry without a user name still types its password.
    if (id == kHotkeyUser && item->Login().empty()) return;
    if (id == kHotkeyPass && item->Pass().empty()) return;
    // This has to come before Input() is used, since the pointer is not tested afterwards.
    if (!CheckTypingAvailable()) return;
    IInputService* input = Input();
    TScreenPoint point;
    // Taken before the wait, because the mouse may move until Ctrl is up; the cursor is put back
    // here before the typing.
    input->CursorPos(point);
    QElapsedTimer waited;
    waited.start();
    try {
        // Each turn either waits for Ctrl or types once and returns. With Ctrl released after 400
        // ms the next turn types; with Ctrl held beyond 1000 ms the loop ends without typing.
        while (waited.elapsed() <= kCtrlWaitMs) {
            if (input->IsKeyDown(vk::Control)) {
                // Timers and other events go on while waiting, but user input is held back. The
                // short sleep keeps the loop from using a whole processor core.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
                QThread::msleep(5);
                continue;
            }
            switch (id) {
                case kHotkeyUser: {
                    TypingSleep(100);
                    input->MoveCursor(point);
                    std::string user = item->GetLogin();
                    TypeIntoWindow(item, user);
                    // Overwrites the plain copy as soon as it has been typed; the password below
                    // is treated the same way.
                    WipeString(user);
                    break;
                }
                case kHotkeyPass: {
                    // Asked before UseItem and before the password is fetched, so a refusal ends
                    // the call with nothing typed.
                    if (!item->CanRead(true)) return;
                    UseItem(item);
                    TypingSleep(100);
                    input->MoveCursor(point);
                    std::string pass = item->GetPass();
                    TypeIntoWindow(item, pass);
                    WipeString(pass);
                    break;
                }
                case kHotkeyAuto:
                    if (!item->CanRead(true)) return;
                    // The sequence receives the cursor position itself, so there is no MoveCursor
                    // here.
                    RunAutoCompleteSequence(item, point);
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
