// An Ed25519 key pair of the test's own: signs what the test server offers.
#pragma once

#include <openssl/evp.h>

#include <string>

#include "database/crypto/Cipher.h"

namespace nvtest {

class TTestSigner {
public:
    TTestSigner() {
        // Each object makes a new key, so signatures of two signers never pass for each other.
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &FKey);
        EVP_PKEY_CTX_free(ctx);
        size_t len = FPublic.size();
        EVP_PKEY_get_raw_public_key(FKey, FPublic.data(), &len);
    }
    ~TTestSigner() { EVP_PKEY_free(FKey); }
    const nv::TKey256& Public() const { return FPublic; }
    std::string Sign(const std::string& data) const {
        // An Ed25519 signature is always 64 bytes long.
        std::string sig(64, '\0');
        size_t len = sig.size();
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        // No digest is named because Ed25519 hashes the message itself; it must therefore be
        // signed in one call, not in pieces.
        EVP_DigestSignInit(md, nullptr, nullptr, nullptr, FKey);
        EVP_DigestSign(md, reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size());
        EVP_MD_CTX_free(md);
        return sig;
    }

private:
    // Owned by this object and freed in the destructor.
    EVP_PKEY* FKey = nullptr;
    nv::TKey256 FPublic{};
};

}  // namespace nvtest
