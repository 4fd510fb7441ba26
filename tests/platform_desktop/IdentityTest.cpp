#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "database/KeyDerivation.h"
#include "platform_desktop/MachineIdentity.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

using test::TTempDir;

void Adapter(const TTempDir& dir, const std::string& name, const std::string& type, const std::string& index,
             const std::string& address) {
    std::string base = dir.File(name);
    mkdir(base.c_str(), 0755);
    test::WriteFileText(base + "/type", type + "\n");
    test::WriteFileText(base + "/ifindex", index + "\n");
    test::WriteFileText(base + "/address", address + "\n");
}

TEST(MachineIdentity, SidTextFromMachineIdAndUid) {
    EXPECT_EQ(SidFromMachineId("0123456789abcdef0123456789abcdef", 1000), "S-1-5-21-19088743-2309737967-19088743-1000");
    EXPECT_EQ(SidFromMachineId("", 0), "S-1-5-21-0");
    std::string sid = GetCurrentUserSid();
    if (!sid.empty()) {
        EXPECT_TRUE(std::regex_match(sid, std::regex("S-1-5-21-\\d+-\\d+-\\d+-\\d+"))) << sid;
        EXPECT_EQ(sid.substr(sid.rfind('-') + 1), std::to_string(geteuid()));
        TKey256 expected{};
        LMDHashString(expected.data(), expected.size(), sid);
        EXPECT_EQ(GetUserSidKey(), expected);
    }
}

TEST(MachineIdentity, MachineIdFileAndSerial) {
    TTempDir dir;
    const struct {
        const char* content;
        const char* id;
    } cases[] = {{"0123456789ABCDEF0123456789abcdef\n", "0123456789abcdef0123456789abcdef"},
                 {"0123456789abcdef\n", ""},
                 {"zz23456789abcdef0123456789abcdef", ""},
                 {"", ""}};
    for (auto c : cases) {
        test::WriteFileText(dir.File("machine-id"), c.content);
        EXPECT_EQ(ReadMachineId(dir.File("machine-id")), c.id) << c.content;
    }
    EXPECT_EQ(ReadMachineId(dir.File("missing")), "");
    EXPECT_EQ(SerialFromMachineId("0a1b2c3d89abcdef0123456789abcdef"), "0A1B2C3D");
    EXPECT_EQ(SerialFromMachineId(""), "");
    std::string serial = GetSystemVolumeSerial();
    if (!serial.empty()) {
        EXPECT_TRUE(std::regex_match(serial, std::regex("[0-9A-F]{8}"))) << serial;
    }
    std::string exe = GetExeVolumeSerial();
    if (!exe.empty()) {
        EXPECT_TRUE(std::regex_match(exe, std::regex("[0-9A-F]{8}"))) << exe;
    }
}

TEST(MachineIdentity, FirstAdapterSkipsLoopbackAndEmptyAddresses) {
    TTempDir dir;
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "");
    Adapter(dir, "lo", "772", "1", "00:00:00:00:00:00");
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "");
    Adapter(dir, "docker0", "1", "5", "02:42:ac:11:00:01");
    Adapter(dir, "tun0", "65534", "3", "");
    Adapter(dir, "enp3s0", "1", "2", "3c:7c:3f:1a:2b:0c");
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "3C:7C:3F:1A:2B:0C");
    EXPECT_EQ(FirstAdapterAddress(dir.File("none")), "");
}

TEST(MachineIdentity, MachineIdDigest) {
    // No adapter: the digest of the serial alone.
    EXPECT_EQ(MachineIDFrom("0A1B2C3D", ""), "ae25c4bdd47bc47bb8940c214b9e48d6d91ac707");
    EXPECT_EQ(MachineIDFrom("", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(MachineIDFrom("0A1B2C3D", "3C:7C:3F:1A:2B:0C"), MachineIDFrom("0A1B2C3D3C:7C:3F", ":1A:2B:0C"));
    EXPECT_EQ(GetMachineID(), MachineIDFrom(GetSystemVolumeSerial(), GetMACAddress()));
}

TEST(MachineIdentity, UserNamesAndAddresses) {
    EXPECT_FALSE(GetWindowsUserName().empty());
    std::string sam = GetSamUserName();
    EXPECT_THAT(sam, ::testing::EndsWith("\\" + GetWindowsUserName()));
    std::string ips = GetLocalIPAddresses();
    if (!ips.empty()) {
        EXPECT_TRUE(std::regex_match(ips, std::regex(R"(\d+\.\d+\.\d+\.\d+( / \d+\.\d+\.\d+\.\d+)*)"))) << ips;
    }
}

}  // namespace
}  // namespace nv
