/*
 * Asks a server for its settings over UDP and judges the versions it reports. QueryServerInfo
 * sends through Ask, IPv4 before IPv6, and returns the first answer that ParseServerInfo accepts.
 * CheckServerVersions then compares the reported versions through CompareVersions and raises when
 * either side is too old.
 */
#include "server/core/Discovery.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/Exceptions.h"
#include "base/JsonDepth.h"
#include "base/StrUtils.h"
#include "server/core/ServerProtocol.h"

namespace nv {

namespace {

// Tries only the first address the lookup returns. timeoutMs bounds the wait for the answer, not
// the lookup.
std::optional<std::string> Ask(const std::string& host, uint16_t port, int family, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return std::nullopt;
    std::optional<std::string> answer;
    if (list) {
        const int s = ::socket(list->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (s >= 0) {
            // Connecting a datagram socket sends nothing; it fixes the peer, so that recv takes
            // datagrams from that address only.
            if (::connect(s, list->ai_addr, list->ai_addrlen) == 0 && ::send(s, "HLO", 3, 0) == 3) {
                pollfd p{s, POLLIN, 0};
                char buf[65536];
                if (::poll(&p, 1, timeoutMs) > 0) {
                    // poll also wakes for a socket error, such as a refused port; recv then fails
                    // and the answer stays empty.
                    const ssize_t n = ::recv(s, buf, sizeof buf, 0);
                    if (n > 0) answer = std::string(buf, static_cast<size_t>(n));
                }
            }
            ::close(s);
        }
    }
    freeaddrinfo(list);
    return answer;
}

}  // namespace

std::optional<TServerInfo> ParseServerInfo(const std::string& text) {
    if (!JsonNestingWithin(text)) return std::nullopt;
    // With exceptions off, bad text yields a discarded value, which is not an object and so fails
    // the next test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TServerInfo info;
    // A field that is missing or of the wrong type is skipped and keeps its empty default, so "{}"
    // is a valid answer.
    if (auto it = json.find("server_version"); it != json.end() && it->is_string()) info.ServerVersion = *it;
    if (auto it = json.find("min_client_version"); it != json.end() && it->is_string()) info.MinClientVersion = *it;
    if (auto it = json.find("use_ssl"); it != json.end() && it->is_boolean()) info.UseSSL = it->get<bool>();
    if (auto it = json.find("ipv"); it != json.end() && it->is_number_integer()) info.IPVersion = it->get<int>();
    return info;
}

std::optional<TServerInfo> QueryServerInfo(const std::string& host, uint16_t port, int timeoutMs) {
    for (const int family : {AF_INET, AF_INET6})
        if (auto text = Ask(host, port, family, timeoutMs))
            if (auto info = ParseServerInfo(*text)) return info;
    return std::nullopt;
}

// Parts compare as numbers, so "10.10" is above "10.9", and "10.2" equals "10.2.0".
int CompareVersions(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        auto next = [](const std::string& s, size_t& at) {
            long v = 0;
            while (at < s.size() && s[at] != '.') {
                // Other characters are passed over, so "5b2" reads as 52. The cap keeps long digit
                // runs from overflowing.
                if (s[at] >= '0' && s[at] <= '9') v = std::min<long>(v * 10 + (s[at] - '0'), 1000000000L);
                ++at;
            }
            if (at < s.size()) ++at;
            return v;
        };
        const long x = next(a, i), y = next(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void CheckServerVersions(const TServerInfo& info, const std::string& clientVersion) {
    // An empty version means the server did not report it, and the check is skipped; equal
    // versions pass.
    if (!info.ServerVersion.empty() && CompareVersions(info.ServerVersion, kMinServerVersion) < 0)
        throw Exception(Format(kTextServerTooOld, kMinServerVersion));
    if (!info.MinClientVersion.empty() && CompareVersions(info.MinClientVersion, clientVersion) > 0)
        throw Exception(Format(kTextClientTooOld, info.MinClientVersion.c_str()));
}

}  // namespace nv
