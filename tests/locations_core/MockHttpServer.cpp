/*
 * Serves plain HTTP from a single background thread, so connections are handled strictly one after
 * another. The constructor binds a loopback port and starts the thread; its loop waits for a
 * connection, and Handle reads the complete request, logs it, asks the test's handler for an
 * answer and writes that back. The test's thread shares the stop flag and the log with it, the
 * flag being atomic and the log guarded by a mutex. Destroying the object ends the loop and waits
 * for the thread before the socket is closed.
 */
#include "MockHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "WaitDeadline.h"
#include "locations/core/LoopbackRedirect.h"

namespace nvtest {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 409: return "Conflict";
        default: return "Error";
    }
}

// A single send may take only part of the data, so the pointer and size advance until nothing is
// left. MSG_NOSIGNAL turns a client that has hung up into a false result instead of a SIGPIPE that
// would end the test process.
bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TMockHttpServer::TMockHttpServer(THandler handler) : FHandler(std::move(handler)) {
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    // The zeroed address leaves the port at 0, which makes the kernel pick a free one; getsockname
    // reads it back below.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(FSocket, 16);
    socklen_t len = sizeof addr;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
    FPort = ntohs(addr.sin_port);
    // Started last, because Serve uses the listening socket at once.
    FThread = std::thread([this] { Serve(); });
}

TMockHttpServer::~TMockHttpServer() {
    // The order matters: the loop has to see the flag before join can return, and the socket may
    // be closed only when the thread no longer polls it.
    FStop = true;
    FThread.join();
    ::close(FSocket);
}

std::vector<std::string> TMockHttpServer::Log() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FLog;
}

void TMockHttpServer::Serve() {
    while (!FStop) {
        pollfd p{FSocket, POLLIN, 0};
        // The short timeout lets an idle loop notice FStop within about 20 ms.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Handle(fd);
        ::close(fd);
    }
}

void TMockHttpServer::Handle(int fd) {
    std::string data;
    char buffer[65536];
    size_t headEnd = std::string::npos;
    size_t length = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
    for (;;) {
        // Complete once the head, its 4-byte blank line and the body are in: a head of 50 bytes
        // with a Content-Length of 10 needs 64.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
        if (std::chrono::steady_clock::now() > deadline) return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string lower = data.substr(0, headEnd);
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // The leading line break keeps the request line from matching; the whole search text
            // is 17 characters, hence the offset below.
            const size_t at = lower.find("\r\ncontent-length:");
            if (at != std::string::npos) length = std::stoul(lower.substr(at + 17));
        }
    }
    TMockRequest r;
    const std::string head = data.substr(0, headEnd);
    r.Body = data.substr(headEnd + 4, length);
    size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    // The first and the last blank delimit the target, so one that contains blanks itself stays
    // whole.
    const size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
    r.Method = line.substr(0, sp1);
    r.Target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const size_t q = r.Target.find('?');
    r.Path = r.Target.substr(0, q);
    if (q != std::string::npos) r.Query = nv::ParseQuery(std::string_view(r.Target).substr(q + 1));
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const size_t next = head.find("\r\n", lineEnd + 2);
        const std::string h = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const size_t colon = h.find(':');
        if (colon != std::string::npos) {
            std::string name = h.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            // Blanks before the value are skipped, a blank value becomes an empty string, and a
            // repeated header replaces the earlier one.
            r.Headers[name] = h.substr(h.find_first_not_of(' ', colon + 1) == std::string::npos
                                           ? h.size()
                                           : h.find_first_not_of(' ', colon + 1));
        }
        lineEnd = next;
    }
    {
        // Logged before the handler runs, so a client that has its answer finds the request in
        // Log. The lock ends with this block, which lets the handler call Log itself.
        std::lock_guard<std::mutex> lock(FLock);
        FLog.push_back(r.Method + " " + r.Path);
    }
    const TMockAnswer a = FHandler(r);
    std::string out = "HTTP/1.1 " + std::to_string(a.Status) + " " + Reason(a.Status) +
                      "\r\nConnection: close\r\nContent-Length: " + std::to_string(a.Body.size()) + "\r\n";
    for (const std::string& h : a.Headers) out += h + "\r\n";
    out += "\r\n";
    if (!SendAll(fd, out.data(), out.size())) return;
    if (a.ChunkSize == 0) {
        SendAll(fd, a.Body.data(), a.Body.size());
        return;
    }
    // A body of 10 with pieces of 4 goes out as 4, 4 and 2. Checking FStop keeps a slow transfer
    // from holding up the destructor.
    for (size_t at = 0; at < a.Body.size() && !FStop; at += a.ChunkSize) {
        if (!SendAll(fd, a.Body.data() + at, std::min(a.ChunkSize, a.Body.size() - at))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(a.ChunkPauseMs));
    }
}

}  // namespace nvtest
