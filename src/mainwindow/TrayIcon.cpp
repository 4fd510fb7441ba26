// The tray icon with its menu, and the notifications through the desktop's
// notification service.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TrayIcon.h"

namespace nv {

namespace {

const TFormTexts kTrayIconTexts("TfrmPassMain", {
    {"btnRestoreMainWindow", "Main Window"},
    {"pmiClose", "Exit"},
});

constexpr const char* kTrayTitle = "Norvane 16";
constexpr const char* kNotifyService = "org.freedesktop.Notifications";
constexpr const char* kNotifyPath = "/org/freedesktop/Notifications";

QDBusMessage NotifyCall(const char* method) {
    return QDBusMessage::createMethodCall(QLatin1String(kNotifyService), QLatin1String(kNotifyPath),
                                          QLatin1String(kNotifyService), QLatin1String(method));
}

}  // namespace

TTrayIcon::TTrayIcon(ITrayHost& host, const TSession& session, QWidget* owner)
    : FHost(host), FSession(session), FOwner(owner) {}

bool TTrayIcon::ProgramLocked() const {
    return FSession.Locked();
}

void TTrayIcon::CreateTray(const TTrayCommands& commands) {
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
    QObject::connect(pmTrayIcon, &QMenu::aboutToShow, pmTrayIcon, [this] { FHost.TrayMenuAboutToShow(); });

    TrayIcon = new QSystemTrayIcon(FOwner);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setContextMenu(pmTrayIcon);
    QObject::connect(TrayIcon, &QSystemTrayIcon::activated, TrayIcon, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) mainwindow_shared::Guarded([this] {
                FHost.TrayIconClick();
            })();
    });
    QObject::connect(TrayIcon, &QSystemTrayIcon::messageClicked, TrayIcon, [this] { TrayIconBalloonClick(); });
    UpdateTrayIcon();
    if (TrayAvailable()) TrayIcon->show();
}

void TTrayIcon::RetranslateTray() {
    if (!pmTrayIcon) return;
    btnRestoreMainWindow->setText(kTrayIconTexts("btnRestoreMainWindow"));
    pmiClose->setText(kTrayIconTexts("pmiClose"));
    UpdateTrayIcon();
}

bool TTrayIcon::TrayAvailable() {
    if (const auto& platform = MainWindowPlatform(); platform.TrayAvailable) return platform.TrayAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::UpdateTrayIcon() {
    if (!TrayIcon) return;
    QString tip = QString::fromLatin1(kTrayTitle);
    if (ProgramLocked()) tip += Tr("TfrmPassMain", "txtLocked");
    if (TrayIcon->toolTip() != tip) TrayIcon->setToolTip(tip);
    const QString state = ProgramLocked() ? QStringLiteral("TRAY_LOCKED_XP") : QStringLiteral("TRAY_NORMAL_XP");
    if (state == FTrayIconState) return;
    FTrayIconState = state;
    const QByteArray svg = ReadResourceText(state);
    TrayIcon->setIcon(svg.isEmpty() ? FHost.TrayFallbackIcon() : SvgIcon(svg));
}

void TTrayIcon::ResetToolTip() {
    if (TrayIcon) TrayIcon->setToolTip(QString::fromLatin1(kTrayTitle));
}

void TTrayIcon::TrayIconMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton || ModalDialogCount() > 0) return;
    FHost.BringToFront();
    QCoreApplication::processEvents();
    pmTrayIcon->popup(QCursor::pos());
}

void TTrayIcon::TrayIconBalloonClick() {
    const int tag = TrayTag;
    TrayTag = 0;
    FHost.TrayBalloonClicked(tag);
}

// ---- notifications -----------------------------------------------------------

void TTrayIcon::ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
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
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), FOwner);
        QPointer<QSystemTrayIcon> tray = TrayIcon;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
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

void TTrayIcon::HideNotifications() {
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

}  // namespace nv
