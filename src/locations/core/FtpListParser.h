// The folder listings of FTP (LIST in the Unix and the DOS form, MLSD) and
// SFTP (the Unix form) turned into folder entries.
#pragma once

#include <string_view>

#include "locations/core/TransferTypes.h"

namespace nv {

// One line; false for lines that name no entry ("total 12", blank, ".", "..").
// now: the local time that places a Unix date without a year in the last twelve months.
bool ParseFtpListLine(std::string_view line, TDateTime now, TRemoteItem& item);
// Every entry of a listing text (CR LF or LF lines), in order.
TRemoteItems ParseFtpListing(std::string_view text, TDateTime now);

}  // namespace nv
