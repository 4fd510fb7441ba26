// Cipher streams against raw OpenSSL EVP in the same mode, measured in the
// same iterations; the counter "vs_evp" is EVP time / stream time (>= 0.9 wanted).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <memory>

#include "database/crypto/Cipher.h"
#include "database/crypto/KeyDerivation.h"

using namespace nv;
using Clock = std::chrono::steady_clock;

namespace {
// Prepares a 64 MiB input for each stream case before the timed loop, then in every pass runs the
// stream function over it and RawEvp over the same input right after. Only the stream call is
// reported as the iteration's time; both durations are summed separately and become the ratio at
// the end. The two key derivations stand apart and use the library's own clock.
constexpr size_t kSize = 64u << 20;
const TKey256 kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// The yardstick writes into fresh memory, as a stream's caller does.
double RawEvp(const EVP_CIPHER* cipher, bool encrypt, const uint8_t* in, size_t n) {
    const uint8_t iv[16] = {};
    const auto t0 = Clock::now();
    // Allocated inside the measured span and left uninitialised, so the cost of first touching the
    // pages falls on the cipher call.
    std::unique_ptr<uint8_t[]> out(new uint8_t[n + 32]);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cipher, nullptr, kKey.data(), iv, encrypt);
    // With padding off, a decrypting update also hands out the last block, so no final call is
    // needed; n must be a multiple of 16.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int len = 0;
    EVP_CipherUpdate(ctx, out.get(), &len, in, static_cast<int>(n));
    EVP_CIPHER_CTX_free(ctx);
    const double t = std::chrono::duration<double>(Clock::now() - t0).count();
    benchmark::DoNotOptimize(out.get());
    return t;
}

template <bool Cbc, bool Encrypt>
void BM_Stream(benchmark::State& state) {
    std::string plain(kSize, 'x');
    // Puts one differing byte into each 4096-byte step: offset 4096 gets 1, offset 8192 gets 2,
    // and the values repeat after 1 MiB.
    for (size_t i = 0; i < plain.size(); i += 4096) plain[i] = static_cast<char>(i >> 12);
    TMemoryStream source(plain);
    TMemoryStream input;
    if (Encrypt) {
        input.LoadFromStream(source);
    } else {
        // Decryption needs real cipher text, so the plain text is encrypted once here, untimed,
        // with the same key and mode.
        source.SetPosition(0);
        if (Cbc)
            AESCryptStreamCBC(source, input, kKey.data(), 32, true);
        else
            AESCryptStreamECB(source, input, kKey.data(), 32, true);
    }
    const EVP_CIPHER* cipher = Cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    double ours = 0, raw = 0;
    for (auto _ : state) {
        TMemoryStream out;
        input.SetPosition(0);
        const auto t0 = Clock::now();
        if (Cbc)
            AESCryptStreamCBC(input, out, kKey.data(), 32, Encrypt);
        else
            AESCryptStreamECB(input, out, kKey.data(), 32, Encrypt);
        const double t = std::chrono::duration<double>(Clock::now() - t0).count();
        ours += t;
        // Required by UseManualTime; it keeps the RawEvp run below out of the reported time.
        state.SetIterationTime(t);
        // Rounds down to whole blocks, as RawEvp requires: 100 bytes would become 96.
        raw += RawEvp(cipher, Encrypt, input.Memory(), (input.Size() / 16) * 16);
        benchmark::DoNotOptimize(out.Memory());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
    // Both sums cover the same iterations: 90 ms raw against 100 ms for the stream gives 0.9.
    state.counters["vs_evp"] = raw / ours;
}

void BM_LMD(benchmark::State& state) {
    uint8_t key[32];
    for (auto _ : state) {
        LMDHashString(key, 32, "correct horse battery staple");
        benchmark::DoNotOptimize(key);
    }
}

void BM_PBKDF2_4096(benchmark::State& state) {
    uint8_t key[32];
    for (auto _ : state) {
        PBKDF2String(key, 32, "correct horse battery staple", "5D0B2C52-4A53-4F4B-9E0C-0E1E6A8B8F3E", 4096);
        benchmark::DoNotOptimize(key);
    }
}
}  // namespace

BENCHMARK(BM_Stream<false, true>)
    ->Name("AESCryptStreamECB/encrypt/64MiB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_Stream<false, false>)
    ->Name("AESCryptStreamECB/decrypt/64MiB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_Stream<true, true>)
    ->Name("AESCryptStreamCBC/encrypt/64MiB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_Stream<true, false>)
    ->Name("AESCryptStreamCBC/decrypt/64MiB")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_LMD)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PBKDF2_4096)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
