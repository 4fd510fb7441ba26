// Reads arbitrary bytes as an older binary database file (first byte even)
// or as the database object's component stream inside one (first byte odd).
// A database object that reads must write a stream that, once read and
// written again, stays the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/format/LegacyPassFile.h"
#include "database/model/PassFile.h"

namespace {

// The key the whole-file seeds were written with.
nv::TKey256 FuzzKey() {
    nv::TKey256 key;
    key.fill(0x5A);
    return key;
}

std::string Write(nv::TPassFile& db) {
    nv::TMemoryStream out;
    nv::WritePassFileComponent(out, db);
    return out.DataString();
}

std::string ReadAndWrite(const std::string& bytes) {
    nv::TPassFile db;
    nv::TMemoryStream in(bytes);
    nv::ReadPassFileComponent(in, db);
    return Write(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nv;
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        TMemoryStream in(bytes);
        int version;
        std::string hint, comment;
        (void)ReadLegacyStreamInfo(in, version, hint, comment);
        try {
            LoadLegacyPassFile(in, FuzzKey());
        } catch (const Exception&) {
        }
        return 0;
    }
    std::string first;
    try {
        first = ReadAndWrite(std::string(bytes));
    } catch (const Exception&) {
        return 0;  // damaged, or deeper than the writer nests objects
    }
    // Reading puts properties in declaration order, after which the setters
    // that look at other values (change dates, entry types) have settled.
    std::string second, third;
    try {
        second = ReadAndWrite(first);
        third = ReadAndWrite(second);
    } catch (const Exception&) {
        std::abort();  // what the writer wrote must read
    }
    if (second != third) std::abort();
    return 0;
}
