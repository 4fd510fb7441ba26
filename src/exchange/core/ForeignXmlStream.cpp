#include "exchange/core/ForeignXmlStream.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "base/Log.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

std::string_view View(const xmlChar* text) {
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view{};
}

// The bytes handed to the parser piece by piece: it keeps only a small
// window of them instead of a copy of the whole document.
struct TByteSource {
    std::string_view Rest;

    static int Read(void* context, char* buffer, int length) {
        TByteSource& source = *static_cast<TByteSource*>(context);
        const size_t n = std::min(source.Rest.size(), static_cast<size_t>(std::max(length, 0)));
        std::memcpy(buffer, source.Rest.data(), n);
        source.Rest.remove_prefix(n);
        return static_cast<int>(n);
    }
    static int Close(void*) { return 0; }
};

struct TParserCtxtDeleter {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

}  // namespace

// The parser's callbacks. A hook's exception must not cross libxml2's C
// frames: it is kept, the parser stopped, and Parse raises it again.
struct TForeignXmlStreamHooks {
    static TForeignXmlStream& Of(void* context) {
        return *static_cast<TForeignXmlStream*>(static_cast<xmlParserCtxtPtr>(context)->_private);
    }

    template <class F>
    static void Guard(void* context, F&& hook) {
        TForeignXmlStream& self = Of(context);
        if (self.FFailure) return;
        try {
            hook(self);
        } catch (...) {
            // Not swallowed: Parse raises it again once the parser is done.
            self.FFailure = std::current_exception();
            xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
        }
    }

    static void RefuseEntity(void* context) {
        Of(context).FEntityDeclared = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
    }

    static void EntityDecl(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
        RefuseEntity(context);
    }

    static void UnparsedEntityDecl(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
        RefuseEntity(context);
    }

    static void StartElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                             int count, int, const xmlChar** attributes) {
        Guard(context, [&](TForeignXmlStream& self) {
            self.FSawElement = true;
            self.FAttributes.clear();
            // Five pointers each: local name, prefix, URI, value and its end.
            for (int i = 0; i < count; ++i) {
                const xmlChar* const* a = attributes + 5 * i;
                self.FAttributes.push_back({View(a[0]), std::string_view(reinterpret_cast<const char*>(a[3]),
                                                                         static_cast<size_t>(a[4] - a[3]))});
            }
            self.StartElement(View(name), self.FAttributes);
        });
    }

    static void EndElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*) {
        Guard(context, [&](TForeignXmlStream& self) { self.EndElement(View(name)); });
    }

    static void Characters(void* context, const xmlChar* text, int length) {
        Guard(context, [&](TForeignXmlStream& self) {
            self.Characters(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length)));
        });
    }
};

bool TForeignXmlStream::Parse(std::string_view bytes) {
    FError.clear();
    FErrorLine = 0;
    FFailure = nullptr;
    FEntityDeclared = false;
    FSawElement = false;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        FError = "The document is too large.";
        return false;
    }
    const std::unique_ptr<xmlParserCtxt, TParserCtxtDeleter> context(xmlNewParserCtxt());
    if (!context) {
        FError = "Out of memory.";
        return false;
    }
    context->_private = this;
    // The default handler builds the document node and the DOCTYPE's
    // declarations; the content goes to the hooks and no node is made.
    xmlSAXHandler& sax = *context->sax;
    sax.entityDecl = TForeignXmlStreamHooks::EntityDecl;
    sax.unparsedEntityDecl = TForeignXmlStreamHooks::UnparsedEntityDecl;
    sax.startElementNs = TForeignXmlStreamHooks::StartElement;
    sax.endElementNs = TForeignXmlStreamHooks::EndElement;
    sax.characters = TForeignXmlStreamHooks::Characters;
    sax.ignorableWhitespace = TForeignXmlStreamHooks::Characters;
    sax.cdataBlock = TForeignXmlStreamHooks::Characters;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.reference = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    // No network, no DTD loading or default attributes, no entity
    // substitution, the parser's size limits kept (no XML_PARSE_HUGE).
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;
    TByteSource source{bytes};
    xmlDocPtr doc = xmlCtxtReadIO(context.get(), TByteSource::Read, TByteSource::Close, &source, nullptr, nullptr, options);
    if (doc) xmlFreeDoc(doc);
    if (FEntityDeclared) {
        FError = "The document declares entities.";
    } else if (FFailure) {
        std::rethrow_exception(std::exchange(FFailure, nullptr));
    } else if (!doc) {
        if (const xmlError* error = xmlCtxtGetLastError(context.get()); error && error->message) {
            FError = Trim(error->message);
            FErrorLine = error->line;
        } else {
            FError = "The document holds no element.";
        }
    } else if (!FSawElement) {
        FError = "The document holds no element.";
    } else {
        EndDocument();
        return true;
    }
    nvInfo(lcFormat) << "import: XML refused at line " << FErrorLine << ": " << FError;
    return false;
}

}  // namespace nv
