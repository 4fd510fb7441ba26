// File-name style masks: "*" any run of characters, "?" one character,
// "[...]" one character of a set (ranges "a-z", "!" first negates).
#pragma once

#include <string_view>

namespace nv {

// Whether the whole text fits the mask, ASCII letter case ignored. Characters
// are UTF-8 code points. A mask with an unclosed "[" matches nothing.
bool MatchesMask(std::string_view text, std::string_view mask);

}  // namespace nv
