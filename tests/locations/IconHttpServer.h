// A small HTTP server on 127.0.0.1 for the site-icon refresh: per path a
// status, a type, a body, a delay before the answer and a broken answer
// (a few bytes of garbage, then the connection closes). Each connection is
// served on a thread of its own, so that a slow answer holds up no other.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Answers HTTP requests from a table that the test fills, and logs the requested paths. The accept
// thread runs Run and hands each connection to a Serve thread, while Set and Requests are called
// from the test's side, so the table and the log are guarded by FMutex. An answer is looked up
// once the request has been read, so Set has to come before the request; a path without an answer
// gets 404. The destructor ends the waits through FStop and joins the threads before closing the
// listening socket.
class TIconHttpServer {
public:
    struct TAnswer {
        int Status = 200;
        std::string ContentType = "image/x-icon";
        std::string Body;
        int DelayMs = 0;
        bool Broken = false;
    };

    TIconHttpServer() {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        // The port stays 0, so the system picks a free one, and getsockname reads it back for
        // Root.
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        ::listen(FSocket, 16);
        // Started last, when the socket is listening and the members that Run uses exist, FClients
        // included, which is declared after FThread.
        FThread = std::thread([this] { Run(); });
    }
    ~TIconHttpServer() {
        FStop = true;
        // The accept thread is joined first, because until then it may still add to FClients while
        // the loop walks it.
        FThread.join();
        for (std::thread& t : FClients) t.join();
        ::close(FSocket);
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/"; }
    // The path is compared as it stands in the request line, so it starts with a slash.
    void Set(const std::string& path, TAnswer answer) {
        std::lock_guard lock(FMutex);
        FAnswers[path] = std::move(answer);
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(FMutex);
        return FRequests;
    }

private:
    void Run() {
        while (!FStop) {
            pollfd p{FSocket, POLLIN, 0};
            // The timeout of 20 ms lets the loop notice FStop when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client >= 0) FClients.emplace_back([this, client] {
                Serve(client);
                ::close(client);
            });
        }
    }
    void Serve(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            // A client silent for two seconds is dropped without an answer or a log entry.
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        // In "GET /a.ico HTTP/1.1" the first space is at 3 and the next at 10, so the path is the
        // 6 characters from 4.
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        TAnswer answer{404, "text/plain", "not found"};
        {
            std::lock_guard lock(FMutex);
            FRequests.push_back(path);
            // Copied out, so that the lock is not held during the delay.
            if (auto it = FAnswers.find(path); it != FAnswers.end()) answer = it->second;
        }
        for (int waited = 0; waited < answer.DelayMs && !FStop; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string reply;
        if (answer.Broken) {
            reply = "HTTP/1.1 2\r\nContent-Le\x01\x02";
        } else {
            reply = "HTTP/1.1 " + std::to_string(answer.Status) + " X\r\nContent-Length: " +
                    std::to_string(answer.Body.size()) + "\r\nConnection: close\r\nContent-Type: " +
                    answer.ContentType + "\r\n\r\n" + answer.Body;
        }
        for (size_t sent = 0; sent < reply.size() && !FStop;) {
            // MSG_NOSIGNAL turns a client that has gone away into an error return instead of a
            // signal that would end the test program.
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
    std::vector<std::thread> FClients;  // only the accept thread adds, only the destructor joins
};
