// Shared pieces of the desktop-service tests: a private X server, the Qt
// application, files and child processes (temporary folders: TempFolder).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WaitDeadline.h"

namespace nv::test {

// Starts one Xvfb for the whole test process on a free display and points
// DISPLAY at it; false when Xvfb cannot be started.
bool StartXvfb();
// Starts openbox on that server once for the test process (after StartXvfb)
// and waits until it manages the screen; false when it did not come up.
bool StartOpenbox();
// openbox's --startup command (also for tests that start openbox themselves):
// sets kOpenboxStartedAtom = "1" on the root window once openbox manages new
// windows. Windows mapped before, while _NET_SUPPORTING_WM_CHECK is already
// there, may stay unmapped.
inline constexpr const char* kOpenboxStartedAtom = "_NV_TEST_WM_STARTED";
inline constexpr const char* kOpenboxStartedCommand =
    "xprop -root -f _NV_TEST_WM_STARTED 8s -set _NV_TEST_WM_STARTED 1";
// What a command printed on its standard output (a short tool run: xprop).
std::string CommandOutput(const std::vector<std::string>& argv);
// The process's Qt application: a QGuiApplication on the test X server when
// one can be started (and withX), offscreen otherwise.
void EnsureApp(bool withX = true);
// Runs the Qt event loop until cond() holds or the time is up.
bool PumpUntil(const std::function<bool()>& cond, int timeoutMs = kWaitMs);

std::string HelperPath(const std::string& name);

std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text, int mode = 0644);

// A child process whose standard output the test reads.
class TChild {
public:
    // uid >= 0: the child drops to that user (and its group) before exec.
    TChild(const std::vector<std::string>& argv, int uid = -1);
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    pid_t Pid() const { return FPid; }
    // What the child wrote so far (reads what is available).
    const std::string& Output();
    // Waits for a line of output (without its line end); false on time-out.
    bool ReadLine(std::string& line, int timeoutMs = kWaitMs);
    bool Exited();
    // Waits for the end; the exit code, or -1 on time-out or a signal.
    int Wait(int timeoutMs = kWaitMs);

private:
    pid_t FPid = -1;
    int FOut = -1;
    std::string FBuffer;
    size_t FConsumed = 0;
    bool FReaped = false;
    int FStatus = 0;
};

}  // namespace nv::test
