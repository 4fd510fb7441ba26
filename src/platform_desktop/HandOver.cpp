/*
 * Decides at program start whether this process runs on or passes its request to the instance
 * already running. AcquireOrHandOver tries for the lock and, failing that, sends what PlanHandOver
 * makes of the arguments. The other functions prepare the arguments and handle a delayed start.
 */
#include "platform_desktop/HandOver.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "platform_desktop/SingleInstance.h"

namespace nv {

namespace {

// Strips spaces and control bytes. The unsigned cast keeps the bytes of non-ASCII UTF-8 characters
// from comparing as negative and being stripped.
std::string_view TrimControls(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string TrimHandOverField(std::string_view text) {
    return std::string(TrimControls(text));
}

// Counts UTF-16 units, or bytes when the text is not valid UTF-8. A text of 4 units with an
// argument of 2 counts 4 + 2 + 2 = 8; an empty argument adds nothing.
size_t HandOverUnits(std::string_view text, std::string_view argument) {
    const auto units = [](std::string_view s) { return IsValidUtf8(s) ? Utf16Length(s) : s.size(); };
    return units(text) + (argument.empty() ? 0 : 2 + units(argument));
}

bool ExistingFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<THandOverMessage> PlanHandOver(const std::vector<std::string>& args,
                                             const std::function<bool(const std::string&)>& fileExists) {
    const std::string first = args.empty() ? std::string() : args[0];
    // No message at all: AcquireOrHandOver then returns false without sending or warning.
    if (first == "-delay") return std::nullopt;
    THandOverMessage msg;
    if (!first.empty() && (first.find("://") != std::string::npos || fileExists(first))) {
        msg.Kind = THandOverMessage::hkCopyData;
        msg.Text = TrimHandOverField(first);
        msg.Argument = TrimHandOverField(args.size() > 1 ? args[1] : std::string());
        if (HandOverUnits(msg.Text, msg.Argument) <= MaxHandOverUnits) {
            if (!msg.Text.empty()) return msg;
        } else {
            nvWarning(lcPlatform) << "the start argument is too long to hand over; the running instance comes forward";
        }
        // Reached when the text was too long or blank after trimming; the reset drops it so that
        // only a command is sent.
        msg = THandOverMessage{};
    }
    msg.Kind = THandOverMessage::hkRemoteCommand;
    msg.Code = first == "-lock" ? hcLock : first == "-unlock" ? hcUnlock : hcRestore;
    return msg;
}

void ISingleInstance::ServeEarly(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// True only for the first instance. A failed send is logged and still gives false, so two
// instances never run on from here.
bool AcquireOrHandOver(ISingleInstance& instance, const std::vector<std::string>& args,
                       const std::function<bool(const std::string&)>& fileExists) {
    if (instance.Acquire() == TInstanceRole::irFirst) return true;
    if (auto message = PlanHandOver(args, fileExists); message && !instance.Send(*message))
        nvWarning(lcPlatform) << "another instance holds the lock but took nothing over";
    return false;
}

std::vector<std::string> StartArguments(std::vector<std::string> args, const std::string& folder) {
    if (args.empty() || args[0].empty() || args[0][0] == '/' || args[0][0] == '-' ||
        args[0].find("://") != std::string::npos)
        return args;
    // Makes a relative path independent of the working directory: "../x.db" in "/home/u" becomes
    // "/home/x.db". If no such file exists, the argument stays as typed.
    const std::string path = (std::filesystem::path(folder) / args[0]).lexically_normal().string();
    if (ExistingFile(path)) args[0] = path;
    return args;
}

// "-delay 5" gives 5000; a missing, unreadable or out-of-range number, such as 60, gives 0.
uint32_t StartDelayMs(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "-delay") return 0;
    int seconds = args.size() > 1 ? StrToIntDef(args[1], -1) : -1;
    return seconds >= 1 && seconds <= 59 ? static_cast<uint32_t>(seconds * 1000) : 0;
}

// Checks for termination before each pause of 100 ms, so a wait of 250 ms ends after about 300.
// With 0 it returns true without asking.
bool WaitStartDelay(uint32_t ms, const std::function<bool()>& terminated, const std::function<void(int ms)>& pause) {
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(ms)) {
        if (terminated && terminated()) return false;
        if (pause)
            pause(100);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace nv
