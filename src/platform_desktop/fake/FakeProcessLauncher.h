// Process launcher for tests: records the requests instead of starting anything.
#pragma once

#include <set>
#include <vector>

#include "platform_desktop/ProcessLauncher.h"

namespace nv {

class TFakeProcessLauncher : public IProcessLauncher {
public:
    struct TStarted {
        std::string Program;
        std::vector<std::string> Args;
        std::string Stdin;
        std::string File;
    };
    std::set<std::string> Installed;  // program names and paths FindProgram knows
    std::vector<TStarted> Started;
    int64_t NextPid = 4242;

    // Names are found in /usr/bin, paths as they are.
    std::string FindProgram(const std::string& name) override {
        if (Installed.count(name)) return name.find('/') == std::string::npos ? "/usr/bin/" + name : name;
        if (name.rfind("/usr/bin/", 0) == 0 && Installed.count(name.substr(9))) return name;
        return {};
    }
    int64_t Launch(const TLaunchRequest& request) override {
        if (FindProgram(request.Program).empty()) return -1;
        Started.push_back({request.Program, request.Args, request.FeedStdin ? request.StdinSecret : std::string(),
                           request.FileSecret});
        return NextPid;
    }
};

}  // namespace nv
