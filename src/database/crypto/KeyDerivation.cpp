/*
 * Turns a password and an optional key-file key into the 256-bit database key. One route is a
 * 256-byte digest, whose table and small rolling key absorb the input before a block cipher under
 * that key finishes the table; the other is PBKDF2 over HMAC-SHA1. DeriveKey picks the route and
 * mixes in the key-file key last. The iteration count for new databases comes from timing the same
 * PBKDF2 routine, and the result stays in one process-wide atomic, which a fixed count can
 * replace.
 */
#include "database/crypto/KeyDerivation.h"

// The digest's own state can be copied, which EVP's contexts cannot without
// allocating.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/crypto/BuiltinKeys.h"

namespace nv {

namespace {

// Starting contents of each digest state. Changing a byte here changes the digests, so keys
// derived earlier no longer match.
constexpr uint8_t kPi[256] = {
#include "database/crypto/LMDPi.inc"
};
// One word for each of the four groups of subkeys in TFinishCipher, so that the same key gives
// four different groups.
constexpr uint32_t kSalts[4] = {0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};

// Mixes four words in place with wrapping unsigned arithmetic. Each step reads words the steps
// before it have just changed, so neither the order nor a shift can change without changing the
// digest.
inline void Mix128(uint32_t& A, uint32_t& B, uint32_t& C, uint32_t& D) {
    A += D;
    D += A;
    A ^= A >> 7;
    B += A;
    A += B;
    B ^= B << 13;
    C += B;
    B += C;
    C ^= C >> 17;
    D += C;
    C += D;
    D ^= D << 9;
    A += D;
    D += A;
    A ^= A >> 3;
    B += A;
    A += B;
    B ^= B << 7;
    C += B;
    B += C;
    C ^= D >> 15;
    D += C;
    C += D;
    D ^= D << 11;
}

// The eight-word counterpart of Mix128, used to spread the key over the subkeys. The order of its
// steps is equally fixed.
inline void Mix256(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, uint32_t& e, uint32_t& f, uint32_t& g,
                   uint32_t& h) {
    a ^= b << 11;
    d += a;
    b += c;
    b ^= c >> 2;
    e += b;
    c += d;
    c ^= d << 8;
    f += c;
    d += e;
    d ^= e >> 16;
    g += d;
    e += f;
    e ^= f << 10;
    h += e;
    f += g;
    f ^= g >> 4;
    a += f;
    g += h;
    g ^= h << 8;
    b += g;
    h += a;
    h ^= a >> 9;
    c += h;
    a += b;
}

// Assembles the word byte by byte, so the result depends on neither the host's byte order nor
// alignment. The top byte is widened to unsigned first, because shifting it as an int could reach
// the sign bit.
inline uint32_t LoadLE(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
inline void StoreLE(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// The finishing 128-bit block cipher of the digest.
class TFinishCipher {
public:
    // Key words go into a, c, e and g and the group's salt into the words between; eight mixing
    // passes then yield eight subkeys, 32 over the four groups. A round uses two of them, so the
    // upper limit of 16 rounds is what keeps EncryptBlock inside FSub.
    TFinishCipher(const uint32_t k[4], int rounds) : FRounds(std::clamp(rounds, 4, 16)) {
        for (int s = 0; s < 4; ++s) {
            uint32_t a = k[0], b = kSalts[s], c = k[1], d = kSalts[s], e = k[2], f = kSalts[s], g = k[3], h = kSalts[s];
            for (int i = 0; i < 8; ++i) Mix256(a, b, c, d, e, f, g, h);
            uint32_t* w = FSub + s * 8;
            w[0] = a;
            w[1] = b;
            w[2] = c;
            w[3] = d;
            w[4] = e;
            w[5] = f;
            w[6] = g;
            w[7] = h;
        }
    }
    ~TFinishCipher() { SecureZero(FSub, sizeof FSub); }

    // A Feistel network on one 16-byte block, changed in place. Each round mixes the R half with
    // two subkeys and XORs the outcome into the L half.
    void EncryptBlock(uint8_t* block) const {
        uint32_t R0 = LoadLE(block), R1 = LoadLE(block + 4), L0 = LoadLE(block + 8), L1 = LoadLE(block + 12);
        for (int r = 0; r < FRounds; ++r) {
            uint32_t A = R0, B = FSub[2 * r], C = R1, D = FSub[2 * r + 1];
            Mix128(A, B, C, D);
            std::swap(A, C);
            std::swap(B, D);
            Mix128(A, B, C, D);
            const uint32_t W0 = L0 ^ A ^ B, W1 = L1 ^ C ^ D;
            // The halves trade places: the old R passes on unchanged and the altered L becomes the
            // next R.
            L0 = R0;
            L1 = R1;
            R0 = W0;
            R1 = W1;
        }
        StoreLE(block, L0);
        StoreLE(block + 4, L1);
        StoreLE(block + 8, R0);
        StoreLE(block + 12, R1);
    }

private:
    int FRounds;
    uint32_t FSub[32];
};

// Running state of the digest. DigestIndex walks round the 256-byte table and KeyIndex through the
// first eight bytes of Key; both persist between Update calls, so input may arrive in pieces of
// any size.
struct TLMDState {
    int DigestIndex = 0;
    uint8_t Digest[256];
    int KeyIndex = 0;
    uint8_t Key[16];  // K0..K3 as little-endian words

    TLMDState() {
        std::memcpy(Digest, kPi, sizeof Digest);
        std::memset(Key, 0x55, sizeof Key);
    }
    ~TLMDState() {
        SecureZero(Digest, sizeof Digest);
        SecureZero(Key, sizeof Key);
    }

    void Update(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const uint8_t x = p[i];
            // A byte goes into both the table and the key. Past 256 bytes the table index wraps
            // and later input is XORed over earlier input.
            Digest[DigestIndex] ^= x;
            DigestIndex = (DigestIndex + 1) & 255;
            Key[KeyIndex] ^= x;
            if (++KeyIndex == 8) {
                // The words are loaded last to first but stored first to last. The two that took
                // no input therefore enter as A and B and are written to the half where the next
                // eight bytes land.
                uint32_t A = LoadLE(Key + 12), B = LoadLE(Key + 8), C = LoadLE(Key + 4), D = LoadLE(Key);
                for (int k = 0; k < 4; ++k) Mix128(A, B, C, D);
                StoreLE(Key, A);
                StoreLE(Key + 4, B);
                StoreLE(Key + 8, C);
                StoreLE(Key + 12, D);
                KeyIndex = 0;
            }
        }
    }

    void Finish() {
        static const uint8_t kPadding[8] = {0x01, 0, 0, 0, 0, 0, 0, 0};
        // Fills up the current group of eight, so that the key is mixed once more and KeyIndex
        // returns to 0. With KeyIndex at 5 the padding is 01 00 00; at 0 it is a full eight bytes.
        Update(kPadding, static_cast<size_t>(8 - KeyIndex));
        // The key is read after the padding, because Update changes it. Eight rounds then encrypt
        // the 16 blocks of the table, each independently of the others.
        const uint32_t k[4] = {LoadLE(Key), LoadLE(Key + 4), LoadLE(Key + 8), LoadLE(Key + 12)};
        const TFinishCipher cipher(k, 8);
        for (int b = 0; b < 16; ++b) cipher.EncryptBlock(Digest + 16 * b);
    }
};

}  // namespace

void LMDHash(uint8_t* out, size_t n, const void* data, size_t len) {
    TLMDState st;
    st.Update(static_cast<const uint8_t*>(data), len);
    st.Finish();
    // For n above 256 the rest of out is left as it was.
    std::memcpy(out, st.Digest, std::min<size_t>(n, 256));
}

void LMDHashString(uint8_t* out, size_t n, std::string_view text) {
    std::string ansi = Utf8ToAnsi(text);
    LMDHash(out, n, ansi.data(), ansi.size());
    // The converted copy is another plain text of the password.
    SecureZero(ansi);
}

// The keyed inner and outer states are made once and copied for every
// round: two compressions a round, no allocation.
void PBKDF2HMACSHA1(uint8_t* out, size_t n, const void* password, size_t passwordLen, const void* salt, size_t saltLen,
                    int iterations, const std::atomic<bool>* cancel) {
    if (iterations == 0) iterations = 4096;
    if (iterations < 0) iterations = 1;
    uint8_t key[SHA_CBLOCK] = {}, pad[SHA_CBLOCK];
    // HMAC wants a key of exactly one 64-byte block. A longer password is replaced by its 20-byte
    // SHA-1, a shorter one is used as it is, and the zeros from the initialization fill the rest.
    if (passwordLen > SHA_CBLOCK) {
        SHA1(static_cast<const unsigned char*>(password), passwordLen, key);
    } else if (passwordLen) {
        std::memcpy(key, password, passwordLen);
    }
    SHA_CTX inner, outer, c;
    SHA1_Init(&inner);
    for (size_t i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x36;
    SHA1_Update(&inner, pad, SHA_CBLOCK);
    SHA1_Init(&outer);
    for (size_t i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x5C;
    SHA1_Update(&outer, pad, SHA_CBLOCK);
    uint8_t u[SHA_DIGEST_LENGTH], t[SHA_DIGEST_LENGTH];
    // Each block yields 20 bytes, and its number, counted from 1 and written big-endian, follows
    // the salt. A 32-byte key takes two blocks: 20 bytes, then 12.
    for (uint32_t block = 1; n > 0; ++block) {
        const uint8_t index[4] = {static_cast<uint8_t>(block >> 24), static_cast<uint8_t>(block >> 16),
                                  static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block)};
        c = inner;
        if (saltLen) SHA1_Update(&c, salt, saltLen);
        SHA1_Update(&c, index, sizeof index);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, sizeof u);
        SHA1_Final(u, &c);
        std::memcpy(t, u, sizeof t);
        // Starts at 1 because the salted HMAC above was the first iteration.
        for (int round = 1; round < iterations; ++round) {
            // The flag is read every 16384 rounds within a block to keep the loop tight, so a
            // count of 16384 or less never reads it.
            if ((round & 0x3FFF) == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
                SecureZero(key, sizeof key);
                SecureZero(u, sizeof u);
                SecureZero(t, sizeof t);
                SecureZero(&inner, sizeof inner);
                SecureZero(&outer, sizeof outer);
                SecureZero(&c, sizeof c);
                throw EAbort();
            }
            c = inner;
            SHA1_Update(&c, u, sizeof u);
            SHA1_Final(u, &c);
            c = outer;
            SHA1_Update(&c, u, sizeof u);
            SHA1_Final(u, &c);
            // The block is the XOR of the results of all its iterations, while u alone feeds the
            // next one.
            for (size_t i = 0; i < sizeof t; ++i) t[i] ^= u[i];
        }
        const size_t take = std::min(n, sizeof t);
        std::memcpy(out, t, take);
        out += take;
        n -= take;
    }
    SecureZero(key, sizeof key);
    SecureZero(pad, sizeof pad);
    SecureZero(u, sizeof u);
    SecureZero(t, sizeof t);
    SecureZero(&inner, sizeof inner);
    SecureZero(&outer, sizeof outer);
    SecureZero(&c, sizeof c);
}

void PBKDF2String(uint8_t* out, size_t n, std::string_view password, std::string_view salt, int iterations,
                  const std::atomic<bool>* cancel) {
    PBKDF2HMACSHA1(out, n, password.data(), password.size(), salt.data(), salt.size(), iterations, cancel);
}

int ScalePBKDF2Iterations(int sampleIterations, double sampleSeconds, double targetSeconds) {
    // A count a caller could not wait for; a clock that stood still lands here too.
    constexpr double kMaxIterations = kMaxKDFIterations;
    double scaled = kMaxIterations;
    // For example, 800000 iterations in 0.1 s scale to 4000000 for a target of 0.5 s.
    if (sampleIterations > 0 && sampleSeconds > 0 && std::isfinite(sampleSeconds))
        scaled = std::min(kMaxIterations, sampleIterations * (targetSeconds / sampleSeconds));
    // Written as a negated comparison so that a NaN, which fails every comparison, is raised to
    // the minimum as well.
    if (!(scaled >= kMinPBKDF2Iterations)) scaled = kMinPBKDF2Iterations;
    return static_cast<int>(scaled);
}

namespace {

// 0 means not measured yet.
std::atomic<int> g_CalibratedIterations{0};

int MeasurePBKDF2Iterations() {
    using Clock = std::chrono::steady_clock;
    // 32 bytes cost two blocks per iteration, the same work as a 256-bit database key.
    uint8_t out[32];
    const char password[] = "calibration";
    const uint8_t salt[16] = {};
    // Double the sample until it runs long enough for the clock to measure well.
    int iterations = 4096;
    double seconds = 0;
    for (;;) {
        const auto start = Clock::now();
        PBKDF2HMACSHA1(out, sizeof out, password, sizeof password - 1, salt, sizeof salt, iterations);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Stops after 25 ms, or at 4194304 iterations, which ten doublings of 4096 reach.
        if (seconds >= 0.025 || iterations >= (1 << 22)) break;
        iterations *= 2;
    }
    return ScalePBKDF2Iterations(iterations, seconds, kPBKDF2TargetSeconds);
}

}  // namespace

int CalibratedPBKDF2Iterations() {
    int count = g_CalibratedIterations.load();
    // There is no lock: threads arriving together may each take a measurement, and the last store
    // stays.
    if (count == 0) {
        count = MeasurePBKDF2Iterations();
        g_CalibratedIterations.store(count);
    }
    return count;
}

void SetCalibratedPBKDF2Iterations(int iterations) {
    g_CalibratedIterations.store(iterations <= 0 ? 0 : std::max(iterations, kMinPBKDF2Iterations));
}

// At most 40 characters of the value are shown. The explicit length also matters because a
// string_view need not end in a zero byte.
EKDFIterationsOutOfRange::EKDFIterationsOutOfRange(std::string_view value)
    : EInvalidFileFormat(Format("The key derivation setting \"kdfiterations\" of this database is %.*s. It must be a "
                                "count from 0 to %d; the database cannot be opened.",
                                static_cast<int>(std::min<size_t>(value.size(), 40)), value.data(),
                                kMaxKDFIterations)) {
    AddDetail("kdfiterations out of range");
}

void DeriveKey(TKey256& key, std::string_view password, const TKey256* keyFileKey, int kdfType, std::string_view salt,
               int iterations, const std::atomic<bool>* cancel) {
    // An empty password takes the built-in key whatever kdfType says, so salt, count and even an
    // unknown type are not looked at.
    if (password.empty()) {
        key = BuiltinDatabaseKey();
    } else if (kdfType == kdfLMD) {
        LMDHashString(key.data(), key.size(), password);
    } else if (kdfType == kdfPBKDF2) {
        // Checked before any work is done. A count of 0 passes and runs as 4096.
        if (!KDFIterationsAllowed(iterations)) throw EKDFIterationsOutOfRange(std::to_string(iterations));
        PBKDF2String(key.data(), key.size(), password, salt, iterations, cancel);
    } else {
        throw Exception("Unknown KDF type.");
    }
    // Applies to every route, the built-in key included, and works in place with key as both input
    // and output.
    if (keyFileKey) XorKey256(key, *keyFileKey, key);
}

}  // namespace nv
