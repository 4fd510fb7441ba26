// The vendor XML exports, each through its reader.
#include "exchange/core/ImportSources.h"
#include "exchange/core/PasswordAgentXMLReader.h"
#include "exchange/core/PasswordSafeXMLReader.h"
#include "exchange/core/SafeInCloudXMLReader.h"
#include "exchange/core/StickyPasswordXMLReader.h"

namespace nv {

// The reader is local because it serves one conversion; the options reach the date formats and the
// loading step.
TImportResult ImportPasswordAgent(std::string_view bytes, const TImportOptions& options) {
    TPasswordAgentXMLReader reader;
    return ImportWithXMLReader(reader, bytes, options);
}

// Built without options, like the Password Agent reader; they are used once the records have been
// read.
TImportResult ImportPasswordSafeXml(std::string_view bytes, const TImportOptions& options) {
    TPasswordSafeXMLReader reader;
    return ImportWithXMLReader(reader, bytes, options);
}

// This reader takes the options itself, in addition to the import that follows it.
TImportResult ImportSafeInCloud(std::string_view bytes, const TImportOptions& options) {
    TSafeInCloudXMLReader reader(options);
    return ImportWithXMLReader(reader, bytes, options);
}

// The reader keeps its own copy of the options for reading dates.
TImportResult ImportStickyPassword(std::string_view bytes, const TImportOptions& options) {
    TStickyPasswordXMLReader reader(options);
    return ImportWithXMLReader(reader, bytes, options);
}

}  // namespace nv
