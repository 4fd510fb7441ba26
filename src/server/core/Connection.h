// The connection to the enterprise server: TCP, TLS 1.3 through OpenSSL, and
// one I/O thread that owns the socket and the TLS object. The thread reads
// whole frames (magic, size, flags and body) with a deadline for the rest of
// a frame once its magic has arrived, drops (and logs) a frame it cannot
// take, writes the frames the main thread hands it, and closes the
// connection when the stream cannot be followed. The main thread decodes the
// queued frames with the transport key it holds.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"

struct x509_st;
struct stack_st_X509;

namespace nv {

// A socket failure with the system's error number.
class ESocketError : public Exception {
public:
    ESocketError(int code, const std::string& text) : Exception(text), ErrorCode(code) {}
    int ErrorCode;
};

struct TConnectOptions {
    std::string Host;
    uint16_t Port = 0;
    int IPVersion = 0;  // 0 by the address, 1 IPv4, 2 IPv6
    bool UseTLS = true;
    int ConnectTimeoutMs = 10000;
    // How long the rest of a frame may take once its magic has arrived.
    int FrameDeadlineMs = 30000;
    // How long one frame may take to be written.
    int WriteDeadlineMs = 120000;
    // Bytes that are not a frame magic tolerated before the stream counts as garbage.
    size_t MaxSkippedBytes = 65536;
};

// Cuts a byte stream into frames; pure, so that the reader's rules can be
// tested without a socket.
class TFrameAssembler {
public:
    explicit TFrameAssembler(size_t maxSkippedBytes = 65536) : FMaxSkipped(maxSkippedBytes) {}
    // Takes bytes; complete frames (flags word and body) go to Frames. A frame
    // that cannot be taken is dropped with its reason in Dropped: one whose
    // size is below the head or beyond kMaxSkippedFrameSize ends at its size
    // word and the next magic is looked for; one above kMaxFrameSize is read
    // past without being kept. Raises Exception when more than maxSkippedBytes
    // come without a magic: then the stream cannot be followed.
    void Feed(const uint8_t* data, size_t n);
    // A frame's magic has arrived and its rest has not.
    bool InFrame() const { return FState != sMagic || FWordFill > 0; }
    std::deque<TSecureBytes> Frames;
    std::deque<std::string> Dropped;

private:
    enum { sMagic, sSize, sBody, sSkip } FState = sMagic;
    uint8_t FWord[4] = {};
    size_t FWordFill = 0;
    size_t FSkipped = 0;
    size_t FMaxSkipped;
    TSecureBytes FBody;
    size_t FBodyFill = 0;  // the body's size from the frame head
    uint64_t FSkipLeft = 0;  // bytes of a dropped frame still to come
};

class TServerConnection {
public:
    TServerConnection() = default;
    ~TServerConnection();
    TServerConnection(const TServerConnection&) = delete;
    TServerConnection& operator=(const TServerConnection&) = delete;

    // Connects and, with TLS, completes the handshake on the I/O thread.
    // Raises ESocketError or Exception. The certificate is not judged here:
    // the caller checks PeerCertificate before anything is sent.
    void Open(const TConnectOptions& options);
    x509_st* PeerCertificate() const { return FPeerCert; }
    stack_st_X509* PeerChain() const { return FPeerChain; }

    // Hands the frame (from position 0 to its end) to the I/O thread and
    // returns once it is written; raises when the connection fails first.
    void Send(TStream& frame);

    enum class TWait { Frame, Timeout, Closed };
    // The next received frame (flags word and body).
    TWait WaitFrame(TSecureBytes& frame, int timeoutMs);
    bool Connected() const { return FOpen && !FClosed; }
    std::string CloseReason() const;
    // Stops the I/O thread and closes the socket; never raises.
    void Close();

private:
    void Run();
    void Fail(const std::string& reason);
    [[nodiscard]] bool Handshake();
    [[nodiscard]] bool PumpRead(TFrameAssembler& frames);
    [[nodiscard]] bool WritePending();
    int64_t Transfer(void* buffer, size_t n, bool write);

    TConnectOptions FOptions;
    int FSocket = -1;
    int FWake = -1;  // eventfd that wakes the I/O thread
    void* FCtx = nullptr;
    void* FSsl = nullptr;
    x509_st* FPeerCert = nullptr;
    stack_st_X509* FPeerChain = nullptr;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    bool FOpen = false;

    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::atomic<bool> FClosed{false};
    bool FHandshakeDone = false;
    std::string FCloseReason;
    std::deque<TSecureBytes> FReceived;
    TStream* FPendingWrite = nullptr;
    bool FWriteDone = false;
    bool FWriteFailed = false;
};

}  // namespace nv
