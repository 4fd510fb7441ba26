#include "base/SecureMemory.h"

#include <string.h>

namespace nv {

void SecureZero(void* p, size_t n) noexcept {
    // explicit_bzero is a plain memset that the optimiser may not drop.
    if (p && n) ::explicit_bzero(p, n);
}

}  // namespace nv
