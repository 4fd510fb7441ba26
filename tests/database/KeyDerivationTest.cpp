/*
 * Checks key derivation against fixed answers, from the two hash functions up to the call that
 * turns a password into a database key. The first tests pin LMDHash and PBKDF2HMACSHA1 by known
 * bytes; the DeriveKey test then takes their string forms as its reference, so a failure there
 * alone points at the dispatch or the key file step. The calibration tests share one iteration
 * count kept for the whole process, which is why they clear it before and after use.
 */
#include "database/crypto/KeyDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <set>

#include "TestUtil.h"
#include "base/Exceptions.h"
#include "database/crypto/BuiltinKeys.h"

using namespace nv;
using nv::test::FromHex;
using nv::test::ToHex;

namespace {
// Returns n digest bytes as a string. LMDHash stops after 256 bytes, so for a larger n the tail
// would keep the zeros it was filled with.
std::string Lmd(const std::string& data, size_t n = 32) {
    std::string out(n, '\0');
    LMDHash(reinterpret_cast<uint8_t*>(out.data()), n, data.data(), data.size());
    return out;
}
}  // namespace

TEST(LMD, KnownAnswers) {
    EXPECT_EQ(ToHex(Lmd("")), "0bd132aa831c56ac1f92e61084a342d27e4f9a70b731ca1d0b76a3b9da8ece2c");
    EXPECT_EQ(ToHex(Lmd("abc")), "2aa17baa76a4c4cd4b73a5f934b4cc1a6492b853fc94eb88eeb34e7ce128867b");
    // A shorter request gives a prefix of the longer digest.
    EXPECT_EQ(Lmd("abc", 16), Lmd("abc").substr(0, 16));
}

TEST(LMD, LongRequestsAndLengthsAroundTheKeyMix) {
    // The filler makes untouched bytes visible: of 300 requested, the last 300 - 256 = 44 must
    // still hold it.
    std::string out(300, '\x7F');
    LMDHash(reinterpret_cast<uint8_t*>(out.data()), 300, "abc", 3);
    EXPECT_EQ(out.substr(0, 256), Lmd("abc", 256));
    EXPECT_EQ(out.substr(256), std::string(44, '\x7F'));  // only 256 bytes are written
    // Every length gives its own digest, also at the key mix (8, 16) and the index wrap (256).
    std::set<std::string> seen;
    for (size_t n : {7, 8, 9, 15, 16, 17, 255, 256, 257, 512}) seen.insert(Lmd(std::string(n, 'a')));
    EXPECT_EQ(seen.size(), 10u);
}

TEST(LMD, StringUsesWindows1252Bytes) {
    uint8_t a[32], b[32];
    LMDHashString(a, 32, "Passwort\xC3\xA4");  // "Passwortä" in UTF-8
    // The two UTF-8 bytes C3 A4 become the single byte E4, so 8 + 1 = 9 bytes are hashed.
    LMDHash(b, 32, "Passwort\xE4", 9);
    EXPECT_EQ(0, memcmp(a, b, 32));
    // Characters outside the code page take their best fit, so keys stay stable.
    LMDHashString(a, 32, "\xC4\x8C");  // U+010C
    LMDHash(b, 32, "C", 1);
    EXPECT_EQ(0, memcmp(a, b, 32));
}

TEST(PBKDF2, Rfc6070Vectors) {
    // Password and salt are std::string with explicit sizes because one case has zero bytes
    // inside: "pass\0word" counts as 4 + 1 + 4 = 9 bytes. SHA-1 yields 20 bytes per block, so the
    // lengths 25 and 45 need a second and a third output block, the last one cut short.
    const struct {
        std::string password, salt;
        int iterations;
        size_t len;
        const char* hex;
    } cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
        // A key of one block is used as it is, a longer one hashed first.
        {std::string(64, 'k'), "salt", 3, 20, "2423bc5fc81b71e1b30555ff16b12c8cda1a2d72"},
        {[] {
             std::string p;
             for (int i = 0; i < 7; ++i) p += "long password ";
             return p;
         }(),
         "salt", 5, 45, "bf819533d9338bfeabbf0d0b93231b139de3ff2d28aff6809b6585857cce1cdb06f11790fb2f8f544500910011"},
    };
    for (const auto& c : cases) {
        std::string out(c.len, '\0');
        PBKDF2HMACSHA1(reinterpret_cast<uint8_t*>(out.data()), c.len, c.password.data(), c.password.size(),
                       c.salt.data(), c.salt.size(), c.iterations);
        EXPECT_EQ(ToHex(out), c.hex) << c.password << " " << c.iterations;
    }
}

TEST(PBKDF2, IterationCountRules) {
    uint8_t zero[32], def[32], neg[32], one[32];
    // A count of 0 stands for 4096, a negative one for a single iteration.
    PBKDF2String(zero, 32, "pw", "salt", 0);
    PBKDF2String(def, 32, "pw", "salt", 4096);
    PBKDF2String(neg, 32, "pw", "salt", -5);
    PBKDF2String(one, 32, "pw", "salt", 1);
    EXPECT_EQ(0, memcmp(zero, def, 32));
    EXPECT_EQ(0, memcmp(neg, one, 32));
}

// A set flag ends even the longest allowed derivation at once; an unset one
// changes nothing.
TEST(PBKDF2, CancelFlagEndsTheDerivation) {
    uint8_t out[32], plain[32];
    std::atomic<bool> cancel{true};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(PBKDF2String(out, 32, "pw", "salt", kMaxKDFIterations, &cancel), EAbort);
    // The whole derivation takes a minute or more.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    cancel = false;
    PBKDF2String(out, 32, "pw", "salt", 40000, &cancel);
    PBKDF2String(plain, 32, "pw", "salt", 40000);
    EXPECT_EQ(0, memcmp(out, plain, 32));
}

TEST(DeriveKey, Dispatch) {
    TKey256 key{}, expect{}, keyFile{};
    for (size_t i = 0; i < 32; ++i) keyFile[i] = static_cast<uint8_t>(i);

    DeriveKey(key, "secret", nullptr, kdfLMD, "ignored", 0);
    LMDHashString(expect.data(), 32, "secret");
    EXPECT_EQ(key, expect);

    DeriveKey(key, "secret", nullptr, kdfPBKDF2, "SALT-TEXT", 0);
    PBKDF2String(expect.data(), 32, "secret", "SALT-TEXT", 4096);
    EXPECT_EQ(key, expect);

    // expect still holds the PBKDF2 result from above: the key file is XORed onto the derived key,
    // not mixed into the password.
    DeriveKey(key, "secret", &keyFile, kdfPBKDF2, "SALT-TEXT", 0);
    TKey256 x;
    XorKey256(expect, keyFile, x);
    EXPECT_EQ(key, x);

    // An empty password gives the built-in key for every KDF type, even an unknown one.
    for (int kdf : {0, 1, 2}) {
        // Type 2 passes here but throws below with a real password, so the empty password is
        // decided before the type is looked at. The key file still applies.
        DeriveKey(key, "", nullptr, kdf, "s", 0);
        EXPECT_EQ(key, BuiltinDatabaseKey());
        DeriveKey(key, "", &keyFile, kdf, "s", 0);
        XorKey256(BuiltinDatabaseKey(), keyFile, x);
        EXPECT_EQ(key, x);
    }
    try {
        DeriveKey(key, "secret", nullptr, 2, "s", 0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown KDF type.");
    }
}

TEST(PBKDF2Calibration, ScalesTheSampleAndKeepsTheFloor) {
    // Expected is iterations / seconds * target, then clamped. The first case, 100000 / 0.01 *
    // target = 5000000, implies a target of half a second. The third gives 60001 / 0.05 * 0.5 =
    // 600010; the second comes to 50000 and is raised to the floor. A zero time or an empty sample
    // has no usable rate and ends at the ceiling.
    const struct {
        const char* Name;
        int Iterations;
        double Seconds;
        int Expected;
    } cases[] = {
        {"fast machine", 100000, 0.01, 5000000},
        {"slow machine: the floor", 10000, 0.1, kMinPBKDF2Iterations},
        {"just above the floor", 60001, 0.05, 600010},
        {"clock stood still: the ceiling", 4096, 0.0, kMaxKDFIterations},
        {"no sample", 0, 0.01, kMaxKDFIterations},
        {"absurdly fast: the ceiling", 1 << 22, 1e-9, kMaxKDFIterations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ScalePBKDF2Iterations(c.Iterations, c.Seconds, kPBKDF2TargetSeconds), c.Expected);
    }
}

TEST(PBKDF2Calibration, MeasuresOnceAndTestsMayFixTheCount) {
    SetCalibratedPBKDF2Iterations(0);
    const int measured = CalibratedPBKDF2Iterations();
    EXPECT_GE(measured, kMinPBKDF2Iterations);
    EXPECT_EQ(CalibratedPBKDF2Iterations(), measured);  // kept for the process
    SetCalibratedPBKDF2Iterations(700000);
    EXPECT_EQ(CalibratedPBKDF2Iterations(), 700000);
    SetCalibratedPBKDF2Iterations(1000);  // never below the floor
    EXPECT_EQ(CalibratedPBKDF2Iterations(), kMinPBKDF2Iterations);
    // Drops the fixed count, so tests that run later do not inherit it.
    SetCalibratedPBKDF2Iterations(0);
}
