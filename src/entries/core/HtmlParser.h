// A small, forgiving HTML reader: one pass over a page's text builds a tree
// of tag nodes and reports bad markup through events without stopping. It
// knows optional end tags, empty tags and the raw content of script and
// style, not the full rules of HTML. Positions count bytes of the UTF-8 text
// from 1; columns count characters from 1 and a line feed starts a new row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entries/core/Hierarchy.h"

namespace nv {

// Node types.
using TNodeType = int;
enum : TNodeType {
    ntRoot = 0,     // the tree's root, or an empty declaration
    ntTag = 1,      // a start tag; Params holds its attributes
    ntPCData = 2,   // text as written, caption "PCDATA"
    ntComment = 3,  // caption "!"
    ntDeclaration = 4,  // caption "!" and the first word, Text the rest
    ntCData = 5,    // caption "CDATA"
};
// A set of node types, bit n for type n.
using TNodeTypes = unsigned;
constexpr TNodeTypes NodeTypeSet(TNodeType t) { return 1u << t; }

enum class TErrorType { etULQ = 0, etEwoS = 1, etURQ = 2 };

class TTagNodeList;

class TTagNode : public THierarchyNode {
public:
    bool IsEmptyElement = false;
    // Row and column of the character that completed the node.
    int32_t Line = 0, Col = 0;
    // Row and column of the last '<' read when the node was added.
    int32_t LineStart = 0, ColStart = 0;
    std::string InnerHTML;  // the text between '<' and '>'
    int32_t TagPos = 0;     // position of '<' minus 1
    int32_t TagLength = 0;  // through the '>' that closes the element; 0 until then
    int32_t TagEndPos = 0;  // position of the tag's own '>' plus 1

    TTagNode* Parent() const { return static_cast<TTagNode*>(GetParent()); }
    TTagNode* Children(int index) const { return static_cast<TTagNode*>(GetChild(index)); }
    // The captions from the root-most ancestor down to the node, joined by "/".
    std::string Pedigree() const;

    // First child whose Caption equals tag ignoring ASCII case; -1 when none.
    int Find(std::string_view tag) const;
    // The nodes below this one, in document order, whose caption is tag
    // (ignoring case; "" and "*" take all). Items is cleared first.
    void GetTags(std::string_view tag, TTagNodeList* items) const;
    void GetTagsByType(std::string_view tag, TTagNodeList* items, TNodeTypes types) const;
    // ... whose parameter equals value ignoring case; an absent one reads as "".
    void GetTagsByParam(std::string_view tag, TTagNodeList* items, std::string_view paramName,
                        std::string_view paramValue) const;
    // As GetTagsByParam; a value "*" takes every node whose parameter is not empty.
    void SIGetTagsByParam(std::string_view tag, TTagNodeList* items, std::string_view paramName,
                          std::string_view paramValue) const;

    // The texts of the subtree's text nodes (this one included), in order.
    std::string GetPCData() const;
    int64_t GetPCDataLength() const;
    // Each text trimmed, every non-empty one followed by a blank.
    std::string GetPCData2() const;
    // GetPCData2 with control characters made blanks, trimmed.
    std::string InnerText() const;
    // The node and its subtree written back as text; Render: the children only.
    std::string OuterHTML() const;
    std::string Render() const;

protected:
    std::unique_ptr<THierarchyNode> NewNode() const override { return std::make_unique<TTagNode>(); }

private:
    template <class Pass>
    void Collect(TTagNodeList* items, Pass pass) const;
};

// Tag nodes of a tree, not owned; must not outlive the tree.
class TTagNodeList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TTagNode* Items(int index) const;
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& caption);
    int Add(TTagNode* item);
    void Insert(int index, TTagNode* item);
    int IndexOf(const TTagNode* item) const;
    void Delete(int index);
    void Clear() { FItems.clear(); }
    // By caption, ignoring ASCII case.
    void Sort();
    // How many entries before node share its caption (ignoring case); -1 for an empty list.
    int Occurence(const TTagNode* node) const;
    int GetTagCount(std::string_view tag) const;
    // The index-th (from 0) entry named tag; nullptr when there are fewer.
    TTagNode* FindTagByIndex(std::string_view tag, int index) const;

private:
    std::vector<TTagNode*> FItems;
};

// The open elements while a text is read: lower-case names and their nodes.
class TStack {
public:
    std::string LastTag() const { return FLines.empty() ? std::string() : FLines.back().first; }
    TTagNode* LastNode() const { return FLines.empty() ? nullptr : FLines.back().second; }
    void Push(std::string tag, TTagNode* node) { FLines.emplace_back(std::move(tag), node); }
    std::string Pop();
    bool ContainsTag(std::string_view tag) const;
    int Count() const { return static_cast<int>(FLines.size()); }

private:
    std::vector<std::pair<std::string, TTagNode*>> FLines;
};

using THTMLTagNotifyEvent = std::function<void(class THTMLParser* sender, TTagNode* node)>;
using TSyntaxNotifyEvent = std::function<void(THTMLParser* sender, const std::string& text)>;
using TSyntaxWarningEvent =
    std::function<void(THTMLParser* sender, TErrorType errorType, const std::string& text, int32_t line, int32_t col)>;

class THTMLParser {
public:
    // Texts beyond this are read only up to it.
    static constexpr size_t kMaxTextSize = 8 * 1024 * 1024;
    // Elements opened beyond this depth take no children.
    static constexpr int kMaxOpenElements = 512;

    THTMLParser();
    THTMLParser(const THTMLParser&) = delete;
    THTMLParser& operator=(const THTMLParser&) = delete;

    TTagNode& Tree() { return FTree; }
    // The previous content is destroyed first. Nothing while a parse runs
    // (a call from an event handler).
    void Parse(std::string_view text);
    void Clear();
    bool Parsing() const { return FParsing; }

    // A text kept for Title, GetMeta and SetMeta; setting it does not parse.
    std::string HTML;
    std::string Title();
    void SetTitle(const std::string& value);
    std::string GetMeta(const std::string& name);
    void SetMeta(const std::string& name, const std::string& value, bool httpEquiv);

    THTMLTagNotifyEvent OnHTMLTag;
    TSyntaxNotifyEvent OnSyntaxWarning;
    TSyntaxWarningEvent OnError;

private:
    TTagNode* FindMeta(const std::string& name);
    void Report(TErrorType type, const std::string& detail, int32_t row, int32_t col);
    bool FParsing = false;
    TTagNode FTree;
};

}  // namespace nv
