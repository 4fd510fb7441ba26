#include "app/UrlProbe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "TempFolder.h"

using namespace nv;

namespace {

// A small HTTP server on 127.0.0.1 with canned answers by path. The path
// "/hang" is accepted and never answered.
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::map<std::string, std::string> answers) : FAnswers(std::move(answers)) {
        FListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(FListen, reinterpret_cast<sockaddr*>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        ::listen(FListen, 8);
        FThread = std::thread([this] { Run(); });
    }
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;
    ~TinyHttpServer() {
        FStop = true;
        FThread.join();
        ::close(FListen);
    }
    int Port() const { return FPort; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(FPort) + path; }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> g(FLock);
        return FRequests;
    }

private:
    void Run() {
        std::vector<int> held;
        while (!FStop) {
            pollfd p{FListen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(FListen, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            {
                std::lock_guard<std::mutex> g(FLock);
                FRequests.push_back(request);
            }
            const size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
            const std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
            if (path == "/hang") {
                held.push_back(c);
                continue;
            }
            const auto it = FAnswers.find(path);
            const std::string answer = it != FAnswers.end()
                                           ? it->second
                                           : "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(c);
        }
        for (int c : held) ::close(c);
    }

    std::map<std::string, std::string> FAnswers;
    int FListen = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    std::thread FThread;
    std::mutex FLock;
    std::vector<std::string> FRequests;
};

class UrlProbeTest : public ::testing::Test {
protected:
    // A proxy from the environment must not see the loopback requests.
    void SetUp() override {
        ::setenv("NO_PROXY", "*", 1);
        ::setenv("no_proxy", "*", 1);
    }
};

}  // namespace

TEST_F(UrlProbeTest, AnswersWithStatusTypeAndLength) {
    TinyHttpServer server({
        {"/page", "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 1000\r\n\r\n" +
                      std::string(1000, 'x')},
        {"/missing", "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\nnot found"},
        {"/moved", "HTTP/1.1 302 Found\r\nLocation: /page\r\nContent-Length: 0\r\n\r\n"},
        {"/empty", "HTTP/1.1 204 No Content\r\n\r\n"},
    });
    const struct {
        std::string url;
        int status;
        const char* type;
        int64_t length;
    } cases[] = {
        {server.Url("/page"), 200, "text/html; charset=utf-8", 1000},
        {server.Url("/missing"), 404, "text/plain", 9},
        {server.Url("/moved"), 200, "text/html; charset=utf-8", 1000},
        {server.Url("/empty"), 204, "untouched", -7},
    };
    for (const auto& c : cases) {
        int status = 0;
        std::string type = "untouched";
        int64_t length = -7;
        EXPECT_TRUE(ProbeURL(c.url, status, type, length)) << c.url;
        EXPECT_EQ(status, c.status) << c.url;
        EXPECT_EQ(type, c.type) << c.url;
        EXPECT_EQ(length, c.length) << c.url;
    }
}

TEST_F(UrlProbeTest, SendsNoCredentialsAndAsksPastCaches) {
    TinyHttpServer server(
        std::map<std::string, std::string>{{"/page", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    int status = 0;
    std::string type;
    int64_t length = 0;
    ASSERT_TRUE(
        ProbeURL("http://alice:secret@127.0.0.1:" + std::to_string(server.Port()) + "/page", status, type, length));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /page HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("Pragma: no-cache"), std::string::npos);
    EXPECT_EQ(requests[0].find("Authorization"), std::string::npos);
    EXPECT_EQ(requests[0].find("secret"), std::string::npos);
}

TEST_F(UrlProbeTest, DeadPeersAndOtherSchemesGiveFalse) {
    TinyHttpServer server({});
    int status = 0;
    std::string type;
    int64_t length = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ProbeURL(server.Url("/hang"), status, type, length, TProbeTimeouts{500, 800}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));  // the server holds it to the end

    // A port nobody listens on.
    EXPECT_FALSE(ProbeURL("http://127.0.0.1:1/x", status, type, length, TProbeTimeouts{500, 800}));
    EXPECT_FALSE(ProbeURL("ftp://127.0.0.1/x", status, type, length));

    TempFolder dir;
    const std::string file = dir.Put("a b.txt", "x");
    EXPECT_TRUE(ProbeURL("file://" + dir.Path() + "/a%20b.txt", status, type, length));
    EXPECT_FALSE(ProbeURL("file://" + dir.Path() + "/none.txt", status, type, length));
}

TEST(UrlProbe, StatusCodesAndErrorTexts) {
    const struct {
        int code;
        bool ok;
    } cases[] = {{200, true}, {301, true},  {399, true},  {400, false}, {401, false}, {402, false},
                 {403, true}, {404, false}, {499, false}, {500, true},  {503, true}};
    for (const auto& c : cases) EXPECT_EQ(IsHTTPStatusOK(c.code), c.ok) << c.code;

    EXPECT_EQ(GetInternetErrorText(6), "Couldn't resolve host name (Code 6)");
    EXPECT_EQ(GetInternetErrorText(0), "Success (Code 0)");
    SetInternetLastResponseText("  550 Permission denied \r\n");
    EXPECT_EQ(GetInternetErrorText(kInternetExtendedError), "550 Permission denied (Code 12003)");
}
