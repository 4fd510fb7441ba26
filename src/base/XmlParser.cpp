#include "base/XmlParser.h"
#include "base/Log.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "base/CodePage.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "base/XmlEscape.h"

namespace nv {

// ---------------------------------------------------------------------------
// TXmlString

void TXmlString::Init(std::string_view s) {
    const size_t n = s.size();
    if (n <= kInline) {
        if (n) std::memcpy(FBuf, s.data(), n);
        SetInline(n);
        return;
    }
    if (n >= (size_t{1} << 56)) throw std::length_error("text too long");
    char* p = new char[n + 1];
    std::memcpy(p, s.data(), n);
    p[n] = 0;
    const uint64_t v = static_cast<uint64_t>(n) | kHeapTag;
    std::memcpy(FBuf, &p, sizeof p);
    std::memcpy(FBuf + 8, &v, sizeof v);
}

void TXmlString::Release() noexcept {
    if (IsHeap()) {
        char* p = HeapPointer();
        SecureZero(p, HeapLength());
        delete[] p;
    } else {
        SecureZero(FBuf, kInline);
    }
    SetInline(0);
}

TXmlString& TXmlString::operator=(TXmlString&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(FBuf, other.FBuf, sizeof FBuf);
        other.SetInline(0);
    }
    return *this;
}

TXmlString& TXmlString::Assign(std::string_view s) {
    // Through a temporary: s may point into this string.
    TXmlString t(s);
    return *this = std::move(t);
}

void TXmlString::Fill(char c) noexcept {
    const size_t n = size();
    char* p = IsHeap() ? HeapPointer() : FBuf;
    std::memset(p, c, n);
}

// ---------------------------------------------------------------------------
// Name matching and the entity steps

namespace {
// A reference to a blank or control character ("&#32;", "&#x9;"), as the
// writers give the ends of a text, at the start of s appended to out; the
// characters it took, 0 when s starts with none. Others stay as written.
size_t DecodeCharRef(std::string_view s, std::string& out) {
    if (s.size() < 4 || s[1] != '#') return 0;
    const bool hex = s[2] == 'x' || s[2] == 'X';
    size_t i = hex ? 3 : 2;
    const size_t first = i;
    uint32_t cp = 0;
    for (; i < s.size() && i < first + 4; ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
    }
    if (i == first || i >= s.size() || s[i] != ';') return 0;
    if (cp == 0 || cp > 32) return 0;
    out += static_cast<char>(cp);
    return i + 1;
}
}  // namespace

std::string_view XmlDecodeText(std::string_view raw, std::string& scratch) {
    size_t b = 0, e = raw.size();
    while (b < e && static_cast<unsigned char>(raw[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(raw[e - 1]) <= 32) --e;
    const std::string_view s = raw.substr(b, e - b);
    const void* amp = s.empty() ? nullptr : std::memchr(s.data(), '&', s.size());
    if (!amp) return s;
    std::string& t = scratch;
    t.clear();
    t.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c != '&') {
            t += c;
            ++i;
            continue;
        }
        const std::string_view rest = s.substr(i);
        if (rest.starts_with("&quot;")) {
            t += '"';
            i += 6;
        } else if (rest.starts_with("&apos;")) {
            t += '\'';
            i += 6;
        } else if (rest.starts_with("&gt;")) {
            t += '>';
            i += 4;
        } else if (rest.starts_with("&lt;")) {
            t += '<';
            i += 4;
        } else if (rest.starts_with("&amp;")) {
            t += '&';
            i += 5;
        } else if (const size_t n = DecodeCharRef(rest, t)) {
            i += n;
        } else {
            t += '&';
            ++i;
        }
    }
    return t;
}

namespace {

inline char LowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool SameName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Trim, then "&quot;", "&apos;", "&gt;", "&lt;" and last "&amp;", and the
// character references. The replacement characters cannot form a further
// entity, so one pass from the left gives the same result as replacing the
// five in that order.
void DecodeInto(std::string_view s, TXmlString& out) {
    std::string t;
    out = XmlDecodeText(s, t);
    if (!t.empty()) SecureZero(t);
}

// Trim, then "&" first and the other four.
void AppendEncoded(std::string& out, std::string_view s) {
    EscapeXMLTo(TrimView(s), [&](std::string_view piece) { out.append(piece); });
}

inline const char* FindChar(const char* from, const char* to, char c) noexcept {
    return from < to ? static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(to - from))) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// TXmlAttributeList

TXmlAttribute* TXmlAttributeList::Add(std::string_view name, std::string_view value) {
    return &FItems.emplace_back(name, value);
}

TXmlAttribute* TXmlAttributeList::Find(std::string_view attrName) const noexcept {
    for (TXmlAttribute& a : *this)
        if (SameName(a.Name, attrName)) return &a;
    return nullptr;
}

void TXmlAttributeList::SetItem(size_t index, const TXmlAttribute& value) {
    if (index >= Count()) throw std::out_of_range("attribute index out of range");
    FItems[index].Name = value.Name;
    FItems[index].Value = value.Value;
}

void TXmlAttributeList::Delete(size_t index) {
    if (index >= Count()) throw std::out_of_range("attribute index out of range");
    FItems.erase(index);
}

// ---------------------------------------------------------------------------
// TXmlNodeList

TXmlNode* TXmlNodeList::Find(std::string_view nodeName) const noexcept {
    for (TXmlNode* n : *this)
        if (SameName(n->NodeName, nodeName)) return n;
    return nullptr;
}

void TXmlNodeList::SetItem(size_t index, std::unique_ptr<TXmlNode> node) {
    if (index >= Count()) throw std::out_of_range("node index out of range");
    if (!node) throw std::invalid_argument("no node");
    node->Parent = FItems[index]->Parent;
    FItems[index] = std::move(node);
}

std::unique_ptr<TXmlNode> TXmlNodeList::Extract(size_t index) {
    if (index >= Count()) throw std::out_of_range("node index out of range");
    std::unique_ptr<TXmlNode> node = std::move(FItems[index]);
    FItems.erase(index);
    node->Parent = nullptr;
    return node;
}

void TXmlNodeList::Delete(size_t index) {
    Extract(index);
}

namespace {
// Moves every child of n onto the work list and empties n's list.
void MoveChildrenTo(TXmlNodeList& list, std::vector<std::unique_ptr<TXmlNode>>& work, size_t count,
                    std::unique_ptr<TXmlNode>* items) {
    for (size_t i = 0; i < count; ++i) work.push_back(std::move(items[i]));
    list.Clear();
}
}  // namespace

// ---------------------------------------------------------------------------
// TXmlNode

TXmlNode::~TXmlNode() {
    Text.Fill(' ');
    if (ChildNodes.empty()) return;
    // Free the subtree without recursion: a node only ever dies with no
    // children left, so the nested destructors return at once.
    std::vector<std::unique_ptr<TXmlNode>> work;
    MoveChildrenTo(ChildNodes, work, ChildNodes.Count(), ChildNodes.FItems.data());
    while (!work.empty()) {
        std::unique_ptr<TXmlNode> n = std::move(work.back());
        work.pop_back();
        TXmlNodeList& list = n->ChildNodes;
        if (!list.empty()) MoveChildrenTo(list, work, list.Count(), list.FItems.data());
    }
}

bool TXmlNode::HasAttribute(std::string_view attrName) const noexcept {
    return Attributes.Find(attrName) != nullptr;
}

TXmlNode* TXmlNode::AddChild(std::string_view name) {
    auto node = std::make_unique<TXmlNode>(name);
    node->Parent = this;
    return ChildNodes.FItems.emplace_back(std::move(node)).get();
}

TXmlNode* TXmlNode::AddChild(std::unique_ptr<TXmlNode> node) {
    if (!node) throw std::invalid_argument("no node");
    node->Parent = this;
    return ChildNodes.FItems.emplace_back(std::move(node)).get();
}

TXmlNode* TXmlNode::SetAttribute(std::string_view attrName, std::string_view value) {
    if (TXmlAttribute* a = Attributes.Find(attrName)) {
        a->Name = attrName;
        a->Value = value;
    } else {
        Attributes.Add(attrName, value);
    }
    return this;
}

std::string TXmlNode::GetChildValue(std::string_view childName) const {
    const TXmlNode* n = ChildNodes.Find(childName);
    return n ? n->Text.str() : std::string();
}

std::string TXmlNode::GetAttribute(std::string_view attrName) const {
    const TXmlAttribute* a = Attributes.Find(attrName);
    return a ? a->Value.str() : std::string();
}

// ---------------------------------------------------------------------------
// TXmlParser

namespace {
std::unique_ptr<TXmlNode> NewHeader() {
    auto h = std::make_unique<TXmlNode>("?xml");
    h->Attributes.Add("version", "1.0");
    return h;
}
}  // namespace

TXmlParser::TXmlParser() : Root(std::make_unique<TXmlNode>()), Header(NewHeader()) {}

TXmlParser::~TXmlParser() = default;

void TXmlParser::Clear() {
    FLongTexts.clear();
    if (Root) Root->ChildNodes.Clear();
    if (Header) Header->ChildNodes.Clear();
}

void TXmlParser::ResetDocument() {
    Clear();
    FRootClosed = false;
    // A fresh root and declaration, so that nothing of an earlier document
    // survives a load that finds no element.
    Root = std::make_unique<TXmlNode>();
    Header = NewHeader();
    nv::SecureClear(FText);
}

void TXmlParser::LoadText(std::string text) {
    ResetDocument();
    FText = std::move(text);
    Parse(FText);
}

void TXmlParser::LoadView(std::string_view text) {
    ResetDocument();
    Parse(text);
}

void TXmlParser::LoadFromStream(TStream& stream, int64_t size) {
    ResetDocument();
    int64_t count = stream.Size() - stream.Position();
    if (size > 0 && size < count) count = size;
    if (count < 0) count = 0;
    std::string bytes(static_cast<size_t>(count), '\0');
    try {
        stream.ReadBuffer(bytes.data(), count);
        if (IsValidUtf8(bytes)) {
            FText = std::move(bytes);  // the buffer becomes the text: no second copy to wipe
        } else {
            FText = AnsiToUtf8(bytes);
        }
        Parse(FText);
    } catch (...) {
        SecureZero(bytes);
        throw;
    }
    SecureZero(bytes);
}

void TXmlParser::LoadFromFile(const std::string& fileName) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyNone);
    LoadFromStream(fs, 0);
}

void TXmlParser::SaveToStream(TStream& stream) const {
    stream.WriteBytes(FText);
}

void TXmlParser::SaveToFile(const std::string& fileName) const {
    SaveFileAtomicallyWith(fileName, [this](TStream& s) { SaveToStream(s); });
}

void TXmlParser::SecureClear() {
    FLongTexts.clear();
    SecureZero(FText);
    std::string().swap(FText);
}

std::string_view TXmlParser::LongText(const TXmlNode* node) const noexcept {
    for (const auto& [n, text] : FLongTexts)
        if (n == node) return text;
    return {};
}

void TXmlParser::CopyLongTexts(const TXmlNode* keep) {
    for (const auto& [n, text] : FLongTexts)
        if (n != keep) const_cast<TXmlNode*>(n)->Text = text;
    std::erase_if(FLongTexts, [&](const auto& p) { return p.first != keep; });
}

// A later text of the same element replaces an earlier one, long or not.
void TXmlParser::SetText(TXmlNode& node, std::string_view raw) {
    if (LongTextMin == 0) {
        DecodeInto(raw, node.Text);
        return;
    }
    std::erase_if(FLongTexts, [&](const auto& p) { return p.first == &node; });
    if (raw.size() >= LongTextMin) {
        std::string scratch;
        const std::string_view text = XmlDecodeText(raw, scratch);
        if (scratch.empty() && text.size() >= LongTextMin) {
            node.Text.clear();
            FLongTexts.emplace_back(&node, text);
            return;
        }
        node.Text = text;
        if (!scratch.empty()) SecureZero(scratch);
        return;
    }
    DecodeInto(raw, node.Text);
}

std::string TXmlParser::GetText() const {
    try {
        if (!Root) return {};
        std::string out;
        out.reserve(FText.size() + 64);
        out += "<?xml version=\"1.0\"?>\r\n";
        auto open = [&out](const TXmlNode* n) {
            out += '<';
            out += n->NodeName.view();
            for (const TXmlAttribute& a : n->Attributes) {
                out += ' ';
                out += a.Name.view();
                out += "=\"";
                AppendEncoded(out, a.Value);
                out += '"';
            }
            out += '>';
            AppendEncoded(out, n->Text);
        };
        auto close = [&out](const TXmlNode* n) {
            out += "</";
            out += n->NodeName.view();
            out += '>';
        };
        // Depth-first with an explicit stack of (node, next child).
        std::vector<std::pair<const TXmlNode*, size_t>> stack;
        open(Root.get());
        stack.emplace_back(Root.get(), 0);
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next < node->ChildNodes.Count()) {
                const TXmlNode* child = node->ChildNodes[next++];
                open(child);
                stack.emplace_back(child, 0);
            } else {
                close(node);
                stack.pop_back();
            }
        }
        return out;
    } catch (...) {
        LogCurrentException(lcFormat, "XML text not written");
        return {};
    }
}

// ---------------------------------------------------------------------------
// TXmlTagReader

TXmlTagReader::TXmlTagReader(std::string_view text, bool final) noexcept
    : FBegin(text.data()),
      FPos(text.data() + (text.empty() ? 0 : 1)),
      FEnd(text.data() + text.size()),
      FDone(text.empty() || text[0] != '<'),
      FFinal(final) {}

TXmlTagReader::TKind TXmlTagReader::Next() noexcept {
    if (FDone) return xtEnd;
    const char* p = FPos;
    const char* const end = FEnd;
    // The tag ends at the next ">" outside a double-quoted run. Tags are
    // short: a plain loop finds it, and the first space before any quote,
    // quicker than a search for each.
    const char* gt = nullptr;
    const char* space = nullptr;
    bool quoted = false;
    for (const char* q = p; q < end; ++q) {
        const char c = *q;
        if (c == '>') {
            gt = q;
            break;
        }
        if (c == ' ') {
            if (!space && !quoted) space = q;
        } else if (c == '"') {
            quoted = true;
            q = FindChar(q + 1, end, '"');
            if (!q) break;
        }
    }
    if (!gt) {  // unfinished tag: dropped
        if (!FFinal) return xtMore;
        FDone = true;
        return xtEnd;
    }
    std::string_view tag(p, static_cast<size_t>(gt - p));
    p = gt + 1;
    if (!tag.empty() && tag[0] == '/') {
        // The text after a closing tag belongs to no element.
        p = p < end && *p == '<' ? p : FindChar(p, end, '<');
        if (!p && !FFinal) return xtMore;
        if (p)
            FPos = p + 1;
        else
            FDone = true;
        return xtClose;
    }
    // Text up to the next "<"; text with no tag after it is dropped.
    const char* lt = p < end && *p == '<' ? p : FindChar(p, end, '<');
    if (!lt && !FFinal) return xtMore;
    const bool isDecl = tag.size() >= 4 && tag[0] == '?' && LowerAscii(tag[1]) == 'x' && LowerAscii(tag[2]) == 'm' &&
                        LowerAscii(tag[3]) == 'l';
    FSelfClosing = !tag.empty() && tag.back() == '/';
    if (FSelfClosing) tag.remove_suffix(1);
    FTag = tag;
    // The first space; one inside a quoted run may come first when no space precedes the quote.
    FAttr = space ? static_cast<size_t>(space - tag.data()) : quoted ? tag.find(' ') : std::string_view::npos;
    FName = TrimView(tag.substr(0, FAttr));
    FHasText = lt != nullptr;
    if (lt) {
        FText = std::string_view(p, static_cast<size_t>(lt - p));
        FPos = lt + 1;
    } else {
        FText = {};
        FDone = true;
    }
    return isDecl ? xtDeclaration : xtOpen;
}

// Attributes: separated by spaces, name up to "=", value between the next
// two double quotes.
bool TXmlTagReader::NextAttribute(std::string_view& name, std::string_view& value) noexcept {
    const size_t s = FAttr;
    FAttr = std::string_view::npos;
    if (s == std::string_view::npos) return false;
    const size_t eq = FTag.find('=', s + 1);
    if (eq == std::string_view::npos) return false;
    const size_t q1 = FTag.find('"', eq + 1);
    if (q1 == std::string_view::npos) return false;
    const size_t q2 = FTag.find('"', q1 + 1);
    if (q2 == std::string_view::npos) return false;
    name = FTag.substr(s + 1, eq - s - 1);
    value = FTag.substr(q1 + 1, q2 - q1 - 1);
    FAttr = FTag.find(' ', q2);
    return true;
}

// The reader. Positions are bytes of text; the grammar only looks at ASCII
// characters, so UTF-8 sequences pass through untouched.
void TXmlParser::Parse(std::string_view text) {
    TXmlTagReader reader(text);
    TXmlNode* current = nullptr;
    bool rootTaken = false;
    // Children of the open elements are collected here and moved into exactly
    // sized child lists when their element closes; marks holds, per open
    // element, where its children start.
    std::vector<std::unique_ptr<TXmlNode>> pending;
    std::vector<size_t> marks;
    pending.reserve(256);
    // Attributes of the tag being read, moved into an exactly sized list.
    std::vector<TXmlAttribute> attrs;

    auto closeCurrent = [&]() {
        const size_t m = marks.back();
        marks.pop_back();
        auto& items = current->ChildNodes.FItems;
        items.reserve(pending.size() - m);
        for (size_t i = m; i < pending.size(); ++i) items.emplace_back(std::move(pending[i]));
        pending.resize(m);
        current = current->Parent;
    };

    for (;;) {
        const TXmlTagReader::TKind kind = reader.Next();
        if (kind == TXmlTagReader::xtEnd) break;
        if (kind == TXmlTagReader::xtClose) {
            // A closing tag ends the open element whatever its name.
            if (current) closeCurrent();
            continue;
        }
        const bool isDecl = kind == TXmlTagReader::xtDeclaration;
        // Anything after the document element is ignored.
        if (!isDecl && !current && rootTaken) break;

        auto node = std::make_unique<TXmlNode>();
        std::string_view name, value;
        while (reader.NextAttribute(name, value)) {
            TXmlAttribute& a = attrs.emplace_back();
            DecodeInto(name, a.Name);
            DecodeInto(value, a.Value);
        }
        if (!attrs.empty()) {
            auto& items = node->Attributes.FItems;
            items.reserve(attrs.size());
            for (TXmlAttribute& a : attrs) items.emplace_back(std::move(a));
            attrs.clear();
        }
        node->NodeName = reader.Name();

        TXmlNode* raw = node.get();
        if (isDecl) {
            // The declaration is never a child and never the current element.
            Header = std::move(node);
        } else if (current) {
            raw->Parent = current;
            pending.push_back(std::move(node));
        } else {
            Root = std::move(node);
            rootTaken = true;
        }
        if (!isDecl && !reader.SelfClosing()) {
            current = raw;
            marks.push_back(pending.size());
        }
        if (!reader.HasText()) break;
        if (current) SetText(*current, reader.Text());
    }
    FRootClosed = rootTaken && !current;
    // Keep what was built: hand the collected children to their elements.
    while (current) closeCurrent();
}

}  // namespace nv
