/*
 * Exercises one entry and its place in a tree of lists, from the values it starts with to how it
 * is encrypted, retyped, copied and moved. Entries are made either loose on the stack or through a
 * list's Add, and the difference matters: a loose one has no parent, list or database to ask, so
 * rights and owner fall back to fixed answers. Trees are built from the top down, with the
 * database set on the top list and reached from the lists below. Copying keeps fingerprints, while
 * moving keeps the object itself, so references held across a move stay usable.
 */
#include "database/model/Info2Item.h"

#include <gtest/gtest.h>

#include <functional>

#include "FixedClock.h"
#include "EntryFakes.h"
#include "database/crypto/StringCrypt.h"

using namespace nv;
using nv::test::AddFolder;
using nv::test::FakeDatabase;

namespace {

const TKey128 kKey = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};


}  // namespace

TEST(Info2Item, NewEntryDefaults) {
    // Has to exist before the entry: the creation time is compared exactly with a later Now(), and
    // two readings of a running clock could differ.
    FixedClock clock;
    TInfo2Item e;
    // The largest signed 32-bit number taken as a day count lies so far ahead that a new entry is
    // not expired.
    EXPECT_EQ(e.EDate, 2147483647.0);
    EXPECT_FALSE(e.GetExpired());
    EXPECT_EQ(e.ImageIndex, -1);
    EXPECT_EQ(e.KeepHistory(), 2);
    EXPECT_EQ(e.Importance, 1);
    EXPECT_EQ(e.ACM, acDefault);
    EXPECT_EQ(e.RndType, 1);
    EXPECT_EQ(e.InfoClass(), icPassword);
    EXPECT_EQ(e.FingerPrint(), "");
    EXPECT_EQ(e.AccessAllowFlag, 0u);
    EXPECT_EQ(e.AccessDenyFlag, 0u);
    EXPECT_EQ(e.SecondKey(), nullptr);
    EXPECT_EQ(e.Created, Now());
    // Fields and sub-entries point back to their entry. The history list reports no owner.
    EXPECT_EQ(e.Fields.Owner(), &e);
    EXPECT_EQ(e.SubItems.GetOwner(), &e);
    EXPECT_EQ(e.HistoryItems().GetOwner(), nullptr);
    // The list sorts without regard to case and drops a name it already holds, keeping the first
    // spelling: "B.EXAMPLE" is lost to "b.example", and "A.example" moves ahead of it. Text() ends
    // each line with CR LF, the last one too.
    e.EditURLs().Add("b.example");
    e.EditURLs().Add("A.example");
    e.EditURLs().Add("B.EXAMPLE");
    EXPECT_EQ(e.URLs().Text(), "A.example\r\nb.example\r\n");
}

// Login(), Pass() and their like return the stored, encrypted text, and the Get methods decrypt
// it. Comparing against a fresh EncryptString call works because equal input gives equal output
// here.
TEST(Info2Item, ProtectedTextsStayInStoredForm) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetURL("https://example.com/login");
    e.SetComment("note");
    e.SetWebForm("<forms/>");
    e.SetPass("pw");
    EXPECT_EQ(e.Login(), EncryptString("alice"));
    EXPECT_EQ(e.URL(), EncryptString("https://example.com/login"));
    EXPECT_EQ(e.Comment(), EncryptString("note"));
    EXPECT_EQ(e.WebFormData(), EncryptString("<forms/>"));
    EXPECT_EQ(e.Pass(), EncryptString("pw"));
    EXPECT_EQ(e.GetLogin(), "alice");
    EXPECT_EQ(e.GetURL(), "https://example.com/login");
    EXPECT_EQ(e.GetComment(), "note");
    EXPECT_EQ(e.GetWebForm(), "<forms/>");
    // An empty password is stored as an empty string, not as the encryption of one, so "no
    // password" can be told without decrypting.
    e.SetPass("");
    EXPECT_EQ(e.Pass(), "");

    // Second password without a key: the built-in key both ways.
    e.SecondEye = true;
    e.SetPass("pw2");
    EXPECT_EQ(e.Pass(), EncryptString("pw2"));
    EXPECT_EQ(e.GetPass(), "pw2");
    // With a key the password, and only the password, moves under it.
    e.SetSecondKey(&kKey);
    e.SetPass("pw3");
    e.SetLogin("bob");
    EXPECT_EQ(e.Pass(), CryptString("pw3", kKey.data(), 16, true));
    EXPECT_EQ(e.Login(), EncryptString("bob"));
    EXPECT_EQ(e.GetPass(), "pw3");
    e.SetSecondKey(nullptr);
    EXPECT_EQ(e.GetPass(), "");  // the key is gone: unreadable, not an error

    // Stores the text as given, without encrypting it. Reading back something that cannot be
    // decrypted yields an empty string and does not throw.
    e.SetStoredLogin("garbage!");
    EXPECT_EQ(e.GetLogin(), "");
}

// Checks the length of a layout and its two ends, which is enough to notice a field added, dropped
// or shifted there, though not a swap in the middle.
TEST(Info2Item, TypeLayouts) {
    const struct {
        TInfoClass type;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {icCreditCard, 10, "IDS_CardType", "IDS_CardPIN"},
        {icLicense, 13, "IDS_LicenseProduct", "IDS_LicenseExpires"},
        {icIdentity, 17, "IDS_IdentityName", "IDS_IdentityHouseNumber"},
        {icInformation, 1, "IDS_InformationText", "IDS_InformationText"},
        {icECCard, 10, "IDS_ECHolder", "IDS_ECPIN"},
        {icDocument, 3, "IDS_DocumentSize", "IDS_DocumentFile"},
        {icPuTTy, 4, "IDS_PuTTyProtocol", "IDS_PuTTyPort"},
        {icTeamViewer, 1, "IDS_TeamViewerMode", "IDS_TeamViewerMode"},
    };
    for (const auto& c : cases) {
        TInfo2Item e;
        e.SetInfoClass(c.type);
        // Must be an ASSERT: with a wrong count, the indexes 0 and count - 1 below could lie
        // outside the list.
        ASSERT_EQ(e.Fields.Count(), c.count) << c.type;
        EXPECT_EQ(e.Fields[0].name, c.first);
        EXPECT_EQ(e.Fields[c.count - 1].name, c.last);
    }
    // Types without a layout leave the fields alone, so a field added by hand keeps its name and
    // stays the sole one.
    for (TInfoClass none : {icEncryptedFile, icRDP}) {
        TInfo2Item e;
        e.Fields.Add().name = "mine";
        e.SetInfoClass(none);
        ASSERT_EQ(e.Fields.Count(), 1);
        EXPECT_EQ(e.Fields[0].name, "mine");
    }
}

// A layout slot can hide a field, show it, or say nothing about it. Index 0 of the licence is the
// first kind, index 3 of the card the second and index 2 of the licence the third.
TEST(Info2Item, LayoutFlagsOnlyWhereMarked) {
    TInfo2Item e;
    e.SetInfoClass(icLicense);
    const bool hidden[] = {true, true, false, false, false, false, true, false, false, true, false, false, true};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(e.Fields[i].Visible, !hidden[i]) << i;
    // Clearing all flags first makes the unmarked slots visible to the test: had the layout
    // written to index 2, it would be true again afterwards. ApplyTypeFields is called directly
    // because SetInfoClass does nothing when the type stays the same.
    for (int i = 0; i < 13; ++i) e.Fields[i].Visible = false;
    e.ApplyTypeFields(icLicense);
    EXPECT_FALSE(e.Fields[2].Visible);  // unmarked: keeps its flag
    TInfo2Item card;
    card.SetInfoClass(icCreditCard);
    card.Fields[3].Visible = false;
    card.ApplyTypeFields(icCreditCard);
    EXPECT_TRUE(card.Fields[3].Visible);  // "IDS_CardExpires" is marked visible
}

TEST(Info2Item, ChangingTypeKeepsValuesUnderNewNames) {
    TInfo2Item e;
    // Two fields more than the ten of the card layout. Fields are matched by position, so "f2"
    // becomes "IDS_CardNumber" and still holds "v2", while the last two, "v10" and "v11", are
    // dropped.
    for (int i = 0; i < 12; ++i) {
        TPswField& f = e.Fields.Add();
        f.name = "f" + std::to_string(i);
        f.SetValue("v" + std::to_string(i));
    }
    e.SetInfoClass(icCreditCard);
    ASSERT_EQ(e.Fields.Count(), 10);
    EXPECT_EQ(e.Fields[2].name, "IDS_CardNumber");
    EXPECT_EQ(e.Fields[2].GetValue(), "v2");
    EXPECT_FALSE(e.Fields[0].Visible);
    // Going back to a password entry neither renames nor removes fields, so the card names and
    // values stay.
    e.SetInfoClass(icPassword);
    ASSERT_EQ(e.Fields.Count(), 10);
    EXPECT_EQ(e.Fields[9].name, "IDS_CardPIN");
    EXPECT_EQ(e.Fields[9].GetValue(), "v9");

    // The same type again does not touch the fields.
    TInfo2Item card;
    card.SetInfoClass(icCreditCard);
    // Leaves nine fields as a trace: applying the layout again would bring the count back to ten.
    card.Fields.Delete(9);
    card.SetInfoClass(icCreditCard);
    EXPECT_EQ(card.Fields.Count(), 9);
}

// An entry's own method wins. With acDefault the program's number is mapped to a method, and a
// number outside the known range, such as 99, ends at acKbd.
TEST(Info2Item, GetACMFallsBackToTheProgramDefault) {
    const struct {
        TAutoCompleteMethod own;
        int programDefault;
        TAutoCompleteMethod expected;
    } cases[] = {
        {acCP1, 5, acCP1}, {acDefault, 0, acKbd}, {acDefault, 2, acCP2}, {acDefault, 5, acWM1}, {acDefault, 99, acKbd},
    };
    for (const auto& c : cases) {
        // The lambda reads the case through a reference into the local table, so it must not stay
        // installed once the test has returned.
        SetDefaultACMProvider([&] { return c.programDefault; });
        TInfo2Item e;
        e.ACM = c.own;
        EXPECT_EQ(e.GetACM(), c.expected) << c.programDefault;
    }
    // Takes the provider away again, since it is shared by all entries and would otherwise reach
    // into a table that is gone. Without a provider, acDefault means acKbd.
    SetDefaultACMProvider(nullptr);
    TInfo2Item e;
    EXPECT_EQ(e.GetACM(), acKbd);
}

// The levels fit a rate of uses per hundred days, with 9.5 days counted as ten: 2 uses give 20 and
// level 1, 3 give 30 and level 2, 6 give 60 and level 3, 10 give 100 and level 4, 16 give 160 and
// level 5. An age of zero does not fail, and a negative count ends in the top level.
TEST(Info2Item, UsageFrequency) {
    const struct {
        double ageDays;
        int uses;
        int expected;
    } cases[] = {
        {0, 0, 1},    {0, 2, 5},    {9.5, 2, 1},  {9.5, 3, 2},  {9.5, 5, 2},    {9.5, 6, 3}, {9.5, 9, 3},
        {9.5, 10, 4}, {9.5, 15, 4}, {9.5, 16, 5}, {9.5, -1, 5}, {199.5, 41, 1},  // 20.5 rounds to the even 20
        {-3.5, 1, 2},  // created in the future: the distance counts
    };
    for (const auto& c : cases) {
        TInfo2Item e;
        e.Created = Now() - c.ageDays;
        e.UsageCount = c.uses;
        EXPECT_EQ(e.UsageFrequency(), c.expected) << c.ageDays << " " << c.uses;
    }
}

// An entry stays valid through the whole of its expiry day and counts as expired from the next day
// on.
TEST(Info2Item, ExpiryIsAfterTheDay) {
    TInfo2Item e;
    e.EDate = Date() - 1;
    EXPECT_TRUE(e.GetExpired());
    e.EDate = Date();
    EXPECT_FALSE(e.GetExpired());
}

TEST(Info2Item, UpdateImage) {
    TIconItems icons;
    icons.Add().CRC = 11;
    icons.Add().CRC = 22;
    icons[1].Hidden = true;
    // The checksum is taken only for a custom image whose index names an icon that is not hidden.
    // Index 1 is hidden, 2 is past the end and -1 is below the start, so these give 0.
    const struct {
        bool custom;
        int index;
        uint32_t crc;
    } cases[] = {{true, 0, 11}, {true, 1, 0}, {true, 2, 0}, {true, -1, 0}, {false, 0, 0}};
    for (const auto& c : cases) {
        TInfo2Item e;
        // A value no case expects, so a result of 0 proves that UpdateImage wrote the field and
        // did not merely leave it.
        e.ImageCRC = 99;
        e.ImageCustom = c.custom;
        e.ImageIndex = c.index;
        e.UpdateImage(icons);
        EXPECT_EQ(e.ImageCRC, c.crc) << c.index;
    }
}

// The tree is A holding B and D, with C inside B. Counts run through all levels but leave out the
// entry asked: C and D make two passwords, and B is the one group.
TEST(Info2Item, TreeQueries) {
    FakeDatabase db;
    db.Owner = "db-owner";
    TInfo2Items top;
    top.SetPassFile(&db);
    TInfo2Item& a = AddFolder(top, "A");
    TInfo2Item& b = AddFolder(a.SubItems, "B");
    TInfo2Item& c = b.SubItems.Add();
    c.ID = "C";
    a.SubItems.Add().ID = "D";
    EXPECT_EQ(a.GetPasswordsCount(), 2);
    EXPECT_EQ(a.GetGroupsCount(), 1);
    EXPECT_EQ(c.ParentItem(), &b);
    EXPECT_EQ(a.ParentItem(), nullptr);
    EXPECT_EQ(c.SubItems.PassFile(), &db);
    EXPECT_EQ(c.EditHistoryItems().PassFile(), &db);

    // The owner is looked up from the entry towards the top, and the nearest one set wins: first
    // the database's, then A's, then B's. An entry with no parent and no database gets an empty
    // string.
    EXPECT_EQ(c.GetOwnerID(), "db-owner");
    a.SetOwnerID("alice");
    EXPECT_EQ(c.GetOwnerID(), "alice");
    b.SetOwnerID("bob");
    EXPECT_EQ(c.GetOwnerID(), "bob");
    TInfo2Item free;
    EXPECT_EQ(free.GetOwnerID(), "");

    // The name is the fingerprint in lower case without its hyphens, so 36 characters become 32.
    c.SetFingerPrint("0A1B2C3D-AAAA-4BBB-8CCC-0123456789EF");
    EXPECT_EQ(c.GetDocumentNameInDB(), "0a1b2c3daaaa4bbb8ccc0123456789ef");
}

// Setting a change time also raises that of the parents, but never lowers it. With A at 100 and B
// at 50, a time of 80 on C lifts B alone, and 120 lifts both.
TEST(Info2Item, ChangeTimeClimbsToTheTop) {
    TInfo2Items top;
    TInfo2Item& a = AddFolder(top, "A");
    TInfo2Item& b = AddFolder(a.SubItems, "B");
    TInfo2Item& c = b.SubItems.Add();
    a.SetCDate(100);
    b.SetCDate(50);
    EXPECT_EQ(a.CDate(), 100);
    c.SetCDate(80);
    EXPECT_EQ(b.CDate(), 80);
    EXPECT_EQ(a.CDate(), 100);  // not later: stays
    c.SetCDate(120);
    EXPECT_EQ(b.CDate(), 120);
    EXPECT_EQ(a.CDate(), 120);
}

// Bit 0x2 stands for modify and 0x4 for insert. The question goes first to the entry's deny flag,
// then to its allow flag, then to the folder above, and at the top to the database.
TEST(Info2Item, RightsForModifyAndInsert) {
    FakeDatabase db;
    TInfo2Items top;
    top.SetPassFile(&db);
    TInfo2Item& folder = AddFolder(top, "F");
    TInfo2Item& inner = folder.SubItems.Add();

    inner.AccessDenyFlag = 0x2;
    inner.AccessAllowFlag = 0x2;
    EXPECT_FALSE(inner.CanModify());  // deny wins
    inner.AccessDenyFlag = 0;
    db.Modify = false;
    EXPECT_TRUE(inner.CanModify());  // own allow
    inner.AccessAllowFlag = 0;
    EXPECT_FALSE(inner.CanModify());  // the folder's answer, the database's
    // Both bits at once, so that the modify check here and the insert check below draw on the same
    // folder flags.
    folder.AccessAllowFlag = 0x2 | 0x4;
    EXPECT_TRUE(inner.CanModify());
    db.Insert = false;
    // A list answers through the folder that owns it, whose allow bit outranks the refusing
    // database. Once the bit is cleared, the database's answer shows through.
    EXPECT_TRUE(folder.SubItems.CanInsert());
    folder.AccessAllowFlag = 0;
    EXPECT_FALSE(folder.SubItems.CanInsert());
    EXPECT_FALSE(top.CanInsert());

    // Without a list there is nobody further up to ask, and the answer is yes unless the entry
    // itself denies it.
    TInfo2Item loose;
    loose.AccessDenyFlag = 0x4;
    EXPECT_TRUE(loose.CanModify());  // in no list
    EXPECT_FALSE(loose.CanInsert());
    TInfo2Items noDatabase;
    EXPECT_TRUE(noDatabase.Add().CanModify());
}

TEST(Info2Item, AssignToCopiesEverything) {
    TInfo2Items top;
    TInfo2Item& src = top.Add();
    src.ID = "Bank";
    src.SetInfoClass(icCreditCard);
    src.Fields[3].Visible = false;
    src.Fields[2].SetValue("4111");
    src.SetLogin("alice");
    src.SecondEye = true;
    src.SetSecondKey(&kKey);
    src.SetPass("pw");
    src.SetCDate(45000.5);
    src.EDate = 46000;
    src.EditURLs().Add("*.bank.example");
    src.EditTANs().Add().SetValue("111");
    src.EditAttachments().Add().FileName = "a.pdf";
    src.EditHistoryItems().Add().ID = "old version";
    src.AccessAllowFlag = 5;
    src.WarnLvl = 3;
    src.SetSecret("JBSWY3DP");
    // Set so that the null pointer expected in the copy means something: a custom picture stays
    // behind when an entry is copied.
    src.CustomImageData = std::make_unique<nv::test::FakePicture>("BM");
    TInfo2Item& child = src.SubItems.Add();
    child.ID = "inner";

    TInfo2Item dest;
    dest.AssignTo(dest);  // nothing happens
    src.AssignTo(dest);
    EXPECT_EQ(dest.ID, "Bank");
    EXPECT_EQ(dest.FingerPrint(), src.FingerPrint());
    EXPECT_EQ(dest.InfoClass(), icCreditCard);
    ASSERT_EQ(dest.Fields.Count(), 10);
    EXPECT_TRUE(dest.Fields[3].Visible);  // the layout's flag, applied again for the new type
    EXPECT_EQ(dest.Fields[2].GetValue(), "4111");
    EXPECT_EQ(dest.Login(), src.Login());
    EXPECT_EQ(dest.Pass(), src.Pass());
    ASSERT_NE(dest.SecondKey(), nullptr);
    EXPECT_EQ(*dest.SecondKey(), kKey);
    // The copy holds the same key bytes at another address, so clearing the key of one entry
    // leaves the other readable.
    EXPECT_NE(dest.SecondKey(), src.SecondKey());
    EXPECT_EQ(dest.GetPass(), "pw");
    EXPECT_EQ(dest.CDate(), 45000.5);
    EXPECT_EQ(dest.EDate, 46000);
    EXPECT_EQ(dest.URLs().Text(), "*.bank.example\r\n");
    EXPECT_EQ(dest.TANs()[0].GetValue(), "111");
    EXPECT_EQ(dest.Attachments()[0].FileName, "a.pdf");
    EXPECT_EQ(dest.HistoryItems()[0].ID, "old version");
    ASSERT_EQ(dest.SubItems.Count(), 1);
    EXPECT_EQ(dest.SubItems[0].ID, "inner");
    EXPECT_EQ(dest.SubItems[0].FingerPrint(), child.FingerPrint());
    EXPECT_EQ(dest.AccessAllowFlag, 5u);
    EXPECT_EQ(dest.WarnLvl, 3);
    EXPECT_EQ(dest.Secret(), "JBSWY3DP");
    EXPECT_EQ(dest.CustomImageData, nullptr);

    // CopyPropsTo: no sub-entries, attachments, history or key; the destination keeps its key.
    TInfo2Item props;
    // Differs from the source's key, so finding it unchanged after CopyPropsTo shows that the key
    // was left out of the copy.
    const TKey128 other = {1};
    props.SetSecondKey(&other);
    src.CopyPropsTo(props);
    EXPECT_EQ(props.FingerPrint(), src.FingerPrint());
    EXPECT_EQ(props.Fields.Count(), 10);
    EXPECT_EQ(props.TANs().Count(), 1);
    EXPECT_EQ(props.URLs().Count(), 1);
    EXPECT_EQ(props.SubItems.Count(), 0);
    EXPECT_EQ(props.Attachments().Count(), 0);
    EXPECT_EQ(props.HistoryItems().Count(), 0);
    EXPECT_EQ(*props.SecondKey(), other);
}

// The rarely set texts share one block: each reads back alone, and copying
// an entry that has none empties those the destination had.
TEST(Info2Item, RareTextsAreIndependentAndCopied) {
    using TGet = const std::string& (TInfo2Item::*)() const;
    using TSet = void (TInfo2Item::*)(std::string);
    // Each getter is paired with the setter that stores text unchanged. WebFormData therefore goes
    // with SetStoredWebFormData, because SetWebForm encrypts and the text would not read back the
    // same.
    const struct {
        TGet get;
        TSet set;
    } texts[] = {{&TInfo2Item::ParamStr, &TInfo2Item::SetParamStr},   {&TInfo2Item::CustomBrowser, &TInfo2Item::SetCustomBrowser},
                 {&TInfo2Item::URLMask, &TInfo2Item::SetURLMask},     {&TInfo2Item::RndCustom, &TInfo2Item::SetRndCustom},
                 {&TInfo2Item::SourceID, &TInfo2Item::SetSourceID},   {&TInfo2Item::LoginId, &TInfo2Item::SetLoginId},
                 {&TInfo2Item::PassId, &TInfo2Item::SetPassId},       {&TInfo2Item::Tags, &TInfo2Item::SetTags},
                 {&TInfo2Item::DeletedBy, &TInfo2Item::SetDeletedBy}, {&TInfo2Item::OwnerID, &TInfo2Item::SetOwnerID},
                 {&TInfo2Item::WarnMsg, &TInfo2Item::SetWarnMsg},     {&TInfo2Item::WarnVerify, &TInfo2Item::SetWarnVerify},
                 {&TInfo2Item::Secret, &TInfo2Item::SetSecret},       {&TInfo2Item::WebFormData, &TInfo2Item::SetStoredWebFormData}};
    for (size_t i = 0; i < std::size(texts); ++i) {
        // The empty text is set first on a new entry to check that this does no harm and that a
        // real value can still follow.
        TInfo2Item e;
        (e.*texts[i].set)("");
        (e.*texts[i].set)("value " + std::to_string(i));
        // Reads all the texts after setting one, so two of them sharing a slot would show up as a
        // value under the wrong index.
        for (size_t k = 0; k < std::size(texts); ++k)
            EXPECT_EQ((e.*texts[k].get)(), k == i ? "value " + std::to_string(i) : "") << i << " " << k;
        TInfo2Item copy;
        e.AssignTo(copy);
        EXPECT_EQ((copy.*texts[i].get)(), "value " + std::to_string(i)) << i;
        // Copying from an entry that has none of these texts must clear the old value, not skip
        // it.
        TInfo2Item plain;
        plain.AssignTo(copy);
        EXPECT_EQ((copy.*texts[i].get)(), "") << i;
    }
}

TEST(Info2Item, ListsAreIndependentAndCopied) {
    // Each list alone in an entry; copying an entry without lists empties them.
    const std::function<void(TInfo2Item&)> fill[] = {
        [](TInfo2Item& e) { e.EditTANs().Add().SetValue("123456"); },
        [](TInfo2Item& e) { e.EditAttachments().Add().FileName = "a.txt"; },
        [](TInfo2Item& e) { e.EditHistoryItems().Add().ID = "older"; },
        [](TInfo2Item& e) { e.EditURLs().Add("https://alt.example"); },
    };
    // The order of the counts must match that of the fill functions, since index i of one is
    // compared with index i of the other.
    auto counts = [](const TInfo2Item& e) {
        return std::vector<int>{e.TANs().Count(), e.Attachments().Count(), e.HistoryItems().Count(), e.URLs().Count()};
    };
    for (size_t i = 0; i < std::size(fill); ++i) {
        TInfo2Item e;
        fill[i](e);
        std::vector<int> expected(std::size(fill), 0);
        expected[i] = 1;
        EXPECT_EQ(counts(e), expected) << i;
        TInfo2Item copy;
        e.AssignTo(copy);
        EXPECT_EQ(counts(copy), expected) << i;
        // CopyPropsTo carries over TANs and further URLs but not attachments or history, so just
        // these two are compared.
        TInfo2Item props;
        e.CopyPropsTo(props);
        EXPECT_EQ(props.TANs().Count(), e.TANs().Count()) << i;
        EXPECT_EQ(props.URLs().Count(), e.URLs().Count()) << i;
        TInfo2Item().AssignTo(copy);
        EXPECT_EQ(counts(copy), std::vector<int>(std::size(fill), 0)) << i;
    }
}

// Source and destination lie in the same tree, so replacing the destination's entries can destroy
// part of the source. The copy has to be complete before anything old is removed.
TEST(Info2Item, AssignBetweenFolderAndItsOwnEntries) {
    TInfo2Items top;
    TInfo2Item& parent = AddFolder(top, "P");
    TInfo2Item& child = AddFolder(parent.SubItems, "C");
    child.SubItems.Add().ID = "grandchild";

    parent.AssignTo(child);  // the child becomes a copy of the old parent
    EXPECT_EQ(child.ID, "P");
    ASSERT_EQ(child.SubItems.Count(), 1);
    EXPECT_EQ(child.SubItems[0].ID, "C");
    EXPECT_EQ(child.SubItems[0].SubItems[0].ID, "grandchild");

    // This entry lives below the parent it is about to replace. After the assignment it is gone
    // together with the former sub-entries, so the checks go through the parent alone.
    TInfo2Item& inner = child.SubItems[0];
    inner.AssignTo(parent);  // the parent becomes a copy of an entry below it
    EXPECT_EQ(parent.ID, "C");
    ASSERT_EQ(parent.SubItems.Count(), 1);
    EXPECT_EQ(parent.SubItems[0].ID, "grandchild");
    EXPECT_EQ(top.Count(), 1);
}

TEST(Info2Item, MovingIntoTheRecycleBinRemembersTheFolder) {
    TInfo2Items top, trash, other;
    trash.SetIsTrash(true);
    FakeDatabase db;
    // The first tree has no database, so one found after the move can only have come from the new
    // list.
    trash.SetPassFile(&db);
    TInfo2Item& folder = AddFolder(top, "F");
    TInfo2Item& inFolder = folder.SubItems.Add();
    TInfo2Item& atTop = top.Add();
    AddFolder(inFolder.SubItems, "sub");

    // Moving into a trash list notes the fingerprint of the folder left behind. The new database
    // reaches the lists two levels down as well.
    inFolder.SetCollection(&trash);
    EXPECT_EQ(inFolder.SourceID(), folder.FingerPrint());
    EXPECT_EQ(inFolder.Collection(), &trash);
    EXPECT_EQ(folder.SubItems.Count(), 0);
    EXPECT_EQ(inFolder.SubItems.PassFile(), &db);
    EXPECT_EQ(inFolder.SubItems[0].SubItems.PassFile(), &db);
    // An entry from the top level had no folder, so there is nothing to note.
    atTop.SetCollection(&trash);
    EXPECT_EQ(atTop.SourceID(), "");
    EXPECT_EQ(trash.Count(), 2);
    EXPECT_EQ(trash[1].FingerPrint(), atTop.FingerPrint());  // joins at the end

    // Leaving the bin for an ordinary list clears the noted folder, which would otherwise go
    // stale.
    inFolder.SetCollection(&other);
    EXPECT_EQ(inFolder.SourceID(), "");
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(trash.Count(), 1);

    TInfo2Item& sub = inFolder.SubItems[0];
    // Moving an entry below itself would cut a ring off from the tree. The call is refused before
    // anything changes, so the entry is still in its list.
    EXPECT_THROW(inFolder.SetCollection(&sub.SubItems), Exception);
    EXPECT_THROW(inFolder.SetCollection(&inFolder.SubItems), Exception);
    EXPECT_EQ(inFolder.Collection(), &other);
    TInfo2Item loose;
    // An entry in no list cannot be moved, as no list owns it and could hand it over. Such an
    // entry joins through Adopt.
    EXPECT_THROW(loose.SetCollection(&top), Exception);
}

// Placeholder names ignore case: "<tenant>" finds the field "Tenant", and "<USER>" and "<user>"
// both give the login. The password goes in as it is, with its "@" unescaped.
TEST(Info2Item, PlaceholdersExpandFromTheEntry) {
    TInfo2Item e;
    e.SetLogin("alice");
    e.SetPass("p@ss");
    TPswField& f = e.Fields.Add();
    f.name = "Tenant";
    f.SetValue("acme");
    e.SetURL("https://<tenant>.example.com/?u=<USER>");
    EXPECT_EQ(ExpandItemURL(e), "https://acme.example.com/?u=alice");
    EXPECT_EQ(ExpandPlaceholders("<user>:<PASS>", e), "alice:p@ss");
}
