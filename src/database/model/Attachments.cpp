/*
 * Keeps an attached file as compressed bytes in memory and converts it on the way in and out.
 * Loading compresses, SaveToStream and SaveToFile decompress, and the Base64 and counted forms
 * carry the stored bytes as they are. All of them share the one stream FData with its position, so
 * even const methods move it, and one attachment must not be used from two threads at once.
 */
#include "database/model/Attachments.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"

namespace nv {

namespace {
// The file's last-write time as a local date-time; false when it cannot be read.
bool FileLastWrite(const std::string& fileName, TDateTime& out) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) return false;
    std::tm tm{};
    if (!localtime_r(&st.st_mtim.tv_sec, &tm)) return false;
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, date)) return false;
    // A leap second (60) is held at 59, and nanoseconds are cut to milliseconds: 123456789 becomes
    // 123.
    if (!TryEncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), static_cast<int>(st.st_mtim.tv_nsec / 1000000),
                       time))
        return false;
    out = date + time;
    return true;
}
}  // namespace

TAttachment::TAttachment(TAttachments*) : LastModified(Now()), FData(std::make_unique<TMemoryStream>()) {}

void TAttachment::LoadFromStream(TStream& stream) {
    auto data = std::make_unique<TMemoryStream>();
    // Compression goes into a separate buffer that replaces FData only at the end, so an exception
    // leaves the old data in place.
    CompressStream(stream, *data, {}, TCompressionLevel::clFastest);
    data->SetPosition(0);
    FData = std::move(data);
}

void TAttachment::LoadFromFile(const std::string& fileName) {
    {
        // The inner block closes the file before its time stamp is read.
        TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
        LoadFromStream(file);
    }
    TDateTime stamp = 0;
    // When the stamp cannot be read, the data is still replaced and LastModified keeps its value.
    if (FileLastWrite(fileName, stamp)) LastModified = stamp;
}

void TAttachment::SaveToStream(TStream& stream) const {
    if (FData->Size() == 0) return;
    // The position may be anywhere after earlier use, so reading starts with a rewind.
    FData->SetPosition(0);
    DecompressStream(*FData, stream);
    FData->SetPosition(0);
}

void TAttachment::SaveToFile(const std::string& fileName) const {
    TAtomicFileWriter writer(fileName);
    // An exception here skips Commit. Empty data writes nothing but still commits, giving an empty
    // file.
    SaveToStream(writer.Stream());
    writer.Commit();
}

void TAttachment::EncodeToStream(TStream& stream) const {
    if (FData->Size() == 0) return;
    FData->SetPosition(0);
    Base64EncodeStream(*FData, stream);
    FData->SetPosition(0);
}

void TAttachment::WriteData(TStream& stream) const {
    WriteCountedData(stream, *FData);
}

void TAttachment::ReadData(TStream& stream) {
    FData = ReadCountedData(stream);
}

// The stored bytes go over still compressed, so nothing is unpacked.
void TAttachment::AssignTo(TAttachment& dest) const {
    if (&dest == this) return;
    dest.FileName = FileName;
    dest.OriginalPath = OriginalPath;
    dest.LastModified = LastModified;
    auto data = std::make_unique<TMemoryStream>(FData->View());
    dest.FData = std::move(data);
}

TAttachment& TAttachments::Add() {
    return Append(std::make_unique<TAttachment>(this));
}

// With repeated names the first one is found, here as in IndexOf.
TAttachment* TAttachments::Find(std::string_view fileName) const {
    for (TAttachment& a : *this)
        if (AnsiSameText(a.FileName, fileName)) return &a;
    return nullptr;
}

int TAttachments::IndexOf(std::string_view fileName) const {
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(FItems[static_cast<size_t>(i)]->FileName, fileName)) return i;
    return -1;
}

int32_t TAttachments::TotalSize() const {
    // Summing in 64 bits lets the limit work: two attachments of 1500000000 bytes add up to
    // 3000000000 and give 2147483647.
    int64_t total = 0;
    for (const TAttachment& a : *this) total += a.StoredSize();
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace nv
