/*
 * Runs small documents through each reader in the shared table and inspects the TNorvaneXML that
 * the conversion fills. A well-formed document yields a named, empty import group, while a
 * malformed one yields an error and leaves the target untouched. Every case gets its own reader
 * and target document, so no result depends on an earlier one.
 */
#include <gtest/gtest.h>

#include "XmlReaderTestTools.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {
namespace xmlreader_test {

TEST(XMLReader, EachReaderOpensItsImportGroup) {
    for (const xmltest::TReaderCase& reader : xmltest::Readers()) {
        const std::string root = reader.root;
        // An unknown root is no error: it gives the same empty group. The explicit std::string
        // gives both list elements one type, which the loop needs to deduce it.
        for (const std::string& doc : {"<" + root + "/>", std::string("<other/>")}) {
            TNorvaneXML document;
            const auto r = reader.make();
            ASSERT_TRUE(ConvertWithXMLReader(*r, doc, document).Ok) << reader.name << ", " << doc;
            ASSERT_NE(document.RootGroupNode(), nullptr) << reader.name;
            EXPECT_EQ(document.RootGroupNode()->GetAttribute("NAME"), reader.group) << reader.name;
            EXPECT_EQ(document.ItemCount(), 0) << reader.name << ", " << doc;
        }
    }
}

TEST(XMLReader, ADocumentThatDoesNotParseSaysWhere) {
    for (const xmltest::TReaderCase& reader : xmltest::Readers()) {
        const std::string root = reader.root;
        const struct {
            std::string doc;
            int line;
        } cases[] = {
            {"<" + root + ">\n<a>\n</" + root + ">", 3},
            {"", 0},
            {"\xEF\xBB\xBF<" + root + " x='1' x='2'/>", 1},
        };
        for (const auto& c : cases) {
            TNorvaneXML document;
            const auto r = reader.make();
            const TXMLReadStatus status = ConvertWithXMLReader(*r, c.doc, document);
            EXPECT_FALSE(status.Ok) << reader.name << ", " << c.doc;
            EXPECT_FALSE(status.Message.empty()) << reader.name << ", " << c.doc;
            if (c.line > 0) {
                EXPECT_EQ(status.Line, c.line) << reader.name << ", " << c.doc;
            }
            EXPECT_EQ(document.RootGroupNode(), nullptr) << reader.name << ": nothing written";
        }
    }
}

}  // namespace xmlreader_test
}  // namespace nv
