#include "base/SlabPool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "base/AddressSanitizer.h"
#include "base/SecureMemory.h"

namespace nv {

namespace {

constexpr size_t kBlockSize = size_t{2} << 20;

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


void* MapBlock() {
    // Twice the size, then trimmed to an aligned block.
    void* raw = ::mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kBlockSize - 1) & ~(kBlockSize - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const uintptr_t tail = aligned + kBlockSize;
    if (start + 2 * kBlockSize > tail) ::munmap(reinterpret_cast<void*>(tail), start + 2 * kBlockSize - tail);
    void* block = reinterpret_cast<void*>(aligned);
    ::madvise(block, kBlockSize, MADV_HUGEPAGE);
    return block;
}

}  // namespace

TSlabPool::TBlock* TSlabPool::NewBlock() {
    TBlock* b;
    if (FSpare) {
        b = FSpare;
        FSpare = nullptr;
    } else {
        b = static_cast<TBlock*>(MapBlock());
    }
    b->Prev = nullptr;
    b->Next = FPartial;
    b->FreeSlots = nullptr;
    b->Fresh = reinterpret_cast<char*>(b) + kHeader;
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
    if (!b->FreeSlots && b->Fresh == b->End) Unlink(b);
    return p;
}

void TSlabPool::Free(void* p, size_t size) noexcept {
    if (!p) return;
    if (kAddressSanitizer || size > FSize || FSize > kBlockSize / 4) {
        ::operator delete(p);
        return;
    }
    SecureZero(p, FSize);
    auto* b = reinterpret_cast<TBlock*>(reinterpret_cast<uintptr_t>(p) & ~(kBlockSize - 1));
    std::lock_guard<std::mutex> lock(FLock);
    if (--b->Used == 0) {
        if (b->Linked) Unlink(b);
        if (FSpare) {
            ::munmap(b, kBlockSize);
        } else {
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
