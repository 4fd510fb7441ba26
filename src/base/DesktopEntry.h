// The Exec value of a desktop entry file.
#pragma once

#include <string>
#include <vector>

namespace nv {

// The program and its arguments: the file's string escapes (\s \t \n \r \\)
// undone, then split at blanks outside double quotes, inside which a
// backslash escapes the next character; field codes ("%u") are dropped and
// "%%" is "%".
std::vector<std::string> DesktopExecArguments(const std::string& value);

}  // namespace nv
