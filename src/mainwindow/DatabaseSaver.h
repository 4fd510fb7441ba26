// Saving the open database: the one save routine (a temporary file beside the
// database moved over it, then the upload of a remote location), Save and
// Save as, the auto-save after a change and the reminder of entries that
// expire soon.
#pragma once

#include <functional>
#include <string>

class QAbstractItemView;
class QAction;
class QString;
class QTimer;
class QWidget;

namespace nv {

class TPassFile;
class TSession;
struct TCurFile;

// What saving needs of the window it works for.
class IDatabaseSaverHost {
public:
    virtual ~IDatabaseSaverHost() = default;
    // The top bar shows in place of the window; the program runs as the top bar.
    virtual bool TopBarActive() const = 0;
    virtual bool InTopBarMode() const = 0;
    // A later refresh of the caption, the start screen and the commands.
    virtual void PostRefreshState() = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The window is closing for good or the program ends.
    virtual bool Terminating() const = 0;
    // The automatic backup that a save may ask for.
    virtual void BackupOnSave() = 0;
    // After a save-as to a local file: the remote database it was is let go,
    // its local copy deleted (not keep).
    virtual void ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep) = 0;
};

// The window's controls that saving works with.
struct TDatabaseSaverControls {
    QWidget* DialogParent = nullptr;  // the window the dialogs and warnings belong to
    QAction* acSaveList = nullptr;
    QTimer* TimerAutoSave = nullptr;
    // A caption edited in place there holds the auto-save back.
    QAbstractItemView* vtFolders = nullptr;
    QAbstractItemView* vtEntries = nullptr;
};

class TDatabaseSaver {
public:
    TDatabaseSaver(IDatabaseSaverHost& host, TSession& session, TDatabaseSaverControls controls);
    TDatabaseSaver(const TDatabaseSaver&) = delete;
    TDatabaseSaver& operator=(const TDatabaseSaver&) = delete;

    // Writes the database in fileInfo's file type into a temporary file beside
    // its local file and moves it over that file; a remote location is then
    // uploaded. True when written or when there was nothing to write; on
    // failure the old file stays as it was, a warning names the file and the
    // reason, and the result is false.
    bool SavePasswordFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile);
    // False, with the system's reason, when no file can be created in the folder.
    static bool CanWriteToFolder(const std::string& path, std::string& error);
    // Save and Save as.
    void acSaveListExecute();
    void acSaveListAsExecute();
    // The auto-save tick: waits while a dialog is open or a save runs, then
    // reminds of expiring entries and saves.
    void TimerAutoSaveTimer();
    // Entries (not folders, not in the recycle bin) that expire before today +
    // DaysWarnExpired days; stamps the database's last expiry check. True when any.
    bool CountExpiringEntries();
    int ExpiringEntriesCount() const { return FExpiringCount; }
    // The session's change of the modified state: the auto-save timer
    // (started with AutoSave on or when the change asks to save at once,
    // stopped when cleared) and the commands follow.
    void SessionModifiedChanged(bool modified, bool saveAtOnce);
    bool SaveInProgress() const { return FSaveInProgress; }
    bool SavingByTimer() const { return FSavingByTimer; }
    // Save is enabled while the open database may be saved and no save runs.
    void UpdateSaveCommands();
    void RetranslateSaveCommands();
    // Uploads the saved local copy of an internet or cloud database; false with the reason.
    bool UploadInternetRecord(const TCurFile& file, std::string& error);
    bool UploadCloudRecord(const TCurFile& file, std::string& error);

    // Saves the database to the file named (SavePasswordFile unless a test puts another in).
    std::function<bool(const std::string&, TCurFile&, TPassFile*)> SaveDatabase;

private:
    TPassFile* WorkingFile() const;
    TCurFile& CurrentFile();
    void SetModified(bool value);
    void PostRefreshState() { FHost.PostRefreshState(); }
    bool Terminating() const { return FHost.Terminating(); }
    void BackupOnSave() { FHost.BackupOnSave(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
        FHost.ShowNotification(text, flags, tag, timeoutMs);
    }

    IDatabaseSaverHost& FHost;
    TSession& FSession;
    QWidget* const FDialogParent;
    QAction* const acSaveList;
    QTimer* const TimerAutoSave;
    QAbstractItemView* const vtFolders;
    QAbstractItemView* const vtEntries;
    bool FSaveInProgress = false;
    bool FSavingByTimer = false;
    bool FFileSaveAsLocally = false;
    int FExpiringCount = 0;
};

// Runs in every save of a single-file database between writing the
// temporary file and moving it over the database (tests put a failure
// there). When the test switch SavePauseMs names milliseconds
// and an event log, the save logs "save-written" and waits that long at the
// same point.
void SetSaveReplaceHook(std::function<void(const std::string& tempFile)> hook);

}  // namespace nv
