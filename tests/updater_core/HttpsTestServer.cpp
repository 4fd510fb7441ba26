/*
 * Runs openssl for a fresh certificate, loads it into a TLS context, opens a loopback socket and
 * starts a thread that answers requests. That thread accepts one connection at a time, reads a
 * request head, looks its path up in the table and writes the answer. The table and the list of
 * requests are shared with the test's thread and guarded by one mutex. The thread starts last,
 * when the context and socket it uses exist, and is joined before either is released.
 */
#include "HttpsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace nvtest {

namespace {

// Returns the exit code, 127 if the program could not be started and -1 if it did not exit
// normally. The first argument must be a full path, since execv does not search PATH.
int RunQuiet(const std::vector<std::string>& args) {
    // Everything the child needs is made before the fork: other threads may hold locks.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Matches the name in exactly this spelling. The leading line break keeps it from matching inside
// another header's name; an absent header gives an empty string.
std::string HeaderValue(const std::string& request, const std::string& name) {
    const size_t at = request.find("\r\n" + name + ": ");
    if (at == std::string::npos) return {};
    // The 4 covers the line break before the name and the colon and space after it.
    const size_t start = at + name.size() + 4;
    return request.substr(start, request.find("\r\n", start) - start);
}

}  // namespace

THttpsTestServer::THttpsTestServer() : FCertFile(FDir / "cert.pem"), FKeyFile(FDir / "key.pem") {
    // The certificate names both the address and localhost, so a refused redirect to localhost
    // cannot be blamed on the certificate.
    if (RunQuiet({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", FKeyFile, "-out", FCertFile}) != 0)
        throw std::runtime_error("openssl req failed");
    FContext = SSL_CTX_new(TLS_server_method());
    if (!FContext || SSL_CTX_use_certificate_chain_file(FContext, FCertFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(FContext, FKeyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("TLS context not made");
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(FSocket, 8) != 0)
        throw std::runtime_error("no listening socket");
    socklen_t len = sizeof addr;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
    FPort = ntohs(addr.sin_port);
    FThread = std::thread([this] { Run(); });
}

THttpsTestServer::~THttpsTestServer() {
    // The thread sees the flag within one poll of 20 ms, or after the connection it is serving.
    FStop = true;
    FThread.join();
    ::close(FSocket);
    SSL_CTX_free(FContext);
}

void THttpsTestServer::Set(const std::string& path, THttpsAnswer answer) {
    std::lock_guard lock(FMutex);
    FAnswers[path] = std::move(answer);
}

std::vector<std::string> THttpsTestServer::Requests() const {
    std::lock_guard lock(FMutex);
    return FRequests;
}

void THttpsTestServer::Run() {
    while (!FStop) {
        pollfd p{FSocket, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // A client that connects and then sends nothing would otherwise hold the thread, and with
        // it the destructor.
        timeval tv{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(FContext);
        SSL_set_fd(ssl, client);
        // A client that rejects the certificate fails here, so no request of it is recorded.
        if (SSL_accept(ssl) == 1) Serve(ssl);
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ::close(client);
    }
}

void THttpsTestServer::Serve(SSL* ssl) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /a HTTP/1.1" the method is "GET", start is 4 and the path "/a" runs to the next
    // space.
    const std::string method = request.substr(0, request.find(' '));
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    THttpsAnswer answer{404, "Not Found", "not found", {}, -1, false};
    {
        // The answer is copied under the lock, so the slow TLS write does not hold up Set or
        // Requests.
        std::lock_guard lock(FMutex);
        FRequests.push_back(method + " " + HeaderValue(request, "Host") + " " + path);
        if (auto it = FAnswers.find(path); it != FAnswers.end()) answer = it->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.Status) + " " + answer.Reason + "\r\n";
    if (!answer.NoLength)
        head += "Content-Length: " +
                std::to_string(answer.Length >= 0 ? answer.Length : static_cast<long long>(answer.Body.size())) + "\r\n";
    for (const std::string& h : answer.Headers) head += h + "\r\n";
    head += "Connection: close\r\n\r\n";
    // HEAD gets the same headers, length included, but no body.
    if (method != "HEAD") head += answer.Body;
    for (size_t done = 0; done < head.size();) {
        const int n = SSL_write(ssl, head.data() + done, static_cast<int>(head.size() - done));
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace nvtest
