// A datagram socket standing in for the systemd journal's, bound at a path of the test's.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

// Each Receive takes one queued datagram from the socket that the constructor binds and the
// destructor closes, so the sender has to write before the test reads.
class FakeJournal {
public:
    explicit FakeJournal(const std::string& path) : Path(path) {
        FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The last byte stays zero from the initialisation, so the path is terminated at any
        // length.
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        EXPECT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    }
    ~FakeJournal() { ::close(FSocket); }
    // Does not wait: an empty string means nothing queued, an error or an empty datagram.
    std::string Receive() {
        char buf[65536];
        const ssize_t n = ::recv(FSocket, buf, sizeof buf, MSG_DONTWAIT);
        return n > 0 ? std::string(buf, n) : std::string();
    }
    std::string Path;

private:
    int FSocket;
};
