// What a second start of the program hands to the running instance, decided
// from its command line, and the start delay of the first instance.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct THandOverMessage {
    enum TKind { hkCopyData, hkRemoteCommand };
    TKind Kind = hkRemoteCommand;
    // hkCopyData: a database path (bytes, as the file system names it) or
    // location address, and the second argument, such as "-entry:" and a
    // fingerprint. Two fields, so that no byte of one can forge the other.
    std::string Text;
    std::string Argument;
    // hkRemoteCommand: hcLock, hcUnlock or hcRestore.
    uint16_t Code = 0;
    bool operator==(const THandOverMessage&) const = default;
};

constexpr uint16_t hcRestore = 0;
constexpr uint16_t hcLock = 1;
constexpr uint16_t hcUnlock = 2;

// The longest hand-over text, in UTF-16 code units.
constexpr size_t MaxHandOverUnits = 511;

// The text without leading and trailing characters up to 32.
std::string TrimHandOverField(std::string_view text);
// The length that counts against MaxHandOverUnits: UTF-16 units of the text
// and of CR LF and the argument when there is one; a byte that is no UTF-8
// counts as one unit.
size_t HandOverUnits(std::string_view text, std::string_view argument);

// What a second instance sends for its arguments (without the program name):
// nothing for "-delay"; the copy-data text for an existing file or a text
// holding "://"; else the code of "-lock", "-unlock" or restore. A text too
// long to hand over asks the running instance to come forward instead, with
// a warning in the log.
std::optional<THandOverMessage> PlanHandOver(const std::vector<std::string>& args,
                                             const std::function<bool(const std::string&)>& fileExists);
// An existing file, links followed (a folder is none).
bool ExistingFile(const std::string& path);

// The start's arguments with a relative first argument that names an existing
// file (from the folder) made absolute: the running instance, the recent
// files and the title must not read it against another folder.
std::vector<std::string> StartArguments(std::vector<std::string> args, const std::string& folder);

// The wait of "-delay N" in milliseconds: N seconds for 1 <= N <= 59, else 0.
uint32_t StartDelayMs(const std::vector<std::string>& args);
// Waits in 100 ms steps, each through pause (a sleep when empty); false when
// terminated() said stop first.
bool WaitStartDelay(uint32_t ms, const std::function<bool()>& terminated,
                    const std::function<void(int ms)>& pause = {});

}  // namespace nv
