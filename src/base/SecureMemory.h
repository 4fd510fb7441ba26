// Buffers that held secrets are overwritten before release.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

using TBytes = std::vector<uint8_t>;

// Overwrites with zeros in a way the optimiser keeps.
void SecureZero(void* p, size_t n) noexcept;
inline void SecureZero(std::string& s) noexcept {
    SecureZero(s.data(), s.size());
}
inline void SecureZero(TBytes& b) noexcept {
    SecureZero(b.data(), b.size());
}

// Allocator that zero-fills memory before giving it back, so that a growing
// buffer leaves no copies of its old content behind.
template <class T>
struct SecureAllocator {
    using value_type = T;
    SecureAllocator() noexcept = default;
    template <class U>
    SecureAllocator(const SecureAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, size_t n) noexcept {
        SecureZero(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    bool operator==(const SecureAllocator<U>&) const noexcept {
        return true;
    }
};

using TSecureBytes = std::vector<uint8_t, SecureAllocator<uint8_t>>;
using TSecureString = std::basic_string<char, std::char_traits<char>, SecureAllocator<char>>;

}  // namespace nv
