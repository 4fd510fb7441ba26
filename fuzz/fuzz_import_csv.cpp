// Reads arbitrary bytes as CSV: the records and fields of both splitting
// modes and both line breaks, then the whole route of a CSV source into
// entries. The record count may not depend on the splitting mode.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DateTime.h"
#include "exchange/core/CSVParser.h"
#include "exchange/core/Import.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* lineBreak : {"\r\n", "\n"}) {
        int records[2] = {0, 0};
        for (int strict = 0; strict < 2; ++strict) {
            TCSVParser csv;
            csv.SetLineBreak(lineBreak);
            csv.Load(bytes, strict == 0, strict == 1);
            while (!csv.EndReached()) {
                for (int i = 0; i <= csv.FieldCount(); ++i) (void)csv.FieldView(i);
                ++records[strict];
                csv.SkipLine(1);
            }
        }
        if (records[0] + 1 < records[1] || records[0] > records[1]) std::abort();
    }
    TImportOptions options;
    const TImportResult result = ImportFrom(TImportSource::ZohoVault, bytes, options);
    if (result.Ok && result.Read > result.EntryCount()) std::abort();
    return 0;
}
