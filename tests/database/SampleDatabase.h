// A small database with every kind of content, and deep comparisons of
// entry trees, for the file-format tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/DateTime.h"
#include "base/Stream.h"
#include "database/model/EntryCompare.h"
#include "database/model/PassFile.h"

namespace nv::test {

// Whole seconds, so that every format carries the value exactly.
inline TDateTime Stamp(int day, int hour = 10) {
    // Year and month are fixed, so day has to be 1 to 31. Stamp(2) is 2 May 2023, 10:30:15.
    return EncodeDateTime(2023, 5, day, hour, 30, 15);
}

struct SampleOptions {
    bool Attachments = true;  // the XML export carries none
};

// The name is worked into each text and the day into each date, so that two entries mixed up by a
// format show as different. The day also serves as a January date and as the usage count. The
// returned reference points into the list, for the caller to change further.
inline TInfo2Item& AddSampleEntry(TInfo2Items& list, const std::string& name, int day) {
    TInfo2Item& e = list.Add();
    e.ID = name;
    e.SetPass("pw-" + name);
    e.SetLogin("user-" + name);
    e.SetURL("https://" + name + ".example");
    // The line break and the markup characters have to survive formats that escape or normalise
    // text.
    e.SetComment("comment of " + name + "\r\nsecond line & <more>");
    e.SetCDate(Stamp(day));
    // Creation, change and last access lie at 8, 10 and 12 o'clock of one day, so swapped date
    // columns are noticed.
    e.Created = Stamp(day, 8);
    e.LastAccessed = Stamp(day, 12);
    e.EDate = EncodeDate(2030, 1, day);
    e.UsageCount = day;
    e.Importance = 2;
    e.Template = "<USER><TAB><PASS><ENTER>";
    e.Category = "Mail";
    e.SetTags("a,b");
    e.SetSecret("JBFHX9CSUMMI2IFV");
    e.EditURLs().Add("https://alt." + name + ".example");
    e.EditURLs().Add("*.example.org");
    TPswField& f = e.Fields.Add();
    f.name = "PIN";
    f.SetValue("1234");
    f.Visible = false;
    return e;
}

// Folder "Work" with a sub-folder and entries, a card entry with TANs and a
// history version, a recycle-bin entry and the database-wide lists.
inline void FillSampleDatabase(TPassFile& db, SampleOptions options = {}) {
    // Everything is added to what db already holds; nothing is cleared first.
    db.Comments = "the comments";
    db.Hint = "the hint";
    db.FingerPrint = "6F1B2C3D-0000-4000-8000-000000000001";
    db.BackupInterval = 7;
    db.LastBackup = Stamp(2);
    // This reference is used again below, after the card has been added to the same list.
    TInfo2Item& work = db.Passwords.Add();
    work.ID = "Work";
    work.SetIsGroup(true);
    work.SetComment("folder comment");
    work.Category = "Office";
    work.ImageIndex = 6;
    AddSampleEntry(work.SubItems, "mail", 3);
    TInfo2Item& deep = work.SubItems.Add();
    deep.ID = "Deep";
    deep.SetIsGroup(true);
    AddSampleEntry(deep.SubItems, "vpn", 4);
    TInfo2Item& card = AddSampleEntry(db.Passwords, "card", 5);
    // The type has to be set first: it brings in the card number field, and GetField raises an
    // error for a name it cannot find.
    card.SetInfoClass(icCreditCard);
    card.Fields.GetField("IDS_CardNumber").SetValue("4111 1111 1111 1111");
    TTANItem& used = card.EditTANs().Add();
    used.SetValue("111111");
    used.Used = Stamp(6);
    used.Amount = 125000;  // 12.50
    used.Comment = "rent";
    TTANItem& unused = card.EditTANs().Add();
    unused.SetValue("222222");
    unused.CCode = "X1";
    // Taken once the card number and TANs are in place. The version then gets another password, so
    // that it cannot be mistaken for the current entry.
    card.AddToHistory(card.EditHistoryItems());
    card.EditHistoryItems()[0].SetPass("older");
    if (options.Attachments) {
        TAttachment& a = card.EditAttachments().Add();
        a.FileName = "scan.pdf";
        a.OriginalPath = "/home/u/";
        a.LastModified = Stamp(7);
        // 3003 bytes, with a distinct ending that would be missing from truncated content.
        TMemoryStream content(std::string(3000, 'x') + "end");
        a.LoadFromStream(content);
    }
    TInfo2Item& gone = AddSampleEntry(db.TrashCan, "gone", 8);
    gone.SetSourceID(work.FingerPrint());
    gone.SetDeletedBy("<admin & co>");
    // Favorites refer to entries by fingerprint, so these must survive saving and loading.
    db.Favorites.Add(card.FingerPrint());
    db.SitesToIgnore.Add("bank.example");
    db.Categories.Add("Mail");
    db.Categories.Add("Office");
}

// Compares one entry and then, recursively, its history versions and sub-entries. The overall
// difference count comes first; the single checks after it show which property differs.
inline void ExpectSameEntry(const TInfo2Item& a, const TInfo2Item& b, bool withAttachments = true) {
    // Traces nest with the recursion, so a failure inside "vpn" also names "Deep" and "Work".
    SCOPED_TRACE(a.ID);
    EXPECT_EQ(CountEntryDifferences(a, b), 0);
    EXPECT_EQ(a.FingerPrint(), b.FingerPrint());
    EXPECT_EQ(a.InfoClass(), b.InfoClass());
    EXPECT_EQ(a.GetPass(), b.GetPass());
    EXPECT_EQ(a.GetComment(), b.GetComment());
    // The unit is days, so the tolerance is below a tenth of a millisecond.
    EXPECT_NEAR(a.CDate(), b.CDate(), 1e-9);  // a folder's date goes as a decimal text
    if (!a.IsGroup()) {                       // the XML export carries no dates of folders but the change date
        EXPECT_EQ(a.Created, b.Created);
        EXPECT_EQ(a.LastAccessed, b.LastAccessed);
    }
    EXPECT_EQ(a.UsageCount, b.UsageCount);
    EXPECT_EQ(a.SourceID(), b.SourceID());
    EXPECT_EQ(a.DeletedBy(), b.DeletedBy());
    EXPECT_EQ(a.Secret(), b.Secret());
    EXPECT_EQ(CountFieldListDifferences(a, b), 0);
    EXPECT_EQ(CountTANListDifferences(a, b), 0);
    EXPECT_EQ(CountURLDifferences(a, b), 0);
    if (withAttachments) {
        // Fatal, because the loop indexes both lists by the count of the first. It leaves only
        // this call; the caller goes on with the next entry.
        ASSERT_EQ(a.Attachments().Count(), b.Attachments().Count());
        for (int i = 0; i < a.Attachments().Count(); ++i)
            EXPECT_EQ(a.Attachments()[i].Data().View(), b.Attachments()[i].Data().View());
    }
    ASSERT_EQ(a.HistoryItems().Count(), b.HistoryItems().Count());
    for (int i = 0; i < a.HistoryItems().Count(); ++i)
        ExpectSameEntry(a.HistoryItems()[i], b.HistoryItems()[i], withAttachments);
    ASSERT_EQ(a.SubItems.Count(), b.SubItems.Count());
    for (int i = 0; i < a.SubItems.Count(); ++i) ExpectSameEntry(a.SubItems[i], b.SubItems[i], withAttachments);
}

// Entries are compared by position, so a changed order counts as a difference.
inline void ExpectSameTree(const TInfo2Items& a, const TInfo2Items& b, bool withAttachments = true) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) ExpectSameEntry(a[i], b[i], withAttachments);
}

}  // namespace nv::test
