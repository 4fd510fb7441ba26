// The automation interface of the real program on a private session bus: a
// call to the service name makes the bus start the program with
// "-comserver", and the calls reach it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>

#include <chrono>
#include <thread>

#include "ProgramRun.h"
#include "database/crypto/StringCrypt.h"
#include "platform_desktop/AutomationServer.h"

namespace nv::test {
namespace {

using Clock = std::chrono::steady_clock;

// Qt D-Bus needs an application object, so one is made before the first test and deleted after the
// last, not once per test.
class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // both are static and outlast this method.
        static int argc = 1;
        static char name[] = "nv_tests_mainwindow_dbus";
        static char* argv[] = {name, nullptr};
        FApp = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete FApp; }

private:
    QCoreApplication* FApp = nullptr;
};
// Runs during static initialisation, before the tests start. googletest owns the environment from
// here on, so nothing here deletes it.
const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

class ComServer : public ProgramRun {
protected:
    // The base class goes first: it sets most of the variables that are read below and handed to
    // the bus.
    void SetUp() override {
        ProgramRun::SetUp();
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected()) << "run under dbus-run-session";
        // What the bus hands to the programs it starts: this test's private world.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        // Travels as a string-to-string dictionary, which QtDBus can only write once the map type
        // is registered. A variable that is not set goes over as an empty string.
        QMap<QString, QString> env;
        for (const char* name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                 "XDG_DATA_DIRS", "QT_QPA_PLATFORM", "NV_TEST_EVENT_LOG", "DBUS_SESSION_BUS_ADDRESS"})
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        update << QVariant::fromValue(env);
        // Waits for the bus to confirm, so the first call of a test already starts the program in
        // the new environment.
        ASSERT_EQ(bus.call(update).type(), QDBusMessage::ReplyMessage);
    }
    void TearDown() override {
        // The program started by the bus ends as at the end of a session, and gives its instance up.
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        // The program is the bus's child and not in the base class's list, so its process id has
        // to come from the bus. Without an owner of the name the reply is invalid and there is
        // nothing to end.
        QDBusReply<uint> pid = bus->servicePid(QString::fromLatin1(AutomationServiceName));
        if (pid.isValid()) {
            kill(static_cast<pid_t>(pid.value()), SIGTERM);
            const std::string socket = Dir / "run/norvane16/instance.sock";
            const auto end = Clock::now() + std::chrono::milliseconds(kWaitMs);
            struct stat st {};
            // Waits for both the name and the socket to go. With the name still held, the next
            // test's first call would reach this old program instead of starting a new one.
            while ((bus->isServiceRegistered(QString::fromLatin1(AutomationServiceName)) ||
                    stat(socket.c_str(), &st) == 0) &&
                   Clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The loop also ends on time-out without a word; these two checks tell which of the
            // two was left behind.
            EXPECT_FALSE(bus->isServiceRegistered(QString::fromLatin1(AutomationServiceName)).value());
            EXPECT_NE(stat(socket.c_str(), &st), 0);
        }
        ProgramRun::TearDown();
    }
    // Sends to the service name, which lets the bus start the program if nobody holds it; hence
    // the long limit of 60 s. A failure comes back as an error message, so callers check the type
    // or the arguments.
    static QDBusMessage Call(const char* method, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(QString::fromLatin1(AutomationServiceName),
                                                        QString::fromLatin1(AutomationObjectPath),
                                                        QString::fromLatin1(AutomationInterface), method);
        m.setArguments(args);
        return QDBusConnection::sessionBus().call(m, QDBus::Block, 60000);
    }
};

TEST_F(ComServer, CallsStartTheProgramAndReachIt) {
    // The suffix matters: 0u travels as an unsigned integer, a plain 0 as a signed one.
    QDBusMessage r = Call("QueryURL", {0u, "https://example.com/", 0u, "items"});
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments(), (QVariantList{S_OK, 0u, "items"}));  // no database open
    // Started for the automation interface: locked, and with no database to keep, only hidden.
    ASSERT_TRUE(WaitForEvent("hide"));
    // Compares the whole log, so an additional event up to this point fails the test too.
    EXPECT_EQ(Events(), (std::vector<std::string>{"deferred-start", "hide"}));

    // The program already runs, so its start-up does not count towards the 900 ms that the refused
    // unlock must last at least.
    const auto start = Clock::now();
    r = Call("UnlockWindow", {0});
    EXPECT_EQ(r.arguments(), QVariantList{S_FALSE});
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));

    r = Call("GetPassword", {0u, "/data/report.pwde", ""});
    EXPECT_EQ(r.arguments(), (QVariantList{S_FALSE, ""}));
    r = Call("StorePassword", {0u, "/data/report.pwde", QString::fromStdString(EncryptString("secret"))});
    EXPECT_EQ(r.arguments(), QVariantList{S_FALSE});
    r = Call("BeforePostForm",
             {0u, "https://example.com/", "Title", QString::fromStdString(EncryptString("<forms/>"))});
    EXPECT_EQ(r.arguments(), QVariantList{S_FALSE});
    // This method returns no values, so the reply's type is what shows that the call got through.
    r = Call("CheckURL", {"https://example.com/", "user"});
    EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(r.arguments().isEmpty());
}

TEST_F(ComServer, LockedProgramAnswersWithTheUnlockHint) {
    // Has to be written before the first call, because that call starts the program. With a last
    // file to open it comes up locked, and the same query yields S_FALSE instead of S_OK.
    WriteFileText(ConfigFile("norvane.cfg"), "[Directories]\nLastFile=/data/last.pswd\n");
    QDBusMessage r = Call("QueryURL", {0u, "https://example.com/", 0u, ""});
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments(), (QVariantList{S_FALSE, 0u, ""}));
    EXPECT_TRUE(WaitForEvent("lock"));
    EXPECT_TRUE(WaitForEvent("notification Norvane is running in locked state."));

    // Unlocked by a later start, it serves again.
    EXPECT_EQ(Run({"-unlock"}), 0);
    // The exit code above belongs to the second start. Waiting for the event keeps the next query
    // from arriving while the program is still locked.
    ASSERT_TRUE(WaitForEvent("unlock"));
    r = Call("QueryURL", {0u, "https://example.com/", 0u, ""});
    EXPECT_EQ(r.arguments(), (QVariantList{S_OK, 0u, ""}));
}

}  // namespace
}  // namespace nv::test
