// The local backups: a rotating set of copies of the open database in the
// backup folder, newest first.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/format/DatabaseFile.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/LocalBackups.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

const TFormTexts kBackupTexts("TfrmPassMain", {
    {"ID_DirError", "Directory %s does not exist!"},
    {"ID_NoBackup", "Could not create backup file!"},
    {"txtBackup", "Backup file created."},
});

// Puts the database folder back as the current directory when the run ends.
struct TRestoreDatabaseFolder {
    ~TRestoreDatabaseFolder() { QDir::setCurrent(QString::fromStdString(ExpandPathFromExe(Passwords))); }
};

bool IsFileDateError(int date) {
    return date == ENOENT || date == EACCES;
}

}  // namespace

int PackedFileDate(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || !info.isFile()) return ENOENT;
    if (!info.isReadable()) return EACCES;
    const QDateTime t = info.lastModified();
    const QDate d = t.date();
    const QTime tm = t.time();
    if (d.year() < 1980) return 0;
    const unsigned date = unsigned(d.year() - 1980) << 9 | unsigned(d.month()) << 5 | unsigned(d.day());
    const unsigned time = unsigned(tm.hour()) << 11 | unsigned(tm.minute()) << 5 | unsigned(tm.second() / 2);
    return static_cast<int>(date << 16 | time);
}

std::string BackupFileName(const std::string& backupFolder, const std::string& localFile, int copy) {
    // The name keeps the extension and a short hash of the folder: Bank.pswd,
    // Bank.pswe and a Bank.pswd elsewhere get sets of their own.
    const QByteArray folder = QByteArray::fromStdString(
        std::filesystem::absolute(localFile).lexically_normal().parent_path().string());
    const std::string hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(8).toStdString();
    return IncludeTrailingPathDelimiter(backupFolder) + ExtractFileName(localFile) + "." + hash + "_" +
           std::to_string(copy) + ".bckd";
}

TLocalBackups::TLocalBackups(ILocalBackupsHost& host, const TSession& session, QWidget* dialogParent)
    : FHost(host), FSession(session), FDialogParent(dialogParent) {}

TPassFile* TLocalBackups::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TLocalBackups::CurrentFile() const {
    return FSession.CurrentFile();
}

void TLocalBackups::acBackupExecute(bool byUser) {
    if (!WorkingFile()) return;
    if (byUser && FHost.TopBarActive()) return;
    TRestoreDatabaseFolder restore;
    try {
        PolicyCheck(drSave, true);
    } catch (const EAbort&) {
        return;
    }
    if (!ForceDirectories(Backups)) {
        TModalDialogScope modal;
        QMessageBox::warning(FDialogParent, ApplicationTitle(),
                             FormatText(kBackupTexts("ID_DirError"), {QString::fromStdString(Backups)}) +
                                 QStringLiteral("\n\n") + kBackupTexts("ID_NoBackup"));
        return;
    }
    const std::string local = GetLocalCachePath(CurrentFile().DisplayFileName);
    const std::string first = BackupFileName(Backups, local, 1);
    const int localDate = PackedFileDate(local);
    const int firstDate = PackedFileDate(first);
    const bool remote = CurrentFile().Location == flInternet || CurrentFile().Location == flPWDServer;
    // A file without a date (missing, unreadable) counts as changed.
    const bool changed = IsFileDateError(localDate) || IsFileDateError(firstDate) ||
                         std::abs(int64_t(localDate) - int64_t(firstDate)) > 10;
    if (!(Modified() || byUser || changed || remote)) return;

    namespace fs = std::filesystem;
    std::error_code ec;
    for (int k = NumberOfBackups; k >= 2; --k) {
        const fs::path older = BackupFileName(Backups, local, k - 1);
        if (!fs::exists(older, ec)) continue;
        const fs::path newer = BackupFileName(Backups, local, k);
        // A failed copy leaves that step of the rotation out.
        if (fs::copy_file(older, newer, fs::copy_options::overwrite_existing, ec))
            fs::last_write_time(newer, fs::last_write_time(older, ec), ec);
    }
    // The new copy goes to a temporary file first, so that a failed write leaves copy 1 as it was.
    const std::string temp = first + ".tmp";
    try {
        // A database waiting for its conversion is backed up in the current format.
        const TFileType type = WorkingFile()->NeedConversion ? ftPSWD : CurrentFile().FileType;
        switch (type) {
            case ftPSW:
                SaveLegacyPassFile(temp, CurrentFile().Key, *WorkingFile());
                break;
            case ftPSWX:
                ExportPassFileToXML(*WorkingFile(), WorkingFile()->Passwords, temp, CurrentFile().Key, true);
                break;
            case ftPSWE:
                // The container's documents come along with a copy of the file.
                if (fs::exists(CurrentFile().LocalFileName, ec))
                    fs::copy_file(CurrentFile().LocalFileName, temp, fs::copy_options::overwrite_existing);
                SavePassFileToZip(temp, CurrentFile().Key, *WorkingFile());
                break;
            default:
                SavePassFileToFile(temp, CurrentFile().Key, *WorkingFile());
                break;
        }
        fs::rename(temp, first);
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    // Copy 1 carries the date of the database it was made from: the next automatic run compares it.
    if (fs::exists(first, ec) && fs::exists(local, ec)) fs::last_write_time(first, fs::last_write_time(local, ec), ec);
    if (byUser)
        ShowNotification(kBackupTexts("txtBackup") + QLatin1Char('\n') + QString::fromStdString(first), nfInformation, 0,
                         5000);
}

}  // namespace nv
