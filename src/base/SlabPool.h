// Fixed-size objects that a load makes by the thousand (entries, their
// fields) come from blocks of 256 KiB. A load that tells how much more is to
// come (TLoadOutlook) gets them in runs of eight that ask for huge pages, so
// filling a large database takes few page faults, while a small one costs no
// more than it uses. A slot is wiped when freed; a block that empties goes
// back to the system, except one kept for reuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace nv {

// Installed by a load on its thread while it runs: what it has done and what
// is left, in any one unit. The pools and arenas that serve it expect as much
// again of their own use, times left / done, and size their blocks by it.
class TLoadOutlook {
public:
    TLoadOutlook() noexcept;
    ~TLoadOutlook();
    TLoadOutlook(const TLoadOutlook&) = delete;
    TLoadOutlook& operator=(const TLoadOutlook&) = delete;

    void Update(size_t done, size_t left) noexcept;
    // The load installed on this thread, or nullptr.
    static TLoadOutlook* Current() noexcept;

    // A user's record of the load it serves: its own use since the load began.
    struct TUse {
        uint64_t Load = 0;
        size_t Start = 0;
    };
    // The bytes still to come for a user that has made `made` bytes in all
    // (0 without a load on this thread).
    static size_t Expected(TUse& use, size_t made) noexcept;

    // Pages the load has done with (its text, once read) are taken up by the
    // pools and arenas before they map new ones: whole blocks of
    // kDonatedBlock bytes, aligned to that, mapped, zeroed. Donate is false
    // without a load on this thread or when it holds no more; what is not
    // taken is unmapped when the load ends.
    static constexpr size_t kDonatedBlock = size_t{256} << 10;
    static bool Donate(void* p, size_t bytes) noexcept;
    // One donated block, or nullptr.
    static void* TakeDonated() noexcept;
    // Whether the load on this thread passes pages on: more may come then.
    static bool Donating() noexcept;

private:
    TLoadOutlook* FOuter;
    uint64_t FLoad;
    double FFactor = 0;
    struct TRange {
        char* From;
        char* To;
    };
    TRange FDonated[32] = {};
    int FDonatedCount = 0;
};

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
    char* FRunNext = nullptr;    // blocks of a huge-page run not handed out yet
    char* FRunEnd = nullptr;
    size_t FMade = 0;            // bytes of slots handed out, ever
    TLoadOutlook::TUse FUse;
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
