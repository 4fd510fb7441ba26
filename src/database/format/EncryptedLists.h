// Small string lists kept as encrypted text files: the favourites of a
// server database (".fav") and the sites to ignore of earlier versions
// (".igns"). The file is the list's text (each line followed by CR LF) in
// Windows-1252, encrypted with AES-128 in the ECB stream framing under the
// built-in string key; an empty list is an empty file. Neither routine
// reports errors.
#pragma once

#include <string>

namespace nv {

class TStringList;

// Written to a temporary file beside the target and renamed over it; a list
// that cannot be written is lost and the old file stays.
void SaveStringsEncrypted(const TStringList& list, const std::string& fileName);
// A missing, empty or unreadable file gives an empty list.
void LoadStringsEncrypted(TStringList& list, const std::string& fileName);

}  // namespace nv
