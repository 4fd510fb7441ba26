// Reads arbitrary bytes as a Password Safe XML export, the whole way into
// entries. A conversion that succeeds must give a document the database's
// reader loads; a failed one imports nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/DateTime.h"
#include "exchange/core/Import.h"
#include "exchange/core/PasswordSafeXMLReader.h"
#include "exchange/core/NorvaneXML.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TImportOptions options;
    TPasswordSafeXMLReader reader;
    TNorvaneXML document(options.DateFormats);
    if (ConvertWithXMLReader(reader, bytes, document).Ok) {
        if (!LoadIntermediateDocument(document, options).Ok) std::abort();
    }
    return 0;
}
