/*
 * Keeps two separate sources: a clock-seeded Mersenne Twister that the whole process shares behind
 * one mutex, and OpenSSL's generator, which uses neither that lock nor that seed.
 */
#include "base/Random.h"

#include <openssl/rand.h>

#include <chrono>
#include <mutex>
#include <random>

#include "base/Exceptions.h"

namespace nv {

namespace {
std::mutex gRandomLock;
std::mt19937& Generator() {
    static std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}
}  // namespace

void Randomize() {
    std::lock_guard<std::mutex> lock(gRandomLock);
    Generator().seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int32_t Random(int32_t range) {
    if (range <= 0) return 0;
    std::lock_guard<std::mutex> lock(gRandomLock);
    // Both bounds are inclusive, hence range - 1: a range of 6 gives 0 to 5, and a range of 1
    // gives 0.
    return std::uniform_int_distribution<int32_t>(0, range - 1)(Generator());
}

void SecureRandomBytes(void* buffer, size_t count) {
    if (count == 0) return;
    if (RAND_bytes(static_cast<unsigned char*>(buffer), static_cast<int>(count)) != 1)
        throw Exception("The cryptographic random source failed.");
}

}  // namespace nv
