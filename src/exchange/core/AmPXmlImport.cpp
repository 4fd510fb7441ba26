#include "exchange/core/AmPXmlImport.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ImportXmlNodes.h"

namespace nv {

namespace {

// The date orders the program writes, whatever the user's locale was.
const char* const kExpiryFormats[] = {"dd.mm.yyyy", "yyyy-mm-dd", "dd/mm/yyyy"};

// The text of the record's first field of that name.
std::string FieldText(const xmlNode* record, const char* name, bool& present) {
    const xmlNode* field = FirstChildElementNoCase(record, name);
    present = present || field;
    return field ? ElementText(field) : std::string();
}

TInfo2Items& FolderFor(TInfo2Items& list, const std::string& name) {
    if (name.empty()) return list;
    for (TInfo2Item& item : list)
        if (item.IsGroup() && SameText(item.ID, name)) return item.SubItems;
    TInfo2Item& folder = list.Add();
    folder.SetIsGroup(true);
    folder.ID = name;
    return folder.SubItems;
}

// Each record is one entry, whatever the order of its fields.
void ReadRecord(TInfo2Items& list, const xmlNode* record, const std::vector<std::string>& dateFormats) {
    bool present = false;
    const std::string category = FieldText(record, "Kategorie", present);
    const std::string title = FieldText(record, "Bezeichnung", present);
    const std::string user = FieldText(record, "Benutzername", present);
    const std::string password = FieldText(record, "Passwort1", present);
    const std::string url = FieldText(record, "URL_Programm", present);
    const std::string comment = FieldText(record, "Kommentar", present);
    const std::string expiry = Trim(FieldText(record, "Ablaufdatum", present));
    if (!present) return;
    TInfo2Item& entry = FolderFor(list, category).Add();
    entry.ID = title;
    entry.SetLogin(user);
    entry.SetPass(password);
    entry.SetURL(url);
    entry.SetComment(comment);
    if (expiry.empty()) return;
    for (const std::string& format : dateFormats) {
        TDateTime date = 0;
        if (TryStrToDateTime(expiry, format, date)) {
            entry.EDate = date;
            return;
        }
    }
}

}  // namespace

void ReadAmPDocument(const xmlDoc& doc, TInfo2Items& list, std::string_view dateFormat) {
    const xmlNode* root = xmlDocGetRootElement(const_cast<xmlDoc*>(&doc));
    if (!root || std::string_view(reinterpret_cast<const char*>(root->name)) != "AmP_FILE")
        throw WithDetail(EInvalidFileFormat(kInvalidDataText), "no document element AmP_FILE");
    std::vector<std::string> formats;
    if (!dateFormat.empty()) formats.emplace_back(dateFormat);
    formats.insert(formats.end(), std::begin(kExpiryFormats), std::end(kExpiryFormats));
    for (const xmlNode* data = FirstElement(root->children); data; data = NextElement(data)) {
        if (!NameIsNoCase(data, "DATA")) continue;
        for (const xmlNode* record = FirstElement(data->children); record; record = NextElement(record))
            ReadRecord(list, record, formats);
    }
}

}  // namespace nv
