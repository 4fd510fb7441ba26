/*
 * Derives file keys from passwords, and turns password text into Base64 ciphertext and back.
 * WhollyInAnsi steers both key functions, which must change together: the key that encrypts has to
 * be among those tried for decrypting.
 */
#include "filetools/core/FileKeys.h"

#include "base/CodePage.h"
#include "base/SecureMemory.h"
#include "base/Utf8.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/KeyDerivation.h"
#include "filetools/core/BlockStream.h"

namespace nv {

bool WhollyInAnsi(std::string_view text) {
    std::string ansi = Utf8ToAnsi(text);
    std::string back = AnsiToUtf8(ansi);
    // A character without a byte of its own comes back changed, so the round trip no longer equals
    // the input.
    const bool same = back == text;
    SecureZero(ansi);
    SecureZero(back);
    return same;
}

TKey256 FileEncryptionKey(std::string_view password) {
    TKey256 key{};
    if (WhollyInAnsi(password))
        LMDHashString(key.data(), key.size(), password);
    else
        LMDHash(key.data(), key.size(), password.data(), password.size());
    return key;
}

std::vector<TKey256> FileDecryptionKeys(std::string_view password) {
    std::vector<TKey256> keys(1);
    LMDHashString(keys[0].data(), 32, password);
    // For such a password the second key is the one FileEncryptionKey makes; for others the first
    // already is.
    if (!WhollyInAnsi(password)) {
        keys.emplace_back();
        LMDHash(keys[1].data(), 32, password.data(), password.size());
    }
    return keys;
}

std::string EncryptPasswordText(std::string_view text) {
    try {
        TKey128 key = BuiltinStringKey();
        std::string stored = BlockStreamEncrypt(text, key.data(), key.size());
        ClearKey(key);
        std::string result = Base64Encode(stored);
        return result;
    } catch (...) {
        return {};
    }
}

std::string DecryptPasswordText(std::string_view text) {
    try {
        if (text.empty()) return {};
        std::string stored = Base64Decode(text);
        TKey128 key = BuiltinStringKey();
        std::string plain;
        // Clears the key on failure too, before the outer handler turns the exception into an
        // empty result.
        try {
            plain = BlockStreamDecrypt(stored, key.data(), key.size());
        } catch (...) {
            ClearKey(key);
            throw;
        }
        ClearKey(key);
        // Checked before the conversion, since ANSI decoding would garble text that is already
        // UTF-8.
        if (plain.empty() || IsValidUtf8(plain)) return plain;
        std::string utf8 = AnsiToUtf8(plain);
        SecureZero(plain);
        return utf8;
    } catch (...) {
        return {};
    }
}

}  // namespace nv
