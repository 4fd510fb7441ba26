// The automation object on a private session bus, called by clients on
// connections of their own, as the file tools and the add-on would call it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <atomic>
#include <thread>

#include "database/crypto/StringCrypt.h"
#include "platform_desktop/linux/DBusAutomationServer.h"
#include "support/FakeAutomationHost.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

using test::TFakeAutomationHost;
using ::testing::HasSubstr;

QDBusMessage Method(const char* name, const QVariantList& args) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(AutomationServiceName, AutomationObjectPath, AutomationInterface, name);
    m.setArguments(args);
    return m;
}

// Calls from another connection on a thread of its own while this thread
// keeps serving, as a client in another program would.
QDBusMessage CallFromClient(const QDBusMessage& call) {
    static std::atomic<int> serial{0};
    const QString name = QString("client-%1").arg(++serial);
    QDBusMessage reply;
    std::atomic<bool> done{false};
    std::thread client([&] {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            reply = bus.call(call, QDBus::Block, 20000);
        }
        QDBusConnection::disconnectFromBus(name);
        done = true;
    });
    test::PumpUntil([&] { return done.load(); }, 25000);
    client.join();
    return reply;
}

struct DBusAutomation : ::testing::Test {
    TFakeAutomationHost host;
    TnvApplication app{host};
    std::unique_ptr<TDBusAutomationServer> server;

    void SetUp() override {
        test::EnsureApp(false);
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        server = std::make_unique<TDBusAutomationServer>(app, QDBusConnection::sessionBus());
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override { server.reset(); }
};

TEST_F(DBusAutomation, MethodsAnswerWithTheirResultCodes) {
    host.MatchingURLs = {"https://example.com/"};
    QDBusMessage r = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, "items"}));
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments(), (QVariantList{0, 1u, "items"}));

    host.Settings = {false, false, false};
    r = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, ""}));
    EXPECT_EQ(r.arguments().value(0).toInt(), E_NOTIMPL);
    host.Settings = {};

    host.Selected = "E1";
    r = CallFromClient(
        Method("AfterLoadForm", {9u, "https://example.com/", QString::fromStdString(EncryptString("<forms/>"))}));
    ASSERT_EQ(r.arguments().size(), 2);
    EXPECT_EQ(r.arguments()[0].toInt(), S_FALSE);
    EXPECT_EQ(DecryptString(r.arguments()[1].toString().toStdString()), "<forms/>|filled by E1");

    host.Forms = {{{"user", "text", "ann"}, {"pass", "password", "pw"}}};
    r = CallFromClient(Method("BeforePostForm", {9u, "https://example.com/login", "Example",
                                                 QString::fromStdString(EncryptString("<forms/>"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    EXPECT_EQ(host.StoredLogin.Password, "pw");

    r = CallFromClient(
        Method("StorePassword", {9u, "/home/ann/tax.pwde", QString::fromStdString(EncryptString("tax pw"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    EXPECT_EQ(host.StoredFiles.Password, "tax pw");

    host.EncryptedFileEntry = "F1";
    host.Passwords = {{"F1", "tax pw"}};
    r = CallFromClient(Method("GetPassword", {9u, "/home/ann/tax.pwde", ""}));
    ASSERT_EQ(r.arguments().size(), 2);
    EXPECT_EQ(r.arguments()[0].toInt(), S_OK);
    const std::string crossing = r.arguments()[1].toString().toStdString();
    EXPECT_EQ(crossing.find("tax pw"), std::string::npos);  // protected on the bus
    EXPECT_EQ(DecryptString(crossing), "tax pw");

    host.Modal = 1;
    r = CallFromClient(Method("UnlockWindow", {0}));
    EXPECT_EQ(r.arguments(), (QVariantList{1}));
    host.Modal = 0;

    r = CallFromClient(Method("CheckURL", {"https://example.com/", "ann"}));
    EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(r.arguments().isEmpty());
}

TEST_F(DBusAutomation, CallArrivingDuringAnotherGetsOne) {
    QDBusMessage nested;
    host.OnStore = [&](const TPostedForm&) {
        // The user is being asked; meanwhile another client knocks.
        nested = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, ""}));
        return S_OK;
    };
    host.Forms = {{{"user", "text", "ann"}}};
    QDBusMessage r = CallFromClient(
        Method("BeforePostForm", {0u, "https://example.com/", "", QString::fromStdString(EncryptString("<forms/>"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    EXPECT_EQ(nested.arguments().value(0).toInt(), S_FALSE);
}

TEST_F(DBusAutomation, EscapingErrorBecomesAnErrorReply) {
    struct TThrowingHost : TFakeAutomationHost {
        int ModalDialogCount() override { throw std::runtime_error("window gone"); }
    } throwing;
    TnvApplication other(throwing);
    server.reset();
    server = std::make_unique<TDBusAutomationServer>(other, QDBusConnection::sessionBus());
    ASSERT_TRUE(server->Start());
    QDBusMessage r = CallFromClient(Method("StorePassword", {0u, "/f", ""}));
    EXPECT_EQ(r.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(r.errorName(), "com.orlimet.Norvane16.Error.Unexpected");
    EXPECT_EQ(r.errorMessage(), "window gone");
}

TEST(DBusActivation, BusStartsTheProgramWithComServer) {
    test::EnsureApp(false);
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    ASSERT_FALSE(bus.interface()->isServiceRegistered(AutomationServiceName).value());
    QDBusMessage r = bus.call(Method("QueryURL", {0u, "https://example.com/", 0u, ""}), QDBus::Block, 30000);
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments(), (QVariantList{0, 1u, ""}));
    // The started program ends after its one query and gives the name back.
    EXPECT_TRUE(
        test::PumpUntil([&] { return !bus.interface()->isServiceRegistered(AutomationServiceName).value(); }, 10000));
}

TEST_F(DBusAutomation, CallerOfOtherUserIsRefused) {
    // Only on the bus that lets other users in (the OtherUser run).
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    host.MatchingURLs = {"https://example.com/"};
    auto query = [](int uid) {
        test::TChild send({"dbus-send", "--session", "--print-reply", std::string("--dest=") + AutomationServiceName,
                           AutomationObjectPath, std::string(AutomationInterface) + ".QueryURL", "uint32:0",
                           "string:https://example.com/", "uint32:0", "string:"},
                          uid);
        test::PumpUntil([&] { return send.Exited(); }, 20000);
        send.Wait(100);
        return send.Output();
    };
    EXPECT_THAT(query(-1), HasSubstr("uint32 1"));  // this user is served
    std::string refused = query(65534);
    EXPECT_THAT(refused, ::testing::Not(HasSubstr("uint32")));
}

}  // namespace
}  // namespace nv
