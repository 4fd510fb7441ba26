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

std::string Entry(std::string_view group, std::string_view title) {
    return "<entry><group>" + std::string(group) + "</group><title>" + std::string(title) +
           "</title><password>pw</password></entry>\n";
}

std::string Export(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<passwordsafe delimiter=\";\" Database=\"test.psafe3\">\r\n" +
           std::string(body) + "</passwordsafe>\r\n";
}

TEST(PasswordSafeXMLReader, BuildsTheGroupsOfDottedPaths) {
    FixedClock clock;
    const std::string full = Export(
        "<EmptyGroups><EGName>Work</EGName><EGName>Archive.Old</EGName><EGName>archive.old</EGName>"
        "<egname>Archive.Old</egname></EmptyGroups>\n"
        "<entry><group>a.b.c</group><title>Deep</title><username>u</username><password>p</password>"
        "<url>https://x.example</url><notes>n1\r\nn2</notes>"
        "<ctimex>2019-05-06T07:08:09</ctimex><xtimex>2025-01-31T10:00:00</xtimex></entry>\n" +
        Entry("a.b", "Middle") + Entry("", "Top") + Entry("Work", "W1") + Entry("work", "W2") +
        Entry("Work.Mail", "W3") + "<other><title>skipped</title></other>\n");
    const std::string expected =
        "Imported from Password Safe/\n"
        "Imported from Password Safe/a/\n"
        "Imported from Password Safe/a/b/\n"
        "Imported from Password Safe/a/b/c/\n"
        "Imported from Password Safe/a/b/c/Deep type=0 user=u pass=p url=https://x.example comment=n1\\nn2 "
        "changed=2024-05-06 07:08:09 expires=2025-01-31 00:00:00 created=2019-05-06 07:08:09 "
        "accessed=2024-05-06 07:08:09\n"
        "Imported from Password Safe/a/b/Middle type=0 pass=pw changed=2024-05-06 07:08:09 "
        "created=2024-05-06 07:08:09\n"
        "Imported from Password Safe/Top type=0 pass=pw changed=2024-05-06 07:08:09 created=2024-05-06 07:08:09\n"
        "Imported from Password Safe/Work/\n"
        "Imported from Password Safe/Work/W1 type=0 pass=pw changed=2024-05-06 07:08:09 "
        "created=2024-05-06 07:08:09\n"
        "Imported from Password Safe/Work/W2 type=0 pass=pw changed=2024-05-06 07:08:09 "
        "created=2024-05-06 07:08:09\n"
        "Imported from Password Safe/Work/Mail/\n"
        "Imported from Password Safe/Work/Mail/W3 type=0 pass=pw changed=2024-05-06 07:08:09 "
        "created=2024-05-06 07:08:09\n"
        "Imported from Password Safe/Archive/\n"
        "Imported from Password Safe/Archive/Old/\n";
    for (const std::string& bytes : {full, xmltest::WithUtf8Bom(full)}) {
        const TImportResult result = Import(bytes);
        // A group named twice among the empty groups is taken once.
        EXPECT_TRUE(result.Ok) << result.Message;
        EXPECT_EQ(xmltest::Dump(result), expected);
    }
}

TEST(PasswordSafeXMLReader, EmptyPartsOfAPathNameNoGroup) {
    // A nameless group would read back as an entry and lose what it holds.
    FixedClock clock;
    const TImportResult result =
        Import(Export(Entry("x..y", "E1") + Entry(".x.y.", "E2") + Entry("..", "E3") + Entry("x.y", "E4")));
    ASSERT_TRUE(result.Ok) << result.Message;
    const std::string rest = " type=0 pass=pw changed=2024-05-06 07:08:09 created=2024-05-06 07:08:09\n";
    EXPECT_EQ(xmltest::Dump(result), "Imported from Password Safe/\n"
                                     "Imported from Password Safe/x/\n"
                                     "Imported from Password Safe/x/y/\n"
                                     "Imported from Password Safe/x/y/E1" + rest +
                                     "Imported from Password Safe/x/y/E2" + rest +
                                     "Imported from Password Safe/x/y/E4" + rest +
                                     "Imported from Password Safe/E3" + rest);
}

}  // namespace passwordsafe_test
}  // namespace nv
