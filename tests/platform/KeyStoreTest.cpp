/*
 * Checks that the ini-backed store makes its own private folder, writes a layout other programs
 * can parse, loses nothing when two processes write together and falls back to memory when its
 * folder cannot be made. One more test covers the process-wide accessor, which hands out whichever
 * store was installed last. The file tests work in a temporary folder and look at the file itself
 * as well as the store's answers, so a value held only in memory cannot pass as saved.
 */
#include "platform/KeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CaptureLog.h"
#include "TempFolder.h"
#include "base/IniFiles.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "platform/fake/MemoryKeyStore.h"
#include "platform/linux/FileKeyStore.h"

using namespace nv;

TEST(FileKeyStore, OpenCreatesAPrivateStoreAndValuesRoundTrip) {
    TempFolder dir;
    // The folders under dir do not exist yet, so Open has to make the whole chain. The mode is
    // then checked on an upper folder, not just the one holding the file.
    TFileKeyStore store(dir / "cfg/Orlimet/Norvane 16/keystore.ini");
    EXPECT_EQ(store.ReadInteger("Settings", "g_UpdateMode", 7), 7);  // nothing there yet
    store.Open();
    ASSERT_TRUE(FileExists(store.FileName()));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "cfg/Orlimet").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The section value is written first on purpose: the file must still list the values without a
    // section ahead of it.
    store.WriteValues({{"Settings", "g_UpdateMode", "2"}, {"", "ActiveLanguage", "3"}, {"", "Theme", "Dark"}});
    store.WriteInteger("", "RunCounter", 41);
    EXPECT_EQ(store.ReadInteger("settings", "G_UPDATEMODE", 0), 2);
    EXPECT_EQ(store.ReadString("", "Theme", ""), "Dark");
    EXPECT_EQ(store.ReadInteger("", "RunCounter", 0), 41);
    // The key's own values come before any section, as the other programs read them.
    EXPECT_EQ(ReadFileBytes(store.FileName()),
              "ActiveLanguage=3\nTheme=Dark\nRunCounter=41\n[Settings]\ng_UpdateMode=2\n");
}

TEST(FileKeyStore, TwoProcessesWritingAtOnceLoseNothing) {
    TempFolder dir;
    const std::string fileName = dir / "keystore.ini";
    constexpr int kWrites = 150;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Real processes, not threads, so a lock that works only inside one process would fail
        // here. Each child makes its own store after the fork and shares no state with the other.
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            TFileKeyStore store(fileName);
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                try {
                    store.WriteInteger(Format("P%d", c), Format("k%d", i), i);
                } catch (...) {
                    // An exception must not leave the child, or gtest would catch it and the
                    // forked copy would go on as a second test run. The failure reaches the parent
                    // through the exit code.
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TMemIniFile result(fileName);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(result.ReadSection(Format("P%d", c)).size(), static_cast<size_t>(kWrites)) << c;
        for (int i = 0; i < kWrites; ++i) EXPECT_EQ(result.ReadInteger(Format("P%d", c), Format("k%d", i), -1), i);
    }
}

TEST(KeyStore, InstalledStoreIsUsed) {
    TMemoryKeyStore fake;
    SetKeyStore(&fake);
    KeyStore().WriteInteger("Settings", "g_UpdateInterval", 5);
    EXPECT_EQ(KeyStore().ReadInteger("SETTINGS", "g_updateinterval", 0), 5);
    EXPECT_EQ(KeyStore().ReadInteger("Settings", "g_LastCheck", -1), -1);
    // The fake lives on this test's stack, so it must be uninstalled before the test returns.
    SetKeyStore(nullptr);
    EXPECT_NE(&KeyStore(), &fake);
}

// A store that cannot be made or written (its folder cannot be made) keeps
// what was written for its reads, says so once, and raises nothing.
TEST(FileKeyStore, UnwritableStoreKeepsValuesInMemory) {
    TempFolder dir;
    // A plain file in the folder's place makes the creation fail even for root, whom permission
    // bits would not stop.
    SaveFileAtomically(dir / "blocked", "a file where the folder should be");
    TFileKeyStore store(dir / "blocked/Norvane 16/keystore.ini");
    CaptureLog log("nv.settings=warning");
    EXPECT_NO_THROW(store.Open());  // at start: the program goes on
    EXPECT_NO_THROW(store.WriteString("Update", "LastCheck", "2026-12-16"));
    EXPECT_NO_THROW(store.WriteInteger("", "ActiveLanguage", 3));
    EXPECT_EQ(store.ReadString("update", "lastcheck", ""), "2026-12-16");
    EXPECT_EQ(store.ReadInteger("", "ActiveLanguage", 0), 3);
    EXPECT_EQ(store.UnsavedCount(), 2u);
    size_t reports = 0;
    // Each search starts one character past the last hit. Open and both writes could each have
    // reported, yet one line is expected.
    for (size_t at = 0; (at = log.Text().find("kept in memory", at)) != std::string::npos; ++at) ++reports;
    EXPECT_EQ(reports, 1u) << log.Text();

    // Once the folder can be made, the next write takes what was kept along.
    ::unlink((dir / "blocked").c_str());
    store.WriteString("Update", "Channel", "stable");
    EXPECT_EQ(store.UnsavedCount(), 0u);
    TMemIniFile file(dir / "blocked/Norvane 16/keystore.ini");
    EXPECT_EQ(file.ReadString("Update", "LastCheck", ""), "2026-12-16");
    EXPECT_EQ(file.ReadString("", "ActiveLanguage", ""), "3");
    EXPECT_EQ(file.ReadString("Update", "Channel", ""), "stable");
}
