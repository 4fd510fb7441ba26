#include "exchange/core/OnePasswordTextImport.h"

#include <string>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"

namespace nv {

// Lines "key=value"; "uuid=" starts the next entry. Raises EAbort for a
// value line before the first entry; what was read stays in the list.
void ReadOnePasswordLines(const std::vector<std::string>& lines, TInfo2Items& list) {
    TInfo2Item* entry = nullptr;
    for (const std::string& line : lines) {
        if (line.starts_with("uuid=")) {
            entry = &list.Add();
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (!entry) throw WithDetail(EAbort(), "a value before the first uuid line");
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

}  // namespace nv
