#include "mainwindow/ProgramStart.h"
#include "mainwindow/ProgramWiring.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "entries/EntryEditorServices.h"
#include "entries/OldPasswords.h"
#include "entries/SearchAndReplace.h"
#include "entries/SearchDuplicates.h"
#include "entries/SearchPass.h"
#include "exchange/ExportWizard.h"
#include "exchange/ImportWizard.h"
#include "gui/ApplicationContext.h"
#include "gui/MenuModule.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "locations/CreateInstall.h"
#include "locations/DatabaseManager.h"
#include "locations/PasswordPrompt.h"
#include "locations/ProgramAzureAccount.h"
#include "mainwindow/AutomationHost.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowOptions.h"
#include "mainwindow/MainWindowProductDialogs.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/ServerRequestCalls.h"
#include "mainwindow/TestSwitches.h"
#include "platform_desktop/AutomationServer.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/SingleInstance.h"
#include "server/ServerSession.h"
#include "server/Shares.h"
#include "virtualkeyboard/VirtualKeyboard.h"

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

}  // namespace

// The import and export wizards with what they need of the window.
static void InstallExchangeWizards(TfrmPassMain& window) {
    TToolDialogs& d = window.Tools().ToolDialogs;
    d.ImportWizard = [w = &window](TInfo2Items*& target) { return ShowImportWizard(w->DatabaseSession(), target); };
    d.ExportWizard = [w = &window](TInfo2Items& list) { ShowExportWizard(w->DatabaseSession(), list); };
    d.StartExport = [w = &window](const std::string& reason) { return AskServer(w->ServerRequests.StartExport, reason); };
    ImportWizardHooks().LastServerResponse = [w = &window] { return ServerAnswer(*w); };
    ImportWizardHooks().OpenDatabaseFile = [](const std::string& fileName) {
        TCurFile file;
        file.DisplayFileName = fileName;
        file.LocalFileName = fileName;
        // Opening another database from here would pull the import's target away.
        return ShowPasswordFilePrompt(file, false);
    };
    // The list sorts its own rows: its order is the one shown, entries under
    // the rows of a grouping included.
    ExportWizardHooks().CurrentViewEntries = [w = &window] {
        TEntryListModel* model = w->Views().EntryModel();
        return model ? model->Entries() : std::vector<TInfo2Item*>{};
    };
}

void InstallProgramHooks(TfrmPassMain& window) {
    InstallEmbeddedVirtualKeyboard();
    window.InstallDatabaseDialogs();
    InstallProductDialogs(window);
    window.Browser().InstallBrowserPrompts();
    window.ServerLink().InstallServerRequests();
    InstallOptionsDialogs(window);
    InstallTopBar(window);
    window.InstallDatabaseManager();
    InstallProgramAzureAccount();
    window.QuickSearch().SetSearchDialog([w = &window](TInfo2Items& items) { return ShowSearchDialog(*w->WorkingFile(), items); });
    window.Tools().ToolDialogs.CleanUpPasswords = [](TSession& session, int mode) {
        return ShowCleanUpPasswords(session, mode == 1);
    };
    window.Tools().ToolDialogs.DuplicateSearch = ShowDuplicateSearch;
    window.Tools().ToolDialogs.SearchAndReplace = ShowSearchAndReplace;
    window.Tools().ToolDialogs.InstallOnRemovableDrive = ShowInstallOnRemovableDrive;
    InstallExchangeWizards(window);
    window.EntryCommands().EntryDialogs.ShowSharedEntries = ShowSharedEntries;
    // The dialogs' copy commands go through the window's copy with its rules.
    EntryEditorDialogs().CopyItemFieldToClipboard = [w = &window](TInfo2Item& item, int kind, const QString& text) {
        std::string value = text.toStdString();
        w->ClipboardCopier().CopyItemFieldToClipboard(kind == TfrmPassMain::kCopyText ? nullptr : &item, kind, value);
    };
}

void ReleaseProgramHooks() {
    EntryEditorDialogs().CopyItemFieldToClipboard = nullptr;
    ImportWizardHooks() = {};
    ExportWizardHooks().CurrentViewEntries = nullptr;
    ReleaseDatabaseManagerForm();
    ReleaseProgramAzureAccount();
}

int RunNorvane(int argc, char** argv) {
    std::error_code error;
    const std::vector<std::string> args =
        StartArguments(std::vector<std::string>(argv + 1, argv + argc), std::filesystem::current_path(error).string());
    // The log first; the rest of the context once this start is the program's instance.
    TApplicationContext context;

    // A later start hands its command line over and ends; it needs no display.
    std::unique_ptr<ISingleInstance> instance = CreateSingleInstance();
    if (!AcquireOrHandOver(*instance, args)) return 0;

    InstallTerminateHandlers();
    // Starts during the delay are answered and kept until the window can take them.
    instance->ListenEarly();
    if (!WaitStartDelay(
            StartDelayMs(args), [] { return g_TerminateRequested.load(); },
            [&instance](int ms) { instance->ServeEarly(ms); }))
        return 0;

    context.Open();
    // No graphics context at start: the widgets paint without one, and the web
    // views make the shared one the first time they show (CreateBrowserView).
    TNorvaneApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvane"));
    SetApplicationTitle(QStringLiteral("Norvane 16"));
    // The main window decides itself when it is shown and when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    // The test variant of the program steers it from here; the shipped program has no test start.
    RunProgramTestStart(app);

    context.CreateStorage();
    auto menus = std::make_unique<TdmMenus>();
    auto window = std::make_unique<TfrmPassMain>(args);
    InstallProgramHooks(*window);
    QObject::connect(window.get(), &TfrmPassMain::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Every hook the commands need is in place now: a missing one ends a debug
    // or test build here, by name; a release build logs it and disables the
    // commands that need it.
    CheckWiring(ProgramWiring(*window), &window->Commands());

    TMainAutomationHost host(window->DatabaseSession(), window.get());
    TnvApplication application(host, [] { return static_cast<uint32_t>(LaunchTickCount()); });
    std::unique_ptr<IAutomationServer> server = CreateAutomationServer(application);
    // Without a session bus the program runs without the automation interface; with
    // one whose name another process holds, the user is told once.
    if (!server->Start() && QDBusConnection::sessionBus().isConnected()) window->StartPrompts().NotifyAutomationUnavailable();

    QPointer<TfrmPassMain> receiver = window.get();
    if (!instance->Listen([receiver](const THandOverMessage& message) {
            if (receiver) receiver->HandOvers().HandOver(message);
        }))
        nvWarning(lcPlatform) << "later starts cannot hand their command line to this instance";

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
    if (g_TerminateRequested) QMetaObject::invokeMethod(window.get(), &TfrmPassMain::EndSession, Qt::QueuedConnection);
    // The desktop session asks before it ends: a refused close keeps the session.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [receiver](QSessionManager& manager) {
        LogProgramEvent(QStringLiteral("end-session"));
        if (receiver && !receiver->WMQueryEndSession()) manager.cancel();
    });

    const int code = app.exec();

    terminate.reset();
    server->Stop();
    ReleaseProgramHooks();
    // Destroying the window writes the settings; only then may a new instance start.
    window.reset();
    // The server session's connection and timers end while the application object still exists.
    ReleaseProgramServerSession();
    menus.reset();
    context.ReleaseStorage();
    instance->Release();
    return code;
}

}  // namespace nv
