#include "database/format/FileType.h"

#include <string_view>

#include "base/Stream.h"

namespace nv {

TFileType DetectStreamFileType(TStream& stream) {
    unsigned char buf[64] = {};
    if (!ReadStreamHead(stream, buf, sizeof buf)) return ftUnknown;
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


}  // namespace nv
