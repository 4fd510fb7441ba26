// Which database format a file holds, told by the first bytes alone (never
// by the extension).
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

}  // namespace nv
