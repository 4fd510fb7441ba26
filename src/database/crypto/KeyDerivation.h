// Key derivation: the LMD digest and PBKDF2-HMAC-SHA1, and the dispatch that
// turns a master password (and key-file key) into the database key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/crypto/Cipher.h"

namespace nv {

enum TKDFType : int { kdfLMD = 0, kdfPBKDF2 = 1 };

// First min(n, 256) bytes of the LMD digest.
void LMDHash(uint8_t* out, size_t n, const void* data, size_t len);
// LMD of the text's Windows-1252 bytes.
void LMDHashString(uint8_t* out, size_t n, std::string_view text);

// An iteration count of 0 means 4096; a negative count behaves as 1.
void PBKDF2HMACSHA1(uint8_t* out, size_t n, const void* password, size_t passwordLen, const void* salt, size_t saltLen,
                    int iterations);
void PBKDF2String(uint8_t* out, size_t n, std::string_view password, std::string_view salt, int iterations);

// keyFileKey may be null. Raises Exception "Unknown KDF type.".
void DeriveKey(TKey256& key, std::string_view password, const TKey256* keyFileKey, int kdfType, std::string_view salt,
               int iterations);

}  // namespace nv
