// The quick search's copy of the protected texts it compares: user name,
// address and comment of every entry and folder, decrypted and folded once
// instead of at every query. Passwords and custom fields are never held, nor
// anything of an information entry (whose name, category and information
// text are searched). The texts lie in memory that is wiped when it is
// freed; Clear wipes them at once.
//
// A row keeps a share of the stored texts it was made from. Stored texts
// never change in place and a share keeps their bytes where they are, so an
// entry whose stored texts are other than the row's has changed since, and
// its row is not used until it is made again.
//
// One thread at a time: even the readers move a hint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/SecureMemory.h"
#include "base/TextArena.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;

// A decrypted text folded in place as the quick search compares texts.
void FoldSearchText(TSecureString& text);

class TSearchIndex {
public:
    TSearchIndex() = default;
    ~TSearchIndex() { Clear(); }
    TSearchIndex(const TSearchIndex&) = delete;
    TSearchIndex& operator=(const TSearchIndex&) = delete;

    // Rows for the entries and folders of the tree and the Recycle Bin that
    // have none or an outdated one; rows of entries no longer there go.
    // Out of memory the index is left empty (and searches decrypt).
    void Sync(const TPassFile& db) noexcept;
    // Rows made anew for the entry and everything below it, once Sync has run.
    void Refresh(const TInfo2Item& entry) noexcept;
    // The entry's own row goes, its texts wiped (before the entry is freed).
    void Remove(const TInfo2Item& entry) noexcept;
    // Every row goes and the texts are wiped; Sync builds it again.
    void Clear() noexcept;
    bool Built() const { return FBuilt; }

    // The entry's folded user name, address and comment, joined by '"'
    // (which no search word holds); empty for an entry without them;
    // nullopt when the entry's row is missing or out of date, and for an
    // information entry.
    std::optional<std::string_view> Texts(const TInfo2Item& entry) const;

    size_t RowCount() const { return FRows.size(); }
    // Bytes of folded texts held, including those of replaced rows not yet wiped away.
    size_t TextBytes() const { return FText.size(); }

private:
    enum : uint32_t { kNoRow = UINT32_MAX };
    struct TRow {
        const TInfo2Item* Entry = nullptr;
        TArenaText From[3];  // shares of the stored user name, address and comment
        uint32_t Offset = 0;
        uint32_t Length = 0;
        uint32_t Mark = 0;
    };
    struct TSlot {
        const TInfo2Item* Key = nullptr;
        uint32_t Row = kNoRow;
    };

    static bool Wanted(const TInfo2Item& entry);
    static bool Current(const TRow& row, const TInfo2Item& entry);
    size_t SlotOf(const TInfo2Item* entry) const;
    uint32_t Find(const TInfo2Item* entry) const;
    void Grow();
    void Index(const TInfo2Item& entry, bool sweeping);
    void IndexTree(const TInfo2Items& list);
    void RefreshTree(const TInfo2Item& entry);
    void Fill(TRow& row, const TInfo2Item& entry);
    void Drop(uint32_t row) noexcept;
    void Wipe(const TRow& row) noexcept;
    void Compact();

    std::vector<TRow> FRows;
    std::vector<TSlot> FSlots;  // open addressing by the entry's address; a power of two
    TSecureString FText;
    TSecureString FScratch;
    mutable uint32_t FNext = 0;  // the row Find tries first
    size_t FGarbage = 0;         // bytes of FText no row uses (wiped)
    uint32_t FMark = 0;
    bool FBuilt = false;
};

}  // namespace nv
