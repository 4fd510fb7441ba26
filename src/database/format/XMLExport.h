// The XML export: a UTF-8 document with a readable header and the entries in
// nested folder elements, for a whole database also its recycle bin,
// favourites, sites to ignore and categories. With a key each block below the
// header is one Base64 line of AES-256 (ECB framing). The same reader opens
// the older upper-case XML database files and the intermediate import XML,
// since element names are matched without regard to case.
//
// Dates are "dd.mm.yyyy hh:nn:ss", decimal numbers use a point and Booleans
// are "0" and "-1", whatever the user's locale; readers take either decimal
// separator.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Stream.h"
#include "database/crypto/Cipher.h"

namespace nv {

struct TCurFile;
class TPassFile;
class TInfo2Item;
class TInfo2Items;

// Whether an entry or folder (with everything below it) goes into the export.
using TExportFilter = std::function<bool(TInfo2Item&)>;

// The export of items as text. Encrypted exactly when key is not ZeroKey.
// Folders go in only with recursive set. A plain export leaves out entries
// the user may not read; an encrypted one of the whole database (items is
// passFile's Passwords, no filter) is the database's copy and holds every
// entry, withheld ones included.
std::string ExportPassFileToXMLText(TPassFile& passFile, TInfo2Items& items, const std::string& fileName,
                                    const TKey256& key, bool recursive, const TExportFilter& filter = {});
// The same into a new file (an existing one is replaced): a temporary file
// beside the target, flushed and renamed over it.
void ExportPassFileToXML(TPassFile& passFile, TInfo2Items& items, const std::string& fileName, const TKey256& key,
                         bool recursive, const TExportFilter& filter = {});

// Reads an export into items and, with a database, its header texts,
// recycle bin, favourites, sites to ignore and categories; the database is
// then marked NeedConversion, so that saving it writes the current format.
// Raises EInvalidFileFormat "Invalid file format." for a missing root,
// header, passwords element or folder element and for a damaged block (one
// whose first cipher block opens under the key, or whose Base64 or framing
// fails), and for a whole database also for a document or block cut short;
// EInvalidPassword "Invalid password." when under the key the entries are no
// folder element. Errors inside the recycle bin and the text blocks are
// ignored. Entries read before an error stay in items.
bool ImportPassFileFromXML(TPassFile* passFile, TInfo2Items& items, const std::string& fileName, const TKey256& key);
// The same from the stream's position to its end.
bool ImportPassFileFromXMLStream(TPassFile* passFile, TInfo2Items& items, TStream& stream, const TKey256& key);
// Derives the key from the password (LMD, no key file, 4096 iterations).
bool ImportPassFileFromXMLWithPassword(TPassFile* passFile, TInfo2Items& items, const std::string& fileName,
                                       const std::string& password);

// Hint and comments of an older XML database file. Raises "Invalid file
// format." without a root, a child of it or its HEADER element.
bool ReadOldXMLFileInfo(const std::string& fileName, std::string& hint, std::string& comments);
// The same, and how the key of the file comes from the password: the
// authentication type, key derivation, iterations and salt (the fingerprint)
// its header names; without them a password alone through LMD. Raises
// "Invalid file format." for an iteration count out of range.
bool ReadOldXMLFileInfo(const std::string& fileName, std::string& hint, std::string& comments, TCurFile& keyInfo);
// The same from a stream, read from its start; the stream is left at position 0.
bool ReadOldXMLStreamInfo(TStream& stream, std::string& hint, std::string& comments, TCurFile& keyInfo);

// The database file forms of the export for the open and save paths: a new
// database read from an older XML file (completed by Loaded, NeedConversion
// set), and the whole database written encrypted with its key.
std::unique_ptr<TPassFile> LoadPassFileFromXMLExport(const std::string& fileName, const TKey256& key);
void SavePassFileToXMLExport(const std::string& fileName, const TKey256& key, TPassFile& passFile);

}  // namespace nv
