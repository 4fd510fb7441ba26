/*
 * Encrypts and decrypts streams with AES, converts Base64, computes checksums, packs data through
 * zlib and overwrites memory, streams and files. Both AES framings share one path: a context from
 * the key, whole blocks in pieces, then a final block whose last byte tells how many data bytes it
 * holds; CBC puts an IV block in front. Document data is packed first and encrypted second, and
 * taken apart in reverse. The AES, Base64, checksum and zlib routines start at a stream's current
 * position, so a buffer just written must be rewound before it is read.
 */
#include "database/crypto/Cipher.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"

namespace nv {

// ---------------------------------------------------------------- tables

namespace {

struct TCipherTables {
    std::array<uint8_t, 4096> Wipe{};
    std::array<uint8_t, 4096> RandomWipe{};
    std::array<uint8_t, 4096> ZeroWipe{};
    std::array<uint8_t, 4096> FillWipe{};
    TKey256 Zero{};
    uint32_t Crc[256]{};

    TCipherTables() {
        Randomize();
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Low bit first: eight shift steps give the effect of one byte on the register, so
            // BufferCRC32 needs one lookup per byte. Changing the constant changes each checksum.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xB3F62104u : c >> 1;
            Crc[i] = c;
        }
        for (auto& b : RandomWipe) b = static_cast<uint8_t>(Random(256));
        FillWipe.fill(0xE1);
        // One drawn byte fills this whole pattern, while RandomWipe draws anew for each of its
        // bytes. ClearKey and WipeBytes rely on that and take only element 0.
        Wipe.fill(static_cast<uint8_t>(Random(256)));
    }
};

// The function-local static is built on first use, so a static initialiser in another file that
// calls in early still gets complete tables.
const TCipherTables& Tables() {
    static const TCipherTables tables;
    return tables;
}

// Filled before main() so that no caller sees a half-built table.
[[maybe_unused]] const TCipherTables& gTablesAtStart = Tables();

constexpr int64_t kPiece = 65536;  // progress is reported every 64 KiB

// Callers invoke this only after a full piece, so a shorter last piece is not reported: 150000
// bytes give two calls, with 65536 and 131072. The total is passed through unchanged, and done
// belongs to the caller's loop.
void CheckAbort(const TCryptProgressEvent& progress, int64_t& done, int64_t total) {
    if (!progress) return;
    bool abort = false;
    done += kPiece;
    progress(done, total, abort);
    if (abort) throw EAbort();
}

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Fetched once: the implicit fetch behind EVP_aes_*() would look the
// algorithm up again at every initialisation, which costs more than
// decrypting a short protected text.
const EVP_CIPHER* Fetched(const char* name, const EVP_CIPHER* fallback) {
    // A fetched cipher is owned by the caller. Here it stays in a static pointer for the life of
    // the process, so it is not freed. If the fetch fails, the built-in method takes its place.
    const EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, name, nullptr);
    return c ? c : fallback;
}

const EVP_CIPHER* CipherFor(size_t keyLen, bool cbc, size_t& useLen) {
    // Each fetched when first used: a fetch costs about as much as a whole
    // load's decryption, and a program uses two or three of them.
    static const EVP_CIPHER* (*const fetchers[3][2])() = {
        {[] { static const EVP_CIPHER* c = Fetched("AES-128-ECB", EVP_aes_128_ecb()); return c; },
         [] { static const EVP_CIPHER* c = Fetched("AES-128-CBC", EVP_aes_128_cbc()); return c; }},
        {[] { static const EVP_CIPHER* c = Fetched("AES-192-ECB", EVP_aes_192_ecb()); return c; },
         [] { static const EVP_CIPHER* c = Fetched("AES-192-CBC", EVP_aes_192_cbc()); return c; }},
        {[] { static const EVP_CIPHER* c = Fetched("AES-256-ECB", EVP_aes_256_ecb()); return c; },
         [] { static const EVP_CIPHER* c = Fetched("AES-256-CBC", EVP_aes_256_cbc()); return c; }},
    };
    // Nk = len div 4, limited to 4..8; shorter keys are zero-padded.
    const size_t nk = std::clamp<size_t>(keyLen / 4, 4, 8);
    // Odd word counts have no AES variant: lengths of 20 to 23 and 28 to 31 bytes end here. A
    // 10-byte key gives 2, raised to 4, so 16 bytes are used; a 40-byte key gives 10, lowered to
    // 8, so only its first 32 bytes count.
    if (nk % 2) throw ECipherException("Unsupported AES key length.");
    useLen = nk * 4;
    // Word counts 4, 6 and 8 map to rows 0, 1 and 2.
    return fetchers[nk / 2 - 2][cbc ? 1 : 0]();
}

CtxPtr MakeCtx(const uint8_t* key, size_t keyLen, bool encrypt, bool cbc, const uint8_t* iv) {
    size_t useLen = 0;
    const EVP_CIPHER* cipher = CipherFor(keyLen, cbc, useLen);
    uint8_t k[32] = {};
    // Copies no more than the cipher uses; the zeros already in k pad a short key. The local copy
    // is cleared before the result is tested, so the failure path leaves no key on the stack
    // either.
    std::memcpy(k, key, std::min(keyLen, useLen));
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const bool ok = ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, iv, encrypt ? 1 : 0) == 1;
    SecureZero(k, sizeof k);
    if (!ok) throw ECipherException("AES initialisation failed.");
    // The framing marks its own length, so OpenSSL's padding must be off. With it on, decryption
    // would hold back the last block until a final call, which this code does not make.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    return ctx;
}

// Output has the same length as input only when n is a multiple of 16, and in and out may be the
// same buffer. OpenSSL takes an int length, which is why the stream entry points refuse 2 GiB and
// more.
void Transform(EVP_CIPHER_CTX* ctx, const uint8_t* in, uint8_t* out, size_t n) {
    int outLen = 0;
    if (n && EVP_CipherUpdate(ctx, out, &outLen, in, static_cast<int>(n)) != 1)
        throw ECipherException("AES operation failed.");
}

// Runs `bytes` (a multiple of 16) from input through ctx to output, with the
// framing's short-read error and progress rule.
void PumpBlocks(EVP_CIPHER_CTX* ctx, TStream& input, TStream& output, int64_t bytes, int64_t total,
                const TCryptProgressEvent& progress) {
    if (bytes <= 0) return;
    int64_t done = 0;
    auto* memIn = dynamic_cast<TMemoryStream*>(&input);
    auto* memOut = dynamic_cast<TMemoryStream*>(&output);
    // If the memory input holds too few bytes, the fast path is skipped, so that the read check in
    // the loop below raises the error. The streams must differ because one object has a single
    // position for reading and writing.
    if (memIn && memOut && memIn != memOut && memIn->Size() - memIn->Position() >= bytes) {
        // Fast path: straight from one buffer into the other.
        for (int64_t off = 0; off < bytes; off += kPiece) {
            const int64_t n = std::min(kPiece, bytes - off);
            const uint8_t* src = memIn->Memory() + memIn->Position();
            // WritePointer supplies the room for n output bytes, so the cipher writes its result
            // directly into the stream. The input position is moved by hand afterwards, since
            // nothing was read through Read.
            Transform(ctx, src, memOut->WritePointer(n), static_cast<size_t>(n));
            memIn->Seek(n, TSeekOrigin::soCurrent);
            if (n == kPiece) CheckAbort(progress, done, total);
        }
        return;
    }
    TSecureBytes buf(static_cast<size_t>(std::min(bytes, kPiece)));
    for (int64_t off = 0; off < bytes; off += kPiece) {
        const int64_t n = std::min(kPiece, bytes - off);
        if (input.Read(buf.data(), n) != n) throw ECipherException();
        Transform(ctx, buf.data(), buf.data(), static_cast<size_t>(n));
        output.WriteBuffer(buf.data(), n);
        if (n == kPiece) CheckAbort(progress, done, total);
    }
}

int64_t RemainingOf(TStream& s) {
    const int64_t n = s.Size() - s.Position();
    // The limit keeps each length within the int that OpenSSL accepts. A position beyond the end
    // counts as nothing left.
    if (n >= (int64_t(1) << 31)) throw ECipherException("Stream too large for encryption.");
    return std::max<int64_t>(0, n);
}

// Sizes a memory output once for the whole result instead of growing it block by block.
void ReserveOutput(TStream& output, int64_t bytes) {
    if (auto* mem = dynamic_cast<TMemoryStream*>(&output)) mem->Reserve(mem->Position() + bytes);
}

// Encrypt side of both framings: k whole blocks then the length-tagged final block.
void EncryptFramed(EVP_CIPHER_CTX* ctx, TStream& input, TStream& output, int64_t n,
                   const TCryptProgressEvent& progress) {
    // For 37 bytes, 32 go through as whole blocks and the last block carries 5 bytes, zeros and
    // the value 5 in byte 15, 48 bytes in all. For 32 bytes the remainder is 0, yet a final block
    // is still written, since the reader expects one. At most 15 data bytes land there, so byte 15
    // is free for the length.
    const int64_t whole = (n / 16) * 16;
    PumpBlocks(ctx, input, output, whole, n, progress);
    const int r = static_cast<int>(n % 16);
    uint8_t last[16] = {};
    if (r && input.Read(last, r) != r) throw ECipherException();
    last[15] = static_cast<uint8_t>(r);
    // The same context is used as for the whole blocks, so in CBC mode this block chains on from
    // them. After this step the buffer holds ciphertext only.
    Transform(ctx, last, last, 16);
    output.WriteBuffer(last, 16);
}

// Decrypt side: `whole` bytes of blocks, then the final block whose byte 15 gives its length.
void DecryptFramed(EVP_CIPHER_CTX* ctx, TStream& input, TStream& output, int64_t whole, int64_t n,
                   const TCryptProgressEvent& progress) {
    PumpBlocks(ctx, input, output, whole, n, progress);
    uint8_t last[16];
    // Empty input fails here too, because even an empty plaintext is stored as one block.
    if (input.Read(last, 16) != 16)
        throw WithDetail(ECipherException(),
                         Format("ciphertext of %lld bytes has no final block", static_cast<long long>(n)));
    Transform(ctx, last, last, 16);
    // A length above 15 means a wrong key or damaged data; write no more than the block.
    output.WriteBuffer(last, std::min<int>(last[15], 16));
    // The buffer holds decrypted text, unlike its counterpart on the encrypt side.
    SecureZero(last, sizeof last);
}

}  // namespace

// ---------------------------------------------------------------- AES

TAESContext::~TAESContext() {
    if (FCtx) EVP_CIPHER_CTX_free(FCtx);
}

// The direction was fixed when AESInitKey built the context; changing the Encrypt field later has
// no effect here. ECB blocks are independent, so several calls give the same bytes as one call
// over all of them.
void TAESContext::CryptBlocks(uint8_t* data, size_t blocks) {
    if (!FCtx) throw ECipherException("AES key not set.");
    Transform(FCtx, data, data, blocks * 16);
}

void AESInitKey(const uint8_t* key, size_t keyLen, TAESContext& ctx, bool encrypt) {
    if (ctx.FCtx) EVP_CIPHER_CTX_free(ctx.FCtx);
    ctx.FCtx = MakeCtx(key, keyLen, encrypt, false, nullptr).release();
    ctx.Encrypt = encrypt;
    // AES uses six rounds more than the key has 32-bit words: 10, 12 or 14 for keys of 16, 24 or
    // 32 bytes.
    ctx.Rounds = static_cast<int>(std::clamp<size_t>(keyLen / 4, 4, 8)) + 6;
}

void AESCryptStreamECB(TStream& input, TStream& output, const uint8_t* key, size_t keyLen, bool encrypt,
                       const TCryptProgressEvent& progress) {
    const int64_t n = RemainingOf(input);
    CtxPtr ctx = MakeCtx(key, keyLen, encrypt, false, nullptr);
    ReserveOutput(output, encrypt ? (n / 16 + 1) * 16 : n);
    if (encrypt) {
        EncryptFramed(ctx.get(), input, output, n, progress);
    } else {
        // 48 bytes of ciphertext give 32 bytes of whole blocks and leave 16 for the final block.
        // With fewer than 32 bytes there are no whole blocks, and the maximum keeps the count from
        // going negative.
        DecryptFramed(ctx.get(), input, output, std::max<int64_t>(0, (n / 16 - 1) * 16), n, progress);
    }
}

void AESCryptStreamCBC(TStream& input, TStream& output, const uint8_t* key, size_t keyLen, bool encrypt,
                       const TCryptProgressEvent& progress) {
    // Measured before the IV is read, so on decryption n includes the IV block and the block count
    // below subtracts two blocks, not one: 64 bytes are 16 of IV, 32 of whole blocks and 16 of
    // final block.
    const int64_t n = RemainingOf(input);
    ReserveOutput(output, encrypt ? (n / 16 + 2) * 16 : n);
    uint8_t iv[16];
    if (encrypt) {
        // The IV block is random bytes encrypted once; the written block chains the rest.
        SecureRandomBytes(iv, 16);
        CtxPtr ecb = MakeCtx(key, keyLen, true, false, nullptr);
        Transform(ecb.get(), iv, iv, 16);
        output.WriteBuffer(iv, 16);
        // The chain starts from the encrypted bytes, exactly as written. The reader can therefore
        // use the stored block directly as its IV and need not decrypt it.
        CtxPtr ctx = MakeCtx(key, keyLen, true, true, iv);
        EncryptFramed(ctx.get(), input, output, n, progress);
    } else {
        if (input.Read(iv, 16) != 16)
            throw WithDetail(ECipherException(),
                             Format("ciphertext of %lld bytes has no IV block", static_cast<long long>(n)));
        CtxPtr ctx = MakeCtx(key, keyLen, false, true, iv);
        DecryptFramed(ctx.get(), input, output, std::max<int64_t>(0, (n / 16 - 2) * 16), n, progress);
    }
}

// Reads the same framings as the stream functions but leaves the plaintext in the caller's buffer.
// The returned span points into data, behind the IV block for CBC, so it lives only as long as
// that buffer, and the caller must wipe the whole buffer, not just the span.
std::span<uint8_t> AESDecryptInPlace(uint8_t* data, size_t n, const uint8_t* key, size_t keyLen, TEncryptionType type) {
    if (n >= (size_t{1} << 31)) throw ECipherException("Stream too large for encryption.");
    const bool cbc = type == etAES_CBC;
    const size_t iv = cbc ? 16 : 0;
    if (n < iv)
        throw WithDetail(ECipherException(),
                         Format("ciphertext of %lld bytes has no IV block", static_cast<long long>(n)));
    // The comparison comes first because the subtraction is unsigned and would wrap for short
    // input. For 64 bytes of CBC data, 4 > 2 holds and whole is 32; the final block then ends at
    // 16 + 32 + 16 = 64. For 20 bytes whole is 0, and 32 > 20 raises the error.
    const size_t whole = n / 16 > iv / 16 + 1 ? (n / 16 - iv / 16 - 1) * 16 : 0;
    if (iv + whole + 16 > n)
        throw WithDetail(ECipherException(),
                         Format("ciphertext of %lld bytes has no final block", static_cast<long long>(n)));
    CtxPtr ctx = MakeCtx(key, keyLen, false, cbc, cbc ? data : nullptr);
    uint8_t* plain = data + iv;
    // Whole blocks and final block are decrypted in one call, so the length byte lies at whole +
    // 15. With whole at 32 and a length byte of 5, the span covers 37 bytes.
    Transform(ctx.get(), plain, plain, whole + 16);
    // A length above 15 means a wrong key or damaged data; keep no more than the block.
    return {plain, whole + std::min<size_t>(plain[whole + 15], 16)};
}

// ---------------------------------------------------------------- Base64

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two forms of the same alphabet: v gives a character's value or -1 for the careful path, At gives
// it shifted into place for the fast one. "B" has the value 1, so it is 1 << 18 in At[0] and 1 in
// At[3]. The bad mark is bit 31, above the 24 data bits, so one OR of four lookups shows whether
// any of them failed.
struct TDecodeTable {
    int8_t v[256];
    // A character's six bits already at their place in a group's 24, or
    // kBad for anything outside the alphabet ("=" too).
    static constexpr uint32_t kBad = 0x80000000u;
    uint32_t At[4][256];
    TDecodeTable() {
        std::memset(v, -1, sizeof v);
        for (int i = 0; i < 64; ++i) v[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 256; ++c)
                At[k][c] = v[c] < 0 ? kBad : static_cast<uint32_t>(v[c]) << (18 - 6 * k);
    }
};
const TDecodeTable kDecode;

[[noreturn]] void BadBase64() {
    throw Exception("Invalid Base64 Character");
}

// Appends to out. A remainder of one or two bytes is padded at once, so when a text is encoded in
// several chunks, all but the last must be a multiple of 3 long. The bytes 4D 61 6E become "TWFu",
// and 4D alone becomes "TQ==".
void EncodeChunk(const uint8_t* in, size_t n, std::string& out) {
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (n - i == 1) {
        const uint32_t v = in[i] << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        const uint32_t v = (in[i] << 16) | (in[i + 1] << 8);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
}

constexpr size_t kBadGroup = static_cast<size_t>(-1);

// Decodes whole groups of four; returns the bytes written to out, or
// kBadGroup at a character outside the alphabet.
size_t DecodeGroupsOrFail(const uint8_t* in, size_t n, uint8_t* out) {
    size_t o = 0;
    for (size_t i = 0; i < n; i += 4) {
        // Four characters of the alphabet: three bytes at once.
        const uint32_t v = kDecode.At[0][in[i]] | kDecode.At[1][in[i + 1]] | kDecode.At[2][in[i + 2]] |
                           kDecode.At[3][in[i + 3]];
        if (!(v & TDecodeTable::kBad)) {
            out[o] = static_cast<uint8_t>(v >> 16);
            out[o + 1] = static_cast<uint8_t>(v >> 8);
            out[o + 2] = static_cast<uint8_t>(v);
            o += 3;
            continue;
        }
        const int a = kDecode.v[in[i]], b = kDecode.v[in[i + 1]];
        if (a < 0 || b < 0) return kBadGroup;
        // For in-place use, output may land on characters already taken, as it does here on the
        // first one. It never reaches those still to be read, because o starts each group at no
        // more than three quarters of i.
        out[o++] = static_cast<uint8_t>((a << 2) | (b >> 4));
        if (in[i + 2] == '=') {  // one byte; the fourth only must not be above 0x7F
            if (in[i + 3] & 0x80) return kBadGroup;
            continue;
        }
        const int c = kDecode.v[in[i + 2]];
        if (c < 0) return kBadGroup;
        out[o++] = static_cast<uint8_t>(((b & 15) << 4) | (c >> 2));
        if (in[i + 3] == '=') continue;
        const int d = kDecode.v[in[i + 3]];
        if (d < 0) return kBadGroup;
        out[o++] = static_cast<uint8_t>(((c & 3) << 6) | d);
    }
    return o;
}

size_t DecodeGroups(const uint8_t* in, size_t n, uint8_t* out) {
    const size_t o = DecodeGroupsOrFail(in, n, out);
    if (o == kBadGroup) BadBase64();
    return o;
}
}  // namespace

bool Base64DecodeInto(std::string_view text, uint8_t* out, size_t capacity, size_t& written) {
    written = 0;
    // The room is checked against three bytes per group without allowing for padding, so "TQ=="
    // needs a capacity of 3 although it yields one byte. An empty text succeeds with nothing
    // written.
    if (text.size() % 4 || text.size() / 4 * 3 > capacity) return false;
    const size_t o = DecodeGroupsOrFail(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out);
    if (o == kBadGroup) {
        // Clears the whole range the decoder may have touched, since it does not say how far it
        // came.
        SecureZero(out, text.size() / 4 * 3);
        return false;
    }
    written = o;
    return true;
}

void Base64EncodeStream(TStream& input, TStream& output) {
    constexpr size_t kMaxChunk = 45 * 1024;  // a multiple of the 45-byte piece
    // Short texts get a buffer of their size: a protected text is a few
    // dozen bytes, and its buffers are zeroed twice.
    const int64_t left = std::max<int64_t>(0, input.Size() - input.Position());
    // The size is a multiple of 3 and, below the limit, larger than what is left: 10 bytes left
    // give 15. The first read then comes up short and ends the loop without a second one.
    const size_t kChunk = std::min<size_t>(kMaxChunk, (static_cast<size_t>(left) + 2) / 3 * 3 + 3);
    TSecureBytes buf(kChunk);
    std::string text;
    // Room for the largest chunk is reserved up front, so appending does not reallocate and leave
    // encoded copies in freed memory.
    text.reserve(kChunk / 3 * 4 + 4);
    while (true) {
        const int64_t n = input.Read(buf.data(), static_cast<int64_t>(kChunk));
        if (n <= 0) break;
        text.clear();
        EncodeChunk(buf.data(), static_cast<size_t>(n), text);
        output.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
        // A short chunk may already end in padding, so nothing may follow it.
        if (n < static_cast<int64_t>(kChunk)) break;
    }
    SecureZero(text);
}

void Base64DecodeStream(TStream& input, TStream& output) {
    const int64_t n = std::max<int64_t>(0, input.Size() - input.Position());
    if (n % 4) BadBase64();
    constexpr int64_t kChunk = 88 * 1024;  // a multiple of the 88-character piece
    const size_t size = static_cast<size_t>(std::min(n, kChunk));
    TSecureBytes in(size), out(size / 4 * 3);
    int64_t left = n;
    while (left > 0) {
        // The total and the chunk limit are both multiples of 4, so no group is split between two
        // reads. Chunks before a bad character have already reached the output when the exception
        // is raised.
        const int64_t want = std::min<int64_t>(left, kChunk);
        const int64_t got = input.Read(in.data(), want);
        if (got != want) BadBase64();
        const size_t written = DecodeGroups(in.data(), static_cast<size_t>(got), out.data());
        output.WriteBuffer(out.data(), static_cast<int64_t>(written));
        left -= got;
    }
}

// Returns the decoded length; the bytes behind it are left over from the old text. After an
// exception the start of the buffer may already be overwritten, so the text cannot be decoded
// again.
size_t Base64DecodeInPlace(uint8_t* data, size_t n) {
    if (n % 4) BadBase64();
    // Group i is read whole before its three bytes land at 3i, behind 4i.
    return DecodeGroups(data, n, data);
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    EncodeChunk(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
    return out;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4) BadBase64();
    std::string out(text.size() / 4 * 3, '\0');
    // The string starts at three bytes per group and is cut to the real length: "TWE=" starts at 3
    // and ends at 2.
    out.resize(DecodeGroups(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                            reinterpret_cast<uint8_t*>(out.data())));
    return out;
}

// Exceptions do not leave the try block. They are logged and give an empty string, which a caller
// cannot tell from the result for empty input.
std::string EncodeTextBase64(std::string_view text) {
    if (text.empty()) return {};
    try {
        TMemoryStream in(text), out;
        Base64EncodeStream(in, out);
        WipeBytes(in.Memory(), static_cast<size_t>(in.Size()));
        return out.DataString();
    } catch (...) {
        LogCurrentException(lcDatabase, "text not Base64-encoded");
        return {};
    }
}

// Treats the decoded bytes as UTF-8, whereas Base64DecodeString reads them as Windows-1252 and
// lets a bad character raise. Here such an error is logged and the result is empty.
std::string DecodeTextBase64(std::string_view base64) {
    if (base64.empty()) return {};
    try {
        TMemoryStream in(base64), out;
        Base64DecodeStream(in, out);
        std::string text = DecodeUtf8Strict(out.View());
        WipeBytes(out.Memory(), static_cast<size_t>(out.Size()));
        return text;
    } catch (...) {
        LogCurrentException(lcDatabase, "text not Base64-decoded");
        return {};
    }
}

std::string Base64EncodeString(std::string_view text) {
    if (text.empty()) return {};
    std::string out = Base64Encode(text);
    return out;
}

std::string Base64DecodeString(std::string_view base64) {
    if (base64.empty()) return {};
    return AnsiToUtf8(Base64Decode(base64));
}

// ---------------------------------------------------------------- CRC-32

void InitCRC32Table() {
    (void)Tables();
}

// Takes and returns the raw register, without the final inversion. Data in parts can thus be
// chained by passing the last result as crc; the caller inverts once at the end, as StreamCRC32
// does.
uint32_t BufferCRC32(const void* data, size_t n, uint32_t crc) {
    const uint32_t* table = Tables().Crc;
    auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) crc = (crc >> 8) ^ table[(crc ^ p[i]) & 0xFF];
    return crc;
}

uint32_t StreamCRC32(TStream& stream) {
    uint8_t buf[16384];
    uint32_t crc = 0xFFFFFFFFu;
    bool any = false;
    while (true) {
        const int64_t n = stream.Read(buf, sizeof buf);
        if (n <= 0) break;
        any = true;
        crc = BufferCRC32(buf, static_cast<size_t>(n), crc);
    }
    return any ? crc ^ 0xFFFFFFFFu : 0;
}

// ---------------------------------------------------------------- zlib

namespace {
constexpr size_t kZBuf = 262144;

int ZLevel(TCompressionLevel level) {
    switch (level) {
        case TCompressionLevel::clNone:
            // Level 0 still produces a complete zlib stream, with stored blocks, so
            // DecompressStream reads it like any other.
            return 0;
        case TCompressionLevel::clFastest:
            return 1;
        case TCompressionLevel::clMax:
            return 9;
        default:
            return Z_DEFAULT_COMPRESSION;
    }
}

void Report(const TCryptProgressEvent& progress, int64_t done, int64_t total) {
    if (!progress) return;
    bool abort = false;
    progress(done, total, abort);
    if (abort) throw EAbort();
}
}  // namespace

// The end of input is noticed only by a read that returns nothing; that empty round passes
// Z_FINISH and writes the rest of the stream. Empty input therefore still yields a valid zlib
// stream. An abort raises EAbort and leaves the output written so far.
void CompressStream(TStream& input, TStream& output, const TCryptProgressEvent& progress, TCompressionLevel level) {
    z_stream z{};
    if (deflateInit2(&z, ZLevel(level), Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EZCompressionError("Compression error");
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* s) { deflateEnd(s); });
    TSecureBytes in(kZBuf), out(kZBuf);
    const int64_t total = input.Size();
    int64_t done = 0;
    while (true) {
        const int64_t n = input.Read(in.data(), static_cast<int64_t>(kZBuf));
        done += std::max<int64_t>(n, 0);
        Report(progress, done, total);
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(std::max<int64_t>(n, 0));
        const int flush = n <= 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(kZBuf);
            rc = deflate(&z, flush);
            // Z_BUF_ERROR is not a failure here. It appears when the previous call filled the
            // output buffer exactly and nothing is pending; the buffer then stays empty and the
            // loop ends.
            if (rc == Z_STREAM_ERROR) throw EZCompressionError("Compression error");
            output.WriteBuffer(out.data(), static_cast<int64_t>(kZBuf - z.avail_out));
        } while (z.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
}

void DecompressStream(TStream& input, TStream& output, const TCryptProgressEvent& progress) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EZDecompressionError("Decompression error");
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* s) { inflateEnd(s); });
    TSecureBytes in(kZBuf), out(kZBuf);
    int64_t done = 0;
    bool finished = false;
    while (!finished) {
        const int64_t n = input.Read(in.data(), static_cast<int64_t>(kZBuf));
        if (n <= 0) break;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        // A full output buffer can mean that inflate holds more data although the input is used
        // up, so it is called again before the next read.
        while (z.avail_in > 0 || z.avail_out == 0) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(kZBuf);
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                throw EZDecompressionError(z.msg ? std::string("Decompression error: ") + z.msg
                                                 : "Decompression error");
            const int64_t produced = static_cast<int64_t>(kZBuf - z.avail_out);
            output.WriteBuffer(out.data(), produced);
            done += produced;
            // The unpacked size is not known beforehand, so the bytes produced so far serve as
            // both done and total.
            Report(progress, done, done);
            if (rc == Z_STREAM_END) {
                // Anything behind the end of the zlib stream is ignored, though it may already
                // have been read from the input.
                finished = true;
                break;
            }
            if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
        }
    }
    // Empty or cut-off input ends here. The data unpacked so far is already in the output, so a
    // caller must discard it.
    if (!finished) throw EZDecompressionError("Decompression error: unexpected end of data");
}

void CompressEncryptStream(TStream& input, TStream& output, const TKey256& key, TEncryptionType type) {
    TMemoryStream tmp;
    CompressStream(input, tmp, {}, TCompressionLevel::clNone);
    // The encryption counts from the current position. Without the rewind it would see nothing
    // left and write only an empty final block.
    tmp.SetPosition(0);
    if (type == etAES_CBC)
        AESCryptStreamCBC(tmp, output, key.data(), key.size(), true);
    else
        AESCryptStreamECB(tmp, output, key.data(), key.size(), true);
}

// The type must match the one used for encryption, and any value other than etAES_CBC means ECB. A
// wrong key normally shows up in zlib's header or checksum, as the AES framing carries no check
// value.
void DecryptDecompressStream(TStream& input, TStream& output, const TKey256& key, TEncryptionType type) {
    TMemoryStream tmp;
    if (type == etAES_CBC)
        AESCryptStreamCBC(input, tmp, key.data(), key.size(), false);
    else
        AESCryptStreamECB(input, tmp, key.data(), key.size(), false);
    tmp.SetPosition(0);
    DecompressStream(tmp, output);
}

// ---------------------------------------------------------------- small routines

void CopyBytes(void* dest, const void* source, size_t count) {
    // memmove allows the ranges to overlap, and a zero count leaves the pointers unused, so they
    // may be null.
    if (count) std::memmove(dest, source, count);
}

void XorKey256(const TKey256& a, const TKey256& b, TKey256& result) {
    // Each byte is read before its place is written, so result may be the same object as a or b.
    for (size_t i = 0; i < 32; ++i) result[i] = a[i] ^ b[i];
}

bool SameKey(const TKey256& a, const TKey256& b) {
    return a == b;
}

int CompareDateTimes(TDateTime a, TDateTime b) {
    // Dates count in days, so 1/86400 is one second and smaller differences count as equal.
    // Equality does not carry over: among 0, 0.6 and 1.2 seconds each neighbour pair is equal, yet
    // 0 comes before 1.2. Do not use this as a sort order.
    if (std::fabs(a - b) < 1.0 / 86400.0) return 0;
    return a < b ? -1 : 1;
}

const std::array<uint8_t, 4096>& WipeBuffer() {
    return Tables().Wipe;
}
const std::array<uint8_t, 4096>& RandomWipeBuffer() {
    return Tables().RandomWipe;
}
const std::array<uint8_t, 4096>& ZeroWipeBuffer() {
    return Tables().ZeroWipe;
}
const std::array<uint8_t, 4096>& FillWipeBuffer() {
    return Tables().FillWipe;
}
const TKey256& ZeroKey() {
    return Tables().Zero;
}

// The wipe pattern is one byte value throughout.
void ClearKey(TKey256& key) {
    // The byte is drawn at program start, so a cleared key must not be recognised by comparing it
    // with zeros.
    SecureFill(key.data(), key.size(), WipeBuffer()[0]);
}
void ClearKey(TKey128& key) {
    SecureFill(key.data(), key.size(), WipeBuffer()[0]);
}

void WipeBytes(void* data, size_t n) {
    SecureFill(data, n, WipeBuffer()[0]);
}

void WipeString(std::string& text) {
    // The length stays the same, so the string is not empty afterwards; it holds one byte value,
    // drawn anew for each call.
    SecureFill(text.data(), text.size(), static_cast<uint8_t>(Random(256)));
}

void WipeStream(TStream& stream) {
    const int64_t size = stream.Size();
    if (size <= 0) return;
    stream.SetPosition(0);
    const auto& w = WipeBuffer();
    while (stream.Position() < size) {
        // The last piece is cut to fit, so the size does not change: 5000 bytes take pieces of
        // 4096 and 904. The position is left at the end.
        const int64_t n = std::min<int64_t>(4096, size - stream.Position());
        stream.WriteBuffer(w.data(), n);
    }
}

void WipeBytesStream(TMemoryStream& stream) {
    try {
        stream.SetPosition(0);
        const auto& w = WipeBuffer();
        do {
            // Whole blocks are written, so the stream can grow: 5000 bytes become 8192, and an
            // empty stream becomes 4096. Exceptions are logged and kept in, so a cleanup path can
            // call this.
            stream.WriteBuffer(w.data(), 4096);
        } while (stream.Position() < stream.Size());
    } catch (...) {
        LogCurrentException(lcDatabase, "memory stream not wiped");
    }
}

int64_t CopyStreamSecure(TStream& dest, TStream& source, int64_t count) {
    // A count of zero or less means the whole source from its start; a positive count copies from
    // the current position. The number returned is the resolved one, 0 for an empty source.
    if (count <= 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    TSecureBytes buf(static_cast<size_t>(std::min<int64_t>(count, 1048576)));
    int64_t left = count;
    while (left > 0) {
        const int64_t n = std::min<int64_t>(static_cast<int64_t>(buf.size()), left);
        source.ReadBuffer(buf.data(), n);
        dest.WriteBuffer(buf.data(), n);
        left -= n;
    }
    SecureZero(buf.data(), buf.size());
    return count;
}

void WipeFile(const std::string& fileName) {
    for (int pass = 1; pass <= 8; ++pass) {
        // Passes 1, 3, 5 and 7 write zeros, passes 2, 4 and 6 the fixed fill byte, and pass 8 the
        // random block.
        const auto& pattern = pass == 8 ? RandomWipeBuffer() : (pass % 2 ? ZeroWipeBuffer() : FillWipeBuffer());
        TFileStream f(fileName, fmOpenReadWrite | fmShareExclusive);
        const int64_t size = f.Size();
        int64_t written = 0;
        f.SetPosition(0);
        while (written < size) {
            // Whole blocks also cover the tail behind the last byte: a 5000-byte file grows to
            // 8192 in the first pass and keeps that size. An empty file is not written to, only
            // deleted.
            f.WriteBuffer(pattern.data(), 4096);
            written += 4096;
        }
        f.Flush();
    }
    // The stream object of each pass goes out of scope before this point, so its exclusive open
    // does not stand in the way of the deletion. If deletion fails, the contents have already been
    // overwritten.
    if (!DeleteFile(fileName)) RaiseLastOSError();
}

}  // namespace nv
