#include "app/Utilities.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include "AppTestEnv.h"
#include "app/NVIniFile.h"
#include "base/Stream.h"
#include "platform/DesktopShell.h"
#include "platform/fake/FakeDesktopShell.h"

using namespace nv;

using UtilitiesTest = AppTestEnv;

TEST(Utilities, CompareVersions) {
    const struct {
        const char *a, *b;
        int sign;
    } cases[] = {
        {"16.0.10", "16.0.9", 1},  {"16.1", "16.0.9", 1}, {"16", "0.0.15", 1},  {"16.0.9", "16.0.9", 0},
        {"16.1", "16.1.0", 0},     {"1.2.x", "1.2.0", 0}, {"15.9.9", "16", -1}, {"", "0", 0},
        {"16.0.9.1", "16.0.9", 1}, {"9", "10", -1},
    };
    for (const auto& c : cases) {
        const int r = CompareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(GetProgramVersionText(), "16.0.0");
}

TEST(Utilities, ExpandEnvVars) {
    ::setenv("NV_TEST_VAR", "abc", 1);
    ::unsetenv("NV_TEST_UNSET");
    EXPECT_EQ(ExpandEnvVars("%NV_TEST_VAR%/x"), "abc/x");
    EXPECT_EQ(ExpandEnvVars("%NV_TEST_UNSET%/x"), "%NV_TEST_UNSET%/x");
    EXPECT_EQ(ExpandEnvVars("100% sure %NV_TEST_VAR%"), "100% sure abc");
    EXPECT_EQ(ExpandEnvVars("50%"), "50%");
}

TEST_F(UtilitiesTest, TemporaryFiles) {
    const std::string a = CreateTempFileNameIn(Dir.Path()), b = CreateTempFileNameIn(Dir.Path());
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    const std::string name = a.substr(a.rfind('/') + 1);
    EXPECT_EQ(name.size(), 14u);
    EXPECT_EQ(name.rfind("nv", 0), 0u);
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF", 2), 10u);
    EXPECT_EQ(name.substr(10), ".tmp");
    struct stat st {};
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(CreateTempFileNameIn(Dir / "missing"), "");
    const std::string t = CreateTempFileName();
    EXPECT_EQ(t.rfind(GetSystemTempPath(), 0), 0u);
    ::unlink(t.c_str());
}

TEST_F(UtilitiesTest, FileQueriesByPattern) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Dir.Put("q/a.bin", "abc");
    Dir.Put("q/z.bin", "abcdef");
    Dir.Put("q/b.bin/inner", "");  // a folder that matches the pattern
    const struct timespec times[2] = {{1704164645, 0}, {1704164645, 0}};
    ::utimensat(AT_FDCWD, (Dir / "q/a.bin").c_str(), times, 0);
    EXPECT_EQ(FileSizeOf(Dir / "q/*.bin"), 3);
    EXPECT_EQ(FileSizeOf(Dir / "q/b*.bin"), 0);
    EXPECT_EQ(FileSizeOf(Dir / "q/none"), 0);
    EXPECT_DOUBLE_EQ(GetFileTimeStamp(Dir / "q/a.*"), EncodeDateTime(2024, 1, 2, 3, 4, 5));
    EXPECT_GT(GetFileTimeStamp(Dir / "q/b*.bin"), 0);
    EXPECT_EQ(GetFileTimeStamp(Dir / "q/none"), 0);
}

TEST_F(UtilitiesTest, ShowFileAndDatabaseName) {
    TFakeDesktopShell shell;
    SetDesktopShell(&shell);
    const std::string file = Dir.Put("x/db.pswd", "");
    EXPECT_FALSE(ShowFileInExplorer(Dir / "x/none.pswd"));
    EXPECT_TRUE(ShowFileInExplorer(Dir / "x/../x/db.pswd"));
    ASSERT_EQ(shell.Shown.size(), 1u);
    EXPECT_EQ(shell.Shown[0], file);
    SetDesktopShell(nullptr);

    EXPECT_EQ(GetCurrentDatabaseName(), "My Passwords");
    Services.LocalFileName = "/home/u/My Vault.pswd";
    EXPECT_EQ(GetCurrentDatabaseName(), "My Vault");
}

TEST(NVIniFile, RangedIntegerRead) {
    TNVIniFile ini;
    ini.SetText("[S]\nthree=3\nword=abc\ntwo=2\n");
    EXPECT_EQ(ini.ReadInteger("S", "three", 1, 0, 2), 1);
    EXPECT_EQ(ini.ReadInteger("S", "word", 1, 0, 2), 1);
    EXPECT_EQ(ini.ReadInteger("S", "two", 1, 0, 2), 2);
    EXPECT_EQ(ini.ReadInteger("S", "three", 1), 3);  // the plain read stays
}
