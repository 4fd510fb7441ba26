// The program itself, in real processes: a first instance and the later
// starts that hand their command lines over to it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "ProgramRun.h"
#include "app/Locations.h"
#include "app/NVIniFile.h"

namespace nv::test {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Slice(const std::vector<std::string>& lines, size_t from) {
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

// A database of the benchmark tool, and the prompt's password handed to the program in a 0600 file.
class ProgramStart : public ProgramRun {
protected:
    std::string MakeDatabase(const std::string& name, int entries) {
        const std::string path = Dir / name;
        TChild tool({NV_BENCH_DB_EXE, "--make", std::to_string(entries), "--out", path, "--password", "bench secret"});
        EXPECT_EQ(tool.Wait(60000), 0) << tool.Output();
        const std::string secret = Dir / "prompt-password";
        WriteFileText(secret, "bench secret");
        chmod(secret.c_str(), 0600);
        SetEnv("NV_TEST_PROMPT_PASSWORD_FILE", secret);
        return path;
    }
};

TEST_F(ProgramStart, LaterStartsHandTheirCommandLinesOver) {
    const std::string db = MakeDatabase("db.pswd", 10);
    Start({});
    ASSERT_TRUE(WaitForEvent("start-state window"));
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> events;
    } cases[] = {
        {{"-lock"}, {"command 1", "hide"}},  // nothing open yet: only hidden
        {{db, "-entry:ABC"}, {"copydata " + db + "|-entry:ABC", "open " + db, "opened db.pswd 10", "restore"}},
        {{db, ""}, {"copydata " + db, "restore"}},  // the same database, no line break
        {{Dir / "missing.pswd"}, {"command 0", "restore"}},
        {{"-LOCK"}, {"command 0", "restore"}},
        {{"-comserver"}, {"command 0", "restore"}},
        {{}, {"command 0", "restore"}},
        {{"-lock"}, {"command 1", "closed db.pswd", "lock"}},
        {{"-unlock"}, {"command 2", "opened db.pswd 10", "unlock", "restore"}},
    };
    for (const auto& c : cases) {
        const size_t before = Events().size();
        EXPECT_EQ(Run(c.args), 0);
        ASSERT_TRUE(WaitForEvents(before + c.events.size())) << c.events[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // nothing more follows
        EXPECT_EQ(Slice(Events(), before), c.events);
    }
    // A delayed start while the program runs ends silently.
    const size_t before = Events().size();
    EXPECT_EQ(Run({"-delay", "2"}), 0);
    EXPECT_EQ(Run({"-lock"}), 0);
    ASSERT_TRUE(WaitForEvents(before + 3));
    EXPECT_EQ(Slice(Events(), before), (std::vector<std::string>{"command 1", "closed db.pswd", "lock"}));
}

TEST_F(ProgramStart, OpensTheDatabaseOnItsCommandLineThroughThePrompt) {
    const std::string db = MakeDatabase("bench.pswd", 300);
    Start({db});
    ASSERT_TRUE(WaitForEvent("start-state window", 0, 60000));
    EXPECT_EQ(Events(), (std::vector<std::string>{"deferred-start", "open " + db, "opened bench.pswd 300",
                                                  "start-state window"}));
    // The password file went as soon as it was read.
    struct stat st {};
    EXPECT_NE(stat((Dir / "prompt-password").c_str(), &st), 0);
}

// The start benchmark's switch: the program ends by itself once the window
// has shown the database, not before the database is open.
TEST_F(ProgramStart, ExitWhenShownEndsOnceTheDatabaseIsOnScreen) {
    const std::string db = MakeDatabase("bench.pswd", 300);
    SetEnv("NV_TEST_EXIT_WHEN_SHOWN", "1");
    ASSERT_EQ(Run({db}, 60000), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"deferred-start", "open " + db, "opened bench.pswd 300",
                                                  "start-state window", "shown bench.pswd 300"}));
    // Without a database the shown window keeps running (the open wrote the
    // last database into the settings, which go).
    std::remove(EventLog.c_str());
    std::remove(ConfigFile("norvane.cfg").c_str());
    TChild& empty = Start({});
    ASSERT_TRUE(WaitForEvent("start-state window"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // it keeps running: only time shows that
    EXPECT_FALSE(empty.Exited());
    EXPECT_EQ(Terminate(empty), 0);
}

TEST_F(ProgramStart, DelayedFirstStart) {
    const auto start = Clock::now();
    Start({"-delay", "4"});
    // While it waits it has no window yet: a later start is answered and its
    // command is carried out once the window is there.
    ASSERT_TRUE(WaitUntilInstanceLocked());
    EXPECT_EQ(Run({"-lock"}), 0);
    ASSERT_TRUE(WaitForEvent("start-state window"));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(3900));
    ASSERT_TRUE(WaitForEvent("hide"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"deferred-start", "start-state window", "command 1", "hide"}));
}

TEST_F(ProgramStart, DelaysOutsideOneToFiftyNineSecondsAreNotWaited) {
    for (const char* delay : {"60", "0", "-5", "word"}) {
        TChild& first = Start({"-delay", delay});
        const auto start = Clock::now();
        ASSERT_TRUE(WaitForEvent("deferred-start", 0, 45000)) << delay;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(45)) << delay;  // short of 60 s
        EXPECT_EQ(Terminate(first), 0);
        std::remove(EventLog.c_str());
    }
}

TEST_F(ProgramStart, TerminationDuringTheDelayEndsAtOnce) {
    TChild& first = Start({"-delay", "30"});
    ASSERT_TRUE(WaitUntilInstanceLocked());
    const auto start = Clock::now();
    EXPECT_EQ(Terminate(first), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));  // well short of the 30 s delay
    EXPECT_TRUE(Events().empty());
    // The lock went with it.
    Start({});
    EXPECT_TRUE(WaitForEvent("deferred-start"));
}

TEST_F(ProgramStart, EndsCleanlyWhenTheSessionEnds) {
    TChild& first = Start({});
    ASSERT_TRUE(WaitForEvent("start-state window"));
    EXPECT_EQ(Terminate(first), 0);
    EXPECT_TRUE(WaitForEvent("end-session"));
    EXPECT_TRUE(WaitForEvent("close"));
    const std::string settings = ReadFileText(ConfigFile("norvane.cfg"));
    EXPECT_NE(settings.find("[Main]"), std::string::npos);
    EXPECT_NE(settings.find("PosRight="), std::string::npos);
    EXPECT_NE(settings.find("LastMonitor="), std::string::npos);
    EXPECT_NE(ReadFileText(ConfigFile("norvane.appdata")), "");
    EXPECT_NE(ReadFileText(ConfigFile("keystore.ini")).find("RunCounter=1"), std::string::npos);

    // The instance lock is free again: the next start is a first instance.
    TChild& next = Start({});
    ASSERT_TRUE(WaitForEvent("start-state window", 3));
    EXPECT_EQ(Terminate(next), 0);
    EXPECT_NE(ReadFileText(ConfigFile("keystore.ini")).find("RunCounter=2"), std::string::npos);
}

// Killed without warning after an open: the settings file was written at
// the open, so the next start opens the last database again, and the recent
// files are still there.
TEST_F(ProgramStart, AKillAfterAnOpenKeepsTheLastDatabaseAndTheRecentFiles) {
    const std::string db = MakeDatabase("db.pswd", 10);
    const auto stored = [this](const char* section, const char* key) {
        return ExpandPathFromExe(TNVIniFile(ConfigFile("norvane.cfg")).ReadString(section, key, ""));
    };
    {
        TChild& first = Start({db});
        ASSERT_TRUE(WaitForEvent("opened db.pswd 10", 0, 60000));
        const auto until = Clock::now() + std::chrono::milliseconds(kWaitMs);
        while (stored("MRU", "0") != db && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(first.Pid(), SIGKILL);
        EXPECT_EQ(first.Wait(), -1);  // ended by the signal
    }
    EXPECT_EQ(stored("MRU", "0"), db);
    EXPECT_EQ(stored("Directories", "LastFile"), db);

    MakeDatabase("other.pswd", 1);  // the next prompt's password again
    const size_t mark = Events().size();
    TChild& again = Start({});
    ASSERT_TRUE(WaitForEvent("opened db.pswd 10", mark, 60000));
    EXPECT_EQ(Slice(Events(), mark).at(1), "open " + db);
    EXPECT_EQ(Terminate(again), 0);
    EXPECT_EQ(stored("MRU", "0"), db);
}

TEST_F(ProgramStart, ComServerStartLocksOnTheLastDatabase) {
    WriteFileText(ConfigFile("norvane.cfg"), "[Directories]\nLastFile=/data/last.pswd\n");
    Start({"-comserver"});
    ASSERT_TRUE(WaitForEvent("lock"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"deferred-start", "open /data/last.pswd", "lock"}));
    EXPECT_EQ(Run({"-unlock"}), 0);
    ASSERT_TRUE(WaitForEvents(6));
    EXPECT_EQ(Slice(Events(), 3), (std::vector<std::string>{"command 2", "unlock", "restore"}));
}

// A running program writes no core file: its limit is 0 from the start.
TEST_F(ProgramStart, RunsWithoutCoreFiles) {
    TChild& program = Start({});
    ASSERT_TRUE(WaitForEvent("start-state window"));
    std::string core;
    std::istringstream limits(ReadFileText("/proc/" + std::to_string(program.Pid()) + "/limits"));
    for (std::string line; std::getline(limits, line);)
        if (line.starts_with("Max core file size")) core = line;
    std::istringstream fields(core.substr(std::string("Max core file size").size()));
    std::string soft, hard;
    fields >> soft >> hard;
    EXPECT_EQ(soft + " " + hard, "0 0") << core;
    EXPECT_EQ(Terminate(program), 0);
}

// The switches by which the tests steer the program are in its test variant only.
TEST(ProgramFiles, OnlyTheTestVariantHoldsTestSwitches) {
    const struct {
        const char* file;
        bool switches;
    } cases[] = {{NV_SHIPPED_EXE, false}, {NV_NORVANE_EXE, true}};
    for (const auto& c : cases) {
        const std::string bytes = ReadFileText(c.file);
        ASSERT_GT(bytes.size(), 100000u) << c.file;
        EXPECT_EQ(bytes.find("NV_TEST_") != std::string::npos, c.switches) << c.file;
    }
}

}  // namespace
}  // namespace nv::test
