// The answers of a WebDAV server: the multistatus of a PROPFIND read with
// its namespaces resolved (the DAV: elements under any prefix or as the
// default namespace), and the description in an error answer's body.
#pragma once

#include <string>
#include <string_view>

#include "locations/core/TransferTypes.h"

namespace nv {

// The entries of a Depth 1 listing of requestPath (an address or its path).
// The response whose address is the listed folder itself is left out by
// comparing addresses, wherever it stands. False with an error text when
// the body is no multistatus.
bool ParseMultistatus(std::string_view body, std::string_view requestPath, TRemoteItems& items,
                      std::string& error);

// A short text from an error answer: an HTML page's body or title, a
// multistatus' failing status, an error element's message, else the body.
std::string ExtractErrorDescription(std::string_view body);

// The path of an address ("http://h:1/a%20b/" gives "/a b"), decoded, without a trailing "/".
std::string NormalizeHrefPath(std::string_view href);

}  // namespace nv
