// The program in real processes with a real window on a private X server,
// steered by keys typed through XTest as a user would type them; the event
// log says which window is active, so the keys wait for their window.
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ProgramRun.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/VirtualKeys.h"

namespace nv::test {
namespace {

namespace fs = std::filesystem;

class ProgramWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ASSERT_TRUE(UseXServer()) << "Xvfb could not be started";
        FInput = CreateInputService();
        ASSERT_TRUE(FInput->Available());
        // New databases get the lowest count the program allows, not the machine's calibration.
        SetEnv("NV_TEST_PBKDF2_ITERATIONS", "600000");
    }

    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : Events()) std::printf("event: %s\n", line.c_str());
        ProgramRun::TearDown();
    }

    size_t Mark() const { return Events().size(); }
    // Until the window is active (at or after the mark); the keys go to it then.
    void WaitActive(const std::string& window, size_t from) {
        ASSERT_TRUE(WaitForEvent("active " + window, from)) << window;
        ASSERT_TRUE(WaitUntilIdle());  // the focus follows the activation
    }
    void Type(const std::string& text) { ASSERT_TRUE(FInput->TypeText(text)) << text; }
    void Press(uint16_t vk, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(FInput->PressKey(vk));
    }
    void Ctrl(uint16_t vk) {
        ASSERT_TRUE(FInput->SendKey(vk::Control, true));
        ASSERT_TRUE(FInput->PressKey(vk));
        ASSERT_TRUE(FInput->SendKey(vk::Control, false));
    }

    // The first start, until its empty window is active.
    TChild& StartEmpty() {
        TChild& program = Start({});
        EXPECT_TRUE(WaitForEvent("start-state window"));
        WaitActive("frmPassMain", 0);
        return program;
    }

    std::string FindFile(const std::string& name) const {
        for (const auto& e : fs::recursive_directory_iterator(Dir.Path()))
            if (e.path().filename() == name) return e.path();
        return {};
    }

    // A database of the benchmark tool; the next prompt gets its password from a 0600 file.
    std::string MakeDatabase(const std::string& path, int entries) {
        TChild tool({NV_BENCH_DB_EXE, "--make", std::to_string(entries), "--out", path, "--password", kBenchPassword});
        EXPECT_EQ(tool.Wait(60000), 0) << tool.Output();
        return path;
    }
    void AnswerNextPrompt() {
        const std::string secret = Dir / "prompt-password";
        WriteFileText(secret, kBenchPassword, 0600);
        SetEnv("NV_TEST_PROMPT_PASSWORD_FILE", secret);
    }

    static constexpr const char* kBenchPassword = "bench secret";
    std::unique_ptr<IInputService> FInput;
};

enum TAuth { kPassword = 0, kPasswordAndKeyFile = 1, kKeyFileOnly = 2 };

// File > New, the Database Manager's New, the new-database dialog, the save;
// then close and open again through the file chooser and the master-password prompt.
TEST_F(ProgramWindow, CreatesClosesAndReopensADatabaseThroughTheDialogs) {
    const std::string keyFile = Dir / "home/secret.nvk";
    fs::create_directories(Dir / "home");
    WriteFileText(keyFile, std::string(64, 'A').replace(0, 8, "0123BEEF"), 0600);
    const struct {
        const char* name;
        TAuth auth;
    } cases[] = {{"Passwords only", kPassword}, {"With key file", kPasswordAndKeyFile}, {"Key file only", kKeyFileOnly}};
    const std::string password = "Tr0ub4dor&3-horse-staple";
    StartEmpty();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".pswe";
        const bool withPassword = c.auth != kKeyFileOnly;
        const bool withKey = c.auth != kPassword;

        size_t mark = Mark();
        Ctrl('N');
        // The Database Manager, where the new database goes; its New button has the focus.
        WaitActive("frmOpenPasswordFile", mark);
        mark = Mark();
        Press(vk::Space);
        WaitActive("frmNewFile", mark);
        Type(c.name);
        Press(vk::Tab);  // the authentication type
        Press(vk::Down, c.auth);
        Press(vk::Tab);
        if (withPassword) Type(password + "\t" + password + (withKey ? "\t" : ""));
        if (withKey) Type(keyFile);
        mark = Mark();
        Press(vk::Return);
        if (withPassword) {
            WaitActive("MessageDlg", mark);  // the warning not to lose the password: Yes
            Press(vk::Return);
        }
        ASSERT_TRUE(WaitForEvent("opened " + file + " 0", mark));
        const std::string path = FindFile(file);
        ASSERT_FALSE(path.empty());
        const std::string written = ReadFileText(path);
        EXPECT_FALSE(written.empty());

        WaitActive("frmPassMain", mark);
        mark = Mark();
        Ctrl('W');
        ASSERT_TRUE(WaitForEvent("closed " + file, mark));

        mark = Mark();
        Ctrl('O');
        WaitActive("frmOpenPasswordFile", mark);
        Ctrl('A');  // the file name field holds what the manager showed last
        Type(path + "\r");
        WaitActive("frmPasswordFilePrompt", mark);
        if (withPassword) Type(password);
        if (c.auth == kPasswordAndKeyFile) Press(vk::Tab);
        if (withKey) {
            Ctrl('A');
            Type(keyFile);
        }
        Press(vk::Return);
        ASSERT_TRUE(WaitForEvent("opened " + file + " 0", mark));
        EXPECT_EQ(ReadFileText(path), written);  // opening writes nothing

        // Save with nothing added, close, and the saved file opens again.
        WaitActive("frmPassMain", mark);
        mark = Mark();
        Ctrl('S');
        ASSERT_TRUE(WaitForEvent("saved " + file, mark));
        Ctrl('W');
        ASSERT_TRUE(WaitForEvent("closed " + file, mark));
        mark = Mark();
        // Handed over to the running program; the later start ends once it is answered.
        TChild& later = Start({path});
        WaitActive("frmPasswordFilePrompt", mark);
        if (withPassword) Type(password);
        if (c.auth == kPasswordAndKeyFile) Press(vk::Tab);
        if (withKey) {
            Ctrl('A');
            Type(keyFile);
        }
        Press(vk::Return);
        ASSERT_TRUE(WaitForEvent("opened " + file + " 0", mark));
        EXPECT_EQ(later.Wait(), 0);
        WaitActive("frmPassMain", mark);
        Ctrl('W');
        ASSERT_TRUE(WaitForEvent("closed " + file, mark));
    }
}

// 3 seconds after the first and second wrong password, 10 after each further
// one, on the prompt's own clock; the prompt takes nothing during a block.
TEST_F(ProgramWindow, WrongPasswordsBlockThePromptForThreeThreeThenTenSeconds) {
    const std::string db = MakeDatabase(Dir / "bench.pswd", 10);
    const std::string clock = Dir / "clock";
    int64_t now = 5000000;
    WriteFileText(clock, std::to_string(now));
    SetEnv("NV_TEST_PROMPT_CLOCK_FILE", clock);
    TChild& program = Start({db});
    WaitActive("frmPasswordFilePrompt", 0);
    for (int seconds : {3, 3, 10, 10}) {
        SCOPED_TRACE(seconds);
        const size_t mark = Mark();
        Type("wrong password\r");
        ASSERT_TRUE(WaitForEvent("prompt blocked", mark));
        WaitActive("TaskDialog", mark);
        Press(vk::Return);
        WaitActive("frmPasswordFilePrompt", mark);
        Type(std::string(kBenchPassword) + "\r");  // during the block: nowhere
        WriteFileText(clock, std::to_string(now + seconds * 1000 - 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // the block looks at the clock every second
        const std::vector<std::string> events = Events();
        EXPECT_EQ(std::count(events.begin() + static_cast<std::ptrdiff_t>(mark), events.end(), "prompt ready"), 0);
        WriteFileText(clock, std::to_string(now + seconds * 1000));
        ASSERT_TRUE(WaitForEvent("prompt ready", mark));
        now += seconds * 1000;
    }
    const size_t mark = Mark();
    Type(std::string(kBenchPassword) + "\r");
    ASSERT_TRUE(WaitForEvent("opened bench.pswd 10", mark));
    EXPECT_EQ(Terminate(program), 0);
    EXPECT_NE(ReadFileText(ConfigFile("norvane.cfg")).find("[FailedLogins]"), std::string::npos);
}

// A kill between writing a save and moving it over the database leaves the
// old database whole and openable; left alone, the same save replaces it.
TEST_F(ProgramWindow, KilledDuringASaveLeavesTheOldDatabaseOpenable) {
    fs::create_directories(Dir / "data");
    const std::string db = MakeDatabase(Dir / "data/db.pswd", 3000);
    const std::string before = ReadFileText(db);
    AnswerNextPrompt();
    SetEnv("NV_TEST_SAVE_PAUSE_MS", "60000");
    {
        TChild& program = Start({db});
        ASSERT_TRUE(WaitForEvent("opened db.pswd 3000", 0, 60000));
        WaitActive("frmPassMain", 0);
        Ctrl('S');
        ASSERT_TRUE(WaitForEvent("save-written", 0, 60000));
        kill(program.Pid(), SIGKILL);
        EXPECT_EQ(program.Wait(), -1);  // ended by the signal
    }
    EXPECT_EQ(ReadFileText(db), before);

    SetEnv("NV_TEST_SAVE_PAUSE_MS", "");
    AnswerNextPrompt();
    size_t mark = Mark();
    TChild& again = Start({db});
    ASSERT_TRUE(WaitForEvent("opened db.pswd 3000", mark, 60000));
    WaitActive("frmPassMain", mark);
    Ctrl('S');
    ASSERT_TRUE(WaitForEvent("saved db.pswd", mark, 60000));
    EXPECT_NE(ReadFileText(db), before);
    Ctrl('W');
    ASSERT_TRUE(WaitForEvent("closed db.pswd", mark));
    AnswerNextPrompt();
    mark = Mark();
    EXPECT_EQ(Run({db}), 0);
    EXPECT_TRUE(WaitForEvent("opened db.pswd 3000", mark, 60000));
    EXPECT_EQ(Terminate(again), 0);
}

// A damaged file handed over while a database is open: the later start is
// answered and ends at once, while the running program shows the error and
// keeps its database.
TEST_F(ProgramWindow, ADamagedFileHandedOverEndsTheLaterStartAtOnce) {
    const std::string db = MakeDatabase(Dir / "good.pswd", 5);
    AnswerNextPrompt();
    TChild& program = Start({db});
    ASSERT_TRUE(WaitForEvent("opened good.pswd 5", 0, 60000));
    WaitActive("frmPassMain", 0);
    const std::string damaged = Dir / "damaged.pswd";
    WriteFileText(damaged, "no database at all");
    size_t mark = Mark();
    TChild& later = Start({damaged});
    WaitActive("MessageDlg", mark);
    EXPECT_EQ(later.Wait(), 0);  // while the box is up
    Press(vk::Return);
    WaitActive("frmPassMain", mark);
    mark = Mark();
    Ctrl('W');
    EXPECT_TRUE(WaitForEvent("closed good.pswd", mark));
    EXPECT_EQ(Terminate(program), 0);
}

// A folder chosen in the tree, then Ctrl+F and a query: the list shows the
// matches of the whole database, sorted, with the folder still selected.
TEST_F(ProgramWindow, QuickSearchShowsTheMatchesOfTheWholeDatabase) {
    const std::string db = MakeDatabase(Dir / "search.pswd", 200);
    AnswerNextPrompt();
    SetEnv("NV_TEST_WINDOW_EVENTS", "1");
    TChild& program = Start({db});
    ASSERT_TRUE(WaitForEvent("opened search.pswd 200", 0, 60000));
    WaitActive("frmPassMain", 0);
    // From the search box back over the path box into the folder tree, down to the first folder.
    Ctrl('F');
    ASSERT_TRUE(FInput->SendKey(vk::Shift, true));
    Press(vk::Tab, 2);
    ASSERT_TRUE(FInput->SendKey(vk::Shift, false));
    Press(vk::Down);
    Ctrl('F');
    size_t mark = Mark();
    Type("user142@ site142\r");
    ASSERT_TRUE(WaitForEvent("search-results Folder 0 1: Entry 142", mark));
    // Typed without Enter: the pause starts the search.
    Ctrl('A');
    mark = Mark();
    Type("\"entry 19\"");
    ASSERT_TRUE(WaitForEvent("search-results Folder 0 11: Entry 19|Entry 190|Entry 191|Entry 192|Entry 193|"
                             "Entry 194|Entry 195|Entry 196|Entry 197|Entry 198|Entry 199",
                             mark));
    EXPECT_EQ(Terminate(program), 0);
}

// A tmpfs of its own, unmounted at the end (mounting needs root).
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& path, const char* size) : FPath(path) {
        fs::create_directories(path);
        FMounted = ::mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size) == 0;
    }
    ~SmallFileSystem() {
        if (FMounted) ::umount2(FPath.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }

private:
    std::string FPath;
    bool FMounted = false;
};

// Fills the file system with one file until it refuses more.
void FillUp(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

// A save that finds the file system full says so and leaves the database as it
// was; with room again, the same save goes through.
TEST_F(ProgramWindow, SaveOnAFullFileSystemLosesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    SmallFileSystem small(Dir / "small", "size=2m");
    ASSERT_TRUE(small.Mounted());
    const std::string db = MakeDatabase(Dir / "small/db.pswd", 1000);
    const std::string before = ReadFileText(db);
    AnswerNextPrompt();
    TChild& program = Start({db});
    ASSERT_TRUE(WaitForEvent("opened db.pswd 1000", 0, 60000));
    WaitActive("frmPassMain", 0);
    FillUp(Dir / "small/filler");

    size_t mark = Mark();
    Ctrl('S');
    ASSERT_TRUE(WaitForEvent("save-failed db.pswd", mark));
    WaitActive("MessageDlg", mark);
    Press(vk::Return);
    EXPECT_EQ(ReadFileText(db), before);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir / "small")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"db.pswd", "filler"}));  // no half-written file left

    fs::remove(Dir / "small/filler");
    WaitActive("frmPassMain", mark);
    mark = Mark();
    Ctrl('S');
    ASSERT_TRUE(WaitForEvent("saved db.pswd", mark));
    EXPECT_NE(ReadFileText(db), before);
    EXPECT_EQ(Terminate(program), 0);
}

}  // namespace
}  // namespace nv::test
