#include "base/SecureMemory.h"

#include <openssl/crypto.h>

namespace nv {

void SecureZero(void* p, size_t n) noexcept {
    if (p && n) OPENSSL_cleanse(p, n);
}

}  // namespace nv
