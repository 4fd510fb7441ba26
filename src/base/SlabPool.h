// Fixed-size objects that a load makes by the thousand (entries, their
// fields) come from 2 MiB blocks that ask for huge pages, so filling a large
// database takes few page faults. A slot is wiped when freed; a block that
// empties goes back to the system, except one kept for reuse.
#pragma once

#include <cstddef>
#include <mutex>

namespace nv {

class TSlabPool {
public:
    // size: the largest request served; larger ones go to ::operator new.
    explicit constexpr TSlabPool(size_t size) noexcept : FSize(RoundUp(size)) {}
    TSlabPool(const TSlabPool&) = delete;
    TSlabPool& operator=(const TSlabPool&) = delete;

    void* Allocate(size_t size);
    void Free(void* p, size_t size) noexcept;

    struct TBlock;

private:
    static constexpr size_t RoundUp(size_t n) noexcept { return (n + 15) & ~size_t{15}; }
    TBlock* NewBlock();
    void Unlink(TBlock* block) noexcept;

    const size_t FSize;
    std::mutex FLock;
    TBlock* FPartial = nullptr;  // blocks with a free slot, the one in use first
    TBlock* FSpare = nullptr;    // one empty block kept back
};

// Class-specific operator new and delete through a pool of that class's size.
#define NV_SLAB_ALLOCATED(Class)                                                              \
    static ::nv::TSlabPool& SlabPool() noexcept {                                            \
        static ::nv::TSlabPool pool(sizeof(Class));                                           \
        return pool;                                                                          \
    }                                                                                         \
    static void* operator new(size_t size) { return SlabPool().Allocate(size); }              \
    static void operator delete(void* p, size_t size) noexcept { SlabPool().Free(p, size); }

}  // namespace nv
