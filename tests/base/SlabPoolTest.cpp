#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/SlabPool.h"

using namespace nv;

namespace {

// More slots than two blocks hold, of a size that does not divide a block.
constexpr size_t kSize = 1000;
constexpr int kCount = 5000;

bool Filled(const void* p, unsigned char value) {
    const auto* b = static_cast<const unsigned char*>(p);
    return std::all_of(b, b + kSize, [&](unsigned char c) { return c == value; });
}

}  // namespace

TEST(SlabPool, SlotsAreDistinctAlignedAndReused) {
    TSlabPool pool(kSize);
    std::vector<void*> slots;
    for (int i = 0; i < kCount; ++i) {
        void* p = pool.Allocate(kSize);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        std::memset(p, i % 251 + 1, kSize);
        slots.push_back(p);
    }
    // No slot overlaps another: each still holds its own pattern.
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(Filled(slots[static_cast<size_t>(i)], static_cast<unsigned char>(i % 251 + 1)));

    // Every other slot freed and taken again: the new slots come back empty
    // and leave the kept ones alone.
    for (int i = 0; i < kCount; i += 2) pool.Free(slots[static_cast<size_t>(i)], kSize);
    for (int i = 0; i < kCount; i += 2) {
        void* p = pool.Allocate(kSize);
#if !defined(__SANITIZE_ADDRESS__)
        ASSERT_TRUE(Filled(p, 0));
#endif
        std::memset(p, 0xEE, kSize);
        slots[static_cast<size_t>(i)] = p;
    }
    for (int i = 1; i < kCount; i += 2) ASSERT_TRUE(Filled(slots[static_cast<size_t>(i)], static_cast<unsigned char>(i % 251 + 1)));
    for (void* p : slots) pool.Free(p, kSize);

    // Emptied blocks are given back or kept; the pool serves on afterwards,
    // and a larger request goes to the general heap.
    void* again = pool.Allocate(kSize);
    void* large = pool.Allocate(kSize * 2);
    std::memset(large, 1, kSize * 2);
    pool.Free(large, kSize * 2);
    pool.Free(again, kSize);
    pool.Free(nullptr, kSize);
}
