// Texts that a load makes by the ten thousand (the entries' stored forms) go
// into shared blocks of a load's arena instead of one heap allocation each;
// blocks of 2 MiB on huge pages while the load expects that much more.
// A text never changes in place: assigning makes a new one, on the heap
// without an arena. Each text keeps its block alive; a block is wiped and
// freed when its last text goes, so texts may outlive the arena and the
// database that read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/SlabPool.h"

namespace nv {

class TTextArena;

class TArenaText {
public:
    TArenaText() noexcept = default;
    TArenaText(const TArenaText& other) noexcept;
    TArenaText(TArenaText&& other) noexcept;
    TArenaText& operator=(const TArenaText& other) noexcept;
    TArenaText& operator=(TArenaText&& other) noexcept;
    ~TArenaText() { Release(); }

    std::string_view view() const noexcept { return {FData, FSize}; }
    operator std::string_view() const noexcept { return view(); }
    bool empty() const noexcept { return FSize == 0; }
    size_t size() const noexcept { return FSize; }
    std::string str() const { return std::string(view()); }

    // A copy of the text, in the arena's current block when one is given.
    void Assign(std::string_view text, TTextArena* arena = nullptr);
    void Clear() noexcept { Release(); }

    friend bool operator==(const TArenaText& a, std::string_view b) noexcept { return a.view() == b; }

    // The shared block a text lies in: a reference count, then the bytes.
    struct TBlock;

private:
    void Release() noexcept;
    const char* FData = nullptr;
    uint32_t FSize = 0;
    uint32_t FOffset = 0;  // of FData from the start of its block
};

class TTextArena {
public:
    TTextArena() = default;
    ~TTextArena();
    TTextArena(const TTextArena&) = delete;
    TTextArena& operator=(const TTextArena&) = delete;

private:
    friend class TArenaText;
    // Room for n bytes in the current block, or a new block; nullptr for a
    // text that goes to a block of its own. The block's size follows the
    // load's outlook (TLoadOutlook) when there is one.
    TArenaText::TBlock* Room(size_t n);

    TArenaText::TBlock* FBlock = nullptr;
    size_t FNextSize = size_t{64} << 10;
    size_t FMade = 0;  // bytes of the blocks made
    TLoadOutlook::TUse FUse;
};

}  // namespace nv
