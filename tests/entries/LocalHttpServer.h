// A small HTTP server on a loopback port for the site-icon tests: answers
// GET requests from a table of paths, one connection at a time, on its own
// thread, and records the paths asked for.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The test's thread fills the answers and reads the requests while the server's thread serves, so
// both tables are used under FMutex.
class TLocalHttpServer {
public:
    struct TAnswer {
        int Status = 200;
        std::string ContentType;
        std::string Body;
    };

    // The port stays zero in the zeroed address, so the system picks a free one, and getsockname
    // reads back which. The thread starts last because Run needs a listening socket.
    TLocalHttpServer() {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        ::listen(FSocket, 8);
        FThread = std::thread([this] { Run(); });
    }
    // The order matters: the flag ends the loop, join waits for a connection still being served,
    // and only then is the socket closed, so the thread cannot poll a closed descriptor.
    ~TLocalHttpServer() {
        FStop = true;
        FThread.join();
        ::close(FSocket);
    }

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/"; }
    void Set(const std::string& path, TAnswer answer) {
        std::lock_guard lock(FMutex);
        FAnswers[path] = std::move(answer);
    }
    // Returns a copy, since the server's thread may append while the caller reads.
    std::vector<std::string> Requests() {
        std::lock_guard lock(FMutex);
        return FRequests;
    }

private:
    void Run() {
        while (!FStop) {
            pollfd p{FSocket, POLLIN, 0};
            // The short timeout lets the loop see FStop within about 20 ms when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client < 0) continue;
            Serve(client);
            ::close(client);
        }
    }
    void Serve(int client) {
        std::string request;
        char buffer[4096];
        // Headers may arrive in pieces, so reading goes on until the blank line. A client silent
        // for two seconds is dropped.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        // For "GET /i.png HTTP/1.1" the first space is at 3, so start is 4; the next is at 10,
        // which leaves the six characters "/i.png".
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        TAnswer answer{404, "text/plain", "not found"};
        {
            std::lock_guard lock(FMutex);
            FRequests.push_back(path);
            // The answer is copied under the lock, so the slower sending runs without it. Unknown
            // paths keep the 404.
            if (auto it = FAnswers.find(path); it != FAnswers.end()) answer = it->second;
        }
        std::string head = "HTTP/1.1 " + std::to_string(answer.Status) + " X\r\nContent-Length: " +
                           std::to_string(answer.Body.size()) + "\r\nConnection: close\r\n";
        if (!answer.ContentType.empty()) head += "Content-Type: " + answer.ContentType + "\r\n";
        const std::string reply = head + "\r\n" + answer.Body;
        for (size_t sent = 0; sent < reply.size();) {
            // One send may take only part of the reply, so the loop continues from what was sent.
            // MSG_NOSIGNAL turns a closed connection into an error instead of a signal that would
            // end the test program.
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    std::mutex FMutex;
    std::map<std::string, TAnswer> FAnswers;
    std::vector<std::string> FRequests;
    std::thread FThread;
};
