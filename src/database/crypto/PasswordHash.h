// Digests of passwords that are only ever compared, never opened: a salted,
// slow PBKDF2-HMAC-SHA256 form, and the unsalted SHA-1 form older settings hold.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// The count new digests are made with, and the range a stored count must lie in.
inline constexpr int kPasswordHashIterations = 600000;
inline constexpr int kPasswordHashMinIterations = 1000;
inline constexpr int kPasswordHashMaxIterations = 10000000;

struct TPasswordHash {
    std::string Salt;  // 32 lower-case hex digits
    int Iterations = 0;
    std::string Digest;  // 64 lower-case hex digits
};

// A fresh random salt and the digest of the password's bytes under it.
TPasswordHash HashPassword(std::string_view password, int iterations = kPasswordHashIterations);
// The password gives the stored digest; false for a count outside the range
// or a salt or digest that is not hex, without deriving anything.
bool VerifyPasswordHash(std::string_view password, const TPasswordHash& stored);

// Lower-case hex SHA-1 of the text's bytes.
std::string Sha1Hex(std::string_view text);
// The SHA-1 of the password equals the hex digest (letter case ignored), in constant time.
bool VerifySha1Hex(std::string_view password, std::string_view hexDigest);

}  // namespace nv
