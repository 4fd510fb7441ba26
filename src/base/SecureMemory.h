// Buffers that held secrets are overwritten before release.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

using TBytes = std::vector<uint8_t>;

// The one family that wipes secrets (keys, passwords, decrypted text): each
// write is kept by the optimiser, also right before the memory is freed.

// Overwrites with zeros.
void SecureZero(void* p, size_t n) noexcept;
inline void SecureZero(std::string& s) noexcept {
    SecureZero(s.data(), s.size());
}
inline void SecureZero(TBytes& b) noexcept {
    SecureZero(b.data(), b.size());
}
template <size_t N>
void SecureZero(std::array<uint8_t, N>& a) noexcept {
    SecureZero(a.data(), N);
}
// Overwrites every byte with value (the format's wipe patterns).
void SecureFill(void* p, size_t n, uint8_t value) noexcept;
// Wipes the text, then empties it.
inline void SecureClear(std::string& s) noexcept {
    SecureZero(s);
    s.clear();
}
// Replaces the text, wiping the old one first so that no copy of it stays
// behind in a freed or reused buffer. value may be a view into s.
void SecureAssign(std::string& s, std::string_view value);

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
