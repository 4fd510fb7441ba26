/*
 * Computes six-digit one-time codes from a Base32 secret and a counter of 30-second steps. The
 * secret is decoded to key bytes, the counter is put through HMAC-SHA1 under them, and 31 bits cut
 * from the MAC are reduced to six digits. GetOTP wraps this for display and ValidateTOPT repeats
 * it for neighbouring steps. Nothing is kept between calls, so a code depends on the arguments
 * and, for the current step, on the system clock.
 */
#include "database/crypto/OTPAuth.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Random.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

namespace {

constexpr int kTimeStep = 30;
constexpr int kDefaultSecretLength = 20;
constexpr char kBase32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

int64_t CurrentTimeStep() {
    // Both divisions truncate, so seconds 30 to 59 after the epoch all give step 1.
    return UnixTimeMs() / 1000 / kTimeStep;
}

// Lower-case letters count as upper-case ones. An unknown character is not skipped: it still takes
// up five bits of the key.
int AlphabetIndex(char32_t c) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
    if (c >= '2' && c <= '7') return static_cast<int>(c - '2') + 26;
    return 0;  // outside the alphabet, "=" included: five zero bits
}

// Every character adds five bits, whole bytes are emitted, trailing bits
// that do not fill a byte are dropped. A character is a UTF-16 code unit,
// so one outside the basic plane counts twice.
TSecureBytes Base32Decode(std::string_view text) {
    TSecureBytes key;
    key.reserve(text.size() * 5 / 8 + 1);
    uint32_t buffer = 0;
    int bits = 0;
    auto add = [&](int value) {
        // At most 7 bits are left over from before, so 12 are in use after adding five and the
        // 16-bit mask loses none. "MY" gives 01100 11000: one byte 0x66, with two zero bits
        // dropped.
        buffer = ((buffer << 5) | static_cast<uint32_t>(value)) & 0xFFFF;
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            key.push_back(static_cast<uint8_t>(buffer >> bits));
        }
    };
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        add(AlphabetIndex(c));
        if (c >= 0x10000) add(0);
    }
    return key;
}

std::string Base32Encode(const uint8_t* data, size_t n) {
    std::string out;
    out.reserve((n + 4) / 5 * 8);
    for (size_t i = 0; i < n; i += 5) {
        const size_t len = n - i < 5 ? n - i : 5;
        uint64_t group = 0;
        // A short last group is filled with zero bytes, so the shifts below work the same for
        // every length.
        for (size_t k = 0; k < 5; ++k) group = (group << 8) | (k < len ? data[i + k] : 0);
        // Characters needed for 0 to 5 bytes, five bits each and rounded up: one byte needs 2, and
        // "=" fills the other six places.
        static const size_t charsFor[6] = {0, 2, 4, 5, 7, 8};
        const size_t chars = charsFor[len];
        for (size_t k = 0; k < 8; ++k) out += k < chars ? kBase32Alphabet[(group >> (35 - 5 * k)) & 31] : '=';
    }
    return out;
}

}  // namespace

int TnvOTPAuthenticator::CalculateOTP(std::string_view secret, int64_t counter) {
    if (counter == -1) counter = CurrentTimeStep();
    TSecureBytes key = Base32Decode(secret);
    uint8_t message[8];
    const auto c = static_cast<uint64_t>(counter);
    // The counter is hashed as eight bytes, highest first.
    for (int i = 0; i < 8; ++i) message[i] = static_cast<uint8_t>(c >> (56 - 8 * i));
    uint8_t mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    static const uint8_t kNoKey = 0;
    // An empty key is passed as a valid pointer with length 0.
    if (!HMAC(EVP_sha1(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), message, sizeof message,
              mac, &macLength) ||
        macLength != 20)
        throw Exception("HMAC-SHA1 failed.");
    // The low four bits of the last byte choose where to read. The offset is 15 at most, so the
    // four bytes end at index 18 of 20. Masking the top bit keeps the value within 31 bits.
    const int offset = mac[19] & 0x0F;
    const uint32_t value = (static_cast<uint32_t>(mac[offset] & 0x7F) << 24) |
                           (static_cast<uint32_t>(mac[offset + 1]) << 16) |
                           (static_cast<uint32_t>(mac[offset + 2]) << 8) | mac[offset + 3];
    SecureZero(mac, sizeof mac);
    return static_cast<int>(value % 1000000);
}

std::string TnvOTPAuthenticator::GetOTP(std::string_view secret, int64_t counter) {
    if (secret.empty()) return {};
    std::string s = StringReplace(secret, " ", "");
    std::string trimmed = Trim(s);
    // Each cleaned copy holds the secret, so it is wiped as soon as the next step is done with it.
    SecureZero(s);
    const int code = CalculateOTP(trimmed, counter);
    SecureZero(trimmed);
    return Format("%.6d", code);
}

bool TnvOTPAuthenticator::ValidateTOPT(std::string_view secret, int token, int delta) {
    if (delta < 0) return false;
    const int64_t now = CurrentTimeStep();
    // A delta of 1 accepts three codes: the previous, current and next step.
    for (int64_t step = now - delta; step <= now + delta; ++step)
        if (CalculateOTP(secret, step) == token) return true;
    return false;
}

std::string TnvOTPAuthenticator::GenerateOTPSecret(int length) {
    if (length <= 0) length = kDefaultSecretLength;
    TSecureBytes text(static_cast<size_t>(length));
    SecureRandomBytes(text.data(), text.size());
    // 32 divides 256, so the low five bits of a random byte are uniform.
    for (uint8_t& b : text) b = static_cast<uint8_t>(kBase32Alphabet[b & 31]);
    // Decoding gives back the random characters, not the bytes they were drawn from. The default
    // 20 characters become 32 without padding.
    return Base32Encode(text.data(), text.size());
}

}  // namespace nv
