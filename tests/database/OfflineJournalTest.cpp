/*
 * Checks the journal of changes made offline: how recorded actions merge into one row per entry,
 * and how the rows are stored. For a plain database they go to a side file with the extension
 * .offline, for a zip container into an entry inside it. The storage tests record rows, save them,
 * load them into a second recorder and compare.
 */
#include "database/format/OfflineJournal.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "TempFolder.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/model/Info2Item.h"

using namespace nv;

namespace {
// Reduces the journal to action and GUID, leaving out time and status, so that two recorders can
// be compared as a whole.
std::vector<std::pair<TOfflineAction, std::string>> Rows(const TOfflineRecorder& r) {
    std::vector<std::pair<TOfflineAction, std::string>> out;
    for (int i = 0; i < r.OfflineItems.Count(); ++i)
        out.emplace_back(r.OfflineItems.GetItems(i).Action, r.OfflineItems.GetItems(i).GUID);
    return out;
}

// A fresh name in one folder for the program's run, removed at its end.
std::string Temp(const char* name) {
    // The folder is created on the first call and shared by all later ones, so a file of the same
    // name may remain from an earlier call; removing one that does not exist is no error.
    static const TempFolder folder;
    const std::string p = folder / name;
    std::filesystem::remove(p);
    return p;
}

// Walks all entries instead of looking the name up, because a zip archive may hold the same name
// twice and a lookup would find just one.
int ZipEntries(const std::string& path, const char* name) {
    int err = 0, n = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) n += std::string(zip_get_name(z, i, 0)) == name;
    zip_discard(z);
    return n;
}
}  // namespace

TEST(OfflineJournal, OneRowPerEntry) {
    TInfo2Items list;
    TInfo2Item& created = list.Add();
    TInfo2Item& changed = list.Add();
    TInfo2Item& gone = list.Add();
    TOfflineRecorder r;
    EXPECT_FALSE(r.MustPostToServer());
    r.RecordInsert(created);
    r.RecordUpdate(created);  // created then changed: still a creation
    r.RecordUpdate(changed);
    r.RecordUpdate(changed);
    r.RecordInsert(gone);
    // Deleting an entry that was created offline leaves a delete row in place of the creation,
    // with the GUID in the spelling passed here.
    r.RecordDelete(LowerCase(gone.FingerPrint()));  // letter case does not matter
    EXPECT_TRUE(r.Modified());
    EXPECT_EQ(Rows(r),
              (std::vector<std::pair<TOfflineAction, std::string>>{{oaCreate, created.FingerPrint()},
                                                                   {oaUpdate, changed.FingerPrint()},
                                                                   {oaDelete, LowerCase(gone.FingerPrint())}}));
    EXPECT_TRUE(r.MustPostToServer());
    // The first row becomes posted, the others failed: failed rows do not count as waiting either.
    for (int i = 0; i < r.OfflineItems.Count(); ++i) r.OfflineItems.GetItems(i).Status = i ? oiFailed : oiPosted;
    EXPECT_FALSE(r.MustPostToServer());
}

TEST(OfflineJournal, SideFileRoundTrip) {
    const std::string db = Temp("nv_journal.pswd");
    // Called for its side effect, to remove an earlier side file; the next load must find none.
    Temp("nv_journal.offline");
    SaveFileAtomically(db, "<passwordfile/>");
    TOfflineRecorder r;
    EXPECT_FALSE(r.LoadFromFile(db));  // no side file yet
    EXPECT_EQ(r.OfflineItems.Count(), 0);
    TInfo2Items list;
    r.RecordUpdate(list.Add());
    r.SaveToFile(db);
    EXPECT_FALSE(r.Modified());
    EXPECT_TRUE(FileExists(ChangeFileExt(db, ".offline")));
    TOfflineRecorder back;
    // InitDB also loads the rows that belong to the database.
    back.InitDB(db);
    EXPECT_EQ(Rows(back), Rows(r));
    EXPECT_NE(back.OfflineItems.GetItems(0).Time, 0);

    SaveFileAtomically(ChangeFileExt(db, ".offline"), "damaged");
    EXPECT_FALSE(back.LoadFromFile(db));
    EXPECT_EQ(back.OfflineItems.Count(), 1);  // rows as they were
}

TEST(OfflineJournal, InsideZipContainerOnce) {
    const std::string db = Temp("nv_journal.pswe");
    int err = 0;
    zip_t* z = zip_open(db.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // libzip reads the buffer when the archive is closed, so it must live until then, as a literal
    // does. The final 0 tells it not to free the buffer.
    zip_file_add(z, "_database.pswd", zip_source_buffer(z, "db", 2, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    TOfflineRecorder r;
    // True, unlike a plain database without its side file.
    EXPECT_TRUE(r.LoadFromFile(db));  // a container without a journal
    TInfo2Items list;
    r.RecordInsert(list.Add());
    r.SaveToFile(db);
    r.RecordInsert(list.Add());
    // Save goes to the file used before. The second save must replace the journal entry, not add
    // another, and leave the database entry in place.
    r.Save();
    EXPECT_EQ(ZipEntries(db, ".offline"), 1);
    EXPECT_EQ(ZipEntries(db, "_database.pswd"), 1);
    TOfflineRecorder back;
    EXPECT_TRUE(back.LoadFromFile(db));
    EXPECT_EQ(Rows(back), Rows(r));
}
