// The pass over imported entries before they go into the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "exchange/core/ImportPostPass.h"

namespace nv {

// The same three items go through the pass twice, once with duplicates skipped and once with them
// kept. The known entry's fingerprint sits on a folder, so skipping has to remove that folder
// together with what is inside it.
TEST(ImportPostPass, DuplicatesFingerprintsAndSequences) {
    TPassFile db;
    TInfo2Item& known = db.Passwords.Add();
    known.ID = "known";
    for (const bool skip : {true, false}) {
        // Built anew in each round, because the pass changes the list in place.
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
        // Called without a target folder, so the fingerprint is what marks the duplicate here.
        PrepareImportedItems(items, &db, skip);
        ASSERT_EQ(items.Count(), skip ? 2 : 3);
        const TInfo2Item& first = items[0];
        if (!skip) {
            EXPECT_EQ(first.ID, "folder");
            // A kept duplicate gets another fingerprint, so that it does not share one with the
            // entry in the database. Its contents stay.
            EXPECT_NE(first.FingerPrint(), known.FingerPrint());
            EXPECT_EQ(first.SubItems.Count(), 1);
        }
        // Skipping removes the folder at index 0, so the items behind it move up by one.
        const TInfo2Item& b = items[skip ? 0 : 1];
        EXPECT_EQ(b.ID, "both");
        EXPECT_FALSE(b.FingerPrint().empty());
        // The default sequence is given only to an item that has both a login and a password; the
        // one with just a login keeps an empty template.
        EXPECT_EQ(b.Template, "<USER><TAB><PASS><ENTER>");
        EXPECT_EQ(items[skip ? 1 : 2].Template, "");
    }
}

// Without a fingerprint the database knows, an entry is a duplicate when the
// folder it goes into has one with the same four values.
TEST(ImportPostPass, DuplicatesByValuesInTheFolderTheyLandIn) {
    TPassFile db;
    // Sets exactly the four values that are compared: name, login, address and password.
    auto entry = [](TInfo2Items& list, const char* id, const char* login, const char* url, const char* pass) {
        TInfo2Item& e = list.Add();
        e.ID = id;
        e.SetLogin(login);
        e.SetURL(url);
        e.SetPass(pass);
    };
    TInfo2Items& target = db.Passwords;
    entry(target, "Bank", "ann", "https://b", "pw");
    TInfo2Item& web = target.Add();
    web.SetIsGroup(true);
    web.ID = "Web";
    entry(web.SubItems, "Mail", "joe", "https://m", "pw");

    for (const bool skip : {true, false}) {
        TInfo2Items items;
        entry(items, "Bank", "ann", "https://b", "pw");    // duplicate
        entry(items, "Bank", "ann", "https://b", "pw ");   // a blank more: not the same
        entry(items, "Mail", "joe", "https://m", "pw");    // same values, another folder
        TInfo2Item& folder = items.Add();
        folder.SetIsGroup(true);
        // Matches "Web" although the case differs, so its contents are compared with those of
        // "Web" and not with the top level. The folder itself is not dropped as a duplicate.
        folder.ID = "web";                                  // merges into "Web"
        entry(folder.SubItems, "Mail", "joe", "https://m", "pw");  // duplicate
        entry(folder.SubItems, "Mail", "joe", "https://m2", "pw");
        PrepareImportedItems(items, &db, skip, &target);
        std::vector<std::string> left;
        for (const TInfo2Item& item : items) {
            // Top-level lines hold name, password and address; lines of nested items start with a
            // blank and leave the password out. A folder has neither value, hence "web::".
            left.push_back(item.ID + ":" + item.GetPass() + ":" + item.GetURL());
            for (const TInfo2Item& sub : item.SubItems) left.push_back(" " + sub.ID + ":" + sub.GetURL());
        }
        // Six lines without skipping. With it, one "Bank" and one "Mail" in the folder go and four
        // remain, in their old order.
        const std::vector<std::string> expected =
            skip ? std::vector<std::string>{"Bank:pw :https://b", "Mail:pw:https://m", "web::", " Mail:https://m2"}
                 : std::vector<std::string>{"Bank:pw:https://b", "Bank:pw :https://b", "Mail:pw:https://m", "web::",
                                            " Mail:https://m", " Mail:https://m2"};
        EXPECT_EQ(left, expected) << "skip " << skip;
    }
}

}  // namespace nv
