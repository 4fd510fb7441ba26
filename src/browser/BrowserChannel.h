// The websocket server that browser extensions talk to. It listens on
// 127.0.0.1 only and lets a connection through only when its handshake names
// this server (Host 127.0.0.1:port or localhost:port), comes from a browser
// extension (Origin) and from a process of our own user; every text message
// then goes to the commands, on the thread that runs the server.
#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>

class QWebSocket;
class QWebSocketServer;

namespace nv {

class TBrowserRequests;

class TBrowserChannel : public QObject {
    Q_OBJECT
public:
    // Messages and frames above this close the connection.
    static constexpr qint64 kMaxMessageSize = 1 << 20;

    explicit TBrowserChannel(TBrowserRequests& requests, QObject* parent = nullptr);
    ~TBrowserChannel() override;

    // (Re)starts on the port (0: a free one). False with the reason when it cannot listen.
    bool Start(int port, QString& error);
    void Stop();
    bool IsListening() const;
    // The port listened on, else the one last asked for.
    int Port() const;
    int ConnectionCount() const;

    // The owner of a loopback connection's other end (tests put their own in).
    std::function<std::optional<uid_t>(quint16 peerPort, quint16 ourPort)> PeerOwner;

    // The handshake's Host header names this server.
    static bool IsOwnHost(const QString& host, int port);

private:
    void OnNewConnection();
    // False when the connection was refused (and closed).
    bool Admit(QWebSocket* socket);

    TBrowserRequests& FRequests;
    std::unique_ptr<QWebSocketServer> FServer;
    int FPort = 0;
};

}  // namespace nv
