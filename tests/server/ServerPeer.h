// The tests' side of the loopback test server: a test CA and certificates
// made on the spot, and the server program started with a script of switches.
#pragma once
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "server/core/ServerClient.h"

namespace nvtest {

// The client's time-outs against the test server: what the server answers
// comes within them even on a loaded machine. A test that wants one to run
// out sets it short itself.
inline nv::TServerSettings PatientSettings() {
    nv::TServerSettings s;
    s.ResponseTimeoutMs = 30000;
    s.FrameDeadlineMs = 30000;
    s.ConnectTimeoutMs = 30000;
    s.DiscoveryTimeoutMs = 30000;
    return s;
}

// A client's prompts that answer nothing: no code, no password change, no
// certificate, no offline mode.
struct TRefusingPrompts : nv::IServerPrompts {
    bool AskTwoFactorCode(const std::string&, bool, std::string&, bool&) override { return false; }
    bool AskTwoFactorActivation(const std::string&, const std::string&, std::string&) override { return false; }
    bool AskChangeServerPassword(std::string&, std::string&) override { return false; }
    nv::TCertificateAnswer AskCertificate(const nv::TCertificateQuestion&) override {
        return nv::TCertificateAnswer::Refuse;
    }
    void ShowWarning(const std::string&, const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    bool ShowConnectionFailure(const std::string&, const std::string&) override { return false; }
};

inline std::string TempFolder(const std::string& name) {
    char tmpl[] = "/tmp/nv-server-XXXXXX";
    const std::string dir = std::string(mkdtemp(tmpl)) + "/" + name;
    std::filesystem::create_directories(dir);
    return dir;
}

inline EVP_PKEY* NewKey() {
    return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
}

// A certificate for subject cn, with the names as subjectAltName, valid from
// daysFrom to daysTo relative to now, signed by issuer (self-signed when null).
inline X509* NewCert(EVP_PKEY* key, const std::string& cn, const std::string& san, long daysFrom, long daysTo,
                     X509* issuer, EVP_PKEY* issuerKey, bool ca) {
    X509* x = X509_new();
    X509_set_version(x, 2);
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(x), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(x), daysFrom * 86400);
    X509_gmtime_adj(X509_getm_notAfter(x), daysTo * 86400);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
    auto add = [&](int nid, const std::string& value) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    };
    add(NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
    if (ca) add(NID_key_usage, "critical,keyCertSign,cRLSign");
    if (!san.empty()) add(NID_subject_alt_name, san);
    X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256());
    return x;
}

inline void WritePem(const std::string& file, X509* cert, EVP_PKEY* key = nullptr) {
    FILE* f = std::fopen(file.c_str(), "w");
    if (cert) PEM_write_X509(f, cert);
    if (key) PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

// A test CA with server certificates: good (localhost, 127.0.0.1), wrong
// host, expired, and one self-signed outside the CA.
struct TestPki {
    std::string Dir, CaFile;
    std::string Key, Good, WrongHost, Expired, SelfSigned;
    TestPki() {
        Dir = TempFolder("pki");
        EVP_PKEY* caKey = NewKey();
        X509* ca = NewCert(caKey, "Norvane Test CA", "", -1, 30, nullptr, nullptr, true);
        CaFile = Dir + "/ca.pem";
        WritePem(CaFile, ca);
        EVP_PKEY* key = NewKey();
        Key = Dir + "/key.pem";
        WritePem(Key, nullptr, key);
        auto make = [&](const std::string& name, const std::string& san, long from, long to, bool self) {
            X509* c = NewCert(key, "server", san, from, to, self ? nullptr : ca, self ? nullptr : caKey, false);
            const std::string file = Dir + "/" + name + ".pem";
            WritePem(file, c);
            X509_free(c);
            return file;
        };
        Good = make("good", "DNS:localhost,IP:127.0.0.1", -1, 30, false);
        WrongHost = make("wronghost", "DNS:elsewhere.example", -1, 30, false);
        Expired = make("expired", "DNS:localhost,IP:127.0.0.1", -30, -1, false);
        SelfSigned = make("self", "DNS:localhost,IP:127.0.0.1", -1, 30, true);
        X509_free(ca);
        EVP_PKEY_free(caKey);
        EVP_PKEY_free(key);
    }
};

// The test server as a child process, ended when the object goes.
class TestServer {
public:
    explicit TestServer(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        LogFile = TempFolder("log") + "/server.log";
        args.insert(args.begin(), {NV_TEST_SERVER_EXE, "--log", LogFile});
        int out[2];
        if (pipe(out) != 0) return;
        FPid = fork();
        if (FPid == 0) {
            for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
            dup2(out[1], 1);
            close(out[0]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[64] = {};
        if (f && std::fgets(line, sizeof line, f)) std::sscanf(line, "READY %d", &Port);
        if (f) std::fclose(f);
    }
    ~TestServer() { Stop(); }
    void Stop() {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
            FPid = -1;
        }
    }
    // The offline switch: every connection closes and new ones are refused, until ComeBack.
    void GoOffline() const {
        if (FPid > 0) kill(FPid, SIGUSR1);
    }
    void ComeBack() const {
        if (FPid > 0) kill(FPid, SIGUSR2);
    }
    std::string Log() const {
        std::ifstream in(LogFile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int Port = 0;
    std::string LogFile;

private:
    pid_t FPid = -1;
};

}  // namespace nvtest
