// The open database's local backups: a rotating set of copies in the backup
// folder, newest first, each in the database's own format.
#pragma once

#include <string>
#include <thread>

class QString;
class QWidget;

namespace nv {

class TSession;
struct TCurFile;
class TPassFile;
// What the backups need of the window they work for.
class ILocalBackupsHost {
public:
    virtual ~ILocalBackupsHost() = default;
    // Unsaved changes in the open database.
    virtual bool Modified() const = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
};

class TLocalBackups {
public:
    // dialogParent: the window the warnings belong to.
    TLocalBackups(ILocalBackupsHost& host, const TSession& session, QWidget* dialogParent);
    ~TLocalBackups();
    TLocalBackups(const TLocalBackups&) = delete;
    TLocalBackups& operator=(const TLocalBackups&) = delete;

    // Rotates the copies in the backup folder and writes a new newest copy of
    // the open database in its own format; byUser for the command (which
    // always writes and tells), false for the automatic backups (which skip an
    // unchanged local database whose newest copy is up to date).
    void acBackupExecute(bool byUser);
    // The automatic backup after an open, with the same checks: the copy of
    // an unchanged local database is its file, copied on a worker thread (a
    // failure is logged); any other database is written here.
    void BackupAfterOpen();
    // Returns once no backup runs on the worker thread.
    void WaitForBackup();

private:
    // The names and dates of one run, taken before anything is written.
    struct TRun {
        std::string Folder;  // the backup folder
        std::string Local;   // the database's local file
        std::string First;   // copy 1
    };
    // Steps up to the decision: false when this run writes nothing.
    bool Prepare(bool byUser, TRun& run);
    // Shifts the copies down one, copy 1 to copy 2 and so on.
    static void RotateCopies(const TRun& run, int copies);
    // Copy 1 from the database file's bytes, dated as that file.
    static void CopyDatabaseFile(const TRun& run);

    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    bool Modified() const { return FHost.Modified(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
        FHost.ShowNotification(text, flags, tag, timeoutMs);
    }

    ILocalBackupsHost& FHost;
    const TSession& FSession;
    QWidget* const FDialogParent;
    std::thread FWorker;
};

// A file's last-write time as a packed date and time (date in the upper 16
// bits, time in the lower with the seconds halved); ENOENT for a missing
// file, EACCES for an unreadable one.
int PackedFileDate(const std::string& path);
// "<folder>/<name>.<hash>_<copy>.bckd": the database file's name with its
// extension and a short hash of the database's folder.
std::string BackupFileName(const std::string& backupFolder, const std::string& localFile, int copy);

}  // namespace nv
