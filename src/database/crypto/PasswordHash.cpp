/*
 * Makes and checks password digests kept as hex text. The salted form stores salt, count and
 * PBKDF2 digest together, so that a check can repeat the same derivation; the other form is a
 * single SHA-1. Both checks decode the stored hex first and then compare raw bytes. A malformed
 * stored value gives false, while a failing library call throws.
 */
#include "database/crypto/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

// These sizes also fix the length of the stored hex, 32 and 64 digits. After a change to either,
// digests stored before fail the length check in FromHex.
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;

// Takes exactly 2 * n digits in either letter case; "4f" gives 4 * 16 + 15 = 79. On a bad digit,
// the bytes before it have already been written to out.
bool FromHex(std::string_view hex, unsigned char* out, size_t n) {
    if (hex.size() != 2 * n) return false;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < n; ++i) {
        const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return true;
}

// Expects kSaltBytes at salt and room for kDigestBytes at out.
void Derive(std::string_view password, const unsigned char* salt, int iterations, unsigned char* out) {
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(kSaltBytes),
                           iterations, EVP_sha256(), static_cast<int>(kDigestBytes), out))
        throw Exception("PBKDF2 failed");
}

}  // namespace

TPasswordHash HashPassword(std::string_view password, int iterations) {
    // The same limits as in VerifyPasswordHash, so no digest is made that the check would refuse.
    if (iterations < kPasswordHashMinIterations || iterations > kPasswordHashMaxIterations)
        throw Exception("Invalid password digest count " + std::to_string(iterations));
    std::array<unsigned char, kSaltBytes> salt{};
    // Anything but 1 means failure, and going on would use the all-zero salt from the
    // initialization.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw Exception("No random salt");
    std::array<unsigned char, kDigestBytes> digest{};
    Derive(password, salt.data(), iterations, digest.data());
    TPasswordHash hash{BytesToHex(salt.data(), salt.size()), iterations, BytesToHex(digest.data(), digest.size())};
    SecureZero(digest.data(), digest.size());
    return hash;
}

bool VerifyPasswordHash(std::string_view password, const TPasswordHash& stored) {
    // Tested first, so that a huge stored count cannot start a very long derivation.
    if (stored.Iterations < kPasswordHashMinIterations || stored.Iterations > kPasswordHashMaxIterations) return false;
    std::array<unsigned char, kSaltBytes> salt{};
    std::array<unsigned char, kDigestBytes> expected{}, actual{};
    if (!FromHex(stored.Salt, salt.data(), salt.size()) || !FromHex(stored.Digest, expected.data(), expected.size()))
        return false;
    Derive(password, salt.data(), stored.Iterations, actual.data());
    // Takes the same time wherever the bytes differ, unlike memcmp, which may stop at the first
    // difference.
    const bool same = CRYPTO_memcmp(actual.data(), expected.data(), kDigestBytes) == 0;
    SecureZero(actual.data(), actual.size());
    SecureZero(expected.data(), expected.size());
    return same;
}

std::string Sha1Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha1(), nullptr)) throw Exception("SHA-1 failed");
    return BytesToHex(digest, n);
}

bool VerifySha1Hex(std::string_view password, std::string_view hexDigest) {
    unsigned char expected[20], actual[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!FromHex(hexDigest, expected, sizeof expected)) return false;
    // The length is checked too, because the comparison below reads 20 bytes of actual.
    if (!EVP_Digest(password.data(), password.size(), actual, &n, EVP_sha1(), nullptr) || n != sizeof expected)
        throw Exception("SHA-1 failed");
    const bool same = CRYPTO_memcmp(actual, expected, sizeof expected) == 0;
    SecureZero(actual, sizeof actual);
    return same;
}

}  // namespace nv
