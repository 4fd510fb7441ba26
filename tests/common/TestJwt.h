// Signed tokens of the tests' identity platform: ES256 JSON web tokens made
// with a P-256 key of the test, and their check (signature, then claims)
// as the test server does it.
#pragma once

#include <openssl/bn.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <string>

#include "locations/core/LoopbackRedirect.h"

namespace nvtest {

// False for anything but base64url.
inline bool JwtBase64UrlDecode(std::string text, std::string& bytes) {
    // Only the two URL-safe signs and letters and digits pass, so a text that already holds '+',
    // '/' or '=' is refused before any padding is added here.
    for (char& c : text) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
        else if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    // EVP_DecodeBlock wants whole groups of four. A 64-byte signature comes as 86 characters, and
    // 86 % 4 = 2, so two '=' are added; a remainder of 1 would need three and cannot be base64.
    const size_t pad = (4 - text.size() % 4) % 4;
    if (pad == 3) return false;
    text.append(pad, '=');
    bytes.assign(text.size() / 4 * 3 + 1, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // The decoder counts the padding as zero bytes: 88 characters give 66, and taking off the pad
    // of 2 leaves the real 64.
    bytes.resize(static_cast<size_t>(n) - pad);
    return true;
}

// header.payload.signature with the raw 64-byte r||s signature of ES256.
inline std::string SignJwt(const nlohmann::json& claims, EVP_PKEY* key) {
    const std::string input = nv::Base64Url(nlohmann::json{{"alg", "ES256"}, {"typ", "JWT"}}.dump()) + "." +
                              nv::Base64Url(claims.dump());
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t derSize = 0;
    std::string der;
    // The first EVP_DigestSign call only asks for the largest size. The second stores the real one
    // in derSize, which can be smaller, as DER integers vary in length, so der is cut to it
    // afterwards.
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(ctx, nullptr, &derSize, reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 1) {
        der.resize(derSize);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(der.data()), &derSize,
                       reinterpret_cast<const unsigned char*>(input.data()), input.size());
        der.resize(derSize);
    }
    EVP_MD_CTX_free(ctx);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    // d2i_ECDSA_SIG moves the pointer it is given, hence the separate p.
    ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(der.size()));
    std::string raw(64, '\0');
    if (sig) {
        // Each number is padded with zeros on the left to 32 bytes, so s starts at byte 32 even
        // when r is short. r and s belong to sig and must be copied before it is freed.
        BN_bn2binpad(ECDSA_SIG_get0_r(sig), reinterpret_cast<unsigned char*>(raw.data()), 32);
        BN_bn2binpad(ECDSA_SIG_get0_s(sig), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
        ECDSA_SIG_free(sig);
    }
    return input + "." + nv::Base64Url(raw);
}

// The claims of a token that key signed with ES256; false for any other token.
inline bool VerifyJwt(const std::string& token, EVP_PKEY* key, nlohmann::json& claims) {
    // The first and the last dot bound the payload. With a further dot in between, the payload
    // holds a dot and its decoding fails.
    const size_t dot1 = token.find('.'), dot2 = token.rfind('.');
    if (dot1 == std::string::npos || dot2 == dot1) return false;
    std::string header, payload, raw;
    if (!JwtBase64UrlDecode(token.substr(0, dot1), header) ||
        !JwtBase64UrlDecode(token.substr(dot1 + 1, dot2 - dot1 - 1), payload) ||
        !JwtBase64UrlDecode(token.substr(dot2 + 1), raw) || raw.size() != 64)
        return false;
    // With exceptions switched off, bad JSON gives a discarded value, which is not an object and
    // so fails the next check.
    const nlohmann::json h = nlohmann::json::parse(header, nullptr, false);
    if (!h.is_object() || h.value("alg", "") != "ES256") return false;
    ECDSA_SIG* sig = ECDSA_SIG_new();
    const auto* r = reinterpret_cast<const unsigned char*>(raw.data());
    // The way back from SignJwt: OpenSSL verifies DER, so r and s are packed again. ECDSA_SIG_set0
    // takes over both numbers, and freeing sig frees them.
    ECDSA_SIG_set0(sig, BN_bin2bn(r, 32, nullptr), BN_bin2bn(r + 32, 32, nullptr));
    unsigned char* der = nullptr;
    const int derSize = i2d_ECDSA_SIG(sig, &der);
    ECDSA_SIG_free(sig);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The signature covers the encoded text up to the last dot, not the decoded JSON.
    const std::string input = token.substr(0, dot2);
    // Both calls must give exactly 1, as OpenSSL can report errors with negative values, which
    // would count as true.
    const bool ok = derSize > 0 && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                    EVP_DigestVerify(ctx, der, static_cast<size_t>(derSize),
                                     reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 1;
    EVP_MD_CTX_free(ctx);
    OPENSSL_free(der);
    if (!ok) return false;
    // claims is written only once the signature holds. Their content, such as an expiry, is left
    // to the caller.
    claims = nlohmann::json::parse(payload, nullptr, false);
    return claims.is_object();
}

// Null when the file cannot be opened or holds no readable PEM public key; otherwise the caller
// owns the key and frees it with EVP_PKEY_free.
inline EVP_PKEY* ReadPublicKeyPem(const std::string& file) {
    FILE* f = std::fopen(file.c_str(), "r");
    if (!f) return nullptr;
    EVP_PKEY* key = PEM_read_PUBKEY(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    return key;
}

// Replaces an existing file. The key stays the caller's.
inline bool WritePublicKeyPem(const std::string& file, EVP_PKEY* key) {
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    const bool ok = PEM_write_PUBKEY(f, key) == 1;
    std::fclose(f);
    return ok;
}

}  // namespace nvtest
