// Reads arbitrary bytes as each of the XML sources that build their entries
// themselves (Kaspersky, KeePass, Alle meine Passworte) and as 1Password
// text. Whatever the bytes, an import hands back a tree it can count, and a
// failed one keeps its message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DateTime.h"
#include "exchange/core/Import.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TImportOptions options;
    options.Clock = [] { return 45000.5; };
    for (TImportSource source : {TImportSource::Kaspersky, TImportSource::KeePassXml, TImportSource::AlleMeinePassworte,
                                 TImportSource::OnePassword}) {
        const TImportResult result = ImportFrom(source, bytes, options);
        if (!result.Entries) std::abort();
        if (!result.Ok && result.Message.empty()) std::abort();
        (void)result.EntryCount();
    }
    return 0;
}
