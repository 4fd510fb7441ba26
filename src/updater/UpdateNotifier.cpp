/*
 * Shows one notice and reports its click and its end as signals. Show tries the session bus, then
 * the tray, and Finish is where the timer, the bus signal and the case of nothing shown come
 * together. FDone stays set after that, so an object serves a single notice.
 */
#include "updater/UpdateNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include "gui/SvgImages.h"

namespace nv {

namespace {

constexpr const char* kNotifierService = "org.freedesktop.Notifications";
constexpr const char* kNotifierPath = "/org/freedesktop/Notifications";

}  // namespace

TDesktopNotifier::TDesktopNotifier() {
    FEnd.setSingleShot(true);
    connect(&FEnd, &QTimer::timeout, this, [this] { Finish(); });
}

TDesktopNotifier::~TDesktopNotifier() = default;

void TDesktopNotifier::Show(const QString& title, const QString& text, int timeoutMs) {
    // Some desktops keep a notice past its timeout; the run ends regardless.
    FEnd.start(timeoutMs + 5000);
    if (ShowOnBus(title, text, timeoutMs) || ShowInTray(title, text, timeoutMs)) return;
    // Deferred to the event loop, so that Closed is emitted after Show has returned.
    QTimer::singleShot(0, this, [this] { Finish(); });
}

void TDesktopNotifier::OnActionInvoked(uint id, const QString&) {
    // The service's signals can concern other programs' notices, hence the comparison with the id
    // from Notify.
    if (id == FId && !FDone) emit Clicked();
}

void TDesktopNotifier::OnClosed(uint id, uint) {
    if (id == FId) Finish();
}

bool TDesktopNotifier::ShowOnBus(const QString& title, const QString& text, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    const QString service = QLatin1String(kNotifierService), path = QLatin1String(kNotifierPath);
    // Subscribed before Notify is sent, so that an early click or closing is not missed.
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(OnActionInvoked(uint, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this, SLOT(OnClosed(uint, uint)));
    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The zero asks for a new notice instead of replacing one; the action key "default" stands for
    // a click on the notice itself.
    notify << QStringLiteral("Norvane") << uint(0) << QStringLiteral("system-software-update") << title << text
           << QStringList{QStringLiteral("default"), title} << QVariantMap{} << timeoutMs;
    const QDBusReply<uint> reply = bus.call(notify, QDBus::Block, 5000);
    // An error or no answer within five seconds makes Show go on to the tray.
    if (!reply.isValid()) return false;
    FId = reply.value();
    return true;
}

bool TDesktopNotifier::ShowInTray(const QString& title, const QString& text, int timeoutMs) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    FTray = std::make_unique<QSystemTrayIcon>(SvgIcon(ReadResourceText(QStringLiteral("MAINICON"))));
    connect(FTray.get(), &QSystemTrayIcon::messageClicked, this, [this] {
        if (!FDone) emit Clicked();
    });
    FTray->show();
    FTray->showMessage(title, text, QSystemTrayIcon::Information, timeoutMs);
    // Restarts the timer without the extra five seconds, as no closing signal is connected for the
    // balloon.
    FEnd.start(timeoutMs);
    return true;
}

void TDesktopNotifier::Finish() {
    // Several paths can lead here, and this keeps Closed to one emission.
    if (FDone) return;
    FDone = true;
    FEnd.stop();
    if (FTray) FTray->hide();
    emit Closed();
}

}  // namespace nv
