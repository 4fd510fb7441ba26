/*
 * Runs whole vendor exports through ImportFrom and compares the dumped tree and the numbers of
 * rows read and skipped. The sample texts at the top serve two tests: one checks what they give,
 * the other checks that they give the same when their lines end in a line feed alone. A last test
 * sends short XML documents to four sources, to see that each one reaches a working reader and
 * refuses a document that is cut off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedClock.h"
#include "VendorTreeDump.h"
#include "exchange/core/Import.h"

namespace nv {
namespace vendorcsv_test {

namespace {

struct TCase {
    const char* name;
    TImportSource source;
    std::string bytes;
    std::vector<std::string> tree;
    // A header row counts as neither read nor skipped; blank rows and rows of an unknown type
    // count as skipped.
    int read, skipped;
};

// The quoted comma belongs to the password, the blanks around ann are trimmed, and the last row
// has no line end. The date has the day first, so 07.03.2021 is March 7. The blank second line is
// the one skipped row.
const std::string kAnyPassword =
    "Mail,joe,\"p,w\",https://mail.example,extra,Note here,07.03.2021 14:05:09\r\n"
    "\r\n"
    "Caf\xC3\xA9, ann ,pw,,,,\r\n"
    "Last,u,p,,,,";
// The Windows-1252 case takes its expected line from index 1, so the order matters.
const std::vector<std::string> kAnyPasswordTree = {
    "Mail type=0 user=joe pass=p,w url=https://mail.example comment=Note here "
    "mod=2021-03-07 14:05:09 [Imported customfield=extra]",
    "Caf\xC3\xA9 type=0 user=ann pass=pw",
    "Last type=0 user=u pass=p",
};

// Shared by the files with LF and with CR LF line ends: the line feed inside the quotes is data
// and stays as it is in both.
const std::vector<std::string> kDashlaneTree = {
    "Mail type=0 user=joe pass=pw url=https://m.example comment=Some note "
    "cat=Imported from dashlane",
    "Bank type=0 user=ann pass=p w comment=multi\nline cat=Imported from dashlane",
};

// The first column names the folder: BANK joins Bank, and the Visa row, which names none, is
// expected in the folder of the rows before it. The written-out \n becomes a line break in a
// login's comment but stays as two characters in a secure note. 03/04/2020 has the month first:
// March 4 is day 43894 from 1899-12-30. The unknown type is skipped.
const std::string kMSecure =
    "Bank,Login,Online,a\\nb,https://bank.example,joe,pw\r\n"
    "BANK,Secure Note,Memo,a\\nb\r\n"
    ",Credit Card,Visa,,4111,09/25,123,Joe Card,9999,,555-1234\r\n"
    "Work,Identity,Me,,Ann,Lee,,1980-02-03,Acme,,Main St 1,,Town,ST,Land,12345,fax1,ph1,mob1,a@b\r\n"
    "Work,Software License,App,,KEY-1,Ann,a@b,,https://dl.example,,,,03/04/2020,ORD-9\r\n"
    "Work,Unknown Type,X\r\n";

// The row type gives both the folder and the kind of entry, and "web logins" joins "Web Logins".
// "Other" is no known type: its folder is made, but the row gives no entry and counts as skipped.
// 01/2020 stands for the first of the month, day 43831.
const std::string kSplashID =
    "Type,Field 1,Field 2,Field 3,Field 4,Field 5,Field 6,Field 7,Field 8,Field 9,Date Modified,Notes,"
    "Category\r\n"
    "Web Logins,Mail,joe,pw,https://m.example,,,,,,\"March 7, 2021\",note,Cat1\r\n"
    "Credit Cards,Visa,4111,09/25,Joe,1234,,,,,,,\r\n"
    "Serial Numbers,App,KEY,01/2020,https://dl.example,,,,,,,,\r\n"
    "web logins,Second,u,p,,,,,,,,,\r\n"
    "Other,X\r\n";

}  // namespace

TEST(VendorCsv, Sources) {
    FixedClock clock;
    // Keeper rows hold pairs of name and value from the eighth column on, and a last name without
    // a value ("orphan") is dropped. In RoboForm paths a leading slash makes no difference, but
    // the double slash in /A//C stands for a folder with an empty name, shown as A//. Deep is
    // listed before Top because its folder A was added to the top level first.
    const TCase cases[] = {
        {"anypassword", TImportSource::AnyPassword, kAnyPassword, kAnyPasswordTree, 3, 1},
        {"anypassword bom", TImportSource::AnyPassword, "\xEF\xBB\xBF" + kAnyPassword, kAnyPasswordTree, 3, 1},
        {"anypassword cp1252", TImportSource::AnyPassword, "Caf\xE9, ann ,pw,,,,\r\n", {kAnyPasswordTree[1]}, 1, 0},
        {"dashlane", TImportSource::Dashlane,
         "Mail,https://m.example,joe,pw,x,y,Some note\n\nBank,,ann,\"p w\",,,\"multi\nline\"", kDashlaneTree, 2, 1},
        {"dashlane crlf", TImportSource::Dashlane,
         "Mail,https://m.example,joe,pw,x,y,Some note\r\n\r\nBank,,ann,\"p w\",,,\"multi\nline\"\r\n", kDashlaneTree, 2,
         1},
        {"keeper",
         TImportSource::Keeper,
         "Folder,Mail,joe,pw,https://m.example,my note,x,PIN,1234,Q,A,orphan\n"
         "Folder,Box,ann,pw2,,,x,PIN,99,lonely\n",
         {"Mail type=0 user=joe pass=pw url=https://m.example comment=my note "
          "cat=Imported from Keeper [PIN=1234] [Q=A]",
          "Box type=0 user=ann pass=pw2 cat=Imported from Keeper [PIN=99]"},
         2,
         0},
        {"lastpass",
         TImportSource::LastPass,
         "url,username,password,extra,name,grouping,fav\n"
         "https://m.example,joe,pw,,Mail Box,Web,0\n"
         "http://sn,,,secure note text,Note,,0\n",
         {"Mail Box type=0 user=joe pass=pw url=https://m.example cat=Web",
          "Note type=0 url=http://sn comment=secure note text"},
         2,
         0},
        {"lastpass header only", TImportSource::LastPass, "url,username,password,extra,name,grouping,fav\n", {}, 0, 0},
        {"msecure",
         TImportSource::MSecure,
         kMSecure,
         {"Bank/", "Bank/Online type=0 user=joe pass=pw url=https://bank.example comment=a\r\nb",
          "Bank/Memo type=4 [IDS_InformationText=a\\nb hidden]",
          "Bank/Visa type=1 user=Joe Card pass=4111 [IDS_CardHolder=Joe Card] "
          "[IDS_CardNumber=4111] [IDS_CardExpires=09/2025] [IDS_CardCode=123] "
          "[IDS_CardPhone=555-1234] [IDS_CardPIN=9999]",
          "Work/",
          "Work/Me type=3 [IDS_IdentityEmail=a@b] [IDS_IdentityFirstName=Ann] "
          "[IDS_IdentityLastName=Lee] [IDS_IdentityCompany=Acme] [IDS_IdentityAddress1=Main St 1] "
          "[IDS_IdentityCity=Town] [IDS_IdentityState=ST] [IDS_IdentityZIP=12345] [IDS_IdentityCountry=Land] "
          "[IDS_IdentityPhone=ph1] [IDS_IdentityBirthDate=29254] [IDS_IdentityMobile=mob1] [IDS_IdentityFax=fax1]",
          "Work/App type=2 user=Ann pass=KEY-1 url=https://dl.example [IDS_LicenseName=Ann] [IDS_LicenseKey=KEY-1] "
          "[IDS_LicenseURL=https://dl.example] [IDS_LicensePurchaseDate=43894] [IDS_LicenseOrderNumber=ORD-9] "
          "[IDS_LicenseEmail=a@b]"},
         5,
         1},
        {"roboform",
         TImportSource::RoboForm,
         "Name,Url,MatchUrl,Login,Pwd,Note,Folder\n"
         "Mail,https://m.example,,joe,pw,n,/A/B\n"
         "Box,,,ann,pw2,,A/B\n"
         "Top,,,u,p,,\n"
         "Deep,,,u,p,,/A//C\r\n",
         {"A/", "A/B/", "A/B/Mail type=0 user=joe pass=pw url=https://m.example comment=n",
          "A/B/Box type=0 user=ann pass=pw2", "A//", "A//C/", "A//C/Deep type=0 user=u pass=p",
          "Top type=0 user=u pass=p"},
         4,
         0},
        {"splashid",
         TImportSource::SplashID,
         kSplashID,
         {"Web Logins/",
          "Web Logins/Mail type=0 user=joe pass=pw url=https://m.example comment=note "
          "cat=Cat1 mod=2021-03-07 00:00:00",
          "Web Logins/Second type=0 user=u pass=p", "Credit Cards/",
          "Credit Cards/Visa type=1 user=Joe pass=4111 [IDS_CardHolder=Joe] "
          "[IDS_CardNumber=4111] [IDS_CardExpires=09/2025] [IDS_CardPIN=1234]",
          "Serial Numbers/",
          "Serial Numbers/App type=2 pass=KEY url=https://dl.example "
          "[IDS_LicenseKey=KEY] [IDS_LicenseURL=https://dl.example] [IDS_LicensePurchaseDate=43831]",
          "Other/"},
         4,
         1},
    };
    for (const TCase& c : cases) {
        const TImportResult result = ImportFrom(c.source, c.bytes, TImportOptions{});
        EXPECT_TRUE(result.Ok) << c.name << ": " << result.Message;
        // The fixed clock makes this the same time that the import used.
        EXPECT_EQ(DumpTree(*result.Entries, Now()), c.tree) << c.name;
        EXPECT_EQ(result.Read, c.read) << c.name;
        EXPECT_EQ(result.Skipped, c.skipped) << c.name;
    }
}

// The sources that read CR LF lines take a file saved with line feeds alone
// as the same file.
TEST(VendorCsv, LineFeedFilesReadAsTheirCrLfForm) {
    FixedClock clock;
    // The Zoho rows have CR LF inside a quoted field as well, so the LF form also changes the
    // separators between the values in there.
    const struct {
        TImportSource source;
        std::string crlf;
    } cases[] = {
        {TImportSource::AnyPassword, kAnyPassword},
        {TImportSource::MSecure, kMSecure},
        {TImportSource::SplashID, kSplashID},
        {TImportSource::ZohoVault,
         "Secret Name,Description,Secret URL,SecretData,Notes,CustomData,Tags,Classification,Favorite,"
         "ChamberName\r\n"
         "Mail,,https://mail.example,\"SecretType:Web Account\r\nUser Name:alice\r\nPassword:pw\",note,,,,,Web\r\n"
         "Box,,ssh://box,\"SecretType:Unix\r\nUser Name:root\r\nPassword:toor\",,,,,,\r\n"},
        {TImportSource::Custom1,
         "Type,Folder,Description,User,Password,URL,Comment,Tags\r\n"
         "Web,Work,Mail Box,joe,pw,https://mail.example,,\r\n"
         "Info,,Note,,,,secret text,t1\r\n"},
    };
    for (const auto& c : cases) {
        std::string lf;
        // Drops a CR only when an LF follows it; a CR on its own would be kept.
        for (size_t i = 0; i < c.crlf.size(); ++i)
            if (!(c.crlf[i] == '\r' && i + 1 < c.crlf.size() && c.crlf[i + 1] == '\n')) lf += c.crlf[i];
        // The CR LF import is the yardstick, so no trees have to be written out here.
        const TImportResult expected = ImportFrom(c.source, c.crlf, TImportOptions{});
        const TImportResult got = ImportFrom(c.source, lf, TImportOptions{});
        const std::string name(ImportSourceCaption(c.source));
        ASSERT_TRUE(expected.Ok) << name << ": " << expected.Message;
        // Keeps the comparison from passing just because both imports came out empty.
        ASSERT_GE(expected.Read, 2) << name;
        EXPECT_TRUE(got.Ok) << name << ": " << got.Message;
        EXPECT_EQ(got.Read, expected.Read) << name;
        EXPECT_EQ(DumpTree(*got.Entries, Now()), DumpTree(*expected.Entries, Now())) << name;
    }
}

}  // namespace vendorcsv_test
}  // namespace nv

namespace nv {
namespace vendorxml_test {

// The XML sources reach their readers; the readers' own tests go further.
TEST(VendorXml, Dispatch) {
    FixedClock clock;
    // Only the titles of the top-level entries are compared, enough to show which reader ran.
    const struct {
        TImportSource source;
        std::string doc;
        std::vector<std::string> names;
    } cases[] = {
        {TImportSource::PasswordAgent, "<data><item><title>PA</title><password>p</password></item></data>", {"PA"}},
        {TImportSource::PasswordSafeXml,
         "<passwordsafe delimiter=\";\"><entry><title>PS</title><password>p</password></entry></passwordsafe>",
         {"PS"}},
        {TImportSource::SafeInCloud,
         "<database><card title=\"SC\" type=\"note\"><notes>x</notes></card></database>",
         {"SC"}},
        {TImportSource::StickyPassword, "<root><Database></Database></root>", {}},
    };
    for (const auto& c : cases) {
        const TImportResult result = ImportFrom(c.source, "<?xml version=\"1.0\"?>\n" + c.doc, TImportOptions{});
        EXPECT_TRUE(result.Ok) << c.doc << ": " << result.Message;
        std::vector<std::string> names;
        for (const TInfo2Item& item : *result.Entries) names.push_back(item.ID);
        EXPECT_EQ(names, c.names) << c.doc;
        // Half of the document leaves the root element open, which must fail. For StickyPassword,
        // where no entries are expected, this is what shows that the text was parsed: 17 of its 34
        // characters end just inside a tag.
        EXPECT_FALSE(ImportFrom(c.source, c.doc.substr(0, c.doc.size() / 2), TImportOptions{}).Ok) << c.doc;
    }
}

}  // namespace vendorxml_test
}  // namespace nv
