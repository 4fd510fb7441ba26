// The window's side of its components: their creation and what the window
// does for them through their host interfaces.
#include <QTimer>

#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TypingController.h"

namespace nv {

void TfrmPassMain::CreateComponents() {
    IClipboardHost& clipboardHost = *this;
    ITypingHost& typingHost = *this;
    IHotkeysHost& hotkeysHost = *this;
    FClipboardCopier = std::make_unique<TClipboardCopier>(clipboardHost, this, &TfrmPassMain::TickNow);
    FTyping = std::make_unique<TTypingController>(typingHost, *FClipboardCopier, &TfrmPassMain::TickNow);
    FHotkeys = std::make_unique<THotkeys>(hotkeysHost, *FTyping);
}

// ---- typing --------------------------------------------------------------

void TfrmPassMain::HideForAutoComplete() {
    hide();
}

void TfrmPassMain::ShowAfterAutoComplete() {
    show();
}

void TfrmPassMain::StartACTimer() {
    StartAC->stop();
    UpdateActions();
    if (acAutoCompletion->isEnabled()) acAutoCompletion->trigger();
}

// ---- hotkeys -------------------------------------------------------------

bool TfrmPassMain::TopBarShown() const {
    return frmTopBar != nullptr;
}

void TfrmPassMain::PostHotkeyTyping(int id) {
    PostMessage(WM_HOTKEY_TYPING, id);
}

}  // namespace nv
