/*
 * Checks the conversions between icon files and QImage: the BMP encoder and decoder, the picture
 * decoder, and the step from a stored icon to a bitmap of a requested size. The same small image
 * with varied alpha feeds most tests, so a lost channel, a swapped row or a wrong size shows up in
 * a plain comparison. Encoded produces files with Qt's own writers, as input that does not come
 * from the encoder under test.
 */
#include "gui/IconBitmaps.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstring>

#include "database/model/IconItems.h"

using namespace nv;

namespace {

// Colour and alpha differ from pixel to pixel, so mixed-up rows or columns can't go unnoticed.
// Column 0 is fully transparent; elsewhere alpha is 60 * x + y, which gives 182 at (3, 2).
QImage Sample() {
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgba(10 * x, 20 * y, 200, x == 0 ? 0 : 60 * x + y));
    return image;
}

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

TIconItem IconWithLarge(const std::string& file) {
    TIconItem icon;
    // The decoded image is left null, since only the file bytes matter for what gets stored.
    TQtPicture picture(QImage(), file);
    icon.SetIcon(picture, false);  // stores the picture's own file, compressed
    return icon;
}

TEST(IconBitmaps, Bmp32KeepsItsAlphaBothWays) {
    const QImage image = Sample();
    const std::string bmp = EncodeBmp(image);
    // 54 bytes of headers (14 for the file, 40 for the bitmap), then 4 * 3 pixels of 4 bytes: 102
    // in all.
    EXPECT_EQ(bmp.size(), 54u + 4 * 3 * 4);
    EXPECT_EQ(DecodeBmp(bmp), image);
    // Top-down files (negative height) read the same.
    std::string topDown = bmp.substr(0, 54);
    const int32_t negative = -3;
    // The height is the 32-bit field at offset 22 of a BMP file.
    std::memcpy(&topDown[22], &negative, 4);
    // A normal BMP stores its bottom row first. Copying the 16-byte rows in the order 2, 1, 0
    // therefore puts the top row first, as a negative height requires.
    for (int y = 2; y >= 0; --y) topDown += bmp.substr(54 + static_cast<size_t>(y) * 16, 16);
    EXPECT_EQ(DecodeBmp(topDown), image);
    // Cut short or not a bitmap at all.
    EXPECT_TRUE(DecodeBmp(bmp.substr(0, bmp.size() - 1)).isNull());
    EXPECT_TRUE(DecodeBmp("BM").isNull());
    EXPECT_TRUE(DecodeBmp(Encoded(image, "PNG")).isNull());
}

TEST(IconBitmaps, DecoderTakesBmpAndPngAndRefusesTheRest) {
    TQtPictureDecoder decoder;
    const std::string png = Encoded(Sample(), "PNG");
    auto picture = decoder.DecodeBitmap(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 4);
    // FileData hands back the original PNG bytes, while BitmapFileData is a BMP made from the
    // picture, with alpha kept.
    EXPECT_EQ(picture->FileData(), png);
    EXPECT_EQ(DecodeBmp(picture->BitmapFileData()), Sample());
    EXPECT_TRUE(decoder.DecodeBitmap(EncodeBmp(Sample())));
    EXPECT_THROW(decoder.DecodeBitmap(Encoded(Sample(), "JPEG")), Exception);
    EXPECT_THROW(decoder.DecodeBitmap("garbage"), Exception);
}

TEST(IconBitmaps, IconItemToBitmapByKind) {
    // A 32-bit BMP keeps its alpha; a PNG loses it; both come at the size asked for.
    QImage bmp = IconItemToBitmap(IconWithLarge(EncodeBmp(Sample())), 4, 3);
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(qAlpha(bmp.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bmp.pixel(3, 2)), 182);

    QImage png = IconItemToBitmap(IconWithLarge(Encoded(Sample(), "PNG")), 32, 24);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(32, 24));
    EXPECT_FALSE(png.hasAlphaChannel());

    // Covers a BMP saved from an image without an alpha channel, here doubled in size.
    QImage plain = Sample().convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(IconItemToBitmap(IconWithLarge(Encoded(plain, "BMP")), 8, 6).size(), QSize(8, 6));

    // Other kinds, damaged data and an empty icon give none.
    EXPECT_TRUE(IconItemToBitmap(IconWithLarge(Encoded(Sample(), "JPEG")), 16, 16).isNull());
    EXPECT_TRUE(IconItemToBitmap(IconWithLarge("BM garbage"), 16, 16).isNull());
    EXPECT_TRUE(IconItemToBitmap(TIconItem(), 16, 16).isNull());
}

TEST(IconBitmaps, ResizeBitmapInPlace) {
    QImage image = Sample();
    ResizeBitmap(image, 40, 30);
    EXPECT_EQ(image.size(), QSize(40, 30));
    ResizeBitmap(image, 0, 10);  // no size: unchanged
    EXPECT_EQ(image.size(), QSize(40, 30));
    QImage none;
    // A null image stays null instead of becoming an empty 10 by 10 one.
    ResizeBitmap(none, 10, 10);
    EXPECT_TRUE(none.isNull());
}

}  // namespace
