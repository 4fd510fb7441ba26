/*
 * Decides whether a site is on the ignore list in use, and cuts addresses into the masks and parts
 * needed for that. The list is picked anew on each call, depending on the file the main window
 * displays.
 */
#include "gui/SitesToIgnore.h"

#include "app/Locations.h"
#include "base/Masks.h"
#include "base/StringList.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "database/crypto/StringCrypt.h"
#include "gui/MainWindowServices.h"

namespace nv {

const TStringList* SitesToIgnoreList(const TPassFile* db) {
    if (!db) return nullptr;
    if (IsServerPath(MainWindow().CurrentDisplayFileName()))
        return SettingsContainer ? &SettingsContainer->SitesToIgnoreStatic : nullptr;
    return &db->SitesToIgnore;
}

bool IsSiteIgnored(const TPassFile* db, std::string_view url) {
    const TStringList* list = SitesToIgnoreList(db);
    if (!list) return false;
    for (int i = 0; i < list->Count(); ++i) {
        const std::string& line = (*list)[i];
        if (SameURL(line, url)) return true;
        // Lines without "*" count only as whole addresses, so other mask characters have no effect
        // in them.
        if (line.find('*') != std::string::npos && MatchesMask(url, line)) return true;
    }
    return false;
}

std::string MakeURLMask(std::string_view url) {
    std::string_view rest = url;
    if (const size_t p = rest.find("://www."); p != std::string_view::npos)
        rest.remove_prefix(p + 7);
    else if (const size_t q = rest.find("://"); q != std::string_view::npos)
        rest.remove_prefix(q + 3);
    rest = rest.substr(0, rest.find_first_of("#&/;?"));
    return "*" + std::string(rest) + "*";
}

std::string StripURLParameters(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("#&;?")));
}

std::string ExtractLastPathSegment(std::string_view url) {
    // An address that ends with "/" gives an empty string.
    const size_t p = url.rfind('/');
    return std::string(p == std::string_view::npos ? url : url.substr(p + 1));
}

}  // namespace nv
