// The XML export of Kaspersky Password Manager: folders, web accounts with
// their logins, identities with their credit cards and bank accounts, and
// secure memos, nested again by the numeric IDs of the file.
#pragma once

#include <libxml/tree.h>

#include "base/DateTime.h"

namespace nv {

class TInfo2Items;

// Appends the document's folders and entries to list; identities and cards
// are stamped with now. Raises EInvalidFileFormat without the Database
// element; on an error the items appended so far stay, not nested.
void ReadKasperskyDocument(const xmlDoc& doc, TInfo2Items& list, TDateTime now);

}  // namespace nv
