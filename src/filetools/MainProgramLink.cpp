/*
 * Passes requests to the main program as blocking method calls on the session bus, and starts the
 * on-screen keyboard as a child process. The three automation requests share one helper that
 * returns the reply's values or throws EMainProgramCall. Callers get the link through an accessor,
 * which prefers an installed replacement over the built-in bus link.
 */
#include "filetools/MainProgramLink.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QProcess>

#include "gui/QtText.h"
#include "platform_desktop/AutomationServer.h"

namespace nv {

namespace {

// Calls wait for the user of the main program (its store and choice prompts).
constexpr int kCallTimeoutMs = 24 * 3600 * 1000;

class TBusLink : public IMainProgramLink {
public:
    // Only asks whether the name is registered, which does not start the main program.
    bool Running() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() && bus.interface() &&
               bus.interface()->isServiceRegistered(QLatin1String(AutomationServiceName)).value();
    }
    int UnlockWindow(uint32_t window) override {
        return Call("UnlockWindow", {static_cast<int>(window)}).value(0).toInt();
    }
    int StorePassword(uint32_t window, const std::string& files, const std::string& password) override {
        return Call("StorePassword", {window, Q(files), Q(password)}).value(0).toInt();
    }
    int GetPassword(uint32_t window, const std::string& files, std::string& password) override {
        // The empty third argument holds the password's place; the reply carries the result first
        // and the password second. The caller's string is overwritten whatever the result is.
        const QList<QVariant> answer = Call("GetPassword", {window, Q(files), QString()});
        password = answer.value(1).toString().toStdString();
        return answer.value(0).toInt();
    }

private:
    // Blocks the calling thread until the reply, an error or the timeout.
    QList<QVariant> Call(const char* method, const QList<QVariant>& args) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) throw EMainProgramCall("No session bus.");
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(AutomationServiceName),
                                                        QLatin1String(AutomationObjectPath),
                                                        QLatin1String(AutomationInterface), QLatin1String(method));
        m.setArguments(args);
        // Lets the bus start the main program when nobody holds the name yet.
        m.setAutoStartService(true);
        const QDBusMessage reply = bus.call(m, QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) throw EMainProgramCall(reply.errorMessage().toStdString());
        return reply.arguments();
    }
};

TBusLink g_BusLink;
IMainProgramLink* g_Link = nullptr;

}  // namespace

IMainProgramLink& MainProgramLink() {
    return g_Link ? *g_Link : g_BusLink;
}

void SetMainProgramLink(IMainProgramLink* link) {
    // Only the pointer is kept, so the link must outlive its use here.
    g_Link = link;
}

bool StartVirtualKeyboard(QProcess& process, const QString& programFolder, int x, int y) {
    const QString program = programFolder + QLatin1String("/nvVirtKbd");
    // Also false for a missing file, so no start is tried then.
    if (!QFileInfo(program).isExecutable()) return false;
    // For x 120 and y 340 the argument is "120:340".
    process.start(program, {QStringLiteral("%1:%2").arg(x).arg(y)});
    // Waits at most three seconds. The keyboard then belongs to the caller's QProcess, whose
    // destruction ends it.
    return process.waitForStarted(3000);
}

}  // namespace nv
