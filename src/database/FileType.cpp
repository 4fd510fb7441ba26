#include "database/FileType.h"

#include <cstring>
#include <string_view>

#include "base/Stream.h"

namespace nv {

namespace {
// Reads up to n bytes from the start into buf (the rest stays zero) and
// rewinds. Returns false when the stream failed.
bool ReadHead(TStream& stream, unsigned char* buf, size_t n) {
    bool ok = true;
    try {
        stream.SetPosition(0);
        size_t got = 0;
        while (got < n) {
            const int64_t r = stream.Read(buf + got, static_cast<int64_t>(n - got));
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
    } catch (...) {
        ok = false;
    }
    try {
        stream.SetPosition(0);
    } catch (...) {
        ok = false;
    }
    return ok;
}
}  // namespace

TFileType DetectStreamFileType(TStream& stream) {
    unsigned char buf[64] = {};
    if (!ReadHead(stream, buf, sizeof buf)) return ftUnknown;
    if (buf[0] == 'P' && buf[1] == 'K') return ftPSWE;
    if (buf[0] == 0x0E && buf[1] == 'P') return ftPSW;
    // The signatures are ASCII, so the Windows-1252 reading of the bytes
    // contains them exactly where the bytes do.
    const std::string_view head(reinterpret_cast<const char*>(buf), sizeof buf);
    if (head.find("<passwordfile") != std::string_view::npos) return ftPSWD;
    if (head.find("<PASSWORDFILE") != std::string_view::npos) return ftPSWX;
    return ftUnknown;
}

TFileType DetectFileType(const std::string& fileName) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyNone);
    return DetectStreamFileType(fs);
}

int DetectImageFormat(TStream& stream) {
    unsigned char b[8] = {};
    const bool ok = ReadHead(stream, b, sizeof b);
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
