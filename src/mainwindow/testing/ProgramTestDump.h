// A snapshot of the visible windows for the tests that drive the program from
// outside: with NV_TEST_DUMP naming a file, SIGUSR1 writes the widget tree of
// every visible top-level window there as JSON (written aside, then renamed).
#pragma once

class QApplication;
class QByteArray;

namespace nv {

// Installs the SIGUSR1 handler when NV_TEST_DUMP is set; otherwise nothing.
void InstallProgramTestDump(QApplication& app);

// The snapshot itself, as written to the file.
QByteArray ProgramTestSnapshot();

}  // namespace nv
