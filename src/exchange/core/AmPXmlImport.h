// The XML export of Alle meine Passworte: records of DATA elements, each an
// entry in the folder its "Kategorie" names.
#pragma once

#include <libxml/tree.h>

#include <string_view>

namespace nv {

class TInfo2Items;

// Appends the records to list. An expiry date is read in dateFormat when
// given, else in the orders the program writes; one that reads in none is
// left unset. Raises EInvalidFileFormat for another document element.
void ReadAmPDocument(const xmlDoc& doc, TInfo2Items& list, std::string_view dateFormat);

}  // namespace nv
