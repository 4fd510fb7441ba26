/*
 * Turns the XML update information into offers and picks those an installation can take.
 * ReadUpdateInfo parses the bytes with libxml2 into a tree, copies the attributes and text of the
 * root's child elements, and frees the tree on return. Entity declarations reach it through
 * callbacks that set a thread-local flag and stop the parser. SelectNewerOffers then works on the
 * plain offers alone.
 */
#include "updater/core/UpdateInfo.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <memory>

#include "base/StrUtils.h"
#include "updater/core/UpdateVersion.h"

namespace nv {

namespace {

// Set by the parser's callbacks while a load on this thread runs.
thread_local bool tUpdateInfoEntity = false;

// The callbacks cannot throw through libxml2's C code, so they leave a flag that ReadUpdateInfo
// turns into an exception once the parser has returned.
void StopOnEntity(void* context) {
    tUpdateInfoEntity = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

// Takes the place of libxml2's own handler, so the declared entity is not recorded in the document
// either.
void OnUpdateEntityDecl(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    StopOnEntity(context);
}

void OnUpdateUnparsedEntityDecl(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
    StopOnEntity(context);
}

struct TDocFree {
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct TContextFree {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

// Takes over a string allocated by libxml2: copies it, then releases it with xmlFree. Null, as for
// a missing attribute, becomes an empty string.
std::string Owned(xmlChar* text) {
    if (!text) return {};
    std::string result(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return result;
}

std::string AttributeOf(xmlNodePtr node, const char* name) {
    return Owned(xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name)));
}

// "2" gives 2, while "7", "-1" and "high" all give 1.
int ImportanceOf(const std::string& text) {
    int value = 1;
    if (!TryStrToInt(Trim(text), value) || value < 0 || value > 3) return 1;
    return value;
}

}  // namespace

std::vector<TUpdateOffer> ReadUpdateInfo(std::string_view bytes) {
    // The limit also keeps the size well within int, to which it is cast for the parser below.
    if (bytes.size() > kMaxUpdateInfoSize) throw EUpdateInfoError("The update information is too large.");
    std::unique_ptr<xmlParserCtxt, TContextFree> context(xmlNewParserCtxt());
    if (!context) throw EUpdateInfoError("Out of memory.");
    // The handlers are set on this context's own table, so other uses of libxml2 in the process
    // keep theirs.
    context->sax->entityDecl = OnUpdateEntityDecl;
    context->sax->unparsedEntityDecl = OnUpdateUnparsedEntityDecl;
    tUpdateInfoEntity = false;
    // No network, no DTD loading or default attributes, no entity substitution.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;
    std::unique_ptr<xmlDoc, TDocFree> doc(
        xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options));
    // The flag is tested before the root, because a stopped parse would otherwise be reported as a
    // document that is not XML. It is reset before anything is thrown.
    const bool entity = tUpdateInfoEntity;
    tUpdateInfoEntity = false;
    if (entity) throw EUpdateInfoError("The update information declares entities.");
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        const xmlError* error = xmlCtxtGetLastError(context.get());
        EUpdateInfoError e("The update information is no XML document.");
        if (error && error->message) e.AddDetail("line " + IntToStr(error->line) + ": " + Trim(error->message));
        throw e;
    }
    std::vector<TUpdateOffer> offers;
    // The limit counts the offers taken, not the nodes; the whitespace between elements forms text
    // nodes, which are skipped.
    for (xmlNodePtr child = root->children; child && offers.size() < kMaxUpdateOffers; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        TUpdateOffer offer;
        offer.Edition = AttributeOf(child, "edition");
        offer.Number = Trim(AttributeOf(child, "number"));
        offer.Importance = ImportanceOf(AttributeOf(child, "importance"));
        offer.SetupFile = Trim(AttributeOf(child, "setupfile"));
        offer.Date = Trim(AttributeOf(child, "date"));
        offer.Name = Trim(Owned(xmlNodeGetContent(child)));
        offers.push_back(std::move(offer));
    }
    return offers;
}

std::vector<TUpdateOffer> SelectNewerOffers(const std::vector<TUpdateOffer>& offers, std::string_view installedVersion,
                                            std::string_view edition) {
    std::vector<TUpdateOffer> taken;
    // With 16.0.4 installed and offers 16.0.6, 16.0.5 and 16.0.7 in that order, the first raises
    // the bar to 16.0.6, the second is skipped and the third is taken.
    std::string bar(installedVersion);
    for (const TUpdateOffer& offer : offers) {
        if (!SameText(offer.Edition, edition)) continue;
        if (!IsNewerVersion(bar, offer.Number)) continue;
        bar = offer.Number;
        taken.push_back(offer);
    }
    return taken;
}

}  // namespace nv
