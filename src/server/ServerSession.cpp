/*
 * Keeps one signed-in connection to the enterprise server for the program and joins the server
 * client to the options, the dialogs and the main window. The session owns the client, its request
 * and database layers and three timers: one polls for incoming data, one retries a lost
 * connection, one starts the daily refresh. Client callbacks drive it: a state change starts or
 * stops the poll, and a lost connection arms the retry timer. Texts from the client arrive in
 * English and are translated just before they are shown. A global pointer tells the rest of the
 * program which session is current, and a separate owner holds the session created on demand.
 */
#include "server/ServerSession.h"

#include <QApplication>
#include <QStringList>

#include "app/AppServices.h"
#include "app/DefaultSettings.h"
#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/MainWindowServices.h"
#include "gui/ProgressWindow.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform_desktop/MachineIdentity.h"
#include "server/ServerDialogs.h"
#include "server/ServerSyncDialog.h"
#include "server/core/ClientSyncRequests.h"
#include "server/core/ServerProtocol.h"

namespace nv {

namespace {

// The client's own texts arrive in English; they are looked up here by that text.
const TFormTexts kServerSessionTexts(
    "TServerPrompts",
    {
        {"IDS_2", "Unable to log in to Norvane Enterprise Server."},
        {"IDS_WindowsSignInFailed", "The Windows sign-in failed."},
        {"IDS_7", "Unexpected disconnection from server."},
        {"IDS_10", "Connection timeout."},
        {"IDS_11", "Operation aborted."},
        {"IDS_26", "Not connected to server."},
        {"IDS_27", "Object not found on server."},
        {"IDS_28", "Object was locked by different user. Please try again later."},
        {"IDS_29", "Access denied."},
        {"IDS_30", "The Server is not running."},
        {"IDS_31", "Object was corrupted."},
        {"IDS_32", "User already exists."},
        {"IDS_35", "This operation requires Administrator account."},
        {"IDS_36", "Internal server error."},
        {"IDS_37", "Registration error."},
        {"IDS_38", "The folder already exists."},
        {"IDS_39", "The folder is not empty."},
        {"IDS_ServerBusy", "The server is still answering another request. Please try again."},
        {"IDS_OfflineRefused", "This change cannot be made while the database is offline."},
        {"IDS_NoServerDatabase", "No server database is open."},
        {"IDS_33", "Password on the server has been successfully changed."},
        {"IDS_34", "Failed to change password on the server."},
        {"IDS_54", "Could not connect to the Enterprise Server."},
        {"IDS_55", "Error code: %d"},
        {"IDS_56",
         "Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the client and "
         "server should use the same SSL/TLS settings."},
        {"IDS_57", "Offline Mode"},
        {"IDS_102", "Error generating shared key:"},
        {"IDS_Close", "Close"},
        {"IDS_ServerDisconnect", "Disconnected from %s:%s"},
        {"IDS_Reconnecting", "Reconnecting to server. Attempt #%d"},
        {"IDS_Reconnected", "Reconnected to server."},
        {"IDS_NotReconnected", "Could not reconnect to server."},
        {"IDS_64", "Reconnect"},
    });

// The database folder as the settings name it, expanded.
std::string ExpandedDatabaseFolder() {
    // An empty setting falls back to the default folder, and both forms go through the same
    // expansion.
    std::string folder = Passwords.empty() ? DefaultDatabaseFolder : Passwords;
    return ExpandPathFromExe(folder);
}

int TodayNumber() {
    // The day as a whole number, the same int form in which the LastSyncDay hooks read and store
    // the last refresh.
    return static_cast<int>(Date());
}

// Each line that is one of the client's texts, in the active language.
QString Translated(const std::string& text) {
    // Works line by line because a message may join several known texts. A line must equal a table
    // entry exactly to be replaced; anything else, such as a server's own wording, passes through
    // unchanged.
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const std::string english = line.toStdString();
        for (const TTextDef& d : kServerSessionTexts.Texts())
            if (english == d.English) {
                line = kServerSessionTexts(d.Id);
                break;
            }
        // The number makes this line differ from every table entry, so it is matched by its prefix
        // of 12 characters: "Error code: 10060" yields 10060, which goes into the translated
        // pattern. A remainder that is no number becomes 0.
        if (line.startsWith(QLatin1String("Error code: ")))
            line = FormatText(kServerSessionTexts("IDS_55"), {line.mid(12).toInt()});
    }
    return lines.join(QLatin1Char('\n'));
}

// The current session, not owned here. It may be the program's own session below or another one
// handed to SetServerSession, and it is null when there is none.
TServerSession* g_Session = nullptr;
std::unique_ptr<TServerSession> g_ProgramSession;

// Warning 9 of the catalogue: "Disconnected from Norvane Enterprise Server.", switched off by the user.
bool DisconnectNoticeOff() {
    constexpr int kDisconnectWarning = 9;
    // Indexes start at 0, so entry 9 exists only when the count is at least 10; the count is
    // tested first for that reason. With a shorter catalogue the notice counts as switched on.
    return AppServices().WarningCount() > kDisconnectWarning && AppServices().WarningChecked(kDisconnectWarning);
}

// Answers from g_Session at the moment of each call, so one static object serves whichever session
// is current. Without a session it reports no connection and an empty host.
class TSessionState : public IDatabaseManager {
public:
    bool ServerConnected() const override { return g_Session && g_Session->Client().LoggedOn(); }
    std::string ServerHost() const override { return g_Session ? g_Session->Client().Host() : std::string(); }
};
TSessionState g_State;

}  // namespace

// ---------------------------------------------------------------- prompts

bool TServerPrompts::AskTwoFactorCode(const std::string& prompt, bool trustAllowed, std::string& code, bool& trust) {
    // The nv:: qualifier is needed: the member hides the namespace's routine of the same name, and
    // an unqualified call would call itself without end. The two methods below need it for the
    // same reason.
    return nv::AskTwoFactorCode(prompt, trustAllowed, code, trust);
}

bool TServerPrompts::AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code) {
    return nv::AskTwoFactorActivation(png, secret, code);
}

bool TServerPrompts::AskChangeServerPassword(std::string& oldPassword, std::string& newPassword) {
    return nv::AskChangeServerPassword(oldPassword, newPassword);
}

TCertificateAnswer TServerPrompts::AskCertificate(const TCertificateQuestion& question) {
    TCertificateInfo info;
    // Both a missing certificate check and one without a last result lead to a null info, so the
    // question can still be asked without certificate details.
    const bool have = Certificates && Certificates->LastVerified(info);
    return TaskDialogCertificate(question, have ? &info : nullptr);
}

void TServerPrompts::ShowWarning(const std::string& title, const std::string& text) {
    TTaskDialog dlg;
    dlg.Caption = ApplicationTitle();
    dlg.MainIcon = TTaskDialog::tdiWarning;
    dlg.Title = Translated(title);
    // The title's own text leads the message: it is not said twice.
    QString body = Translated(text);
    // Both strings are already translated, so the comparison holds in any language. Title "Access
    // denied." with text "Access denied.\nError code: 5" leaves only the error line; a text equal
    // to the title leaves an empty body.
    if (body.startsWith(dlg.Title)) body = body.mid(dlg.Title.size()).trimmed();
    dlg.Text = body;
    dlg.CommonButtons = TTaskDialog::tcbOk;
    dlg.Execute();
}

void TServerPrompts::ShowInformation(const std::string& text) {
    MessageDlg(Translated(text), QMessageBox::Information);
}

bool TServerPrompts::ShowConnectionFailure(const std::string& text, const std::string& details) {
    // A result value local to this dialog; it has to differ from mrClose, since the test after
    // Execute tells the two buttons apart by it.
    enum { mrOffline = 100 };
    TTaskDialog dlg;
    dlg.Caption = ApplicationTitle();
    dlg.MainIcon = TTaskDialog::tdiWarning;
    dlg.Title = kServerSessionTexts("IDS_54");
    dlg.Text = Translated(text);
    dlg.ExpandedText = Translated(details);
    dlg.Buttons.push_back({kServerSessionTexts("IDS_Close"), mrClose});
    dlg.Buttons.push_back({kServerSessionTexts("IDS_57"), mrOffline});
    dlg.DefaultButton = mrClose;
    dlg.Execute();
    const bool offline = dlg.ModalResult == mrOffline;
    // The switch is only ever set here, never cleared. A completed sign-in in LoginToPWDServer
    // clears the offline mode again.
    if (offline && OfflineSwitch) *OfflineSwitch = true;
    return offline;
}

void TServerPrompts::ProcessMessages() {
    // Handles pending events for at most 10 ms, so a waiting caller regains control soon. User
    // input and timers are included, which means slots of this session can run inside the wait.
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool TServerPrompts::Cancelled() const {
    return ProgressCancelled();
}

// ---------------------------------------------------------------- settings

TServerSettings ServerSettingsFromOptions() {
    TServerSettings s;
    // Only 0, 1 and 2 are accepted; any other stored value becomes 1. LoginToPWDServer applies the
    // same rule again.
    s.SignOnMode = SignOnMode >= 0 && SignOnMode <= 2 ? SignOnMode : 1;
    s.UseSSL = UseSSL;
    s.AllowPlainConnections = AdminAllowsPlainConnections();
    s.ServerIPV = ServerIPV;
    // Values below one second are replaced, not raised to the limit: 999 gives 10000 ms, while
    // 1000 stays 1000.
    s.ConnectTimeoutMs = ConnectTimeout < 1000 ? 10000 : ConnectTimeout;
    s.ReconnectAttempts = ReconnectAttempts;
    // The option is in seconds, the client wants milliseconds: 30 becomes 30000.
    s.ReconnectIntervalMs = ReconnectInterval * 1000;
    // The program's temporary folder when there is one, else the user's.
    const std::string temp = ConfigFolder.empty() ? std::string() : JoinPath(ConfigFolder, "Temp");
    if (!temp.empty() && DirectoryExists(temp)) s.TempFolder = temp;
    return s;
}

TWorkstation CurrentWorkstation() {
    TWorkstation w;
    w.MachineID = GetMachineID();
    w.SamUserName = GetSamUserName();
    const size_t slash = w.SamUserName.find('\\');
    w.ComputerName = slash == std::string::npos ? w.SamUserName : w.SamUserName.substr(0, slash);
    w.UserSidKey = GetUserSidKey();
    w.UserSid = GetCurrentUserSid();
    return w;
}

// ---------------------------------------------------------------- session

TServerSession::TServerSession(TServerSettings settings, TWorkstation workstation, const std::string& trustFile,
                               std::unique_ptr<IServerPrompts> prompts)
    : FTrustStore(trustFile), FCertificates(&FTrustStore), FPrompts(std::move(prompts)) {
    // Prompts passed in by the caller are used as they are. Only the default ones are wired to
    // this session's certificate check and to the global offline switch.
    if (!FPrompts) {
        auto own = std::make_unique<TServerPrompts>();
        own->Certificates = &FCertificates;
        own->OfflineSwitch = &OfflineMode;
        FPrompts = std::move(own);
    }
    // The client receives plain pointers to the prompts and the certificate check. The session
    // owns both, so they must live as long as the client does.
    FClient = std::make_unique<TServerClient>(std::move(settings), std::move(workstation), FPrompts.get(),
                                              &FCertificates);
    FClient->OnConnectionLost = [this] { ConnectionLost(); };
    // Copies the client's current SSL and IP version settings back into the options, so that the
    // options follow what the client ended up using.
    FClient->OnServerInfo = [this] {
        UseSSL = FClient->Settings().UseSSL;
        ServerIPV = FClient->Settings().ServerIPV;
    };
    // Every connect, sign-in and disconnect: the poll follows the connection, the window its state.
    FClient->OnStateChanged = [this] {
        // A sign-out ends the reconnection and the daily refresh with it.
        if (FClient->SignedOut() && FReconnectTimer) {
            // FReconnectTimer is created after FAutoSyncTimer, so the null test on it above covers
            // both timers.
            FReconnectTimer->stop();
            FAutoSyncTimer->stop();
            FAttempts = 0;
        }
        UpdatePolling();
        MainWindow().ServerStateChanged();
    };
    FRequests = std::make_unique<TServerRequests>(*FClient);
    FDatabases = std::make_unique<TServerDatabases>(*FClient, ExpandedDatabaseFolder());
    // Collected afresh on each call, so the key material follows the account signed in at that
    // time and not the one known at construction.
    FDatabases->KeyMaterial = [this] {
        TServerKeyMaterial m;
        m.Password = FClient->GetServerPassword();
        m.UserSid = FClient->Workstation().UserSid;
        m.AzureUserId = FClient->AzureUserId();
        m.AzureUserPrincipal = FClient->AzureUserPrincipal();
        return m;
    };
    FDatabases->LastSyncDay = [] { return static_cast<int>(AutoSyncServerFilesLastCheck); };
    FDatabases->SetLastSyncDay = [](int day) { AutoSyncServerFilesLastCheck = day; };
    FDatabases->OnStateChanged = [] { MainWindow().ServerStateChanged(); };
    // The daily refresh posts a copy's journal before it replaces the copy.
    FDatabases->PostSilently = [this](TPassFile& server, TOfflineRecorder& journal, const TCurFile& copy) {
        TClientSyncRequests requests(*FRequests);
        // Success needs both: the synchronisation returned 1 and the journal has nothing left to
        // post. Otherwise the copy would be replaced while changes still wait in it.
        return ShowServerSync(server, copy, journal, requests, true) == 1 && !journal.MustPostToServer();
    };
    // The server list's names: from the server data, else from the list of allowed files.
    ServerFileNames = [this] {
        std::vector<std::string> names;
        for (const TNVServerFile& f : FRequests->ServerData().ServerFiles) names.push_back(f.Name);
        if (!names.empty()) return names;
        for (const std::string& line : FRequests->AllowedFiles()) {
            // Takes the text before the first equals sign: "work=1" gives "work". Without the sign
            // the whole line is the name, and a line starting with it is skipped as empty.
            const std::string name = line.substr(0, line.find('='));
            if (!name.empty()) names.push_back(name);
        }
        return names;
    };
    FAutoSyncTimer = new QTimer(this);
    FAutoSyncTimer->setObjectName(QStringLiteral("TimerAutoSync"));
    // One run per start, five seconds after LoginToPWDServer arms it, so the refresh does not hold
    // up the sign-in itself.
    FAutoSyncTimer->setSingleShot(true);
    FAutoSyncTimer->setInterval(5000);
    connect(FAutoSyncTimer, &QTimer::timeout, this, &TServerSession::TimerAutoSyncTimer);
    FRequests->Reconnect = [this] { return FDatabases->ReconnectToServer(); };
    FPollTimer = new QTimer(this);
    FPollTimer->setObjectName(QStringLiteral("TimerPollNVServer"));
    // Reads at most about 20 times a second. The timer is not started here; UpdatePolling does
    // that once there is a connection or a pending change.
    FPollTimer->setInterval(50);
    connect(FPollTimer, &QTimer::timeout, this, &TServerSession::Poll);
    FReconnectTimer = new QTimer(this);
    FReconnectTimer->setObjectName(QStringLiteral("TimerReconnectNVServer"));
    FReconnectTimer->setSingleShot(true);
    connect(FReconnectTimer, &QTimer::timeout, this, &TServerSession::TimerReconnectNVServerTimer);
    // Held as a replaceable function; LoginToPWDServer tests it for null and then goes without a
    // dialog.
    ShowLoginDialog = [](TServerClient& client) { return ShowServerLoginDialog(client); };
}

TServerSession::~TServerSession() {
    // Withdraws the global pointer first, so nobody can reach a half-destroyed session through it.
    // A different current session is left in place.
    if (g_Session == this) SetServerSession(nullptr);
    // Otherwise the disconnect below could be taken for a lost connection and arm the retry timer.
    FClient->OnConnectionLost = nullptr;
    // The destructor's own disconnect must not reach the poll or the window: FRequests goes
    // first, and the program's session ends after the application object.
    FClient->OnStateChanged = nullptr;
    FRequests.reset();
    FClient->DisconnectFromServer();
}

void TServerSession::Poll() {
    FClient->ProcessIncoming();
    // Removals that waited for the dialogs to close.
    if (FRequests->PendingCount() > 0) FRequests->ApplyPending();
    // Stops the poll from within its own tick once the connection is gone and nothing is pending.
    UpdatePolling();
}

void TServerSession::UpdatePolling() {
    // Only while there is something to read or to apply.
    const bool needed = FClient->HasConnection() || FRequests->PendingCount() > 0;
    // The state is checked before starting because start() on a running QTimer begins its interval
    // anew; frequent calls could then keep the poll from ever firing.
    if (needed && !FPollTimer->isActive())
        FPollTimer->start();
    else if (!needed && FPollTimer->isActive())
        FPollTimer->stop();
}

// Tries a silent sign-in where the options allow it, then falls back to the dialog, even in silent
// mode. Returns true only when the client is still logged on at the end.
bool TServerSession::LoginToPWDServer(bool silentMode) {
    TServerClient& c = *FClient;
    // Set again at each sign-in, because the option may have changed since the session was built.
    c.Settings().SignOnMode = SignOnMode >= 0 && SignOnMode <= 2 ? SignOnMode : 1;
    bool ok = false;
    // The range test makes the later cast to uint16_t exact; 65536 would otherwise turn into port
    // 0.
    const bool haveServer = !ServerAddress.empty() && ServerPort > 0 && ServerPort <= 65535;
    if (silentMode && (SignOnMode == 0 || SignOnMode == 2) && haveServer) {
        ok = c.ConnectToServer(ServerAddress, static_cast<uint16_t>(ServerPort), ServerLogin, {}, {});
    } else if (silentMode && OfflineMode && haveServer && !c.GetServerLogin().empty()) {
        // Reuses the password the client still holds from an earlier sign-in. The local copy is
        // wiped whether or not the connection succeeded.
        std::string password = c.GetServerPassword();
        if (!password.empty())
            ok = c.ConnectToServer(ServerAddress, static_cast<uint16_t>(ServerPort), ServerLogin, password);
        WipeString(password);
    }
    if (!ok && ShowLoginDialog) ok = ShowLoginDialog(c) && c.LoggedOn();
    if (!ok) return false;
    // The server accepted the sign-in but demands a new password. If the change is not made, the
    // connection is closed and the sign-in counts as failed.
    if (c.LastServerError() == srPasswordChange && !c.ChangePassword()) {
        c.DisconnectFromServer();
        return false;
    }
    OfflineMode = false;
    FAttempts = 0;
    // A failed request is only logged; the user stays signed in.
    if (!c.RequestServerFiles()) nvWarning(lcServer) << "server databases not requested: " << c.LastServerResponse();
    FDatabases->SetDatabaseFolder(ExpandedDatabaseFolder());
    if (c.LoggedOn() && AutoSyncServerFiles) FAutoSyncTimer->start();
    return c.LoggedOn();
}

void TServerSession::ConnectionLost() {
    if (!DisconnectNoticeOff())
        MainWindow().ShowNotification(FormatText(kServerSessionTexts("IDS_ServerDisconnect"), {QString::fromStdString(FClient->Host()),
                                                                              QString::number(FClient->Port())}),
                                  nfInformation, -1, 5000);
    // Restarts the wait, so two losses in quick succession lead to one attempt, a full interval
    // after the later one.
    FReconnectTimer->stop();
    if (!ReconnectAuto) return;
    FReconnectTimer->start(ReconnectInterval * 1000);
}

void TServerSession::TimerReconnectNVServerTimer() {
    FReconnectTimer->stop();
    // The hook, when set, replaces the test on the request layer's own database.
    const bool databaseOpen = ServerDatabaseOpen ? ServerDatabaseOpen() : FRequests->Database().File != nullptr;
    const bool ending = QCoreApplication::closingDown() || (ShuttingDown && ShuttingDown());
    // Nothing to reconnect for, or no longer wanted. The counter is cleared so that the next loss
    // starts with a full set of attempts.
    if (ending || !databaseOpen || FClient->LoggedOn() || FClient->SignedOut()) {
        FAttempts = 0;
        return;
    }
    const bool notify = !DisconnectNoticeOff() && !(ManagerVisible && ManagerVisible());
    try {
        ++FAttempts;
        if (notify)
            MainWindow().ShowNotification(FormatText(kServerSessionTexts("IDS_Reconnecting"), {FAttempts}), nfInformation, 0,
                                          5000);
        // Never inside another request's wait or the daily refresh: that counts as a failed attempt.
        if (FDatabases->ReconnectToServer()) {
            if (notify) MainWindow().ShowNotification(kServerSessionTexts("IDS_Reconnected"), nfInformation, 0, 5000);
            FAttempts = 0;
            return;
        }
        // With a limit of 3, the first and second failures arm the timer again; the third reports
        // that reconnecting failed and ends the series.
        if (FAttempts < ReconnectAttempts) {
            FReconnectTimer->start(ReconnectInterval * 1000);
            return;
        }
        if (notify) MainWindow().ShowNotification(kServerSessionTexts("IDS_NotReconnected"), nfWarning, 0, 5000);
        FAttempts = 0;
    } catch (const std::exception&) {
        // The exception must not leave the slot, since Qt's event loop does not support that. It
        // also ends the series: the timer is not armed again.
        LogCurrentException(lcGui, "reconnection failed");
        FAttempts = 0;
    }
}

void TServerSession::StartReconnection() {
    // While AutoReconnecting() holds, the attempt is put off by one interval; otherwise it runs at
    // once, inside this call. Neither path looks at ReconnectAuto, as the user asked for it.
    if (FDatabases->AutoReconnecting())
        FReconnectTimer->start(ReconnectInterval * 1000);
    else
        TimerReconnectNVServerTimer();
}

void TServerSession::ShowReconnectPrompt(const QString& title) {
    // Still logged on means the connection was not the cause, so the server's last answer is shown
    // and no reconnection is offered.
    if (FClient->LoggedOn()) {
        MessageDlg(Translated(FRequests->LastServerResponse()), QMessageBox::Warning, QMessageBox::Close, title);
        return;
    }
    enum { mrReconnect = 100 };
    TTaskDialog dlg;
    dlg.Caption = ApplicationTitle();
    dlg.MainIcon = TTaskDialog::tdiWarning;
    dlg.Title = title;
    dlg.Text = kServerSessionTexts("IDS_26");
    dlg.Buttons.push_back({kServerSessionTexts("IDS_64"), mrReconnect});
    dlg.CommonButtons = TTaskDialog::tcbCancel;
    dlg.DefaultButton = mrReconnect;
    dlg.Execute();
    if (dlg.ModalResult == mrReconnect) StartReconnection();
}

void TServerSession::TimerAutoSyncTimer() {
    FAutoSyncTimer->stop();
    try {
        // Without a name source the list is empty. An error ends this run only and is logged; the
        // next sign-in can arm the timer again.
        FDatabases->SyncAllWithServer(ServerFileNames ? ServerFileNames() : std::vector<std::string>{}, TodayNumber());
    } catch (const std::exception&) {
        LogCurrentException(lcServer, "automatic synchronisation with the server failed");
    }
}

TServerSession* ServerSession() {
    return g_Session;
}

void SetServerSession(TServerSession* session) {
    g_Session = session;
    // Pointer and registration change together, so the rest of the program sees a database manager
    // exactly while a session is set.
    SetDatabaseManager(session ? &g_State : nullptr);
}

TServerSession& ProgramServerSession() {
    if (!g_ProgramSession) {
        // Without a configuration folder the trust store gets an empty file name.
        const std::string trustFile = ConfigFolder.empty() ? std::string() : JoinPath(ConfigFolder, "servercerts.txt");
        // Built on the first call and made current at once. Later calls return the same object and
        // do not change which session is current.
        g_ProgramSession =
            std::make_unique<TServerSession>(ServerSettingsFromOptions(), CurrentWorkstation(), trustFile);
        SetServerSession(g_ProgramSession.get());
    }
    return *g_ProgramSession;
}

QString TranslatedServerText(const std::string& text) {
    return Translated(text);
}

void ReleaseProgramServerSession() {
    // Cleared before the object is destroyed, and only if it is the current one; a session set by
    // someone else stays current.
    if (g_ProgramSession && g_Session == g_ProgramSession.get()) SetServerSession(nullptr);
    g_ProgramSession.reset();
}

}  // namespace nv
