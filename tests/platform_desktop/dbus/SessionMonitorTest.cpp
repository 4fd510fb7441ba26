// Session events from a stand-in logind and screen saver on the test bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QThread>

#include "platform_desktop/linux/LogindSessionMonitor.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

const char* const SessionPath = "/org/freedesktop/login1/session/_31";

// The class info sets the interface name under which QtDBus exports the slots; without it the name
// would be derived from the class. Q_OBJECT in a .cpp file is why the .moc is included at the end.
class TFakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    // The process id is ignored: any caller belongs to the one session.
    QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(SessionPath); }
};

// One connection plays both logind and the screen saver, and the monitor gets the test's session
// bus for both of its buses.
struct SessionMonitor : ::testing::Test {
    QThread serviceThread;  // the stand-ins answer while the monitor waits
    TFakeLogind logind;
    QDBusConnection services{QString()};
    std::vector<TSessionEvent> events;
    std::unique_ptr<TLogindSessionMonitor> monitor;

    void SetUp() override {
        test::EnsureApp(false);
        services = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-services");
        ASSERT_TRUE(services.isConnected());
        logind.moveToThread(&serviceThread);
        serviceThread.start();
        monitor = std::make_unique<TLogindSessionMonitor>(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
    }
    void TearDown() override {
        // The monitor goes first, while the services it listens to are still there.
        monitor.reset();
        // A test may have registered only some of these; withdrawing a name that is not held
        // merely returns false.
        services.unregisterService("org.freedesktop.login1");
        services.unregisterService("org.freedesktop.ScreenSaver");
        services.unregisterObject("/org/freedesktop/login1");
        QThread* home = QThread::currentThread();
        // An object can be moved only from the thread it lives in, so the move runs on the service
        // thread. It has to come before quit(), since the blocking call needs a running event loop
        // there. Afterwards logind can be destroyed with the fixture on the test thread.
        QMetaObject::invokeMethod(
            &logind, [&] { logind.moveToThread(home); }, Qt::BlockingQueuedConnection);
        serviceThread.quit();
        serviceThread.wait();
        QDBusConnection::disconnectFromBus("fake-services");
    }
    // The object is exported before the name is taken, so whoever sees the name finds the object
    // behind it.
    void StartLogind() {
        ASSERT_TRUE(services.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(services.registerService("org.freedesktop.login1"));
    }
    void Signal(const QString& path, const QString& interface, const QString& name, const QVariantList& args = {}) {
        QDBusMessage s = QDBusMessage::createSignal(path, interface, name);
        s.setArguments(args);
        services.send(s);
    }
    bool WaitFor(size_t count) {
        return test::PumpUntil([&] { return events.size() >= count; });
    }
};

// Eight signals give five events: waking up, the other session's lock and the session becoming
// active again add nothing.
TEST_F(SessionMonitor, LogindEventsArrive) {
    StartLogind();
    ASSERT_TRUE(monitor->RegisterSessionNotification([&](TSessionEvent e) { events.push_back(e); }));
    const QString manager = "org.freedesktop.login1.Manager", session = "org.freedesktop.login1.Session";
    Signal("/org/freedesktop/login1", manager, "PrepareForSleep", {true});
    Signal("/org/freedesktop/login1", manager, "PrepareForSleep", {false});  // waking up: nothing
    Signal(SessionPath, session, "Lock");
    Signal("/org/freedesktop/login1/session/_99", session, "Lock");  // someone else's session
    Signal(SessionPath, session, "Unlock");
    Signal(SessionPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
           {session, QVariantMap{{"Active", false}}, QStringList{}});
    Signal(SessionPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
           {session, QVariantMap{{"Active", true}}, QStringList{}});
    Signal("/org/freedesktop/login1", manager, "SessionRemoved",
           {"31", QVariant::fromValue(QDBusObjectPath(SessionPath))});
    // The signals come in order: once the last one's log-off is in, so is everything before it.
    ASSERT_TRUE(test::PumpUntil([&] { return !events.empty() && events.back() == TSessionEvent::seLogoff; }));
    EXPECT_EQ(events,
              (std::vector<TSessionEvent>{TSessionEvent::seSuspend, TSessionEvent::seLock, TSessionEvent::seUnlock,
                                          TSessionEvent::seDisconnect, TSessionEvent::seLogoff}));

    // After unregistering, a lock must leave the count at five; the pump runs its full 300 ms to
    // give a late event its chance.
    monitor->UnregisterSessionNotification();
    Signal(SessionPath, session, "Lock");
    test::PumpUntil([] { return false; }, 300);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(SessionMonitor, ScreenSaverLocks) {
    // With neither service on the bus registration fails, and that failure must not keep the same
    // monitor from registering once the screen saver appears.
    ASSERT_FALSE(monitor->RegisterSessionNotification([&](TSessionEvent e) { events.push_back(e); }))
        << "nothing to listen to yet";
    ASSERT_TRUE(services.registerService("org.freedesktop.ScreenSaver"));
    ASSERT_TRUE(monitor->RegisterSessionNotification([&](TSessionEvent e) { events.push_back(e); }));
    Signal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {true});
    Signal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(events, (std::vector<TSessionEvent>{TSessionEvent::seLock, TSessionEvent::seUnlock}));
}

}  // namespace
}  // namespace nv

#include "SessionMonitorTest.moc"
