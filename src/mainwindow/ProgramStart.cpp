#include "mainwindow/ProgramStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "gui/IconBitmaps.h"
#include "gui/MenuModule.h"
#include "gui/Storage.h"
#include "mainwindow/AutomationHost.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramLog.h"
#include "platform_desktop/AutomationServer.h"
#include "platform_desktop/SingleInstance.h"

namespace nv {

namespace {

// Termination requests (the end of the session, a kill) reach the event loop
// through a pipe, so that the program closes as it would by its window.
int g_SignalPipe[2] = {-1, -1};
std::atomic<bool> g_TerminateRequested{false};

void OnTerminateSignal(int) {
    g_TerminateRequested = true;
    if (g_SignalPipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = write(g_SignalPipe[1], &c, 1);
    }
}

void InstallTerminateHandlers() {
    if (g_SignalPipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_SignalPipe) != 0)
        g_SignalPipe[0] = g_SignalPipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = OnTerminateSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

// Every exception that reaches the event loop is shown, except the silent abort.
class TNorvaneApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            TfrmPassMain::AppExceptionHandler(e);
        } catch (...) {
            TfrmPassMain::AppExceptionHandler(Exception("Unknown error"));
        }
        return false;
    }
};

// The unit initialisations and their finalisations in reverse order.
class TUnits {
public:
    TUnits() {
        SetPictureDecoder(&FDecoder);
        InitializeMainWindowUnit();
    }
    ~TUnits() {
        FinalizeMainWindowUnit();
        SetPictureDecoder(nullptr);
    }

private:
    TQtPictureDecoder FDecoder;
};

}  // namespace

int RunNorvane(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ComServerStart = !args.empty() && args[0] == "-comserver";
    TProgramLog log;

    // A later start hands its command line over and ends; it needs no display.
    std::unique_ptr<ISingleInstance> instance = CreateSingleInstance();
    if (!AcquireOrHandOver(*instance, args)) return 0;

    InstallTerminateHandlers();
    if (!WaitStartDelay(StartDelayMs(args), [] { return g_TerminateRequested.load(); })) return 0;

    TUnits units;
    TNorvaneApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane 16"));
    // The main window decides itself when it is shown and when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    auto storage = std::make_unique<TdmStorage>();
    auto menus = std::make_unique<TdmMenus>();
    auto window = std::make_unique<TfrmPassMain>(args);
    QObject::connect(window.get(), &TfrmPassMain::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    TMainAutomationHost host;
    TnvApplication application(host, [] { return static_cast<uint32_t>(LaunchTickCount()); });
    std::unique_ptr<IAutomationServer> server = CreateAutomationServer(application);
    server->Start();  // without a session bus the program runs without the automation interface

    QPointer<TfrmPassMain> receiver = window.get();
    instance->Listen([receiver](const THandOverMessage& message) {
        if (receiver) receiver->HandOver(message);
    });

    std::unique_ptr<QSocketNotifier> terminate;
    if (g_SignalPipe[0] >= 0) {
        terminate = std::make_unique<QSocketNotifier>(g_SignalPipe[0], QSocketNotifier::Read);
        QObject::connect(terminate.get(), &QSocketNotifier::activated, [receiver] {
            char buf[16];
            while (read(g_SignalPipe[0], buf, sizeof buf) > 0) {
            }
            if (receiver) receiver->EndSession();
        });
    }
    if (g_TerminateRequested)
        QMetaObject::invokeMethod(window.get(), &TfrmPassMain::EndSession, Qt::QueuedConnection);
    // The desktop session asks before it ends: a refused close keeps the session.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [receiver](QSessionManager& manager) {
        LogProgramEvent(QStringLiteral("end-session"));
        if (receiver && !receiver->WMQueryEndSession()) manager.cancel();
    });

    const int code = app.exec();

    terminate.reset();
    server->Stop();
    // Destroying the window writes the settings; only then may a new instance start.
    window.reset();
    menus.reset();
    storage.reset();
    instance->Release();
    return code;
}

}  // namespace nv
