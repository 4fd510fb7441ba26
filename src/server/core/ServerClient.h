// The enterprise-server client: discovery, connection, key agreement,
// sign-in with two-factor codes, the password change, requests and their
// answers, disconnection and reconnection. Runs on the caller's (main)
// thread; the connection's I/O thread only moves frames. Dialogs and the
// message loop are reached through IServerPrompts.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "database/crypto/Cipher.h"
#include "database/format/CurFile.h"
#include "server/core/CertificateCheck.h"
#include "server/core/Connection.h"
#include "server/core/DataPacket.h"
#include "server/core/KeyAgreement.h"

namespace nv {

class LogCategory;
extern LogCategory lcServer;  // the enterprise-server client

struct TServerSettings {
    std::string ClientVersion = "16.0.0";
    int SignOnMode = 1;  // 0 Windows, 1 user name and password, 2 Azure AD
    bool UseSSL = true;
    // An administrator default; without it TLS is used whatever the server
    // or the settings say.
    bool AllowPlainConnections = false;
    int ServerIPV = 0;
    int ConnectTimeoutMs = 10000;  // below 1000 counts as 10000
    int DiscoveryTimeoutMs = 1000;
    int ResponseTimeoutMs = 120000;
    int FrameDeadlineMs = 30000;
    int ReconnectAttempts = 3;
    int ReconnectIntervalMs = 30000;
    // Where frames above kStageInFileAbove are built; empty: the user's temporary folder.
    std::string TempFolder;
};

// Who this workstation is, filled by the desktop layer.
struct TWorkstation {
    std::string MachineID;     // 40 lower-case hexadecimal digits
    std::string ComputerName;
    std::string SamUserName;   // DOMAIN\user
    TKey256 UserSidKey{};
    std::string UserSid;       // the account's SID text (server database keys)
};

struct TCertificateQuestion {
    std::string Host;  // host:port
    std::string ErrorText;
    int Depth = 0;         // where in the chain the check failed (0: the server's own)
    int VerifyResult = 0;  // the TLS library's verdict: 0, not accepted
    int ErrorCode = 0;     // the chain check's error
    std::string Thumbprint, Subject;
};

// The Windows sign-in's token exchange (the Negotiate package).
class INegotiateAuthenticator {
public:
    virtual ~INegotiateAuthenticator() = default;
    // The next client token from the last server token; false on failure.
    virtual bool GetClientContext(std::string& token) = 0;
    virtual void SetServerContext(const std::string& token) = 0;
    // Why the last GetClientContext failed.
    virtual std::string LastError() const { return {}; }
};

// What the user chose for a certificate that failed the check.
enum class TCertificateAnswer { Refuse, ConnectOnce, TrustAlways };

class IServerPrompts {
public:
    virtual ~IServerPrompts() = default;
    virtual bool AskTwoFactorCode(const std::string& prompt, bool trustAllowed, std::string& code, bool& trust) = 0;
    virtual bool AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code) = 0;
    // oldPassword empty: the user types it; otherwise only the new one.
    virtual bool AskChangeServerPassword(std::string& oldPassword, std::string& newPassword) = 0;
    // Whether to connect anyway: this time only (the certificate is accepted
    // while the program runs) or always (pinned to the host in the trust store).
    virtual TCertificateAnswer AskCertificate(const TCertificateQuestion& question) = 0;
    virtual void ShowWarning(const std::string& title, const std::string& text) = 0;
    virtual void ShowInformation(const std::string& text) = 0;
    // The connection-failure notice; true when the user chose offline mode.
    virtual bool ShowConnectionFailure(const std::string& text, const std::string& details) = 0;
    // Lets the caller's message loop run while a request waits.
    virtual void ProcessMessages() {}
    // The progress window's Cancel was pressed: a waiting request ends.
    virtual bool Cancelled() const { return false; }
};

enum class TServerState { Disconnected, Connecting, Connected, SignedIn };

class TServerClient {
public:
    TServerClient(TServerSettings settings, TWorkstation workstation, IServerPrompts* prompts,
                  TNVCertChainEngine* certificates);
    ~TServerClient();

    // The whole attempt: discovery, connection, key agreement and sign-in,
    // repeated with the code that a two-factor prompt asks for. The password
    // text is wiped before it returns.
    [[nodiscard]] bool ConnectToServer(const std::string& server, uint16_t port, const std::string& user, std::string password,
                         const std::string& code = {}, bool trustDevice = false);
    // The forced change after result 23 waits for its answer; the voluntary
    // one returns once sent (the answer comes through ProcessIncoming).
    [[nodiscard]] bool ChangePassword();
    [[nodiscard]] bool ChangePasswordVoluntary();
    // Signs in again with the remembered credentials, without dialogs, up to
    // ReconnectAttempts times ReconnectIntervalMs apart.
    [[nodiscard]] bool ReconnectToServer();
    // One such attempt, without waiting; the reconnect timer's step.
    [[nodiscard]] bool ReconnectAttempt();
    // Handles what arrived while no request waits: pushed packets (OnPacket)
    // and a lost connection (OnConnectionLost). Never blocks; the main
    // thread's poll calls it.
    void ProcessIncoming();
    void DisconnectFromServer();
    // Signed out by DisconnectFromServer and not signed in since: the reconnect timer rests.
    bool SignedOut() const { return FSignedOut; }
    void AbortConnection() { FAbortConnection = true; }

    // Encodes, consumes and writes a packet; false with LastServerResponse on
    // failure. While the offline journal is posted its type carries kOfflineRequestBit.
    [[nodiscard]] bool SendDataPacket(TCSDataPacket& packet);
    // Waits for the answer of type command (0: any packet).
    [[nodiscard]] bool WaitServerResponse(uint32_t command);
    // Sends and waits for the answer of the request's own type; the answer
    // stays in LastPacket until the next packet arrives.
    [[nodiscard]] bool Request(TCSDataPacket& packet);
    // Asks for the server data (91396) and waits for it or for the list of
    // allowed databases (90114), either of which the server may answer with;
    // true when that answer is a success.
    [[nodiscard]] bool RequestServerFiles();

    TServerState State() const;
    // A connection is held (perhaps already lost, until ProcessIncoming notices).
    bool HasConnection() const { return FConnection != nullptr; }
    bool LoggedOn() const { return FLoggedOn; }
    bool ServerOffline() const { return FServerOffline; }
    uint32_t LastServerCmd() const { return FLastServerCmd; }
    uint32_t LastServerError() const { return FLastServerError; }
    bool ServerResult() const { return FServerResult; }
    const std::string& LastServerResponse() const { return FLastServerResponse; }
    const TCSDataPacket& LastPacket() const { return FLastPacket; }
    const TCurFile& ServerInfo() const { return FServerInfo; }
    std::string GetServerLogin() const;
    std::string GetServerPassword() const;
    // The Azure AD user id and principal name of an Azure AD sign-in (the
    // server databases' key material); empty for the other modes.
    std::string AzureUserId() const;
    std::string AzureUserPrincipal() const;
    const TKey256& TransportKey() const { return FTransportKey; }
    bool UsesTLS() const { return FUsesTLS; }
    TServerSettings& Settings() { return FSettings; }
    const TWorkstation& Workstation() const { return FWorkstation; }
    // Host and port of the last attempt (empty before any).
    const std::string& Host() const { return FServer; }
    uint16_t Port() const { return FPort; }
    bool Connecting() const { return FConnecting; }
    TNVCertChainEngine* Certificates() const { return FCertificates; }
    // Set while the offline journal is posted back to the server.
    void SetSendingOffline(bool sending) { FSendingOffline = sending; }
    bool SendingOffline() const { return FSendingOffline; }
    // The text part of the last request sent (the database it concerns).
    const std::string& CurrentFileName() const { return FCurrentFileName; }
    // A request waits for its answer or a sign-in runs: no other request may start.
    bool Busy() const { return FInWait || FConnecting; }
    // Makes the next WaitServerResponse wait for a further packet (the one
    // handled last was not the answer its caller waits for).
    void ExpectAnswer() { FWaitingServerResponse = true; }
    // For OnPacket: the outcome of the packet being handled, with text as
    // the answer's text when one is given.
    void SetPacketResult(bool ok, const std::string* text = nullptr) {
        FServerResult = ok;
        if (text) FLastServerResponse = *text;
    }

    // Builds the Windows sign-in's authenticator (by default GSSAPI for the
    // server's service principal); none means that mode fails.
    std::function<std::unique_ptr<INegotiateAuthenticator>()> NegotiateFactory;
    // Waits between reconnection attempts; false ends them (injectable for tests).
    std::function<bool(int ms)> ReconnectWait;
    // Packets the sign-in does not handle (answers and pushes of later work).
    std::function<void(const TCSDataPacket&)> OnPacket;
    // After every connect, disconnect and reconnect.
    std::function<void()> OnStateChanged;
    // The discovery answer has set Settings().UseSSL and ServerIPV (to be saved with the options).
    std::function<void()> OnServerInfo;
    // The connection of a signed-in client closed without being asked to.
    std::function<void()> OnConnectionLost;

    // The sign-in JSON of an attempt.
    static std::string SignInJson(const TWorkstation& workstation, const std::string& code, bool trust);

private:
    bool Attempt(const std::string& server, uint16_t port, const std::string& user, const std::string& password,
                 const std::string& code, bool trust);
    void OpenConnection(const std::string& server, uint16_t port);
    bool VerifyPeer(const std::string& server, uint16_t port);
    void AgreeKey();
    void SignIn(const std::string& user, const std::string& password, const std::string& code, bool trust);
    // The authenticator's next token; a failure is the IDS_2 warning and the silent end.
    void NextWindowsToken(std::string& token);
    // Waits until a packet that isAnswer takes has been handled; the others
    // that come meanwhile are handled on the way.
    bool WaitForAnswer(const std::function<bool(uint32_t type)>& isAnswer);
    void ProcessDataPacket(TCSDataPacket& packet);
    // One received frame decoded and handled; false when the connection was given up.
    bool TakeFrame(TServerConnection::TWait got, TSecureBytes& frame);
    void ConnectionLost();
    void Disconnect();
    void DoDisconnect();
    [[nodiscard]] bool SendPasswordChange(const std::string& oldPassword, const std::string& newPassword, bool wait);
    // The prompt (an empty old password: the user types it), then the request; both texts wiped.
    [[nodiscard]] bool AskAndChangePassword(std::string oldPassword, bool wait);

    TServerSettings FSettings;
    TWorkstation FWorkstation;
    IServerPrompts* FPrompts;
    TNVCertChainEngine* FCertificates;
    std::unique_ptr<TServerConnection> FConnection;
    std::unique_ptr<TECDH> FECDH;  // one per attempt
    std::unique_ptr<INegotiateAuthenticator> FAuthenticator;
    TKey256 FTransportKey{};
    TCSDataPacket FLastPacket;
    TCurFile FServerInfo;

    bool FLoggedOn = false, FConnecting = false, FAbortConnection = false, FAutoReconnecting = false;
    bool FWaitingServerResponse = false, FServerResult = false, FServerOffline = false, FUsesTLS = false;
    bool FTrustAllowed = true, FKeyAgreed = false, FKeyError = false, FSendingOffline = false, FInWait = false;
    bool FSignedOut = false;
    uint32_t FLastServerCmd = 0, FLastServerError = 0;
    std::string FLastServerResponse, FKeyErrorText;
    std::string FServerLogin, FServerPassword, FServerPasswordNew;  // EncryptString texts
    std::string FAzureUserId, FAzureUserPrincipal;                  // EncryptString texts
    std::string FTwoFactorResponse, FLastServerData;
    std::string FServer, FCurrentFileName;
    std::string FServerInfoChecked;  // host:port whose discovery answer was taken
    uint16_t FPort = 0;
    size_t FUndecodedFrames = 0;  // of this connection
};

}  // namespace nv
