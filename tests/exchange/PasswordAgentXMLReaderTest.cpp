/*
 * Runs Password Agent XML exports through TPasswordAgentXMLReader and compares the dumped entries
 * with an expected text. The same export is given in several encodings, which must all lead to the
 * same result. A foreign root and broken XML are tested apart, as the first succeeds with nothing
 * in it and the second fails.
 */
#include <gtest/gtest.h>

#include "FixedClock.h"
#include "XmlReaderTestTools.h"
#include "exchange/core/PasswordAgentXMLReader.h"

namespace nv {
namespace passwordagent_test {

// Each call makes its own reader, so nothing carries over from one document to the next.
TImportResult Import(std::string_view bytes) {
    TPasswordAgentXMLReader reader;
    return ImportWithXMLReader(reader, bytes, TImportOptions());
}

// Besides a full item it has an entity, a line break in the note, a folder element whose title
// must not become an entry, and an item in capitals with an unreadable date.
constexpr std::string_view kExport =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<data>\n"
    "  <item>\n"
    "    <title>Mail</title><userId>anna</userId><password>p&amp;ss</password>\n"
    "    <note>line one\nline two</note><link>https://mail.example.com</link>\n"
    "    <dateAdded>2020-01-02</dateAdded>\n"
    "    <dateModified>2021-03-07T14:05:09+02:00</dateModified>\n"
    "    <dateExpires>2030-12-31T00:00:00Z</dateExpires>\n"
    "  </item>\n"
    "  <folder><title>not an item</title></folder>\n"
    "  <ITEM><title>Bank</title><password>\xC3\xA9t\xC3\xA9</password><dateModified>garbage</dateModified></ITEM>\n"
    "</data>\n";

TEST(PasswordAgentXMLReader, ReadsItemsIntoTheImportGroup) {
    ::FixedClock clock;
    // The time 14:05:09+02:00 is turned into universal time, 12:05:09. Bank's "garbage" falls back
    // to the clock's time, and without a user name it gets no template.
    const std::string expected =
        "Mail|0|anna|p&ss|https://mail.example.com|line one\nline two||<USER><TAB><PASS><ENTER>|2021-03-07 12:05:09|"
        "2030-12-31 00:00:00|2020-01-02 00:00:00|2021-03-07 12:05:09|\n"
        "Bank|0||\xC3\xA9t\xC3\xA9|||||2024-05-06 07:08:09|-|2024-05-06 07:08:09|2024-05-06 07:08:09|\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"plain", std::string(kExport)},
        {"UTF-8 mark", xmltest::WithUtf8Bom(kExport)},
        {"UTF-16LE mark", xmltest::AsUtf16Le(kExport)},
    };
    for (const auto& c : cases) {
        const TImportResult result = Import(c.bytes);
        EXPECT_TRUE(result.Ok) << c.name << ": " << result.Message;
        EXPECT_EQ(xmltest::Dump(result), expected) << c.name;
    }
}

// The root is matched with its case: "Data" is not "data", although ITEM passes as an item above.
// The result is then empty but no error.
TEST(PasswordAgentXMLReader, OtherRootGivesAnEmptyGroupAndBrokenXmlFails) {
    const TImportResult other = Import("<?xml version=\"1.0\"?><Data><item><title>x</title></item></Data>");
    EXPECT_TRUE(other.Ok) << other.Message;
    EXPECT_EQ(xmltest::Dump(other), "");

    // The item is never closed, so the end tag of data does not match. The title read before that
    // must not leave an entry behind, and the error names a line.
    const TImportResult broken = Import("<data>\n<item><title>x</title>\n</data>");
    EXPECT_FALSE(broken.Ok);
    EXPECT_FALSE(broken.Message.empty());
    EXPECT_GT(broken.Line, 0);
    EXPECT_EQ(broken.EntryCount(), 0);
}

}  // namespace passwordagent_test
}  // namespace nv
