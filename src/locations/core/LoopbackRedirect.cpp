#include "locations/core/LoopbackRedirect.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "base/Random.h"

namespace nv {

namespace {

constexpr size_t kMaxRequest = 16 * 1024;
// Clients are served one after another, so this bounds how long a connection that sends nothing
// can hold up the real redirect.
constexpr int kClientTimeoutMs = 3000;

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int RedirectHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // In form encoding a plus sign stands for a space; a literal plus arrives as "%2B".
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && RedirectHexValue(text[i + 1]) >= 0 && RedirectHexValue(text[i + 2]) >= 0) {
            // "%3D" gives 3 * 16 + 13 = 61, the character "=". A percent sign without two hex
            // digits behind it is kept as text.
            out += static_cast<char>(RedirectHexValue(text[i + 1]) * 16 + RedirectHexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string RandomToken(size_t bytes) {
    std::string raw(bytes, '\0');
    SecureRandomBytes(raw.data(), raw.size());
    return Base64Url(raw);
}

void SendAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection the
        // browser has already closed into an error return; without it SIGPIPE could end the whole
        // program.
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void Answer(int fd, const char* status, const std::string& body) {
    SendAll(fd, std::string("HTTP/1.1 ") + status +
                    "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
                    "Content-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
}

// The request head up to the blank line; empty when it does not come in time or is too long.
std::string ReadHead(int fd) {
    std::string head;
    // One deadline for the whole head, not for each read, so a client that sends single bytes
    // cannot stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kClientTimeoutMs);
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The size is tested before each read, so the head can pass the limit by at most one
        // buffer.
        if (left.count() <= 0 || head.size() > kMaxRequest) return {};
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        head.append(buffer, static_cast<size_t>(n));
    }
    return head;
}

}  // namespace

std::string Base64Url(std::string_view bytes) {
    // Every started group of 3 bytes gives 4 characters, and EVP_EncodeBlock adds a terminating
    // zero: 32 bytes need 4 * 11 + 1 = 45.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // The returned length leaves out the terminating zero. For 32 bytes it is 44, and dropping the
    // single "=" leaves 43 characters.
    out.resize(static_cast<size_t>(n));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

std::string PkceChallenge(std::string_view verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    // Hashes the verifier's text as it is sent, not the random bytes behind it, since the server
    // repeats the hash on the text it receives.
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return Base64Url(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

TPkcePair MakePkcePair() {
    TPkcePair p;
    p.Verifier = RandomToken(32);
    p.Challenge = PkceChallenge(p.Verifier);
    return p;
}

std::string FormEncode(std::string_view text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, so that bytes above 127 give a table index from 0 to 15: "ü" in UTF-8 becomes
        // "%C3%BC". A space becomes "%20", never a plus.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> out;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // Pairs are split before decoding, so an encoded "&" or "=" stays part of its value. Only
        // the first "=" separates: "a=b=c" gives "a" the value "b=c". A name without "=" gets an
        // empty value, and of repeated names the last wins.
        const size_t eq = pair.find('=');
        if (!pair.empty())
            out[Decode(pair.substr(0, eq))] = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return out;
}

TLoopbackRedirect::TLoopbackRedirect(int port, std::string path)
    : FPort(port), FPath(std::move(path)), FState(RandomToken(24)), FPkce(MakePkcePair()) {
    // A request target starts with a slash, so without one here the path comparison in Wait would
    // never match.
    if (FPath.empty() || FPath.front() != '/') FPath.insert(0, "/");
}

TLoopbackRedirect::~TLoopbackRedirect() { Close(); }

void TLoopbackRedirect::Close() {
    if (FSocket >= 0) ::close(FSocket);
    FSocket = -1;
}

bool TLoopbackRedirect::Listen() {
    Close();
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (FSocket < 0) {
        FLastError = std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Bound to the loopback address only, so other machines cannot connect.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(FPort));
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(FSocket, 4) != 0) {
        // errno is read before Close, whose own system call may overwrite it.
        FLastError = std::strerror(errno);
        Close();
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len);
    // With port 0 the system picks a free port; reading it back lets RedirectURI name it, so the
    // URI must be taken after Listen.
    FPort = ntohs(addr.sin_port);
    return true;
}

std::string TLoopbackRedirect::RedirectURI() const {
    return "http://127.0.0.1:" + std::to_string(FPort) + FPath;
}

TRedirectResult TLoopbackRedirect::Wait(int timeoutMs) {
    TRedirectResult result;
    // Closes the listening socket on every return path below.
    struct TCloseAtEnd {
        TLoopbackRedirect* Self;
        ~TCloseAtEnd() { Self->Close(); }
    } closeAtEnd{this};
    if (FSocket < 0) {
        result.Error = "not listening";
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (FCancel || (CancelFlag && *CancelFlag)) {
            result.Kind = TRedirectResult::rkCancelled;
            return result;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.Kind = TRedirectResult::rkTimeout;
            return result;
        }
        pollfd p{FSocket, POLLIN, 0};
        // Waits in slices of at most 100 ms, so a cancel from elsewhere is noticed soon: with 250
        // ms left it polls for 100 and then looks at the flags again.
        if (::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
        const int client = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Closes the connection on each continue and return, and only after the answer has been
        // sent.
        struct TClient {
            int Fd;
            ~TClient() { ::close(Fd); }
        } guard{client};
        const std::string head = ReadHead(client);
        const size_t lineEnd = head.find("\r\n");
        const std::string line = head.substr(0, lineEnd);
        // "GET <target> HTTP/1.x"
        const size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
        // With no space both positions are npos, with one they are the same, so both cases are
        // refused here. An empty head from a timeout ends here too, and the wait goes on.
        if (line.rfind("GET ", 0) != 0 || sp2 == sp1) {
            Answer(client, "400 Bad Request", {});
            continue;
        }
        const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        const size_t q = target.find('?');
        // Browsers also ask for things like "/favicon.ico"; those get a 404 and do not end the
        // wait.
        if (target.substr(0, q) != FPath) {
            Answer(client, "404 Not Found", {});
            continue;
        }
        const auto query = ParseQuery(q == std::string::npos ? std::string_view() : std::string_view(target).substr(q + 1));
        const auto value = [&](const char* name) {
            const auto it = query.find(name);
            return it == query.end() ? std::string() : it->second;
        };
        // Tested before the error and the code, so a redirect that does not carry this sign-in's
        // state delivers neither. Whatever the outcome from here on, the wait ends.
        if (value("state") != FState) {
            result.Kind = TRedirectResult::rkStateMismatch;
            result.Error = "state mismatch";
        } else if (query.count("error")) {
            result.Kind = TRedirectResult::rkError;
            result.Error = value("error");
            if (!value("error_description").empty()) result.Error += ": " + value("error_description");
        } else if (!value("code").empty()) {
            result.Kind = TRedirectResult::rkCode;
            result.Code = value("code");
        } else {
            result.Kind = TRedirectResult::rkFailed;
            result.Error = "no authorisation code";
        }
        // The browser learns the outcome of the code exchange, not just of the redirect.
        bool success = result.Kind == TRedirectResult::rkCode;
        // OnCode runs while the browser still waits for its answer. If it returns false the page
        // shows failure, but Kind stays rkCode, so the caller must keep the outcome of the
        // exchange itself.
        if (success && OnCode) success = OnCode(result.Code);
        Answer(client, "200 OK", Page ? Page(success) : std::string());
        return result;
    }
}

}  // namespace nv
