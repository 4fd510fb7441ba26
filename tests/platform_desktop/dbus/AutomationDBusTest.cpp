// The automation object on a private session bus, called by clients on
// connections of their own, as the file tools and the add-on would call it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CaptureLog.h"
#include "TempFolder.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "platform_desktop/linux/DBusAutomationServer.h"
#include "support/FakeAutomationHost.h"
#include "support/TestSupport.h"

namespace nv {
namespace {

using test::TFakeAutomationHost;
using ::testing::HasSubstr;

// Builds a call to the automation object. The D-Bus signature follows from the variant types, so
// 0u travels as uint32 and 0 as int32; the wrong literal makes a call with another signature.
QDBusMessage Method(const char* name, const QVariantList& args) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(AutomationServiceName, AutomationObjectPath, AutomationInterface, name);
    m.setArguments(args);
    return m;
}

// Calls from another connection on a thread of its own while this thread
// keeps serving, as a client in another program would.
QDBusMessage CallFromClient(const QDBusMessage& call) {
    // connectToBus returns the existing connection when the name is already in use. A new number
    // for each call gives a new connection, which the server sees as a new caller.
    static std::atomic<int> serial{0};
    const QString name = QString("client-%1").arg(++serial);
    QDBusMessage reply;
    std::atomic<bool> done{false};
    std::thread client([&] {
        {
            // The inner block lets go of the connection object before disconnectFromBus drops the
            // name, so the connection really closes.
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            reply = bus.call(call, QDBus::Block, test::kWaitMs);
        }
        QDBusConnection::disconnectFromBus(name);
        done = true;
    });
    // The server answers on this thread, so joining at once would block the very reply the client
    // waits for. The limit is twice the client's own timeout, so the call gives up first and join
    // then returns quickly. reply is read only after the join.
    test::PumpUntil([&] { return done.load(); }, 2 * test::kWaitMs);
    client.join();
    return reply;
}

// A fake host supplies the data and the user's answers, the application object works on it, and
// the server puts that on the bus. The members are declared in this order because each refers to
// the one before it, and destruction runs the other way. Tests change host between calls to set up
// the next answer.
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
    // Frees the bus name as well; the next test's Start would fail while this server still held
    // it.
    void TearDown() override { server.reset(); }
};

// Calls the methods one after another. Where there are values in the answer, the first is the
// result code and the others are the method's outputs.
TEST_F(DBusAutomation, MethodsAnswerWithTheirResultCodes) {
    host.AllowCallers = true;  // the user allows in the permission prompt
    host.MatchingURLs = {"https://example.com/"};
    QDBusMessage r = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, "items"}));
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    // One matching address gives the count 1, and the string that was passed in comes back
    // unchanged.
    EXPECT_EQ(r.arguments(), (QVariantList{0, 1u, "items"}));

    host.Settings = {false, false, false};
    r = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, ""}));
    // value(0) yields an invalid variant, read as 0, if the reply is empty. An error reply
    // therefore fails this comparison instead of reading past the end of the list.
    EXPECT_EQ(r.arguments().value(0).toInt(), E_NOTIMPL);
    host.Settings = {};

    host.Selected = "E1";
    r = CallFromClient(
        Method("AfterLoadForm", {9u, "https://example.com/", QString::fromStdString(EncryptString("<forms/>"))}));
    ASSERT_EQ(r.arguments().size(), 2);
    // S_FALSE comes with a filled form here, and it is also the code of a refusal. A caller learns
    // which it was from the form text and not from the code.
    EXPECT_EQ(r.arguments()[0].toInt(), S_FALSE);
    EXPECT_EQ(DecryptString(r.arguments()[1].toString().toStdString()), "<forms/>|filled by E1");

    // A field is its name, its type and its value. The value of the field with type password is
    // what must end up as the stored password.
    host.Forms = {{{"user", "text", "ann"}, {"pass", "password", "pw"}}};
    r = CallFromClient(Method("BeforePostForm", {9u, "https://example.com/login", "Example",
                                                 QString::fromStdString(EncryptString("<forms/>"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    EXPECT_EQ(host.StoredLogin.Password, "pw");

    // The password crosses the bus encrypted and must reach the host decrypted.
    r = CallFromClient(
        Method("StorePassword", {9u, "/home/ann/tax.pwde", QString::fromStdString(EncryptString("tax pw"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    EXPECT_EQ(host.StoredFiles.Password, "tax pw");

    // The lookup takes two steps: the file leads to the entry F1, and F1 to its password.
    host.EncryptedFileEntry = "F1";
    host.Passwords = {{"F1", "tax pw"}};
    r = CallFromClient(Method("GetPassword", {9u, "/home/ann/tax.pwde", ""}));
    ASSERT_EQ(r.arguments().size(), 2);
    EXPECT_EQ(r.arguments()[0].toInt(), S_OK);
    const std::string crossing = r.arguments()[1].toString().toStdString();
    EXPECT_EQ(crossing.find("tax pw"), std::string::npos);  // protected on the bus
    EXPECT_EQ(DecryptString(crossing), "tax pw");

    // One open modal dialog makes UnlockWindow answer 1, which is S_FALSE, although the fake's
    // database was not set to closed.
    host.Modal = 1;
    r = CallFromClient(Method("UnlockWindow", {0}));
    EXPECT_EQ(r.arguments(), (QVariantList{1}));
    host.Modal = 0;

    r = CallFromClient(Method("CheckURL", {"https://example.com/", "ann"}));
    EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage);
    // CheckURL has no result code: success is a reply without values, which the type check above
    // tells from an error.
    EXPECT_TRUE(r.arguments().isEmpty());
}

// What dbus-send printed for a reply: its int32 and string values in order.
std::vector<std::string> ReplyValues(const std::string& output) {
    std::vector<std::string> values;
    for (const std::string& line : SplitString(output, '\n')) {
        const size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) continue;
        if (line.compare(at, 6, "int32 ") == 0) values.push_back(line.substr(at + 6));
        // Cuts off the 8 characters up to the opening quote and the closing quote. For three
        // spaces and string "pw" the line has 14 characters and at is 3, so 14 - 3 - 9 = 2 are
        // kept. An empty string still counts as a value, with length 0. The size check keeps the
        // unsigned subtraction from wrapping when a line stops right after the opening quote.
        if (line.compare(at, 8, "string \"") == 0 && line.size() > at + 8)
            values.push_back(line.substr(at + 8, line.size() - at - 9));
    }
    return values;
}

// Before a password goes to a program on the bus the user is asked, with the
// program named, and a refusal gives it nothing.
TEST_F(DBusAutomation, OtherProgramGetsAPasswordOnlyWhenAllowed) {
    host.EncryptedFileEntry = "F1";
    host.Passwords = {{"F1", "tax pw"}};
    host.Selected = "E1";
    // Encrypted once and kept, because the refused case compares the answer with this exact
    // string.
    const std::string form = EncryptString("<forms/>");
    // Runs dbus-send as a separate program with arguments in its type:value notation. The pid goes
    // out through a reference so that the test can compare it with the caller the server reported.
    // The loop is pumped while the child runs, since this process has to answer it.
    const auto call = [](const char* method, std::vector<std::string> args, pid_t& pid) {
        std::vector<std::string> argv = {"dbus-send", "--session", "--print-reply", "--reply-timeout=" + std::to_string(test::kWaitMs),
                                         std::string("--dest=") + AutomationServiceName, AutomationObjectPath,
                                         std::string(AutomationInterface) + "." + method};
        argv.insert(argv.end(), args.begin(), args.end());
        test::TChild send(argv);
        pid = send.Pid();
        test::PumpUntil([&] { return send.Exited(); }, 2 * test::kWaitMs);
        send.Wait(100);
        return ReplyValues(send.Output());
    };
    const struct {
        const char* method;
        std::vector<std::string> args;
        std::string entry;
        std::string secret;  // what the answer carries when allowed
    } cases[] = {
        {"GetPassword", {"uint32:0", "string:/home/ann/tax.pwde", "string:"}, "F1", "tax pw"},
        {"AfterLoadForm", {"uint32:0", "string:https://example.com/", "string:" + form}, "E1", "<forms/>|filled by E1"},
    };
    for (const auto& c : cases) {
        for (const bool allow : {false, true}) {
            SCOPED_TRACE(std::string(c.method) + (allow ? " allowed" : " refused"));
            host.AllowCallers = allow;
            host.AskedCallers.clear();
            pid_t pid = 0;
            std::vector<std::string> args = c.args;
            args[1] += allow ? "allowed" : "refused";  // a new address: no repeat within a second
            const std::vector<std::string> reply = call(c.method, args, pid);
            ASSERT_EQ(reply.size(), 2u);
            // Exactly one question for a call, whether the answer is yes or no.
            ASSERT_EQ(host.AskedCallers.size(), 1u);
            const TAutomationCaller& asked = host.AskedCallers[0].first;
            EXPECT_FALSE(asked.InProcess);
            EXPECT_FALSE(asked.Connection.empty());
            // The server has to find out the caller itself: nothing in the arguments names the
            // process or its program file.
            EXPECT_EQ(asked.Pid, static_cast<uint32_t>(pid));
            EXPECT_EQ(asked.Executable, "/usr/bin/dbus-send");
            EXPECT_EQ(host.AskedCallers[0].second, c.entry);
            if (allow) {
                EXPECT_EQ(DecryptString(reply[1]), c.secret);
            } else {
                EXPECT_EQ(reply[0], "1");
                // substr(7) removes "string:". GetPassword then expects an empty string back, and
                // AfterLoadForm the encrypted form it sent.
                EXPECT_EQ(reply[1], c.args.back().substr(7));  // handed back as it came
            }
        }
    }
    // Even a connection of this very process is asked: only calls made
    // inside the program pass unasked.
    host.AskedCallers.clear();
    host.AllowCallers = false;
    QDBusMessage r = CallFromClient(Method("GetPassword", {0u, "/home/ann/tax.pwde", ""}));
    EXPECT_EQ(r.arguments().value(0).toInt(), S_FALSE);
    EXPECT_EQ(host.AskedCallers.size(), 1u);
}

// A child run of this test program with NV_TEST_AUTOMATION_CALL set makes
// that one call (with NV_TEST_AUTOMATION_ARG as its address or file) on the
// session bus, prints the reply's values a line each and ends: a caller whose
// program file is the program's own, as a library preloaded into it would be.
const int kChildCall = [] {
    const char* method = getenv("NV_TEST_AUTOMATION_CALL");
    if (!method) return 0;
    int argc = 1;
    char name[] = "caller";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString arg = QString::fromUtf8(getenv("NV_TEST_AUTOMATION_ARG"));
    // GetPassword takes an empty last string, the other method an encrypted form. The child
    // encrypts the form itself, so the parent compares the decrypted text later.
    const QVariantList args = std::string(method) == "GetPassword"
                                  ? QVariantList{0u, arg, QString()}
                                  : QVariantList{0u, arg, QString::fromStdString(EncryptString("<forms/>"))};
    const QDBusMessage r = QDBusConnection::sessionBus().call(Method(method, args), QDBus::Block, test::kWaitMs);
    for (const QVariant& v : r.arguments()) printf("%s\n", v.toString().toUtf8().constData());
    if (r.type() == QDBusMessage::ErrorMessage) printf("error %s\n", r.errorMessage().toUtf8().constData());
    // _exit does not flush stdio, so without this the parent could read nothing. It also skips
    // main and the static destructors, which keeps the child from running the tests.
    fflush(stdout);
    _exit(0);
}();

// The program file proves nothing: the program's own file, and a copy of it
// named as the file tools, get no secret unasked.
TEST_F(DBusAutomation, TheSystemsOwnProgramFilesGetNoExemption) {
    host.EncryptedFileEntry = "F1";
    host.Passwords = {{"F1", "tax pw"}};
    host.Selected = "E1";
    host.AllowCallers = false;
    const std::string self = ProcessExecutable(static_cast<uint32_t>(getpid()));
    ASSERT_FALSE(self.empty());
    TempFolder dir;
    const std::string copy = dir / "nvFileTools";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(self), QString::fromStdString(copy)));
    // The copy is started as a program below, so its owner needs the right to execute it.
    ASSERT_EQ(chmod(copy.c_str(), 0700), 0);
    int serial = 0;
    for (const std::string& program : {self, copy}) {
        for (const char* method : {"AfterLoadForm", "GetPassword"}) {
            SCOPED_TRACE(program + " " + method);
            host.AskedCallers.clear();
            // The counter moves only for AfterLoadForm: the program's own file asks for address 1
            // and the copy for address 2, while GetPassword uses the same file both times.
            const std::string arg = std::string(method) == "GetPassword"
                                        ? "/home/ann/tax.pwde"
                                        : "https://example.com/" + std::to_string(++serial);  // no repeat guard
            // The child inherits the environment when it is started. Both variables are removed
            // right afterwards, so that no child started later turns into a caller.
            setenv("NV_TEST_AUTOMATION_CALL", method, 1);
            setenv("NV_TEST_AUTOMATION_ARG", arg.c_str(), 1);
            test::TChild child({program});
            unsetenv("NV_TEST_AUTOMATION_CALL");
            unsetenv("NV_TEST_AUTOMATION_ARG");
            test::PumpUntil([&] { return child.Exited(); }, 2 * test::kWaitMs);
            ASSERT_EQ(child.Wait(100), 0) << child.Output();
            // A refused GetPassword prints "1" and an empty line, which the split turns into "1"
            // and "", so there are two values even though the second is empty.
            const std::vector<std::string> reply = SplitString(child.Output(), '\n');
            ASSERT_GE(reply.size(), 2u) << child.Output();
            EXPECT_EQ(reply[0], "1") << child.Output();
            ASSERT_EQ(host.AskedCallers.size(), 1u);
            EXPECT_EQ(host.AskedCallers[0].first.Executable, program);
            EXPECT_EQ(host.AskedCallers[0].first.Pid, static_cast<uint32_t>(child.Pid()));
            // Handed back as it came: the form unfilled, no password.
            EXPECT_EQ(std::string(method) == "GetPassword" ? reply[1] : DecryptString(reply[1]),
                      std::string(method) == "GetPassword" ? "" : "<forms/>");
        }
    }
    // No program belongs to process id 0, and the answer is empty rather than an error.
    EXPECT_EQ(ProcessExecutable(0), "");
}

// One connection allowed once is not asked again for that entry; a new
// connection of the same program is.
TEST_F(DBusAutomation, AnAllowanceLastsForTheConnection) {
    host.EncryptedFileEntry = "F1";
    host.Passwords = {{"F1", "tax pw"}};
    const QDBusMessage call = Method("GetPassword", {0u, "/home/ann/tax.pwde", ""});
    std::vector<int> results;
    std::atomic<bool> done{false};
    host.AllowCallers = true;
    // CallFromClient opens a connection for each call, so two calls on one connection need a
    // thread written out here. results is read after the join.
    std::thread client([&] {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "one-connection");
            for (int i = 0; i < 2; ++i)
                results.push_back(bus.call(call, QDBus::Block, test::kWaitMs).arguments().value(0).toInt());
        }
        QDBusConnection::disconnectFromBus("one-connection");
        done = true;
    });
    test::PumpUntil([&] { return done.load(); }, 2 * test::kWaitMs);
    client.join();
    EXPECT_EQ(results, (std::vector<int>{S_OK, S_OK}));
    // Two successful calls, one question: the second used the allowance given for the first.
    EXPECT_EQ(host.AskedCallers.size(), 1u);
    host.AskedCallers.clear();
    host.AllowCallers = false;
    // The host now refuses, and this call comes on a new connection. An allowance kept by program
    // or by entry alone would show up as S_OK.
    EXPECT_EQ(CallFromClient(call).arguments().value(0).toInt(), S_FALSE);
    EXPECT_EQ(host.AskedCallers.size(), 1u);
}

TEST_F(DBusAutomation, CallArrivingDuringAnotherGetsOne) {
    QDBusMessage nested;
    // Runs inside the server's handling of BeforePostForm, on the server's thread. CallFromClient
    // pumps the event loop from there, so the second call is delivered while the first is
    // unfinished.
    host.OnStore = [&](const TPostedForm&) {
        // The user is being asked; meanwhile another client knocks.
        nested = CallFromClient(Method("QueryURL", {0u, "https://example.com/", 0u, ""}));
        return S_OK;
    };
    host.Forms = {{{"user", "text", "ann"}}};
    QDBusMessage r = CallFromClient(
        Method("BeforePostForm", {0u, "https://example.com/", "", QString::fromStdString(EncryptString("<forms/>"))}));
    EXPECT_EQ(r.arguments(), (QVariantList{0}));
    // The inner call is turned away at once with S_FALSE rather than queued; the outer one still
    // ends with 0.
    EXPECT_EQ(nested.arguments().value(0).toInt(), S_FALSE);
}

// Waiting UnlockWindow calls neither spin nor hold up other callers: each is
// answered on its own, when a database opens or after the wait.
TEST_F(DBusAutomation, UnlockWindowCallsWaitWithoutHoldingUpOthers) {
    // With no database open the UnlockWindow calls have something to wait for.
    host.DbOpen = false;
    const QString name = QStringLiteral("unlock-client");
    std::vector<QDBusPendingCall> unlocks;
    std::atomic<bool> started{false}, done{false};
    QDBusMessage query;
    int64_t queryMs = -1;
    int unlockedFirst = -1;
    std::thread client([&] {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            // All 40 go out before the query on the same connection, and the bus keeps their
            // order. Served one after another at about a second each, they would hold the query up
            // for some 40 seconds.
            for (int i = 0; i < 40; ++i) unlocks.push_back(bus.asyncCall(Method("UnlockWindow", {0})));
            started = true;
            const auto start = std::chrono::steady_clock::now();
            query = bus.call(Method("QueryURL", {0u, "https://example.com/", 0u, ""}), QDBus::Block, test::kWaitMs);
            queryMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                          .count();
            // Counted as soon as the query is answered and before the wait for the others, so any
            // unlock finished by now came ahead of it.
            unlockedFirst = static_cast<int>(
                std::count_if(unlocks.begin(), unlocks.end(), [](const QDBusPendingCall& u) { return u.isFinished(); }));
            for (auto& u : unlocks) u.waitForFinished();
        }
        QDBusConnection::disconnectFromBus(name);
        done = true;
    });
    rusage before{}, after{};
    // Counts the processor time of the whole process, the client thread included, from here until
    // the calls are done.
    getrusage(RUSAGE_SELF, &before);
    test::PumpUntil([&] { return done.load(); }, 2 * test::kWaitMs);
    getrusage(RUSAGE_SELF, &after);
    client.join();
    EXPECT_EQ(query.type(), QDBusMessage::ReplyMessage);
    // The unlocks are answered after their wait at the earliest: the query comes first.
    EXPECT_EQ(unlockedFirst, 0) << "QueryURL waited behind the unlocks: " << queryMs << " ms";
    // The database stayed closed, so the wait ran out for all of them.
    for (auto& u : unlocks) EXPECT_EQ(QDBusMessage(u.reply()).arguments(), (QVariantList{S_FALSE}));
    // Widened to 64 bits before the multiplication, so the seconds cannot overflow.
    const auto us = [](const timeval& t) { return int64_t(t.tv_sec) * 1000000 + t.tv_usec; };
    // User and system time together. If user time goes from 100000 to 250000 and system time from
    // 50000 to 100000, the result is 200000 and passes. A loop that spun through the wait of about
    // a second would use more than 700000.
    EXPECT_LT(us(after.ru_utime) + us(after.ru_stime) - us(before.ru_utime) - us(before.ru_stime), 700000)
        << "microseconds of CPU while the calls waited about a second";

    // A database that opens meanwhile answers the waiting call at once.
    struct TCountingHost : TFakeAutomationHost {
        int OpenChecks = 0;
        bool DatabaseOpen() override {
            ++OpenChecks;
            return DbOpen;
        }
    } counting;
    counting.DbOpen = false;
    TnvApplication other(counting);
    // The old server has to give up the bus name before the new one can start.
    server.reset();
    server = std::make_unique<TDBusAutomationServer>(other, QDBusConnection::sessionBus());
    ASSERT_TRUE(server->Start());
    QDBusMessage opened;
    std::atomic<bool> answered{false};
    std::thread second([&] {
        // The inner function ends the life of the connection object before the name is
        // disconnected, as the braces do in the other client threads.
        opened = [] {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "unlock-2");
            QDBusMessage r = bus.call(Method("UnlockWindow", {0}), QDBus::Block, test::kWaitMs);
            return r;
        }();
        QDBusConnection::disconnectFromBus("unlock-2");
        answered = true;
    });
    EXPECT_TRUE(test::PumpUntil([&] { return counting.OpenChecks > 0; })) << "the call did not come";
    // Changed on the thread that also serves the calls, between two runs of the event loop; the
    // waiting call notices it once the loop is pumped again.
    counting.DbOpen = true;
    test::PumpUntil([&] { return answered.load(); }, 2 * test::kWaitMs);
    second.join();
    EXPECT_EQ(opened.arguments(), (QVariantList{S_OK}));
    // other and counting are local to this test and end before TearDown, so the server that refers
    // to them has to go first.
    server.reset();
}

// Another process holding the bus name leaves the program without the
// interface, and the log says so.
TEST_F(DBusAutomation, BusNameHeldByAnotherIsReported) {
    TnvApplication other{host};
    // A connection of its own makes this a different owner to the bus, although it lives in the
    // same process as the fixture's server.
    TDBusAutomationServer second(other, QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-owner"));
    // Set up before Start so that the warning is captured.
    CaptureLog log("nv.platform=warning");
    EXPECT_FALSE(second.Start());
    EXPECT_THAT(log.Text(), HasSubstr("another process holds the bus name"));
}

TEST_F(DBusAutomation, EscapingErrorBecomesAnErrorReply) {
    struct TThrowingHost : TFakeAutomationHost {
        // The exception starts in the host and passes through the application object. The server
        // has to catch it before it reaches the Qt event loop, and the caller gets its text as the
        // message of an error reply.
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

// Uses no fixture, because a server in this process would hold the name and the bus would have no
// reason to start the program.
TEST(DBusActivation, BusStartsTheProgramWithComServer) {
    test::EnsureApp(false);
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    ASSERT_FALSE(bus.interface()->isServiceRegistered(AutomationServiceName).value());
    // Calling a name without an owner makes the bus start the program registered for it. The
    // doubled timeout leaves room for that start. Blocking is fine here because another process
    // gives the answer.
    QDBusMessage r = bus.call(Method("QueryURL", {0u, "https://example.com/", 0u, ""}), QDBus::Block, 2 * test::kWaitMs);
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments(), (QVariantList{0, 1u, ""}));
    // The started program ends after its one query and gives the name back.
    EXPECT_TRUE(test::PumpUntil([&] { return !bus.interface()->isServiceRegistered(AutomationServiceName).value(); }));
}

TEST_F(DBusAutomation, CallerOfOtherUserIsRefused) {
    // Only on the bus that lets other users in (the OtherUser run).
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    host.MatchingURLs = {"https://example.com/"};
    // Runs the same query as a given user, with -1 for the user running the test. Both calls share
    // one command line, so a different outcome can only come from the user.
    auto query = [](int uid) {
        test::TChild send({"dbus-send", "--session", "--print-reply", std::string("--dest=") + AutomationServiceName,
                           AutomationObjectPath, std::string(AutomationInterface) + ".QueryURL", "uint32:0",
                           "string:https://example.com/", "uint32:0", "string:"},
                          uid);
        test::PumpUntil([&] { return send.Exited(); });
        send.Wait(100);
        return send.Output();
    };
    // Proves that the command works at all; without it the missing uint32 below could as well come
    // from a broken call.
    EXPECT_THAT(query(-1), HasSubstr("uint32 1"));  // this user is served
    std::string refused = query(65534);
    // The count in a successful QueryURL reply is printed as uint32, so its absence means that no
    // result was handed out.
    EXPECT_THAT(refused, ::testing::Not(HasSubstr("uint32")));
}

}  // namespace
}  // namespace nv
