// Sources whose readers are not built yet: the vendor converters, the mapped and fixed-layout CSV and the XML readers.
// Each function leaves this file when its reader comes.
#include "exchange/core/ImportSources.h"

namespace nv {

TImportResult ImportPasswordSafeXml(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Password Safe XML");
}

TImportResult ImportStickyPassword(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Sticky Password XML");
}

TImportResult ImportPasswordAgent(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Password Agent XML");
}

TImportResult ImportSafeInCloud(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("SafeInCloud XML");
}

}  // namespace nv
