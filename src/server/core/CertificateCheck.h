// The server certificate's check: the chain against the system's roots,
// the host name, and a trust store of certificates the user accepted, each
// pinned to its host by its SHA-256 thumbprint.
#pragma once
#include <string>
#include <vector>

struct x509_st;
struct stack_st_X509;

namespace nv {

struct TPinnedCertificate {
    std::string Host;        // host:port
    std::string Thumbprint;  // SHA-256, upper-case hexadecimal
    std::string Subject;
};

// Certificates the user chose to trust, kept in a file (one a line:
// host, thumbprint and subject separated by tabs), saved on every change.
class TCertificateTrustStore {
public:
    // An empty file name keeps the store in memory only.
    explicit TCertificateTrustStore(std::string fileName = {});
    bool IsTrusted(const std::string& host, const std::string& thumbprint) const;
    void Add(const TPinnedCertificate& pin);
    [[nodiscard]] bool Remove(const std::string& host, const std::string& thumbprint);
    const std::vector<TPinnedCertificate>& Pins() const { return FPins; }

private:
    void Save() const;
    std::string FFileName;
    std::vector<TPinnedCertificate> FPins;
};

// Readable fields of a certificate for the viewer.
struct TCertificateInfo {
    std::string Subject, Issuer, NotBefore, NotAfter, SerialNumber, Thumbprint;
    std::vector<std::string> Chain;  // subjects, server first
};

class TNVCertChainEngine {
public:
    explicit TNVCertChainEngine(TCertificateTrustStore* trustStore = nullptr);
    ~TNVCertChainEngine();
    TNVCertChainEngine(const TNVCertChainEngine&) = delete;
    TNVCertChainEngine& operator=(const TNVCertChainEngine&) = delete;

    // True when the chain leads to a trusted root and the certificate names
    // host, or when the user pinned exactly this certificate for hostPort.
    // chainVerifyResult gets OpenSSL's verification result (0 for none, -1
    // when the check could not run). Never raises.
    bool VerifyCert(x509_st* cert, stack_st_X509* untrusted, const std::string& host, const std::string& hostPort,
                    int& chainVerifyResult);
    // The last certificate judged, for the viewer; false before any check.
    bool LastVerified(TCertificateInfo& info) const;
    std::string LastThumbprint() const;
    std::string LastSubject() const;
    // Where in the chain the last check failed (0: the server's own certificate).
    int LastErrorDepth() const { return FErrorDepth; }
    TCertificateTrustStore* TrustStore() const { return FTrustStore; }
    // Accepts exactly this certificate for hostPort until the engine goes
    // (the user's "connect this time"), without writing the trust store.
    void TrustForSession(const TPinnedCertificate& pin) { FSessionPins.push_back(pin); }

private:
    TCertificateTrustStore* FTrustStore;
    std::vector<TPinnedCertificate> FSessionPins;
    x509_st* FCurrent = nullptr;
    std::vector<std::string> FChainSubjects;
    int FErrorDepth = 0;
};

std::string CertificateThumbprint(x509_st* cert);
// OpenSSL's text for a verification result.
std::string CertificateErrorText(int verifyResult);

}  // namespace nv
