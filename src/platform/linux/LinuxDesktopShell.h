// The file manager through the freedesktop FileManager1 D-Bus interface
// (dbus-send), which selects the file; else xdg-open on the folder. Both get
// an argument vector, never a shell command.
#pragma once

#include <string>
#include <vector>

#include "platform/DesktopShell.h"

namespace nv {

class TLinuxDesktopShell : public IDesktopShell {
public:
    [[nodiscard]] bool ShowFileInFolder(const std::string& fileName) override;
};

// A file:// address with every byte outside the unreserved set and "/" escaped.
std::string FileNameToURI(const std::string& fileName);
// Runs the program found on PATH and waits up to timeoutMs; true on exit code 0.
[[nodiscard]] bool RunProgramAndWait(const std::vector<std::string>& argv, int timeoutMs);
// Starts the program found on PATH without waiting (and without leaving a zombie).
[[nodiscard]] bool StartProgramDetached(const std::vector<std::string>& argv);

}  // namespace nv
