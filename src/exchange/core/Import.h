// Import from other programs: each source is one function from the file's
// bytes to entries. The foreign formats are turned into the intermediate
// document (NorvaneXML.h), held in memory, which the database's XML reader
// then loads. Nothing here raises: failures come back in the result.
#pragma once

#include <string_view>

#include "exchange/core/ImportOptions.h"
#include "exchange/core/ImportResult.h"
#include "exchange/core/ImportSource.h"

namespace nv {

class INorvaneXML;

// Reads the bytes of a file of the source's format.
[[nodiscard]] TImportResult ImportFrom(TImportSource source, std::string_view bytes, const TImportOptions& options);

// Loads an intermediate document (or a plain database XML export) through
// the database's XML reader: the entries of the document's first group.
[[nodiscard]] TImportResult LoadIntermediateDocument(std::string_view bytes, const TImportOptions& options);
// The same for a document still being built.
[[nodiscard]] TImportResult LoadIntermediateDocument(const INorvaneXML& document, const TImportOptions& options);

}  // namespace nv
