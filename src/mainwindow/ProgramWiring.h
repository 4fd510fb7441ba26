// Every hook and service the main program installs at its start, for the
// check at the end of the start (gui/Wiring.h): the dialogs of the entry
// editor, the browser prompts, the database dialogs, the options, the
// Database Manager, the folder properties, the partial password, and the main
// window's own tool dialogs, server requests and prompts.
#pragma once

#include <vector>

#include "gui/Wiring.h"

namespace nv {

class TfrmPassMain;

std::vector<TWiringPoint> ProgramWiring(const TfrmPassMain& window);

}  // namespace nv
