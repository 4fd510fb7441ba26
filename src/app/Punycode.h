// Punycode (RFC 3492) of one host-name label, over its UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// "xn--" and the encoded label; an all-ASCII label, a text that is not
// UTF-8, and any failure give the label unchanged. No mapping, case folding
// or normalisation is applied first.
std::string PunycodeEncodeLabel(std::string_view label);

}  // namespace nv
