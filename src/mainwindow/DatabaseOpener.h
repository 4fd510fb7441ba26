// The road from a chosen database to the open one and back: the Open, New,
// Close and Refresh commands, opening by location kind (local files, internet
// servers, cloud drives), the start file, the recent file chosen, loading with
// its checks, the save question, closing and the database header.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/format/CurFile.h"

class QLabel;
class QMenu;
class QWidget;

namespace nv {

class TDatabaseSaver;
class TPassFile;
class TRecentFiles;
class TSession;
class TSettingsWriter;

// What opening and closing need of the window they work for.
class IDatabaseOpenerHost {
public:
    virtual ~IDatabaseOpenerHost() = default;
    // From the window's creation to the start of its deferred start.
    virtual bool StartingUp() const = 0;
    // The session bus started the program for the automation interface.
    virtual bool ComServerStart() const = 0;
    // The database location last chosen to open or work on.
    virtual std::string& LastChosenLocation() = 0;
    virtual void SetTopBarActive(bool active) = 0;
    // Later refreshes of the window's state and the checks after an open.
    virtual void PostRefreshState() = 0;
    virtual void PostCheckAfterOpen() = 0;
    virtual void BringToFront() = 0;
    // The start screen names the database to open, or the open one.
    virtual void ShowStartFile() = 0;
    // The window shown again (the locked database given up).
    virtual void acRestoreExecute() = 0;
    // Save and Save as, the saving of a new database and the save question.
    virtual TDatabaseSaver& Saver() = 0;
    // Databases on the enterprise server.
    virtual bool OpenServerDatabase(TCurFile& file) = 0;
    virtual void RefreshServerDatabase() = 0;
    virtual void OpenNVServerFile() = 0;
    virtual void ReleaseServerFile(const std::string& keep = {}) = 0;
    // The views and commands that follow the open database.
    virtual void LoadImageLists() = 0;
    virtual void UpdateAddEntryActions() = 0;
    virtual void BuildTree() = 0;
    virtual void ClearViews() = 0;
    virtual void EnableFileConnectedFuncs() = 0;
    virtual void DisableFileConnectedFuncs() = 0;
    virtual void StartAutoMinimizeTimer() = 0;
    virtual void StopAutoMinimizeTimer() = 0;
};

// The window's controls that opening and closing work with.
struct TDatabaseOpenerControls {
    QWidget* Window = nullptr;  // the dialogs' parent; disabled while the database is read again
    QMenu* miFile = nullptr;
    QMenu* miReopen = nullptr;
    // The database header: its icon, name and location.
    QLabel* imgDBIcon = nullptr;
    QLabel* lblDBName = nullptr;
    QLabel* lblDBInfo = nullptr;
    // The status bar's database panels.
    QLabel* SPanel2 = nullptr;
    QLabel* SPanel3 = nullptr;
    QLabel* SPanel4 = nullptr;
};

class TDatabaseOpener {
public:
    TDatabaseOpener(IDatabaseOpenerHost& host, TSession& session, TRecentFiles& recent, TSettingsWriter& settings,
                    TDatabaseOpenerControls controls);
    ~TDatabaseOpener();
    TDatabaseOpener(const TDatabaseOpener&) = delete;
    TDatabaseOpener& operator=(const TDatabaseOpener&) = delete;

    void RetranslateOpenUi();
    // Open: the Database Manager's stand-in, then the chosen database.
    void acOpenListExecute();
    // New: the new-database dialog in the database folder; the new database is saved and opened.
    void acNewListExecute();
    void acCloseExecute();
    // Reads the open database again (local kinds only in this version).
    void acRefreshExecute();
    void chkOfflineClick() {}
    // Opens the location that the record describes.
    void OpenFileObject(TCurFile fileObject);
    // Opens the database named at start or handed over. CurrentFile and the
    // open database stay as they are until the new one is open.
    void OpenStartFile(TCurFile start);
    // Opens the internet database whose address is in RecentRemote()
    // (DatabaseOpenerInternet.cpp): through its profile, else the Database Manager.
    void OpenInternetFile();
    // Downloads the record's database into its local copy (the lock file
    // beside FTP and SFTP databases) and opens that; false when nothing opened.
    bool OpenInternetRecord(TCurFile record);
    // The cloud database whose address ("Dropbox://" and the name, ...) is in
    // RecentRemote(); any failure leads to the Open action instead.
    void OpenCloudFile();
    // Downloads the record's cloud database into its local copy and opens it.
    bool OpenCloudRecord(TCurFile record);
    bool ShouldOpenAtStart() const;
    // Ends with EAbort (after the policy's message) when the policy forbids the path's location kind.
    void CheckLocationPolicy(const std::string& path);
    // True when the prompt opened the database into passFile (always WorkingFile)
    // and the window shows it; fileInfo then holds the key and header values.
    bool LoadWorkingFile(TCurFile& fileInfo);
    // Steps 3 to 12 of LoadWorkingFile: the window takes over the loaded database.
    bool TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db);
    void CheckFileType(TCurFile& fileInfo, TPassFile* passFile);
    // False only when the user cancels the save question or the save fails.
    bool CanContinueOnSave();
    // A recent file chosen from a menu.
    void MRUOpenFile(const std::string& fileName);
    void ClosePasswordFile();
    void ClearUI();
    static QString LocationToString(TFileLocation location);
    void UpdateDatabaseHeader();
    // Name, location and entry count of the open database; empty without one.
    QString OpenDatabaseText() const;
    // What a remote opener holds for the open database (a lock file, a server
    // file): released once, when that database is given up.
    void HoldRemoteDatabase(std::function<void()> release) { FRemoteRelease = std::move(release); }
    void ReleaseRemoteDatabase();
    // A database the Database Manager's New just created and saved, with its
    // key: its open takes it over instead of asking for the password again.
    void KeepNewDatabase(const TCurFile& file, std::unique_ptr<TPassFile> db);
    void DropNewDatabase();
    // The address of the remote database to open next (internet, cloud, server).
    std::string& RecentRemote() { return FRecentRemote; }
    // The record of the database in WorkingFile.
    TCurFile& OpenedFile() { return FOpenedFile; }

    // The Database Manager (tests put a stand-in): fills the record with the chosen database; false on cancel.
    std::function<bool(TCurFile& file)> ChooseDatabase;
    // The Database Manager for a new database (File > New): the user chooses
    // the place and creates it there; the record then names the new database.
    std::function<bool(TCurFile& file)> ChooseNewDatabase;
    // The new-database dialog (ShowNewDatabaseDialog unless a test puts another in).
    std::function<bool(TCurFile&, const std::vector<std::string>&, std::unique_ptr<TPassFile>&)> NewDatabaseDialog;

private:
    // The new-database dialog for the folder, then the save and the open; true when opened.
    bool CreateNewDatabase(const std::string& folder, TFileLocation location);
    // The session's open database and its record.
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    const TCurFile& CurrentFile() const;
    bool ProgramLocked() const;
    bool Modified() const;
    void SetModified(bool value);
    TSession& DatabaseSession() { return FSession; }
    void PostRefreshState() { FHost.PostRefreshState(); }
    void PostCheckAfterOpen() { FHost.PostCheckAfterOpen(); }
    void ReleaseServerFile(const std::string& keep = {}) { FHost.ReleaseServerFile(keep); }

    IDatabaseOpenerHost& FHost;
    TSession& FSession;
    TRecentFiles& FRecentFiles;
    TSettingsWriter& FSettings;
    QWidget* const FWindow;
    QMenu* const miFile;
    QMenu* const miReopen;
    QLabel* const imgDBIcon;
    QLabel* const lblDBName;
    QLabel* const lblDBInfo;
    QLabel* const SPanel2;
    QLabel* const SPanel3;
    QLabel* const SPanel4;
    std::unique_ptr<TPassFile> FNewDatabase;
    TCurFile FNewDatabaseFile;
    std::string FRecentRemote;
    std::function<void()> FRemoteRelease;
    TCurFile FOpenedFile;
};

}  // namespace nv
