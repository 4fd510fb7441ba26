/*
 * Checks the XML parser, its node tree and its string type through their public members. Most
 * tests load a literal text, flatten the resulting tree with Dump and compare one string, which
 * covers names, attributes, texts and the order of children at once. Dump shows what the nodes
 * themselves hold, so a long text that the parser leaves in its loaded buffer is missing from the
 * picture until CopyLongTexts has run. The hostile tests use very large or broken input, where
 * returning at all is a good part of the result.
 */
#include "base/XmlParser.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"

using namespace nv;

namespace {

// A compact picture of a tree: name[attr=value,...](text){children}.
std::string Dump(const TXmlNode* n) {
    std::string s = n->NodeName;
    if (!n->Attributes.empty()) {
        s += '[';
        for (size_t i = 0; i < n->Attributes.Count(); ++i) {
            if (i) s += ',';
            s += n->Attributes[i].Name.str() + "=" + n->Attributes[i].Value.str();
        }
        s += ']';
    }
    if (!n->Text.empty()) s += "(" + n->Text.str() + ")";
    if (n->HasChildNodes()) {
        s += '{';
        for (TXmlNode* c : n->ChildNodes) {
            // Right after the opening brace the last character is '{', so the first child gets no
            // space before it: children b and c give {b c}.
            if (s.back() != '{') s += ' ';
            // Recurses once per level, so this suits small trees; the test with a million levels
            // walks down in a loop instead.
            s += Dump(c);
        }
        s += '}';
    }
    return s;
}

std::string Parse(const std::string& text) {
    TXmlParser p;
    p.LoadText(text);
    // The picture is a string of its own, so it may outlive the local parser and its nodes.
    return Dump(p.Root.get());
}

}  // namespace

TEST(XmlParser, NewParserHasDefaultHeaderAndUnnamedRoot) {
    TXmlParser p;
    // An assertion that stops the test, because the next lines dereference both pointers.
    ASSERT_TRUE(p.Root && p.Header);
    EXPECT_EQ(p.Root->NodeName, "");
    EXPECT_EQ(Dump(p.Header.get()), "?xml[version=1.0]");
}

TEST(XmlParser, ReadsTreesAsTheGrammarSays) {
    const struct {
        const char* text;
        const char* tree;
    } cases[] = {
        {"<a><b>x</b><c/></a>", "a{b(x) c}"},
        {"<a>  padded text \r\n</a>", "a(padded text)"},
        {"<a x=\"1\" y = \"two words\" z=\"&amp;\"/>", "a[x=1,y=two words,z=&]"},
        {"<a x=\"has > inside\"><b/></a>", "a[x=has > inside]{b}"},
        {"<a x=\"1\" x=\"2\"/>", "a[x=1,x=2]"},
        {"<a x=\"it's = <fine>\"/>", "a[x=it's = <fine>]"},
        // Only the text between a start tag and the next tag counts.
        {"<a>lead<b>1</b>tail</a>", "a(lead){b(1)}"},
        {"<a>lead<c/>after</a>", "a(after){c}"},
        {"<a>lead<c/></a>", "a{c}"},
        // The closing tag's name is not compared.
        {"<a><b>1</x><c>2</c></y>", "a{b(1) c(2)}"},
        // Anything after the document element is ignored.
        {"<a>1</a><b>2</b>", "a(1)"},
        {"<a/><b/>", "a"},
        {"<a/>stray text", "a"},
        // Tabs and line breaks do not end a name; spaces do.
        {"<a\tb x=\"1\"/>", "a\tb[x=1]"},
        // Attributes need double quotes; an unquoted one ends the list.
        {"<a x='1' y=\"2\"/>", "a[x=2]"},
        {"<a x=\"1\" y=2 z=\"3\"/>", "a[x=1,y=3]"},
        {"<a x=\"1\" y=2/>", "a[x=1]"},
        {"<a noequals/>", "a"},
        // Unknown constructs are just elements.
        {"<a><!DOCTYPE/><b/></a>", "a{!DOCTYPE b}"},
        // Malformed input keeps what was built.
        {"<a><b>1</b><c", "a{b(1)}"},
        {"<a><b x=\"unterminated>", "a"},
        {"<a><b>text with no tag after", "a{b}"},
        {"</x><a>1</a>", "a(1)"},
        {"<a></a></a></a>", "a"},
        {"<>", ""},
    };
    // The source text goes into the failure message, since the rows have no names.
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.tree) << c.text;
}

TEST(XmlParser, DecodesFiveEntitiesAndBlankReferencesOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"&quot;&apos;&gt;&lt;&amp;", "\"'><&"},
        {"&amp;lt;", "&lt;"},  // decoded once, not twice
        {"&amp;amp;", "&amp;"},
        {"&#65;&#x41;", "&#65;&#x41;"},
        {"&#32;a&#9;&#13;&#10;", " a\t\r\n"},  // blanks kept by the writers
        {"  &#x20;a&#X9;  ", " a\t"},
        {"&#0;&#33;&#32&#;&#x;&#00032;", "&#0;&#33;&#32&#;&#x;&#00032;"},
        {"&amp;#32;", "&#32;"},
        {"&nbsp;&amp", "&nbsp;&amp"},
        {"&&quot;", "&\""},
        {"  &lt;b&gt;  ", "<b>"},
    };
    for (const auto& c : cases) {
        TXmlParser p;
        // The same characters serve as attribute value and as element text, so both must trim and
        // decode alike. No row may hold a bare double quote, which would end the attribute. Blanks
        // written as they are get trimmed while blanks written as references survive, so trimming
        // comes before decoding: two spaces, &#x20;a&#X9; and two spaces give a space, a and a
        // tab.
        p.LoadText(std::string("<a v=\"") + c.in + "\">" + c.in + "</a>");
        EXPECT_EQ(p.Root->Text, c.out) << c.in;
        EXPECT_EQ(p.Root->GetAttribute("v"), c.out) << c.in;
    }
}

TEST(XmlParser, LeadingSpaceOrByteOrderMarkGivesEmptyTree) {
    // None of these begins with '<', and that alone leaves the root unnamed and childless, even
    // where a complete element follows.
    for (const char* text : {" <a><b/></a>", "\xEF\xBB\xBF<a><b/></a>", "", "text"}) {
        TXmlParser p;
        p.LoadText(text);
        EXPECT_EQ(Dump(p.Root.get()), "") << text;
    }
}

TEST(XmlParser, DeclarationBecomesHeader) {
    TXmlParser p;
    p.LoadText("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<root/>");
    EXPECT_EQ(Dump(p.Header.get()), "?xml[version=1.0,encoding=utf-8]");
    EXPECT_EQ(Dump(p.Root.get()), "root");
    // Header and root are two separate trees, so neither has a parent.
    EXPECT_EQ(p.Header->Parent, nullptr);
    EXPECT_EQ(p.Root->Parent, nullptr);
}

TEST(XmlParser, DeclarationInsideAnElementIsNotAChild) {
    TXmlParser p;
    p.LoadText("<a>x<?XML version=\"2\"?>y<b>1</b></a>");
    // The declaration still counts as a tag: the text x before it is replaced by y, the text
    // between it and the next tag. It lands in Header with its own spelling, ?XML.
    EXPECT_EQ(Dump(p.Root.get()), "a(y){b(1)}");
    EXPECT_EQ(Dump(p.Header.get()), "?XML[version=2]");
}

TEST(XmlParser, ParentsPointUp) {
    TXmlParser p;
    p.LoadText("<a><b><c/></b></a>");
    TXmlNode* b = p.Root->GetChildNode("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Parent, p.Root.get());
    EXPECT_EQ(b->GetChildNode("c")->Parent, b);
}

TEST(XmlParser, LookupsIgnoreAsciiCaseOnly) {
    TXmlParser p;
    p.LoadText("<passwordfile Version=\"3\"><entry>1</entry><Entry>2</Entry><\xC3\xA9>3</\xC3\xA9></passwordfile>");
    const TXmlNode* r = p.Root.get();
    // Two children match when case is ignored, and the first one in document order wins.
    EXPECT_EQ(r->GetChildValue("ENTRY"), "1");
    EXPECT_EQ(r->GetChildValue("missing"), "");
    // The two letters differ in their second byte, 89 against A9, and bytes outside ASCII are
    // compared as they are.
    EXPECT_EQ(r->GetChildNode("\xC3\x89"), nullptr);  // É does not match é
    EXPECT_NE(r->GetChildNode("\xC3\xA9"), nullptr);
    EXPECT_EQ(r->GetAttribute("version"), "3");
    EXPECT_TRUE(r->HasAttribute("VERSION"));
    // A name that is merely the beginning of another does not match.
    EXPECT_FALSE(r->HasAttribute("versio"));
    EXPECT_EQ(r->GetAttribute("missing"), "");
}

TEST(XmlParser, SetAttributeReplacesFirstMatchAndTakesNewSpelling) {
    TXmlNode n("n");
    // SetAttribute returns the node, which is what allows the chain.
    n.SetAttribute("name", "a")->SetAttribute("other", "b");
    n.SetAttribute("NAME", "c");
    ASSERT_EQ(n.Attributes.Count(), 2u);
    EXPECT_EQ(n.Attributes[0].Name, "NAME");
    EXPECT_EQ(n.Attributes[0].Value, "c");
    n.SetAttr("third", "d");
    EXPECT_EQ(n.GetAttribute("Third"), "d");
}

TEST(XmlParser, WritesCompactTextWithFixedDeclaration) {
    TXmlParser p;
    p.LoadText("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\n  <b>x</b>\n  <c/>\n</a>");
    // The encoding of the loaded header is not written back, the line breaks between tags are
    // gone, and the empty element comes out as a start and an end tag.
    EXPECT_EQ(p.GetText(), "<?xml version=\"1.0\"?>\r\n<a><b>x</b><c></c></a>");

    TXmlParser w;
    w.Root->NodeName = "r";
    // Outer spaces of values and texts are dropped on writing, and the five special characters
    // become entities. The ampersand of &#65; is plain data here, so it is escaped too and the
    // reference reads back as the same five characters.
    w.Root->SetAttribute("v", "  a&b<\"'>  ");
    w.Root->Text = " 5 < 6 & &#65; ";
    w.Root->AddChild("k")->Text = "";
    EXPECT_EQ(w.GetText(),
              "<?xml version=\"1.0\"?>\r\n<r v=\"a&amp;b&lt;&quot;&apos;&gt;\">5 &lt; 6 &amp; &amp;#65;<k></k></r>");
    // And it reads back to the same tree.
    TXmlParser back;
    back.LoadText(w.GetText());
    EXPECT_EQ(Dump(back.Root.get()), "r[v=a&b<\"'>](5 < 6 & &#65;){k}");
    // Writing the tree that was read back gives the same bytes, so repeated saves do not change
    // the text further.
    EXPECT_EQ(back.GetText(), w.GetText());
}

TEST(XmlParser, GetTextWithoutRootIsEmpty) {
    TXmlParser p;
    // Root is an owning pointer that callers can empty, so GetText has to cope with a null one.
    p.Root.reset();
    EXPECT_EQ(p.GetText(), "");
}

TEST(XmlParser, ClearEmptiesChildListsButLoadStartsAfresh) {
    TXmlParser p;
    p.LoadText("<?xml version=\"1.0\" encoding=\"x\"?><a k=\"v\">t<b>1</b></a>");
    p.Clear();
    // Clear drops the child b, while the name, the attribute and the text of the root stay.
    EXPECT_EQ(Dump(p.Root.get()), "a[k=v](t)");
    // A document without an element must not report the previous one's root.
    p.LoadText("no xml here");
    EXPECT_EQ(Dump(p.Root.get()), "");
    // The encoding of the earlier header is gone as well; a load without a declaration ends with
    // the default header.
    EXPECT_EQ(Dump(p.Header.get()), "?xml[version=1.0]");
}

TEST(XmlParser, LoadFromStreamHonoursSize) {
    // 3 bytes of start tag, 993 of text and 4 of end tag make 1000.
    std::string doc = "<a>" + std::string(993, 'x') + "</a>";
    ASSERT_EQ(doc.size(), 1000u);
    const struct {
        int64_t size;
        size_t textLength;
    } cases[] = {{100, 1000}, {0, 1000}, {5000, 1000}, {-1, 1000}};
    // Of the four sizes only 100 limits the read. Zero, a negative size and one beyond the end all
    // read to the end, leaving 1000 bytes in FText and the stream at position 1000.
    for (const auto& c : cases) {
        TMemoryStream s(doc);
        TXmlParser p;
        p.LoadFromStream(s, c.size);
        EXPECT_EQ(p.FText.size(), c.size == 100 ? 100u : c.textLength) << c.size;
        EXPECT_EQ(s.Position(), c.size == 100 ? 100 : 1000) << c.size;
    }
    // Reading starts at the current position.
    TMemoryStream s("junk<a>1</a>");
    // Position 4 is just past "junk"; if reading began at 0 the text would not start with '<' and
    // the tree would be empty.
    s.SetPosition(4);
    TXmlParser p;
    p.LoadFromStream(s);
    EXPECT_EQ(Dump(p.Root.get()), "a(1)");
}

TEST(XmlParser, InvalidUtf8IsReadAsWindows1252) {
    // Byte 80 is the euro sign in Windows-1252, which is E2 82 AC in UTF-8, and byte E9 is é,
    // which is C3 A9. Neither can stand in valid UTF-8 the way it does here, which is what
    // triggers the conversion.
    TMemoryStream s(std::string("<a v=\"\x80\">caf\xE9</a>"));
    TXmlParser p;
    p.LoadFromStream(s);
    EXPECT_EQ(p.Root->Text, "caf\xC3\xA9");
    EXPECT_EQ(p.Root->GetAttribute("v"), "\xE2\x82\xAC");
    // Valid UTF-8 stays as it is.
    TMemoryStream u(std::string("<a>caf\xC3\xA9</a>"));
    p.LoadFromStream(u);
    EXPECT_EQ(p.Root->Text, "caf\xC3\xA9");
}

TEST(XmlParser, FilesAndSecureClear) {
    const TempFolder dir;
    TXmlParser p;
    EXPECT_THROW(p.LoadFromFile(dir / "no-such-file.xml"), EFOpenError);
    p.LoadText("<a>  kept as loaded  </a>");
    p.SaveToFile(dir / "xmlparser-save.xml");
    // The saved file has the blanks around the text and no declaration, so SaveToFile writes the
    // loaded text and not what GetText would build from the tree.
    EXPECT_EQ(ReadFileBytes(dir / "xmlparser-save.xml"), "<a>  kept as loaded  </a>");
    TXmlParser q;
    q.LoadFromFile(dir / "xmlparser-save.xml");
    EXPECT_EQ(q.Root->Text, "kept as loaded");
    q.SecureClear();
    EXPECT_TRUE(q.FText.empty());
    EXPECT_EQ(q.Root->Text, "kept as loaded");  // the tree stays
}

TEST(XmlParser, LongTextsStayInTheLoadedText) {
    // 40 bytes, above the limit of 32 set below.
    const std::string big(40, 'b');
    const struct {
        std::string text;
        const char* tree;      // after the load, long texts missing
        std::string longOfA;   // what LongText gives for the root
    } cases[] = {
        {"<a> " + big + " </a>", "a", big},
        {"<a>" + big + "&amp;</a>", nullptr, ""},            // an entity: decoded into the node
        {"<a>" + big + "<b/>short</a>", "a(short){b}", ""},  // a later text of a replaces the long one
        {"<a>" + big + "<b>" + big + "</b></a>", "a{b}", big},
        {"<a>" + std::string(31, 'c') + "</a>", nullptr, ""},  // shorter than the limit
    };
    for (const auto& c : cases) {
        TXmlParser p;
        // The limit has to be set before the load, as the parser decides while reading which texts
        // stay out of the nodes.
        p.LongTextMin = 32;
        p.LoadText(c.text);
        // Parse uses a parser of its own with the default limit, which gives the tree to compare
        // with. A null tree in the table means that the limit makes no difference for that row.
        const std::string plain = Parse(c.text);
        EXPECT_EQ(Dump(p.Root.get()), c.tree ? c.tree : plain) << c.text;
        const std::string_view view = p.LongText(p.Root.get());
        EXPECT_EQ(view, c.longOfA) << c.text;
        if (!view.empty()) {
            // The view must point into FText and not into a copy, so it is good only while that
            // text is left alone.
            EXPECT_TRUE(view.data() >= p.FText.data() && view.data() < p.FText.data() + p.FText.size());
        }
        // Handed to the nodes, the tree is the one a plain load builds.
        p.CopyLongTexts();
        EXPECT_EQ(Dump(p.Root.get()), plain) << c.text;
        // Once the node has the text itself, LongText gives nothing for it.
        EXPECT_TRUE(p.LongText(p.Root.get()).empty());
    }
    // One node keeps its view; a reload or SecureClear forgets the views.
    TXmlParser p;
    p.LongTextMin = 32;
    p.LoadText("<a><b>" + big + "</b><c>" + big + "</c></a>");
    TXmlNode* b = p.Root->GetChildNode("b");
    // The node passed is the exception: c receives its text, while b stays empty and keeps its
    // view.
    p.CopyLongTexts(b);
    EXPECT_EQ(Dump(p.Root.get()), "a{b c(" + big + ")}");
    EXPECT_EQ(p.LongText(b), big);
    p.SecureClear();
    // The views point into the text that SecureClear empties, so they have to go with it.
    EXPECT_TRUE(p.LongText(b).empty());
}

TEST(XmlParser, NodeListEditing) {
    TXmlNode root("r");
    root.AddChild("a");
    // AddChild returns the new child, not the parent, so each further call in the chain goes one
    // level deeper.
    root.AddChild(std::make_unique<TXmlNode>("b"))->AddChild("deep")->AddChild("deeper");
    root.AddChild("c");
    EXPECT_EQ(Dump(&root), "r{a b{deep{deeper}} c}");
    EXPECT_EQ(root.ChildNodes[1]->Parent, &root);
    // Extract hands ownership to the caller and clears the parent link, leaving a and c in the
    // list.
    std::unique_ptr<TXmlNode> b = root.ChildNodes.Extract(1);
    EXPECT_EQ(b->Parent, nullptr);
    // Replaces a, so the list is now b and c, and deleting index 1 below removes c.
    root.ChildNodes.SetItem(0, std::move(b));
    EXPECT_EQ(root.ChildNodes[0]->Parent, &root);
    root.ChildNodes.Delete(1);
    EXPECT_EQ(Dump(&root), "r{b{deep{deeper}}}");
    EXPECT_THROW(root.ChildNodes.Delete(5), std::out_of_range);
    root.ChildNodes.Clear();
    EXPECT_FALSE(root.HasChildNodes());
}

TEST(XmlString, InlineHeapAndConversions) {
    for (size_t n : {0u, 1u, 14u, 15u, 16u, 100u}) {
        const std::string s(n, 'q');
        TXmlString x(s);
        EXPECT_EQ(x.size(), n);
        EXPECT_EQ(std::string(x), s);
        EXPECT_EQ(x.c_str()[n], '\0');
        TXmlString y = x;
        TXmlString z = std::move(x);
        EXPECT_EQ(y, z);
        // Reading x after the move is intended: a moved-from string must be empty, whatever its
        // length was.
        EXPECT_TRUE(x.empty());
        // The source view lies inside z itself, so the assignment must not release or overwrite
        // those characters before it has taken them. With 15 characters, 7 are skipped and 8
        // remain.
        z = std::string_view(z).substr(n / 2);  // assignment from its own characters
        EXPECT_EQ(z.size(), n - n / 2);
        // Fill overwrites the characters and keeps the length; y is a copy, so z is not touched.
        y.Fill(' ');
        EXPECT_EQ(y.str(), std::string(n, ' '));
    }
    // The explicit length matters, because a plain char pointer would end at the NUL and give a
    // size of 1.
    TXmlString nul(std::string_view("a\0b", 3));
    EXPECT_EQ(nul.size(), 3u);
}

// Hostile input must neither crash nor hang, and deep trees must not
// exhaust the stack when they are written or freed.
TEST(XmlParserHostile, MillionNestedElements) {
    const size_t depth = 1000000;
    std::string doc;
    // Each level takes 3 bytes for its start tag and 4 for its end tag.
    doc.reserve(depth * 7);
    for (size_t i = 0; i < depth; ++i) doc += "<a>";
    doc += "x";
    for (size_t i = 0; i < depth; ++i) doc += "</a>";
    auto p = std::make_unique<TXmlParser>();
    p->LoadText(doc);
    const TXmlNode* n = p->Root.get();
    // Starts at 1 for the root, so the count equals the number of start tags.
    size_t levels = 1;
    while (n->HasChildNodes()) {
        n = n->ChildNodes[0];
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(n->Text, "x");
    const std::string text = p->GetText();
    // The fixed declaration has 21 characters and its line break 2, and the elements are written
    // just as they were read.
    EXPECT_EQ(text.size(), 23 + doc.size());
    // Unclosed deep nesting is closed by the reader.
    p->LoadText(doc.substr(0, depth * 3));
    EXPECT_TRUE(p->Root->HasChildNodes());
    p.reset();
    // A node freed on its own behaves the same.
    auto top = std::make_unique<TXmlNode>("t");
    TXmlNode* cur = top.get();
    // cur moves to the new child each time, which builds a single chain and not a million
    // siblings.
    for (size_t i = 0; i < depth; ++i) cur = cur->AddChild("c");
    top.reset();
}

TEST(XmlParserHostile, HugeAttributeListsNulBytesAndUnterminatedRuns) {
    std::string many = "<a";
    for (int i = 0; i < 200000; ++i) many += " k" + std::to_string(i) + "=\"v\"";
    many += "/>";
    TXmlParser p;
    p.LoadText(many);
    EXPECT_EQ(p.Root->Attributes.Count(), 200000u);
    // The last of the attributes, asked for in the other case, so the search has to run through
    // the whole list.
    EXPECT_EQ(p.Root->GetAttribute("K199999"), "v");

    // Many spaces and "=" without quotes.
    p.LoadText("<a" + std::string(100000, ' ') + std::string(100000, '=') + ">t</a>");
    EXPECT_EQ(p.Root->Text, "t");

    // The length is given because the literal contains NUL bytes; a string built from the pointer
    // alone would stop after "<a".
    const std::string nul("<a\0b x=\"\0\">\0y\0</a>", 18);
    p.LoadText(nul);
    EXPECT_EQ(p.Root->NodeName, std::string_view("a\0b", 3));
    EXPECT_EQ(p.Root->Text, std::string_view("y", 1));  // NUL bytes trim like spaces

    // There is no expectation on these trees: loading and writing them merely has to come back.
    for (const std::string& bad :
         {std::string("<a x=\"") + std::string(100000, '>'), std::string(100000, '<'),
          std::string("<a>") + std::string(100000, '&') + "</a>", std::string("<a><") + "\""}) {
        TXmlParser q;
        q.LoadText(bad);
        (void)q.GetText();
    }
}

// A text cut before its document element closes is read as far as it goes,
// and says so; anything after the closed element changes nothing.
TEST(XmlParser, TellsWhetherTheRootElementClosed) {
    const struct {
        const char* text;
        bool closed;
    } cases[] = {
        {"<a><b>x</b></a>", true},
        {"<?xml version=\"1.0\"?><a/>", true},
        {"<a></a><b>", true},
        {"<a><b>x</b>", false},
        {"<a><b>x</b></a", false},
        {"<a><b/", false},
        {"<?xml version=\"1.0\"?>", false},
        {"", false},
    };
    // A declaration alone does not count as a closed root, nor does an end tag that lacks its
    // final '>'.
    for (const auto& c : cases) {
        TXmlParser p;
        p.LoadText(c.text);
        EXPECT_EQ(p.RootClosed(), c.closed) << c.text;
    }
    TXmlParser p;
    p.LoadText("<a><b/>");
    // The child read before the text broke off is kept, although the root never closed.
    EXPECT_EQ(p.Root->ChildNodes.size(), 1u);
    p.LoadText("<a/>");
    // The same parser held an unclosed root a moment ago, so the answer has to be worked out
    // afresh by each load.
    EXPECT_TRUE(p.RootClosed());
}
