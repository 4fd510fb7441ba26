// Another database file of the program, or a backup of one, opened with its
// master password to take over its whole tree.
#pragma once

#include <memory>
#include <string_view>

namespace nv {

class IImportPrompt;
class TInfo2Items;
class TPassFile;

// The database the bytes hold (.pswd, .pswe, .psw, the older XML form),
// opened with the password the prompt gives; a refused password asks again.
// Raises EAbort when the prompt is cancelled, EInvalidFileFormat for bytes
// that hold no database.
std::unique_ptr<TPassFile> OpenDatabaseBytes(std::string_view bytes, IImportPrompt& prompt);
// Moves every top-level folder and entry of the database into list, from the
// last to the first, with their fingerprints.
void TakeDatabaseTree(TPassFile& db, TInfo2Items& list);

}  // namespace nv
