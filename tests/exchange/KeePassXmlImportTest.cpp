/*
 * Imports small KeePass XML documents and compares the resulting tree, dumped as one line for each
 * folder or entry, with an expected text. Document and Str build the XML from pieces, and the
 * parameterized test sends each TCase through ImportFrom in a fixed time zone. Two further tests
 * look at what the dump does not settle: the order of an entry's fields, and the refusal of
 * documents that are incomplete.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryTreeDump.h"
#include "ScopedTimeZone.h"
#include "exchange/core/Import.h"

namespace keepass_import_test {

using namespace nv;

// Puts the groups into a whole document with a byte order mark, a declaration and a CRLF. The
// DeletedObjects after the groups must leave no trace in the result, so each case tests that as
// well. The text goes in unchanged and has to be well-formed XML.
std::string Document(const std::string& groups) {
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n<KeePassFile><Meta/><Root>" +
           groups + "<DeletedObjects><DeletedObject><UUID>AA==</UUID></DeletedObject></DeletedObjects></Root></KeePassFile>";
}

// Key and value are not escaped: an ampersand or a less-than sign in them would have to be written
// as an entity. Quotes and backslashes, as in the TeamViewer path, are plain text here.
std::string Str(const std::string& key, const std::string& value) {
    return "<String><Key>" + key + "</Key><Value>" + value + "</Value></String>";
}

// Name becomes part of the test name, so it must be unique and made of letters and digits.
// Expected is compared exactly, including the line end after the last item.
struct TCase {
    const char* Name;
    std::string Groups;
    std::string Expected;
};

class KeePassTree : public testing::TestWithParam<TCase> {};

// Berlin is one hour ahead of universal time in winter and two in summer. So 2024-03-05T22:30:15Z
// must show as 23:30:15, 2024-07-01T12:00:00Z as 14:00:00, and 23:30 on 31 December 2023 falls
// into the new year.
TEST_P(KeePassTree, Imports) {
    // Summer and winter time apart from universal time.
    nvtest::ScopedTimeZone zone("Europe/Berlin");
    const TImportResult result = ImportFrom(TImportSource::KeePassXml, Document(GetParam().Groups), {});
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(nvtest::DumpTree(*result.Entries), GetParam().Expected);
}

// The template of an entry that gives no auto-type sequence of its own. The leading space is the
// separator in the dump.
const std::string kSeq = " template=<USER><TAB><PASS><ENTER>";

// An unreadable time, such as the LastAccessTime "garbage", is left out without failing the
// import. In a sequence {DELAY 500} becomes <DELAY=500>, and {enter} keeps its lower case. For
// connections the command line is taken apart: /v:server01 gives the address, while -ID and
// -Password give the address and password of the TeamViewer entry. In the last case the second
// Times block replaces the usage count 1 by 2 but leaves the creation time of the first, and the
// value "ann" goes to the later key, UserName.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeePassTree,
    testing::Values(
        TCase{"NestedGroups",
              "<Group><Name>Database</Name><Notes>top</Notes>"
              "<Group><Name>Mail</Name></Group><Group><Name>Bank</Name>"
              "<Entry>" + Str("Title", "Konto") + "</Entry></Group></Group>",
              "Database/ comment=top\nDatabase/Mail/\nDatabase/Bank/\nDatabase/Bank/Konto type=0" + kSeq + "\n"},
        // Times are universal time; expiry only when it is switched on.
        TCase{"Times",
              "<Group><Name>G</Name><Times><LastModificationTime>2024-07-01T12:00:00Z</LastModificationTime></Times>"
              "<Entry><Times><LastModificationTime>2024-03-05T22:30:15Z</LastModificationTime>"
              "<CreationTime>2023-12-31T23:30:00Z</CreationTime><LastAccessTime>garbage</LastAccessTime>"
              "<ExpiryTime>2030-06-30T23:30:00Z</ExpiryTime><Expires>True</Expires><UsageCount>7</UsageCount></Times>"
              + Str("Title", "On") + "</Entry>"
              "<Entry><Times><ExpiryTime>2030-06-30T23:30:00Z</ExpiryTime><Expires>False</Expires></Times>"
              + Str("Title", "Off") + "</Entry></Group>",
              "G/ changed=2024-07-01T14:00:00\n"
              "G/On type=0" + kSeq + " changed=2024-03-05T23:30:15 created=2024-01-01T00:30:00 "
              "expires=2030-07-01T01:30:00 used=7\n"
              "G/Off type=0" + kSeq + "\n"},
        // Standard strings, custom ones as fields, keys in any case; the
        // auto-type sequence converted; history left out.
        TCase{"Strings",
              "<Group><Name>G</Name><Entry>" + Str("Notes", "Zeile 1\nZeile 2") + Str("PIN", "1234") +
                  Str("password", "p\u00e4ss") + Str("Title", "\u00c4rger") + Str("URL", "https://example.org") +
                  Str("UserName", "j\u00f6rg") +
                  "<AutoType><DefaultSequence>{USERNAME}{TAB}{PASSWORD}{DELAY 500}{enter}</DefaultSequence></AutoType>"
                  "<History><Entry>" + Str("Title", "Old") + Str("Password", "old") + "</Entry></History>"
                  "</Entry></Group>",
              "G/\nG/\u00c4rger type=0 login=j\u00f6rg pass=p\u00e4ss url=https://example.org "
              "template=<USER><TAB><PASS><DELAY=500><enter> comment=Zeile 1\\nZeile 2 [PIN]=1234\n"},
        // Command lines make connection entries; the type is settled before
        // the strings, so custom fields read before the address stay.
        TCase{"Connections",
              "<Group><Name>G</Name>"
              "<Entry>" + Str("Title", "RDP") + Str("URL", "cmd://mstsc.exe /v:server01 /f") + "</Entry>"
              "<Entry>" + Str("Frage", "Farbe?") + Str("PIN", "99") + Str("Title", "TV") +
                  Str("URL", "\"C:\\Program Files\\TeamViewer\\TeamViewer.exe\" -ID 123456789 -Password geheim") +
                  "</Entry>"
              "<Entry>" + Str("Title", "TV bare") + Str("URL", "teamviewer.exe --minimize") + "</Entry>"
              "</Group>",
              "G/\nG/RDP type=8 url=server01" + kSeq + " image=100\n"
              "G/TV type=10 pass=geheim url=123456789" + kSeq + " image=100 [Frage]=Farbe? [PIN]=99\n"
              "G/TV bare type=10" + kSeq + " image=100\n"},
        // A repeated element: the later value wins, for each value on its own.
        TCase{"RepeatedElementsLaterWins",
              "<Group><Name>First</Name><Notes>n1</Notes><Name>Second</Name><Notes>n2</Notes>"
              "<Entry><Times><UsageCount>1</UsageCount><CreationTime>2023-12-31T23:30:00Z</CreationTime></Times>"
              "<Times><UsageCount>2</UsageCount></Times>"
              "<String><Key>Title</Key><Value>old</Value><Value>new</Value></String>"
              "<String><Key>Notes</Key><Key>UserName</Key><Value>ann</Value></String>"
              "<AutoType><DefaultSequence>{TAB}</DefaultSequence><DefaultSequence>{ENTER}</DefaultSequence>"
              "</AutoType></Entry></Group>",
              "Second/ comment=n2\nSecond/new type=0 login=ann template=<ENTER> created=2024-01-01T00:30:00 used=2\n"}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// PIN is read before the address that makes this a TeamViewer entry, yet the field belonging to
// the type must come first and PIN must not be lost. The entry stands directly under Root, without
// a group, so it is the first item of the result.
TEST(KeePassXml, TeamViewerEntryKeepsItsOwnField) {
    const TImportResult result = ImportFrom(
        TImportSource::KeePassXml,
        Document("<Entry>" + Str("PIN", "1") + Str("URL", "TeamViewer.exe -id 5") + "</Entry>"), {});
    ASSERT_TRUE(result.Ok);
    const TInfo2Item& entry = (*result.Entries)[0];
    // Asserted, not just expected, because the next lines index both fields.
    ASSERT_EQ(entry.Fields.Count(), 2);
    EXPECT_EQ(entry.Fields[0].name, "IDS_TeamViewerMode");
    EXPECT_EQ(entry.Fields[1].name, "PIN");
}

// The first document is well-formed but has no Root, and gets a fixed message. The second breaks
// off inside an open group; there only the refusal is checked, not the wording.
TEST(KeePassXml, RefusesDocumentsWithoutRoot) {
    TImportResult result = ImportFrom(TImportSource::KeePassXml, "<KeePassFile><Meta/></KeePassFile>", {});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "The data is invalid.");
    result = ImportFrom(TImportSource::KeePassXml, "<KeePassFile><Root><Group><Name>x</Name>", {});
    EXPECT_FALSE(result.Ok);
}

}  // namespace keepass_import_test
