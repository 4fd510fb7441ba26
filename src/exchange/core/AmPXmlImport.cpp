/*
 * Reads an XML password export into entries of a list. ImportAlleMeinePassworte decodes the bytes,
 * drops the lines before the one that opens the document and gives the rest to ImportForeignXml,
 * whose callback runs ReadAmPDocument over the parsed tree. That walks the children of the DATA
 * elements, and ReadRecord makes an entry of each in the folder FolderFor finds or adds. A text
 * that does not decode or has no opening line comes back as a failure result, not as an exception.
 */
#include "exchange/core/AmPXmlImport.h"

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/ForeignXmlImport.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ImportValues.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

namespace {

using X = TForeignXmlDocument;

// The program writes German dates, whatever the user's locale was.
const char* const kExpiryFormat = "dd.mm.yyyy";

// The text of the record's first field of that name.
std::string FieldText(const xmlNode* record, const char* name, bool& present) {
    const xmlNode* field = X::FirstChild(record, name, true);
    // Once true it stays true, so after a run of calls it tells whether at least one of the fields
    // exists, even an empty one.
    present = present || field;
    return field ? X::Text(field) : std::string();
}

// Looks only at the direct children of list and takes the first group that matches, so records
// sharing a category share one folder. An empty name means list itself.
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
    // A record with none of the seven fields adds nothing. The return stands before FolderFor, so
    // no folder is made for it either.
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

void ReadAmPDocument(const xmlDoc& doc, TInfo2Items& list, const std::vector<std::string>& dateFormats) {
    const xmlNode* root = xmlDocGetRootElement(const_cast<xmlDoc*>(&doc));
    if (!root || X::Name(root) != "AmP_FILE")
        throw WithDetail(EInvalidFileFormat(kInvalidDataText), "no document element AmP_FILE");
    // The German format goes first and the first format that reads wins: 03.04.2024 is 3 April
    // even if dateFormats holds a month-first one.
    std::vector<std::string> formats{kExpiryFormat};
    formats.insert(formats.end(), dateFormats.begin(), dateFormats.end());
    for (const xmlNode* data : X::Children(root, "DATA", true))
        for (const xmlNode* record : X::Children(data)) ReadRecord(list, record, formats);
}

TImportResult ImportAlleMeinePassworte(std::string_view bytes, const TImportOptions& options) {
    std::string text;
    try {
        text = DecodeImportText(bytes, options.CodePage, options.StrictEncoding);
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import: the text does not decode");
        return TImportResult::Failure(e.what());
    }
    // The lines before the document's own start are a header of the program's.
    const std::vector<std::string> lines = TextLines(text);
    // Ends as the number of lines dropped. The whole line must equal the tag.
    size_t first = 0;
    while (first < lines.size() && lines[first] != "<AmP_FILE>") ++first;
    if (first == lines.size()) {
        TImportResult result = TImportResult::Failure(kInvalidDataText);
        result.Element = "AmP_FILE";
        return result;
    }
    // Joined with one line feed per line, so that line numbers in the document differ from those
    // in the file by exactly first.
    std::string document;
    for (size_t i = first; i < lines.size(); ++i) {
        if (i > first) document += "\n";
        document += lines[i];
    }
    TImportResult result = ImportForeignXml(document, [&](const TForeignXmlDocument& doc, TInfo2Items& list) {
        ReadAmPDocument(*doc.Doc(), list, options.DateFormats);
    });
    if (result.Line > 0) result.Line += static_cast<int>(first);
    return result;
}

}  // namespace nv
