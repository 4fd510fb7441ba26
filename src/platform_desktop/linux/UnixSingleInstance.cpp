#include "platform_desktop/linux/UnixSingleInstance.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

constexpr const char* Greeting = "NV16 ";
constexpr size_t MaxLine = 4096;
// A second start writes its request as soon as it is greeted; a connection
// that has not within this time is dropped.
constexpr int RequestTimeoutMs = 3000;
// A copy-data text is at most 511 UTF-16 units, so at most 3 bytes each in UTF-8.
constexpr size_t MaxCopyDataBytes = MaxHandOverUnits * 3;
constexpr size_t MaxRequestBytes = MaxLine + MaxCopyDataBytes;
constexpr int AcceptBackOffMs = 200;

// A folder that only this user can reach: a real folder (no link) of ours,
// with no write right for anyone else.
bool IsPrivateFolderOfOurs(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

enum TParse { prIncomplete, prBad, prDone };

// One request from the start of buffer; closed: the sender wrote all it will.
TParse ParseRequest(const std::string& buffer, bool closed, THandOverMessage& msg) {
    const size_t eol = buffer.find('\n');
    if (eol == std::string::npos) return closed || buffer.size() > MaxLine ? prBad : prIncomplete;
    const std::string head = buffer.substr(0, eol);
    if (head.rfind("M ", 0) == 0) {
        const int code = StrToIntDef(head.substr(2), -1);
        if (code < 0 || code > 0xFFFF || buffer.size() != eol + 1) return prBad;
        msg = THandOverMessage{};
        msg.Kind = THandOverMessage::hkRemoteCommand;
        msg.Code = static_cast<uint16_t>(code);
        return prDone;
    }
    if (head.rfind("C ", 0) != 0) return prBad;
    const size_t space = head.find(' ', 2);
    if (space == std::string::npos) return prBad;
    const int textLen = StrToIntDef(head.substr(2, space - 2), -1);
    const int argLen = StrToIntDef(head.substr(space + 1), -1);
    if (textLen <= 0 || argLen < 0 || static_cast<size_t>(textLen) + static_cast<size_t>(argLen) > MaxCopyDataBytes)
        return prBad;
    const size_t total = eol + 1 + static_cast<size_t>(textLen) + static_cast<size_t>(argLen);
    if (buffer.size() < total) return closed ? prBad : prIncomplete;
    if (buffer.size() > total) return prBad;
    msg = THandOverMessage{};
    msg.Kind = THandOverMessage::hkCopyData;
    msg.Text = buffer.substr(eol + 1, static_cast<size_t>(textLen));
    msg.Argument = buffer.substr(eol + 1 + static_cast<size_t>(textLen));
    // Any byte but NUL may stand in a file name; the fields' lengths keep them apart.
    if (msg.Text.find('\0') != std::string::npos || msg.Argument.find('\0') != std::string::npos ||
        HandOverUnits(msg.Text, msg.Argument) > MaxHandOverUnits)
        return prBad;
    return prDone;
}

enum TReadState { rsOpen, rsClosed, rsTooLong };

// Appends what the non-blocking socket holds now.
TReadState ReadAvailable(int fd, std::string& buffer) {
    char buf[1024];
    for (;;) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            buffer.append(buf, static_cast<size_t>(n));
            if (buffer.size() > MaxRequestBytes) return rsTooLong;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return rsOpen;
        return rsClosed;  // the request may still be complete
    }
}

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
bool SendAll(int fd, const std::string& data) {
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

// One accepted connection: its own deadline, and its age, so that the oldest
// makes room when all places are taken.
struct TUnixSingleInstance::TConnection {
    int Fd = -1;
    uint64_t Order = 0;
    int64_t Deadline = 0;
    std::string Buffer;
    QSocketNotifier* Notifier = nullptr;  // main-loop serving only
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

std::unique_ptr<ISingleInstance> CreateVirtualKeyboardInstance(const std::string& programPath) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::make_unique<TUnixSingleInstance>(runtime ? runtime : "", "nvvirtkbd16", programPath);
}

TUnixSingleInstance::TUnixSingleInstance(std::string runtimeDir, std::string name, std::string programPath,
                                         std::string tempRoot)
    : FRuntimeDir(std::move(runtimeDir)),
      FName(std::move(name)),
      FTempRoot(std::move(tempRoot)),
      FProgramPath(std::move(programPath)) {
    // The runtime directory only when it is this user's own; else a folder under the temporary root.
    if (!FRuntimeDir.empty() && IsPrivateFolderOfOurs(FRuntimeDir))
        UseFolder(FRuntimeDir + "/" + FName);
    else
        UseFolder(FTempRoot + "/" + FName + "-" + std::to_string(geteuid()));
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) UseFolder(FTempRoot + "/" + FName + "-" + std::to_string(geteuid()));
}

void TUnixSingleInstance::UseFolder(const std::string& folder) {
    FFolder = folder;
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

// busy: another instance holds the lock.
bool TUnixSingleInstance::TakeLock(bool& busy) {
    busy = false;
    int fd = open(FLockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())) {
        // Put there by someone else while the folder was open to all.
        close(fd);
        unlink(FLockPath.c_str());
        fd = open(FLockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        close(fd);
        return false;
    }
    FLockFd = fd;
    return true;
}

TInstanceRole TUnixSingleInstance::Acquire() {
    if (FLockFd >= 0 || FNoChannel) return TInstanceRole::irFirst;
    bool busy = false;
    if (MakeFolder()) {
        if (TakeLock(busy)) return TInstanceRole::irFirst;
        if (busy) return TInstanceRole::irSecond;
    }
    nvWarning(lcPlatform) << "instance folder " << FFolder << " is not this user's private folder";
    return AcquireFallback();
}

// A private folder of our own beside the one we could not use: an instance
// running in one of them is found by its lock, else a new one is made.
TInstanceRole TUnixSingleInstance::AcquireFallback() {
    const std::string prefix = FName + "-" + std::to_string(geteuid()) + ".";
    if (DIR* dir = opendir(FTempRoot.c_str())) {
        std::vector<std::string> found;
        while (const dirent* e = readdir(dir))
            if (std::string_view(e->d_name).substr(0, prefix.size()) == prefix) found.push_back(e->d_name);
        closedir(dir);
        std::sort(found.begin(), found.end());
        for (const std::string& name : found) {
            const std::string folder = FTempRoot + "/" + name;
            struct stat st {};
            if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
                (st.st_mode & 077) != 0)
                continue;
            UseFolder(folder);
            bool busy = false;
            if (TakeLock(busy)) return TInstanceRole::irFirst;
            if (busy) return TInstanceRole::irSecond;
        }
    }
    std::string pattern = FTempRoot + "/" + prefix + "XXXXXX";
    if (mkdtemp(pattern.data())) {
        UseFolder(pattern);
        bool busy = false;
        if (TakeLock(busy)) {
            nvWarning(lcPlatform) << "using the private instance folder " << FFolder;
            return TInstanceRole::irFirst;
        }
    }
    nvWarning(lcPlatform) << "no single-instance channel can be made; running as the only instance";
    FNoChannel = true;
    return TInstanceRole::irFirst;
}

bool TUnixSingleInstance::ListenEarly() {
    if (FLockFd < 0) return false;
    if (FListenFd >= 0) return true;
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) {
        nvWarning(lcPlatform) << "instance socket path too long: " << FSocketPath;
        return false;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    unlink(FSocketPath.c_str());  // a socket left by an instance that died; the lock is ours
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || chmod(FSocketPath.c_str(), 0600) != 0 ||
        listen(fd, 64) != 0) {
        nvWarning(lcPlatform) << "instance socket " << FSocketPath << " not listening: " << std::strerror(errno);
        close(fd);
        return false;
    }
    FListenFd = fd;
    return true;
}

// Takes one waiting connection of this same user and greets it; false when
// none is waiting (or accepting failed: then accepting pauses).
bool TUnixSingleInstance::AcceptOne(int& fd) {
    for (;;) {
        fd = accept4(FListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of descriptors or memory: the connection stays queued; try again later.
            if (errno != EAGAIN && errno != EWOULDBLOCK) PauseAccepting(AcceptBackOffMs);
            return false;
        }
        // Another user's process gets no greeting and can hand nothing over.
        std::string greeting = std::string(Greeting) + FProgramPath + "\n";
        if (!PeerIsSameUser(fd) ||
            send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(greeting.size())) {
            close(fd);
            continue;
        }
        return true;
    }
}

void TUnixSingleInstance::PauseAccepting(int ms) {
    if (FPaused) return;
    FPaused = true;
    if (FListenNotifier) FListenNotifier->setEnabled(false);
    if (!QCoreApplication::instance()) return;  // the early serving polls again by itself
    QTimer::singleShot(ms, &FContext, [this] {
        FPaused = false;
        if (FListenNotifier) FListenNotifier->setEnabled(true);
    });
}

// Every connection is polled at once, each with its own deadline, so that
// idle ones hold up no other.
void TUnixSingleInstance::ServeEarly(int ms) {
    if (FListenFd < 0) {
        ISingleInstance::ServeEarly(ms);
        return;
    }
    const int64_t end = NowMs() + ms;
    for (int64_t now; (now = NowMs()) < end;) {
        for (auto it = FConnections.begin(); it != FConnections.end();) {
            const auto next = std::next(it);
            if (it->second->Deadline <= now) Drop(it->first);
            it = next;
        }
        std::vector<pollfd> fds;
        fds.push_back({FListenFd, static_cast<short>(FPaused ? 0 : POLLIN), 0});
        int64_t wake = end;
        for (const auto& [fd, c] : FConnections) {
            fds.push_back({fd, POLLIN, 0});
            wake = std::min(wake, c->Deadline);
        }
        if (FPaused) wake = std::min(wake, now + AcceptBackOffMs / 4);
        const int r = poll(fds.data(), fds.size(), static_cast<int>(std::max<int64_t>(1, wake - now)));
        FPaused = false;
        if (r <= 0) continue;
        for (size_t i = 1; i < fds.size(); ++i)
            if (fds[i].revents) ServeReadable(fds[i].fd);
        if (fds[0].revents) AcceptWaiting();
    }
}

bool TUnixSingleInstance::Listen(std::function<void(const THandOverMessage&)> handler) {
    if (FListenNotifier || !ListenEarly()) return false;
    FHandler = std::move(handler);
    FListenNotifier = new QSocketNotifier(FListenFd, QSocketNotifier::Read, &FContext);
    QObject::connect(FListenNotifier, &QSocketNotifier::activated, &FContext, [this] { AcceptWaiting(); });
    FPaused = false;
    // Connections taken during the start delay go on with the time they had left.
    for (auto& entry : FConnections) Watch(*entry.second);
    // What came during the start delay, in its order.
    for (const THandOverMessage& msg : std::exchange(FEarly, {}))
        QTimer::singleShot(0, &FContext, [this, msg] {
            if (FHandler) FHandler(msg);
        });
    return true;
}

// Takes the waiting connections, a bounded number a turn; when every place
// is taken the oldest connection gives its place up.
void TUnixSingleInstance::AcceptWaiting() {
    for (size_t taken = 0; taken < MaxConnections; ++taken) {
        int fd = -1;
        if (!AcceptOne(fd)) return;
        if (FConnections.size() >= MaxConnections) {
            auto oldest = std::min_element(FConnections.begin(), FConnections.end(),
                                           [](const auto& a, const auto& b) { return a.second->Order < b.second->Order; });
            Drop(oldest->first);
        }
        auto conn = std::make_unique<TConnection>();
        conn->Fd = fd;
        conn->Order = ++FAccepted;
        conn->Deadline = NowMs() + RequestTimeoutMs;
        if (FListenNotifier) Watch(*conn);
        FConnections[fd] = std::move(conn);
    }
}

// Main-loop serving of a connection: read when it is readable, dropped at its deadline.
void TUnixSingleInstance::Watch(TConnection& c) {
    const int fd = c.Fd;
    c.Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &FContext);
    QObject::connect(c.Notifier, &QSocketNotifier::activated, &FContext, [this, fd] { ServeReadable(fd); });
    c.Timeout = new QTimer(&FContext);
    c.Timeout->setSingleShot(true);
    QObject::connect(c.Timeout, &QTimer::timeout, &FContext, [this, fd] { Drop(fd); });
    c.Timeout->start(static_cast<int>(std::max<int64_t>(0, c.Deadline - NowMs())));
}

void TUnixSingleInstance::ServeReadable(int fd) {
    auto it = FConnections.find(fd);
    if (it == FConnections.end()) return;
    TConnection& c = *it->second;
    const TReadState state = ReadAvailable(fd, c.Buffer);
    if (state == rsTooLong) return Drop(fd);
    THandOverMessage msg;
    switch (ParseRequest(c.Buffer, state == rsClosed, msg)) {
        case prIncomplete: return;
        case prBad: return Drop(fd);
        case prDone: return Deliver(fd, msg);
    }
}

void TUnixSingleInstance::Deliver(int fd, const THandOverMessage& msg) {
    // Answered first, handled in a later turn: a box the handling shows (a
    // save question, an error) does not keep the sender waiting.
    send(fd, "OK\n", 3, MSG_NOSIGNAL);
    Drop(fd);
    if (!FListenNotifier) {
        FEarly.push_back(msg);  // during the start delay: handed on by Listen
        return;
    }
    QTimer::singleShot(0, &FContext, [this, msg] {
        if (FHandler) FHandler(msg);
    });
}

void TUnixSingleInstance::Drop(int fd) {
    auto it = FConnections.find(fd);
    if (it == FConnections.end()) return;
    if (QSocketNotifier* n = it->second->Notifier) {
        n->setEnabled(false);
        n->deleteLater();
    }
    if (QTimer* t = it->second->Timeout) {
        t->stop();
        t->deleteLater();
    }
    close(fd);
    FConnections.erase(it);
}

bool TUnixSingleInstance::Send(const THandOverMessage& message) {
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) return false;
    std::string request;
    if (message.Kind == THandOverMessage::hkCopyData) {
        if (message.Text.empty() || HandOverUnits(message.Text, message.Argument) > MaxHandOverUnits) return false;
        request = "C " + std::to_string(message.Text.size()) + " " + std::to_string(message.Argument.size()) + "\n" +
                  message.Text + message.Argument;
    } else {
        request = "M " + std::to_string(message.Code) + "\n";
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = false;
    std::string line;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && PeerIsSameUser(fd) &&
        ReadLine(fd, line, GreetingTimeoutMs) && line == std::string(Greeting) + FProgramPath &&
        SendAll(fd, request)) {
        int timeout = message.Kind == THandOverMessage::hkCopyData ? CopyDataTimeoutMs : GreetingTimeoutMs;
        ok = ReadLine(fd, line, timeout) && line == "OK";
    }
    close(fd);
    return ok;
}

bool TUnixSingleInstance::Running() {
    sockaddr_un addr;
    if (!FillAddress(FSocketPath, addr)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    std::string line;
    // Greeted by the same program of the same user; then gone without a request.
    const bool running = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && PeerIsSameUser(fd) &&
                         ReadLine(fd, line, GreetingTimeoutMs) && line == std::string(Greeting) + FProgramPath;
    close(fd);
    return running;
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
    FEarly.clear();
}

}  // namespace nv
