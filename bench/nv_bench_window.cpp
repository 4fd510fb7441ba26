// Times a desktop program's windows from outside, as a person sees them.
//   nv_bench_window [--cpu N] [--first REGEX] [--open REGEX --password-file FILE]
//                   [--settle MS] [--timeout S] -- PROGRAM [ARG...]
// Starts PROGRAM (pinned to core N) on $DISPLAY and watches the X server:
// a window counts as painted at the first drawing into it (an X Damage
// report) once it is mapped. Windows are created with no background, so
// mapping alone draws nothing. It prints
//   first_ms=T first_title="..." first_cpu_ms=C
//                                     exec to the first painted window of the
//                                     program (whose title matches --first),
//                                     and the processor time it used until then
// and with --open it then types the password of FILE (its first line) into
// the focused window with synthetic keys (XTest, a key every 10 ms) and
// presses Return:
//   open_ms=T open_title="..." title_ms=T
// from the Return to the first drawing into a mapped window whose title
// matches --open, drawn after the title matched (title_ms: when it did).
// Then, after --settle ms (default 300), peak_kb= (VmHWM) and gl_libs= (the
// GL libraries mapped), and it ends the program (SIGTERM, SIGKILL after 5 s).
// Without a window to wait for (no --first, no --open) it only times the
// process: exit_ms= and peak_kb=. Exit 1 on a timeout or a program that fails.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Since it never returns, callers use it as a guard and need no return after it.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "nv_bench_window: %s\n", what.c_str());
    std::exit(1);
}

// What is known of one window. A drawing counts only while Mapped and Ours are both true; PidKnown
// says that Ours has been settled, so that the process id is asked for once and not at each event.
struct TWatched {
    bool Mapped = false;
    bool Ours = false;
    bool PidKnown = false;
    std::string Title;
    // When the title began to match --open after the Return; empty while it does not match.
    std::optional<Clock::time_point> OpenTitleSince;
};

struct TWatcher {
    Display* Dpy = nullptr;
    // The number of the extension's first event, which the server assigns; XDamageNotify is added
    // to it to recognise a report.
    int DamageEvent = 0;
    Atom NetWmPid = 0, NetWmName = 0, Utf8 = 0;
    pid_t Child = 0;
    std::map<Window, TWatched> Windows;

    // Safe to call again for a window already listed: a second pass would create another damage
    // object and double the reports. Selecting structure events on the window itself keeps map and
    // destroy events coming after a window manager has moved it out of the root. Raw rectangles
    // report each drawing without the damage having to be cleared first.
    void Track(Window w) {
        if (Windows.count(w)) return;
        Windows[w];
        XSelectInput(Dpy, w, StructureNotifyMask | PropertyChangeMask);
        XDamageCreate(Dpy, w, XDamageReportRawRectangles);
    }

    // Prefers the UTF-8 title and falls back to the older WM_NAME; a window with neither gives an
    // empty string.
    std::string ReadTitle(Window w) {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        std::string title;
        // The length counts units of 32 bits, so 1024 reads up to 4096 bytes of title.
        if (XGetWindowProperty(Dpy, w, NetWmName, 0, 1024, False, Utf8, &type, &format, &n, &after, &data) == Success &&
            data && n) {
            title.assign(reinterpret_cast<char*>(data), n);
        } else {
            char* name = nullptr;
            if (XFetchName(Dpy, w, &name) && name) {
                title = name;
                XFree(name);
            }
        }
        if (data) XFree(data);
        return title;
    }

    // Compares the process id that the window states with the one fork returned. A window without
    // the property, or one made by a helper process of the program, is not counted. Xlib hands out
    // 32-bit items as longs, hence the read through unsigned long even where a long has 8 bytes.
    bool IsChild(Window w) {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(Dpy, w, NetWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
            data && n == 1 && format == 32)
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == Child;
        if (data) XFree(data);
        return ours;
    }
};

int g_ErrorCount = 0;
// Takes the place of Xlib's default handler, which would end the process at the first such error.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Windows may go away between the report and our request.
    ++g_ErrorCount;
    return 0;
}

// Runs in the child between fork and exec, since the affinity survives exec and so holds for the
// program from its start. A negative number means no pinning. It leaves with _exit so that the
// exit handlers and buffers copied from the parent are not run a second time.
void PinTo(int cpu) {
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        std::perror("sched_setaffinity");
        _exit(127);
    }
}

// The key includes its colon; atol then skips the blanks and stops before the unit. Gives -1 if
// the process or the line is not there.
long ReadStatusKb(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t len = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, len, key) == 0) return std::atol(line.c_str() + len);
    return -1;
}

// User and system time the process has used so far.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The second field is the program's name in brackets and may itself hold blanks or brackets,
    // so the fields are counted from the last closing bracket.
    const size_t end = stat.rfind(')');
    if (end == std::string::npos) return -1;
    // Skipping the bracket and the blank after it makes the first word read field 3, which is why
    // k starts at 3; fields 14 and 15 are the user and system time.
    std::istringstream fields(stat.substr(end + 2));
    std::string f;
    unsigned long utime = 0, stime = 0;
    for (int k = 3; fields >> f; ++k) {
        if (k == 14) utime = std::stoul(f);
        if (k == 15) {
            stime = std::stoul(f);
            break;
        }
    }
    // The times are in clock ticks: with 100 ticks a second, 25 + 5 ticks give 300 ms.
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int CountGlLibraries(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    std::vector<std::string> seen;
    // The tail without a slash ties the match to the file name, so a folder with such a name does
    // not count.
    static const std::regex gl(R"((libGL|libEGL|libGLX|libOpenGL|_dri\.so|libgallium|libLLVM|libglapi)[^/]*$)");
    while (std::getline(in, line)) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (!std::regex_search(path, gl)) continue;
        // A library is mapped in several pieces, each with its own line, but is counted once.
        bool dup = false;
        for (const auto& s : seen) dup = dup || s == path;
        if (!dup) seen.push_back(path);
    }
    return static_cast<int>(seen.size());
}

// Ends the program and reaps it; the exit status of a program we ended is ours to ignore.
void EndChild(pid_t pid) {
    kill(pid, SIGTERM);
    // 500 waits of 10 ms give the program about 5 s to leave by itself.
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it also clears away the zombie.
    waitpid(pid, nullptr, 0);
}

// One key, with Shift where the layout needs it.
void TypeChar(Display* dpy, char c) {
    KeySym sym;
    if (c == '\n') sym = XK_Return;
    else {
        // Letters and digits are their own keysym names, but punctuation is not: "!" is named
        // exclam, so the lookup fails. The character's code then serves, because Latin-1 keysyms
        // equal their codes.
        const char name[2] = {c, 0};
        sym = XStringToKeysym(name);
        if (sym == NoSymbol) sym = static_cast<KeySym>(static_cast<unsigned char>(c));
    }
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    if (!code) Fail(std::string("no key for the character ") + c);
    // Shift is needed only if the plain key gives something else and the shifted one gives the
    // character: for "A" the key gives "a" alone and "A" with Shift.
    const bool shift = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym && XkbKeycodeToKeysym(dpy, code, 0, 1) == sym;
    const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(dpy, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(dpy, shiftCode, False, CurrentTime);
    // Sends the events now and waits until the server has handled them, so that the caller's
    // pauses really space out the keys.
    XSync(dpy, False);
}

// The focus may sit on a window nested inside the target, so this climbs from the focus through
// its parents until it meets the target. None and PointerRoot are special values, not windows, and
// end the search, as does reaching the root.
bool FocusInside(Display* dpy, Window target) {
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    while (focus != None && focus != PointerRoot) {
        if (focus == target) return true;
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy, focus, &root, &parent, &children, &n)) return false;
        if (children) XFree(children);
        if (parent == root) return false;
        focus = parent;
    }
    return false;
}

std::string Ms(double ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", ms);
    return buf;
}

// Puts a backslash before quotes and backslashes, so that a title stays one field of the output
// line.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    int cpu = -1, settleMs = 300, timeoutS = 60;
    std::optional<std::regex> firstRe, openRe;
    std::string passwordFile;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value, so the loop's own step then lands on the next option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--") {
            // Steps past the separator, so that i is the program's name. The rest of argv, which
            // ends in a null pointer, can then go to execvp as it is.
            ++i;
            break;
        } else if (a == "--cpu") cpu = std::atoi(value().c_str());
        else if (a == "--first") firstRe.emplace(value());
        else if (a == "--open") openRe.emplace(value());
        else if (a == "--password-file") passwordFile = value();
        else if (a == "--settle") settleMs = std::atoi(value().c_str());
        else if (a == "--timeout") timeoutS = std::atoi(value().c_str());
        else Fail("unknown option " + a);
    }
    if (i >= argc) Fail("no program to start");
    if (openRe && passwordFile.empty()) Fail("--open needs --password-file");
    // With neither pattern the X server is not used at all, and the run only times the process.
    const bool windows = firstRe || openRe;
    const bool trace = std::getenv("NV_BENCH_WINDOW_TRACE") != nullptr;

    std::string password;
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile);
        if (!std::getline(in, password)) Fail("cannot read " + passwordFile);
    }

    TWatcher w;
    if (windows) {
        w.Dpy = XOpenDisplay(nullptr);
        if (!w.Dpy) Fail("cannot open the display");
        XSetErrorHandler(IgnoreErrors);
        int damageError = 0, a, b, c, d;
        if (!XDamageQueryExtension(w.Dpy, &w.DamageEvent, &damageError)) Fail("the X server has no Damage extension");
        if (!XTestQueryExtension(w.Dpy, &a, &b, &c, &d)) Fail("the X server has no XTest extension");
        w.NetWmPid = XInternAtom(w.Dpy, "_NET_WM_PID", False);
        w.NetWmName = XInternAtom(w.Dpy, "_NET_WM_NAME", False);
        w.Utf8 = XInternAtom(w.Dpy, "UTF8_STRING", False);
        // Asked for before the fork, and synchronised, so that the server is already reporting new
        // top-level windows when the program creates its first one.
        XSelectInput(w.Dpy, DefaultRootWindow(w.Dpy), SubstructureNotifyMask);
        XSync(w.Dpy, False);
    }

    // Taken before the fork, so the times include fork, pinning and exec.
    const Clock::time_point t0 = Clock::now();
    const pid_t child = fork();
    if (child < 0) Fail("fork failed");
    if (child == 0) {
        // Closes just the child's copy of the socket. XCloseDisplay would talk to the server over
        // the connection that the parent still uses.
        if (w.Dpy) close(ConnectionNumber(w.Dpy));
        PinTo(cpu);
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }
    w.Child = child;
    // One limit for the whole run, counted from the start: waiting, typing and opening share it.
    const Clock::time_point deadline = t0 + std::chrono::seconds(timeoutS);

    if (!windows) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const Clock::time_point t1 = Clock::now();
        // wait4 gives the usage of this one child; Linux states ru_maxrss in kilobytes.
        std::printf("exit_ms=%.1f peak_kb=%ld\n", MsBetween(t0, t1), usage.ru_maxrss);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }

    // 0: waiting for the first window, 1: typing, 2: waiting for the open window.
    int stage = 0;
    Window firstWindow = None;
    Clock::time_point enterAt{};
    std::string line;
    bool childGone = false;

    // Looks without blocking whether the program has ended. Even a clean exit is a failure here,
    // as there is still a window to measure. The status printed is the raw wait status, so exit
    // code 1 shows as 256.
    auto checkChild = [&] {
        int status = 0;
        if (!childGone && waitpid(child, &status, WNOHANG) == child) {
            childGone = true;
            Fail("the program ended before its window was painted (status " + std::to_string(status) + ")");
        }
    };

    // Handles at most one event a pass and looks at the deadline first, so a steady stream of
    // events cannot hold off the timeout.
    while (true) {
        if (Clock::now() > deadline) {
            EndChild(child);
            Fail(stage == 0 ? "no window was painted in time" : "the opened window was not painted in time");
        }
        // Stays in this block until the password is typed; X events that arrive meanwhile wait in
        // the queue and are handled in stage 2.
        if (stage == 1) {
            // A person types once the window has the keyboard.
            while (!FocusInside(w.Dpy, firstWindow)) {
                if (Clock::now() > deadline) {
                    EndChild(child);
                    Fail("the first window never got the keyboard focus");
                }
                checkChild();
                usleep(5000);
            }
            for (char c : password) {
                TypeChar(w.Dpy, c);
                usleep(10000);
            }
            // Taken just before the key is sent, so delivering the Return is part of the time.
            enterAt = Clock::now();
            TypeChar(w.Dpy, '\n');
            stage = 2;
            continue;
        }
        // XPending comes first because events may already sit in Xlib's queue, where poll on the
        // socket would not see them. The wait ends after 20 ms, so that the deadline and the child
        // are looked at even when nothing is drawn. The second look is needed because XNextEvent
        // would block if no whole event had arrived.
        if (!XPending(w.Dpy)) {
            pollfd p{ConnectionNumber(w.Dpy), POLLIN, 0};
            poll(&p, 1, 20);
            checkChild();
            if (!XPending(w.Dpy)) continue;
        }
        XEvent ev;
        XNextEvent(w.Dpy, &ev);
        // Taken before the handlers ask the server for titles and ids, so those round trips do not
        // add to the result.
        const Clock::time_point now = Clock::now();
        if (trace) {
            const Window tw = ev.type == w.DamageEvent + XDamageNotify ? reinterpret_cast<XDamageNotifyEvent*>(&ev)->drawable
                                                                        : ev.xany.window;
            auto it = w.Windows.find(tw);
            std::fprintf(stderr, "%8.1f ev=%d win=0x%lx %s\n", MsBetween(t0, now), ev.type, tw,
                         it == w.Windows.end() ? "" : Quoted(it->second.Title).c_str());
        }
        if (ev.type == CreateNotify) {
            w.Track(ev.xcreatewindow.window);
        } else if (ev.type == ReparentNotify) {
            // A window manager moves a window into its frame and may move it back; Track ignores a
            // window it already has.
            w.Track(ev.xreparent.window);
        } else if (ev.type == MapNotify || ev.type == UnmapNotify || ev.type == DestroyNotify) {
            const Window win = ev.type == MapNotify ? ev.xmap.window : ev.type == UnmapNotify ? ev.xunmap.window
                                                                                              : ev.xdestroywindow.window;
            auto it = w.Windows.find(win);
            if (it == w.Windows.end()) continue;
            if (ev.type == DestroyNotify) {
                // The server may use the id again, and a leftover entry would keep Track from
                // watching the new window.
                w.Windows.erase(it);
                continue;
            }
            TWatched& watched = it->second;
            watched.Mapped = ev.type == MapNotify;
            // Asked at mapping and not at creation, when the program may not have set the property
            // yet.
            if (watched.Mapped && !watched.PidKnown) {
                watched.Ours = w.IsChild(win);
                watched.PidKnown = true;
            }
            if (watched.Mapped) {
                watched.Title = w.ReadTitle(win);
                // The title may have been set before mapping, so it is tested here as well as at
                // title changes. A time already noted is kept.
                if (stage == 2 && openRe && std::regex_search(watched.Title, *openRe) && !watched.OpenTitleSince)
                    watched.OpenTitleSince = now;
            }
        } else if (ev.type == PropertyNotify) {
            auto it = w.Windows.find(ev.xproperty.window);
            if (it == w.Windows.end()) continue;
            if (ev.xproperty.atom == w.NetWmName || ev.xproperty.atom == XA_WM_NAME) {
                TWatched& watched = it->second;
                watched.Title = w.ReadTitle(ev.xproperty.window);
                if (stage == 2 && openRe) {
                    // A title that stops matching clears the time, so a later match starts afresh.
                    if (!std::regex_search(watched.Title, *openRe)) watched.OpenTitleSince.reset();
                    else if (!watched.OpenTitleSince) watched.OpenTitleSince = now;
                }
            }
        } else if (ev.type == w.DamageEvent + XDamageNotify) {
            const auto* dn = reinterpret_cast<XDamageNotifyEvent*>(&ev);
            auto it = w.Windows.find(dn->drawable);
            if (it == w.Windows.end()) continue;
            TWatched& watched = it->second;
            // Drawing into a window that is not on screen is nothing a person could see.
            if (!watched.Mapped) continue;
            if (!watched.PidKnown) {
                watched.Ours = w.IsChild(dn->drawable);
                watched.PidKnown = true;
            }
            if (!watched.Ours) continue;
            // Without --first the first painted window of the program will do. It is kept because
            // typing waits until the focus is inside it.
            if (stage == 0 && (!firstRe || std::regex_search(watched.Title, *firstRe))) {
                firstWindow = dn->drawable;
                // The processor time is read at once, before the program does more work; the line
                // itself is printed at the end of the run.
                line = "first_ms=" + Ms(MsBetween(t0, now)) + " first_title=" + Quoted(watched.Title) +
                       " first_cpu_ms=" + Ms(CpuMs(child));
                if (!openRe) break;
                stage = 1;
            } else if (stage == 2 && watched.OpenTitleSince && std::regex_search(watched.Title, *openRe)) {
                // If the Return went out at 1000 ms, the title matched at 1180 and the drawing
                // came at 1200, this gives title_ms=180 and open_ms=200. It may be the first
                // window again under a new title.
                line += " open_ms=" + Ms(MsBetween(enterAt, now)) + " open_title=" + Quoted(watched.Title) +
                        " title_ms=" + Ms(MsBetween(enterAt, *watched.OpenTitleSince));
                break;
            }
        }
    }

    if (settleMs > 0) usleep(static_cast<useconds_t>(settleMs) * 1000);
    checkChild();
    // The peak and the library list come from /proc, so they must be read while the program still
    // runs, before EndChild.
    const long peak = ReadStatusKb(child, "VmHWM:");
    const int gl = CountGlLibraries(child);
    EndChild(child);
    std::printf("%s peak_kb=%ld gl_libs=%d\n", line.c_str(), peak, gl);
    XCloseDisplay(w.Dpy);
    return 0;
}
