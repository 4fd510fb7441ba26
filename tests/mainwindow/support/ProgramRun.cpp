#include "ProgramRun.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace nv::test {

void ProgramRun::SetUp() {
    const std::string runtime = Dir / "run";
    mkdir(runtime.c_str(), 0700);
    SetEnv("XDG_RUNTIME_DIR", runtime);
    SetEnv("HOME", Dir / "home");
    SetEnv("XDG_CONFIG_HOME", Dir / "home/.config");
    SetEnv("XDG_CONFIG_DIRS", Dir / "etc/xdg");
    SetEnv("XDG_DATA_HOME", Dir / "home/.local/share");
    SetEnv("XDG_DATA_DIRS", Dir / "usr/share");
    SetEnv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen programs leave the test X server of earlier tests alone: with a
    // display, the offscreen platform loads the GL client libraries too.
    UnsetEnv("DISPLAY");
    EventLog = Dir / "events";
    SetEnv("NV_TEST_EVENT_LOG", EventLog);
    // The browser channel takes a free port, not the one another program may hold.
    std::filesystem::create_directories(Dir / "etc/xdg/Norvane");
    std::ofstream(Dir / "etc/xdg/Norvane/DefSettings.ini") << "[Options]\nWebSocketPort=0\n";
}

void ProgramRun::TearDown() {
    for (auto& child : FChildren)
        if (!child->Exited()) Terminate(*child);
    FChildren.clear();
    for (auto it = FSavedEnv.rbegin(); it != FSavedEnv.rend(); ++it) {
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
}

void ProgramRun::SetEnv(const std::string& name, const std::string& value) {
    const char* old = getenv(name.c_str());
    FSavedEnv.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name.c_str(), value.c_str(), 1);
}

void ProgramRun::UnsetEnv(const std::string& name) {
    const char* old = getenv(name.c_str());
    FSavedEnv.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    unsetenv(name.c_str());
}

TChild& ProgramRun::Start(const std::vector<std::string>& args) {
    std::vector<std::string> argv{NV_NORVANE_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    FChildren.push_back(std::make_unique<TChild>(argv));
    return *FChildren.back();
}

int ProgramRun::Run(const std::vector<std::string>& args, int timeoutMs) {
    return Start(args).Wait(timeoutMs);
}

int ProgramRun::Terminate(TChild& child, int timeoutMs) {
    kill(child.Pid(), SIGTERM);
    return child.Wait(timeoutMs);
}

std::vector<std::string> ProgramRun::Events() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileText(EventLog));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace {

// The log for a failure message, one line each.
std::string LogText(const std::vector<std::string>& lines) {
    std::string text = "\nthe event log (" + std::to_string(lines.size()) + " lines):";
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// Whether the process has a handler of its own for SIGTERM.
bool CatchesTerminate(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// The process holding a flock on the inode, from /proc/locks; empty when none.
std::string LockHolder(ino_t inode) {
    const std::string node = ":" + std::to_string(inode);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  WRITE 1234 00:2f:5678 0 EOF"; waiters have "->".
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;) f.push_back(field);
        if (f.size() >= 6 && f[1] == "FLOCK" && f[5].ends_with(node)) return f[4];
    }
    return {};
}

}  // namespace

::testing::AssertionResult ProgramRun::WaitForEvent(const std::string& line, size_t from, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::vector<std::string> lines = Events();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i] == line) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > end)
            return ::testing::AssertionFailure() << "no \"" << line << "\" from line " << from << " on"
                                                 << LogText(lines);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

::testing::AssertionResult ProgramRun::WaitForEvents(size_t count, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::vector<std::string> lines = Events();
        if (lines.size() >= count) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > end)
            return ::testing::AssertionFailure() << "fewer than " << count << " lines" << LogText(lines);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The kernel lists every flock in /proc/locks by device and inode; reading it
// never takes the lock, so a start racing with the test is not disturbed.
::testing::AssertionResult ProgramRun::WaitUntilInstanceLocked(int timeoutMs) const {
    const std::string lockFile = Dir / "run/norvane16/instance.lock";
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string holder;
    for (;;) {
        struct stat st {};
        holder = stat(lockFile.c_str(), &st) == 0 ? LockHolder(st.st_ino) : std::string();
        // The terminate handlers follow the lock.
        if (!holder.empty() && CatchesTerminate(holder)) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > end) {
            if (holder.empty()) return ::testing::AssertionFailure() << "nobody holds the instance lock";
            return ::testing::AssertionFailure() << "process " << holder << " holds the lock, without a SIGTERM handler";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

::testing::AssertionResult ProgramRun::WaitUntilIdle(int timeoutMs) {
    TChild* program = nullptr;
    for (auto& child : FChildren)
        if (!child->Exited()) {
            program = child.get();
            break;
        }
    if (!program) return ::testing::AssertionFailure() << "no program runs";
    const std::string stat = "/proc/" + std::to_string(program->Pid()) + "/stat";
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char state = '?';
    int sleeping = 0;
    for (;;) {
        // "pid (name) S ...": the state follows the name's closing parenthesis.
        const std::string text = ReadFileText(stat);
        const size_t close = text.rfind(')');
        state = close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
        // Asleep on a few readings in a row: not just a wait for one reply.
        sleeping = state == 'S' ? sleeping + 1 : 0;
        if (sleeping == 5) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > end)
            return ::testing::AssertionFailure() << "the program's main thread stays in state " << state;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool ProgramRun::UseXServer() {
    if (!StartXvfb()) return false;
    SetEnv("QT_QPA_PLATFORM", "xcb");
    // No GL: its client libraries, loaded and let go again, look like leaks to the sanitizer.
    SetEnv("QT_XCB_GL_INTEGRATION", "none");
    SetEnv("NV_TEST_WINDOW_EVENTS", "1");
    return true;
}

std::string ProgramRun::ConfigFile(const std::string& name) const {
    const std::string folder = Dir / "home/.config/Orlimet/Norvane 16";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

}  // namespace nv::test
