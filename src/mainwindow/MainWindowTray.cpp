// The window's side of the tray icon and its menu (TTrayIcon), the
// in-window notification panel and the frame's buttons. Also where the
// window's commands of these parts get their handlers.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QTimer>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/Commands.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TrayIcon.h"

namespace nv {

namespace {

const TFormTexts kTrayTexts("TfrmPassMain", {
    {"btnMaximize.Hint", "Maximize"},
    {"btnClose.Hint", "Close"},
    {"btnCloseNotify.Hint", "Close"},
});

}  // namespace

void TfrmPassMain::CreateTray() {
    ConnectCommand(acCopyUserToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyUserToClipExecute(); }));
    ConnectCommand(acCopyPassToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyPassToClipExecute(); }));
    ConnectCommand(acCopyURLToClip, mainwindow_shared::Guarded([this] { FClipboardCopier->acCopyURLToClipExecute(); }));
    ConnectCommand(acAutoCompletion, mainwindow_shared::Guarded([this] { acAutoCompletionExecute(); }));
    ConnectCommand(acTopBar, mainwindow_shared::Guarded([this] { TopBar().acTopBarExecute(); }));
    ConnectCommand(acUpdateManager, [this] { StartPrompts().acUpdateManagerExecute(); });
    FTyping->CreateToolButtonDrag(tbSmall, acCopyUserToClip, acCopyPassToClip, acCopyURLToClip);

    // The tray's own commands: back from the top bar, and an exit that forgets the locked database.
    QAction* restoreMainWindow = FCommands->Add({"btnRestoreMainWindow"}, [this] { btnRestoreMainWindowClick(); }).Action();
    QAction* closeForgetting = FCommands->Add({"pmiClose"}, [this] { pmiCloseClick(); }).Action();
    FTrayIcon->CreateTray({acLock, acUnlock, acMinimize, acRestore, acClose, acGeneratePassword, acTopBar, acOptions,
                           acAbout, restoreMainWindow, closeForgetting});

    // The frame's own buttons where the window has no title bar.
    if (auto* menuLayout = qobject_cast<QHBoxLayout*>(pnlMenu->layout())) {
        auto button = [&](QToolButton*& member, const char* name, const char* icon, void (TfrmPassMain::*click)()) {
            member = NewNamed<QToolButton>(pnlMenu, name);
            member->setAutoRaise(true);
            member->setIcon(QIcon::fromTheme(QLatin1String(icon)));
            connect(member, &QToolButton::clicked, this, click);
            member->setVisible(Frame().Frameless());
            menuLayout->addWidget(member);
        };
        button(btnMaximize, "btnMaximize", "window-maximize", &TfrmPassMain::btnMaximizeClick);
        button(btnClose, "btnClose", "window-close", &TfrmPassMain::btnCloseClick);
    }

    if (auto* entries = findChild<QWidget*>(QStringLiteral("pnlEntries"))) {
        pnlNotify = NewNamed<QFrame>(entries, "pnlNotify");
        static_cast<QFrame*>(pnlNotify)->setFrameShape(QFrame::StyledPanel);
        lblNotify = NewNamed<QLabel>(pnlNotify, "lblNotify");
        lblNotify->setWordWrap(true);
        btnCloseNotify = NewNamed<QToolButton>(pnlNotify, "btnCloseNotify");
        btnCloseNotify->setAutoRaise(true);
        btnCloseNotify->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
        connect(btnCloseNotify, &QToolButton::clicked, this, [this] { btnCloseNotifyClick(); });
        auto* row = new QHBoxLayout(pnlNotify);
        row->setContentsMargins(6, 2, 2, 2);
        row->addWidget(lblNotify, 1);
        row->addWidget(btnCloseNotify, 0, Qt::AlignTop);
        pnlNotify->hide();
        if (auto* layout = qobject_cast<QVBoxLayout*>(entries->layout()))
            layout->insertWidget(std::max(0, layout->indexOf(vtEntries)), pnlNotify);
    }
    RegisterHotkeys();
}

void TfrmPassMain::pmTrayIconPopup() {
    UpdateActions();
    const bool mainShown = isVisible() && !isMinimized();
    acMinimize->setEnabled(mainShown || (TopBar().frmTopBar && TopBar().frmTopBar->isVisible()));
    acRestore->setEnabled(!acMinimize->isEnabled() && !ProgramLocked());
    FTrayIcon->btnRestoreMainWindow->setEnabled(TopBarActive && TopBar().frmTopBar && !ProgramLocked());
    Views().HideUnavailableMenuItems(FTrayIcon->pmTrayIcon);
}

void TfrmPassMain::pmiCloseClick() {
    TModalDialogScope modal;
    DatabaseSession().KeptRecord().DisplayFileName.clear();
    acExitExecute();
}

void TfrmPassMain::btnRestoreMainWindowClick() {
    if (TopBarActive && TopBar().frmTopBar) TopBar().NormalMode(nullptr);
}

void TfrmPassMain::TrayBalloonClicked(int tag) {
    try {
        if (tag == 3) {
            TrayIconClick();
        } else if (tag == -4) {
            // The expired entries, for review.
            if (isVisible() && !isMinimized()) acCheckOldPasswordsExecute(1);
        } else if (tag == 6) {
            // The database is large: the clean-up tool.
            if (!ProgramLocked() && !TopBarActive && isVisible()) acCheckOldPasswords->trigger();
        }
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "balloon click not carried out");
    }
}

// ---- notifications -----------------------------------------------------------

void TfrmPassMain::btnMaximizeClick() {
    if (windowState() & Qt::WindowMaximized)
        showNormal();
    else
        showMaximized();
}

void TfrmPassMain::btnCloseClick() {
    close();
}

void TfrmPassMain::btnCloseNotifyClick() {
    TimerNotify->stop();
    if (pnlNotify) pnlNotify->hide();
    vtEntries->viewport()->update();
}

void TfrmPassMain::TimerNotifyTimer() {
    TimerNotify->stop();
    if (!pnlNotify || Terminating()) return;
    // Slides up a pixel a step until its whole height is gone.
    const int height = pnlNotify->height();
    for (int h = height; h > 0 && pnlNotify->isVisible(); --h) {
        pnlNotify->setMaximumHeight(h - 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (Terminating()) return;
    }
    pnlNotify->hide();
    pnlNotify->setMaximumHeight(QWIDGETSIZE_MAX);
    vtEntries->viewport()->update();
}

}  // namespace nv
