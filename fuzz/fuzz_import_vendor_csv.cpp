// Reads arbitrary bytes as each CSV source of a vendor or a fixed layout,
// and through a column mapping. Every record read gives one entry.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DateTime.h"
#include "exchange/core/Import.h"
#include "exchange/core/MappedCSVImport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TImportOptions options;
    AutoAssignColumns(options.Csv, kCsvTargetCount);
    options.Csv.FirstLineHasNames = size % 2 == 0;
    for (TImportSource source :
         {TImportSource::Csv, TImportSource::LastPass, TImportSource::AnyPassword, TImportSource::RoboForm,
          TImportSource::MSecure, TImportSource::Keeper, TImportSource::Dashlane, TImportSource::SplashID,
          TImportSource::Custom1, TImportSource::MatesoCsv, TImportSource::Custom2}) {
        const TImportResult result = ImportFrom(source, bytes, options);
        if (result.Ok && result.Read != result.EntryCount()) std::abort();
    }
    return 0;
}
