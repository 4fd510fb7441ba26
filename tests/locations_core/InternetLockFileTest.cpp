// The ".flg" lock file: names, round trip, and whose it is.
#include <gtest/gtest.h>

#include "LocalServers.h"
#include "base/DateTime.h"
#include "database/crypto/StringCrypt.h"
#include "locations/core/InternetLockFile.h"

using namespace nv;

// Only the last extension of the file name is replaced. A dot in a folder name does not count:
// /a.b/db has no extension, so .flg is appended.
TEST(InternetLockFile, NamesBesideTheDatabase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/cache/Internet/db.pswe", "/cache/Internet/db.flg"},
        {"db", "db.flg"},
        {"/a.b/db", "/a.b/db.flg"},
        {"/x/db.backup.pswe", "/x/db.backup.flg"},
    };
    for (const auto& [path, lock] : cases) EXPECT_EQ(LockFileName(path), lock) << path;
}

TEST(InternetLockFile, OwnOnlyWhenAddressesAndSerialMatchExactly) {
    nvtest::TTempFolder dir;
    const TLockIdentity me{"192.168.1.5 / 10.0.0.2", "1A2B3C4D"};
    ASSERT_TRUE(WriteLockFile(dir / "db.flg", me, EncodeDateTime(2024, 1, 2, 3, 4, 5)));
    const std::string text = nvtest::ReadFile(dir / "db.flg");
    EXPECT_EQ(text.find("192.168"), std::string::npos) << "values are stored enciphered";
    // Lines end in CR LF, and IP is not the first line of the file.
    EXPECT_NE(text.find("\r\nIP="), std::string::npos);

    const TLockFileInfo info = ReadLockFile(dir / "db.flg");
    EXPECT_EQ(info.IP, me.IP);
    EXPECT_EQ(info.HDD, me.HDD);
    EXPECT_EQ(info.Date, "2024-01-02 03:04:05");
    // The texts are compared as they stand, so another order of the same addresses, another letter
    // case of the serial or a missing address each make the file someone else's.
    const TLockIdentity others[] = {
        {"10.0.0.2 / 192.168.1.5", "1A2B3C4D"},  // another order
        {"192.168.1.5 / 10.0.0.2", "1a2b3c4d"},
        {"192.168.1.5", "1A2B3C4D"},
    };
    EXPECT_TRUE(IsOwnLockFile(info, me));
    for (const TLockIdentity& other : others) EXPECT_FALSE(IsOwnLockFile(info, other)) << other.IP << " " << other.HDD;

    // Names in any case; a missing line reads as empty; garbage values decipher to nothing.
    const TLockFileInfo lower = ParseLockFile("ip=" + EncryptString(me.IP) + "\nhdd=%%%\n");
    EXPECT_EQ(lower.IP, me.IP);
    EXPECT_TRUE(lower.HDD.empty());
    EXPECT_TRUE(lower.Date.empty());
    // A missing file is an error, unlike a missing line, which reads as empty.
    EXPECT_THROW(ReadLockFile(dir / "missing.flg"), std::exception);
}
