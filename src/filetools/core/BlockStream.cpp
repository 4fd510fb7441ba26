#include "filetools/core/BlockStream.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/SecureMemory.h"

namespace nv {

namespace {

constexpr size_t kBuffer = 64 * 1024;

using TCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

TCtx MakeBlockCtx(const uint8_t* key, size_t keyLen, bool encrypt) {
    const EVP_CIPHER* cipher = keyLen == 32 ? EVP_aes_256_ecb() : keyLen == 16 ? EVP_aes_128_ecb() : nullptr;
    if (!cipher) throw ECipherException("Unsupported AES key length.");
    TCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        throw ECipherException("AES initialisation failed.");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    return ctx;
}

void Crypt(EVP_CIPHER_CTX* ctx, const uint8_t* in, uint8_t* out, size_t n) {
    int outLen = 0;
    if (n && EVP_CipherUpdate(ctx, out, &outLen, in, static_cast<int>(n)) != 1)
        throw ECipherException("AES operation failed.");
}

}  // namespace

// Plaintext waits in FBuf until whole blocks can go; the buffer is wiped when freed.
struct TBlockStreamWriter::TImpl {
    TCtx Ctx;
    TBlockSink Sink;
    TSecureBytes Buf = TSecureBytes(kBuffer);
    size_t Used = 0;
    bool Finished = false;
    TImpl(const uint8_t* key, size_t keyLen, TBlockSink sink) : Ctx(MakeBlockCtx(key, keyLen, true)), Sink(std::move(sink)) {}
};

TBlockStreamWriter::TBlockStreamWriter(const uint8_t* key, size_t keyLen, TBlockSink sink)
    : F(std::make_unique<TImpl>(key, keyLen, std::move(sink))) {}
TBlockStreamWriter::~TBlockStreamWriter() = default;

void TBlockStreamWriter::Write(const void* data, size_t n) {
    if (F->Finished) throw ECipherException("Block stream already finished.");
    const auto* p = static_cast<const uint8_t*>(data);
    FPlain += n;
    while (n) {
        const size_t take = std::min(n, kBuffer - F->Used);
        std::memcpy(F->Buf.data() + F->Used, p, take);
        F->Used += take;
        p += take;
        n -= take;
        if (F->Used == kBuffer) {
            Crypt(F->Ctx.get(), F->Buf.data(), F->Buf.data(), kBuffer);
            F->Sink(F->Buf.data(), kBuffer);
            F->Used = 0;
        }
    }
}

void TBlockStreamWriter::Finish() {
    if (F->Finished) return;
    F->Finished = true;
    const size_t whole = F->Used / 16 * 16;
    const size_t r = F->Used - whole;
    uint8_t* last = F->Buf.data() + whole;
    std::memset(last + r, 0, 16 - r);
    last[15] = static_cast<uint8_t>(r);
    Crypt(F->Ctx.get(), F->Buf.data(), F->Buf.data(), whole + 16);
    F->Sink(F->Buf.data(), whole + 16);
    F->Used = 0;
}

// Cipher text waits in Buf; the last complete block stays back until Finish
// tells whether it is the final one.
struct TBlockStreamReader::TImpl {
    TCtx Ctx;
    TBlockSink Sink;
    TSecureBytes Buf = TSecureBytes(kBuffer + 16);
    size_t Used = 0;
    bool Finished = false;
    TImpl(const uint8_t* key, size_t keyLen, TBlockSink sink) : Ctx(MakeBlockCtx(key, keyLen, false)), Sink(std::move(sink)) {}
};

TBlockStreamReader::TBlockStreamReader(const uint8_t* key, size_t keyLen, TBlockSink sink)
    : F(std::make_unique<TImpl>(key, keyLen, std::move(sink))) {}
TBlockStreamReader::~TBlockStreamReader() = default;

void TBlockStreamReader::Write(const void* data, size_t n) {
    if (F->Finished) throw ECipherException("Block stream already finished.");
    const auto* p = static_cast<const uint8_t*>(data);
    FStored += n;
    while (n) {
        const size_t take = std::min(n, F->Buf.size() - F->Used);
        std::memcpy(F->Buf.data() + F->Used, p, take);
        F->Used += take;
        p += take;
        n -= take;
        if (F->Used == F->Buf.size()) {
            // Everything but the last block goes; that one moves to the front.
            Crypt(F->Ctx.get(), F->Buf.data(), F->Buf.data(), kBuffer);
            F->Sink(F->Buf.data(), kBuffer);
            std::memmove(F->Buf.data(), F->Buf.data() + kBuffer, 16);
            F->Used = 16;
        }
    }
}

void TBlockStreamReader::Finish() {
    if (F->Finished) return;
    F->Finished = true;
    if (FStored == 0 || FStored % 16 != 0)
        throw WithDetail(EBlockStreamFormat(), "stored size " + std::to_string(FStored));
    Crypt(F->Ctx.get(), F->Buf.data(), F->Buf.data(), F->Used);
    const size_t whole = F->Used - 16;
    const uint8_t r = F->Buf[whole + 15];
    if (r > 15) {
        SecureZero(F->Buf.data(), F->Used);
        throw WithDetail(EBlockStreamKey(), "final block count " + std::to_string(r));
    }
    F->Sink(F->Buf.data(), whole + r);
    SecureZero(F->Buf.data(), F->Used);
    F->Used = 0;
}

std::string BlockStreamEncrypt(std::string_view plain, const uint8_t* key, size_t keyLen) {
    std::string out;
    out.reserve(TBlockStreamWriter::StoredSize(plain.size()));
    TBlockStreamWriter w(key, keyLen, [&](const uint8_t* d, size_t n) { out.append(reinterpret_cast<const char*>(d), n); });
    w.Write(plain.data(), plain.size());
    w.Finish();
    return out;
}

std::string BlockStreamDecrypt(std::string_view stored, const uint8_t* key, size_t keyLen) {
    std::string out;
    out.reserve(stored.size());
    TBlockStreamReader r(key, keyLen, [&](const uint8_t* d, size_t n) { out.append(reinterpret_cast<const char*>(d), n); });
    r.Write(stored.data(), stored.size());
    r.Finish();
    return out;
}

}  // namespace nv
