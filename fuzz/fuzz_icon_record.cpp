// Icon records from the server and the older component streams: any input
// either reads or raises one of the system's exceptions, never faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "database/model/IconItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    nv::TIconItem icon;
    try {
        nv::TMemoryStream xml(bytes);
        icon.LoadFromStream(xml);
        icon.UpdateCRC();
    } catch (const nv::Exception&) {
    }
    try {
        nv::TMemoryStream prop(bytes);
        icon.ReadData(prop, true);
        icon.ReadData(prop, false);
        nv::TMemoryStream out;
        icon.SaveToStream(out, true);
        icon.SaveToStream(out);
    } catch (const nv::Exception&) {
    }
    return 0;
}
