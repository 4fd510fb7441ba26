// The desktop's file manager.
#pragma once

#include <string>

namespace nv {

class IDesktopShell {
public:
    virtual ~IDesktopShell() = default;
    // Opens a file-manager window on the file's folder, the file selected
    // where the file manager can do that. True when the request went out.
    [[nodiscard]] virtual bool ShowFileInFolder(const std::string& fileName) = 0;
};

// The one installed by SetDesktopShell, else the Linux implementation.
IDesktopShell& DesktopShell();
void SetDesktopShell(IDesktopShell* shell);

}  // namespace nv
