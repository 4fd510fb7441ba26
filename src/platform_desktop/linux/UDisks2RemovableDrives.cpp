/*
 * Builds the list of removable drives that are mounted now, from one of two sources. List asks
 * UDisks2 for its whole object tree in one blocking call, then joins each mounted block device to
 * its drive object by path. Only when that call yields no usable reply does it read the mount
 * table and sysfs instead, so the two results are never merged. The small helpers at the top turn
 * D-Bus variants into plain values. Nothing is cached, and each call queries afresh.
 */
#include "platform_desktop/linux/UDisks2RemovableDrives.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#include <QVariantMap>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/FilePaths.h"
#include "platform/linux/LinuxDriveInfo.h"
#include "platform_desktop/linux/UDisks2Names.h"

namespace nv {

namespace {

using namespace udisks2;

// The call blocks its thread for at most this long; a timeout gives an error reply, which sends
// List to the mount table.
constexpr int kCallTimeoutMs = 3000;

using TInterfaces = QMap<QString, QVariantMap>;
using TObjects = QMap<QDBusObjectPath, TInterfaces>;

// UDisks sends paths as byte arrays ending in a NUL.
QString FromBytes(QByteArray bytes) {
    while (bytes.endsWith('\0')) bytes.chop(1);
    return QString::fromUtf8(bytes);
}

// A variant may hold its value still marshalled as a QDBusArgument or already unpacked, so both
// forms are read. A missing property gives an empty array.
QByteArray BytesOf(const QVariant& v) {
    if (v.canConvert<QDBusArgument>()) {
        QByteArray out;
        v.value<QDBusArgument>() >> out;
        return out;
    }
    return v.toByteArray();
}

QList<QByteArray> BytesListOf(const QVariant& v) {
    QList<QByteArray> out;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> out;
    else
        out = v.value<QList<QByteArray>>();
    return out;
}

QString PathOf(const QVariant& v) {
    if (v.canConvert<QDBusArgument>()) {
        QDBusObjectPath p;
        v.value<QDBusArgument>() >> p;
        return p.path();
    }
    if (v.canConvert<QDBusObjectPath>()) return v.value<QDBusObjectPath>().path();
    return v.toString();
}

// The order of the tests matters: a card reader on USB with media "flash_sdhc" has bus "usb" too,
// and must come out as rkCard, not rkUSB.
TRemovableKind KindOfDrive(const QVariantMap& drive) {
    if (drive.value(QStringLiteral("Optical")).toBool()) return TRemovableKind::rkOptical;
    const QString bus = drive.value(QStringLiteral("ConnectionBus")).toString();
    const QString media = drive.value(QStringLiteral("Media")).toString();
    if (bus == QLatin1String("sdio") || media.startsWith(QLatin1String("flash_sd")) ||
        media.startsWith(QLatin1String("flash_mmc")))
        return TRemovableKind::rkCard;
    if (bus == QLatin1String("usb")) return TRemovableKind::rkUSB;
    return TRemovableKind::rkUnknown;
}

}  // namespace

TUDisks2RemovableDrives::TUDisks2RemovableDrives(QDBusConnection bus, std::string mountInfoFile, std::string sysBlock)
    : FBus(std::move(bus)), FMountInfoFile(std::move(mountInfoFile)), FSysBlock(std::move(sysBlock)) {}

// An answer with no removable drives is still an answer: the empty list is returned without a
// fallback.
std::vector<TRemovableDrive> TUDisks2RemovableDrives::List() {
    bool listed = false;
    std::vector<TRemovableDrive> drives = FromUDisks(listed);
    return listed ? drives : FromMountTable();
}

std::vector<TRemovableDrive> TUDisks2RemovableDrives::FromUDisks(bool& listed) {
    listed = false;
    std::vector<TRemovableDrive> out;
    if (!FBus.isConnected()) return out;
    const QDBusMessage reply = FBus.call(
        QDBusMessage::createMethodCall(kService, kRoot, kObjectManager, QStringLiteral("GetManagedObjects")),
        QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments()[0].canConvert<QDBusArgument>())
        return out;
    TObjects objects;
    reply.arguments()[0].value<QDBusArgument>() >> objects;
    listed = true;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        const TInterfaces& ifaces = it.value();
        if (!ifaces.contains(kBlock) || !ifaces.contains(kFilesystem)) continue;
        const QVariantMap block = ifaces.value(kBlock);
        if (block.value(QStringLiteral("HintIgnore")).toBool()) continue;
        const QList<QByteArray> points = BytesListOf(ifaces.value(kFilesystem).value(QStringLiteral("MountPoints")));
        // A file system that is not mounted has no mount points.
        if (points.isEmpty()) continue;
        const QDBusObjectPath drivePath(PathOf(block.value(QStringLiteral("Drive"))));
        // An unknown drive path gives an empty map, in which both flags below read as false, so
        // the device is left out.
        const QVariantMap drive = objects.value(drivePath).value(kDrive);
        if (!drive.value(QStringLiteral("Removable")).toBool() && !drive.value(QStringLiteral("MediaRemovable")).toBool())
            continue;
        TRemovableDrive d;
        d.Device = FromBytes(BytesOf(block.value(QStringLiteral("Device")))).toStdString();
        d.Label = block.value(QStringLiteral("IdLabel")).toString().toStdString();
        // A file system mounted in several places is listed once, under its first mount point.
        d.MountPoint = FromBytes(points.first()).toStdString();
        // The size test keeps a bare "/" whole.
        if (d.MountPoint.size() > 1) d.MountPoint = ExcludeTrailingPathDelimiter(d.MountPoint);
        d.Kind = KindOfDrive(drive);
        out.push_back(std::move(d));
    }
    return out;
}

// Device and Label stay unset here, as only the mount point and kind are filled in.
std::vector<TRemovableDrive> TUDisks2RemovableDrives::FromMountTable() const {
    std::vector<TRemovableDrive> out;
    for (const TLinuxDriveInfo::TRemovableMount& m : TLinuxDriveInfo(FMountInfoFile, FSysBlock).RemovableMounts()) {
        TRemovableDrive d;
        d.MountPoint = m.MountPoint;
        if (m.Disk.starts_with("sr"))
            d.Kind = TRemovableKind::rkOptical;
        else if (m.Disk.starts_with("mmcblk"))
            d.Kind = TRemovableKind::rkCard;
        else {
            std::error_code ec;
            // Entries in /sys/block are links; resolved, a USB disk's path runs through a part
            // such as "/usb2/". If resolving fails, Kind keeps its default.
            const std::string sys = std::filesystem::canonical(std::filesystem::path(FSysBlock) / m.Disk, ec).string();
            if (!ec && sys.find("/usb") != std::string::npos) d.Kind = TRemovableKind::rkUSB;
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::unique_ptr<IRemovableDrives> CreateRemovableDrives() {
    static const bool registered = [] {
        qDBusRegisterMetaType<QList<QByteArray>>();
        return true;
    }();
    (void)registered;
    return std::make_unique<TUDisks2RemovableDrives>(QDBusConnection::systemBus());
}

// Without a label the mount point's last part serves: "/media/STICK" gives "STICK (/media/STICK)".
// If that is empty too, the whole mount point is used.
std::string RemovableDriveText(const TRemovableDrive& drive) {
    std::string label = drive.Label;
    if (label.empty()) label = ExtractFileName(drive.MountPoint);
    if (label.empty()) label = drive.MountPoint;
    return label + " (" + drive.MountPoint + ")";
}

}  // namespace nv
