// Start with the session: an XDG autostart entry ("norvane.desktop" in
// $XDG_CONFIG_HOME/autostart) whose Exec line runs the program, optionally
// with "-delay N". Written and removed atomically.
#pragma once

#include <string>

namespace nv {

// The start waits only for these delays (seconds); the Options dialog offers no other.
constexpr int kMinStartDelay = 1;
constexpr int kMaxStartDelay = 59;
constexpr int kDefaultStartDelay = 10;

struct TAutostart {
    bool Enabled = false;  // the entry exists
    bool Delay = false;    // its Exec line holds "-delay"
    int DelaySeconds = kDefaultStartDelay;
};

// $XDG_CONFIG_HOME/autostart/norvane.desktop ($HOME/.config when unset).
std::string AutostartFileName();

// What the entry says; a missing, unreadable, hidden (Hidden=true) or
// switched-off (X-GNOME-Autostart-enabled=false) entry reads as not enabled.
// A delay that is no number gives 10, one outside 1..59 the nearest bound.
TAutostart ReadAutostart(const std::string& fileName);

// The Exec line of the entry: the program quoted, then " -delay N" when delay.
std::string AutostartExecLine(const std::string& program, bool delay, int seconds);

// Writes the entry through a temporary file beside it (created exclusively,
// flushed, renamed); false, leaving the old entry, on any failure.
[[nodiscard]] bool WriteAutostart(const std::string& fileName, const std::string& program, bool delay, int seconds);

// Removes the entry; true when it is gone (also when it never existed).
[[nodiscard]] bool RemoveAutostart(const std::string& fileName);

}  // namespace nv
