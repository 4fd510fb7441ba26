// The window's side of the tray icon (TTrayIcon), the frame's buttons
// (TWindowFrame) and the notification panel; also where the window's
// commands of these parts get their handlers.
#include <QAction>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "gui/Commands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TrayIcon.h"

namespace nv {

void TfrmPassMain::CreateTray() {
    ConnectCommand(acCopyUserToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyUserToClipExecute(); }));
    ConnectCommand(acCopyPassToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyPassToClipExecute(); }));
    ConnectCommand(acCopyURLToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyURLToClipExecute(); }));
    ConnectCommand(acAutoCompletion, mainwindow_shared::Guarded([this] { Typing().acAutoCompletionExecute(); }));
    ConnectCommand(acTopBar, mainwindow_shared::Guarded([this] { TopBar().acTopBarExecute(); }));
    ConnectCommand(acUpdateManager, [this] { StartPrompts().acUpdateManagerExecute(); });
    FTyping->CreateToolButtonDrag(tbSmall, acCopyUserToClip, acCopyPassToClip, acCopyURLToClip);
    FTrayIcon->CreateTray();
    // The frame's own buttons where the window has no title bar.
    Frame().CreateFrameButtons();
    FTrayIcon->CreateNotifyPanel();
    GlobalHotkeys().RegisterHotkeys();
}

}  // namespace nv
