// The command line's "--help" and "--version", answered on standard output
// before a program needs a display, a session bus or its settings.
#pragma once

#include <optional>
#include <string_view>

namespace nv {

// When the first argument is "--help" or "--version": writes the usage text,
// or "<program> <version>", to standard output and gives the exit code (0; 1
// when the output could not be written). Any other command line: nothing.
std::optional<int> AnswerInfoOption(int argc, char** argv, std::string_view program, std::string_view usage);

}  // namespace nv
