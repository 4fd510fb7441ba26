// Sources whose readers are not built yet: the Kaspersky, KeePass, Alle meine Passworte, 1Password and database-file importers.
// Each function leaves this file when its reader comes.
#include "exchange/core/ImportSources.h"

namespace nv {

TImportResult ImportDatabaseFile(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("database file");
}

TImportResult ImportKaspersky(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Kaspersky XML");
}

TImportResult ImportKeePassXml(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("KeePass XML");
}

TImportResult ImportAlleMeinePassworte(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("Alle meine Passworte XML");
}

TImportResult ImportOnePassword(std::string_view, const TImportOptions&) {
    return ImportNotAvailable("1Password text");
}

}  // namespace nv
