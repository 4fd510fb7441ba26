// The self-decrypting stub's reader: the trailer at a file's end and the two
// layers of the TEMPLATE. The first byte chooses what the rest is: 0 a whole
// archive file, 1 the outer layer's plaintext blocks, 2 the inner layer's
// plaintext blocks (each encrypted here as raw blocks with the fuzzing key,
// so that the counts and fillers of the final blocks are the fuzzer's).
// Whatever the stub accepts must be what the project's block stream reads.
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "filetools/core/BlockStream.h"
#include "sfxstub/SfxCore.h"

namespace {

const uint8_t kKey[32] = {0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                          16,   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

std::string RawBlocks(const uint8_t* data, size_t n) {
    n -= n % 16;
    std::string out(n, '\0');
    if (n == 0) return out;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, kKey, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<uint8_t*>(out.data()), &len, data, static_cast<int>(n));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

std::string Reference(const std::string& stored) {
    try {
        const std::string outer = nv::BlockStreamDecrypt(stored, kKey, 32);
        if (outer.compare(0, 7, SFX_MAGIC) != 0) return "<wrong>";
        return nv::BlockStreamDecrypt(outer.substr(7), kKey, 32);
    } catch (...) {
        return "<wrong>";
    }
}

void Open(std::string stored) {
    const std::string copy = stored;
    size_t at = 0, n = 0;
    if (sfx_open_template(reinterpret_cast<uint8_t*>(stored.data()), stored.size(), kKey, &at, &n) != SFX_OK) return;
    if (at + n > stored.size() || stored.substr(at, n) != Reference(copy)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 3;
    ++data;
    --size;
    uint8_t key[32];
    sfx_password_key(reinterpret_cast<const char*>(data), sfx_utf8_prefix(reinterpret_cast<const char*>(data), size, 259),
                     key);
    if (mode == 0) {
        if (size < SFX_TRAILER_LEN) return 0;
        uint64_t offset = 0, length = 0;
        if (sfx_read_trailer(data + size - SFX_TRAILER_LEN, size, &offset, &length) != SFX_OK) return 0;
        if (offset + length + SFX_TRAILER_LEN != size) std::abort();
        Open(std::string(reinterpret_cast<const char*>(data + offset), static_cast<size_t>(length)));
    } else if (mode == 1) {
        Open(RawBlocks(data, size));
    } else {
        const std::string inner = RawBlocks(data, size);
        Open(nv::BlockStreamEncrypt(SFX_MAGIC + inner, kKey, 32));
    }
    return 0;
}
