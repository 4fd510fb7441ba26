/*
 * Stores texts that never change in reference-counted blocks, each a header followed by
 * zero-terminated texts. Assign copies a text into the block that the arena's Room offers, or into
 * a heap block of its own when Room returns nullptr. The arena holds one count on its current
 * block and each non-empty text one on its own, and whoever drops the last count wipes and frees
 * the block. The count is atomic, but Used is not, so only one thread at a time may fill an arena.
 */
#include "base/TextArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/AddressSanitizer.h"
#include "base/SecureMemory.h"

namespace nv {

struct TArenaText::TBlock {
    std::atomic<uint32_t> Refs;
    size_t MapSize;   // 0: on the heap
    size_t Capacity;  // bytes after the header
    // Bytes taken so far, ending zeros included: the next text starts here, and Unref wipes this
    // much.
    size_t Used;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
};

namespace {

using TBlock = TArenaText::TBlock;

// Must be a power of two, because the alignment mask in NewBlock is built from it.
constexpr size_t kHugeBlock = size_t{2} << 20;
// Longer texts get a block of their own rather than a part of the arena's.
constexpr size_t kLongText = 4096;


TBlock* MadeBlock(void* p, size_t capacity, size_t mapSize) {
    auto* b = new (p) TBlock;
    // This first count belongs to the caller. No other thread knows the block yet, so relaxed
    // order is enough.
    b->Refs.store(1, std::memory_order_relaxed);
    b->MapSize = mapSize;
    b->Capacity = capacity;
    b->Used = 0;
    return b;
}

// Blocks of a large load are huge-page aligned mappings: it touches few pages.
TBlock* NewBlock(size_t capacity, bool huge) {
    void* p;
    if (huge) {
        // Maps twice the size so that an aligned 2 MiB part must lie inside, then unmaps the rest.
        // A mapping from 5 to 9 MiB keeps 6 to 8 and gives back 1 MiB on each side.
        void* raw = ::mmap(nullptr, 2 * kHugeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<uintptr_t>(raw);
        const uintptr_t aligned = (start + kHugeBlock - 1) & ~(kHugeBlock - 1);
        if (aligned > start) ::munmap(raw, aligned - start);
        const uintptr_t tail = aligned + kHugeBlock;
        if (start + 2 * kHugeBlock > tail) ::munmap(reinterpret_cast<void*>(tail), start + 2 * kHugeBlock - tail);
        p = reinterpret_cast<void*>(aligned);
        ::madvise(p, kHugeBlock, MADV_HUGEPAGE);
        // A huge block ignores the capacity asked for and offers all that the header leaves.
        capacity = kHugeBlock - sizeof(TBlock);
    } else {
        p = std::malloc(sizeof(TBlock) + capacity);
        if (!p) throw std::bad_alloc();
    }
    return MadeBlock(p, capacity, huge ? kHugeBlock : 0);
}

void Unref(TBlock* b) noexcept {
    // fetch_sub returns the count before the drop, so 1 means this was the last holder. The
    // acquire-release order makes the other holders' work on the block visible before it is wiped.
    if (b->Refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    SecureZero(b->Bytes(), b->Used);
    // Read first, because the header lies in the memory about to be freed.
    const size_t mapSize = b->MapSize;
    b->~TBlock();
    if (mapSize)
        ::munmap(b, mapSize);
    else
        std::free(b);
}

TBlock* BlockOf(const char* data, uint32_t offset) noexcept {
    return reinterpret_cast<TBlock*>(const_cast<char*>(data) - offset);
}

}  // namespace

TArenaText::TArenaText(const TArenaText& other) noexcept
    : FData(other.FData), FSize(other.FSize), FOffset(other.FOffset) {
    if (FData) BlockOf(FData, FOffset)->Refs.fetch_add(1, std::memory_order_relaxed);
}

TArenaText::TArenaText(TArenaText&& other) noexcept
    : FData(other.FData), FSize(other.FSize), FOffset(other.FOffset) {
    // The count moves along with the pointer, so the source must forget it or its destructor would
    // drop it a second time.
    other.FData = nullptr;
    other.FSize = other.FOffset = 0;
}

TArenaText& TArenaText::operator=(const TArenaText& other) noexcept {
    // Assigned to itself, the text would be cleared by Release before its fields are copied, and
    // the added count would never be dropped.
    if (this != &other) {
        if (other.FData) BlockOf(other.FData, other.FOffset)->Refs.fetch_add(1, std::memory_order_relaxed);
        Release();
        FData = other.FData;
        FSize = other.FSize;
        FOffset = other.FOffset;
    }
    return *this;
}

TArenaText& TArenaText::operator=(TArenaText&& other) noexcept {
    if (this != &other) {
        Release();
        FData = other.FData;
        FSize = other.FSize;
        FOffset = other.FOffset;
        other.FData = nullptr;
        other.FSize = other.FOffset = 0;
    }
    return *this;
}

void TArenaText::Release() noexcept {
    if (FData) Unref(BlockOf(FData, FOffset));
    FData = nullptr;
    FSize = FOffset = 0;
}

void TArenaText::Assign(std::string_view text, TTextArena* arena) {
    // Size and offset are kept in 32 bits; the margin leaves space for the block's header and the
    // ending zero.
    if (text.size() > UINT32_MAX - 64) throw std::length_error("text too long");
    if (text.empty()) {
        Release();
        return;
    }
    // Each text ends with a zero byte, so the block's bytes read as C texts too.
    TBlock* b = arena ? arena->Room(text.size() + 1) : nullptr;
    if (b) {
        // The arena keeps its own count, so the text adds one. A block from NewBlock already comes
        // with the count the text needs.
        b->Refs.fetch_add(1, std::memory_order_relaxed);
    } else {
        b = NewBlock(text.size() + 1, false);
    }
    char* at = b->Bytes() + b->Used;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    b->Used += text.size() + 1;
    // Released only after the copy, since the text passed in may be a view of this very object. A
    // failed allocation also leaves the old text in place.
    Release();
    FData = at;
    FSize = static_cast<uint32_t>(text.size());
    // Counted from the header, not from Bytes(), as BlockOf expects. With a 32-byte header the
    // first text has offset 32, and after 5 characters and the zero the next has 38.
    FOffset = static_cast<uint32_t>(at - reinterpret_cast<char*>(b));
}

TTextArena::~TTextArena() {
    if (FBlock) Unref(FBlock);
}

TBlock* TTextArena::Room(size_t n) {
    if (kAddressSanitizer || n > kLongText) return nullptr;
    if (FBlock && FBlock->Capacity - FBlock->Used >= n) return FBlock;
    if (FBlock) Unref(FBlock);
    // Cleared before the allocations below, which may raise; the destructor would otherwise drop
    // the same count twice.
    FBlock = nullptr;
    const size_t expected = TLoadOutlook::Expected(FUse, FMade);
    if (void* donated = expected ? TLoadOutlook::TakeDonated() : nullptr) {
        // The size is passed as the map size, so Unref gives a donated block back with munmap.
        FBlock = MadeBlock(donated, TLoadOutlook::kDonatedBlock - sizeof(TBlock), TLoadOutlook::kDonatedBlock);
        FMade += TLoadOutlook::kDonatedBlock;
        return FBlock;
    }
    size_t size = FNextSize;
    const bool huge = expected >= kHugeBlock && !TLoadOutlook::Donating();
    // With 100000 bytes expected, n 100 and a 32-byte header, the sum 100132 is rounded down to
    // 98304, 24 whole pages. The 64 KiB minimum means n, at most 4096 here, still fits. If the
    // mapping fails, the same size is taken from the heap.
    if (expected && !huge) {
        // Mapped with its pages made at once: the load expects to fill it.
        size = std::clamp(expected + n + sizeof(TBlock), size_t{64} << 10, kHugeBlock) & ~size_t{4095};
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p != MAP_FAILED) {
            FBlock = MadeBlock(p, size - sizeof(TBlock), size);
            FMade += size;
            return FBlock;
        }
    }
    // The sizes count the header, so it is taken off here. Without an outlook they run 64, 128,
    // 256 and 512 KiB, then stay at 1 MiB.
    FBlock = NewBlock(size - sizeof(TBlock), huge);
    FMade += huge ? kHugeBlock : size;
    // Without an outlook the blocks grow towards a megabyte, on normal pages.
    if (FNextSize < (size_t{1} << 20)) FNextSize *= 2;
    return FBlock;
}

}  // namespace nv
