/*
 * Turns D-Bus signals into session events for a single handler. Registration drops earlier
 * connections, then connects to logind on the system bus and to whichever known screen savers are
 * running on the session bus. Each slot translates one signal and passes the result through Emit.
 * The path of the own session is found during registration and kept, because both the filtering of
 * removed sessions and the later disconnecting depend on it. Several sources can report the same
 * change, so the handler must cope with repeated events.
 */
#include "platform_desktop/linux/LogindSessionMonitor.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace nv {

namespace {
const char* const Login1 = "org.freedesktop.login1";
const char* const Login1Path = "/org/freedesktop/login1";
const char* const Login1Manager = "org.freedesktop.login1.Manager";
const char* const Login1Session = "org.freedesktop.login1.Session";
const char* const Properties = "org.freedesktop.DBus.Properties";

struct TScreenSaver {
    const char* Service;
    const char* Path;
};
// For these services the interface has the same name as the service, which is why Service is
// passed twice when connecting.
const TScreenSaver ScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
};

// Checks that somebody owns the name now, because a signal connection to an absent service may
// still be accepted. A service that starts after registration is not picked up. A failed query
// yields false.
bool HasOwner(const QDBusConnection& bus, const char* name) {
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(name).value();
}
}  // namespace

TLogindSessionMonitor::TLogindSessionMonitor(QDBusConnection systemBus, QDBusConnection sessionBus)
    : FSystem(std::move(systemBus)), FSession(std::move(sessionBus)) {}

TLogindSessionMonitor::~TLogindSessionMonitor() {
    DisconnectAll();
}

// Returns true if the sleep signal or at least one screen saver could be connected. The results of
// the session signals below do not count towards it.
bool TLogindSessionMonitor::RegisterSessionNotification(std::function<void(TSessionEvent)> handler) {
    // Without this, registering twice would leave the old connections in place and deliver each
    // signal twice.
    DisconnectAll();
    FHandler = std::move(handler);
    bool any = false;
    if (HasOwner(FSystem, Login1)) {
        any |=
            FSystem.connect(Login1, Login1Path, Login1Manager, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool)));
        // Must be stored before the session signals are connected, since DisconnectAll needs the
        // identical path to undo them. An empty path leaves only the sleep signal from logind.
        FSessionPath = FindOwnSession();
        if (!FSessionPath.isEmpty()) {
            FSystem.connect(Login1, FSessionPath, Login1Session, "Lock", this, SLOT(OnLock()));
            FSystem.connect(Login1, FSessionPath, Login1Session, "Unlock", this, SLOT(OnUnlock()));
            FSystem.connect(Login1, FSessionPath, Properties, "PropertiesChanged", this,
                            SLOT(OnSessionProperties(QString, QVariantMap, QStringList)));
            FSystem.connect(Login1, Login1Path, Login1Manager, "SessionRemoved", this,
                            SLOT(OnSessionRemoved(QString, QDBusObjectPath)));
        }
    }
    for (const auto& saver : ScreenSavers)
        if (HasOwner(FSession, saver.Service))
            any |= FSession.connect(saver.Service, saver.Path, saver.Service, "ActiveChanged", this,
                                    SLOT(OnScreenSaverActive(bool)));
    FRegistered = any;
    if (!any) FHandler = nullptr;
    return any;
}

void TLogindSessionMonitor::UnregisterSessionNotification() {
    DisconnectAll();
    FHandler = nullptr;
}

// Mirrors the connections made during registration, so a signal added there needs its counterpart
// here. The handler is left alone; callers decide whether to clear it.
void TLogindSessionMonitor::DisconnectAll() {
    if (!FRegistered) return;
    FSystem.disconnect(Login1, Login1Path, Login1Manager, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool)));
    if (!FSessionPath.isEmpty()) {
        FSystem.disconnect(Login1, FSessionPath, Login1Session, "Lock", this, SLOT(OnLock()));
        FSystem.disconnect(Login1, FSessionPath, Login1Session, "Unlock", this, SLOT(OnUnlock()));
        FSystem.disconnect(Login1, FSessionPath, Properties, "PropertiesChanged", this,
                           SLOT(OnSessionProperties(QString, QVariantMap, QStringList)));
        FSystem.disconnect(Login1, Login1Path, Login1Manager, "SessionRemoved", this,
                           SLOT(OnSessionRemoved(QString, QDBusObjectPath)));
    }
    for (const auto& saver : ScreenSavers)
        FSession.disconnect(saver.Service, saver.Path, saver.Service, "ActiveChanged", this,
                            SLOT(OnScreenSaverActive(bool)));
    // Cleared last, as the calls above still need the path.
    FSessionPath.clear();
    FRegistered = false;
}

// The logind session of this process, else the one the environment names.
QString TLogindSessionMonitor::FindOwnSession() {
    QDBusMessage call = QDBusMessage::createMethodCall(Login1, Login1Path, Login1Manager, "GetSessionByPID");
    call << static_cast<uint>(getpid());
    // Blocks the calling thread for up to 5 seconds; with the fallback below the worst case is
    // about 10.
    QDBusReply<QDBusObjectPath> reply = FSystem.call(call, QDBus::Block, 5000);
    if (reply.isValid()) return reply.value().path();
    // logind may know no session for this process, for example when the user's service manager
    // started it rather than the login session.
    QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty()) return {};
    call = QDBusMessage::createMethodCall(Login1, Login1Path, Login1Manager, "GetSession");
    call << id;
    reply = FSystem.call(call, QDBus::Block, 5000);
    return reply.isValid() ? reply.value().path() : QString();
}

void TLogindSessionMonitor::Emit(TSessionEvent e) {
    if (FHandler) FHandler(e);
}

void TLogindSessionMonitor::OnPrepareForSleep(bool start) {
    // The signal comes with true before sleeping and with false after waking; waking raises no
    // event.
    if (start) Emit(TSessionEvent::seSuspend);
}

void TLogindSessionMonitor::OnLock() {
    Emit(TSessionEvent::seLock);
}

void TLogindSessionMonitor::OnUnlock() {
    Emit(TSessionEvent::seUnlock);
}

// One signal can raise two events: Active false together with State "closing" gives seDisconnect
// and then seLogoff. Becoming active again raises none.
void TLogindSessionMonitor::OnSessionProperties(const QString& interface, const QVariantMap& changed,
                                                const QStringList&) {
    // The same object path also reports property changes of its other interfaces.
    if (interface != Login1Session) return;
    auto active = changed.find("Active");
    if (active != changed.end() && !active->toBool()) Emit(TSessionEvent::seDisconnect);
    auto state = changed.find("State");
    if (state != changed.end() && state->toString() == "closing") Emit(TSessionEvent::seLogoff);
}

void TLogindSessionMonitor::OnSessionRemoved(const QString&, const QDBusObjectPath& path) {
    // The manager announces the end of every session on the machine, so the path picks out our
    // own.
    if (path.path() == FSessionPath) Emit(TSessionEvent::seLogoff);
}

// A desktop that reports both through logind and through its screen saver causes two seLock events
// for one lock.
void TLogindSessionMonitor::OnScreenSaverActive(bool active) {
    Emit(active ? TSessionEvent::seLock : TSessionEvent::seUnlock);
}

std::unique_ptr<ISessionMonitor> CreateSessionMonitor() {
    return std::make_unique<TLogindSessionMonitor>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
}

}  // namespace nv
