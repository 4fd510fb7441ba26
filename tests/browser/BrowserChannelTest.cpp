/*
 * Runs a live TBrowserChannel on loopback and checks whom it serves: extension origins get
 * replies, while web page origins, sockets of another user, wrong Host headers and oversized
 * messages end in a closed connection. The fixture puts the fake host behind the request layer and
 * that behind the channel, and gathers QWebSocket replies in one list. Where QWebSocket gives too
 * little control, the tests speak the protocol over plain TCP, from a Python process or from a
 * page in Chromium. Since replies arrive through Qt signals, a test waits for a state or a reply
 * before it checks one. The socket table parser is tested apart, on fixed text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "FakeBrowserHost.h"
#include "QtWait.h"
#include "TempFolder.h"
#include "browser/BrowserChannel.h"
#include "browser/core/SocketOwner.h"

using namespace nv;

namespace {

// The condition may be called many times, so one with side effects, such as those in TRawClient
// that drain the socket, must build on what earlier calls left. A false result means the time ran
// out, and the caller has to check it.
bool WaitFor(const std::function<bool()>& done, int ms = nv::test::kWaitMs) {
    return nv::test::WaitUntil(done, ms);
}

// Member order matters: Requests refers to Host and Channel to Requests, so they are built in that
// order and destroyed in reverse. Sockets from Connect capture the fixture, so a test keeps them
// as locals, which die before it does.
class BrowserChannelTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, so runs side by side do not collide; the number is
    // known only once Start has succeeded. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        Host.Add("A", "Mail", "ann", "https://mail.example.com/");
        QString error;
        ASSERT_TRUE(Channel.Start(0, error)) << error.toStdString();
        Port = Channel.Port();
    }
    QString Url() const { return QStringLiteral("ws://127.0.0.1:%1").arg(Port); }

    // Opens a client with the origin; the replies it gets land in Replies.
    std::unique_ptr<QWebSocket> Connect(const QString& origin, const QString& url = {}) {
        // The constructor argument becomes the Origin header of the handshake, which is what the
        // channel judges.
        auto socket = std::make_unique<QWebSocket>(origin);
        // Hooked up before open, so that even the earliest reply is recorded.
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [this](const QString& m) { Replies << m; });
        // Returns before the handshake is done. The caller then waits for ConnectedState or calls
        // Refused.
        socket->open(QUrl(url.isEmpty() ? Url() : url));
        return socket;
    }
    // The socket ends up closed by the server (or never opens).
    static bool Refused(QWebSocket& socket) {
        // A socket that was never opened is in this state too, so the result says something only
        // after open has been called.
        return WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    TFakeBrowserHost Host;
    TBrowserRequests Requests{Host};
    TBrowserChannel Channel{Requests};
    int Port = 0;
    // Shared by the sockets from Connect in order of arrival, so a test with two clients tells
    // their replies apart by index. Clients on plain TCP do not add to it.
    QStringList Replies;
};

TEST_F(BrowserChannelTest, AnExtensionGetsItsReplyOnItsOwnConnection) {
    auto socket = Connect(QStringLiteral("chrome-extension://abcdef"));
    // A text sent before the handshake is complete would not reach the server.
    ASSERT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    socket->sendTextMessage(QStringLiteral(R"({"cmd":"queryURL","url":"https://mail.example.com/"})"));
    ASSERT_TRUE(WaitFor([&] { return !Replies.isEmpty(); }));
    // The request's own fields come first and the added ones after them. The url equals the
    // address of the entry from SetUp, hence one match with its id, user and title.
    EXPECT_EQ(Replies[0].toStdString(),
              R"({"cmd":"queryURL","url":"https://mail.example.com/","clientVersion":"16.1.0","encoding":"base64",)"
              R"("matches":"1","entries":["A"],"users":["ann"],"descrs":["Mail"]})");
    // localhost with the port names this server too.
    auto other = Connect(QStringLiteral("moz-extension://1234"), QStringLiteral("ws://localhost:%1").arg(Port));
    ASSERT_TRUE(WaitFor([&] { return other->state() == QAbstractSocket::ConnectedState; }));
    other->sendTextMessage(QStringLiteral(R"({"cmd":"checkState"})"));
    ASSERT_TRUE(WaitFor([&] { return Replies.size() == 2; }));
    EXPECT_TRUE(Replies[1].contains(QStringLiteral(R"("state":"ready")")));
}

TEST_F(BrowserChannelTest, WebPagesAndForeignPeersAreRefusedBeforeAnyCommand) {
    for (const char* origin : {"http://127.0.0.1", "https://evil.example", "file://", "null", "", "chrome-extension:",
                               "javascript://x", "chrome-extensionx://abc"}) {
        auto socket = Connect(QString::fromLatin1(origin));
        // Should a handshake succeed, a command goes out at once. A channel that accepted first
        // and closed later would then show up as an entry in Replies.
        QObject::connect(socket.get(), &QWebSocket::connected, [&] {
            socket->sendTextMessage(QStringLiteral(R"({"cmd":"checkState"})"));
        });
        EXPECT_TRUE(Refused(*socket)) << origin;
    }
    // A socket of another user.
    Channel.PeerOwner = [](quint16, quint16) { return std::optional<uid_t>(geteuid() + 1); };
    auto foreign = Connect(QStringLiteral("chrome-extension://abc"));
    EXPECT_TRUE(Refused(*foreign));
    // An owner that cannot be found counts as foreign, not as our own.
    Channel.PeerOwner = [](quint16, quint16) { return std::optional<uid_t>(); };
    auto unknown = Connect(QStringLiteral("chrome-extension://abc"));
    EXPECT_TRUE(Refused(*unknown));
    // Lets work still queued run first; otherwise the checks below could pass merely because a
    // reply had not been delivered yet.
    nv::test::RunQueued();
    EXPECT_TRUE(Replies.isEmpty());
    // The channel turns these peers away itself, without the refusal being reported to the host.
    EXPECT_TRUE(Host.Refused.empty());
    EXPECT_EQ(Channel.ConnectionCount(), 0);
}

TEST_F(BrowserChannelTest, AHostHeaderOtherThanThisServerIsRefused) {
    // The cases are a foreign name with the right port, the right address without a port, the
    // right address and port as the start of a longer name, and the right address with another
    // port. Comparing only the name, the port or a prefix would let one of them through.
    for (const QString& host : {QStringLiteral("evil.example:%1").arg(Port), QStringLiteral("127.0.0.1"),
                                QStringLiteral("127.0.0.1:%1.evil.example").arg(Port), QStringLiteral("127.0.0.1:1")}) {
        QTcpSocket tcp;
        tcp.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(Port));
        ASSERT_TRUE(tcp.waitForConnected(nv::test::kWaitMs));
        // QWebSocket writes its own Host header, so the handshake is spelled out here. Its other
        // headers are well formed and the origin is an extension's, which leaves Host as the
        // reason for the refusal.
        tcp.write(QStringLiteral("GET / HTTP/1.1\r\nHost: %1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                                 "Origin: chrome-extension://abc\r\n\r\n")
                      .arg(host)
                      .toLatin1());
        ASSERT_TRUE(WaitFor([&] { return tcp.state() == QAbstractSocket::UnconnectedState || !Channel.IsListening(); }))
            << host.toStdString();
    }
    EXPECT_EQ(Channel.ConnectionCount(), 0);
}

TEST_F(BrowserChannelTest, AMessageOverTheLimitClosesTheConnection) {
    auto socket = Connect(QStringLiteral("chrome-extension://abc"));
    ASSERT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    // One over the limit, the smallest size that must fail. An 'x' is one byte in UTF-8, so the
    // count is the same in characters and in bytes.
    socket->sendTextMessage(QString(static_cast<qsizetype>(TBrowserChannel::kMaxMessageSize) + 1, QLatin1Char('x')));
    EXPECT_TRUE(Refused(*socket));
    EXPECT_TRUE(Replies.isEmpty());
}

TEST_F(BrowserChannelTest, ARestartMovesToTheNewPortAndEndsTheOldConnections) {
    auto socket = Connect(QStringLiteral("chrome-extension://abc"));
    ASSERT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    QString error;
    // Start on a channel that already runs is allowed. It must drop the clients of the earlier
    // run, as the next check shows.
    ASSERT_TRUE(Channel.Start(0, error));
    EXPECT_TRUE(Refused(*socket));
    // A port in use cannot be had.
    TBrowserRequests requests{Host};
    // A second channel on the same host data, so that the port held by the first one is what makes
    // Start fail. The failure comes as false with a text in error.
    TBrowserChannel second{requests};
    EXPECT_FALSE(second.Start(Channel.Port(), error));
    EXPECT_FALSE(error.isEmpty());
    // The largest TCP port is 65535. Cut to 16 bits, 70000 would become 4464, a usable port, so
    // the range has to be checked before the number is narrowed.
    EXPECT_FALSE(second.Start(70000, error));
}

// A websocket client of its own over TCP, so that a test can choose the
// handshake's Sec-WebSocket-Key (as a hostile program can).
class TRawClient {
public:
    // Sends the upgrade request by hand and reads up to the blank line that ends the server's
    // headers. Any failure on the way leaves Open false, so a test asserts Open before it calls
    // Send.
    TRawClient(int port, const QByteArray& key) {
        FSocket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        if (!FSocket.waitForConnected(nv::test::kWaitMs)) return;
        FSocket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                      "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                      "\r\nSec-WebSocket-Version: 13\r\nOrigin: chrome-extension://abc\r\n\r\n");
        // The headers may arrive in pieces, so each poll appends to the buffer instead of looking
        // at the latest piece alone.
        Open = WaitFor([&] {
            FBuffer += FSocket.readAll();
            return FBuffer.contains("\r\n\r\n");
        });
        // Status 101 means the server switched to the websocket protocol; another status is a
        // refusal even though the headers are complete.
        Open = Open && FBuffer.startsWith("HTTP/1.1 101");
        // Bytes behind the blank line already belong to the first frame and stay for Receive.
        FBuffer = FBuffer.mid(FBuffer.indexOf("\r\n\r\n") + 4);
    }
    void Send(const QByteArray& text) {
        // 0x81 marks a final frame that holds text, so the message goes out unsplit whatever its
        // size.
        QByteArray frame(1, '\x81');
        const qsizetype n = text.size();
        // A length up to 125 fits beside the mask bit: the 20 bytes of {"cmd":"checkState"} give
        // 0x80 | 20 = 0x94. The values 126 and 127 announce a length in the next two or eight
        // bytes, and with the mask bit they are 0xFE and 0xFF.
        if (n < 126) {
            frame += static_cast<char>(0x80 | n);
        } else if (n < 65536) {
            frame += '\xFE';
            // Lengths go high byte first: 300 is 0x012C and is sent as 01 2C.
            frame += static_cast<char>(n >> 8);
            frame += static_cast<char>(n & 0xFF);
        } else {
            frame += '\xFF';
            // Eight bytes, again from the highest down: 200,000 is 0x030D40 and goes out as five
            // zero bytes, then 03 0D 40.
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((static_cast<quint64>(n) >> shift) & 0xFF);
        }
        // The protocol demands that a client masks its frames, and a server fails the connection
        // otherwise. The mask travels in the frame, so a fixed one will do; the server applies the
        // same XOR to get the text back.
        const char mask[4] = {0x11, 0x22, 0x33, 0x44};
        frame.append(mask, 4);
        for (qsizetype i = 0; i < n; ++i) frame += static_cast<char>(text[i] ^ mask[i % 4]);
        FSocket.write(frame);
    }
    // The next text message, or nothing within the time.
    std::optional<QByteArray> Receive(int ms = nv::test::kWaitMs) {
        std::optional<QByteArray> message;
        WaitFor(
            [&] {
                // An incomplete frame leaves the buffer as it is and returns false, so the next
                // poll goes on from there.
                FBuffer += FSocket.readAll();
                if (FBuffer.size() < 2) return false;
                // Server frames carry no mask, so the payload starts right after the length: at
                // byte 2, or at byte 4 with the two-byte length.
                qsizetype length = static_cast<unsigned char>(FBuffer[1]) & 0x7F, header = 2;
                if (length == 126) {
                    if (FBuffer.size() < 4) return false;
                    length = (static_cast<unsigned char>(FBuffer[2]) << 8) | static_cast<unsigned char>(FBuffer[3]);
                    header = 4;
                } else if (length == 127) {
                    // Frames with an eight-byte length are not read, so Receive suits replies
                    // below 65,536 bytes.
                    return false;
                }
                if (FBuffer.size() < header + length) return false;
                message = FBuffer.mid(header, length);
                // Takes out this frame only; a following one that came in the same read is kept
                // for the next call.
                FBuffer.remove(0, header + length);
                return true;
            },
            ms);
        return message;
    }
    bool Open = false;

private:
    QTcpSocket FSocket;
    QByteArray FBuffer;
};

TEST_F(BrowserChannelTest, AMessageNestedDeepAnswersWithAnErrorAndTheChannelGoesOn) {
    // With a password set, queryURL would normally be refused for lacking it. Getting the nesting
    // error instead shows that the depth is checked before the password.
    Host.Password = "s3cret";
    TRawClient client(Port, "dGhlIHNhbXBsZSBub25jZQ==");
    ASSERT_TRUE(client.Open);
    // 100,000 levels in 200 KB, well under the message limit.
    for (const char* cmd : {"checkState", "queryURL"}) {
        client.Send(R"({"cmd":")" + QByteArray(cmd) + R"(","x":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}");
        EXPECT_EQ(client.Receive(), QByteArray(TBrowserRequests::kTooDeepReply)) << cmd;
    }
    client.Send(R"({"cmd":"checkState"})");
    const std::optional<QByteArray> state = client.Receive();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->contains(R"("state":"ready")"));
}

TEST_F(BrowserChannelTest, AReusedKeyProvesNothingAndIgnoreWaitsForThePassword) {
    Host.Password = "s3cret";
    const QByteArray key = "AAAAAAAAAAAAAAAAAAAAAA==";
    {
        // Proves the password and stays open during the next step, so the second client shares its
        // key with a connection that is trusted at that moment.
        TRawClient first(Port, key);
        ASSERT_TRUE(first.Open);
        first.Send(R"({"cmd":"queryURL","url":"https://mail.example.com/","password":"s3cret"})");
        const std::optional<QByteArray> reply = first.Receive();
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->contains(R"("entries":["A"])"));
        // While it is open, and after it closed, a second connection with its key is a stranger.
        TRawClient second(Port, key);
        ASSERT_TRUE(second.Open);
        second.Send(R"({"cmd":"ignore","url":"https://mail.example.com/"})");
        EXPECT_EQ(second.Receive(), QByteArray(R"({"cmd":"ignore","url":"https://mail.example.com/","error":"passwordRequired"})"));
    }
    // The server has to notice both closings first; otherwise the third client would only repeat
    // the case of a key still in use.
    ASSERT_TRUE(WaitFor([&] { return Channel.ConnectionCount() == 0; }));
    TRawClient third(Port, key);
    ASSERT_TRUE(third.Open);
    third.Send(R"({"cmd":"queryURL","url":"https://mail.example.com/"})");
    EXPECT_EQ(third.Receive(), QByteArray(R"({"cmd":"queryURL","url":"https://mail.example.com/","error":"passwordRequired"})"));
    EXPECT_TRUE(Host.IgnoredMasks.empty());

    // A wrong password is answered only after its delay, and the next after a longer one.
    for (int64_t delay : {TBrowserRequests::kConnectionDelayMs, 2 * TBrowserRequests::kConnectionDelayMs}) {
        third.Send(R"({"cmd":"queryURL","url":"https://mail.example.com/","password":"guess"})");
        EXPECT_FALSE(third.Receive(200));
        Host.Advance(delay - 1);
        EXPECT_FALSE(third.Receive(100));
        Host.Advance(1);
        const std::optional<QByteArray> refused = third.Receive();
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->contains("passwordRequired"));
        EXPECT_FALSE(refused->contains("guess"));
    }
    // One right password from the first client and two guesses from the third. Messages without a
    // password cost no check.
    EXPECT_EQ(Host.PasswordChecks, 3);
}

TEST(SocketOwner, FindsThePeersEndOfTheConnection) {
    // Our listener on 0x6215 (25109), the server's accepted end, the peer's end (uid 1000), another peer elsewhere.
    const std::string table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:6215 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1\n"
        "   1: 0100007F:6215 0100007F:C350 01 00000000:00000000 00:00000000 00000000     0        0 2\n"
        "   2: 0100007F:C350 0100007F:6215 01 00000000:00000000 00:00000000 00000000  1000        0 3\n"
        "   3: 0A000001:C351 0A000002:6215 01 00000000:00000000 00:00000000 00000000  1001        0 4\n";
    EXPECT_EQ(FindSocketOwner(table, 0xC350, 25109), std::optional<uid_t>(1000));
    EXPECT_EQ(FindSocketOwner(table, 0xC351, 25109), std::nullopt);  // not a loopback connection
    EXPECT_EQ(FindSocketOwner(table, 0xC352, 25109), std::nullopt);
    EXPECT_EQ(FindSocketOwner("", 1, 2), std::nullopt);
}

// A websocket client in Python that connects with an extension's origin, sends
// checkState and prints "reply" or "closed".
const char* kPeerScript = R"(
import base64, os, socket, sys
port = int(sys.argv[1])
s = socket.create_connection(('127.0.0.1', port), timeout=20)
key = base64.b64encode(os.urandom(16)).decode()
s.sendall(('GET / HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n'
           'Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\nOrigin: chrome-extension://abc\r\n\r\n' % (port, key)).encode())
data = b''
try:
    while b'\r\n\r\n' not in data:
        chunk = s.recv(4096)
        if not chunk:
            break
        data += chunk
    if b' 101 ' not in data.split(b'\r\n', 1)[0]:
        print('closed'); sys.exit(0)
    data = data.split(b'\r\n\r\n', 1)[1]
    msg = b'{"cmd":"checkState"}'
    mask = os.urandom(4)
    s.sendall(bytes([0x81, 0x80 | len(msg)]) + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(msg)))
    while len(data) < 1:
        chunk = s.recv(4096)
        if not chunk:
            break
        data += chunk
except OSError:
    pass
print('reply' if data and data[0] & 0x0f == 1 else 'closed')
)";

TEST_F(BrowserChannelTest, AProcessOfAnotherUserIsRefused) {
    // Switching to that user with runuser needs root as well.
    if (geteuid() != 0) GTEST_SKIP() << "creating the second user needs root";
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) GTEST_SKIP() << "no /usr/bin/python3";
    const char* user = "nvbrowserpeer";
    // The user stays on the system after the test, so a later run finds it and skips the creation.
    if (!getpwnam(user)) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                                QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                                                QString::fromLatin1(user)}),
                  0);
    }
    // Runs the script behind an optional command prefix and returns what it printed. With an empty
    // prefix python itself is the program; otherwise the first word of the prefix is, and python
    // becomes one of its arguments.
    const auto run = [&](const QStringList& prefix) {
        QProcess process;
        QStringList args = prefix;
        args << python << QStringLiteral("-c") << QString::fromLatin1(kPeerScript) << QString::number(Port);
        const QString program = args.takeFirst();
        process.start(program, args);
        // The server side lives in this process and has to go on handling events while the child
        // talks to it, which a plain blocking wait would prevent.
        EXPECT_TRUE(WaitFor([&] { return process.state() == QProcess::NotRunning; }))
            << process.readAllStandardError().toStdString();
        return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
    };
    // The same client run by us is answered; run by the other user it is refused.
    EXPECT_EQ(run({}), QStringLiteral("reply"));
    // The "--" ends runuser's own options, so that -c reaches python.
    EXPECT_EQ(run({QStringLiteral("runuser"), QStringLiteral("-u"), QString::fromLatin1(user), QStringLiteral("--")}),
              QStringLiteral("closed"));
}

// A page served over http from 127.0.0.1 in a real Chromium tries the channel
// and reports what happened to the test's web server.
TEST_F(BrowserChannelTest, AWebPageInChromiumIsRefused) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed";
    const QString page = QStringLiteral(
                             "<!doctype html><title>channel</title><script>"
                             "let opened = false;"
                             "const ws = new WebSocket('ws://127.0.0.1:%1');"
                             "ws.onopen = () => { opened = true; ws.send('{\"cmd\":\"checkState\"}'); };"
                             "ws.onmessage = e => fetch('/result?message=' + encodeURIComponent(e.data));"
                             "ws.onclose = e => fetch('/result?closed=' + e.code + '&opened=' + opened);"
                             "</script>")
                             .arg(Port);
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    QStringList results;
    QObject::connect(&web, &QTcpServer::newConnection, [&] {
        // Several connections may be pending when the signal comes, so the queue is emptied.
        while (QTcpSocket* client = web.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::readyRead, client, [&, client] {
                const QByteArray request = client->readAll();
                // The request line reads "GET /result?... HTTP/1.1", so the second word is the
                // target. A lone empty answer is handled too, as value returns an empty text when
                // there is no second word.
                const QByteArray target = request.split(' ').value(1);
                QByteArray body;
                QByteArray status = "200 OK";
                // "/result?" is 8 characters long, so mid(8) keeps just the query. Whatever else
                // the browser asks for, such as an icon, gets a 404 and leaves no result.
                if (target == "/")
                    body = page.toUtf8();
                else if (target.startsWith("/result"))
                    results << QString::fromUtf8(QByteArray::fromPercentEncoding(target.mid(8)));
                else
                    status = "404 Not Found";
                client->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                client->disconnectFromHost();
            });
            // The socket is freed later, from the event loop, because deleting it inside one of
            // its own signals would pull it away from the code still running in it.
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    // Declared before the process, so the folder outlives it.
    TempFolder profile;
    QProcess browser;
    // Chromium does not start as root with its sandbox on, hence --no-sandbox.
    browser.start(chromium, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--no-first-run"), QStringLiteral("--disable-extensions"),
                             QStringLiteral("--user-data-dir=") + QString::fromStdString(profile.Path()),
                             QStringLiteral("http://127.0.0.1:%1/").arg(web.serverPort())});
    // Chromium's start is slow on a loaded machine.
    const bool reported = WaitFor([&] { return !results.isEmpty(); }, 2 * nv::test::kWaitMs);
    // Stopped before the assertion, so that a failure does not leave the browser running.
    browser.kill();
    browser.waitForFinished(5000);
    ASSERT_TRUE(reported) << browser.readAllStandardError().toStdString();
    // 1006 is the code a browser reports when a connection ended without a close frame. Together
    // with opened=false it shows that the handshake itself was turned down.
    EXPECT_EQ(results.value(0), QStringLiteral("closed=1006&opened=false"));
    EXPECT_TRUE(Replies.isEmpty());
    EXPECT_EQ(Channel.ConnectionCount(), 0);
}

}  // namespace
