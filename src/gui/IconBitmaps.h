// Pictures of the database as Qt images: the decoder the database layer
// decodes through, the bitmaps of custom icons and their scaling.
#pragma once

#include <QImage>

#include <memory>
#include <string>
#include <string_view>

#include "database/model/Picture.h"

namespace nv {

class TIconItem;

// A decoded picture and the file it came from.
class TQtPicture : public IPicture {
public:
    TQtPicture(QImage image, std::string fileData);
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    // A 32-bit BMP carrying the alpha channel.
    std::string BitmapFileData() const override;
    std::string FileData() const override;
    const QImage& Image() const { return FImage; }

private:
    QImage FImage;
    std::string FFileData;
};

// BMP (a 32-bit one with its alpha as given) and PNG.
class TQtPictureDecoder : public IPictureDecoder {
public:
    std::unique_ptr<IPicture> DecodeBitmap(std::string_view fileData) override;
};

// The BMP file's image; a 32-bit one keeps the fourth byte of every pixel as
// its alpha. Null for data that is no readable BMP.
QImage DecodeBmp(std::string_view fileData);
// A 32-bit BMP file of the image, bottom-up, alpha in the fourth byte.
std::string EncodeBmp(const QImage& image);

// A new bitmap of the icon's large picture at the size: a BMP with its alpha
// channel in use, a PNG without its alpha channel; null on any failure.
QImage IconItemToBitmap(const TIconItem& icon, int width, int height);
// Scales the bitmap in place, smoothly; a null bitmap or an empty size leaves it.
void ResizeBitmap(QImage& bitmap, int width, int height);

}  // namespace nv
