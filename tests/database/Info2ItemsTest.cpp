/*
 * Exercises the lists that own entries and nest into a tree, above all the lookup by fingerprint.
 * That lookup answers for one list or for the folders below it, and must stay right while
 * fingerprints change, entries come and go, and whole branches move between trees. Extract hands
 * an entry out as a unique_ptr and Adopt takes one in; the sub-entries go along and are then found
 * from the new tree. The remaining tests cover rights, counts, names and copying on the same
 * nested lists.
 */
#include "database/model/Info2Items.h"

#include <gtest/gtest.h>

#include "EntryFakes.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"

using namespace nv;
using nv::test::AddFolder;
using nv::test::FakeDatabase;

TEST(Info2Items, AddGivesNewFingerPrints) {
    TInfo2Items list;
    TInfo2Item& a = list.Add();
    TInfo2Item& b = list.Add();
    // 36 characters is the usual text form of a GUID, with hyphens and without braces.
    EXPECT_EQ(a.FingerPrint().size(), 36u);
    EXPECT_EQ(b.FingerPrint().size(), 36u);
    EXPECT_NE(a.FingerPrint(), b.FingerPrint());
    EXPECT_EQ(a.Collection(), &list);
    EXPECT_EQ(b.Index(), 1);
    // With two entries the valid indexes are 0 and 1. Reading and deleting outside that range
    // throw and do not return null.
    EXPECT_THROW(list.GetItems(2), EListError);
    EXPECT_THROW(list[-1], EListError);
    EXPECT_THROW(list.Delete(5), EListError);
}

TEST(Info2Items, FindByNameStaysOnItsLevel) {
    TInfo2Items top;
    top.Add().ID = "Mail";
    TInfo2Item& folder = AddFolder(top, "Work");
    folder.SubItems.Add().ID = "Intranet";
    EXPECT_EQ(top.Find("mail"), &top[0]);
    EXPECT_EQ(top.Find("intranet"), nullptr);
    EXPECT_EQ(folder.SubItems.Find("INTRANET"), &folder.SubItems[0]);
}

TEST(Info2Items, FindByDateMatchesToTheMillisecond) {
    TInfo2Items list;
    const TDateTime t = EncodeDateTime(2024, 5, 6, 7, 8, 9, 123);
    // One millisecond early and first in the list, so a comparison with too wide a tolerance would
    // return this entry instead of the exact one.
    list.Add().SetCDate(t - 1.0 / kMSecsPerDay);
    TInfo2Item& hit = list.Add();
    hit.SetCDate(t);
    EXPECT_EQ(list.FindByDate(t), &hit);
    EXPECT_EQ(list.FindByDate(t + 2.0 / kMSecsPerDay), nullptr);
}

TEST(Info2Items, FindByFinger) {
    TInfo2Items top;
    TInfo2Item& atTop = top.Add();
    TInfo2Item& folder = AddFolder(top, "F");
    // Puts the entry three folders down, in F, G and H, so that finding it takes more than one
    // step of descent.
    TInfo2Item& deep = AddFolder(AddFolder(folder.SubItems, "G").SubItems, "H").SubItems.Add();
    TInfo2Item& version = atTop.EditHistoryItems().Add();
    version.SetFingerPrint("11111111-2222-3333-4444-555555555555");

    // The second argument chooses between this list alone and the folders below it too. Letter
    // case does not matter, and a search started in a folder does not look above it.
    EXPECT_EQ(top.FindByFinger(atTop.FingerPrint(), false), &atTop);
    EXPECT_EQ(top.FindByFinger(deep.FingerPrint(), false), nullptr);
    EXPECT_EQ(top.FindByFinger(deep.FingerPrint(), true), &deep);
    EXPECT_EQ(top.FindByFinger(LowerCase(deep.FingerPrint()), true), &deep);
    EXPECT_EQ(folder.SubItems.FindByFinger(deep.FingerPrint(), true), &deep);
    EXPECT_EQ(folder.SubItems.FindByFinger(atTop.FingerPrint(), true), nullptr);
    EXPECT_EQ(top.FindByFinger(version.FingerPrint(), true), nullptr);  // history is not searched
    EXPECT_EQ(atTop.HistoryItems().FindByFinger(version.FingerPrint(), false), &version);
    EXPECT_EQ(top.FindByFinger("", true), nullptr);

    // Only folders are descended into.
    TInfo2Item& under = atTop.SubItems.Add();
    // The entry has a sub-entry but is no folder yet. Marking it as one makes the sub-entry
    // reachable, although nothing was added.
    EXPECT_EQ(top.FindByFinger(under.FingerPrint(), true), nullptr);
    atTop.SetIsGroup(true);
    EXPECT_EQ(top.FindByFinger(under.FingerPrint(), true), &under);
}

// The index holds views of the entries' own fingerprints: short and long
// ones, changed while the table grows, duplicates among them, stay findable.
TEST(Info2Items, FingerPrintIndexKeepsUpWithManyChanges) {
    TInfo2Items top;
    std::vector<TInfo2Item*> items;
    for (int i = 0; i < 2000; ++i) {
        TInfo2Item& e = top.Add();
        // Even entries start with long texts and odd ones with short, and the next loop swaps the
        // two. The characters thus move between the string's inline buffer and the heap, and a
        // view not renewed would point at old memory.
        e.SetFingerPrint(i % 2 ? "s" + std::to_string(i) : "long-fingerprint-beyond-the-inline-buffer-" + std::to_string(i));
        items.push_back(&e);
    }
    for (int i = 0; i < 2000; ++i) {
        const std::string old = items[i]->FingerPrint();
        items[i]->SetFingerPrint(i % 2 ? "LONG-FINGERPRINT-BEYOND-THE-INLINE-BUFFER-" + std::to_string(i) : "S" + std::to_string(i));
        ASSERT_EQ(top.FindByFinger(old, false), nullptr) << i;
        // Adds an entry in each round, so the table grows while fingerprints are changing and
        // fills with equal keys.
        top.Add().SetFingerPrint("dup");
    }
    for (int i = 0; i < 2000; ++i) {
        // Asks in lower case for what was stored in upper case, so the index has to treat both
        // spellings as one key.
        const std::string now = i % 2 ? "long-fingerprint-beyond-the-inline-buffer-" + std::to_string(i) : "s" + std::to_string(i);
        EXPECT_EQ(top.FindByFinger(now, false), items[i]) << i;
    }
    EXPECT_EQ(top.FindByFinger("DUP", false), &top[2000]);  // the first of the duplicates
}

// Entries leave the index in any order, from the middle of runs of
// colliding slots too: whatever stays is still found, whatever went is not.
TEST(Info2Items, FingerPrintIndexKeepsTheRestFoundAsEntriesGo) {
    TInfo2Items top;
    // Every seventh entry, beginning with the first, shares the fingerprint "dup", which makes 429
    // of them among the unique ones.
    for (int i = 0; i < 3000; ++i) top.Add().SetFingerPrint(i % 7 ? "f" + std::to_string(i) : "dup");
    std::vector<std::string> left;
    for (int i = 0; i < 3000; ++i) left.push_back(top[i].FingerPrint());
    uint32_t x = 7;
    while (top.Count() > 0) {
        // A fixed seed gives the same order of removals on each run. The unsigned product may
        // wrap, and the shift by 8 leaves 24 bits, so the cast cannot turn negative.
        const int at = static_cast<int>((x = x * 1103515245u + 12345u) >> 8) % top.Count();
        const std::string gone = top[at].FingerPrint();
        top.Delete(at);
        left.erase(left.begin() + at);
        // A removed duplicate proves nothing by itself, because others with the same fingerprint
        // may still be in the list.
        if (gone != "dup") {
            ASSERT_EQ(top.FindByFinger(gone, false), nullptr) << gone;
        }
        // Checking all that remain is slow, so it is done when the count reaches a multiple of
        // 250. Which duplicate comes first shifts with the removals, so those are compared with a
        // lookup of their own.
        if (top.Count() % 250 != 0) continue;
        for (int i = 0; i < top.Count(); ++i)
            ASSERT_EQ(top.FindByFinger(left[i], false), left[i] == "dup" ? top.FindByFinger("dup", false) : &top[i]);
    }
    EXPECT_EQ(top.FindByFinger("dup", false), nullptr);
}

TEST(Info2Items, FingerPrintIndexFollowsChanges) {
    TInfo2Items top, trash;
    TInfo2Item& folder = AddFolder(top, "F");
    TInfo2Item& e = folder.SubItems.Add();
    TInfo2Item& sub = AddFolder(e.SubItems, "S");
    // Without this the search from the top would stop at the entry and not reach the folder inside
    // it.
    e.SetIsGroup(true);
    const std::string old = e.FingerPrint();

    e.SetFingerPrint("AAAAAAAA-0000-0000-0000-000000000000");
    EXPECT_EQ(top.FindByFinger(old, true), nullptr);
    EXPECT_EQ(top.FindByFinger("aaaaaaaa-0000-0000-0000-000000000000", true), &e);

    e.SetCollection(&trash);  // the entry and its sub-tree move to the other tree
    EXPECT_EQ(top.FindByFinger(e.FingerPrint(), true), nullptr);
    EXPECT_EQ(top.FindByFinger(sub.FingerPrint(), true), nullptr);
    EXPECT_EQ(trash.FindByFinger(sub.FingerPrint(), true), &sub);

    // The object stays at the same address and the unique_ptr now owns it, so the references e and
    // sub remain valid.
    std::unique_ptr<TInfo2Item> loose = trash.Extract(e);
    ASSERT_EQ(loose.get(), &e);
    EXPECT_EQ(e.Collection(), nullptr);
    EXPECT_EQ(trash.FindByFinger(sub.FingerPrint(), true), nullptr);
    EXPECT_EQ(e.SubItems.FindByFinger(sub.FingerPrint(), false), &sub);  // its own tree now
    EXPECT_EQ(trash.Extract(folder), nullptr);                           // not in that list

    TInfo2Item& back = folder.SubItems.Adopt(std::move(loose));
    EXPECT_EQ(&back, &e);
    // After the return the branch is found from the top again, and from the entry's own list as
    // before.
    EXPECT_EQ(top.FindByFinger(sub.FingerPrint(), true), &sub);
    EXPECT_EQ(e.SubItems.FindByFinger(sub.FingerPrint(), false), &sub);

    // Taken as a copy because the deletion below destroys the entry and its sub-entries, and with
    // them the references to both.
    const std::string subPrint = sub.FingerPrint();
    folder.SubItems.Delete(0);
    EXPECT_EQ(top.FindByFinger(subPrint, true), nullptr);
    EXPECT_EQ(top.FindByFinger(folder.FingerPrint(), true), &folder);
    top.Clear();
    EXPECT_EQ(top.Count(), 0);
    EXPECT_EQ(top.FindByFinger(subPrint, true), nullptr);
}

TEST(Info2Items, AdoptRefusesCycles) {
    TInfo2Items top;
    auto free = std::make_unique<TInfo2Item>();
    free->SetIsGroup(true);
    TInfo2Item& inner = AddFolder(free->SubItems, "inner");
    // The entry offered is the one that holds this list. Accepting it would make a ring that no
    // list outside owns.
    EXPECT_THROW(inner.SubItems.Adopt(std::move(free)), Exception);
    EXPECT_THROW(top.Adopt(nullptr), Exception);
}

TEST(Info2Items, DuplicateFingerPrintsFindTheFirstDepthFirst) {
    TInfo2Items top;
    TInfo2Item& folder = AddFolder(top, "F");
    TInfo2Item& inside = folder.SubItems.Add();
    TInfo2Item& later = top.Add();
    // The same fingerprint now sits once inside the folder and once after it. The deep search
    // meets the folder's entry first, while the shallow one sees just the later entry.
    later.SetFingerPrint(inside.FingerPrint());
    EXPECT_EQ(top.FindByFinger(inside.FingerPrint(), true), &inside);
    EXPECT_EQ(top.FindByFinger(inside.FingerPrint(), false), &later);
    // Removing one holder must not take the other out of the index.
    folder.SubItems.Delete(0);
    EXPECT_EQ(top.FindByFinger(later.FingerPrint(), true), &later);
}

TEST(Info2Items, UpdateItemsCount) {
    TInfo2Items top;
    TInfo2Item& f = AddFolder(top, "F");
    f.SubItems.Add();
    f.SubItems.Add().SetInfoClass(icDocument);
    top.Add();
    // Counts are refreshed on request and cover all levels: two entries in the folder and one
    // beside it make three. The document is among them, and the folder is counted apart.
    top.UpdateItemsCount();
    EXPECT_EQ(top.GroupsCount(), 1);
    EXPECT_EQ(top.ItemsCount(), 3);
    EXPECT_EQ(top.DocumentsCount(), 1);
    EXPECT_EQ(f.SubItems.ItemsCount(), 0);  // only the list asked receives counts
}

TEST(Info2Items, CanInsertAndModify) {
    TInfo2Items loose;
    EXPECT_TRUE(loose.CanInsert());
    EXPECT_TRUE(loose.CanModify());
    FakeDatabase db;
    db.Insert = false;
    TInfo2Items top;
    top.SetPassFile(&db);
    EXPECT_FALSE(top.CanInsert());
    EXPECT_TRUE(top.CanModify());
    TInfo2Item& f = AddFolder(top, "F");
    EXPECT_FALSE(f.SubItems.CanInsert());
    // The folder's own flag outranks the database's refusal. The deny bit set next concerns
    // modifying alone.
    f.AccessAllowFlag = 0x4;
    EXPECT_TRUE(f.SubItems.CanInsert());
    f.AccessDenyFlag = 0x2;
    EXPECT_FALSE(f.SubItems.CanModify());
}

// A list has no name of its own. It reads and writes that of the folder owning it; at the top it
// answers with its class name and ignores a new one.
TEST(Info2Items, IDIsTheOwners) {
    TInfo2Items top;
    EXPECT_EQ(top.GetID(), "TInfo2Items");
    top.SetID("x");
    EXPECT_EQ(top.GetID(), "TInfo2Items");
    TInfo2Item& f = AddFolder(top, "F");
    EXPECT_EQ(f.SubItems.GetID(), "F");
    f.SubItems.SetID("G");
    EXPECT_EQ(f.ID, "G");
}

TEST(Info2Items, AssignMakesDeepCopiesWithTheSameFingerPrints) {
    FakeDatabase db;
    TInfo2Items source, copy;
    copy.SetPassFile(&db);
    TInfo2Item& f = AddFolder(source, "F");
    TInfo2Item& e = f.SubItems.Add();
    e.SetPass("pw");
    source.Add().ID = "top";
    // Has to vanish, since Assign replaces the contents and does not append to them.
    copy.Add().ID = "replaced";

    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy[0].FingerPrint(), f.FingerPrint());
    EXPECT_EQ(copy[0].SubItems[0].GetPass(), "pw");
    EXPECT_EQ(copy[0].SubItems.PassFile(), &db);
    EXPECT_EQ(copy[0].SubItems[0].SubItems.PassFile(), &db);
    // Both trees now hold the same fingerprint, and each finds its own entry.
    EXPECT_EQ(copy.FindByFinger(e.FingerPrint(), true), &copy[0].SubItems[0]);
    EXPECT_EQ(source.FindByFinger(e.FingerPrint(), true), &e);
    EXPECT_EQ(copy.Find("replaced"), nullptr);

    // A list assigned from a list inside it keeps a sound tree.
    f.SubItems.Assign(source);
    ASSERT_EQ(f.SubItems.Count(), 2);
    EXPECT_EQ(f.SubItems[0].ID, "F");
    EXPECT_EQ(f.SubItems[0].SubItems[0].GetPass(), "pw");
    TInfo2Item& inner = f.SubItems[0];
    // Here the list read from lies inside an entry that the assignment removes. Afterwards f and
    // inner are gone, and only source is used.
    source.Assign(inner.SubItems);
    ASSERT_EQ(source.Count(), 1);
    EXPECT_EQ(source[0].GetPass(), "pw");
}

TEST(Info2Items, MakeUniqueNameOnEntries) {
    TInfo2Items list;
    list.Add().ID = "mail";
    list.Add().ID = "Mail (2)";
    // "mail" already blocks "Mail", as case is ignored, and "(2)" is taken too, so the number goes
    // on to 3. A free name comes back unchanged.
    EXPECT_EQ(MakeUniqueName(list, "Mail"), "Mail (3)");
    EXPECT_EQ(MakeUniqueName(list, "Bank"), "Bank");
}

TEST(Info2Items, IndexOfSurvivesRemovals) {
    TInfo2Items list;
    std::vector<TInfo2Item*> items;
    for (int i = 0; i < 50; ++i) items.push_back(&list.Add());
    list.Delete(0);
    // The second removal takes the former entry 11, as all had moved down by one. Entry 49 thus
    // drops by two to 47, and entry 5 by one to 4.
    list.Delete(10);
    EXPECT_EQ(items[49]->Index(), 47);
    EXPECT_EQ(items[5]->Index(), 4);
    // Null and an entry of no list both give -1, without an exception.
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    TInfo2Item loose;
    EXPECT_EQ(list.IndexOf(&loose), -1);
    EXPECT_EQ(loose.Index(), -1);
}
