// Norvane: the password manager's main program.
#include <cstdio>
#include <exception>

#include "mainwindow/ProgramStart.h"
#include "platform/CoreDumps.h"

int main(int argc, char** argv) {
    // Before anything holds a secret.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "Norvane: core files could not be switched off\n");
    try {
        return nv::RunNorvane(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Norvane: %s\n", e.what());
        return 1;
    }
}
