/*
 * Signs a client in to the test server with real Kerberos tickets from a realm that exists only
 * for the test. TestRealm writes the configuration, creates the database and the server's keytab,
 * starts a KDC and fetches a ticket for alice. The client runs in this process and finds the realm
 * through environment variables, while the server gets its own through env. The tests then read
 * the server's log for the protocol's message numbers and the recorded prompts for what the user
 * would have been told.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <chrono>

#include "ServerPeer.h"
#include "WaitDeadline.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerProtocol.h"

using namespace nv;
using namespace nvtest;

namespace {

// Runs the command through the shell, which the redirections and pipes below need; 0 means that it
// ran and succeeded.
int Run(const std::string& command) {
    return std::system(command.c_str());
}

// Binding to port 0 lets the system choose, and getsockname tells which port it was. The socket is
// closed again so that the KDC can bind the same number.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// A throw-away realm: its KDC on a loopback port, the server's keytab and
// the user's credential cache.
struct TestRealm {
    std::string Dir, Conf, KdcConf, Keytab, Cache;
    pid_t Kdc = -1;
    TestRealm() {
        Dir = TempFolder("krb");
        const int port = FreePort();
        Conf = Dir + "/krb5.conf";
        KdcConf = Dir + "/kdc.conf";
        Keytab = Dir + "/server.keytab";
        Cache = "FILE:" + Dir + "/ccache";
        // The stream is a temporary that ends with this statement, so the file is written and
        // closed before a tool reads it. Turning off name canonicalisation keeps the service name
        // at nvserver/localhost, the principal created below.
        std::ofstream(Conf) << "[libdefaults]\n default_realm = TEST.NORVANE\n rdns = false\n"
                               " dns_canonicalize_hostname = false\n dns_lookup_kdc = false\n"
                               "[realms]\n TEST.NORVANE = {\n  kdc = 127.0.0.1:" << port << "\n }\n"
                               "[domain_realm]\n localhost = TEST.NORVANE\n";
        std::ofstream(KdcConf) << "[kdcdefaults]\n kdc_ports = " << port << "\n kdc_tcp_ports = " << port << "\n"
                                  "[realms]\n TEST.NORVANE = {\n  database_name = " << Dir << "/principal\n"
                                  "  key_stash_file = " << Dir << "/stash\n  acl_file = " << Dir << "/acl\n }\n"
                                  "[logging]\n kdc = FILE:" << Dir << "/kdc.log\n";
        // Set before the first command because the tools and the KDC inherit these variables. The
        // client in this process uses the same configuration and cache.
        setenv("KRB5_CONFIG", Conf.c_str(), 1);
        setenv("KRB5_KDC_PROFILE", KdcConf.c_str(), 1);
        setenv("KRB5CCNAME", Cache.c_str(), 1);
        // The output of each step is collected in the realm's folder, whose path the fixture
        // prints if the setup fails.
        const std::string q = " >>" + Dir + "/setup.log 2>&1";
        // The order matters: the database comes first, then the principals, then the keytab with
        // the server's key. The chain stops at the first failure. The stash option stores the
        // master key, so the KDC starts without asking for a password.
        Ok = Run("kdb5_util create -s -r TEST.NORVANE -P masterpw" + q) == 0 &&
             Run("kadmin.local -q 'addprinc -pw userpw alice'" + q) == 0 &&
             Run("kadmin.local -q 'addprinc -randkey nvserver/localhost'" + q) == 0 &&
             Run("kadmin.local -q 'ktadd -k " + Keytab + " nvserver/localhost'" + q) == 0;
        if (!Ok) return;
        Kdc = fork();
        if (Kdc == 0) {
            // With -n the KDC stays in the foreground, so the process id from fork remains its own
            // and the destructor can end it.
            execlp("krb5kdc", "krb5kdc", "-n", "-r", "TEST.NORVANE", static_cast<char*>(nullptr));
            // Reached only if the program could not be started. Unlike exit, it leaves without
            // running the exit handlers copied from the test process.
            _exit(127);
        }
        // The KDC takes a moment to listen; kinit tries until it answers.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
        // Tries about every 100 ms until kinit succeeds or the time is up; in the latter case
        // Signed stays false and SetUp fails the test.
        while (!Signed && std::chrono::steady_clock::now() < end) {
            Signed = Run("echo userpw | kinit alice" + q) == 0;
            if (!Signed) usleep(100000);
        }
    }
    ~TestRealm() {
        // Kdc is still -1 if the setup failed, and kill with -1 would signal every process it may
        // reach. Waiting afterwards collects the ended child.
        if (Kdc > 0) {
            kill(Kdc, SIGTERM);
            waitpid(Kdc, nullptr, 0);
        }
    }
    bool Ok = false, Signed = false;
};

// Warnings and connection failures share one list, the latter marked "failure|". A single size
// check therefore covers both kinds.
struct Prompts : IServerPrompts {
    std::vector<std::string> Warnings;
    bool AskTwoFactorCode(const std::string&, bool, std::string&, bool&) override { return false; }
    bool AskTwoFactorActivation(const std::string&, const std::string&, std::string&) override { return false; }
    bool AskChangeServerPassword(std::string&, std::string&) override { return false; }
    TCertificateAnswer AskCertificate(const TCertificateQuestion&) override { return TCertificateAnswer::Refuse; }
    void ShowWarning(const std::string& t, const std::string& x) override { Warnings.push_back(t + "|" + x); }
    void ShowInformation(const std::string&) override {}
    bool ShowConnectionFailure(const std::string&, const std::string& d) override {
        Warnings.push_back("failure|" + d);
        return false;
    }
};

}  // namespace

// A realm with its KDC, a test CA and the sign-in settings of DESK01\\alice.
class KerberosSignIn : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so a missing Kerberos tool
        // shows up here and not as a refused sign-in.
        ASSERT_TRUE(realm.Ok) << realm.Dir;
        ASSERT_TRUE(realm.Signed) << realm.Dir;
        setenv("SSL_CERT_FILE", pki.CaFile.c_str(), 1);
    }
    static TServerSettings Settings() {
        TServerSettings settings = PatientSettings();
        settings.SignOnMode = 0;
        return settings;
    }
    static TWorkstation Desk() {
        TWorkstation w;
        w.SamUserName = "DESK01\\alice";
        return w;
    }
    // Declared before env, whose initialiser reads the paths of both the realm and the
    // certificates.
    TestRealm realm;
    TestPki pki;
    // The server's environment: the realm's configuration and the test CA.
    const std::vector<std::string> env = {"KRB5_CONFIG=" + realm.Conf, "SSL_CERT_FILE=" + pki.CaFile};
};

TEST_F(KerberosSignIn, NegotiateTokensSignTheUserIn) {
    // The client is alice in both rounds; only the user that the server accepts changes. With bob
    // the token itself is still valid, and the log has to name alice all the same.
    for (const auto& [user, ok] : {std::pair<std::string, bool>{"alice@TEST.NORVANE", true}, {"bob@TEST.NORVANE", false}}) {
        SCOPED_TRACE(user);
        TestServer server({"--cert", pki.Good, "--key", pki.Key, "--gss-keytab", realm.Keytab, "--gss-user", user}, env);
        Prompts prompts;
        TServerClient client(Settings(), Desk(), &prompts, nullptr);
        EXPECT_EQ(client.ConnectToServer("localhost", server.Port, "", ""), ok);
        EXPECT_NE(server.Log().find("91665 DESK01\\alice alice@TEST.NORVANE"), std::string::npos) << server.Log();
        if (ok) {
            EXPECT_EQ(client.ServerInfo().AuthType, atIntegrated);
            // The login shown is the workstation's account name, not the Kerberos principal that
            // the server saw.
            EXPECT_EQ(client.GetServerLogin(), "DESK01\\alice");
        } else {
            ASSERT_EQ(prompts.Warnings.size(), 1u);
            // A reverse search limited to position 0 tests whether the text begins with the title.
            EXPECT_EQ(prompts.Warnings[0].rfind(kTextUnableToLogIn, 0), 0u);
        }
    }
}

TEST_F(KerberosSignIn, FurtherRoundsAndFailedTokens) {
    // No file of this name is created, so the client finds no ticket there.
    const std::string emptyCache = "FILE:" + realm.Dir + "/none";
    const struct {
        const char* name;
        const char* host;
        std::string cache;
        bool ok;
    } cases[] = {
        {"a further round (91667)", "localhost", realm.Cache, true},
        {"no ticket", "localhost", emptyCache, false},
        {"unknown service principal", "127.0.0.1", realm.Cache, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the cache for the client in this process; the server authenticates with its
        // keytab.
        setenv("KRB5CCNAME", c.cache.c_str(), 1);
        TestServer server({"--cert", pki.Good, "--key", pki.Key, "--gss-keytab", realm.Keytab, "--gss-user",
                           "alice@TEST.NORVANE", "--gss-continue"},
                          env);
        Prompts prompts;
        TServerClient client(Settings(), Desk(), &prompts, nullptr);
        EXPECT_EQ(client.ConnectToServer(c.host, server.Port, "", ""), c.ok);
        const std::string log = server.Log();
        if (c.ok) {
            EXPECT_NE(log.find("91667"), std::string::npos) << log;
            // The search starts where 91667 was found, so it passes only if the client's answer
            // comes after the server's request for another round.
            EXPECT_NE(log.find("91666", log.find("91667")), std::string::npos) << "the next token answers the round";
            EXPECT_TRUE(prompts.Warnings.empty());
        } else {
            // The token cannot be made: the sign-in warning with the mechanism's reason, nothing sent.
            EXPECT_EQ(log.find("91665"), std::string::npos) << log;
            ASSERT_EQ(prompts.Warnings.size(), 1u);
            EXPECT_EQ(prompts.Warnings[0].rfind(std::string(kTextUnableToLogIn) + "|", 0), 0u) << prompts.Warnings[0];
            // Title and separator alone would satisfy the check above; the extra length shows that
            // a reason follows.
            EXPECT_GT(prompts.Warnings[0].size(), std::string(kTextUnableToLogIn).size() + 1);
        }
    }
    // Restores the cache that the last case may have replaced, since the variable belongs to the
    // whole process.
    setenv("KRB5CCNAME", realm.Cache.c_str(), 1);
}
