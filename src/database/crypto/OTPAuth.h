// Time-based one-time passwords (TOTP, RFC 6238) over HOTP (RFC 4226) with
// HMAC-SHA1, from a secret written in the Base32 alphabet of RFC 4648.
// Time step 30 seconds, 6 digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

class TnvOTPAuthenticator {
public:
    // The code as exactly six digits with leading zeros, or an empty string
    // for an empty secret. Spaces are removed from the secret first; a
    // counter of -1 means the current time step.
    static std::string GetOTP(std::string_view secret, int64_t counter = -1);
    // The code as a number below 1,000,000. The secret is decoded as it stands.
    static int CalculateOTP(std::string_view secret, int64_t counter = -1);
    // Whether token is the code of one of the time steps current - delta ..
    // current + delta; false for a negative delta.
    static bool ValidateTOPT(std::string_view secret, int token, int delta);
    // A new secret: length random characters of the Base32 alphabet (20 when
    // length <= 0), Base32-encoded, so the key is the random text itself.
    static std::string GenerateOTPSecret(int length = 20);
};

}  // namespace nv
