/*
 * Turns the lines of a text export into entries of an import result. ImportOnePassword decodes the
 * bytes, splits them into lines and passes them to ReadOnePasswordLines, which fills the result's
 * list directly. Entries read before an error therefore stay in the list and are counted, while Ok
 * is set only after the last line.
 */
#include "exchange/core/OnePasswordTextImport.h"

#include <string>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Log.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ImportValues.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

void ReadOnePasswordLines(const std::vector<std::string>& lines, TInfo2Items& list, int& lineNumber) {
    TInfo2Item* entry = nullptr;
    lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (line.starts_with("uuid=")) {
            entry = &list.Add();
            continue;
        }
        // Lines without an equals sign are skipped, even before the first entry, so only a line
        // that has one can raise the error below.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (!entry) throw WithDetail(EAbort(), "a value before the first uuid line");
        // Cut at the first equals sign: "title=a=b" gives the key "title" and the value "a=b".
        // Unknown keys are dropped.
        const std::string_view key = std::string_view(line).substr(0, eq);
        const std::string_view value = std::string_view(line).substr(eq + 1);
        if (SameText(key, "title")) entry->ID = value;
        else if (SameText(key, "username")) entry->SetLogin(value);
        else if (SameText(key, "password")) entry->SetPass(value);
        else if (SameText(key, "notes")) entry->SetComment(value);
        else if (SameText(key, "tags")) entry->SetTags(std::string(value));
        else if (SameText(key, "website")) entry->SetURL(value);
    }
}

TImportResult ImportOnePassword(std::string_view bytes, const TImportOptions& options) {
    TImportResult result;
    int line = 0;
    try {
        ReadOnePasswordLines(TextLines(DecodeImportText(bytes, options.CodePage, options.StrictEncoding)),
                             *result.Entries, line);
        result.Ok = true;
    } catch (const EAbort&) {
        // Not all of the file was read: what came before stays.
        LogCurrentException(lcFormat, "import: a value line outside an entry");
        result.Message = "Not all passwords imported!";
        // The reader counts through a reference, so line still holds the number of the line that
        // raised.
        result.Line = line;
    } catch (const std::exception& e) {
        LogCurrentException(lcFormat, "import: the text does not read");
        result.Message = e.what();
    }
    result.Read = result.EntryCount();
    return result;
}

}  // namespace nv
