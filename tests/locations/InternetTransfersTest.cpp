// Internet databases through a local copy with the lock file beside them,
// against FTP and SFTP servers the tests start on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "LocalServers.h"
#include "base/DateTime.h"
#include "database/settings/ProgramSettings.h"
#include "gui/MainWindowServices.h"
#include "locations/InternetTransfers.h"

using namespace nv;
using nvtest::ReadFile;
using nvtest::WriteFile;

namespace {

// The identity LocalIdentity reports, so a lock file the transfers write should match it; kOther
// plays a second computer. The two differ in both fields, so a match cannot come from a shared
// part.
const TLockIdentity kMe{"192.168.7.1", "00C0FFEE"};
const TLockIdentity kOther{"10.1.1.9 / 10.2.2.9", "DEADBEEF"};

struct TFakePrompts : IInternetPrompts {
    // Both defaults are the refusing answers: a test that expects a take-over or an overwrite has
    // to say so itself.
    TForeignLock OnOpen = flReadOnly;
    bool OnUpload = false;
    // Questions in the order they came. Tests compare the whole vector, so a question asked twice
    // fails just as a missing one does.
    std::vector<std::string> Asked;  // "open IP" / "upload IP"
    TForeignLock ForeignLockOnOpen(const std::string& ip) override {
        Asked.push_back("open " + ip);
        return OnOpen;
    }
    bool ForeignLockOnUpload(const std::string& ip) override {
        Asked.push_back("upload " + ip);
        return OnUpload;
    }
    bool HostKeyChanged(const std::string&) override { return false; }
    TLockIdentity LocalIdentity() override { return kMe; }
};

struct TServerCase {
    const char* Name;
    bool Sftp;
};
// GoogleTest finds this through the argument's namespace and prints the server's name in failures
// instead of the struct's raw bytes.
void PrintTo(const TServerCase& c, std::ostream* os) { *os << c.Name; }

class InternetDatabases : public ::testing::TestWithParam<TServerCase> {
protected:
    void SetUp() override {
        // The globals point into this fixture, so TearDown must clear them before the members are
        // destroyed.
        SettingsContainer = &Settings;
        SetInternetPrompts(&Prompts);
        TServerItem* p = Settings.Servers.Add();
        p->SetHost("127.0.0.1");
        if (GetParam().Sftp) {
            // Kept under its own type until the user name and client key are read, because Server
            // holds it as a plain TLocalServer afterwards.
            auto sftp = std::make_unique<nvtest::TSftpServer>();
            p->ServerType = stSFTP;
            p->UserName = sftp->UserName;
            p->Authentication = 2;
            p->PrivateKey = sftp->ClientKey;
            Server = std::move(sftp);
        } else {
            Server = std::make_unique<nvtest::TFtpServer>();
            p->ServerType = stFTP;
            p->UserName = "anonymous";
            p->Passive = true;
        }
        p->Port = std::to_string(Server->Port());
        p->Path = Server->RemoteFolder();
        // Comes after type, host, port and path are set, since the address is composed from the
        // profile.
        Address = p->CombineURL("team.pswe");
        // The server's files as seen directly on disk, so the checks do not pass through the
        // transfers under test. The lock file takes the database's name with .flg.
        Remote = Server->DataFolder() + "/team.pswe";
        RemoteLock = Server->DataFolder() + "/team.flg";
        Local = Dir / "team.pswe";
        // The anonymous FTP user may replace what the test put there.
        WriteFile(Remote, "server version", 0666);
    }
    void TearDown() override {
        SetInternetPrompts(nullptr);
        SettingsContainer = nullptr;
    }

    // The read-only flag goes in as the wish and comes back as the outcome, hence the local
    // variable; without readOnlyOut the outcome is dropped.
    bool Open(bool readOnlyIn, bool* readOnlyOut = nullptr) {
        bool readOnly = readOnlyIn;
        std::string error;
        const bool ok = DownloadInternetFile(Address, Local, error, true, readOnly);
        EXPECT_TRUE(ok) << error;
        if (readOnlyOut) *readOnlyOut = readOnly;
        return ok;
    }
    TLockFileInfo ServerLock() { return ParseLockFile(ReadFile(RemoteLock)); }

    TSettingsContainer Settings;
    TFakePrompts Prompts;
    std::unique_ptr<nvtest::TLocalServer> Server;
    nvtest::TTempFolder Dir;
    std::string Address, Remote, RemoteLock, Local;
};

TEST_P(InternetDatabases, OpeningWritesTheLockFileOnceAndAgainWithoutWarning) {
    ASSERT_TRUE(Open(false));
    EXPECT_EQ(ReadFile(Local), "server version");
    ASSERT_TRUE(nvtest::FileExists(RemoteLock));
    EXPECT_TRUE(IsOwnLockFile(ServerLock(), kMe));
    // Compares the bytes and not just the owner: a lock file rewritten with a later time would
    // still belong to this computer.
    const std::string first = ReadFile(RemoteLock);
    ASSERT_TRUE(Open(false));
    EXPECT_TRUE(Prompts.Asked.empty());
    EXPECT_EQ(ReadFile(RemoteLock), first) << "this computer's lock file stays unchanged";
}

TEST_P(InternetDatabases, ReadOnlyOpeningTouchesNoLockFile) {
    ASSERT_TRUE(Open(true));
    EXPECT_FALSE(nvtest::FileExists(RemoteLock));
}

TEST_P(InternetDatabases, AnotherComputersLockFileWarnsAndOffersReadOnly) {
    const struct {
        IInternetPrompts::TForeignLock Answer;
        bool ReadOnly;
        bool MineAfter;
    } cases[] = {{IInternetPrompts::flReadOnly, true, false}, {IInternetPrompts::flTakeOver, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ReadOnly);
        Prompts.Asked.clear();
        Prompts.OnOpen = c.Answer;
        // Put back in each round, since taking over replaces the file. With flReadOnly the flag
        // turns true and the foreign lock stays; with flTakeOver the flag stays false and the lock
        // becomes kMe's.
        WriteFile(RemoteLock, BuildLockFile(kOther, Now()), 0666);
        bool readOnly = false;
        ASSERT_TRUE(Open(false, &readOnly));
        EXPECT_EQ(readOnly, c.ReadOnly);
        EXPECT_EQ(Prompts.Asked, std::vector<std::string>{"open " + kOther.IP});
        EXPECT_EQ(IsOwnLockFile(ServerLock(), kMe), c.MineAfter);
        EXPECT_EQ(IsOwnLockFile(ServerLock(), kOther), !c.MineAfter);
    }
}

TEST_P(InternetDatabases, SavingOverAnotherComputersLockFileAsks) {
    WriteFile(Local, "changed here");
    WriteFile(RemoteLock, BuildLockFile(kOther, Now()), 0666);
    std::string error = "untouched";
    Prompts.OnUpload = false;
    // A refusal must leave both remote files as they were, the database and the other computer's
    // lock.
    EXPECT_FALSE(UploadInternetFile(Address, Local, error, true));
    EXPECT_EQ(ReadFile(Remote), "server version");
    EXPECT_TRUE(IsOwnLockFile(ServerLock(), kOther));

    Prompts.OnUpload = true;
    ASSERT_TRUE(UploadInternetFile(Address, Local, error, true)) << error;
    EXPECT_EQ(ReadFile(Remote), "changed here");
    EXPECT_TRUE(IsOwnLockFile(ServerLock(), kMe));
    // One question per attempt, the refused one included. The extra parentheses keep the comma in
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(Prompts.Asked, (std::vector<std::string>{"upload " + kOther.IP, "upload " + kOther.IP}));
}

TEST_P(InternetDatabases, BackupUploadLeavesTheLockFileAlone) {
    WriteFile(Local, "backup");
    WriteFile(RemoteLock, BuildLockFile(kOther, Now()), 0666);
    std::string error;
    // The last argument turns the lock handling off. Prompts.OnUpload is still false here, so a
    // question would have made the upload fail.
    ASSERT_TRUE(UploadInternetFile(Address, Local, error, true, false)) << error;
    EXPECT_EQ(ReadFile(Remote), "backup");
    EXPECT_TRUE(Prompts.Asked.empty());
    EXPECT_TRUE(IsOwnLockFile(ServerLock(), kOther));
}

TEST_P(InternetDatabases, RoundTripAndReleaseRemovesTheLockFile) {
    ASSERT_TRUE(Open(false));
    WriteFile(Local, "edited");
    std::string error;
    ASSERT_TRUE(UploadInternetFile(Address, Local, error, true)) << error;
    // Without this the last content check would pass even if the second opening fetched nothing,
    // as the local file would already hold "edited".
    WriteFile(Local, "stale");
    ASSERT_TRUE(Open(false));
    EXPECT_EQ(ReadFile(Local), "edited");
    ASSERT_TRUE(DeleteInternetLockFile(Address));
    EXPECT_FALSE(nvtest::FileExists(RemoteLock));
}

TEST_P(InternetDatabases, ListingShowsFilesOnly) {
    WriteFile(Server->DataFolder() + "/other.pswd", "x");
    std::filesystem::create_directory(Server->DataFolder() + "/folder");
    TRemoteItems list;
    std::string error;
    ASSERT_TRUE(ListDirOnServer(*Settings.Servers[0], list, error, true)) << error;
    std::vector<std::string> names;
    for (const TRemoteItem& i : list) names.push_back(i.Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.pswd", "team.pswe"}));
}

// Runs the TEST_P cases once per server. The names become part of the test names, so they must be
// unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, InternetDatabases, ::testing::Values(TServerCase{"FTP", false}, TServerCase{"SFTP", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InternetAddresses, DispatchByScheme) {
    TSettingsContainer settings;
    // A container without servers, so the FTP address further down finds no profile.
    SettingsContainer = &settings;
    nvtest::TTempFolder dir;
    WriteFile(dir / "db.pswe", "local");
    std::string error = "untouched";
    // An http or file address is turned down without an attempt, and the error text stays as the
    // caller set it.
    EXPECT_FALSE(UploadInternetFile("http://127.0.0.1/db.pswe", dir / "db.pswe", error, true));
    EXPECT_FALSE(UploadInternetFile("file:///db.pswe", dir / "db.pswe", error, true));
    EXPECT_EQ(error, "untouched");
    bool readOnly = false;
    // No profile for the address: false with an empty error text.
    EXPECT_FALSE(DownloadInternetFile("FTP://nowhere.example/db.pswe", dir / "db.pswe", error, true, readOnly));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(ReadFile(dir / "db.pswe"), "local");
    // The container lives on the stack; the global must not outlast it.
    SettingsContainer = nullptr;
}

}  // namespace
