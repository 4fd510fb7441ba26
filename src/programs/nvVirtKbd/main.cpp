// nvVirtKbd: the on-screen keyboard that types into other programs' windows.
#include <cstdio>
#include <exception>

#include "platform/CoreDumps.h"
#include "virtualkeyboard/VirtKbdMain.h"

int main(int argc, char** argv) {
    // What it types may be a password.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "nvVirtKbd: core files could not be switched off\n");
    try {
        return nv::VirtKbdMain(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvVirtKbd: %s\n", e.what());
        return 1;
    }
}
