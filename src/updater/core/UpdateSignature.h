// Detached Ed25519 signatures of the update information and the setups: the
// signature of a file at an address lies at that address with ".sig"
// appended, as the 64 raw bytes. The public key is the built-in "UpdateKey".
#pragma once

#include <string>
#include <string_view>

#include "database/crypto/Cipher.h"

namespace nv {

inline constexpr size_t kUpdateSignatureSize = 64;

// The address of a file's signature.
std::string SignatureURL(const std::string& url);

// True when the signature is the key's Ed25519 signature of the data.
bool VerifyUpdateSignature(std::string_view data, std::string_view signature, const TKey256& publicKey);
// The same for a file's whole content (mapped, not copied). False when the
// file cannot be read.
bool VerifyUpdateFileSignature(const std::string& path, std::string_view signature, const TKey256& publicKey);

}  // namespace nv
