// The program's notifications reach the desktop's notification service: a
// stand-in for org.freedesktop.Notifications on the private session bus
// records what the program sends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ProgramRun.h"
#include "platform_desktop/AutomationServer.h"

namespace nv::test {
namespace {

// Takes the calls to its path as raw messages, without declared slots. They are delivered in the
// thread the object lives in, so the test has to process events for a call to be recorded and
// answered.
class TNotificationService : public QDBusVirtualObject {
public:
    // One argument list for each Notify call, in order of arrival.
    std::vector<QVariantList> Notified;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("Notify")) {
            Notified.push_back(message.arguments());
            // The count after the push serves as the notification's id: 1 for the first, 2 for the
            // second, and so never 0.
            connection.send(message.createReply(QVariant::fromValue(uint(Notified.size()))));
            return true;
        }
        if (message.member() == QLatin1String("CloseNotification")) {
            connection.send(message.createReply());
            return true;
        }
        // Tells QtDBus that the call was not handled here; nothing is recorded for it.
        return false;
    }
    QString introspect(const QString&) const override { return {}; }
};

class Notifications : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected()) << "run under dbus-run-session";
        // The object comes before the name, so whoever sees the name appear finds the path
        // answering.
        ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &Service));
        // Fails if another notification service already holds the name on this bus.
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    // The session connection outlives the fixture, so name and object are withdrawn before Service
    // is destroyed.
    void TearDown() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        ProgramRun::TearDown();
    }
    bool WaitForNotification() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        // Unlike WaitForEvent, which only sleeps between readings, this loop processes events and
        // so lets handleMessage run.
        while (Service.Notified.empty() && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !Service.Notified.empty();
    }
    // A new one for each test, so the list starts out empty.
    TNotificationService Service;
};

TEST_F(Notifications, TheLockHintReachesTheServiceWithTheProgramsTitle) {
    WriteFileText(ConfigFile("norvane.cfg"), "[Directories]\nLastFile=/data/last.pswd\n");
    // Started directly, not through the bus: this fixture does not hand its environment to the
    // bus.
    TChild& program = Start({"-comserver"});
    ASSERT_TRUE(WaitForEvent("lock"));
    // A caller of the locked program gets the unlock hint.
    QDBusMessage query = QDBusMessage::createMethodCall(QString::fromLatin1(AutomationServiceName),
                                                        QString::fromLatin1(AutomationObjectPath),
                                                        QString::fromLatin1(AutomationInterface), "QueryURL");
    query.setArguments({0u, "https://example.com/", 0u, ""});
    // Must not block: the program's Notify call is answered by this same thread, in the wait
    // below. The query's own reply is not looked at.
    QDBusConnection::sessionBus().asyncCall(query, 60000);
    ASSERT_TRUE(WaitForNotification()) << ::testing::PrintToString(Events());
    // Refers into the vector, so it is read before another Notify call can grow the list and move
    // its entries.
    const QVariantList& n = Service.Notified.front();
    // Guards the indexes below, up to n[7].
    ASSERT_EQ(n.size(), 8);
    EXPECT_EQ(n[0].toString(), QStringLiteral("Norvane 16"));  // application
    EXPECT_EQ(n[3].toString(), QStringLiteral("Norvane 16"));  // title
    EXPECT_TRUE(n[4].toString().startsWith(QStringLiteral("Norvane is running in locked state.\n")))
        << n[4].toString().toStdString();
    // The time-out in milliseconds, so the hint asks to be shown for 5 s.
    EXPECT_EQ(n[7].toInt(), 5000);
    Terminate(program);
}

// Another process holds the automation name first: the program runs on
// without it and says so once, in its log and as a notification.
TEST_F(Notifications, AHeldAutomationNameIsToldOnce) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = QString::fromLatin1(AutomationServiceName);
    // Taken before the start, so the program is certain to find the name held.
    ASSERT_TRUE(bus.registerService(name));
    TChild& program = Start({});
    ASSERT_TRUE(WaitForNotification()) << ::testing::PrintToString(Events());
    // Shows that the start goes on to its window without the name.
    ASSERT_TRUE(WaitForEvent("start-state window"));
    const QVariantList& n = Service.Notified.front();
    ASSERT_EQ(n.size(), 8);
    EXPECT_EQ(n[3].toString(), QStringLiteral("Norvane 16"));
    EXPECT_EQ(n[4].toString(), QStringLiteral("Another program uses the automation name of Norvane 16. Add-ons and "
                                              "other programs cannot reach this instance."));
    // Ended before the counting, so that the log covers the whole run.
    EXPECT_EQ(Terminate(program), 0);
    EXPECT_EQ(Service.Notified.size(), 1u);
    const std::vector<std::string> events = Events();
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("notification ", 0) == 0; }),
              1);
    // The connection is shared by the whole process and would otherwise keep the name during later
    // tests.
    bus.unregisterService(name);
}

}  // namespace
}  // namespace nv::test
