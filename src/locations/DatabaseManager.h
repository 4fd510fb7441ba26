// The Database Manager: the one dialog through which the user picks the
// database to open, wherever it lives: a local folder, a removable drive,
// an internet server, the enterprise server, a cloud drive, the recent
// files or the backups. Lists and navigation are in DatabaseManagerLists.cpp.
#pragma once

#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Stream.h"
#include "database/format/CurFile.h"
#include "gui/Form.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/DatabaseManagerRules.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class IDriveEvents;
class IRemovableDrives;

// What the dialog needs of the main window; the main window installs it.
struct TDatabaseManagerHooks {
    // The open database's record; empty fields while none is open.
    std::function<TCurFile()> CurrentFile;
    // Takes a location out of the recent-files list (and its menu).
    std::function<void(const std::string& path)> DeleteFromMRU;
    // The new-database dialog for the record's page and folder, then saved;
    // true when the new database was written (its record then filled).
    std::function<bool(TCurFile& file, const std::vector<std::string>& names)> CreateDatabase;
    // The open-file dialog starting at fileName with the filter index; the chosen path or empty.
    std::function<std::string(const std::string& fileName, int filterIndex)> BrowseFile;
    // The server list was rebuilt: the main window's list follows it.
    std::function<void()> FillServerFiles;
};
TDatabaseManagerHooks& DatabaseManagerHooks();

// Set while the server lists are filled or a server database opens from the
// main window's list (and while the window's state shows the connection):
// a click in the window's list opens nothing meanwhile, and the window's
// list does not refill itself.
bool ServerListBusy();
class TServerListGuard {
public:
    TServerListGuard();
    ~TServerListGuard();
    TServerListGuard(const TServerListGuard&) = delete;
    TServerListGuard& operator=(const TServerListGuard&) = delete;

private:
    bool FWasBusy;
};

class TTaskDialog;
// The notice that the server assigned this user no database.
void PrepareNoDatabasesNotice(TTaskDialog& dialog);

// The rows of the allowed-files lines "name=rights": the name before the
// first "=", the rights after it, no comment; empty lines give none.
std::vector<TServerDatabaseInfo> AllowedFileRows(const std::vector<std::string>& lines);

class TfrmDatabaseManager : public TForm {
    Q_OBJECT
public:
    // drives and driveEvents null: the program's own.
    explicit TfrmDatabaseManager(QWidget* parent = nullptr, IRemovableDrives* drives = nullptr,
                                 IDriveEvents* driveEvents = nullptr);
    ~TfrmDatabaseManager() override;

    // Preselects the page and file of the record (before showing).
    void Prepare(const TCurFile& file);
    // Fills the record from the active page and its selection.
    void SetFileObject(TCurFile& file);
    // A path beside fileName whose name the location's page does not list yet.
    std::string GetUniqueExists(TFileLocation location, const std::string& fileName);
    std::string GetCurrentURL() const;
    // The database folder's "Network" folder (created) with a trailing separator.
    static std::string GetNetworkFolder();
    // The server page's list from the server data (BuildNVServerFiles) or
    // from the allowed-files lines (BuildPasswordsTree); the main window's
    // list follows.
    void BuildNVServerFiles(const std::vector<TServerDatabaseInfo>& files);
    void BuildPasswordsTree(const std::vector<std::string>& allowedFiles);
    // The server page's Refresh: the server is asked for its data again
    // (offline: the local copies are listed).
    void RefreshServerFiles();
    // Selects the server database of that name on the server page and fills
    // the record from it; false when the list holds no such row.
    [[nodiscard]] bool OpenServerFile(const std::string& name, TCurFile& file);
    // Receives the server database into ServerStream under the wait screen,
    // the form disabled meanwhile; a refusal is shown (IDS_5). True when received.
    [[nodiscard]] bool GetFileFromServer(const std::string& name);
    // Moves the database the server sent for name (letter case aside) into
    // stream, rewound; false, stream untouched, when none for that name is held.
    bool TakeServerStream(const std::string& name, TMemoryStream& stream);
    void InitDirectories();

    int ActivePage() const;
    void SetActivePage(int page);  // as a click on the page's left button
    QTreeWidget* GetActiveListView() const;
    QTreeWidget* ListOf(int page) const { return FLists[static_cast<size_t>(page)]; }
    // The active page's New button; null on a page without one.
    QWidget* NewButton() const;
    void UpdateActions();

    // Handlers (public for the tests, which drive the dialog as a user would).
    void PageControlChange();
    void btnOKClick();
    void acFileNewExecute();
    void acFileDeleteExecute();
    void acFileRefreshExecute();
    void acBackExecute();
    void acForwardExecute();
    void acUpExecute();
    void btnDeleteClick();
    void btnDeleteInvalidClick();
    void ColumnClick(int column);
    void ListDblClick(QTreeWidgetItem* item);

    // Folder and history state, read by the tests.
    std::string FLocalPath, FUSBPath, FBackupPath;
    TManagerHistory FHistory, FHistoryUSB;
    bool ServerOffline = false;
    int LastFilter = 1;  // every database type until the user picks another filter
    // The database the server sent last (emptied when the dialog is prepared again).
    TMemoryStream ServerStream;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    // The offline switch follows the session: on while offline, off once signed in.
    void SyncOfflineSwitch();
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TDatabaseManagerLists;
    void BuildPages();
    void BuildActions();
    QToolBar* NewToolBar(QWidget* page, const char* name, std::initializer_list<QAction*> actions);
    void UpdateLocationCaption();
    void UpdateNavButtons();
    void lvSelectItem();
    void cbFilterChange();
    void cbUSBDriveChange();
    void cbServersChange();
    void cbLocalPathChange();
    void DrivesChanged();

    // DatabaseManagerLists.cpp
    void PopulateLocalDir();
    void PopulateUSBDrives();
    void PopulateUSBDir();
    void PopulateBackups();
    void PopulateNetworkDir();
    void PopulateServerFiles();
    void PopulateServers();
    void PopulateInternetFiles();
    void PopulateCloud(int page);
    void PopulateMRU();
    void FillFolder(QTreeWidget* list, const std::string& folder, bool withFolders);
    void SortActiveList();
    void SortList(int page);
    bool RowPathExists(const QTreeWidgetItem* item) const;
    std::string SelectedPath(int page) const;
    bool IsFolderRow(const QTreeWidgetItem* item) const;

public:
    QStackedWidget* PageControl;
    std::array<QWidget*, kManagerPageCount> FPages{};
    std::array<QTreeWidget*, kManagerPageCount> FLists{};
    std::array<QToolBar*, kManagerPageCount> FToolBars{};
    std::array<QToolButton*, kManagerPageCount> FNavButtons{};
    QWidget* ScrollBox1;
    QLabel* Image1;
    QLabel* lblLocation;
    QWidget* pnlFile;
    QLabel* lblFile;
    QLineEdit* edtFile;
    QPushButton* btnBrowseLocal;
    QComboBox* cbFilter;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QComboBox* cbLocalPath;
    QComboBox* cbUSBDrive;
    QComboBox* cbServers;
    QLabel* lblNewUnavailable;  // the internet page: why New cannot place a database there
    QCheckBox* chkOffline;
    QAction *acFileNew, *acFileDelete, *acFileRefresh, *acManageServers, *acServerLogin, *acServerLogoff,
        *acServerModify, *acRemove, *acRemoveInvalid, *acBack, *acForward, *acUp, *acServerCertificate,
        *acBackUSB, *acForwardUSB, *acUpUSB, *acSignInSSO, *acSignInCredentials, *acSignInAzure;
    QMenu* pmServerSignOn;

private:
    std::unique_ptr<IRemovableDrives> FOwnDrives;
    std::unique_ptr<IDriveEvents> FOwnDriveEvents;
    IRemovableDrives* FDrives;
    IDriveEvents* FDriveEvents;
    std::vector<std::string> FDriveMounts;  // mount point per cbUSBDrive item
    void BuildServerList(const std::vector<TServerDatabaseInfo>& rows);
    void ShowNoDatabasesNotice();

    std::string FFileName;
    std::string FServerStreamName;  // the database ServerStream holds
    bool FLoading = false;
    bool FNoDatabases = false;  // the notice about no assigned databases was shown
    int FLastPage = pgLocal;
    std::string FNewUnavailable;  // the text id of why New is off on the internet page, else empty
    void ShowNewUnavailable();
    std::array<int, kManagerPageCount> FSortColumn{};
    std::array<int, kManagerPageCount> FSortDirection{};
    QTimer FUpdateTimer;
};

// Shows the Database Manager for the record's location; on Open fills the record and returns true.
// forNew: for a new database (File > New): on a page that can hold one, with
// its New command at hand; the record then names the database New created.
bool ShowDatabaseManager(TCurFile& file, bool forNew = false);
// The program's one instance (created on first use, kept to the end).
TfrmDatabaseManager& DatabaseManagerForm();
void ReleaseDatabaseManagerForm();
// Whether the instance exists and is shown.
bool DatabaseManagerFormVisible();

}  // namespace nv
