/*
 * Judges a server certificate with OpenSSL and falls back to certificates pinned by thumbprint.
 * VerifyCert runs the chain and host check first and asks the session pins and then the trust
 * store only if that fails. It also keeps the certificate and the chain's subjects, from which the
 * Last methods answer, so these have nothing to tell before a first check. The store reads its
 * file once on construction and rewrites it whole on each change.
 */
#include "server/core/CertificateCheck.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "base/Stream.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

std::string NameText(const X509_NAME* name) {
    if (!name) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253);
    char* data = nullptr;
    // The BIO's buffer has no terminating zero and goes with the BIO, so the text is copied by its
    // length.
    const long n = BIO_get_mem_data(bio.get(), &data);
    return n > 0 ? std::string(data, static_cast<size_t>(n)) : std::string();
}

std::string TimeText(const ASN1_TIME* t) {
    if (!t) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    ASN1_TIME_print(bio.get(), t);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return n > 0 ? std::string(data, static_cast<size_t>(n)) : std::string();
}

// Tabs and line breaks would break the store's lines.
std::string OneField(std::string s) {
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return s;
}

}  // namespace

std::string CertificateThumbprint(x509_st* cert) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // An empty result stands for failure, and IsTrusted refuses it.
    if (!cert || X509_digest(cert, EVP_sha256(), md, &n) != 1) return {};
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < n; ++i) {
        // High half first, so the byte 0xA7 becomes "A7".
        hex += kHex[md[i] >> 4];
        hex += kHex[md[i] & 15];
    }
    return hex;
}

std::string CertificateErrorText(int verifyResult) {
    // Negative values are VerifyCert's own mark for a check that did not run, not OpenSSL codes.
    if (verifyResult < 0) return "The certificate could not be checked.";
    return X509_verify_cert_error_string(verifyResult);
}

TCertificateTrustStore::TCertificateTrustStore(std::string fileName) : FFileName(std::move(fileName)) {
    if (FFileName.empty() || !FileExists(FFileName)) return;
    std::istringstream in(ReadFileBytes(FFileName));
    std::string line;
    while (std::getline(in, line)) {
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        // A line with fewer than two tabs is skipped, and is gone from the file after the next
        // Save. Further tabs stay in the subject.
        if (b == std::string::npos) continue;
        FPins.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
}

bool TCertificateTrustStore::IsTrusted(const std::string& host, const std::string& thumbprint) const {
    // A failed digest gives an empty thumbprint, which must not match a pin loaded with an empty
    // field.
    if (thumbprint.empty()) return false;
    return std::any_of(FPins.begin(), FPins.end(), [&](const TPinnedCertificate& p) {
        return SameText(p.Host, host) && SameText(p.Thumbprint, thumbprint);
    });
}

void TCertificateTrustStore::Add(const TPinnedCertificate& pin) {
    // A pin already held is not added again, so its first subject stays and the file is not
    // written.
    if (IsTrusted(pin.Host, pin.Thumbprint)) return;
    FPins.push_back({OneField(pin.Host), OneField(pin.Thumbprint), OneField(pin.Subject)});
    Save();
}

bool TCertificateTrustStore::Remove(const std::string& host, const std::string& thumbprint) {
    const auto it = std::find_if(FPins.begin(), FPins.end(), [&](const TPinnedCertificate& p) {
        return SameText(p.Host, host) && SameText(p.Thumbprint, thumbprint);
    });
    if (it == FPins.end()) return false;
    FPins.erase(it);
    Save();
    return true;
}

void TCertificateTrustStore::Save() const {
    if (FFileName.empty()) return;
    std::string text;
    for (const auto& p : FPins) text += p.Host + '\t' + p.Thumbprint + '\t' + p.Subject + '\n';
    SaveFileAtomically(FFileName, text);
}

TNVCertChainEngine::TNVCertChainEngine(TCertificateTrustStore* trustStore) : FTrustStore(trustStore) {}

TNVCertChainEngine::~TNVCertChainEngine() {
    X509_free(FCurrent);
}

bool TNVCertChainEngine::VerifyCert(x509_st* cert, stack_st_X509* untrusted, const std::string& host,
                                    const std::string& hostPort, int& chainVerifyResult) {
    // Stays -1 until X509_verify_cert has run. A null certificate returns here and leaves the
    // previously judged one in place.
    chainVerifyResult = -1;
    if (!cert) return false;
    X509_free(FCurrent);
    // The engine's own reference keeps the certificate alive for the viewer after the caller has
    // released its own.
    X509_up_ref(cert);
    FCurrent = cert;
    FChainSubjects.clear();
    FErrorDepth = 0;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> ctx(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    bool ok = false;
    // If any of this setup fails, ok stays false and the pins below still decide.
    if (store && ctx && X509_STORE_set_default_paths(store.get()) == 1 &&
        X509_STORE_CTX_init(ctx.get(), store.get(), cert, untrusted) == 1) {
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
        X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
        // A wildcard must stand for a whole label; one such as "w*" matches nothing.
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        // An address is matched as an address, a name as a name.
        if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1) {
            // For a host name the address parse fails as a matter of course, so its errors are
            // dropped.
            ERR_clear_error();
            X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
        }
        ok = X509_verify_cert(ctx.get()) == 1;
        chainVerifyResult = X509_STORE_CTX_get_error(ctx.get());
        FErrorDepth = ok ? 0 : X509_STORE_CTX_get_error_depth(ctx.get());
        // The chain belongs to ctx, which ends with this call, so only the subjects' text is kept.
        if (STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(ctx.get()))
            for (int i = 0; i < sk_X509_num(chain); ++i)
                FChainSubjects.push_back(NameText(X509_get_subject_name(sk_X509_value(chain, i))));
    }
    // Errors left in the thread's queue would mislead a later SSL_get_error.
    ERR_clear_error();
    if (ok) return true;
    // A pin is bound to host and port as well as to the certificate, so a renewed certificate must
    // be accepted anew. chainVerifyResult keeps the failure even when a pin makes the result true.
    const std::string thumbprint = CertificateThumbprint(cert);
    for (const auto& pin : FSessionPins)
        if (pin.Host == hostPort && SameText(pin.Thumbprint, thumbprint)) return true;
    return FTrustStore && FTrustStore->IsTrusted(hostPort, thumbprint);
}

bool TNVCertChainEngine::LastVerified(TCertificateInfo& info) const {
    if (!FCurrent) return false;
    info.Subject = NameText(X509_get_subject_name(FCurrent));
    info.Issuer = NameText(X509_get_issuer_name(FCurrent));
    info.NotBefore = TimeText(X509_get0_notBefore(FCurrent));
    info.NotAfter = TimeText(X509_get0_notAfter(FCurrent));
    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(FCurrent), nullptr)) {
        // BN_bn2hex allocates the text, which OPENSSL_free must release; it accepts null.
        char* hex = BN_bn2hex(bn);
        info.SerialNumber = hex ? hex : "";
        OPENSSL_free(hex);
        BN_free(bn);
    }
    info.Thumbprint = CertificateThumbprint(FCurrent);
    info.Chain = FChainSubjects;
    // The chain is empty if the check could not start; the viewer then still gets the certificate
    // itself.
    if (info.Chain.empty()) info.Chain.push_back(info.Subject);
    return true;
}

std::string TNVCertChainEngine::LastThumbprint() const {
    return CertificateThumbprint(FCurrent);
}

std::string TNVCertChainEngine::LastSubject() const {
    return FCurrent ? NameText(X509_get_subject_name(FCurrent)) : std::string();
}

}  // namespace nv
