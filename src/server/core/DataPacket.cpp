/*
 * Turns a packet into one framed byte stream and back. SaveToStream lays out request type, result
 * and the three parts, then deflates and encrypts them as the mode says; LoadFromStream works in
 * reverse, decrypting before it inflates, and compares each length with the bytes left before it
 * copies a part. ClientSendMode and NewFrameStream pick the flags and the storage by the payload
 * size.
 */
#include "server/core/DataPacket.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "app/Utilities.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

[[noreturn]] void OutOfMemory() {
    throw Exception("Out of memory.");
}
[[noreturn]] void BadFormat() {
    throw EInvalidFileFormat();
}

// Wipes the bytes, then swaps with an empty temporary so that the memory itself is given back;
// clear() alone would keep the allocation.
void ClearPart(TSecureBytes& part) {
    SecureZero(part.data(), part.size());
    TSecureBytes().swap(part);
}

// Least significant byte first, whatever the host's own order; GetU32 reads the same layout.
void PutU32(TSecureBytes& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    out.insert(out.end(), b, b + 4);
}

void WriteU32(TStream& s, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    s.WriteBuffer(b, 4);
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads the cipher text in one framing and checks what the framing promises:
// whole blocks, a final block with a count of 0..15 and zeros after its data.
void DecryptBody(TSecureBytes& body, const TKey256& key, bool cbc) {
    const size_t head = cbc ? 16 : 0;
    // The smallest CBC body is 32 bytes, the vector and one final block; the smallest ECB body is
    // 16.
    if (body.size() < head + 16 || body.size() % 16 != 0) BadFormat();
    const std::span<uint8_t> plain =
        AESDecryptInPlace(body.data(), body.size(), key.data(), key.size(), cbc ? etAES_CBC : etAES_ECB);
    const uint8_t* last = body.data() + body.size() - 16;
    const uint8_t count = last[15];
    if (count > 15) BadFormat();
    // With a count of 5, bytes 5 to 14 of the final block must be zero; byte 15 is the count
    // itself.
    for (int i = count; i < 15; ++i)
        if (last[i] != 0) BadFormat();
    const size_t offset = static_cast<size_t>(plain.data() - body.data());
    // A CBC body of 48 bytes with a count of 5 holds 48 - 16 - 16 + 5 = 21 bytes of plain text.
    const size_t n = body.size() - head - 16 + count;
    std::memmove(body.data(), body.data() + offset, n);
    // The bytes behind the moved text still hold decrypted data, and shrinking the vector would
    // leave them in its memory.
    SecureZero(body.data() + n, body.size() - n);
    body.resize(n);
}

// Inflates one zlib stream, refusing output beyond the largest legal body.
void InflateBody(TSecureBytes& body) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EZDecompressionError("Decompression error");
    TSecureBytes out;
    // The first guess is twice the input, held between 4096 and kMaxPlainBody: 1000 bytes start
    // with 4096, 10000 with 20000.
    out.resize(std::min<size_t>(std::max<size_t>(body.size() * 2, 4096), kMaxPlainBody));
    z.next_in = body.data();
    z.avail_in = static_cast<uInt>(body.size());
    size_t produced = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (produced == out.size()) {
            // The buffer is full at the legal limit and the stream has not ended, so it is refused
            // instead of grown.
            if (out.size() >= kMaxPlainBody) {
                inflateEnd(&z);
                OutOfMemory();
            }
            TSecureBytes bigger;
            bigger.resize(std::min<size_t>(out.size() * 2, kMaxPlainBody));
            std::memcpy(bigger.data(), out.data(), produced);
            out.swap(bigger);
        }
        z.next_out = out.data() + produced;
        z.avail_out = static_cast<uInt>(out.size() - produced);
        rc = inflate(&z, Z_NO_FLUSH);
        produced = out.size() - z.avail_out;
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR with no output space left only means that the buffer must grow. With space
        // left it means that the input ran out before the end of the stream, so a truncated body
        // is an error.
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && z.avail_out == 0)) {
            const std::string msg = z.msg ? std::string("Decompression error: ") + z.msg : "Decompression error";
            inflateEnd(&z);
            throw EZDecompressionError(msg);
        }
    }
    inflateEnd(&z);
    out.resize(produced);
    ClearPart(body);
    body.swap(out);
}

// compressBound gives room for the worst case, so compress2 cannot run short of output. It takes n
// as the capacity and returns the real length in it; level 1 favours speed over size.
void DeflateBody(TSecureBytes& body) {
    uLongf n = compressBound(static_cast<uLong>(body.size()));
    TSecureBytes out;
    out.resize(n);
    if (compress2(out.data(), &n, body.data(), static_cast<uLong>(body.size()), 1) != Z_OK)
        throw EZCompressionError("Compression error");
    out.resize(n);
    ClearPart(body);
    body.swap(out);
}

// The old bytes are wiped and released before the new ones are read, so text must not point into
// the part itself.
void SetPart(TSecureBytes& part, std::string_view text) {
    ClearPart(part);
    part.assign(text.begin(), text.end());
}

std::string PartText(const TSecureBytes& part) {
    return std::string(part.begin(), part.end());
}

}  // namespace

void TCSDataPacket::ClearText() {
    ClearPart(Text);
}
void TCSDataPacket::ClearData() {
    ClearPart(Data);
}
void TCSDataPacket::ClearData2() {
    ClearPart(Data2);
}
void TCSDataPacket::Finalize() {
    ClearText();
    ClearData();
    ClearData2();
    dwRequestType = 0;
    dwResult = 0;
}

// The flags word is mode as given, and the reader undoes exactly what it names. When both cipher
// bits are set CBC wins, here as in LoadFromStream.
void TCSDataPacket::SaveToStream(TStream& stream, const TKey256& key, uint32_t mode) const {
    TSecureBytes body;
    body.reserve(Text.size() + Data.size() + Data2.size() + 44);
    PutU32(body, dwRequestType);
    PutU32(body, dwResult);
    PutU32(body, dwTextSize());
    body.insert(body.end(), Text.begin(), Text.end());
    PutU32(body, dwDataSize());
    body.insert(body.end(), Data.begin(), Data.end());
    PutU32(body, dwDataSize2());
    body.insert(body.end(), Data2.begin(), Data2.end());
    // Compression has to come before encryption, since cipher text does not shrink.
    if (mode & pmCompressed) DeflateBody(body);

    stream.Seek(0, TSeekOrigin::soBeginning);
    stream.SetSize(0);
    WriteU32(stream, kFrameMagic);
    // Holds the place of the frame size, which is known only once the body has been deflated and
    // encrypted.
    WriteU32(stream, 0);
    WriteU32(stream, mode);
    TMemoryStream plain;
    plain.WriteBuffer(body.data(), static_cast<int64_t>(body.size()));
    ClearPart(body);
    plain.Seek(0, TSeekOrigin::soBeginning);
    if (mode & pmEncryptCBC)
        AESCryptStreamCBC(plain, stream, key.data(), key.size(), true);
    else if (mode & pmEncryptECB)
        AESCryptStreamECB(plain, stream, key.data(), key.size(), true);
    else
        stream.CopyFrom(plain, plain.Size());
    // The size counts the 12-byte head too: an empty packet with mode 0 has five words of body, so
    // 12 + 20 = 32.
    const int64_t size = stream.Size();
    stream.Seek(4, TSeekOrigin::soBeginning);
    WriteU32(stream, static_cast<uint32_t>(size));
    stream.Seek(0, TSeekOrigin::soBeginning);
}

// The stream must stand at the flags word, and everything from there to its end is taken as the
// body. The old contents go first, so a failure in decrypting or inflating leaves an empty packet.
void TCSDataPacket::LoadFromStream(TStream& stream, const TKey256& key) {
    dwRequestType = dwResult = 0;
    Text.clear();
    Data.clear();
    Data2.clear();
    uint8_t word[4];
    if (stream.Read(word, 4) != 4) BadFormat();
    const uint32_t flags = GetU32(word);
    const int64_t rest = stream.Size() - stream.Position();
    if (rest < 0 || uint64_t(rest) > kMaxFrameSize) OutOfMemory();
    TSecureBytes body;
    body.resize(static_cast<size_t>(rest));
    if (rest && stream.Read(body.data(), rest) != rest) BadFormat();
    if (flags & pmEncryptCBC)
        DecryptBody(body, key, true);
    else if (flags & pmEncryptECB)
        DecryptBody(body, key, false);
    if (flags & pmCompressed) InflateBody(body);

    size_t at = 0;
    auto u32 = [&]() {
        // at never passes body.size(), so the subtraction cannot wrap; comparing at + 4 with the
        // size would lose that guarantee for large values.
        if (body.size() - at < 4) BadFormat();
        const uint32_t v = GetU32(body.data() + at);
        at += 4;
        return v;
    };
    auto part = [&](TSecureBytes& into, uint32_t limit) {
        const uint32_t n = u32();
        // The limit is tested before the bytes present, so an oversized length is reported as such
        // even when the body is also too short.
        if (n > limit) OutOfMemory();
        if (body.size() - at < n) BadFormat();
        into.assign(body.begin() + static_cast<std::ptrdiff_t>(at), body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    };
    try {
        dwRequestType = u32();
        dwResult = u32();
        part(Text, kMaxPacketText);
        part(Data, kMaxPacketData);
        part(Data2, kMaxPacketData2);
    } catch (...) {
        // A part may already be filled when a later one fails; the caller must not see half a
        // packet.
        Finalize();
        throw;
    }
}

// Only data and data2 count, not the text. Exactly 0x100000 bytes still go uncompressed; one more
// sets pmCompressed.
uint32_t ClientSendMode(const TCSDataPacket& packet) {
    return packet.PayloadSize() > kCompressAbove ? (pmEncryptCBC | pmCompressed) : pmEncryptCBC;
}

bool StagesInTempFile(const TCSDataPacket& packet) {
    return packet.PayloadSize() > kStageInFileAbove;
}

// Both streams start empty, as SaveToStream will size and fill them itself.
std::unique_ptr<TStream> NewFrameStream(const TCSDataPacket& packet, const std::string& folder) {
    if (!StagesInTempFile(packet)) return std::make_unique<TMemoryStream>();
    const std::string name = CreateTempFileNameIn(folder.empty() ? GetSystemTempPath() : folder);
    if (name.empty()) throw EFCreateError("Cannot create a temporary file for the frame.");
    // O_NOFOLLOW refuses a symbolic link in the file's place. The name is removed right after the
    // open, whether it worked or not, and from then on the data is reached through the descriptor
    // alone.
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    ::unlink(name.c_str());
    struct stat st {};
    // Whatever was opened must be a regular, empty file; anything else is closed and refused
    // before a byte is written to it.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) {
        if (fd >= 0) ::close(fd);
        throw EFCreateError("Cannot create a temporary file for the frame.");
    }
    return std::make_unique<TFileStream>(name, fd);
}

// Both ends are allowed: 12, a bare head, passes and 11 raises "dw = 11".
void CheckFrameSize(uint64_t frameSize) {
    if (frameSize < kFrameHeadSize || frameSize > kMaxFrameSize)
        throw Exception(Format("dw = %llu", static_cast<unsigned long long>(frameSize)));
}

void SetPacketText(TCSDataPacket& packet, std::string_view text) {
    SetPart(packet.Text, text);
}
void SetPacketData(TCSDataPacket& packet, std::string_view text) {
    SetPart(packet.Data, text);
}
void SetPacketData2(TCSDataPacket& packet, std::string_view text) {
    SetPart(packet.Data2, text);
}
std::string GetPacketText(const TCSDataPacket& packet) {
    return PartText(packet.Text);
}
std::string GetPacketData(const TCSDataPacket& packet) {
    return PartText(packet.Data);
}
std::string GetPacketData2(const TCSDataPacket& packet) {
    return PartText(packet.Data2);
}

// Reads from the start wherever the stream stood, and leaves it at its end. A short read clears
// the part, so no partly filled data remains.
int64_t LoadPacketData(TCSDataPacket& packet, TStream& stream) {
    packet.ClearData();
    const int64_t n = stream.Size();
    packet.Data.resize(static_cast<size_t>(n));
    stream.Seek(0, TSeekOrigin::soBeginning);
    if (n && stream.Read(packet.Data.data(), n) != n) {
        packet.ClearData();
        throw EReadError("Stream read error");
    }
    return n;
}

// Empty data writes nothing and counts as success. After a full write the stream is rewound to 0,
// even if writing began further on.
void SavePacketData(TCSDataPacket& packet, TStream& stream) {
    const int64_t n = static_cast<int64_t>(packet.Data.size());
    const int64_t written = n ? stream.Write(packet.Data.data(), n) : 0;
    if (written < n || (n && written <= 0)) {
        packet.dwResult = 6;
        packet.ClearData();
        throw EAbort();
    }
    stream.Seek(0, TSeekOrigin::soBeginning);
}

}  // namespace nv
