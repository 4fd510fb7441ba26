/*
 * Turns a string list into an encrypted file and back. Saving joins the lines, converts them to
 * ANSI and encrypts them under a built-in key; loading decrypts and chooses the decoding by the
 * byte order mark, with ANSI as the fallback. Both catch every exception and log it, so a caller
 * cannot tell a failure from the result.
 */
#include "database/format/EncryptedLists.h"

#include "base/CodePage.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "base/StringList.h"
#include "base/Utf8.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"

namespace nv {

void SaveStringsEncrypted(const TStringList& list, const std::string& fileName) {
    try {
        TAtomicFileWriter writer(fileName);
        // An empty list skips the cipher but still commits, which leaves a file of zero bytes that
        // the loader accepts.
        if (!list.Empty()) {
            std::string text = list.Text();
            std::string ansi = Utf8ToAnsi(text);
            TMemoryStream plain(ansi);
            WipeString(ansi);
            WipeString(text);
            const TKey128& key = BuiltinStringKey();
            AESCryptStreamECB(plain, writer.Stream(), key.data(), key.size(), true);
        }
        writer.Commit();
    } catch (...) {
        LogCurrentException(lcFormat, "list " + fileName + " not saved");
    }
}

void LoadStringsEncrypted(TStringList& list, const std::string& fileName) {
    // Cleared first, so each early return leaves an empty list.
    list.Clear();
    try {
        if (!FileExists(fileName)) return;
        TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
        if (file.Size() == 0) return;
        TMemoryStream plain;
        const TKey128& key = BuiltinStringKey();
        AESCryptStreamECB(file, plain, key.data(), key.size(), false);
        std::string_view bytes = plain.View();
        std::string text;
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            text = std::string(bytes.substr(3));
        } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
            const bool little = bytes[0] == '\xFF';
            std::u16string units;
            // An odd last byte is dropped. In little-endian order 41 00 gives "A".
            for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
                const auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
                units += static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b);
            }
            text = Utf16ToUtf8(units);
        } else {
            text = AnsiToUtf8(bytes);
        }
        list.SetText(text);
        WipeString(text);
    } catch (...) {
        LogCurrentException(lcFormat, "list " + fileName + " not read");
        list.Clear();
    }
}

}  // namespace nv
