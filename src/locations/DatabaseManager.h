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

#include "database/format/CurFile.h"
#include "gui/Form.h"
#include "locations/DatabaseManagerRules.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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
};
TDatabaseManagerHooks& DatabaseManagerHooks();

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
    void InitDirectories();

    int ActivePage() const;
    void SetActivePage(int page);  // as a click on the page's left button
    QTreeWidget* GetActiveListView() const;
    QTreeWidget* ListOf(int page) const { return FLists[static_cast<size_t>(page)]; }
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
    int LastFilter = 0;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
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
    QCheckBox* chkOffline;
    QAction *acFileNew, *acFileDelete, *acFileRefresh, *acManageServers, *acServerLogin, *acServerLogoff,
        *acServerModify, *acRemove, *acRemoveInvalid, *acBack, *acForward, *acUp, *acServerCertificate,
        *acBackUSB, *acForwardUSB, *acUpUSB;

private:
    std::unique_ptr<IRemovableDrives> FOwnDrives;
    std::unique_ptr<IDriveEvents> FOwnDriveEvents;
    IRemovableDrives* FDrives;
    IDriveEvents* FDriveEvents;
    std::vector<std::string> FDriveMounts;  // mount point per cbUSBDrive item
    std::string FFileName;
    bool FLoading = false;
    int FLastPage = pgLocal;
    std::array<int, kManagerPageCount> FSortColumn{};
    std::array<int, kManagerPageCount> FSortDirection{};
    QTimer FUpdateTimer;
};

// Shows the Database Manager for the record's location; on Open fills the record and returns true.
bool ShowDatabaseManager(TCurFile& file);
// The program's one instance (created on first use, kept to the end).
TfrmDatabaseManager& DatabaseManagerForm();
void ReleaseDatabaseManagerForm();

}  // namespace nv
