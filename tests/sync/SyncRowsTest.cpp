// Pairing by fingerprint, the rows and the proposed actions over pairs of small databases.
#include <gtest/gtest.h>

#include <functional>

#include "SyncFixture.h"
#include "database/model/Attachments.h"

using namespace nv;
using namespace nv::synctest;

namespace {

// Turns a result into one string, so that a single comparison covers group, action number, check
// mark, sides and order of the rows. "missing 5+ there/-" reads as a checked row with action 5
// whose entry exists in the remote database alone; a minus after the number means unchecked.
std::string Describe(const std::vector<TSyncRow>& rows) {
    std::string text;
    for (const TSyncRow& r : rows) {
        if (!text.empty()) text += "; ";
        text += r.Group == TSyncGroup::Missing ? "missing " : "different ";
        text += std::to_string(r.Action) + (r.Checked ? "+ " : "- ");
        text += (r.RemoteItem ? r.RemoteItem->ID : "-") + "/" + (r.CurrentItem ? r.CurrentItem->ID : "-");
    }
    return text;
}

// Make fills the two databases. Both texts are in the format of Describe and are compared in full,
// so an empty text means that no row was built.
struct TPairCase {
    const char* Name;
    std::function<void(TSyncDatabase& remote, TSyncDatabase& current)> Make;
    const char* Rows;         // as built
    const char* Recommended;  // after the recommended actions
};

class SyncRows : public ::testing::TestWithParam<TPairCase> {};

// RecommendSyncActions changes the same vector in place, so comparing the two texts of a case
// shows exactly what the recommendation altered.
TEST_P(SyncRows, PairsByFingerPrintAndProposes) {
    TempFolder dir;
    TSyncDatabase remote(dir / "other.pswe"), current(dir / "open.pswe");
    GetParam().Make(remote, current);
    std::vector<TSyncRow> rows = BuildSyncRows(remote.Db(), current.Db());
    EXPECT_EQ(Describe(rows), GetParam().Rows);
    RecommendSyncActions(rows);
    EXPECT_EQ(Describe(rows), GetParam().Recommended);
}

// In these calls the second argument of Put is the ID that Describe prints, the third is the
// fingerprint that pairs the entries, and the fourth sets the time that decides which side is
// later.
const TPairCase kPairCases[] = {
    {"Identical",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         r.Put("A", "x", "{1}", 1);
         c.Put("A", "x", "{1}", 1);
     },
     "", ""},
    {"OnlyThereAndOnlyHere",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // The fingerprints differ, so nothing pairs. The remote entry gives action 5 and the
         // current one action 3, both checked from the start.
         r.Put("", "there", "{1}", 1);
         c.Put("", "here", "{2}", 1);
     },
     "missing 5+ there/-; missing 3+ -/here", "missing 5+ there/-; missing 3+ -/here"},
    {"ChangedOnBothOtherNewer",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // Time 100 against 10 makes the remote entry the later one, hence 94. A changed pair
         // starts unchecked, and here the recommendation only sets the check mark.
         r.Put("", "x", "{1}", 100, "new");
         c.Put("", "x", "{1}", 10, "old");
     },
     "different 94- x/x", "different 94+ x/x"},
    {"ChangedOnBothOpenNewer",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         r.Put("", "x", "{1}", 10, "old");
         c.Put("", "x", "{1}", 100, "new");
     },
     "different 93- x/x", "different 93+ x/x"},
    // Less than a second apart: the build follows the strictly later one, the recommendation skips.
    {"ChangedWithinOneSecond",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // A date counts in days, so 0.9 / 86400.0 is nine tenths of a second. That is enough for
         // 94 when the rows are built, but the recommendation replaces it with 15.
         r.Put("", "x", "{1}", 10, "a").SetCDate(At(10) + 0.9 / 86400.0);
         c.Put("", "x", "{1}", 10, "b");
     },
     "different 94- x/x", "different 15- x/x"},
    {"EqualTimesGoToTheOther",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // With equal times the remote entry is not strictly later, so the build falls to 93.
         r.Put("", "x", "{1}", 10, "a");
         c.Put("", "x", "{1}", 10, "b");
     },
     "different 93- x/x", "different 15- x/x"},
    {"MovedButEqual",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // The folder is no part of the comparison: the same entry in another folder gives no row.
         r.Put("Old", "x", "{1}", 1);
         c.Put("New/Place", "x", "{1}", 1);
     },
     "", ""},
    {"RenamedIsStillOnePair",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // The shared fingerprint keeps this one row in spite of the two IDs, and time 20 against
         // 1 gives 93.
         r.Put("", "before", "{1}", 1);
         c.Put("", "after", "{1}", 20);
     },
     "different 93- before/after", "different 93+ before/after"},
    // The Recycle Bin takes no part: its entry counts as missing on that side.
    {"InTheRecycleBinOnOneSide",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         r.Put("", "x", "{1}", 1);
         c.Put("", "x", "{1}", 1).SetCollection(&c.Db().TrashCan);
     },
     "missing 5+ x/-", "missing 5+ x/-"},
    {"AttachmentsDiffer",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // Both times are 1, so the attachment alone causes the row, and the recommendation has no
         // later side to prefer.
         r.Put("", "x", "{1}", 1).EditAttachments().Add().FileName = "scan.png";
         c.Put("", "x", "{1}", 1);
     },
     "different 93- x/x", "different 15- x/x"},
    // The history is carried by a copy but is not a difference of its own.
    {"OnlyTheHistoryDiffers",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         TInfo2Item& x = r.Put("", "x", "{1}", 1);
         x.AddToHistory(x.EditHistoryItems());
         c.Put("", "x", "{1}", 1);
     },
     "", ""},
    // A folder the user may not change hides its entries on either side.
    {"FolderWithoutModifyRightOnOneSide",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         r.Put("Shared", "x", "{1}", 100, "new");
         c.Put("Shared", "x", "{1}", 10, "old");
         c.Put("Shared", "y", "{2}", 10);
         // The flag is set after the entries because the folder must exist to be found. Although
         // it is set in the current database alone, x must not turn up as missing there either.
         c.Folder("").Find("Shared")->AccessDenyFlag = arModify;
     },
     "", ""},
    {"SealedEntryTakesNoPart",
     [](TSyncDatabase& r, TSyncDatabase& c) {
         // If this entry took part, a row "missing 5+ x/-" would come before the one for z.
         r.Put("", "x", "{1}", 100, "new").AccessDenyFlag = arRead;
         c.Put("", "z", "{3}", 1);
     },
     "missing 3+ -/z", "missing 3+ -/z"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, SyncRows, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The changed pair is put in first but must come out last. Within the missing group the remote
// entries come before the current ones.
TEST(SyncRowsOrder, MissingGroupFirstEachPairOnce) {
    TempFolder dir;
    TSyncDatabase remote(dir / "other.pswe"), current(dir / "open.pswe");
    remote.Put("", "d", "{1}", 5, "a");
    current.Put("", "d", "{1}", 1, "b");
    remote.Put("", "m", "{2}", 1);
    current.Put("F", "n", "{3}", 1);
    EXPECT_EQ(Describe(BuildSyncRows(remote.Db(), current.Db())), "missing 5+ m/-; missing 3+ -/n; different 94- d/d");
}

TEST(SyncRights, EitherDatabaseMayForbidSynchronisation) {
    TPassFile db;
    EXPECT_FALSE(SynchronizationForbidden(db));
    db.AccessPolicy = true;
    // All bits but the one in question are set, so the result hangs on drSynchronize alone. The
    // last check below turns this round and sets nothing but that bit.
    db.AccessRights = 0xFFFFFFFFu & ~drSynchronize;
    EXPECT_TRUE(SynchronizationForbidden(db));
    db.AccessRights = drSynchronize;
    EXPECT_FALSE(SynchronizationForbidden(db));
}

}  // namespace
