/*
 * These tests hold the search index to one rule: it may speed up a search but must not change its
 * result. The fixture fills a database with hand-made and generated entries, then runs each query
 * through one engine without the index and one with it. Sync brings the rows in line with the
 * whole database, Refresh does so for a single entry, and Texts gives back a row only while it is
 * up to date. The tests change or delete entries between these calls to show that stale rows are
 * not used.
 */
#include "database/model/SearchIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureLog.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/SearchEntryEngine.h"

using namespace nv;

namespace {

// Entries of a folder come before the folder itself. The pointers lead into the lists and are good
// only until an entry is deleted.
std::vector<TInfo2Item*> AllEntries(TInfo2Items& list) {
    std::vector<TInfo2Item*> out;
    for (TInfo2Item& e : list) {
        if (e.IsGroup()) {
            const std::vector<TInfo2Item*> sub = AllEntries(e.SubItems);
            out.insert(out.end(), sub.begin(), sub.end());
        }
        out.push_back(&e);
    }
    return out;
}

// Entries with texts in many cases, scripts and foldings, in folders, the
// Recycle Bin, and as information entries; a few hundred more made from
// pieces that fold alike or nearly so.
class SearchIndexFixture : public ::testing::Test {
protected:
    SearchIndexFixture() {
        TInfo2Item& folder = Db.Passwords.Add();
        folder.SetIsGroup(true);
        folder.ID = "Ärger";
        folder.SetComment("Gemeinsame Konten");
        Entry(folder.SubItems, "Mail", "Alice@Example.COM", "https://mail.example.com", "personal\nsecond LINE");
        Entry(folder.SubItems, "Jörg", "jörg.müller", "https://j\u00F6rg.example", "Straße 5");
        Entry(Db.Passwords, "Russian", "ПАРОЛЬ", "", "пароль тест");
        Entry(Db.Passwords, "Folds", "\u017Fmith", "", "\u0131dentity \u0130stanbul e\u0301t\u00E9");
        // Login and URL are chosen so that a query can run across the end of one and the start of
        // the next; see "zzyplu" below.
        Entry(Db.Passwords, "Seams", "xyzzy", "plugh", "");
        Entry(Db.Passwords, "Empty", "", "", "");
        Entry(Db.Passwords, "Long", "", "", std::string(5000, 'q') + " Needle");
        TInfo2Item& broken = Entry(Db.Passwords, "Broken", "", "", "");
        // Neither stored text can be decrypted, so both read as empty and log a warning.
        broken.SetStoredLogin("not base64!");
        broken.SetStoredURL("QUJD");
        TInfo2Item& note = Entry(Db.Passwords, "Note", "note login", "", "note comment");
        note.SetInfoClass(icInformation);
        note.Fields[0].SetValue("router ABC dé");
        Entry(Db.TrashCan, "Binned", "gone@example.com", "", "Deleted Comment");
        const char* const pieces[] = {"ab", "AB", "äb", "ÄB", "ö", "Ö", "ss", "ß", "ı", "I", "i", "İ", "ſ", "s",
                                      "-", "@", ".", " ", "é", "e\u0301", "Ω", "ω", "x", "Y"};
        // A fixed seed gives the same entries and queries on every run.
        uint32_t state = 12345;
        const auto next = [&state] {
            state = state * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the upper ones are
            // used.
            return state >> 16;
        };
        const auto text = [&] {
            std::string s;
            // Zero to five pieces, so empty texts occur too.
            for (uint32_t n = next() % 6; n > 0; --n) s += pieces[next() % std::size(pieces)];
            return s;
        };
        // Enough rows to fill half of the index's first table.
        for (int i = 0; i < 490; ++i) {
            // Every seventh entry, 70 of the 490, goes to the Recycle Bin.
            TInfo2Item& e = Entry(i % 7 == 0 ? Db.TrashCan : folder.SubItems, text(), text(), text(), text());
            e.Category = text();
            if (i % 5 == 0) e.SetTags(text());
            if (i % 11 == 0) {
                e.SetInfoClass(icInformation);
                // Leaves some information entries without the field that holds their text.
                if (i % 2 == 0) e.Fields.Clear();
            }
            // Queries made from the same pieces as the texts have a fair chance of matching.
            if (i % 3 == 0) Queries.push_back(text());
        }
    }

    TInfo2Item& Entry(TInfo2Items& list, const std::string& id, const std::string& login, const std::string& url,
                      const std::string& comment) {
        TInfo2Item& e = list.Add();
        e.ID = id;
        e.SetLogin(login);
        e.SetURL(url);
        e.SetComment(comment);
        e.SetPass("Secret-Password-1");
        // Each entry carries a password and a field value that must not turn up in the index; a
        // later test looks for both.
        TPswField& field = e.Fields.Add();
        field.name = "PIN";
        field.SetValue("field-value-4711");
        return e;
    }

    // The matches of the query without and with the index, entry by entry.
    void ExpectSameMatches(const std::string& query) {
        TSearchEntryEngine plain(query);
        TSearchEntryEngine indexed(query);
        // The only difference between the two engines.
        indexed.UseIndex(&Index);
        for (TInfo2Items* list : {&Db.Passwords, &Db.TrashCan})
            for (TInfo2Item* e : AllEntries(*list))
                ASSERT_EQ(plain.IsMatch(*e), indexed.IsMatch(*e)) << "query: " << query << ", entry: " << e->ID;
    }

    void ExpectSameMatchesForAll() {
        // Only agreement is checked, not what matches. "zzyplu" would be found if login and URL
        // were joined without a separator, while "Secret" and "field-value" aim at texts that are
        // not searched.
        for (const char* q : {"alice", "ALICE@example", "MAIL.example", "second line", "jÖrg", "MÜLLER", "straße",
                              "STRASSE", "пароль", "ПАРОЛЬ тест", "smith", "SMITH", "identity", "istanbul",
                              "\u0130stanbul", "e\u0301t", "needle", "qqqq needle", "gemeinsame", "ärger",
                              "zzyplu", "xyzzy", "plugh", "note", "router", "abc", "qujd", "base64", "gone",
                              "deleted", "NOT alice", "alice OR пароль", "NOT e\u0301", "type:info", "Secret",
                              "field-value", "\"second line\"", "personal second"})
            ExpectSameMatches(q);
        for (const std::string& q : Queries) ExpectSameMatches(q);
    }

    CaptureLog FLog{"nv.database=error"};  // the unreadable texts' warnings
    TPassFile Db;
    // Declared after Db, so it is destroyed first, while the entries still exist.
    TSearchIndex Index;
    std::vector<std::string> Queries;
};

}  // namespace

TEST_F(SearchIndexFixture, MatchesAsTheEngineAloneBeforeAndAfterChanges) {
    ExpectSameMatchesForAll();  // no rows yet
    Index.Sync(Db);
    // Guards against an index that stayed empty, with which the comparison would prove nothing.
    ASSERT_GT(Index.RowCount(), 200u);
    ExpectSameMatchesForAll();

    // Changed outside any index maintenance: those rows are not used.
    std::vector<TInfo2Item*> all = AllEntries(Db.Passwords);
    // Each third entry takes its neighbour's URL as part of its login; the modulo lets the last
    // one use the first.
    for (size_t i = 0; i < all.size(); i += 3) all[i]->SetLogin(all[(i + 1) % all.size()]->GetURL() + "ΩMEGA");
    for (size_t i = 1; i < all.size(); i += 4) all[i]->SetComment("");
    // Switching the type moves entries into and out of the index, as information entries have no
    // row.
    for (size_t i = 2; i < all.size(); i += 9)
        if (!all[i]->IsGroup()) all[i]->SetInfoClass(all[i]->InfoClass() == icInformation ? icPassword : icInformation);
    // Run before Sync on purpose: the rows still hold the old texts, and the engine has to notice.
    ExpectSameMatchesForAll();
    ExpectSameMatches("omega");
    Index.Sync(Db);
    ExpectSameMatchesForAll();
    ExpectSameMatches("omega");
}

TEST_F(SearchIndexFixture, RowsFollowTheTreeAndGoWithTheirEntries) {
    Index.Sync(Db);
    TInfo2Item& seams = *Db.Passwords.Find("Seams");
    // A row is login, URL and comment in upper case with a quote between them. The comment is
    // empty here, so the row ends with the second quote.
    ASSERT_EQ(Index.Texts(seams), std::optional<std::string_view>("XYZZY\"PLUGH\""));
    seams.SetURL("other");
    EXPECT_EQ(Index.Texts(seams), std::nullopt);  // out of date
    Index.Refresh(seams);
    EXPECT_EQ(Index.Texts(seams), std::optional<std::string_view>("XYZZY\"OTHER\""));

    // Deleting most entries straight from the lists: the next Sync drops
    // their rows, and every entry left still finds its own.
    TInfo2Items& folder = Db.Passwords[0].SubItems;
    // Runs backwards so that the indexes still to come stay valid. After an index divisible by 3
    // one entry is skipped: 7, 6, 4, 3, 1 and 0 go, while 5 and 2 stay.
    for (int i = folder.Count() - 1; i >= 0; i -= 1 + (i % 3 == 0)) folder.Delete(i);
    while (Db.TrashCan.Count() > 3) Db.TrashCan.Delete(1);
    // Read before Sync, while the rows of the deleted entries are still counted.
    const size_t before = Index.RowCount();
    Index.Sync(Db);
    EXPECT_LT(Index.RowCount(), before / 2);
    size_t wanted = 0;
    for (TInfo2Items* list : {&Db.Passwords, &Db.TrashCan})
        for (TInfo2Item* e : AllEntries(*list)) {
            const std::optional<std::string_view> texts = Index.Texts(*e);
            if (e->InfoClass() == icInformation && !e->IsGroup()) {
                EXPECT_EQ(texts, std::nullopt);
                continue;
            }
            ASSERT_TRUE(texts) << e->ID;
            const std::string expect =
                AnsiUpperCase(e->GetLogin()) + '"' + AnsiUpperCase(e->GetURL()) + '"' + AnsiUpperCase(e->GetComment());
            // Tests the stored texts, not the decrypted ones. "Broken" therefore counts as a row
            // although its texts read as empty, while an entry with nothing stored gets an answer
            // from Texts but no row.
            if (!e->Login().empty() || !e->URL().empty() || !e->Comment().empty()) {
                ++wanted;
                EXPECT_EQ(*texts, expect) << e->ID;
            }
        }
    // Catches rows left behind by deleted entries.
    EXPECT_EQ(Index.RowCount(), wanted);
    ExpectSameMatchesForAll();
}

TEST_F(SearchIndexFixture, HoldsNoPasswordFieldOrInformationTextAndClearWipes) {
    // An entry the user may not read is searched without the index, never decrypted into it.
    Entry(Db.Passwords, "Denied", "denied-login", "", "").AccessDenyFlag = arRead;
    Index.Sync(Db);
    std::string held;
    for (TInfo2Items* list : {&Db.Passwords, &Db.TrashCan})
        for (TInfo2Item* e : AllEntries(*list))
            if (const std::optional<std::string_view> t = Index.Texts(*e)) held += std::string(*t) + "\n";
    // Shows that texts were collected at all; otherwise the searches below would pass on an empty
    // string.
    EXPECT_NE(held.find("ALICE@EXAMPLE.COM"), std::string::npos);
    // Written in upper case because the index holds its texts that way.
    for (const char* secret : {"SECRET-PASSWORD", "FIELD-VALUE", "ROUTER", "NOTE LOGIN", "NOTE COMMENT", "DENIED-LOGIN"})
        EXPECT_EQ(held.find(secret), std::string::npos) << secret;

    Index.Clear();
    EXPECT_FALSE(Index.Built());
    EXPECT_EQ(Index.RowCount(), 0u);
    // The text buffer must be given up as well, not just the rows that point to it.
    EXPECT_EQ(Index.TextBytes(), 0u);
    EXPECT_EQ(Index.Texts(*Db.Passwords.Find("Seams")), std::nullopt);
    Index.Refresh(*Db.Passwords.Find("Seams"));  // not built: nothing is made
    EXPECT_EQ(Index.RowCount(), 0u);
}
