/*
 * Finds the uid behind a loopback TCP connection by reading the kernel's socket tables as text.
 * LoopbackPeerOwner loads the IPv4 table, then the IPv6 one, and hands each to FindSocketOwner,
 * which takes the uid from the first row that matches both ports and has a loopback remote
 * address.
 */
#include "browser/core/SocketOwner.h"

#include <fstream>
#include <sstream>
#include <string>

#include "base/Log.h"

namespace nv {

namespace {

// The port of an "address:port" column in hexadecimal.
std::optional<uint16_t> ColumnPort(std::string_view column) {
    const size_t colon = column.rfind(':');
    if (colon == std::string_view::npos || colon + 1 >= column.size()) return std::nullopt;
    unsigned value = 0;
    for (char c : column.substr(colon + 1)) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        // Checked before the multiplication: 0xFFF can still grow to 0xFFFF at most, so the cast
        // below loses nothing. For example, 1F90 gives 8080.
        if (digit < 0 || value > 0xFFF) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<uint16_t>(value);
}

// The address part names 127.0.0.1 (also as an IPv4-mapped IPv6 address).
bool IsLoopbackColumn(std::string_view column) {
    const std::string_view address = column.substr(0, column.rfind(':'));
    return address == "0100007F" || address == "0000000000000000FFFF00000100007F";
}

}  // namespace

std::optional<uid_t> FindSocketOwner(std::string_view table, uint16_t peerPort, uint16_t ourPort) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
        std::istringstream cols(line);
        std::string sl, local, remote, state, queues, timer, retransmits, uid;
        if (!(cols >> sl >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
        // The row wanted is the peer's socket, so its remote end is ours. A column without a valid
        // port compares unequal, which skips the row.
        if (ColumnPort(local) != peerPort || ColumnPort(remote) != ourPort || !IsLoopbackColumn(remote)) continue;
        try {
            return static_cast<uid_t>(std::stoul(uid));
        } catch (...) {
            LogCurrentException(lcBrowser, "owner of the connection not read", LogLevel::Debug);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<uid_t> LoopbackPeerOwner(uint16_t peerPort, uint16_t ourPort) {
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(path);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        if (std::optional<uid_t> owner = FindSocketOwner(text.str(), peerPort, ourPort)) return owner;
    }
    return std::nullopt;
}

}  // namespace nv
