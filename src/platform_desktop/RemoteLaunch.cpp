/*
 * Turns a remote session into a command line for xfreerdp, PuTTY or TeamViewer and starts it. A
 * builder per client fills a TLaunchRequest, and the matching launch function hands it to the
 * process launcher and takes a pid above zero as success. RDP passwords travel in StdinSecret and
 * ssh ones in FileSecret; for other PuTTY protocols the password is typed after the start, which
 * is why only that launch function needs the window and input services.
 */
#include "platform_desktop/RemoteLaunch.h"

#include <chrono>
#include <thread>

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/WindowService.h"

namespace nv {

namespace {

constexpr int PuTTYWindowWaitMs = 1000;
const char* const TeamViewerModes[] = {"remoteControl", "fileTransfer", "vpn"};
const char* const TeamViewerFallback = "/opt/teamviewer/tv_bin/script/teamviewer";

void Append(std::vector<std::string>& to, const std::vector<std::string>& words) {
    to.insert(to.end(), words.begin(), words.end());
}

}  // namespace

TRemoteSession::~TRemoteSession() {
    SecureZero(Password);
    // Index 2 is the key password of a PuTTY entry; shorter lists have none.
    if (Fields.size() > 2) SecureZero(Fields[2]);
}

std::string PuttyProtocolText(const std::string& code) {
    int n = 0;
    // Text that is no number counts as ssh, but a number outside 0 to 3 gives an empty text, for
    // which BuildPuTTYRequest adds no protocol switch.
    if (Trim(code).empty() || !TryStrToInt(code, n)) return "ssh";
    switch (n) {
        case 0:
            return "ssh";
        case 1:
            return "telnet";
        case 2:
            return "rlogin";
        case 3:
            return "raw";
        default:
            return {};
    }
}

TLaunchRequest BuildRDPRequest(const TRemoteSession& session) {
    TLaunchRequest r;
    r.Program = "xfreerdp";
    r.Args = SplitParameters(session.ParamStr);
    std::string user = session.UserName, domain;
    // Splits at the first backslash: "CORP\ann" gives domain "CORP" and user "ann". Without one
    // the domain stays empty.
    if (size_t slash = user.find('\\'); slash != std::string::npos) {
        domain = user.substr(0, slash);
        user = user.substr(slash + 1);
    }
    if (!user.empty()) r.Args.push_back("/u:" + user);
    if (!session.Password.empty()) {
        // Named user and domain (even empty) leave the password as the only line read.
        r.Args.push_back("/d:" + domain);
        r.Args.push_back("/from-stdin:force");
        r.FeedStdin = true;
        r.StdinSecret = session.Password + "\n";
    } else if (!domain.empty()) {
        r.Args.push_back("/d:" + domain);
    }
    r.Args.push_back("/v:" + session.URL);
    return r;
}

TLaunchRequest BuildPuTTYRequest(const TRemoteSession& session,
                                 const std::function<bool(const std::string&)>& fileExists) {
    TLaunchRequest r;
    r.Program = "putty";
    const std::string protocol = PuttyProtocolText(session.Field(0));
    const bool ssh = SameText(protocol, "ssh");
    if (!protocol.empty()) r.Args.push_back("-" + protocol);
    r.Args.push_back(session.URL);
    r.Args.push_back("-l");
    r.Args.push_back(session.UserName);
    if (!session.Field(3).empty()) {
        r.Args.push_back("-P");
        r.Args.push_back(session.Field(3));
    }
    const std::string keyFile = session.Field(1);
    // Only one secret fits the request, so the key's password, when there is one, takes precedence
    // over the session's.
    bool keyPassword = false;
    if (!keyFile.empty() && fileExists(keyFile)) {
        r.Args.push_back("-i");
        r.Args.push_back(keyFile);
        std::string pass = session.Field(2);
        if (!pass.empty() && ssh) {
            r.FileSecret = pass + "\n";
            keyPassword = true;
        }
        SecureZero(pass);
    }
    if (!keyPassword && !session.Password.empty() && ssh) r.FileSecret = session.Password + "\n";
    if (!r.FileSecret.empty()) {
        r.Args.push_back("-pwfile");
        // Taken before the placeholder is added, so it is that placeholder's index: "-ssh", host,
        // "-l", user and "-pwfile" make it 5. The user's parameters must be appended afterwards,
        // or the index would have to move.
        r.SecretFileArg = static_cast<int>(r.Args.size());
        r.Args.push_back(std::string());  // the launcher puts the file's path here
    }
    Append(r.Args, SplitParameters(session.ParamStr));
    return r;
}

TLaunchRequest BuildTeamViewerRequest(const TRemoteSession& session, const std::string& program) {
    TLaunchRequest r;
    r.Program = program;
    r.Args = {"-i", session.URL};
    int mode = StrToIntDef(session.Field(0), 0);
    // Mode 0 and unknown codes add no "-m"; the test also keeps the index within TeamViewerModes.
    if (mode == 1 || mode == 2) {
        r.Args.push_back("-m");
        r.Args.push_back(TeamViewerModes[mode]);
    }
    return r;
}

bool LaunchRDPSession(const TRemoteSession& session, IProcessLauncher& launcher) {
    return launcher.Launch(BuildRDPRequest(session)) > 0;
}

bool LaunchPuTTYSession(const TRemoteSession& session, IProcessLauncher& launcher, IWindowService& windows,
                        IInputService& input) {
    int64_t pid = launcher.Launch(BuildPuTTYRequest(session, ExistingFile));
    if (pid <= 0) return false;
    const bool ssh = SameText(PuttyProtocolText(session.Field(0)), "ssh");
    // For ssh the password already went into the request, so there is nothing to type.
    if (session.Password.empty() || ssh) return true;
    // Terminal protocols ask for the password in the window.
    std::this_thread::sleep_for(std::chrono::milliseconds(PuTTYWindowWaitMs));
    // Without a window the password stays untyped, yet the result is true, since it only tells
    // that the client started.
    if (TWindowId window = windows.FindProcessWindow(pid)) SendTextWithEnter(windows, input, window, session.Password);
    return true;
}

bool LaunchTeamViewerSession(const TRemoteSession& session, IProcessLauncher& launcher) {
    std::string program = launcher.FindProgram("teamviewer");
    if (program.empty()) program = launcher.FindProgram(TeamViewerFallback);
    // With neither lookup successful the bare name is still tried, and the launcher's result
    // decides.
    if (program.empty()) program = "teamviewer";
    return launcher.Launch(BuildTeamViewerRequest(session, program)) > 0;
}

}  // namespace nv
