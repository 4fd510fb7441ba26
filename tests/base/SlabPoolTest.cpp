#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/AddressSanitizer.h"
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
        if (!kAddressSanitizer) {
            ASSERT_TRUE(Filled(p, 0));
        }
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

// During a load the pool first takes the pages the load has done with, then
// maps blocks as it expects to need them; what it was given and did not
// take goes back when the load ends.
TEST(SlabPool, LoadsHandPagesOnAndTellWhatIsToCome) {
    constexpr size_t kBlock = TLoadOutlook::kDonatedBlock;
    EXPECT_FALSE(TLoadOutlook::Donate(nullptr, kBlock));  // no load on this thread
    TSlabPool pool(kSize);
    std::vector<void*> slots;
    {
        TLoadOutlook load;
        load.Update(1, 50);  // much more to come
        // Three blocks, aligned as donated pages are.
        char* raw = static_cast<char*>(mmap(nullptr, 4 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ASSERT_NE(raw, MAP_FAILED);
        char* given = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kBlock - 1) & ~(kBlock - 1));
        ASSERT_TRUE(TLoadOutlook::Donate(given, 2 * kBlock));
        ASSERT_TRUE(TLoadOutlook::Donate(given + 2 * kBlock, kBlock));  // joins the first range
        for (int i = 0; i < kCount; ++i) {
            void* p = pool.Allocate(kSize);
            std::memset(p, i % 251 + 1, kSize);
            slots.push_back(p);
        }
        // Under the address sanitizer the pool hands out plain allocations.
        if (!kAddressSanitizer) {
            const auto inGiven = [&](void* p) { return p >= given && p < given + 3 * kBlock; };
            EXPECT_TRUE(inGiven(slots.front()));
            // Each block holds its header and slots of the size rounded up to 16.
            EXPECT_EQ(std::count_if(slots.begin(), slots.end(), inGiven),
                      3 * ((kBlock - 64) / ((kSize + 15) & ~size_t{15})));
            EXPECT_EQ(TLoadOutlook::TakeDonated(), nullptr);  // all taken
        }
    }
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(Filled(slots[static_cast<size_t>(i)], static_cast<unsigned char>(i % 251 + 1)));
    for (void* p : slots) pool.Free(p, kSize);
}
