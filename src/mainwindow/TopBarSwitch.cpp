// The switch between the main window and the top bar.
#include <QMainWindow>
#include <QTimer>

#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "browser/TopBar.h"
#include "database/model/PassFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/TopBarSwitch.h"
#include "session/Session.h"

namespace nv {

TTopBarSwitch::TTopBarSwitch(ITopBarSwitchHost& host, TSession& session, QMainWindow* window,
                             TMainWindowControls& controls)
    : FHost(host), FSession(session), FWindow(window), FControls(controls) {}

// ---- the top bar -------------------------------------------------------------

void TTopBarSwitch::acTopBarExecute() {
    // Docked bars reserve their edge with a strut; another bar's auto-hide is not asked about here.
    TopBarMode(nullptr);
}

void TTopBarSwitch::TopBarMode(TInfo2Item*) {
    // Found among search results, the entry is shown in the bar too.
    TInfo2Item* found = FHost.SearchResultSelection();
    FHost.SetTopBarActive(true);
    try {
        QWidget* bar = CreateTopBar ? CreateTopBar() : nullptr;
        if (!bar) {
            // Without a bar the program stays the main window, and says so in its state.
            FHost.SetTopBarActive(false);
            FHost.UpdateActions();
            return;
        }
        frmTopBar = bar;
        LastState = 2;
        bar->show();
        FWindow->hide();
        if (auto* topBar = qobject_cast<TfrmTopBar*>(bar); topBar && found) topBar->DoLocateInfoItem(found);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar not made");
        FHost.SetTopBarActive(false);
    }
    FHost.UpdateActions();
}

void TTopBarSwitch::NormalMode(TInfo2Item*) {
    try {
        FHost.SetTopBarActive(false);
        if (FHost.WasMaximized())
            FWindow->setWindowState((FWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        else
            FWindow->setWindowState(FWindow->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        LastState = 0;
        if (FSession.WorkingFile()) {
            FHost.RefreshFavorites();
            FHost.SelectItem(CurrentNode, FSession.ItemFingerPrint);
        }
        if (TopBarRecreatePending || FHost.Terminating()) return;
        FWindow->show();
        FreeTopBar();
        FWindow->raise();
        FWindow->activateWindow();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "main window not restored from the top bar");
    }
}

void TTopBarSwitch::FreeTopBar() {
    if (frmTopBar) {
        frmTopBar->hide();
        frmTopBar->deleteLater();
    }
    frmTopBar = nullptr;
}

void TTopBarSwitch::RecreateForDisplay() {
    NormalMode(nullptr);
    // Set after the hand-back, which would otherwise keep the old bar.
    TopBarRecreatePending = true;
    FControls.TopBarTimer->start();
}

void TTopBarSwitch::TopBarTimerTimer() {
    TopBarRecreatePending = false;
    FControls.TopBarTimer->stop();
    // Meanwhile a bar may be back already, the program locked or the database closed.
    if (frmTopBar) return;
    if (FSession.Locked()) {
        // The unlock brings the bar back.
        FHost.SetTopBarActive(true);
        return;
    }
    if (FSession.WorkingFile()) acTopBarExecute();
}

}  // namespace nv
