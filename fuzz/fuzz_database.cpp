// Reads arbitrary bytes as a database document (the unencrypted form parses
// all the way; encrypted blocks fail at decryption), as the inner document
// of an encrypted, compressed file, and as a header to peek at. A document
// that loads is written and read again until the writing no longer changes,
// and written encrypted it must read back the same.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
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

std::string Save(nv::TPassFile& db, bool encrypt = false) {
    nv::TMemoryStream out;
    db.SaveToStream(out, encrypt, kKey);
    return out.DataString();
}

// The bytes as the inner document of an encrypted, compressed file.
std::string Encrypted(std::string_view inner) {
    // zlib directly: the library's stream routine is slow under the fuzzer's instrumentation.
    std::string z(compressBound(static_cast<uLong>(inner.size())), '\0');
    uLongf zSize = static_cast<uLongf>(z.size());
    compress2(reinterpret_cast<Bytef*>(z.data()), &zSize, reinterpret_cast<const Bytef*>(inner.data()),
              static_cast<uLong>(inner.size()), 1);
    z.resize(zSize);
    nv::TMemoryStream packed(z), cipher, base64;
    nv::AESCryptStreamCBC(packed, cipher, kKey.data(), kKey.size(), true);
    cipher.SetPosition(0);
    nv::Base64EncodeStream(cipher, base64);
    return "<?xml version=\"1.0\"?><passwordfile><header><encrypted>1</encrypted><compressed>1</compressed>"
           "<enctype>1</enctype></header><data>" +
           base64.DataString() + "</data></passwordfile>";
}

// Written and read again until the writing no longer changes.
void CheckSettles(nv::TPassFile& db) {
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
    // The reader of encrypted files reads the writer's documents the same.
    nv::TPassFile viaEncrypted;
    if (!Load(Save(db, true), viaEncrypted)) __builtin_trap();
    nv::TPassFile plain;
    if (!Load(Save(db), plain)) __builtin_trap();
    if (Save(viaEncrypted) != Save(plain)) __builtin_trap();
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
    if (Load(bytes, db)) {
        (void)db.PasswordsCount();
        CheckSettles(db);
    }
    nv::TPassFile inner;
    if (Load(Encrypted(bytes), inner)) CheckSettles(inner);
    return 0;
}
