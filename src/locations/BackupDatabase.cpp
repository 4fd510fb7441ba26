/*
 * Copies a database file under a dated name to a server address, a folder or both, as the
 * database's backup settings choose. CreateDatabaseBackup settles the source, the targets and one
 * common name first, then tries each target, so a failed upload does not stop the folder copy.
 * Lines for the result gather in text, and LastBackup moves only when no target failed.
 */
#include "locations/BackupDatabase.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "locations/InternetTransfers.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

const TFormTexts kBackupDatabaseTexts("TfrmFileProps", {
    {"txtNoBackupTarget", "No backup location is set for this database."},
    {"txtPlainFtpBackup", "Warning: the backup was sent over FTP without encryption."},
});

// Also true for folders and other kinds of entry, since what matters is whether the name is taken.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// "ftp://user:pw@host/x/" is reported as "ftp://host/x/".
std::string WithoutCredentials(const std::string& address) {
    const size_t at = address.find('@');
    if (at == std::string::npos) return address;
    const size_t scheme = address.find("://");
    return (scheme == std::string::npos ? std::string() : address.substr(0, scheme + 3)) + address.substr(at + 1);
}

bool IsPlainFtp(const std::string& address) {
    std::string head = address.substr(0, 6);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head != "ftp://") return false;
    // An FTPS or FTPES profile shares the scheme; its type tells.
    const TServerItem* server = FindServerOfAddress(address);
    // Without a matching server entry the scheme decides, so the address counts as plain.
    return !server || server->ServerType == stFTP;
}

}  // namespace

std::string BackupFileName(const std::string& databaseFile, TDateTime now) {
    return FormatDateTime("yyyy-mm-dd_hh-nn-ss_", now) + ExtractFileName(databaseFile);
}

bool CreateDatabaseBackup(TPassFile& db, std::string& result, std::string& fileName, bool silent) {
    std::string text;
    try {
        PolicyCheck(drSave, silent);
        // Read before fileName is overwritten with the backup's name below; a URL stands for its
        // copy in the local cache.
        const std::string source = IsURLPath(fileName) ? GetLocalCachePath(fileName) : fileName;
        // flUSB counts for both targets; each one also needs its address or path filled in.
        const bool toServer = (db.BackupLocation == flUSB || db.BackupLocation == flInternet) && !db.BackupDisplayName.empty();
        const bool toFolder = (db.BackupLocation == flLocal || db.BackupLocation == flUSB) && !db.BackupPath.empty();
        if (!toServer && !toFolder) {
            result = kBackupDatabaseTexts("txtNoBackupTarget").toStdString();
            return false;
        }
        const TDateTime now = Now();
        std::string name = BackupFileName(source, now);
        // A second backup within the same second gets a counter, never the first one's name.
        const std::string folder = toFolder ? IncludeTrailingPathDelimiter(db.BackupPath) : std::string();
        // The counter goes between time and file name: after ..._10-15-30_db.pswe comes
        // ..._10-15-30_2_db.pswe, then _3_. Only the folder is probed for a taken name.
        for (int n = 2; toFolder && Exists(folder + name); ++n)
            name = FormatDateTime("yyyy-mm-dd_hh-nn-ss_", now) + std::to_string(n) + "_" + ExtractFileName(source);
        fileName = name;
        bool ok = true;
        if (toServer) {
            std::string error;
            const bool uploaded = UploadInternetFile(db.BackupDisplayName + name, source, error, silent, false);
            if (uploaded) {
                text = WithoutCredentials(db.BackupDisplayName);
                if (IsPlainFtp(db.BackupDisplayName)) text += "\r\n" + kBackupDatabaseTexts("txtPlainFtpBackup").toStdString();
            } else {
                ok = false;
                text = error.empty() ? WithoutCredentials(db.BackupDisplayName) : error;
            }
        }
        if (toFolder) {
            // With copy_options::none an existing target is not overwritten: one that appeared
            // since the name was chosen comes back as an error in ec.
            std::error_code ec;
            if (!Exists(source)) ec = std::make_error_code(std::errc::no_such_file_or_directory);
            else fs::copy_file(source, folder + name, fs::copy_options::none, ec);
            text += "\r\n" + (ec ? ec.message() : db.BackupPath);
            if (ec) ok = false;
        }
        result = text;
        if (!ok) return false;
        db.LastBackup = now;
        return true;
    } catch (const std::exception& e) {
        // A target already reported keeps its line in preference to the exception's text.
        result = text.empty() ? std::string(e.what()) : text;
        return false;
    }
}

}  // namespace nv
