/*
 * Recognises picture kinds by their leading bytes and keeps the one shared decoder pointer that
 * the rest of the program installs and fetches here.
 */
#include "database/model/Picture.h"

#include <cstring>

#include "base/Stream.h"

namespace nv {

namespace {
IPictureDecoder* g_PictureDecoder = nullptr;
}

void SetPictureDecoder(IPictureDecoder* decoder) {
    g_PictureDecoder = decoder;
}

IPictureDecoder* PictureDecoder() {
    return g_PictureDecoder;
}

int DetectImageFormat(TStream& stream) {
    unsigned char b[8] = {};
    const bool ok = ReadStreamHead(stream, b, sizeof b);
    // Tested before ok, so a stream too short for the full 8 bytes can still count as BMP.
    if (b[0] == 'B' && b[1] == 'M') return ifBMP;
    if (!ok) return ifUnknown;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(b, png, 8) == 0) return ifPNG;
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return ifGIF;
    if (b[0] == 0xFF && b[1] == 0xD8) return ifJPEG;
    if (b[0] == 0x00 && b[1] == 0x00 && b[2] == 0x01 && b[3] == 0x00) return ifICO;
    return ifUnknown;
}

}  // namespace nv
