/*
 * Keeps ordered lists that own their entries and, through each entry's SubItems, form a tree with
 * one fingerprint index for all of it. The index belongs to the topmost list, which Root finds by
 * climbing the owners, and additions, removals and searches further down go through it. Whatever
 * leaves a tree must first be taken out of the index under the fingerprint it was filed with, or
 * the index would keep a dangling pointer. Extract and Adopt move whole sub-trees between lists,
 * giving a free entry an index of its own and dissolving it again on arrival.
 */
#include "database/model/Info2Items.h"

#include <algorithm>
#include <cstring>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {
// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters pass unchanged, so accented
// letters in different case stay different.
constexpr char AsciiUpper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
}  // namespace

// FNV-1a over the upper-case letters.
// Eight characters at a time, a to z made upper case in the word.
size_t TInfo2Items::TFingerHash::operator()(std::string_view fingerPrint) const noexcept {
    // The two masks hold the lowest and the highest bit of each of the eight bytes, so that one
    // addition or test works on all bytes at once.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    uint64_t h = 0xcbf29ce484222325ull ^ fingerPrint.size();
    size_t i = 0;
    for (; i + 8 <= fingerPrint.size(); i += 8) {
        uint64_t w;
        // Copying allows any alignment. The word depends on the machine's byte order, so the hash
        // is good for tables in memory but not for storing.
        std::memcpy(&w, fingerPrint.data() + i, 8);
        // Without the high bits no byte can carry into its neighbour: the largest sum is 0x7F +
        // 0x1F = 0x9E. For "a", 0x61 + 0x1F = 0x80 sets the high bit; for "z", 0x7A + 5 = 0x7F
        // does not yet set it in the second sum, but "{" does.
        const uint64_t low7 = w & ~kHigh;
        // High bit of a byte: at least "a", above "z", and ASCII.
        const uint64_t lower = (low7 + kOnes * (0x80 - 'a')) & ~(low7 + kOnes * (0x80 - 'z' - 1)) & ~w & kHigh;
        // The mark 0x80 shifted by two is 0x20, the bit that separates the cases: 0x61 becomes
        // 0x41. Bytes without a mark stay as they are.
        w ^= lower >> 2;
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < fingerPrint.size(); ++i) h = (h ^ static_cast<unsigned char>(AsciiUpper(fingerPrint[i]))) * 0x100000001b3ull;
    // The index takes its slot from the lowest bits, so the higher bits are folded down into them
    // here.
    h ^= h >> 32;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

bool TInfo2Items::TFingerEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    // Must ignore case exactly as the hash does. If two keys were equal here but hashed
    // differently, a search would miss one of them.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

void TInfo2Items::TFingerIndex::Reserve(size_t count) {
    // Finds the smallest power of two, from 16 up, that stays within three quarters full: 12
    // entries fit 16 slots, 13 need 32, and 100 need 256. The table never shrinks here.
    size_t capacity = 16;
    while (capacity / 4 * 3 < count) capacity *= 2;
    if (capacity > FSlots.size()) Rehash(capacity);
}

void TInfo2Items::TFingerIndex::Rehash(size_t capacity) {
    // The capacity must be a power of two, because the mask replaces a division, and must exceed
    // the number of entries, or the search for a free slot would not end. The stored hashes are
    // reused, so no fingerprint is read again.
    std::vector<TSlot> old(capacity);
    old.swap(FSlots);
    const size_t mask = capacity - 1;
    for (const TSlot& s : old) {
        if (!s.Item) continue;
        size_t i = s.Hash & mask;
        while (FSlots[i].Item) i = (i + 1) & mask;
        FSlots[i] = s;
    }
}

void TInfo2Items::TFingerIndex::Insert(TInfo2Item* item, std::string_view key) {
    // Grows before the table is more than three quarters full: with 16 slots the 13th entry
    // doubles it. This also keeps free slots available, which end every probe loop. An empty table
    // starts with 16.
    if (FCount + 1 > FSlots.size() / 4 * 3) Rehash(std::max<size_t>(16, FSlots.size() * 2));
    const size_t hash = TFingerHash()(key), mask = FSlots.size() - 1;
    size_t i = hash & mask;
    while (FSlots[i].Item) i = (i + 1) & mask;
    // Equal fingerprints are not refused; each entry gets a slot of its own. Nor is there a check
    // for the same entry being inserted twice, so callers must not do that.
    FSlots[i] = {item, hash};
    ++FCount;
}

void TInfo2Items::TFingerIndex::Erase(const TInfo2Item* item, std::string_view key) noexcept {
    if (FSlots.empty()) return;
    const size_t mask = FSlots.size() - 1;
    // The key only selects where to start; the match is by pointer. It must be the fingerprint
    // used at insertion, otherwise the probe may stop at a free slot and leave the entry in the
    // table.
    size_t i = TFingerHash()(key) & mask;
    while (FSlots[i].Item && FSlots[i].Item != item) i = (i + 1) & mask;
    if (!FSlots[i].Item) return;
    // Later slots of the run move up where their probe allows it, so that no gap breaks a run.
    for (size_t j = (i + 1) & mask; FSlots[j].Item; j = (j + 1) & mask) {
        const size_t home = FSlots[j].Hash & mask;
        // Moves a slot only if the gap lies between its home and its present place, counted round
        // the end of the table. With 16 slots, a gap at 15 and an entry at 1, home 15 gives 2 >= 2
        // and it moves; home 0 gives 1 >= 2 and it stays, since slot 15 lies before its home.
        if (((j - home) & mask) >= ((j - i) & mask)) {
            FSlots[i] = FSlots[j];
            i = j;
        }
    }
    FSlots[i] = {};
    --FCount;
}

template <class F>
void TInfo2Items::TFingerIndex::ForEach(std::string_view key, F&& f) const {
    if (FSlots.empty()) return;
    // Goes on to the end of the run, so all entries with the same fingerprint are reported. The
    // callback must not insert or erase, as that would shift the slots being walked.
    const size_t hash = TFingerHash()(key), mask = FSlots.size() - 1;
    for (size_t i = hash & mask; FSlots[i].Item; i = (i + 1) & mask)
        if (FSlots[i].Hash == hash && TFingerEqual()(FSlots[i].Item->FingerPrint(), key)) f(FSlots[i].Item);
}

TInfo2Items::TInfo2Items(TInfo2Item* owner) : FOwner(owner) {}

TInfo2Items::~TInfo2Items() {
    // The index goes first, so it holds no pointers to entries that are being freed.
    FIndex.reset();
    FreeItems(std::move(FItems));
}

// Frees entries and everything below them without recursion, so a deep tree
// cannot exhaust the stack. The entries have left every index already.
void TInfo2Items::FreeItems(std::vector<std::unique_ptr<TInfo2Item>>&& items) {
    std::vector<std::unique_ptr<TInfo2Item>> work = std::move(items);
    items.clear();
    while (!work.empty()) {
        std::unique_ptr<TInfo2Item> item = std::move(work.back());
        work.pop_back();
        // Children and history states move to the work list before their entry is destroyed. Its
        // destructor then finds empty lists and does not descend.
        TInfo2Items* history = item->FLists ? &item->FLists->HistoryItems : nullptr;
        for (TInfo2Items* list : {&item->SubItems, history}) {
            if (!list) continue;
            for (auto& child : list->FItems) work.push_back(std::move(child));
            list->FItems.clear();
            list->FIndex.reset();
        }
        item.reset();
    }
}

TInfo2Item& TInfo2Items::GetItems(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return *FItems[static_cast<size_t>(index)];
}

void TInfo2Items::SetItems(int index, const TInfo2Item& value) {
    // Copies the values into the entry already at this position; the object itself is not
    // exchanged.
    value.AssignTo(GetItems(index));
}

TInfo2Item& TInfo2Items::Append(std::unique_ptr<TInfo2Item> item) {
    // Links the entry to this list but neither files it in the index nor sets its database. Adopt
    // does both afterwards.
    item->FCollection = this;
    item->FIndexHint = Count();
    FItems.push_back(std::move(item));
    return *FItems.back();
}

std::unique_ptr<TInfo2Item> TInfo2Items::Take(size_t index) {
    std::unique_ptr<TInfo2Item> item = std::move(FItems[index]);
    // Entries behind the gap keep position hints that are now one too high, which IndexOf copes
    // with. The caller must have removed the entry from the index.
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

TInfo2Item& TInfo2Items::Add() {
    TInfo2Item& item = AddUnnamed();
    item.SetFingerPrint(NewFingerPrint());
    return item;
}

TInfo2Item& TInfo2Items::AddUnnamed() {
    return Append(std::unique_ptr<TInfo2Item>(new TInfo2Item(this)));
}

void TInfo2Items::Delete(int index) {
    // Checks the position first, so a bad index throws before anything has changed.
    TInfo2Item& item = GetItems(index);
    Root()->UnindexTree(item);
    std::vector<std::unique_ptr<TInfo2Item>> gone;
    gone.push_back(Take(static_cast<size_t>(index)));
    FreeItems(std::move(gone));
}

void TInfo2Items::Clear() {
    BeginUpdate();
    TInfo2Items* root = Root();
    // The topmost list can drop its index as a whole. Any other list shares it with the rest of
    // the tree and must take out just its own entries, before they are freed.
    if (root == this)
        FIndex.reset();
    else
        for (auto& item : FItems) root->UnindexTree(*item);
    FreeItems(std::move(FItems));
    FItems.clear();
    EndUpdate();
}

int TInfo2Items::IndexOf(const TInfo2Item* item) const {
    if (!item || item->FCollection != this || FItems.empty()) return -1;
    // Start at the position the item last had and widen: removals before it
    // shift it by a few places only.
    const int n = Count();
    // The hint may lie past the end after removals, hence the clamp. With a hint of 10 and the
    // item now at 8, positions 10, 9, 11 and 8 are tried. The place found becomes the next hint,
    // even though the method is const.
    const int hint = std::clamp(item->FIndexHint, 0, n - 1);
    for (int d = 0; d < n; ++d) {
        const int lo = hint - d, hi = hint + d;
        if (lo < 0 && hi >= n) break;
        for (int i : {lo, hi}) {
            if (i >= 0 && i < n && FItems[static_cast<size_t>(i)].get() == item) {
                item->FIndexHint = i;
                return i;
            }
        }
    }
    return -1;
}

TInfo2Item& TInfo2Items::Adopt(std::unique_ptr<TInfo2Item> item) {
    if (!item) throw Exception("No entry to add.");
    if (item->FCollection) throw Exception("The entry already belongs to a list.");
    // Such a move would close a circle of owners, and Root and the other upward loops would never
    // end.
    if (IsInside(*item)) throw Exception("A folder cannot be moved into itself.");
    // The sub-tree leaves its own index for the one of this tree.
    item->SubItems.FIndex.reset();
    TInfo2Item& added = Append(std::move(item));
    // The new database has to reach the lists at every depth, because each list holds its own
    // pointer to it.
    added.SubItems.SetPassFileTree(FPassFile);
    if (added.FLists) added.FLists->HistoryItems.SetPassFile(FPassFile);
    Root()->IndexTree(added);
    return added;
}

TInfo2Item& TInfo2Items::AdoptAt(int index, std::unique_ptr<TInfo2Item> item) {
    TInfo2Item& added = Adopt(std::move(item));
    // The entry is already at the end, so there is at least one position to clamp to. For A B C
    // and a new D at 1, the rotation gives A D B C. A negative index means the front, one that is
    // too large the end.
    const int to = std::clamp(index, 0, Count() - 1);
    std::rotate(FItems.begin() + to, FItems.end() - 1, FItems.end());
    added.FIndexHint = to;
    return added;
}

std::unique_ptr<TInfo2Item> TInfo2Items::Extract(TInfo2Item& item) {
    const int index = IndexOf(&item);
    // An entry that is not directly in this list is left alone, and the result is null.
    if (index < 0) return nullptr;
    Root()->UnindexTree(item);
    std::unique_ptr<TInfo2Item> taken = Take(static_cast<size_t>(index));
    // Marks the entry as free, which Adopt requires before it takes it in again.
    taken->FCollection = nullptr;
    // A free entry's sub-tree is a tree of its own, indexed by its SubItems.
    for (auto& child : taken->SubItems.FItems) taken->SubItems.IndexTree(*child);
    return taken;
}

void TInfo2Items::Assign(const TInfo2Items& source) {
    if (&source == this) return;
    // When one list lies inside the other, clearing this one would free or
    // change the source: copy it aside first.
    bool overlap = false;
    for (const TInfo2Items* list = &source; list && list->FOwner; list = list->FOwner->FCollection)
        if (list->FOwner->FCollection == this) overlap = true;
    for (const TInfo2Items* list = this; list && list->FOwner; list = list->FOwner->FCollection)
        if (list->FOwner->FCollection == &source) overlap = true;
    if (overlap) {
        // The copy has no owner and so overlaps with neither list; the two inner calls therefore
        // take the direct way below.
        TInfo2Items copy;
        copy.Assign(source);
        Assign(copy);
        return;
    }
    BeginUpdate();
    Clear();
    for (const auto& item : source.FItems) item->AssignTo(Append(std::unique_ptr<TInfo2Item>(new TInfo2Item(this))));
    EndUpdate();
}

void TInfo2Items::SwapItems(TInfo2Items& other) {
    if (&other == this) return;
    // An owned list shares the index of its root, so exchanging FIndex would be wrong for it.
    if (FOwner || other.FOwner) throw Exception("Only lists without an owner exchange their entries.");
    FItems.swap(other.FItems);
    // The index can travel with its entries because the swap moves pointers only and the entries
    // keep their addresses.
    FIndex.swap(other.FIndex);
    for (TInfo2Items* list : {this, &other}) {
        // Only the direct entries point to the list itself; deeper lists hang on their owners,
        // which have not changed.
        for (auto& item : list->FItems) item->FCollection = list;
        // Trees of the same database need no walk.
        if (FPassFile != other.FPassFile) list->SetPassFileTree(list->FPassFile);
    }
}

void TInfo2Items::ReserveIndex(int count) {
    // Only a list without an owner is prepared; the call has no effect on others or for a count of
    // 0 or less.
    if (FOwner || count <= 0) return;
    if (!FIndex) FIndex = std::make_unique<TFingerIndex>();
    FIndex->Reserve(static_cast<size_t>(count));
}

// Looks through this list only, not its folders, ignoring case; the first of several equal names
// wins.
TInfo2Item* TInfo2Items::Find(std::string_view id) const {
    for (const auto& item : FItems)
        if (SameText(item->ID, id)) return item.get();
    return nullptr;
}

TInfo2Item* TInfo2Items::FindByDate(TDateTime date) const {
    // Compares the decoded parts down to the millisecond, so two values that decode to the same
    // moment match even if they are not identical.
    const TDateParts want = DecodeDateTime(date);
    for (const auto& item : FItems) {
        const TDateParts have = DecodeDateTime(item->CDate());
        if (have.Year == want.Year && have.Month == want.Month && have.Day == want.Day && have.Hour == want.Hour &&
            have.Minute == want.Minute && have.Second == want.Second && have.MSec == want.MSec)
            return item.get();
    }
    return nullptr;
}

std::vector<int> TInfo2Items::PathTo(const TInfo2Item& item) const {
    // Gives the positions from this list down to the entry: the second entry of the third folder
    // is {2, 1}. Comparing two such paths orders entries depth first, with a folder, {2}, before
    // its contents.
    std::vector<int> path;
    for (const TInfo2Item* step = &item; step && step->FCollection; step = step->FCollection->FOwner) {
        path.push_back(step->FCollection->IndexOf(step));
        if (step->FCollection == this) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

TInfo2Item* TInfo2Items::FindByFinger(std::string_view fingerPrint, bool recursive) const {
    if (fingerPrint.empty()) return nullptr;
    const TInfo2Items* root = Root();
    // Without an index no fingerprint has been filed in this tree, so there is nothing to find.
    if (!root->FIndex) return nullptr;
    TInfo2Item* best = nullptr;
    std::vector<int> bestPath;
    root->FIndex->ForEach(fingerPrint, [&](TInfo2Item* candidate) {
        // Inside this list, and when recursive only through folders.
        bool reached = false;
        // The index covers the whole tree, so each hit is climbed upwards to see whether it lies
        // in this list. Without recursion only direct entries pass.
        for (const TInfo2Items* list = candidate->FCollection; list;) {
            if (list == this) {
                reached = true;
                break;
            }
            if (!recursive || !list->FOwner || !list->FOwner->IsGroup()) break;
            list = list->FOwner->FCollection;
        }
        if (!reached) return;
        if (!best) {
            best = candidate;
            return;
        }
        // Several entries share the fingerprint: the first in depth-first order wins.
        if (bestPath.empty()) bestPath = PathTo(*best);
        // Paths are computed only from the second hit on, as a single hit needs no comparison. {0,
        // 3} comes before {1}, whichever order the index reports them in.
        std::vector<int> path = PathTo(*candidate);
        if (path < bestPath) {
            best = candidate;
            bestPath = std::move(path);
        }
    });
    return best;
}

bool TInfo2Items::CanInsert() const {
    // An owned list answers with its folder's inherited right. A topmost list asks the database,
    // and without one the change is allowed.
    if (FOwner) return FOwner->CanInsert();
    return FPassFile ? FPassFile->GetCanInsert() : true;
}

bool TInfo2Items::CanModify() const {
    if (FOwner) return FOwner->CanModify();
    return FPassFile ? FPassFile->GetCanModify() : true;
}

void TInfo2Items::UpdateItemsCount() {
    // Folders are counted apart from items, while a document counts both as an item and as a
    // document. A folder with two documents beside one login gives 1 group, 3 items and 2
    // documents.
    FGroupsCount = FItemsCount = FDocumentsCount = 0;
    std::vector<const TInfo2Items*> work{this};
    while (!work.empty()) {
        const TInfo2Items* list = work.back();
        work.pop_back();
        for (const auto& item : list->FItems) {
            if (item->IsGroup()) {
                ++FGroupsCount;
                work.push_back(&item->SubItems);
            } else {
                ++FItemsCount;
                if (item->InfoClass() == icDocument) ++FDocumentsCount;
            }
        }
    }
}

std::string TInfo2Items::GetID() const {
    return FOwner ? FOwner->ID : std::string("TInfo2Items");
}

void TInfo2Items::SetID(std::string_view id) {
    // The name belongs to the owner, so setting it on a list without one does nothing.
    if (FOwner) FOwner->ID = std::string(id);
}

TInfo2Items* TInfo2Items::Root() const {
    // Stops at an owner that is in no list. For a free entry the root is thus its own SubItems,
    // which is where Extract builds the index.
    const TInfo2Items* list = this;
    while (list->FOwner && list->FOwner->FCollection) list = list->FOwner->FCollection;
    return const_cast<TInfo2Items*>(list);
}

bool TInfo2Items::IsInside(const TInfo2Item& item) const {
    // Also true for the entry's own SubItems, since the first owner tested is that of this list.
    for (const TInfo2Items* list = this; list && list->FOwner; list = list->FOwner->FCollection)
        if (list->FOwner == &item) return true;
    return false;
}

void TInfo2Items::IndexOne(TInfo2Item& item) {
    // Entries without a fingerprint are not filed, which fits FindByFinger rejecting an empty one.
    if (item.FingerPrint().empty()) return;
    if (!FIndex) FIndex = std::make_unique<TFingerIndex>();
    FIndex->Insert(&item, item.FingerPrint());
}

void TInfo2Items::UnindexOne(TInfo2Item& item, const std::string& fingerPrint) {
    // The fingerprint is passed in because it must be the one the entry was filed under, which may
    // differ from its present one.
    if (fingerPrint.empty() || !FIndex) return;
    FIndex->Erase(&item, fingerPrint);
}

void TInfo2Items::IndexTree(TInfo2Item& top) {
    // Follows SubItems only. History states are not filed, so FindByFinger does not return them
    // from this tree.
    std::vector<TInfo2Item*> work{&top};
    while (!work.empty()) {
        TInfo2Item* item = work.back();
        work.pop_back();
        IndexOne(*item);
        for (const auto& child : item->SubItems.FItems) work.push_back(child.get());
    }
}

void TInfo2Items::UnindexTree(TInfo2Item& top) {
    if (!FIndex) return;
    // Must visit the same entries as IndexTree, while the sub-tree is still complete; a child
    // moved away earlier would stay in the index.
    std::vector<TInfo2Item*> work{&top};
    while (!work.empty()) {
        TInfo2Item* item = work.back();
        work.pop_back();
        UnindexOne(*item, item->FingerPrint());
        for (const auto& child : item->SubItems.FItems) work.push_back(child.get());
    }
}

void TInfo2Items::SetPassFileTree(IEntryDatabase* passFile) {
    std::vector<TInfo2Items*> work{this};
    while (!work.empty()) {
        TInfo2Items* list = work.back();
        work.pop_back();
        list->FPassFile = passFile;
        for (const auto& item : list->FItems) {
            // A history list gets the database too, but the walk does not go on into the entries
            // it holds.
            if (item->FLists) item->FLists->HistoryItems.FPassFile = passFile;
            work.push_back(&item->SubItems);
        }
    }
}

std::string MakeUniqueName(const TInfo2Items& items, std::string_view name) {
    // Only the names directly in this list are collected, so the result may still equal a name in
    // another folder.
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(items.Count()));
    for (const TInfo2Item& item : items) names.push_back(item.ID);
    return MakeUniqueName(names, name);
}

}  // namespace nv
