// Outside programs through posix_spawn. A started program runs in its own
// session; a worker thread hands it its secret and reaps it when it ends.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/SecureMemory.h"
#include "platform_desktop/ProcessLauncher.h"

// Handed to posix_spawn unchanged, so a started program inherits this process's environment.
extern char** environ;

namespace nv {

namespace {

// How long a program gets to open its secret file.
constexpr int SecretFileWaitMs = 15000;

// The regular file test matters because access with X_OK also succeeds for directories that may be
// entered.
bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Loops because write may take only part of the data. An interrupted write is repeated; any other
// failure drops the rest without a report, as when the reader has gone.
void WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// A private folder for the secret file: the runtime directory, else /tmp.
std::string MakePrivateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string pattern = std::string(runtime && *runtime ? runtime : "/tmp") + "/nv-launch-XXXXXX";
    // mkdtemp replaces the X characters in place and creates the folder for this user only, so
    // pattern afterwards holds the real path.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Everything the worker thread needs after the start. The thread owns it, and its destructor wipes
// both secrets, also when Launch gives up early.
struct TAfterStart {
    pid_t Pid = -1;
    int StdinFd = -1;
    std::string StdinSecret;
    std::string Folder;
    std::string FifoPath;
    std::string FileSecret;
    ~TAfterStart() {
        SecureZero(StdinSecret);
        SecureZero(FileSecret);
    }

    void Run() {
        // A program that ends before it read its secret must not take this process with it.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        // Blocked for this thread only. A write to a closed pipe then fails with an error that
        // ends WriteAll, instead of a signal that ends the process.
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        bool reaped = false;
        int status = 0;
        if (StdinFd >= 0) {
            WriteAll(StdinFd, StdinSecret);
            // Closing the write end gives the program its end of input; one that reads to the end
            // would otherwise hang.
            close(StdinFd);
        }
        if (!FifoPath.empty()) {
            auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(SecretFileWaitMs)) {
                // Opening for writing succeeds only once the program has opened the FIFO for reading.
                int fd = open(FifoPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    // Non-blocking mode was wanted only for opening. Left on, a secret larger than
                    // the pipe's free space would be cut short.
                    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
                    WriteAll(fd, FileSecret);
                    close(fd);
                    break;
                }
                // ENXIO means no reader yet, and is the one error worth another try.
                if (errno != ENXIO) break;
                // Ends the wait early when the program exits without opening the file. The result
                // is remembered, since a process can be reaped only once.
                if (waitpid(Pid, &status, WNOHANG) == Pid) {
                    reaped = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            unlink(FifoPath.c_str());
            rmdir(Folder.c_str());
        }
        if (!reaped)
            while (waitpid(Pid, &status, 0) < 0 && errno == EINTR) {
            }
    }
};

class TPosixProcessLauncher : public IProcessLauncher {
public:
    // A name with a slash is tested as it stands and not searched for. Otherwise the first
    // executable match in PATH order wins, and no match gives an empty string.
    std::string FindProgram(const std::string& name) override {
        if (name.empty()) return {};
        if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
        size_t start = 0;
        // For "/usr/bin::/bin" the pieces are 0 to 8, an empty one at 9, and 10 to 14; start then
        // becomes 15, past the size of 14, and the loop ends. Empty entries are skipped, not taken
        // as the current folder.
        while (start <= dirs.size()) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            std::string dir = dirs.substr(start, end - start);
            if (!dir.empty()) {
                std::string candidate = dir + "/" + name;
                if (IsExecutableFile(candidate)) return candidate;
            }
            start = end + 1;
        }
        return {};
    }

    // Returns the process id, or -1 if nothing was started. A negative SecretFileArg means no
    // secret file; otherwise it is an index into Args, where 0 is the first argument after the
    // program name.
    int64_t Launch(const TLaunchRequest& request) override {
        std::string program = FindProgram(request.Program);
        if (program.empty()) return -1;
        auto after = std::make_unique<TAfterStart>();
        std::vector<std::string> args = request.Args;
        if (request.SecretFileArg >= 0) {
            if (request.SecretFileArg >= static_cast<int>(args.size())) return -1;
            after->Folder = MakePrivateFolder();
            if (after->Folder.empty()) return -1;
            after->FifoPath = after->Folder + "/secret";
            if (mkfifo(after->FifoPath.c_str(), 0600) != 0) {
                rmdir(after->Folder.c_str());
                return -1;
            }
            after->FileSecret = request.FileSecret;
            args[request.SecretFileArg] = after->FifoPath;
        }

        std::vector<char*> argv;
        argv.push_back(program.data());
        // argv points into program and args, so neither may be changed or destroyed before
        // posix_spawn returns.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int pipeFds[2] = {-1, -1};
        if (request.FeedStdin) {
            // Close-on-exec keeps both ends out of other programs started meanwhile; the copy made
            // on descriptor 0 does not inherit the flag.
            if (pipe2(pipeFds, O_CLOEXEC) != 0) {
                posix_spawn_file_actions_destroy(&actions);
                Cleanup(*after);
                return -1;
            }
            posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
        // File actions run in the order added, so this must follow the dup2, which still needs the
        // pipe's read end.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        if (!request.WorkingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.WorkingDir.c_str());

        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        // Signal masks and ignored signals survive an exec, so the program gets an empty mask and
        // default handling of these two.
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        pid_t pid = -1;
        int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        // If the parent kept the read end, writing to a program that has ended would never fail
        // and could block.
        if (pipeFds[0] >= 0) close(pipeFds[0]);
        if (rc != 0) {
            if (pipeFds[1] >= 0) close(pipeFds[1]);
            Cleanup(*after);
            return -1;
        }
        after->Pid = pid;
        after->StdinFd = pipeFds[1];
        if (request.FeedStdin) after->StdinSecret = request.StdinSecret;
        // Detached, so Launch returns at once; the state moves into the thread and is freed when
        // Run ends.
        std::thread([state = std::move(after)] { state->Run(); }).detach();
        return pid;
    }

private:
    static void Cleanup(TAfterStart& after) {
        if (!after.FifoPath.empty()) unlink(after.FifoPath.c_str());
        if (!after.Folder.empty()) rmdir(after.Folder.c_str());
    }
};

}  // namespace

std::unique_ptr<IProcessLauncher> CreateProcessLauncher() {
    return std::make_unique<TPosixProcessLauncher>();
}

}  // namespace nv
