/*
 * Checks how drives are recognized as removable and how a path is matched to its mount point. The
 * Linux tests write a small mount table and block device tree into a temporary folder and give
 * both paths to TLinuxDriveInfo; one test asks the real machine. The last test installs a fake
 * through SetDriveInfo and queries it through DriveInfo.
 */
#include "platform/DriveInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/fake/FakeDriveInfo.h"
#include "platform/linux/LinuxDriveInfo.h"

using namespace nv;

namespace {

// A machine with a fixed disk sda (root and /home), a USB stick sdb whose
// partition is mounted at a path with a blank, a card reader disk mmcblk0
// mounted whole, and a network file system.
class LinuxDriveInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The third field is the device number that links a mount to a dev file below: 8:17 leads
        // to sdb1 and so to the removable disk sdb. A blank in a path is written as \040.
        Dir.Put("mountinfo",
                "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                "23 22 8:2 / /home rw,relatime shared:2 - ext4 /dev/sda2 rw\n"
                "40 22 8:17 / /media/u/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
                "41 22 179:0 / /media/u/CARD rw - vfat /dev/mmcblk0 rw\n"
                "42 22 0:55 / /mnt/share rw - nfs4 server:/export rw\n");
        Dir.Put("block/sda/dev", "8:0\n");
        Dir.Put("block/sda/removable", "0\n");
        Dir.Put("block/sda/sda1/dev", "8:1\n");
        Dir.Put("block/sda/sda1/partition", "1\n");
        Dir.Put("block/sda/sda2/dev", "8:2\n");
        Dir.Put("block/sda/sda2/partition", "2\n");
        // It repeats the number of sdb1 on purpose: taken for a partition, it could place the
        // stick on the fixed disk sda.
        Dir.Put("block/sda/queue/dev", "8:17\n");  // no partition file: not a partition
        Dir.Put("block/sdb/dev", "8:16\n");
        Dir.Put("block/sdb/removable", "1\n");
        Dir.Put("block/sdb/sdb1/dev", "8:17\n");
        Dir.Put("block/sdb/sdb1/partition", "1\n");
        // No partition folder here: the mount carries the number of the disk itself.
        Dir.Put("block/mmcblk0/dev", "179:0\n");
        Dir.Put("block/mmcblk0/removable", "1\n");
    }
    TempFolder Dir;
};

}  // namespace

TEST_F(LinuxDriveInfoTest, RemovableAndRootByMount) {
    TLinuxDriveInfo info(Dir / "mountinfo", Dir / "block");
    // "/homework" guards against comparing plain prefixes, which would match "/home". The path
    // with ".." stays below the stick.
    const struct {
        const char* path;
        bool removable;
        const char* root;
    } cases[] = {
        {"/usr/bin", false, "/"},
        {"/home/u/Documents", false, "/home"},
        {"/homework", false, "/"},
        {"/media/u/MY STICK/Norvane", true, "/media/u/MY STICK"},
        {"/media/u/MY STICK/Norvane/../x", true, "/media/u/MY STICK"},
        {"/media/u/CARD", true, "/media/u/CARD"},
        {"/mnt/share/db", false, "/mnt/share"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(info.IsRemovableDrive(c.path), c.removable) << c.path;
        EXPECT_EQ(info.DriveRoot(c.path), c.root) << c.path;
    }
}

TEST_F(LinuxDriveInfoTest, RemovableMountsListOnlyRemovableDisks) {
    // The temporary stream closes at the end of the statement, so the line is in the file before
    // the table is read.
    std::ofstream(Dir / "mountinfo", std::ios::app) << "43 22 8:17 / /media/u/MY\\040STICK rw - vfat /dev/sdb1 rw\n";
    TLinuxDriveInfo info(Dir / "mountinfo", Dir / "block");
    const auto mounts = info.RemovableMounts();
    ASSERT_EQ(mounts.size(), 2u);  // the stick mounted twice counts once; fixed and network disks not at all
    EXPECT_EQ(mounts[0].MountPoint, "/media/u/MY STICK");
    EXPECT_EQ(mounts[0].Disk, "sdb");
    EXPECT_EQ(mounts[1].MountPoint, "/media/u/CARD");
    EXPECT_EQ(mounts[1].Disk, "mmcblk0");
    EXPECT_TRUE(TLinuxDriveInfo(Dir / "none", Dir / "block").RemovableMounts().empty());
}

TEST_F(LinuxDriveInfoTest, MissingSourcesMeanFixed) {
    TLinuxDriveInfo noMounts(Dir / "none", Dir / "block");
    EXPECT_FALSE(noMounts.IsRemovableDrive("/media/u/CARD"));
    EXPECT_EQ(noMounts.DriveRoot("/media/u/CARD"), "/");
    // The mount is found, but without the block tree nothing marks its disk as removable.
    TLinuxDriveInfo noSys(Dir / "mountinfo", Dir / "nosys");
    EXPECT_FALSE(noSys.IsRemovableDrive("/media/u/CARD"));
}

TEST(LinuxDriveInfo, ThisMachineAnswers) {
    TLinuxDriveInfo info;
    EXPECT_EQ(info.DriveRoot("/"), "/");
    // /proc is a virtual file system with no disk behind it.
    EXPECT_FALSE(info.IsRemovableDrive("/proc"));
}

TEST(FakeDriveInfo, LongestRootDecides) {
    TFakeDriveInfo fake;
    fake.AddDrive("/", false);
    fake.AddDrive("/media/stick", true);
    SetDriveInfo(&fake);
    EXPECT_TRUE(DriveInfo().IsRemovableDrive("/media/stick/app"));
    // The root must end at a path separator, so "/media/sticky" belongs to "/".
    EXPECT_FALSE(DriveInfo().IsRemovableDrive("/media/sticky"));
    EXPECT_EQ(DriveInfo().DriveRoot("/media/stick"), "/media/stick");
    // The fake is a local object and must be taken out before it is destroyed. The EXPECT checks
    // above do not leave the test, so this line is reached even after a failure.
    SetDriveInfo(nullptr);
}
