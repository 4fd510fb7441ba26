/*
 * Runs a TCP connection, with TLS 1.3 if asked, on a thread of its own and cuts the incoming bytes
 * into frames. Open connects the socket, starts Run and waits for the handshake; after that Run
 * does the reading and writing. Send hands it one stream and blocks until it is written, while
 * WaitFrame takes received frames from a queue. FMutex guards what the threads share, FChanged
 * announces changes to the callers, and FWake rouses the thread from poll. Close joins the thread
 * before it frees anything the thread uses.
 */
#include "server/core/Connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "server/core/DataPacket.h"

namespace nv {

extern LogCategory lcServer;

namespace {

using Clock = std::chrono::steady_clock;

uint32_t U32(const uint8_t* p) {
    // Little-endian: the bytes 01 02 00 00 give 513.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int Remaining(Clock::time_point deadline) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative timeout as waiting without end.
    return ms < 0 ? 0 : static_cast<int>(ms);
}

std::string SslErrorText() {
    const unsigned long code = ERR_get_error();
    // Only the oldest error is reported; the rest must not show up as the cause of a later
    // failure.
    ERR_clear_error();
    if (!code) return "TLS failure";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// A non-blocking TCP connection to the first address that answers in time.
int ConnectSocket(const TConnectOptions& o) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // 1 forces IPv4 and 2 forces IPv6. Otherwise a colon, found in IPv6 addresses but not in
    // names, selects IPv6, and everything else is looked up as IPv4.
    hints.ai_family = o.IPVersion == 1   ? AF_INET
                      : o.IPVersion == 2 ? AF_INET6
                      : o.Host.find(':') != std::string::npos ? AF_INET6
                                                               : AF_INET;
    addrinfo* list = nullptr;
    const std::string port = std::to_string(o.Port);
    const int rc = getaddrinfo(o.Host.c_str(), port.c_str(), &hints, &list);
    if (rc != 0) throw ESocketError(rc, gai_strerror(rc));
    // One deadline covers all addresses, but not the name lookup above. With 10000 ms, a first
    // address that uses up 7000 leaves 3000 for the others.
    const auto deadline = Clock::now() + std::chrono::milliseconds(o.ConnectTimeoutMs);
    int lastError = ETIMEDOUT;
    int fd = -1;
    for (addrinfo* a = list; a && fd < 0; a = a->ai_next) {
        // Non-blocking, so that poll can limit the connect and later transfers return instead of
        // hanging.
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            lastError = errno;
            continue;
        }
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            fd = s;
            break;
        }
        if (errno != EINPROGRESS) {
            lastError = errno;
            ::close(s);
            continue;
        }
        pollfd p{s, POLLOUT, 0};
        const int n = ::poll(&p, 1, Remaining(deadline));
        // A writable socket may also be one whose connect failed; SO_ERROR tells which. The
        // starting value is what gets reported when poll runs out of time.
        int err = ETIMEDOUT;
        socklen_t len = sizeof err;
        if (n > 0) getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len);
        if (n > 0 && err == 0) {
            fd = s;
        } else {
            lastError = err;
            ::close(s);
        }
    }
    freeaddrinfo(list);
    if (fd < 0) throw ESocketError(lastError, std::strerror(lastError));
    const int one = 1;
    // Sends small frames at once instead of holding them back to be joined with later data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

}  // namespace

// ---------------------------------------------------------------- frames

void TFrameAssembler::Feed(const uint8_t* data, size_t n) {
    // The state outlives the call, so a frame may arrive split at any byte. On the wire it is a
    // four-byte magic, a four-byte size that counts these eight bytes too, and the body; only the
    // body goes to Frames.
    size_t i = 0;
    while (i < n) {
        if (FState == sBody) {
            // The buffer grows with the bytes that came, not with the size a head claims.
            const size_t take = std::min(n - i, FBodyFill - FBody.size());
            FBody.insert(FBody.end(), data + i, data + i + take);
            i += take;
            if (FBody.size() == FBodyFill) {
                Frames.push_back(std::move(FBody));
                // A moved-from buffer has no guaranteed content, so the next body starts with a
                // new one.
                FBody = TSecureBytes();
                FBodyFill = 0;
                FState = sMagic;
            }
            continue;
        }
        if (FState == sSkip) {
            const size_t take = static_cast<size_t>(std::min<uint64_t>(n - i, FSkipLeft));
            i += take;
            FSkipLeft -= take;
            if (FSkipLeft == 0) FState = sMagic;
            continue;
        }
        // Magic and size are gathered bytewise, since a word may be spread over two calls.
        FWord[FWordFill++] = data[i++];
        if (FWordFill < 4) continue;
        FWordFill = 0;
        const uint32_t word = U32(FWord);
        // The search goes on four bytes at a time and gives up once the count passes the limit:
        // with a limit of 16, the fifth wrong word in a row throws.
        if (FState == sMagic) {
            if (word == kFrameMagic) {
                FState = sSize;
                FSkipped = 0;
            } else if ((FSkipped += 4) > FMaxSkipped) {
                throw Exception("The server sends no frames.");
            }
        } else if (word < kFrameHeadSize || word > kMaxSkippedFrameSize) {
            // No frame can be that size: the next magic is looked for right after it.
            Dropped.push_back(Format("frame size %u dropped", word));
            FState = sMagic;
        } else if (word > kMaxFrameSize) {
            Dropped.push_back(Format("frame of %u bytes dropped unread", word));
            // The size is believable though too large to keep, so exactly its body is passed over
            // and the next magic is expected right behind it. The eight bytes already read are
            // taken off.
            FSkipLeft = word - 8;
            FState = sSkip;
        } else {
            FBody.clear();
            // Reserves at most 1 MiB ahead, whatever size is claimed; a larger body grows as it
            // arrives.
            FBody.reserve(std::min<size_t>(word - 8, 1 << 20));
            FBodyFill = word - 8;
            FState = sBody;
        }
    }
}

// ---------------------------------------------------------------- connection

TServerConnection::~TServerConnection() {
    Close();
}

void TServerConnection::Open(const TConnectOptions& options) {
    // Must come before the resets below, because it sets FStop and FClosed and may fill in a close
    // reason.
    Close();
    FOptions = options;
    FStop = false;
    FClosed = false;
    FHandshakeDone = false;
    FCloseReason.clear();
    FReceived.clear();
    FSocket = ConnectSocket(options);
    FWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (options.UseTLS) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
        if (!ctx) {
            Close();
            throw Exception(SslErrorText());
        }
        FCtx = ctx;
        // Both bounds are the same, so a server without TLS 1.3 fails the handshake.
        SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
        SSL_CTX_set_max_proto_version(ctx, TLS1_3_VERSION);
        // The chain and the host are judged by the caller before any request.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_NONE, nullptr);
        SSL* ssl = SSL_new(ctx);
        FSsl = ssl;
        if (!ssl || SSL_set_fd(ssl, FSocket) != 1) {
            Close();
            throw Exception(SslErrorText());
        }
        in6_addr addr;
        // The server name extension carries names only, so a literal address is not sent.
        if (inet_pton(AF_INET, options.Host.c_str(), &addr) != 1 &&
            inet_pton(AF_INET6, options.Host.c_str(), &addr) != 1)
            SSL_set_tlsext_host_name(ssl, options.Host.c_str());
    }
    FOpen = true;
    // The thread starts last because it uses the socket, FWake and the TLS object at once.
    FThread = std::thread([this] { Run(); });
    std::unique_lock lock(FMutex);
    // Waits a second longer than the handshake's own limit, so that the thread can normally report
    // its reason first: 5000 ms there means 6000 here.
    const bool ready = FChanged.wait_for(lock, std::chrono::milliseconds(options.ConnectTimeoutMs + 1000),
                                         [this] { return FHandshakeDone || FClosed; });
    if (!ready || !FHandshakeDone) {
        // The reason is copied while locked. The lock must then be given up, since Close joins a
        // thread that may need FMutex and takes it itself.
        const std::string reason = ready ? FCloseReason : "Connection timeout.";
        lock.unlock();
        Close();
        throw Exception(reason);
    }
}

bool TServerConnection::Handshake() {
    SSL* ssl = static_cast<SSL*>(FSsl);
    const auto deadline = Clock::now() + std::chrono::milliseconds(FOptions.ConnectTimeoutMs);
    while (true) {
        const int rc = SSL_connect(ssl);
        if (rc == 1) break;
        const int err = SSL_get_error(ssl, rc);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
            Fail("TLS handshake failed: " + SslErrorText());
            return false;
        }
        // TLS says whether it needs to read or write next. FWake is polled too, so that Close can
        // interrupt the handshake.
        pollfd p[2] = {{FSocket, short(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0}, {FWake, POLLIN, 0}};
        if (::poll(p, 2, Remaining(deadline)) <= 0 || FStop) {
            Fail(FStop ? "Operation aborted." : "Connection timeout.");
            return false;
        }
    }
    // Copies for the main thread: the certificate objects are reference counted.
    FPeerCert = SSL_get1_peer_certificate(ssl);
    // The list still belongs to the TLS object; the copy holds its own references, which Close
    // releases.
    if (STACK_OF(X509)* chain = SSL_get_peer_cert_chain(ssl)) FPeerChain = X509_chain_up_ref(chain);
    return true;
}

void TServerConnection::Run() {
    // A write to a socket the server closed must fail, not end the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    if (FSsl && !Handshake()) return;
    {
        std::lock_guard lock(FMutex);
        // A plain connection comes here directly, so Open returns without further waiting.
        FHandshakeDone = true;
    }
    FChanged.notify_all();
    TFrameAssembler frames(FOptions.MaxSkippedBytes);
    size_t dropped = 0;
    Clock::time_point frameStart{};
    bool inFrame = false;
    while (!FStop) {
        bool writing;
        {
            std::lock_guard lock(FMutex);
            // FPendingWrite stays set until Send wakes up; without the second test the same stream
            // would be written again.
            writing = FPendingWrite && !FWriteDone;
        }
        if (writing && !WritePending()) return;
        // Bytes OpenSSL has already decrypted are invisible to poll, which could sleep while they
        // wait.
        const bool pending = FSsl && SSL_pending(static_cast<SSL*>(FSsl)) > 0;
        pollfd p[2] = {{FSocket, POLLIN, 0}, {FWake, POLLIN, 0}};
        // The limit of 200 ms lets FStop and the frame deadline be checked on a silent connection
        // as well.
        const int n = pending ? 1 : ::poll(p, 2, 200);
        if (n < 0 && errno != EINTR) {
            Fail(std::strerror(errno));
            return;
        }
        if (p[1].revents & POLLIN) {
            uint64_t v;
            // Reading resets the eventfd; otherwise every later poll would return at once.
            [[maybe_unused]] const ssize_t r = ::read(FWake, &v, sizeof v);
        }
        if (pending || (p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            try {
                const bool open = PumpRead(frames);
                for (; !frames.Dropped.empty(); frames.Dropped.pop_front())
                    if (LogsDrop(++dropped))
                        nvWarning(lcServer) << frames.Dropped.front() << " (" << dropped << " so far)";
                if (!open) return;
            } catch (const std::exception& e) {
                Fail(std::string("Protocol error: ") + e.what());
                return;
            }
            if (!frames.Frames.empty()) {
                {
                    std::lock_guard lock(FMutex);
                    while (!frames.Frames.empty()) {
                        FReceived.push_back(std::move(frames.Frames.front()));
                        frames.Frames.pop_front();
                    }
                }
                FChanged.notify_all();
            }
        }
        if (frames.InFrame()) {
            // The clock starts when a frame is first seen to be under way, and further bytes do
            // not restart it, so a server cannot hold the connection by trickling.
            if (!inFrame) frameStart = Clock::now();
            inFrame = true;
            if (Clock::now() - frameStart > std::chrono::milliseconds(FOptions.FrameDeadlineMs)) {
                Fail("Protocol error: a frame did not arrive in time.");
                return;
            }
        } else {
            inFrame = false;
        }
    }
}

// Plain or TLS transfer of up to n bytes: > 0 bytes moved, 0 would block,
// -1 closed or failed.
int64_t TServerConnection::Transfer(void* buffer, size_t n, bool write) {
    if (FSsl) {
        SSL* ssl = static_cast<SSL*>(FSsl);
        size_t done = 0;
        const int rc = write ? SSL_write_ex(ssl, buffer, n, &done) : SSL_read_ex(ssl, buffer, n, &done);
        if (rc == 1) return static_cast<int64_t>(done);
        const int err = SSL_get_error(ssl, rc);
        // Either direction may be wanted by a read or a write, as TLS has traffic of its own; both
        // mean trying again later.
        if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return 0;
        ERR_clear_error();
        return -1;
    }
    const ssize_t rc = write ? ::send(FSocket, buffer, n, MSG_NOSIGNAL) : ::recv(FSocket, buffer, n, 0);
    if (rc > 0) return rc;
    if (rc < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    // A recv result of 0 is the peer's orderly close and so ends here, unlike this method's own 0.
    return -1;
}

bool TServerConnection::PumpRead(TFrameAssembler& frames) {
    TSecureBytes buf(65536);
    while (true) {
        const int64_t n = Transfer(buf.data(), buf.size(), false);
        if (n < 0) {
            Fail("Unexpected disconnection from server.");
            return false;
        }
        if (n == 0) return true;
        frames.Feed(buf.data(), static_cast<size_t>(n));
        // On a plain socket a short read means it is drained for now. TLS hands out at most one
        // record at a time, so there only a 0 from Transfer ends the loop.
        if (!FSsl && static_cast<size_t>(n) < buf.size()) return true;
    }
}

bool TServerConnection::WritePending() {
    TStream* stream;
    {
        std::lock_guard lock(FMutex);
        stream = FPendingWrite;
    }
    // The deadline is for the whole stream, not for each block.
    const auto deadline = Clock::now() + std::chrono::milliseconds(FOptions.WriteDeadlineMs);
    TSecureBytes buf(1 << 20);
    bool ok = true;
    // The caller may leave the stream at its end after filling it.
    stream->Seek(0, TSeekOrigin::soBeginning);
    while (ok) {
        const int64_t n = stream->Read(buf.data(), static_cast<int64_t>(buf.size()));
        if (n <= 0) break;
        size_t at = 0;
        while (ok && at < static_cast<size_t>(n)) {
            // After a 0 the same bytes are offered again from the same place, as OpenSSL demands
            // of a repeated write.
            const int64_t w = Transfer(buf.data() + at, static_cast<size_t>(n) - at, true);
            if (w > 0) {
                at += static_cast<size_t>(w);
                continue;
            }
            pollfd p{FSocket, POLLOUT | POLLIN, 0};
            // A closed connection, a stop or a passed deadline ends both loops.
            ok = w == 0 && !FStop && ::poll(&p, 1, Remaining(deadline)) > 0;
        }
    }
    {
        std::lock_guard lock(FMutex);
        FWriteDone = true;
        FWriteFailed = !ok;
    }
    FChanged.notify_all();
    if (!ok) Fail("Unexpected disconnection from server.");
    return ok;
}

void TServerConnection::Fail(const std::string& reason) {
    {
        std::lock_guard lock(FMutex);
        // The first reason wins; later failures are usually consequences of it.
        if (!FClosed) FCloseReason = reason;
        FClosed = true;
    }
    // The peer learns at once; the socket itself is closed by Close.
    if (FSocket >= 0) ::shutdown(FSocket, SHUT_RDWR);
    FChanged.notify_all();
}

void TServerConnection::Send(TStream& frame) {
    std::unique_lock lock(FMutex);
    if (!FOpen || FClosed) throw Exception(FCloseReason.empty() ? "Not connected to server." : FCloseReason);
    // There is a single slot for a pending stream, so calls of Send must not overlap.
    FPendingWrite = &frame;
    FWriteDone = false;
    FWriteFailed = false;
    lock.unlock();
    const uint64_t one = 1;
    // Wakes the thread, which might otherwise notice the stream only when its poll runs out.
    [[maybe_unused]] const ssize_t r = ::write(FWake, &one, sizeof one);
    lock.lock();
    FChanged.wait(lock, [this] { return FWriteDone || FClosed.load(); });
    // A stream written in full counts as sent even if the connection has closed since.
    const bool ok = FWriteDone && !FWriteFailed;
    // The stream is the caller's and may be gone after the return.
    FPendingWrite = nullptr;
    if (!ok) throw Exception(FCloseReason.empty() ? "Unexpected disconnection from server." : FCloseReason);
}

TServerConnection::TWait TServerConnection::WaitFrame(TSecureBytes& frame, int timeoutMs) {
    std::unique_lock lock(FMutex);
    FChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !FReceived.empty() || FClosed; });
    // Frames already queued are handed out before a close is reported, so the last answers are not
    // lost.
    if (!FReceived.empty()) {
        frame = std::move(FReceived.front());
        FReceived.pop_front();
        return TWait::Frame;
    }
    return FClosed || !FOpen ? TWait::Closed : TWait::Timeout;
}

std::string TServerConnection::CloseReason() const {
    std::lock_guard lock(FMutex);
    return FCloseReason;
}

void TServerConnection::Close() {
    FStop = true;
    if (FWake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t r = ::write(FWake, &one, sizeof one);
    }
    // Everything below is used by the thread without a lock, so it must have ended first. Close
    // therefore must not be called from that thread, which cannot join itself.
    if (FThread.joinable()) FThread.join();
    if (FSsl) {
        SSL_free(static_cast<SSL*>(FSsl));
        FSsl = nullptr;
    }
    if (FCtx) {
        SSL_CTX_free(static_cast<SSL_CTX*>(FCtx));
        FCtx = nullptr;
    }
    X509_free(FPeerCert);
    FPeerCert = nullptr;
    if (FPeerChain) sk_X509_pop_free(FPeerChain, X509_free);
    FPeerChain = nullptr;
    if (FSocket >= 0) ::close(FSocket);
    if (FWake >= 0) ::close(FWake);
    FSocket = FWake = -1;
    {
        std::lock_guard lock(FMutex);
        // Only an orderly end gets this text; a reason recorded by Fail is kept for CloseReason.
        if (FOpen && !FClosed && FCloseReason.empty()) FCloseReason = "Disconnected.";
        FClosed = true;
        FReceived.clear();
    }
    FOpen = false;
}

}  // namespace nv
