/*
 * Checks one-time codes and the secrets they are made from. Codes are compared with the published
 * RFC 6238 values by passing the time step directly, while validation and the call without a step
 * run against a fixed clock, so that results do not depend on when the test runs. Generated
 * secrets are decoded by a separate Base32 decoder in this file, which keeps an error in the
 * tested encoder from hiding itself.
 */
#include "database/crypto/OTPAuth.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FixedClock.h"

using namespace nv;

namespace {
// "12345678901234567890", the SHA-1 key of RFC 6238, in Base32.
const char kRfcSecret[] = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";
// The position is the value: A to Z are 0 to 25, 2 to 7 are 26 to 31.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Standard RFC 4648 decoding, to check what the generator encoded.
std::string DecodeBase32(const std::string& s) {
    // Collects five bits per character and emits a byte once eight are there. "GE" is 6 and 4,
    // bits 00110 00100: the upper eight give 0x31, the character "1", and two bits wait for the
    // next character. Leftover bits at the end are dropped. Old bits stay in buffer but are masked
    // off. Characters other than the alphabet and "=" are not handled.
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : s) {
        if (c == '=') break;
        buffer = (buffer << 5) | static_cast<unsigned>(std::string(kAlphabet).find(c));
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}
}  // namespace

TEST(OTPAuth, Rfc6238Sha1Vectors) {
    // The RFC lists eight digits; these are the last six. Codes are compared as text because of
    // their leading zeros, and the last time no longer fits into 32 bits. Time 59 falls into step
    // 59 / 30 = 1.
    const struct {
        int64_t time;
        const char* code;
    } cases[] = {
        {59, "287082"},         {1111111109, "081804"}, {1111111111, "050471"},
        {1234567890, "005924"}, {2000000000, "279037"}, {20000000000, "353130"},
    };
    for (const auto& c : cases) EXPECT_EQ(TnvOTPAuthenticator::GetOTP(kRfcSecret, c.time / 30), c.code) << c.time;
}

TEST(OTPAuth, SecretSpellings) {
    const int64_t step = 1234567890 / 30;
    const std::string code = TnvOTPAuthenticator::GetOTP(kRfcSecret, step);
    // Letter case and white space do not matter. In the last case Q (16) became R (17), which
    // changes a single bit; 32 characters are exactly 160 bits, so that bit belongs to the 20-byte
    // key.
    const struct {
        const char* secret;
        bool same;
    } cases[] = {
        {"gezd gnbv gy3t qojq gezd gnbv gy3t qojq", true},
        {"  GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ\t", true},
        // Padding adds zero bits; the key stays within HMAC's block, so the code is the same.
        {"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ======", true},
        // A character outside the alphabet adds five zero bits as well, and so shifts the key.
        {"GEZDGNBVGY3TQOJQ1GEZDGNBVGY3TQOJQ", false},
        {"GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJR", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TnvOTPAuthenticator::GetOTP(c.secret, step) == code, c.same) << c.secret;
    EXPECT_EQ(TnvOTPAuthenticator::GetOTP("", step), "");
}

TEST(OTPAuth, CodesKeepLeadingZeros) {
    // Searches for the first step whose code is below 100000 and so needs padding to six digits.
    int64_t step = 0;
    while (TnvOTPAuthenticator::CalculateOTP(kRfcSecret, step) >= 100000) ++step;
    const std::string code = TnvOTPAuthenticator::GetOTP(kRfcSecret, step);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(code[0], '0');
    EXPECT_EQ(std::stoi(code), TnvOTPAuthenticator::CalculateOTP(kRfcSecret, step));
}

TEST(OTPAuth, ValidateAcceptsNeighbouringSteps) {
    // Step 57165976 begins at 1714979280000 ms, so the clock stands 9123 ms into it.
    FixedClock clock(1714979289123);  // inside step 57165976
    const int64_t now = 57165976;
    auto code = [&](int64_t d) { return TnvOTPAuthenticator::CalculateOTP(kRfcSecret, now + d); };
    EXPECT_TRUE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(-1), 1));
    EXPECT_TRUE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(0), 1));
    EXPECT_TRUE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(1), 1));
    EXPECT_TRUE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(0), 0));
    // A negative window refuses even the current code.
    EXPECT_FALSE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(0), -1));
    // Two steps back is refused unless its code happens to equal a neighbour's.
    if (code(-2) != code(-1) && code(-2) != code(0) && code(-2) != code(1)) {
        EXPECT_FALSE(TnvOTPAuthenticator::ValidateTOPT(kRfcSecret, code(-2), 1));
    }
    EXPECT_EQ(TnvOTPAuthenticator::GetOTP(kRfcSecret), TnvOTPAuthenticator::GetOTP(kRfcSecret, now));
    // The last moment of a step still belongs to it.
    clock.Set((now + 1) * 30000 - 1);
    EXPECT_EQ(TnvOTPAuthenticator::GetOTP(kRfcSecret), TnvOTPAuthenticator::GetOTP(kRfcSecret, now));
    clock.Advance(1);
    EXPECT_EQ(TnvOTPAuthenticator::GetOTP(kRfcSecret), TnvOTPAuthenticator::GetOTP(kRfcSecret, now + 1));
}

TEST(OTPAuth, GeneratedSecrets) {
    // Length counts the characters of the random text before encoding; zero and negative lengths
    // mean 20. Base32 turns 5 bytes into 8 characters and pads to full groups: 16 bytes are 128
    // bits, which take 26 characters and 6 padding signs, 32 in all.
    const struct {
        int length;
        size_t chars;
        size_t padding;
        size_t textLength;
    } cases[] = {{0, 32, 0, 20}, {-3, 32, 0, 20}, {16, 32, 6, 16}, {1, 8, 6, 1}, {4, 8, 1, 4}, {5, 8, 0, 5}};
    std::set<std::string> seen;
    for (const auto& c : cases) {
        const std::string s = TnvOTPAuthenticator::GenerateOTPSecret(c.length);
        EXPECT_EQ(s.size(), c.chars) << c.length;
        const size_t pad = s.find('=') == std::string::npos ? 0 : s.size() - s.find('=');
        EXPECT_EQ(pad, c.padding) << s;
        EXPECT_EQ(s.substr(0, s.size() - pad).find_first_not_of(kAlphabet), std::string::npos) << s;
        const std::string text = DecodeBase32(s);
        EXPECT_EQ(text.size(), c.textLength) << s;
        // The encoded text itself consists of characters from the Base32 alphabet too.
        EXPECT_EQ(text.find_first_not_of(kAlphabet), std::string::npos) << s;
        seen.insert(text);
    }
    EXPECT_GT(seen.size(), 4u);
}
