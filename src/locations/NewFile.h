// The new-database dialog: name, master password, authentication type, key
// file, comment and hint of a database to be created.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/format/CurFile.h"
#include "database/model/PassFile.h"

namespace nv {

// file.LocalFileName holds the target folder and file.Location the page the
// command came from; existingFiles the names already listed there. True when
// the user confirmed: file then describes the new database and newFile holds it.
bool ShowNewDatabaseDialog(TCurFile& file, const std::vector<std::string>& existingFiles,
                           std::unique_ptr<TPassFile>& newFile);

}  // namespace nv
