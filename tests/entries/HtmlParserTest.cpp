/*
 * Checks the HTML parser from source text to node tree and back to text, along with the tag and
 * entity helpers and the plain node hierarchy. Tables of short snippets are parsed and compared
 * with a compact dump of the tree; further tests follow positions and events, edits of the kept
 * page text, searches and rendering. Several tests reuse one parser or list, so their later
 * expectations depend on the earlier steps.
 */
#include "entries/core/HtmlParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entries/core/HtmlMisc.h"

namespace {

using namespace nv;

// The tree in a compact form: tags as name(children), texts in quotes,
// comments <!text>, declarations name[text], CDATA as CDATA[text].
std::string Dump(const TTagNode& node) {
    // The node passed in is not written itself, only what lies below it, so a page without nodes
    // gives an empty string. Recursion follows the tree's depth, which suits the short snippets
    // here but not the very deep trees built further down.
    std::string out;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const TTagNode& c = *node.Children(i);
        if (i) out += ' ';
        switch (c.NodeType) {
            case ntTag: out += c.Caption; break;
            case ntPCData: out += "'" + c.Text + "'"; break;
            case ntComment: out += "<!" + c.Text + ">"; break;
            case ntDeclaration: out += c.Caption + "[" + c.Text + "]"; break;
            case ntCData: out += "CDATA[" + c.Text + "]"; break;
            default: out += "#"; break;
        }
        if (c.ChildCount()) out += "(" + Dump(c) + ")";
    }
    return out;
}

std::string Lines(const TStringList& list) {
    std::string out;
    // The bar follows each entry, so an empty list gives an empty string while a list holding one
    // empty entry gives a single bar.
    for (const std::string& s : list) out += s + "|";
    return out;
}

// A text becomes a node only when a later tag is reached, so trailing text is dropped. Script and
// style bodies leave no nodes, which keeps the quoted end tag in the script case from closing
// anything. A slash in a start tag does not close div or script: both take the following link as a
// child.
TEST(HtmlParser, BuildsTheTreeOfEachShape) {
    const struct {
        const char* Html;
        const char* Tree;
    } cases[] = {
        {"<link rel=icon href=a.ico>", "link"},
        {"<p>one<p>two", "p('one') p"},  // the text after the last tag is no node
        {"<p>one<p>two</p>", "p('one') p('two')"},
        {"<p>x<div>y</div>", "p('x') div('y')"},
        {"<ul><li>a<li>b</ul>", "ul(li('a') li('b'))"},
        {"<br><link>text<b>", "br link 'text' b"},
        {"<div/><a>x</a></div>", "div(a('x'))"},
        {"<script>if (a<b) s='</div>';</script><a>", "script a"},
        {"<style>p > a { }</style><i>", "style i"},
        {"<script/><a>", "script(a)"},
        {"<!-- a > b -->", "<!a > b>"},
        {"<!DOCTYPE html><html>", "!DOCTYPE[html] html"},
        {"<![CDATA[ x ]]>", "CDATA[ x]"},
        {"<?xml version=1.0?>", "!xml[version=1.0?]"},
        {"<!>", "#"},
        {"</b>", ""},
        {"<a><b><i>x</a>y<c>", "a(b(i('x'))) 'y' c"},  // closes everything opened after a
        // Only a start tag of the same name or a block after "p" ends an element.
        {"<table><tr><td>1<td>2<tr><td>3</table>", "table(tr(td('1') td('2' tr(td('3')))))"},
        {"a > b<i>", "'a > b' i"},
    };
    for (const auto& c : cases) {
        // A fresh parser for each case keeps one snippet's state out of the next.
        THTMLParser parser;
        parser.Parse(c.Html);
        EXPECT_EQ(Dump(parser.Tree()), c.Tree) << c.Html;
    }
}

TEST(HtmlParser, PositionsAndEvents) {
    THTMLParser parser;
    std::vector<std::string> events, warnings;
    std::vector<std::pair<int, int>> errorsAt;
    parser.OnHTMLTag = [&](THTMLParser*, TTagNode* n) { events.push_back(n->Caption); };
    parser.OnSyntaxWarning = [&](THTMLParser*, const std::string& t) { warnings.push_back(t); };
    parser.OnError = [&](THTMLParser*, TErrorType, const std::string&, int32_t line, int32_t col) {
        errorsAt.emplace_back(line, col);
    };
    parser.Parse("<ul><li>a<li>b</ul><br></b>");
    // The list is reported before ul although ul was opened first, so the event comes when an
    // element ends. Two li elements are opened but only one is reported. The unmatched end tag
    // gives a warning and no event.
    EXPECT_EQ(events, (std::vector<std::string>{"li", "ul", "br"}));
    ASSERT_EQ(warnings.size(), 1u);
    // The column is that of the closing bracket: the whole snippet is 27 characters long and the
    // stray end tag is its last.
    EXPECT_EQ(warnings[0], "End tag found without matching start tag: b [Row:1,Col:27]");

    // The handlers stay attached between parses and keep appending, so the lists are emptied
    // before the next one.
    warnings.clear();
    errorsAt.clear();
    parser.Parse("<a\n<b>");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Unexpected \"<\" encountered [Row:2,Col:1]");
    EXPECT_EQ(errorsAt, (std::vector<std::pair<int, int>>{{2, 1}}));

    const std::string html = "<html><head><title>A &amp; B</title></head><body>\xC3\xA9<br></body>";
    parser.Parse(html);
    TTagNodeList found;
    parser.Tree().GetTags("TITLE", &found);
    ASSERT_EQ(found.Count(), 1);
    const TTagNode& title = *found.Items(0);
    // Offsets count from zero: the html and head start tags take 6 characters each, so title
    // begins at 12.
    EXPECT_EQ(title.TagPos, 12);
    // One more than the element's own 24 characters (7 for the start tag, 9 of text, 8 for the end
    // tag), which is why the substring below subtracts 1.
    EXPECT_EQ(title.TagLength, 25);
    EXPECT_EQ(html.substr(static_cast<size_t>(title.TagPos), static_cast<size_t>(title.TagLength - 1)),
              "<title>A &amp; B</title>");
    EXPECT_EQ(title.TagEndPos, 20);
    EXPECT_EQ(title.Pedigree(), "/html/head/title");
    // The list is filled afresh by each search; otherwise the title found before would make the
    // count 2.
    parser.Tree().GetTags("br", &found);
    ASSERT_EQ(found.Count(), 1);
    // The closing bracket of br is byte 55 of the page; counting the accented letter once gives
    // 54.
    EXPECT_EQ(found.Items(0)->Col, 54);  // the two-byte character is one column
    EXPECT_TRUE(found.Items(0)->IsEmptyElement);
}

TEST(HtmlParser, TitleAndMetaEditTheKeptText) {
    THTMLParser parser;
    parser.HTML = "<html><head><title>Old &lt;1&gt;</title><meta name=Author content='A &amp; B'></head></html>";
    EXPECT_EQ(parser.Title(), "Old <1>");
    EXPECT_EQ(parser.GetMeta("author"), "A & B");
    // Titles are passed and returned as plain text; escaping happens on the way into the page and
    // decoding on the way out.
    parser.SetTitle("New & <2>");
    EXPECT_EQ(parser.HTML,
              "<html><head><title>New &amp; &lt;2&gt;</title><meta name=Author content='A &amp; B'></head></html>");
    // The existing tag is found regardless of letter case and rewritten as a whole, so the new
    // spelling of the name replaces the old one.
    parser.SetMeta("AUTHOR", "Z", false);
    EXPECT_EQ(parser.HTML, "<html><head><title>New &amp; &lt;2&gt;</title><meta name=\"AUTHOR\" content=\"Z\" /></head></html>");
    // The last argument selects http-equiv instead of name. With no such tag present, a new one is
    // inserted on its own line right after the title.
    parser.SetMeta("refresh", "5", true);
    EXPECT_EQ(parser.HTML, "<html><head><title>New &amp; &lt;2&gt;</title>\n<meta http-equiv=\"refresh\" content=\"5\" />"
                           "<meta name=\"AUTHOR\" content=\"Z\" /></head></html>");

    parser.HTML = "<head><link></head>";
    parser.SetTitle("T");
    EXPECT_EQ(parser.HTML, "<head>\n<title>T</title><link></head>");
    // Without a head there is no place for a title, so the page stays unchanged.
    parser.HTML = "<body></body>";
    parser.SetTitle("T");
    EXPECT_EQ(parser.HTML, "<body></body>");
    EXPECT_EQ(parser.Title(), "");
}

TEST(HtmlParser, SearchesAndWritesBack) {
    THTMLParser parser;
    parser.Parse("<ul><li class=a>one <b>two</b><li CLASS=b>three<li>four</ul><!-- c --><!DOCTYPE x>");
    TTagNodeList items;
    parser.Tree().GetTags("LI", &items);
    ASSERT_EQ(items.Count(), 3);
    // Positions count from zero, so the second item is 1, and index 3 below lies past the three
    // found.
    EXPECT_EQ(items.Occurence(items.Items(1)), 1);
    EXPECT_EQ(items.FindTagByIndex("li", 2), items.Items(2));
    EXPECT_EQ(items.FindTagByIndex("li", 3), nullptr);
    EXPECT_EQ(items.Items(5), nullptr);
    items.Delete(7);  // ignored
    parser.Tree().GetTagsByParam("li", &items, "class", "B");
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0)->GetPCData(), "three");
    // An asterisk stands for any tag and any value, but the parameter must be present: the third
    // li has no class and is left out.
    parser.Tree().SIGetTagsByParam("*", &items, "class", "*");
    EXPECT_EQ(items.Count(), 2);
    parser.Tree().GetTagsByType("", &items, NodeTypeSet(ntComment) | NodeTypeSet(ntDeclaration));
    EXPECT_EQ(items.Count(), 2);
    parser.Tree().GetTags("", nullptr);  // no list: nothing

    const TTagNode& ul = *parser.Tree().Children(0);
    // The first form joins the texts as they are, the second separates the pieces with a space and
    // leaves one at the end, and the third has no space at the end.
    EXPECT_EQ(ul.GetPCData(), "one twothreefour");
    EXPECT_EQ(ul.GetPCData2(), "one two three four ");
    EXPECT_EQ(ul.InnerText(), "one two three four");
    // Rendering adds the end tags the source omitted and puts quotes round values, but keeps the
    // spelling of parameter names.
    EXPECT_EQ(parser.Tree().Render(),
              "<ul><li class=\"a\">one <b>two</b></li><li CLASS=\"b\">three</li><li>four</li></ul>"
              "<!-- c--><!DOCTYPE x>");
    parser.Parse("<p>a<br></p>");
    EXPECT_EQ(parser.Tree().Children(0)->OuterHTML(), "<p>a<br /></p>");
}

TEST(HtmlParser, HostilePagesNeitherOverflowNorStopIt) {
    THTMLParser parser;
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<div>";
    parser.Parse(deep);
    int depth = 0;
    // Following the last child reaches the bottom, because the extra leaves under the deepest
    // element have no children of their own.
    for (const TTagNode* n = &parser.Tree(); n->ChildCount(); n = n->Children(n->ChildCount() - 1)) ++depth;
    EXPECT_EQ(depth, THTMLParser::kMaxOpenElements + 1);  // the deepest takes the rest as leaves
    EXPECT_FALSE(parser.Tree().Render().empty());

    // A hand-built chain deeper than any parse, destroyed without recursion.
    auto* root = new TTagNode;
    THierarchyNode* n = root;
    for (int i = 0; i < 300000; ++i) n = n->CreateChild("x", nullptr);
    int visited = 0;
    root->OnEach = [&](THierarchyNode*, THierarchyNode*) { ++visited; };
    root->ForEach();
    // The root is visited too, hence 300000 created nodes plus one.
    EXPECT_EQ(visited, 300001);
    delete root;

    // A parse started from an event handler changes nothing.
    int tags = 0;
    parser.OnHTMLTag = [&](THTMLParser* p, TTagNode*) {
        ++tags;
        p->Parse("<x>");
    };
    parser.Parse("<br><br>");
    EXPECT_EQ(tags, 2);
    EXPECT_EQ(Dump(parser.Tree()), "br br");
    EXPECT_FALSE(parser.Parsing());
}

TEST(HierarchyNode, MovesAndSorts) {
    THierarchyNode root;
    THierarchyNode* b = root.CreateChild("b", nullptr);
    THierarchyNode* a = root.CreateChild("A", nullptr);
    THierarchyNode* c = root.CreateChild("c", nullptr);
    // Names are compared without regard to case, so "a" finds "A" at index 1.
    EXPECT_EQ(root.Find("a"), 1);
    c->SetIndex(0);
    EXPECT_EQ(root.GetChild(0), c);
    root.SortChildren();
    EXPECT_EQ(root.GetChild(0), a);
    EXPECT_EQ(root.GetChild(1), b);
    // This only detaches the node and does not destroy it, so b can be added under c afterwards.
    root.DeleteChild(b);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(b->GetParent(), nullptr);
    c->AddChild(b);
    // The root is level 0, c is 1 and b below it is 2.
    EXPECT_EQ(b->Level(), 2);
    b->SetParent(b);  // itself: nothing
    EXPECT_EQ(b->GetParent(), c);
    delete c;  // leaves root and takes b with it
    EXPECT_EQ(root.ChildCount(), 1);
}

// Spaces round an equals sign split a parameter in two, and a closing quote does not end one:
// b="1"c="2" stays a single entry. Enclosing angle brackets are dropped.
TEST(HtmlMisc, TagText) {
    const struct {
        const char* Text;
        const char* Name;
        const char* Params;
    } cases[] = {
        {"a href = x", "a", "href|=x|"},
        {"a b=\"1\"c=\"2\"", "a", "b=1c=2|"},
        {"link rel=\"shortcut icon\" href=/i.ico", "link", "rel=shortcut icon|href=/i.ico|"},
        {"<img alt='it\"s' src=x>", "img", "alt=it\"s|src=x|"},
        {"input\r\n disabled", "input", "disabled|"},
    };
    for (const auto& c : cases) {
        std::string name;
        TStringList params;
        SplitTagText(c.Text, name, params);
        EXPECT_EQ(name, c.Name) << c.Text;
        EXPECT_EQ(Lines(params), c.Params) << c.Text;
    }
    TStringList params;
    params.Add("alt=say \"hi\"");
    params.Add("checked");
    params.Add("href=a=b");
    // A value containing double quotes is put in single ones, an entry without an equals sign is
    // written bare, and only the first equals sign separates name from value.
    EXPECT_EQ(BuildTagText("img", params), "<img alt='say \"hi\"' checked href=\"a=b\">");
}

// A missing semicolon is tolerated for known names, and a non-breaking space becomes an ordinary
// one. Code 0 and codes above 0x10FFFF are not converted but lose their ampersand and semicolon.
// Number 8364 is 0x20AC, which is E2 82 AC in UTF-8.
TEST(HtmlMisc, Entities) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"&lt;b&gt;", "<b>"},
        {"&#65;&#x41;&#X41;&#0x41;", "AAAA"},
        {"&foo;", "&foo"},
        {"a &amp b", "a & b"},
        {"&nbsp;&COPY;&times;", " \xC2\xA9\xC3\x97"},
        {"&#0;&#-3;&#x110000;", "#0&#-3;#x110000"},
        {"&#8364;", "\xE2\x82\xAC"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"&amp&lt", "&<"},
        {"a&b.c", "a&b.c"},
        {"x&", "x&"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeHTMLEntities(c.In), c.Out) << c.In;
    EXPECT_EQ(EncodeHTMLEntities("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");
    EXPECT_EQ(DecodeHTMLEntity(""), "");
}

}  // namespace
