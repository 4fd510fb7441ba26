/*
 * Turns BMP and PNG bytes into Qt images and writes images back as 32-bit BMP files. BMP gets its
 * own reader and writer here so that the fourth byte of a pixel survives as alpha; PNG and the
 * other BMP forms go to Qt's reader. The decoder keeps the source bytes next to the image, while
 * the icon path unpacks, decodes and scales. Failure is a null image inside, which the decoder
 * turns into an exception and the icon path returns as it is.
 */
#include "gui/IconBitmaps.h"

#include <cstdint>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/model/Picture.h"
#include "database/model/IconItems.h"

namespace nv {

namespace {

// Little-endian, built from the highest byte down. Nothing checks the range, so the caller must
// have made sure of at + 4 bytes; DecodeBmp tests for 54 first and its furthest header read ends
// at byte 34.
uint32_t U32(std::string_view d, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
    return v;
}

uint16_t U16(std::string_view d, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) | (static_cast<unsigned char>(d[at + 1]) << 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

constexpr uint32_t kBiRgb = 0;
constexpr int64_t kMaxPixels = 16384LL * 16384LL;

QImage FromData(std::string_view data, const char* format) {
    return QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), format);
}

// Eight bytes are enough for the format check, so the whole picture is not handed to the stream.
int ImageKind(std::string_view data) {
    TMemoryStream sniff(data.substr(0, 8));
    return DetectImageFormat(sniff);
}

}  // namespace

QImage DecodeBmp(std::string_view d) {
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return {};
    const uint32_t offset = U32(d, 10);
    const uint32_t headerSize = U32(d, 14);
    // Headers shorter than 40 bytes lay out their size fields differently, so the offsets read
    // below would not apply.
    if (headerSize < 40) return FromData(d, "BMP");
    const int32_t width = static_cast<int32_t>(U32(d, 18));
    const int32_t height = static_cast<int32_t>(U32(d, 22));
    const uint16_t bits = U16(d, 28);
    const uint32_t compression = U32(d, 30);
    // Only the plain 32-bit form carries an alpha byte that the general reader would drop.
    if (bits != 32 || compression != kBiRgb) return FromData(d, "BMP");
    // Widened before negating, because the smallest 32-bit height has no positive counterpart in
    // 32 bits.
    const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    if (width <= 0 || rows <= 0 || width * rows > kMaxPixels) return {};
    const size_t stride = static_cast<size_t>(width) * 4;
    // Dividing instead of multiplying keeps the check free of overflow. A 2 x 2 image has a stride
    // of 8: a 70-byte file with offset 54 leaves 16 bytes, 2 rows, and passes; with 69 bytes only
    // 1 whole row is left and the result is null.
    if (offset > d.size() || (d.size() - offset) / stride < static_cast<size_t>(rows)) return {};
    QImage image(width, static_cast<int>(rows), QImage::Format_ARGB32);
    if (image.isNull()) return {};
    for (int64_t y = 0; y < rows; ++y) {
        const int64_t source = height < 0 ? y : rows - 1 - y;  // positive heights are stored bottom-up
        const char* from = d.data() + offset + static_cast<size_t>(source) * stride;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (int32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(from + static_cast<size_t>(x) * 4);
            // The file stores blue, green, red, alpha, while qRgba takes red first.
            to[x] = qRgba(p[2], p[1], p[0], p[3]);
        }
    }
    return image;
}

std::string EncodeBmp(const QImage& source) {
    // The fixed format lets the loop below read each row as QRgb, whatever the source held.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const uint32_t width = static_cast<uint32_t>(image.width()), height = static_cast<uint32_t>(image.height());
    const uint32_t pixels = width * height * 4;
    std::string out;
    out.reserve(54 + pixels);
    out += "BM";
    Put32(out, 54 + pixels);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, kBiRgb);
    Put32(out, pixels);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // The height in the header is positive, which means bottom-up, so the last row goes out first.
    // Rows of 4-byte pixels need no padding.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out += static_cast<char>(qBlue(row[x]));
            out += static_cast<char>(qGreen(row[x]));
            out += static_cast<char>(qRed(row[x]));
            out += static_cast<char>(qAlpha(row[x]));
        }
    }
    return out;
}

TQtPicture::TQtPicture(QImage image, std::string fileData) : FImage(std::move(image)), FFileData(std::move(fileData)) {}

std::string TQtPicture::BitmapFileData() const {
    return EncodeBmp(FImage);
}

std::string TQtPicture::FileData() const {
    // The original bytes are preferred, so a picture read from a PNG is given back as that PNG and
    // not re-encoded.
    return FFileData.empty() ? EncodeBmp(FImage) : FFileData;
}

std::unique_ptr<IPicture> TQtPictureDecoder::DecodeBitmap(std::string_view fileData) {
    QImage image;
    switch (ImageKind(fileData)) {
        case ifBMP:
            image = DecodeBmp(fileData);
            break;
        case ifPNG:
            image = FromData(fileData, "PNG");
            break;
        default:
            break;
    }
    // Unknown formats leave the image null too, so this one test covers them and damaged data
    // alike.
    if (image.isNull()) throw Exception("Invalid picture data.");
    return std::make_unique<TQtPicture>(std::move(image), std::string(fileData));
}

QImage IconItemToBitmap(const TIconItem& icon, int width, int height) {
    try {
        TMemoryStream packed(icon.LargeData().View());
        TMemoryStream file;
        DecompressStream(packed, file);
        const std::string_view data = file.View();
        QImage bitmap;
        switch (ImageKind(data)) {
            case ifBMP:
                bitmap = DecodeBmp(data);
                break;
            case ifPNG:
                // RGB32 ignores alpha, so the transparency of a PNG is dropped here; a null image
                // stays null through the conversion.
                bitmap = FromData(data, "PNG").convertToFormat(QImage::Format_RGB32);
                break;
            default:
                bitmap = FromData(data, "BMP");
                break;
        }
        if (bitmap.isNull()) return {};
        ResizeBitmap(bitmap, width, height);
        return bitmap;
    } catch (...) {
        // A broken icon shows no picture; the entry itself stays usable.
        LogCurrentException(lcGui, "icon image");
        return {};
    }
}

void ResizeBitmap(QImage& bitmap, int width, int height) {
    // An image already at the size returns untouched, which avoids a needless smoothing pass.
    if (bitmap.isNull() || width <= 0 || height <= 0 || bitmap.size() == QSize(width, height)) return;
    QImage scaled = bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull()) bitmap = std::move(scaled);
}

}  // namespace nv
