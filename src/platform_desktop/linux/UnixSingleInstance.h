// Single instance through a lock file and a local socket in a private folder:
// $XDG_RUNTIME_DIR/norvane16 when that directory is this user's and the
// socket's path fits, else /tmp/norvane16-<uid>, else (a folder another user
// made, say) a private /tmp/norvane16-<uid>.XXXXXX that later starts find by
// its owner and mode. Each connection must come from the same user
// (SO_PEERCRED) and talks a small line protocol:
//   server greeting  "NV16 " program-path LF
//   request          "C " text-bytes " " argument-bytes LF text argument   (copy data)
//                    "M " code LF                                          (remote command)
//   reply            "OK" LF
#pragma once

#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform_desktop/SingleInstance.h"

class QSocketNotifier;
class QTimer;

namespace nv {

class TUnixSingleInstance : public ISingleInstance {
public:
    // runtimeDir: the parent of the private folder ($XDG_RUNTIME_DIR);
    // programPath: what both sides must agree on (this program's file).
    // tempRoot: where the folders without a runtime directory go.
    TUnixSingleInstance(std::string runtimeDir, std::string name, std::string programPath,
                        std::string tempRoot = "/tmp");
    ~TUnixSingleInstance() override;

    TInstanceRole Acquire() override;
    bool ListenEarly() override;
    void ServeEarly(int ms) override;
    bool Listen(std::function<void(const THandOverMessage&)> handler) override;
    bool Send(const THandOverMessage& message) override;
    void Release() override;
    bool Running() override;

    const std::string& FolderPath() const { return FFolder; }
    const std::string& SocketPath() const { return FSocketPath; }

    // Milliseconds a second instance waits for the greeting and for the answer.
    int GreetingTimeoutMs = 5000;
    int CopyDataTimeoutMs = 120000;
    // Connections served at once; a further one takes the place of the oldest.
    static constexpr size_t MaxConnections = 16;

private:
    struct TConnection;
    void UseFolder(const std::string& folder);
    bool MakeFolder();
    bool TakeLock(bool& busy);
    TInstanceRole AcquireFallback();
    bool AcceptOne(int& fd);
    void PauseAccepting(int ms);
    void AcceptWaiting();
    void Watch(TConnection& c);
    void ServeReadable(int fd);
    void Drop(int fd);
    void Deliver(int fd, const THandOverMessage& message);

    std::string FRuntimeDir;
    std::string FName;
    std::string FTempRoot;
    std::string FFolder;
    std::string FSocketPath;
    std::string FLockPath;
    std::string FProgramPath;
    int FLockFd = -1;
    int FListenFd = -1;
    QObject FContext;  // owns the notifiers and timers of the listening side
    QSocketNotifier* FListenNotifier = nullptr;
    std::map<int, std::unique_ptr<TConnection>> FConnections;
    std::function<void(const THandOverMessage&)> FHandler;
    std::vector<THandOverMessage> FEarly;  // answered before Listen, delivered by it
    bool FNoChannel = false;               // running as the only instance
    bool FPaused = false;
    uint64_t FAccepted = 0;  // connections taken so far: their order
};

// The path of the running program file.
std::string SelfExePath();

}  // namespace nv
