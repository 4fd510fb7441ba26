/*
 * Imports small Kaspersky XML exports and compares the resulting tree with a text dump. Each case
 * gives only the inside of the Database element; Document wraps it, Import runs it through
 * ImportFrom with a fixed clock, and DumpTree turns the entries into lines. The cases cover folder
 * nesting, logins and expiry, identities with their cards and bank accounts, and memos stored as
 * hex digits. Documents that are cut off or have no Database element must fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryTreeDump.h"
#include "base/DateTime.h"
#include "exchange/core/Import.h"

namespace kaspersky_import_test {

using namespace nv;

// Some items are stamped with the time of the import. A clock that stands still makes their dates
// known beforehand, so the expected dumps can contain them.
TImportOptions FixedClock() {
    TImportOptions options;
    options.Clock = [] { return EncodeDateTime(2024, 5, 6, 7, 8, 9); };
    return options;
}

TImportResult Import(const std::string& bytes) {
    return ImportFrom(TImportSource::Kaspersky, bytes, FixedClock());
}

// Only writes the encoding's name into the declaration and converts nothing: the caller has to
// pass the database text in bytes of that encoding, or the parser misreads it.
std::string Document(const std::string& database, const std::string& encoding = "UTF-8") {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\r\n<Root><Database>" + database +
           "</Database></Root>\r\n";
}

struct TCase {
    // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    // For a case in windows-1252 this holds raw bytes, such as FC for u with diaeresis; the other
    // cases are in UTF-8.
    std::string Database;
    // Empty stands for UTF-8.
    std::string Encoding;
    // One line per item in tree order, with the path first. Folders end in a slash, and values
    // that are not set are left out, so an unexpected value fails the comparison just as a missing
    // one does. The text is UTF-8, whatever the encoding of the document.
    std::string Expected;
};

class KasperskyTree : public testing::TestWithParam<TCase> {};

// One body for all cases: a new one needs only an entry in the list below. The import must succeed
// before the tree is compared, so a failure shows its message instead of a long difference.
TEST_P(KasperskyTree, Imports) {
    const TCase& c = GetParam();
    const TImportResult result = Import(Document(c.Database, c.Encoding.empty() ? "UTF-8" : c.Encoding));
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(nvtest::DumpTree(*result.Entries), c.Expected);
}

// Identities and their cards take the time of the import.
const std::string kNow = " changed=2024-05-06T07:08:09 created=2024-05-06T07:08:09";

// "A" and "B" name each other as parent: "A" stays at the top and "B" goes below it. "Lost" names
// a folder that does not exist and lands at the top, after the folders; "Empty" has no contents
// and is dropped. "Mail" changed on 2020-01-01 and lasts 30 days, so it expires on 2020-01-31,
// while 0 days set no expiry. The birth date 19800101 becomes 29221, the days since 1899-12-30.
// The card expiry 092025 reads as 09/2025, but 132025 has no such month and stays as written. In
// "Odd" the last digit has no partner and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, KasperskyTree,
    testing::Values(
        // Folders nest by their numeric IDs, wherever the parent was moved; a
        // folder naming itself or a folder below it stays at the top; the
        // source IDs do not stay in the items.
        TCase{"Nesting",
              "<Groups>"
              "<Group Name=\"Web\" ID=\"1\" ParentID=\"0\" CreatedDate=\"2019-02-03T04:05:06\" ModifiedDate=\"2020-01-01T00:00:00\"/>"
              "<Group Name=\"Shops\" ID=\"2\" ParentID=\"1\"/>"
              "<Group Name=\"Self\" ID=\"3\" ParentID=\"3\"/>"
              "<Group Name=\"A\" ID=\"4\" ParentID=\"5\"/>"
              "<Group Name=\"B\" ID=\"5\" ParentID=\"4\"/>"
              "<Group Name=\"Empty\" ID=\"6\" ParentID=\"0\"/>"
              "<Group Name=\"Outer\" ID=\"7\" ParentID=\"0\"/>"
              "<Group Name=\"Inner\" ID=\"8\" ParentID=\"7\"/>"
              "</Groups>"
              "<Accounts>"
              "<Account Name=\"Shop\" ParentID=\"2\"/>"
              "<Account Name=\"Mine\" ParentID=\"3\"/>"
              "<Account Name=\"Loop\" ParentID=\"5\"/>"
              "<Account Name=\"Lost\" ParentID=\"99\"/>"
              "</Accounts>",
              "",
              "Web/ changed=2020-01-01T00:00:00 created=2019-02-03T04:05:06\n"
              "Web/Shops/\n"
              "Web/Shops/Shop type=0 template=<USER><TAB><PASS><ENTER>\n"
              "Self/\n"
              "Self/Mine type=0 template=<USER><TAB><PASS><ENTER>\n"
              "A/\n"
              "A/B/\n"
              "A/B/Loop type=0 template=<USER><TAB><PASS><ENTER>\n"
              "Outer/\n"
              "Outer/Inner/\n"
              "Lost type=0 template=<USER><TAB><PASS><ENTER>\n"},
        // Expiry after the last change; the login of the first link.
        TCase{"Account",
              "<Logins><Login ID=\"6\" Name=\"alice\" Password=\"a\"/><Login ID=\"7\" Name=\"b\u00f6b\" Password=\"s3cr\u00e9t\"/></Logins>"
              "<Accounts><Account Name=\"Mail\" Link=\"https://mail.example\" Comments=\"two&#13;&#10;lines\" "
              "CreatedDate=\"2019-12-01T10:00:00\" ModifiedDate=\"2020-01-01T00:00:00\" ExpirationDays=\"30\">"
              "<LoginLinks><Link SourceLoginID=\"7\"/><Link SourceLoginID=\"6\"/></LoginLinks></Account>"
              "<Account Name=\"NoLogin\" ExpirationDays=\"0\"><LoginLinks><Link SourceLoginID=\"0\"/></LoginLinks></Account>"
              "</Accounts>",
              "",
              "Mail type=0 login=b\u00f6b pass=s3cr\u00e9t url=https://mail.example template=<USER><TAB><PASS><ENTER> "
              "comment=two\\r\\nlines changed=2020-01-01T00:00:00 created=2019-12-01T10:00:00 expires=2020-01-31T00:00:00\n"
              "NoLogin type=0 template=<USER><TAB><PASS><ENTER>\n"},
        // Identity roles; cards expire only when their expiry reads, bank
        // accounts never; a birth date that is no date stays empty.
        TCase{"Identity",
              "<Identities><Identity Name=\"Me\" ParentID=\"0\">"
              "<RoleValues><RoleValue Name=\"Jo\" RoleType=\"2\"/><RoleValue Name=\"Doe\" RoleType=\"4\"/>"
              "<RoleValue Name=\"19800101\" RoleType=\"6\"/><RoleValue Name=\"jo@example.org\" RoleType=\"20\"/>"
              "<RoleValue RoleType=\"24\"/><RoleValue Name=\"Berlin\" RoleType=\"24\"/><RoleValue Name=\"x\" RoleType=\"99\"/>"
              "</RoleValues>"
              "<CreditCards>"
              "<CreditCard Name=\"Visa\"><RoleValues><RoleValue Name=\"4111\" RoleType=\"38\"/>"
              "<RoleValue Name=\"092025\" RoleType=\"40\"/><RoleValue Name=\"Jo Doe\" RoleType=\"42\"/></RoleValues></CreditCard>"
              "<CreditCard Name=\"Bad\"><RoleValues><RoleValue Name=\"132025\" RoleType=\"40\"/></RoleValues></CreditCard>"
              "<CreditCard Name=\"Plain\"/>"
              "</CreditCards>"
              "<BankAccounts><BankAccount Name=\"Bank\"><RoleValues><RoleValue Name=\"DE02\" RoleType=\"54\"/>"
              "<RoleValue Name=\"1234\" RoleType=\"56\"/><RoleValue Name=\"Jo\" RoleType=\"55\"/></RoleValues></BankAccount>"
              "</BankAccounts></Identity>"
              "<Identity Name=\"Born\"><RoleValues><RoleValue Name=\"1980-01-01\" RoleType=\"6\"/></RoleValues></Identity>"
              "</Identities>",
              "",
              "Me type=3 image=52" + kNow +
                  " [IDS_IdentityEmail]=jo@example.org [IDS_IdentityFirstName]=Jo [IDS_IdentityLastName]=Doe"
                  " [IDS_IdentityCity]=Berlin [IDS_IdentityBirthDate]=29221\n"
                  "Visa type=1 image=49" + kNow +
                  " expires=2025-09-28T00:00:00 [IDS_CardHolder]=Jo Doe [IDS_CardNumber]=4111 [IDS_CardExpires]=09/2025\n"
                  "Bad type=1 image=49" + kNow + " [IDS_CardExpires]=132025\n"
                  "Plain type=1 image=49" + kNow + "\n"
                  "Bank type=5 image=60" + kNow +
                  " [IDS_ECHolder]=Jo [IDS_ECIBAN]=DE02 [IDS_ECPIN hidden]=1234\n"
                  "Born type=3 image=52" + kNow + "\n"},
        // Every complete pair is read, up to 00; pairs that are no number are
        // skipped. Items nest from the last to the first.
        TCase{"Memos",
              "<SecureMemoGroups><SecureMemoGroup Name=\"Notes\" ID=\"9\"/></SecureMemoGroups>"
              "<SecureMemos>"
              "<SecureMemo Name=\"Even\" ParentID=\"9\">414243</SecureMemo>"
              "<SecureMemo Name=\"Break\" ParentID=\"9\">4142430A</SecureMemo>"
              "<SecureMemo Name=\"Ends\">41004243</SecureMemo>"
              "<SecureMemo Name=\"Skips\">41zz4243</SecureMemo>"
              "<SecureMemo Name=\"Odd\">4142434</SecureMemo>"
              "<SecureMemo Name=\"Utf8\">4DC3BC6C6C6572</SecureMemo>"
              "</SecureMemos>",
              "",
              "Notes/\n"
              "Notes/Break type=4 [IDS_InformationText hidden]=ABC\\n\n"
              "Notes/Even type=4 [IDS_InformationText hidden]=ABC\n"
              "Ends type=4 [IDS_InformationText hidden]=A\n"
              "Skips type=4 [IDS_InformationText hidden]=ABC\n"
              "Odd type=4 [IDS_InformationText hidden]=ABC\n"
              "Utf8 type=4 [IDS_InformationText hidden]=M\u00fcller\n"},
        // The memo bytes are in the export's own encoding.
        TCase{"MemoEncoding",
              "<SecureMemos><SecureMemo Name=\"M\xfc\">4DFC6C6C6572</SecureMemo></SecureMemos>",
              "windows-1252",
              "M\u00fc type=4 [IDS_InformationText hidden]=M\u00fcller\n"}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

TEST(Kaspersky, RefusesDocumentsWithoutDatabase) {
    // Well-formed XML of the wrong shape: the parser has nothing to object to, so the importer
    // itself has to notice the missing element and gives its own message.
    TImportResult result = Import("<?xml version=\"1.0\"?><Root><Data/></Root>");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "The data is invalid.");
    // Cut off in the middle, so the error comes from parsing. Its wording is left open here; it
    // just may not be empty.
    result = Import("<Root><Database><Groups>");
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Message.empty());
    // Entries can be used after a failure too: the list exists and is empty.
    EXPECT_EQ(result.Entries->Count(), 0);
}

}  // namespace kaspersky_import_test
