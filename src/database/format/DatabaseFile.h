// The current database format (".pswd"): one UTF-8 XML document with a
// plain header and a data block that holds the inner document, either as
// XML or as Base64 of its AES encryption (optionally zlib-compressed first).
// TPassFile::LoadFromStream / SaveToStream do the work; these are the
// routines that load and save whole databases, and the value conventions
// shared by the writer, the reader and the header peek.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "database/crypto/Cipher.h"

namespace nv {

class TPassFile;
class TStream;

// The product name of the header element "application".
inline constexpr const char* kDatabaseApplication = "Norvane";
// The number the writer puts into "dataformat".
inline constexpr int kDatabaseDataFormat = 16;
// The root's namespace: the maker's web host and the fixed schema path.
inline constexpr const char* kDatabaseNamespace = "https://www.orlimet.com/schemas/passwordfile/15.0/passwordfile.xsd";
// Folders nested deeper than this are refused as a damaged file.
inline constexpr int kMaxFolderDepth = 256;

// A new database from the stream's start: LoadFromStream, then Loaded. Any
// failure passes on and nothing is returned.
std::unique_ptr<TPassFile> LoadPassFileFromStream(TStream& stream, const TKey256& key);
// The key from the password (LMD, empty salt) and the external key XORed in
// when given; the key is wiped afterwards, also on failure.
std::unique_ptr<TPassFile> LoadPassFileWithPassword(TStream& stream, std::string_view password,
                                                    const TKey256* externalKey);
// Opens the file for reading with writing denied to others.
std::unique_ptr<TPassFile> LoadPassFileFromFile(const std::string& fileName, const TKey256& key);
// SaveToStream with encryption.
void SavePassFileToStream(TStream& stream, TPassFile& database, const TKey256& key);
// Writes a temporary file beside the target, flushes it and renames it over
// the target; a failure leaves the old file as it was.
void SavePassFileToFile(const std::string& fileName, const TKey256& key, TPassFile& database);

// Value conventions of the format.
// A day number in general format: at most 15 significant digits, a comma
// as decimal separator (none for whole days).
std::string DayNumberText(TDateTime value);
// Accepts the comma form only; a full stop, an empty or a non-finite text fails.
bool ParseDayNumber(std::string_view text, TDateTime& value);
// Decimal, optionally signed.
bool ParseFileInteger(std::string_view text, int64_t& value);
// The header's "kdfiterations": absent, empty or no number at all gives
// 4096; a number outside what KDFIterationsAllowed accepts (negative,
// above the ceiling, beyond 32 or 64 bits) raises EKDFIterationsOutOfRange.
int32_t KDFIterationsOf(std::string_view text);
// Any number other than 0, or "True" in any letter case; 0 or "False".
bool ParseFileBoolean(std::string_view text, bool& value);

}  // namespace nv
