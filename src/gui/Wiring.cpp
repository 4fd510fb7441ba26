/*
 * Holds the process-wide choice of how a failed start check is treated and carries the check out.
 * CheckWiring takes its list from MissingWiring; when that is empty it returns at once, touching
 * neither the log nor the command set. Otherwise the failure mode either aborts the process, or
 * logs each name, withdraws the commands and returns the list.
 */
#include "gui/Wiring.h"

#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "gui/Commands.h"

namespace nv {

namespace {
#ifdef NDEBUG
constinit TWiringFailure g_Failure = TWiringFailure::Log;
#else
constinit TWiringFailure g_Failure = TWiringFailure::Fatal;
#endif
}  // namespace

TWiringFailure WiringFailure() {
    return g_Failure;
}

void SetWiringFailure(TWiringFailure failure) {
    g_Failure = failure;
}

std::vector<std::string> MissingWiring(const std::vector<TWiringPoint>& points) {
    std::vector<std::string> missing;
    for (const TWiringPoint& p : points)
        if (!p.Installed && p.Pending.empty()) missing.push_back(p.Name);
    return missing;
}

std::vector<std::string> CheckWiring(const std::vector<TWiringPoint>& points, TWiringFailure failure,
                                     TCommandSet* commands) {
    std::vector<std::string> missing = MissingWiring(points);
    if (missing.empty()) return missing;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    if (failure == TWiringFailure::Fatal) {
        nvCritical(lcGui) << "not installed at the start: " << names;
        std::fprintf(stderr, "fatal: not installed at the start: %s\n", names.c_str());
        // std::abort need not flush C streams, so everything buffered is written out first.
        std::fflush(nullptr);
        std::abort();
    }
    for (const std::string& name : missing) nvWarning(lcGui) << "not installed at the start, disabled: " << name;
    if (commands)
        for (const TWiringPoint& p : points) {
            // The same test as in MissingWiring, repeated because missing carries only names and
            // the point is needed here for its commands.
            if (p.Installed || !p.Pending.empty()) continue;
            for (const std::string& command : p.Commands)
                if (!commands->Withdraw(command, p.Name))
                    nvWarning(lcGui) << "no command " << command << " to disable for " << p.Name;
        }
    return missing;
}

std::vector<std::string> CheckWiring(const std::vector<TWiringPoint>& points, TCommandSet* commands) {
    return CheckWiring(points, g_Failure, commands);
}

}  // namespace nv
