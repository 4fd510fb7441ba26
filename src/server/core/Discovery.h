// The server's settings from one datagram: "HLO" to the connection's port,
// answered by a JSON object (IPv4 first, then IPv6).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace nv {

struct TServerInfo {
    std::string ServerVersion, MinClientVersion;
    std::optional<bool> UseSSL;
    std::optional<int> IPVersion;
};

// One attempt per address family within timeoutMs each; nullopt when none answered.
std::optional<TServerInfo> QueryServerInfo(const std::string& host, uint16_t port, int timeoutMs = 1000);
// Parses an answer; nullopt for anything but a JSON object.
std::optional<TServerInfo> ParseServerInfo(const std::string& text);
// Dotted numbers compared part by part (missing parts count as 0).
int CompareVersions(const std::string& a, const std::string& b);
// Raises the too-old texts for a server or client outside the versions.
void CheckServerVersions(const TServerInfo& info, const std::string& clientVersion);

}  // namespace nv
