// AES in the two stream framings of the stored formats, Base64, CRC-32,
// zlib streams, document compression-encryption and the wiping routines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"

struct evp_cipher_ctx_st;

namespace nv {

using TKey128 = std::array<uint8_t, 16>;
using TKey256 = std::array<uint8_t, 32>;

// Progress of a long stream operation; setting abort ends it with EAbort.
using TCryptProgressEvent = std::function<void(int64_t done, int64_t total, bool& abort)>;

enum TEncryptionType : int { etAES_ECB = 0, etAES_CBC = 1 };
enum class TCompressionLevel { clNone, clFastest, clDefault, clMax };

// AES key context for one stream operation (FIPS-197; AES-NI through OpenSSL).
// Key lengths: 16, 24 or 32 bytes; other lengths are taken as AES-128 to
// AES-256 by Nk = len div 4 limited to 4..8 with the key zero-padded.
class TAESContext {
public:
    TAESContext() = default;
    ~TAESContext();
    TAESContext(const TAESContext&) = delete;
    TAESContext& operator=(const TAESContext&) = delete;

    bool Encrypt = true;
    int Rounds = 0;

    // Transforms whole 16-byte blocks in place (ECB).
    void CryptBlocks(uint8_t* data, size_t blocks);

private:
    friend void AESInitKey(const uint8_t* key, size_t keyLen, TAESContext& ctx, bool encrypt);
    evp_cipher_ctx_st* FCtx = nullptr;
};

void AESInitKey(const uint8_t* key, size_t keyLen, TAESContext& ctx, bool encrypt);

void AESCryptStreamECB(TStream& input, TStream& output, const uint8_t* key, size_t keyLen, bool encrypt,
                       const TCryptProgressEvent& progress = {});
void AESCryptStreamCBC(TStream& input, TStream& output, const uint8_t* key, size_t keyLen, bool encrypt,
                       const TCryptProgressEvent& progress = {});

void Base64EncodeStream(TStream& input, TStream& output);
// Raises Exception "Invalid Base64 Character".
void Base64DecodeStream(TStream& input, TStream& output);
std::string EncodeTextBase64(std::string_view text);
std::string DecodeTextBase64(std::string_view base64);
std::string Base64EncodeString(std::string_view text);
// Decoded bytes read as Windows-1252, returned as UTF-8.
std::string Base64DecodeString(std::string_view base64);
// Plain byte helpers over the same codec.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view base64);
// Decodes into a buffer of the caller's; false (nothing written that stays)
// when the text is not whole groups of four, holds a character outside the
// alphabet or does not fit. Never raises.
bool Base64DecodeInto(std::string_view base64, uint8_t* out, size_t capacity, size_t& written);

void InitCRC32Table();
uint32_t StreamCRC32(TStream& stream);
uint32_t BufferCRC32(const void* data, size_t n, uint32_t crc = 0xFFFFFFFFu);

void CompressStream(TStream& input, TStream& output, const TCryptProgressEvent& progress, TCompressionLevel level);
void DecompressStream(TStream& input, TStream& output, const TCryptProgressEvent& progress = {});

void CompressEncryptStream(TStream& input, TStream& output, const TKey256& key, TEncryptionType type);
void DecryptDecompressStream(TStream& input, TStream& output, const TKey256& key, TEncryptionType type);

void CopyBytes(void* dest, const void* source, size_t count);
void XorKey256(const TKey256& a, const TKey256& b, TKey256& result);
bool SameKey(const TKey256& a, const TKey256& b);
int CompareDateTimes(TDateTime a, TDateTime b);

// Process-wide patterns, filled once at start.
const std::array<uint8_t, 4096>& WipeBuffer();
const std::array<uint8_t, 4096>& RandomWipeBuffer();
const std::array<uint8_t, 4096>& ZeroWipeBuffer();
const std::array<uint8_t, 4096>& FillWipeBuffer();
const TKey256& ZeroKey();

void ClearKey(TKey256& key);
void ClearKey(TKey128& key);
void WipeBytes(void* data, size_t n);
inline void WipeBytes(TBytes& b) {
    WipeBytes(b.data(), b.size());
}
inline void WipeBytes(std::string& b) {
    WipeBytes(b.data(), b.size());
}
void WipeString(std::string& text);
void WipeStream(TStream& stream);
void WipeBytesStream(TMemoryStream& stream);
int64_t CopyStreamSecure(TStream& dest, TStream& source, int64_t count);
void WipeFile(const std::string& fileName);

}  // namespace nv
