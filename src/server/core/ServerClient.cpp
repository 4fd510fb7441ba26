/*
 * Carries one client session with the server, from discovery to sign-out, over a single
 * connection. An attempt runs in a fixed order: open and verify the connection, agree a transport
 * key, then sign in; a failed step throws, and Attempt turns the exception into state and, where
 * dialogs are allowed, a message. Received frames reach ProcessDataPacket through TakeFrame,
 * called either by a waiting request or by the poll in ProcessIncoming. The dispatcher and the
 * waiting code share FLastServerCmd, FServerResult and FWaitingServerResponse, so the order in
 * which these are set matters throughout.
 */
#include "server/core/ServerClient.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "app/AzureSignIn.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/StringCrypt.h"
#include "server/core/Discovery.h"
#include "server/core/Negotiate.h"
#include "server/core/ServerProtocol.h"

namespace nv {

LogCategory lcServer("nv.server");

namespace {

using Clock = std::chrono::steady_clock;

// Rounds of further tokens (91667) a Windows sign-in accepts before it gives up.
constexpr int kMaxWindowsRounds = 8;

// The types that settle a sign-in. rtWindowsLoginContinue is left out because it asks for another
// token, so SignIn adds it to its own wait condition.
bool IsSignInAnswer(uint32_t type) {
    return type == rtLogin || type == rtLoginResult || type == rtWindowsLoginNext || type == rtAzureLogin ||
           type == rtAzureLoginResult;
}

// A boolean text as the server writes it; true when it is none.
bool BoolText(const std::string& text) {
    // "0" and "false" give false; "-1", "yes" and an empty text give true.
    const std::string t = Trim(text);
    if (SameText(t, "false") || t == "0") return false;
    return true;
}

}  // namespace

// The prompts and the certificate engine are borrowed, not owned, and must outlive the client.
// Either may be null: without prompts nothing is asked or shown, and without an engine VerifyPeer
// uses a local one.
TServerClient::TServerClient(TServerSettings settings, TWorkstation workstation, IServerPrompts* prompts,
                             TNVCertChainEngine* certificates)
    : FSettings(std::move(settings)), FWorkstation(std::move(workstation)), FPrompts(prompts),
      FCertificates(certificates) {
    // 999, 0 and negative values all become 10000, while 1000 stays as it is.
    if (FSettings.ConnectTimeoutMs < 1000) FSettings.ConnectTimeoutMs = 10000;
}

// DoDisconnect is used rather than DisconnectFromServer because it raises no callback, so no
// handler is called while the object is being destroyed.
TServerClient::~TServerClient() {
    DoDisconnect();
    WipeString(FServerPassword);
    WipeString(FServerPasswordNew);
    ClearKey(FTransportKey);
}

std::string TServerClient::SignInJson(const TWorkstation& workstation, const std::string& code, bool trust) {
    // The ordered type keeps the fields in the sequence they are added here. The replace handler
    // matters for the computer name: with the default handler, dump would throw on text that is
    // not valid UTF-8.
    nlohmann::ordered_json json;
    json["token"] = workstation.MachineID;
    json["code"] = code;
    json["trust"] = trust ? "-1" : "0";
    json["description"] = workstation.ComputerName;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TServerState TServerClient::State() const {
    // FLoggedOn alone is not enough, since a connection may drop before ProcessIncoming notices
    // and clears the flag. A live signed-in connection counts as SignedIn even while FConnecting
    // is still set.
    if (FLoggedOn && FConnection && FConnection->Connected()) return TServerState::SignedIn;
    if (FConnection && FConnection->Connected()) return FConnecting ? TServerState::Connecting : TServerState::Connected;
    return FConnecting ? TServerState::Connecting : TServerState::Disconnected;
}

std::string TServerClient::GetServerLogin() const {
    return DecryptString(FServerLogin);
}

std::string TServerClient::GetServerPassword() const {
    return DecryptString(FServerPassword);
}

std::string TServerClient::AzureUserId() const {
    return FAzureUserId.empty() ? std::string() : DecryptString(FAzureUserId);
}

std::string TServerClient::AzureUserPrincipal() const {
    return FAzureUserPrincipal.empty() ? std::string() : DecryptString(FAzureUserPrincipal);
}

// ---------------------------------------------------------------- connecting

bool TServerClient::ConnectToServer(const std::string& server, uint16_t port, const std::string& user,
                                    std::string password, const std::string& code, bool trustDevice) {
    // Each two-factor answer needs a whole new attempt, so the method calls itself with the typed
    // code. If the server asks for a code again, the inner call prompts again, and the chain ends
    // with success, another error or a cancelled prompt. Attempt clears FAbortConnection at its
    // start, so a set flag afterwards belongs to this attempt.
    bool result = Attempt(server, port, user, password, code, trustDevice);
    if (!result && !FAbortConnection && !FAutoReconnecting && FPrompts) {
        if (FLastServerError == srTwoFactorActivate && !FLastServerData.empty()) {
            std::string typed;
            if (FPrompts->AskTwoFactorActivation(FLastServerData, FTwoFactorResponse, typed))
                result = ConnectToServer(server, port, user, password, typed, false);
        } else if (FLastServerError == srTwoFactorCode) {
            std::string typed;
            bool trust = FTrustAllowed;
            // The box starts at what the server allows, and the result is combined with
            // FTrustAllowed again, so a prompt that returns true cannot request trust the server
            // ruled out.
            if (FPrompts->AskTwoFactorCode(FTwoFactorResponse, FTrustAllowed, typed, trust))
                result = ConnectToServer(server, port, user, password, typed, trust && FTrustAllowed);
        }
    }
    // The password is held by value, so each level of the recursion wipes its own copy.
    WipeString(password);
    return result;
}

bool TServerClient::Attempt(const std::string& server, uint16_t port, const std::string& user,
                            const std::string& password, const std::string& code, bool trust) {
    // The flag is cleared directly, not through Disconnect, so listeners get one OnStateChanged at
    // the end of the attempt. FConnecting keeps ProcessIncoming from reading the connection
    // meanwhile and stops ConnectionLost from raising OnConnectionLost.
    FLoggedOn = false;
    FAbortConnection = false;
    FConnecting = true;
    FLastServerError = 0;
    DoDisconnect();
    FServer = server;
    FPort = port;
    try {
        OpenConnection(server, port);
        AgreeKey();
        SignIn(user, password, code, trust);
        // Two-factor answers and refusals close the connection; the next attempt starts afresh.
        if (!FLoggedOn) DoDisconnect();
    } catch (const EAbort&) {
        // Cancelled, refused certificate, lost connection or a failed step: no dialog.
        if (!FLoggedOn) DoDisconnect();
    } catch (const std::exception& e) {
        FLoggedOn = false;
        DoDisconnect();
        // OpenConnection zeroes FLastServerCmd, so a zero here means no packet has been handled
        // since: the port may have accepted the connection, but the server counts as offline.
        FServerOffline = FServerOffline || FLastServerCmd == 0;
        FLastServerResponse = e.what();
        if (!FAutoReconnecting && FPrompts) {
            const auto* socket = dynamic_cast<const ESocketError*>(&e);
            const std::string hint =
                "Please make sure that your firewall allows the connection to Norvane Enterprise Server. Both the "
                "client and server should use the same SSL/TLS settings.";
            const std::string text = socket ? Format("Error code: %d", socket->ErrorCode) + "\n\n" + hint : hint;
            FPrompts->ShowConnectionFailure(text, e.what());
        }
    }
    // Cleared before the callback, so a handler that asks State() sees the final state and not
    // Connecting. A failed attempt leaves FSignedOut as it was.
    FConnecting = false;
    if (FLoggedOn) FSignedOut = false;
    if (OnStateChanged) OnStateChanged();
    return FLoggedOn;
}

void TServerClient::OpenConnection(const std::string& server, uint16_t port) {
    // One answer per host and port is enough; none is asked again the next time.
    const std::string hostPort = server + ":" + std::to_string(port);
    if (FServerInfoChecked != hostPort) {
        // The mark is cleared first and set again only after the answer has been applied. A query
        // without an answer, or an exception in between, therefore leads to a new query on the
        // next attempt, while the present settings stay in force.
        FServerInfoChecked.clear();
        if (auto info = QueryServerInfo(server, port, FSettings.DiscoveryTimeoutMs)) {
            CheckServerVersions(*info, FSettings.ClientVersion);
            // A server cannot talk the client out of TLS unless an administrator allows it.
            if (info->UseSSL && (*info->UseSSL || FSettings.AllowPlainConnections)) FSettings.UseSSL = *info->UseSSL;
            if (info->IPVersion && *info->IPVersion >= 0 && *info->IPVersion <= 2) FSettings.ServerIPV = *info->IPVersion;
            FServerInfoChecked = hostPort;
            if (OnServerInfo) OnServerInfo();
        }
    }
    TConnectOptions o;
    o.Host = server;
    o.Port = port;
    o.IPVersion = FSettings.ServerIPV;
    // Plain text needs both switches: UseSSL false with AllowPlainConnections true. UseSSL false
    // with AllowPlainConnections false still gives TLS.
    o.UseTLS = FSettings.UseSSL || !FSettings.AllowPlainConnections;
    o.ConnectTimeoutMs = FSettings.ConnectTimeoutMs;
    o.FrameDeadlineMs = FSettings.FrameDeadlineMs;
    FConnection = std::make_unique<TServerConnection>();
    // Attempt reads this zero as "nothing received yet". The frame count also starts again with
    // each connection.
    FLastServerCmd = 0;
    FUndecodedFrames = 0;
    try {
        FConnection->Open(o);
    } catch (...) {
        // Only the offline mark is added here; the same exception goes on to Attempt, which
        // reports it.
        FServerOffline = true;
        throw;
    }
    FServerOffline = false;
    FUsesTLS = o.UseTLS;
    // The check comes before the key agreement, so no packet goes to a peer that was refused.
    // Setting FAbortConnection keeps ConnectToServer from opening a two-factor prompt, and EAbort
    // ends the attempt without a dialog.
    if (o.UseTLS && !VerifyPeer(server, port)) {
        FAbortConnection = true;
        FLastServerResponse = kTextAborted;
        throw EAbort();
    }
}

bool TServerClient::VerifyPeer(const std::string& server, uint16_t port) {
    // Stands in when no engine was supplied. It lives for this call only, and so does a session
    // trust recorded in it.
    TNVCertChainEngine fallback;
    TNVCertChainEngine& engine = FCertificates ? *FCertificates : fallback;
    const std::string hostPort = server + ":" + std::to_string(port);
    int result = -1;
    if (engine.VerifyCert(FConnection->PeerCertificate(), FConnection->PeerChain(), server, hostPort, result))
        return true;
    // Reconnection runs without dialogs, so a certificate that fails the check is refused there
    // instead of asked about.
    if (!FPrompts || FAutoReconnecting) return false;
    TCertificateQuestion q;
    q.Host = hostPort;
    q.ErrorText = CertificateErrorText(result);
    q.Depth = engine.LastErrorDepth();
    q.VerifyResult = 0;
    q.ErrorCode = result;
    q.Thumbprint = engine.LastThumbprint();
    q.Subject = engine.LastSubject();
    const TCertificateAnswer answer = FPrompts->AskCertificate(q);
    if (answer == TCertificateAnswer::Refuse) return false;
    // TrustAlways without a trust store falls to the else branch and is kept as session trust.
    // Both records tie the thumbprint and subject to host and port together.
    if (answer == TCertificateAnswer::TrustAlways && engine.TrustStore())
        engine.TrustStore()->Add({hostPort, q.Thumbprint, q.Subject});
    else
        engine.TrustForSession({hostPort, q.Thumbprint, q.Subject});
    return true;
}

void TServerClient::AgreeKey() {
    // The exchange itself travels under the built-in key; ProcessDataPacket replaces it when the
    // rtKeyExchange answer arrives. FKeyAgreed must be false and FECDH present before the first
    // request, or the dispatcher ignores the answers as being outside the agreement.
    FTransportKey = BuiltinTransportKey();
    FKeyAgreed = false;
    FKeyError = false;
    // A fresh key pair each attempt: nothing of an earlier (perhaps refused) agreement is reused.
    FECDH = std::make_unique<TECDH>();
    TCSDataPacket init;
    init.dwRequestType = rtKeyExchangeInit;
    SetPacketText(init, "06");
    // A refused first step ends the attempt: no public key goes out.
    if (!Request(init) || !FServerResult || FKeyError) throw EAbort();
    // The public key can be read only now, because handling the first answer is what initialized
    // the key pair.
    TCSDataPacket answer;
    answer.dwRequestType = rtKeyExchange;
    SetPacketData(answer, FECDH->GetPublicKey());
    if (!Request(answer) || !FKeyAgreed) throw EAbort();
}

void TServerClient::SignIn(const std::string& user, const std::string& password, const std::string& code,
                           bool trust) {
    TCSDataPacket packet;
    // Cleared for every mode, so the identity of an earlier Azure AD sign-in does not survive a
    // change of mode.
    FAzureUserId.clear();
    FAzureUserPrincipal.clear();
    switch (FSettings.SignOnMode) {
        case 1:
            // The key is derived from the password, so it has to be derived again when the
            // password changes; the rtChangePassword branch does that. Login and password are kept
            // encrypted for ReconnectAttempt.
            FServerInfo.Key = FServerInfo.KeyFromPassword(password, nullptr);
            FServerInfo.AuthType = atPasswordOnly;
            FServerLogin = EncryptString(user);
            FServerPassword = EncryptString(password);
            packet.dwRequestType = rtLogin;
            SetPacketData(packet, user);
            SetPacketData2(packet, password);
            break;
        case 2: {
            IAzureSignIn* azure = InstalledAzureSignIn();
            if (!azure) throw Exception("Azure AD sign-in is not available.");
            // Reconnecting renews the token only; the browser opens for the user's own attempts.
            TAzureIdentity account;
            switch (azure->SignIn(!FAutoReconnecting, account)) {
                case TAzureSignInResult::SignedIn:
                    break;
                case TAzureSignInResult::Failed:
                    throw Exception(azure->LastError());
                default:
                    throw EAbort();  // cancelled, or the token does not read the user: no message
            }
            // This mode has no password, so the user id followed directly by the principal name
            // serves as the key text. Changing that order would give another key.
            std::string keyText = account.UserId + account.UserPrincipalName;
            FServerInfo.Key = FServerInfo.KeyFromPassword(keyText, nullptr);
            WipeString(keyText);
            FServerInfo.AuthType = atAzure;
            FServerLogin = EncryptString(account.DisplayName);
            FServerPassword.clear();
            FAzureUserId = EncryptString(account.UserId);
            FAzureUserPrincipal = EncryptString(account.UserPrincipalName);
            packet.dwRequestType = rtAzureLogin;
            SetPacketData(packet, account.UserId);
            SetPacketData2(packet, account.AccessToken);
            break;
        }
        case 0: {
            // A new authenticator for each attempt, since it carries the state of one handshake.
            FAuthenticator = NegotiateFactory ? NegotiateFactory()
                                              : std::make_unique<TSSPIAuthenticator>(kServerServiceName, FServer);
            if (!FAuthenticator) throw Exception("Integrated Windows Authentication is not available.");
            FServerInfo.Key = FWorkstation.UserSidKey;
            FServerInfo.AuthType = atIntegrated;
            FServerLogin = EncryptString(FWorkstation.SamUserName);
            FServerPassword.clear();
            // Windows sign-in needs a round of its own first. The first token goes out with the
            // account name, the dispatcher hands the server's token to FAuthenticator, and the
            // second call builds the reply from it. That reply becomes the common packet below,
            // which also carries the JSON.
            std::string token;
            NextWindowsToken(token);
            TCSDataPacket first;
            first.dwRequestType = rtWindowsLogin;
            SetPacketData(first, token);
            SetPacketData2(first, FWorkstation.SamUserName);
            if (!Request(first) || !FServerResult) throw EAbort();
            NextWindowsToken(token);
            packet.dwRequestType = rtWindowsLoginNext;
            SetPacketData(packet, token);
            break;
        }
        default:
            throw Exception("Unknown Sign-In Mode");
    }
    const std::string json = SignInJson(FWorkstation, code, trust);
    SetPacketText(packet, json);
    // What the server pushes before its answer (a policy) does not end the wait.
    const auto signInStep = [](uint32_t type) { return IsSignInAnswer(type) || type == rtWindowsLoginContinue; };
    // Request is not used here: its wait would treat rtWindowsLoginContinue as a push and go on
    // waiting.
    if (!SendDataPacket(packet)) throw EAbort();
    if (!WaitForAnswer(signInStep)) throw EAbort();
    // The server may want further tokens (91667): each is answered by the next 91666.
    for (int round = 0; FLastServerCmd == rtWindowsLoginContinue && !FLoggedOn; ++round) {
        // Rounds 0 to 7 each send a token; an eighth reply that still asks for more arrives as
        // round 8 and ends the sign-in. When FServerResult is false the dispatcher has already
        // shown its warning, so only the exhausted rounds are reported here.
        if (!FServerResult || round >= kMaxWindowsRounds) {
            Disconnect();
            if (FServerResult && FPrompts) FPrompts->ShowWarning(kTextUnableToLogIn, kTextWindowsSignInFailed);
            throw EAbort();
        }
        std::string token;
        NextWindowsToken(token);
        TCSDataPacket next;
        next.dwRequestType = rtWindowsLoginNext;
        SetPacketData(next, token);
        SetPacketText(next, json);
        if (!SendDataPacket(next)) throw EAbort();
        if (!WaitForAnswer(signInStep)) throw EAbort();
    }
}

void TServerClient::NextWindowsToken(std::string& token) {
    // Either token is filled on return or EAbort is thrown, so callers need no check. Disconnect
    // only drops the signed-in state; Attempt closes the connection when it catches the exception.
    if (FAuthenticator->GetClientContext(token)) return;
    // A failed token ends the attempt like a refusal, with the reason the mechanism gives.
    Disconnect();
    if (FPrompts && !FAutoReconnecting) {
        const std::string why = FAuthenticator->LastError();
        FPrompts->ShowWarning(kTextUnableToLogIn, why.empty() ? std::string(kTextWindowsSignInFailed) : why);
    }
    throw EAbort();
}

// ---------------------------------------------------------------- requests

bool TServerClient::SendDataPacket(TCSDataPacket& packet) {
    // The packet is finalized on every path out of this method, failure included, so a caller must
    // build a new one to try again.
    if (!FConnection || !FConnection->Connected()) {
        packet.Finalize();
        FLastServerError = 1;
        FLastServerResponse = kTextNotConnected;
        return false;
    }
    // The bit is written into the caller's packet, which is why Request notes the type before
    // calling.
    if (FSendingOffline) packet.dwRequestType |= kOfflineRequestBit;
    FServerResult = false;
    FLastServerResponse.clear();
    FCurrentFileName = GetPacketText(packet);
    try {
        const std::unique_ptr<TStream> frame = NewFrameStream(packet, FSettings.TempFolder);
        packet.SaveToStream(*frame, FTransportKey, ClientSendMode(packet));
        packet.Finalize();
        // FLastServerCmd still holds the type of the previous packet. Without this flag, a second
        // request of the same type would take the earlier answer for its own.
        FWaitingServerResponse = true;
        FConnection->Send(*frame);
    } catch (const std::exception& e) {
        packet.Finalize();
        FLastServerResponse = e.what();
        return false;
    }
    return true;
}

bool TServerClient::WaitServerResponse(uint32_t command) {
    return WaitForAnswer([command](uint32_t type) {
        // The sign-in types count as one group: a request sent as rtAzureLogin is also answered by
        // rtAzureLoginResult or rtLoginResult.
        if (command == 0) return true;
        // A posted journal request may be answered with or without its mark.
        if ((type & ~kOfflineRequestBit) == (command & ~kOfflineRequestBit)) return true;
        return IsSignInAnswer(command) && IsSignInAnswer(type);
    });
}

bool TServerClient::WaitForAnswer(const std::function<bool(uint32_t type)>& isAnswer) {
    // The time limit covers the whole wait, so pushed packets do not extend it. True means that
    // the answer was handled, not that it was a success; FServerResult tells that. Cancelling or
    // losing the connection returns false, while a timeout throws.
    const auto start = Clock::now();
    // Packets of other types (pushes) are handled as they come and the wait goes on.
    const auto done = [&] { return !FWaitingServerResponse && isAnswer(FLastServerCmd); };
    // Waits can nest, for example when a handler called from ProcessMessages sends a request. Only
    // the outermost wait clears FInWait, on return or exception alike; otherwise the end of an
    // inner one would let ProcessIncoming read frames the outer one waits for.
    const bool outer = !FInWait;
    FInWait = true;
    struct TLeave {
        bool& Flag;
        bool Outer;
        ~TLeave() {
            if (Outer) Flag = false;
        }
    } leave{FInWait, outer};
    while (!done()) {
        // Handlers run here may abort or disconnect, so the abort flag and FConnection are tested
        // after it and before the connection is used.
        if (FPrompts) FPrompts->ProcessMessages();
        if (FAbortConnection || (FPrompts && FPrompts->Cancelled())) {
            FLastServerResponse = kTextAborted;
            return false;
        }
        if (!FConnection) {
            FLastServerResponse = kTextDisconnected;
            return false;
        }
        if (Clock::now() - start > std::chrono::milliseconds(FSettings.ResponseTimeoutMs)) {
            FLastServerResponse = kTextTimeout;
            throw Exception(kTextTimeout);
        }
        TSecureBytes frame;
        // Waiting in slices of 100 ms bounds how long the message loop and the Cancel button go
        // unserved.
        const auto got = FConnection->WaitFrame(frame, 100);
        if (got == TServerConnection::TWait::Timeout) continue;
        if (!TakeFrame(got, frame)) {
            FLastServerResponse = kTextDisconnected;
            return false;
        }
    }
    return true;
}

bool TServerClient::TakeFrame(TServerConnection::TWait got, TSecureBytes& frame) {
    if (got == TServerConnection::TWait::Closed) {
        // The reason is read first, because ConnectionLost destroys the connection object.
        nvWarning(lcServer) << "connection lost: " << FConnection->CloseReason();
        ConnectionLost();
        return false;
    }
    TCSDataPacket packet;
    try {
        TMemoryStream stream;
        stream.WriteBuffer(frame.data(), static_cast<int64_t>(frame.size()));
        stream.Seek(0, TSeekOrigin::soBeginning);
        packet.LoadFromStream(stream, FTransportKey);
    } catch (const std::exception& e) {
        // The frame was read whole, so the next one starts in step: only this one is lost.
        if (LogsDrop(++FUndecodedFrames))
            nvWarning(lcServer) << "frame of " << frame.size() + 8 << " bytes dropped (" << FUndecodedFrames
                                << " so far): " << e.what();
        // True keeps the connection in use. If the dropped frame was an awaited answer, the wait
        // goes on until another one comes or the time limit is reached.
        packet.Finalize();
        return true;
    }
    ProcessDataPacket(packet);
    return true;
}

void TServerClient::ConnectionLost() {
    // Noted before Disconnect clears it. OnConnectionLost comes last, when the old connection is
    // gone, so its handler may start a new attempt; during an attempt it stays silent, as Attempt
    // reports the failure itself.
    const bool wasSignedIn = FLoggedOn;
    Disconnect();
    DoDisconnect();
    if (wasSignedIn && !FConnecting && OnConnectionLost) OnConnectionLost();
}

void TServerClient::ProcessIncoming() {
    // A waiting request and a running attempt read the connection themselves.
    if (FInWait || FConnecting) return;
    // Handling a packet can drop the connection, so the pointer is tested before each read. The
    // zero timeout ends the loop as soon as no frame is ready.
    while (FConnection) {
        TSecureBytes frame;
        const auto got = FConnection->WaitFrame(frame, 0);
        if (got == TServerConnection::TWait::Timeout || !TakeFrame(got, frame)) return;
    }
}

bool TServerClient::Request(TCSDataPacket& packet) {
    const uint32_t type = packet.dwRequestType;
    return SendDataPacket(packet) && WaitServerResponse(type);
}

bool TServerClient::RequestServerFiles() {
    // What came meanwhile (the list pushed with the sign-in) is handled first.
    ProcessIncoming();
    TCSDataPacket packet;
    packet.dwRequestType = rtServerFiles;
    // The server answers with its data or with the list of the databases the user may open.
    return SendDataPacket(packet) &&
           WaitForAnswer([](uint32_t type) { return type == rtServerFiles || type == rtAllowedFiles; }) &&
           FServerResult;
}

void TServerClient::ProcessDataPacket(TCSDataPacket& packet) {
    // The outcome is recorded before the branches run, because they may overrule it. An exception
    // in a branch becomes a false FServerResult, so the waiting request still ends.
    FLastServerError = packet.dwResult;
    FLastServerCmd = packet.dwRequestType;
    FServerResult = packet.dwResult == 0;
    FLastServerResponse = GetPacketText(packet);
    try {
        const uint32_t type = packet.dwRequestType;
        if (IsSignInAnswer(type)) {
            switch (packet.dwResult) {
                case 0:
                    FLoggedOn = true;
                    // The Azure AD answer names the user's tenant.
                    if (type == rtAzureLogin || type == rtAzureLoginResult)
                        if (IAzureSignIn* azure = InstalledAzureSignIn()) azure->SetTenant(GetPacketText(packet));
                    break;
                case srTwoFactorCode:
                    // Besides the prompt text, the server says whether this device may be trusted.
                    // FLastServerError keeps the code, and ConnectToServer asks the user once the
                    // attempt is over.
                    FTrustAllowed = BoolText(GetPacketData(packet));
                    FTwoFactorResponse = GetPacketText(packet);
                    Disconnect();
                    FServerResult = false;
                    break;
                case srTwoFactorActivate:
                    FLastServerData = GetPacketData(packet);
                    FTwoFactorResponse = GetPacketData2(packet);
                    Disconnect();
                    FServerResult = false;
                    break;
                case srPasswordChange:
                    // The result code is not zero, yet the user is signed in, so FServerResult is
                    // set to true by hand. LastServerError still shows that a new password is due.
                    FLoggedOn = true;
                    FServerResult = true;
                    break;
                default:
                    Disconnect();
                    if (FPrompts && !FAutoReconnecting) FPrompts->ShowWarning(kTextUnableToLogIn, GetPacketText(packet));
            }
        } else if ((type == rtKeyExchangeInit || type == rtKeyExchange) && (FKeyAgreed || !FECDH)) {
            // Only the agreement under way takes these; a late one must not change the key.
            nvWarning(lcServer) << "key-exchange packet " << type << " outside the agreement ignored";
        } else if (type == rtKeyExchangeInit) {
            // A refusal needs nothing more: FServerResult is already false, and AgreeKey stops on
            // it.
            if (packet.dwResult == 0) {
                try {
                    // Text that is not a number gives 0. The number has to be set before
                    // Initialize, and the peer's key comes after it.
                    FECDH->FNID = StrToIntDef(GetPacketText(packet), 0);
                    FECDH->Initialize();
                    FECDH->SetPeerKey(GetPacketData(packet));
                } catch (const std::exception& e) {
                    FKeyError = true;
                    FServerResult = false;
                    if (FPrompts) FPrompts->ShowWarning(kTextSharedKeyError, std::string(kTextSharedKeyError) + "\n" + e.what());
                }
            }
        } else if (type == rtKeyExchange) {
            try {
                if (packet.dwResult != 0) throw Exception(GetPacketText(packet));
                // The answer itself was still decoded with the built-in key; the new key applies
                // from the next packet on. FKeyAgreed follows the derivation, so a failure there
                // leaves it false and AgreeKey gives up.
                FTransportKey = TransportKeyFromSecret(FECDH->GetCommonSecret());
                FKeyAgreed = true;
                FECDH.reset();  // the key pair has served
            } catch (const std::exception& e) {
                FServerResult = false;
                if (FPrompts) FPrompts->ShowWarning(kTextSharedKeyError, std::string(kTextSharedKeyError) + "\n" + e.what());
            }
        } else if (type == rtWindowsLogin || type == rtWindowsLoginContinue) {
            if (packet.dwResult == 0 && FAuthenticator) {
                // Only stored here; the next GetClientContext call consumes it.
                FAuthenticator->SetServerContext(GetPacketData(packet));
            } else {
                Disconnect();
                if (FPrompts) FPrompts->ShowWarning(kTextUnableToLogIn, GetPacketText(packet));
            }
        } else if (type == rtChangePassword) {
            if (packet.dwResult == 0) {
                // The new password takes effect only once the server accepts it, so after a
                // refusal reconnection goes on using the old one. The key is derived again because
                // it depends on the password.
                std::swap(FServerPassword, FServerPasswordNew);
                std::string plain = DecryptString(FServerPassword);
                FServerInfo.Key = FServerInfo.KeyFromPassword(plain, nullptr);
                WipeString(plain);
                if (FPrompts) FPrompts->ShowInformation(kTextPasswordChanged);
            } else if (FPrompts) {
                FPrompts->ShowWarning(kTextPasswordNotChanged,
                                      std::string(kTextPasswordNotChanged) + "\n" + Format("Error: %s", GetPacketText(packet).c_str()));
            }
        } else if (OnPacket) {
            OnPacket(packet);
        }
    } catch (const std::exception& e) {
        FServerResult = false;
        nvWarning(lcServer) << "packet " << packet.dwRequestType << " not handled: " << e.what();
    }
    // Lowered after the handlers have run, so ExpectAnswer takes effect only when called after
    // this method returns.
    FWaitingServerResponse = false;
    FLastPacket.Finalize();
    // The content moves without a copy, and the caller's packet comes back empty. References
    // obtained from LastPacket show the new content from here on.
    std::swap(FLastPacket, packet);
    packet.Finalize();
}

// ---------------------------------------------------------------- password change

bool TServerClient::SendPasswordChange(const std::string& oldPassword, const std::string& newPassword, bool wait) {
    // Holds the pending password until the answer arrives, which may be long after this method
    // returns when wait is false.
    WipeString(FServerPasswordNew);
    FServerPasswordNew = EncryptString(newPassword);
    TCSDataPacket packet;
    packet.dwRequestType = rtChangePassword;
    std::string text = EncryptString(oldPassword) + '\n' + FServerPasswordNew;
    SetPacketText(packet, text);
    WipeString(text);
    if (!SendDataPacket(packet)) return false;
    // True here means only that the request was sent.
    if (!wait) return true;
    return WaitServerResponse(rtChangePassword) && FServerResult;
}

bool TServerClient::ChangePassword() {
    // Forced: the user types only the new password, and the answer is waited for.
    return AskAndChangePassword(GetServerPassword(), true);
}

bool TServerClient::ChangePasswordVoluntary() {
    // Sent without waiting: the dispatcher shows the answer when it comes.
    return AskAndChangePassword({}, false);
}

bool TServerClient::AskAndChangePassword(std::string oldPassword, bool wait) {
    if (!FPrompts || !LoggedOn()) {
        WipeString(oldPassword);
        return false;
    }
    std::string newPassword;
    bool ok = FPrompts->AskChangeServerPassword(oldPassword, newPassword);
    // A timeout leaves the wait as an exception; catching it here makes sure both passwords are
    // still wiped.
    try {
        ok = ok && SendPasswordChange(oldPassword, newPassword, wait);
    } catch (const std::exception&) {
        LogCurrentException(lcServer, "server password not changed");
        ok = false;
    }
    WipeString(oldPassword);
    WipeString(newPassword);
    return ok;
}

// ---------------------------------------------------------------- disconnecting

bool TServerClient::ReconnectToServer() {
    if (FServer.empty()) return false;
    bool ok = false;
    for (int i = 0; i < FSettings.ReconnectAttempts && !ok; ++i) {
        // The pause comes before the first attempt too: with 3 attempts 30000 ms apart, up to 90
        // seconds pass in waiting alone. Without a ReconnectWait function the attempts follow one
        // another at once.
        if (ReconnectWait && !ReconnectWait(FSettings.ReconnectIntervalMs)) break;
        ok = ReconnectAttempt();
    }
    return ok;
}

bool TServerClient::ReconnectAttempt() {
    if (FServer.empty()) return false;
    // The flag silences the prompts and warnings on the sign-in path. Attempt is called directly,
    // not ConnectToServer, so a server that wants a two-factor code makes the attempt fail instead
    // of opening a dialog.
    FAutoReconnecting = true;
    std::string password = GetServerPassword();
    const bool ok = Attempt(FServer, FPort, GetServerLogin(), password, {}, false);
    WipeString(password);
    FAutoReconnecting = false;
    return ok;
}

void TServerClient::Disconnect() {
    // Ends the signed-in state only and leaves the connection open, so packet handlers can call it
    // while a frame is being processed. Listeners hear of it only if the client was signed in.
    const bool was = FLoggedOn;
    FLoggedOn = false;
    if (was && OnStateChanged) OnStateChanged();
}

void TServerClient::DoDisconnect() {
    // May be called repeatedly or with no connection. Lowering the flag leaves no request marked
    // as waiting on a connection that is gone.
    if (FConnection) FConnection->Close();
    FConnection.reset();
    FWaitingServerResponse = false;
}

void TServerClient::DisconnectFromServer() {
    // Ends a wait that is running further up the call stack. Both flags are set before Disconnect,
    // so its callback already sees a deliberate sign-out.
    FAbortConnection = true;
    FSignedOut = true;
    Disconnect();
    // The password and the Azure AD identity are forgotten, while the login, host and port stay.
    WipeString(FServerPassword);
    FServerPassword.clear();
    FAzureUserId.clear();
    FAzureUserPrincipal.clear();
    ClearKey(FServerInfo.Key);
    FServerInfo = TCurFile();
    DoDisconnect();
    // Disconnect may have reported already, but the connection was still held then; this call
    // reports the state after it has closed.
    if (OnStateChanged) OnStateChanged();
}

}  // namespace nv
