/*
 * Builds password databases in memory and checks how TPassFile keeps its tree, recycle bin,
 * fingerprint index, access rights and document container in step. Entries are added straight to
 * the lists, one database call is made, and the lists, flags or archive names are compared. In the
 * rights tests, grants are first combined into a mask, then entries without rights move out of the
 * visible lists into a withheld store, from which a scope object brings them back for a while. The
 * container tests use real zip files in a temporary folder, because ValidateDatabase works on a
 * path and takes its list of known documents from the loaded tree.
 */
#include "database/model/PassFile.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "CaptureLog.h"
#include "TempFolder.h"
#include "base/Stream.h"
#include "base/StrUtils.h"

using namespace nv;

namespace {
// Returns a reference into the list. Tests go on using it after adding more entries to the same
// list, so they rely on Add leaving existing items where they are.
TInfo2Item& AddEntry(TInfo2Items& list, const std::string& name, bool group = false) {
    TInfo2Item& e = list.Add();
    e.ID = name;
    e.SetIsGroup(group);
    return e;
}

std::vector<std::string> Names(const TInfo2Items& list) {
    std::vector<std::string> out;
    for (const TInfo2Item& e : list) out.push_back(e.ID);
    return out;
}

// The issuer matters as much as the rights: a grant whose issuer equals the database's UserID is
// ignored when rights are combined. The default differs from the user names set in these tests, so
// such a grant counts.
TPWDAccessRights& Grant(TPassFile& db, uint32_t attr, const std::string& issuer = "admin") {
    TPWDAccessRights& g = db.AccessPermissions.AddEmpty();
    g.Attr = attr;
    g.Issuer = issuer;
    return g;
}
}  // namespace

TEST(PassFile, NewObjectAndLoaded) {
    TPassFile db;
    EXPECT_EQ(db.AccessRights, 0xFFFFFFFFu);
    EXPECT_EQ(db.MaxHistory, 7);
    EXPECT_EQ(db.RecycleKeepNumber, 1000);
    EXPECT_EQ(db.ImageIndex, -1);
    EXPECT_TRUE(db.TrashCan.IsTrash());
    EXPECT_TRUE(db.FingerPrint.empty());
    // Loaded fills only what is still empty. The fingerprint is 36 characters long, the length of
    // a GUID written with hyphens (8+4+4+4+12 digits and 4 hyphens), and the salt is 40 lower-case
    // hex digits.
    db.Loaded();
    EXPECT_EQ(db.FingerPrint.size(), 36u);
    ASSERT_EQ(db.IntEncSalt.size(), 40u);
    EXPECT_EQ(db.IntEncSalt.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(db.Templates[0], kDefaultTemplate);
    const std::string fp = db.FingerPrint, salt = db.IntEncSalt;
    // The second call must change nothing: a new fingerprint or salt would replace the one already
    // in use, and the default template would be listed twice.
    db.Loaded();
    EXPECT_EQ(db.FingerPrint, fp);
    EXPECT_EQ(db.IntEncSalt, salt);
    EXPECT_EQ(db.Templates.Count(), 1);
}

TEST(PassFile, RecycleBinKeepsTheNewest) {
    TPassFile db;
    db.RecycleKeepNumber = 2;
    // Two entries at a limit of two: nothing is removed, so the database must not be marked as
    // modified.
    for (const char* n : {"a", "b"}) AddEntry(db.TrashCan, n);
    db.ApplyRecycleBinSettings();
    EXPECT_FALSE(db.Modified);
    for (const char* n : {"c", "d", "e"}) AddEntry(db.TrashCan, n);
    // Five entries, a to e, at a limit of two: the three at the front go, as new entries are
    // appended at the end.
    db.ApplyRecycleBinSettings();
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(Names(db.TrashCan), (std::vector<std::string>{"d", "e"}));
    // Zero means that nothing is kept, not that there is no limit.
    db.RecycleKeepNumber = 0;
    db.ApplyRecycleBinSettings();
    EXPECT_EQ(db.TrashCan.Count(), 0);
}

TEST(PassFile, FindItemDeepButNotInRecycleBin) {
    TPassFile db;
    TInfo2Item& f1 = AddEntry(db.Passwords, "f1", true);
    TInfo2Item& f2 = AddEntry(f1.SubItems, "f2", true);
    TInfo2Item& f3 = AddEntry(f2.SubItems, "f3", true);
    TInfo2Item& deep = AddEntry(f3.SubItems, "deep");
    TInfo2Item& trashed = AddEntry(db.TrashCan, "gone");
    // Nothing was added to the index by hand, so this hit comes from the tree, three folders down.
    EXPECT_EQ(db.FindItem(deep.FingerPrint()), &deep);
    EXPECT_EQ(db.FindItem(trashed.FingerPrint()), nullptr);
    // Registering an entry makes it findable even in the recycle bin. The count of 1 that follows
    // also shows that the earlier search for the deep entry left no slot behind.
    db.AddToIndex(&trashed);
    EXPECT_EQ(db.FindItem(trashed.FingerPrint()), &trashed);
    EXPECT_EQ(db.EntriesCount(), 1);
    db.DeleteFromIndex(&trashed);
    EXPECT_EQ(db.EntriesCount(), 0);
}

// Two entries with one fingerprint (a damaged or merged file): the index
// reports it, and removing one entry's slot leaves the other's alone.
TEST(PassFile, IndexReportsASharedFingerprint) {
    CaptureLog log("*=warning");
    TPassFile db;
    TInfo2Item& first = AddEntry(db.Passwords, "first");
    TInfo2Item& second = AddEntry(db.Passwords, "second");
    second.SetFingerPrint(first.FingerPrint());
    db.AddToIndex(&first);
    db.AddToIndex(&first);  // the same entry again is no conflict
    EXPECT_EQ(log.Text(), "");
    db.AddToIndex(&second);
    EXPECT_NE(log.Text().find("nv.database: warning: index: fingerprint " + first.FingerPrint()), std::string::npos);
    EXPECT_EQ(db.FindItem(first.FingerPrint()), &second);
    // The slot now belongs to the second entry, so deletion has to compare the entry itself and
    // not just its fingerprint. Going by the fingerprint alone would leave a count of 0 here.
    db.DeleteFromIndex(&first);
    EXPECT_EQ(db.EntriesCount(), 1);
    EXPECT_EQ(db.FindItem(first.FingerPrint()), &second);
    db.DeleteFromIndex(&second);
    EXPECT_EQ(db.EntriesCount(), 0);
}

TEST(PassFile, TemplatesFavoritesAndClearing) {
    TPassFile db;
    TInfo2Item& folder = AddEntry(db.Passwords, "folder", true);
    TInfo2Item& b = AddEntry(folder.SubItems, "b");
    b.Template = "<PASS><ENTER>";
    TInfo2Item& a = AddEntry(db.Passwords, "a");
    a.Template = "<pass><enter>";  // same sequence, other case
    a.ImageCustom = true;
    a.ImageIndex = 4;
    // Templates are compared without regard to case and the first spelling met is kept. The walk
    // enters the folder before it reaches the entry after it, so the upper-case form wins, behind
    // the default template.
    db.UpdateTemplates();
    EXPECT_EQ(db.Templates.Items(), (std::vector<std::string>{kDefaultTemplate, "<PASS><ENTER>"}));

    db.Favorites.Add("MISSING");  // compares equal to every other: kept, in no fixed place
    db.SortFavorites(true);
    EXPECT_EQ(db.Favorites.Count(), 1);
    db.Favorites.Clear();
    // The list holds fingerprints, but the expected order follows the entries' names: a before b
    // with true, b before a with false.
    db.Favorites.Add(b.FingerPrint());
    db.Favorites.Add(a.FingerPrint());
    db.SortFavorites(true);
    EXPECT_EQ(db.Favorites[0], a.FingerPrint());
    db.SortFavorites(false);
    EXPECT_EQ(db.Favorites[0], b.FingerPrint());

    db.IconItems.Add();
    db.ImageCustom = true;
    // Clearing the icon list must also reset the entries that point into it. Index 4 would
    // otherwise refer to an icon that is gone.
    db.ClearIcons();
    EXPECT_FALSE(a.ImageCustom);
    EXPECT_EQ(a.ImageIndex, -1);
    EXPECT_EQ(db.ImageIndex, -1);
    EXPECT_EQ(db.IconItems.Count(), 0);
}

TEST(PassFile, DebugDumpLayout) {
    TPassFile db;
    TInfo2Item& g = AddEntry(db.Passwords, "g", true);
    TInfo2Item& e = AddEntry(g.SubItems, "e");
    e.Category = "ab";
    e.Fields.Add().name = "pin";
    db.Categories.Add("x");
    const std::string text = db.DebugText();
    // The dump gives fingerprints and sizes, not contents. Category "ab" appears as 2, the field
    // "pin" without a value as 3-0, and the category list as 3, which is "x" plus its line break.
    // The missing break between "type:0" and "subitems" is part of the layout.
    const std::string expect = "icons\r\n\r\npasswords\r\ngroup:" + g.FingerPrint() +
                               "\r\ncomment: 0\r\nsubitems: 1\r\nitem:" + e.FingerPrint() +
                               "\r\ntype:0subitems: 0\r\ncomment: 0\r\nurl: 0\r\nurls: 0\r\nwebform: 0\r\n"
                               "category: 2\r\ntemplate: 0\r\nfield:3-0\r\n\r\ntrashcan\r\n\r\n"
                               "FCategories3\r\nFSitesToIgnore0\r\nFTemplates0\r\nFAccessDeny0\r\nFAccessAllow0\r\n"
                               "FGlobalFields0\r\n";
    EXPECT_EQ(text, expect);
}

// ---- access rights

TEST(PassFileRights, PolicyOffChangesNothing) {
    TPassFile db;
    AddEntry(db.Passwords, "a");
    // This grant gives no rights at all and would hide the entry if the policy were on.
    Grant(db, 0);
    db.ApplyAccessRights();
    EXPECT_EQ(db.Passwords.Count(), 1);
    EXPECT_EQ(db.AccessRights, 0xFFFFFFFFu);
}

TEST(PassFileRights, GrantsCombine) {
    TPassFile db;
    db.UserID = "Me";
    // Item rights are joined bit by bit over the grants: E1=1 and E1=2 become E1=3. E2 is absent
    // from the result because "me" equals the user "Me" when case is ignored.
    Grant(db, arRead | arUse).ItemAllowRights.Add("E1=1");
    Grant(db, arModify).ItemAllowRights.Add("E1=2");
    Grant(db, 0xFFFFFFFF, "me").ItemAllowRights.Add("E2=1");  // issued by the current user
    TPWDAccessRights& expired = Grant(db, arDelete);
    // A grant that ran out yesterday adds nothing, so the delete right stays off.
    expired.ExpiryDate = Date() - 1;
    // A denied bit beats the same bit allowed by another grant: modify was granted above and is
    // still missing from the result.
    Grant(db, arShare).AttrDeny = arModify;
    db.UpdateAccessRights();
    EXPECT_EQ(db.AccessAllow.Items(), (std::vector<std::string>{"E1=3"}));
    EXPECT_EQ(db.AccessRights, arRead | arUse | arShare);
    EXPECT_TRUE(db.CanRead);
    EXPECT_FALSE(db.CanModify);
    EXPECT_FALSE(db.CanDelete);
    EXPECT_TRUE(db.CanShare);

    // Without any grants the stored mask stays as it is and only the limit date is reset. The Can
    // flags are still derived from the mask.
    TPassFile none;
    none.AccessRights = arRead | arModify;
    none.AccessLimitDate = 5;
    none.UpdateAccessRights();
    EXPECT_EQ(none.AccessRights, arRead | arModify);
    EXPECT_EQ(none.AccessLimitDate, 0);
    EXPECT_TRUE(none.CanModify);
    EXPECT_FALSE(none.CanInsert);
}

TEST(PassFileRights, UnusableEntriesAreHiddenButNeverLost) {
    TPassFile db;
    db.AccessPolicy = true;
    TInfo2Item& granted = AddEntry(db.Passwords, "granted", true);
    AddEntry(granted.SubItems, "inside");
    TInfo2Item& other = AddEntry(db.Passwords, "other", true);
    AddEntry(other.SubItems, "secret");
    AddEntry(db.Passwords, "loose");
    TInfo2Item& parent = AddEntry(db.Passwords, "parent", true);
    TInfo2Item& child = AddEntry(parent.SubItems, "child");
    AddEntry(parent.SubItems, "sibling");
    // One grant names two items: a whole folder, whose rights pass down to its contents, and below
    // a single child, whose folder has to stay visible as the way to it.
    Grant(db, arUse).ItemAllowRights.Add(granted.FingerPrint() + "=" + std::to_string(arRead | arUse));
    db.AccessPermissions.GetItem(0).ItemAllowRights.Add(child.FingerPrint() + "=1");
    // The database grants use but not read, so only granted entries remain.
    db.ApplyAccessRights();
    EXPECT_EQ(Names(db.Passwords), (std::vector<std::string>{"granted", "parent"}));
    EXPECT_EQ(Names(granted.SubItems), (std::vector<std::string>{"inside"}));
    EXPECT_EQ(Names(parent.SubItems), (std::vector<std::string>{"child"}));
    EXPECT_EQ(db.WithheldCount(), 4);  // secret, other, loose, sibling
    {
        // While the scope lives, withheld entries are back at their old positions, so "other" and
        // "loose" stand between "granted" and "parent" again. Leaving the block hides them once
        // more.
        TPassFile::TFullTreeScope all(db);
        EXPECT_EQ(Names(db.Passwords), (std::vector<std::string>{"granted", "other", "loose", "parent"}));
        EXPECT_EQ(Names(parent.SubItems), (std::vector<std::string>{"child", "sibling"}));
    }
    EXPECT_EQ(Names(db.Passwords), (std::vector<std::string>{"granted", "parent"}));
    // A second application starts from the whole tree again.
    db.ApplyAccessRights();
    EXPECT_EQ(db.WithheldCount(), 4);  // secret, other, loose, sibling
}

TEST(PassFileRights, NoUseRightHidesEverythingAndKeepsIt) {
    TPassFile db;
    db.AccessPolicy = true;
    db.UserID = "owner";
    AddEntry(db.Passwords, "a");
    AddEntry(db.TrashCan, "t");
    Grant(db, 0xFFFFFFFF, "OWNER");  // only the user's own grants: no rights from others
    db.ApplyAccessRights();
    // Having only one's own grants differs from having none: with an empty list the mask would
    // stay 0xFFFFFFFF, here it drops to 0.
    EXPECT_EQ(db.AccessRights, 0u);
    EXPECT_FALSE(db.CanRead);
    EXPECT_TRUE(db.Modified);
    EXPECT_EQ(db.Passwords.Count(), 0);
    EXPECT_EQ(db.TrashCan.Count(), 0);
    {
        TPassFile::TFullTreeScope all(db);
        EXPECT_EQ(Names(db.Passwords), (std::vector<std::string>{"a"}));
        EXPECT_EQ(Names(db.TrashCan), (std::vector<std::string>{"t"}));
    }
    EXPECT_EQ(db.Passwords.Count(), 0);
}

TEST(PassFileRights, Seals) {
    TPassFile db;
    db.UserID = "me";
    TInfo2Item& folder = AddEntry(db.Passwords, "folder", true);
    TInfo2Item& entry = AddEntry(folder.SubItems, "entry");
    // Two grants that must be passed over come first: one with status 4 and one issued by the
    // user, whose name matches without regard to case. A lookup that took the first grant naming
    // the folder would return the wrong one.
    TPWDAccessRights& seal4 = Grant(db, 0);
    seal4.SealStatus = 4;
    seal4.ItemAllowRights.Add(folder.FingerPrint() + "=1");
    TPWDAccessRights& own = Grant(db, 0, "ME");
    own.SealStatus = 1;
    own.ItemAllowRights.Add(folder.FingerPrint() + "=1");
    TPWDAccessRights& seal = Grant(db, 0);
    seal.SealStatus = 2;
    seal.ItemAllowRights.Add(folder.FingerPrint() + "=1");
    EXPECT_EQ(db.GetActiveSeal(entry), nullptr);  // policy off
    db.AccessPolicy = true;
    // The entry is not named by the seal itself. It is found through the folder that contains it.
    EXPECT_EQ(db.GetActiveSeal(entry), &seal);
    EXPECT_EQ(db.GetActiveSeal(folder), &seal);
    TInfo2Item& outside = AddEntry(db.Passwords, "outside");
    EXPECT_EQ(db.GetActiveSeal(outside), nullptr);
    // 14 is 2+4+8, so three bits are cleared and the remaining ones stay set.
    db.SetReadOnly();
    EXPECT_EQ(db.AccessRights, 0xFFFFFFFFu & ~14u);
}

// ---- documents in a zip container

namespace {
// The assertions end only this helper, not the calling test, though they still mark it as failed.
// The one-byte content is a literal because libzip reads the buffer as late as zip_close; the 0
// tells it not to free that buffer.
void MakeZip(const std::string& path, const std::vector<std::string>& names) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& n : names) {
        zip_source_t* src = zip_source_buffer(z, "x", 1, 0);
        zip_file_add(z, n.c_str(), src, ZIP_FL_OVERWRITE);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::vector<std::string> ZipNames(const std::string& path) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    std::vector<std::string> out;
    // The name belongs to the archive, so it is copied before the archive is discarded. Sorting
    // then makes the result independent of the order in the file.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) out.push_back(zip_get_name(z, i, 0));
    zip_discard(z);
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST(PassFile, ValidateDatabaseDeletesOnlyOrphans) {
    TPassFile db;
    TInfo2Item& doc = AddEntry(db.TrashCan, "doc");
    doc.SetInfoClass(icDocument);
    TInfo2Item& hidden = AddEntry(db.Passwords, "hidden doc");
    hidden.SetInfoClass(icDocument);
    const TempFolder tmp;
    const std::string path = tmp / "nv_validate.pswe";
    MakeZip(path, {"_database.pswd", ".offline", doc.GetDocumentNameInDB(), hidden.GetDocumentNameInDB(), "unknown"});
    // A document of an entry the user's rights hide is not an orphan.
    db.AccessPolicy = true;
    // The policy is on and nothing is granted, so the visible list becomes empty. The assertion
    // below makes sure that the document is really withheld before the container is checked.
    Grant(db, 0);
    db.ApplyAccessRights();
    ASSERT_EQ(db.Passwords.Count(), 0);
    db.ValidateDatabase(path);
    std::vector<std::string> expect = {".offline", "_database.pswd", doc.GetDocumentNameInDB(),
                                       hidden.GetDocumentNameInDB()};
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(ZipNames(path), expect);

    const std::string plain = tmp / "nv_validate.txt";
    SaveFileAtomically(plain, "not a zip");
    // A file that is no archive must stay byte for byte as it was, and the missing path below must
    // be passed over without an exception.
    db.ValidateDatabase(plain);
    EXPECT_EQ(ReadFileBytes(plain), "not a zip");
    db.ValidateDatabase(tmp / "nv_missing.pswe");
}

// A container of many entries: names of any case are found, and an orphan
// written twice in two cases goes twice.
TEST(PassFile, ValidateDatabaseOfManyEntriesKeepsEveryDocument) {
    constexpr int kDocuments = 8192;
    TPassFile db;
    std::vector<std::string> names = {"_database.pswd", "orphan", "ORPHAN"};
    for (int i = 0; i < kDocuments; ++i) {
        TInfo2Item& doc = AddEntry(db.Passwords, "doc");
        doc.SetInfoClass(icDocument);
        char fp[40];
        // 36 characters and the terminator fit into 40 bytes. The counter fills the first group,
        // so entry 10 gets 0000000A and no two documents share a name.
        std::snprintf(fp, sizeof fp, "%08X-AAAA-BBBB-CCCC-DDDDEEEEFFFF", i);
        doc.SetFingerPrint(fp);
        std::string name = doc.GetDocumentNameInDB();
        if (i % 2) name = UpperCase(name);
        names.push_back(name);
    }
    const TempFolder tmp;
    const std::string path = tmp / "nv_many.pswe";
    MakeZip(path, names);
    db.ValidateDatabase(path);
    const std::vector<std::string> left = ZipNames(path);
    // 8195 names go in and 8193 stay: the documents and the database file. The 4096 documents with
    // odd numbers are stored in upper case, and a comparison that minded case could take them for
    // orphans.
    EXPECT_EQ(left.size(), static_cast<size_t>(kDocuments + 1));
    EXPECT_EQ(std::count(left.begin(), left.end(), "orphan") + std::count(left.begin(), left.end(), "ORPHAN"), 0);
}
