// Protected texts (Base64 of AES in the ECB framing under the built-in or an
// entry's own 16-byte key) and the small text routines of the formats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/SecureMemory.h"
#include "base/XmlEscape.h"
#include "database/crypto/Cipher.h"

namespace nv {

// Raises the errors of the cipher and Base64 routines and EEncodingError.
// Short texts under a 16-byte key are decrypted in a wiped buffer with a
// reused cipher context; everything else, and every failure, takes the
// streamed form.
std::string CryptString(std::string_view text, const uint8_t* key, size_t keyLen, bool encrypt);
// The same through memory streams, for any length and key.
std::string CryptStringStreamed(std::string_view text, const uint8_t* key, size_t keyLen, bool encrypt);
// Never raise: any failure gives the empty text.
std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view text);
// DecryptString into a buffer that keeps its capacity from call to call.
void DecryptStringInto(std::string_view text, TSecureString& out);
// key may be null (the built-in key); failures fall back to the built-in key.
std::string EncryptStringWithKey(std::string_view text, const TKey128* key);
std::string DecryptStringWithKey(std::string_view text, const TKey128* key);
// Decrypts under the key (null: the built-in key) and tells a wrong key
// reliably: besides the strict UTF-8 reading, the final block's padding must
// be intact (zero bytes after the data up to byte 14, a length of at most 15
// in byte 15) and the cipher text whole blocks. The empty text gives true
// and an empty result. Never raises; out is left empty on failure.
bool TryDecryptStringWithKey(std::string_view text, const TKey128* key, std::string& out);

// A GUID in upper-case text form without braces, 36 characters.
std::string NewFingerPrint();

// & < > ' " as entities; characters up to 32 at either end as character
// references, so that the parser, which trims, reads the text back whole.
std::string EscapeXML(std::string_view text);
std::string EscapeBackslashes(std::string_view text);

// Fixed-position "dd.mm.yyyy hh:nn:ss" and "dd.mm.yyyy"; never raise.
TDateTime ParseDateTimeText(std::string_view text, TDateTime def);
TDateTime ParseDateText(std::string_view text, TDateTime def);

// The name, or the first "%s (%d)" form (n = 2, 3, ...) not among the names, ignoring ASCII case.
std::string MakeUniqueName(const std::vector<std::string>& names, std::string_view name);

std::string NormalizeURL(std::string_view url);
std::string StripURLForCompare(std::string_view url);
std::string ExtractURLHost(std::string_view url);
bool SameURL(std::string_view a, std::string_view b);

// What placeholder expansion reads of an entry.
class IPlaceholderSource {
public:
    virtual ~IPlaceholderSource() = default;
    virtual std::string PlaceholderUserName() const = 0;
    virtual std::string PlaceholderPassword() const = 0;
    virtual std::string PlaceholderURL() const = 0;
    virtual int PlaceholderFieldCount() const = 0;
    virtual std::string PlaceholderFieldName(int index) const = 0;
    virtual std::string PlaceholderFieldValue(int index) const = 0;
};

std::string ExpandPlaceholders(std::string_view text, const IPlaceholderSource& entry);
std::string ExpandItemURL(const IPlaceholderSource& entry);

}  // namespace nv
