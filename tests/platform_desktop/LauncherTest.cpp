/*
 * Checks how a stored remote session becomes a started client program, and which way its password
 * travels. The first tests call the request builders and compare arguments and secrets without
 * starting anything. The next ones launch through fakes that record started programs, activated
 * windows and typed input. The last group starts real processes: shell scripts named like the
 * clients, found through PATH, write down what they received, and the tests wait for that record
 * before comparing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform_desktop/RemoteLaunch.h"
#include "platform_desktop/fake/FakeInputService.h"
#include "platform_desktop/fake/FakeProcessLauncher.h"
#include "platform_desktop/fake/FakeWindowService.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The meaning of fields depends on the client. PuTTY takes protocol code, key file, key password
// and port in that order; TeamViewer takes its mode from the first.
TRemoteSession Session(std::string url, std::string user, std::string password, std::vector<std::string> fields = {},
                       std::string params = {}) {
    TRemoteSession s;
    s.URL = std::move(url);
    s.UserName = std::move(user);
    s.Password = std::move(password);
    s.Fields = std::move(fields);
    s.ParamStr = std::move(params);
    return s;
}

// Passed to the PuTTY builder as its file check, so the cases decide which key exists without
// touching the disk.
bool KeyExists(const std::string& path) {
    return path == "/keys/id.ppk";
}

TEST(SplitParameters, WordsAndQuotes) {
    EXPECT_THAT(SplitParameters(""), ElementsAre());
    EXPECT_THAT(SplitParameters("  /f   /size:1024x768 "), ElementsAre("/f", "/size:1024x768"));
    // Quotes may open in the middle of a word and are removed, while a doubled quote inside them
    // stands for one quote character. No shell is involved, so ;rm and $HOME stay plain text.
    EXPECT_THAT(SplitParameters(R"(/drive:home,"/home/me/My Files" "a ""b""" ;rm -rf $HOME)"),
                ElementsAre("/drive:home,/home/me/My Files", R"(a "b")", ";rm", "-rf", "$HOME"));
    // An empty pair of quotes still counts as an argument, unlike a run of spaces.
    EXPECT_THAT(SplitParameters(R"("" x)"), ElementsAre("", "x"));
}

TEST(PuttyProtocolText, Codes) {
    // Empty or non-numeric codes fall back to ssh like 0, but a number outside 0 to 3 gives an
    // empty name.
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"", "ssh"},     {"0", "ssh"}, {"x", "ssh"}, {"1", "telnet"},
                 {"2", "rlogin"}, {"3", "raw"}, {"4", ""},    {"-1", ""}};
    for (auto c : cases) EXPECT_EQ(PuttyProtocolText(c.code), c.name) << c.code;
}

TEST(RemoteDesktopRequest, PasswordGoesToStandardInput) {
    TLaunchRequest r = BuildRDPRequest(Session("rdp.example", "CORP\\ann", "pa ss", {}, "/f /sound"));
    EXPECT_EQ(r.Program, "xfreerdp");
    // The session's own parameters come first, and CORP\ann is split at the backslash into user
    // and domain. The password shows up only as a switch that tells the client to read it from
    // standard input.
    EXPECT_THAT(r.Args, ElementsAre("/f", "/sound", "/u:ann", "/d:CORP", "/from-stdin:force", "/v:rdp.example"));
    EXPECT_TRUE(r.FeedStdin);
    EXPECT_EQ(r.StdinSecret, "pa ss\n");

    r = BuildRDPRequest(Session("10.0.0.5", "ann", "pw"));
    // Without a domain the /d: switch is still passed, with nothing after it.
    EXPECT_THAT(r.Args, ElementsAre("/u:ann", "/d:", "/from-stdin:force", "/v:10.0.0.5"));
    r = BuildRDPRequest(Session("10.0.0.5", "", ""));
    EXPECT_THAT(r.Args, ElementsAre("/v:10.0.0.5"));
    EXPECT_FALSE(r.FeedStdin);
}

TEST(PuTTYRequest, WhichSecretGoesToTheFile) {
    const struct {
        std::vector<std::string> fields;
        std::string password;
        std::vector<std::string> args;
        std::string secret;
    } cases[] = {
        // telnet: no password option; it is typed into the window instead
        {{"1"}, "s3cr3t", {"-telnet", "host", "-l", "me"}, ""},
        // ssh with a key file that does not exist: the entry password
        {{"0", "/keys/none.ppk", "k3yp4ss", "2222"},
         "s3cr3t",
         {"-ssh", "host", "-l", "me", "-P", "2222", "-pwfile", ""},
         "s3cr3t\n"},
        // ssh with an existing key and a key password: only the key password
        {{"", "/keys/id.ppk", "k3yp4ss"},
         "s3cr3t",
         {"-ssh", "host", "-l", "me", "-i", "/keys/id.ppk", "-pwfile", ""},
         "k3yp4ss\n"},
        // existing key without key password: the entry password
        {{"0", "/keys/id.ppk", ""},
         "s3cr3t",
         {"-ssh", "host", "-l", "me", "-i", "/keys/id.ppk", "-pwfile", ""},
         "s3cr3t\n"},
        // rlogin with a key password: neither goes on
        {{"2", "/keys/id.ppk", "k3yp4ss"}, "s3cr3t", {"-rlogin", "host", "-l", "me", "-i", "/keys/id.ppk"}, ""},
        // no password at all
        {{"0"}, "", {"-ssh", "host", "-l", "me"}, ""},
    };
    for (const auto& c : cases) {
        TLaunchRequest r = BuildPuTTYRequest(Session("host", "me", c.password, c.fields), KeyExists);
        EXPECT_EQ(r.Program, "putty");
        EXPECT_EQ(r.Args, c.args) << c.fields[0];
        EXPECT_EQ(r.FileSecret, c.secret) << c.fields[0];
        // The empty argument after -pwfile is a slot for the file path, and SecretFileArg is its
        // index. The second case has 8 arguments, so the slot is 7; without a secret it is -1.
        EXPECT_EQ(r.SecretFileArg, c.secret.empty() ? -1 : static_cast<int>(c.args.size()) - 1);
        // Other processes can read a command line, so neither password may appear in any argument,
        // even as part of a longer one.
        for (const std::string& a : r.Args) {
            EXPECT_THAT(a, Not(HasSubstr("s3cr3t")));
            EXPECT_THAT(a, Not(HasSubstr("k3yp4ss")));
        }
    }
    TLaunchRequest r = BuildPuTTYRequest(Session("host", "me", "pw", {"0"}, "-X -A"), KeyExists);
    // Extra parameters go after the password file, so the slot is at index 5 here and no longer
    // last.
    EXPECT_THAT(r.Args, ElementsAre("-ssh", "host", "-l", "me", "-pwfile", "", "-X", "-A"));
}

TEST(TeamViewerRequest, PartnerAndMode) {
    // Only modes 1 and 2 add -m; an empty or unknown mode starts a plain session. The entry
    // password is left out of the arguments, the file secret and standard input.
    const struct {
        const char* mode;
        std::vector<std::string> args;
    } cases[] = {{"0", {"-i", "123456789"}},
                 {"", {"-i", "123456789"}},
                 {"1", {"-i", "123456789", "-m", "fileTransfer"}},
                 {"2", {"-i", "123456789", "-m", "vpn"}},
                 {"3", {"-i", "123456789"}},
                 {"-1", {"-i", "123456789"}}};
    for (const auto& c : cases) {
        TLaunchRequest r = BuildTeamViewerRequest(Session("123456789", "", "secret", {c.mode}), "/usr/bin/teamviewer");
        EXPECT_EQ(r.Args, c.args) << c.mode;
        EXPECT_TRUE(r.FileSecret.empty());
        EXPECT_FALSE(r.FeedStdin);
    }
}

TEST(TeamViewerLaunch, ProgramWhereInstalled) {
    TFakeProcessLauncher launcher;
    TRemoteSession s = Session("123", "", "");
    EXPECT_FALSE(LaunchTeamViewerSession(s, launcher));  // installed nowhere: started by name, and fails
    launcher.Installed = {"/opt/teamviewer/tv_bin/script/teamviewer"};
    EXPECT_TRUE(LaunchTeamViewerSession(s, launcher));
    // With both copies present, the one found by name is preferred to the /opt path. The failed
    // first launch leaves no entry in Started, hence two entries below.
    launcher.Installed.insert("teamviewer");
    EXPECT_TRUE(LaunchTeamViewerSession(s, launcher));
    ASSERT_EQ(launcher.Started.size(), 2u);
    EXPECT_EQ(launcher.Started[0].Program, "/opt/teamviewer/tv_bin/script/teamviewer");
    EXPECT_EQ(launcher.Started[1].Program, "/usr/bin/teamviewer");
}

TEST(PuTTYLaunch, TerminalProtocolGetsThePasswordTyped) {
    TFakeProcessLauncher launcher;
    launcher.Installed = {"putty"};
    TFakeWindowService windows;
    // The window has to belong to the process about to start, so the pid is taken from NextPid
    // before the launch uses it.
    windows.Windows[77] = {launcher.NextPid, "/usr/bin/putty", {}};
    TFakeInputService input;
    EXPECT_TRUE(LaunchPuTTYSession(Session("host", "me", "tel pw", {"1"}), launcher, windows, input));
    EXPECT_EQ(windows.Activated, std::vector<TWindowId>{77});
    EXPECT_THAT(input.Events, ElementsAre("text:tel pw", "key:13 down", "key:13 up"));

    // Recorded events pile up across launches, so the typed telnet password must be cleared before
    // checking that ssh types nothing.
    input.Events.clear();
    EXPECT_TRUE(LaunchPuTTYSession(Session("host", "me", "ssh pw", {"0"}), launcher, windows, input));
    EXPECT_TRUE(input.Events.empty());  // ssh reads it from its file
    windows.Windows.clear();
    EXPECT_TRUE(LaunchPuTTYSession(Session("host", "me", "tel pw", {"1"}), launcher, windows, input));
    EXPECT_TRUE(input.Events.empty());  // no window: nothing typed
}

// The real launcher against small client programs that record what they got.
struct FakeClients : ::testing::Test {
    TempFolder bin;
    std::string record;
    std::string oldPath;
    std::unique_ptr<IProcessLauncher> launcher = CreateProcessLauncher();

    void SetUp() override {
        record = bin / "record.txt";
        // The value is copied into a string at once, because the setenv below may invalidate the
        // pointer.
        const char* p = std::getenv("PATH");
        oldPath = p ? p : "";
        setenv("PATH", (bin.Path() + ":" + oldPath).c_str(), 1);
        // The scripts inherit this variable and learn from it where to write.
        setenv("NV_RECORD", record.c_str(), 1);
        // Arguments one a line, then what the password came as.
        test::WriteFileText(
            (bin / "xfreerdp"),
            "#!/bin/sh\nfor a in \"$@\"; do echo \"arg:$a\"; done > \"$NV_RECORD.tmp\"\n"
            "read -r pw; echo \"stdin:$pw\" >> \"$NV_RECORD.tmp\"\nmv \"$NV_RECORD.tmp\" \"$NV_RECORD\"\n",
            0755);
        // Remembers the previous argument to find the path after -pwfile, then notes the file's
        // type and permissions before reading one line from it.
        test::WriteFileText(
            (bin / "putty"),
            "#!/bin/sh\nprev=\nfor a in \"$@\"; do echo \"arg:$a\";\n"
            "  if [ \"$prev\" = -pwfile ]; then f=\"$a\"; fi; prev=\"$a\"; done > \"$NV_RECORD.tmp\"\n"
            "ls -l \"$f\" | cut -c1-10 >> \"$NV_RECORD.tmp\"\n"
            "read -r pw < \"$f\"; echo \"file:$pw\" >> \"$NV_RECORD.tmp\"\necho \"path:$f\" >> \"$NV_RECORD.tmp\"\n"
            "mv \"$NV_RECORD.tmp\" \"$NV_RECORD\"\n",
            0755);
    }
    // The environment belongs to the whole process, so later tests would otherwise search a
    // deleted folder.
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("NV_RECORD");
    }
    // The client runs as a separate process and may still be writing when the launch call returns.
    std::string WaitForRecord() {
        test::PumpUntil([&] { return access(record.c_str(), F_OK) == 0; });
        return test::ReadFileText(record);
    }
};

TEST_F(FakeClients, RemoteDesktopReadsThePasswordFromStandardInput) {
    ASSERT_TRUE(LaunchRDPSession(Session("rdp.example", "ann", "s3cr3t pw"), *launcher));
    EXPECT_EQ(WaitForRecord(), "arg:/u:ann\narg:/d:\narg:/from-stdin:force\narg:/v:rdp.example\nstdin:s3cr3t pw\n");
}

TEST_F(FakeClients, PuTTYReadsThePasswordFromAPrivateFileThatGoesAway) {
    TFakeWindowService windows;
    TFakeInputService input;
    ASSERT_TRUE(LaunchPuTTYSession(Session("host", "me", "ssh pw", {"0"}), *launcher, windows, input));
    std::string got = WaitForRecord();
    EXPECT_THAT(got, HasSubstr("arg:-ssh\narg:host\narg:-l\narg:me\narg:-pwfile\narg:/"));
    EXPECT_THAT(got, HasSubstr("\nprw-------\n"));  // a FIFO only its owner may read
    EXPECT_THAT(got, HasSubstr("\nfile:ssh pw\n"));
    EXPECT_THAT(got, Not(HasSubstr("arg:ssh pw")));
    // The path is the last line of the record, so what follows the label is the path and one
    // newline.
    std::string path = got.substr(got.find("path:") + 5);
    path.pop_back();
    std::string folder = path.substr(0, path.rfind('/'));
    // The folder holding the pipe is removed some time after the client has read it, so the test
    // waits for it to vanish.
    EXPECT_TRUE(test::PumpUntil([&] { return access(folder.c_str(), F_OK) != 0; })) << folder;
}

TEST_F(FakeClients, MissingClientIsReported) {
    // The old PATH still follows bin, so this expects a machine without TeamViewer.
    EXPECT_FALSE(LaunchTeamViewerSession(Session("123", "", ""), *launcher));
    EXPECT_EQ(launcher->FindProgram("no-such-client-here"), "");
    // The bin folder is searched first, so the script is found even where a real xfreerdp is
    // installed.
    EXPECT_EQ(launcher->FindProgram("xfreerdp"), bin / "xfreerdp");
}

}  // namespace
}  // namespace nv
