/*
 * Checks the cryptographic and encoding routines: AES blocks, the two stream framings, Base64,
 * CRC, zlib and the wiping of memory and files. The block cipher is compared with published
 * vectors first, and the framing tests then use it to look inside what the stream calls wrote.
 * Where a routine exists in several forms, for streams, whole strings or in place, the forms are
 * held against each other with the same input. The tests share a fixed key and a byte pattern,
 * neither of which changes, so they can run in any order.
 */
#include "database/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstring>
#include <set>

#include <cstdio>
#include <filesystem>

#include "TempFolder.h"
#include "TestUtil.h"
#include "base/Exceptions.h"

using namespace nv;
using nv::test::FromHex;
using nv::test::ToHex;

namespace {
// The same bytes on every run: 3, 10, 17 and so on, cut to 8 bits. The pattern repeats only after
// 256 bytes, so a lost or swapped block changes the data.
std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
    return s;
}
const std::string kKey32 = Bytes(32);
// Points into kKey32, which must be defined before it and stay unchanged.
const auto* K = reinterpret_cast<const uint8_t*>(kKey32.data());

std::string Ecb(const std::string& data, bool encrypt, size_t keyLen = 32) {
    TMemoryStream in(data), out;
    AESCryptStreamECB(in, out, K, keyLen, encrypt);
    return out.DataString();
}
std::string Cbc(const std::string& data, bool encrypt) {
    TMemoryStream in(data), out;
    AESCryptStreamCBC(in, out, K, 32, encrypt);
    return out.DataString();
}
}  // namespace

// One vector for each key length. The rounds follow from it: 16 bytes give 16 / 4 + 6 = 10, 24
// give 12 and 32 give 14.
TEST(AES, Fips197AppendixC) {
    const struct {
        const char *key, *cipher;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    for (const auto& c : cases) {
        const std::string key = FromHex(c.key);
        std::string block = plain;
        TAESContext enc;
        AESInitKey(reinterpret_cast<const uint8_t*>(key.data()), key.size(), enc, true);
        EXPECT_EQ(enc.Rounds, static_cast<int>(key.size() / 4 + 6));
        enc.CryptBlocks(reinterpret_cast<uint8_t*>(block.data()), 1);
        EXPECT_EQ(ToHex(block), c.cipher) << c.key;
        // The direction is fixed when the key is set up, so decryption needs a context of its own.
        TAESContext dec;
        AESInitKey(reinterpret_cast<const uint8_t*>(key.data()), key.size(), dec, false);
        dec.CryptBlocks(reinterpret_cast<uint8_t*>(block.data()), 1);
        EXPECT_EQ(block, plain) << c.key;
    }
}

// The output is 16 * (n / 16 + 1) bytes. A final block is written even when the input fills its
// blocks, so 16 bytes become 32 and 65536 become 65552.
TEST(EcbFraming, OutputSizesAndRoundTrip) {
    const struct {
        size_t in, out;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {65536, 65552}, {200001, 200016}};
    for (auto c : cases) {
        const std::string plain = Bytes(c.in);
        const std::string cipher = Ecb(plain, true);
        EXPECT_EQ(cipher.size(), c.out) << c.in;
        EXPECT_EQ(Ecb(cipher, false), plain) << c.in;
    }
}

TEST(EcbFraming, FinalBlockCarriesLength) {
    // Decrypting the final block as a plain block shows the padding layout.
    const std::string cipher = Ecb(Bytes(15), true);
    TAESContext dec;
    AESInitKey(K, 32, dec, false);
    std::string block = cipher;
    dec.CryptBlocks(reinterpret_cast<uint8_t*>(block.data()), 1);
    EXPECT_EQ(block.substr(0, 15), Bytes(15));
    // The last byte holds the number of data bytes in the final block: 15 here and 0 for empty
    // input. PKCS#7 would store 1 and 16 instead, so the two paddings do not mix.
    EXPECT_EQ(block[15], 15);
    block = Ecb("", true);
    dec.CryptBlocks(reinterpret_cast<uint8_t*>(block.data()), 1);
    EXPECT_EQ(block, std::string(16, '\0'));
}

TEST(EcbFraming, TrailingBytesIgnoredAndShortInputRefused) {
    const std::string cipher = Ecb("hello", true);
    EXPECT_EQ(Ecb(cipher + "abcd", false), "hello");  // 20 bytes: the last 4 are never read
    // Less than one block cannot hold the final block with its length, so even empty input is
    // refused.
    for (size_t n : {0, 1, 15}) {
        try {
            Ecb(cipher.substr(0, n), false);
            ADD_FAILURE() << n;
        } catch (const ECipherException& e) {
            EXPECT_STREQ(e.what(), "Invalid file format.");
        }
    }
}

// 40 bytes encrypt to 48, and no key may make the output longer than that. The keys start with 100
// to 131 while the real one starts with 3, so all 32 are wrong.
TEST(EcbFraming, WrongKeyWritesAtMostOneBlock) {
    // A garbage length byte must never write beyond the block, nor raise.
    const std::string cipher = Ecb(Bytes(40), true);
    for (int k = 0; k < 32; ++k) {
        std::string other = kKey32;
        other[0] = static_cast<char>(k + 100);
        TMemoryStream in(cipher), out;
        AESCryptStreamECB(in, out, reinterpret_cast<const uint8_t*>(other.data()), 32, false);
        EXPECT_LE(out.Size(), 48);
    }
}

TEST(CbcFraming, SizesRandomIvAndRoundTrip) {
    for (size_t n : {0, 5, 16, 31, 100000}) {
        const std::string plain = Bytes(n);
        const std::string a = Cbc(plain, true), b = Cbc(plain, true);
        // 16 bytes for the IV, then the blocks with the same extra one as in ECB: 0 bytes give 32,
        // and both 16 and 31 give 48.
        EXPECT_EQ(a.size(), 16 + 16 * (n / 16 + 1)) << n;
        // Each call draws a new IV, so the same text and key give different output.
        EXPECT_NE(a, b) << n;
        EXPECT_EQ(Cbc(a, false), plain) << n;
        EXPECT_EQ(Cbc(b, false), plain) << n;
    }
    // The least that can be decrypted is the IV and one block, 32 bytes.
    EXPECT_THROW(Cbc(std::string(31, 'x'), false), ECipherException);
    EXPECT_THROW(Cbc(std::string(16, 'x'), false), ECipherException);
}

TEST(CbcFraming, ChainsLikeStandardCbc) {
    // Block i of the output is AES(P_i xor C_{i-1}); check block 1 by hand.
    const std::string plain = Bytes(32);
    const std::string c = Cbc(plain, true);
    std::string x = plain.substr(0, 16);
    // The first 16 bytes of the output are the IV, which stands for the ciphertext before the
    // first block. The first real block therefore follows at offset 16.
    for (int i = 0; i < 16; ++i) x[i] ^= c[i];
    TAESContext enc;
    AESInitKey(K, 32, enc, true);
    enc.CryptBlocks(reinterpret_cast<uint8_t*>(x.data()), 1);
    EXPECT_EQ(x, c.substr(16, 16));
}

TEST(CipherInPlace, DecryptsLikeTheStreamsWithTheirErrors) {
    // Cut or padded ciphertexts of both framings, and a wrong key: the same
    // bytes or the same error text as the stream calls.
    const std::string wrongKey = [] {
        std::string k = kKey32;
        // One changed bit is enough for a wrong key.
        k[0] ^= 1;
        return k;
    }();
    for (const TEncryptionType type : {etAES_ECB, etAES_CBC}) {
        for (size_t n : {0, 15, 16, 17, 4000}) {
            const std::string cipher = type == etAES_ECB ? Ecb(Bytes(n), true) : Cbc(Bytes(n), true);
            for (const std::string& input :
                 {cipher, cipher + "abcd", cipher.substr(0, 31), cipher.substr(0, 15), cipher.substr(0, 0)}) {
                for (const std::string* key : {&kKey32, &wrongKey}) {
                    const auto* k = reinterpret_cast<const uint8_t*>(key->data());
                    // A call that raises leaves its result empty, as the text is taken only after
                    // success. Comparing both results and both errors therefore covers every
                    // outcome, including one form raising where the other does not.
                    std::string expected, expectedError, got, gotError;
                    try {
                        TMemoryStream in(input), out;
                        if (type == etAES_ECB) AESCryptStreamECB(in, out, k, 32, false);
                        if (type == etAES_CBC) AESCryptStreamCBC(in, out, k, 32, false);
                        expected = out.DataString();
                    } catch (const ECipherException& e) {
                        expectedError = e.Message() + "|" + e.Detail();
                    }
                    // Decryption overwrites its buffer, so each round works on a fresh copy of the
                    // input.
                    std::string data = input;
                    try {
                        const auto plain =
                            AESDecryptInPlace(reinterpret_cast<uint8_t*>(data.data()), data.size(), k, 32, type);
                        got.assign(reinterpret_cast<const char*>(plain.data()), plain.size());
                    } catch (const ECipherException& e) {
                        gotError = e.Message() + "|" + e.Detail();
                    }
                    // Names the type, length, input size and key, as a failure inside four nested
                    // loops could not be placed otherwise.
                    const std::string where = std::to_string(type) + "/" + std::to_string(n) + "/" +
                                              std::to_string(input.size()) + (key == &kKey32 ? "" : "/wrong key");
                    EXPECT_EQ(got, expected) << where;
                    EXPECT_EQ(gotError, expectedError) << where;
                }
            }
        }
    }
}

// Progress comes after each full piece of 65536 bytes. The input has three of them and 100 bytes
// more, and this rest brings no further call. Setting the abort flag ends the work with EAbort.
TEST(CipherStreams, ProgressAndAbort) {
    const std::string plain = Bytes(65536 * 3 + 100);
    std::vector<int64_t> seen;
    TMemoryStream in(plain), out;
    AESCryptStreamECB(in, out, K, 32, true, [&](int64_t done, int64_t total, bool&) {
        seen.push_back(done);
        EXPECT_EQ(total, static_cast<int64_t>(plain.size()));
    });
    EXPECT_EQ(seen, (std::vector<int64_t>{65536, 131072, 196608}));
    TMemoryStream in2(plain), out2;
    EXPECT_THROW(AESCryptStreamCBC(in2, out2, K, 32, true, [](int64_t, int64_t, bool& abort) { abort = true; }),
                 EAbort);
}

// 70000 bytes are more than one 65536-byte piece, so the chaining must also hold from piece to
// piece. The inner block closes the written file before it is opened again for reading.
TEST(CipherStreams, FileStreamsTakeTheGeneralPath) {
    const TempFolder tmp;
    const std::string path = tmp / "nv_cipher_stream.bin";
    const std::string plain = Bytes(70000);
    {
        TMemoryStream in(plain);
        TFileStream f(path, fmCreate);
        AESCryptStreamCBC(in, f, K, 32, true);
    }
    TFileStream f(path, fmOpenRead);
    TMemoryStream out;
    AESCryptStreamCBC(f, out, K, 32, false);
    EXPECT_EQ(out.DataString(), plain);
}

// The decoder works in groups of four. What follows the first '=' in a group is not checked, so
// "QQ=x" is "A", and padding does not end the text: "QQ==QUJD" gives "A" and then "ABC". An
// incomplete group, a line break, the URL-safe '-' and a leading '=' raise. Callers that rely on
// strict input must check for themselves.
TEST(Base64, Decoding) {
    const struct {
        const char* text;
        const char* bytes;  // nullptr: raises
    } cases[] = {
        {"", ""},           {"QQ==", "A"},        {"QQ=x", "A"},   {"QUI=", "AB"},
        {"QUJD", "ABC"},    {"QQ==QUJD", "AABC"}, {"QQ", nullptr}, {"Q-==", nullptr},
        {"Q\nQ=", nullptr}, {"=QQQ", nullptr},
    };
    for (const auto& c : cases) {
        TMemoryStream in{std::string_view(c.text)}, out;
        // The in-place form overwrites the text and returns the decoded length, so it gets its own
        // copy.
        std::string inPlace = c.text;
        auto* data = reinterpret_cast<uint8_t*>(inPlace.data());
        if (c.bytes) {
            Base64DecodeStream(in, out);
            EXPECT_EQ(out.DataString(), c.bytes) << c.text;
            EXPECT_EQ(inPlace.substr(0, Base64DecodeInPlace(data, inPlace.size())), c.bytes) << c.text;
        } else {
            try {
                Base64DecodeStream(in, out);
                ADD_FAILURE() << c.text;
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "Invalid Base64 Character") << c.text;
            }
            try {
                Base64DecodeInPlace(data, inPlace.size());
                ADD_FAILURE() << c.text;
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "Invalid Base64 Character") << c.text;
            }
        }
    }
}

TEST(Base64, EncodingMatchesRfc4648AcrossPieces) {
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    // The sizes lie on and just past 45 bytes and 45 * 1024 bytes. A piece whose length is not a
    // multiple of 3 would put '=' in the middle of the text, and the comparison with the encoding
    // in one go would show it.
    for (size_t n : {45, 46, 45 * 1024, 45 * 1024 + 1, 200000}) {
        const std::string data = Bytes(n);
        TMemoryStream in(data), out;
        Base64EncodeStream(in, out);
        EXPECT_EQ(out.DataString(), Base64Encode(data)) << n;
        EXPECT_EQ(out.Size() % 4, 0);
        out.SetPosition(0);
        TMemoryStream back;
        Base64DecodeStream(out, back);
        EXPECT_EQ(back.DataString(), data) << n;
        std::string text = Base64Encode(data);
        EXPECT_EQ(text.substr(0, Base64DecodeInPlace(reinterpret_cast<uint8_t*>(text.data()), text.size())), data) << n;
    }
    // 45 bytes are 15 groups of three and become 15 * 4 = 60 characters without padding.
    EXPECT_EQ(Base64Encode(Bytes(45)).size(), 60u);
    EXPECT_EQ(Base64Encode(Bytes(45)).find('='), std::string::npos);
}

// DecodeTextBase64 answers bad Base64 and bytes that are not UTF-8 with an empty string and does
// not raise, so a caller cannot tell them from empty text. Base64DecodeString accepts such bytes.
TEST(Base64, TextWrappers) {
    EXPECT_EQ(DecodeTextBase64(EncodeTextBase64("Grüße")), "Grüße");
    EXPECT_EQ(EncodeTextBase64(""), "");
    EXPECT_EQ(DecodeTextBase64("not base64!"), "");
    EXPECT_EQ(DecodeTextBase64(Base64Encode("\xFF\xFE")), "");       // not UTF-8
    EXPECT_EQ(Base64DecodeString(Base64Encode("caf\xE9")), "café");  // Windows-1252
    EXPECT_EQ(Base64EncodeString("é"), Base64Encode("é"));
}

TEST(CRC32, ReflectedTableAndStreamPosition) {
    TMemoryStream empty;
    EXPECT_EQ(StreamCRC32(empty), 0u);
    // Table entry 1 of the reflected polynomial 0xB3F62104.
    uint32_t t1 = 1;
    // Works out the entry bit by bit, so the expected value does not come from the tested table.
    // The polynomial is not the one of zlib's CRC-32, whose results would not match.
    for (int k = 0; k < 8; ++k) t1 = (t1 & 1) ? (t1 >> 1) ^ 0xB3F62104u : t1 >> 1;
    EXPECT_EQ(BufferCRC32("\x01", 1, 0), t1);
    TMemoryStream s(std::string_view("xxhello"));
    // The CRC runs from the current position, so skipping "xx" gives the value of "hello" alone.
    s.SetPosition(2);
    TMemoryStream h(std::string_view("hello"));
    EXPECT_EQ(StreamCRC32(s), StreamCRC32(h));
    TMemoryStream big(Bytes(40000));
    // StreamCRC32 inverts the final value and BufferCRC32 does not; whoever compares the two must
    // apply this XOR.
    EXPECT_EQ(StreamCRC32(big), BufferCRC32(Bytes(40000).data(), 40000) ^ 0xFFFFFFFFu);
}

TEST(Zlib, RoundTripsAtEveryLevelWithProgress) {
    const std::string data = Bytes(600000);
    for (auto level : {TCompressionLevel::clNone, TCompressionLevel::clFastest, TCompressionLevel::clDefault,
                       TCompressionLevel::clMax}) {
        TMemoryStream in(data), z;
        int64_t last = -1;
        CompressStream(
            in, z,
            [&](int64_t done, int64_t total, bool&) {
                EXPECT_EQ(total, static_cast<int64_t>(data.size()));
                last = done;
            },
            level);
        // The last report must reach the full size at every level, also without compression.
        EXPECT_EQ(last, static_cast<int64_t>(data.size()));
        // 0x78 means deflate with a 32 KB window and is the same at each level.
        EXPECT_EQ(static_cast<uint8_t>(z.Memory()[0]), 0x78);  // zlib header
        // Writing leaves the position at the end, so the stream must be rewound before it is read.
        z.SetPosition(0);
        TMemoryStream out;
        DecompressStream(z, out);
        EXPECT_EQ(out.DataString(), data);
    }
}

TEST(Zlib, DamagedOrTruncatedDataRaises) {
    TMemoryStream in(Bytes(10000)), z;
    CompressStream(in, z, {}, TCompressionLevel::clDefault);
    std::string bytes = z.DataString();
    TMemoryStream truncated(std::string_view(bytes).substr(0, bytes.size() / 2)), out;
    EXPECT_THROW(DecompressStream(truncated, out), EZDecompressionError);
    // The low four bits of the first byte name the method. 0x12 gives 2, where zlib requires 8 for
    // deflate.
    bytes[0] = 0x12;
    TMemoryStream damaged(bytes), out2;
    EXPECT_THROW(DecompressStream(damaged, out2), EZDecompressionError);
}

TEST(Zlib, AbortEndsSilently) {
    TMemoryStream in(Bytes(1000)), z;
    EXPECT_THROW(CompressStream(
                     in, z, [](int64_t, int64_t, bool& a) { a = true; }, TCompressionLevel::clDefault),
                 EAbort);
}

// Runs the whole chain of a document: compress, encrypt, decrypt, expand. Both sides must be given
// the same framing type, as the encryption steps lay out their blocks differently.
TEST(Documents, CompressEncryptRoundTripBothFramings) {
    TKey256 key{};
    key[3] = 9;
    for (auto type : {etAES_ECB, etAES_CBC}) {
        TMemoryStream in(Bytes(5000)), enc;
        CompressEncryptStream(in, enc, key, type);
        enc.SetPosition(0);
        TMemoryStream out;
        DecryptDecompressStream(enc, out, key, type);
        EXPECT_EQ(out.DataString(), Bytes(5000));
    }
}

TEST(SmallRoutines, KeysAndDates) {
    TKey256 a{}, b{}, r{};
    a[0] = 0xF0;
    b[0] = 0x0F;
    XorKey256(a, b, r);
    EXPECT_EQ(r[0], 0xFF);
    EXPECT_FALSE(SameKey(a, b));
    EXPECT_TRUE(SameKey(a, a));
    ClearKey(a);
    // A cleared key holds the first 32 bytes of the wipe buffer.
    EXPECT_EQ(0, std::memcmp(a.data(), WipeBuffer().data(), 32));
    const double sec = 1.0 / 86400.0;
    // Times are in days, and sec is one second of them. Half a second apart counts as equal, two
    // seconds do not; the sign tells which is later.
    EXPECT_EQ(CompareDateTimes(100.0, 100.0 + sec / 2), 0);
    EXPECT_EQ(CompareDateTimes(100.0, 100.0 + 2 * sec), -1);
    EXPECT_EQ(CompareDateTimes(100.0 + 2 * sec, 100.0), 1);
    EXPECT_TRUE(std::all_of(ZeroKey().begin(), ZeroKey().end(), [](uint8_t x) { return x == 0; }));
    EXPECT_TRUE(std::all_of(FillWipeBuffer().begin(), FillWipeBuffer().end(), [](uint8_t x) { return x == 0xE1; }));
    const uint8_t w0 = WipeBuffer()[0];
    EXPECT_TRUE(std::all_of(WipeBuffer().begin(), WipeBuffer().end(), [&](uint8_t x) { return x == w0; }));
}

// WipeStream and WipeBytes keep the length. WipeBytesStream fills whole blocks of 4096 bytes: 5000
// grow to 8192, and an empty stream still gets one block.
TEST(Wiping, StreamsBytesAndStrings) {
    TMemoryStream s(Bytes(5000));
    WipeStream(s);
    EXPECT_EQ(s.Size(), 5000);
    EXPECT_TRUE(std::all_of(s.Memory(), s.Memory() + 5000, [](uint8_t x) { return x == WipeBuffer()[0]; }));
    TMemoryStream empty;
    WipeBytesStream(empty);
    EXPECT_EQ(empty.Size(), 4096);
    TMemoryStream odd(Bytes(5000));
    WipeBytesStream(odd);
    EXPECT_EQ(odd.Size(), 8192);
    std::string text = "secret";
    WipeString(text);
    EXPECT_EQ(text.size(), 6u);
    // All six characters end up the same, whichever one is used for filling.
    EXPECT_EQ(std::count(text.begin(), text.end(), text[0]), 6);
    std::string bytes = Bytes(5000);
    WipeBytes(bytes);
    EXPECT_EQ(bytes, std::string(5000, static_cast<char>(WipeBuffer()[0])));
}

TEST(Wiping, CopyStreamSecure) {
    TMemoryStream src(Bytes(3000000)), dst;
    src.SetPosition(100);
    // A count of 0 ignores the position of 100 set above, while a positive count starts at the
    // current position.
    EXPECT_EQ(CopyStreamSecure(dst, src, 0), 3000000);  // 0: whole source from the start
    EXPECT_EQ(dst.DataString(), Bytes(3000000));
    src.SetPosition(10);
    TMemoryStream part;
    EXPECT_EQ(CopyStreamSecure(part, src, 20), 20);
    EXPECT_EQ(part.DataString(), Bytes(3000000).substr(10, 20));
    // Only 10 bytes are left here, so asking for 20 raises and does not pass off a short copy as a
    // full one.
    src.SetPosition(2999990);
    TMemoryStream tooMuch;
    EXPECT_THROW(CopyStreamSecure(tooMuch, src, 20), EReadError);
}

TEST(Wiping, WipeFileOverwritesThenDeletes) {
    namespace fs = std::filesystem;
    const TempFolder dir;
    // An empty file, one byte, exactly 4096 and a size with a remainder: each must be gone
    // afterwards.
    for (size_t size : {0, 1, 4096, 5000}) {
        const std::string path = dir / ("nv_wipe_" + std::to_string(size));
        SaveFileAtomically(path, Bytes(size));
        WipeFile(path);
        EXPECT_FALSE(fs::exists(path)) << size;
    }
    // A file that does not exist is an error, not a wipe already done.
    EXPECT_THROW(WipeFile(dir / "nv_wipe_missing"), EFOpenError);
}
