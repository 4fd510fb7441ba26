// Who owns the other end of a loopback TCP connection: the kernel's socket
// tables (/proc/net/tcp and tcp6) list each socket with its owner's uid.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace nv {

// The uid of the socket in the table text whose local port is peerPort and
// whose remote port is ourPort (the peer's end of our connection).
std::optional<uid_t> FindSocketOwner(std::string_view table, uint16_t peerPort, uint16_t ourPort);
// The same over the machine's tables; nullopt when the socket is not found.
std::optional<uid_t> LoopbackPeerOwner(uint16_t peerPort, uint16_t ourPort);

}  // namespace nv
