// The start of the main program: one instance per user, the hand-over of a
// later start's command line, the start delay, the storage and menu modules,
// the main window and the automation server, then the event loop; at the end
// the settings are written and the instance lock is given up.
#pragma once

namespace nv {

class TfrmPassMain;

// What the start installs into the window and the forms' hooks once the
// window exists, and what goes again before the window does.
void InstallProgramHooks(TfrmPassMain& window);
void ReleaseProgramHooks();

// The whole program; its exit code.
int RunNorvane(int argc, char** argv);

}  // namespace nv
