// The older binary database files "PSW File v.1.0" to "v.8.0": versions 4 to 8
// are read, version 8 is written. Layout: a 1-byte length and the 14-byte
// signature, a CRC-32 of everything after offset 19, a header object with the
// protected hint, comments and fingerprint, then the database object as a
// component stream behind the product name, encrypted with AES-256 (ECB
// framing) under the built-in legacy key and then under the database key.
#pragma once

#include <memory>
#include <string>

#include "base/Stream.h"
#include "database/crypto/Cipher.h"

namespace nv {

class TPassFile;

// 1 to 8 from the signature at the stream's position (letter case ignored);
// -1 for anything else or any failure. The stream is not rewound.
int GetLegacyFileVersion(TStream& stream);

// Hint and comments without the key. True when the header reads and, for
// versions 3 to 8, the CRC matches; a CRC mismatch reports version 0 (with
// the texts still filled); any other failure version -1. Never raise.
[[nodiscard]] bool ReadLegacyStreamInfo(TStream& stream, int& version, std::string& hint, std::string& comment);
// Opens the file shared for reading and writing. Never raises.
[[nodiscard]] bool ReadLegacyFileInfo(const std::string& fileName, int& version, std::string& hint, std::string& comment);

// A new database with NeedConversion set, read from a file of version 4 to 8;
// nullptr for other versions and other formats. Cipher and component-stream
// errors (a wrong key among them) pass to the caller. The CRC is not checked.
std::unique_ptr<TPassFile> LoadLegacyPassFile(TStream& stream, const TKey256& key);
// Opens the file for reading with writing denied to others.
std::unique_ptr<TPassFile> LoadLegacyPassFileFromFile(const std::string& fileName, const TKey256& key);

// Writes a version-8 file at the stream's position; entries that the user's
// rights withhold are written too.
void WriteLegacyPassFile(TStream& stream, const TKey256& key, TPassFile& passFile);
// Writes a temporary file beside the target, flushes it and renames it over
// the target; a failure leaves the old file as it was.
void SaveLegacyPassFile(const std::string& fileName, const TKey256& key, TPassFile& passFile);

// The database object alone as a component stream ("TPF0", class TPassFile),
// at the stream's position. Reading runs Loaded.
void WritePassFileComponent(TStream& stream, TPassFile& passFile);
void ReadPassFileComponent(TStream& stream, TPassFile& passFile);

}  // namespace nv
