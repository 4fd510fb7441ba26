// Builds an intermediate document from arbitrary bytes (each byte picks an
// operation, the bytes after it give its texts and dates) and loads it into
// entries: whatever the writer writes must load, with one entry per entry
// written.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/DateTime.h"
#include "exchange/core/Import.h"
#include "exchange/core/NorvaneXML.h"

namespace {

// A cursor over the fuzzer's bytes, which it doesn't own. Reading past the end yields zeros
// instead of failing, so an operation cut short by the end of the input still gets all its
// arguments.
struct TInput {
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;

    bool More() const { return Pos < Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    // The length byte is reduced to 0 to 23: a byte of 27 takes the next three bytes. The bytes go
    // in unfiltered, and the text ends early when the input does.
    std::string Text() {
        const size_t n = Byte() % 24;
        std::string s;
        for (size_t i = 0; i < n && More(); ++i) s.push_back(static_cast<char>(Byte()));
        return s;
    }
    // Four bytes, highest first, form a signed count of 1/256 days: 00 AF C8 80 gives 45000.5.
    // Shifting is done unsigned to avoid signed overflow.
    nv::TDateTime Date() {
        int32_t v = 0;
        for (int i = 0; i < 4; ++i) v = static_cast<int32_t>((static_cast<uint32_t>(v) << 8) | Byte());
        return static_cast<double>(v) / 256.0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    TInput in{data, size};
    TNorvaneXML xml;
    // C++ leaves the order in which arguments are evaluated open, so which bytes reach which
    // argument here and below depends on the compiler.
    xml.AddSubGroup(in.Text(), in.Text(), in.Text(), in.Date());
    // The newest entry, null until one is added. Adding or changing groups leaves it alone, so a
    // custom field can go to an entry written before the group changed.
    TXmlElement last = nullptr;
    int steps = 0;
    // Each step uses up at least its operation byte, and at most 199 steps run, which bounds the
    // document's size.
    while (in.More() && ++steps < 200) {
        switch (in.Byte() % 10) {
            case 0: last = xml.AddPassword(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Date(), in.Date(), in.Date(), in.Date()); break;
            case 1: last = xml.AddPassword(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text()); break;
            case 2: last = xml.AddCreditCard(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Date(), in.Date()); break;
            case 3: last = xml.AddIdentity(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Date(), in.Date(), in.Date(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text()); break;
            case 4: last = xml.AddInformation(in.Text(), in.Text(), in.Text(), in.Date(), in.Date()); break;
            case 5: last = xml.AddRemoteDesktopConnection(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Date()); break;
            case 6: last = xml.AddSoftwareLicense(in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Text(), in.Date(), in.Date(), in.Date(), in.Date(), in.Date(), in.Text(), in.Text(), in.Text()); break;
            case 7: xml.AddSubGroup(in.Text(), in.Text(), in.Text(), in.Date()); break;
            case 8:
                // The cast cannot overflow, since a date lies within about 8.4 million either way;
                // the fraction is dropped.
                if (last) xml.AddCustomField(last, in.Text(), in.Text(), static_cast<int32_t>(in.Date()));
                break;
            case 9:
                if (in.Byte() & 1)
                    xml.SetCurrentGroup(xml.RootGroupNode());
                else
                    xml.WriteCategories(in.Text());
                break;
        }
    }
    TImportOptions options;
    const TImportResult result = LoadIntermediateDocument(xml, options);
    // A failed load aborts before the counts are compared.
    if (!result.Ok || result.EntryCount() != xml.ItemCount()) std::abort();
    return 0;
}
