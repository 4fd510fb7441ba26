// Which database format a file holds, told by its content alone (never by
// the extension).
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
// Any stream error there gives ftUnknown. A lower-case "<passwordfile" there
// is the current format unless its header is followed by a "passwords"
// element: the export form the program saves as ftPSWX, which is read on as
// far as the end of the header to tell.
TFileType DetectStreamFileType(TStream& stream);
// Opens the file for reading, shared with everyone; an open error reaches the caller.
TFileType DetectFileType(const std::string& fileName);

}  // namespace nv
