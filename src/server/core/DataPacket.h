// The enterprise-server packet and its frame: a 12-byte head (magic, frame
// size, flags) and a body of request type, result and three length-prefixed
// parts, compressed and encrypted with the transport key as the flags say.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"

namespace nv {

constexpr uint32_t kFrameMagic = 0xB3F60014u;
constexpr uint32_t kFrameHeadSize = 12;
// Flags word of a frame.
enum : uint32_t { pmEncryptECB = 1, pmCompressed = 2, pmEncryptCBC = 4 };
// Set in the request type of requests posted from the offline journal.
constexpr uint32_t kOfflineRequestBit = 0x10000000u;

// Limits of a received packet's parts.
constexpr uint32_t kMaxPacketText = 4096;
constexpr uint32_t kMaxPacketData = 0x8000000u;
constexpr uint32_t kMaxPacketData2 = 0x200000u;
constexpr uint64_t kMaxPlainBody = 20ull + kMaxPacketText + kMaxPacketData + kMaxPacketData2;
// The largest frame a server can send within those limits: a deflate stream
// that could not shrink the body (stored blocks, wrapper) and the cipher's
// vector and final block. A larger frame is not decoded.
constexpr uint64_t kMaxFrameSize = kFrameHeadSize + kMaxPlainBody + kMaxPlainBody / 1000 + 1024;
// A frame up to this size that is too large to decode is still read past, so
// that the next frame is found where it starts; a size beyond it is no frame.
constexpr uint64_t kMaxSkippedFrameSize = 0x40000000u;
// Dropped frames of one connection that are logged one by one; after them
// only every thousandth, so that a server cannot flood the log.
constexpr size_t kLoggedDrops = 16;
inline bool LogsDrop(size_t dropped) {
    return dropped <= kLoggedDrops || dropped % 1000 == 0;
}

// Above this much data and data2 the sender compresses; above the second
// limit it builds the frame in a temporary file.
constexpr uint64_t kCompressAbove = 0x100000u;
constexpr uint64_t kStageInFileAbove = 0x4000000u;

struct TCSDataPacket {
    uint32_t dwRequestType = 0;
    uint32_t dwResult = 0;
    // The three parts; an empty part is absent. Wiped when released.
    TSecureBytes Text, Data, Data2;

    uint32_t dwTextSize() const { return static_cast<uint32_t>(Text.size()); }
    uint32_t dwDataSize() const { return static_cast<uint32_t>(Data.size()); }
    uint32_t dwDataSize2() const { return static_cast<uint32_t>(Data2.size()); }
    // dwDataSize + dwDataSize2, the figure the sender's choices go by.
    uint64_t PayloadSize() const { return uint64_t(Data.size()) + Data2.size(); }

    void ClearText();
    void ClearData();
    void ClearData2();
    // Clears every part and zeroes the header.
    void Finalize();

    // Writes the whole frame from position 0 with mode as the flags word and
    // leaves the stream at position 0.
    void SaveToStream(TStream& stream, const TKey256& key, uint32_t mode) const;
    // Reads a frame from its flags word on (magic and size already taken) to
    // the end of the stream. Raises "Out of memory." for an oversized part,
    // "Invalid file format." for a damaged cipher text or body, and the
    // decompressor's error for a damaged zlib stream.
    void LoadFromStream(TStream& stream, const TKey256& key);
};

// The flags a client frame carries: CBC, compressed above 1 MiB of data.
uint32_t ClientSendMode(const TCSDataPacket& packet);
// Whether a client frame is built in a temporary file rather than memory.
bool StagesInTempFile(const TCSDataPacket& packet);
// The stream a client frame is built in: memory, or above kStageInFileAbove a
// private file (mode 0600) in folder (the user's temporary folder when empty),
// unlinked as soon as it is open so that nothing is left behind, whatever
// happens to the send. Raises EFCreateError when no file can be made.
std::unique_ptr<TStream> NewFrameStream(const TCSDataPacket& packet, const std::string& folder);
// Raises "dw = %d" for a frame size the client does not read.
void CheckFrameSize(uint64_t frameSize);

void SetPacketText(TCSDataPacket& packet, std::string_view text);
void SetPacketData(TCSDataPacket& packet, std::string_view text);
void SetPacketData2(TCSDataPacket& packet, std::string_view text);
std::string GetPacketText(const TCSDataPacket& packet);
std::string GetPacketData(const TCSDataPacket& packet);
std::string GetPacketData2(const TCSDataPacket& packet);
// Makes the data part the whole stream; returns the bytes read.
int64_t LoadPacketData(TCSDataPacket& packet, TStream& stream);
// Writes the data part at the stream's position; a short write sets result 6,
// clears the data part and raises EAbort.
void SavePacketData(TCSDataPacket& packet, TStream& stream);

}  // namespace nv
