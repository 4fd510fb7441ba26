/*
 * Checks two layers against independent arithmetic: the block stream, which frames bytes into AES
 * blocks whose last byte holds a count, and the pwde format, which sends a level 1 zlib stream
 * through that framing. The helpers at the top call OpenSSL and zlib directly, so expected bytes
 * are built without the code being tested. Round trips then show that reader and writer agree with
 * each other as well as with that outside reckoning. The last tests cover how a password becomes
 * one or two keys, and how password text is wrapped for transfer to another program.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>

#include "base/Exceptions.h"
#include "database/crypto/KeyDerivation.h"
#include "database/crypto/StringCrypt.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "FileToolsTestUtil.h"

namespace nv {
namespace {

TKey256 Key(const char* password) {
    return FileEncryptionKey(password);
}

// AES-256-ECB of one block, done apart from the code under test.
std::string DecryptBlock(std::string_view block, const TKey256& key) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr);
    // With padding on, OpenSSL would hold back the last block until a final call. With it off, the
    // single update hands out all 16 bytes and no final call is needed.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(16, '\0');
    int n = 0;
    EVP_DecryptUpdate(ctx, reinterpret_cast<uint8_t*>(out.data()), &n,
                      reinterpret_cast<const uint8_t*>(block.data()), 16);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// The input must be a whole number of 16-byte blocks. Padding is off and no final call follows, so
// a partial block would never be written; the result is exactly as long as the input.
std::string EncryptBlocks(std::string_view plain, const TKey256& key) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(plain.size(), '\0');
    int n = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<uint8_t*>(out.data()), &n,
                      reinterpret_cast<const uint8_t*>(plain.data()), static_cast<int>(plain.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

std::string Zlib1(std::string_view data) {
    // compressBound gives the worst case for the buffer, and compress2 then overwrites len with
    // the real length, which the resize below needs.
    uLongf len = compressBound(data.size());
    std::string out(len, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(data.data()), data.size(), 1);
    out.resize(len);
    return out;
}

TEST(BlockStream, StoredSizesAndFinalBlock) {
    const TKey256 key = Key("secret");
    // The stored size is the input rounded down to whole blocks plus one more block. So 15 bytes
    // give 16, but 16 bytes give 32, because a full block is still followed by a final block with
    // count 0.
    const struct { size_t in, out; } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {65536, 65552},
                                               {65536 + 15, 65552}, {200000, 200016}};
    for (auto c : cases) {
        const std::string plain = test::RandomBytes(c.in, static_cast<unsigned>(c.in));
        const std::string stored = BlockStreamEncrypt(plain, key.data(), 32);
        ASSERT_EQ(stored.size(), c.out) << c.in;
        const std::string last = DecryptBlock(std::string_view(stored).substr(stored.size() - 16), key);
        EXPECT_EQ(static_cast<uint8_t>(last[15]), c.in % 16) << c.in;
        // The bytes between the leftover data and the count are zero. For 17 bytes in, the count
        // is 1, so positions 1 to 14 are checked.
        for (size_t i = c.in % 16; i < 15; ++i) EXPECT_EQ(last[i], '\0') << c.in;
        EXPECT_EQ(BlockStreamDecrypt(stored, key.data(), 32), plain) << c.in;
    }
}

TEST(BlockStream, PiecewiseWritesGiveTheSameBytes) {
    const TKey256 key = Key("k");
    const std::string plain = test::RandomBytes(150001);
    std::string whole = BlockStreamEncrypt(plain, key.data(), 32), pieces, back;
    TBlockStreamWriter w(key.data(), 32, [&](const uint8_t* d, size_t n) { pieces.append(reinterpret_cast<const char*>(d), n); });
    TBlockStreamReader r(key.data(), 32, [&](const uint8_t* d, size_t n) { back.append(reinterpret_cast<const char*>(d), n); });
    // The growing steps (1, 4, 13, 40 and so on) make pieces start and end off the 16-byte
    // boundaries, so the writer has to carry partial blocks from call to call. The min keeps the
    // last piece inside the data.
    for (size_t at = 0, step = 1; at < plain.size(); at += step, step = step * 3 % 70001 + 1)
        w.Write(plain.data() + at, std::min(step, plain.size() - at));
    w.Finish();
    EXPECT_EQ(pieces, whole);
    // The reader gets other step sizes (7, 36, 181 and so on), so its cuts do not line up with
    // those of the writer.
    for (size_t at = 0, step = 7; at < whole.size(); at += step, step = step * 5 % 65537 + 1)
        r.Write(whole.data() + at, std::min(step, whole.size() - at));
    r.Finish();
    EXPECT_EQ(back, plain);
}

TEST(BlockStream, BadSizesAndCountsAreRefused) {
    const TKey256 key = Key("k");
    // Even empty data is stored as 16 bytes, so an empty stream is as malformed as one of 17
    // bytes.
    EXPECT_THROW(BlockStreamDecrypt("", key.data(), 32), EBlockStreamFormat);
    EXPECT_THROW(BlockStreamDecrypt(std::string(17, 'x'), key.data(), 32), EBlockStreamFormat);
    // A final block whose count says 200 hands on nothing beyond the block.
    std::string block(16, 'A');
    // A valid count lies between 0 and 15. The cast stores the byte 200, which stands for a block
    // decrypted with the wrong key.
    block[15] = static_cast<char>(200);
    const std::string stored = EncryptBlocks(std::string(16, 'B') + block, key);
    std::string seen;
    TBlockStreamReader r(key.data(), 32, [&](const uint8_t* d, size_t n) { seen.append(reinterpret_cast<const char*>(d), n); });
    r.Write(stored.data(), stored.size());
    // Write accepts both blocks without complaint, because the reader learns which block is the
    // last one at Finish. At most the 16 bytes of the first block may have been handed on by then.
    EXPECT_THROW(r.Finish(), EBlockStreamKey);
    EXPECT_EQ(seen.find('A'), std::string::npos);
    EXPECT_LE(seen.size(), 16u);
}

TEST(Pwde, MatchesTheFormatBitForBit) {
    const TKey256 key = Key("Pa55 word");
    uint8_t lmd[32];
    LMDHashString(lmd, 32, "Pa55 word");
    // For a password within the code page, the file key is exactly the LMDHashString digest.
    EXPECT_EQ(0, std::memcmp(lmd, key.data(), 32));
    for (size_t n : {size_t{0}, size_t{1}, size_t{100}, size_t{70000}}) {
        const std::string data = n == 100 ? std::string(100, 'a') : test::RandomBytes(n);
        const std::string z = Zlib1(data);
        std::string framed = z;
        // Builds the expected frame by hand: zeros up to the next block border, then the count
        // over the last of them. A zlib stream of 8 bytes gets 8 more with 8 at the end; one of 32
        // bytes gets 16 more with 0 at the end.
        const size_t r = z.size() % 16;
        framed.append(16 - r, '\0');
        framed.back() = static_cast<char>(r);
        EXPECT_EQ(EncryptPwdeBytes(data, key), EncryptBlocks(framed, key)) << n;
        EXPECT_EQ(DecryptPwdeBytes(EncryptPwdeBytes(data, key), key), data) << n;
    }
}

TEST(Pwde, EmptySourceGivesSixteenBytesWithCountEight) {
    const TKey256 key = Key("x");
    const std::string stored = EncryptPwdeBytes("", key);
    ASSERT_EQ(stored.size(), 16u);
    const std::string block = DecryptBlock(stored, key);
    // The length 8 is passed because the literal contains zero bytes and would otherwise end at
    // the first one.
    EXPECT_EQ(block.substr(0, 8), std::string("\x78\x01\x03\x00\x00\x00\x00\x01", 8));
    EXPECT_EQ(block[15], 8);
}

TEST(Pwde, ZlibStreamOfWholeBlocksGetsAnEmptyFinalBlock) {
    const TKey256 key = Key("x");
    // Incompressible data: find a length whose zlib stream is whole blocks.
    std::string data;
    // The fixed seed makes this search stop at the same length on each run. Random data does not
    // shrink, so the zlib stream grows along with n and soon reaches a multiple of 16.
    for (size_t n = 1000;; ++n) {
        data = test::RandomBytes(n, 7);
        if (Zlib1(data).size() % 16 == 0) break;
    }
    const size_t z = Zlib1(data).size();
    const std::string stored = EncryptPwdeBytes(data, key);
    ASSERT_EQ(stored.size(), z + 16);
    EXPECT_EQ(DecryptBlock(std::string_view(stored).substr(z), key), std::string(16, '\0'));
    EXPECT_EQ(DecryptPwdeBytes(stored, key), data);
}

TEST(FileKeys, PasswordsOutsideTheCodePageKeepTheirCharacters) {
    uint8_t ansi[32];
    // Wholly in Windows-1252: today's bytes.
    for (const char* p : {"abc", "caf\xC3\xA9", "\xE2\x82\xAC" "100"}) {
        // The euro sign literal is split before "100" because a hex escape would swallow the
        // digits that follow it.
        LMDHashString(ansi, 32, p);
        EXPECT_EQ(0, std::memcmp(ansi, FileEncryptionKey(p).data(), 32)) << p;
        // One key is enough here, since the code-page key and the encryption key are the same.
        EXPECT_EQ(FileDecryptionKeys(p).size(), 1u) << p;
    }
    // Greek and Cyrillic would all become "?": each keeps a key of its own.
    const char* omega = "\xCE\xA9mega";
    const char* cyrillic = "\xD0\x96mega";
    // If the key came from the code-page text, both passwords would turn into "?mega" and open
    // each other's files.
    EXPECT_NE(FileEncryptionKey(omega), FileEncryptionKey(cyrillic));
    EXPECT_NE(FileEncryptionKey(omega), FileEncryptionKey("?mega"));
    // Decryption tries the code-page key first, so older files still open.
    const auto keys = FileDecryptionKeys(omega);
    ASSERT_EQ(keys.size(), 2u);
    LMDHashString(ansi, 32, omega);
    EXPECT_EQ(0, std::memcmp(ansi, keys[0].data(), 32));
    // The second key is the one new files are encrypted with, so old and new files both open from
    // the same list.
    EXPECT_EQ(keys[1], FileEncryptionKey(omega));
}

TEST(PasswordText, CrossesToTheMainProgramIntact) {
    for (const char* p : {"", "simple", "caf\xC3\xA9", "\xCE\xA9mega \xE2\x9C\x93"}) {
        const std::string wire = EncryptPasswordText(p);
        EXPECT_EQ(DecryptPasswordText(wire), p);
        // The main program reads it with its own protected-text routine, and answers with it.
        EXPECT_EQ(DecryptString(wire), p);
        // The empty password is left out in this direction; just the wire text made by
        // EncryptPasswordText is checked for it.
        if (*p) {
            EXPECT_EQ(DecryptPasswordText(EncryptString(p)), p);
        }
    }
    // 24 characters is the base64 length of 16 bytes, so an empty password still travels as a full
    // block.
    EXPECT_EQ(EncryptPasswordText("").size(), 24u);
    // Text that cannot be decoded gives an empty password and no exception.
    EXPECT_EQ(DecryptPasswordText("not base64!"), "");
    EXPECT_EQ(DecryptPasswordText(""), "");
}

}  // namespace
}  // namespace nv
