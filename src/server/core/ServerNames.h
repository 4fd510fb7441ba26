// File names for databases the server names: the server's text is not
// trusted to be a plain file name.
#pragma once
#include <string>
#include <string_view>

namespace nv {

// A file name (no folder) for the database the server calls name: path
// separators, control characters, NUL and characters that are unsafe on
// other systems become "_", leading dots and trailing dots or spaces go, and
// a name that is then empty, "." or ".." or a reserved device name gets a
// "_" prefix. Names longer than 200 bytes are cut on a character boundary
// and end in 8 hexadecimal digits of the full name's hash, so that two long
// names do not meet. The same name always gives the same result; a plain
// name is left as it is.
std::string SafeServerFileName(std::string_view name);

// Whether SafeServerFileName leaves the name as it is.
bool IsSafeServerFileName(std::string_view name);

}  // namespace nv
