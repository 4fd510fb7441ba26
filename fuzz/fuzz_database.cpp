// Reads arbitrary bytes as a database document (the unencrypted form parses
// all the way; encrypted blocks fail at decryption) and as a header to peek
// at. A document that loads is written and read again until the writing no
// longer changes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/format/CurFile.h"
#include "database/model/PassFile.h"

namespace {

const nv::TKey256 kKey = {1, 2, 3};

bool Load(std::string_view bytes, nv::TPassFile& db) {
    nv::TMemoryStream stream(bytes);
    try {
        db.LoadFromStream(stream, kKey);
        return true;
    } catch (const nv::Exception&) {
        return false;
    }
}

std::string Save(nv::TPassFile& db) {
    nv::TMemoryStream out;
    db.SaveToStream(out, false, kKey);
    return out.DataString();
}

}  // namespace

// A fixed clock: every write of the same database is the same text.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nv::SetNowOverride(1714979289123);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    nv::TCurFile file;
    nv::TMemoryStream peek(bytes);
    try {
        file.GetInfoFromStream(peek);
    } catch (const nv::Exception&) {
    }
    if (peek.Position() != 0) __builtin_trap();

    nv::TPassFile db;
    if (!Load(bytes, db)) return 0;
    (void)db.PasswordsCount();
    // One more round settles what the format does not keep (an emptied list
    // of excluded characters comes back as the initial one); after that,
    // writing and reading must change nothing.
    std::string text = Save(db);
    for (int round = 0; round < 2; ++round) {
        nv::TPassFile again;
        if (!Load(text, again)) __builtin_trap();
        const std::string next = Save(again);
        if (round == 1 && next != text) __builtin_trap();
        text = next;
    }
    return 0;
}
