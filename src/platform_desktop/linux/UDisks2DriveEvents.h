// Drive events from UDisks2: block devices added and removed through its
// object manager, file systems mounted and unmounted through their
// MountPoints property.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include "platform_desktop/DriveEvents.h"

namespace nv {

class TUDisks2DriveEvents : public QObject, public IDriveEvents {
    Q_OBJECT
public:
    explicit TUDisks2DriveEvents(QDBusConnection bus);
    ~TUDisks2DriveEvents() override;

    bool Start(std::function<void(TDriveEvent)> handler) override;
    void Stop() override;

private slots:
    void OnInterfacesAdded(const QDBusMessage& message);
    void OnInterfacesRemoved(const QDBusMessage& message);
    void OnPropertiesChanged(const QDBusMessage& message);

private:
    void Emit(TDriveEvent e);
    void DisconnectAll();

    QDBusConnection FBus;
    std::function<void(TDriveEvent)> FHandler;
    bool FConnected = false;
};

}  // namespace nv
