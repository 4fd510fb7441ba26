/*
 * Keeps decrypted, case-folded texts of readable entries in one long string, with a row per entry
 * giving its slice and a hash table leading from the entry's address to the row. Sync walks the
 * tree and the Recycle Bin, marks the rows it meets and drops the unmarked ones; Refresh and
 * Remove then handle single changes. Replaced slices are only zeroed and counted, and Compact
 * closes the gaps once they outweigh the rest. An exception while building ends in Clear, after
 * which Texts finds no rows until Sync runs again.
 */
#include "database/model/SearchIndex.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {
constexpr size_t kMinSlots = 1024;
constexpr char kSeparator = '"';

size_t Hash(const TInfo2Item* entry) {
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(entry)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

const TArenaText& Stored(const TInfo2Item& entry, int which) {
    return which == 0 ? entry.StoredLoginText() : which == 1 ? entry.StoredURLText() : entry.StoredCommentText();
}
}  // namespace

// A false result sends the text through AnsiUpperCase; its ordinary string is wiped by hand
// because it would not clear itself.
void FoldSearchText(TSecureString& text) {
    if (AsciiUpperCaseInPlace(text.data(), text.size())) return;
    std::string upper = AnsiUpperCase(text);
    text.assign(upper);
    SecureClear(upper);
}

bool TSearchIndex::Wanted(const TInfo2Item& entry) {
    if (!entry.IsGroup() && entry.InfoClass() == icInformation) return false;
    // What the user may not read no search shows: it is not decrypted here.
    if (!entry.CanRead(false)) return false;
    return !(entry.Login().empty() && entry.URL().empty() && entry.Comment().empty());
}

// Addresses and lengths are compared, not bytes, so the same text stored anew elsewhere also
// counts as changed.
bool TSearchIndex::Current(const TRow& row, const TInfo2Item& entry) {
    for (int k = 0; k < 3; ++k) {
        const std::string_view held = row.From[k].view(), now = Stored(entry, k).view();
        if (held.data() != now.data() || held.size() != now.size()) return false;
    }
    return true;
}

// Ends at the entry's slot or at the free one where it belongs. The table must not be empty, and
// Grow keeps at least half of it free so that the probe stops.
size_t TSearchIndex::SlotOf(const TInfo2Item* entry) const {
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash(entry) & mask;
    while (FSlots[i].Key && FSlots[i].Key != entry) i = (i + 1) & mask;
    return i;
}

// Rows are made in the order of the walks over the tree, so the row after
// the one found last is tried before the table.
uint32_t TSearchIndex::Find(const TInfo2Item* entry) const {
    const uint32_t next = FNext;
    if (next < FRows.size() && FRows[next].Entry == entry) {
        FNext = next + 1;
        return next;
    }
    if (FSlots.empty()) return kNoRow;
    const uint32_t r = FSlots[SlotOf(entry)].Row;
    if (r != kNoRow) FNext = r + 1;
    return r;
}

void TSearchIndex::Grow() {
    // Called before a row is added: at 1024 slots the 512th row still fits, and the 513th doubles
    // the table, as 513 * 2 = 1026.
    if ((FRows.size() + 1) * 2 <= FSlots.size()) return;
    std::vector<TSlot> old(std::max(kMinSlots, FSlots.size() * 2));
    old.swap(FSlots);
    for (const TSlot& s : old)
        if (s.Key) FSlots[SlotOf(s.Key)] = s;
}

void TSearchIndex::Fill(TRow& row, const TInfo2Item& entry) {
    const size_t stored = entry.Login().size() + entry.URL().size() + entry.Comment().size();
    // Offsets are 32 bits; folded texts stay below twice their stored (Base64) forms.
    if (FText.size() + 2 * stored + 2 > UINT32_MAX) throw std::length_error("search texts too long");
    row.Entry = &entry;
    row.Offset = static_cast<uint32_t>(FText.size());
    // With the texts bob, nothing and x the row holds BOB""X, 6 bytes; the separators keep a match
    // from running across two texts.
    for (int k = 0; k < 3; ++k) {
        row.From[k] = Stored(entry, k);
        if (k > 0) FText += kSeparator;
        DecryptStringInto(row.From[k].view(), FScratch);
        FoldSearchText(FScratch);
        FText.append(FScratch);
        SecureZero(FScratch.data(), FScratch.size());
    }
    row.Length = static_cast<uint32_t>(FText.size() - row.Offset);
}

void TSearchIndex::Wipe(const TRow& row) noexcept {
    SecureZero(FText.data() + row.Offset, row.Length);
    FGarbage += row.Length;
}

void TSearchIndex::Index(const TInfo2Item& entry, bool sweeping) {
    // A sweep drops the rows it leaves unmarked at its end.
    if (!Wanted(entry)) {
        if (sweeping) return;
        if (const uint32_t r = Find(&entry); r != kNoRow) Drop(r);
        return;
    }
    const uint32_t r = Find(&entry);
    if (r != kNoRow) {
        TRow& row = FRows[r];
        row.Mark = FMark;
        if (!Current(row, entry)) {
            // Wiped first, since Fill overwrites the Offset and Length that say where the old
            // texts lie.
            Wipe(row);
            Fill(row, entry);
        }
        return;
    }
    Grow();
    TRow& row = FRows.emplace_back();
    row.Mark = FMark;
    Fill(row, entry);
    FSlots[SlotOf(&entry)] = TSlot{&entry, static_cast<uint32_t>(FRows.size() - 1)};
}

void TSearchIndex::IndexTree(const TInfo2Items& list) {
    for (const TInfo2Item& entry : list) {
        if (entry.IsGroup()) IndexTree(entry.SubItems);
        Index(entry, true);
    }
}

// The row's slot is freed by moving the probe chain behind it back; the
// last row moves into its place.
void TSearchIndex::Drop(uint32_t r) noexcept {
    Wipe(FRows[r]);
    const size_t mask = FSlots.size() - 1;
    size_t hole = SlotOf(FRows[r].Entry);
    // With the hole at 5, an entry at 6 whose home is 5 moves back, and one whose home is 6 stays.
    // Without this a lookup would stop at the hole and miss the entry.
    for (size_t j = (hole + 1) & mask; FSlots[j].Key; j = (j + 1) & mask) {
        const size_t home = Hash(FSlots[j].Key) & mask;
        // The entry at j stays when its home lies cyclically in (hole, j].
        const bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays) continue;
        FSlots[hole] = FSlots[j];
        hole = j;
    }
    FSlots[hole] = TSlot{};
    const auto last = static_cast<uint32_t>(FRows.size() - 1);
    // Needs the chain closed first, so that SlotOf finds the moved row's slot.
    if (r != last) {
        FRows[r] = std::move(FRows[last]);
        FSlots[SlotOf(FRows[r].Entry)].Row = r;
    }
    FRows.pop_back();
}

void TSearchIndex::Compact() {
    TSecureString text;
    text.reserve(FText.size() - FGarbage);
    for (TRow& row : FRows) {
        const auto offset = static_cast<uint32_t>(text.size());
        text.append(FText, row.Offset, row.Length);
        row.Offset = offset;
    }
    SecureZero(FText.data(), FText.size());
    FText.swap(text);
    FGarbage = 0;
}

void TSearchIndex::Sync(const TPassFile& db) noexcept {
    // After a wrap old marks could equal the new one, so all go to 0 and the count restarts at 1.
    if (++FMark == 0) {
        for (TRow& row : FRows) row.Mark = 0;
        FMark = 1;
    }
    try {
        IndexTree(db.Passwords);
        IndexTree(db.TrashCan);
        // Downwards, because Drop moves the last row into the gap, and the rows above i have
        // already been checked.
        for (size_t i = FRows.size(); i-- > 0;)
            if (FRows[i].Mark != FMark) Drop(static_cast<uint32_t>(i));
        // Of 200000 bytes, 90000 wiped ones are left in place, while 110000 are compacted away.
        if (FGarbage > (size_t{64} << 10) && FGarbage * 2 > FText.size()) Compact();
        FBuilt = true;
    } catch (const std::exception&) {
        Clear();
    }
}

void TSearchIndex::RefreshTree(const TInfo2Item& entry) {
    if (entry.IsGroup())
        for (const TInfo2Item& sub : entry.SubItems) RefreshTree(sub);
    Index(entry, false);
}

void TSearchIndex::Refresh(const TInfo2Item& entry) noexcept {
    if (!FBuilt) return;
    try {
        RefreshTree(entry);
    } catch (const std::exception&) {
        Clear();
    }
}

// Uses only the entry's address and leaves the rows of entries below it alone.
void TSearchIndex::Remove(const TInfo2Item& entry) noexcept {
    const uint32_t r = Find(&entry);
    if (r != kNoRow) Drop(r);
}

void TSearchIndex::Clear() noexcept {
    SecureZero(FText.data(), FText.size());
    TSecureString().swap(FText);
    SecureZero(FScratch.data(), FScratch.size());
    TSecureString().swap(FScratch);
    std::vector<TRow>().swap(FRows);
    std::vector<TSlot>().swap(FSlots);
    FGarbage = 0;
    FBuilt = false;
}

std::optional<std::string_view> TSearchIndex::Texts(const TInfo2Item& entry) const {
    if (!entry.IsGroup() && entry.InfoClass() == icInformation) return std::nullopt;
    if (entry.Login().empty() && entry.URL().empty() && entry.Comment().empty()) return std::string_view();
    const uint32_t r = Find(&entry);
    if (r == kNoRow || !Current(FRows[r], entry)) return std::nullopt;
    // The view points into FText and holds only until the index next changes.
    return std::string_view(FText).substr(FRows[r].Offset, FRows[r].Length);
}

}  // namespace nv
