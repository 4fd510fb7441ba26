// A small HTTPS server on 127.0.0.1 for the updater's tests, with a
// certificate for 127.0.0.1 and localhost that it makes at start (the tests
// trust it through CAFile). Answers GET and HEAD from a table of paths, one
// connection at a time on its own thread, and records what was asked.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "TempFolder.h"

namespace nvtest {

struct THttpsAnswer {
    int Status = 200;
    std::string Reason = "OK";
    std::string Body;
    std::vector<std::string> Headers;
    // Announces this Content-Length instead of the body's (a truncated answer
    // when larger); -1: the body's own.
    long long Length = -1;
    // No Content-Length at all: the end of the connection ends the body.
    bool NoLength = false;
};

class THttpsTestServer {
public:
    THttpsTestServer();
    ~THttpsTestServer();
    THttpsTestServer(const THttpsTestServer&) = delete;
    THttpsTestServer& operator=(const THttpsTestServer&) = delete;

    int Port() const { return FPort; }
    // "https://127.0.0.1:<port>"; the same server by the name localhost counts as another host.
    std::string Root() const { return "https://127.0.0.1:" + std::to_string(FPort); }
    std::string OtherHostRoot() const { return "https://localhost:" + std::to_string(FPort); }
    const std::string& CAFile() const { return FCertFile; }

    void Set(const std::string& path, THttpsAnswer answer);
    // "METHOD host path" of every request so far.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Serve(SSL* ssl);

    TempFolder FDir;
    std::string FCertFile, FKeyFile;
    SSL_CTX* FContext = nullptr;
    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    std::map<std::string, THttpsAnswer> FAnswers;
    std::vector<std::string> FRequests;
    std::thread FThread;
};

}  // namespace nvtest
