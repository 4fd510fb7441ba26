/*
 * Reads child values of foreign XML elements, with a missing, an empty and an unparsable date all
 * reported as the same 0, so callers cannot tell them apart.
 */
#include "exchange/core/CommonXML.h"

#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/Iso8601.h"

namespace nv {

std::string GetChildText(const xmlNode* node, std::string_view name) {
    return TForeignXmlDocument::ChildText(node, name);
}

TDateTime GetChildDate(const xmlNode* node, std::string_view name) {
    const std::string text = GetChildText(node, name);
    TDateTime value = 0;
    if (text.empty() || !TryIso8601ToDateTime(text, value)) return 0;
    return value;
}

}  // namespace nv
