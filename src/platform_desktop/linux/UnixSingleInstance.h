// Single instance through a lock file and a local socket in a private folder
// of the user's runtime directory. Each connection must come from the same
// user (SO_PEERCRED) and talks a small line protocol:
//   server greeting  "NV16 " program-path LF
//   request          "C " byte-count LF utf-8-text   (copy data)
//                    "M " code LF                     (remote command)
//   reply            "OK" LF
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string>

#include "platform_desktop/SingleInstance.h"

class QSocketNotifier;
class QTimer;

namespace nv {

class TUnixSingleInstance : public ISingleInstance {
public:
    // runtimeDir: the parent of the private folder ($XDG_RUNTIME_DIR);
    // programPath: what both sides must agree on (this program's file).
    TUnixSingleInstance(std::string runtimeDir, std::string name, std::string programPath);
    ~TUnixSingleInstance() override;

    TInstanceRole Acquire() override;
    bool Listen(std::function<void(const THandOverMessage&)> handler) override;
    bool Send(const THandOverMessage& message) override;
    void Release() override;

    const std::string& FolderPath() const { return FFolder; }
    const std::string& SocketPath() const { return FSocketPath; }

    // Milliseconds a second instance waits for the greeting and for the answer.
    int GreetingTimeoutMs = 5000;
    int CopyDataTimeoutMs = 120000;

private:
    struct TConnection;
    bool MakeFolder();
    void OnAccept();
    void OnReadable(int fd);
    void Drop(int fd);
    void Deliver(int fd, const THandOverMessage& message);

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
};

// The path of the running program file.
std::string SelfExePath();

}  // namespace nv
