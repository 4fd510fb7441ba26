#include "platform_desktop/linux/UnixSingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

constexpr const char* Greeting = "NV16 ";
constexpr size_t MaxLine = 4096;
constexpr int RequestTimeoutMs = 10000;
// A copy-data text is at most 511 UTF-16 units, so at most 3 bytes each in UTF-8.
constexpr size_t MaxCopyDataBytes = MaxHandOverUnits * 3;

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Blocking helpers of the second instance, each bounded by a deadline.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadLine(int fd, std::string& line, int timeoutMs) {
    line.clear();
    const int64_t deadline = NowMs() + timeoutMs;
    while (line.size() < MaxLine) {
        int64_t left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char c;
        ssize_t n = recv(fd, &c, 1, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
    return false;
}

}  // namespace

struct TUnixSingleInstance::TConnection {
    int Fd = -1;
    std::string Buffer;
    QSocketNotifier* Notifier = nullptr;
    QTimer* Timeout = nullptr;
};

std::string SelfExePath() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return {};
    std::string path(buf, static_cast<size_t>(n));
    // A running program whose file an update replaced is still the same program.
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

std::unique_ptr<ISingleInstance> CreateSingleInstance() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::make_unique<TUnixSingleInstance>(runtime ? runtime : "", "norvane16", SelfExePath());
}

TUnixSingleInstance::TUnixSingleInstance(std::string runtimeDir, std::string name, std::string programPath)
    : FProgramPath(std::move(programPath)) {
    // Without a runtime directory a folder of this user's own under /tmp serves.
    if (runtimeDir.empty())
        FFolder = "/tmp/" + name + "-" + std::to_string(geteuid());
    else
        FFolder = runtimeDir + "/" + name;
    FSocketPath = FFolder + "/instance.sock";
    FLockPath = FFolder + "/instance.lock";
}

TUnixSingleInstance::~TUnixSingleInstance() {
    Release();
}

// The private folder: made with mode 0700, or an existing one that is a real
// folder of this user with no rights for anyone else.
bool TUnixSingleInstance::MakeFolder() {
    if (mkdir(FFolder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (lstat(FFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
    if ((st.st_mode & 077) != 0 && chmod(FFolder.c_str(), 0700) != 0) return false;
    return true;
}

TInstanceRole TUnixSingleInstance::Acquire() {
    if (FLockFd >= 0) return TInstanceRole::irFirst;
    if (!MakeFolder()) return TInstanceRole::irSecond;
    int fd = open(FLockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return TInstanceRole::irSecond;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return TInstanceRole::irSecond;
    }
    FLockFd = fd;
    return TInstanceRole::irFirst;
}

bool TUnixSingleInstance::Listen(std::function<void(const THandOverMessage&)> handler) {
    if (FLockFd < 0 || FListenFd >= 0) return false;
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    unlink(FSocketPath.c_str());  // a socket left by an instance that died; the lock is ours
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || chmod(FSocketPath.c_str(), 0600) != 0 ||
        listen(fd, 8) != 0) {
        close(fd);
        return false;
    }
    FListenFd = fd;
    FHandler = std::move(handler);
    FListenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, &FContext);
    QObject::connect(FListenNotifier, &QSocketNotifier::activated, &FContext, [this] { OnAccept(); });
    return true;
}

void TUnixSingleInstance::OnAccept() {
    for (;;) {
        int fd = accept4(FListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        // Another user's process gets no greeting and can hand nothing over.
        std::string greeting = std::string(Greeting) + FProgramPath + "\n";
        if (!PeerIsSameUser(fd) ||
            send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(greeting.size())) {
            close(fd);
            continue;
        }
        auto conn = std::make_unique<TConnection>();
        conn->Fd = fd;
        conn->Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &FContext);
        QObject::connect(conn->Notifier, &QSocketNotifier::activated, &FContext, [this, fd] { OnReadable(fd); });
        conn->Timeout = new QTimer(&FContext);
        conn->Timeout->setSingleShot(true);
        QObject::connect(conn->Timeout, &QTimer::timeout, &FContext, [this, fd] { Drop(fd); });
        conn->Timeout->start(RequestTimeoutMs);
        FConnections[fd] = std::move(conn);
    }
}

void TUnixSingleInstance::OnReadable(int fd) {
    auto it = FConnections.find(fd);
    if (it == FConnections.end()) return;
    TConnection& c = *it->second;
    char buf[1024];
    bool closed = false;
    for (;;) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.Buffer.append(buf, static_cast<size_t>(n));
            if (c.Buffer.size() > MaxLine + MaxCopyDataBytes) return Drop(fd);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        closed = true;  // the request may still be complete
        break;
    }
    size_t eol = c.Buffer.find('\n');
    if (eol == std::string::npos) {
        if (closed || c.Buffer.size() > MaxLine) Drop(fd);
        return;
    }
    std::string head = c.Buffer.substr(0, eol);
    THandOverMessage msg;
    if (head.rfind("M ", 0) == 0) {
        int code = StrToIntDef(head.substr(2), -1);
        if (code < 0 || code > 0xFFFF || c.Buffer.size() != eol + 1) return Drop(fd);
        msg.Kind = THandOverMessage::hkRemoteCommand;
        msg.Code = static_cast<uint16_t>(code);
    } else if (head.rfind("C ", 0) == 0) {
        int len = StrToIntDef(head.substr(2), -1);
        if (len < 0 || static_cast<size_t>(len) > MaxCopyDataBytes) return Drop(fd);
        if (c.Buffer.size() < eol + 1 + static_cast<size_t>(len)) {
            if (closed) Drop(fd);
            return;  // more to come
        }
        if (c.Buffer.size() > eol + 1 + static_cast<size_t>(len)) return Drop(fd);
        msg.Kind = THandOverMessage::hkCopyData;
        msg.Text = c.Buffer.substr(eol + 1);
        if (!IsValidUtf8(msg.Text) || msg.Text.find('\0') != std::string::npos ||
            Utf16Length(msg.Text) > MaxHandOverUnits)
            return Drop(fd);
    } else {
        return Drop(fd);
    }
    Deliver(fd, msg);
}

void TUnixSingleInstance::Deliver(int fd, const THandOverMessage& msg) {
    TConnection& c = *FConnections[fd];
    c.Notifier->setEnabled(false);
    c.Timeout->stop();
    if (msg.Kind == THandOverMessage::hkRemoteCommand) {
        send(fd, "OK\n", 3, MSG_NOSIGNAL);
        Drop(fd);
        QTimer::singleShot(0, &FContext, [this, msg] {
            if (FHandler) FHandler(msg);
        });
        return;
    }
    // The sender waits until the running instance has dealt with the text.
    if (FHandler) FHandler(msg);
    if (FConnections.count(fd)) {
        send(fd, "OK\n", 3, MSG_NOSIGNAL);
        Drop(fd);
    }
}

void TUnixSingleInstance::Drop(int fd) {
    auto it = FConnections.find(fd);
    if (it == FConnections.end()) return;
    it->second->Notifier->setEnabled(false);
    it->second->Notifier->deleteLater();
    it->second->Timeout->stop();
    it->second->Timeout->deleteLater();
    close(fd);
    FConnections.erase(it);
}

bool TUnixSingleInstance::Send(const THandOverMessage& message) {
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) return false;
    std::string request;
    if (message.Kind == THandOverMessage::hkCopyData) {
        if (!IsValidUtf8(message.Text) || Utf16Length(message.Text) > MaxHandOverUnits) return false;
        request = "C " + std::to_string(message.Text.size()) + "\n" + message.Text;
    } else {
        request = "M " + std::to_string(message.Code) + "\n";
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = false;
    std::string line;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && PeerIsSameUser(fd) &&
        ReadLine(fd, line, GreetingTimeoutMs) && line == std::string(Greeting) + FProgramPath &&
        WriteAll(fd, request)) {
        int timeout = message.Kind == THandOverMessage::hkCopyData ? CopyDataTimeoutMs : GreetingTimeoutMs;
        ok = ReadLine(fd, line, timeout) && line == "OK";
    }
    close(fd);
    return ok;
}

void TUnixSingleInstance::Release() {
    while (!FConnections.empty()) Drop(FConnections.begin()->first);
    if (FListenFd >= 0) {
        delete FListenNotifier;
        FListenNotifier = nullptr;
        close(FListenFd);
        FListenFd = -1;
        unlink(FSocketPath.c_str());  // before the lock goes: a new first instance makes its own
    }
    if (FLockFd >= 0) {
        close(FLockFd);
        FLockFd = -1;
    }
    FHandler = nullptr;
}

}  // namespace nv
