/*
 * Converts an XML export in two steps: ReadDocument collects the items in FItems, and
 * SaveToNorvane then writes them as password entries, so the reading has to come first.
 * ReadPasswordAgentXML hands a fresh reader to ConvertWithXMLReader for each input.
 */
#include "exchange/core/PasswordAgentXMLReader.h"

#include "base/StrUtils.h"
#include "exchange/core/CommonXML.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {

void TPasswordAgentXMLReader::ReadDocument(const xmlNode* root) {
    // The root name must match exactly, unlike the item names below; any other root adds nothing
    // to FItems.
    if (TForeignXmlDocument::Name(root) != "data") return;
    for (const xmlNode* node : TForeignXmlDocument::Children(root)) {
        if (!SameText(TForeignXmlDocument::Name(node), "item")) continue;
        TItem& item = FItems.emplace_back();
        item.Title = GetChildText(node, "title");
        item.UserId = GetChildText(node, "userId");
        item.Password = GetChildText(node, "password");
        item.Note = GetChildText(node, "note");
        item.Link = GetChildText(node, "link");
        item.Added = GetChildDate(node, "dateAdded");
        item.Modified = GetChildDate(node, "dateModified");
        item.Expires = GetChildDate(node, "dateExpires");
    }
}

void TPasswordAgentXMLReader::SaveToNorvane(INorvaneXML& nv) {
    // The new group becomes the current one, so the entries written below land in it.
    nv.AddSubGroup(Format("Imported from %s", "Password Agent"), "", "", 0);
    for (const TItem& item : FItems)
        nv.AddPassword(item.Title, item.UserId, item.Password, item.Link, item.Note, "", item.Modified, item.Expires,
                       item.Added, 0);
}

TXMLReadStatus ReadPasswordAgentXML(std::string_view input, const TImportOptions&, INorvaneXML& nv) {
    TPasswordAgentXMLReader reader;
    return ConvertWithXMLReader(reader, input, nv);
}

}  // namespace nv
