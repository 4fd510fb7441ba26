#include "platform_desktop/VirtualKeyboardClient.h"

#include "base/Log.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/ProcessLauncher.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace nv {

std::string VirtualKeyboardProgram() {
    const std::string self = SelfExePath();
    const size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/nvVirtKbd";
}

TVirtualKeyboardClient::TVirtualKeyboardClient(std::string programPath, QObject* parent)
    : QObject(parent), FProgram(std::move(programPath)), FChannel(CreateVirtualKeyboardInstance(FProgram)) {
    // A look must not hold the caller's window up for long.
    if (auto* channel = dynamic_cast<TUnixSingleInstance*>(FChannel.get())) channel->GreetingTimeoutMs = 1000;
    FPoll.setInterval(500);
    connect(&FPoll, &QTimer::timeout, this, &TVirtualKeyboardClient::Look);
    FShown = FChannel->Running();
    FPoll.start();
}

TVirtualKeyboardClient::~TVirtualKeyboardClient() = default;

bool TVirtualKeyboardClient::Start(int x, int y) {
    TLaunchRequest request;
    request.Program = FProgram;
    request.Args = {std::to_string(x) + ":" + std::to_string(y)};
    const bool started = CreateProcessLauncher()->Launch(request) > 0;
    if (!started) nvWarning(lcPlatform) << "the virtual keyboard " << FProgram << " could not be started";
    return started;
}

bool TVirtualKeyboardClient::Close() {
    THandOverMessage message;
    message.Kind = THandOverMessage::hkRemoteCommand;
    message.Code = kVirtualKeyboardClose;
    const bool sent = FChannel->Send(message);
    Look();
    return sent;
}

bool TVirtualKeyboardClient::Running() {
    return FChannel->Running();
}

void TVirtualKeyboardClient::Look() {
    const bool shown = FChannel->Running();
    if (shown == FShown) return;
    FShown = shown;
    emit Changed(shown);
}

}  // namespace nv
