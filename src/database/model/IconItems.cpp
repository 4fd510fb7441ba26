/*
 * Keeps custom icon pictures as zlib-compressed streams, identifies an icon by a checksum of its
 * small picture, and converts icons to and from XML and counted binary data. Incoming pictures
 * pass through Compressed into one of two slots; Expanded reverses this for the checksum and for
 * decoding. The XML form carries the compressed bytes as Base64, without expanding them. SetBitmap
 * and SetIcon refresh the checksum for a small picture themselves, while the loaders of a raw
 * picture leave that to a later UpdateCRC.
 */
#include "database/model/IconItems.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "base/XmlParser.h"

namespace nv {

// No bytes at all give 0x80FFFFFF. The mask keeps bit 31 and the low 24 bits, so a register of
// 0xFF123456 becomes 0x80123456.
uint32_t IconCRC(std::string_view bytes) {
    // zlib's CRC-32 returns the inverted register; undo that.
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    for (size_t left = bytes.size(); left > 0;) {
        // zlib takes the length as uInt, which can be narrower than size_t, so long input goes in
        // as pieces of at most 1 GiB with the running value carried along.
        const uInt n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
        crc = crc32(crc, p, n);
        p += n;
        left -= n;
    }
    return ~static_cast<uint32_t>(crc) & 0x80FFFFFFu;
}

namespace {
std::unique_ptr<TMemoryStream> Compressed(TStream& source) {
    auto data = std::make_unique<TMemoryStream>();
    CompressStream(source, *data, {}, TCompressionLevel::clFastest);
    data->SetPosition(0);
    return data;
}

// The decompressed picture; no bytes for empty data.
std::string Expanded(TMemoryStream& data) {
    if (data.Size() == 0) return {};
    TMemoryStream out;
    // Rewinding before and after lets the same stream be expanded again, whatever position an
    // earlier reader left.
    data.SetPosition(0);
    DecompressStream(data, out);
    data.SetPosition(0);
    return out.DataString();
}

std::string Base64Of(const TMemoryStream& data) {
    return Base64Encode(data.View());
}

// A decimal 64-bit number; false for anything else.
bool ParseDecimal(std::string_view text, int64_t& value) {
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped first. Trailing
    // characters or a number beyond 64 bits count as failure.
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, value);
    return r.ec == std::errc() && r.ptr == e && b != e;
}

// Any number except zero is true; text that is no number is true only if it matches "true".
bool ParseBoolean(std::string_view text) {
    int64_t n = 0;
    if (ParseDecimal(text, n)) return n != 0;
    return SameText(text, "true");
}
}  // namespace

TIconItem::TIconItem(TIconItems*)
    : FSmallData(std::make_unique<TMemoryStream>()), FLargeData(std::make_unique<TMemoryStream>()) {}

void TIconItem::LoadFromStream(TStream& stream, bool small) {
    try {
        // The slot is replaced only after compression has succeeded, so a failure keeps the
        // previous picture.
        if (stream.Size() > 0)
            Slot(small) = Compressed(stream);
        else
            Slot(small) = std::make_unique<TMemoryStream>();
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: data not loaded");
    }
}

void TIconItem::LoadFromFile(const std::string& fileName, bool small) {
    try {
        TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
        LoadFromStream(file, small);
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: file " + fileName + " not loaded");
    }
}

void TIconItem::SaveToStream(TStream& stream, bool small) const {
    try {
        TMemoryStream& data = small ? *FSmallData : *FLargeData;
        if (data.Size() == 0) return;
        data.SetPosition(0);
        DecompressStream(data, stream);
        data.SetPosition(0);
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: data not expanded");
    }
}

void TIconItem::EncodeToStream(TStream& stream, bool small) const {
    try {
        const TMemoryStream& data = small ? *FSmallData : *FLargeData;
        if (!data.View().empty()) stream.WriteBytes(Base64Of(data));
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: data not encoded");
    }
}

void TIconItem::SetBitmap(const IPicture& bitmap, bool small) {
    try {
        TMemoryStream file(bitmap.BitmapFileData());
        Slot(small) = Compressed(file);
        // Must follow the slot change, since the checksum is computed from the stored small
        // picture.
        if (small) UpdateCRC();
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: bitmap not stored");
    }
}

void TIconItem::SetIcon(const IPicture& icon, bool small) {
    try {
        TMemoryStream file(icon.FileData());
        Slot(small) = Compressed(file);
        if (small) UpdateCRC();
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: icon not stored");
    }
}

std::unique_ptr<IPicture> TIconItem::GetBitmap(int, int) const {
    try {
        const std::string file = Expanded(*FLargeData);
        TMemoryStream sniff(std::string_view(file).substr(0, 8));
        const int kind = DetectImageFormat(sniff);
        // Caught by the handler below, so an unsupported format ends as a debug log line and
        // nullptr.
        if (kind != ifBMP && kind != ifPNG) throw Exception("TIconItem.GetBitmap: Invalid format.");
        IPictureDecoder* decoder = PictureDecoder();
        if (!decoder) return nullptr;
        return decoder->DecodeBitmap(file);
    } catch (...) {
        LogCurrentException(lcDatabase, "icon: no bitmap", LogLevel::Debug);
        return nullptr;
    }
}

void TIconItem::UpdateCRC() {
    // Working on the expanded bytes makes the checksum independent of how they were compressed.
    std::string small = Expanded(*FSmallData);
    CRC = IconCRC(small);
}

void TIconItem::SaveToStream(TStream& stream) const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // CRC is written as a signed number: 0x80123456 appears as -2146290602.
    xml += Format("<icon crc=\"%d\" hidden=\"%d\">", static_cast<int32_t>(CRC), Hidden ? 1 : 0);
    xml += "<small>" + Base64Of(*FSmallData) + "</small>";
    xml += "<large>" + Base64Of(*FLargeData) + "</large>";
    xml += "</icon>";
    stream.WriteBytes(xml);
}

void TIconItem::LoadFromStream(TStream& stream) {
    TXmlParser xml;
    xml.LoadFromStream(stream);
    const TXmlNode* root = xml.Root.get();
    if (!root) return;
    // Everything is decoded before anything changes.
    int64_t crc = 0;
    // A missing or malformed checksum becomes 0; it is not recomputed from the picture.
    if (!ParseDecimal(root->GetAttribute("crc"), crc)) crc = 0;
    const bool hidden = ParseBoolean(root->GetAttribute("hidden"));
    std::unique_ptr<TMemoryStream> small, large;
    if (const TXmlNode* node = root->GetChildNode("small"))
        small = std::make_unique<TMemoryStream>(Base64Decode(node->Text.view()));
    if (const TXmlNode* node = root->GetChildNode("large"))
        large = std::make_unique<TMemoryStream>(Base64Decode(node->Text.view()));
    // Keeping the low 32 bits turns the negative number written by SaveToStream back into the same
    // CRC, and accepts the unsigned spelling too.
    CRC = static_cast<uint32_t>(static_cast<uint64_t>(crc));
    Hidden = hidden;
    if (small) FSmallData = std::move(small);
    if (large) FLargeData = std::move(large);
}

void TIconItem::WriteData(TStream& stream, bool small) const {
    WriteCountedData(stream, small ? *FSmallData : *FLargeData);
}

void TIconItem::ReadData(TStream& stream, bool small) {
    Slot(small) = ReadCountedData(stream);
}

void TIconItem::AssignTo(TIconItem& dest) const {
    if (&dest == this) return;
    dest.Large = Large;
    dest.Small = Small;
    dest.CRC = CRC;
    dest.Hidden = Hidden;
    // New streams give each icon its own bytes, so a later change to one does not reach the other.
    dest.FSmallData = std::make_unique<TMemoryStream>(FSmallData->View());
    dest.FLargeData = std::make_unique<TMemoryStream>(FLargeData->View());
}

int TIconItems::FindIcon(uint32_t crc) const {
    for (int i = 0; i < Count(); ++i)
        if (!FItems[static_cast<size_t>(i)]->Hidden && FItems[static_cast<size_t>(i)]->CRC == crc) return i;
    return -1;
}

}  // namespace nv
