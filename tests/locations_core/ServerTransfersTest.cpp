// Transfers against real servers on 127.0.0.1, one table row per protocol.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "LocalServers.h"
#include "locations/core/TransferSession.h"

using namespace nv;
using namespace nvtest;
namespace fs = std::filesystem;

namespace {

enum TKind { kFtp, kFtpes, kFtps, kSftp, kDav, kDavs };

struct TProtocolCase {
    const char* Name;
    TKind Kind;
};

// GoogleTest finds this overload through the argument's namespace and prints the protocol's name
// for a failing row instead of the raw bytes of the struct.
void PrintTo(const TProtocolCase& c, std::ostream* os) { *os << c.Name; }

const TProtocolCase kProtocols[] = {
    {"FTP", kFtp}, {"FTPES", kFtpes}, {"FTPS", kFtps}, {"SFTP", kSftp}, {"WebDAV", kDav}, {"WebDAVs", kDavs},
};

// Starts a fresh server of the row's protocol for each test and fills the profile to match it, so
// the test bodies stay free of protocol differences.
class ServerTransfers : public ::testing::TestWithParam<TProtocolCase> {
protected:
    void SetUp() override {
        Profile.SetHost("127.0.0.1");
        switch (GetParam().Kind) {
            case kFtp:
            case kFtpes:
            case kFtps: {
                // The number passed to the server and the ServerType set below have to name the
                // same variant: 0 goes with stFTP, 1 with stFTPES and 2 with stFTPS.
                auto ftp = std::make_unique<TFtpServer>(GetParam().Kind == kFtp ? 0 : GetParam().Kind == kFtpes ? 1 : 2);
                // Read before the move into Server below, which leaves ftp null; Server's base
                // type is all that remains afterwards.
                Options.CAFile = ftp->CAFile;
                Profile.ServerType = GetParam().Kind == kFtp ? stFTP : GetParam().Kind == kFtpes ? stFTPES : stFTPS;
                Profile.UserName = "anonymous";
                Profile.Passive = true;
                Server = std::move(ftp);
                break;
            }
            case kSftp: {
                auto sftp = std::make_unique<TSftpServer>();
                Profile.ServerType = stSFTP;
                Profile.UserName = sftp->UserName;
                Profile.Authentication = 2;
                Profile.PrivateKey = sftp->ClientKey;
                Server = std::move(sftp);
                break;
            }
            case kDav:
            case kDavs: {
                auto dav = std::make_unique<TWebDavServer>(GetParam().Kind == kDavs);
                Options.CAFile = dav->CAFile;
                Profile.ServerType = GetParam().Kind == kDav ? stWebDAV : stWebDAVs;
                Profile.UserName = TWebDavServer::kUser;
                Profile.SetPassword2(TWebDavServer::kPassword);
                Server = std::move(dav);
                break;
            }
        }
        // Comes after the switch because the port and the folder are known only from the server
        // that was just started.
        Profile.Port = std::to_string(Server->Port());
        Profile.Path = Server->RemoteFolder();
    }

    // The result points into the given list, so it must not be used after that list is filled
    // again.
    const TRemoteItem* Find(const TRemoteItems& items, const std::string& name) {
        for (const TRemoteItem& i : items)
            if (i.Name == name) return &i;
        return nullptr;
    }

    // Files of the local folder other than the given one (left-over temporary files).
    std::vector<std::string> Others(const std::string& keep) {
        // Compares full paths but returns bare file names. An empty result means a transfer left
        // nothing beside the kept file.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(Local.Path()))
            if (e.path().string() != keep) out.push_back(e.path().filename().string());
        return out;
    }

    std::unique_ptr<TLocalServer> Server;
    TServerItem Profile;
    TTransferOptions Options;
    TTempFolder Local;
};

TEST_P(ServerTransfers, UploadListDownloadReplaceDelete) {
    TTransferSession session(Profile, Options);
    // Blanks and a non-ASCII letter make every protocol carry a name that needs encoding or
    // quoting somewhere on its way.
    const std::string name = "my db é.pswe";
    WriteFile(Local / "up", "first version");
    ASSERT_TRUE(session.Upload(Local / "up", name)) << session.LastError();
    // Reads the server's folder on disk directly, so the upload is checked without relying on the
    // session's own listing or download.
    EXPECT_EQ(ReadFile(Server->DataFolder() + "/" + name), "first version");

    ASSERT_TRUE(session.MakeDir("sub folder")) << session.LastError();
    TRemoteItems items;
    ASSERT_TRUE(session.List(items)) << session.LastError();
    const TRemoteItem* file = Find(items, name);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->IsFolder);
    // "first version" is 5 + 1 + 7 = 13 bytes.
    EXPECT_EQ(file->Size, 13);
    EXPECT_GT(file->Modified, 40000.0);
    const TRemoteItem* folder = Find(items, "sub folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsFolder);
    EXPECT_EQ(items.size(), 2u) << "the listed folder itself is not an entry";

    WriteFile(Local / "up", "second, longer version");
    ASSERT_TRUE(session.Upload(Local / "up", name)) << session.LastError();
    // The target already exists with other content, so this download also proves that a local file
    // is replaced and not appended to.
    WriteFile(Local / "down", "old local copy");
    ASSERT_TRUE(session.Download(name, Local / "down")) << session.LastError();
    EXPECT_EQ(ReadFile(Local / "down"), "second, longer version");

    ASSERT_TRUE(session.Delete(name)) << session.LastError();
    ASSERT_TRUE(session.Delete("sub folder", true)) << session.LastError();
    // items still holds the two entries of the first listing, so the check below passes only if
    // List replaces the old content. file and folder point into it and are not used from here on.
    ASSERT_TRUE(session.List(items)) << session.LastError();
    EXPECT_TRUE(items.empty());
}

TEST_P(ServerTransfers, MissingFileFailsAndKeepsTheLocalCopy) {
    TTransferSession session(Profile, Options);
    WriteFile(Local / "db.pswe", "local copy");
    // The target exists beforehand: a failed download must leave its content alone and no partial
    // file next to it.
    EXPECT_FALSE(session.Download("not there.pswe", Local / "db.pswe"));
    EXPECT_FALSE(session.LastError().empty());
    EXPECT_EQ(ReadFile(Local / "db.pswe"), "local copy");
    EXPECT_TRUE(Others(Local / "db.pswe").empty());
    EXPECT_FALSE(session.Delete("not there.pswe"));
}

TEST_P(ServerTransfers, CancelledDownloadKeepsTheLocalCopy) {
    // 4 << 20 is 4 MiB, placed straight in the server's folder so that no upload is needed first.
    WriteFile(Server->DataFolder() + "/big.pswe", std::string(4 << 20, 'x'));
    WriteFile(Local / "db.pswe", "local copy");
    TTransferSession session(Profile, Options);
    int calls = 0;
    // Returning false cancels. The comma expression yields done == 0, so the transfer goes on
    // while nothing has arrived and stops at the first report with bytes in it.
    session.SetProgress([&](int64_t done, int64_t) { return ++calls, done == 0; });
    EXPECT_FALSE(session.Download("big.pswe", Local / "db.pswe"));
    EXPECT_TRUE(session.Cancelled());
    EXPECT_EQ(ReadFile(Local / "db.pswe"), "local copy");
    EXPECT_TRUE(Others(Local / "db.pswe").empty());
}

TEST_P(ServerTransfers, CancelFromAnotherThreadEndsAnUpload) {
    WriteFile(Local / "big", std::string(4 << 20, 'y'));
    TTransferSession session(Profile, Options);
    // Orders the two threads: the callback sets it once bytes have moved, and only then does the
    // other thread cancel. It is atomic because both threads use it.
    std::atomic<bool> started{false};
    // The transfer waits at its first bytes until the other thread has cancelled.
    session.SetProgress([&](int64_t done, int64_t) {
        // Holding the transfer here keeps the upload from finishing before the cancel arrives.
        if (done > 0) {
            started = true;
            while (!session.Cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Always true, so it must be Cancel that ends the upload and not the callback's answer.
        return true;
    });
    std::thread canceller([&] {
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        session.Cancel();
    });
    const bool ok = session.Upload(Local / "big", "big.pswe");
    // Joined before the checks, since the thread refers to session and started, which live on this
    // stack frame.
    canceller.join();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(session.Cancelled());
}

// The protocol name becomes the end of the test's name, such as SFTP. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Protocols, ServerTransfers, ::testing::ValuesIn(kProtocols),
                         [](const auto& info) { return std::string(info.param.Name); });

// One server and one profile serve the whole test, while sessions come and go. A fingerprint that
// one session stores in the profile is what the next one compares with.
class SftpHostKey : public ::testing::Test {
protected:
    void SetUp() override {
        Profile.ServerType = stSFTP;
        Profile.SetHost("127.0.0.1");
        Profile.Port = std::to_string(Server.Port());
        Profile.Path = Server.RemoteFolder();
        Profile.UserName = Server.UserName;
        Profile.Authentication = 2;
        Profile.PrivateKey = Server.ClientKey;
    }
    TSftpServer Server;
    TServerItem Profile;
};

TEST_F(SftpHostKey, FirstKeyIsStoredAndAChangedOneIsRefusedUnlessAccepted) {
    TRemoteItems items;
    {
        // The block ends this session, so the later ones have to check the host key afresh.
        TTransferSession session(Profile);
        ASSERT_TRUE(session.List(items)) << session.LastError();
    }
    const std::string first = Server.HostFingerprint();
    EXPECT_EQ(Profile.HostFingerprint, first);

    Server.ChangeHostKey();
    const std::string second = Server.HostFingerprint();
    // Without a different key, the refusals below would prove nothing.
    ASSERT_NE(first, second);
    std::string askedStored, askedOffered;
    {
        TTransferSession session(Profile);
        // The callback gets the stored and the offered fingerprint, and its result decides: false
        // refuses the connection. The copies are compared after the session is gone.
        session.SetHostKeyChanged([&](const std::string&, const std::string& stored, const std::string& offered) {
            askedStored = stored;
            askedOffered = offered;
            return false;
        });
        EXPECT_FALSE(session.List(items));
        EXPECT_FALSE(session.LastError().empty());
    }
    EXPECT_EQ(askedStored, first);
    EXPECT_EQ(askedOffered, second);
    // A refused key must not overwrite the stored one, or the next session would accept it without
    // asking.
    EXPECT_EQ(Profile.HostFingerprint, first);
    {
        TTransferSession session(Profile);  // nobody to ask: refused
        EXPECT_FALSE(session.List(items));
    }
    {
        TTransferSession session(Profile);
        // Accepting lets the listing go through and also stores the new fingerprint, as the last
        // check shows.
        session.SetHostKeyChanged([](const std::string&, const std::string&, const std::string&) { return true; });
        EXPECT_TRUE(session.List(items)) << session.LastError();
    }
    EXPECT_EQ(Profile.HostFingerprint, second);
}

// Leaves Path to the tests, since each of them needs a different folder.
class WebDav : public ::testing::Test {
protected:
    void SetUp() override {
        Profile.ServerType = stWebDAV;
        Profile.SetHost("127.0.0.1");
        Profile.Port = std::to_string(Server.Port());
        Profile.UserName = TWebDavServer::kUser;
        Profile.SetPassword2(TWebDavServer::kPassword);
    }
    TWebDavServer Server;
    TServerItem Profile;
};

TEST_F(WebDav, ForceFolderCreatesEveryMissingLevel) {
    // Doubled slashes and a blank must be normalised: the expected result is folder "b c" inside
    // "a" in the server's data folder, with no empty levels.
    Profile.Path = "//dav//a/b c//";
    TTransferSession session(Profile);
    ASSERT_TRUE(session.ForceFolder()) << session.LastError();
    EXPECT_TRUE(fs::is_directory(Server.DataFolder() + "/a/b c"));
    TRemoteItems items;
    ASSERT_TRUE(session.List(items)) << session.LastError();
    EXPECT_TRUE(items.empty());
    ASSERT_TRUE(session.ForceFolder()) << "existing folders are walked, not created again";
}

TEST_F(WebDav, WrongPasswordAndErrorAnswersFail) {
    Profile.Path = "/dav/";
    Profile.SetPassword2("p a:ss");  // the stored password without its blanks
    TTransferSession session(Profile);
    TRemoteItems items;
    EXPECT_FALSE(session.List(items));
    EXPECT_EQ(session.LastStatus(), 401);
    EXPECT_NE(session.LastError().find("401"), std::string::npos) << session.LastError();

    Profile.SetPassword2(TWebDavServer::kPassword);
    Profile.Path = "/dav/nowhere/";
    // A second session with the correct password: the login has to succeed for the answer to be
    // 404 instead of the 401 above.
    TTransferSession other(Profile);
    EXPECT_FALSE(other.List(items));
    EXPECT_EQ(other.LastStatus(), 404);
}

// Needs no server, so it stands outside the protocol table. With nothing listening on port 1 the
// connection is refused, which must give a failed call with a message.
TEST(ServerTransfersOffline, UnreachableServerFails) {
    TServerItem profile;
    profile.ServerType = stFTP;
    profile.SetHost("127.0.0.1");
    profile.Port = "1";
    TTransferSession session(profile);
    TRemoteItems items;
    EXPECT_FALSE(session.List(items));
    EXPECT_FALSE(session.LastError().empty());
}

}  // namespace
