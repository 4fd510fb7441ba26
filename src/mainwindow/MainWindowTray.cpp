// The tray icon with its menu, the notifications through the desktop's
// notification service, and the switch between the main window and the
// top bar. Also where the window's commands of these parts get their handlers.
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

const TFormTexts kTrayTexts("TfrmPassMain", {
    {"btnRestoreMainWindow", "Main Window"},
    {"btnMaximize.Hint", "Maximize"},
    {"btnClose.Hint", "Close"},
    {"btnCloseNotify.Hint", "Close"},
    {"pmiClose", "Exit"},
});

constexpr const char* kTrayTitle = "Norvane 16";
constexpr const char* kNotifyService = "org.freedesktop.Notifications";
constexpr const char* kNotifyPath = "/org/freedesktop/Notifications";

QDBusMessage NotifyCall(const char* method) {
    return QDBusMessage::createMethodCall(QLatin1String(kNotifyService), QLatin1String(kNotifyPath),
                                          QLatin1String(kNotifyService), QLatin1String(method));
}

// Runs a handler, ending quietly at the silent abort.
template <class F>
std::function<void()> Guarded(F f) {
    return [f] {
        try {
            f();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TfrmPassMain::AppExceptionHandler(e);
        }
    };
}

}  // namespace

void TfrmPassMain::CreateTray() {
    ConnectCommand(acCopyUserToClip, Guarded([this] { acCopyUserToClipExecute(); }));
    ConnectCommand(acCopyPassToClip, Guarded([this] { acCopyPassToClipExecute(); }));
    ConnectCommand(acCopyURLToClip, Guarded([this] { acCopyURLToClipExecute(); }));
    ConnectCommand(acAutoCompletion, Guarded([this] { acAutoCompletionExecute(); }));
    ConnectCommand(acTopBar, Guarded([this] { acTopBarExecute(); }));
    connect(acUpdateManager, &QAction::triggered, this, [this] { acUpdateManagerExecute(); });
    CreateToolButtonDrag();

    pmTrayIcon = new QMenu(this);
    pmTrayIcon->setObjectName(QStringLiteral("pmTrayIcon"));
    btnLock = AddMenuItem(pmTrayIcon, acLock, "btnLock");
    btnUnlock = AddMenuItem(pmTrayIcon, acUnlock, "btnUnlock");
    btnMinimize = AddMenuItem(pmTrayIcon, acMinimize, "btnMinimize");
    btnRestore = AddMenuItem(pmTrayIcon, acRestore, "btnRestore");
    pmTrayIcon->addSeparator();
    AddMenuItem(pmTrayIcon, acClose, "miTrayClose");
    pmTrayIcon->addSeparator();
    AddMenuItem(pmTrayIcon, acGeneratePassword, "miTrayGeneratePassword");
    pmTrayIcon->addSeparator();
    btnRestoreMainWindow = pmTrayIcon->addAction(QString());
    btnRestoreMainWindow->setObjectName(QStringLiteral("btnRestoreMainWindow"));
    connect(btnRestoreMainWindow, &QAction::triggered, this, [this] { btnRestoreMainWindowClick(); });
    AddMenuItem(pmTrayIcon, acTopBar, "miTrayTopBar");
    AddMenuItem(pmTrayIcon, acOptions, "miTrayOptions");
    pmTrayIcon->addSeparator();
    AddMenuItem(pmTrayIcon, acAbout, "miTrayAbout");
    pmTrayIcon->addSeparator();
    pmiClose = pmTrayIcon->addAction(QString());
    pmiClose->setObjectName(QStringLiteral("pmiClose"));
    connect(pmiClose, &QAction::triggered, this, [this] { pmiCloseClick(); });
    connect(pmTrayIcon, &QMenu::aboutToShow, this, [this] { pmTrayIconPopup(); });

    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setContextMenu(pmTrayIcon);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) Guarded([this] {
                TrayIconClick();
            })();
    });
    connect(TrayIcon, &QSystemTrayIcon::messageClicked, this, [this] { TrayIconBalloonClick(); });

    // The frame's own buttons where the window has no title bar.
    if (auto* menuLayout = qobject_cast<QHBoxLayout*>(pnlMenu->layout())) {
        auto button = [&](QToolButton*& member, const char* name, const char* icon, void (TfrmPassMain::*click)()) {
            member = NewNamed<QToolButton>(pnlMenu, name);
            member->setAutoRaise(true);
            member->setIcon(QIcon::fromTheme(QLatin1String(icon)));
            connect(member, &QToolButton::clicked, this, click);
            member->setVisible(Frameless());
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
    UpdateTrayIcon();
    if (TrayAvailable()) TrayIcon->show();
    RegisterHotkeys();
}

void TfrmPassMain::RetranslateTray() {
    if (!pmTrayIcon) return;
    btnRestoreMainWindow->setText(kTrayTexts("btnRestoreMainWindow"));
    pmiClose->setText(kTrayTexts("pmiClose"));
    UpdateTrayIcon();
}

bool TfrmPassMain::TrayAvailable() {
    if (const auto& platform = MainWindowPlatform(); platform.TrayAvailable) return platform.TrayAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TfrmPassMain::UpdateTrayIcon() {
    if (!TrayIcon) return;
    QString tip = QString::fromLatin1(kTrayTitle);
    if (ProgramLocked()) tip += Tr("TfrmPassMain", "txtLocked");
    if (TrayIcon->toolTip() != tip) TrayIcon->setToolTip(tip);
    const QString state = ProgramLocked() ? QStringLiteral("TRAY_LOCKED_XP") : QStringLiteral("TRAY_NORMAL_XP");
    if (state == FTrayIconState) return;
    FTrayIconState = state;
    const QByteArray svg = ReadResourceText(state);
    TrayIcon->setIcon(svg.isEmpty() ? windowIcon() : SvgIcon(svg));
}

void TfrmPassMain::TrayIconMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton || ModalDialogCount() > 0) return;
    BringToFront();
    QCoreApplication::processEvents();
    pmTrayIcon->popup(QCursor::pos());
}

void TfrmPassMain::pmTrayIconPopup() {
    UpdateActions();
    const bool mainShown = isVisible() && !isMinimized();
    acMinimize->setEnabled(mainShown || (frmTopBar && frmTopBar->isVisible()));
    acRestore->setEnabled(!acMinimize->isEnabled() && !ProgramLocked());
    btnRestoreMainWindow->setEnabled(TopBarActive && frmTopBar && !ProgramLocked());
    HideUnavailableMenuItems(pmTrayIcon);
}

void TfrmPassMain::pmiCloseClick() {
    TModalDialogScope modal;
    DatabaseSession().KeptRecord().DisplayFileName.clear();
    acExitExecute();
}

void TfrmPassMain::btnRestoreMainWindowClick() {
    if (TopBarActive && frmTopBar) NormalMode(nullptr);
}

void TfrmPassMain::TrayIconBalloonClick() {
    const int tag = TrayTag;
    TrayTag = 0;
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

void TfrmPassMain::ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
    const QString body = text.trimmed();
    const qsizetype eol = body.indexOf(QLatin1Char('\n'));
    LogProgramEvent(QStringLiteral("notification ") + (eol < 0 ? body : body.left(eol)));
    try {
        QDBusMessage notify = NotifyCall("Notify");
        notify << QString::fromLatin1(kTrayTitle) << 0u
               << (flags >= nfWarning ? QStringLiteral("dialog-warning")
                                                          : QStringLiteral("dialog-information"))
               << QString::fromLatin1(kTrayTitle) << body << QStringList() << QVariantMap() << timeoutMs;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) throw Exception("no session bus");
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
        QPointer<QSystemTrayIcon> tray = TrayIcon;
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, watcher, tray, body, flags, tag, timeoutMs] {
                    QDBusPendingReply<uint> reply = *watcher;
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

void TfrmPassMain::HideNotifications() {
    try {
        QDBusConnection bus = QDBusConnection::sessionBus();
        for (uint32_t id : FNotificationIds) {
            QDBusMessage close = NotifyCall("CloseNotification");
            close << id;
            if (bus.isConnected()) bus.send(close);
        }
        FNotificationIds.clear();
        if (TrayIcon) TrayIcon->setToolTip(QString::fromLatin1(kTrayTitle));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "notifications not withdrawn");
    }
}

// ---- the top bar -------------------------------------------------------------

void TfrmPassMain::acTopBarExecute() {
    // Docked bars reserve their edge with a strut; another bar's auto-hide is not asked about here.
    TopBarMode(nullptr);
}

void TfrmPassMain::TopBarMode(TInfo2Item*) {
    TopBarActive = true;
    try {
        QWidget* bar = CreateTopBar ? CreateTopBar() : nullptr;
        if (!bar) {
            // Without a bar the program stays the main window, and says so in its state.
            TopBarActive = false;
            UpdateActions();
            return;
        }
        frmTopBar = bar;
        LastState = 2;
        bar->show();
        hide();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar not made");
        TopBarActive = false;
    }
    UpdateActions();
}

void TfrmPassMain::NormalMode(TInfo2Item*) {
    try {
        TopBarActive = false;
        if (WasMaximized)
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        else
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        LastState = 0;
        if (WorkingFile()) {
            RefreshFavorites();
            SelectItem(CurrentNode, DatabaseSession().ItemFingerPrint);
        }
        if (TopBarRecreatePending || Terminating()) return;
        show();
        if (frmTopBar) {
            frmTopBar->hide();
            frmTopBar->deleteLater();
        }
        frmTopBar = nullptr;
        raise();
        activateWindow();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "main window not restored from the top bar");
    }
}

void TfrmPassMain::TopBarTimerTimer() {
    TopBarRecreatePending = false;
    TopBarTimer->stop();
    acTopBarExecute();
}

}  // namespace nv
