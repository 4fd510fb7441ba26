// Text routines of the HTML reader: character entities and the text of a
// start tag (its name and attribute lines). Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "base/StringList.h"

namespace nv {

// "&" first, then "<", ">", "'" and the double quote.
std::string EncodeHTMLEntities(std::string_view s);
// One entity without its "&" and ";": "#65", "#x41", "amp". Numbers below 1
// or beyond Unicode give the name itself, unknown names "&" and the name.
std::string DecodeHTMLEntity(std::string_view name);
// Every entity of the text decoded; an "&" that starts no entity stays.
std::string DecodeHTMLEntities(std::string_view s);

// A tag's text ("<a href=x>" or "a href=x") into its name and its attribute
// lines name=value; quotes are dropped, whitespace after "=" skipped.
void SplitTagText(std::string_view text, std::string& name, TStringList& params);
// "<name a="1" b='say "x"' c>".
std::string BuildTagText(std::string_view name, const TStringList& params);

}  // namespace nv
