// Starting outside programs with an argument vector (never a shell), handing
// them a secret on standard input or through a one-shot private file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct TLaunchRequest {
    std::string Program;  // a path, or a name looked up on PATH
    std::vector<std::string> Args;
    std::string WorkingDir;  // empty: the current one
    // Written to the program's standard input, which is then closed
    // (standard input is /dev/null otherwise).
    bool FeedStdin = false;
    std::string StdinSecret;
    // Args[SecretFileArg] is replaced by the path of a FIFO (mode 0600, in a
    // private folder) that yields FileSecret once and is removed as soon as the
    // program has opened it, or after a while when it never does.
    int SecretFileArg = -1;
    std::string FileSecret;
    ~TLaunchRequest();
};

class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    // The full path of an executable program on PATH; empty when there is none.
    virtual std::string FindProgram(const std::string& name) = 0;
    // Starts the program detached from the caller; its pid, or -1 when it
    // could not be started. The caller never waits for it.
    virtual int64_t Launch(const TLaunchRequest& request) = 0;
};

std::unique_ptr<IProcessLauncher> CreateProcessLauncher();

// Splits extra parameters into words: blanks separate, double quotes group
// (a doubled quote inside stands for one); nothing else is interpreted.
std::vector<std::string> SplitParameters(const std::string& params);

}  // namespace nv
