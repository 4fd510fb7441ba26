// The rules of the maintenance dialogs without their forms: wildcard masks,
// the advanced search, the clean-up filter, the duplicate search, search and
// replace, and the type change, each on a small database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/core/EntryBulkEdit.h"
#include "entries/core/EntrySearch.h"
#include "entries/core/WildcardMask.h"

namespace nv {
namespace {

// Each row builds a mask and matches it against one text. The rows fix three rules: the mask must
// cover the text from end to end, so "b?nk" refuses "banks"; "?" takes exactly one character, and
// "ü" counts as one even though UTF-8 stores it in two bytes; case is ignored for ASCII letters
// only, so "MÜLLER*" does not match "müller".
TEST(WildcardMask, MatchesTheWholeText) {
    struct TCase {
        const char* Mask;
        const char* Text;
        bool Match;
    } cases[] = {
        {"bank*", "Bank account", true},   {"bank*", "My bank", false},  {"*bank*", "My Bank login", true},
        {"b?nk", "bank", true},            {"b?nk", "banks", false},     {"b?nk", "bnk", false},
        {"mail?", "mails", true},          {"mail?", "mail", false},     {"[a-c]at", "Bat", true},
        {"[a-c]at", "rat", false},         {"[!a-c]at", "rat", true},    {"[!a-c]at", "cat", false},
        {"*", "", true},                   {"?", "ü", true},             {"MÜLLER*", "müller", false},
        {"müller*", "müller GmbH", true},  {"*.com", "shop.example.COM", true},
        {"a*b*c", "aXXbYYc", true},        {"a*b*c", "aXXbYY", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TWildcardMask(c.Mask).Matches(c.Text), c.Match) << c.Mask << " / " << c.Text;
}

TEST(WildcardMask, UnclosedSetIsReportedWithItsPosition) {
    // The position is counted from 1 and points at the bracket that opens the set, not at the end
    // of the mask: "ab[cd" and "x*[a-" both give 3, and "[" gives 1.
    for (const char* mask : {"ab[cd", "[", "x*[a-"}) {
        try {
            TWildcardMask m(mask);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining masks are
            // still tried.
            ADD_FAILURE() << mask << " was accepted";
        } catch (const EInvalidMask& e) {
            const std::string text = mask;
            EXPECT_EQ(e.Position(), static_cast<int>(text.find('[')) + 1);
            EXPECT_EQ(e.Message(), "'" + text + "' is an invalid mask at (" + std::to_string(e.Position()) + ")");
        }
    }
}

// A wildcard changes the kind of comparison. "ANK" is looked for anywhere in "my bank", in any
// case, while "ank*" must match from the first letter and fails on the "m". An empty text switches
// the criterion off instead of matching empty fields.
TEST(TextCriterion, PlainTextIsASubstringAndWildcardsTheWholeText) {
    EXPECT_TRUE(TTextCriterion("ANK").Matches("my bank"));
    EXPECT_FALSE(TTextCriterion("ank*").Matches("my bank"));
    EXPECT_FALSE(TTextCriterion("").Applied());
    // A broken set fails even without "*" or "?".
    EXPECT_THROW(TTextCriterion("a[b"), EInvalidMask);
}

// A database of a few entries in two folders.
struct TFixture {
    TPassFile Db;
    // These pointers refer to items inside Db. The constructor and several tests add more items
    // after taking them, so the tests rely on Add leaving existing items where they are. A copied
    // fixture would still point into the first one's Db.
    TInfo2Item* Bank;
    TInfo2Item* Shop;
    TInfo2Item* Mail;
    TInfo2Item* Folder;
    TInfo2Item* Inner;

    TFixture() {
        Db.Loaded();
        Bank = &Entry(Db.Passwords, "Bank", "alice", "secret1", "https://bank.example");
        Shop = &Entry(Db.Passwords, "Shop", "alice", "secret2", "https://shop.example");
        Folder = &Db.Passwords.Add();
        Folder->SetIsGroup(true);
        Folder->ID = "Work";
        // The values overlap on purpose: Mail has the password and URL of Bank but another user,
        // and "Alice" below differs from "alice" only in case. The duplicate tests depend on
        // exactly these overlaps.
        Mail = &Entry(Folder->SubItems, "Mail", "bob", "secret1", "https://bank.example");
        Inner = &Entry(Folder->SubItems, "Banking archive", "Alice", "secret3", "");
    }
    static TInfo2Item& Entry(TInfo2Items& list, const char* id, const char* user, const char* pass, const char* url) {
        TInfo2Item& e = list.Add();
        e.ID = id;
        e.SetLogin(user);
        e.SetPass(pass);
        e.SetURL(url);
        // The fixed date is set last and serves as a reference: the search for entries modified
        // before 45999 must find none, and a replacement must move the date above 46000.
        e.SetCDate(46000);
        return e;
    }
};

// The names keep the order of the result, so comparing them also checks the order in which the
// search walks the folders.
std::vector<std::string> Names(const std::vector<TInfo2Item*>& items) {
    std::vector<std::string> names;
    for (const TInfo2Item* e : items) names.push_back(e->ID);
    return names;
}

TEST(AdvancedSearch, CriteriaOnASmallDatabase) {
    TFixture f;
    f.Bank->Importance = 0;
    // 1500 bytes lie above the 1 KB limit used below, and no other entry here has an attachment.
    f.Shop->EditAttachments().Add().Data().WriteBytes(std::string(1500, 'x'));
    f.Mail->EDate = 40000;  // long expired
    f.Inner->AddToHistory(f.Inner->EditHistoryItems());
    struct TCase {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // only the criteria its row is about and leaves the rest at their defaults.
        void (*Set)(TAdvancedSearchCriteria&);
        // The expected order is that of the walk. With nothing applied, "Work" comes after its own
        // contents, Mail and Banking archive.
        std::vector<std::string> Expected;
    } cases[] = {
        {"nothing applied lists folders too", [](TAdvancedSearchCriteria&) {},
         {"Bank", "Shop", "Mail", "Banking archive", "Work"}},
        {"substring in any case", [](TAdvancedSearchCriteria& c) { c.Description = "BANK"; },
         {"Bank", "Banking archive"}},
        {"a trailing star only matches names that start so", [](TAdvancedSearchCriteria& c) { c.Description = "bank*"; },
         {"Bank", "Banking archive"}},
        {"a question mark stands for one character", [](TAdvancedSearchCriteria& c) { c.Description = "Ban?"; },
         {"Bank"}},
        {"user name is compared decrypted", [](TAdvancedSearchCriteria& c) { c.UserName = "alice"; },
         {"Bank", "Shop", "Banking archive"}},
        {"high importance", [](TAdvancedSearchCriteria& c) { c.Importance = 0; }, {"Bank"}},
        {"expired", [](TAdvancedSearchCriteria& c) { c.AllExpired = true; }, {"Mail"}},
        {"attachments above 1 KB", [](TAdvancedSearchCriteria& c) {
             c.AttachmentsOn = true;
             c.AttachmentsKB = 1;
         }, {"Shop"}},
        {"with history", [](TAdvancedSearchCriteria& c) { c.WithHistory = true; }, {"Banking archive"}},
        {"top level only", [](TAdvancedSearchCriteria& c) { c.SubFolders = false; }, {"Bank", "Shop", "Work"}},
        {"modified before a bound", [](TAdvancedSearchCriteria& c) {
             c.ModifiedBeforeOn = true;
             // The fixture's entries are dated 46000, one day after this bound, so the list stays
             // empty.
             c.ModifiedBefore = 45999;
         }, {}},
    };
    for (const TCase& c : cases) {
        // Fresh criteria for each row keep a setting of one row from narrowing the next.
        TAdvancedSearchCriteria criteria;
        c.Set(criteria);
        std::vector<TInfo2Item*> found;
        AdvancedSearch(f.Db.Passwords, criteria, found);
        EXPECT_EQ(Names(found), c.Expected) << c.Name;
    }
}

TEST(AdvancedSearch, ABrokenMaskStopsBeforeTheWalk) {
    TFixture f;
    TAdvancedSearchCriteria c;
    c.Comments = "[x";
    std::vector<TInfo2Item*> found;
    int polled = 0;
    // The callback counts how often the search polls its caller. A count of zero together with an
    // empty list shows that the mask is checked before the first entry is visited, so a caller
    // never gets half a result.
    EXPECT_THROW(AdvancedSearch(f.Db.Passwords, c, found, [&] { ++polled; }), EInvalidMask);
    EXPECT_EQ(polled, 0);
    EXPECT_TRUE(found.empty());
}

TEST(CleanUpFilter, AndOrAndTheUseDates) {
    TFixture f;
    f.Bank->LastAccessed = 0;        // never used
    // The fractions are times of day. 45000.7 lies before the bound 45001.9 and is listed, as is
    // Bank with 0, while 46100 lies after it.
    f.Shop->LastAccessed = 45000.7;  // used long ago
    f.Mail->LastAccessed = 46100;    // used lately
    f.Inner->LastAccessed = 46100;
    // Expiry is compared by whole days. As plain numbers 46005.5 is later than the bound 46005.1,
    // but both fall on day 46005, so the entry is listed.
    f.Inner->EDate = 46005.5;
    f.Shop->ImageCustom = true;
    struct TCase {
        const char* Name;
        void (*Set)(TCleanUpFilter&);
        std::vector<std::string> Expected;
    } cases[] = {
        {"nothing ticked lists nothing", [](TCleanUpFilter&) {}, {}},
        {"not used after also lists never used", [](TCleanUpFilter& x) {
             x.NotUsedOn = true;
             x.NotUsedAfter = 45001.9;
         }, {"Bank", "Shop"}},
        {"expired on the day counts", [](TCleanUpFilter& x) {
             x.ExpiredOn = true;
             x.ExpiredBefore = 46005.1;
         }, {"Banking archive"}},
        {"attachments from 0 KB with AND lists every entry", [](TCleanUpFilter& x) {
             x.AttachmentsOn = true;
             // A limit of 0 KB is met by entries without attachments too, so it lists all four
             // entries. The folder is not listed, unlike in the advanced search.
             x.AttachmentsKB = 0;
             x.And = true;
         }, {"Bank", "Shop", "Mail", "Banking archive"}},
        {"AND of never used and custom icon", [](TCleanUpFilter& x) {
             // Bank is the only entry never used and Shop the only one with a custom icon. No
             // entry meets both conditions, so AND gives nothing, and the OR row below gives the
             // two together.
             x.NeverUsed = true;
             x.CustomIcon = true;
             x.And = true;
         }, {}},
        {"OR of never used and custom icon", [](TCleanUpFilter& x) {
             x.NeverUsed = true;
             x.CustomIcon = true;
         }, {"Bank", "Shop"}},
    };
    for (const TCase& c : cases) {
        TCleanUpFilter filter;
        c.Set(filter);
        std::vector<TInfo2Item*> found;
        RunCleanUpFilter(f.Db.Passwords, filter, found);
        EXPECT_EQ(Names(found), c.Expected) << c.Name;
    }
}

// Turns each group into one line of header and names, such as "Username: alice: Bank Shop Shop 2".
// That line holds three entries, since "Shop 2" is a single name.
std::vector<std::string> Groups(const std::vector<TDuplicateGroup>& groups) {
    std::vector<std::string> out;
    for (const TDuplicateGroup& g : groups) {
        std::string line = g.Header + ":";
        for (const TInfo2Item* e : g.Items) line += " " + e->ID;
        out.push_back(line);
    }
    return out;
}

TEST(FindDuplicates, GroupsByTheTickedValues) {
    TFixture f;
    TFixture::Entry(f.Db.Passwords, "Shop 2", "alice", "secret2", "https://shop.example");
    // Two entries that agree only in being empty. They appear in no expected group, so empty
    // values do not count as shared.
    TFixture::Entry(f.Db.Passwords, "Empty", "", "", "");
    TFixture::Entry(f.Db.Passwords, "Empty 2", "", "", "");
    struct TCase {
        const char* Name;
        // The four flags are user name, password, URL and, last, whether all ticked values must
        // agree (true) or one is enough (false). Passwords appear in the headers only as numbers,
        // never in clear text.
        TDuplicateCriteria Criteria;
        std::vector<std::string> Expected;
    } cases[] = {
        {"user name, case counts", {true, false, false, true},
         {"Username: alice: Bank Shop Shop 2"}},
        {"user name and password", {true, true, false, true}, {"Username: alice / Password #1: Shop Shop 2"}},
        {"password or URL", {false, true, true, false},
         {"Password #1 / URL: https://bank.example: Bank Mail",
          "Password #2 / URL: https://shop.example: Shop Shop 2"}},
    };
    for (const TCase& c : cases) {
        std::vector<TDuplicateGroup> groups;
        FindDuplicates(f.Db.Passwords, c.Criteria, true, {}, groups);
        EXPECT_EQ(Groups(groups), c.Expected) << c.Name;
        // A second run gives the same.
        std::vector<TDuplicateGroup> again;
        // The second run fills a list of its own. It must number the passwords from #1 again, so
        // no numbering may carry over between runs.
        FindDuplicates(f.Db.Passwords, c.Criteria, true, {}, again);
        EXPECT_EQ(Groups(again), c.Expected) << c.Name;
    }
}

TEST(FindDuplicates, OrPlacesAnEntryInEachGroupItShares) {
    TFixture f;
    // Mail shares the password with Bank and the user name with Other.
    TFixture::Entry(f.Db.Passwords, "Other", "bob", "x", "");
    std::vector<TDuplicateGroup> groups;
    // Shop joins Bank through the user name and Mail through the password. Other shares nothing
    // with Bank itself, so it is not drawn in through Mail but forms a second group with it.
    FindDuplicates(f.Db.Passwords, {true, true, false, false}, false, {}, groups);
    EXPECT_EQ(Groups(groups), (std::vector<std::string>{"Username: alice / Password #1: Bank Shop Mail",
                                                         "Username: bob / Password #1: Mail Other"}));
}

TEST(FindDuplicates, ExpiredEntriesAreLeftOutWhileHidden) {
    TFixture f;
    f.Mail->EDate = 40000;
    std::vector<TDuplicateGroup> hidden, shown;
    // The flag after the criteria hides expired entries. Without Mail, Bank is the only one left
    // with its password, and a single entry makes no group.
    FindDuplicates(f.Db.Passwords, {false, true, false, true}, true, {}, hidden);
    FindDuplicates(f.Db.Passwords, {false, true, false, true}, false, {}, shown);
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(Groups(shown), (std::vector<std::string>{"Password #1: Bank Mail"}));
}

TEST(SearchAndReplace, CaseRulesAndTheFieldsSearched) {
    EXPECT_EQ(ReplaceText("Alice and ALICE and alice", "alice", "Bob", false), "Bob and Bob and Bob");
    EXPECT_EQ(ReplaceText("Alice and alice", "alice", "Bob", true), "Alice and Bob");
    // Only ASCII letters are folded: "G" equals "g", but "Ü" does not equal "ü", nor "SS" the "ß",
    // so the second word stays.
    EXPECT_EQ(ReplaceText("Grüße GRÜSSE", "grüße", "x", false), "x GRÜSSE");

    TFixture f;
    TInfo2Item& card = f.Db.Passwords.Add();
    card.SetInfoClass(icCreditCard);
    card.ID = "Card";
    card.Fields.GetField("IDS_CardHolder").SetValue("Alice Doe");
    TReplaceOptions o;
    o.Fields[rfCustomFields] = false;
    o.MatchCase = false;
    std::vector<TInfo2Item*> found;
    // The search text is trimmed first. With its trailing space "doe " could not be found at the
    // end of "Alice Doe".
    FindForReplace(f.Db.Passwords, "  doe ", o, true, found);
    // A card's fields are searched even when custom fields are not ticked.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Card"}));
    found.clear();
    // A text of blanks is empty once trimmed and must find nothing, not everything.
    FindForReplace(f.Db.Passwords, "   ", o, true, found);
    EXPECT_TRUE(found.empty());
    // Without sub-folders a folder is found by its name.
    o.SubFolders = false;
    found.clear();
    FindForReplace(f.Db.Passwords, "work", o, true, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Work"}));
}

TEST(SearchAndReplace, ReplaceKeepsHistoryByTheEntrysSetting) {
    // The entry's setting goes first: 0 keeps no history even if the database does, 1 keeps it
    // even if the database does not, and 2 follows the database.
    struct TCase {
        int EntryKeep;
        bool DbKeep;
        int Copies;
    } cases[] = {{0, true, 0}, {1, false, 1}, {2, true, 1}, {2, false, 0}};
    for (const TCase& c : cases) {
        TFixture f;
        f.Bank->SetKeepHistory(c.EntryKeep);
        TReplaceOptions o;
        // With the default options the password is among the fields replaced, so "secret1" becomes
        // "hidden1".
        ASSERT_TRUE(ReplaceInEntry(*f.Bank, "secret", "hidden", o, c.DbKeep));
        EXPECT_EQ(f.Bank->GetPass(), "hidden1");
        EXPECT_EQ(f.Bank->HistoryItems().Count(), c.Copies) << c.EntryKeep << c.DbKeep;
        EXPECT_GT(f.Bank->CDate(), 46000);
    }
}

TEST(SearchAndReplace, WebFormMarkupStaysIntact) {
    TFixture f;
    const std::string form =
        "<?xml version=\"1.0\"?><forms><form action=\"https://bank.example/login\"><fields>"
        "<input name=\"bank-user\" type=\"text\">bank user</input>"
        "<input name=\"pw\" type=\"password\">x</input></fields></form></forms>";
    f.Bank->SetWebForm(form);
    TReplaceOptions o;
    // All other fields are switched off, because the name and URL of this entry also contain
    // "bank" and would give hits that say nothing about the form.
    for (bool& on : o.Fields) on = false;
    o.Fields[rfWebForm] = true;
    // "bank" in the markup (names, the address) is no match, in a value it is.
    ASSERT_TRUE(ContainsSearchText(*f.Bank, "bank user", o));
    EXPECT_FALSE(ContainsSearchText(*f.Bank, "bank-user", o));
    ASSERT_TRUE(ReplaceInEntry(*f.Bank, "bank", "shop", o, false));
    const std::string after = f.Bank->GetWebForm();
    // The form is checked piece by piece, so the test does not depend on how the rest of the XML
    // is written out.
    EXPECT_NE(after.find("name=\"bank-user\""), std::string::npos) << after;
    EXPECT_NE(after.find("https://bank.example/login"), std::string::npos) << after;
    EXPECT_NE(after.find(">shop user<"), std::string::npos) << after;
}

TEST(ChangeType, FixedMovesPerType) {
    TFixture f;
    f.Bank->SetComment("note");
    // Gives the entry one history version before the change. Each converted copy must then hold
    // two: this one and the state just before the change.
    f.Bank->AddToHistory(f.Bank->EditHistoryItems());
    struct TCase {
        int Type;
        const char* Field;
        const char* Value;
    } cases[] = {
        {icCreditCard, "IDS_CardHolder", "alice"}, {icCreditCard, "IDS_CardNumber", "secret1"},
        {icCreditCard, "IDS_CardURL", "https://bank.example"}, {icLicense, "IDS_LicensePassword", "secret1"},
        {icIdentity, "IDS_IdentityName", "alice"},  {icInformation, "IDS_InformationText", "note"},
        {icECCard, "IDS_ECHolder", "alice"},
    };
    for (const TCase& c : cases) {
        TInfo2Item copy;
        BuildConvertedEntry(*f.Bank, c.Type, {}, {}, "me", {}, copy);
        EXPECT_EQ(copy.InfoClass(), c.Type);
        const TPswField* field = copy.Fields.Find(c.Field);
        // Find gives a null pointer for a field that is not there, so the test has to stop here
        // before the value is read.
        ASSERT_TRUE(field) << c.Field;
        EXPECT_EQ(field->GetValue(), c.Value) << c.Field;
        // The old state is one more history version.
        EXPECT_EQ(copy.HistoryItems().Count(), 2);
        EXPECT_EQ(copy.Author, "me");
    }
    TInfo2Item card;
    BuildConvertedEntry(*f.Bank, icCreditCard, {}, {}, "", {}, card);
    // Bank was given no expiry date, yet the new card gets one about a year ahead. The bounds
    // leave room for 365 or 366 days, and the expiry field must show the month and year of that
    // same date.
    EXPECT_GT(card.EDate, Date() + 360);
    EXPECT_LT(card.EDate, Date() + 370);
    EXPECT_EQ(card.Fields.Find("IDS_CardExpires")->GetValue(), FormatDateTime("mm'/'yyyy", card.EDate));

    f.Bank->SetURL("rdp://host.example:3389");
    TInfo2Item rdp;
    BuildConvertedEntry(*f.Bank, icRDP, {}, {}, "", {}, rdp);
    EXPECT_EQ(rdp.GetURL(), "host.example:3389");
}

TEST(ChangeType, CardToPasswordKeepsEveryFieldAndAssociations) {
    TFixture f;
    TInfo2Item& card = f.Db.Passwords.Add();
    card.SetInfoClass(icCreditCard);
    card.SetLogin("kept");
    card.Fields.GetField("IDS_CardNumber").SetValue("4111");
    card.Fields.GetField("IDS_CardPIN").Visible = false;
    card.Fields.GetField("IDS_CardPIN").SetValue("1234");
    TInfo2Item copy;
    // The association is found although its field name is in lower case. The function supplies the
    // captions for the new fields: the card number is renamed, while the PIN keeps its internal
    // name and is looked up by it below. The number thus ends up in two fields, "Card number" and
    // "Number".
    BuildConvertedEntry(card, icPassword, {{"ids_cardnumber", "Number"}}, [](const std::string& n) {
        return n == "IDS_CardNumber" ? std::string("Card number") : n;
    }, "", {}, copy);
    EXPECT_EQ(copy.GetLogin(), "kept");
    ASSERT_TRUE(copy.Fields.Find("Card number"));
    EXPECT_EQ(copy.Fields.Find("Card number")->GetValue(), "4111");
    // The hidden PIN is kept, hidden.
    const TPswField* pin = copy.Fields.Find("IDS_CardPIN");
    ASSERT_TRUE(pin);
    EXPECT_FALSE(pin->Visible);
    EXPECT_EQ(pin->GetValue(), "1234");
    // An association whose target does not exist adds it for password entries only.
    ASSERT_TRUE(copy.Fields.Find("Number"));
    EXPECT_EQ(copy.Fields.Find("Number")->GetValue(), "4111");
    TInfo2Item licence;
    BuildConvertedEntry(card, icLicense, {{"IDS_CardNumber", "Number"}}, {}, "", {}, licence);
    EXPECT_FALSE(licence.Fields.Find("Number"));
    EXPECT_TRUE(FieldsLeftBehind(card, icPassword, {}).empty());
    // A field counts as left behind when the new type has no place for it. The number is
    // associated with an existing licence field and is not listed; the PIN has no association and
    // is listed exactly once. For a password entry the list above is empty, since every field
    // moves along.
    const auto behind = FieldsLeftBehind(card, icLicense, {{"IDS_CardNumber", "IDS_LicenseKey"}});
    EXPECT_EQ(std::count(behind.begin(), behind.end(), "IDS_CardNumber"), 0);
    EXPECT_EQ(std::count(behind.begin(), behind.end(), "IDS_CardPIN"), 1);
}

}  // namespace
}  // namespace nv
