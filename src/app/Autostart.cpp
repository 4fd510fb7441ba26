/*
 * Composes, reads back and deletes the desktop entry that starts the program with the session.
 * AutostartFileName gives the path, empty when neither environment variable helps, and the other
 * functions take it as a parameter. ReadAutostart takes apart the Exec line that AutostartExecLine
 * builds, and both hold the delay to the same bounds. No state is kept between calls; the file
 * itself is the setting.
 */
#include "app/Autostart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/DesktopEntry.h"

namespace nv {

namespace {

// Exec quoting of the desktop entry format, then the string escape of its values.
std::string QuoteExecArgument(const std::string& arg) {
    // The order of the passes matters: the second also doubles the backslashes added by the first.
    // A $ becomes \$ and then \\$, and a single backslash ends up as four.
    std::string quoted = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool WriteAll(int fd, const std::string& text) {
    // write may take fewer bytes than offered, so the loop resumes at done; a call interrupted by
    // a signal is repeated.
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string AutostartFileName() {
    std::string base;
    // A relative XDG_CONFIG_HOME is passed over as if unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') base = config;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.config";
    else return {};
    return base + "/autostart/norvane.desktop";
}

TAutostart ReadAutostart(const std::string& fileName) {
    TAutostart result;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return result;
    std::string line, exec;
    bool entryGroup = false, hidden = false, disabled = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Keys count only inside this group; another group's Exec or Hidden line must not
            // change the result.
            entryGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!entryGroup) continue;
        // Split at the first "=", so a value may hold more of them. Of a repeated key the last
        // line wins.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (key == "Exec") exec = value;
        else if (key == "Hidden") hidden = value == "true";
        else if (key == "X-GNOME-Autostart-enabled") disabled = value == "false";
    }
    // A hidden or switched-off entry does not start the program.
    if (hidden || disabled) return result;
    result.Enabled = true;
    // "-delay" counts only as an argument after the program, never inside its path.
    const std::vector<std::string> args = DesktopExecArguments(exec);
    // The min keeps the start iterator inside the vector when the Exec line is empty or absent.
    const auto delay = std::find(args.begin() + std::min<size_t>(1, args.size()), args.end(), "-delay");
    if (delay == args.end()) return result;
    result.Delay = true;
    const std::string number = delay + 1 != args.end() ? *(delay + 1) : std::string();
    char* end = nullptr;
    const long value = number.empty() ? 0 : std::strtol(number.c_str(), &end, 10);
    // end is set only when number is not empty, so the empty test must come first. "-delay 90"
    // gives 59, "-delay 0" gives 1, and "-delay 5x" or a bare "-delay" gives 10.
    if (number.empty() || *end != '\0') result.DelaySeconds = kDefaultStartDelay;
    else result.DelaySeconds = static_cast<int>(std::clamp<long>(value, kMinStartDelay, kMaxStartDelay));
    return result;
}

std::string AutostartExecLine(const std::string& program, bool delay, int seconds) {
    std::string exec = QuoteExecArgument(program);
    if (delay) exec += " -delay " + std::to_string(std::clamp(seconds, kMinStartDelay, kMaxStartDelay));
    return exec;
}

bool WriteAutostart(const std::string& fileName, const std::string& program, bool delay, int seconds) {
    namespace fs = std::filesystem;
    if (fileName.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(fileName).parent_path(), ec);
    if (ec) return false;
    std::ostringstream text;
    text << "[Desktop Entry]\n"
         << "Type=Application\n"
         << "Name=Norvane\n"
         << "Exec=" << AutostartExecLine(program, delay, seconds) << "\n"
         << "Terminal=false\n"
         << "X-GNOME-Autostart-enabled=true\n";
    // mkstemp replaces the X's in place, so temp then holds the real name. Being in the target's
    // folder lets rename replace the old entry in one step.
    std::string temp = fileName + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp creates the file with mode 0600, hence the fchmod. The fsync puts the content on
    // disk before the rename gives it the final name.
    const bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text.str()) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write; rename runs
    // only when all before it succeeded.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), fileName.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool RemoveAutostart(const std::string& fileName) {
    if (fileName.empty()) return false;
    return ::unlink(fileName.c_str()) == 0 || errno == ENOENT;
}

}  // namespace nv
