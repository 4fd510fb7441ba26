// The real program locks its open database when logind on the bus says the
// session was locked or the computer goes to sleep. The private test bus
// stands in for the system bus, and a stand-in logind answers on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QThread>

#include "ProgramRun.h"

namespace nv::test {
namespace {

const char* const kSessionPath = "/org/freedesktop/login1/session/_7";

class TStandInLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(kSessionPath); }
};

class SessionLock : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        ASSERT_FALSE(bus.isEmpty()) << "run under dbus-run-session";
        SetEnv("DBUS_SYSTEM_BUS_ADDRESS", bus.toStdString());
        FServices = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in-logind"));
        ASSERT_TRUE(FServices.isConnected());
        // The stand-in answers on its own thread while the test waits for the program.
        FLogind.moveToThread(&FThread);
        FThread.start();
        ASSERT_TRUE(FServices.registerObject(QStringLiteral("/org/freedesktop/login1"), &FLogind,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(FServices.registerService(QStringLiteral("org.freedesktop.login1")));
    }
    void TearDown() override {
        ProgramRun::TearDown();
        FServices.unregisterService(QStringLiteral("org.freedesktop.login1"));
        FServices.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        QThread* home = QThread::currentThread();
        QMetaObject::invokeMethod(&FLogind, [&] { FLogind.moveToThread(home); }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-logind"));
    }
    // A database of the benchmark tool, opened at start through the prompt.
    std::string StartWithDatabase() {
        const std::string path = Dir / "locked.pswd";
        TChild tool({NV_BENCH_DB_EXE, "--make", "20", "--out", path, "--password", "bench secret"});
        EXPECT_EQ(tool.Wait(60000), 0) << tool.Output();
        const std::string secret = Dir / "prompt-password";
        WriteFileText(secret, "bench secret");
        chmod(secret.c_str(), 0600);
        SetEnv("NV_TEST_PROMPT_PASSWORD_FILE", secret);
        Start({path});
        EXPECT_TRUE(WaitForEvent("start-state window", 0, 60000));
        return path;
    }
    void Signal(const char* path, const char* interface, const char* name, const QVariantList& args = {}) {
        QDBusMessage s = QDBusMessage::createSignal(QLatin1String(path), QLatin1String(interface), QLatin1String(name));
        s.setArguments(args);
        FServices.send(s);
    }

    QThread FThread;
    TStandInLogind FLogind;
    QDBusConnection FServices{QString()};
};

TEST_F(SessionLock, SessionLockLocksTheOpenDatabase) {
    StartWithDatabase();
    const size_t before = Events().size();
    // Another session's lock is not ours.
    Signal("/org/freedesktop/login1/session/_99", "org.freedesktop.login1.Session", "Lock");
    QThread::msleep(300);  // what must not happen has no event to wait for: the program gets the time
    EXPECT_EQ(Events().size(), before);
    Signal(kSessionPath, "org.freedesktop.login1.Session", "Lock");
    ASSERT_TRUE(WaitForEvent("lock", before));
    EXPECT_EQ(Events()[before], "closed locked.pswd");
}

TEST_F(SessionLock, SleepLocksTheOpenDatabase) {
    StartWithDatabase();
    const size_t before = Events().size();
    Signal("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {false});  // waking up
    QThread::msleep(300);  // as above: time for an event that must not come
    EXPECT_EQ(Events().size(), before);
    Signal("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {true});
    ASSERT_TRUE(WaitForEvent("lock", before));
}

}  // namespace
}  // namespace nv::test

#include "SessionLockTest.moc"
