/*
 * Keeps a secret as ciphertext under the built-in string key, encrypting on the way in and
 * decrypting on each read.
 */
#include "database/crypto/ProtectedText.h"

#include "base/Log.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

TProtectedText& TProtectedText::operator=(const TProtectedText& other) {
    // On self-assignment Clear would wipe the very value about to be copied.
    if (this != &other) {
        Clear();
        FValue = other.FValue;
    }
    return *this;
}

TProtectedText::~TProtectedText() {
    Clear();
}

std::string TProtectedText::Get() const {
    return DecryptString(FValue);
}

void TProtectedText::Set(std::string_view plain) {
    Clear();
    FValue = EncryptString(plain);
}

void TProtectedText::SetStored(std::string_view stored) {
    try {
        // This decryption only tests which form was read; its result is wiped, and an exception
        // means plain text.
        std::string plain = CryptString(stored, BuiltinStringKey().data(), 16, false);
        WipeString(plain);
        Clear();
        FValue = stored;
    } catch (...) {
        LogCurrentException(lcDatabase, "stored text is no ciphertext; kept as plain text", LogLevel::Debug);
        Set(stored);
    }
}

void TProtectedText::Clear() {
    WipeString(FValue);
    FValue.clear();
}

}  // namespace nv
