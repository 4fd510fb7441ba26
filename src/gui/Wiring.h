// The hooks and services a program must install before its commands run,
// checked once at the end of its start. A missing one ends a debug or test
// build there, loudly and by name; a release build logs each one and runs on
// without what needs it (the commands a point names are disabled through the
// command set, a command whose hook is empty does nothing, a policy check
// refuses).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nv {

class TCommandSet;

struct TWiringPoint {
    TWiringPoint(std::string name, bool installed, std::string pending = {}, std::vector<std::string> commands = {})
        : Name(std::move(name)), Installed(installed), Pending(std::move(pending)), Commands(std::move(commands)) {}
    std::string Name;  // "holder.member", as the code names it
    bool Installed = false;
    // Not empty: the part of the system, not built yet, that will install it;
    // its command stays off until then and the check passes it over.
    std::string Pending;
    // The commands that cannot run without it.
    std::vector<std::string> Commands;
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
// Checks the points as failure says and returns the missing ones. Fatal ends
// the process naming them; Log logs each and withdraws from commands (when
// given) the commands the missing points name, a name the set lacks logged too.
std::vector<std::string> CheckWiring(const std::vector<TWiringPoint>& points, TWiringFailure failure,
                                     TCommandSet* commands = nullptr);
// The same as WiringFailure() says.
std::vector<std::string> CheckWiring(const std::vector<TWiringPoint>& points, TCommandSet* commands = nullptr);

}  // namespace nv
