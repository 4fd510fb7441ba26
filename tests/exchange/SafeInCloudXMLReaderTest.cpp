/*
 * Runs small XML databases through TSafeInCloudXMLReader and compares the imported entries, dumped
 * as one string, with the expected text. Export puts a test's cards behind a fixed set of labels,
 * and Import reads the bytes with a fresh reader. The tests cover how a card's fields decide its
 * kind, dates that can't be read, and numbers that end the import. FixedClock must live while an
 * import is dumped, because entries without a usable time stamp take the current time.
 */
#include <gtest/gtest.h>

#include "FixedClock.h"
#include "XmlReaderTestTools.h"
#include "exchange/core/SafeInCloudXMLReader.h"

namespace nv {
namespace safeincloud_test {

TImportResult Import(std::string_view bytes) {
    TSafeInCloudXMLReader reader{TImportOptions()};
    return ImportWithXMLReader(reader, bytes, TImportOptions());
}

// Only the ids 1 and 2 can be referred to. The label without an id and the one with id "x" must
// not fail the import, but they still count as elements, so a label in the body is number 5.
std::string Export(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<database>\n"
           "<label name=\"Private\" id=\"1\" type=\"\"/>\n"
           "<label name=\"Work\" id=\"2\"/>\n"
           "<label name=\"No id\"/>\n"
           "<label name=\"Bad id\" id=\"x\"/>\n" +
           std::string(body) + "</database>\n";
}

// 2021-03-07 14:05:09.999 UTC.
constexpr const char* kStamp = "1615125909999";

TEST(SafeInCloudXMLReader, SortsCardsByKindAndWritesKindByKind) {
    ::FixedClock clock;
    // The kind follows from the fields: a login with a website is a web account, a login without
    // one is a server. In "By mail" the empty login field is passed over and the next field of
    // type login gives the user. Label 7 doesn't exist and leaves the category empty. The last
    // three cards and the ghost element give no entry.
    const std::string body = std::string() +
        "<card title=\"Identity\" time_stamp=\"" + kStamp + "\" type=\"\">"
        "<field name=\"Number\" type=\"number\">X123</field><field name=\"Name\" type=\"text\">Anna Bell</field>"
        "<field name=\"Birthday\" type=\"date\">12/31/1980</field><field name=\"Issued\" type=\"date\">1/2/2015</field>"
        "<field name=\"Expires\" type=\"expiry\">1/2/2025</field><label_id>2</label_id></card>\n"
        "<card title=\"Web\" time_stamp=\"" + kStamp + "\"><field name=\"Login\" type=\"login\">anna</field>"
        "<field name=\"Password\" type=\"password\">pw1</field>"
        "<field name=\"Website\" type=\"website\">https://web.example</field><label_id>1</label_id></card>\n"
        "<card title=\"By mail\"><field name=\"login\" type=\"LOGIN\"></field>"
        "<field name=\"Email\" type=\"login\">a@example.com</field>"
        "<field name=\"Website\" type=\"website\">https://mail.example</field><label_id>7</label_id></card>\n"
        "<card title=\"Server\" time_stamp=\"0\"><field name=\"Login\" type=\"login\">root</field>"
        "<field name=\"Password\" type=\"password\">pw2</field><notes>dropped</notes></card>\n"
        "<card title=\"Visa\"><field name=\"Number\" type=\"number\">4111</field>"
        "<field name=\"Owner\" type=\"text\">Anna</field><field name=\"Expires\" type=\"expiry\">09/27</field>"
        "<field name=\"CVV\" type=\"pin\">123</field><field name=\"PIN\" type=\"pin\">9876</field>"
        "<field name=\"Blocking\" type=\"phone\">+1 555</field><label_id>2</label_id></card>\n"
        "<card title=\"Memo\" type=\"NOTE\" time_stamp=\"" + kStamp + "\"><notes>one\ntwo</notes>"
        "<label_id>1</label_id></card>\n"
        "<card title=\"Note without notes\" type=\"note\"/>\n"
        "<card title=\"Template\" template=\"\"><field name=\"Website\" type=\"website\">t</field></card>\n"
        "<card title=\"Nothing known\"><field name=\"Other\" type=\"text\">x</field></card>\n"
        "<ghost title=\"not a card\"/>\n";
    // The stamp counts milliseconds, and the fraction is cut off, not rounded: 1615125909999 gives
    // second 09, not 10.
    const std::string stamp = "2021-03-07 14:05:09|";
    const std::string now = "2024-05-06 07:08:09|";
    // Entries come out by kind (note, web, server, card, identity), and within a kind in source
    // order, so Web stays before By mail. The CVV and PIN fields share the type "pin" and are told
    // apart by name. Dates are month first: 1/2/2025 is January 2. The birth date is a day number
    // counted from 1899-12-30, so 12/31/1980 is 29586.
    const std::string expected =
        "Memo|4|||||||" + stamp + "-|" + stamp + stamp + "IDS_InformationText=one\ntwo(hidden)\n"
        "Web|0|anna|pw1|https://web.example||Private|<USER><TAB><PASS><ENTER>|" + stamp + "-|" + stamp + stamp + "\n"
        "By mail|0|a@example.com||https://mail.example||||" + now + "-|" + now + now + "\n"
        "Server|8|root|pw2||||<USER><TAB><PASS><ENTER>|" + now + "-|" + now + now + "\n"
        "Visa|1|Anna|4111|||Work|<USER><TAB><PASS><ENTER>|" + now + "-|" + now + now +
        "IDS_CardHolder=Anna;IDS_CardNumber=4111;IDS_CardExpires=09/2027;IDS_CardCode=123;IDS_CardPhone=+1 555;"
        "IDS_CardPIN=9876\n"
        "Identity|3|X123||||Work||" + stamp + "2025-01-02 00:00:00|" + stamp + stamp +
        "IDS_IdentityName=X123;IDS_IdentityFirstName=Anna Bell;IDS_IdentityBirthDate=29586\n";
    const std::string bytes = Export(body);
    // The UTF-16 form still declares utf-8 in its XML header, so the real encoding has to win over
    // the declared one.
    for (const std::string& input : {bytes, xmltest::WithUtf8Bom(bytes), xmltest::AsUtf16Le(bytes)}) {
        const TImportResult result = Import(input);
        EXPECT_TRUE(result.Ok) << result.Message;
        EXPECT_EQ(xmltest::Dump(result), expected);
    }
}

TEST(SafeInCloudXMLReader, IdentityDatesThatAreMissingOrBadStayUnset) {
    // Each of these alone used to fail the whole file; now the dates are 0.
    ::FixedClock clock;
    // With the month first, 31/12/1980 and 13/13/2013 name months 31 and 13 and are no dates. An
    // unset expiry shows as "-" in the dump, and an unset birth date has no item at all.
    const struct {
        const char* name;
        const char* fields;
    } cases[] = {
        {"empty birthday", "<field name=\"Birthday\" type=\"date\"></field>"},
        {"bad birthday", "<field name=\"Birthday\" type=\"date\">31/12/1980</field>"
                         "<field name=\"Issued\" type=\"date\">x</field>"
                         "<field name=\"Expires\" type=\"expiry\">13/13/2013</field>"},
        {"no issued, no expiry", "<field name=\"Birthday\" type=\"date\">not a date</field>"},
    };
    for (const auto& c : cases) {
        // The web card after the identity shows that the import goes on past the bad dates. It is
        // expected first because web accounts are written before identities.
        const std::string card = std::string("<card title=\"Pass\"><field name=\"Number\" type=\"number\">N1</field>") +
                                 c.fields + "</card>\n<card title=\"Web\"><field name=\"Website\" type=\"website\">"
                                            "w</field></card>\n";
        const TImportResult result = Import(Export(card));
        EXPECT_TRUE(result.Ok) << c.name << ": " << result.Message;
        const std::string now = "2024-05-06 07:08:09|";
        EXPECT_EQ(xmltest::Dump(result), "Web|0|||w||||" + now + "-|" + now + now + "\n" +
                                             "Pass|3|N1||||||" + now + "-|" + now + now + "IDS_IdentityName=N1\n")
            << c.name;
    }
}

TEST(SafeInCloudXMLReader, BrokenNumbersFailTheImportAndSayWhere) {
    // Id 2 is already taken by "Work" in the fixed labels. A label_id that is no number is an
    // error, unlike one that merely matches no label. Element names the kind of element and its
    // position among its kind, counted from 1.
    const struct {
        const char* name;
        const char* body;
        const char* element;
    } cases[] = {
        {"label id twice", "<card title=\"A\"><notes/></card><label name=\"Again\" id=\"2\"/>", "label 5"},
        {"label_id no number",
         "<card title=\"A\"><field name=\"CVV\" type=\"pin\">1</field></card>"
         "<card title=\"B\"><field name=\"CVV\" type=\"pin\">1</field><label_id>two</label_id></card>",
         "card 2"},
        {"time stamp no number", "<card title=\"A\" type=\"note\" time_stamp=\"12:00\"><notes>x</notes></card>",
         "card 1"},
    };
    for (const auto& c : cases) {
        const TImportResult result = Import(Export(c.body));
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_EQ(result.Element, c.element) << c.name;
        // Nothing is handed over in part: in the second case card 1 is good, yet the failure in
        // card 2 leaves no entries.
        EXPECT_EQ(result.EntryCount(), 0) << c.name;
    }
}

}  // namespace safeincloud_test
}  // namespace nv
