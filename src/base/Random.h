// The process's general pseudo-random generator (no cryptographic quality)
// and the cryptographic random source.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nv {

// Seeds the general generator from the clock.
void Randomize();
// A value in 0 .. range-1 (0 when range <= 0).
int32_t Random(int32_t range);

// Cryptographic random bytes (OpenSSL RAND_bytes). Raises Exception on failure.
void SecureRandomBytes(void* buffer, size_t count);

}  // namespace nv
