#include "platform/CoreDumps.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "base/AddressSanitizer.h"

using namespace nv;

namespace {

// Runs the call in a child, so that the test process keeps its limits; the
// child's exit code holds one bit per failed check.
int InChild() {
    const pid_t pid = fork();
    if (pid == 0) {
        int failed = DisableCoreDumps() ? 0 : 1;
        rlimit core{};
        if (getrlimit(RLIMIT_CORE, &core) != 0 || core.rlim_cur != 0 || core.rlim_max != 0) failed |= 2;
        const int dumpable = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
        if (dumpable != (kAddressSanitizer ? 1 : 0)) failed |= 4;
        // A second call (a program that calls it again) keeps both and succeeds.
        if (!DisableCoreDumps()) failed |= 8;
        _exit(failed);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(CoreDumpsTest, LimitZeroAndNotDumpable) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &before), 0);
    EXPECT_EQ(InChild(), 0);
    rlimit after{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &after), 0);
    EXPECT_EQ(after.rlim_cur, before.rlim_cur);
}

// Another process of the same user (not root) reads the program file of a
// dumpable process, not of one that switched core files off: the automation
// server's caller check then knows such a caller only as an unknown program.
TEST(CoreDumpsTest, HidesTheProgramFileFromOtherProcessesOfTheUser) {
    const pid_t checker = fork();
    if (checker == 0) {
        // As an ordinary user: root reads every process's program file.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        // The change of user made this process not dumpable; its children start dumpable.
        prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        int failed = 0;
        for (const bool hidden : {false, true}) {
            int ready[2], done[2];
            if (pipe(ready) != 0 || pipe(done) != 0) _exit(101);
            const pid_t target = fork();
            if (target == 0) {
                if (hidden) DisableCoreDumps();
                char c = 1;
                [[maybe_unused]] ssize_t w = write(ready[1], &c, 1);
                [[maybe_unused]] ssize_t r = read(done[0], &c, 1);
                _exit(0);
            }
            char c = 0;
            if (read(ready[0], &c, 1) != 1) _exit(102);
            char buf[PATH_MAX];
            const std::string link = "/proc/" + std::to_string(target) + "/exe";
            const ssize_t n = readlink(link.c_str(), buf, sizeof buf);
            const bool readable = n > 0;
            const bool expectReadable = !hidden || kAddressSanitizer;
            if (readable != expectReadable || (!readable && errno != EACCES)) failed |= hidden ? 2 : 1;
            [[maybe_unused]] ssize_t w = write(done[1], &c, 1);
            waitpid(target, nullptr, 0);
        }
        _exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(checker, &status, 0), checker);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
