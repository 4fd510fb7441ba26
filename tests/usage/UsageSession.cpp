/*
 * Drives a real program through its own X server the way a person would, for GoogleTest cases.
 * SetUp brings up Xvfb, a window manager and a private home folder, and StartProgram then launches
 * the program in that environment. From there a test alternates between looking and acting: a
 * signal makes the program write its widget tree as JSON, WaitFor polls such snapshots until a
 * condition holds, and the input helpers take screen coordinates from the snapshot and send fake
 * pointer and key events through XTest. A wait that runs out, or a program that ends during it,
 * records a failure and throws TRoadStopped, so later steps never act on a wrong screen. Windows
 * of other programs have no snapshot and are followed through window manager properties instead.
 */
#include "UsageSession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace nv::usage {

namespace {

using Clock = std::chrono::steady_clock;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A file that is missing or cannot be opened reads as an empty string, which callers then treat
// like an empty file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Visits the widget first and then its children, depth first, so results come in tree order. A
// match does not stop the descent unless firstOnly is set. With firstOnly the non-empty out is the
// stop signal on the way back up, so out must be empty at the first call. The pointers refer into
// the tree passed in.
void Walk(const Json& w, const std::function<bool(const Json&)>& match, std::vector<const Json*>& out, bool firstOnly) {
    if (match(w)) {
        out.push_back(&w);
        if (firstOnly) return;
    }
    if (auto it = w.find("children"); it != w.end())
        for (const Json& c : *it) {
            Walk(c, match, out, firstOnly);
            if (firstOnly && !out.empty()) return;
        }
}

// A key that is absent or holds something other than a string gives an empty string, so lookups
// can compare without checking first.
std::string Str(const Json& w, const char* key) {
    auto it = w.find(key);
    return it != w.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The child gets /dev/null as input and appends both output streams to the log, or drops them when
// log is empty. A command that cannot be executed shows up later as exit status 127. argv must
// name at least the command.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& log) {
    pid_t pid = fork();
    if (pid == 0) {
        // In a process group of its own the child does not receive a Ctrl+C typed at the terminal
        // of the test run.
        setpgid(0, 0);
        int in = open("/dev/null", O_RDONLY);
        int out = log.empty() ? open("/dev/null", O_WRONLY) : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char*> args;
        // These pointers refer to the strings in the child's copy of argv, which stays alive until
        // execvp replaces the process.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Using _exit instead of exit keeps the child from running the parent's exit handlers and
        // flushing its copied stdio buffers a second time.
        _exit(127);
    }
    return pid;
}

// Sends sig, then polls 200 times at 10 ms, about 2 seconds, before it falls back to SIGKILL and a
// blocking wait. Setting pid to -1 makes a second call do nothing and keeps a recycled process
// number from being signalled.
void Reap(pid_t& pid, int sig) {
    if (pid <= 0) return;
    kill(pid, sig);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        Pause(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

// Turns a widget's text into what a person reads: a single & marks a shortcut key and is dropped,
// && stands for a real ampersand, and closing dots and outer spaces go. For example "&Save &&
// Close..." becomes "Save & Close". Text made only of spaces gives an empty string.
std::string Caption(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    // "New..." is picked as "New".
    while (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string TextOf(const Json& widget) { return Str(widget, "text"); }

// -- TScreen ------------------------------------------------------------------

const Json* TScreen::Window(const std::string& nameOrClass) const {
    // The null check has to come first, because the const operator[] of the JSON library needs the
    // key to exist. The returned pointer refers into this screen's own tree, so the TScreen must
    // outlive it.
    if (FRoot.is_null()) return nullptr;
    for (const Json& w : FRoot["windows"])
        if (Str(w, "objectName") == nameOrClass || Str(w, "class") == nameOrClass) return &w;
    return nullptr;
}

// The first window whose title contains the part wins, so an empty titlePart would match whichever
// window comes first.
const Json* TScreen::WindowTitled(const std::string& titlePart) const {
    if (FRoot.is_null()) return nullptr;
    for (const Json& w : FRoot["windows"])
        if (Str(w, "title").find(titlePart) != std::string::npos) return &w;
    return nullptr;
}

// The scope widget itself is tested along with its descendants. Without a scope the windows are
// searched in snapshot order, and an empty screen gives an empty list.
std::vector<const Json*> TScreen::All(const std::function<bool(const Json&)>& match, const Json* scope) const {
    std::vector<const Json*> out;
    if (scope) {
        Walk(*scope, match, out, false);
    } else if (!FRoot.is_null()) {
        for (const Json& w : FRoot["windows"]) Walk(w, match, out, false);
    }
    return out;
}

const Json* TScreen::Find(const std::function<bool(const Json&)>& match, const Json* scope) const {
    std::vector<const Json*> out;
    if (scope) {
        Walk(*scope, match, out, true);
    } else if (!FRoot.is_null()) {
        for (const Json& w : FRoot["windows"]) {
            Walk(w, match, out, true);
            // Walk ends only its own subtree on a match, so the loop over the windows needs its
            // own stop.
            if (!out.empty()) break;
        }
    }
    return out.empty() ? nullptr : out.front();
}

const Json* TScreen::Named(const std::string& objectName, const Json* scope) const {
    return Find([&](const Json& w) { return Str(w, "objectName") == objectName; }, scope);
}

// The text must be given as Caption would return it: "Save" finds a button reading "&Save...",
// while "&Save" finds nothing.
const Json* TScreen::Captioned(const std::string& text, const Json* scope) const {
    return Find(
        [&](const Json& w) {
            const std::string own = Str(w, "text");
            // Label classes are skipped because a label may carry the same words as the control it
            // describes, and a click on the label would miss the control.
            return !own.empty() && Caption(own) == text && Str(w, "class").find("Label") == std::string::npos;
        },
        scope);
}

namespace {

// Writes one line per widget, indented two spaces for each level of depth, then its children. Only
// what differs from the usual is marked: "disabled", a * after the current row and (off) after a
// disabled action. Separators are left out.
void Outline(const Json& w, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << w.value("class", "") << " '" << w.value("objectName", "") << "'";
    if (w.contains("text") && w["text"].is_string()) out << " text=\"" << w["text"].get<std::string>() << "\"";
    if (!w.value("enabled", true)) out << " disabled";
    if (w.contains("items")) out << " items=" << w["items"].dump();
    if (w.contains("rows")) {
        out << " rows=[";
        for (const Json& r : w["rows"]) out << r["texts"].dump() << (r.value("current", false) ? "*" : "") << " ";
        out << "]";
    }
    if (w.contains("actions")) {
        out << " actions=[";
        for (const Json& a : w["actions"])
            if (!a.value("separator", false)) out << "\"" << a.value("text", "") << "\"" << (a.value("enabled", true) ? "" : "(off)") << " ";
        out << "]";
    }
    out << "\n";
    if (w.contains("children"))
        for (const Json& c : w["children"]) Outline(c, depth + 1, out);
}

}  // namespace

std::string TScreen::Text() const {
    if (FRoot.is_null()) return "(no snapshot)";
    std::ostringstream out;
    out << "active=" << Str(FRoot, "activeWindow") << " focus=" << Str(FRoot, "focusName")
        << " popup=" << Str(FRoot, "popupWindow") << "\n";
    for (const Json& w : FRoot["windows"]) {
        out << "WINDOW \"" << Str(w, "title") << "\"" << (w.value("minimized", false) ? " minimized" : "")
            << (w.value("active", false) ? " active" : "") << "\n";
        Outline(w, 1, out);
    }
    return out.str();
}

std::string TScreen::ActiveWindow() const { return FRoot.is_null() ? "" : Str(FRoot, "activeWindow"); }
std::string TScreen::PopupWindow() const { return FRoot.is_null() ? "" : Str(FRoot, "popupWindow"); }

// -- TUsageSession: the machine -----------------------------------------------

void TUsageSession::SetUp() {
    // The display has to exist before anything else. StartX leaves FDisplay null on failure, and
    // the assertion below then ends the set-up early.
    StartX();
    ASSERT_NE(FDisplay, nullptr) << "no X server";
    const std::string home = Profile();
    std::filesystem::create_directories(home + "/.config");
    std::filesystem::create_directories(home + "/.local/share");
    std::filesystem::create_directories(Dir / "run");
    // The XDG base directory rules ask that the runtime folder be accessible to its owner alone.
    chmod((Dir / "run").c_str(), 0700);
    std::filesystem::create_directories(Dir / "etc/xdg/Norvane");
    // The browser channel takes a free port: other programs of the machine may hold the usual one.
    std::ofstream(Dir / "etc/xdg/Norvane/DefSettings.ini") << "[Options]\nWebSocketPort=0\n";
    // These variables are set in the test process itself and reach the program by inheritance
    // through fork and exec, so they must be in place before StartProgram.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (Dir / "run").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (Dir / "etc/xdg").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No GL: its client libraries, loaded and let go again, look like leaks to the sanitizer.
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    setenv("QT_ACCESSIBILITY", "0", 1);
    // Values left over from the shell that runs the tests would otherwise be inherited and change
    // how the program behaves.
    for (const char* name : {"NV_TEST_EVENT_LOG", "NV_TEST_WINDOW_EVENTS", "NV_TEST_PROMPT_PASSWORD_FILE",
                             "NV_TEST_EXIT_WHEN_SHOWN", "NV_TEST_PBKDF2_ITERATIONS", "SESSION_MANAGER"})
        unsetenv(name);
    // Snapshot reads this same path, so the member and the variable handed to the program must
    // stay equal.
    FDumpFile = Dir / "screen.json";
    setenv("NV_TEST_DUMP", FDumpFile.c_str(), 1);
}

// The order matters: the screenshot needs the program's windows still on the display, so it comes
// before KillProgram, and the X server goes last. The screen printed is the last good snapshot,
// which is available even when the program has already ended.
void TUsageSession::TearDown() {
    if (HasFailure()) {
        Screenshot("failure");
        std::cerr << "--- program output ---\n" << ProgramLog() << "\n";
        if (!FLast.Empty()) std::cerr << "--- last screen ---\n" << FLast.Text().substr(0, 20000) << "\n";
    }
    KillProgram();
    StopX();
}

// Xvfb chooses a free display number itself and reports it through a pipe, so several runs can
// share a machine. On failure FDisplay stays null, which SetUp checks. The function returns once
// the window manager is ready to manage windows.
void TUsageSession::StartX() {
    int fds[2];
    if (pipe(fds) != 0) return;
    FXvfb = fork();
    if (FXvfb == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        // The write end of the pipe survives exec because pipe() does not set close-on-exec, so
        // its number can be passed as an argument.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end. Otherwise a server that dies early would cause no
    // end of file, and the loop below would wait out its full timeout.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Reads digit by digit up to the newline. The 60 seconds apply to each wait for a byte, not to
    // the whole number. Reading "99" and a newline gives the display name ":99".
    while (poll(&p, 1, 60000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) return;
    FDisplayName = ":" + number;
    setenv("DISPLAY", FDisplayName.c_str(), 1);
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (!FDisplay) return;
    // The window manager is up once its startup command has marked the root window: it
    // names itself there earlier, while a window mapped then may never be managed.
    FWm = Spawn({"openbox", "--sm-disable", "--startup", "xprop -root -f _NV_TEST_WM_STARTED 8s -set _NV_TEST_WM_STARTED 1"},
                Dir / "openbox.log");
    const Atom check = XInternAtom(FDisplay, "_NV_TEST_WM_STARTED", False);
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < end) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        // The call also succeeds when the property does not exist yet and then reports a count of
        // 0. So the count of 1 is what shows that the startup command has run.
        const bool up = XGetWindowProperty(FDisplay, DefaultRootWindow(FDisplay), check, 0, 1, False, AnyPropertyType,
                                           &type, &format, &count, &after, &data) == Success &&
                        count == 1;
        if (data) XFree(data);
        if (up) return;
        Pause(20);
    }
    ADD_FAILURE() << "openbox did not start";
}

void TUsageSession::StopX() {
    // The connection is closed while the server still runs, because Xlib ends the whole process
    // when it finds its server gone. The window manager is stopped next, and the server after its
    // clients.
    if (FDisplay) XCloseDisplay(FDisplay);
    FDisplay = nullptr;
    Reap(FWm, SIGTERM);
    Reap(FXvfb, SIGTERM);
}

// Returns only once the program has answered a first snapshot, so a test can go straight on to its
// waits and clicks. The log is appended to, with a numbered line before each start, so a test that
// restarts the program keeps the earlier output.
void TUsageSession::StartProgram(const std::vector<std::string>& args) {
    ASSERT_FALSE(ProgramRunning()) << "the program runs already";
    std::vector<std::string> argv{NV_NORVANE_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ofstream(Dir / "program.log", std::ios::app) << "=== start " << ++FStarts << "\n";
    FProgram = Spawn(argv, Dir / "program.log");
    // Has to be cleared for each new process, or ProgramRunning would go on reporting the end of
    // the previous one.
    FProgramReaped = false;
    // The snapshot answers once the handler is in: SIGUSR1 is caught from then on.
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (ProgramRunning() && Clock::now() < end) {
        std::istringstream status(ReadAll("/proc/" + std::to_string(FProgram) + "/status"));
        bool caught = false;
        // SigCgt is a hexadecimal mask in which signal n has bit n - 1. Where SIGUSR1 is 10, a
        // mask of 200 shifted right by 9 gives 1, so the signal is caught. Sending it sooner would
        // kill the program, since that is the default action of SIGUSR1.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0) caught = (std::stoull(line.substr(7), nullptr, 16) >> (SIGUSR1 - 1)) & 1;
        if (caught) break;
        Pause(20);
    }
    // Any snapshot that is not empty satisfies this condition. What is tested is that the program
    // answers at all.
    WaitFor("the program to answer", [](const TScreen&) { return true; }, 30000);
}

// Runs a second copy next to the one under test and leaves FProgram untouched. The result is the
// exit code, 128 plus the signal number if a signal ended it (139 for signal 11), or -1 if it was
// still running at the timeout and had to be killed.
int TUsageSession::StartAgainBeside(const std::vector<std::string>& args, int timeoutMs) {
    std::vector<std::string> argv{NV_NORVANE_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = Spawn(argv, Dir / "program.log");
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (Clock::now() > end) {
            Reap(pid, SIGKILL);
            return -1;
        }
        Pause(20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Does more than ask: the first call after the program ends collects its exit status. The kernel
// hands that out just once, so it is kept in FProgramStatus, and FProgramReaped stops later calls
// from waiting on a number that may belong to another process by then.
bool TUsageSession::ProgramRunning() {
    if (FProgram <= 0 || FProgramReaped) return false;
    int status = 0;
    if (waitpid(FProgram, &status, WNOHANG) == FProgram) {
        FProgramReaped = true;
        FProgramStatus = status;
        return false;
    }
    return true;
}

// Returns the exit code, or 128 plus the signal number. The value -1 stands both for a timeout,
// with the program left running, and for a program that was never started.
int TUsageSession::WaitProgramEnd(int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ProgramRunning()) {
        if (Clock::now() > end) return -1;
        Pause(20);
    }
    if (FProgram <= 0) return -1;
    return WIFEXITED(FProgramStatus) ? WEXITSTATUS(FProgramStatus) : 128 + WTERMSIG(FProgramStatus);
}

void TUsageSession::KillProgram() {
    if (ProgramRunning()) {
        kill(FProgram, SIGKILL);
        // The status is stored as ProgramRunning would store it, so WaitProgramEnd still gives an
        // answer after a kill.
        waitpid(FProgram, &FProgramStatus, 0);
        FProgramReaped = true;
    }
}

std::string TUsageSession::ProgramLog() const { return ReadAll(Dir / "program.log"); }

// -- Snapshots ------------------------------------------------------------------

TScreen TUsageSession::Snapshot() {
    // Makes up to three requests and waits 10 seconds for each, so a busy program can hold this up
    // for about 30 seconds. An empty TScreen means the program has ended or did not answer.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!ProgramRunning()) return TScreen();
        // With the old file gone, a file that appears must have been written after this point, so
        // a stale screen is not mistaken for a new one.
        std::filesystem::remove(FDumpFile);
        kill(FProgram, SIGUSR1);
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            if (std::filesystem::exists(FDumpFile)) {
                // The file may be seen while it is still being written. Parsing without exceptions
                // marks such a fragment as discarded, and the loop simply reads it again.
                Json root = Json::parse(ReadAll(FDumpFile), nullptr, false);
                if (!root.is_discarded()) {
                    // FLast changes only on success, so TearDown can still print the last good
                    // screen after later requests fail.
                    FLast = TScreen(std::move(root));
                    return FLast;
                }
            }
            if (!ProgramRunning()) return TScreen();
            Pause(10);
        }
    }
    return TScreen();
}

TScreen TUsageSession::WaitFor(const std::string& what, const std::function<bool(const TScreen&)>& cond,
                               int timeoutMs) {
    // The condition is tested before the clock, so even a timeout of 0 gets one look. The snapshot
    // that met the condition is the one returned, so callers can take positions from exactly the
    // state that was checked.
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    TScreen screen;
    for (;;) {
        screen = Snapshot();
        if (!screen.Empty() && cond(screen)) return screen;
        // An ended program cannot satisfy any condition, so waiting longer is pointless. The
        // number printed is the raw wait status: on Linux an exit code of 1 reads as 256.
        if (!ProgramRunning()) {
            ADD_FAILURE() << "the program ended (status " << FProgramStatus << ") while waiting for " << what;
            throw TRoadStopped();
        }
        if (Clock::now() > end) {
            ADD_FAILURE() << "timed out waiting for " << what << "\n" << screen.Text().substr(0, 30000);
            throw TRoadStopped();
        }
        Pause(40);
    }
}

TScreen TUsageSession::WaitForWindow(const std::string& nameOrClass, int timeoutMs) {
    return WaitFor("the window " + nameOrClass, [&](const TScreen& s) { return s.Window(nameOrClass) != nullptr; },
                   timeoutMs);
}

TScreen TUsageSession::WaitForActive(const std::string& nameOrClass, int timeoutMs) {
    return WaitFor(
        "the active window " + nameOrClass,
        [&](const TScreen& s) {
            const Json* w = s.Window(nameOrClass);
            return w && (*w)["active"].get<bool>();
        },
        timeoutMs);
}

// WaitFor passes over empty snapshots, so a program that ends does not count as a closed window
// here. It is reported as a failure.
TScreen TUsageSession::WaitForWindowGone(const std::string& nameOrClass, int timeoutMs) {
    return WaitFor("the window " + nameOrClass + " to close",
                   [&](const TScreen& s) { return s.Window(nameOrClass) == nullptr; }, timeoutMs);
}

// -- Hands ------------------------------------------------------------------------

void TUsageSession::MoveTo(int x, int y) {
    // Screen -1 means the one the pointer is on. XSync waits until the server has processed the
    // event, so the steps that follow see the pointer in its new place.
    XTestFakeMotionEvent(FDisplay, -1, x, y, CurrentTime);
    XSync(FDisplay, False);
}

void TUsageSession::Click(int x, int y, int button) {
    MoveTo(x, y);
    Pause(30);
    XTestFakeButtonEvent(FDisplay, static_cast<unsigned>(button), True, CurrentTime);
    XSync(FDisplay, False);
    Pause(10);
    XTestFakeButtonEvent(FDisplay, static_cast<unsigned>(button), False, CurrentTime);
    XSync(FDisplay, False);
    Pause(30);
}

// Presses and releases in quick succession instead of calling Click twice, whose longer pauses
// would add to the gap. The two presses must fall within the toolkit's double-click interval.
void TUsageSession::DoubleClick(int x, int y) {
    MoveTo(x, y);
    Pause(30);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
        XSync(FDisplay, False);
        XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
        XSync(FDisplay, False);
        Pause(20);
    }
    Pause(30);
}

// Moves in small steps with the button held, because toolkits begin a drag only after seeing the
// pointer travel some distance.
void TUsageSession::Drag(int x0, int y0, int x1, int y1) {
    MoveTo(x0, y0);
    Pause(30);
    XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
    XSync(FDisplay, False);
    Pause(30);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing keeps the steps even and makes the last one land exactly on
        // the target. From x 100 to 160 the stops are 110, 120, 130, 140, 150 and 160.
        MoveTo(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
        Pause(20);
    }
    XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
    XSync(FDisplay, False);
    Pause(30);
}

// Aims at the middle of the shown part when that has a width, and otherwise at the middle of the
// full rectangle. With x 100 and w 80 the click lands at 140.
void TUsageSession::ClickWidget(const Json& widget, int button) {
    const Json& r = widget.contains("shown") && widget["shown"]["w"].get<int>() > 0 ? widget["shown"] : widget["rect"];
    Click(r["x"].get<int>() + r["w"].get<int>() / 2, r["y"].get<int>() + r["h"].get<int>() / 2, button);
}

namespace {

void PressKeysym(_XDisplay* d, KeySym sym, bool extraShift) {
    KeyCode code = XKeysymToKeycode(d, sym);
    if (code == 0) {
        // A character the keymap lacks: bind it to a spare key for the moment.
        int min = 0, max = 0, per = 0;
        XDisplayKeycodes(d, &min, &max);
        KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(max), 1, &per);
        XFree(map);
        // The character is bound both with and without Shift, so the state of that key does not
        // matter for it.
        KeySym syms[2] = {sym, sym};
        XChangeKeyboardMapping(d, max, 2, syms, 1);
        XSync(d, False);
        code = static_cast<KeyCode>(max);
        // Other clients learn of the new mapping through an event. They need time to handle it, or
        // they would translate the key press with the old mapping.
        Pause(30);
    }
    // Shift is held when the character sits only on the key's second level. For "A" the key gives
    // "a" on level 0 and "A" on level 1, so Shift is pressed; for "a" it is not.
    const bool shift = extraShift || (XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym);
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
    XSync(d, False);
}

}  // namespace

// Works byte by byte, relying on X giving printable Latin-1 characters keysyms equal to their
// codes. The text should be plain ASCII, since a UTF-8 sequence would arrive as several separate
// characters. Newline and tab are control codes and are mapped to their keys.
void TUsageSession::Type(const std::string& text) {
    for (unsigned char c : text) {
        KeySym sym = c;
        if (c == '\n') sym = XK_Return;
        if (c == '\t') sym = XK_Tab;
        PressKeysym(FDisplay, sym, false);
        Pause(4);
    }
    Pause(30);
}

// Takes modifiers first and the key last, joined by +, as in "ctrl+shift+s". The key is an X
// keysym name with its exact case, such as "BackSpace", and a plus sign has to be written "plus".
// Shift is not added here as PressKeysym does it, so it must be named. The combo must not be
// empty.
void TUsageSession::Keys(const std::string& combo) {
    std::vector<std::string> parts;
    std::stringstream ss(combo);
    for (std::string part; std::getline(ss, part, '+');) parts.push_back(part);
    std::vector<KeyCode> mods;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string& m = parts[i];
        // Every modifier name other than ctrl, shift and alt is taken as the Super key.
        KeySym sym = m == "ctrl" ? XK_Control_L : m == "shift" ? XK_Shift_L : m == "alt" ? XK_Alt_L : XK_Super_L;
        mods.push_back(XKeysymToKeycode(FDisplay, sym));
    }
    const std::string& key = parts.back();
    KeySym sym = XStringToKeysym(key.c_str());
    EXPECT_NE(sym, static_cast<KeySym>(NoSymbol)) << key;
    for (KeyCode m : mods) XTestFakeKeyEvent(FDisplay, m, True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(FDisplay, sym);
    XTestFakeKeyEvent(FDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(FDisplay, code, False, CurrentTime);
    // Modifiers are released in the reverse order of pressing, as a hand would do it, and none
    // stays down for the next input.
    for (auto it = mods.rbegin(); it != mods.rend(); ++it) XTestFakeKeyEvent(FDisplay, *it, False, CurrentTime);
    XSync(FDisplay, False);
    Pause(40);
}

// Waits until the control exists and is enabled, then clicks it at the position from that same
// snapshot. An empty window name searches all windows, while a named window that is not open yet
// just keeps the wait going.
void TUsageSession::ClickNamed(const std::string& objectName, const std::string& window) {
    const Json* found = nullptr;
    TScreen s = WaitFor("the control " + objectName, [&](const TScreen& sc) {
        const Json* scope = window.empty() ? nullptr : sc.Window(window);
        if (!window.empty() && !scope) return false;
        const Json* w = sc.Named(objectName, scope);
        return w && (*w)["enabled"].get<bool>();
    });
    const Json* scope = window.empty() ? nullptr : s.Window(window);
    if (!window.empty() && !scope) return;
    found = s.Named(objectName, scope);
    if (found) ClickWidget(*found);
}

// Clicks up to three times and gives each click 10 seconds to show its effect. If done never
// holds, it returns without recording a failure, so the caller has to check the result. A repeated
// click needs the control to be present and enabled still, or ClickNamed fails the test.
void TUsageSession::ClickNamedUntil(const std::string& objectName, const std::string& window,
                                   const std::function<bool(const TScreen&)>& done) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickNamed(objectName, window);
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            if (done(Snapshot()) || !ProgramRunning()) return;
            Pause(250);
        }
    }
}

void TUsageSession::ClickNamedUntilGone(const std::string& objectName, const std::string& window) {
    // An empty snapshot contains no window either, so a program that ends because of the click
    // also counts as gone.
    ClickNamedUntil(objectName, window, [&](const TScreen& s) { return !s.Window(window); });
}

void TUsageSession::ClickCaption(const std::string& caption, const std::string& window) {
    TScreen s = WaitFor("the control captioned " + caption, [&](const TScreen& sc) {
        const Json* scope = window.empty() ? nullptr : sc.Window(window);
        if (!window.empty() && !scope) return false;
        const Json* w = sc.Captioned(caption, scope);
        return w && (*w)["enabled"].get<bool>();
    });
    const Json* scope = window.empty() ? nullptr : s.Window(window);
    if (!window.empty() && !scope) return;
    if (const Json* w = s.Captioned(caption, scope)) ClickWidget(*w);
}

namespace {

// The open popup menus, the newest last.
std::vector<const Json*> OpenMenus(const TScreen& s) {
    std::vector<const Json*> out;
    for (const Json& w : s.Root()["windows"])
        if (w.value("menu", false)) out.push_back(&w);
    return out;
}

// Items without a position cannot be clicked and are passed over, as are those not marked visible.
// The caption is compared in the form Caption returns.
const Json* MenuItem(const Json& menu, const std::string& caption) {
    for (const Json& a : menu["actions"])
        if (a.value("visible", false) && Caption(a.value("text", "")) == caption && a.contains("x")) return &a;
    return nullptr;
}

}  // namespace

// Looks through every open menu, so an item of a parent menu can be picked while its submenu is
// showing. A disabled item is waited for until it becomes enabled.
void TUsageSession::PickPopupItem(const std::string& caption) {
    int x = 0, y = 0;
    bool found = false;
    WaitFor("the menu item " + caption, [&](const TScreen& s) {
        for (const Json* m : OpenMenus(s))
            if (const Json* a = MenuItem(*m, caption); a && (*a)["enabled"].get<bool>()) {
                // The position is copied out as plain numbers, because the pointers refer into a
                // snapshot that is gone once WaitFor returns.
                x = (*a)["x"].get<int>();
                y = (*a)["y"].get<int>();
                found = true;
                return true;
            }
        return false;
    });
    if (found) Click(x, y);
}

// Clicks the first name in the window's menu bar and looks up the others one after another in the
// popups. The path {"File", "Export", "Text"} opens File, then waits for Export and clicks it,
// then does the same for Text. A path with one name just opens that menu.
void TUsageSession::PickMenu(const std::string& window, const std::vector<std::string>& path) {
    ASSERT_FALSE(path.empty());
    int x = 0, y = 0;
    bool found = false;
    WaitFor("the menu " + path.front() + " in " + window, [&](const TScreen& s) {
        const Json* w = s.Window(window);
        const Json* bar = w ? s.Find([](const Json& c) { return c.value("class", "") == "QMenuBar"; }, w) : nullptr;
        if (!bar) return false;
        for (const Json& a : (*bar)["actions"])
            if (Caption(a.value("text", "")) == path.front()) {
                x = a["x"].get<int>();
                y = a["y"].get<int>();
                found = true;
                return true;
            }
        return false;
    });
    if (!found) return;
    Click(x, y);
    for (size_t i = 1; i < path.size(); ++i) PickPopupItem(path[i]);
}

// Ends only when the program itself reports the focus on the control. A visible control is
// clicked, which also acts on it, so this suits fields better than buttons.
void TUsageSession::FocusNamed(const std::string& objectName, const std::string& window) {
    TScreen s = WaitFor("the control " + objectName, [&](const TScreen& sc) {
        const Json* scope = window.empty() ? nullptr : sc.Window(window);
        return (window.empty() || scope) && sc.Named(objectName, scope);
    });
    const Json* scope = window.empty() ? nullptr : s.Window(window);
    const Json* w = s.Named(objectName, scope);
    if (!w) return;
    // Less than 8 pixels of visible height is treated as out of sight, since a click there could
    // easily land on a neighbour.
    if ((*w)["shown"]["h"].get<int>() >= 8) {
        ClickWidget(*w);
    } else {
        // Scrolled out of sight: the keyboard brings it into view as a person would.
        for (int i = 0; i < 60 && s.Root().value("focusName", "") != objectName; ++i) {
            Keys("Tab");
            s = Snapshot();
        }
    }
    WaitFor("the focus on " + objectName,
            [&](const TScreen& sc) { return sc.Root().value("focusName", "") == objectName; });
}

// Replaces the whole content. The old text is deleted by a separate key press, so an empty text
// leaves the field empty instead of unchanged.
void TUsageSession::FillNamed(const std::string& objectName, const std::string& text, const std::string& window) {
    FocusNamed(objectName, window);
    Keys("ctrl+a");
    Keys("BackSpace");
    Type(text);
}

// The index counts from 0. The function waits for the list to open and then to close, so the next
// step does not land on a popup that is still on the screen.
void TUsageSession::ChooseComboItem(const std::string& objectName, int index, const std::string& window) {
    TScreen s = WaitFor("the combo " + objectName, [&](const TScreen& sc) {
        const Json* scope = window.empty() ? nullptr : sc.Window(window);
        return (window.empty() || scope) && sc.Named(objectName, scope);
    });
    const Json* w = s.Named(objectName, window.empty() ? nullptr : s.Window(window));
    if ((*w)["shown"]["h"].get<int>() >= 8) {
        // The arrow opens the list, of editable combos too.
        const Json& r = (*w)["shown"];
        // Clicks 8 pixels in from the right edge: with x 100 and w 120 that is 212.
        Click(r["x"].get<int>() + r["w"].get<int>() - 8, r["y"].get<int>() + r["h"].get<int>() / 2);
    } else {
        FocusNamed(objectName, window);
        Keys("alt+Down");
    }
    int x = 0, y = 0;
    bool found = false;
    WaitFor("the list of " + objectName + " open", [&](const TScreen& s) {
        const Json* list = s.Find([](const Json& c) { return c.value("class", "") == "QComboBoxListView"; });
        if (!list) return false;
        const Json& rows = (*list)["rows"];
        // Index 2 needs at least three rows. A row without a position is not ready to be clicked,
        // so the wait goes on.
        if (static_cast<int>(rows.size()) <= index || !rows[index].contains("y")) return false;
        x = rows[index]["x"].get<int>();
        y = rows[index]["y"].get<int>();
        found = true;
        return true;
    });
    if (found) Click(x, y);
    WaitFor("the list of " + objectName + " closed", [](const TScreen& s) {
        return s.Find([](const Json& c) { return c.value("class", "") == "QComboBoxListView"; }) == nullptr;
    });
}

// -- Windows of other programs -----------------------------------------------------

namespace {

// The window manager keeps this list on the root window. If the property is absent, the result is
// empty. One request covers up to 1024 windows.
std::vector<Window> ClientWindows(Display* d) {
    std::vector<Window> out;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib delivers format 32 data as an array of long, which is 8 bytes each on 64-bit Linux,
        // so reading it as 32-bit integers would give wrong window numbers.
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        out.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return out;
}

Window ActiveXWindow(Display* d) {
    Window out = 0;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && count == 1)
        out = *reinterpret_cast<const unsigned long*>(data);
    if (data) XFree(data);
    return out;
}

}  // namespace

// Prefers the UTF-8 title and falls back to the older WM_NAME property when the first is absent or
// empty. Lengths are requested in units of 4 bytes, so 1024 allows for 4096 bytes of title.
std::string TUsageSession::OtherWindowTitle(unsigned long window) {
    std::string out;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(FDisplay, window, XInternAtom(FDisplay, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(FDisplay, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data && count > 0)
        out.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (out.empty()) {
        char* name = nullptr;
        if (XFetchName(FDisplay, window, &name) && name) out = name;
        if (name) XFree(name);
    }
    return out;
}

// Returns only once the window is both present and active, because fake key presses go to
// whichever window has the focus. If several titles match, the last in the client list is taken.
// The request for focus is repeated each round until it takes effect.
unsigned long TUsageSession::WaitForOtherWindow(const std::string& titlePart, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const Atom activate = XInternAtom(FDisplay, "_NET_ACTIVE_WINDOW", False);
    for (;;) {
        Window found = 0;
        for (Window w : ClientWindows(FDisplay))
            if (OtherWindowTitle(w).find(titlePart) != std::string::npos) found = w;
        if (found && ActiveXWindow(FDisplay) == found) return found;
        if (found) {
            // Asked as a pager would: the window manager gives it the focus.
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = found;
            e.xclient.message_type = activate;
            e.xclient.format = 32;
            // The value 2 marks the request as coming from a pager, that is, as a direct wish of
            // the user. Window managers may refuse the focus to requests from ordinary
            // applications.
            e.xclient.data.l[0] = 2;
            e.xclient.data.l[1] = CurrentTime;
            // The event goes to the root window with the masks the window manager listens on,
            // which is how such requests reach it.
            XSendEvent(FDisplay, DefaultRootWindow(FDisplay), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &e);
            XSync(FDisplay, False);
        }
        if (Clock::now() > end) {
            std::string titles;
            for (Window w : ClientWindows(FDisplay)) titles += " \"" + OtherWindowTitle(w) + "\"";
            ADD_FAILURE() << "timed out waiting for the active window titled " << titlePart << "; there are" << titles;
            throw TRoadStopped();
        }
        Pause(40);
    }
}

// A window counts as gone once the window manager no longer lists it. The title is looked up only
// for the failure message.
void TUsageSession::WaitForOtherWindowGone(unsigned long window, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::vector<Window> all = ClientWindows(FDisplay);
        if (std::find(all.begin(), all.end(), window) == all.end()) return;
        if (Clock::now() > end) {
            ADD_FAILURE() << "timed out waiting for the window \"" << OtherWindowTitle(window) << "\" to close";
            throw TRoadStopped();
        }
        Pause(40);
    }
}

// Runs xclip, which finds the display through the DISPLAY variable set by StartX. The time limit
// is needed because reading a selection waits on the program that owns it, which may not answer.
// An empty result stands for an empty clipboard as well as for a failed read.
std::string TUsageSession::Clipboard() {
    std::string out;
    FILE* p = popen("timeout 5 xclip -o -selection clipboard 2>/dev/null", "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Does nothing unless NV_USAGE_SCREENSHOTS names a folder. The folder and name stand inside single
// quotes in a shell command, so neither may contain one. The result is ignored, because a missing
// picture should not change the outcome of a test.
void TUsageSession::Screenshot(const std::string& name) {
    const char* folder = getenv("NV_USAGE_SCREENSHOTS");
    if (!folder || !*folder) return;
    const std::string cmd = "import -display " + FDisplayName + " -window root '" + std::string(folder) + "/" + name +
                            ".png' 2>/dev/null";
    [[maybe_unused]] int rc = system(cmd.c_str());
}

}  // namespace nv::usage
