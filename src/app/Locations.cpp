/*
 * Decides where configuration and databases live, and sorts database addresses by the markers they
 * contain. The two Init functions fill the folder globals that the path functions build on, so
 * they belong before the first call of GetLocalCachePath. An address is tested for its markers to
 * choose its kind, its display text and the folder of its local copy. ExpandPathFromExe and
 * MakePathRelativeToExe convert between full paths and paths stored relative to the program
 * folder.
 */
#include "app/Locations.h"

#include <filesystem>

#include "app/SettingsKeys.h"
#include "app/Utilities.h"
#include "app/WebAddress.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "platform/DriveInfo.h"
#include "platform/KnownFolders.h"

namespace nv {

bool PortableMode = false;
std::string ConfigFolder;
std::string DefaultDatabaseFolder;
std::string SettingsFileName = "norvane.cfg";

namespace {

constexpr std::string_view kInternetMarkers[] = {"http://", "https://", "ftp://", "sftp://", "dav://", "davs://"};

// One row per cloud drive, so kind, cache folder and display name stay together; a new drive needs
// a row here.
struct TCloudKind {
    std::string_view Marker;
    TFileLocation Kind;
    std::string_view Folder;   // of the local copies
    std::string_view Display;  // in the long display text
};
// Dropbox before Box: "Dropbox://" ends with the letters of "Box://".
constexpr TCloudKind kCloudKinds[] = {
    {"Dropbox://", flDropbox, "Dropbox", "Dropbox"},
    {"GDrive://", flGoogleDrive, "GoogleDrive", "Google Drive"},
    {"OneDrive://", flOneDrive, "OneDrive", "OneDrive"},
    {"Box://", flBoxNet, "Box", "Box"},
    {"HiDrive://", flHiDrive, "HiDrive", "HiDrive"},
};

// The first row that matches wins, which is why the table's order counts.
const TCloudKind* FindCloudKind(std::string_view text) {
    for (const TCloudKind& k : kCloudKinds)
        if (ContainsText(text, k.Marker)) return &k;
    return nullptr;
}

// The portable-mode test shared by both folder initialisations: a program on
// a removable drive or with "usb.ini" beside it.
bool DetectPortableMode(const std::string& programFolder) {
    return DriveInfo().IsRemovableDrive(programFolder) || FileExists(JoinPath(programFolder, "usb.ini"));
}

// The part after the last "/", and of that the part after the last backslash or colon.
std::string AddressFileName(std::string_view address) {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    std::string name(address.substr(address.rfind('/') + 1));
    const size_t p = name.find_last_of("\\:");
    return p == std::string::npos ? name : name.substr(p + 1);
}

}  // namespace

void InitConfigFolder() {
    const std::string program = GetProgramFolder();
    // Set first as the fallback: it stays both in portable mode and when the user's configuration
    // folder is unknown.
    ConfigFolder = program;
    if (DetectPortableMode(program)) {
        PortableMode = true;
        return;
    }
    const std::string config = GetUserConfigFolder();
    if (config.empty()) return;
    ConfigFolder = JoinPath(config, "Orlimet/Norvane 16");
    // Mode 0700 keeps other users of the machine out of the settings.
    ForceDirectories(ConfigFolder, 0700);
    // Settings, key store and certificates from before, with rights too loose.
    TightenPrivateModes(ConfigFolder);
}

void InitDocumentsFolder() {
    const std::string program = GetProgramFolder();
    DefaultDatabaseFolder = program;
    if (DetectPortableMode(program)) {
        PortableMode = true;
        return;
    }
    const std::string documents = GetMyDocumentsFolder();
    // GetMyDocumentsFolder ends its result with a separator, so the name can be appended directly.
    if (!documents.empty()) DefaultDatabaseFolder = documents + "Norvane";
}

bool IsURLPath(std::string_view text) {
    return text.find("://") != std::string_view::npos;
}

bool IsServerPath(std::string_view text) {
    return ContainsText(text, "pwds://");
}

bool IsInternetPath(std::string_view text) {
    for (std::string_view m : kInternetMarkers)
        if (ContainsText(text, m)) return true;
    return false;
}

TFileLocation GetLocationKind(std::string_view text) {
    if (IsServerPath(text)) return flPWDServer;
    if (const TCloudKind* k = FindCloudKind(text)) return k->Kind;
    if (IsInternetPath(text)) return flInternet;
    return flLocal;
}

std::string GetLocationDisplayName(std::string_view text, bool longForm) {
    if (!longForm) {
        const size_t p = text.find("://");
        return std::string(p == std::string_view::npos ? text : text.substr(p + 3));
    }
    if (IsInternetPath(text) || IsServerPath(text))
        return Format("%s (Server: %s)", ExtractURLFileName(text, "").c_str(), ExtractURLRoot(text).c_str());
    if (const TCloudKind* k = FindCloudKind(text)) {
        const std::string rest = StringReplace(text, k->Marker, "", rfReplaceAll | rfIgnoreCase);
        return Format("%s (%s)", rest.c_str(), std::string(k->Display).c_str());
    }
    const std::string full = ExpandPathFromExe(text);
    return Format("%s (%s)", ExtractFileName(full).c_str(), ExtractFilePath(full).c_str());
}

// Separators become "_" and control characters are dropped, so "a/b" gives "a_b". Bytes from 0x80
// up pass, which keeps UTF-8 names whole.
std::string MakeSafeFileName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\')
            out += '_';
        else if (u >= 0x20 && u != 0x7F)
            out += c;
    }
    // Tested after the filtering, since dropping control characters can itself leave "." or "..".
    if (out == "." || out == "..") out.assign(out.size(), '_');
    if (out.size() > 255) {
        // Moves the cut back to the start of a UTF-8 character. If a three-byte character starts
        // at byte 254, byte 255 is a continuation byte, so cut drops to 254 and the character goes
        // entirely.
        size_t cut = 255;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

std::string GetLocalCachePath(std::string_view address) {
    // The setting comes first, then the default folder, then the program folder, so root is not
    // built from an empty setting.
    std::string folder = Passwords.empty() ? DefaultDatabaseFolder : Passwords;
    if (folder.empty()) folder = GetProgramFolder();
    const std::string root = IncludeTrailingPathDelimiter(ExpandPathFromExe(folder));
    std::string result;
    if (IsServerPath(address)) {
        const std::string rest(address.substr(FindText(address, "pwds://") + 7));
        const size_t slash = rest.find('/');
        const std::string name = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        result = root + "Network/" + MakeSafeFileName(name);
    } else if (IsInternetPath(address)) {
        result = root + "Internet/" + MakeSafeFileName(AddressFileName(address));
    } else if (const TCloudKind* k = FindCloudKind(address)) {
        result = root + std::string(k->Folder) + "/" + MakeSafeFileName(AddressFileName(address));
    } else {
        // A local path has no separate copy; it is only made full below.
        result = std::string(address);
    }
    return ExpandPathFromExe(result);
}

std::string CloudDriveFileName(std::string_view address) {
    const TCloudKind* k = FindCloudKind(address);
    if (!k) return {};
    const std::string_view rest = address.substr(FindText(address, k->Marker) + k->Marker.size());
    const size_t slash = rest.rfind('/');
    return std::string(slash == std::string_view::npos ? rest : rest.substr(slash + 1));
}

std::string ExpandPathFromExe(std::string_view path) {
    if (path.empty() || IsURLPath(path)) return std::string(path);
    // The normalising works on the text alone: the path need not exist, and symbolic links are not
    // followed.
    std::filesystem::path p(path[0] == '/' ? std::string(path) : JoinPath(GetProgramFolder(), path));
    // With the program in /opt/app, "." first becomes "/opt/app/" and then loses the separator.
    // The size test keeps the root "/" intact.
    std::string full = p.lexically_normal().string();
    // A trailing separator only where the path had one ("." and ".." leave none).
    if (path.back() != PathDelim && full.size() > 1 && full.back() == PathDelim) full.pop_back();
    return full;
}

std::string MakePathRelativeToExe(std::string_view path) {
    if (path.empty() || IsURLPath(path)) return std::string(path);
    const std::string full = ExpandPathFromExe(path);
    const std::string program = GetProgramFolder();
    // No relative form is made across drives; the path comes back exactly as given, not expanded.
    if (program.empty() || DriveInfo().DriveRoot(program) != DriveInfo().DriveRoot(full)) return std::string(path);
    // The trailing separator comes off before the comparison and is put back below. With the
    // program in /opt/app, "/opt/data/a.db" becomes "../data/a.db".
    std::string rel = std::filesystem::path(ExcludeTrailingPathDelimiter(full)).lexically_relative(program).string();
    if (rel.empty()) return std::string(path);
    if (rel == ".") rel.clear();  // the program folder itself
    // The program folder gives "./" or "." and not an empty text, because ExpandPathFromExe
    // returns an empty text unchanged and the folder would be lost on the way back.
    if (!full.empty() && full.back() == PathDelim) return rel.empty() ? "./" : IncludeTrailingPathDelimiter(rel);
    return rel.empty() ? "." : rel;
}

std::string GetMyDocumentsFolder() {
    const std::string documents = GetUserDocumentsFolder();
    return documents.empty() ? std::string() : IncludeTrailingPathDelimiter(documents);
}

}  // namespace nv
