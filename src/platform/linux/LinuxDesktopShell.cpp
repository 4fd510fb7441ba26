/*
 * Shows a file in the desktop's file manager by running helper programs. ShowFileInFolder first
 * sends a D-Bus request and waits for its outcome; if the tool is absent, fails or takes too long,
 * it starts xdg-open and does not wait. Both ways go through Spawn, which leaves reaping the child
 * to its caller: RunProgramAndWait polls for it, StartProgramDetached gives it to a thread.
 */
#include "platform/linux/LinuxDesktopShell.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/FilePaths.h"
#include "base/StrUtils.h"

extern char** environ;

namespace nv {

namespace {

bool FoundOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    // Empty PATH entries, which by convention mean the current folder, are skipped.
    for (const std::string& dir : SplitString(path, ':'))
        if (!dir.empty() && ::access(JoinPath(dir, program).c_str(), X_OK) == 0) return true;
    return false;
}

bool Spawn(const std::vector<std::string>& argv, pid_t& pid) {
    std::vector<char*> args;
    // The pointers refer to the strings in argv, so argv must stay unchanged until the spawn call
    // returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own keeps terminal signals such as Ctrl+C from reaching the helper.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    const int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

}  // namespace

std::string FileNameToURI(const std::string& fileName) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : fileName) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool RunProgramAndWait(const std::vector<std::string>& argv, int timeoutMs) {
    pid_t pid = 0;
    if (argv.empty() || !Spawn(argv, pid)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A child ended by a signal counts as failed, like one with a nonzero exit code.
        if (r == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0) return false;
        // Tested after waitpid, so a child that has already ended is judged by its exit code even
        // at the deadline. A late one is killed and then waited for, or it would stay a zombie.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool StartProgramDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    pid_t pid = 0;
    if (!Spawn(argv, pid)) return false;
    // Reap it on a thread of its own so that no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool TLinuxDesktopShell::ShowFileInFolder(const std::string& fileName) {
    // The tool's own reply timeout of 3000 ms is shorter than the 4000 ms allowed here, so it can
    // normally give up by itself before it is killed.
    if (FoundOnPath("dbus-send") &&
        RunProgramAndWait(
            {"dbus-send", "--session", "--print-reply", "--reply-timeout=3000", "--dest=org.freedesktop.FileManager1",
             "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
             "array:string:" + FileNameToURI(fileName), "string:"},
            4000))
        return true;
    // True here means only that xdg-open was started, not that a folder was shown.
    return StartProgramDetached({"xdg-open", ExtractFileDir(fileName)});
}

}  // namespace nv
