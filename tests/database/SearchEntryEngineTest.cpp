#include "database/model/SearchEntryEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FixedClock.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"

using namespace nv;

namespace {

// A few entries, each with the texts a query should or should not find.
class SearchFixture : public ::testing::Test {
protected:
    SearchFixture() {
        TInfo2Item& mail = Add("mail", icPassword, EncodeDateTime(2024, 6, 15, 10, 0, 0));
        mail.ID = "Mail Account";
        mail.SetLogin("alice@example.com");
        mail.SetURL("https://mail.example.com");
        mail.SetComment("personal");
        mail.SetPass("hunter2");
        mail.Category = "Private";
        mail.SetTags("web;inbox");
        TPswField& pin = mail.Fields.Add();
        pin.name = "PIN";
        pin.SetValue("4711");
        mail.EditURLs().Add("https://other.example");

        TInfo2Item& bank = Add("bank", icECCard, EncodeDateTime(2023, 12, 31, 10, 0, 0));
        bank.ID = "Sparkasse";
        bank.Category = "Finance";
        bank.EDate = EncodeDate(2025, 1, 1);

        TInfo2Item& card = Add("card", icCreditCard, EncodeDateTime(2024, 12, 31, 10, 0, 0));
        card.ID = "Visa Gold";
        card.Category = "Finance";
        card.SetComment("or and not 1..5");
        card.EditAttachments().Add().Data().WriteBytes(std::string(100, 'x'));

        TInfo2Item& note = Add("note", icInformation, EncodeDateTime(2024, 3, 1, 0, 0, 0));
        note.ID = "Wifi";
        note.Category = "Home";
        note.SetTags("hometag");
        note.SetComment("secret comment");
        note.Fields[0].SetValue("router ABC de");

        TInfo2Item& bare = Add("bare", icInformation, EncodeDateTime(2024, 3, 1, 0, 0, 0));
        bare.ID = "Bare";
        bare.Fields.Clear();

        TInfo2Item& work = Add("work", icPassword, EncodeDate(2020, 1, 1));
        work.SetIsGroup(true);
        work.ID = "Work";

        TInfo2Item& umlaut = Add("umlaut", icIdentity, EncodeDate(2024, 1, 2));
        umlaut.ID = "Müller пароль";
    }

    TInfo2Item& Add(const char* key, TInfoClass type, TDateTime changed) {
        TInfo2Item& e = FList.Add();
        e.SetInfoClass(type);
        e.SetCDate(changed);
        FEntries.emplace_back(key, &e);
        return e;
    }

    // The keys of the matching entries, in fixture order.
    std::string Matches(std::string_view query, std::string_view dateFormat) const {
        const TSearchEntryEngine engine(query, dateFormat);
        std::string out;
        for (const auto& [key, entry] : FEntries)
            if (engine.IsMatch(*entry)) out += (out.empty() ? "" : " ") + key;
        return out;
    }

    struct TCase {
        const char* query;
        const char* expect;
    };
    void Check(std::initializer_list<TCase> cases, std::string_view dateFormat = "dd.mm.yyyy") const {
        for (const TCase& c : cases) EXPECT_EQ(Matches(c.query, dateFormat), c.expect) << "query: " << c.query;
    }

    FixedClock FClock;  // 2024
    TInfo2Items FList;
    std::vector<std::pair<std::string, TInfo2Item*>> FEntries;
};

const char* const kAll = "mail bank card note bare work umlaut";
const char* const kAllButBank = "mail card note bare work umlaut";
const char* const kAllButBare = "mail bank card note work umlaut";

}  // namespace

TEST_F(SearchFixture, TextsThatAreSearchedAndThoseThatAreNot) {
    Check({
                   {"account", "mail"},
                   {"ALICE", "mail"},
                   {"mail.example", "mail"},
                   {"personal", "mail"},
                   {"private", "mail"},
                   {"inbox", "mail"},
                   {"finance", "bank card"},
                   {"hunter2", ""},        // the password
                   {"4711", ""},           // a custom field of a non-information entry
                   {"other.example", ""},  // an additional address
                   // An information entry: name, category and the information text only.
                   {"wifi", "note"},
                   {"home", "note"},
                   {"router visa", ""},
                   {"\"router abc\"", "note"},
                   {"secret", ""},
                   {"hometag", ""},
                   {"work", "work"},
                   // Unicode letters fold whatever the process locale.
                   {"MÜLLER", "umlaut"},
                   {"ПАРОЛЬ", "umlaut"},
                   {"müller", "umlaut"},
           });
}

// Texts are folded in buffers that the next entry reuses, ASCII on a fast
// path and anything else by the Unicode mappings; long protected texts take
// the streamed decryption and unreadable ones read as empty.
TEST_F(SearchFixture, ProtectedTextsFoldAlikeFromEntryToEntry) {
    TInfo2Item& longer = Add("long", icPassword, EncodeDate(2024, 1, 2));
    longer.SetLogin("Anna.LongName@Example.org");
    longer.SetComment(std::string(1500, 'x') + " TailWord");
    TInfo2Item& shorter = Add("short", icPassword, EncodeDate(2024, 1, 2));
    shorter.SetLogin("anna");
    TInfo2Item& folded = Add("fold", icPassword, EncodeDate(2024, 1, 2));
    folded.SetLogin("\u017Fmith");  // long s
    folded.SetURL("https://j\u00F6rg.example");
    folded.SetComment("\u0131dentity");  // dotless i
    TInfo2Item& broken = Add("broken", icPassword, EncodeDate(2024, 1, 2));
    broken.SetStoredLogin("not base64!");
    broken.SetStoredURL("QUJD");  // Base64 of less than one block
    Check({
            {"anna", "long short"},
            {"anna.longname@EXAMPLE", "long"},
            {"tailword", "long"},
            {"xxxxxxxx tail", "long"},
            {"smith", "fold"},
            {"J\u00D6RG", "fold"},
            {"identity", "fold"},
            {"base64", ""},
            {"qujd", ""},
            {"anna NOT smith", "long short"},
            {"smith OR tailword", "long fold"},
    });
}

// Words of every length at every place of a longer text, and the same words
// with one byte changed at either end or inside, which must not be found.
TEST(SearchEntryEngine, FindsWordsAtEveryPlaceOfLongTexts) {
    const std::string filler = "0123456789abcdefghijklmnopqrstuvwxyz-0123456789_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t length = 1; length <= 20; ++length)
        for (size_t at = 0; at + length <= filler.size(); at += 3) {
            const std::string word = filler.substr(at, length);
            TInfo2Item entry;
            entry.SetComment(filler);
            SCOPED_TRACE(word);
            EXPECT_TRUE(TSearchEntryEngine(word).IsMatch(entry));
            for (const size_t changed : {size_t{0}, length / 2, length - 1}) {
                std::string miss = word;
                miss[changed] = '~';
                EXPECT_FALSE(TSearchEntryEngine(miss).IsMatch(entry)) << miss;
            }
        }
}

TEST_F(SearchFixture, TokensQuotesAndOperators) {
    Check({
                   // No terms: nothing matches.
                   {"", ""},
                   {"   ", ""},
                   {"OR", ""},
                   {"NOT AND", ""},
                   {"\"\"", ""},
                   {"\" \"", ""},
                   // An operator at the end is dropped.
                   {"wifi OR", "note"},
                   // Lower-case operators are words; quoted ones still operators.
                   {"or", "card work"},
                   {"and", "card"},
                   {"not", "card"},
                   {"visa \"OR\" account", "mail card"},
                   // NOT alone; a term an entry cannot evaluate is false even under NOT.
                   {"NOT account", "bank card note work umlaut"},
                   {"OR NOT account", "bank card note work umlaut"},
                   {"NOT bare", kAllButBare},
                   // Blanks inside quotes, quotes inside words, an unclosed quote.
                   {"\" router abc \"", "note"},
                   {"rou\"ter a\"bc", "note"},
                   {"\"router abc de", "note"},
                   {"\"router de", ""},
                   // Only the blank separates; other control characters are trimmed at the ends.
                   {"wifi\t", "note"},
                   {"mail\taccount", ""},
                   // A token without a colon takes no comparison.
                   {"1..5", "card"},
                   // Unknown prefixes are dropped, their values still compared.
                   {"https://mail.example", "mail"},
                   {"note:a<gold", "card"},
                   {":visa", "card"},
           });
}

TEST_F(SearchFixture, AndBindsTighterThanOr) {
    Check({
                   {"mail personal", "mail"},
                   {"mail AND sparkasse", ""},
                   {"finance NOT visa", "bank"},
                   {"mail personal OR visa", "mail card"},
                   {"visa OR mail personal", "mail card"},
                   {"visa OR mail sparkasse", "card"},
                   {"mail sparkasse OR visa", "card"},
                   {"account OR NOT personal", ""},
                   {"NOT NOT AND wifi", "note"},
                   {"sparkasse OR visa OR wifi", "bank card note"},
                   {"finance OR wifi home", "bank card note"},
           });
}

TEST_F(SearchFixture, DatesSizesAndTypes) {
    Check({
                   // The upper bound is midnight at the start of its day.
                   {"date:01.01.2024..31.12.2024", "mail note bare umlaut"},
                   {"date:<01.01.2024", "bank work"},
                   {"Date:<01.01.2020", ""},
                   {"DATE:<02.01.2020", "work"},
                   {"date:>1.3.2024", "mail card"},
                   {"\"date:>1.3.2024 00:00:01\"", "mail card"},
                   {"\"date:>29.2.2024 23:59\"", "mail card note bare"},
                   {"date:>1.3", "mail card"},  // this year
                   {"date:<43831.5", "work"},   // a day number
                   {"edate:>01.01.2100", kAllButBank},
                   {"edate:<1.1.2026", "bank"},
                   {"size:>0", "card"},
                   {"size:0..0", "mail bank note bare work umlaut"},
                   {"size:100..100", "card"},
                   {"size:>99", "card"},
                   {"size:<+101", kAll},
                   {"type:card", "card"},
                   {"type:bank", "bank"},
                   {"type:fold", "work"},
                   {"type:INFO", "note bare"},
                   {"type:PuTTY", ""},
                   // No comparison, or a value that cannot be converted.
                   {"date:2024", ""},
                   {"NOT date:2024", kAll},
                   {"date:", ""},
                   {"NOT date:", kAll},
                   {"type:", ""},
                   {"NOT type:", kAll},
                   {"date:<", ""},
                   {"NOT date:<", ""},
                   {"size:>x", ""},
                   {"NOT size:>x", ""},
                   {"size:>1kb", ""},
                   {"size:>0x10", ""},
                   {"size:>99999999999", ""},
                   {"size:<10..20", ""},
                   {"date:<nan", ""},
                   {"date:<inf", ""},
                   {"date:<32.01.2024", ""},
                   {"NOT date:<32.01.2024", ""},
           });
}

TEST_F(SearchFixture, TheUsersDateOrderComesFirst) {
    Check({
                   {"date:<1/2/2024", "bank work"},          // 2 January in m/d/yyyy
                   {"date:<1.2.2024", "bank work umlaut"},    // the program's own format after that
                   {"\"date:<12/31/2023 12:00\"", "bank work"},
           },
          "m/d/yyyy");
}

TEST(SearchEntryEngine, ParsesIntoTermsAndCanParseAgain) {
    using E = TSearchEntryEngine;
    E engine("a NOT \"b c\" OR size:<10..20 Type:x>y x>y EDATE:1..");
    const struct {
        E::TQOperator op;
        E::TQRelation rel;
        E::TQType type;
        const char *data1, *data2;
    } expect[] = {
        {E::qoAND, E::qrContain, E::qtText, "a", ""},   {E::qoNOT, E::qrContain, E::qtText, "b c", ""},
        {E::qoOR, E::qrIn, E::qtSize, "<10", "20"},     {E::qoAND, E::qrGreater, E::qtType, "y", ""},
        {E::qoAND, E::qrContain, E::qtText, "x>y", ""}, {E::qoAND, E::qrIn, E::qtEDate, "1", ""},
    };
    ASSERT_EQ(engine.Terms().size(), std::size(expect));
    for (size_t i = 0; i < std::size(expect); ++i) {
        SCOPED_TRACE(i);
        const E::TQTerm& t = engine.Terms()[i];
        EXPECT_EQ(t.FQOperator, expect[i].op);
        EXPECT_EQ(t.FQRelation, expect[i].rel);
        EXPECT_EQ(t.FQType, expect[i].type);
        EXPECT_EQ(t.FData1, expect[i].data1);
        EXPECT_EQ(t.FData2, expect[i].data2);
    }
    engine.Parse("OR");
    EXPECT_TRUE(engine.Terms().empty());
    TInfo2Item entry;
    EXPECT_FALSE(engine.IsMatch(entry));
}
