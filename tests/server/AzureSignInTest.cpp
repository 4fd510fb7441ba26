// The enterprise server's Azure AD sign-in: the program's Azure AD account
// (the Graph connector) against a mock identity platform whose browser step
// the test follows, and the test server, which checks the access token with
// the platform's public key.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

#include "../locations/DialogScript.h"
#include "MockIdentityPlatform.h"
#include "ServerPeer.h"
#include "app/AzureSignIn.h"
#include "app/SettingsKeys.h"
#include "database/settings/ProgramSettings.h"
#include "locations/core/AzureAccount.h"
#include "server/ServerDialogs.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerProtocol.h"

using namespace nv;
using namespace nvtest;
using dialog_steps::Find;

namespace {

// Declines every question, so a sign-in that needs an answer from the user cannot succeed by
// accident. What the client reports is kept instead: warnings as "title|text", connection failures
// with their details alone.
struct AzurePrompts : IServerPrompts {
    std::vector<std::string> Warnings, Failures;
    bool AskTwoFactorCode(const std::string&, bool, std::string&, bool&) override { return false; }
    bool AskTwoFactorActivation(const std::string&, const std::string&, std::string&) override { return false; }
    bool AskChangeServerPassword(std::string&, std::string&) override { return false; }
    TCertificateAnswer AskCertificate(const TCertificateQuestion&) override { return TCertificateAnswer::Refuse; }
    void ShowWarning(const std::string& title, const std::string& text) override { Warnings.push_back(title + "|" + text); }
    void ShowInformation(const std::string&) override {}
    bool ShowConnectionFailure(const std::string&, const std::string& details) override {
        Failures.push_back(details);
        return false;
    }
};

// The machine id is a recognisable run of 40 letters because the first test looks for it in the
// server's log, as the start of the "token" value in the sign-in JSON.
TWorkstation AzureDesk() {
    TWorkstation w;
    w.MachineID = std::string(40, 'b');
    w.ComputerName = "DESK02";
    w.SamUserName = "DESK02\\anna";
    return w;
}

TServerSettings AzureMode() {
    TServerSettings s = PatientSettings();
    s.SignOnMode = 2;
    return s;
}

// Each test gets a new platform, settings container and account, while the certificates are shared
// by the suite. The account is registered through a global pointer, and the dialog writes global
// settings; TearDown undoes both so that no test sees what another left behind.
class AzureSignIn : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pki = new TestPki;
        // OpenSSL reads its default CA file from this variable, so the client, which runs in this
        // process, can verify the test server's certificate. AskCertificate answers Refuse and
        // would not let an unverified one through.
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() { delete Pki; }
    void SetUp() override {
        SetUpAccount(Account);
        SetAzureSignIn(&Account);
    }
    void TearDown() override {
        // The global pointer is cleared first, while Account still exists; the fixture's members
        // are destroyed only after TearDown. The browser step is then waited for, since it uses
        // Idp.
        SetAzureSignIn(nullptr);
        Idp.JoinBrowser();
        // The sign-in dialog writes these back when it closes.
        SignOnMode = FSignOnMode;
        ServerAddress = FServerAddress;
        ServerPort = FServerPort;
        ServerLogin = FServerLogin;
    }
    // Also used for a second account that stands for a restarted program. Sign-in and Graph
    // requests both go to the mock, and the timeout of 5000 ms turns a browser step that never
    // finishes into a failed test.
    void SetUpAccount(TAzureAccount& account) {
        TNVGraphConnector& c = account.Connector();
        c.LoginBase = c.GraphBase = Idp.URL();
        c.client_id = Idp.ClientId;
        c.OpenBrowser = Idp.Browser();
        c.SignInTimeoutMs = 5000;
    }
    // TLS with the test CA, the platform's key and its audience, then extra switches.
    std::vector<std::string> ServerArgs(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--cert",      Pki->Good,  "--key", Pki->Key, "--azure-key",
                                         KeyFile,       "--azure-audience", Idp.Audience};
        // Extra switches come after the standard ones and may repeat them. The cases with another
        // key or audience count on the later value replacing the earlier one.
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    static TestPki* Pki;
    TMockIdentityPlatform Idp;
    // Member initialisers run in declaration order: Idp has to stand above this line because it
    // writes the key file, just as Settings precedes Account and Store precedes Engine.
    std::string KeyFile = Idp.WriteKey(nvtest::TempFolder("azure") + "/platform.pem");
    TSettingsContainer Settings;
    TAzureAccount Account{&Settings};
    AzurePrompts Prompts;
    TCertificateTrustStore Store;
    TNVCertChainEngine Engine{&Store};

private:
    // Copied when the fixture is constructed, before the test body can change the globals, and
    // written back by TearDown.
    const int FSignOnMode = SignOnMode;
    const std::string FServerAddress = ServerAddress;
    const int FServerPort = ServerPort;
    const std::string FServerLogin = ServerLogin;
};
TestPki* AzureSignIn::Pki = nullptr;

}  // namespace

// Follows one user through three stages: a first sign-in with the browser, a program start that
// has only the stored refresh token, and reconnects before and after the platform revokes it. The
// counters of Idp run on through all of them, so AuthorizePages staying at 1 shows that no later
// stage opened a browser.
TEST_F(AzureSignIn, TheBrowserOnceThenTheRefreshToken) {
    TestServer server(ServerArgs());
    ASSERT_GT(server.Port, 0);
    TServerClient client(AzureMode(), AzureDesk(), &Prompts, &Engine);
    // Login and password are empty: the user's identity comes from the access token alone.
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "", "")) << testing::PrintToString(Prompts.Failures);
    Idp.JoinBrowser();
    EXPECT_EQ(Idp.AuthorizePages(), 1);
    const TMockAzureUser& anna = Idp.User;
    const std::string log = server.Log();
    EXPECT_NE(log.find("azure " + anna.Id + " valid " + Idp.Tenant), std::string::npos) << log;
    // A JWT begins with its header in Base64, and a header that starts with a brace, a quote and a
    // letter encodes to "eyJ". Finding these three characters would mean that a token was written
    // to the log.
    EXPECT_EQ(log.find("eyJ"), std::string::npos) << "the server logs no token";
    EXPECT_NE(log.find(R"(91682 {"token":")" + std::string(40, 'b')), std::string::npos) << "the sign-in JSON";

    // The user's id and principal name make the server databases' key.
    EXPECT_EQ(client.ServerInfo().AuthType, atAzure);
    // The expected key is worked out here from the mock user's id followed directly by the
    // principal name. Another order or a separator between them would give a different key.
    EXPECT_TRUE(SameKey(client.ServerInfo().Key, TCurFile().KeyFromPassword(anna.Id + anna.Upn, nullptr)));
    EXPECT_EQ(client.GetServerLogin(), anna.DisplayName);
    EXPECT_TRUE(client.GetServerPassword().empty());
    EXPECT_EQ(client.AzureUserId(), anna.Id);
    EXPECT_EQ(client.AzureUserPrincipal(), anna.Upn);
    // Kept in the settings container; the tenant is the one the server's answer names.
    EXPECT_EQ(Settings.AzureUPN, anna.Upn);
    EXPECT_EQ(Settings.AzureTenant, Idp.Tenant);
    EXPECT_FALSE(Settings.AzureAccessToken().empty());
    // Kept for the restart below, and to show there that a refresh stores a new token in place of
    // this one.
    const std::string firstRefresh = Settings.AzureRefreshToken();
    EXPECT_FALSE(firstRefresh.empty());
    EXPECT_TRUE(Account.HasRefreshToken());

    client.DisconnectFromServer();
    EXPECT_TRUE(client.AzureUserId().empty());
    // The next program start reads the tokens from the settings: no browser. This
    // server answers with 91684, which counts alike.
    TestServer second(ServerArgs({"--azure-answer", "91684"}));
    // Only the refresh token and the name are carried over. Without an access token the account
    // has to ask the platform for one, which the grant count of 1 confirms, and the tenant has to
    // be filled in again during the sign-in.
    TSettingsContainer nextStart;
    nextStart.SetAzureRefreshToken(firstRefresh);
    nextStart.AzureUPN = anna.Upn;
    TAzureAccount restarted(&nextStart);
    SetUpAccount(restarted);
    SetAzureSignIn(&restarted);
    EXPECT_TRUE(restarted.HasRefreshToken());
    ASSERT_TRUE(client.ConnectToServer("localhost", second.Port, "", "")) << testing::PrintToString(Prompts.Failures);
    EXPECT_EQ(Idp.AuthorizePages(), 1);
    EXPECT_EQ(Idp.RefreshGrants(), 1);
    EXPECT_NE(nextStart.AzureRefreshToken(), firstRefresh) << "the replaced refresh token is kept";
    EXPECT_EQ(nextStart.AzureTenant, Idp.Tenant);
    EXPECT_EQ(client.LastServerCmd(), uint32_t(rtAzureLoginResult));

    // Reconnecting renews the token; once the platform revoked it, the attempt
    // fails quietly and no browser opens behind the user's back.
    EXPECT_TRUE(client.ReconnectAttempt());
    EXPECT_EQ(Idp.RefreshGrants(), 2);
    Idp.RevokeRefreshTokens();
    // Not only must the attempt fail: the checks below also require that it leaves no warning and
    // no failure message.
    EXPECT_FALSE(client.ReconnectAttempt());
    EXPECT_EQ(Idp.AuthorizePages(), 1);
    EXPECT_TRUE(Prompts.Warnings.empty()) << testing::PrintToString(Prompts.Warnings);
    EXPECT_TRUE(Prompts.Failures.empty()) << testing::PrintToString(Prompts.Failures);
}

TEST_F(AzureSignIn, RefusedTokensEndTheAttempt) {
    TMockIdentityPlatform foreign;
    const std::string foreignKey = foreign.WriteKey(nvtest::TempFolder("azure") + "/foreign.pem");
    // A null warning or failure means that this kind of message must not appear at all; the Graph
    // case has neither. The lifetime of -60 seconds makes a token that had expired a minute before
    // it was issued.
    const struct {
        const char* name;
        std::vector<std::string> server;
        std::function<void()> prepare;
        const char* warning;  // the server's reason under "Unable to log in"
        const char* failure;  // the connection-failure dialog's details
        bool reachesServer;
    } cases[] = {
        {"expired token", {}, [&] { Idp.TokenLifetimeSec = -60; }, "The Azure AD token has expired.", nullptr, true},
        {"other signing key", {"--azure-key", foreignKey}, {}, "The Azure AD token is not valid.", nullptr, true},
        {"other audience", {"--azure-audience", "api://elsewhere"}, {}, "The Azure AD token is not meant for this server.",
         nullptr, true},
        // Graph does not read the user with the token: failed without a message.
        {"token refused by Graph", {}, [&] { Idp.RefuseMe = true; }, nullptr, nullptr, false},
        {"no application id", {}, [&] { Account.Connector().client_id.clear(); },
         nullptr, "No application registration is set for the Azure AD sign-in.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may change is put back before its own preparation runs; the other way
        // round, the reset would undo the preparation. SignOut drops the tokens of the previous
        // case, so none of them can be used again.
        Idp.TokenLifetimeSec = 3600;
        Idp.RefuseMe = false;
        Account.Connector().client_id = Idp.ClientId;
        Account.SignOut();
        Prompts = AzurePrompts();
        // Cases that differ only in the server's switches have an empty function here, which must
        // not be called.
        if (c.prepare) c.prepare();
        std::vector<std::string> args = ServerArgs();
        args.insert(args.end(), c.server.begin(), c.server.end());
        TestServer server(args);
        TServerClient client(AzureMode(), AzureDesk(), &Prompts, &Engine);
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "", ""));
        Idp.JoinBrowser();
        EXPECT_FALSE(client.LoggedOn());
        // The server logs "azure " when a token reaches it. Its absence shows that the client gave
        // up before sending one.
        EXPECT_EQ(server.Log().find("azure ") != std::string::npos, c.reachesServer) << server.Log();
        if (c.warning) {
            ASSERT_EQ(Prompts.Warnings.size(), 1u);
            EXPECT_EQ(Prompts.Warnings[0], std::string(kTextUnableToLogIn) + "|" + c.warning);
        } else {
            EXPECT_TRUE(Prompts.Warnings.empty()) << testing::PrintToString(Prompts.Warnings);
        }
        if (c.failure) {
            ASSERT_EQ(Prompts.Failures.size(), 1u);
            EXPECT_EQ(Prompts.Failures[0], c.failure);
        } else {
            EXPECT_TRUE(Prompts.Failures.empty()) << testing::PrintToString(Prompts.Failures);
        }
    }
}

TEST_F(AzureSignIn, TheDialogShowsTheAccountAndItsClearButtonSignsOut) {
    SignOnMode = 2;
    ServerAddress = "localhost";
    ServerPort = 25016;
    Settings.AzureUPN = Idp.User.Upn;
    Settings.AzureTenant = Idp.Tenant;
    Settings.SetAzureAccessToken("at-held");
    Settings.SetAzureRefreshToken("rt-held");
    // Account was constructed while the settings were still empty, so it has to read the values
    // stored above before the dialog asks for them.
    Account.LoadFromSettings();
    TServerClient client(AzureMode(), AzureDesk(), &Prompts, &Engine);
    TfrmServerLogin frm(&client);
    // Qt reports a child as visible only once its window is shown; without this the visibility
    // checks would fail whatever the mode.
    frm.show();
    auto* login = Find<QLineEdit>(&frm, "edLogin");
    auto* clear = Find<QToolButton>(&frm, "btnClearUserName");
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->text(), QString::fromStdString(Idp.User.Upn));
    ASSERT_TRUE(clear->isVisible());
    clear->click();
    EXPECT_TRUE(login->text().isEmpty());
    EXPECT_FALSE(Account.HasRefreshToken());
    EXPECT_TRUE(Settings.AzureAccessToken().empty());
    EXPECT_TRUE(Settings.AzureRefreshToken().empty());
    EXPECT_EQ(Settings.AzureUPN, Idp.User.Upn) << "the name stays for the next sign-in";
    // Signing out locally is not enough: the last address handed to the browser has to be the
    // tenant's logout page.
    ASSERT_FALSE(Idp.Opened().empty());
    EXPECT_EQ(Idp.Opened().back(), Idp.URL() + "/" + Idp.Tenant + "/oauth2/v2.0/logout");
    // Without a refresh token the mode has no user row.
    auto* mode = Find<QComboBox>(&frm, "cbAuthMode");
    // A combo box signals only a change of index. Going to 1 and back to 2 makes the dialog work
    // out its rows again, now without a refresh token.
    mode->setCurrentIndex(1);
    mode->setCurrentIndex(2);
    EXPECT_FALSE(login->isVisible());
}
