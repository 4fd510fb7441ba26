// TAN list files of the entry editor's TAN page: comma-separated lines, one
// TAN a line of plain text, and a small XML document. The file dialog's
// filter, never the name or content, decides the layout. Files are written
// as UTF-8 with fixed date and number formats; reading also accepts files of
// older versions in Windows-1252 and files that start with a byte-order mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

class TTANItem;
class TTANItems;

// The filters of the save and open dialogs, in their order.
enum TTanFileKind : int { tfkCSV = 1, tfkText = 2, tfkXML = 3, tfkAll = 4 };

// An import that stops: Code is kTanListTooLong or kTanLineTooLong, or 0
// for a broken XML document (the message then says why).
class ETanImportError : public Exception {
public:
    ETanImportError(int code, std::string message) : Exception(std::move(message)), Code(code) {}
    int Code;
};
constexpr int kTanListTooLong = 40;  // more than kMaxTanFileLines lines
constexpr int kTanLineTooLong = 41;  // a text line over kMaxTanLineLength characters
constexpr int kMaxTanFileLines = 1000;
constexpr int kMaxTanLineLength = 100;

// The whole file for the TANs in the given order; lines end in CR LF.
std::string TanListToFile(const std::vector<const TTANItem*>& tans, TTanFileKind kind);

// One CSV field list of a line by the reading rule: quoted fields end at
// their closing quote, bare ones at a comma, blank or control character.
std::vector<std::string> SplitTanCsvLine(std::string_view line);

// The file's bytes as UTF-8 text: a UTF-8 or UTF-16 byte-order mark is
// honoured, valid UTF-8 kept, anything else read as Windows-1252.
std::string DecodeTanFileText(std::string_view bytes);

// Appends the TANs of the file to the list and returns the added ones in
// file order. Values the list already holds (case ignored) are skipped.
// Raises ETanImportError; TANs added before the error stay.
std::vector<TTANItem*> ImportTanList(std::string_view bytes, TTanFileKind kind, TTANItems& tans);

}  // namespace nv
