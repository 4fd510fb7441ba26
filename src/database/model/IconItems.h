// Custom icons of a database: a small and a large picture file, stored
// compressed, and a CRC of the small one by which entries and merges know
// the icon again. One icon also travels as a small XML record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Stream.h"
#include "database/model/OwnedList.h"
#include "database/model/Picture.h"

namespace nv {

class TIconItems;

// The CRC of an icon: CRC-32 (reflected 0xEDB88320) from 0xFFFFFFFF, not
// inverted at the end, bits 24 to 30 cleared.
uint32_t IconCRC(std::string_view bytes);

// A picture property of the older component streams: the picture's own
// serialised form. The icon records keep their images in SmallData and
// LargeData and leave these empty.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::string Data;
    bool Empty() const { return Data.empty(); }
};

class TIconItem {
public:
    explicit TIconItem(TIconItems* collection = nullptr);

    TIconImage Small{16, 16, {}};
    TIconImage Large{32, 32, {}};
    uint32_t CRC = 0;
    // Deleted: indexes of the other icons keep their meaning.
    bool Hidden = false;

    // The picture files, compressed with zlib (level 1).
    TMemoryStream& SmallData() const { return *FSmallData; }
    TMemoryStream& LargeData() const { return *FLargeData; }

    // These swallow every failure: the data stays as far as it got.
    void LoadFromStream(TStream& stream, bool small);
    void LoadFromFile(const std::string& fileName, bool small);
    void SaveToStream(TStream& stream, bool small) const;
    void EncodeToStream(TStream& stream, bool small) const;
    // Store the bitmap's BMP form or the picture's own form; the small one
    // also recomputes CRC.
    void SetBitmap(const IPicture& bitmap, bool small);
    void SetIcon(const IPicture& icon, bool small);

    // A new bitmap of the large picture (BMP or PNG); nullptr on any failure
    // or without an installed decoder. The sizes do not affect the result.
    std::unique_ptr<IPicture> GetBitmap(int width, int height) const;

    // CRC := IconCRC of the decompressed small picture; damaged data raises
    // EZDecompressionError and keeps CRC.
    void UpdateCRC();

    // The icon XML record.
    void SaveToStream(TStream& stream) const;
    // Reads an icon XML record. Parse and Base64 errors pass to the caller
    // and leave the icon unchanged; missing elements keep their data.
    void LoadFromStream(TStream& stream);

    // The binary properties "SmallData" and "LargeData" of the component
    // stream: count (unsigned 64-bit little-endian), then the bytes. Reading a
    // count beyond the stream raises EReadError and keeps the data.
    void WriteData(TStream& stream, bool small) const;
    void ReadData(TStream& stream, bool small);

    void AssignTo(TIconItem& dest) const;

private:
    std::unique_ptr<TMemoryStream>& Slot(bool small) { return small ? FSmallData : FLargeData; }
    std::unique_ptr<TMemoryStream> FSmallData;
    std::unique_ptr<TMemoryStream> FLargeData;
};

class TIconItems : public TOwnedList<TIconItem, TIconItems> {
public:
    TIconItem& Add() { return Append(std::make_unique<TIconItem>(this)); }
    // Index of the first visible icon with that CRC, -1 when none: a deleted
    // icon is not taken again, as entries pointing at it show their default.
    int FindIcon(uint32_t crc) const;
};

}  // namespace nv
