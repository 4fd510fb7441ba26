/*
 * Loads byte strings into a TForeignXmlDocument and checks what can be read from it afterwards.
 * Refused input must leave a message and no root, while accepted input, in whichever of the tested
 * encodings, comes out as UTF-8. Load has to run first, since Root, Doc, Error and ErrorLine all
 * report its outcome; the node helpers are static and work on the nodes it leaves in the document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/core/ForeignXmlDocument.h"

using nv::TForeignXmlDocument;

namespace {
// Latin-1 text as UTF-16 LE with its byte-order mark.
std::string Utf16LE(std::string_view latin1) {
    // A Latin-1 byte is its own code point, below 256, so the low byte is the character and the
    // high byte is zero: "<" becomes 3C 00.
    std::string out = "\xFF\xFE";
    for (char c : latin1) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}
}  // namespace

TEST(ForeignXmlDocument, EntityDeclarationsAreRefused) {
    const std::vector<std::string> hostile = {
        // Entity expansion bomb.
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]><lolz>&lol3;</lolz>",
        // External entities: a file and an address.
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>",
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:1/x\">]><r>&x;</r>",
        // Parameter entity pulling in an outside DTD.
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]><r/>",
        "<!DOCTYPE r [<!ENTITY u SYSTEM \"u.bin\" NDATA png>]><r/>",
    };
    for (const std::string& text : hostile) {
        // A new document for each case, so that an error or a root cannot be left over from the
        // case before. The last two cases never use their entity in the content: the declaration
        // alone is enough for the refusal.
        TForeignXmlDocument doc;
        EXPECT_FALSE(doc.Load(text)) << text;
        EXPECT_EQ(doc.Error(), "The document declares entities.") << text;
        EXPECT_EQ(doc.Root(), nullptr);
    }
}

TEST(ForeignXmlDocument, ExternalSubsetIsNotLoaded) {
    TForeignXmlDocument doc;
    ASSERT_TRUE(doc.Load("<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r a=\"1\">t</r>")) << doc.Error();
    EXPECT_EQ(TForeignXmlDocument::Text(doc.Root()), "t");
    // In libxml2 a loaded outside DTD hangs at extSubset, so null shows that the named file was
    // not read. The document itself is accepted, because naming a DTD declares no entity.
    EXPECT_EQ(doc.Doc()->extSubset, nullptr);
}

TEST(ForeignXmlDocument, EncodingsAndWalking) {
    struct TCase {
        std::string Bytes;
        std::string Text;
    };
    // In windows-1252 the byte 80 is the euro sign, U+20AC, which is E2 82 AC in UTF-8. The first
    // case also shows that a leading blank is kept and that CDATA joins the text around it.
    const std::vector<TCase> cases = {
        {"<r><e N=\"1\"> K\xC3\xA4se <![CDATA[<x>]]></e></r>", " K\xC3\xA4se <x>"},
        {"\xEF\xBB\xBF<r><e N=\"1\">K\xC3\xA4se</e></r>", "K\xC3\xA4se"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r><e N=\"1\">K\xE4se \x80</e></r>",
         "K\xC3\xA4se \xE2\x82\xAC"},
        {Utf16LE("<r><e N=\"1\">\xE4</e></r>"), "\xC3\xA4"},
    };
    for (const TCase& c : cases) {
        TForeignXmlDocument doc;
        ASSERT_TRUE(doc.Load(c.Bytes)) << doc.Error();
        // The third argument turns off case sensitivity: "E" finds the element "e" here, while the
        // same lookup without it, two lines below, finds nothing.
        const xmlNode* e = TForeignXmlDocument::FirstChild(doc.Root(), "E", true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(TForeignXmlDocument::FirstChild(doc.Root(), "E"), nullptr);
        EXPECT_EQ(TForeignXmlDocument::Text(e), c.Text);
        EXPECT_EQ(TForeignXmlDocument::Attribute(e, "n", true), "1");
        EXPECT_TRUE(TForeignXmlDocument::HasAttribute(e, "N"));
        EXPECT_FALSE(TForeignXmlDocument::HasAttribute(e, "n"));
        EXPECT_EQ(TForeignXmlDocument::Children(doc.Root()).size(), 1u);
    }
}

TEST(ForeignXmlDocument, MalformedSaysWhere) {
    TForeignXmlDocument doc;
    EXPECT_FALSE(doc.Load("<r>\n<a>\n</b></r>"));
    EXPECT_FALSE(doc.Error().empty());
    // The tag that does not match stands after two line breaks, so the count starts at 1.
    EXPECT_EQ(doc.ErrorLine(), 3);
    EXPECT_FALSE(doc.Load(""));
    EXPECT_FALSE(doc.Error().empty());
}
