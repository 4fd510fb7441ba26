// The switches by which the program's tests steer a running program: the
// event log, the window events, the answer to the master-password prompt, the
// prompt's clock and so on. Only the test variant of the program (and the
// test processes) installs a reader for them; in the shipped program every
// switch reads empty and no test start runs.
#pragma once

#include <QString>

class QApplication;

namespace nv {

enum class TTestSwitch {
    EventLog,            // file that LogProgramEvent appends to
    WindowEvents,        // the active windows and the prompt's block go to the event log
    Pbkdf2Iterations,    // the key derivation count of new databases
    PromptClockFile,     // file whose number is the prompt's clock in milliseconds
    PromptPasswordFile,  // file with the password that answers the master-password prompt
    ExitWhenShown,       // the program ends once the window shows the database
    SavePauseMs,         // a save waits that long between writing and replacing
    Dump,                // file that SIGUSR1 writes the window snapshot into
};

// The switch's value; empty without a reader.
QString TestSwitch(TTestSwitch which);
inline bool TestSwitchSet(TTestSwitch which) {
    return !TestSwitch(which).isEmpty();
}

using TTestSwitchReader = QString (*)(TTestSwitch which);
// nullptr removes the reader.
void SetTestSwitchReader(TTestSwitchReader reader);

// When the test switch EventLog names a file, one line per
// hand-over and state change is appended to it (for the program's tests).
void LogProgramEvent(const QString& line);

// Runs once the application object exists, before any window.
using TProgramTestStart = void (*)(QApplication& app);
void SetProgramTestStart(TProgramTestStart start);
// Runs the installed test start; nothing without one.
void RunProgramTestStart(QApplication& app);

}  // namespace nv
