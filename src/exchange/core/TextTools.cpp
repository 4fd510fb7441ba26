/*
 * Swaps a marker in imported text for line breaks, returning early on an empty pattern, which
 * gives nothing to search for.
 */
#include "exchange/core/TextTools.h"

#include "base/StrUtils.h"

namespace nv {

std::string ReplaceWithLineBreak(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return std::string(text);
    return StringReplace(text, pattern, "\r\n", rfReplaceAll | rfIgnoreCase);
}

}  // namespace nv
