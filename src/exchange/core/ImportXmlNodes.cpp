/*
 * Walks a parsed libxml2 tree and hands out names, attributes and text as C++ values, besides
 * reading date-times and converting bytes to UTF-8. The element walkers step over text and comment
 * nodes and accept a null node, so a lookup that found nothing can be passed straight to the next
 * one. Returned node pointers belong to the document and end with it; returned strings are copies.
 */
#include "exchange/core/ImportXmlNodes.h"

#include <iconv.h>

#include <cerrno>

#include "base/CodePage.h"
#include "base/StrUtils.h"

namespace nv {

LogCategory lcExchange("nv.exchange");

namespace {

std::string_view NameOf(const xmlNode* node) {
    return node && node->name ? std::string_view(reinterpret_cast<const char*>(node->name)) : std::string_view();
}

// false for an encoding iconv does not know or bytes it cannot convert.
bool IconvToUtf8(std::string_view bytes, const std::string& encoding, std::string& out) {
    iconv_t cd = iconv_open("UTF-8", encoding.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // A character takes at most four bytes in UTF-8. Output that did not fit would make iconv
    // fail, just as invalid input does.
    out.assign(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    // Input left over counts as failure too, so a partly converted text is not passed off as the
    // whole.
    if (rc == static_cast<size_t>(-1) || inLeft != 0) return false;
    // Cuts off the unused rest: five ASCII bytes get a buffer of 24, leave 19 free and give a
    // string of 5.
    out.resize(out.size() - outLeft);
    return true;
}

}  // namespace

const xmlNode* FirstElement(const xmlNode* node) {
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

const xmlNode* NextElement(const xmlNode* node) {
    return node ? FirstElement(node->next) : nullptr;
}

bool NameIs(const xmlNode* node, std::string_view name) {
    return NameOf(node) == name;
}

bool NameIsNoCase(const xmlNode* node, std::string_view name) {
    return SameText(NameOf(node), name);
}

const xmlNode* FirstChildElement(const xmlNode* parent, std::string_view name) {
    for (const xmlNode* c = parent ? FirstElement(parent->children) : nullptr; c; c = NextElement(c))
        if (NameIs(c, name)) return c;
    return nullptr;
}

const xmlNode* FirstChildElementNoCase(const xmlNode* parent, std::string_view name) {
    for (const xmlNode* c = parent ? FirstElement(parent->children) : nullptr; c; c = NextElement(c))
        if (NameIsNoCase(c, name)) return c;
    return nullptr;
}

bool HasAttribute(const xmlNode* node, const char* name) {
    // Tells an attribute that is present but empty from a missing one, which Attribute returns
    // alike.
    return node && xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
}

std::string Attribute(const xmlNode* node, const char* name) {
    if (!node) return {};
    // libxml2 returns an allocated copy here, so it is freed with xmlFree once the string holds
    // the text.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string ElementText(const xmlNode* node) {
    if (!node) return {};
    xmlChar* value = xmlNodeGetContent(node);
    if (!value) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

bool ReadDigits(std::string_view text, size_t from, size_t count, int& value) {
    if (text.size() < from + count) return false;
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

TDateTime ParseISODateTime(std::string_view text) {
    // "2023-04-05T06:07:08" has 19 characters; a date alone is too short and gives 0.
    if (text.size() < 19) return 0;
    int y, m, d, h, n, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, m) || !ReadDigits(text, 8, 2, d) || !ReadDigits(text, 11, 2, h) ||
        !ReadDigits(text, 14, 2, n) || !ReadDigits(text, 17, 2, s))
        return 0;
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(y, m, d, date) || !TryEncodeTime(h, n, s, 0, time)) return 0;
    return date + time;
}

std::string DecodeXmlBytes(std::string_view bytes, std::string_view encoding) {
    if (!SameText(encoding, "UTF-8") && !encoding.empty()) {
        std::string out;
        // Whatever a failed conversion left in out is dropped, and the fallback starts again from
        // the original bytes.
        if (IconvToUtf8(bytes, std::string(encoding), out)) return out;
    }
    return Utf8OrAnsiToUtf8(bytes);
}

}  // namespace nv
