/*
 * Puts the application's automation calls on the session bus. The server object registers the path
 * and the bus name, after which Qt delivers incoming calls to the slots of TDBusApplicationObject.
 * Those slots convert between Qt and standard strings and run the application method through
 * Guarded, which checks the user, watches the connection and turns exceptions into error replies.
 * UnlockWindow is the exception in timing: a call without an immediate answer is queued and
 * answered by a timer.
 */
#include "platform_desktop/linux/DBusAutomationServer.h"

#include <errno.h>
#include <limits.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QVariant>
#include <exception>

#include "base/Log.h"
#include "platform_desktop/linux/UnixSingleInstance.h"

namespace nv {

namespace {
std::string Utf8(const QString& s) {
    return s.toStdString();
}
}  // namespace

// A caller that is not dumpable (the programs of this system switch core
// files off) hides its program file from other processes of the same user:
// only root reads it. Such a caller stays unknown and is named to the user.
std::string ProcessExecutable(uint32_t pid) {
    if (pid == 0) return {};
    char buf[PATH_MAX];
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = readlink(link.c_str(), buf, sizeof buf);
    // Only the EACCES case is logged; other failures give the same empty result silently.
    if (n < 0 && errno == EACCES)
        nvInfo(lcPlatform) << "automation: the program file of process " << pid << " is hidden (not dumpable)";
    // readlink adds no terminator and cuts a long target silently, so a result that fills the
    // whole buffer may be truncated and is rejected.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return {};
    return std::string(buf, static_cast<size_t>(n));
}

// Outside a bus call this returns a default caller. For a bus call the fields are filled as far as
// the daemon answers, so a result may carry a connection name without a process or a program file.
TAutomationCaller TDBusApplicationObject::Caller() {
    if (!calledFromDBus()) return {};
    TAutomationCaller caller;
    caller.InProcess = false;
    caller.Connection = Utf8(message().service());
    QDBusConnectionInterface* bus = connection().interface();
    QDBusReply<uint> pid = bus ? bus->servicePid(message().service()) : QDBusReply<uint>();
    if (!pid.isValid()) return caller;  // an unknown program
    caller.Pid = pid.value();
    // A process that ended meanwhile leaves no file to read, and stays unknown.
    caller.Executable = ProcessExecutable(caller.Pid);
    return caller;
}

// Allowances last as long as the caller's connection; unique bus names are
// never given out twice, so a later caller cannot inherit one.
void TDBusApplicationObject::WatchCaller() {
    if (!calledFromDBus()) return;
    const QString name = message().service();
    if (!FCallers) {
        FCallers = new QDBusServiceWatcher(QString(), connection(), QDBusServiceWatcher::WatchForUnregistration, this);
        // One watcher serves all callers. Dropping the name once it is gone keeps the watch list
        // from growing with each program that ever called.
        connect(FCallers, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& gone) {
            FApplication.ForgetConnection(Utf8(gone));
            FCallers->removeWatchedService(gone);
        });
    }
    if (!FCallers->watchedServices().contains(name)) FCallers->addWatchedService(name);
}

// Calls made directly in this process pass. For bus calls, a uid the daemon cannot supply is
// refused just like a foreign one.
bool TDBusApplicationObject::CallerAllowed() {
    if (!calledFromDBus()) return true;
    QDBusConnectionInterface* bus = connection().interface();
    QDBusReply<uint> uid = bus ? bus->serviceUid(message().service()) : QDBusReply<uint>();
    if (uid.isValid() && uid.value() == geteuid()) return true;
    sendErrorReply(QDBusError::AccessDenied, "Only the user running the program may call it.");
    return false;
}

// An exception that escapes the method becomes an error reply, as an
// automation call would return E_UNEXPECTED with the exception's message.
template <class F>
int TDBusApplicationObject::Guarded(F&& call) {
    // The refusal has already been sent as an error reply, so this value is not what the caller
    // receives.
    if (!CallerAllowed()) return 0;
    // Watching starts before the call runs, so an allowance granted during the call is already
    // tied to the connection's end.
    WatchCaller();
    try {
        // The scope object lives until the call returns or throws, so the application has the
        // caller's identity for the length of this call.
        TnvApplication::TCallerScope caller(FApplication, Caller());
        return call();
    } catch (const std::exception& e) {
        LogCurrentException(lcPlatform, "automation call " + message().member().toStdString());
        sendErrorReply("com.orlimet.Norvane16.Error.Unexpected", QString::fromUtf8(e.what()));
    } catch (...) {
        LogCurrentException(lcPlatform, "automation call " + message().member().toStdString());
        sendErrorReply("com.orlimet.Norvane16.Error.Unexpected", "Unexpected error.");
    }
    return E_UNEXPECTED;
}

int TDBusApplicationObject::BeforePostForm(uint hWndParent, const QString& URL, const QString& Title,
                                           const QString& pWebForm) {
    return Guarded([&] { return FApplication.BeforePostForm(hWndParent, Utf8(URL), Utf8(Title), Utf8(pWebForm)); });
}

int TDBusApplicationObject::AfterLoadForm(uint hWndParent, const QString& URL, const QString& pWebForm,
                                          QString& pWebFormOut) {
    // Set before the guard, so that a refused or failing call leaves the caller's own text in the
    // out value.
    pWebFormOut = pWebForm;
    return Guarded([&] {
        std::string form = Utf8(pWebForm);
        HRESULT r = FApplication.AfterLoadForm(hWndParent, Utf8(URL), form);
        pWebFormOut = QString::fromStdString(form);
        return r;
    });
}

TDBusApplicationObject::TDBusApplicationObject(TnvApplication& application) : FApplication(application) {
    // The timer is only configured here. It starts when a call has to wait and stops again once
    // the queue is empty.
    FUnlockTimer.setInterval(50);
    connect(&FUnlockTimer, &QTimer::timeout, this, &TDBusApplicationObject::AnswerUnlocks);
}

int TDBusApplicationObject::UnlockWindow(int hWndParent) {
    // A direct call in this process has no reply to postpone, so it takes the application's own
    // UnlockWindow instead of the queue.
    if (!calledFromDBus()) return Guarded([&] { return FApplication.UnlockWindow(hWndParent); });
    return Guarded([&] {
        HRESULT now = S_FALSE;
        if (FApplication.UnlockWindowNow(now)) return now;
        // Answered later from the event loop, so that no caller holds up another.
        setDelayedReply(true);
        // Qt's call context is valid only while the slot runs, so the message and connection are
        // copied for the later reply. The S_FALSE returned below is not sent, because the reply is
        // marked as delayed.
        FPendingUnlocks.push_back({message(), connection(), TickCount32()});
        FUnlockTimer.start();
        return S_FALSE;
    });
}

void TDBusApplicationObject::AnswerUnlocks() {
    const uint32_t now = TickCount32();
    // The predicate does the answering: true means the reply went out and the entry can go, false
    // keeps it for the next tick.
    std::erase_if(FPendingUnlocks, [&](TPendingUnlock& p) {
        HRESULT result = S_FALSE;
        bool known = false;
        try {
            known = FApplication.UnlockWindowNow(result);
        } catch (...) {
            LogCurrentException(lcPlatform, "UnlockWindow");
            // Catching here keeps one failure from leaving the caller unanswered; it gets E_FAIL
            // as a final result.
            result = E_FAIL;
            known = true;
        }
        // Unsigned subtraction survives the counter wrapping: from 0xFFFFFFF0 to 0x10 it gives 32.
        // A call past the limit is answered with S_FALSE.
        if (!known && now - p.Start <= TnvApplication::UnlockWaitMs) return false;
        p.Bus.send(p.Call.createReply(QVariant(static_cast<int>(known ? result : S_FALSE))));
        return true;
    });
    if (FPendingUnlocks.empty()) FUnlockTimer.stop();
}

int TDBusApplicationObject::QueryURL(uint hWndParent, const QString& URL, uint nItems, const QString& sItems,
                                     uint& nItemsOut, QString& sItemsOut) {
    // As in AfterLoadForm, the out values start as copies of the input and change only when the
    // application call returns.
    nItemsOut = nItems;
    sItemsOut = sItems;
    return Guarded([&] {
        uint32_t n = nItems;
        std::string items = Utf8(sItems);
        HRESULT r = FApplication.QueryURL(hWndParent, Utf8(URL), n, items);
        nItemsOut = n;
        sItemsOut = QString::fromStdString(items);
        return r;
    });
}

int TDBusApplicationObject::StorePassword(uint hWndParent, const QString& lpFiles, const QString& lpPassword) {
    return Guarded([&] { return FApplication.StorePassword(hWndParent, Utf8(lpFiles), Utf8(lpPassword)); });
}

int TDBusApplicationObject::GetPassword(uint hWndParent, const QString& lpFileNames, const QString& lpPassword,
                                        QString& lpPasswordOut) {
    lpPasswordOut = lpPassword;
    return Guarded([&] {
        std::string password = Utf8(lpPassword);
        HRESULT r = FApplication.GetPassword(hWndParent, Utf8(lpFileNames), password);
        lpPasswordOut = QString::fromStdString(password);
        return r;
    });
}

void TDBusApplicationObject::CheckURL(const QString& URL, const QString& UserName) {
    Guarded([&] {
        // The application fills this text, but the bus method has no out value, so it is dropped
        // here.
        std::string data;
        FApplication.CheckURL(Utf8(URL), Utf8(UserName), data);
        return S_OK;
    });
}

TDBusAutomationServer::TDBusAutomationServer(TnvApplication& application, QDBusConnection bus)
    : FObject(application), FBus(std::move(bus)) {}

// Stopping first takes the object off the bus before the member FObject is destroyed.
TDBusAutomationServer::~TDBusAutomationServer() {
    Stop();
}

// Calling it again after a success changes nothing and returns true. After a failure nothing stays
// registered, so a later call can try afresh.
bool TDBusAutomationServer::Start() {
    if (FStarted) return true;
    if (!FBus.isConnected()) return false;
    // The object goes up before the name, so a client that sees the name appear can already reach
    // the object. Stop goes the other way round.
    if (!FBus.registerObject(AutomationObjectPath, &FObject, QDBusConnection::ExportAllSlots)) return false;
    if (!FBus.registerService(AutomationServiceName)) {
        FBus.unregisterObject(AutomationObjectPath);
        nvWarning(lcPlatform) << "another process holds the bus name " << AutomationServiceName
                              << "; the program runs without the automation interface";
        return false;
    }
    FStarted = true;
    return true;
}

void TDBusAutomationServer::Stop() {
    if (!FStarted) return;
    FBus.unregisterService(AutomationServiceName);
    FBus.unregisterObject(AutomationObjectPath);
    FStarted = false;
}

// Nothing is registered on the bus until Start is called.
std::unique_ptr<IAutomationServer> CreateAutomationServer(TnvApplication& application) {
    return std::make_unique<TDBusAutomationServer>(application, QDBusConnection::sessionBus());
}

}  // namespace nv
