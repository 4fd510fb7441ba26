// Which database format a file holds, and which image format a picture's
// data has, told by the first bytes alone (never by the extension).
#pragma once

#include <string>

namespace nv {

class TStream;

enum TFileType {
    ftPSWD = 0,  // current XML format
    ftPSW = 1,   // older binary formats
    ftPSWX = 2,  // older XML form
    ftPSWE = 3,  // zip container
    ftUnknown = 4,
};

// The type of the stream's first 64 bytes; the stream is left at position 0.
// Any stream error gives ftUnknown.
TFileType DetectStreamFileType(TStream& stream);
// Opens the file for reading, shared with everyone; an open error reaches the caller.
TFileType DetectFileType(const std::string& fileName);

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
