// The frame of the importers that walk a foreign XML document themselves:
// the safe load, the reader's run and the result.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "exchange/core/ImportResult.h"

namespace nv {

class TForeignXmlDocument;
class TForeignXmlStream;
class TInfo2Items;

using TForeignXmlReader = std::function<void(const TForeignXmlDocument& document, TInfo2Items& entries)>;

// Loads the bytes and runs the reader on the document. A document that does
// not load, or a reader that raises, fails the result with the message (and
// the line of a load error); the entries read before stay. Never raises.
[[nodiscard]] TImportResult ImportForeignXml(std::string_view bytes, const TForeignXmlReader& read);

// The same for a reader that streams: made on the result's list, it reads
// the bytes; a document that does not load keeps none of its entries.
using TForeignXmlStreamReader = std::function<std::unique_ptr<TForeignXmlStream>(TInfo2Items& entries)>;
[[nodiscard]] TImportResult ImportForeignXmlStream(std::string_view bytes, const TForeignXmlStreamReader& make);

}  // namespace nv
