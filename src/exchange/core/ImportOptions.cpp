/*
 * Supplies the date patterns an import starts with, ISO first.
 */
#include "exchange/core/ImportOptions.h"

namespace nv {

std::vector<std::string> TImportOptions::DefaultDateFormats() {
    return {"yyyy-mm-dd", "dd.mm.yyyy", "mm/dd/yyyy"};
}

}  // namespace nv
