/*
 * Decides, without touching any widget, which files a list shows, how rows are ordered, which page
 * a record opens on and what record a choice on a page becomes. The window gathers its state into
 * plain structures and strings, passes them in and applies the result. Marker texts link the
 * parts: FillFileObject puts a cloud marker before the name, and PageForRecord and
 * DescribeRecentEntry recognise the drive by it later. The folder history is the one piece of
 * lasting state, and it relies on Shown being called after each successful fill.
 */
#include "locations/DatabaseManagerRules.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"

namespace nv {

namespace {

struct TCloudMarker {
    const char* Marker;
    const char* Name;
    int Page;
};
// The order must follow the page numbers from pgDropbox on without a gap, because FillFileObject
// finds its entry by c.Page - pgDropbox.
constexpr std::array<TCloudMarker, 5> kClouds = {{
    {"Dropbox://", "Dropbox", pgDropbox},
    {"GDrive://", "Google Drive", pgGoogleDrive},
    {"OneDrive://", "OneDrive", pgOneDrive},
    {"Box://", "Box", pgBoxNet},
    {"HiDrive://", "HiDrive", pgHiDrive},
}};

// Every occurrence of marker removed, letter case ignored.
std::string RemoveText(std::string s, std::string_view marker) {
    // The marker must not be empty: it would be found again each time and the loop would not end.
    const std::string lowMarker = LowerCase(marker);
    for (size_t at; (at = LowerCase(s).find(lowMarker)) != std::string::npos;) s.erase(at, marker.size());
    return s;
}

// Errors, such as a missing right to look, count as no folder.
bool FolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// A file that does not exist yet is not read-only, so a new name can still be chosen.
bool ReadOnlyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), W_OK) != 0;
}

// The typed text when its folder exists, else the text in folder.
std::string LocalChoice(const std::string& text, const std::string& folder) {
    // With the folder "/data", "a.pswe" becomes "/data/a.pswe", while "/tmp/a.pswe" is kept if
    // "/tmp" exists.
    const std::string dir = ExtractFileDir(text);
    if (!dir.empty() && FolderExists(dir)) return text;
    return IncludeTrailingPathDelimiter(folder) + text;
}

}  // namespace

// The index is the position in the filter box. Cases 2 and 3 match by prefix, so ".pswd" and
// ".pswx" both pass case 2. Any other index, such as -1 for no choice, matches nothing.
bool MatchesFileFilter(int filterIndex, std::string_view fileName) {
    const std::string ext = LowerCase(ExtractFileExt(fileName));
    switch (filterIndex) {
    case 0: return ext == ".pswe";
    case 1: return ext == ".pswd" || ext == ".pswe";
    case 2: return ext.starts_with(".psw");
    case 3: return ext.starts_with(".bck");
    default: return false;
    }
}

// Backup extensions map to the type of the database they came from. Everything unknown, including
// a name without extension, counts as ftPSW.
TFileType FileTypeOfName(std::string_view fileName) {
    const std::string ext = LowerCase(ExtractFileExt(fileName));
    if (ext == ".pswd" || ext == ".bckd") return ftPSWD;
    if (ext == ".pswe" || ext == ".bckx") return ftPSWE;
    if (ext == ".pswx") return ftPSWX;
    return ftPSW;
}

// A name with a recognisable scheme or marker decides the page. A plain path could come from
// several pages, so the last page is used if it is in range. Without a name the record's location
// serves as the page number, or pgLocal when it is none.
int PageForRecord(const TCurFile& file, int lastPage) {
    const std::string& name = file.DisplayFileName;
    if (name.empty()) {
        const int location = static_cast<int>(file.Location);
        return location >= pgLocal && location <= pgHiDrive ? location : pgLocal;
    }
    if (IsInternetPath(name)) return pgInternet;
    if (IsServerPath(name)) return pgServer;
    for (const TCloudMarker& c : kClouds)
        if (ContainsText(name, c.Marker)) return c.Page;
    return lastPage >= 0 && lastPage < kManagerPageCount ? lastPage : pgLocal;
}

// If "A.pswe" and "a(2).pswe" are listed, "/d/a.pswe" gives "/d/a(3).pswe". Letter case is
// ignored, and the folder is left out of the comparison but kept in the result.
std::string UniqueFileName(const std::vector<std::string>& captions, const std::string& fileName) {
    const std::string name = ExtractFileName(fileName);
    const std::string ext = ExtractFileExt(name);
    const std::string stem = name.substr(0, name.size() - ext.size());
    auto listed = [&](const std::string& candidate) {
        return std::any_of(captions.begin(), captions.end(),
                           [&](const std::string& c) { return SameText(c, candidate); });
    };
    std::string candidate = name;
    for (int n = 2; listed(candidate); ++n) candidate = stem + "(" + std::to_string(n) + ")" + ext;
    return ExtractFilePath(fileName) + candidate;
}

int CompareFileRows(const TFileRow& a, const TFileRow& b, int column, int direction) {
    // Kind outranks the column: folders come first with direction 1 and last with -1.
    if (a.Folder != b.Folder) return (int(b.Folder) - int(a.Folder)) * direction;
    switch (column) {
    case 0: {
        const int c = a.Name.compare(b.Name);
        return (c < 0 ? -1 : c > 0 ? 1 : 0) * direction;
    }
    case 1: return (a.Modified < b.Modified ? -1 : a.Modified > b.Modified ? 1 : 0) * direction;
    case 2: return a.Size > b.Size ? direction : -direction;
    default: return 0;
    }
}

TRecentRow DescribeRecentEntry(const std::string& entry) {
    TRecentRow row;
    row.FullLocation = ExpandPathFromExe(entry);
    row.Remote = IsURLPath(row.FullLocation);
    if (IsInternetPath(entry) || IsServerPath(entry)) {
        const size_t scheme = entry.find("://");
        const size_t hostEnd = entry.find('/', scheme + 3);
        row.Location = entry.substr(0, hostEnd);
        const std::string path = hostEnd == std::string::npos ? std::string() : entry.substr(hostEnd);
        // The query is cut off before the last slash is sought, since it may contain slashes
        // itself.
        const size_t query = path.find_first_of("?#");
        const std::string bare = path.substr(0, query);
        const size_t slash = bare.rfind('/');
        row.Caption = slash == std::string::npos ? bare : bare.substr(slash + 1);
        return row;
    }
    for (const TCloudMarker& c : kClouds) {
        if (ContainsText(entry, c.Marker)) {
            row.Caption = RemoveText(entry, c.Marker);
            row.Location = c.Name;
            return row;
        }
    }
    row.Caption = ExtractFileName(row.FullLocation);
    row.Location = ExtractFilePath(row.FullLocation);
    return row;
}

void TManagerHistory::Shown(const std::string& path) {
    // Refilling the same folder, or arriving by Back, adds no second entry.
    if (Visited.empty() || Visited.back() != path) Visited.push_back(path);
}

// The newest entry is the folder on show. With A and B visited, B moves to Forward and A is
// returned but stays in Visited.
std::string TManagerHistory::Back() {
    if (!CanBack()) return {};
    Forward.push_back(Visited.back());
    Visited.pop_back();
    return Visited.back();
}

// Does not touch Visited; the fill that follows adds the folder through Shown.
std::string TManagerHistory::TakeForward() {
    if (!CanForward()) return {};
    std::string next = Forward.back();
    Forward.pop_back();
    return next;
}

int ChooseDriveIndex(const std::vector<std::string>& driveTexts, const std::string& lastDrive) {
    if (driveTexts.empty()) return -1;
    if (!lastDrive.empty()) {
        // The brackets make the match exact: "(/media/a)" is not found in a text with
        // "(/media/ab)".
        const std::string wanted = "(" + lastDrive + ")";
        for (size_t i = 0; i < driveTexts.size(); ++i)
            if (driveTexts[i].find(wanted) != std::string::npos) return static_cast<int>(i);
    }
    // Without a match the last drive is taken; -1 is returned only for an empty list.
    return static_cast<int>(driveTexts.size()) - 1;
}

// Turns the choice on a page into the record to open. Internet, server, recent and cloud choices
// get a cache path as their local file, derived from the display name, which must therefore be set
// first.
void FillFileObject(const TManagerChoice& c, TCurFile& file) {
    file.IsReadOnly = false;
    switch (c.Page) {
    case pgLocal:
    case pgUSB:
    case pgBackups:
        file.Location = c.Page == pgUSB ? flUSB : flLocal;
        file.DisplayFileName = LocalChoice(c.FileText, c.Folder);
        file.RemoteFileName = file.LocalFileName = file.DisplayFileName;
        file.IsReadOnly = ReadOnlyFile(file.DisplayFileName);
        break;
    case pgInternet:
        file.Location = flInternet;
        // A blank file text or no server leaves the display name empty.
        file.DisplayFileName = !c.ServerName.empty() && !Trim(c.FileText).empty() ? c.ServerName + c.FileText : "";
        file.RemoteFileName = c.ServerName.empty() ? std::string() : c.ServerURL;
        file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        if (!c.ServerName.empty()) file.IsReadOnly = c.ServerReadOnly;
        break;
    case pgServer:
        file.Location = flPWDServer;
        file.RemoteFileName = "pwds://" + c.ServerHost + "/" + c.FileText;
        file.DisplayFileName = file.RemoteFileName;
        file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        file.Offline = c.Offline;
        file.AuthType = c.SignOnMode == 0 ? atIntegrated : atPasswordOnly;
        break;
    case pgMRU: {
        file.DisplayFileName = c.RecentLocation;
        file.Location = GetLocationKind(file.DisplayFileName);
        file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        // Relies on the cloud locations lying together between flDropbox and flHiDrive.
        const bool cloud = file.Location >= flDropbox && file.Location <= flHiDrive;
        file.RemoteFileName = cloud ? CloudDriveFileName(file.DisplayFileName) : file.DisplayFileName;
        break;
    }
    default:
        if (c.Page >= pgDropbox && c.Page <= pgHiDrive) {
            file.Location = static_cast<TFileLocation>(c.Page);
            file.RemoteFileName = c.FileText;
            file.DisplayFileName = std::string(kClouds[c.Page - pgDropbox].Marker) + file.RemoteFileName;
            file.LocalFileName = GetLocalCachePath(file.DisplayFileName);
        }
        break;
    }
    // Comes last because the type is read from the display name set above.
    file.FileType = FileTypeOfName(file.DisplayFileName);
}

}  // namespace nv
