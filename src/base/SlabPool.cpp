/*
 * Hands out equal-sized slots from 256 KiB blocks, each aligned to its own size so that freeing
 * finds the block from the slot's address alone. When no block has room, a new one comes from the
 * spare, then from pages the thread's load donated, then from a run of blocks or a mapping of its
 * own. The load's ratio of left to done decides how much is mapped or populated ahead. Pool state
 * changes under the pool's mutex; the outlook is thread-local and needs none.
 */
#include "base/SlabPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cstdint>
#include <new>

#include "base/AddressSanitizer.h"
#include "base/SecureMemory.h"

namespace nv {

// ---------------------------------------------------------------- outlook

namespace {

thread_local TLoadOutlook* tOutlook = nullptr;
std::atomic<uint64_t> gLoads{0};

}  // namespace

// Load numbers start at 1, so a TUse whose Load is still 0 matches none. Nested loads must end in
// reverse order on their own thread, as the destructor puts FOuter back.
TLoadOutlook::TLoadOutlook() noexcept : FOuter(tOutlook), FLoad(gLoads.fetch_add(1) + 1) {
    tOutlook = this;
}

TLoadOutlook::~TLoadOutlook() {
    tOutlook = FOuter;
    for (int i = 0; i < FDonatedCount; ++i)
        if (FDonated[i].To > FDonated[i].From)
            ::munmap(FDonated[i].From, static_cast<size_t>(FDonated[i].To - FDonated[i].From));
}

bool TLoadOutlook::Donate(void* p, size_t bytes) noexcept {
    TLoadOutlook* o = tOutlook;
    if (!o || bytes == 0) return false;
    char* from = static_cast<char*>(p);
    // Only the last range can grow, so donating in ascending address order keeps adjacent pages in
    // one entry, even once all 32 are taken.
    if (o->FDonatedCount && o->FDonated[o->FDonatedCount - 1].To == from) {
        o->FDonated[o->FDonatedCount - 1].To += bytes;
        return true;
    }
    if (o->FDonatedCount == static_cast<int>(std::size(o->FDonated))) return false;
    o->FDonated[o->FDonatedCount++] = {from, from + bytes};
    return true;
}

bool TLoadOutlook::Donating() noexcept {
    return tOutlook && tOutlook->FDonatedCount > 0;
}

void* TLoadOutlook::TakeDonated() noexcept {
    TLoadOutlook* o = tOutlook;
    if (!o) return nullptr;
    for (int i = 0; i < o->FDonatedCount; ++i) {
        TRange& r = o->FDonated[i];
        if (r.To - r.From >= static_cast<std::ptrdiff_t>(kDonatedBlock)) {
            void* p = r.From;
            r.From += kDonatedBlock;
            return p;
        }
    }
    return nullptr;
}

TLoadOutlook* TLoadOutlook::Current() noexcept {
    return tOutlook;
}

void TLoadOutlook::Update(size_t done, size_t left) noexcept {
    FFactor = done ? static_cast<double>(left) / static_cast<double>(done) : 0;
}

size_t TLoadOutlook::Expected(TUse& use, size_t made) noexcept {
    const TLoadOutlook* o = tOutlook;
    if (!o) return 0;
    // The first call in a load sets Start and so returns 0. After Update(25, 75) the factor is 3:
    // 100 KiB made since Start means 300 KiB expected.
    if (use.Load != o->FLoad) {
        use.Load = o->FLoad;
        use.Start = made;
    }
    return static_cast<size_t>(static_cast<double>(made - use.Start) * o->FFactor);
}

// ---------------------------------------------------------------- pool

namespace {

constexpr size_t kBlockSize = TLoadOutlook::kDonatedBlock;
constexpr size_t kRunSize = size_t{2} << 20;  // a huge page

}  // namespace

// Sits at the start of its block; a slot's block is its address rounded down.
struct TSlabPool::TBlock {
    TBlock* Prev;
    TBlock* Next;
    void* FreeSlots;  // a singly linked list through the slots
    char* Fresh;      // slots from here on were never handed out
    char* End;
    size_t Used;
    bool Linked;
};

namespace {

constexpr size_t kHeader = (sizeof(TSlabPool::TBlock) + 63) & ~size_t{63};

// A mapping of size bytes aligned to its size.
void* MapAligned(size_t size) {
    // Twice the size, then trimmed.
    void* raw = ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    // size must be a power of two. With size 0x40000 and start 0x10000, aligned is 0x40000;
    // 0x30000 bytes are trimmed in front and 0x10000 behind.
    const uintptr_t aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const uintptr_t tail = aligned + size;
    if (start + 2 * size > tail) ::munmap(reinterpret_cast<void*>(tail), start + 2 * size - tail);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

TSlabPool::TBlock* TSlabPool::NewBlock() {
    const size_t expected = TLoadOutlook::Expected(FUse, FMade);
    TBlock* b;
    if (FSpare) {
        b = FSpare;
        FSpare = nullptr;
    } else if (void* donated = TLoadOutlook::TakeDonated()) {
        b = static_cast<TBlock*>(donated);
    } else {
        // A run of blocks on huge pages, handed out one by one; not while
        // the load passes pages on, which would leave most of a run unused.
        if (FRunNext == FRunEnd && expected >= kRunSize && !TLoadOutlook::Donating()) {
            FRunNext = static_cast<char*>(MapAligned(kRunSize));
            FRunEnd = FRunNext + kRunSize;
            ::madvise(FRunNext, kRunSize, MADV_HUGEPAGE);
        }
        if (FRunNext != FRunEnd) {
            b = reinterpret_cast<TBlock*>(FRunNext);
            FRunNext += kBlockSize;
        } else {
            b = static_cast<TBlock*>(MapAligned(kBlockSize));
            // As much of it as a load expects to fill is made at once.
            const size_t fill = std::min(kBlockSize, (expected + kHeader + 4095) & ~size_t{4095});
            // Expecting 10000 bytes, plus the 64-byte header, populates three pages. The result is
            // ignored because other pages are faulted in on first touch.
            if (expected) ::madvise(b, fill, MADV_POPULATE_WRITE);
        }
    }
    b->Prev = nullptr;
    b->Next = FPartial;
    b->FreeSlots = nullptr;
    b->Fresh = reinterpret_cast<char*>(b) + kHeader;
    // Whole slots only, since Allocate detects a used-up block by Fresh == End. Slots of 176 bytes
    // give 1489 and leave 16 bytes over.
    b->End = reinterpret_cast<char*>(b) + kHeader + (kBlockSize - kHeader) / FSize * FSize;
    b->Used = 0;
    b->Linked = true;
    if (FPartial) FPartial->Prev = b;
    FPartial = b;
    return b;
}

void TSlabPool::Unlink(TBlock* b) noexcept {
    if (b->Prev)
        b->Prev->Next = b->Next;
    else
        FPartial = b->Next;
    if (b->Next) b->Next->Prev = b->Prev;
    b->Prev = b->Next = nullptr;
    b->Linked = false;
}

void* TSlabPool::Allocate(size_t size) {
    // Free repeats this test; both must decide alike for an object, or it would go back to the
    // wrong allocator.
    if (kAddressSanitizer || size > FSize || FSize > kBlockSize / 4) return ::operator new(size);
    std::lock_guard<std::mutex> lock(FLock);
    TBlock* b = FPartial ? FPartial : NewBlock();
    void* p;
    if (b->FreeSlots) {
        p = b->FreeSlots;
        b->FreeSlots = *static_cast<void**>(p);
        *static_cast<void**>(p) = nullptr;
    } else {
        p = b->Fresh;
        b->Fresh += FSize;
    }
    ++b->Used;
    FMade += FSize;
    // A full block leaves the list, so the block at FPartial has room whenever Allocate looks
    // there.
    if (!b->FreeSlots && b->Fresh == b->End) Unlink(b);
    return p;
}

void TSlabPool::Free(void* p, size_t size) noexcept {
    if (!p) return;
    if (kAddressSanitizer || size > FSize || FSize > kBlockSize / 4) {
        ::operator delete(p);
        return;
    }
    // Wiped before the lock is taken, while the slot is still the caller's alone, and before the
    // list link goes into its first bytes.
    SecureZero(p, FSize);
    auto* b = reinterpret_cast<TBlock*>(reinterpret_cast<uintptr_t>(p) & ~(kBlockSize - 1));
    std::lock_guard<std::mutex> lock(FLock);
    if (--b->Used == 0) {
        // Must come before the block is unmapped or set aside, or Allocate could still reach it
        // through FPartial.
        if (b->Linked) Unlink(b);
        if (FSpare) {
            ::munmap(b, kBlockSize);
        } else {
            // Keeping one block saves a map and unmap each time use swings around a block
            // boundary.
            FSpare = b;
        }
        return;
    }
    *static_cast<void**>(p) = b->FreeSlots;
    b->FreeSlots = p;
    if (!b->Linked) {
        // Back among the blocks with room, behind the one in use.
        b->Linked = true;
        if (FPartial) {
            b->Prev = FPartial;
            b->Next = FPartial->Next;
            if (b->Next) b->Next->Prev = b;
            FPartial->Next = b;
        } else {
            b->Prev = b->Next = nullptr;
            FPartial = b;
        }
    }
}

}  // namespace nv
