// Key derivation: the LMD digest and PBKDF2-HMAC-SHA1, and the dispatch that
// turns a master password (and key-file key) into the database key.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "database/crypto/Cipher.h"

namespace nv {

enum TKDFType : int { kdfLMD = 0, kdfPBKDF2 = 1 };

// First min(n, 256) bytes of the LMD digest.
void LMDHash(uint8_t* out, size_t n, const void* data, size_t len);
// LMD of the text's Windows-1252 bytes.
void LMDHashString(uint8_t* out, size_t n, std::string_view text);

// The most PBKDF2 iterations a database header may ask for. A stored count
// runs from 0 (which stands for 4096) to this; any other, negative or
// larger, is a damaged or hostile file and refused by name.
constexpr int kMaxKDFIterations = 100000000;
// True when a header's count may be derived.
inline bool KDFIterationsAllowed(int64_t iterations) { return iterations >= 0 && iterations <= kMaxKDFIterations; }

// A count outside that range; the message names the setting and the value
// as it was written.
class EKDFIterationsOutOfRange : public EInvalidFileFormat {
public:
    explicit EKDFIterationsOutOfRange(std::string_view value);
};

// An iteration count of 0 means 4096; a negative count behaves as 1. A set
// cancel flag ends the derivation early with EAbort.
void PBKDF2HMACSHA1(uint8_t* out, size_t n, const void* password, size_t passwordLen, const void* salt, size_t saltLen,
                    int iterations, const std::atomic<bool>* cancel = nullptr);
void PBKDF2String(uint8_t* out, size_t n, std::string_view password, std::string_view salt, int iterations,
                  const std::atomic<bool>* cancel = nullptr);

// New databases: PBKDF2 iterations for about half a second of derivation on
// this machine, never fewer than this.
constexpr int kMinPBKDF2Iterations = 600000;
constexpr double kPBKDF2TargetSeconds = 0.5;
// The count that a sample of sampleIterations taking sampleSeconds scales to
// for targetSeconds; kMinPBKDF2Iterations at least, and at most a count that
// stays within kMaxKDFIterations.
int ScalePBKDF2Iterations(int sampleIterations, double sampleSeconds, double targetSeconds);
// Times a short PBKDF2 run once per process and scales it to
// kPBKDF2TargetSeconds; later calls give the same count.
int CalibratedPBKDF2Iterations();
// A fixed count instead of the timing (tests); raised to kMinPBKDF2Iterations
// when below. 0 times the machine again on the next call.
void SetCalibratedPBKDF2Iterations(int iterations);

// keyFileKey may be null. Raises Exception "Unknown KDF type.",
// EKDFIterationsOutOfRange for a PBKDF2 count that KDFIterationsAllowed
// refuses and EAbort once cancel is set.
void DeriveKey(TKey256& key, std::string_view password, const TKey256* keyFileKey, int kdfType, std::string_view salt,
               int iterations, const std::atomic<bool>* cancel = nullptr);

}  // namespace nv
