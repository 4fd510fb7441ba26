// Dated backups to a local folder and an FTP server started on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>

#include "LocalServers.h"
#include "StorageTestEnv.h"
#include "base/DateTime.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "locations/BackupDatabase.h"
#include "locations/InternetTransfers.h"

using namespace nv;
namespace fs = std::filesystem;

namespace {

// The order of directory_iterator is unspecified; sorting lets a test compare the whole folder
// with a fixed list.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The folder is dropped, and month, day and time are padded to two digits, so backups of one
// database sort by date.
TEST(BackupDatabase, NamesCarryTheSecond) {
    EXPECT_EQ(BackupFileName("/data/Private.pswd", EncodeDateTime(2024, 3, 5, 14, 7, 9)), "2024-03-05_14-07-09_Private.pswd");
}

// The storage module is there: the backup asks it for the right to save.
class BackupDatabaseTest : public StorageTest {
protected:
    // The clock is frozen, so the names can be predicted and two backups in one test fall into the
    // same second. The int64_t is needed because 1709647629 * 1000 does not fit into 32 bits.
    void SetUp() override {
        StorageTest::SetUp();
        Start();
        SettingsContainer = &Settings;
        nvtest::WriteFile(Source, "database bytes");
        fs::create_directories(Folder);
        SetNowOverride(int64_t{1709647629} * 1000);  // 5 March 2024 14:07:09 UTC
    }
    // The clock override and the settings pointer are global. The pointer leads to a member of
    // this fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override {
        SetNowOverride(std::nullopt);
        SettingsContainer = nullptr;
        StorageTest::TearDown();
    }
    // Adds a server entry for the running FTP server, with the port it reports, and names the same
    // entry's URL as the database's backup server. The caller still has to set BackupLocation.
    void AddFtpProfile(const nvtest::TFtpServer& ftp) {
        TServerItem* p = Settings.Servers.Add();
        p->SetHost("127.0.0.1");
        p->Port = std::to_string(ftp.Port());
        p->Path = ftp.RemoteFolder();
        p->UserName = "anonymous";
        p->Passive = true;
        Db.BackupDisplayName = p->CombineURL("");
    }

    TSettingsContainer Settings;
    nvtest::TTempFolder Files;
    // Source and Folder are built from Files, so Files has to stay declared above them: members
    // are initialized in that order.
    std::string Source = Files / "Private.pswd";
    std::string Folder = Files / "backups";
    TPassFile Db;
};

// The name goes in as the path of the database and comes back as the file name of the backup,
// which is why it is set to Source again before each call. The second backup meets a taken name in
// the same second and gets "_2" after the time.
TEST_F(BackupDatabaseTest, LocalFolderBackupsNeverReplaceEachOther) {
    Db.BackupLocation = flLocal;
    Db.BackupPath = Folder;
    std::string result, name = Source;
    ASSERT_TRUE(CreateDatabaseBackup(Db, result, name, true)) << result;
    EXPECT_EQ(name, "2024-03-05_14-07-09_Private.pswd");
    EXPECT_GT(Db.LastBackup, 0.0);
    EXPECT_EQ(result, "\r\n" + Folder);
    name = Source;
    ASSERT_TRUE(CreateDatabaseBackup(Db, result, name, true)) << result;
    // "_2_" sorts before "_P", so the second backup comes first in the list.
    EXPECT_EQ(Names(Folder), (std::vector<std::string>{"2024-03-05_14-07-09_2_Private.pswd", "2024-03-05_14-07-09_Private.pswd"}));
    EXPECT_EQ(nvtest::ReadFile(Folder + "/" + name), "database bytes");
}

TEST_F(BackupDatabaseTest, NoUsableTargetFailsAndKeepsLastBackup) {
    const struct {
        TFileLocation Location;
        const char* Path;
        const char* Server;
    } cases[] = {{flLocal, "", ""}, {flInternet, "/some/folder", ""}, {flUSB, "", ""}, {flDropbox, "/x", "ftp://h/"}};
    for (const auto& c : cases) {
        Db.BackupLocation = c.Location;
        Db.BackupPath = c.Path;
        Db.BackupDisplayName = c.Server;
        // Reset for each row, so the check below speaks for this row alone.
        Db.LastBackup = 0;
        std::string result, name = Source;
        EXPECT_FALSE(CreateDatabaseBackup(Db, result, name, true)) << c.Location;
        EXPECT_FALSE(result.empty());
        EXPECT_EQ(Db.LastBackup, 0.0);
    }
}

// With both a server and a folder set, the two copies are made independently: the upload succeeds
// though the folder is missing. One failed copy is enough for a false result and an unchanged
// LastBackup. The result text carries both reports, the server's first.
TEST_F(BackupDatabaseTest, ServerAndFolderBothReportedAndAFailedCopyFails) {
    nvtest::TFtpServer ftp;
    AddFtpProfile(ftp);
    Db.BackupLocation = flUSB;
    Db.BackupPath = Files / "missing/folder";
    // The server's lock file is another computer's: a backup neither checks nor replaces it.
    nvtest::WriteFile(ftp.DataFolder() + "/2024-03-05_14-07-09_Private.flg", "other", 0666);
    std::string result, name = Source;
    EXPECT_FALSE(CreateDatabaseBackup(Db, result, name, true));
    // The name is filled in even though the call as a whole failed, so the uploaded copy can be
    // found by it.
    EXPECT_EQ(nvtest::ReadFile(ftp.DataFolder() + "/" + name), "database bytes");
    EXPECT_EQ(nvtest::ReadFile(ftp.DataFolder() + "/2024-03-05_14-07-09_Private.flg"), "other");
    EXPECT_EQ(Db.LastBackup, 0.0);
    EXPECT_EQ(result.rfind(Db.BackupDisplayName, 0), 0u) << result;
    EXPECT_NE(result.find("without encryption"), std::string::npos) << "plain FTP is warned about";
    EXPECT_NE(result.find("No such file"), std::string::npos) << result;

    // Only the folder changes, to one that exists; now both copies succeed and LastBackup is set.
    Db.BackupPath = Folder;
    name = Source;
    ASSERT_TRUE(CreateDatabaseBackup(Db, result, name, true)) << result;
    EXPECT_GT(Db.LastBackup, 0.0);
    EXPECT_TRUE(nvtest::FileExists(Folder + "/" + name));
}

// An https address is no target for an upload, so the backup fails. Names under ".invalid" are
// reserved and never resolve, so no real server can answer.
TEST_F(BackupDatabaseTest, ServerWithoutUploadFails) {
    Db.BackupLocation = flInternet;
    Db.BackupDisplayName = "https://example.invalid/backups/";
    std::string result, name = Source;
    EXPECT_FALSE(CreateDatabaseBackup(Db, result, name, true));
    EXPECT_EQ(Db.LastBackup, 0.0);
}

}  // namespace
