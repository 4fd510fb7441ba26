// Databases on internet servers and cloud drives: opened by address (through
// the profile that holds them, or the drive of the address's scheme) and
// downloaded into a local copy (with the lock file beside FTP and SFTP
// databases); TDatabaseSaver uploads them after each save.
#include "mainwindow/DatabaseOpener.h"

#include <QMessageBox>

#include "app/Locations.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "app/SettingsKeys.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/DatabaseManagerRules.h"
#include "locations/InternetLocations.h"
#include "locations/InternetTransfers.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/TestSwitches.h"
#include "session/Session.h"

namespace nv {

namespace {

void ShowDownloadError(const std::string& error) {
    // The texts of the synchronisation's download (MainWindowTools.cpp).
    MessageDlg(Tr("TfrmPassMain", "IDS_359") + u'\n' + Tr("TfrmPassMain", "txtServerError") + u' ' +
                   QString::fromStdString(error),
               QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
}

// Whatever the opener ends with goes into the recent files.
struct TRecentAtEnd {
    const TSession& Session;
    TRecentFiles& Recent;
    ~TRecentAtEnd() {
        if (!Trim(Session.CurrentFile().DisplayFileName).empty()) Recent.AddToMRUList(Session.CurrentFile().DisplayFileName);
    }
};

// The file type a cloud address starts with; the prompt reads the real one.
TFileType CloudFileType(const std::string& address) {
    const std::string ext = LowerCase(ExtractFileExt(address));
    if (ext == ".pswd" || ext == ".bckd") return ftPSWD;
    if (ext == ".pswx" || ext == ".bckx") return ftPSWX;
    return ftPSW;
}

}  // namespace

void TDatabaseOpener::OpenInternetFile() {
    FHost.BringToFront();
    TModalDialogScope modal;
    TRecentAtEnd recent{FSession, FRecentFiles};
    if (!FHost.StartingUp() && !CanContinueOnSave()) return;
    TCurFile record = CurrentFile();
    record.DisplayFileName = FRecentRemote;
    record.RemoteFileName.clear();
    record.LocalFileName = GetLocalCachePath(FRecentRemote);
    record.Location = flInternet;
    record.FileType = FileTypeOfName(FRecentRemote);
    record.IsReadOnly = false;
    if (ResolveInternetRecord(record) && OpenInternetRecord(record)) return;
    // No profile holds the address, or the download failed: the user picks again.
    if (ChooseDatabase && ChooseDatabase(record)) OpenFileObject(record);
}

bool TDatabaseOpener::OpenInternetRecord(TCurFile record) {
    if (WorkingFile() && SameText(record.DisplayFileName, CurrentFile().DisplayFileName)) return true;
    if (!ResolveInternetRecord(record)) return false;
    ForceDirectories(ExtractFileDir(record.LocalFileName));
    std::string error;
    bool readOnly = record.IsReadOnly;
    FHost.LastChosenLocation() = record.DisplayFileName;
    if (!DownloadInternetFile(record.RemoteFileName, record.LocalFileName, error, false, readOnly)) {
        LogProgramEvent(QStringLiteral("download-failed ") + QString::fromStdString(ExtractFileName(record.LocalFileName)));
        ShowDownloadError(error);
        return false;
    }
    record.IsReadOnly = readOnly;
    if (!LoadWorkingFile(record)) return false;
    FileLocation = static_cast<uint8_t>(flInternet);
    // The lock file goes with the database; the read-only opening wrote none.
    if (!record.IsReadOnly) {
        const std::string address = record.RemoteFileName;
        HoldRemoteDatabase([address] {
            if (!DeleteInternetLockFile(address)) nvWarning(lcGui) << "lock file of the remote database not deleted";
        });
    }
    return true;
}

void TDatabaseOpener::OpenCloudFile() {
    FHost.BringToFront();
    TModalDialogScope modal;
    TRecentAtEnd recent{FSession, FRecentFiles};
    if (!FHost.StartingUp() && !CanContinueOnSave()) return;
    TCurFile record;
    record.DisplayFileName = FRecentRemote;
    record.LocalFileName = GetLocalCachePath(FRecentRemote);
    record.RemoteFileName = CloudDriveFileName(FRecentRemote);
    record.Location = GetLocationKind(FRecentRemote);
    record.FileType = CloudFileType(FRecentRemote);
    bool opened = false;
    try {
        if (record.Location >= flDropbox && record.Location <= flHiDrive) opened = OpenCloudRecord(record);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "cloud database not opened");
    }
    // Anything else leads to the Database Manager.
    if (!opened) acOpenListExecute();
}

bool TDatabaseOpener::OpenCloudRecord(TCurFile record) {
    if (WorkingFile() && SameText(record.DisplayFileName, CurrentFile().DisplayFileName)) return true;
    if (record.LocalFileName.empty()) record.LocalFileName = GetLocalCachePath(record.DisplayFileName);
    if (record.RemoteFileName.empty()) record.RemoteFileName = CloudDriveFileName(record.DisplayFileName);
    ForceDirectories(ExtractFileDir(record.LocalFileName));
    FHost.LastChosenLocation() = record.DisplayFileName;
    std::string error;
    if (!InternetLocations().CloudDownload(record.Location, ExtractFileName(record.RemoteFileName), record.LocalFileName,
                                           error)) {
        LogProgramEvent(QStringLiteral("download-failed ") + QString::fromStdString(ExtractFileName(record.LocalFileName)));
        ShowDownloadError(error);
        return false;
    }
    if (!LoadWorkingFile(record)) return false;
    FileLocation = static_cast<uint8_t>(record.Location);
    return true;
}

}  // namespace nv
