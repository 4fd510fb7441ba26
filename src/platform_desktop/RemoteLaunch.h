// Starting the remote connection of a remote-desktop, PuTTY or TeamViewer
// entry with its host, user name and password. Passwords never go on a command
// line: the remote-desktop client reads it from standard input, PuTTY from a
// one-shot private file, and a terminal protocol gets it typed into the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform_desktop/ProcessLauncher.h"

namespace nv {

class IWindowService;
class IInputService;

// What the launchers read of an entry (its texts in clear).
struct TRemoteSession {
    std::string URL;  // host name or address; the partner ID for TeamViewer
    std::string UserName;
    std::string Password;
    std::string ParamStr;  // extra parameters as the user wrote them
    // PuTTY: protocol code, key file, key password, port. TeamViewer: mode code.
    std::vector<std::string> Fields;
    std::string Field(size_t i) const { return i < Fields.size() ? Fields[i] : std::string(); }
    ~TRemoteSession();
};

// "ssh" (0, empty or not a number), "telnet" (1), "rlogin" (2), "raw" (3), else empty.
std::string PuttyProtocolText(const std::string& code);

// The requests the launchers start, built apart so that they can be checked.
TLaunchRequest BuildRDPRequest(const TRemoteSession& session);
TLaunchRequest BuildPuTTYRequest(const TRemoteSession& session,
                                 const std::function<bool(const std::string&)>& fileExists);
TLaunchRequest BuildTeamViewerRequest(const TRemoteSession& session, const std::string& program);

// Each returns whether the client program was started; nothing is shown.
bool LaunchRDPSession(const TRemoteSession& session, IProcessLauncher& launcher);
// For telnet, rlogin and raw the password is typed into PuTTY's window one
// second after the start, followed by Enter.
bool LaunchPuTTYSession(const TRemoteSession& session, IProcessLauncher& launcher, IWindowService& windows,
                        IInputService& input);
// The TeamViewer client takes the partner ID and mode; it has no private way
// to receive the password, so the user types it there.
bool LaunchTeamViewerSession(const TRemoteSession& session, IProcessLauncher& launcher);

}  // namespace nv
