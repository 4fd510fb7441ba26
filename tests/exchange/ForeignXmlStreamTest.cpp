/*
 * Drives the event parser in two ways: through a recorder that writes each hook call into one
 * string, and through ImportFrom with KeePass XML, which shows what reaches the entries. Parse
 * decodes the bytes and calls the hooks in document order; a refusal shows in its result and in
 * Error, and the import passes the same text on in Message. The cases cover entities, encodings,
 * malformed text, exceptions from a hook, the size limit and very long text.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <climits>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EntryTreeDump.h"
#include "TempFolder.h"
#include "exchange/core/ForeignXmlStream.h"
#include "exchange/core/Import.h"

namespace foreign_xml_stream_test {

using namespace nv;

// Writes what the hooks see as one line of text; can raise at one element.
class TRecorder : public TForeignXmlStream {
public:
    std::string Seen;
    // Name of the element at which StartElement throws.
    std::string RaiseAt;

protected:
    void StartElement(std::string_view name, std::span<const TAttribute> attributes) override {
        // Thrown before anything is appended, so the element that raises leaves no trace in Seen.
        if (name == RaiseAt) throw std::runtime_error("raised at " + RaiseAt);
        Seen += "<" + std::string(name);
        for (const TAttribute& a : attributes) Seen += " " + std::string(a.Name) + "=" + std::string(a.Value);
        Seen += ">";
    }
    void EndElement(std::string_view name) override { Seen += "</" + std::string(name) + ">"; }
    // Appended with no separator, so a text that arrives in several pieces reads the same as one
    // that arrives whole.
    void Characters(std::string_view text) override { Seen += text; }
};

// Each level repeats the one below ten times: lol1 is ten "lol", lol2 a hundred, and lol9 a
// billion, about three billion characters from a document of a few hundred bytes.
std::string BillionLaughs() {
    std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE KeePassFile [<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        doc += "<!ENTITY lol" + std::to_string(i) + " \"";
        // Level 1 refers to the base entity "lol", which has no number; each later level i refers
        // to level i - 1.
        for (int k = 0; k < 10; ++k) doc += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
        doc += "\">";
    }
    return doc + "]><KeePassFile><Root><Entry><String><Key>Title</Key><Value>&lol9;</Value></String></Entry></Root>"
                 "</KeePassFile>";
}

TEST(ForeignXmlStream, EntityDeclarationsAreRefused) {
    TempFolder folder;
    const std::string secret = folder.Path() + "/secret.txt";
    // The temporary stream closes at the end of the statement, so the marker is on disk before a
    // parser could open the file.
    std::ofstream(secret) << "MARKER-FROM-A-LOCAL-FILE";
    const std::string body = "<KeePassFile><Root><Entry><String><Key>Title</Key><Value>&e;</Value></String></Entry>"
                             "</Root></KeePassFile>";
    const std::vector<std::string> hostile = {
        BillionLaughs(),
        "<!DOCTYPE KeePassFile [<!ENTITY e SYSTEM \"file://" + secret + "\">]>" + body,
        "<!DOCTYPE KeePassFile [<!ENTITY e SYSTEM \"http://127.0.0.1:1/x\">]>" + body,
        "<!DOCTYPE KeePassFile [<!ENTITY % p SYSTEM \"file://" + secret + "\"> %p;]>" + body,
        "<!DOCTYPE KeePassFile [<!ENTITY e SYSTEM \"u.bin\" NDATA png>]>" + body,
    };
    for (const std::string& doc : hostile) {
        TRecorder recorder;
        EXPECT_FALSE(recorder.Parse(doc)) << doc;
        EXPECT_EQ(recorder.Error(), "The document declares entities.") << doc;
        // Nothing recorded means that the refusal comes before the first element, not at the place
        // where the entity is used.
        EXPECT_EQ(recorder.Seen, "") << doc;
        // The same text through the whole import: the parser's message must arrive unchanged, and
        // no half-read entries may remain.
        const TImportResult result = ImportFrom(TImportSource::KeePassXml, doc, {});
        EXPECT_FALSE(result.Ok) << doc;
        EXPECT_EQ(result.Message, "The document declares entities.");
        EXPECT_EQ(result.EntryCount(), 0);
    }
    // An outside DTD is named but never read: its entity stays unknown.
    std::ofstream(folder.Path() + "/evil.dtd") << "<!ENTITY e \"MARKER-FROM-A-LOCAL-FILE\">";
    const TImportResult result =
        ImportFrom(TImportSource::KeePassXml, "<!DOCTYPE KeePassFile SYSTEM \"file://" + folder.Path() + "/evil.dtd\">" + body, {});
    ASSERT_TRUE(result.Ok) << result.Message;
    // The import succeeds here, so only the absence of the marker shows that the DTD was not read.
    EXPECT_EQ(nvtest::DumpTree(*result.Entries).find("MARKER"), std::string::npos);
}

TEST(ForeignXmlStream, EventsEncodingsAndErrors) {
    TRecorder utf16;
    std::string bytes = "\xFF\xFE";
    // Adds two bytes per character, the second one zero. The byte E4 thus becomes U+00E4, which
    // the recorder must see as C3 A4.
    for (char c : std::string("<r a=\"\xE4\">x</r>")) bytes += {c, '\0'};
    ASSERT_TRUE(utf16.Parse(bytes)) << utf16.Error();
    EXPECT_EQ(utf16.Seen, "<r a=\xC3\xA4>x</r>");

    TRecorder cp1252;
    // The prefix "p:" is dropped from the name, the xmlns declaration is not passed as an
    // attribute and the comment raises no event. The reference and the CDATA arrive as plain text,
    // and the empty element gives both a start and an end.
    ASSERT_TRUE(cp1252.Parse("<?xml version=\"1.0\" encoding=\"windows-1252\"?><p:r xmlns:p=\"u\">\x80&amp;<![CDATA[<c>]]>"
                             "<!--n--><e/></p:r>"));
    EXPECT_EQ(cp1252.Seen, "<r>\xE2\x82\xAC&<c><e></e></r>");

    TRecorder broken;
    EXPECT_FALSE(broken.Parse("<r>\n<a>\n</b></r>"));
    EXPECT_FALSE(broken.Error().empty());
    EXPECT_EQ(broken.ErrorLine(), 3);

    // A hook's exception leaves Parse, not the parser's C code.
    TRecorder raising;
    raising.RaiseAt = "b";
    EXPECT_THROW((void)raising.Parse("<r><a/><b/><c/></r>"), std::runtime_error);
    // The element before the raising one is complete, and "c" is never reached: parsing stops at
    // the exception.
    EXPECT_EQ(raising.Seen, "<r><a></a>");
}

TEST(ForeignXmlStream, RefusesMoreThanTwoGigabytes) {
    // Reserved address space only: the refusal comes before any byte is read.
    const size_t size = static_cast<size_t>(INT_MAX) + 1;
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    const TImportResult result =
        ImportFrom(TImportSource::KeePassXml, std::string_view(static_cast<const char*>(memory), size), {});
    munmap(memory, size);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "The document is too large.");
}

TEST(ForeignXmlStream, LongTextInPiecesIsKeptWhole) {
    // More than ten million characters in one text, split by references: the
    // parser hands them over in pieces, all of which arrive.
    std::string value;
    for (int i = 0; i < 2600; ++i) value += std::string(4000, 'A') + "&amp;";
    const TImportResult result = ImportFrom(
        TImportSource::KeePassXml,
        "<KeePassFile><Root><Entry><String><Key>Title</Key><Value>t</Value></String><String><Key>Blob</Key><Value>" +
            value + "</Value></String></Entry><Entry/></Root></KeePassFile>",
        {});
    ASSERT_TRUE(result.Ok) << result.Message;
    // The empty entry after the long one must arrive too, which shows that reading went on to the
    // end of the document.
    ASSERT_EQ(result.Entries->Count(), 2);
    const TInfo2Item& entry = (*result.Entries)[0];
    // Only "Blob" becomes a field of its own; "Title" is not counted here.
    ASSERT_EQ(entry.Fields.Count(), 1);
    // Each round adds 4000 letters and one reference that decodes to a single "&", so 2600 * 4001
    // = 10,402,600 characters must arrive.
    EXPECT_EQ(entry.Fields[0].GetValue().size(), 2600u * 4001u);
}

}  // namespace foreign_xml_stream_test
