// Kills a child at random moments of a job and looks for what the killed
// runs left: every file below the folders that holds a marker.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace nv::test {

// Runs job in a child once to the end (to learn its length), then `times`
// more, each killed with SIGKILL at a random moment of that length, and once
// more to the end: the start after a kill that sweeps what was left.
inline void KillAtRandomMoments(int times, const std::function<void()>& job) {
    const auto run = [&](std::chrono::microseconds killAfter) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            job();
            ::_exit(0);
        }
        if (killAfter.count() >= 0) {
            // The moment to kill is the point of the test, not a wait for a condition.
            std::this_thread::sleep_until(start + killAfter);
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return std::chrono::steady_clock::now() - start;
    };
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(run(std::chrono::microseconds(-1)));
    std::mt19937_64 random(std::random_device{}());
    for (int i = 0; i < times; ++i)
        run(std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, whole.count())(random)));
    run(std::chrono::microseconds(-1));
}

// Regular files written since `since` that hold the marker: below each of
// the folders, and directly in each of the top-level ones (shared folders
// such as /tmp, too big to walk). Links are not followed.
inline std::vector<std::string> FilesHolding(const std::string& marker, const std::vector<std::string>& folders,
                                             const std::vector<std::string>& topLevel, const std::set<std::string>& except,
                                             std::filesystem::file_time_type since) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    const auto look = [&](const fs::directory_entry& e) {
        std::error_code ec;
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || except.count(e.path().string())) return;
        if (e.last_write_time(ec) < since || ec || e.file_size(ec) > (256u << 20)) return;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(marker) != std::string::npos) found.push_back(e.path().string());
    };
    std::error_code ec;
    for (const std::string& folder : folders) {
        if (folder.empty() || !fs::is_directory(folder, ec)) continue;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec))
            look(*it);
    }
    for (const std::string& folder : topLevel) {
        if (folder.empty() || !fs::is_directory(folder, ec)) continue;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec))
            look(*it);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The shared folders where a program's temporary files may go.
inline std::vector<std::string> TemporaryFolders() {
    std::vector<std::string> folders = {"/tmp", "/var/tmp"};
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* v = ::getenv(var)) folders.push_back(v);
    return folders;
}

}  // namespace nv::test
