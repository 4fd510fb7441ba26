// The XML export of KeePass 2 (and of the programs that write its format):
// the group tree with its entries; remote-desktop and TeamViewer command
// lines become entries of those types.
#pragma once

#include <libxml/tree.h>

namespace nv {

class TInfo2Items;

// Appends the groups and entries below Root to list, times in local time.
// Raises EInvalidFileFormat without the Root element; on an error the items
// appended so far stay.
void ReadKeePassDocument(const xmlDoc& doc, TInfo2Items& list);

}  // namespace nv
