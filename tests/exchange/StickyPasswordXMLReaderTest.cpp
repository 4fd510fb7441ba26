/*
 * Checks TStickyPasswordXMLReader against one large export whose accounts refer to logins by
 * number, and checks the decoding of secure memos on its own. MemoHex encodes a memo, Export
 * places it in a document with accounts, logins, identities and cards, and Import runs that
 * through a fresh reader. The outcome is compared as dumped text under a fixed clock. A last test
 * covers documents without the expected sections.
 */
#include <gtest/gtest.h>

#include "FixedClock.h"
#include "XmlReaderTestTools.h"
#include "exchange/core/StickyPasswordXMLReader.h"

namespace nv {
namespace stickypassword_test {

TImportResult Import(std::string_view bytes) {
    TStickyPasswordXMLReader reader{TImportOptions()};
    return ImportWithXMLReader(reader, bytes, TImportOptions());
}

// A secure memo as the export holds it: the UTF-16LE bytes of the RTF text in hexadecimal.
std::string MemoHex(std::string_view rtf) {
    std::string bytes;
    for (char16_t unit : Utf8ToUtf16(rtf)) {
        // Low byte first: P is 0x50 and gives the bytes 50 00, so 5000 in the text. Characters
        // beyond U+FFFF come as two units and need no special step.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return BytesToHex(bytes.data(), bytes.size(), true);
}

std::string Export() {
    const std::string memo = MemoHex(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}{\\colortbl ;\\red0\\green0\\blue0;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs16 PIN 1234\\par Caf\\'e9 \\u8364?\\par}");
    // Account 1 links to four logins, but only 10 and 11 can be found: the login "12x" has no
    // valid number, and "ten" is none. Account 2 has links and none of them resolves, so it gives
    // no entry, while account 3 has no links and becomes an entry without a user. Login 13 is
    // linked from nowhere and is left out.
    return std::string() +
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<root><Database>\r\n"
           "<Accounts>\r\n"
           "<Account ID=\"1\" Name=\"Mail\" Link=\"https://mail.example\" Comments=\"first/Nsecond/nthird\" "
           "ParentID=\"0\" CreatedDate=\"2019-01-01T00:00:00\" ModifiedDate=\"2019-02-01T00:00:00\">"
           "<LoginLinks><Login SourceLoginID=\"10\"/><Login SourceLoginID=\"11\"/><Login SourceLoginID=\"12\"/>"
           "<Login SourceLoginID=\"ten\"/></LoginLinks></Account>\r\n"
           "<Account ID=\"2\" Name=\"Only a missing login\"><LoginLinks><Login SourceLoginID=\"99\"/></LoginLinks>"
           "</Account>\r\n"
           "<account ID=\"3\" Name=\"Bookmark\" Link=\"https://news.example\" ModifiedDate=\"2018-05-06 07:08:09\"/>"
           "\r\n</Accounts>\r\n"
           "<Logins>\r\n"
           "<Login ID=\"10\" Name=\"anna\" Password=\"pw1\" CreatedDate=\"2020-01-02T03:04:05\" "
           "ModifiedDate=\"2021-02-03T04:05:06+01:00\" ExpirationDate=\"2030-01-01T00:00:00\"/>\r\n"
           "<Login ID=\"11\" Name=\"bob\" Password=\"pw2\" ModifiedDate=\"not a date\"/>\r\n"
           "<Login ID=\"12x\" Name=\"no id\" Password=\"pw3\"/>\r\n"
           "<Login ID=\"13\" Name=\"unlinked\" Password=\"pw4\"/>\r\n"
           "</Logins>\r\n"
           "<Identities>\r\n"
           "<Identity ID=\"20\" Name=\"Me\" ModifiedDate=\"2022-03-04T05:06:07Z\"><RoleValues>"
           "<RoleValue RoleType=\"2\" Name=\"Anna\"/><RoleValue RoleType=\"4\" Name=\"Bell\"/>"
           "<RoleValue RoleType=\"6\" Name=\"1985-06-15\"/><RoleValue RoleType=\"12\" Name=\"a@example.com\"/>"
           "<RoleValue RoleType=\"11\" Name=\"https://anna.example\"/><RoleValue RoleType=\"24\" Name=\"Springfield\"/>"
           "<RoleValue RoleType=\"27\" Name=\"Main St 1\"/><RoleValue RoleType=\"9\" Name=\"+1 555 1\"/>"
           "<RoleValue RoleType=\"x\" Name=\"ignored\"/><RoleValue RoleType=\"34\" Name=\"not written\"/>"
           "</RoleValues><CreditCards>"
           "<CreditCard ID=\"30\" Name=\"Visa\"><RoleValues><RoleValue RoleType=\"38\" Name=\"4111\"/>"
           "<RoleValue RoleType=\"42\" Name=\"Anna Bell\"/><RoleValue RoleType=\"39\" Name=\"321\"/>"
           "<RoleValue RoleType=\"40\" Name=\"072027\"/><RoleValue RoleType=\"45\" Name=\"+1 555 2\"/>"
           "<RoleValue RoleType=\"46\" Name=\"0000\"/></RoleValues></CreditCard>"
           "<CreditCard ID=\"31\" Name=\"Amex\"><RoleValues><RoleValue RoleType=\"40\" Name=\"7/2027\"/>"
           "</RoleValues></CreditCard>"
           "</CreditCards></Identity>\r\n"
           "<Identity ID=\"21\" Name=\"Bad birthday\"><RoleValues><RoleValue RoleType=\"6\" Name=\"15.06.1985\"/>"
           "<RoleValue RoleType=\"2\" Name=\"Kept\"/></RoleValues></Identity>\r\n"
           "</Identities>\r\n"
           "<SecureMemos><SecureMemo ID=\"40\" Name=\"Safe\" CreatedDate=\"2017-01-01T00:00:00\">" + memo +
           "</SecureMemo></SecureMemos>\r\n"
           "</Database></root>\r\n";
}

TEST(StickyPasswordXMLReader, ReadsAccountsIdentitiesCardsAndMemos) {
    ::FixedClock clock;
    const std::string now = "2024-05-06 07:08:09|";
    const std::string comment = "|first\\nsecond\\nthird||<USER><TAB><PASS><ENTER>|";
    // An account gives one entry for each login found, with the dates of the login, so bob gets
    // the current time and not the account's 2019. Times are turned into UTC: 04:05:06+01:00 is
    // 03:05:06. Without a creation date the modification date stands in, as for Bookmark. An
    // identity's cards follow it directly. 1985-06-15 is day 31213 from 1899-12-30. The card
    // expiry 072027 is read, 7/2027 is dropped, and a bad birthday leaves the other values of its
    // identity alone.
    const std::string expected =
        "Mail|0|anna|pw1|https://mail.example" + comment +
        "2021-02-03 03:05:06|2030-01-01 00:00:00|2020-01-02 03:04:05|2021-02-03 03:05:06|\n"
        "Mail|0|bob|pw2|https://mail.example" + comment + now + "-|" + now + now + "\n" +
        "Bookmark|0|||https://news.example||||2018-05-06 07:08:09|-|2018-05-06 07:08:09|2018-05-06 07:08:09|\n"
        "Me|3|||https://anna.example||||2022-03-04 05:06:07|-|2022-03-04 05:06:07|2022-03-04 05:06:07|"
        "IDS_IdentityEmail=a@example.com;IDS_IdentityFirstName=Anna;IDS_IdentityLastName=Bell;"
        "IDS_IdentityAddress1=Main St 1;IDS_IdentityCity=Springfield;IDS_IdentityBirthDate=31213;"
        "IDS_IdentityMobile=+1 555 1\n"
        "Visa|1|Anna Bell|4111||||<USER><TAB><PASS><ENTER>|" + now + "-|" + now + now +
        "IDS_CardHolder=Anna Bell;IDS_CardNumber=4111;IDS_CardExpires=07/2027;IDS_CardCode=321;"
        "IDS_CardPhone=+1 555 2;IDS_CardPIN=0000\n"
        "Amex|1|||||||" + now + "-|" + now + now + "\n" +
        "Bad birthday|3|||||||" + now + "-|" + now + now + "IDS_IdentityFirstName=Kept\n" +
        "Safe|4|||||||" + now + "-|2017-01-01 00:00:00|" + now +
        "IDS_InformationText=PIN 1234\\nCaf\xC3\xA9 \xE2\x82\xAC(hidden)\n";
    const std::string bytes = Export();
    // The byte-order mark must not change the outcome.
    for (const std::string& input : {bytes, xmltest::WithUtf8Bom(bytes)}) {
        const TImportResult result = Import(input);
        EXPECT_TRUE(result.Ok) << result.Message;
        EXPECT_EQ(xmltest::Dump(result), expected);
    }
}

TEST(StickyPasswordXMLReader, SecureMemoHexStopsAtTheFirstBadPair) {
    // Decoding ends at "zz" and keeps what came before. A single digit such as "4" is no whole
    // byte and gives no text. A memo that doesn't begin as RTF is passed on as it is.
    const struct {
        std::string hex;
        std::string text;
    } cases[] = {
        {MemoHex("{\\rtf1 one\\line two\\tab end\\par}"), "one\r\ntwo\tend"},
        {MemoHex("{\\rtf1 ab}") + "zz" + MemoHex("cd"), "ab"},  // nothing after the bad pair is read
        {MemoHex("plain text"), "plain text"},
        {"", ""},
        {"4", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeStickySecureMemo(c.hex), c.text) << c.hex;
}

TEST(StickyPasswordXMLReader, MissingSectionsGiveAnEmptyGroup) {
    // A document without its sections is an empty import and not an error. The account in the
    // third one has no ID and stands under <Root>; it gives neither an entry nor a failure.
    for (const char* doc : {"<root/>", "<root><Database/></root>", "<Root><Database><Accounts><Account Name=\"x\"/>"
                                                                   "</Accounts></Database></Root>"}) {
        const TImportResult result = Import(doc);
        EXPECT_TRUE(result.Ok) << doc;
        EXPECT_EQ(xmltest::Dump(result), "") << doc;
    }
}

}  // namespace stickypassword_test
}  // namespace nv
