// Image kinds told by the first bytes; decoded pictures belong to the widget layer. This layer keeps picture files
// as bytes and reaches decoded images only through these interfaces, which
// the application installs at start.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nv {

class TStream;

class IPicture {
public:
    virtual ~IPicture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The picture as a BMP file.
    virtual std::string BitmapFileData() const = 0;
    // The picture in its own file form (icon, BMP or PNG).
    virtual std::string FileData() const = 0;
};

class IPictureDecoder {
public:
    virtual ~IPictureDecoder() = default;
    // A bitmap from a BMP (alpha taken as given) or PNG file; raises on damaged data.
    virtual std::unique_ptr<IPicture> DecodeBitmap(std::string_view fileData) = 0;
};

// Not owned; nullptr uninstalls. Without a decoder no picture can be decoded.
void SetPictureDecoder(IPictureDecoder* decoder);
IPictureDecoder* PictureDecoder();

// Image kinds returned by DetectImageFormat.
enum : int {
    ifBMP = 0,
    ifPNG = 1,
    ifICO = 2,
    ifJPEG = 3,
    ifGIF = 4,
    ifUnknown = 5,
};
// The image kind of the stream's first 8 bytes; the stream is left at position 0.
int DetectImageFormat(TStream& stream);

}  // namespace nv
