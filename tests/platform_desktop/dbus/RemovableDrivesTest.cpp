// The removable-drive list from a stand-in UDisks2 on the test bus: what the
// object manager reports, a drive arriving and leaving, and the mount table
// when UDisks2 is not there.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>

#include <fstream>

#include "TempFolder.h"
#include "platform_desktop/linux/UDisks2DriveEvents.h"
#include "platform_desktop/linux/UDisks2RemovableDrives.h"
#include "support/TestSupport.h"

using TUDisksInterfaces = QMap<QString, QVariantMap>;
using TUDisksObjects = QMap<QDBusObjectPath, TUDisksInterfaces>;
// The reply to GetManagedObjects travels as a QVariant of this type.
Q_DECLARE_METATYPE(TUDisksObjects)

namespace nv {
namespace {

// The object manager of the stand-in; it answers on a thread of its own,
// since the list is asked for with a blocking call.
class TFakeObjectManager : public QDBusVirtualObject {
public:
    // Guards Objects, which the test thread changes through Put() and Drop() while the service
    // thread reads it to answer.
    QMutex Lock;
    TUDisksObjects Objects;
    QString introspect(const QString&) const override { return {}; }
    // Goes by the method name alone. Returning false leaves the call to QtDBus, which answers it
    // with an error; true means that the reply has been sent here.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("GetManagedObjects")) return false;
        QMutexLocker hold(&Lock);
        connection.send(message.createReply(QVariant::fromValue(Objects)));
        return true;
    }
};

// The device path goes out as bytes with a closing NUL, so "/dev/sdb1" becomes 10 bytes. The drive
// is given as an object path, which must match the key of a drive entry for the two to be joined.
QVariantMap Block(const QString& device, const QString& label, const QString& drive) {
    QByteArray dev = device.toUtf8();
    dev.append('\0');
    return {{"Device", dev}, {"IdLabel", label}, {"Drive", QVariant::fromValue(QDBusObjectPath(drive))},
            {"HintIgnore", false}};
}
// An empty mount point gives an empty list, which is how a file system that is not mounted looks;
// otherwise the list holds one NUL-terminated path.
QVariantMap Filesystem(const QString& mountPoint) {
    QList<QByteArray> points;
    if (!mountPoint.isEmpty()) points << mountPoint.toUtf8().append('\0');
    return {{"MountPoints", QVariant::fromValue(points)}};
}
// MediaRemovable is false for each drive made here, so Removable, the bus, the media and the
// optical flag are what tells the drives apart.
QVariantMap Drive(bool removable, const QString& bus, const QString& media = {}, bool optical = false) {
    return {{"Removable", removable}, {"MediaRemovable", false}, {"ConnectionBus", bus}, {"Media", media},
            {"Optical", optical}};
}

// The test thread asks and the service thread answers. Put() and Drop() change only what the
// object manager reports; a test that wants a change noticed has to send the signal itself.
struct RemovableDrives : ::testing::Test {
    QDBusConnection udisks{QString()};
    QThread serviceThread;
    TFakeObjectManager* manager = nullptr;

    void SetUp() override {
        test::EnsureApp(false);
        // The types build on each other: the object map contains the interface map, and the mount
        // points inside are lists of byte arrays. QtDBus needs them registered to write and read
        // the reply.
        qDBusRegisterMetaType<TUDisksInterfaces>();
        qDBusRegisterMetaType<TUDisksObjects>();
        qDBusRegisterMetaType<QList<QByteArray>>();
        udisks = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-udisks-list");
        ASSERT_TRUE(udisks.isConnected());
        // Created without a parent, since an object with one cannot be moved to another thread.
        // TearDown deletes it.
        manager = new TFakeObjectManager;
        serviceThread.start();
        // QtDBus calls the object in the thread it lives in, so it has to move before a blocking
        // call from the test thread can be answered.
        manager->moveToThread(&serviceThread);
        ASSERT_TRUE(udisks.registerVirtualObject("/org/freedesktop/UDisks2", manager));
        ASSERT_TRUE(udisks.registerService("org.freedesktop.UDisks2"));
    }
    void TearDown() override {
        // First the name, the object and the connection are withdrawn so that no new call comes
        // in, then the thread is ended. Only after wait() can no handler be using the manager, so
        // the delete comes last.
        udisks.unregisterService("org.freedesktop.UDisks2");
        udisks.unregisterObject("/org/freedesktop/UDisks2");
        QDBusConnection::disconnectFromBus("fake-udisks-list");
        serviceThread.quit();
        serviceThread.wait();
        delete manager;
    }
    // Replaces all interfaces of the object at once; nothing is merged with an earlier entry.
    void Put(const QString& object, const TUDisksInterfaces& interfaces) {
        QMutexLocker hold(&manager->Lock);
        manager->Objects[QDBusObjectPath(object)] = interfaces;
    }
    void Drop(const QString& object) {
        QMutexLocker hold(&manager->Lock);
        manager->Objects.remove(QDBusObjectPath(object));
    }
};

const QString kDrives = "/org/freedesktop/UDisks2/drives/";
const QString kBlocks = "/org/freedesktop/UDisks2/block_devices/";

// Of six block devices three must be listed. sdb2 is not mounted, sda1 sits on a fixed drive and
// sdd has no file system; each lacks just one condition that the listed ones meet.
TEST_F(RemovableDrives, MountedRemovableFileSystemsOfUDisks) {
    Put(kDrives + "Stick", {{"org.freedesktop.UDisks2.Drive", Drive(true, "usb")}});
    Put(kDrives + "Reader", {{"org.freedesktop.UDisks2.Drive", Drive(true, "usb", "flash_sd")}});
    Put(kDrives + "Disk", {{"org.freedesktop.UDisks2.Drive", Drive(false, "sata")}});
    Put(kDrives + "Dvd", {{"org.freedesktop.UDisks2.Drive", Drive(true, "", "optical_dvd", true)}});
    Put(kBlocks + "sdb1", {{"org.freedesktop.UDisks2.Block", Block("/dev/sdb1", "STICK", kDrives + "Stick")},
                           {"org.freedesktop.UDisks2.Filesystem", Filesystem("/media/anna/STICK")}});
    Put(kBlocks + "sdb2", {{"org.freedesktop.UDisks2.Block", Block("/dev/sdb2", "SPARE", kDrives + "Stick")},
                           {"org.freedesktop.UDisks2.Filesystem", Filesystem("")}});  // not mounted
    Put(kBlocks + "sdc1", {{"org.freedesktop.UDisks2.Block", Block("/dev/sdc1", "", kDrives + "Reader")},
                           {"org.freedesktop.UDisks2.Filesystem", Filesystem("/media/anna/3A1F-0C22")}});
    Put(kBlocks + "sda1", {{"org.freedesktop.UDisks2.Block", Block("/dev/sda1", "ROOT", kDrives + "Disk")},
                           {"org.freedesktop.UDisks2.Filesystem", Filesystem("/")}});  // fixed
    Put(kBlocks + "sr0", {{"org.freedesktop.UDisks2.Block", Block("/dev/sr0", "FILMS", kDrives + "Dvd")},
                          {"org.freedesktop.UDisks2.Filesystem", Filesystem("/media/anna/FILMS")}});
    Put(kBlocks + "sdd", {{"org.freedesktop.UDisks2.Block", Block("/dev/sdd", "RAW", kDrives + "Stick")}});  // no file system

    TUDisks2RemovableDrives drives(QDBusConnection::sessionBus());
    // Starts as false, so that a true afterwards can only come from the call.
    bool listed = false;
    const std::vector<TRemovableDrive> list = drives.FromUDisks(listed);
    ASSERT_TRUE(listed);
    const std::vector<TRemovableDrive> expected = {
        {"/dev/sdb1", "STICK", "/media/anna/STICK", TRemovableKind::rkUSB},
        {"/dev/sdc1", "", "/media/anna/3A1F-0C22", TRemovableKind::rkCard},
        {"/dev/sr0", "FILMS", "/media/anna/FILMS", TRemovableKind::rkOptical},
    };
    EXPECT_EQ(list, expected);
    EXPECT_EQ(RemovableDriveText(list[0]), "STICK (/media/anna/STICK)");
    // This card has no label, so the last part of its mount point serves as the name.
    EXPECT_EQ(RemovableDriveText(list[1]), "3A1F-0C22 (/media/anna/3A1F-0C22)");
}

TEST_F(RemovableDrives, ArrivalAndRemovalListAgain) {
    TUDisks2RemovableDrives drives(QDBusConnection::sessionBus());
    TUDisks2DriveEvents events(QDBusConnection::sessionBus());
    std::vector<size_t> counts;
    // The list is asked for again inside the callback, so each count shows what a listener would
    // find at the moment of the event.
    ASSERT_TRUE(events.Start([&](TDriveEvent) { counts.push_back(drives.List().size()); }));
    EXPECT_TRUE(drives.List().empty());

    const QString sdb1 = kBlocks + "sdb1";
    // The objects have to be in place before the signal goes out, because the callback reads them
    // as soon as it runs.
    Put(kDrives + "Stick", {{"org.freedesktop.UDisks2.Drive", Drive(true, "usb")}});
    Put(sdb1, {{"org.freedesktop.UDisks2.Block", Block("/dev/sdb1", "STICK", kDrives + "Stick")},
               {"org.freedesktop.UDisks2.Filesystem", Filesystem("/media/anna/STICK")}});
    QDBusMessage s = QDBusMessage::createSignal(sdb1, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    // Filesystem() builds a plain property map, so it serves here as the set of changed properties
    // too.
    s.setArguments({"org.freedesktop.UDisks2.Filesystem", Filesystem("/media/anna/STICK"), QStringList{}});
    udisks.send(s);
    ASSERT_TRUE(test::PumpUntil([&] { return counts.size() >= 1; }));
    EXPECT_EQ(counts.back(), 1u);

    // Dropped before the signal for the same reason. The drive object stays, so an empty list
    // shows that a drive without a block device does not count.
    Drop(sdb1);
    QDBusMessage r = QDBusMessage::createSignal("/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager",
                                                "InterfacesRemoved");
    r.setArguments({QVariant::fromValue(QDBusObjectPath(sdb1)),
                    QStringList{"org.freedesktop.UDisks2.Block", "org.freedesktop.UDisks2.Filesystem"}});
    udisks.send(r);
    ASSERT_TRUE(test::PumpUntil([&] { return counts.size() >= 2; }));
    EXPECT_EQ(counts.back(), 0u);
}

TEST(RemovableDrivesWithoutUDisks, MountTableStandsIn) {
    test::EnsureApp(false);
    TempFolder dir;
    // The third field is the device number that ties a mount to the block tree: 8:17 is found in
    // block/sdb/sdb1/dev. That partition has no removable file of its own; the 1 stands in its
    // parent, sdb.
    dir.Put("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                         "40 22 8:17 / /media/anna/STICK rw - vfat /dev/sdb1 rw\n"
                         "41 22 179:0 / /media/anna/CARD rw - vfat /dev/mmcblk0 rw\n");
    dir.Put("block/sda/dev", "8:0\n");
    dir.Put("block/sda/removable", "0\n");
    dir.Put("block/sda/sda1/dev", "8:1\n");
    dir.Put("block/sda/sda1/partition", "1\n");
    dir.Put("block/sdb/dev", "8:16\n");
    dir.Put("block/sdb/removable", "1\n");
    dir.Put("block/sdb/sdb1/dev", "8:17\n");
    dir.Put("block/sdb/sdb1/partition", "1\n");
    // The card is mounted as a whole device, without a partition, so its number and its removable
    // flag lie in the same folder.
    dir.Put("block/mmcblk0/dev", "179:0\n");
    dir.Put("block/mmcblk0/removable", "1\n");
    // A bus on which nobody owns the UDisks2 name.
    TUDisks2RemovableDrives drives(QDBusConnection::sessionBus(), dir / "mountinfo", dir / "block");
    // Starts as true, so that the call has to set it to false itself.
    bool listed = true;
    EXPECT_TRUE(drives.FromUDisks(listed).empty());
    EXPECT_FALSE(listed);
    // List() turns to the mount table where FromUDisks() could not list. The root file system on
    // 8:1 is left out, as sda has removable 0.
    const std::vector<TRemovableDrive> list = drives.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].MountPoint, "/media/anna/STICK");
    EXPECT_EQ(list[1].MountPoint, "/media/anna/CARD");
    EXPECT_EQ(list[1].Kind, TRemovableKind::rkCard);
    EXPECT_EQ(RemovableDriveText(list[1]), "CARD (/media/anna/CARD)");
}

}  // namespace
}  // namespace nv
