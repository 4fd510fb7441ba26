// The version rule of the updater: which offered version counts as newer
// than the installed one. Versions are "major.minor.release".
#pragma once

#include <string_view>

namespace nv {

// True when the offer has the same major version as the current one and a
// higher minor, or the same minor and a higher release. A text with fewer
// than two points is never newer (nor makes anything newer); a part that is
// no number counts 0; a higher major is never newer.
bool IsNewerVersion(std::string_view current, std::string_view offer);

}  // namespace nv
