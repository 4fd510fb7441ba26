/*
 * Checks the server protocol's frames from both sides: packets are encoded and compared with bytes
 * built by hand, and hand-built or damaged frames are decoded. A frame is a magic word, its total
 * size and a flags word, then for CBC a 16-byte vector, then the body. The helpers rebuild this
 * layout with OpenSSL alone, so an error made alike in the codec's encoder and decoder still
 * shows. Later tests cover the sender's choice of mode and temporary file, the assembler that
 * finds frames in a byte stream, and the copying of packet data to and from streams.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "base/Exceptions.h"
#include "server/core/Connection.h"
#include "server/core/DataPacket.h"

using namespace nv;

namespace {

// The bytes run 1, 8, 15 and so on up to 218 for the last of 32, so all differ and a shifted or
// swapped key byte changes the result.
TKey256 TestKey() {
    TKey256 k;
    for (size_t i = 0; i < k.size(); ++i) k[i] = static_cast<uint8_t>(i * 7 + 1);
    return k;
}

std::string Frame(const TCSDataPacket& p, uint32_t mode, const TKey256& key = TestKey()) {
    TMemoryStream s;
    p.SaveToStream(s, key, mode);
    return s.DataString();
}

// Copies the bytes in the machine's own order, as LE does in the other direction; both give the
// protocol's little-endian words on a little-endian machine.
uint32_t U32(const std::string& s, size_t at) {
    uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

std::string LE(uint32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}

// Raw AES-256 over whole blocks, independent of the codec.
std::string Aes(const std::string& in, const TKey256& key, bool cbc, bool encrypt, const uint8_t* iv = nullptr) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb(), nullptr, key.data(), iv, encrypt);
    // Without padding the output is exactly as long as the input and nothing is held back for a
    // final call. The input has to be whole blocks, which Framed provides.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(in.size(), '\0');
    int n = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<uint8_t*>(out.data()), &n, reinterpret_cast<const uint8_t*>(in.data()),
                     static_cast<int>(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// The Part's block layout: whole blocks, then a final block with the count in byte 15.
std::string Framed(const std::string& plain) {
    // For 20 bytes this keeps 16, and the last block holds the other 4, eleven zeros and the count
    // 4. The remainder is at most 15, so byte 15 is free for the count; a length divisible by 16
    // gets an extra block with count 0.
    std::string out = plain.substr(0, plain.size() / 16 * 16);
    std::string last(16, '\0');
    const size_t r = plain.size() % 16;
    std::memcpy(last.data(), plain.data() + out.size(), r);
    last[15] = static_cast<char>(r);
    return out + last;
}

TCSDataPacket Decode(const std::string& frame, const TKey256& key = TestKey()) {
    // Loading starts at the flags word. The magic and the size are skipped here because the frame
    // reader has consumed them by then, so a frame passed in needs at least these 8 bytes.
    TMemoryStream s(std::string_view(frame).substr(8));
    TCSDataPacket p;
    p.LoadFromStream(s, key);
    return p;
}

// An empty result means that the frame was decoded, which lets a table of cases compare success
// and failure in one expression.
std::string ErrorOf(const std::string& frame) {
    try {
        Decode(frame);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// A clear frame (flags 0) with the body as given.
std::string ClearFrame(const std::string& body) {
    // The size word counts the whole frame, including the 12 bytes of magic, size and flags.
    return LE(kFrameMagic) + LE(static_cast<uint32_t>(12 + body.size())) + LE(0) + body;
}

}  // namespace

TEST(ServerFrame, EmptyPacketIsSixtyBytesInCbc) {
    TCSDataPacket p;
    const std::string f = Frame(p, pmEncryptCBC);
    // The empty body is five zero words, 20 bytes: request type, result and three part lengths.
    // Framed to 32 bytes, with 12 of header and 16 of vector, that makes 60.
    ASSERT_EQ(f.size(), 60u);
    // The length is given explicitly because the second byte is zero and would end an ordinary C
    // string.
    EXPECT_EQ(f.substr(0, 4), std::string("\x14\x00\xF6\xB3", 4));
    EXPECT_EQ(U32(f, 4), 60u);
    EXPECT_EQ(U32(f, 8), 4u);
    // The vector lies at offset 12 and the encrypted blocks begin at 28.
    const std::string plain = Aes(f.substr(28), TestKey(), true, false, reinterpret_cast<const uint8_t*>(f.data() + 12));
    EXPECT_EQ(plain, Framed(std::string(20, '\0')));
    EXPECT_EQ(plain[31], 4);
}

TEST(ServerFrame, KnownAnswerEcbFrame) {
    TCSDataPacket p;
    p.dwRequestType = 90113;
    p.dwResult = 7;
    SetPacketText(p, "db.pswx");
    SetPacketData(p, "user");
    SetPacketData2(p, "pw");
    // The first 7 is the result, the second the length of "db.pswx". The body has 8 + 11 + 8 + 6 =
    // 33 bytes, so its final block holds one byte and the encrypted part is 48 long.
    const std::string body = LE(90113) + LE(7) + LE(7) + "db.pswx" + LE(4) + "user" + LE(2) + "pw";
    const std::string expected = LE(kFrameMagic) + LE(12 + 48) + LE(pmEncryptECB) + Aes(Framed(body), TestKey(), false, true);
    EXPECT_EQ(Frame(p, pmEncryptECB), expected);
    // Decoding starts from the hand-built bytes, not from the encoder's output, so each direction
    // is checked on its own.
    const TCSDataPacket back = Decode(expected);
    EXPECT_EQ(back.dwRequestType, 90113u);
    EXPECT_EQ(back.dwResult, 7u);
    EXPECT_EQ(GetPacketText(back), "db.pswx");
    EXPECT_EQ(GetPacketData(back), "user");
    EXPECT_EQ(GetPacketData2(back), "pw");
}

TEST(ServerFrame, ThirtyTwoBytePlainBodyGivesThreeBlocksAndVector) {
    TCSDataPacket p;
    SetPacketText(p, std::string(12, 'x'));  // 20 + 12 = 32 plain bytes
    const std::string f = Frame(p, pmEncryptCBC);
    EXPECT_EQ(f.size(), 12u + 16 + 48);
    const std::string plain = Aes(f.substr(28), TestKey(), true, false, reinterpret_cast<const uint8_t*>(f.data() + 12));
    EXPECT_EQ(plain[47], 0) << "a final block without data";
}

TEST(ServerFrame, RoundTripsInEveryForm) {
    const struct {
        const char* name;
        uint32_t mode;
    } forms[] = {{"clear", 0}, {"ecb", pmEncryptECB}, {"cbc", pmEncryptCBC}, {"compressed", pmCompressed},
                 {"compressed cbc", pmCompressed | pmEncryptCBC}, {"cbc wins over ecb", pmEncryptCBC | pmEncryptECB}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        TCSDataPacket p;
        p.dwRequestType = 91396;
        SetPacketText(p, "name");
        // Long enough to span many cipher blocks and to give compression something to shrink.
        SetPacketData(p, std::string(5000, 'd'));
        const std::string f = Frame(p, form.mode);
        EXPECT_EQ(U32(f, 4), f.size());
        const TCSDataPacket back = Decode(f);
        EXPECT_EQ(back.dwRequestType, 91396u);
        EXPECT_EQ(GetPacketData(back), std::string(5000, 'd'));
    }
    // Flags 5 is read as CBC: an ECB reading of the same bytes fails.
    TCSDataPacket p;
    const std::string cbc = Frame(p, pmEncryptCBC);
    std::string both = cbc;
    // Offset 8 is the low byte of the flags word. Changing it from 4 to 5 adds the ECB bit and
    // leaves the vector and blocks as CBC made them.
    both[8] = 5;
    EXPECT_NO_THROW(Decode(both));
}

// Each limit is tried at or just above its edge. The oversized data case carries only the length
// and none of the bytes: the memory error shows that the length is refused before reading, since a
// part that merely ends early gives "Invalid file format." instead.
TEST(ServerFrame, PartLimitsOnReceipt) {
    const struct {
        const char* name;
        std::string body;
        bool ok;
    } cases[] = {
        {"text 4096", LE(1) + LE(0) + LE(4096) + std::string(4096, 't') + LE(0) + LE(0), true},
        {"text 4097", LE(1) + LE(0) + LE(4097) + std::string(4097, 't') + LE(0) + LE(0), false},
        {"data above 128 MiB", LE(1) + LE(0) + LE(0) + LE(0x8000001) + LE(0), false},
        {"data2 2 MiB", LE(1) + LE(0) + LE(0) + LE(0) + LE(0x200000) + std::string(0x200000, 'e'), true},
        {"data2 above 2 MiB", LE(1) + LE(0) + LE(0) + LE(0) + LE(0x200001) + std::string(0x200001, 'e'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(ClearFrame(c.body)), c.ok ? "" : "Out of memory.");
    }
}

TEST(ServerFrame, DamagedFramesAreRefused) {
    TCSDataPacket p;
    SetPacketText(p, "hello");
    const std::string good = Frame(p, pmEncryptCBC);
    // Cutting 5 bytes leaves the last cipher block incomplete.
    std::string truncated = good.substr(0, good.size() - 5);
    // The text claims 100 bytes but only 5 follow, although the frame's own size word is correct.
    std::string lengthLie = ClearFrame(LE(1) + LE(0) + LE(100) + "short");
    std::string badZlib = LE(kFrameMagic) + LE(12 + 8) + LE(pmCompressed) + "notzlib!";
    EXPECT_EQ(ErrorOf(truncated), "Invalid file format.");
    EXPECT_EQ(ErrorOf(lengthLie), "Invalid file format.");
    EXPECT_NE(ErrorOf(badZlib), "");
    TKey256 other = TestKey();
    other[0] ^= 1;
    EXPECT_THROW(Decode(good, other), Exception) << "a wrong key breaks the final block";
}

TEST(ServerFrame, DecompressionStopsAtTheLargestBody) {
    TCSDataPacket p;
    p.Data.assign(kMaxPacketData, 0);
    // Data alone is at its limit; the second part pushes the body past what decompression may
    // produce.
    p.Data2.assign(kMaxPacketData2 + 64, 0);  // beyond what a body may hold
    const std::string f = Frame(p, pmCompressed);
    // Zeros compress to less than 1 MiB, so the refusal below cannot come from the frame's size;
    // it has to come from the growing output.
    EXPECT_LT(f.size(), 1u << 20);
    EXPECT_EQ(ErrorOf(f), "Out of memory.");
}

// Both thresholds apply to the sum of the two parts and are exclusive. 0x100000 bytes in total
// still give mode 4 and one more gives 6; likewise 0x4000000 bytes stay in memory and one more
// goes to a temporary file.
TEST(ServerFrame, SenderChoices) {
    const struct {
        size_t data, data2;
        uint32_t mode;
        bool tempFile;
    } cases[] = {{0, 0, 4, false},
                 {0x100000 - 10, 10, 4, false},
                 {0x100000, 1, 6, false},
                 {0x4000000, 0, 6, false},
                 {0x4000000, 1, 6, true}};
    for (const auto& c : cases) {
        TCSDataPacket p;
        p.Data.resize(c.data);
        p.Data2.resize(c.data2);
        EXPECT_EQ(ClientSendMode(p), c.mode) << c.data << "+" << c.data2;
        EXPECT_EQ(StagesInTempFile(p), c.tempFile) << c.data << "+" << c.data2;
    }
    TCSDataPacket p;
    SetPacketText(p, "");
    EXPECT_EQ(p.dwTextSize(), 0u);
}

TEST(ServerFrame, LargeFramesAreBuiltInAPrivateFileThatIsAlreadyGone) {
    // An array, not a pointer to a literal, because mkdtemp writes the generated name into it.
    char tmpl[] = "/tmp/nv-frames-XXXXXX";
    const std::string folder = mkdtemp(tmpl);
    for (size_t size : {size_t(0x4000000), size_t(0x4000001)}) {
        TCSDataPacket p;
        p.dwRequestType = 90369;
        p.Data.assign(size, 'x');
        SetPacketText(p, "big.pswx");
        auto stream = NewFrameStream(p, folder);
        auto* file = dynamic_cast<TFileStream*>(stream.get());
        EXPECT_EQ(file != nullptr, size > 0x4000000) << size;
        // The smaller size is built in memory and has no file to examine.
        if (!file) continue;
        struct stat st {};
        // Asked through the open handle, since the file no longer has a name in the folder.
        ASSERT_EQ(fstat(file->Handle(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_nlink, 0u) << "unlinked while still open";
        EXPECT_TRUE(std::filesystem::is_empty(folder));

        // The frame in the file reads back whole.
        p.SaveToStream(*stream, TestKey(), pmEncryptCBC);
        // Steps over the magic and size words, as Decode does, so that loading begins at the
        // flags.
        stream->Seek(8, TSeekOrigin::soBeginning);
        TCSDataPacket back;
        back.LoadFromStream(*stream, TestKey());
        EXPECT_EQ(back.dwRequestType, 90369u);
        EXPECT_EQ(back.Data.size(), size);
        EXPECT_EQ(GetPacketText(back), "big.pswx");
    }
    // The packet has to be above the threshold: a smaller one would stay in memory and never touch
    // the missing folder.
    EXPECT_THROW(NewFrameStream([] {
                     TCSDataPacket p;
                     p.Data.resize(0x4000001);
                     return p;
                 }(), folder + "/missing"),
                 EFCreateError);
    std::filesystem::remove_all(folder);
}

// 12 bytes, a header without a body, is the smallest size accepted, and kMaxFrameSize itself still
// passes.
TEST(ServerFrame, FrameSizeLimits) {
    const struct {
        uint64_t size;
        bool ok;
    } cases[] = {{0, false}, {11, false}, {12, true}, {kMaxFrameSize, true}, {kMaxFrameSize + 1, false},
                 {0x40000000, false}};
    for (const auto& c : cases) {
        if (c.ok)
            EXPECT_NO_THROW(CheckFrameSize(c.size)) << c.size;
        else
            EXPECT_THROW(CheckFrameSize(c.size), Exception) << c.size;
    }
}

TEST(ServerFrameReader, SkipsStrayWordsAndRefusesGarbage) {
    TCSDataPacket p;
    SetPacketText(p, "x");
    const std::string f = Frame(p, pmEncryptCBC);
    const std::string stream = std::string(8, '\x55') + f + std::string(4, '\0') + f;
    TFrameAssembler reader;
    // Single bytes split the magic word and the size word across calls, so the reader has to keep
    // partial words between them.
    for (char c : stream) reader.Feed(reinterpret_cast<const uint8_t*>(&c), 1);  // byte by byte
    ASSERT_EQ(reader.Frames.size(), 2u);
    EXPECT_FALSE(reader.InFrame());

    // Given 64, the reader must throw within 68 bytes that contain no magic word, instead of
    // searching on without end.
    TFrameAssembler strict(64);
    const std::string junk(68, '\x01');
    EXPECT_THROW(strict.Feed(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()), Exception);
}

TEST(ServerFrameReader, FramesItCannotTakeAreDroppedAndTheNextIsRead) {
    TCSDataPacket p;
    SetPacketText(p, "next");
    const std::string good = Frame(p, pmEncryptCBC);
    // A size no frame has: the reader looks for the next magic right after the size word.
    for (uint32_t size : {0u, 1u, 11u, uint32_t(kMaxSkippedFrameSize + 1), 0xFFFFFFFFu}) {
        SCOPED_TRACE(size);
        TFrameAssembler r;
        const std::string stream = LE(kFrameMagic) + LE(size) + good;
        r.Feed(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
        ASSERT_EQ(r.Frames.size(), 1u);
        // The assembler hands out a frame from its flags word on. Two zero words stand in for the
        // magic and size that Decode skips.
        EXPECT_EQ(GetPacketText(Decode(LE(0) + LE(0) + std::string(r.Frames[0].begin(), r.Frames[0].end()))), "next");
        EXPECT_EQ(r.Dropped.size(), 1u);
        EXPECT_FALSE(r.InFrame());
    }

    // Too large to decode but within reach: read past whole, frames inside it are not taken.
    const uint32_t size = uint32_t(kMaxFrameSize + 1);
    // The skipped body is filled with valid frames on purpose. A reader that searched for the next
    // magic word inside it would collect them, and Frames would not be empty.
    TFrameAssembler r(64);
    const std::string head = LE(kFrameMagic) + LE(size);
    r.Feed(reinterpret_cast<const uint8_t*>(head.data()), head.size());
    std::string chunk;
    while (chunk.size() + good.size() <= (1u << 20)) chunk += good;
    // The size word counts the 8 bytes already fed, so this much of the frame is left.
    uint64_t left = size - 8;
    while (left > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(left, chunk.size()));
        r.Feed(reinterpret_cast<const uint8_t*>(chunk.data()), n);
        left -= n;
        // The skip has to end exactly with the last byte: one too early or too late would break
        // the reading of the frame that follows.
        EXPECT_EQ(r.InFrame(), left > 0);
    }
    EXPECT_TRUE(r.Frames.empty());
    r.Feed(reinterpret_cast<const uint8_t*>(good.data()), good.size());
    EXPECT_EQ(r.Frames.size(), 1u);
    EXPECT_EQ(r.Dropped.size(), 1u);
}

namespace {

// A stream that keeps only half of each write, like a full disk.
class TShortStream : public TMemoryStream {
public:
    // Nothing is thrown here; the shortfall shows only in the returned count, so the caller has to
    // compare it with what it asked for.
    int64_t Write(const void* buffer, int64_t count) override { return TMemoryStream::Write(buffer, count / 2); }
};

}  // namespace

TEST(ServerPacketData, StreamsInAndOut) {
    TCSDataPacket p;
    SetPacketData(p, "payload");
    TMemoryStream out;
    SavePacketData(p, out);
    EXPECT_EQ(out.DataString(), "payload");
    EXPECT_EQ(out.Position(), 0) << "left at the start for its reader";

    TShortStream full;
    // Only 3 of the 7 bytes are taken. Besides the exception, the packet itself records the
    // failure in its result and drops its data.
    EXPECT_THROW(SavePacketData(p, full), EAbort);
    EXPECT_EQ(p.dwResult, 6u);
    EXPECT_TRUE(GetPacketData(p).empty());

    TCSDataPacket in;
    SetPacketData(in, "an older and longer data part");
    TMemoryStream source(std::string_view("fresh data"));
    // Starting at 4 shows that loading goes back to the beginning: it returns 10, the full length.
    // The older, longer data must leave no tail behind.
    source.Seek(4, TSeekOrigin::soBeginning);
    EXPECT_EQ(LoadPacketData(in, source), 10);
    EXPECT_EQ(GetPacketData(in), "fresh data") << "the whole stream, wherever it stood";
}
