// The list of outside files that the main program (and the file-manager
// menus) hand to the file tools: line 1 the folder, then one name a line.
// The list's lines become paths, and the erase mode wipes whole folders, so:
// the list file must be private (a regular file of this user that nobody else
// may read or write), a line holding "/" or "\" or naming "." or ".." is
// refused, every path must lie below the folder after canonicalisation, and
// neither the lookup nor the folder walk follows a link; only regular files
// are taken.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

// One byte, as the program block sets it.
enum TProcessMode : uint8_t { pmNone = 0, pmEncrypt = 2, pmDecrypt = 3, pmErase = 4 };

// The list's first line names no folder.
class EWrongDir : public Exception {
public:
    EWrongDir()
        : Exception("Invalid input file format. Please refer the program help for input parameters description.") {}
};
// The list file is missing, or is not private.
class EListFileRefused : public Exception {
public:
    using Exception::Exception;
};

// The lines of a list file's bytes: a byte-order mark selects UTF-8 or
// UTF-16; otherwise valid UTF-8 is kept and anything else read as
// Windows-1252. Lines end with CR LF or LF; the text is UTF-8.
std::vector<std::string> DecodeListText(std::string_view bytes);
// Reads a list file: raises EListFileRefused (with the reason in the detail)
// when it is a link, no regular file, not this user's, or open to others;
// the system's errors otherwise.
std::vector<std::string> ReadListFile(const std::string& path);

struct TExternalFiles {
    std::string FRoot;                  // with its trailing "/"
    std::string FZipName;               // base name of a single output file
    std::vector<std::string> FFileList; // full paths, list order
    std::vector<std::string> FDirList;  // folders met, trailing "/", parents first
    std::vector<std::string> Refused;   // lines refused by the rules above
    int64_t ProgressMax = 1;
};

// In decrypt mode only names ending ".pwde" or ".pwdz" (any case).
bool IsAcceptedFile(const std::string& name, TProcessMode mode);
// Fills the lists from the lines; raises EWrongDir when line 1 is no folder.
TExternalFiles LoadFileList(const std::vector<std::string>& lines, TProcessMode mode);
// Whether the single-output box is offered for these lines.
bool SingleFileOffered(const std::vector<std::string>& lines);

}  // namespace nv
