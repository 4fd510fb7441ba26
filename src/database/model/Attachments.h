// Files stored inside an entry, each held zlib-compressed in memory with its
// name, original folder and time stamp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Stream.h"
#include "database/model/OwnedList.h"

namespace nv {

class TAttachments;

class TAttachment {
public:
    explicit TAttachment(TAttachments* collection = nullptr);

    std::string FileName;
    std::string OriginalPath;
    TDateTime LastModified;

    // The stored bytes: the file's content compressed with zlib (level 1).
    TMemoryStream& Data() const { return *FData; }
    int64_t StoredSize() const { return FData->Size(); }

    // Replaces the data by the compressed bytes from the stream's position to
    // its end. On failure the data stays as it was.
    void LoadFromStream(TStream& stream);
    // As LoadFromStream, then LastModified = the file's time stamp.
    void LoadFromFile(const std::string& fileName);
    // Decompresses into the stream at its position; empty data writes nothing.
    // Damaged data raises EZDecompressionError.
    void SaveToStream(TStream& stream) const;
    // Writes a temporary file beside the target and renames it when complete,
    // so damaged data never leaves a truncated file behind.
    void SaveToFile(const std::string& fileName) const;
    // Base64 of the stored bytes, nothing for empty data.
    void EncodeToStream(TStream& stream) const;

    // The binary "Data" property of the component stream: the stored byte
    // count (unsigned 64-bit little-endian), then the bytes. Written only
    // when DataStored(); reading a count beyond the stream raises EReadError
    // and keeps the old data.
    bool DataStored() const { return FData->Size() > 0; }
    void WriteData(TStream& stream) const;
    void ReadData(TStream& stream);

    void AssignTo(TAttachment& dest) const;

private:
    std::unique_ptr<TMemoryStream> FData;
};

class TAttachments : public TOwnedList<TAttachment, TAttachments> {
public:
    TAttachment& Add();
    // Unicode case ignored; nullptr / -1 when none.
    TAttachment* Find(std::string_view fileName) const;
    int IndexOf(std::string_view fileName) const;
    using TOwnedList::IndexOf;
    // Sum of the stored sizes; held at the 32-bit limit rather than wrapping.
    int32_t TotalSize() const;
};

}  // namespace nv
