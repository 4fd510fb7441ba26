// The hooks and services a program must install before its commands run,
// checked once at the end of its start. A missing one ends a debug or test
// build there, loudly and by name; a release build logs each one and runs on
// without what needs it (a command whose hook is empty is disabled or does
// nothing, a policy check refuses).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nv {

struct TWiringPoint {
    TWiringPoint(std::string name, bool installed, std::string pending = {})
        : Name(std::move(name)), Installed(installed), Pending(std::move(pending)) {}
    std::string Name;  // "holder.member", as the code names it
    bool Installed = false;
    // Not empty: the part of the system, not built yet, that will install it;
    // its command stays off until then and the check passes it over.
    std::string Pending;
};

enum class TWiringFailure {
    Fatal,  // the start ends with a fatal log line naming the missing ones
    Log,    // each missing one is logged
};

// Fatal in debug builds and where SetWiringFailure chose it (the test variant
// of a program), else Log.
TWiringFailure WiringFailure();
void SetWiringFailure(TWiringFailure failure);

// The names of the points not installed and not pending, in their order.
std::vector<std::string> MissingWiring(const std::vector<TWiringPoint>& points);
// Checks the points as WiringFailure() says; returns the missing ones.
std::vector<std::string> CheckWiring(const std::vector<TWiringPoint>& points);

}  // namespace nv
