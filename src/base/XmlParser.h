// The program's own small XML document model: a tolerant single-pass reader
// that turns a text into a tree of elements with attributes and text, and a
// compact writer. It knows elements, double-quoted attributes, element text
// the five predefined entities and references to blanks, nothing else. Names
// are compared without regard to ASCII case; texts and attribute values are
// trimmed before decoding, so blanks written as references stay.
//
// Nodes own their children. Reading, writing and destroying are iterative,
// so arbitrarily deep documents cannot exhaust the stack.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nv {

class TStream;

// Compact text of the tree (16 bytes; up to 15 bytes kept inline). Converts
// implicitly to std::string_view and std::string. Its storage is zero-filled
// when released, since texts and values often hold protected data.
class TXmlString {
public:
    TXmlString() noexcept { SetInline(0); }
    TXmlString(std::string_view s) { Init(s); }    // NOLINT: implicit by design
    TXmlString(const char* s) { Init(s); }         // NOLINT
    TXmlString(const std::string& s) { Init(s); }  // NOLINT
    TXmlString(const TXmlString& other) { Init(other.view()); }
    TXmlString(TXmlString&& other) noexcept {
        std::memcpy(FBuf, other.FBuf, sizeof FBuf);
        other.SetInline(0);
    }
    ~TXmlString() { Release(); }

    TXmlString& operator=(const TXmlString& other) { return Assign(other.view()); }
    TXmlString& operator=(TXmlString&& other) noexcept;
    TXmlString& operator=(std::string_view s) { return Assign(s); }
    TXmlString& operator=(const char* s) { return Assign(s); }
    TXmlString& operator=(const std::string& s) { return Assign(s); }
    TXmlString& Assign(std::string_view s);

    size_t size() const noexcept { return IsHeap() ? HeapLength() : kInline - static_cast<uint8_t>(FBuf[kInline]); }
    size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return IsHeap() ? HeapPointer() : FBuf; }
    const char* c_str() const noexcept { return data(); }  // always NUL-terminated
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](size_t i) const noexcept { return data()[i]; }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }  // NOLINT
    operator std::string() const { return str(); }                 // NOLINT

    // Found only next to a TXmlString, so comparisons of other texts stay unambiguous.
    friend bool operator==(const TXmlString& a, const TXmlString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const TXmlString& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const TXmlString& a, const char* b) noexcept { return a.view() == std::string_view(b); }

    void clear() noexcept { Release(); }
    // Overwrites every character in place, keeping the length.
    void Fill(char c) noexcept;

private:
    static constexpr size_t kInline = 15;
    static constexpr uint64_t kHeapTag = uint64_t{0xFF} << 56;
    static_assert(std::endian::native == std::endian::little, "the heap tag lives in the last byte");

    bool IsHeap() const noexcept { return static_cast<uint8_t>(FBuf[kInline]) > kInline; }
    char* HeapPointer() const noexcept {
        char* p;
        std::memcpy(&p, FBuf, sizeof p);
        return p;
    }
    size_t HeapLength() const noexcept {
        uint64_t v;
        std::memcpy(&v, FBuf + 8, sizeof v);
        return static_cast<size_t>(v & ~kHeapTag);
    }
    void SetInline(size_t n) noexcept {
        FBuf[n] = 0;
        FBuf[kInline] = static_cast<char>(kInline - n);
    }
    void Init(std::string_view s);
    void Release() noexcept;

    // Inline: the characters, a NUL, and in the last byte 15 minus the length
    // (so a 15-character text ends with the NUL). Heap: pointer, length, tag.
    char FBuf[16];
};

inline std::ostream& operator<<(std::ostream& os, const TXmlString& s) {
    return os << s.view();
}

class TXmlNode;

namespace xmldetail {
// An array behind one pointer: a block with the count and capacity in front
// of the items, so an empty array costs 8 bytes and no allocation.
template <class T>
class TCompactArray {
public:
    TCompactArray() noexcept = default;
    ~TCompactArray() { clear(); }
    TCompactArray(const TCompactArray&) = delete;
    TCompactArray& operator=(const TCompactArray&) = delete;

    size_t size() const noexcept { return FBlock ? FBlock->Count : 0; }
    size_t capacity() const noexcept { return FBlock ? FBlock->Capacity : 0; }
    T* data() const noexcept { return FBlock ? Items(FBlock) : nullptr; }
    T& operator[](size_t i) const noexcept { return Items(FBlock)[i]; }

    // Grows to exactly n items of room.
    void reserve(size_t n);
    template <class... Args>
    T& emplace_back(Args&&... args) {
        const size_t n = size();
        if (n == capacity()) reserve(n ? n * 2 : 2);
        T* p = new (Items(FBlock) + n) T(std::forward<Args>(args)...);
        ++FBlock->Count;
        return *p;
    }
    void erase(size_t i) noexcept;
    void clear() noexcept;

private:
    struct Block {
        uint32_t Count;
        uint32_t Capacity;
    };
    static_assert(sizeof(Block) % alignof(T) == 0 && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static T* Items(Block* b) noexcept { return reinterpret_cast<T*>(b + 1); }

    Block* FBlock = nullptr;
};

template <class T>
void TCompactArray<T>::reserve(size_t n) {
    if (n <= capacity()) return;
    if (n > UINT32_MAX) throw std::length_error("XML list too long");
    auto* b = static_cast<Block*>(::operator new(sizeof(Block) + n * sizeof(T)));
    const size_t count = size();
    for (size_t i = 0; i < count; ++i) {
        new (Items(b) + i) T(std::move(Items(FBlock)[i]));
        Items(FBlock)[i].~T();
    }
    b->Count = static_cast<uint32_t>(count);
    b->Capacity = static_cast<uint32_t>(n);
    if (FBlock) ::operator delete(FBlock);
    FBlock = b;
}

template <class T>
void TCompactArray<T>::erase(size_t i) noexcept {
    T* items = Items(FBlock);
    const size_t count = FBlock->Count;
    for (size_t k = i; k + 1 < count; ++k) items[k] = std::move(items[k + 1]);
    items[count - 1].~T();
    --FBlock->Count;
}

template <class T>
void TCompactArray<T>::clear() noexcept {
    if (!FBlock) return;
    Block* b = FBlock;
    FBlock = nullptr;
    T* items = Items(b);
    for (uint32_t i = 0; i < b->Count; ++i) items[i].~T();
    ::operator delete(b);
}
}  // namespace xmldetail

class TXmlAttribute {
public:
    TXmlAttribute() = default;
    TXmlAttribute(std::string_view name, std::string_view value) : Name(name), Value(value) {}
    TXmlString Name;
    TXmlString Value;
};

// Ordered attributes; two of one name may both be present, lookups return the first.
class TXmlAttributeList {
public:
    size_t Count() const noexcept { return FItems.size(); }
    size_t size() const noexcept { return FItems.size(); }
    bool empty() const noexcept { return FItems.size() == 0; }

    // Appends an attribute and returns it (valid until the list changes).
    TXmlAttribute* Add(std::string_view name = {}, std::string_view value = {});
    // The first attribute whose name matches without regard to ASCII case, or nullptr.
    TXmlAttribute* Find(std::string_view attrName) const noexcept;
    TXmlAttribute* GetItem(size_t index) const noexcept { return &FItems[index]; }
    void SetItem(size_t index, const TXmlAttribute& value);
    TXmlAttribute& Items(size_t index) const noexcept { return FItems[index]; }
    TXmlAttribute& operator[](size_t index) const noexcept { return FItems[index]; }
    void Delete(size_t index);
    void Clear() noexcept { FItems.clear(); }

    TXmlAttribute* begin() const noexcept { return FItems.data(); }
    TXmlAttribute* end() const noexcept { return FItems.data() + FItems.size(); }

private:
    friend class TXmlParser;
    xmldetail::TCompactArray<TXmlAttribute> FItems;
};

// The child nodes of an element, owned. Add children through TXmlNode::AddChild,
// which also sets their Parent.
class TXmlNodeList {
public:
    size_t Count() const noexcept { return FItems.size(); }
    size_t size() const noexcept { return FItems.size(); }
    bool empty() const noexcept { return FItems.size() == 0; }

    TXmlNode* GetItem(size_t index) const noexcept { return FItems[index].get(); }
    TXmlNode* Items(size_t index) const noexcept { return FItems[index].get(); }
    TXmlNode* operator[](size_t index) const noexcept { return FItems[index].get(); }
    // The first node whose name matches without regard to ASCII case, or nullptr.
    TXmlNode* Find(std::string_view nodeName) const noexcept;
    // Replaces the node at index (the old one and its subtree are freed).
    void SetItem(size_t index, std::unique_ptr<TXmlNode> node);
    // Takes the node at index out of the list and hands it over.
    std::unique_ptr<TXmlNode> Extract(size_t index);
    void Delete(size_t index);
    void Clear() noexcept { FItems.clear(); }

    class iterator {
    public:
        explicit iterator(const std::unique_ptr<TXmlNode>* p) noexcept : FP(p) {}
        TXmlNode* operator*() const noexcept { return FP->get(); }
        iterator& operator++() noexcept {
            ++FP;
            return *this;
        }
        bool operator==(const iterator& o) const noexcept { return FP == o.FP; }

    private:
        const std::unique_ptr<TXmlNode>* FP;
    };
    iterator begin() const noexcept { return iterator(FItems.data()); }
    iterator end() const noexcept { return iterator(FItems.data() + FItems.size()); }

private:
    friend class TXmlNode;
    friend class TXmlParser;
    xmldetail::TCompactArray<std::unique_ptr<TXmlNode>> FItems;
};

// One element.
class TXmlNode {
public:
    TXmlNode() noexcept = default;
    explicit TXmlNode(std::string_view name) : NodeName(name) {}
    // Overwrites Text with spaces, then frees the attributes and the subtree.
    ~TXmlNode();
    TXmlNode(const TXmlNode&) = delete;
    TXmlNode& operator=(const TXmlNode&) = delete;

    TXmlAttributeList Attributes;
    TXmlNode* Parent = nullptr;  // none for the root and the declaration
    TXmlString NodeName;         // as written
    TXmlString Text;             // entities decoded, trimmed
    TXmlNodeList ChildNodes;

    bool HasAttribute(std::string_view attrName) const noexcept;
    // Appends a child named name whose Parent is this node.
    TXmlNode* AddChild(std::string_view name);
    // Appends a node made elsewhere and sets its Parent.
    TXmlNode* AddChild(std::unique_ptr<TXmlNode> node);
    // Sets the first matching attribute (taking the given spelling of the name)
    // or appends one; returns this node.
    TXmlNode* SetAttribute(std::string_view attrName, std::string_view value);
    void SetAttr(std::string_view attrName, std::string_view value) { SetAttribute(attrName, value); }

    TXmlNode* GetChildNode(std::string_view childName) const noexcept { return ChildNodes.Find(childName); }
    // The first matching child's Text, or an empty string.
    std::string GetChildValue(std::string_view childName) const;
    // The first matching attribute's Value, or an empty string.
    std::string GetAttribute(std::string_view attrName) const;
    bool HasChildNodes() const noexcept { return !ChildNodes.empty(); }
};

// The parser's grammar as a stream of tags, for readers that build their own
// objects instead of a tree. The text must outlive the reader; every view it
// hands out points into the text, undecoded.
class TXmlTagReader {
public:
    enum TKind { xtEnd, xtOpen, xtClose, xtDeclaration, xtMore };
    // final: the text is the whole document. Otherwise it is a piece that
    // further text follows, and a tag (with the text after it) that does not
    // end inside the piece gives xtMore instead, consuming nothing.
    explicit TXmlTagReader(std::string_view text, bool final = true) noexcept;

    // The next tag; xtEnd once the text holds no further complete tag.
    TKind Next() noexcept;
    // Of the last open tag or declaration: the name as written (trimmed),
    // whether it closed itself, and its attributes in order.
    std::string_view Name() const noexcept { return FName; }
    bool SelfClosing() const noexcept { return FSelfClosing; }
    // The next attribute's raw name and value; false after the last.
    bool NextAttribute(std::string_view& name, std::string_view& value) noexcept;
    // Of the last open tag or declaration: whether a further tag follows,
    // and the raw text up to it (text the tree gives the open element).
    bool HasText() const noexcept { return FHasText; }
    std::string_view Text() const noexcept { return FText; }
    // After xtMore: the offset of the "<" where reading goes on.
    size_t Resume() const noexcept { return static_cast<size_t>(FPos - FBegin) - 1; }

private:
    const char* FBegin;
    const char* FPos;
    const char* FEnd;
    bool FDone;
    bool FFinal;
    std::string_view FTag, FName, FText;
    size_t FAttr = std::string_view::npos;
    bool FSelfClosing = false, FHasText = false;
};

// Trims the raw text and replaces the five entities and the references to
// characters up to 32; the result is a view of
// the text itself when it has none, else of scratch.
std::string_view XmlDecodeText(std::string_view raw, std::string& scratch);

class TXmlParser {
public:
    // A new parser holds a Header "?xml" with version="1.0" and a Root with no name.
    TXmlParser();
    virtual ~TXmlParser();
    TXmlParser(const TXmlParser&) = delete;
    TXmlParser& operator=(const TXmlParser&) = delete;

    std::string FText;  // the text last loaded
    std::unique_ptr<TXmlNode> Root;
    std::unique_ptr<TXmlNode> Header;

    // Empties the child lists of Root and Header.
    virtual void Clear();
    // Reads from the stream's position to its end, or only size bytes when
    // 0 < size < the bytes remaining; UTF-8, else Windows-1252. The raw bytes
    // are zero-filled afterwards.
    virtual void LoadFromStream(TStream& stream, int64_t size = 0);
    virtual void LoadFromFile(const std::string& fileName);
    void LoadText(std::string text);
    // Reads a UTF-8 text the caller keeps alive and unchanged while the long
    // texts are used: FText stays empty and they are views of text.
    void LoadView(std::string_view text);
    // The tree as text: the declaration, CR LF, then Root without any layout.
    // Empty when there is no Root or writing fails.
    std::string GetText() const;
    // Write FText (the text last loaded, not the tree) as UTF-8.
    virtual void SaveToStream(TStream& stream) const;
    virtual void SaveToFile(const std::string& fileName) const;
    // Zero-fills FText and empties it.
    void SecureClear();

    // Set before a load: an element text of at least that many bytes that
    // holds no entity is not copied into its node. Its Text stays empty and
    // LongText gives the trimmed text as a view of FText, until FText changes
    // or CopyLongTexts hands the texts to their nodes after all.
    size_t LongTextMin = 0;
    std::string_view LongText(const TXmlNode* node) const noexcept;
    // Every node with a long text but keep gets its Text.
    void CopyLongTexts(const TXmlNode* keep = nullptr);

    // Whether the last load read the end of the document element: false for
    // a text cut before its root closes (what was read is kept all the same).
    bool RootClosed() const noexcept { return FRootClosed; }

private:
    void ResetDocument();
    void Parse(std::string_view text);
    void SetText(TXmlNode& node, std::string_view raw);
    std::vector<std::pair<const TXmlNode*, std::string_view>> FLongTexts;
    bool FRootClosed = false;
};

}  // namespace nv
