/*
 * Builds documents with TNorvaneXML and checks both the elements it writes and the entries that
 * readers make of them. The writer keeps a current group: AddSubGroup opens a group below it and
 * moves into it, the other Add calls put their entry there, and SetCurrentGroup moves elsewhere,
 * with nullptr for the top. The order of the calls therefore decides where an entry ends up.
 * Loading goes through LoadIntermediateDocument, and for the categories through the database's own
 * XML import.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EntryDump.h"
#include "base/DateTime.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/XMLExport.h"
#include "database/model/PassFile.h"
#include "exchange/core/Import.h"
#include "exchange/core/NorvaneXML.h"

using nv::EncodeDate;
using nv::EncodeDateTime;
using nv::TNorvaneXML;
using nv::TXmlElement;

namespace {

// Keeps the document order, so comparisons with the result check the sequence of the elements and
// not just their presence.
std::vector<std::string> ChildNames(TXmlElement node) {
    std::vector<std::string> names;
    for (const nv::TXmlNode* child : node->ChildNodes) names.push_back(child->NodeName.str());
    return names;
}

// The whole number of days as text, the form in which the birth date and the purchase date arrive
// in their fields. The time of day is cut off.
std::string Day(nv::TDateTime date) {
    return std::to_string(static_cast<int>(date));
}

}  // namespace

// The outer group "Imported from Test" does not show in the result: its content lands at the top
// level, which is why the expected lines start with the entry names.
TEST(NorvaneXML, EveryKindOfEntryLoadsIntoEntries) {
    const nv::TDateTime changed = EncodeDateTime(2021, 3, 7, 14, 5, 9);
    TNorvaneXML xml;
    xml.AddSubGroup("Imported from Test", "", "", 0);
    xml.AddPassword("Web", "alice", "s3cret", "https://a.example", "a note", "Mail", changed, EncodeDate(2022, 1, 31),
                    EncodeDateTime(2020, 1, 1, 8, 0, 0), 0);
    // This overload takes the date as text. Its fifth text does not become the comment but a field
    // named "Imported customfield".
    xml.AddPassword("Any", "bob", "", "", "PIN 1234", "", "2021-03-07 14:05", "");
    xml.AddCreditCard("Card", "Ann Lee", "4111111111111111", "https://bank.example", "", "", "123", "9876", "+49 1",
                      changed, EncodeDate(2027, 9, 1));
    xml.AddIdentity("Me", "me01", "", "", "", "", changed, EncodeDate(1990, 5, 17), 0, "me@example.org", "Max",
                    "Muster", "", "Main St", "", "Town", "", "12345", "DE", "", "", "", "12");
    // The second text must not appear in the result. The creation date comes before the
    // modification date here, the reverse of AddPassword.
    xml.AddInformation("Info", "not written", "line1\r\nline2", EncodeDate(2020, 2, 2), changed);
    xml.AddRemoteDesktopConnection("Server", "root", "pw", "10.0.0.1", "", "", 0);
    xml.AddSoftwareLicense("Lic", "Prod", "1.2", "Reg Name", "r@example.org", "KEY-1", "ADD-2", "https://dl.example",
                           "user", "pw", changed, 0, 0, EncodeDate(2020, 6, 1), EncodeDate(2025, 12, 31), "ORD-9", "",
                           "");
    xml.AddSubGroup("Sub", "", "", EncodeDateTime(2021, 1, 1, 12, 0, 0));
    // The name has characters that are markup in XML and must come through unchanged.
    TXmlElement inner = xml.AddPassword("Inner <&>", "", "", "", "", "", 0, 0, 0, 0);
    // A visibility of -1 gives a shown field, 0 a hidden one.
    xml.AddCustomField(inner, "Shown", "1", -1);
    xml.AddCustomField(inner, "Hidden", "2", 0);
    // A group without a name stays a folder, with its content.
    xml.AddSubGroup("", "", "", 0);
    xml.AddInformation("Deep", "", "x", 0, 0);
    xml.SetCurrentGroup(inner->Parent);
    // Readers take the first group under PASSWORDS only.
    xml.SetCurrentGroup(nullptr);
    xml.AddSubGroup("Second", "", "", 0);
    xml.AddPassword("Ignored", "", "", "", "", "", 0, 0, 0, 0);

    nv::TImportOptions options;
    const nv::TDateTime now = EncodeDateTime(2024, 5, 6, 12, 0, 0);
    // Entries without dates of their own, such as Server and Inner, take this time for changed,
    // created and last accessed, so the expected text can name it.
    options.Clock = [now] { return now; };
    const nv::TImportResult result = nv::LoadIntermediateDocument(xml, options);
    ASSERT_TRUE(result.Ok) << result.Message;
    // Seven entries at the top level, then Inner and Deep. Groups are not counted, nor is
    // "Ignored" in the second group.
    EXPECT_EQ(result.Read, 9);
    // The template stands only with entries that have both a user name and a password. "Any" and
    // "Me" have no password, so their place stays empty.
    const std::string t = "|<USER><TAB><PASS><ENTER>|";
    // The columns are name, type, user, password, address, comment, category, template, changed,
    // expiry, created, last accessed and the fields; "-" is no expiry. A card's expiry goes into a
    // field only, as 09/2027, while that of a license sets the entry's expiry date and a field as
    // well.
    const std::string expected =
        "Web|0|alice|s3cret|https://a.example|a note|Mail" + t +
        "2021-03-07 14:05:09|2022-01-31 00:00:00|2020-01-01 08:00:00|2021-03-07 14:05:09|\n"
        "Any|0|bob|||||" +
        "|2021-03-07 14:05:00|-|2021-03-07 14:05:00|2021-03-07 14:05:00|Imported customfield=PIN 1234\n"
        "Card|1|Ann Lee|4111111111111111|https://bank.example||" + t +
        "2021-03-07 14:05:09|-|2021-03-07 14:05:09|2021-03-07 14:05:09|IDS_CardHolder=Ann Lee;"
        "IDS_CardNumber=4111111111111111;IDS_CardExpires=09/2027;IDS_CardCode=123;IDS_CardPhone=+49 1;"
        "IDS_CardPIN=9876\n"
        "Me|3|me01|||||" +
        "|2021-03-07 14:05:09|-|2021-03-07 14:05:09|2021-03-07 14:05:09|IDS_IdentityName=me01;"
        "IDS_IdentityEmail=me@example.org;IDS_IdentityFirstName=Max;IDS_IdentityLastName=Muster;"
        "IDS_IdentityAddress1=Main St;IDS_IdentityCity=Town;IDS_IdentityZIP=12345;IDS_IdentityCountry=DE;"
        "IDS_IdentityBirthDate=" + Day(EncodeDate(1990, 5, 17)) + ";IDS_IdentityHouseNumber=12\n"
        "Info|4|||||||2021-03-07 14:05:09|-|2020-02-02 00:00:00|2021-03-07 14:05:09|"
        "IDS_InformationText=line1\r\nline2(hidden)\n"
        "Server|8|root|pw|10.0.0.1||" + t + "2024-05-06 12:00:00|-|2024-05-06 12:00:00|2024-05-06 12:00:00|\n"
        "Lic|2|Reg Name|KEY-1|https://dl.example||" + t +
        "2021-03-07 14:05:09|2025-12-31 00:00:00|2021-03-07 14:05:09|2021-03-07 14:05:09|"
        "IDS_LicenseProduct=Prod;IDS_LicenseVersion=1.2;IDS_LicenseName=Reg Name;IDS_LicenseKey=KEY-1;"
        "IDS_LicenseAdditionalKey=ADD-2;IDS_LicenseURL=https://dl.example;IDS_LicenseUserName=user;"
        "IDS_LicensePassword=pw;IDS_LicensePurchaseDate=" + Day(EncodeDate(2020, 6, 1)) +
        ";IDS_LicenseOrderNumber=ORD-9;IDS_LicenseEmail=r@example.org;IDS_LicenseExpires=12/31/2025\n"
        "Sub/\n"
        "Sub/Inner <&>|0|||||||2024-05-06 12:00:00|-|2024-05-06 12:00:00|2024-05-06 12:00:00|Shown=1;Hidden=2(hidden)\n"
        "Sub//\n"
        "Sub//Deep|4|||||||2024-05-06 12:00:00|-|2024-05-06 12:00:00|2024-05-06 12:00:00|IDS_InformationText=x(hidden)\n";
    EXPECT_EQ(dump::Tree(*result.Entries), expected);
}

TEST(NorvaneXML, ElementsAndAttributesAsWritten) {
    TNorvaneXML xml;
    // An empty name is still written as an attribute, while empty comments are left out.
    TXmlElement group = xml.AddSubGroup("", "cat", "", EncodeDateTime(2021, 3, 7, 12, 0, 0));
    EXPECT_TRUE(group->HasAttribute("NAME"));
    EXPECT_EQ(group->GetAttribute("category"), "cat");
    EXPECT_FALSE(group->HasAttribute("comments"));
    // Days since 30 December 1899: 7 March 2021 is day 44262, and noon adds the half.
    EXPECT_EQ(group->GetAttribute("lastmod"), "44262.5");
    EXPECT_EQ(xml.RootGroupNode(), group);

    TXmlElement full = xml.AddPassword("d", "u", "p", "url", "c", "cat", EncodeDate(2021, 3, 7), EncodeDate(2021, 3, 8),
                                       EncodeDate(2021, 3, 9), EncodeDate(2021, 3, 10));
    EXPECT_EQ(ChildNames(full), (std::vector<std::string>{"DESCRIPTION", "TYPE", "USERNAME", "PASSWORD", "TEMPLATE",
                                                           "URL", "CATEGORY", "COMMENT", "LASTMODIFIED", "EXPIRYDATE",
                                                           "CREATED", "LASTACCESSED"}));
    // The expiry is written as a bare date. The creation date always carries a time, even at
    // midnight.
    EXPECT_EQ(full->GetChildNode("EXPIRYDATE")->GetAttribute("FMT"), "dd.mm.yyyy");
    EXPECT_EQ(full->GetChildValue("EXPIRYDATE"), "08.03.2021");
    EXPECT_EQ(full->GetChildNode("CREATED")->GetAttribute("FMT"), "dd.mm.yyyy hh:mm:ss");
    EXPECT_EQ(full->GetChildValue("CREATED"), "09.03.2021 00:00:00");

    // No template without both user name and password; no dates when all are zero.
    EXPECT_EQ(ChildNames(xml.AddPassword("", "u", "", "", "", "", 0, 0, 0, 0)),
              (std::vector<std::string>{"DESCRIPTION", "TYPE", "USERNAME"}));
    // 1e-9 of a day is less than a tenth of a millisecond; such a date counts as zero and gives no
    // LASTMODIFIED.
    EXPECT_EQ(ChildNames(xml.AddPassword("", "", "p", "", "", "", 1e-9, 0, 0, 0)),
              (std::vector<std::string>{"DESCRIPTION", "TYPE", "PASSWORD"}));
    // The text overload always has its LASTMODIFIED, empty for an empty text.
    TXmlElement textual = xml.AddPassword("", "", "", "", "", "", "", "");
    EXPECT_EQ(ChildNames(textual), (std::vector<std::string>{"DESCRIPTION", "TYPE", "LASTMODIFIED"}));
    EXPECT_EQ(textual->GetChildValue("LASTMODIFIED"), "");

    // A card with all values empty gets no CUSTOMFIELDS at all, whereas information gets its text
    // field even when the text is empty, with a VALUE element and hidden.
    TXmlElement card = xml.AddCreditCard("c", "", "", "", "", "", "", "", "", 0, 0);
    EXPECT_EQ(card->GetChildNode("CUSTOMFIELDS"), nullptr);
    TXmlElement info = xml.AddInformation("i", "", "", 0, 0);
    const nv::TXmlNode* field = info->GetChildNode("CUSTOMFIELDS")->ChildNodes[0];
    EXPECT_EQ(field->GetChildValue("NAME"), "IDS_InformationText");
    ASSERT_NE(field->GetChildNode("VALUE"), nullptr);
    EXPECT_EQ(field->GetChildValue("VISIBLE"), "0");
    // kNoVisible leaves the VISIBLE element out, which differs from writing 0 or another value.
    xml.AddCustomField(info, "plain", "v", nv::kNoVisible);
    EXPECT_EQ(ChildNames(info->GetChildNode("CUSTOMFIELDS")->ChildNodes[1]),
              (std::vector<std::string>{"NAME", "VALUE"}));
    // Four passwords, one card and one information entry. The group and the custom fields do not
    // count.
    EXPECT_EQ(xml.ItemCount(), 6);
}

// A text that can be read as a date is rewritten in one form and marked with FMT; any other is
// kept as it stands, without the mark. Dots mean day first and slashes month first, so 03/07/2021
// is 7 March. The Z of the second case shifts nothing, and 31.02.2021 stays text because there is
// no such day.
TEST(NorvaneXML, LastModifiedTextsInFixedForms) {
    struct TCase {
        const char* Text;
        const char* Written;
        bool Formatted;
    };
    const std::vector<TCase> cases = {
        {"2021-03-07 14:05:09", "07.03.2021 14:05:09", true},
        {"2021-03-07T14:05:09Z", "07.03.2021 14:05:09", true},
        {"07.03.2021 14:05", "07.03.2021 14:05:00", true},
        {"03/07/2021", "07.03.2021 00:00:00", true},
        {"31.02.2021", "31.02.2021", false},
        {"yesterday", "yesterday", false},
        {"", "", false},
    };
    for (const TCase& c : cases) {
        TNorvaneXML xml;
        xml.AddSubGroup("g", "", "", 0);
        const nv::TXmlNode* node = xml.AddPassword("", "", "", "", "", "", c.Text, "")->GetChildNode("LASTMODIFIED");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Text, c.Written) << c.Text;
        EXPECT_EQ(node->HasAttribute("FMT"), c.Formatted) << c.Text;
    }
}

// Base64 is often broken into lines of 76 characters. The twelve names joined by CRLF make 228
// bytes and so 304 characters, enough to show that no break is put in.
TEST(NorvaneXML, CategoriesAreOneBase64LineTheReaderTakes) {
    TNorvaneXML xml;
    xml.AddSubGroup("Imported from Test", "", "", 0);
    xml.AddPassword("e", "", "", "", "", "", 0, 0, 0, 0);
    std::string categories;
    // The separator goes before each name but the first, so there is no empty name at the end.
    for (int i = 0; i < 12; ++i) categories += (i ? "\r\n" : "") + std::string("Category number ") + std::to_string(i);
    xml.WriteCategories(categories);
    const std::string base64 = xml.PasswordFileNode()->GetChildValue("CATEGORIES");
    EXPECT_GT(base64.size(), 76u);
    EXPECT_EQ(base64.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(nv::Base64DecodeString(base64), categories);

    nv::TPassFile db;
    nv::TMemoryStream stream(xml.SaveToString());
    // Reads the saved text back with the database's import, which must split the decoded list into
    // the same twelve names.
    ASSERT_TRUE(nv::ImportPassFileFromXMLStream(&db, db.Passwords, stream, nv::ZeroKey()));
    ASSERT_EQ(db.Categories.Count(), 12);
    EXPECT_EQ(db.Categories.Strings(0), "Category number 0");
}

// No AddSubGroup came first, so there is no current group to take the entry.
TEST(NorvaneXML, EntryWithoutGroupIsRefused) {
    TNorvaneXML xml;
    EXPECT_THROW(xml.AddPassword("", "", "", "", "", "", 0, 0, 0, 0), nv::Exception);
}

namespace {

// Counts folder levels only: a list without folders gives 0, and a folder without subfolders adds
// 1.
int FolderDepth(const nv::TInfo2Items& items) {
    int deepest = 0;
    for (int i = 0; i < items.Count(); ++i)
        if (items[i].IsGroup()) deepest = std::max(deepest, 1 + FolderDepth(items[i].SubItems));
    return deepest;
}

}  // namespace

// Group paths deeper than a database holds: the entries below the limit land
// in the deepest folder, and the document still loads.
TEST(NorvaneXML, GroupsDeeperThanADatabaseHoldsKeepTheirEntries) {
    TNorvaneXML xml;
    // Each call opens a group inside the one before, so the path is 400 levels deep. One entry
    // lies at level 101, within the limit, the other at level 400, far beyond it.
    for (int i = 0; i < 400; ++i) {
        xml.AddSubGroup(std::to_string(i), "", "", 0);
        if (i == 100 || i == 399) xml.AddPassword("at " + std::to_string(i), "", "", "", "", "", 0, 0, 0, 0);
    }
    const nv::TImportResult result = nv::LoadIntermediateDocument(xml, nv::TImportOptions());
    ASSERT_TRUE(result.Ok) << result.Message;
    // Both entries must survive, also the one whose own folders could not be made.
    EXPECT_EQ(result.EntryCount(), 2);
    const int depth = FolderDepth(*result.Entries);
    // The lower bound shows that the path is cut near the limit and not flattened early.
    EXPECT_GT(depth, 200);
    EXPECT_LE(depth, 256);
}
