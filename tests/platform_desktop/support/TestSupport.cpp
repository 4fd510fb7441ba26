/*
 * Gives the tests a display, a Qt application, an event pump and child processes whose output can
 * be read. StartXvfb starts one X server per test process and StartOpenbox a window manager on it;
 * both remember the outcome of their first try, and one exit handler stops both. EnsureApp creates
 * the application once, so its first caller settles the Qt platform for the whole process. TChild
 * runs a program with its standard output on a non-blocking pipe; Output, ReadLine and Wait all
 * fill the same buffer.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace nv::test {

namespace {

pid_t g_xvfb = -1;
bool g_xvfbTried = false;
bool g_xvfbOk = false;
std::string g_xvfbDisplay;

pid_t g_openbox = -1;

// The window manager is a client of the X server, so it is ended first. Resetting the ids makes a
// second call harmless.
void StopXvfb() {
    if (g_openbox > 0) {
        kill(g_openbox, SIGTERM);
        waitpid(g_openbox, nullptr, 0);
        g_openbox = -1;
    }
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
        g_xvfb = -1;
    }
}

}  // namespace

bool StartXvfb() {
    if (g_xvfbTried) {
        // A test may have taken the display away from its programs.
        if (g_xvfbOk) setenv("DISPLAY", g_xvfbDisplay.c_str(), 1);
        return g_xvfbOk;
    }
    // Set before anything can fail, so a failed start is not tried again by each test.
    g_xvfbTried = true;
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        // Reached only if exec failed; _exit keeps the forked copy from running the parent's exit
        // handlers.
        _exit(127);
    }
    // With the parent's write end closed, a server that dies early shows up as end of file instead
    // of a full wait.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The server picks a free display and writes its number and a newline: "99" becomes ":99". The
    // time limit applies to each byte.
    while (poll(&p, 1, kWaitMs) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    g_xvfb = pid;
    atexit(StopXvfb);
    g_xvfbDisplay = ":" + number;
    setenv("DISPLAY", g_xvfbDisplay.c_str(), 1);
    g_xvfbOk = true;
    return true;
}

bool StartOpenbox() {
    static bool tried = false, ok = false;
    if (tried) return ok;
    tried = true;
    if (!StartXvfb()) return false;
    g_openbox = fork();
    if (g_openbox == 0) {
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execlp("openbox", "openbox", "--sm-disable", "--startup", kOpenboxStartedCommand, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (g_openbox < 0) return false;
    // Up once its startup command marked the root window.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!ok && std::chrono::steady_clock::now() < end) {
        ok = CommandOutput({"xprop", "-root", kOpenboxStartedAtom}).find("= \"1\"") != std::string::npos;
        if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ok;
}

std::string CommandOutput(const std::vector<std::string>& argv) {
    TChild child(argv);
    child.Wait();
    return child.Output();
}

void EnsureApp(bool withX) {
    if (QCoreApplication::instance()) return;
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "nv_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", withX && StartXvfb() ? "xcb" : "offscreen", 1);
    new QGuiApplication(argc, argv);
}

// The condition is tested before the time, so one that already holds succeeds even with a timeout
// of 0.
bool PumpUntil(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string HelperPath(const std::string& name) {
    return std::string(NV_TEST_HELPER_DIR) + "/" + name;
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The inner block closes the file before the mode changes, so the text is written out first.
void WriteFileText(const std::string& path, const std::string& text, int mode) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    chmod(path.c_str(), static_cast<mode_t>(mode));
}

TChild::TChild(const std::vector<std::string>& argv, int uid) {
    int fds[2];
    // Close-on-exec keeps the pipe out of other children; the copy that dup2 makes as standard
    // output stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    FPid = fork();
    if (FPid == 0) {
        dup2(fds[1], 1);
        if (uid >= 0) {
            // The group goes first, since after setuid the right to change it is gone.
            if (setgid(static_cast<gid_t>(uid)) != 0 || setuid(static_cast<uid_t>(uid)) != 0) _exit(126);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    FOut = fds[0];
    fcntl(FOut, F_SETFL, O_NONBLOCK);
}

TChild::~TChild() {
    if (FPid > 0 && !FReaped) {
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
    if (FOut >= 0) close(FOut);
}

const std::string& TChild::Output() {
    char buf[4096];
    ssize_t n;
    while (FOut >= 0 && (n = read(FOut, buf, sizeof buf)) > 0) FBuffer.append(buf, static_cast<size_t>(n));
    return FBuffer;
}

bool TChild::ReadLine(std::string& line, int timeoutMs) {
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Whether it had ended before what it wrote last was read.
        const bool ended = Exited();
        Output();
        size_t eol = FBuffer.find('\n', FConsumed);
        if (eol != std::string::npos) {
            // FConsumed marks where the next line starts: with "ready 5\nab" the call returns
            // "ready 5" and moves it to 8. The unfinished "ab" stays in the buffer.
            line = FBuffer.substr(FConsumed, eol - FConsumed);
            FConsumed = eol + 1;
            return true;
        }
        if (ended || std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) return false;
        pollfd p{FOut, POLLIN, 0};
        poll(&p, 1, 20);
    }
}

bool TChild::Exited() {
    if (FReaped) return true;
    // The status can be collected only once, so FReaped stops further waits and keeps the
    // destructor from killing a process id that is no longer ours.
    if (FPid > 0 && waitpid(FPid, &FStatus, WNOHANG) == FPid) FReaped = true;
    return FReaped;
}

// Returns -1 both on timeout and when a signal ended the child. After a timeout the child runs on
// until the destructor kills it.
int TChild::Wait(int timeoutMs) {
    auto start = std::chrono::steady_clock::now();
    while (!Exited()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) return -1;
        Output();  // a full pipe would hold the child up
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Output();
    return WIFEXITED(FStatus) ? WEXITSTATUS(FStatus) : -1;
}

}  // namespace nv::test
