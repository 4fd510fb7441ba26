/*
 * Checks how entries are compared, moved, given new fingerprints and supplied with icons. The
 * comparison tests copy one filled entry twice through AssignTo and change a single copy, so the
 * expected number is the weight of that one change. The other tests build a small tree or two
 * databases, because their answers depend on where an entry lives and not only on what it holds.
 */
#include "database/model/EntryCompare.h"

#include <gtest/gtest.h>

#include "database/model/PassFile.h"

using namespace nv;

namespace {
// Puts one element into each sub-list, so that the changes below can index element 0. The returned
// reference points into the list, which has to outlive it.
TInfo2Item& Entry(TInfo2Items& list, const char* name) {
    TInfo2Item& e = list.Add();
    e.ID = name;
    e.SetPass("secret");
    e.SetLogin("user");
    e.Fields.Add().name = "pin";
    e.EditTANs().Add().sNumber = "1";
    e.EditAttachments().Add().FileName = "a.txt";
    e.EditURLs().Add("https://b.example");
    return e;
}
}  // namespace

TEST(EntryCompare, CopiesAreEqualAndEachPropertyCounts) {
    TInfo2Items list;
    TInfo2Item& a = Entry(list, "mail");
    TInfo2Item b;
    a.AssignTo(b);
    EXPECT_EQ(CountEntryDifferences(a, b), 0);
    EXPECT_EQ(CountEntryDifferences(b, a), 0);

    const struct {
        const char* what;
        std::function<void(TInfo2Item&)> change;
        int expect;
    } cases[] = {
        {"ServerRqrd", [](TInfo2Item& e) { e.ServerRqrd = true; }, 1},
        {"DoNotAddon", [](TInfo2Item& e) { e.DoNotAddon = true; }, 0},
        {"Template case", [](TInfo2Item& e) { e.Template = "<user>"; }, 0},
        {"EDate same day", [](TInfo2Item& e) { e.EDate += 0.5; }, 0},
        {"EDate next day", [](TInfo2Item& e) { e.EDate -= 1; }, 1},
        {"two fields more",
         [](TInfo2Item& e) {
             // Surplus fields are counted one by one, so two additions give 2.
             e.Fields.Add();
             e.Fields.Add();
         },
         2},
        {"attachment half a second", [](TInfo2Item& e) { e.Attachments()[0].LastModified += 0.5 / 86400; }, 0},
        {"TAN amount", [](TInfo2Item& e) { e.TANs()[0].Amount = 5; }, 1},
        {"URL case only",
         [](TInfo2Item& e) {
             // Clearing first replaces the address; a plain Add would append a second one and
             // change the count.
             e.EditURLs().Clear();
             e.EditURLs().Add("HTTPS://B.example");
         },
         0},
        {"sub-entries", [](TInfo2Item& e) { e.SubItems.Add(); }, 1},
        {"custom icon", [](TInfo2Item& e) { e.ImageCustom = true; }, 1},
    };
    for (const auto& c : cases) {
        TInfo2Item x, y;
        a.AssignTo(x);
        a.AssignTo(y);
        // Both copies get the upper-case sequence before the change, so the "Template case" row
        // compares <USER> with <user> and the other rows see equal sequences.
        x.Template = "<USER>";
        y.Template = "<USER>";
        c.change(y);
        EXPECT_EQ(CountEntryDifferences(x, y), c.expect) << c.what;
    }
    // The type alone is not compared.
    TInfo2Item x, y;
    a.AssignTo(x);
    a.AssignTo(y);
    y.SetInfoClass(icPassword);
    EXPECT_EQ(CountEntryDifferences(x, y), 0);
}

TEST(EntryCompare, SamePasswordUnderAnotherKeyDiffers) {
    TInfo2Items list;
    TInfo2Item& plain = list.Add();
    plain.SetPass("pw");
    TInfo2Item& keyed = list.Add();
    TKey128 key{};
    key[0] = 1;
    keyed.SecondEye = true;
    keyed.SetSecondKey(&key);
    keyed.SetPass("pw");
    // With equal fingerprints, a difference found below cannot come from them.
    keyed.SetFingerPrint(plain.FingerPrint());
    EXPECT_EQ(keyed.GetPass(), plain.GetPass());
    // SecondEye is also set on one side only, so the test asks for a minimum and not an exact
    // count.
    EXPECT_GE(CountEntryDifferences(plain, keyed), 1);
}

TEST(EntryCompare, MoveGuardsAndRenewal) {
    TInfo2Items top;
    TInfo2Item& folder = top.Add();
    folder.SetIsGroup(true);
    TInfo2Item& inner = folder.SubItems.Add();
    inner.SetIsGroup(true);
    TInfo2Item& leaf = inner.SubItems.Add();
    leaf.EditHistoryItems().Add();
    TInfo2Item& sibling = top.Add();
    sibling.SetIsGroup(true);
    // A folder may go neither into its own subtree, which would close a loop, nor into the list it
    // is already in. IsNotAncestorOf answers the first question alone and therefore accepts top.
    EXPECT_FALSE(CanMoveItemTo(folder, inner.SubItems));
    EXPECT_FALSE(CanMoveItemTo(folder, top));
    EXPECT_TRUE(CanMoveItemTo(folder, sibling.SubItems));
    EXPECT_TRUE(IsNotAncestorOf(folder, top));
    EXPECT_FALSE(IsNotAncestorOf(folder, folder.SubItems));

    // These are copies, because the renewal overwrites the values in the entries.
    const std::string before[] = {folder.FingerPrint(), inner.FingerPrint(), leaf.FingerPrint()};
    RenewFingerPrints(folder);
    EXPECT_NE(folder.FingerPrint(), before[0]);
    EXPECT_NE(inner.FingerPrint(), before[1]);
    EXPECT_NE(leaf.FingerPrint(), before[2]);
    EXPECT_EQ(leaf.HistoryItems().Count(), 0);
    // The leaf sits two levels below top, so the search has to descend to find it by its new
    // fingerprint.
    EXPECT_EQ(top.FindByFinger(leaf.FingerPrint(), true), &leaf);
}

TEST(EntryCompare, CopyItemIconCarriesAnIconOnce) {
    TPassFile source, target;
    TIconItem& icon = source.IconItems.Add();
    TMemoryStream png(std::string_view("\x89PNG\r\n\x1a\nsmall"));
    icon.LoadFromStream(png, true);
    TInfo2Item& from = source.Passwords.Add();
    from.ImageCustom = true;
    from.ImageIndex = 0;
    TInfo2Item& to1 = target.Passwords.Add();
    TInfo2Item& to2 = target.Passwords.Add();
    // The second call has to recognise the icon that the first one brought over, so the target
    // still holds one icon and both entries use index 0.
    CopyItemIcon(source, target, from, to1);
    CopyItemIcon(source, target, from, to2);
    EXPECT_EQ(target.IconItems.Count(), 1);
    EXPECT_TRUE(to2.ImageCustom);
    EXPECT_EQ(to2.ImageIndex, 0);

    from.ImageIndex = 7;  // not an icon of the source
    to1.ImageIndex = 3;
    CopyItemIcon(source, target, from, to1);
    EXPECT_EQ(to1.ImageIndex, 3);  // nothing changes
    // Without the custom flag the 7 is taken over as a plain number, although the same 7 was
    // refused as a custom icon just before.
    from.ImageCustom = false;
    CopyItemIcon(source, target, from, to1);
    EXPECT_EQ(to1.ImageIndex, 7);
    EXPECT_FALSE(to1.ImageCustom);
}
