/*
 * Agrees on a shared secret with the server over an elliptic curve and turns it into the transport
 * key. FNID has to be set first, because Initialize makes the own key pair on it and SetPeerKey
 * holds the server's key against it. GetCommonSecret needs both keys, and its text goes to
 * TransportKeyFromSecret.
 */
#include "server/core/KeyAgreement.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>

#include "base/SecureMemory.h"
#include "database/crypto/KeyDerivation.h"

namespace nv {

namespace {

// Raises the first queued OpenSSL error; a generic one when the queue is empty
// (a refusal must never pass as success).
[[noreturn]] void RaiseSSL(const char* what) {
    // Takes the oldest error and drops the rest, so that a later failure does not report a stale
    // one.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (!code) throw ESSLError(0, what);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    throw ESSLError(code, text);
}

// Gives an empty text for a missing key. The memory belongs to the BIO, so the text is copied
// before the BIO is freed.
std::string WritePublicPem(evp_pkey_st* key) {
    if (!key) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) RaiseSSL("PEM_write_bio_PUBKEY");
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    if (n <= 0 || n > 4096) RaiseSSL("PEM_write_bio_PUBKEY");
    return std::string(data, static_cast<size_t>(n));
}

int CurveOf(evp_pkey_st* key) {
    char name[80] = {};
    size_t len = 0;
    // Other key types can carry a "group" parameter too, so the type is checked before the name is
    // read.
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_EC) return NID_undef;
    if (EVP_PKEY_get_utf8_string_param(key, "group", name, sizeof name, &len) != 1) return NID_undef;
    return OBJ_sn2nid(name);
}

}  // namespace

bool IsAcceptedCurve(int nid) {
    EC_GROUP* group = EC_GROUP_new_by_curve_name(nid);
    if (!group) {
        // An unknown curve is an answer here, not a failure; its queued error must not surface in
        // a later RaiseSSL.
        ERR_clear_error();
        return false;
    }
    // The degree is the field size in bits: a 256-bit curve passes, a 224-bit one does not.
    const bool ok = EC_GROUP_get_degree(group) >= 256;
    EC_GROUP_free(group);
    return ok;
}

TECDH::TECDH() : FNID(684) {}

TECDH::~TECDH() {
    EVP_PKEY_free(FKey);
    EVP_PKEY_free(FPeerKey);
}

// A refused curve leaves an earlier key pair in place; a failed generation leaves none.
void TECDH::Initialize() {
    if (!IsAcceptedCurve(FNID)) throw Exception("The server chose a curve that is not accepted.");
    EVP_PKEY_free(FKey);
    FKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", OBJ_nid2sn(FNID));
    if (!FKey) RaiseSSL("EVP_PKEY_Q_keygen");
}

std::string TECDH::GetPublicKey() const {
    return WritePublicPem(FKey);
}

std::string TECDH::GetPeerKey() const {
    return WritePublicPem(FPeerKey);
}

void TECDH::SetPeerKey(const std::string& peerPublicKey) {
    EVP_PKEY_free(FPeerKey);
    // Cleared at once because each later step can raise, and the destructor would otherwise free
    // the old key again.
    FPeerKey = nullptr;
    if (peerPublicKey.empty()) return;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(peerPublicKey.data(), static_cast<int>(peerPublicKey.size())), BIO_free);
    if (!bio) RaiseSSL("BIO_new_mem_buf");
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (!key) RaiseSSL("PEM_read_bio_PUBKEY");
    if (CurveOf(key) != FNID) {
        // The key is not yet owned by the object, so it is freed by hand before raising.
        EVP_PKEY_free(key);
        throw Exception("The server's key is not on the agreed curve.");
    }
    FPeerKey = key;
}

std::string TECDH::GetCommonSecret() const {
    if (!FKey) throw Exception("Private key not available");
    if (!FPeerKey) throw Exception("Peer public key not available");
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(FKey, nullptr),
                                                                    EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1) RaiseSSL("EVP_PKEY_derive_init");
    if (EVP_PKEY_derive_set_peer(ctx.get(), FPeerKey) != 1) RaiseSSL("EVP_PKEY_derive_set_peer");
    size_t n = 0;
    // Without a buffer the call only reports the size needed; the second call fills the buffer and
    // sets n to the length written.
    if (EVP_PKEY_derive(ctx.get(), nullptr, &n) != 1) RaiseSSL("EVP_PKEY_derive");
    TSecureBytes secret(n);
    if (EVP_PKEY_derive(ctx.get(), secret.data(), &n) != 1) RaiseSSL("EVP_PKEY_derive");
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Two digits for each byte, leading zeros kept: 0x0A becomes "0A", so 32 bytes give 64
        // characters.
        hex += kHex[secret[i] >> 4];
        hex += kHex[secret[i] & 15];
    }
    return hex;
}

// DeriveKey is handed the hexadecimal text as it stands, not the bytes it spells, so both sides
// must write the digits alike.
TKey256 TransportKeyFromSecret(const std::string& secretHex) {
    TKey256 key{};
    DeriveKey(key, secretHex, nullptr, kdfLMD, "", 4096);
    return key;
}

}  // namespace nv
