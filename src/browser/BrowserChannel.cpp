/*
 * Accepts websocket connections from browser extensions and hands their text messages to the
 * request handler. Start builds a server; each finished handshake reaches OnNewConnection, where
 * Admit decides whether the socket is kept. A kept socket becomes a child of the channel, and that
 * parentage is the only record of live connections: ConnectionCount counts the children and Stop
 * destroys them. Replies travel back through a small client object that wraps the socket.
 */
#include "browser/BrowserChannel.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <unistd.h>

#include "base/Log.h"
#include "browser/core/BrowserRequests.h"
#include "browser/core/SocketOwner.h"

namespace nv {

namespace {

// The request handler receives this object by shared pointer, so it may outlive the connection.
// Detach, called when the socket disconnects, clears the pointer and turns later calls of Send
// into no-ops.
class TWebSocketClient : public IBrowserClient {
public:
    TWebSocketClient(QWebSocket* socket, std::string key, std::string origin)
        : FSocket(socket), FKey(std::move(key)), FOrigin(std::move(origin)) {}
    std::string Key() const override { return FKey; }
    std::string Origin() const override { return FOrigin; }
    void Send(const std::string& text) override {
        if (FSocket) FSocket->sendTextMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void Detach() { FSocket = nullptr; }

private:
    QWebSocket* FSocket;
    std::string FKey;
    std::string FOrigin;
};

}  // namespace

TBrowserChannel::TBrowserChannel(TBrowserRequests& requests, QObject* parent)
    : QObject(parent), FRequests(requests) {
    PeerOwner = LoopbackPeerOwner;
}

TBrowserChannel::~TBrowserChannel() {
    // Done here so that the sockets go while the members still exist; QObject would delete its
    // children only after they are gone.
    Stop();
}

bool TBrowserChannel::IsOwnHost(const QString& host, int port) {
    const QString suffix = QLatin1Char(':') + QString::number(port);
    return host == QStringLiteral("127.0.0.1") + suffix || host.compare(QStringLiteral("localhost") + suffix, Qt::CaseInsensitive) == 0;
}

bool TBrowserChannel::Start(int port, QString& error) {
    Stop();
    // Set before listening, so that Port() gives the requested number if listening fails.
    FPort = port;
    FServer = std::make_unique<QWebSocketServer>(QStringLiteral("Norvane"), QWebSocketServer::NonSecureMode);
    FServer->setMaxPendingConnections(16);
    // Web pages are refused in the handshake; the commands never see them.
    connect(FServer.get(), &QWebSocketServer::originAuthenticationRequired, this,
            [](QWebSocketCorsAuthenticator* auth) { auth->setAllowed(IsExtensionOrigin(auth->origin().toStdString())); });
    connect(FServer.get(), &QWebSocketServer::newConnection, this, &TBrowserChannel::OnNewConnection);
    // The range is tested before the cast: 65536 would shrink to 0 in a quint16 and ask for any
    // free port instead of failing.
    if (port < 0 || port > 65535 || !FServer->listen(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port))) {
        error = port < 0 || port > 65535 ? QStringLiteral("Invalid port") : FServer->errorString();
        return false;
    }
    // For a requested port of 0 this is the number the system chose. Admit compares the Host
    // header with it, so it must be the real one.
    FPort = FServer->serverPort();
    return true;
}

void TBrowserChannel::Stop() {
    if (!FServer) return;
    FServer->close();
    for (QWebSocket* socket : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        // Handlers are cut off first, because abort can emit disconnected and would call back in
        // the middle of the teardown.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    FServer.reset();
}

bool TBrowserChannel::IsListening() const {
    return FServer && FServer->isListening();
}

int TBrowserChannel::Port() const {
    return FPort;
}

int TBrowserChannel::ConnectionCount() const {
    // Refused sockets are never counted: they keep the server as their parent.
    return FServer ? static_cast<int>(findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly).size()) : 0;
}

bool TBrowserChannel::Admit(QWebSocket* socket) {
    const QNetworkRequest request = socket->request();
    const QString host = QString::fromLatin1(request.rawHeader("Host"));
    const QString origin = socket->origin();
    const char* refusal = nullptr;
    if (!IsOwnHost(host, FPort))
        refusal = "foreign Host header";
    else if (!IsExtensionOrigin(origin.toStdString()))
        refusal = "not an extension's origin";
    else if (socket->peerAddress() != QHostAddress(QHostAddress::LocalHost))
        refusal = "not a loopback peer";
    else {
        // An unset PeerOwner and an owner that cannot be found both end in refusal.
        const std::optional<uid_t> owner = PeerOwner ? PeerOwner(socket->peerPort(), socket->localPort()) : std::nullopt;
        if (!owner || *owner != geteuid()) refusal = "a process of another user";
    }
    if (!refusal) return true;
    nvWarning(lcBrowser) << "connection refused: " << refusal;
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    socket->deleteLater();
    return false;
}

void TBrowserChannel::OnNewConnection() {
    // Takes every waiting connection, since one signal may stand for several. A refused socket
    // only skips its own turn.
    while (FServer && FServer->hasPendingConnections()) {
        QWebSocket* socket = FServer->nextPendingConnection();
        if (!socket || !Admit(socket)) continue;
        // Moves the socket from the server to the channel, where ConnectionCount and Stop look for
        // it.
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageSize);
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageSize);
        auto client = std::make_shared<TWebSocketClient>(socket, socket->request().rawHeader("Sec-WebSocket-Key").toStdString(),
                                                         socket->origin().toStdString());
        // The handler holds its own shared reference, which keeps the client alive as long as this
        // connection between signal and handler exists.
        connect(socket, &QWebSocket::textMessageReceived, this, [this, client](const QString& message) {
            QByteArray bytes = message.toUtf8();
            FRequests.HandleMessage(client, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
            bytes.fill('\0');
        });
        connect(socket, &QWebSocket::disconnected, this, [socket, client] {
            client->Detach();
            socket->deleteLater();
        });
    }
}

}  // namespace nv
