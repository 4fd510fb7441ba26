// The pass over imported entries before they go into the database.
#include <gtest/gtest.h>

#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/core/ImportPostPass.h"

namespace nv {

TEST(ImportPostPass, DuplicatesFingerprintsAndSequences) {
    TPassFile db;
    TInfo2Item& known = db.Passwords.Add();
    known.ID = "known";
    for (const bool skip : {true, false}) {
        TInfo2Items items;
        TInfo2Item& folder = items.Add();
        folder.SetIsGroup(true);
        folder.ID = "folder";
        folder.SetFingerPrint(known.FingerPrint());
        folder.SubItems.Add().ID = "inside";
        TInfo2Item& both = items.AddUnnamed();
        both.ID = "both";
        both.SetLogin("joe");
        both.SetPass("pw");
        TInfo2Item& noPass = items.Add();
        noPass.ID = "no password";
        noPass.SetLogin("joe");
        PrepareImportedItems(items, &db, skip);
        ASSERT_EQ(items.Count(), skip ? 2 : 3);
        const TInfo2Item& first = items[0];
        if (!skip) {
            EXPECT_EQ(first.ID, "folder");
            EXPECT_NE(first.FingerPrint(), known.FingerPrint());
            EXPECT_EQ(first.SubItems.Count(), 1);
        }
        const TInfo2Item& b = items[skip ? 0 : 1];
        EXPECT_EQ(b.ID, "both");
        EXPECT_FALSE(b.FingerPrint().empty());
        EXPECT_EQ(b.Template, "<USER><TAB><PASS><ENTER>");
        EXPECT_EQ(items[skip ? 1 : 2].Template, "");
    }
}

}  // namespace nv
