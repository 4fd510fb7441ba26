// Reads arbitrary bytes as an XML export into a database. What reads must
// write an export that reads back into a database writing the same export.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/model/PassFile.h"
#include "database/format/XMLExport.h"

namespace {

// The key the encrypted seeds were written with.
nv::TKey256 FuzzKey() {
    nv::TKey256 key;
    key.fill(0x5A);
    return key;
}

// The export without its moment of writing.
std::string Export(nv::TPassFile& db) {
    std::string text = nv::ExportPassFileToXMLText(db, db.Passwords, "fuzz.xml", nv::ZeroKey(), true);
    const size_t at = text.find("<datetime ");
    if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    TPassFile db;
    try {
        TMemoryStream in(std::string_view(reinterpret_cast<const char*>(data), size));
        ImportPassFileFromXMLStream(&db, db.Passwords, in, FuzzKey());
    } catch (const Exception&) {
        return 0;
    }
    const std::string first = Export(db);
    TPassFile again;
    try {
        TMemoryStream in(first);
        ImportPassFileFromXMLStream(&again, again.Passwords, in, FuzzKey());
    } catch (const Exception&) {
        std::abort();  // what the writer wrote must read
    }
    if (Export(again) != first) std::abort();
    return 0;
}
