// The addresses of the update server, and relative setup addresses resolved
// with libcurl's URL parser.
#pragma once

#include <string>

namespace nv {

// The information file and the setup used for an offer without its own,
// below the update server's address ("https://host[:port][/folder]"; a bare
// host name means https). Empty for an empty server.
std::string UpdateInfoURL(const std::string& server);
std::string DefaultSetupURL(const std::string& server);

// The relative address resolved against the base (a bare file name or a
// sub-path lands in the base's folder); on failure the relative address
// unchanged.
std::string CombineUpdateURL(const std::string& base, const std::string& relative);

// The parts of an absolute address; empty when it cannot be parsed.
struct TUrlParts {
    std::string Scheme, Host, Port, Path;
};
TUrlParts SplitURL(const std::string& url);
// An absolute https address with a host.
bool IsHttpsURL(const std::string& url);
// Both addresses name the same host and port (host case ignored).
bool SameHost(const std::string& a, const std::string& b);

}  // namespace nv
