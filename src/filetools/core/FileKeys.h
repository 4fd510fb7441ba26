// The keys of the outside files and the password text that crosses to the
// main program.
//
// A file key is the 32-byte LMD digest of the trimmed password. Passwords
// wholly in Windows-1252 are digested in that code page, as files made
// elsewhere were; a password with characters outside it would collapse them
// to "?" (so different passwords would share a key), and is digested as
// UTF-8 instead. Decrypting tries the code-page key first and the UTF-8 key
// second, so files made before with such a password still open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/crypto/Cipher.h"

namespace nv {

// The key that encrypts with this password.
TKey256 FileEncryptionKey(std::string_view password);
// The keys to try when decrypting, in order (one or two).
std::vector<TKey256> FileDecryptionKeys(std::string_view password);
// True when every character of the text has a Windows-1252 byte of its own.
bool WhollyInAnsi(std::string_view text);

// The password as it crosses the automation interface: its UTF-8 bytes, the
// block stream under the built-in 16-byte transport key, Base64. The empty
// text gives one final block (24 characters). Any failure gives "".
std::string EncryptPasswordText(std::string_view text);
// The reverse; bytes that are no valid UTF-8 are read as Windows-1252.
// Any failure gives "".
std::string DecryptPasswordText(std::string_view text);

}  // namespace nv
