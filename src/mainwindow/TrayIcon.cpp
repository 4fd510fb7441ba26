// The tray icon with its menu, the notifications through the desktop's
// notification service, and the in-window notification panel.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "gui/Commands.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TestSwitches.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"

namespace nv {

namespace {

// Builds the tray icon with its menu, posts notifications to the desktop and runs the panel above
// the entry list. CreateTray makes menu and icon from the window's commands. The enabled states
// are worked out anew when the menu is about to show, while UpdateTrayIcon matches icon and
// tooltip to the session's lock state. Notifications go out over D-Bus without waiting: a good
// reply yields an id that HideNotifications later uses to withdraw the message, and an error reply
// falls back to a balloon of the visible tray icon. The panel is created separately and shares the
// window's control record.
const TFormTexts kTrayIconTexts("TfrmPassMain", {
    {"btnRestoreMainWindow", "Main Window"},
    {"pmiClose", "Exit"},
    {"btnCloseNotify.Hint", "Close"},
});

constexpr const char* kTrayTitle = "Norvane 16";
constexpr const char* kNotifyService = "org.freedesktop.Notifications";
constexpr const char* kNotifyPath = "/org/freedesktop/Notifications";

// The window's commands that the tray's menu shows.
struct TTrayCommands {
    QAction* Lock = nullptr;
    QAction* Unlock = nullptr;
    QAction* Minimize = nullptr;
    QAction* Restore = nullptr;
    QAction* Close = nullptr;
    QAction* GeneratePassword = nullptr;
    QAction* TopBar = nullptr;
    QAction* Options = nullptr;
    QAction* About = nullptr;
    // The tray's own: back from the top bar, and an exit that forgets the locked database.
    QAction* RestoreMainWindow = nullptr;
    QAction* CloseForgetting = nullptr;
};

// The service's bus name is also its interface name, so one constant fills both places. The caller
// appends the arguments, whose number and types must match the called method's signature.
QDBusMessage NotifyCall(const char* method) {
    return QDBusMessage::createMethodCall(QLatin1String(kNotifyService), QLatin1String(kNotifyPath),
                                          QLatin1String(kNotifyService), QLatin1String(method));
}

}  // namespace

TTrayIcon::TTrayIcon(ITrayHost& host, TSession& session, TTopBarSwitch& topBar, TMainViews& views,
                     TMainWindowControls& controls, QWidget* owner)
    : FHost(host), FSession(session), FTopBar(topBar), FViews(views), C(controls), FOwner(owner) {}

bool TTrayIcon::ProgramLocked() const {
    return FSession.Locked();
}

// The command record is filled by position and its members are all QAction pointers, so a value
// out of the declared order would still compile and put the wrong command behind a menu entry.
void TTrayIcon::CreateTray() {
    // The tray's own commands: back from the top bar, and an exit that forgets the locked database.
    const TTrayCommands commands{
        C.acLock, C.acUnlock, C.acMinimize, C.acRestore, C.acClose, C.acGeneratePassword, C.acTopBar, C.acOptions,
        C.acAbout, FHost.Commands().Add({"btnRestoreMainWindow"}, [this] { btnRestoreMainWindowClick(); }).Action(),
        FHost.Commands().Add({"pmiClose"}, [this] { pmiCloseClick(); }).Action()};
    pmTrayIcon = new QMenu(FOwner);
    pmTrayIcon->setObjectName(QStringLiteral("pmTrayIcon"));
    btnLock = FHost.AddMenuItem(pmTrayIcon, commands.Lock, "btnLock");
    btnUnlock = FHost.AddMenuItem(pmTrayIcon, commands.Unlock, "btnUnlock");
    btnMinimize = FHost.AddMenuItem(pmTrayIcon, commands.Minimize, "btnMinimize");
    btnRestore = FHost.AddMenuItem(pmTrayIcon, commands.Restore, "btnRestore");
    pmTrayIcon->addSeparator();
    FHost.AddMenuItem(pmTrayIcon, commands.Close, "miTrayClose");
    pmTrayIcon->addSeparator();
    FHost.AddMenuItem(pmTrayIcon, commands.GeneratePassword, "miTrayGeneratePassword");
    pmTrayIcon->addSeparator();
    btnRestoreMainWindow = FHost.AddMenuItem(pmTrayIcon, commands.RestoreMainWindow, "btnRestoreMainWindow");
    FHost.AddMenuItem(pmTrayIcon, commands.TopBar, "miTrayTopBar");
    FHost.AddMenuItem(pmTrayIcon, commands.Options, "miTrayOptions");
    pmTrayIcon->addSeparator();
    FHost.AddMenuItem(pmTrayIcon, commands.About, "miTrayAbout");
    pmTrayIcon->addSeparator();
    pmiClose = FHost.AddMenuItem(pmTrayIcon, commands.CloseForgetting, "pmiClose");
    // The menu is the connection's context object, so the handler is disconnected when the menu is
    // destroyed.
    QObject::connect(pmTrayIcon, &QMenu::aboutToShow, pmTrayIcon, [this] { pmTrayIconPopup(); });

    TrayIcon = new QSystemTrayIcon(FOwner);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setContextMenu(pmTrayIcon);
    // Single and double click lead to the same host call. The context menu needs no case here
    // because the icon was given it above.
    QObject::connect(TrayIcon, &QSystemTrayIcon::activated, TrayIcon, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) mainwindow_shared::Guarded([this] {
                FHost.TrayIconClick();
            })();
    });
    QObject::connect(TrayIcon, &QSystemTrayIcon::messageClicked, TrayIcon, [this] { TrayIconBalloonClick(); });
    // The picture is set before the icon is shown, since Qt warns about a visible tray icon
    // without one. Where no tray exists the object stays hidden, and a failed notification then
    // skips the balloon.
    UpdateTrayIcon();
    if (TrayAvailable()) TrayIcon->show();
}

// Does nothing before CreateTray has run. The closing UpdateTrayIcon call renews the tooltip,
// whose locked suffix is translated too; the picture is not reloaded while the lock state is
// unchanged.
void TTrayIcon::RetranslateTray() {
    if (!pmTrayIcon) return;
    btnRestoreMainWindow->setText(kTrayIconTexts("btnRestoreMainWindow"));
    pmiClose->setText(kTrayIconTexts("pmiClose"));
    if (C.btnCloseNotify) C.btnCloseNotify->setToolTip(kTrayIconTexts("btnCloseNotify.Hint"));
    UpdateTrayIcon();
}

void TTrayIcon::pmTrayIconPopup() {
    // The general update comes first so that the tray's own rules below have the last word on
    // these commands.
    FHost.UpdateActions();
    const bool mainShown = FOwner->isVisible() && !FOwner->isMinimized();
    C.acMinimize->setEnabled(mainShown || (FTopBar.frmTopBar && FTopBar.frmTopBar->isVisible()));
    // Derived from the line above, so Minimize and Restore are not both enabled. With the window
    // minimized and no bar showing, Minimize is off and Restore is on; if the program is also
    // locked, both are off.
    C.acRestore->setEnabled(!C.acMinimize->isEnabled() && !ProgramLocked());
    btnRestoreMainWindow->setEnabled(FHost.TopBarActive() && FTopBar.frmTopBar && !ProgramLocked());
    FViews.HideUnavailableMenuItems(pmTrayIcon);
}

void TTrayIcon::pmiCloseClick() {
    TModalDialogScope modal;
    // The name must be cleared before the exit starts, so that the exit already finds the kept
    // record without it. The modal scope lasts until the exit call returns.
    FSession.KeptRecord().DisplayFileName.clear();
    FHost.acExitExecute();
}

void TTrayIcon::btnRestoreMainWindowClick() {
    if (FHost.TopBarActive() && FTopBar.frmTopBar) FTopBar.NormalMode(nullptr);
}

bool TTrayIcon::TrayAvailable() {
    // An installed platform function replaces Qt's answer entirely; the two are not combined.
    if (const auto& platform = MainWindowPlatform(); platform.TrayAvailable) return platform.TrayAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::UpdateTrayIcon() {
    if (!TrayIcon) return;
    QString tip = QString::fromLatin1(kTrayTitle);
    if (ProgramLocked()) tip += Tr("TfrmPassMain", "txtLocked");
    if (TrayIcon->toolTip() != tip) TrayIcon->setToolTip(tip);
    const QString state = ProgramLocked() ? QStringLiteral("TRAY_LOCKED_XP") : QStringLiteral("TRAY_NORMAL_XP");
    // The tooltip is handled before this return because its text can change with the language
    // while the state stays the same. Past this point the state is stored and the SVG read, so the
    // resource is loaded on a change of state, not on every call. An empty resource gives the
    // host's fallback icon.
    if (state == FTrayIconState) return;
    FTrayIconState = state;
    const QByteArray svg = ReadResourceText(state);
    TrayIcon->setIcon(svg.isEmpty() ? FHost.TrayFallbackIcon() : SvgIcon(svg));
}

void TTrayIcon::ResetToolTip() {
    // Drops a locked suffix until the next UpdateTrayIcon, which compares the text and puts the
    // suffix back if the program is still locked.
    if (TrayIcon) TrayIcon->setToolTip(QString::fromLatin1(kTrayTitle));
}

void TTrayIcon::TrayIconMouseUp(Qt::MouseButton button) {
    // With a modal dialog open the menu stays closed, so its commands cannot run beneath the
    // dialog.
    if (button != Qt::RightButton || ModalDialogCount() > 0) return;
    FHost.BringToFront();
    // Lets the events from bringing the window forward be handled before the menu opens.
    QCoreApplication::processEvents();
    pmTrayIcon->popup(QCursor::pos());
}

void TTrayIcon::TrayIconBalloonClick() {
    // The tag is taken and reset before the host is called. A second click then passes 0, and a
    // tag set by a new balloon during the call is not wiped afterwards.
    const int tag = TrayTag;
    TrayTag = 0;
    FHost.TrayBalloonClicked(tag);
}

// ---- notifications -----------------------------------------------------------

void TTrayIcon::ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
    const QString body = text.trimmed();
    // The log gets the first line alone: "Saved\nDetails" is logged as "notification Saved", while
    // the desktop receives the whole trimmed text.
    const qsizetype eol = body.indexOf(QLatin1Char('\n'));
    LogProgramEvent(QStringLiteral("notification ") + (eol < 0 ? body : body.left(eol)));
    try {
        QDBusMessage notify = NotifyCall("Notify");
        // The order and types follow the Notify signature: application, replaced id, icon,
        // summary, body, actions, hints, timeout. The id must be unsigned, hence 0u, and 0 asks
        // for a new notification instead of replacing one.
        notify << QString::fromLatin1(kTrayTitle) << 0u
               << (flags >= nfWarning ? QStringLiteral("dialog-warning")
                                                          : QStringLiteral("dialog-information"))
               << QString::fromLatin1(kTrayTitle) << body << QStringList() << QVariantMap() << timeoutMs;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) throw Exception("no session bus");
        // The call is asynchronous so that a slow service does not freeze the window.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), FOwner);
        // The reply may come after the icon is destroyed; the guarded pointer is then null and the
        // balloon is skipped.
        QPointer<QSystemTrayIcon> tray = TrayIcon;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                [this, watcher, tray, body, flags, tag, timeoutMs] {
                    QDBusPendingReply<uint> reply = *watcher;
                    // Deletion is deferred because this handler runs inside the watcher's own
                    // signal.
                    watcher->deleteLater();
                    if (!reply.isError()) {
                        FNotificationIds.push_back(reply.value());
                    } else if (tray && tray->isVisible()) {
                        // No notification service: the tray's balloon, whose click the tag decides.
                        TrayTag = tag;
                        tray->showMessage(QString::fromLatin1(kTrayTitle), body,
                                          flags >= nfWarning ? QSystemTrayIcon::Warning
                                                             : QSystemTrayIcon::Information,
                                          timeoutMs);
                    }
                });
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "notification not shown");
    }
}

void TTrayIcon::CreateNotifyPanel() {
    auto* entries = FOwner->findChild<QWidget*>(QStringLiteral("pnlEntries"));
    // Without the entries area no panel is made, which is why other methods test its controls for
    // null.
    if (!entries) return;
    C.pnlNotify = NewNamed<QFrame>(entries, "pnlNotify");
    static_cast<QFrame*>(C.pnlNotify)->setFrameShape(QFrame::StyledPanel);
    C.lblNotify = NewNamed<QLabel>(C.pnlNotify, "lblNotify");
    C.lblNotify->setWordWrap(true);
    C.btnCloseNotify = NewNamed<QToolButton>(C.pnlNotify, "btnCloseNotify");
    C.btnCloseNotify->setAutoRaise(true);
    C.btnCloseNotify->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    QObject::connect(C.btnCloseNotify, &QToolButton::clicked, FOwner, [this] { btnCloseNotifyClick(); });
    auto* row = new QHBoxLayout(C.pnlNotify);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(C.lblNotify, 1);
    row->addWidget(C.btnCloseNotify, 0, Qt::AlignTop);
    C.pnlNotify->hide();
    // The panel takes the list's place and pushes it down: a list at index 2 moves to 3. If the
    // list is not in this layout, indexOf gives -1 and the maximum turns it into 0, the top.
    if (auto* layout = qobject_cast<QVBoxLayout*>(entries->layout()))
        layout->insertWidget(std::max(0, layout->indexOf(C.vtEntries)), C.pnlNotify);
}

void TTrayIcon::btnCloseNotifyClick() {
    // Stops the pending timeout, which would otherwise start the slide on a panel already closed.
    C.TimerNotify->stop();
    if (C.pnlNotify) C.pnlNotify->hide();
    C.vtEntries->viewport()->update();
}

void TTrayIcon::TimerNotifyTimer() {
    // Stopped first, because the loop below processes events and a further timeout could enter
    // this method again.
    C.TimerNotify->stop();
    QWidget* const pnlNotify = C.pnlNotify;
    if (!pnlNotify || FHost.Terminating()) return;
    // Slides up a pixel a step until its whole height is gone.
    const int height = pnlNotify->height();
    // A panel 40 pixels high gets the limits 39 down to 0 in 40 steps. The loop ends early if
    // something else hides the panel.
    for (int h = height; h > 0 && pnlNotify->isVisible(); --h) {
        pnlNotify->setMaximumHeight(h - 1);
        // Lets each step be painted, but holds back clicks and keys so that no user command starts
        // in the middle of the slide. Other events can still begin the shutdown, hence the check
        // that follows.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (FHost.Terminating()) return;
    }
    pnlNotify->hide();
    // Lifts the limit left at 0 by the slide; otherwise the panel would have no height when shown
    // again.
    pnlNotify->setMaximumHeight(QWIDGETSIZE_MAX);
    C.vtEntries->viewport()->update();
}

void TTrayIcon::HideNotifications() {
    try {
        QDBusConnection bus = QDBusConnection::sessionBus();
        for (uint32_t id : FNotificationIds) {
            QDBusMessage close = NotifyCall("CloseNotification");
            close << id;
            // Sent without awaiting a reply, so an id whose notification is already gone does no
            // harm here.
            if (bus.isConnected()) bus.send(close);
        }
        // The ids are dropped even when the bus was not connected, so a later call does not try
        // them again.
        FNotificationIds.clear();
        if (TrayIcon) TrayIcon->setToolTip(QString::fromLatin1(kTrayTitle));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "notifications not withdrawn");
    }
}

}  // namespace nv
