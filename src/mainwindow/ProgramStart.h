// The start of the main program: one instance per user, the hand-over of a
// later start's command line, the start delay, the storage and menu modules,
// the main window and the automation server, then the event loop; at the end
// the settings are written and the instance lock is given up.
#pragma once

namespace nv {

// The whole program; its exit code.
int RunNorvane(int argc, char** argv);

}  // namespace nv
