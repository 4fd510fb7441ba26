/*
 * Checks how TPasswordSafeXMLReader turns the dotted group paths of Password Safe entries into
 * nested folders. Entry and Export assemble the documents, and the dumped tree shows both the
 * folders and their order. The clock is held still, so entries without dates have a known time.
 */
#include <gtest/gtest.h>

#include "FixedClock.h"
#include "XmlReaderTestTools.h"
#include "exchange/core/PasswordSafeXMLReader.h"

namespace nv {
namespace passwordsafe_test {

TImportResult Import(std::string_view bytes) {
    TPasswordSafeXMLReader reader;
    return ImportWithXMLReader(reader, bytes, TImportOptions());
}

// An empty group puts the entry at the top level. The texts are not escaped, so they must be valid
// XML as given.
std::string Entry(std::string_view group, std::string_view title) {
    return "<entry><group>" + std::string(group) + "</group><title>" + std::string(title) +
           "</title><password>pw</password></entry>\n";
}

std::string Export(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<passwordsafe delimiter=\";\" Database=\"test.psafe3\">\r\n" +
           std::string(body) + "</passwordsafe>\r\n";
}

// Folders appear in the order in which entries first need them, and the empty groups follow at the
// end although they stand first in the document. Names are matched without regard to case: "work"
// joins Work, and the spellings of Archive.Old give one folder.
TEST(PasswordSafeXMLReader, BuildsTheGroupsOfDottedPaths) {
    ::FixedClock clock;
    const std::string full = Export(
        "<EmptyGroups><EGName>Work</EGName><EGName>Archive.Old</EGName><EGName>archive.old</EGName>"
        "<egname>Archive.Old</egname></EmptyGroups>\n"
        "<entry><group>a.b.c</group><title>Deep</title><username>u</username><password>p</password>"
        "<url>https://x.example</url><notes>n1\r\nn2</notes>"
        "<ctimex>2019-05-06T07:08:09</ctimex><xtimex>2025-01-31T10:00:00</xtimex></entry>\n" +
        Entry("a.b", "Middle") + Entry("", "Top") + Entry("Work", "W1") + Entry("work", "W2") +
        Entry("Work.Mail", "W3") + "<other><title>skipped</title></other>\n");
    // The tail of each entry made by Entry: a password but no user name, so no template, and the
    // clock's time for the missing dates.
    const std::string rest = "|0||pw|||||2024-05-06 07:08:09|-|2024-05-06 07:08:09|2024-05-06 07:08:09|\n";
    // Of the expiry 2025-01-31T10:00:00 only the day is kept. The CRLF in the notes arrives as LF,
    // as XML parsers normalize line ends.
    const std::string expected =
        "a/\n"
        "a/b/\n"
        "a/b/c/\n"
        "a/b/c/Deep|0|u|p|https://x.example|n1\nn2||<USER><TAB><PASS><ENTER>|2024-05-06 07:08:09|2025-01-31 00:00:00|"
        "2019-05-06 07:08:09|2024-05-06 07:08:09|\n"
        "a/b/Middle" + rest + "Top" + rest +
        "Work/\n"
        "Work/W1" + rest + "Work/W2" + rest +
        "Work/Mail/\n"
        "Work/Mail/W3" + rest +
        "Archive/\n"
        "Archive/Old/\n";
    for (const std::string& bytes : {full, xmltest::WithUtf8Bom(full)}) {
        const TImportResult result = Import(bytes);
        // A group named twice among the empty groups is taken once.
        EXPECT_TRUE(result.Ok) << result.Message;
        EXPECT_EQ(xmltest::Dump(result), expected);
    }
}

TEST(PasswordSafeXMLReader, EmptyPartsOfAPathAreNamelessGroups) {
    // Each part is a group, an empty one too; such a group keeps what it holds.
    ::FixedClock clock;
    // "x..y" splits into x, an empty name and y; "x." into x and an empty name. The nameless
    // folder made for E1 is found again for E2 and E3, so there is one of it and not three.
    const TImportResult result = Import(Export(Entry("x..y", "E1") + Entry("x..y", "E2") + Entry("x.", "E3")));
    ASSERT_TRUE(result.Ok) << result.Message;
    const std::string rest = "|0||pw|||||2024-05-06 07:08:09|-|2024-05-06 07:08:09|2024-05-06 07:08:09|\n";
    EXPECT_EQ(xmltest::Dump(result), "x/\nx//\nx//y/\nx//y/E1" + rest + "x//y/E2" + rest + "x//E3" + rest);
}

}  // namespace passwordsafe_test
}  // namespace nv
