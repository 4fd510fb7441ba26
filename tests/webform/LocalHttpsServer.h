// A small HTTPS server on a loopback port for the sign-on tests: answers
// requests from a table of paths, each connection on a thread of its own,
// and records the requests with their bodies. Its certificate is one the
// test environment made (TestCertificate): "trusted" is signed by the test
// authority that the browser's certificate store trusts, "untrusted" signs
// itself.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nv::test {

// The folder of the certificates made for this process (see WebFormTestEnvironment.cpp).
const std::string& TestCertificateDir();

// One thread accepts connections and starts another for each of them. FMutex guards the answers
// and the recorded requests, which the test's thread shares with the connection threads.
class TLocalHttpsServer {
public:
    struct TAnswer {
        int Status = 200;
        std::string ContentType = "text/html";
        std::string Body;
        std::string Location;
    };
    struct TRequest {
        std::string Method, Path, Body;
    };

    explicit TLocalHttpsServer(const std::string& certificate) {
        FCtx = SSL_CTX_new(TLS_server_method());
        const std::string dir = TestCertificateDir();
        SSL_CTX_use_certificate_chain_file(FCtx, (dir + "/" + certificate + ".pem").c_str());
        SSL_CTX_use_PrivateKey_file(FCtx, (dir + "/" + certificate + ".key").c_str(), SSL_FILETYPE_PEM);
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one. getsockname reads it back
        // below, and servers can run side by side.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        ::listen(FSocket, 16);
        // Last, because the thread uses the listening socket and the TLS context at once.
        FThread = std::thread([this] { Run(); });
    }
    // The order matters: once the accepting thread has ended, FClients can no longer grow and is
    // joined without a lock. The socket and the context go last, as the threads use them until
    // then.
    ~TLocalHttpsServer() {
        FStop = true;
        FThread.join();
        for (std::thread& t : FClients) t.join();
        ::close(FSocket);
        SSL_CTX_free(FCtx);
    }

    int Port() const { return FPort; }
    // Ends with a slash, so a path is appended without its own: Root() + "login" asks for
    // "/login".
    std::string Root(const std::string& host = "127.0.0.1") const {
        return "https://" + host + ":" + std::to_string(FPort) + "/";
    }
    // May be called while the server runs. The path starts with a slash and has no query; a second
    // call for it replaces the answer.
    void Set(const std::string& path, TAnswer answer) {
        std::lock_guard lock(FMutex);
        FAnswers[path] = std::move(answer);
    }
    // A copy, so the caller can walk it while connections go on recording.
    std::vector<TRequest> Requests() {
        std::lock_guard lock(FMutex);
        return FRequests;
    }
    bool Posted() {
        for (const TRequest& r : Requests())
            if (r.Method == "POST") return true;
        return false;
    }

private:
    void Run() {
        while (!FStop) {
            pollfd p{FSocket, POLLIN, 0};
            // The short wait lets the loop notice FStop within about 20 ms, where a plain accept
            // would block until the next connection.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client < 0) continue;
            // The socket is captured by value, as the loop's variable is gone before the thread
            // ends. Finished threads stay in the vector until the destructor joins them.
            FClients.emplace_back([this, client] {
                Serve(client);
                ::close(client);
            });
        }
    }
    // Reads what the socket has within the wait; false at its end or on failure.
    bool Read(SSL* ssl, int client, std::string& data) {
        char buffer[4096];
        // Bytes already decrypted inside the SSL object do not show on the socket, so poll could
        // time out although data is there.
        if (SSL_pending(ssl) == 0) {
            pollfd p{client, POLLIN, 0};
            // Running out of time is no end: the result is true with nothing appended, and the
            // caller tries again unless the server is stopping.
            if (::poll(&p, 1, 200) <= 0) return !FStop;
        }
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    }
    void Serve(int client) {
        SSL* ssl = SSL_new(FCtx);
        SSL_set_fd(ssl, client);
        // Bounds each blocking receive in the handshake and in SSL_read. A client that connects
        // and stays silent would otherwise hold up the destructor's join.
        timeval timeout{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (SSL_accept(ssl) == 1) {
            std::string data;
            // One connection may carry several requests. Bytes read beyond the current one stay in
            // data for the next round.
            while (!FStop) {
                size_t head = data.find("\r\n\r\n");
                if (head == std::string::npos) {
                    if (!Read(ssl, client, data)) break;
                    continue;
                }
                size_t length = 0;
                // Header names ignore case. The search text starts with the line break, so it
                // matches only at the start of a line, and its 17 characters are skipped to reach
                // the number. Without the header the length stays 0.
                const std::string lower = Lower(data.substr(0, head));
                if (size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
                    length = std::stoul(lower.substr(at + 17));
                while (data.size() < head + 4 + length && !FStop)
                    if (!Read(ssl, client, data)) break;
                // The break above leaves only the inner loop. A body cut short ends the connection
                // here and is not recorded.
                if (data.size() < head + 4 + length) break;
                TRequest request;
                request.Method = data.substr(0, data.find(' '));
                // For "POST /post HTTP/1.1" the first space is at 4, so start is 5. The next space
                // is at 10, which gives the 5 characters "/post".
                const size_t start = data.find(' ') + 1;
                request.Path = data.substr(start, data.find(' ', start) - start);
                request.Body = data.substr(head + 4, length);
                data.erase(0, head + 4 + length);
                TAnswer answer{404, "text/plain", "not found", {}};
                {
                    // Held for the recording and the lookup but not for the sending. The answer is
                    // copied, so Set may change the table meanwhile.
                    std::lock_guard lock(FMutex);
                    FRequests.push_back(request);
                    // The query is dropped for the lookup only; the recorded path keeps it.
                    const std::string path = request.Path.substr(0, request.Path.find('?'));
                    if (auto it = FAnswers.find(path); it != FAnswers.end()) answer = it->second;
                }
                // Content-Length tells the browser where the answer ends while the connection
                // stays open. no-store keeps it from using a stored copy, so a repeated load
                // reaches the server again.
                std::string reply = "HTTP/1.1 " + std::to_string(answer.Status) + " X\r\nContent-Length: " +
                                    std::to_string(answer.Body.size()) + "\r\nCache-Control: no-store\r\n";
                // An empty field leaves its header out, as for an answer with status 204.
                if (!answer.ContentType.empty()) reply += "Content-Type: " + answer.ContentType + "\r\n";
                if (!answer.Location.empty()) reply += "Location: " + answer.Location + "\r\n";
                reply += "\r\n" + answer.Body;
                if (SSL_write(ssl, reply.data(), static_cast<int>(reply.size())) <= 0) break;
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }
    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    }

    SSL_CTX* FCtx = nullptr;
    int FSocket = -1;
    int FPort = 0;
    // Atomic because the destructor sets it while the other threads poll it.
    std::atomic<bool> FStop{false};
    std::mutex FMutex;
    std::map<std::string, TAnswer> FAnswers;
    std::vector<TRequest> FRequests;
    std::thread FThread;
    std::vector<std::thread> FClients;
};

}  // namespace nv::test
