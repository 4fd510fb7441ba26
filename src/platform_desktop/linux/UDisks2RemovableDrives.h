// Removable drives from UDisks2: the object manager's block devices with a
// mounted file system whose drive is removable (or has removable media),
// their label and the drive's bus. When UDisks2 does not answer, the
// mount table and /sys/block stand in.
#pragma once

#include <QDBusConnection>

#include <string>

#include "platform_desktop/RemovableDrives.h"

namespace nv {

class TUDisks2RemovableDrives : public IRemovableDrives {
public:
    TUDisks2RemovableDrives(QDBusConnection bus, std::string mountInfoFile = "/proc/self/mountinfo",
                            std::string sysBlock = "/sys/block");
    std::vector<TRemovableDrive> List() override;

    // The two sources on their own, for tests. Listed is false when UDisks2 gave no answer.
    std::vector<TRemovableDrive> FromUDisks(bool& listed);
    std::vector<TRemovableDrive> FromMountTable() const;

private:
    QDBusConnection FBus;
    std::string FMountInfoFile;
    std::string FSysBlock;
};

}  // namespace nv
