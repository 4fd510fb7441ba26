#include "platform_desktop/HandOver.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "platform_desktop/SingleInstance.h"

namespace nv {

namespace {

std::string_view TrimControls(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string HandOverText(std::string_view first, std::string_view second) {
    std::string text(first);
    if (!second.empty()) {
        text += "\r\n";
        text += second;
    }
    return std::string(TrimControls(text));
}

bool ExistingFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<THandOverMessage> PlanHandOver(const std::vector<std::string>& args,
                                             const std::function<bool(const std::string&)>& fileExists) {
    const std::string first = args.empty() ? std::string() : args[0];
    if (first == "-delay") return std::nullopt;
    THandOverMessage msg;
    if (!first.empty() && (first.find("://") != std::string::npos || fileExists(first))) {
        msg.Kind = THandOverMessage::hkCopyData;
        msg.Text = HandOverText(first, args.size() > 1 ? args[1] : std::string());
        if (Utf16Length(msg.Text) <= MaxHandOverUnits) return msg;
        msg = THandOverMessage{};
    }
    msg.Kind = THandOverMessage::hkRemoteCommand;
    msg.Code = first == "-lock" ? hcLock : first == "-unlock" ? hcUnlock : hcRestore;
    return msg;
}

bool AcquireOrHandOver(ISingleInstance& instance, const std::vector<std::string>& args,
                       const std::function<bool(const std::string&)>& fileExists) {
    if (instance.Acquire() == TInstanceRole::irFirst) return true;
    if (auto message = PlanHandOver(args, fileExists)) instance.Send(*message);
    return false;
}

uint32_t StartDelayMs(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "-delay") return 0;
    int seconds = args.size() > 1 ? StrToIntDef(args[1], -1) : -1;
    return seconds >= 1 && seconds <= 59 ? static_cast<uint32_t>(seconds * 1000) : 0;
}

bool WaitStartDelay(uint32_t ms, const std::function<bool()>& terminated) {
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(ms)) {
        if (terminated && terminated()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace nv
