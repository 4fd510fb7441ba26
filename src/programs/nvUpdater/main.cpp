// nvUpdater: searches for updates of Norvane, in a window or, with "/bg", in the background.
#include <cstdio>
#include <exception>

#include "updater/UpdaterProgram.h"

int main(int argc, char** argv) {
    try {
        return nv::RunUpdater(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvUpdater: %s\n", e.what());
        return 1;
    }
}
