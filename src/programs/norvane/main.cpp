// Norvane: the password manager's main program.
#include <cstdio>
#include <exception>

#include "mainwindow/ProgramStart.h"

int main(int argc, char** argv) {
    try {
        return nv::RunNorvane(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Norvane: %s\n", e.what());
        return 1;
    }
}
