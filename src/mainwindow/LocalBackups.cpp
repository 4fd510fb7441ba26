// The local backups: a rotating set of copies of the open database in the
// backup folder, newest first.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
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

TLocalBackups::~TLocalBackups() {
    WaitForBackup();
}

void TLocalBackups::WaitForBackup() {
    if (FWorker.joinable()) FWorker.join();
}

bool TLocalBackups::Prepare(bool byUser, TRun& run) {
    if (!WorkingFile()) return false;
    if (byUser && FHost.TopBarActive()) return false;
    try {
        PolicyCheck(drSave, true);
    } catch (const EAbort&) {
        return false;
    }
    if (!ForceDirectories(Backups)) {
        TModalDialogScope modal;
        QMessageBox::warning(FDialogParent, ApplicationTitle(),
                             FormatText(kBackupTexts("ID_DirError"), {QString::fromStdString(Backups)}) +
                                 QStringLiteral("\n\n") + kBackupTexts("ID_NoBackup"));
        return false;
    }
    run.Folder = Backups;
    run.Local = GetLocalCachePath(CurrentFile().DisplayFileName);
    run.First = BackupFileName(run.Folder, run.Local, 1);
    const int localDate = PackedFileDate(run.Local);
    const int firstDate = PackedFileDate(run.First);
    const bool remote = CurrentFile().Location == flInternet || CurrentFile().Location == flPWDServer;
    // A file without a date (missing, unreadable) counts as changed.
    const bool changed = IsFileDateError(localDate) || IsFileDateError(firstDate) ||
                         std::abs(int64_t(localDate) - int64_t(firstDate)) > 10;
    return Modified() || byUser || changed || remote;
}

void TLocalBackups::RotateCopies(const TRun& run, int copies) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int k = copies; k >= 2; --k) {
        const fs::path older = BackupFileName(run.Folder, run.Local, k - 1);
        if (!fs::exists(older, ec)) continue;
        const fs::path newer = BackupFileName(run.Folder, run.Local, k);
        // A failed copy leaves that step of the rotation out.
        if (fs::copy_file(older, newer, fs::copy_options::overwrite_existing, ec))
            fs::last_write_time(newer, fs::last_write_time(older, ec), ec);
    }
}

void TLocalBackups::CopyDatabaseFile(const TRun& run) {
    const int in = ::open(run.Local.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw EFOpenError("Cannot open file \"" + run.Local + "\". " + SysErrorMessage(errno));
    struct TCloseAtEnd {
        int Fd;
        ~TCloseAtEnd() { ::close(Fd); }
    } closeAtEnd{in};
    // The date of the bytes copied: a save that replaces the file meanwhile leaves this one as it was.
    struct stat st {};
    if (::fstat(in, &st) != 0) throw EFOpenError("Cannot open file \"" + run.Local + "\". " + SysErrorMessage(errno));
    TAtomicFileWriter writer(run.First, true);
    std::vector<char> buffer(size_t{256} * 1024);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw EReadError("Cannot read file \"" + run.Local + "\". " + SysErrorMessage(errno));
        if (got == 0) break;
        writer.Stream().WriteBuffer(buffer.data(), got);
    }
    writer.Commit();
    const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ::utimensat(AT_FDCWD, run.First.c_str(), times, 0);
}

void TLocalBackups::acBackupExecute(bool byUser) {
    WaitForBackup();
    TRestoreDatabaseFolder restore;
    TRun run;
    if (!Prepare(byUser, run)) return;
    const std::string& local = run.Local;
    const std::string& first = run.First;
    RotateCopies(run, NumberOfBackups);

    namespace fs = std::filesystem;
    std::error_code ec;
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

void TLocalBackups::BackupAfterOpen() {
    WaitForBackup();
    const TPassFile* db = WorkingFile();
    if (!db) return;
    const TCurFile& file = CurrentFile();
    // Unchanged since it was read, the database is its file: a local one is copied as it is.
    const bool asFile = !Modified() && !db->NeedConversion && (file.Location == flLocal || file.Location == flUSB) &&
                        GetLocalCachePath(file.DisplayFileName) == file.LocalFileName;
    if (!asFile) {
        acBackupExecute(false);
        return;
    }
    TRun run;
    {
        TRestoreDatabaseFolder restore;
        if (!Prepare(false, run)) return;
        // The worker does not depend on the current folder.
        run.Folder = std::filesystem::absolute(run.Folder).string();
        run.Local = std::filesystem::absolute(run.Local).string();
        run.First = std::filesystem::absolute(run.First).string();
    }
    const int copies = NumberOfBackups;
    FWorker = std::thread([run = std::move(run), copies] {
        try {
            RotateCopies(run, copies);
            CopyDatabaseFile(run);
        } catch (...) {
            LogCurrentException(lcGui, "backup after opening");
        }
    });
}

}  // namespace nv
