// The scheme rule of address matching: an entry whose main address is https
// fills https pages only. The entry still matches pages of other schemes
// (IsURLMatches ignores the scheme), but filling one needs the user's
// confirmation.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TInfo2Item;

// The scheme before "://" in lower case; empty when the address names none.
std::string URLScheme(std::string_view url);

// The entry's main address is https and the page's scheme is another (or
// none), and no additional address names the page's scheme itself and
// matches the page.
bool URLNeedsSchemeConfirmation(const TInfo2Item& item, std::string_view url);

}  // namespace nv
