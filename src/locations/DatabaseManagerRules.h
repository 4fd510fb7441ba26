// The Database Manager's rules that need no window: which names the filter
// admits, how rows sort, which page a location opens on, what a recent entry
// shows, the folder history and the record a choice gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "database/format/CurFile.h"

namespace nv {

// The pages of the Database Manager; 0 to 8 are the TFileLocation numbers.
enum TManagerPage : int {
    pgLocal = 0,
    pgUSB = 1,
    pgInternet = 2,
    pgServer = 3,
    pgDropbox = 4,
    pgGoogleDrive = 5,
    pgOneDrive = 6,
    pgBoxNet = 7,
    pgHiDrive = 8,
    pgMRU = 9,
    pgBackups = 10,
};
constexpr int kManagerPageCount = 11;

// Image indexes of the list rows.
constexpr int kManagerFolderImage = 49;
constexpr int kManagerDatabaseImage = 64;

// Filter entry 0 ".pswe"; 1 ".pswd" or ".pswe"; 2 an extension beginning ".psw";
// 3 an extension beginning ".bck"; any other entry admits nothing.
bool MatchesFileFilter(int filterIndex, std::string_view fileName);

// ".pswd"/".bckd" ftPSWD, ".pswe"/".bckx" ftPSWE, ".pswx" ftPSWX, else ftPSW.
TFileType FileTypeOfName(std::string_view fileName);

// The page a record opens on: by its address when it has one (a plain path
// keeps lastPage), else by its Location (page 0 when out of range).
int PageForRecord(const TCurFile& file, int lastPage);

// A path beside fileName whose name no caption holds (case ignored): the
// name itself, else "name(2).ext", "name(3).ext", ...
std::string UniqueFileName(const std::vector<std::string>& captions, const std::string& fileName);

// One row of a file list, as the sort sees it.
struct TFileRow {
    std::string Name;
    bool Folder = false;
    TDateTime Modified = 0;
    uint32_t Size = 0;  // low 32 bits
};
// Folders apart from files (first when ascending), then by the column: 0 the
// name, 1 the time, 2 the size (equal sizes give -direction), else 0.
int CompareFileRows(const TFileRow& a, const TFileRow& b, int column, int direction);

// What a recent-files entry shows: caption, location and whether it is remote.
struct TRecentRow {
    std::string Caption;
    std::string Location;
    std::string FullLocation;  // the entry expanded against the program folder
    bool Remote = false;       // an address ("://")
};
TRecentRow DescribeRecentEntry(const std::string& entry);

// Visited and forward folders of the Local and USB pages.
struct TManagerHistory {
    std::vector<std::string> Visited;  // the last is the folder shown
    std::vector<std::string> Forward;  // the last is the next for Forward
    // A fill shows path: appended unless it is already the last visited.
    void Shown(const std::string& path);
    bool CanBack() const { return Visited.size() > 1; }
    bool CanForward() const { return !Forward.empty(); }
    // The folder to list after Back or Forward; empty when there is none.
    std::string Back();
    std::string TakeForward();
};

// The drive to select: the first whose text holds "(" + lastDrive + ")", else the last; -1 without drives.
int ChooseDriveIndex(const std::vector<std::string>& driveTexts, const std::string& lastDrive);

// The page's choice as a record (the fields of SetFileObject that need no window).
struct TManagerChoice {
    int Page = pgLocal;
    std::string FileText;    // edtFile
    std::string Folder;      // FLocalPath, FUSBPath or FBackupPath
    std::string ServerName;  // the internet server's display name; empty when none is chosen
    std::string ServerURL;   // the server's full address of the file
    bool ServerReadOnly = false;
    std::string ServerHost;  // the enterprise server's host
    bool Offline = false;
    int SignOnMode = 1;
    std::string RecentLocation;  // the selected recent entry's full location
};
void FillFileObject(const TManagerChoice& choice, TCurFile& file);

}  // namespace nv
