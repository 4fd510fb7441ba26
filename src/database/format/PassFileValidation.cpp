// Removing stored documents that no entry of the database refers to any more,
// in a zip container or in a folder beside an unpacked database.
#include <zip.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/StringList.h"
#include "database/format/FileType.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {
void RemoveDocumentNames(TStringList& names,
                         const std::function<void(const std::function<void(const TInfo2Item&)>&)>& walk) {
    walk([&](const TInfo2Item& item) {
        if (item.IsGroup() || item.InfoClass() != icDocument) return;
        const int at = names.IndexOf(item.GetDocumentNameInDB());
        if (at >= 0) names.Delete(at);
    });
}

// ASCII letters in lower case: entry names are compared without their case.
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}
}  // namespace

void TPassFile::ValidateDatabase(const std::string& fileName) {
    try {
        if (!FileExists(fileName) || DetectFileType(fileName) != ftPSWE) return;
        // Hashed sets: a container of many entries costs one pass over them.
        std::unordered_set<std::string> orphans;
        {
            int err = 0;
            zip_t* zip = zip_open(fileName.c_str(), ZIP_RDONLY, &err);
            if (!zip) return;
            const zip_int64_t n = zip_get_num_entries(zip, 0);
            for (zip_int64_t i = 0; i < n; ++i)
                if (const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
                    orphans.insert(FoldedName(name));
            zip_discard(zip);
        }
        orphans.erase("_database.pswd");
        orphans.erase(".offline");
        ForEachStoredEntry([&](const TInfo2Item& item) {
            if (!orphans.empty() && !item.IsGroup() && item.InfoClass() == icDocument)
                orphans.erase(FoldedName(item.GetDocumentNameInDB()));
        });
        if (orphans.empty()) return;
        TZipUpdate update(fileName);
        // Every entry of an orphaned name goes, whatever the case it was written in.
        const zip_int64_t n = zip_get_num_entries(update.Handle(), 0);
        for (zip_int64_t i = n - 1; i >= 0; --i) {
            const char* name = zip_get_name(update.Handle(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (name && orphans.count(FoldedName(name))) zip_delete(update.Handle(), static_cast<zip_uint64_t>(i));
        }
        update.Close();
    } catch (...) {
        LogCurrentException(lcFormat, "container " + fileName + ": unused documents not removed");
    }
}

void TPassFile::ValidateDatabaseOnDisk(const std::string& folderName) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folderName)) return;
    TStringList names(true, false);
    for (const auto& entry : fs::directory_iterator(folderName)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (!SameText(name, "_database.pswd")) names.Add(name);
    }
    RemoveDocumentNames(names, [&](const auto& f) { ForEachStoredEntry(f); });
    for (int i = names.Count() - 1; i >= 0; --i) fs::remove(fs::path(folderName) / names[i]);
}

}  // namespace nv
