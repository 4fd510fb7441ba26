// Removing stored documents that no entry of the database refers to any more,
// in a zip container or in a folder beside an unpacked database.
#include <zip.h>

#include <filesystem>
#include <functional>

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
}  // namespace

void TPassFile::ValidateDatabase(const std::string& fileName) {
    try {
        if (!FileExists(fileName) || DetectFileType(fileName) != ftPSWE) return;
        TStringList names(true, false);
        int err = 0;
        zip_t* zip = zip_open(fileName.c_str(), ZIP_RDONLY, &err);
        if (!zip) return;
        const zip_int64_t n = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0)) names.Add(name);
        zip_discard(zip);
        for (const char* fixed : {"_database.pswd", ".offline"}) {
            const int at = names.IndexOf(fixed);
            if (at >= 0) names.Delete(at);
        }
        RemoveDocumentNames(names, [&](const auto& f) { ForEachStoredEntry(f); });
        if (names.Empty()) return;
        TZipUpdate update(fileName);
        for (int i = names.Count() - 1; i >= 0; --i) {
            const zip_int64_t index = zip_name_locate(update.Handle(), names[i].c_str(), ZIP_FL_NOCASE);
            if (index >= 0) zip_delete(update.Handle(), static_cast<zip_uint64_t>(index));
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
