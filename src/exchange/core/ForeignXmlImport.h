// The frame of the importers that walk a foreign XML document themselves:
// the safe load, the reader's run and the result.
#pragma once

#include <functional>
#include <string_view>

#include "exchange/core/ImportResult.h"

namespace nv {

class TForeignXmlDocument;
class TInfo2Items;

using TForeignXmlReader = std::function<void(const TForeignXmlDocument& document, TInfo2Items& entries)>;

// Loads the bytes and runs the reader on the document. A document that does
// not load, or a reader that raises, fails the result with the message (and
// the line of a load error); the entries read before stay. Never raises.
[[nodiscard]] TImportResult ImportForeignXml(std::string_view bytes, const TForeignXmlReader& read);

}  // namespace nv
