// The one loader of other programs' XML: libxml2 without network access,
// without loading DTDs and without substituting entities. A document whose
// DOCTYPE declares an entity is refused (entity expansion bombs, external
// entities). The encoding comes from the byte-order mark or the declaration.
// The tree's texts are zero-filled when the document goes.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

namespace nv {

class TForeignXmlDocument {
public:
    TForeignXmlDocument() = default;
    ~TForeignXmlDocument();
    TForeignXmlDocument(const TForeignXmlDocument&) = delete;
    TForeignXmlDocument& operator=(const TForeignXmlDocument&) = delete;

    // False for a document that is not well-formed or is refused: Error()
    // and ErrorLine() say why and where. A second load replaces the first.
    [[nodiscard]] bool Load(std::string_view bytes);
    const std::string& Error() const { return FError; }
    int ErrorLine() const { return FErrorLine; }

    xmlDocPtr Doc() const { return FDoc; }
    // The document element, nullptr before a load.
    xmlNodePtr Root() const;

    // Helpers for walking the tree. Names are local names (no prefix).
    static std::string_view Name(const xmlNode* node);
    // The element children, or those of one name (exact, or ASCII case ignored).
    static std::vector<xmlNodePtr> Children(const xmlNode* node);
    static std::vector<xmlNodePtr> Children(const xmlNode* node, std::string_view name, bool ignoreCase = false);
    static xmlNodePtr FirstChild(const xmlNode* node, std::string_view name, bool ignoreCase = false);
    // The text of the node and its descendants (CDATA included), untrimmed.
    static std::string Text(const xmlNode* node);
    // The text of the first child of that name; empty when none.
    static std::string ChildText(const xmlNode* node, std::string_view name, bool ignoreCase = false);
    // The attribute's value; empty when missing. HasAttribute tells them apart.
    static std::string Attribute(const xmlNode* node, std::string_view name, bool ignoreCase = false);
    static bool HasAttribute(const xmlNode* node, std::string_view name, bool ignoreCase = false);

private:
    void Free();

    xmlDocPtr FDoc = nullptr;
    std::string FError;
    int FErrorLine = 0;
};

}  // namespace nv
