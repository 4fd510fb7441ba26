/*
 * Parses HTML into a tree of nodes, searches that tree, writes it back as text, and reads or edits
 * the title and meta tags of a document. The parser is a state machine over single bytes; a stack
 * of open elements decides which node receives the next child. Element nodes remember where they
 * stood in the source, and the title and meta methods use those positions to splice new text into
 * HTML. Positions fit only the text last parsed, so these methods parse HTML again before they
 * look anything up. Lists hold plain pointers to nodes that the tree owns.
 */
#include "entries/core/HtmlParser.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/StrUtils.h"
#include "entries/core/HtmlMisc.h"

namespace nv {

namespace {

constexpr std::array<std::string_view, 24> kBlockTags = {
    "p",   "h1",       "h2",       "h3",         "h4",   "h5",      "h6", "ul",    "ol",       "dir",     "menu",
    "pre", "dl",       "div",      "center",     "noscript", "noframes", "blockquote", "form", "isindex", "hr",
    "table", "fieldset", "address"};
constexpr std::array<std::string_view, 14> kOptionalEndTags = {
    "p", "dt", "dd", "li", "option", "thead", "tfoot", "colgroup", "tr", "th", "td", "body", "html", "head"};
constexpr std::array<std::string_view, 13> kEmptyTags = {
    "basefont", "br", "area", "link", "img", "param", "hr", "input", "col", "frame", "isindex", "base", "meta"};

// The sets hold lower-case names and the comparison is exact, so callers pass a lowered name.
template <size_t N>
bool InSet(const std::array<std::string_view, N>& set, std::string_view name) {
    return std::find(set.begin(), set.end(), name) != set.end();
}

bool IsWhitespace(int c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// An empty tag or "*" lets every node pass, text and comment nodes included.
bool CaptionPasses(const TTagNode& node, std::string_view tag) {
    return tag.empty() || tag == "*" || SameText(node.Caption, tag);
}

// Walks the nodes of a subtree in document order, parents first.
template <class Visit>
void WalkBelow(const TTagNode& root, bool includeRoot, Visit visit) {
    // A stack of nodes still to visit replaces recursion. Children are pushed last to first, so
    // the first child is popped next and its whole subtree comes before its sibling.
    std::vector<const TTagNode*> pending;
    if (includeRoot) {
        pending.push_back(&root);
    } else {
        for (int i = root.ChildCount() - 1; i >= 0; --i) pending.push_back(root.Children(i));
    }
    while (!pending.empty()) {
        const TTagNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        for (int i = node->ChildCount() - 1; i >= 0; --i) pending.push_back(node->Children(i));
    }
}

// Writes the node (or only its children) back as text.
std::string WriteBack(const TTagNode& root, bool withRoot) {
    std::string out;
    auto open = [&out](const TTagNode& n) {
        switch (n.NodeType) {
            case ntTag: out += BuildTagText(n.Caption, n.Params); break;
            case ntComment: out += "<!-- " + n.Text + "-->"; break;
            case ntDeclaration: out += "<" + n.Caption + " " + n.Text + ">"; break;
            case ntCData: out += "<![CDATA[" + n.Text + "]]>"; break;
            default: out += n.Text;
        }
    };
    auto close = [&out](const TTagNode& n) {
        if (n.NodeType != ntTag) return;
        // An empty element gets no end tag; the ">" that open just wrote is replaced, so "<br>"
        // becomes "<br />".
        if (n.IsEmptyElement) {
            if (!out.empty() && out.back() == '>') {
                out.pop_back();
                out += " />";
            }
        } else {
            out += "</" + n.Caption + ">";
        }
    };
    // (node, next child to write)
    std::vector<std::pair<const TTagNode*, int>> stack;
    if (withRoot) {
        open(root);
    }
    stack.emplace_back(&root, 0);
    while (!stack.empty()) {
        // node and next refer into the stack's last entry. emplace_back may move the entries and
        // pop_back destroys this one, so next is advanced before the push and node is copied to
        // done before the pop.
        auto& [node, next] = stack.back();
        if (next < node->ChildCount()) {
            const TTagNode* child = node->Children(next++);
            open(*child);
            stack.emplace_back(child, 0);
            continue;
        }
        const TTagNode* done = node;
        stack.pop_back();
        if (done != &root || withRoot) close(*done);
    }
    return out;
}

// Index just past the element's last '>': the end tag's when it was closed,
// else its own.
int64_t ElementEnd(const TTagNode& node) {
    // Both fields run one ahead. For "<br>" at index 0 the parser stores TagPos 0, TagEndPos 5 and
    // TagLength 5; either way the result is 4, the index behind the ">".
    return node.TagLength > 0 ? int64_t{node.TagPos} + node.TagLength - 1 : int64_t{node.TagEndPos} - 1;
}

// Replaces the element's characters from its '<' through its last '>'.
void ReplaceElement(std::string& html, const TTagNode& node, const std::string& with) {
    // The positions must come from a parse of this very text. A range that does not fit leaves
    // html unchanged.
    const int64_t from = node.TagPos, to = ElementEnd(node);
    if (from < 0 || to < from || static_cast<size_t>(to) > html.size()) return;
    html.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), with);
}

}  // namespace

// --- TTagNode ---

std::string TTagNode::Pedigree() const {
    // The parents are collected from the node upwards and then written in reverse, so captions a,
    // b and c from the root down give "a/b/c".
    std::vector<const THierarchyNode*> chain;
    for (const THierarchyNode* n = this; n; n = n->GetParent()) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) out += '/';
        out += (*it)->Caption;
    }
    return out;
}

// Looks at the captions of direct children only. It hides the base class's Find, which compares
// Text, so a call through a THierarchyNode pointer searches something else.
int TTagNode::Find(std::string_view tag) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (SameText(Children(i)->Caption, tag)) return i;
    return -1;
}

// Shared by the GetTags family. The list is emptied first, so one list can serve several searches
// in a row, and the node itself is not part of the result. The walk is const, but the list hands
// out writable nodes, hence the cast.
template <class Pass>
void TTagNode::Collect(TTagNodeList* items, Pass pass) const {
    if (!items) return;
    items->Clear();
    WalkBelow(*this, false, [&](const TTagNode& n) {
        if (pass(n)) items->Add(const_cast<TTagNode*>(&n));
    });
}

void TTagNode::GetTags(std::string_view tag, TTagNodeList* items) const {
    Collect(items, [&](const TTagNode& n) { return CaptionPasses(n, tag); });
}

// types is a bit set. NodeType is a plain integer that anyone may set, so its range is checked
// before it is turned into a bit.
void TTagNode::GetTagsByType(std::string_view tag, TTagNodeList* items, TNodeTypes types) const {
    Collect(items, [&](const TTagNode& n) {
        return CaptionPasses(n, tag) && n.NodeType >= 0 && n.NodeType < 32 && (types & NodeTypeSet(n.NodeType));
    });
}

void TTagNode::GetTagsByParam(std::string_view tag, TTagNodeList* items, std::string_view paramName,
                              std::string_view paramValue) const {
    Collect(items, [&](const TTagNode& n) {
        return CaptionPasses(n, tag) && SameText(n.Params.Values(paramName), paramValue);
    });
}

// Differs from GetTagsByParam in one point: the value "*" accepts any parameter value that is not
// empty.
void TTagNode::SIGetTagsByParam(std::string_view tag, TTagNodeList* items, std::string_view paramName,
                                std::string_view paramValue) const {
    Collect(items, [&](const TTagNode& n) {
        if (!CaptionPasses(n, tag)) return false;
        const std::string value = n.Params.Values(paramName);
        return (paramValue == "*" && !value.empty()) || SameText(value, paramValue);
    });
}

// Joins the text nodes in document order with nothing between them and leaves entities undecoded:
// "<p>a<b>b</b></p>" gives "ab".
std::string TTagNode::GetPCData() const {
    std::string out;
    WalkBelow(*this, true, [&](const TTagNode& n) {
        if (n.NodeType == ntPCData) out += n.Text;
    });
    return out;
}

// Counts bytes, not characters; equals the size of GetPCData's result without building the string.
int64_t TTagNode::GetPCDataLength() const {
    int64_t length = 0;
    WalkBelow(*this, true, [&](const TTagNode& n) {
        if (n.NodeType == ntPCData) length += static_cast<int64_t>(n.Text.size());
    });
    return length;
}

// Each piece is trimmed and followed by one blank, and pieces of mere whitespace vanish, so "<p> a
// <b>b</b></p>" gives "a b " with a blank at the end.
std::string TTagNode::GetPCData2() const {
    std::string out;
    WalkBelow(*this, true, [&](const TTagNode& n) {
        if (n.NodeType != ntPCData) return;
        const std::string t = Trim(n.Text);
        if (!t.empty()) out += t + " ";
    });
    return out;
}

// Turns line breaks and other control characters into blanks one for one, so runs of blanks inside
// a piece are not shortened. The final Trim removes the blank GetPCData2 leaves at the end. Bytes
// of multi-byte UTF-8 characters lie outside the tested range and stay as they are.
std::string TTagNode::InnerText() const {
    std::string s = GetPCData2();
    for (char& c : s)
        if (c >= 0x01 && c <= 0x1F) c = ' ';
    return Trim(s);
}

std::string TTagNode::OuterHTML() const {
    return WriteBack(*this, true);
}

std::string TTagNode::Render() const {
    return WriteBack(*this, false);
}

// --- TTagNodeList ---

TTagNode* TTagNodeList::Items(int index) const {
    // Callers rely on the null: Items(0) of an empty search result serves as their "not found"
    // test.
    if (index < 0 || index >= Count()) return nullptr;
    return FItems[static_cast<size_t>(index)];
}

std::string TTagNodeList::Strings(int index) const {
    const TTagNode* n = Items(index);
    return n ? n->Caption : std::string();
}

void TTagNodeList::SetStrings(int index, const std::string& caption) {
    if (TTagNode* n = Items(index)) n->Caption = caption;
}

int TTagNodeList::Add(TTagNode* item) {
    FItems.push_back(item);
    return Count() - 1;
}

void TTagNodeList::Insert(int index, TTagNode* item) {
    // An index outside the list inserts at the nearer end.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
}

int TTagNodeList::IndexOf(const TTagNode* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TTagNodeList::Delete(int index) {
    if (index >= 0 && index < Count()) FItems.erase(FItems.begin() + index);
}

// std::sort is not stable, so nodes with equal captions may change places; Occurence and
// FindTagByIndex depend on that order.
void TTagNodeList::Sort() {
    std::sort(FItems.begin(), FItems.end(),
              [](const TTagNode* a, const TTagNode* b) { return CompareText(a->Caption, b->Caption) < 0; });
}

// Zero-based rank of the node among the entries with its caption. In a list p, b, p the count for
// the second p goes from -1 to 0, stays 0 at b and ends at 1. FindTagByIndex with the same caption
// and that number leads back to the node, provided it is in the list just once.
int TTagNodeList::Occurence(const TTagNode* node) const {
    if (FItems.empty()) return -1;
    int count = -1;
    for (const TTagNode* n : FItems) {
        if (SameText(n->Caption, node->Caption)) ++count;
        if (n == node) break;
    }
    return count;
}

int TTagNodeList::GetTagCount(std::string_view tag) const {
    return static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [&](const TTagNode* n) { return SameText(n->Caption, tag); }));
}

// index counts down only on entries with a matching caption, so 0 means the first of them. A
// negative index or one too large gives null.
TTagNode* TTagNodeList::FindTagByIndex(std::string_view tag, int index) const {
    for (TTagNode* n : FItems)
        if (SameText(n->Caption, tag) && index-- == 0) return n;
    return nullptr;
}

// --- TStack ---

std::string TStack::Pop() {
    if (FLines.empty()) return {};
    std::string tag = std::move(FLines.back().first);
    FLines.pop_back();
    return tag;
}

// Only the wanted name is lowered here, so names have to be pushed in lower case, as Parse does.
bool TStack::ContainsTag(std::string_view tag) const {
    const std::string lower = LowerCase(tag);
    return std::any_of(FLines.begin(), FLines.end(), [&](const auto& line) { return line.first == lower; });
}

// --- THTMLParser ---

THTMLParser::THTMLParser() = default;

// Destroys the nodes of the last parse; pointers kept from it, in lists or from FindMeta, are
// invalid afterwards.
void THTMLParser::Clear() {
    FTree.Clear();
}

// Both handlers are optional. The warning carries the position inside its text, while OnError gets
// the bare message with row and column as separate arguments.
void THTMLParser::Report(TErrorType type, const std::string& detail, int32_t row, int32_t col) {
    const std::string where = " [Row:" + std::to_string(row) + ",Col:" + std::to_string(col) + "]";
    std::string warning, error;
    switch (type) {
        case TErrorType::etULQ:
            error = "Unexpected \"<\" encountered";
            warning = error + where;
            break;
        case TErrorType::etEwoS:
            error = "End tag found without matching start tag: " + detail;
            warning = error + where;
            break;
        case TErrorType::etURQ:
            error = "Unexpected \">\" encountered";
            warning = error + where;
            break;
    }
    if (OnSyntaxWarning) OnSyntaxWarning(this, warning);
    if (OnError) OnError(this, type, error, row, col);
}

// Reads the text byte by byte. Each character either changes the state, extends the current token
// by raising count, or ends the token and turns it into a node. Handlers run in the middle of
// this, while the tree is still incomplete. The input is only viewed, not copied, so a handler
// must not change the string being parsed, which for the title and meta methods is HTML.
void THTMLParser::Parse(std::string_view input) {
    // A handler that calls Parse, directly or through Title or GetMeta, would otherwise clear the
    // tree being built. The scope object resets the flag even when a handler throws.
    if (FParsing) return;
    struct TParsingScope {
        bool& Flag;
        explicit TParsingScope(bool& f) : Flag(f) { Flag = true; }
        ~TParsingScope() { Flag = false; }
    } scope(FParsing);
    Clear();
    TStack stack;

    // Bytes beyond kMaxTextSize are not read. Node positions are stored as int32_t, so the limit
    // has to stay within that range.
    const std::string_view text = input.substr(0, std::min(input.size(), kMaxTextSize));
    const int64_t length = static_cast<int64_t>(text.size());
    // 0 is text, 1 a start tag, 3 an end tag, 4 a comment, 5 a declaration or "<?" instruction, 6
    // a "--" section inside a declaration, 7 a bracketed section inside one, and 8 the body of a
    // script or style element.
    int state = 0;
    int prev = -1;
    // Positions count from 1, so text[pos - 1] is the character at pos. The token is the count
    // characters from tokStart on.
    int64_t tokStart = 1, count = 0, lastLt = 0;
    int32_t row = 1, col = 1, startRow = 1, startCol = 1;

    // Gives -1 outside the text, so looking one character ahead needs no check at the end. The
    // cast keeps bytes above 0x7F from turning negative.
    auto at = [&](int64_t pos) -> int { return pos >= 1 && pos <= length ? static_cast<unsigned char>(text[pos - 1]) : -1; };
    // Compares the characters behind pos: pos counts from 1 and substr from 0, so the same number
    // already means the next character.
    auto nextIs = [&](int64_t pos, std::string_view s) {
        if (pos + static_cast<int64_t>(s.size()) > length) return false;
        return SameText(text.substr(static_cast<size_t>(pos), s.size()), s);
    };
    auto token = [&]() -> std::string {
        if (count <= 0 || tokStart < 1 || tokStart > length) return {};
        const int64_t n = std::min(count, length - tokStart + 1);
        return std::string(text.substr(static_cast<size_t>(tokStart - 1), static_cast<size_t>(n)));
    };
    auto startAfter = [&](int64_t pos) {
        tokStart = pos + 1;
        count = 0;
    };
    // Hands the node to the innermost open element, or to the root when none is open. A text node
    // is added when the "<" behind it is reached, so all its positions are those of that "<";
    // other nodes also record where their own "<" stood.
    auto add = [&](std::unique_ptr<TTagNode> owned, bool isText) {
        TTagNode* node = owned.release();
        node->Line = row;
        node->Col = col;
        node->LineStart = isText ? row : startRow;
        node->ColStart = isText ? col : startCol;
        TTagNode* parent = stack.LastNode();
        (parent ? parent : &FTree)->AddChild(node);
        return node;
    };

    for (int64_t pos = 1; pos <= length; ++pos) {
        const int c = at(pos);
        switch (c) {
            case '!':
                if (state == 1 && prev == '<') {
                    // The token starts behind the "!", so a comment's token still includes its
                    // leading "--", which the code at ">" expects.
                    state = nextIs(pos, "--") ? 4 : 5;
                    startAfter(pos);
                } else {
                    ++count;
                }
                break;
            case '-':
                if (state == 5) {
                    // Only a double dash with whitespace before it opens a section; the next
                    // double dash closes it again.
                    if (IsWhitespace(prev) && at(pos + 1) == '-') state = 6;
                } else if (state == 6) {
                    if (at(pos + 1) == '-') state = 5;
                }
                ++count;
                break;
            case '/':
                if (state == 1 && prev == '<') {
                    state = 3;
                    // The slash of "<br/>" is not counted. This works because it is the tag's last
                    // character: the token simply ends one earlier, as "br".
                    startAfter(pos);
                } else if (!(state == 1 && at(pos + 1) == '>')) {
                    ++count;
                }
                break;
            case '<':
                lastLt = pos;
                if (state == 1) {
                    Report(TErrorType::etULQ, {}, row, col);
                    ++count;  // the stray character stays in the tag's text
                } else if (state == 4 || state == 6 || state == 7) {
                    ++count;
                } else if (state == 8) {
                    // In a script or style body only these two end tags matter; any other "<" is
                    // passed over.
                    if (nextIs(pos, "/script") || nextIs(pos, "/style")) {
                        tokStart = pos + 2;
                        // The "/" comes next and raises count to 0, so the token begins exactly at
                        // the name behind it.
                        count = -1;
                        state = 3;
                    }
                } else {
                    // Text made only of whitespace becomes a node too; GetPCData2 filters it out
                    // later.
                    if (count >= 1) {
                        auto node = std::make_unique<TTagNode>();
                        node->NodeType = ntPCData;
                        node->Caption = "PCDATA";
                        node->Text = token();
                        add(std::move(node), true);
                    }
                    startAfter(pos);
                    state = 1;
                }
                startRow = row;
                startCol = col;
                break;
            case '>':
                if (state == 1) {
                    auto node = std::make_unique<TTagNode>();
                    node->NodeType = ntTag;
                    // TagPos counts from 0 and TagEndPos is one past the ">" counted from 1;
                    // ElementEnd reconciles the two.
                    node->TagPos = static_cast<int32_t>(lastLt - 1);
                    node->TagEndPos = static_cast<int32_t>(pos + 1);
                    node->InnerHTML = token();
                    SplitTagText(node->InnerHTML, node->Caption, node->Params);
                    startAfter(pos);
                    const std::string name = LowerCase(node->Caption);
                    const std::string top = stack.LastTag();
                    // Closes an element whose end tag may be omitted: in "<li>a<li>b" the second
                    // li ends the first and becomes its sibling, and in "<p>a<div>" the div ends
                    // the p. Only the innermost open element is considered, so an open "b" inside
                    // the li prevents this.
                    if (stack.Count() > 0 &&
                        ((name == top && InSet(kOptionalEndTags, name)) || (top == "p" && InSet(kBlockTags, name))))
                        stack.Pop();
                    TTagNode* added = add(std::move(node), false);
                    // Empty elements have no content and never reach the stack, so their length is
                    // set and OnHTMLTag called at once. For other elements the call comes when an
                    // end tag closes them.
                    if (InSet(kEmptyTags, name)) {
                        added->TagLength = static_cast<int32_t>(pos - added->TagPos + 1);
                        added->IsEmptyElement = true;
                        if (OnHTMLTag) OnHTMLTag(this, added);
                    } else if (stack.Count() < kMaxOpenElements) {
                        // Past the limit the element still enters the tree but cannot receive
                        // children; what follows is added beside it.
                        stack.Push(name, added);
                    }
                    // State 8 makes no text node, so GetPCData does not see a script's body. A "/"
                    // right before the ">" means there is no body to skip.
                    state = (name == "script" || name == "style") && prev != '/' ? 8 : 0;
                } else if (state == 3) {
                    if (TTagNode* top = stack.LastNode()) top->TagLength = static_cast<int32_t>(pos - top->TagPos + 1);
                    const std::string name = Trim(LowerCase(token()));
                    startAfter(pos);
                    if (stack.ContainsTag(name)) {
                        // Closes everything above the named element as well, innermost first: in
                        // "<div><p>x</div>" the handler gets p and then div. ContainsTag has made
                        // sure that the name will turn up.
                        for (;;) {
                            const bool last = stack.LastTag() == name || stack.Count() <= 1;
                            if (TTagNode* n = stack.LastNode(); n && OnHTMLTag) OnHTMLTag(this, n);
                            stack.Pop();
                            if (last) break;
                        }
                    } else {
                        Report(TErrorType::etEwoS, name, row, col);
                    }
                    state = 0;
                } else if (state == 4 || state == 6) {
                    const std::string t = TrimRight(token());
                    // A ">" ends the comment only when "--" stands before it, trailing whitespace
                    // aside; otherwise it is part of the comment, as in "<!-- a > b -->".
                    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "--") == 0) {
                        auto node = std::make_unique<TTagNode>();
                        node->NodeType = ntComment;
                        const std::string body = Trim(token());
                        if (body.rfind("--", 0) == 0) {
                            std::string rest = body.substr(2);
                            // For "<!-->" nothing is left after the leading "--", so the size is
                            // tested before the closing dashes are cut.
                            if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, "--") == 0)
                                rest.resize(rest.size() - 2);
                            node->Caption = "!";
                            node->Text = Trim(rest);
                        }
                        add(std::move(node), false);
                        startAfter(pos);
                        state = 0;
                    } else {
                        ++count;
                    }
                } else if (state == 5) {
                    auto node = std::make_unique<TTagNode>();
                    const std::string t = Trim(token());
                    if (t.empty()) {
                        node->NodeType = ntRoot;
                    } else if (t.rfind("[CDATA", 0) == 0) {
                        node->NodeType = ntCData;
                        node->Caption = "CDATA";
                        // Cuts the six characters "[CDATA" in front and "]]" at the end, then the
                        // remaining "[": "[CDATA[x]]" has 10 characters, substr(6, 2) gives "[x",
                        // and the text is "x".
                        std::string rest = t.size() >= 8 ? t.substr(6, t.size() - 8) : std::string();
                        rest = Trim(rest);
                        node->Text = rest.empty() ? rest : rest.substr(1);
                    } else {
                        node->NodeType = ntDeclaration;
                        const size_t blank = t.find(' ');
                        // "DOCTYPE html" is split at the first blank into the caption "!DOCTYPE"
                        // and the text "html"; WriteBack joins them with a blank again.
                        node->Caption = "!" + t.substr(0, blank);
                        node->Text = blank == std::string::npos ? std::string() : t.substr(blank + 1);
                    }
                    add(std::move(node), false);
                    startAfter(pos);
                    state = 0;
                } else if (state == 7) {
                    ++count;
                } else if (state == 0) {
                    Report(TErrorType::etURQ, {}, row, col);
                    ++count;  // the stray character stays in the text
                }
                break;
            case '?':
                if (state == 1 && prev == '<') {
                    state = 5;
                    startAfter(pos);
                } else {
                    ++count;
                }
                break;
            case '[':
                // Inside the brackets "<" and ">" are plain characters, which lets a declaration
                // contain others and CDATA contain markup.
                if (state == 5) state = 7;
                ++count;
                break;
            case ']':
                // Only a "]" directly before ">" leaves the section, so the ">" that follows ends
                // the whole declaration.
                if (state == 7 && at(pos + 1) == '>') state = 5;
                ++count;
                break;
            default:
                ++count;
        }
        prev = c;
        // Runs after the switch, so a node made at this character gets the character's own
        // position, and a line feed still counts to the row it ends.
        if (c == '\n') {
            ++row;
            col = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++col;  // UTF-8 continuation bytes belong to the character before
        }
    }
}

std::string THTMLParser::Title() {
    Parse(HTML);
    TTagNodeList titles;
    FTree.GetTags("TITLE", &titles);
    if (titles.Count() == 0) return {};
    return DecodeHTMLEntities(titles.Items(0)->GetPCData());
}

// An existing title is replaced together with its tags; without one, the new title goes right
// behind the head's start tag. A text with neither stays unchanged. The tree is not rebuilt
// afterwards and still describes the old text.
void THTMLParser::SetTitle(const std::string& value) {
    Parse(HTML);
    const std::string tag = "<title>" + EncodeHTMLEntities(value) + "</title>";
    TTagNodeList found;
    FTree.GetTags("TITLE", &found);
    if (TTagNode* title = found.Items(0)) {
        ReplaceElement(HTML, *title, tag);
        return;
    }
    FTree.GetTags("HEAD", &found);
    if (TTagNode* head = found.Items(0); head && head->TagEndPos > 0) {
        // For "<head>" at index 0 TagEndPos is 7, so the insertion point is 6, just behind the
        // ">".
        const auto at = static_cast<size_t>(head->TagEndPos - 1);
        if (at <= HTML.size()) HTML.insert(at, "\n" + tag);
    }
}

// Parses HTML as a side effect, and SetMeta relies on that. The result points into the tree and
// lasts until the next parse.
TTagNode* THTMLParser::FindMeta(const std::string& name) {
    Parse(HTML);
    TTagNodeList metas;
    FTree.GetTags("META", &metas);
    for (int i = 0; i < metas.Count(); ++i) {
        TTagNode* m = metas.Items(i);
        if (SameText(m->Params.Values("NAME"), name) || SameText(m->Params.Values("HTTP-EQUIV"), name)) return m;
    }
    return nullptr;
}

std::string THTMLParser::GetMeta(const std::string& name) {
    const TTagNode* meta = FindMeta(name);
    return meta ? DecodeHTMLEntities(meta->Params.Values("CONTENT")) : std::string();
}

// Replaces the first meta tag that carries the name in either attribute, so httpEquiv decides only
// how the new tag is written. The whole old tag goes, including its other attributes.
void THTMLParser::SetMeta(const std::string& name, const std::string& value, bool httpEquiv) {
    const std::string tag = std::string(httpEquiv ? "<meta http-equiv=\"" : "<meta name=\"") + name +
                            "\" content=\"" + value + "\" />";
    if (const TTagNode* meta = FindMeta(name)) {
        ReplaceElement(HTML, *meta, tag);
        return;
    }
    // Uses the tree FindMeta has just built; HTML has not changed since, so the positions still
    // fit.
    TTagNodeList titles;
    FTree.GetTags("TITLE", &titles);
    if (TTagNode* title = titles.Items(0); title && title->TagEndPos > 0) {
        // A new tag goes behind the title element: "<title>a</title>" at index 0 has TagLength 17
        // and gives 16. Without a title nothing is inserted.
        const auto at = static_cast<size_t>(ElementEnd(*title));
        if (at <= HTML.size()) HTML.insert(at, "\n" + tag);
    }
}

}  // namespace nv
