/*
 * Drives TServerClient through discovery, TLS, sign-in, requests and reconnection against a test
 * server whose switches choose how it behaves. FakePrompts takes the place of the dialogs and
 * counts what it is asked, while the server's log shows what the client really sent. Results are
 * read from the client's state, its callbacks, the prompts and that log. The fixture's tests share
 * one TestPki, whose CA file is put in the environment before the first of them runs. Objects
 * handed over by pointer are declared before their user, so that they outlive it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <openssl/x509_vfy.h>
#include <nlohmann/json.hpp>

#include "CaptureLog.h"
#include "ServerPeer.h"
#include "base/StrUtils.h"
#include "database/crypto/BuiltinKeys.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerProtocol.h"

using namespace nv;
using namespace nvtest;

namespace {

// Records what the client asks and answers as scripted.
struct FakePrompts : IServerPrompts {
    // Has to equal the server's --code value for a sign-in to pass, so tests that use another code
    // set both.
    std::string Code = "123456";
    bool Trust = true, AnswerCode = true;
    TCertificateAnswer CertificateAnswer = TCertificateAnswer::Refuse;
    std::string NewPassword = "changed";
    int CodeAsked = 0, ActivationAsked = 0, PasswordAsked = 0, CertificateAsked = 0, Failures = 0;
    // Starts as true so that a later false can only have come from the client's call.
    bool LastTrustAllowed = true;
    std::vector<std::string> Warnings, Infos;
    TCertificateQuestion LastQuestion;
    std::string LastPng, LastSecret;

    bool AskTwoFactorCode(const std::string&, bool trustAllowed, std::string& code, bool& trust) override {
        ++CodeAsked;
        LastTrustAllowed = trustAllowed;
        // Code and trust are filled in even when AnswerCode is false, so a cancelled dialog shows
        // only in the return value.
        code = Code;
        trust = Trust;
        return AnswerCode;
    }
    bool AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code) override {
        ++ActivationAsked;
        LastPng = png;
        LastSecret = secret;
        code = Code;
        return true;
    }
    // Used only when the client passes an empty old password. The voluntary change relies on it:
    // setting "wrong" here is what makes the server refuse there.
    std::string OldPassword = "secret";
    bool AskChangeServerPassword(std::string& oldPassword, std::string& newPassword) override {
        ++PasswordAsked;
        if (oldPassword.empty()) oldPassword = OldPassword;
        newPassword = NewPassword;
        return true;
    }
    TCertificateAnswer AskCertificate(const TCertificateQuestion& q) override {
        // Counts over the life of the object, not per connection, so tests that connect repeatedly
        // expect running totals.
        ++CertificateAsked;
        LastQuestion = q;
        return CertificateAnswer;
    }
    void ShowWarning(const std::string& title, const std::string& text) override { Warnings.push_back(title + "|" + text); }
    void ShowInformation(const std::string& text) override { Infos.push_back(text); }
    bool ShowConnectionFailure(const std::string&, const std::string& details) override {
        ++Failures;
        // Failures also land in Warnings, marked by their prefix. An empty Warnings therefore
        // rules out both kinds of message, and a count of one warning leaves no room for a failure
        // beside it.
        Warnings.push_back("failure|" + details);
        return false;
    }
    bool Cancel = false;  // the progress window's Cancel
    bool Cancelled() const override { return Cancel; }
};

// Moves on by one character after each hit, so overlapping matches count: "aa" is found twice in
// "aaa". An empty search text gives the length plus one.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TWorkstation Workstation() {
    TWorkstation w;
    w.MachineID = "0123456789abcdef0123456789abcdef01234567";
    // The quote has to be escaped when the name goes into the sign-in JSON; the first test looks
    // for the escaped form in the server's log.
    w.ComputerName = "desk\"01";
    w.SamUserName = "DESK01\\alice";
    return w;
}

// Deadlines that run out soon, for a server that holds back what it owes.
TServerSettings FastSettings() {
    TServerSettings s;
    s.ResponseTimeoutMs = 1500;
    // Shorter than the response deadline, so a frame that stops halfway is given up after 700 ms,
    // before the 1500 ms wait for an answer runs out.
    s.FrameDeadlineMs = 700;
    s.ConnectTimeoutMs = 3000;
    s.DiscoveryTimeoutMs = 300;
    return s;
}

class ServerClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pki = new TestPki;
        // OpenSSL takes its default CA file from this variable, so it must be set before a client
        // loads the default roots. The last argument replaces a value that is already there.
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() { delete Pki; }
    // Made once for the suite and deleted after its last test. Tests only read it, and a change in
    // one would carry over to the next.
    static TestPki* Pki;

    // One private key serves whichever certificate is passed. The vector is a fresh copy, so
    // callers can append their own switches.
    std::vector<std::string> Tls(const std::string& cert) const { return {"--cert", cert, "--key", Pki->Key}; }
};
TestPki* ServerClient::Pki = nullptr;

}  // namespace

TEST_F(ServerClient, SignInWithCodeAndForcedPasswordChangeOverTls) {
    auto args = Tls(Pki->Good);
    args.insert(args.end(), {"--code", "123456", "--force-change"});
    TestServer server(args);
    // Stops here if the server did not come up, since the checks below would only repeat that
    // failure in other words.
    ASSERT_GT(server.Port, 0);
    FakePrompts prompts;
    TCertificateTrustStore store;
    // The engine gets a pointer to the store and the client a pointer to the engine. Declared in
    // this order they are destroyed client first, store last.
    TNVCertChainEngine engine(&store);
    TServerClient client(PatientSettings(), Workstation(), &prompts, &engine);

    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
    // One question for two sign-in packets: the attempt with the empty code goes out without
    // asking, and its refusal is what opens the dialog.
    EXPECT_EQ(prompts.CodeAsked, 1);
    EXPECT_EQ(prompts.CertificateAsked, 0);
    EXPECT_TRUE(client.UsesTLS());
    // A demanded password change still counts as a successful connection. The caller learns of it
    // from this code and has to call ChangePassword itself.
    EXPECT_EQ(client.LastServerError(), srPasswordChange);
    EXPECT_FALSE(SameKey(client.TransportKey(), BuiltinTransportKey())) << "the agreed key replaced the initial one";
    EXPECT_EQ(client.GetServerLogin(), "alice");

    // The first attempt sends an empty code, the second the typed one with trust.
    const std::string log = server.Log();
    // In a raw string the backslash stands for itself, so this matches the escaped quote as it was
    // sent. Trust travels as text, "0" for no and "-1" for yes.
    EXPECT_NE(log.find(R"(90113 {"token":"0123456789abcdef0123456789abcdef01234567","code":"","trust":"0","description":"desk\"01"})"),
              std::string::npos) << log;
    EXPECT_NE(log.find(R"("code":"123456","trust":"-1")"), std::string::npos) << log;

    // Taken as a copy, because the change is expected to put a new key in ServerInfo; a reference
    // would compare the new key with itself.
    const TKey256 oldKey = client.ServerInfo().Key;
    ASSERT_TRUE(client.ChangePassword());
    EXPECT_EQ(prompts.PasswordAsked, 1);
    EXPECT_EQ(client.GetServerPassword(), "changed");
    EXPECT_FALSE(SameKey(client.ServerInfo().Key, oldKey));
    ASSERT_EQ(prompts.Infos.size(), 1u);
    EXPECT_EQ(prompts.Infos[0], kTextPasswordChanged);
    EXPECT_NE(server.Log().find("24601 ok"), std::string::npos);

    // A request after sign-in meets its own answer.
    TCSDataPacket request;
    request.dwRequestType = rtServerFiles;
    SetPacketText(request, "files");
    ASSERT_TRUE(client.Request(request));
    // The text comes back as it was sent, so a leftover answer from the password exchange would
    // show up here.
    EXPECT_EQ(GetPacketText(client.LastPacket()), "files");
    EXPECT_EQ(client.State(), TServerState::SignedIn);
    client.DisconnectFromServer();
    EXPECT_EQ(client.State(), TServerState::Disconnected);
}

TEST_F(ServerClient, VoluntaryPasswordChangeReturnsOnceSent) {
    TestServer server(Tls(Pki->Good));
    ASSERT_GT(server.Port, 0);
    FakePrompts prompts;
    TCertificateTrustStore store;
    TNVCertChainEngine engine(&store);
    TServerClient client(PatientSettings(), Workstation(), &prompts, &engine);
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));

    // A wrong old password: sent all the same, the refusal comes later.
    prompts.OldPassword = "wrong";
    ASSERT_TRUE(client.ChangePasswordVoluntary());
    // The refusal can only be seen once ProcessIncoming runs, which is why nothing has been shown
    // at this point although the password was wrong.
    EXPECT_TRUE(prompts.Warnings.empty());
    // One deadline covers both waiting loops below, so time spent on the refusal is taken from the
    // wait for the acceptance.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PatientSettings().ResponseTimeoutMs);
    while (prompts.Warnings.empty() && std::chrono::steady_clock::now() < deadline) client.ProcessIncoming();
    ASSERT_EQ(prompts.Warnings.size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the warning starts with the title. FakePrompts puts the title before the "|".
    EXPECT_EQ(prompts.Warnings[0].rfind(kTextPasswordNotChanged, 0), 0u);
    // A refused change must leave the old password in place, as it is still the one the server
    // accepts. It is replaced only after the confirmation, which the second round checks.
    EXPECT_EQ(client.GetServerPassword(), "secret");

    prompts.OldPassword = "secret";
    ASSERT_TRUE(client.ChangePasswordVoluntary());
    while (prompts.Infos.empty() && std::chrono::steady_clock::now() < deadline) client.ProcessIncoming();
    ASSERT_EQ(prompts.Infos.size(), 1u);
    EXPECT_EQ(prompts.Infos[0], kTextPasswordChanged);
    EXPECT_EQ(client.GetServerPassword(), "changed");
    EXPECT_EQ(client.State(), TServerState::SignedIn);
}

TEST_F(ServerClient, TwoFactorPaths) {
    {
        // Trust not allowed: the box is off and the repeat sends "0".
        auto args = Tls(Pki->Good);
        args.insert(args.end(), {"--code", "777", "--no-trust"});
        TestServer server(args);
        FakePrompts prompts;
        prompts.Code = "777";
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_TRUE(client.ConnectToServer("127.0.0.1", server.Port, "alice", "secret"));
        // LastTrustAllowed began as true, so the client must have told the dialog that trust is
        // not on offer.
        EXPECT_FALSE(prompts.LastTrustAllowed);
        // FakePrompts still answers with Trust set to true. The "0" shows that the client puts the
        // server's ban above what the dialog returned.
        EXPECT_NE(server.Log().find(R"("code":"777","trust":"0")"), std::string::npos);
    }
    {
        // Activation: the image and the secret reach the dialog; the code follows without trust.
        auto args = Tls(Pki->Good);
        args.insert(args.end(), {"--code", "555", "--activate"});
        TestServer server(args);
        FakePrompts prompts;
        prompts.Code = "555";
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(prompts.ActivationAsked, 1);
        EXPECT_EQ(prompts.LastPng, "PNGDATA");
        EXPECT_EQ(prompts.LastSecret, "JBFHX9CSUMMI2IFV");
        // The activation dialog has no trust argument, so there is no answer that could turn this
        // into "-1".
        EXPECT_NE(server.Log().find(R"("code":"555","trust":"0")"), std::string::npos);
    }
    {
        // Cancelling the code dialog leaves the attempt failed without a further message.
        auto args = Tls(Pki->Good);
        args.insert(args.end(), {"--code", "1"});
        TestServer server(args);
        FakePrompts prompts;
        prompts.AnswerCode = false;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        // A user who cancelled knows why the sign-in stopped, so only the return value and the
        // state tell of it.
        EXPECT_EQ(prompts.Failures, 0);
        EXPECT_EQ(client.State(), TServerState::Disconnected);
    }
}

TEST_F(ServerClient, RefusedSignInWarnsOnce) {
    TestServer server(Tls(Pki->Good));
    FakePrompts prompts;
    TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
    EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "wrong"));
    // ShowConnectionFailure would add a warning too, so exactly one entry means the refusal was
    // reported once and by one route.
    ASSERT_EQ(prompts.Warnings.size(), 1u);
    EXPECT_EQ(prompts.Warnings[0], std::string(kTextUnableToLogIn) + "|Invalid user name or password.");
    EXPECT_EQ(prompts.Failures, 0);
}

TEST_F(ServerClient, CertificateProblemsAskAndPinTheAcceptedOne) {
    const struct {
        const char* name;
        std::string cert;
        const char* error;
        // The code is compared beside the text because code that handles the question can rely on
        // the number, while the text is meant for reading.
        int code;
    } cases[] = {{"unknown issuer", Pki->SelfSigned, "self-signed certificate", X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
                 {"wrong host", Pki->WrongHost, "hostname mismatch", X509_V_ERR_HOSTNAME_MISMATCH},
                 {"expired", Pki->Expired, "certificate has expired", X509_V_ERR_CERT_HAS_EXPIRED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server(Tls(c.cert));
        FakePrompts prompts;
        // Each case gets a trust file of its own, so a pin accepted for one certificate cannot
        // answer for the next.
        const std::string storeFile = TempFolder("trust") + "/trusted.txt";
        TCertificateTrustStore store(storeFile);
        TNVCertChainEngine engine(&store);
        TServerClient client(PatientSettings(), Workstation(), &prompts, &engine);

        // The prompts start with Refuse, so the question is asked and the connection then given
        // up.
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(prompts.CertificateAsked, 1);
        EXPECT_NE(prompts.LastQuestion.ErrorText.find(c.error), std::string::npos) << prompts.LastQuestion.ErrorText;
        EXPECT_EQ(prompts.LastQuestion.Thumbprint.size(), 64u);
        EXPECT_EQ(prompts.LastQuestion.ErrorCode, c.code);
        EXPECT_EQ(prompts.LastQuestion.Depth, 0) << "the server's own certificate failed";
        EXPECT_EQ(prompts.LastQuestion.VerifyResult, 0);
        EXPECT_TRUE(store.Pins().empty());
        // 90113 is the number the sign-in is logged under. Its absence shows that the certificate
        // is settled before the user name and password leave the client.
        EXPECT_EQ(server.Log().find("90113"), std::string::npos) << "nothing was sent past the refusal";

        // This time only: accepted while the engine lives, nothing written.
        prompts.CertificateAnswer = TCertificateAnswer::ConnectOnce;
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        client.DisconnectFromServer();
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        // The refusal made one question and the first ConnectOnce the second. The connection after
        // that adds none, because the same engine remembers the acceptance.
        EXPECT_EQ(prompts.CertificateAsked, 2);
        EXPECT_TRUE(store.Pins().empty());
        client.DisconnectFromServer();

        prompts.CertificateAnswer = TCertificateAnswer::TrustAlways;
        // Shares the store but not the first engine's session acceptances. With the old engine the
        // client would connect without asking, and TrustAlways would never be given.
        TNVCertChainEngine fresh(&store);
        TServerClient client1(PatientSettings(), Workstation(), &prompts, &fresh);
        EXPECT_TRUE(client1.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(prompts.CertificateAsked, 3) << "a session acceptance does not outlive its engine";
        ASSERT_EQ(store.Pins().size(), 1u);
        // The pin is bound to host and port together, so another service on the same machine does
        // not inherit it.
        EXPECT_EQ(store.Pins()[0].Host, "localhost:" + std::to_string(server.Port));
        client1.DisconnectFromServer();  // the test server serves one connection at a time

        // Pinned: a later program run connects without asking; removed: it asks again.
        TCertificateTrustStore reloaded(storeFile);
        TNVCertChainEngine engine2(&reloaded);
        // Fresh prompts answer Refuse, so a question asked by mistake would break the connection
        // as well as the count.
        FakePrompts again;
        TServerClient client2(PatientSettings(), Workstation(), &again, &engine2);
        EXPECT_TRUE(client2.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(again.CertificateAsked, 0);
        client2.DisconnectFromServer();
        ASSERT_TRUE(reloaded.Remove(reloaded.Pins()[0].Host, reloaded.Pins()[0].Thumbprint));
        // The same engine is used as before the removal. It must look the pin up again for each
        // connection, and not keep the earlier success as a session acceptance.
        EXPECT_FALSE(client2.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(again.CertificateAsked, 1);
    }
}

TEST_F(ServerClient, DiscoveryCannotTurnTlsOffAndOldServersAreRefused) {
    {
        // The answer claims plain connections while the server itself speaks TLS. Without
        // AllowPlainConnections that claim must have no effect. 16.0.0 is also the lowest version
        // accepted, so this is the passing side of that limit.
        TestServer server({"--discovery", R"({"server_version":"16.0.0","use_ssl":false})", "--cert", Pki->Good,
                           "--key", Pki->Key});
        FakePrompts prompts;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_TRUE(client.UsesTLS());
    }
    {
        // Just below the limit: 15.9.9 is refused where 16.0.0 above connects.
        TestServer server({"--discovery", R"({"server_version":"15.9.9"})", "--cert", Pki->Good, "--key", Pki->Key});
        FakePrompts prompts;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        // An ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(prompts.Failures, 1);
        EXPECT_NE(prompts.Warnings.back().find("version 16.0.0 or higher"), std::string::npos);
    }
    {
        // An administrator who allows plain connections lets the answer turn TLS off; it is taken once per server.
        TestServer server({"--discovery", R"({"server_version":"16.0.0","use_ssl":false,"ipv":1})"});
        FakePrompts prompts;
        auto settings = PatientSettings();
        settings.AllowPlainConnections = true;
        TServerClient client(settings, Workstation(), &prompts, nullptr);
        int answers = 0;
        // Counts the answers the client takes in, while the HLO lines in the server's log count
        // the datagrams that arrived. Two connections must give one of each.
        client.OnServerInfo = [&] { ++answers; };
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_FALSE(client.UsesTLS());
        // The answer is written into the client's own settings, so the values are read back
        // through Settings and not from the local variable.
        EXPECT_FALSE(client.Settings().UseSSL);
        EXPECT_EQ(client.Settings().ServerIPV, 1);
        client.DisconnectFromServer();
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(Count(server.Log(), "HLO"), 1u);
    }
    {
        // A server on IPv6 only: the datagram's second try finds it, and an address with a colon connects over IPv6.
        TestServer server({"--ipv6", "--discovery", R"({"server_version":"16.0.0","use_ssl":false,"ipv":2})"});
        // Where the IPv6 loopback is not available the server gets no port. The ASSERT leaves the
        // whole test, not just this block.
        ASSERT_GT(server.Port, 0) << "no IPv6 loopback";
        FakePrompts prompts;
        auto settings = PatientSettings();
        settings.AllowPlainConnections = true;
        TServerClient client(settings, Workstation(), &prompts, nullptr);
        EXPECT_TRUE(client.ConnectToServer("::1", server.Port, "alice", "secret"));
        EXPECT_EQ(client.Settings().ServerIPV, 2);
        // Only datagrams that reached the server are in its log, so the try that went astray is
        // not counted.
        EXPECT_EQ(Count(server.Log(), "HLO"), 1u);
    }
    {
        // No answer: the stored settings hold.
        TestServer server({"--discovery", "none", "--cert", Pki->Good, "--key", Pki->Key});
        FakePrompts prompts;
        auto settings = PatientSettings();
        // Only the discovery wait is cut to 300 ms. The other deadlines stay long, so a slow TLS
        // handshake cannot fail the test.
        settings.DiscoveryTimeoutMs = FastSettings().DiscoveryTimeoutMs;
        TServerClient client(settings, Workstation(), &prompts, nullptr);
        EXPECT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_TRUE(client.UsesTLS());
    }
    {
        TestServer server({"--discovery", R"({"server_version":"16.2.0","min_client_version":"99.1.0"})", "--cert",
                           Pki->Good, "--key", Pki->Key});
        FakePrompts prompts;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        // An accepted answer is taken once per server, but one that refuses the client must not be
        // kept: the server may be changed in between. Round 0 expects one failure in total, round
        // 1 two.
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
            ASSERT_EQ(prompts.Failures, i + 1) << "a refused server is asked again, not remembered";
            EXPECT_NE(prompts.Warnings.back().find("update your client to version 99.1.0 or higher"), std::string::npos);
        }
    }
    {
        // A TLS 1.2 server cannot be reached.
        auto args = Tls(Pki->Good);
        args.push_back("--tls12");
        TestServer server(args);
        FakePrompts prompts;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        EXPECT_EQ(prompts.Failures, 1);
    }
}

TEST_F(ServerClient, HostileServerIsLeftWithinTheDeadline) {
    // Without --hostile-after-sign-in the behaviour strikes while the connection is being set up,
    // so ConnectToServer itself has to return false instead of hanging or throwing.
    for (const char* behaviour : {"oversize", "garbage", "stall", "undecodable", "silent", "refuse-key"}) {
        SCOPED_TRACE(behaviour);
        auto args = Tls(Pki->Good);
        args.insert(args.end(), {"--hostile", behaviour});
        TestServer server(args);
        FakePrompts prompts;
        // The refusal is an answer: it needs no deadline to run out.
        const bool refuses = std::string(behaviour) == "refuse-key";
        TServerClient client(refuses ? PatientSettings() : FastSettings(), Workstation(), &prompts, nullptr);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        const auto took = std::chrono::steady_clock::now() - start;
        // Well short of the server's end of the connection (a minute) and of the default deadlines.
        EXPECT_LT(took, std::chrono::seconds(15));
        EXPECT_EQ(client.State(), TServerState::Disconnected);
        EXPECT_FALSE(client.LoggedOn());
        if (std::string(behaviour) == "refuse-key") {
            // 91650 is the number under which the client's key would be logged.
            EXPECT_EQ(server.Log().find("91650"), std::string::npos) << "no key goes out after a refusal";
            EXPECT_EQ(prompts.Failures, 0) << "a refused step ends the attempt without the failure dialog";
        }
    }
}

TEST_F(ServerClient, HostileBytesAfterSignInEndTheConnectionOnlyWhenItCannotBeFollowed) {
    const struct {
        const char* Behaviour;
        bool Ends;  // false: the frame is dropped, the request waits for its answer
    } cases[] = {{"garbage", true}, {"stall", true}, {"oversize", false}, {"undecodable", false}, {"silent", false}};
    // The results split by what the reader can still do. After garbage or a frame that stalls it
    // no longer knows where the next frame begins, so it must close. An oversize or undecodable
    // frame can be passed over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Behaviour);
        auto args = Tls(Pki->Good);
        args.insert(args.end(), {"--hostile", c.Behaviour, "--hostile-after-sign-in"});
        TestServer server(args);
        FakePrompts prompts;
        // The frame deadline is the connection's from its start; the answer's is taken at each request.
        TServerSettings settings = PatientSettings();
        settings.FrameDeadlineMs = FastSettings().FrameDeadlineMs;
        TServerClient client(settings, Workstation(), &prompts, nullptr);
        int lost = 0;
        client.OnConnectionLost = [&] { ++lost; };
        ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        // Shortened only now, so that the sign-in still had the long deadline. It takes effect
        // because each request reads the value anew.
        client.Settings().ResponseTimeoutMs = FastSettings().ResponseTimeoutMs;
        TCSDataPacket request;
        request.dwRequestType = rtServerFiles;
        const auto start = std::chrono::steady_clock::now();
        if (!c.Ends) {
            // Request has two ways to fail: a time-out throws, a lost connection returns false.
            // Callers have to deal with both. The cast drops a result that is not needed here.
            EXPECT_THROW(static_cast<void>(client.Request(request)), Exception);
            EXPECT_EQ(client.LastServerResponse(), kTextTimeout);
            EXPECT_EQ(client.State(), TServerState::SignedIn);
            EXPECT_EQ(lost, 0);
        } else {
            EXPECT_FALSE(client.Request(request));
            EXPECT_EQ(client.LastServerResponse(), kTextDisconnected);
            EXPECT_EQ(client.State(), TServerState::Disconnected);
            // Exactly one call, although the loss is noticed in the middle of a request that also
            // reports it by its return value.
            EXPECT_EQ(lost, 1);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    }
}

namespace {

// The test server's --script switch: one rule.
std::string Rule(uint32_t on, const nlohmann::json& what) {
    nlohmann::json rule = what;
    rule["on"] = on;
    return nlohmann::json::array({rule}).dump();
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // The loop variable is unsigned so that bytes from 0x80 up keep two digits; a negative char
    // would be widened and 0xff printed as ffffffff.
    for (unsigned char b : bytes) out += Format("%02x", b);
    return out;
}

}  // namespace

TEST_F(ServerClient, FramesThatCannotBeTakenAreDroppedAndTheConnectionStays) {
    // Builds a frame header alone, magic and size as two 32-bit words in the machine's byte order,
    // with no body behind it. The reader must drop just these eight bytes: if it skipped by the
    // stated size it would swallow the good frames that follow.
    const auto head = [](uint32_t size) {
        const uint32_t words[2] = {kFrameMagic, size};
        return nlohmann::json{{"raw", Hex(std::string(reinterpret_cast<const char*>(words), 8))}};
    };
    // Six frames: three sizes too small, one past the largest size that is skipped, one made with
    // a wrong key, and one whose text is a single unit over the limit.
    const nlohmann::json bad = {head(0),
                                head(1),
                                head(11),
                                head(uint32_t(kMaxSkippedFrameSize + 1)),
                                {{"type", rtServerData}, {"data", "{}"}, {"key", "wrong"}},
                                {{"type", rtServerData}, {"text_size", kMaxPacketText + 1}}};
    nlohmann::json after = bad;
    // A good frame behind the bad ones. Its arrival proves that the reader is still in step and
    // has passed all of them.
    after.push_back({{"type", rtServerData}, {"data", "last"}});
    auto args = Tls(Pki->Good);
    // Before the answer a request waits for, and while nothing waits.
    args.insert(args.end(), {"--script", Rule(rtServerFiles, {{"before", bad}, {"after", after}})});
    TestServer server(args);
    FakePrompts prompts;
    TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
    int lost = 0;
    client.OnConnectionLost = [&] { ++lost; };
    std::vector<std::string> handled;
    // Answers to requests come through OnPacket as well as pushes, so two entries are expected:
    // the answer and then "last".
    client.OnPacket = [&](const TCSDataPacket& p) {
        handled.push_back(std::to_string(p.dwRequestType) + (p.dwRequestType == rtServerData ? GetPacketData(p) : ""));
    };
    CaptureLog log("nv.server=warning");
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
    TCSDataPacket request;
    request.dwRequestType = rtServerFiles;
    ASSERT_TRUE(client.Request(request)) << client.LastServerResponse();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PatientSettings().ResponseTimeoutMs);
    // Nothing waits for an answer any more, so frames are read only when ProcessIncoming is
    // called. The deadline keeps a lost frame from looping forever.
    while (handled.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        client.ProcessIncoming();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"91396", "91397last"}));
    EXPECT_EQ(client.State(), TServerState::SignedIn);
    EXPECT_EQ(lost, 0);
    client.DisconnectFromServer();
    // Twelve lines: the six bad frames before the answer and the same six after it.
    EXPECT_EQ(Count(log.Text(), "dropped"), 2 * bad.size()) << log.Text();
}

TEST_F(ServerClient, AFloodOfDroppedFramesIsLoggedSparingly) {
    const uint32_t words[2] = {kFrameMagic, 0};
    std::string flood;
    // Each header is 8 bytes with size 0, so 2000 of them make 16000 bytes, sent as one raw block
    // ahead of the answer.
    for (int i = 0; i < 2000; ++i) flood += Hex(std::string(reinterpret_cast<const char*>(words), 8));
    auto args = Tls(Pki->Good);
    args.insert(args.end(), {"--script", Rule(rtServerFiles, {{"before", {{{"raw", flood}}}}})});
    TestServer server(args);
    FakePrompts prompts;
    TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
    CaptureLog log("nv.server=warning");
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
    TCSDataPacket request;
    request.dwRequestType = rtServerFiles;
    EXPECT_TRUE(client.Request(request));
    // Disconnecting before the log is read lets anything written at the close be counted too.
    client.DisconnectFromServer();
    // However many frames are dropped, the log is held to kLoggedDrops lines and two more. Without
    // that bound a server could fill the disk by sending empty headers.
    EXPECT_EQ(Count(log.Text(), "dropped"), kLoggedDrops + 2) << log.Text();
    EXPECT_NE(log.Text().find("(2000 so far)"), std::string::npos);
}

TEST_F(ServerClient, PushesBeforeTheAnswerAreHandledAndTheWaitGoesOn) {
    const nlohmann::json policy = {{"before", {{{"type", rtLocalPolicy}, {"data", "policy"}}}}};
    // Two pushes come ahead of the answer. The second carries a result other than zero, which must
    // not be taken for the failure of the waiting request.
    const nlohmann::json data = {
        {"before", {{{"type", rtServerData}, {"data", "{}"}}, {{"type", rtLocalPolicy}, {"result", 20}}}}};
    nlohmann::json script = nlohmann::json::parse(Rule(rtLogin, policy));
    // Rule returns a whole array as text, so its single element is taken out and added to the
    // first array.
    script.push_back(nlohmann::json::parse(Rule(rtServerFiles, data))[0]);
    auto args = Tls(Pki->Good);
    args.insert(args.end(), {"--script", script.dump()});
    TestServer server(args);
    FakePrompts prompts;
    auto settings = PatientSettings();
    settings.ReconnectAttempts = 1;
    TServerClient client(settings, Workstation(), &prompts, nullptr);
    std::vector<uint32_t> handled;
    client.OnPacket = [&](const TCSDataPacket& p) { handled.push_back(p.dwRequestType); };
    // The sign-in, and the sign-in again of a reconnection.
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret")) << client.LastServerResponse();
    // The sign-in's own answer is not passed to OnPacket, only the push that came before it.
    EXPECT_EQ(handled, (std::vector<uint32_t>{rtLocalPolicy}));
    EXPECT_TRUE(client.ReconnectToServer());
    EXPECT_EQ(handled, (std::vector<uint32_t>{rtLocalPolicy, rtLocalPolicy}));
    EXPECT_TRUE(prompts.Warnings.empty());

    TCSDataPacket request;
    request.dwRequestType = rtServerFiles;
    ASSERT_TRUE(client.Request(request));
    // The last command is that of the real answer, although two pushes arrived during the wait.
    EXPECT_EQ(client.LastServerCmd(), rtServerFiles);
    // Order matters here: pushes are handled as they arrive, and the request's answer follows
    // them.
    EXPECT_EQ(handled,
              (std::vector<uint32_t>{rtLocalPolicy, rtLocalPolicy, rtServerData, rtLocalPolicy, rtServerFiles}));
}

TEST_F(ServerClient, TheServerDataMayBeAnsweredWithTheAllowedList) {
    // Two packet types can answer the request for the server's files. The third case shows that
    // the allowed list may also carry a refusal, which must end the wait with false.
    const struct {
        nlohmann::json Answer;
        bool Ok;
    } cases[] = {{{{"type", rtAllowedFiles}, {"data", "team=rw"}}, true},
                 {{{"type", rtServerFiles}, {"data", "{}"}}, true},
                 {{{"type", rtAllowedFiles}, {"result", 4}, {"text", "Access denied."}}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer.dump());
        auto args = Tls(Pki->Good);
        // A push of the data first: it is no answer to the request.
        args.insert(args.end(),
                    {"--script", Rule(rtServerFiles, {{"before", {{{"type", rtServerData}}}}, {"answer", c.Answer}})});
        TestServer server(args);
        FakePrompts prompts;
        TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
        ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(client.RequestServerFiles(), c.Ok);
        // Had the pushed rtServerData been taken as the answer, its number would stand here.
        EXPECT_EQ(client.LastServerCmd(), c.Answer["type"].get<uint32_t>());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << "waited for the time-out";
    }
}

TEST_F(ServerClient, ProgressCancelEndsTheWaitAtOnce) {
    auto args = Tls(Pki->Good);
    args.insert(args.end(), {"--hostile", "silent", "--hostile-after-sign-in"});
    TestServer server(args);
    FakePrompts prompts;
    TServerClient client(PatientSettings(), Workstation(), &prompts, nullptr);
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));
    // Set only after the sign-in, so that the request's wait is the one to see it.
    prompts.Cancel = true;
    TCSDataPacket request;
    request.dwRequestType = rtServerFiles;
    const auto start = std::chrono::steady_clock::now();
    // Cancelling returns false, unlike a time-out, which throws.
    EXPECT_FALSE(client.Request(request));
    EXPECT_EQ(client.LastServerResponse(), kTextAborted);
    // The settings are the patient ones, so ending early can only be due to the cancel and not to
    // a short deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << "waited for the time-out";
}

TEST_F(ServerClient, ReconnectTriesTheSetNumberOfTimes) {
    auto settings = PatientSettings();
    settings.ReconnectAttempts = 3;
    settings.ReconnectIntervalMs = 30000;
    FakePrompts prompts;
    TServerClient client(settings, Workstation(), &prompts, nullptr);
    std::vector<int> waits;
    // Stands in for the real pause, which would take three times 30 seconds. It notes the interval
    // and returns true to let the attempts go on.
    client.ReconnectWait = [&](int ms) {
        waits.push_back(ms);
        return true;
    };
    int port = 0;
    {
        TestServer server(Tls(Pki->Good));
        port = server.Port;
        ASSERT_TRUE(client.ConnectToServer("localhost", port, "alice", "secret"));
    }
    EXPECT_FALSE(client.ReconnectToServer());
    EXPECT_EQ(waits, (std::vector<int>{30000, 30000, 30000}));
    EXPECT_EQ(prompts.Failures, 0) << "a reconnect shows no dialogs";

    // Has to listen on the old port, because the client reconnects to the address it already
    // holds.
    TestServer again({"--port", std::to_string(port), "--cert", Pki->Good, "--key", Pki->Key});
    waits.clear();
    EXPECT_TRUE(client.ReconnectToServer());
    // One wait for an attempt that succeeds at once shows that the pause comes before each try,
    // the first included.
    EXPECT_EQ(waits.size(), 1u);
}

TEST_F(ServerClient, JournalRequestsAreMarkedAndLargeFramesLeaveNoFile) {
    TestServer server(Tls(Pki->Good));
    FakePrompts prompts;
    auto settings = PatientSettings();
    settings.TempFolder = TempFolder("frames");
    TServerClient client(settings, Workstation(), &prompts, nullptr);
    ASSERT_TRUE(client.ConnectToServer("localhost", server.Port, "alice", "secret"));

    client.SetSendingOffline(true);
    TCSDataPacket update;
    // In hex 90369 is 0x16101. Sending offline adds the bit 0x10000000, which gives 0x10016101, or
    // 268525825 in the server's log.
    update.dwRequestType = 90369;
    SetPacketText(update, "team.pswx");
    ASSERT_TRUE(client.Request(update));
    EXPECT_EQ(client.LastServerCmd(), 0x10016101u);
    // The name is taken from the text of the request.
    EXPECT_EQ(client.CurrentFileName(), "team.pswx");
    // Switched off again so that the large request below is logged under its plain number.
    client.SetSendingOffline(false);

    TCSDataPacket big;
    big.dwRequestType = 90369;
    SetPacketText(big, "team.pswx");
    // One byte over 64 MiB: 0x4000001 is 67108865. The server answers with the number of bytes it
    // received, so a cut-off frame would show.
    big.Data.assign(0x4000001, 'x');
    ASSERT_TRUE(client.Request(big));
    EXPECT_EQ(GetPacketData(client.LastPacket()), std::to_string(0x4000001));
    // Checked while still connected: a file used for the large frame has to be gone once the
    // answer is in, not only at the disconnect.
    EXPECT_TRUE(std::filesystem::is_empty(settings.TempFolder));

    const std::string log = server.Log();
    // The second number is the size of the data, zero for the marked request. The line break in
    // the pattern keeps a longer number from matching.
    EXPECT_NE(log.find("request 268525825 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("request 90369 67108865"), std::string::npos) << log;
}
