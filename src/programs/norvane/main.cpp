// Norvane: the password manager's main program.
#include <cstdio>
#include <exception>

#include "app/InfoOptions.h"
#include "mainwindow/ProgramStart.h"
#include "platform/CoreDumps.h"

namespace {

// Given to AnswerInfoOption as the help text. It is one string joined from adjacent literals, so
// each line needs its own "\n", and it has to be kept in step with the options RunNorvane accepts.
constexpr const char* kUsage =
    "Usage: Norvane [<database or address> [-entry:<fingerprint>]]\n"
    "       Norvane -lock | -unlock\n"
    "       Norvane -delay <seconds>\n"
    "       Norvane -comserver\n"
    "\n"
    "Opens the password database. One instance runs per user: a later start\n"
    "hands its command line to the running one and ends.\n"
    "\n"
    "  <database or address>  a database file, an internet address (http, https,\n"
    "                         ftp, sftp, dav, davs) or a server database (pwds://)\n"
    "  -entry:<fingerprint>   selects that entry of the database\n"
    "  -lock, -unlock         locks or unlocks the running instance\n"
    "  -delay <seconds>       waits 1 to 59 seconds before it starts\n"
    "  -comserver             the start by the session bus for the automation\n"
    "                         interface com.orlimet.Norvane16\n"
    "  --help, --version      this text, or the version, and ends\n"
    "\n"
    "NV_LOG sets the log level per category, e.g. NV_LOG=\"*=info,nv.format=debug\".\n"
    "See Norvane(1).\n";

}  // namespace

// The order counts: help and version are answered first, core files are switched off next, and
// only then does the program proper start.
int main(int argc, char** argv) {
    // The result is an optional, so an exit code of 0 also ends the program here.
    if (const auto code = nv::AnswerInfoOption(argc, argv, "Norvane", kUsage)) return *code;
    // Before anything holds a secret.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "Norvane: core files could not be switched off\n");
    try {
        return nv::RunNorvane(argc, argv);
    } catch (const std::exception& e) {
        // An exception that reaches this point is reported on stderr and ends the program with
        // code 1.
        std::fprintf(stderr, "Norvane: %s\n", e.what());
        return 1;
    }
}
