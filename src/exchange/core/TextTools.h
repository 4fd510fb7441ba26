// Small text routines of the importers.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// Every occurrence of pattern (ASCII case ignored) replaced by CR LF; an
// empty pattern leaves the text as it is.
std::string ReplaceWithLineBreak(std::string_view text, std::string_view pattern);

}  // namespace nv
