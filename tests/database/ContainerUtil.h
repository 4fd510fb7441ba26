// Helpers of the settings-container tests: container files made and opened
// with the cipher primitives alone, and a private temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "base/Stream.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/KeyDerivation.h"
#include "database/settings/SettingsContainer.h"

namespace nv::test {

// With Header false the other three fields have no effect: the file is then bare ECB cipher text
// under the built-in key. The default is a CBC file whose key is derived with PBKDF2.
struct TFileForm {
    bool Header = true;
    uint16_t EncType = 1;
    uint16_t KDFType = 1;
    uint32_t Iterations = 0;
};

// Any KDFType other than 1 yields the built-in key unchanged, whatever salt and iteration count
// the header holds.
inline TKey256 FileKey(const TEncryptHeader& h) {
    TKey256 key = BuiltinSettingsKey();
    if (h.KDFType == 1) {
        // The derivation fills key in place, so its input is read from a separate copy that stays
        // whole while the output is written.
        const TKey256 builtin = key;
        PBKDF2HMACSHA1(key.data(), key.size(), builtin.data(), builtin.size(), h.KDFSalt.data(), h.KDFSalt.size(),
                       static_cast<int>(h.Iterations));
    }
    return key;
}

// A container file holding the document in the given form; the salt is 32
// bytes of 0x5A.
inline std::string MakeContainerFile(std::string_view document, const TFileForm& form = {}) {
    TMemoryStream plain(document), out;
    if (!form.Header) {
        const TKey256 key = BuiltinSettingsKey();
        AESCryptStreamECB(plain, out, key.data(), key.size(), true);
        return out.DataString();
    }
    TEncryptHeader h;
    h.Signature = kEncryptHeaderSignature;
    h.EncType = form.EncType;
    h.KDFType = form.KDFType;
    h.KDFSalt.fill(0x5A);
    h.Iterations = form.Iterations;
    uint8_t raw[kEncryptHeaderSize];
    // The header goes out unencrypted in front of the cipher text, because OpenContainerFile needs
    // its salt and iteration count before it can have a key.
    h.Encode(raw);
    out.WriteBuffer(raw, sizeof raw);
    const TKey256 key = FileKey(h);
    if (form.EncType == 0)
        AESCryptStreamECB(plain, out, key.data(), key.size(), true);
    else
        AESCryptStreamCBC(plain, out, key.data(), key.size(), true);
    return out.DataString();
}

// The document inside a container file (with or without header).
inline std::string OpenContainerFile(std::string_view file) {
    TMemoryStream in(file), out;
    // A shorter file cannot hold a header, and decoding one would read past the end of the view.
    // Such a file, like one without the signature, is taken as headerless and decrypted from
    // position 0.
    if (file.size() >= kEncryptHeaderSize) {
        const auto h = TEncryptHeader::Decode(reinterpret_cast<const uint8_t*>(file.data()));
        if (h.Signature == kEncryptHeaderSignature) {
            in.SetPosition(kEncryptHeaderSize);
            const TKey256 key = FileKey(h);
            if (h.EncType == 0)
                AESCryptStreamECB(in, out, key.data(), key.size(), false);
            else
                AESCryptStreamCBC(in, out, key.data(), key.size(), false);
            return out.DataString();
        }
    }
    const TKey256 key = BuiltinSettingsKey();
    AESCryptStreamECB(in, out, key.data(), key.size(), false);
    return out.DataString();
}

// The properties are inserted unescaped, so the caller passes finished XML elements.
inline std::string Document(std::string_view properties) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><nvsettings>" + std::string(properties) + "</nvsettings>";
}

}  // namespace nv::test
