/*
 * Reports storage arriving and leaving by listening to the UDisks2 service on the given bus. Start
 * connects three signals: interfaces added, interfaces removed, and properties changed on its
 * objects. The slots take the raw message, pick out block devices and file systems, and send an
 * arrival or a removal through Emit. One physical action can raise several events, such as a
 * device appearing and then being mounted, so the handler should treat them as a hint to look
 * again.
 */
#include "platform_desktop/linux/UDisks2DriveEvents.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QList>
#include <QVariantMap>

#include "platform_desktop/linux/UDisks2Names.h"

namespace nv {

namespace {

using namespace udisks2;

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Only block devices and file systems matter; jobs, loop set-ups and the like come and go too.
bool NamesStorage(const QStringList& interfaces) {
    return interfaces.contains(kBlock) || interfaces.contains(kFilesystem);
}

}  // namespace

TUDisks2DriveEvents::TUDisks2DriveEvents(QDBusConnection bus) : FBus(std::move(bus)) {}

TUDisks2DriveEvents::~TUDisks2DriveEvents() {
    DisconnectAll();
}

// A second call replaces the earlier handler and connections. Without a bus connection it returns
// false and stores no handler.
bool TUDisks2DriveEvents::Start(std::function<void(TDriveEvent)> handler) {
    DisconnectAll();
    if (!FBus.isConnected()) return false;
    FHandler = std::move(handler);
    // A path left empty matches every object of the service.
    FConnected = FBus.connect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesAdded"), this,
                              SLOT(OnInterfacesAdded(QDBusMessage))) &&
                 FBus.connect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                              SLOT(OnInterfacesRemoved(QDBusMessage))) &&
                 FBus.connect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                              SLOT(OnPropertiesChanged(QDBusMessage)));
    if (!FConnected) {
        DisconnectAll();
        FHandler = nullptr;
    }
    return FConnected;
}

void TUDisks2DriveEvents::Stop() {
    DisconnectAll();
    FHandler = nullptr;
}

// The arguments must match those in Start exactly, including the empty path, or Qt finds no
// connection to remove.
void TUDisks2DriveEvents::DisconnectAll() {
    if (!FConnected) return;
    FConnected = false;
    FBus.disconnect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesAdded"), this,
                    SLOT(OnInterfacesAdded(QDBusMessage)));
    FBus.disconnect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                    SLOT(OnInterfacesRemoved(QDBusMessage)));
    FBus.disconnect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(OnPropertiesChanged(QDBusMessage)));
}

void TUDisks2DriveEvents::Emit(TDriveEvent e) {
    if (FHandler) FHandler(e);
}

void TUDisks2DriveEvents::OnInterfacesAdded(const QDBusMessage& message) {
    // (o object, a{sa{sv}} interfaces and properties)
    const QVariantList args = message.arguments();
    // A message of an unexpected shape is ignored.
    if (args.size() < 2) return;
    QStringList names;
    // Must be const: that selects the reading versions of beginMap and beginMapEntry, while the
    // others are for writing.
    const QDBusArgument map = args[1].value<QDBusArgument>();
    map.beginMap();
    while (!map.atEnd()) {
        QString name;
        QVariantMap properties;
        map.beginMapEntry();
        // The properties are not used, but the argument is a stream, so they have to be read to
        // reach the next entry.
        map >> name >> properties;
        map.endMapEntry();
        names << name;
    }
    map.endMap();
    if (NamesStorage(names)) Emit(TDriveEvent::deArrival);
}

void TUDisks2DriveEvents::OnInterfacesRemoved(const QDBusMessage& message) {
    // (o object, as interfaces)
    const QVariantList args = message.arguments();
    if (args.size() < 2) return;
    // Losing only the file system interface counts as well, even if the block device itself stays.
    if (NamesStorage(args[1].toStringList())) Emit(TDriveEvent::deRemoval);
}

void TUDisks2DriveEvents::OnPropertiesChanged(const QDBusMessage& message) {
    // (s interface, a{sv} changed, as invalidated)
    const QVariantList args = message.arguments();
    // The connection covers all objects of the service, so changes to other interfaces arrive here
    // too.
    if (args.size() < 2 || args[0].toString() != kFilesystem) return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    const auto it = changed.constFind(QStringLiteral("MountPoints"));
    // Changes to other file system properties say nothing about mounting.
    if (it == changed.constEnd()) return;
    QList<QByteArray> mountPoints;
    const QVariant value = it.value();
    // A nested array of byte arrays normally arrives still packed as a QDBusArgument; the other
    // branch takes a value that is already converted.
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> mountPoints;
    else
        mountPoints = value.value<QList<QByteArray>>();
    // The new list alone decides. With two mount points, removing one still leaves one and gives
    // deArrival; only removing the last gives deRemoval.
    Emit(mountPoints.isEmpty() ? TDriveEvent::deRemoval : TDriveEvent::deArrival);
}

// UDisks2 is a system service, hence the system bus; no signals are connected until Start.
std::unique_ptr<IDriveEvents> CreateDriveEvents() {
    return std::make_unique<TUDisks2DriveEvents>(QDBusConnection::systemBus());
}

}  // namespace nv
