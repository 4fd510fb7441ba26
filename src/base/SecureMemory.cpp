#include "base/SecureMemory.h"

#include <string.h>

namespace nv {

void SecureZero(void* p, size_t n) noexcept {
    // explicit_bzero is a plain memset that the optimiser may not drop.
    if (p && n) ::explicit_bzero(p, n);
}

void SecureFill(void* p, size_t n, uint8_t value) noexcept {
    if (!p || !n) return;
    ::memset(p, value, n);
    // The memory counts as read from here on, so the stores above stay.
    __asm__ __volatile__("" : : "r"(p) : "memory");
}

void SecureAssign(std::string& s, std::string_view value) {
    std::string next(value);
    SecureZero(s);
    s.swap(next);  // next now holds the wiped old buffer
}

}  // namespace nv
