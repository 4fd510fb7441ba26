/*
 * Hands out the installed desktop shell, or else a Linux one built on the first call that needs
 * it.
 */
#include "platform/DesktopShell.h"

#include "platform/linux/LinuxDesktopShell.h"

namespace nv {

namespace {
IDesktopShell* g_Shell = nullptr;
}

IDesktopShell& DesktopShell() {
    if (g_Shell) return *g_Shell;
    static TLinuxDesktopShell linuxShell;
    return linuxShell;
}

void SetDesktopShell(IDesktopShell* shell) {
    g_Shell = shell;
}

}  // namespace nv
