// How deep a JSON text nests its arrays and objects, found in one pass without
// parsing it: parsers, printers and copies of JSON values recurse once a
// level, so a text from outside is measured before it is parsed.
#pragma once

#include <string_view>

namespace nv {

// A few dozen levels are plenty for every message the program reads.
inline constexpr int kMaxJsonDepth = 32;

// No array or object of the text lies deeper than maxDepth levels (brackets
// inside strings do not count). For a text that is not JSON the answer holds
// for the part a parser would read before it fails.
bool JsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace nv
