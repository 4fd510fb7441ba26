// Whole runs of the program in a private world: runtime, configuration, home
// and data folders of their own, and the event log the program writes for
// its tests. Children get SIGTERM at the end, as a session would send it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace nv::test {

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program with these arguments, running on.
    TChild& Start(const std::vector<std::string>& args);
    // A start that is expected to end: its exit code, -1 when it did not end.
    int Run(const std::vector<std::string>& args, int timeoutMs = kWaitMs);
    // SIGTERM, then the exit code.
    int Terminate(TChild& child, int timeoutMs = kWaitMs);

    std::vector<std::string> Events() const;
    // Until the log holds the line at or after index from; a failure on
    // time-out, with the log.
    ::testing::AssertionResult WaitForEvent(const std::string& line, size_t from = 0,
                                            int timeoutMs = kWaitMs) const;
    // Until the log holds at least count lines.
    ::testing::AssertionResult WaitForEvents(size_t count, int timeoutMs = kWaitMs) const;

    // Until a first instance holds the instance lock and takes termination
    // requests; a failure on time-out.
    ::testing::AssertionResult WaitUntilInstanceLocked(int timeoutMs = kWaitMs) const;

    // Until the first program still running waits in its event loop (its main
    // thread sleeps): what it had queued, such as the focus that follows an
    // activation, is done.
    ::testing::AssertionResult WaitUntilIdle(int timeoutMs = kWaitMs);

    // Later starts show their windows on the test X server (Xvfb) instead of
    // offscreen and log the window that becomes active; false without Xvfb.
    bool UseXServer();

    // A file of the program's configuration folder.
    std::string ConfigFile(const std::string& name) const;
    void SetEnv(const std::string& name, const std::string& value);
    void UnsetEnv(const std::string& name);

    TempFolder Dir;
    std::string EventLog;

private:
    std::vector<std::unique_ptr<TChild>> FChildren;
    std::vector<std::pair<std::string, std::optional<std::string>>> FSavedEnv;
};

}  // namespace nv::test
