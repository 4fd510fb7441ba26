// A small HTTP/1.1 server on 127.0.0.1 for the cloud-drive tests: one
// request per connection, answered by the test's handler on the server's
// thread. Starts in a millisecond, stops with its object.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nvtest {

struct TMockRequest {
    std::string Method, Target, Path;
    std::map<std::string, std::string> Query;    // decoded
    std::map<std::string, std::string> Headers;  // names in lower case
    std::string Body;
};

struct TMockAnswer {
    int Status = 200;
    std::string Body;
    std::vector<std::string> Headers;
    // Sends the body in pieces of this size with a pause between them (slow transfers).
    size_t ChunkSize = 0;
    int ChunkPauseMs = 0;
};

class TMockHttpServer {
public:
    using THandler = std::function<TMockAnswer(const TMockRequest&)>;
    explicit TMockHttpServer(THandler handler);
    ~TMockHttpServer();
    int Port() const { return FPort; }
    std::string URL() const { return "http://127.0.0.1:" + std::to_string(FPort); }
    // "METHOD path" of every request so far.
    std::vector<std::string> Log() const;

private:
    void Serve();
    void Handle(int fd);
    THandler FHandler;
    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FLock;
    std::vector<std::string> FLog;
    std::thread FThread;
};

}  // namespace nvtest
