// The vendor converters: a foreign export turned into the intermediate
// document and loaded from it. The CSV ones are reader settings and a step
// per record; the XML ones hand the bytes to their reader.
#pragma once

#include <string>
#include <string_view>

#include "exchange/core/CommonCSVReader.h"
#include "exchange/core/ImportOptions.h"
#include "exchange/core/ImportResult.h"

namespace nv {

// A CSV conversion with the source's settings. importSource names the root
// group ("Imported from <importSource>").
[[nodiscard]] TImportResult ConvertFromCSV(std::string_view bytes, const TImportOptions& options,
                                           std::string importSource, TCSVConverterExtendedSubProc processLine,
                                           bool hasHeader, std::string_view lineBreak, bool strictDelimiter);
[[nodiscard]] TImportResult ConvertFromCSV(std::string_view bytes, const TImportOptions& options,
                                           std::string importSource, TCSVConverterSubProc processLine, bool hasHeader,
                                           std::string_view lineBreak, bool strictDelimiter);

}  // namespace nv
