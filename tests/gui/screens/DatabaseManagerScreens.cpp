// Screens of the Database Manager (every page), the installation onto a
// removable drive (its three pages) and the site-icon refresh window.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <fstream>
#include <string>

#include "Screens.h"
#include "gui/TaskDialog.h"
#include "app/SettingsKeys.h"
#include "locations/CreateInstall.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/UpdateIconsThread.h"
#include "platform_desktop/fake/FakeDriveEvents.h"
#include "platform_desktop/fake/FakeRemovableDrives.h"

namespace nv::screens {

namespace {

// A database folder, a stick and a backup folder with sample files, made once per run.
struct TSampleTree {
    // Deletes the folder with all sample files when the tree is destroyed.
    QTemporaryDir Dir;
    std::string Path(const char* name) const { return QDir(Dir.path()).filePath(QLatin1String(name)).toStdString(); }
    // Makes the parent folder of each file first, because ofstream creates files but no folders.
    // The content is 4096 letters x, so the files have a name, a size and a date to list but are
    // not databases.
    TSampleTree() {
        for (const char* name : {"Norvane/Family.pswe", "Norvane/Work.pswe", "Norvane/Archive/Old.pswe",
                                 "Stick/Travel.pswe", "Backups/2026-12-01_09-30_Family.bckx"}) {
            QDir().mkpath(QFileInfo(QString::fromStdString(Path(name))).path());
            std::ofstream(Path(name)) << std::string(4096, 'x');
        }
    }
};

// Built on the first call and removed at the end of the program, so the manager and install
// screens work on the same files.
TSampleTree& Samples() {
    static TSampleTree tree;
    return tree;
}

// Answers without a network: one server with two files, and cloud drives of which only Dropbox
// counts as signed in. The other cloud pages thus show their state without a sign-in.
class TSampleInternet : public IInternetLocations {
public:
    std::vector<TInternetServerInfo> Servers() override { return {{"sftp://files.example.org/norvane/", -1, true}}; }
    bool ListServerFolder(int, std::vector<TRemoteFileInfo>& files) override {
        files = {{"Family.pswe", 46300.5, 182000}, {"Shared.pswe", 46310.25, 64000}};
        return true;
    }
    bool CloudSignedIn(TFileLocation drive) override { return drive == flDropbox; }
    bool CloudList(TFileLocation, std::vector<TRemoteFileInfo>& files) override {
        files = {{"Family.pswe", 46300.5, 182000}};
        return true;
    }
};

TSampleInternet g_Internet;
TFakeRemovableDrives g_Drives;
TFakeDriveEvents g_Events;

// The folders, recent files, drives and internet locations are set before the window is created.
// Prepare comes before SetActivePage, and only the internet page gets a file to start from,
// followed by a refresh to list the server. The server page is handed its rows directly.
QWidget* OpenManager(int page) {
    TSampleTree& s = Samples();
    Passwords = s.Path("Norvane");
    Backups = s.Path("Backups");
    RecentFiles.Clear();
    // Three kinds of recent file: one that exists in the sample tree, one on a cloud drive and one
    // whose path the tree does not create.
    RecentFiles.Add(s.Path("Norvane/Family.pswe"));
    RecentFiles.Add("Dropbox://Family.pswe");
    RecentFiles.Add("/media/old/Gone.pswe");
    g_Drives.Drives = {{"/dev/sdb1", "TRAVEL", s.Path("Stick"), TRemovableKind::rkUSB}};
    SetInternetLocations(&g_Internet);
    auto* w = new TfrmDatabaseManager(nullptr, &g_Drives, &g_Events);
    w->show();
    TCurFile file;
    if (page == pgInternet) file.DisplayFileName = "sftp://files.example.org/norvane/Family.pswe";
    w->Prepare(file);
    w->SetActivePage(page);
    if (page == pgInternet) w->acFileRefreshExecute();
    if (page == pgServer)
        w->BuildNVServerFiles({{"Family.pswe", "XRMID", "Shared family logins"}, {"Team.pswe", "XR", ""}});
    return w;
}

// Deletes the window before the internet locations and the folders it was opened with are reset.
void CloseManager(QWidget* w) {
    delete w;
    SetInternetLocations(nullptr);
    RecentFiles.Clear();
    Passwords.clear();
    Backups.clear();
}

// Indexed by page number, so the order must follow the page constants. A name too many does not
// compile, but one too few leaves a null pointer at the end.
const char* const kPageNames[kManagerPageCount] = {
    "TfrmOpenPasswordFile-local",  "TfrmOpenPasswordFile-usb",     "TfrmOpenPasswordFile-internet",
    "TfrmOpenPasswordFile-server", "TfrmOpenPasswordFile-dropbox", "TfrmOpenPasswordFile-googledrive",
    "TfrmOpenPasswordFile-onedrive", "TfrmOpenPasswordFile-box",   "TfrmOpenPasswordFile-hidrive",
    "TfrmOpenPasswordFile-recent", "TfrmOpenPasswordFile-backups",
};

struct TManagerScreens {
    TManagerScreens() {
        // The lambda copies page, since the loop variable is gone by the time the screen is
        // opened.
        for (int page = 0; page < kManagerPageCount; ++page)
            Screens().push_back({kPageNames[page], [page] { return OpenManager(page); }, CloseManager});
    }
};
const TManagerScreens kManagerScreens;

QWidget* OpenInstall(int page) {
    TSampleTree& s = Samples();
    Passwords = s.Path("Norvane");
    g_Drives.Drives = {{"/dev/sdb1", "TRAVEL", s.Path("Stick"), TRemovableKind::rkUSB}};
    auto* w = new TfrmCreateInstall(nullptr, &g_Drives);
    // Replaces the query for free space with a fixed 8 GiB (8 << 30 = 8589934592 bytes). The 8 is
    // widened to 64 bits before the shift, as the result does not fit in a 32-bit int.
    w->FreeSpace = [](const std::string&, uint64_t& free) {
        free = uint64_t(8) << 30;
        return true;
    };
    // Called by hand after FreeSpace is replaced, because the constructor has already run without
    // it.
    w->cbDiskChange();
    w->Pages->setCurrentIndex(page);
    // Nothing is copied: paths and bars are set to show a copy under way.
    if (page == 1) {
        w->lblSource->setText(QString::fromStdString(s.Path("Norvane/Family.pswe")));
        w->lblTarget->setText(QStringLiteral("/media/anna/TRAVEL/Orlimet/Norvane/Passwords/Family.pswe"));
        w->ProgressBar1->setValue(60);
        w->ProgressBar2->setValue(40);
    }
    if (page == 2) w->memLog->setPlainText(QStringLiteral("Copying: /media/anna/TRAVEL/Orlimet/Norvane/Norvane - Success"));
    w->show();
    return w;
}

void CloseInstall(QWidget* w) {
    delete w;
    Passwords.clear();
}

const TScreenRegistration kNoDatabases({"TaskDialog-NoAssignedDatabases",
                                        [] {
                                            // Made once and owned by the application object, which
                                            // deletes it at its end. Each opening prepares it
                                            // again and gets a message box from it.
                                            static TTaskDialog* dialog = new TTaskDialog(QApplication::instance());
                                            PrepareNoDatabasesNotice(*dialog);
                                            QMessageBox* box = dialog->CreateDialog(nullptr);
                                            box->show();
                                            return static_cast<QWidget*>(box);
                                        },
                                        {}});

const TScreenRegistration kInstall0({"TfrmCreateInstall-destination", [] { return OpenInstall(0); }, CloseInstall});
const TScreenRegistration kInstall1({"TfrmCreateInstall-progress", [] { return OpenInstall(1); }, CloseInstall});
const TScreenRegistration kInstall2({"TfrmCreateInstall-finish", [] { return OpenInstall(2); }, CloseInstall});

const TScreenRegistration kUpdateIcons({"TfrmUpdateIcons", [] {
                                            auto* w = new TfrmUpdateIcons;
                                            // The range is set before the value, because a
                                            // progress bar ignores values outside its range; 14 of
                                            // 40 shows as 35 percent.
                                            w->ProgressBar1->setRange(0, 40);
                                            w->ProgressBar1->setValue(14);
                                            w->show();
                                            return static_cast<QWidget*>(w);
                                        },
                                        {}});

}  // namespace

}  // namespace nv::screens
