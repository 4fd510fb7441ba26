// The program's one enterprise-server client with its dialogs: the prompts
// the client asks through, the sign-in with the stored settings
// (LoginToPWDServer), the main thread's poll of the connection and the
// reconnect timer.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "server/core/CertificateCheck.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerDatabases.h"
#include "server/core/ServerRequests.h"

namespace nv {

// IServerPrompts through the server dialogs and the program's message boxes.
class TServerPrompts : public IServerPrompts {
public:
    bool AskTwoFactorCode(const std::string& prompt, bool trustAllowed, std::string& code, bool& trust) override;
    bool AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code) override;
    bool AskChangeServerPassword(std::string& oldPassword, std::string& newPassword) override;
    TCertificateAnswer AskCertificate(const TCertificateQuestion& question) override;
    void ShowWarning(const std::string& title, const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    bool ShowConnectionFailure(const std::string& text, const std::string& details) override;
    void ProcessMessages() override;
    bool Cancelled() const override;

    // The engine whose last certificate the question's viewer shows.
    TNVCertChainEngine* Certificates = nullptr;
    // The offline switch that the failure dialog's "Offline Mode" turns on.
    bool* OfflineSwitch = nullptr;
};

// The client's settings from the program's options.
TServerSettings ServerSettingsFromOptions();
// This workstation as the server knows it.
TWorkstation CurrentWorkstation();

// Runs the client on the main thread: polls the connection for pushed
// packets and its loss, and reconnects by the options ReconnectAuto,
// ReconnectAttempts and ReconnectInterval after a loss.
class TServerSession : public QObject {
    Q_OBJECT
public:
    // trustFile: the file of the pinned certificates (empty: memory only).
    TServerSession(TServerSettings settings, TWorkstation workstation, const std::string& trustFile,
                   std::unique_ptr<IServerPrompts> prompts = nullptr);
    ~TServerSession() override;

    TServerClient& Client() { return *FClient; }
    // The request routines and the dispatcher of the open server database.
    TServerRequests& Requests() { return *FRequests; }
    // Downloads, local copies, their refresh and the reconnection.
    TServerDatabases& Databases() { return *FDatabases; }
    TCertificateTrustStore& TrustStore() { return FTrustStore; }
    TNVCertChainEngine& Certificates() { return FCertificates; }
    IServerPrompts& Prompts() { return *FPrompts; }

    // The sign-in entry: silently with the stored settings where they allow
    // it, else the sign-in dialog; then a forced password change and the
    // server's file list. True when signed in.
    bool LoginToPWDServer(bool silentMode);
    // The offline switch of the server page; a successful sign-in turns it off.
    bool OfflineMode = false;
    // Whether a server database is open (the reconnect timer works only then);
    // by default whenever the requests hold one.
    std::function<bool()> ServerDatabaseOpen;
    // The program is ending: the reconnect timer gives up.
    std::function<bool()> ShuttingDown;
    // While the Database Manager is in sight, reconnection tells nothing.
    std::function<bool()> ManagerVisible;
    // The sign-in dialog (replaceable in tests).
    std::function<bool(TServerClient&)> ShowLoginDialog;

    QTimer* TimerReconnectNVServer() const { return FReconnectTimer; }
    int ReconnectAttemptsMade() const { return FAttempts; }
    // Starts the reconnect timer by the options after a loss.
    void ConnectionLost();
    void TimerReconnectNVServerTimer();
    // A reconnection under way: the timer takes over; else one attempt now.
    void StartReconnection();
    // The question after a refused request: the server's answer while signed
    // in, else "Not connected to server." with a Reconnect button.
    void ShowReconnectPrompt(const QString& title);

    // Started 5 s after a sign-in when AutoSyncServerFiles is on: the daily
    // refresh of the local copies of the databases in ServerFileNames.
    QTimer* TimerAutoSync() const { return FAutoSyncTimer; }
    void TimerAutoSyncTimer();
    // The names of the server list (by default those of the server data).
    std::function<std::vector<std::string>()> ServerFileNames;

    // The main thread's poll of the connection runs only while one is held
    // or changes wait for the dialogs to close.
    QTimer* TimerPollNVServer() const { return FPollTimer; }

private:
    void Poll();
    void UpdatePolling();

    TCertificateTrustStore FTrustStore;
    TNVCertChainEngine FCertificates;
    std::unique_ptr<IServerPrompts> FPrompts;
    std::unique_ptr<TServerClient> FClient;
    std::unique_ptr<TServerRequests> FRequests;
    std::unique_ptr<TServerDatabases> FDatabases;
    QTimer* FPollTimer = nullptr;
    QTimer* FReconnectTimer = nullptr;
    QTimer* FAutoSyncTimer = nullptr;
    int FAttempts = 0;
};

// The one session of the program, null until it is installed. It answers
// IDatabaseManager's ServerConnected and ServerHost while it is installed.
TServerSession* ServerSession();
// Installs session (null removes it); the caller keeps ownership.
void SetServerSession(TServerSession* session);
// The program's session, made and installed on first use from the options,
// with the pinned certificates in "servercerts.txt" of the configuration folder.
TServerSession& ProgramServerSession();
// Ends it (at program exit, before the application object goes).
void ReleaseProgramServerSession();
// One of the client's texts (a line each) in the active language; other text as it is.
QString TranslatedServerText(const std::string& text);

}  // namespace nv
