// The XML export of Alle meine Passworte: records of DATA elements, each an
// entry in the folder its "Kategorie" names.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace nv {

class TInfo2Items;

// Appends the records to list, one entry each. An expiry date is read as
// dd.mm.yyyy, else in one of dateFormats; one that reads in none is left
// unset. Raises EInvalidFileFormat for another document element.
void ReadAmPDocument(const xmlDoc& doc, TInfo2Items& list, const std::vector<std::string>& dateFormats);

}  // namespace nv
