// nvVirtKbd: the on-screen keyboard that types into other programs' windows.
#include <cstdio>
#include <exception>

#include "app/InfoOptions.h"
#include "platform/CoreDumps.h"
#include "virtualkeyboard/VirtKbdMain.h"

namespace {

// The help text for AnswerInfoOption; the position it describes is read from the arguments that
// main passes on unchanged.
constexpr const char* kUsage =
    "Usage: nvVirtKbd [<x>:<y>]\n"
    "\n"
    "The on-screen keyboard that types into other programs' windows without\n"
    "taking the focus (X11 sessions). A second start brings the running\n"
    "keyboard forward.\n"
    "\n"
    "  <x>:<y>            the window's position on the screen, in pixels\n"
    "  --help, --version  this text, or the version, and ends\n"
    "\n"
    "See nvVirtKbd(1).\n";

}  // namespace

// Core files are switched off before the keyboard starts, and a failure to do so gives a warning
// but does not stop it. VirtKbdMain supplies the exit code, or 1 stands for a standard exception.
int main(int argc, char** argv) {
    if (const auto code = nv::AnswerInfoOption(argc, argv, "nvVirtKbd", kUsage)) return *code;
    // What it types may be a password.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "nvVirtKbd: core files could not be switched off\n");
    try {
        return nv::VirtKbdMain(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvVirtKbd: %s\n", e.what());
        return 1;
    }
}
