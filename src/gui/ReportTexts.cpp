/*
 * Builds the short texts that reports print for an entry list or an entry. Folder names and paths
 * come from the list's owner and its chain of parents, with the current database's name standing
 * for the top level.
 */
#include "gui/ReportTexts.h"

#include <vector>

#include "app/Utilities.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "gui/Storage.h"

namespace nv {

std::string EnsureTrailingColon(std::string_view text) {
    std::string s = Trim(text);
    // The test comes after trimming, so "Name " gives "Name:" and a text of blanks stays empty.
    if (!s.empty() && s.back() != ':') s += ':';
    return s;
}

std::string GetFolderName(const TInfo2Items& items) {
    if (const TInfo2Item* owner = items.GetOwner()) return owner->ID;
    return GetCurrentDatabaseName();
}

std::string GetFolderPath(const TInfo2Items& items) {
    std::vector<const TInfo2Item*> folders;
    // Collected from the innermost folder outwards and then read backwards: B inside A in database
    // Db gives "Db\A\B".
    for (const TInfo2Item* f = items.GetOwner(); f; f = f->ParentItem()) folders.push_back(f);
    std::string path = GetCurrentDatabaseName();
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) path += "\\" + (*it)->ID;
    return path;
}

std::string GetAutoCompleteMethodText(const TInfo2Item& item) {
    switch (item.GetACM()) {
        case acCP1: return strsClipbordI;
        case acCP2: return strsClipbordII;
        case acKbd: return strsKeyboard;
        case acObf: return "Obfuscation";
        case acWM1: return "Windows Messaging I";
        default: return {};
    }
}

}  // namespace nv
