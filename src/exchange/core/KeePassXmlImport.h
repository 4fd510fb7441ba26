// The XML export of KeePass 2 (and of the programs that write its format):
// the group tree with its entries; remote-desktop and TeamViewer command
// lines become entries of those types. Read as a stream: the export of a
// large database is never held as a tree.
#pragma once

#include <memory>

namespace nv {

class TForeignXmlStream;
class TInfo2Items;

// The reader that appends the groups and entries below Root to list, times
// in local time. Its Parse raises EInvalidFileFormat without the Root
// element; on an error the items appended so far stay.
std::unique_ptr<TForeignXmlStream> MakeKeePassXmlReader(TInfo2Items& list);

}  // namespace nv
