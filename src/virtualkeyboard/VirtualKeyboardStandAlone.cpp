// The keyboard as a program of its own: a window that never takes the focus
// and types into the window of another program that was last in the foreground.
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

#include "base/Log.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/KeyboardLayout.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/WindowService.h"
#include "virtualkeyboard/VirtualKeyboard.h"

namespace nv {

namespace {

bool IsLatchKey(uint16_t code) {
    return code == vk::Shift || code == vk::Control || code == vk::Menu || code == vkbd::kAltGr;
}

// The keys that are typed with the latched modifiers around them, the latches staying.
bool IsMovementKey(uint16_t code) {
    return code == vk::Back || code == vk::Tab || code == vk::Return || (code >= 0x21 && code <= 0x28) ||
           code == vk::Delete;
}

}  // namespace

void TfrmVirtualKbd::SetUpStandAlone() {
    // Stays on top with a normal border, a system menu and a minimise button;
    // never the focus, so that the target keeps it while keys are clicked.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    const TVirtualKeyboardPlatform& platform = Platform();
    FWindows = platform.Windows ? platform.Windows() : CreateWindowService();
    FInput = platform.Input ? platform.Input() : CreateInputService();
}

bool TfrmVirtualKbd::CanTypeIntoOtherWindows() {
    return FWindows && FInput && FWindows->Available() && FInput->Available();
}

QString TfrmVirtualKbd::NoTypingText() const {
    return Text("IDS_1");
}

void TfrmVirtualKbd::ApplyStartPosition(const std::string& arg) {
    int x = 0, y = 0;
    if (!vkbd::PositionArgument(arg, x, y)) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desk = screen->geometry();
    const QSize frame = frameGeometry().size();
    move(vkbd::KeepOnScreen(x, frame.width(), desk.width()), vkbd::KeepOnScreen(y, frame.height(), desk.height()));
}

void TfrmVirtualKbd::StandAloneShown() {
    // The window's id is an X window's only on the X11 platform.
    if (FWindows && FWindows->Available() && QGuiApplication::platformName() == QLatin1String("xcb"))
        FWindows->KeepFromFocus(winId());
    // The language label is drawn on its own background.
    lblLangId->setAutoFillBackground(true);
    // The menus' commands give the foreground back to the target.
    for (QMenu* menu : {popLangs, popSettings})
        connect(menu, &QMenu::triggered, this, &TfrmVirtualKbd::RestoreTargetWindow, Qt::UniqueConnection);
}

void TfrmVirtualKbd::BringToFront() {
    if (isMinimized()) showNormal();
    show();
    raise();
}

void TfrmVirtualKbd::KeyboardMessageHook() {
    if (!FWindows || !FWindows->Available()) return;
    const TWindowId foreground = FWindows->ForegroundWindow();
    if (!foreground || foreground == FLastWnd) return;
    // None of this program's own windows (the keyboard, its menus).
    if (foreground == TWindowId(winId()) || FWindows->WindowProcessId(foreground) == getpid()) return;
    TScreenRect rect;
    if (!FWindows->WindowRect(foreground, rect)) return;
    FLastWnd = foreground;
}

void TfrmVirtualKbd::RestoreTargetWindow() {
    if (!FLastWnd || !FWindows || !FWindows->Available()) return;
    TScreenRect rect;
    if (!FWindows->WindowRect(FLastWnd, rect)) return;
    if (FWindows->ForegroundWindow() != FLastWnd) FWindows->ActivateWindow(FLastWnd);
}

void TfrmVirtualKbd::PressLatched() {
    if (FShiftDown) FInput->SendKey(vk::Shift, true);
    if (FAltDown) FInput->SendKey(vk::Menu, true);
    if (FCtrlDown) FInput->SendKey(vk::Control, true);
}

void TfrmVirtualKbd::ReleaseLatched() {
    if (FCtrlDown) FInput->SendKey(vk::Control, false);
    if (FAltDown) FInput->SendKey(vk::Menu, false);
    if (FShiftDown) FInput->SendKey(vk::Shift, false);
}

// A character key: the character its caption shows, typed with whatever
// modifiers the desktop's layout needs for it (or on a spare key where the
// layout lacks it); with Ctrl or Alt alone latched, a shortcut: the key
// itself with the latched modifiers held.
bool TfrmVirtualKbd::TypeCharacter(size_t index) {
    if (FCtrlDown != FAltDown) {
        const uint32_t keycode = FKeycodes[index];
        PressLatched();
        const bool ok = FInput->SendKeycode(keycode, true) && FInput->SendKeycode(keycode, false);
        ReleaseLatched();
        return ok;
    }
    const QString c = CharOf(int(index));
    return !c.isEmpty() && FInput->TypeText(c.toStdString());
}

void TfrmVirtualKbd::KeyButtonClick(QToolButton* key) {
    const auto it = std::find(Buttons.begin(), Buttons.end(), key);
    if (it == Buttons.end()) return;
    const size_t index = size_t(it - Buttons.begin());
    const uint16_t code = FCodes[index];
    if (key != FCapsBtn && !IsLatchKey(code)) key->setDown(false);
    // The foreground as it is at the click, not only as the timer saw it.
    KeyboardMessageHook();
    TScreenRect rect;
    const bool target = FLastWnd && FWindows && FWindows->WindowRect(FLastWnd, rect);
    if (!target && code != vk::Tab && code != vk::Return && code != vk::Capital) return;
    try {
        if (IsMovementKey(code)) {
            if (!CanTypeIntoOtherWindows()) return Beep();
            RestoreTargetWindow();
            PressLatched();
            const bool ok = FInput->PressKey(code);
            ReleaseLatched();
            if (!ok) Beep();
            return;
        }
        if (LatchModifier(code)) return;
        // A shortcut's key shows no character (Ctrl makes control codes): its plain one counts.
        const bool shortcut = FCtrlDown != FAltDown;
        const bool typable = shortcut ? FLayout && FLayout->Available() &&
                                            FLayout->KeyChar(FLayoutIndex, FKeycodes[index], {}) != 0
                                      : !key->text().isEmpty();
        if (!typable || !CanTypeIntoOtherWindows()) {
            Beep();
        } else {
            RestoreTargetWindow();
            if (!TypeCharacter(index)) Beep();
        }
        ReleaseModifiers();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "key not typed");
        Beep();
        ReleaseModifiers();
    }
}

}  // namespace nv
