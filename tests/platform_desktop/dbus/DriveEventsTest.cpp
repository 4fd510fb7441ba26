// Drive events from a stand-in UDisks2 on the test bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "platform_desktop/linux/UDisks2DriveEvents.h"
#include "support/TestSupport.h"

using TInterfaceProperties = QMap<QString, QVariantMap>;
// Lets the map travel inside a QVariant, as Added() needs. The macro specialises a Qt template, so
// it stands outside namespace nv.
Q_DECLARE_METATYPE(TInterfaceProperties)

namespace nv {
namespace {

// Two connections take part: udisks plays the service, while the watcher listens on the process's
// own session bus connection, so every signal really crosses the bus.
struct DriveEvents : ::testing::Test {
    QDBusConnection udisks{QString()};
    std::vector<TDriveEvent> events;
    std::unique_ptr<TUDisks2DriveEvents> watcher;

    void SetUp() override {
        test::EnsureApp(false);
        // QtDBus can put these nested types into a message only after they are registered; the
        // signals below carry both.
        qDBusRegisterMetaType<TInterfaceProperties>();
        qDBusRegisterMetaType<QList<QByteArray>>();
        udisks = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-udisks");
        ASSERT_TRUE(udisks.isConnected());
        ASSERT_TRUE(udisks.registerService("org.freedesktop.UDisks2"));
        watcher = std::make_unique<TUDisks2DriveEvents>(QDBusConnection::sessionBus());
    }
    void TearDown() override {
        watcher.reset();
        udisks.unregisterService("org.freedesktop.UDisks2");
        // Drops the named connection, so that the next SetUp opens a fresh one under the same
        // name.
        QDBusConnection::disconnectFromBus("fake-udisks");
    }
    void Signal(QDBusConnection& from, const QString& path, const QString& interface, const QString& name,
                const QVariantList& args) {
        QDBusMessage s = QDBusMessage::createSignal(path, interface, name);
        s.setArguments(args);
        from.send(s);
    }
    void Added(const QString& object, const QStringList& interfaces) {
        TInterfaceProperties map;
        for (const QString& i : interfaces) map[i] = QVariantMap{{"Size", QVariant::fromValue(quint64(1))}};
        Signal(udisks, "/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager", "InterfacesAdded",
               {QVariant::fromValue(QDBusObjectPath(object)), QVariant::fromValue(map)});
    }
    void Removed(const QString& object, const QStringList& interfaces) {
        Signal(udisks, "/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager", "InterfacesRemoved",
               {QVariant::fromValue(QDBusObjectPath(object)), interfaces});
    }
    // The sender is a parameter so that a test can send the same change from a connection that
    // does not own the UDisks2 name.
    void MountPoints(QDBusConnection& from, const QString& object, const QList<QByteArray>& points) {
        Signal(from, object, "org.freedesktop.DBus.Properties", "PropertiesChanged",
               {"org.freedesktop.UDisks2.Filesystem", QVariantMap{{"MountPoints", QVariant::fromValue(points)}},
                QStringList{}});
    }
    // The condition never holds, so this pumps events for the full 300 ms and gives unwanted
    // events time to show up.
    void Settle() {
        test::PumpUntil([] { return false; }, 300);
    }
};

// Six signals from the service must give four events: the two about the job give none, the new
// block device and its mount one arrival each, the unmount and the device's removal one removal
// each.
TEST_F(DriveEvents, DevicesAndMountsOfUDisks) {
    ASSERT_TRUE(watcher->Start([&](TDriveEvent e) { events.push_back(e); }));
    const QString sdb1 = "/org/freedesktop/UDisks2/block_devices/sdb1";
    Added("/org/freedesktop/UDisks2/jobs/7", {"org.freedesktop.UDisks2.Job"});  // not a drive
    Added(sdb1, {"org.freedesktop.UDisks2.Block", "org.freedesktop.UDisks2.Filesystem"});
    // The path has 18 characters; a length of 19 takes in the literal's own terminating NUL.
    MountPoints(udisks, sdb1, {QByteArray("/media/alice/STICK", 19)});  // as UDisks sends them: with the NUL
    MountPoints(udisks, sdb1, {});
    Removed(sdb1, {"org.freedesktop.UDisks2.Block", "org.freedesktop.UDisks2.Filesystem"});
    Removed("/org/freedesktop/UDisks2/jobs/7", {"org.freedesktop.UDisks2.Job"});
    // The same signals from anyone but UDisks count for nothing.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "someone-else");
    MountPoints(other, sdb1, {});
    ASSERT_TRUE(test::PumpUntil([&] { return events.size() >= 4; }));
    // Signals from two connections have no common order, so the stranger's may come after the
    // fourth event; wait before comparing.
    Settle();
    EXPECT_EQ(events, (std::vector<TDriveEvent>{TDriveEvent::deArrival, TDriveEvent::deArrival,
                                                TDriveEvent::deRemoval, TDriveEvent::deRemoval}));

    watcher->Stop();
    Removed(sdb1, {"org.freedesktop.UDisks2.Block"});
    Settle();
    EXPECT_EQ(events.size(), 4u);
    QDBusConnection::disconnectFromBus("someone-else");
}

TEST(DriveEventsWithoutBus, StartFails) {
    test::EnsureApp(false);
    TUDisks2DriveEvents watcher(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_FALSE(watcher.Start([](TDriveEvent) {}));
}

}  // namespace
}  // namespace nv
