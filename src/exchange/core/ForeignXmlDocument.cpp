/*
 * Parses foreign XML from memory with libxml2 and offers static helpers for reading the resulting
 * tree. Load installs handlers that stop the parser at an entity declaration and report it through
 * a thread-local flag, which Load checks once the parser returns. The object owns the tree: node
 * pointers and the views from Name are valid only until the next Load or the destructor, while
 * Text and Attribute return copies. Before a tree is freed, its text is overwritten.
 */
#include "exchange/core/ForeignXmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>

#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

// The load in progress on this thread: its declarations of entities.
thread_local bool tEntityDeclared = false;

// The flag is what lets Load tell a refusal from an ordinary parse error, since stopping the
// parser gives no reason of its own. Predefined entities such as &amp; need no declaration and do
// not lead here.
void RefuseEntity(void* context) {
    tEntityDeclared = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void OnEntityDecl(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    RefuseEntity(context);
}

// libxml2 reports entities declared with NDATA through a separate handler, so both have to be
// replaced.
void OnUnparsedEntityDecl(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
    RefuseEntity(context);
}

void ZeroText(xmlChar* text) {
    if (text) SecureZero(text, std::strlen(reinterpret_cast<const char*>(text)));
}

// Zero-fills every text, attribute value and comment of the tree.
void ZeroTree(xmlNodePtr root) {
    // An explicit stack instead of recursion, so deep nesting cannot exhaust the call stack. Only
    // the first node of a sibling chain is pushed, as the inner loop follows next. A null root
    // ends at once.
    std::vector<xmlNodePtr> stack{root};
    while (!stack.empty()) {
        xmlNodePtr node = stack.back();
        stack.pop_back();
        for (; node; node = node->next) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE ||
                node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) {
                ZeroText(node->content);
            }
            // Attribute values are text nodes below the attribute, outside the element's own
            // children, and need a push of their own.
            if (node->type == XML_ELEMENT_NODE)
                for (xmlAttrPtr a = node->properties; a; a = a->next)
                    if (a->children) stack.push_back(a->children);
            // The children of an entity reference belong to the entity's declaration and not to
            // this node, so they are not followed.
            if (node->children && node->type != XML_ENTITY_REF_NODE) stack.push_back(node->children);
        }
    }
}

bool NameIs(const xmlChar* name, std::string_view wanted, bool ignoreCase) {
    if (!name) return false;
    const std::string_view actual(reinterpret_cast<const char*>(name));
    return ignoreCase ? SameText(actual, wanted) : actual == wanted;
}

}  // namespace

TForeignXmlDocument::~TForeignXmlDocument() {
    Free();
}

void TForeignXmlDocument::Free() {
    if (!FDoc) return;
    // Starts at the document's first child and not at its root element, so that comments beside
    // the root are covered too. It must run before xmlFreeDoc, while the strings still exist.
    ZeroTree(FDoc->children);
    xmlFreeDoc(FDoc);
    FDoc = nullptr;
}

bool TForeignXmlDocument::Load(std::string_view bytes) {
    // The old tree goes first, so after a failed load Root gives nullptr and not the previous
    // document.
    Free();
    FError.clear();
    FErrorLine = 0;
    // The parser takes the size as an int, and the cast below relies on this check.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        FError = "The document is too large.";
        return false;
    }
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) {
        FError = "Out of memory.";
        return false;
    }
    context->sax->entityDecl = OnEntityDecl;
    context->sax->unparsedEntityDecl = OnUnparsedEntityDecl;
    tEntityDeclared = false;
    // No network, no DTD loading or default attributes, no entity
    // substitution, the parser's size limits kept (no XML_PARSE_HUGE).
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;
    // XML_PARSE_NODICT keeps texts out of the parser's shared dictionary, so ZeroTree overwrites
    // strings that belong to the node alone. XML_PARSE_NOERROR only silences the output; the last
    // error can still be read from the context.
    xmlDocPtr doc = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    const bool refused = tEntityDeclared;
    tEntityDeclared = false;
    // A refusal comes first, whatever the parser returned, and leaves the error line at 0. The
    // error belongs to the context, so its message is copied before the context is freed.
    if (refused || !doc || !xmlDocGetRootElement(doc)) {
        if (refused) {
            FError = "The document declares entities.";
        } else if (const xmlError* error = xmlCtxtGetLastError(context); error && error->message) {
            FError = Trim(error->message);
            FErrorLine = error->line;
        } else {
            FError = "The document holds no element.";
        }
        if (doc) {
            ZeroTree(doc->children);
            xmlFreeDoc(doc);
        }
        xmlFreeParserCtxt(context);
        nvInfo(lcFormat) << "import: XML refused at line " << FErrorLine << ": " << FError;
        return false;
    }
    // The document does not depend on its context and outlives it.
    xmlFreeParserCtxt(context);
    FDoc = doc;
    return true;
}

xmlNodePtr TForeignXmlDocument::Root() const {
    return FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
}

std::string_view TForeignXmlDocument::Name(const xmlNode* node) {
    return node && node->name ? std::string_view(reinterpret_cast<const char*>(node->name)) : std::string_view{};
}

std::vector<xmlNodePtr> TForeignXmlDocument::Children(const xmlNode* node) {
    std::vector<xmlNodePtr> result;
    if (!node) return result;
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) result.push_back(child);
    return result;
}

std::vector<xmlNodePtr> TForeignXmlDocument::Children(const xmlNode* node, std::string_view name, bool ignoreCase) {
    std::vector<xmlNodePtr> result;
    if (!node) return result;
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && NameIs(child->name, name, ignoreCase)) result.push_back(child);
    return result;
}

// Looks at direct children only, in document order.
xmlNodePtr TForeignXmlDocument::FirstChild(const xmlNode* node, std::string_view name, bool ignoreCase) {
    if (!node) return nullptr;
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && NameIs(child->name, name, ignoreCase)) return child;
    return nullptr;
}

std::string TForeignXmlDocument::Text(const xmlNode* node) {
    if (!node) return {};
    xmlChar* content = xmlNodeGetContent(node);
    if (!content) return {};
    std::string text(reinterpret_cast<const char*>(content));
    // libxml2 hands out an allocated copy, which is overwritten before it is released, just as the
    // tree's own texts are.
    ZeroText(content);
    xmlFree(content);
    return text;
}

// A missing child gives nullptr, which Text turns into an empty string, so missing and empty look
// alike here.
std::string TForeignXmlDocument::ChildText(const xmlNode* node, std::string_view name, bool ignoreCase) {
    return Text(FirstChild(node, name, ignoreCase));
}

std::string TForeignXmlDocument::Attribute(const xmlNode* node, std::string_view name, bool ignoreCase) {
    // Only element nodes have an attribute list; other node types must not be read through
    // properties.
    if (!node || node->type != XML_ELEMENT_NODE) return {};
    // The first match in document order wins, which matters when case is ignored: with both "Id"
    // and "ID" present, the earlier one is returned.
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
        if (!NameIs(a->name, name, ignoreCase)) continue;
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        // libxml2 gives null for an attribute without content, so a="" ends here as an empty
        // string.
        if (!value) return {};
        std::string text(reinterpret_cast<const char*>(value));
        ZeroText(value);
        xmlFree(value);
        return text;
    }
    return {};
}

// Compares names only, so it is true for a="" as well.
bool TForeignXmlDocument::HasAttribute(const xmlNode* node, std::string_view name, bool ignoreCase) {
    if (!node || node->type != XML_ELEMENT_NODE) return false;
    for (xmlAttrPtr a = node->properties; a; a = a->next)
        if (NameIs(a->name, name, ignoreCase)) return true;
    return false;
}

}  // namespace nv
