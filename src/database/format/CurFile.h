// The record that describes one database and where it lives: its names, the
// location kind and file type, the key, and the header values needed before
// it can be decrypted. Its methods peek at a header without the key, turn a
// password into the database key and keep the documents of Document entries
// in the zip container.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "database/crypto/Cipher.h"
#include "database/model/FileLocation.h"
#include "database/format/FileType.h"
#include "database/crypto/KeyDerivation.h"

namespace nv {

class TInfo2Item;
class TStream;

struct TCurFile {
    std::string DisplayFileName;
    std::string LocalFileName;
    std::string RemoteFileName;
    TFileLocation Location = flLocal;
    bool IsReadOnly = false;
    TFileType FileType = ftPSWD;
    bool Offline = false;
    TKey256 Key{};
    TAuthenticationType AuthType = atPasswordOnly;
    TEncryptionType EncType = etAES_ECB;
    TKDFType KDFType = kdfLMD;
    std::string KDFSalt;  // the database's fingerprint
    int32_t KDFIterations = 0;
    std::string Comments;
    std::string Hint;
    std::string NVServer;
    std::string ServerUser;
    int32_t ServerPort = 0;
    TDateTime ServerTime = 0;

    // Fills AuthType, EncType, KDFType, KDFSalt, KDFIterations, Offline,
    // Comments, Hint, NVServer, ServerPort, ServerTime and ServerUser from a
    // database header, reading the stream from its start to the end of the
    // header however long it is. The stream is left at position 0. Raises
    // EInvalidFileFormat when there is no header.
    void GetInfoFromStream(TStream& stream);
    // By FileType: the file itself (ftPSWD) or the container's database entry
    // (ftPSWE); other types leave the record unchanged.
    void GetInfoFromFile(const std::string& fileName);
    // The key for the password with the record's key derivation; the built-in
    // key for an empty password; the external key XORed in when given.
    // Raises Exception "Unknown KDF type."; EAbort once cancel is set.
    TKey256 KeyFromPassword(std::string_view password, const TKey256* externalKey,
                            const std::atomic<bool>* cancel = nullptr) const;

    // Documents in the container LocalFileName, under the entry's document
    // name (ASCII case ignored).
    bool IsDocumentInDB(const TInfo2Item& item) const;
    // Appends the plain document at the stream's position.
    void LoadDocumentFromDB(const TInfo2Item& item, TStream& stream) const;
    // Stores the stream from its position to its end, compressed and
    // encrypted with Key and EncType, replacing an earlier version. A missing
    // file or one that is no container becomes a new container.
    void SaveDocumentToDB(const TInfo2Item& item, TStream& stream) const;
    // Nothing when the file does not exist or holds no such document.
    void DeleteDocumentFromDB(const TInfo2Item& item) const;
};

}  // namespace nv
