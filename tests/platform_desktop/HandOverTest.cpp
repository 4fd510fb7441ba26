#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "QtWait.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/fake/FakeSingleInstance.h"
#include "platform_desktop/linux/UnixSingleInstance.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

using test::TChild;

std::optional<THandOverMessage> Plan(std::vector<std::string> args) {
    return PlanHandOver(args, [](const std::string& path) { return path == "/data/my.pswd"; });
}

THandOverMessage Command(uint16_t code) {
    THandOverMessage m;
    m.Kind = THandOverMessage::hkRemoteCommand;
    m.Code = code;
    return m;
}

THandOverMessage Copy(std::string text, std::string argument = {}) {
    THandOverMessage m;
    m.Kind = THandOverMessage::hkCopyData;
    m.Text = std::move(text);
    m.Argument = std::move(argument);
    return m;
}

TEST(PlanHandOver, ArgumentsToMessages) {
    const struct {
        std::vector<std::string> args;
        THandOverMessage expected;
    } cases[] = {
        {{"-lock"}, Command(hcLock)},
        {{"-unlock"}, Command(hcUnlock)},
        {{"-LOCK"}, Command(hcRestore)},
        {{"x", "-lock"}, Command(hcRestore)},
        {{}, Command(hcRestore)},
        {{"-comserver"}, Command(hcRestore)},
        {{"/data/missing.pswd", "-entry:AB"}, Command(hcRestore)},
        {{"/data/my.pswd"}, Copy("/data/my.pswd")},
        {{"/data/my.pswd", ""}, Copy("/data/my.pswd")},
        {{"/data/my.pswd", "-entry:0A1B"}, Copy("/data/my.pswd", "-entry:0A1B")},
        {{"pwds://server/db  "}, Copy("pwds://server/db")},
        {{"  dav://host/x.pswd", " -entry:E "}, Copy("dav://host/x.pswd", "-entry:E")},
        {{"dav://host/a\nb", "-entry:\xff"}, Copy("dav://host/a\nb", "-entry:\xff")},
        {{"https://host/" + std::string(600, 'a')}, Command(hcRestore)},  // too long to hand over
    };
    for (const auto& c : cases) {
        auto m = Plan(c.args);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, c.expected) << (c.args.empty() ? "(none)" : c.args[0]);
    }
    EXPECT_FALSE(Plan({"-delay", "5"}).has_value());
    EXPECT_FALSE(Plan({"-delay"}).has_value());
    // 511 UTF-16 units still go; "€" is one unit in three bytes.
    std::string longest = "dav://" + std::string(505, 'x');
    EXPECT_EQ(Plan({longest})->Kind, THandOverMessage::hkCopyData);
    EXPECT_EQ(Plan({longest + "€"})->Kind, THandOverMessage::hkRemoteCommand);
}

TEST(StartArguments, ARelativeFileBecomesAbsolute) {
    char pattern[] = "/tmp/nv-startargs-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    nv::test::WriteFileText(dir + "/db.pswd", "x");
    const struct {
        std::vector<std::string> In, Out;
    } cases[] = {
        {{"db.pswd", "-entry:x"}, {dir + "/db.pswd", "-entry:x"}},
        {{"./sub/../db.pswd"}, {dir + "/db.pswd"}},
        {{"missing.pswd"}, {"missing.pswd"}},
        {{"-lock"}, {"-lock"}},
        {{"https://host/db.pswd"}, {"https://host/db.pswd"}},
        {{dir + "/db.pswd"}, {dir + "/db.pswd"}},
        {{}, {}},
    };
    std::filesystem::create_directory(dir + "/sub");
    for (const auto& c : cases) EXPECT_EQ(StartArguments(c.In, dir), c.Out);
    std::filesystem::remove_all(dir);
}

TEST(StartDelay, OnlyOneToFiftyNineSeconds) {
    const struct {
        std::vector<std::string> args;
        uint32_t ms;
    } cases[] = {
        {{"-delay", "59"}, 59000}, {{"-delay", "1"}, 1000}, {{"-delay", "60"}, 0},      {{"-delay", "0"}, 0},
        {{"-delay", "-5"}, 0},     {{"-delay", "soon"}, 0}, {{"-delay", "4294968"}, 0}, {{"-delay"}, 0},
        {{"-Delay", "5"}, 0},      {{"x", "-delay"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartDelayMs(c.args), c.ms) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
}

TEST(StartDelay, WaitStopsWhenTerminated) {
    int polls = 0;
    EXPECT_FALSE(WaitStartDelay(59000, [&] { return ++polls == 3; }));
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(WaitStartDelay(150, [] { return false; }));
}

TEST(AcquireOrHandOver, FirstGoesOnSecondHandsOver) {
    auto seat = std::make_shared<TFakeInstanceSeat>();
    TFakeSingleInstance first(seat), second(seat), third(seat);
    auto none = [](const std::string&) { return false; };
    EXPECT_TRUE(AcquireOrHandOver(second, {"-lock"}, none));  // nobody runs: this is the first
    second.Release();
    ASSERT_TRUE(AcquireOrHandOver(first, {"-delay", "5"}, none));
    std::vector<THandOverMessage> got;
    EXPECT_FALSE(AcquireOrHandOver(second, {"-lock"}, none));  // not listening yet: lost
    ASSERT_TRUE(first.Listen([&](const THandOverMessage& m) { got.push_back(m); }));
    EXPECT_FALSE(AcquireOrHandOver(second, {"-unlock"}, none));
    EXPECT_FALSE(AcquireOrHandOver(third, {"-delay", "5"}, none));
    EXPECT_EQ(got, std::vector<THandOverMessage>{Command(hcUnlock)});
}

// The first instance runs in the test; the second is a real process.
struct HandOverProcesses : ::testing::Test {
    TempFolder runtime;
    std::string program = "/opt/norvane/bin/Norvane";
    std::unique_ptr<TUnixSingleInstance> first;
    std::vector<THandOverMessage> received;

    void SetUp() override {
        test::EnsureApp();
        first = std::make_unique<TUnixSingleInstance>(runtime.Path(), "norvane16", program);
    }
    void StartFirst() {
        ASSERT_EQ(first->Acquire(), TInstanceRole::irFirst);
        ASSERT_TRUE(first->Listen([this](const THandOverMessage& m) { received.push_back(m); }));
    }
    // Runs a second start and returns its exit code.
    int SecondStart(const std::vector<std::string>& args, const std::string& itsProgram = {}) {
        std::vector<std::string> argv = {test::HelperPath("nv_test_handover"), runtime.Path(),
                                         itsProgram.empty() ? program : itsProgram};
        argv.insert(argv.end(), args.begin(), args.end());
        TChild second(argv);
        test::PumpUntil([&] { return second.Exited(); });
        int code = second.Wait(100);
        test::RunQueued();  // the commands posted with the reply
        return code;
    }
};

TEST_F(HandOverProcesses, CommandsAndTextsReachTheFirstInstance) {
    StartFirst();
    TempFolder files;
    std::string db = files / "my db.pswd";
    test::WriteFileText(db, "x");
    EXPECT_EQ(SecondStart({"-lock"}), 0);
    EXPECT_EQ(SecondStart({"-unlock"}), 0);
    EXPECT_EQ(SecondStart({"-LOCK"}), 0);
    EXPECT_EQ(SecondStart({db, "-entry:6F9619FF-8B86-D011-B42D-00C04FC964FF"}), 0);
    EXPECT_EQ(SecondStart({files / "gone.pswd"}), 0);
    EXPECT_EQ(SecondStart({"Dropbox://Norvane/€uro.pswd   "}), 0);
    EXPECT_EQ(received, (std::vector<THandOverMessage>{Command(hcLock), Command(hcUnlock), Command(hcRestore),
                                                       Copy(db, "-entry:6F9619FF-8B86-D011-B42D-00C04FC964FF"),
                                                       Command(hcRestore), Copy("Dropbox://Norvane/€uro.pswd")}));
    struct stat st {};
    ASSERT_EQ(stat(first->FolderPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The sender is answered before the text is handled: what the handling
// shows meanwhile (a save question, an error box) does not hold it.
TEST_F(HandOverProcesses, SenderEndsBeforeTheTextIsHandled) {
    bool senderEnded = false;
    TChild* running = nullptr;
    ASSERT_EQ(first->Acquire(), TInstanceRole::irFirst);
    ASSERT_TRUE(first->Listen([&](const THandOverMessage& m) {
        received.push_back(m);
        test::PumpUntil([&] { return running && running->Exited(); });  // a box stays up meanwhile
        senderEnded = running && running->Exited();
    }));
    TChild second({test::HelperPath("nv_test_handover"), runtime.Path(), program, "ftp://host/db.pswd"});
    running = &second;
    test::PumpUntil([&] { return second.Exited() && !received.empty(); });
    EXPECT_EQ(second.Wait(100), 0);
    EXPECT_TRUE(senderEnded);
    ASSERT_EQ(received.size(), 1u);
}

TEST_F(HandOverProcesses, NothingIsHandedOverWithoutAListeningSameProgram) {
    // -delay ends the second start silently.
    StartFirst();
    EXPECT_EQ(SecondStart({"-delay", "3"}), 2);
    // Another program file holding the lock is not the instance to talk to.
    EXPECT_EQ(SecondStart({"-lock"}, "/media/usb/Norvane"), 1);
    EXPECT_TRUE(received.empty());
    // The lock is held but nobody listens yet (the first instance is starting).
    first->Release();
    TUnixSingleInstance starting(runtime.Path(), "norvane16", program);
    ASSERT_EQ(starting.Acquire(), TInstanceRole::irFirst);
    EXPECT_EQ(SecondStart({"-lock"}), 1);
    // Once the first instance is gone, the next start is the first itself.
    starting.Release();
    EXPECT_EQ(SecondStart({"-lock"}), 3);
}

TEST_F(HandOverProcesses, StaleSocketOfADeadInstanceIsReplaced) {
    {
        TUnixSingleInstance dead(runtime.Path(), "norvane16", program);
        ASSERT_EQ(dead.Acquire(), TInstanceRole::irFirst);
        ASSERT_TRUE(dead.Listen([](const THandOverMessage&) {}));
    }
    test::WriteFileText(first->SocketPath(), "");  // left behind
    StartFirst();
    EXPECT_EQ(SecondStart({"-unlock"}), 0);
    EXPECT_EQ(received, (std::vector<THandOverMessage>{Command(hcUnlock)}));
}

TEST_F(HandOverProcesses, MalformedRequestsAreDropped) {
    StartFirst();
    for (std::string request : {"X 1\n", "C 5\nab", "C 2\nab", "C 1 9999999\n", "M -1\n", "C 3 0\na\\0b",
                                "C 1 2\naxy\\0", "C 0 2\nxy", "C 1 1\nabc"}) {
        TChild raw({test::HelperPath("nv_test_handover"), "--raw", first->SocketPath(), request});
        test::PumpUntil([&] { return raw.Exited(); });
        EXPECT_EQ(raw.Wait(100), 1);  // greeted (same user), then dropped
    }
    test::RunQueued();  // a command taken would be posted by now
    EXPECT_TRUE(received.empty());
}

TEST_F(HandOverProcesses, OtherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    StartFirst();
    // Let another user reach the socket at all; the program must still refuse it.
    chmod(runtime.Path().c_str(), 0755);
    chmod(first->FolderPath().c_str(), 0711);
    chmod(first->SocketPath().c_str(), 0666);
    TChild raw({test::HelperPath("nv_test_handover"), "--raw", first->SocketPath(), "M 1\n"}, 65534);
    test::PumpUntil([&] { return raw.Exited(); });
    EXPECT_EQ(raw.Wait(100), 0);  // closed without a greeting
    test::RunQueued();  // a command taken would be posted by now
    EXPECT_TRUE(received.empty());
}

// File names are bytes: a line break or a byte that is no UTF-8 reaches the
// running instance as it is, and cannot forge a second argument.
TEST_F(HandOverProcesses, NamesPassAsBytesInTheirOwnFields) {
    StartFirst();
    TempFolder files;
    const std::string evil = files / "evil\n-entry:1234";
    const std::string latin = files / "caf\xe9.pswd";
    test::WriteFileText(evil, "x");
    test::WriteFileText(latin, "x");
    EXPECT_EQ(SecondStart({evil}), 0);
    EXPECT_EQ(SecondStart({latin, "-entry:\xff\x01" "AB"}), 0);
    EXPECT_EQ(received, (std::vector<THandOverMessage>{Copy(evil), Copy(latin, "-entry:\xff\x01" "AB")}));
}

// A second start during the first one's start delay is answered at once and
// handed on when the first instance listens.
TEST_F(HandOverProcesses, StartsDuringTheDelayAreKept) {
    ASSERT_EQ(first->Acquire(), TInstanceRole::irFirst);
    ASSERT_TRUE(first->ListenEarly());
    TChild second({test::HelperPath("nv_test_handover"), runtime.Path(), program, "-unlock"});
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kWaitMs);
    while (!second.Exited() && std::chrono::steady_clock::now() < end) first->ServeEarly(100);
    EXPECT_EQ(second.Wait(100), 0);
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(first->Listen([this](const THandOverMessage& m) { received.push_back(m); }));
    test::PumpUntil([&] { return !received.empty(); });
    EXPECT_EQ(received, (std::vector<THandOverMessage>{Command(hcUnlock)}));
}

// Connections that say nothing hold up no hand-over: each has a deadline of
// its own, and a new one takes the place of the oldest when all are taken.
// Both while the first instance delays its start and once it listens.
TEST_F(HandOverProcesses, IdleConnectionsDoNotDelayAHandOver) {
    const auto connectIdle = [this] {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);  // a full queue fails, never blocks
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, first->SocketPath().c_str(), sizeof addr.sun_path - 1);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        return fd;
    };
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "during the start delay" : "listening");
        received.clear();
        first = std::make_unique<TUnixSingleInstance>(runtime.Path(), "norvane16", program);
        ASSERT_EQ(first->Acquire(), TInstanceRole::irFirst);
        ASSERT_TRUE(first->ListenEarly());
        const auto listen = [this] { return first->Listen([this](const THandOverMessage& m) { received.push_back(m); }); };
        if (!early) {
            ASSERT_TRUE(listen());
        }
        std::vector<int> idle;
        const auto idleFrom = std::chrono::steady_clock::now();
        for (size_t i = 0; i < TUnixSingleInstance::MaxConnections; ++i) idle.push_back(connectIdle());
        // Let the first instance take them all before the real start knocks.
        if (early)
            first->ServeEarly(100);
        else
            test::PumpUntil([] { return false; }, 100);
        // The second start in a thread, served here: its time is that of the hand-over alone.
        TUnixSingleInstance second(runtime.Path(), "norvane16", program);
        ASSERT_EQ(second.Acquire(), TInstanceRole::irSecond);
        std::atomic<bool> done = false;
        bool sent = false;
        std::thread sender([&] {
            sent = second.Send(Command(hcLock));
            done = true;
        });
        const auto end = idleFrom + std::chrono::milliseconds(test::kWaitMs);
        while (!done && std::chrono::steady_clock::now() < end) {
            if (early)
                first->ServeEarly(20);
            else
                test::PumpUntil([&] { return done.load(); }, 20);
        }
        sender.join();
        EXPECT_TRUE(sent);
        // Waiting for the idle connections would have taken their own time-out (3 s from their start).
        EXPECT_LT(std::chrono::steady_clock::now() - idleFrom, std::chrono::milliseconds(3000));
        if (early) {
            ASSERT_TRUE(listen());
        }
        test::PumpUntil([&] { return !received.empty(); });
        EXPECT_EQ(received, (std::vector<THandOverMessage>{Command(hcLock)}));
        for (int fd : idle) close(fd);
        first->Release();
    }
}

// Folders another user made, runtime folders that are not ours and paths too
// long for a socket never stop the program: it uses a private folder of its
// own, and later starts find it there.
TEST(UnixSingleInstance, FolderThatIsNotOursIsNotUsed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::EnsureApp();
    TempFolder temp, runtime, foreignRuntime;
    const std::string own = temp / ("norvane16-" + std::to_string(geteuid()));
    ASSERT_EQ(mkdir(own.c_str(), 0777), 0);
    ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(own.c_str(), 0777), 0);
    ASSERT_EQ(chown(foreignRuntime.Path().c_str(), 65534, 65534), 0);
    const std::string longRuntime = runtime / std::string(100, 'r');
    ASSERT_EQ(mkdir(longRuntime.c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string runtimeDir;
    } cases[] = {{"no runtime folder", ""},
                 {"runtime folder of another user", foreignRuntime.Path()},
                 {"runtime folder path too long", longRuntime}};
    const std::string program = "/opt/norvane/bin/Norvane";
    setenv("NV_TEST_INSTANCE_TEMP", temp.Path().c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUnixSingleInstance first(c.runtimeDir, "norvane16", program, temp.Path());
        ASSERT_EQ(first.Acquire(), TInstanceRole::irFirst);
        EXPECT_NE(first.FolderPath(), own);
        EXPECT_EQ(first.FolderPath().rfind(temp.Path() + "/norvane16-", 0), 0u) << first.FolderPath();
        struct stat st {};
        ASSERT_EQ(lstat(first.FolderPath().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        std::vector<THandOverMessage> got;
        ASSERT_TRUE(first.Listen([&](const THandOverMessage& m) { got.push_back(m); }));
        TChild second({test::HelperPath("nv_test_handover"), c.runtimeDir, program, "-lock"});
        test::PumpUntil([&] { return second.Exited(); });
        EXPECT_EQ(second.Wait(100), 0);
        test::PumpUntil([&] { return !got.empty(); });
        EXPECT_EQ(got, (std::vector<THandOverMessage>{Command(hcLock)}));
    }
    unsetenv("NV_TEST_INSTANCE_TEMP");
}

// Connections held open by the hundred, even past the descriptor limit, do
// not keep the main thread busy.
TEST_F(HandOverProcesses, ManyIdleConnectionsDoNotSpin) {
    StartFirst();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    int open = 0;
    for (int fd = 0; fd < 4096; ++fd) open += fcntl(fd, F_GETFD) != -1;
    rlimit low = old;
    low.rlim_cur = static_cast<rlim_t>(open + 6);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        std::vector<int> fds;
        for (int i = 0; i < 60; ++i) {
            int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, first->SocketPath().c_str(), sizeof addr.sun_path - 1);
            connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fds.push_back(fd);
        }
        (void)!write(ready[1], "r", 1);
        sleep(60);  // until killed
        _exit(0);
    }
    close(ready[1]);
    pollfd connected{ready[0], POLLIN, 0};
    EXPECT_TRUE(test::PumpUntil([&] { return poll(&connected, 1, 0) > 0; })) << "the holder did not connect";
    close(ready[0]);
    test::PumpUntil([] { return false; }, 200);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    test::PumpUntil([] { return false; }, 1000);
    getrusage(RUSAGE_SELF, &after);
    setrlimit(RLIMIT_NOFILE, &old);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const auto us = [](const timeval& t) { return int64_t(t.tv_sec) * 1000000 + t.tv_usec; };
    const int64_t busy = us(after.ru_utime) + us(after.ru_stime) - us(before.ru_utime) - us(before.ru_stime);
    EXPECT_LT(busy, 300000) << "microseconds of CPU in one second";
    // Once they are gone, a start gets through again.
    EXPECT_EQ(SecondStart({"-lock"}), 0);
    EXPECT_EQ(received.back(), Command(hcLock));
}

}  // namespace
}  // namespace nv
