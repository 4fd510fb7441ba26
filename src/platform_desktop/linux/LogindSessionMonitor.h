// Session events from logind (suspend, lock, unlock, log-off, losing the seat)
// and from the desktop's screen saver.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include "platform_desktop/SessionMonitor.h"

namespace nv {

class TLogindSessionMonitor : public QObject, public ISessionMonitor {
    Q_OBJECT
public:
    // logind is looked for on the first bus, the screen saver on the second.
    TLogindSessionMonitor(QDBusConnection systemBus, QDBusConnection sessionBus);
    ~TLogindSessionMonitor() override;

    bool RegisterSessionNotification(std::function<void(TSessionEvent)> handler) override;
    void UnregisterSessionNotification() override;

private slots:
    void OnPrepareForSleep(bool start);
    void OnLock();
    void OnUnlock();
    void OnSessionProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void OnSessionRemoved(const QString& id, const QDBusObjectPath& path);
    void OnScreenSaverActive(bool active);

private:
    QString FindOwnSession();
    void Emit(TSessionEvent e);
    void DisconnectAll();

    QDBusConnection FSystem;
    QDBusConnection FSession;
    QString FSessionPath;
    std::function<void(TSessionEvent)> FHandler;
    bool FRegistered = false;
};

}  // namespace nv
