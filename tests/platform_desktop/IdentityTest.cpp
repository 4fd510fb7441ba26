/*
 * Checks how user and machine identity is built: SID text from a machine id and a user id, a
 * volume serial, an adapter address, and the digest that joins the last two. Functions with
 * parameters get fixed strings or files in a temporary folder, and their exact results are
 * compared. Functions that ask the real machine are checked by shape or against each other,
 * because their values differ per host; where one may come back empty, the test skips the shape
 * check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <algorithm>

#include "database/crypto/KeyDerivation.h"
#include "platform_desktop/MachineIdentity.h"
#include "support/TestSupport.h"

namespace nv {
namespace {


bool IsSerial(const std::string& s) {
    return s.size() == 8 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}

// Numbers joined by '-' after the prefix, at least `count` of them.
bool IsSidText(const std::string& s, size_t count) {
    const std::string prefix = "S-1-5-21-";
    if (s.rfind(prefix, 0) != 0) return false;
    std::vector<std::string> parts;
    size_t start = prefix.size(), dash;
    while ((dash = s.find('-', start)) != std::string::npos) {
        parts.push_back(s.substr(start, dash - start));
        start = dash + 1;
    }
    parts.push_back(s.substr(start));
    // The number of parts has to equal count, and each needs at least one digit: S-1-5-21-0 passes
    // with a count of 1 and fails with 4.
    return parts.size() == count && std::all_of(parts.begin(), parts.end(), [](const std::string& p) {
               return !p.empty() && std::all_of(p.begin(), p.end(), [](char c) { return std::isdigit(c); });
           });
}

// Each piece between separators must parse as IPv4, so an empty string or a trailing separator
// fails on its empty piece.
bool IsAddressList(const std::string& s) {
    size_t start = 0;
    for (;;) {
        size_t sep = s.find(" / ", start);
        std::string one = s.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        in_addr a{};
        if (inet_pton(AF_INET, one.c_str(), &a) != 1) return false;
        if (sep == std::string::npos) return true;
        start = sep + 3;
    }
}

// Lays out one adapter as a folder of one-line files, the way Linux does under /sys/class/net.
void Adapter(const TempFolder& dir, const std::string& name, const std::string& type, const std::string& index,
             const std::string& address) {
    std::string base = dir / name;
    mkdir(base.c_str(), 0755);
    test::WriteFileText(base + "/type", type + "\n");
    test::WriteFileText(base + "/ifindex", index + "\n");
    test::WriteFileText(base + "/address", address + "\n");
}

TEST(MachineIdentity, SidTextFromMachineIdAndUid) {
    // Each group of eight hex digits turns into a decimal number: 01234567 gives 19088743 and
    // 89abcdef gives 2309737967. The fourth group is not used, and the user id comes last.
    EXPECT_EQ(SidFromMachineId("0123456789abcdef0123456789abcdef", 1000), "S-1-5-21-19088743-2309737967-19088743-1000");
    EXPECT_EQ(SidFromMachineId("", 0), "S-1-5-21-0");
    std::string sid = GetCurrentUserSid();
    if (!sid.empty()) {
        EXPECT_TRUE(IsSidText(sid, 4)) << sid;
        EXPECT_EQ(sid.substr(sid.rfind('-') + 1), std::to_string(geteuid()));
        TKey256 expected{};
        LMDHashString(expected.data(), expected.size(), sid);
        EXPECT_EQ(GetUserSidKey(), expected);
    }
}

TEST(MachineIdentity, MachineIdFileAndSerial) {
    TempFolder dir;
    // Upper case is lowered and the newline dropped. The second id is too short with 16 digits;
    // the third has all 32 characters, but two are not hex.
    const struct {
        const char* content;
        const char* id;
    } cases[] = {{"0123456789ABCDEF0123456789abcdef\n", "0123456789abcdef0123456789abcdef"},
                 {"0123456789abcdef\n", ""},
                 {"zz23456789abcdef0123456789abcdef", ""},
                 {"", ""}};
    for (auto c : cases) {
        test::WriteFileText(dir / "machine-id", c.content);
        EXPECT_EQ(ReadMachineId(dir / "machine-id"), c.id) << c.content;
    }
    EXPECT_EQ(ReadMachineId(dir / "missing"), "");
    EXPECT_EQ(SerialFromMachineId("0a1b2c3d89abcdef0123456789abcdef"), "0A1B2C3D");
    EXPECT_EQ(SerialFromMachineId(""), "");
    std::string serial = GetSystemVolumeSerial();
    if (!serial.empty()) {
        EXPECT_TRUE(IsSerial(serial)) << serial;
    }
    std::string exe = GetExeVolumeSerial();
    if (!exe.empty()) {
        EXPECT_TRUE(IsSerial(exe)) << exe;
    }
}

TEST(MachineIdentity, FirstAdapterSkipsLoopbackAndEmptyAddresses) {
    TempFolder dir;
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "");
    Adapter(dir, "lo", "772", "1", "00:00:00:00:00:00");
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "");
    Adapter(dir, "docker0", "1", "5", "02:42:ac:11:00:01");
    Adapter(dir, "tun0", "65534", "3", "");
    Adapter(dir, "enp3s0", "1", "2", "3c:7c:3f:1a:2b:0c");
    // Index 2 wins over docker0 with index 5, although docker0 was created first and sorts first
    // by name.
    EXPECT_EQ(FirstAdapterAddress(dir.Path()), "3C:7C:3F:1A:2B:0C");
    EXPECT_EQ(FirstAdapterAddress(dir / "none"), "");
}

TEST(MachineIdentity, MachineIdDigest) {
    // No adapter: the digest of the serial alone.
    EXPECT_EQ(MachineIDFrom("0A1B2C3D", ""), "ae25c4bdd47bc47bb8940c214b9e48d6d91ac707");
    EXPECT_EQ(MachineIDFrom("", ""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The two inputs are joined without a separator, so moving the split point leaves the digest
    // unchanged.
    EXPECT_EQ(MachineIDFrom("0A1B2C3D", "3C:7C:3F:1A:2B:0C"), MachineIDFrom("0A1B2C3D3C:7C:3F", ":1A:2B:0C"));
    EXPECT_EQ(GetMachineID(), MachineIDFrom(GetSystemVolumeSerial(), GetMACAddress()));
}

TEST(MachineIdentity, UserNamesAndAddresses) {
    EXPECT_FALSE(GetWindowsUserName().empty());
    std::string sam = GetSamUserName();
    EXPECT_THAT(sam, ::testing::EndsWith("\\" + GetWindowsUserName()));
    std::string ips = GetLocalIPAddresses();
    if (!ips.empty()) {
        EXPECT_TRUE(IsAddressList(ips)) << ips;
    }
}

}  // namespace
}  // namespace nv
