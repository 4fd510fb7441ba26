// Reads arbitrary bytes as an XML export into a database. What reads must
// write an export that reads back into a database writing the same export.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DateTime.h"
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

std::string Export(nv::TPassFile& db) {
    return nv::ExportPassFileToXMLText(db, db.Passwords, "fuzz.xml", nv::ZeroKey(), true);
}

}  // namespace

// A fixed clock: every export of the same database is the same text.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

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
