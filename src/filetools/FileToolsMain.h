// The program block of nvFileTools: the mode from the command line
// ("-encrypt", "-decrypt" or "-erase" with a list file, or one .pwde/.pwdz
// path), the list read and checked, the dialog, and the list file deleted
// once the dialog has ended. Needs the application object and the context.
#pragma once

#include <string>
#include <vector>

#include "filetools/core/ExternalFilesList.h"

namespace nv {

// The mode of the arguments (0 when they name none).
TProcessMode FileToolsMode(const std::vector<std::string>& args);
// Runs the program for the arguments (without the program name); the exit code.
int FileToolsMain(const std::vector<std::string>& args);

}  // namespace nv
