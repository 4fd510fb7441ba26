#include "locations/NewFile.h"

namespace nv {

bool ShowNewDatabaseDialog(TCurFile&, const std::vector<std::string>&, std::unique_ptr<TPassFile>&) {
    return false;
}

}  // namespace nv
