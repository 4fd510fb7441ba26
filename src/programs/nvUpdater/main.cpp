// nvUpdater: searches for updates of Norvane, in a window or, with "/bg", in the background.
#include <cstdio>
#include <exception>

#include "app/InfoOptions.h"
#include "updater/UpdaterProgram.h"

namespace {

// Printed for the help option. The columns are aligned with spaces inside the literals, so a
// longer option name means shifting the other lines.
constexpr const char* kUsage =
    "Usage: nvUpdater [/bg]\n"
    "\n"
    "Searches for updates of Norvane. It never runs what it downloads: a setup\n"
    "is kept only when its signature verifies, and a Debian package goes to the\n"
    "package manager only after the user agrees.\n"
    "\n"
    "  /bg                the background check: a window only when an update is\n"
    "                     there\n"
    "  --help, --version  this text, or the version, and ends\n"
    "\n"
    "See nvUpdater(1).\n";

}  // namespace

// Help and version are answered before the updater starts. Otherwise RunUpdater decides the exit
// code, and a standard exception gives a line on stderr and code 1.
int main(int argc, char** argv) {
    if (const auto code = nv::AnswerInfoOption(argc, argv, "nvUpdater", kUsage)) return *code;
    try {
        return nv::RunUpdater(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvUpdater: %s\n", e.what());
        return 1;
    }
}
