// Saving the open database: the one save routine, the Save and Save-as
// commands, the auto-save after a change, the reminder of entries that
// expire soon and the uploads of remote databases.
#include "mainwindow/DatabaseSaver.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/OfflineJournal.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/InternetLocations.h"
#include "locations/InternetTransfers.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TestSwitches.h"
#include "platform/DriveInfo.h"
#include "session/Session.h"

namespace nv {

namespace {

// A text with a bar holds a file dialog filter, name first and pattern after it, which
// QtNameFilter takes apart. A translation has to keep the bar, and the %s or %d that FormatText
// fills.
const TFormTexts kSaveTexts("TfrmPassMain", {
    {"acSaveList", "Save"},
    {"acSaveListAs", "Save as..."},
    {"SaveDialog.Title", "Save Database as"},
    {"ID_FILTER_PSWE", "PSWE Database|*.pswe"},
    {"ID_FILTER_PSWD", "PSWD Database|*.pswd"},
    {"ID_FILTER_PSWX", "Portable databases [deprecated]|*.pswx"},
    {"ID_FILTER_ALL", "All Files (*.*)|*.*"},
    {"IDS_CannotSave", "Cannot save file \"%s\"."},
    {"ID_ExpiredPWD", "%d of your entries have expired or will expire soon. Click here to review them."},
    {"txtUploadUnavailable", "Uploading to this kind of location is not available in this version."},
});

constexpr int kExpiredNoticeTag = -4;  // the balloon click opens the clean-up of expired entries

// Empty unless SetSaveReplaceHook puts a function in. BeforeReplace calls it with the temporary
// file's name.
std::function<void(const std::string&)> g_ReplaceHook;

// Runs when the temporary file has its whole content and the database still has its old one. An
// exception from the hook skips the Commit that follows, so the old file stays in place.
void BeforeReplace(const std::string& tempFile) {
    if (g_ReplaceHook) g_ReplaceHook(tempFile);
    const QString pause = TestSwitch(TTestSwitch::SavePauseMs);
    // The pause needs both switches, because the "save-written" event tells a test when the wait
    // begins. A value that is no number becomes 0 and does not wait.
    if (!pause.isEmpty() && TestSwitchSet(TTestSwitch::EventLog)) {
        LogProgramEvent(QStringLiteral("save-written"));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause.toInt()));
    }
}

// By the writer of the file type. The container keeps its documents and its
// journal; the single-file types are written into one temporary file that
// replaces the database only once it is complete and on disk.
void WriteDatabaseFile(const std::string& fileName, TFileType type, const TKey256& key, TPassFile& database) {
    // The container has its own writer and returns here, so the hook and the pause in
    // BeforeReplace do not apply to it.
    if (type == ftPSWE) {
        SavePassFileToZip(fileName, key, database);
        return;
    }
    TAtomicFileWriter writer(fileName);
    switch (type) {
        case ftPSW:
            WriteLegacyPassFile(writer.Stream(), key, database);
            break;
        case ftPSWX: {
            std::string text = ExportPassFileToXMLText(database, database.Passwords, fileName, key, true);
            // The exported text is wiped on both ways out, after the write and when the write
            // throws, so it does not linger in freed memory. The rethrow takes the error on to
            // SavePasswordFile, which reports it.
            try {
                writer.Stream().WriteBytes(text);
            } catch (...) {
                WipeString(text);
                throw;
            }
            WipeString(text);
            break;
        }
        // Takes ftPSWD and whatever type has no case of its own.
        default:
            SavePassFileToStream(writer.Stream(), database, key);
            break;
    }
    BeforeReplace(writer.Stream().FileName());
    writer.Commit();
}

// Whole, through a temporary file beside the target.
void CopyDatabaseFile(const std::string& source, const std::string& target) {
    std::error_code ec;
    // Saving as onto the same file, also through a link, needs no copy. With the error code a
    // target that does not exist yet gives false instead of an exception, and the copy goes ahead.
    if (std::filesystem::equivalent(source, target, ec)) return;
    TFileStream in(source, fmOpenRead | fmShareDenyWrite);
    SaveFileAtomicallyWith(target, [&in](TStream& out) { out.CopyFrom(in, 0); });
}

// "PSWE Database|*.pswe" as "PSWE Database (*.pswe)"; a text that shows its pattern stays as it is.
QString QtNameFilter(const QString& filter) {
    // Any round bracket counts as a shown pattern: "All Files (*.*)|*.*" becomes "All Files
    // (*.*)". Square brackets do not count, so "Portable databases [deprecated]|*.pswx" becomes
    // "Portable databases [deprecated] (*.pswx)".
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0) return filter;
    const QString text = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    return text.contains(u'(') ? text : text + QStringLiteral(" (") + pattern + u')';
}

// A caption being edited in place: the editor is a child of the view's viewport.
bool IsEditingInPlace(const QAbstractItemView* view) {
    // Focus on the viewport itself is mere selection, not editing. Without a focus widget, as when
    // another program is in front, the answer is false and a timed save may go on.
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != view->viewport() && view->viewport()->isAncestorOf(focus);
}

// Goes down through all subgroups. A group adds only what its entries add, and an entry that
// expires exactly at the limit is not counted.
int CountExpiring(const TInfo2Items& items, TDateTime limit) {
    int count = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const TInfo2Item& item = items[i];
        if (item.IsGroup())
            count += CountExpiring(item.SubItems, limit);
        else if (item.EDate < limit)
            ++count;
    }
    return count;
}

// Refusal of the database's right to save: its message unless silent, then the silent abort.
void CheckSaveRight(const TPassFile* db, bool silent) {
    // The storage module decides alone when it exists. Without it the database's own rights
    // decide, and only if it carries an access policy; that refusal is silent whatever the flag
    // says. Callers rely on the exception to skip their save.
    if (dmStorage) {
        dmStorage->CheckPolicy(drSave, silent);
        return;
    }
    if (db && db->AccessPolicy && !(db->AccessRights & drSave)) throw EAbort();
}

}  // namespace

void SetSaveReplaceHook(std::function<void(const std::string& tempFile)> hook) {
    g_ReplaceHook = std::move(hook);
}

TDatabaseSaver::TDatabaseSaver(IDatabaseSaverHost& host, TSession& session, TDatabaseSaverControls controls)
    : FHost(host),
      FSession(session),
      FDialogParent(controls.DialogParent),
      acSaveList(controls.acSaveList),
      TimerAutoSave(controls.TimerAutoSave),
      vtFolders(controls.vtFolders),
      vtEntries(controls.vtEntries) {
    // The function holds a plain pointer to this saver, so no copy of it may be called after the
    // saver is destroyed.
    SaveDatabase = [this](const std::string& name, TCurFile& info, TPassFile* db) {
        return SavePasswordFile(name, info, db);
    };
}

TPassFile* TDatabaseSaver::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TDatabaseSaver::CurrentFile() {
    return FSession.CurrentFile();
}

void TDatabaseSaver::SetModified(bool value) {
    FSession.SetModified(value);
}

// ---- the commands ----------------------------------------------------------

void TDatabaseSaver::RetranslateSaveCommands() {
    ApplyFormTexts(FDialogParent, kSaveTexts);
}

void TDatabaseSaver::UpdateSaveCommands() {
    // The test for an open database comes first because the later ones read through the pointer.
    // FSaveInProgress keeps the command off while acSaveListExecute is still at work.
    acSaveList->setEnabled(WorkingFile() && !FSaveInProgress && WorkingFile()->CanModify &&
                           (WorkingFile()->AccessRights & drSave));
}

void TDatabaseSaver::SessionModifiedChanged(bool modified, bool saveAtOnce) {
    // A database that is unmodified again needs no pending save. saveAtOnce starts the timer even
    // with AutoSave off, so such a save still passes the checks of TimerAutoSaveTimer.
    if (!modified)
        TimerAutoSave->stop();
    else if (AutoSave || saveAtOnce)
        TimerAutoSave->start();  // (re)started: the save follows two seconds after the last change
    PostRefreshState();
}

// ---- saving ----------------------------------------------------------------

bool TDatabaseSaver::CanWriteToFolder(const std::string& path, std::string& error) {
    // Creating a real file also finds what permission bits do not show, such as a read-only mount.
    // mkstemp writes the name it chose into this string, which the unlink below needs. The folder
    // must already exist.
    std::string probe = JoinPath(path, ".nvwrite-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        // Read straight after the failed call, before another library call can change errno.
        error = SysErrorMessage(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    error.clear();
    return true;
}

bool TDatabaseSaver::SavePasswordFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) {
    // True means that the caller may go on, not that a file was written: it is also the answer
    // here, for a damaged database and for a server database without StoreServerFile. The data
    // goes to fileInfo.LocalFileName; outside a save-as, fileName only serves the messages.
    if (fileName.empty() || !passFile) return true;
    // Declared before the other locals and thus destroyed last, so the refresh is asked for on
    // each return below, whether the save worked or not.
    struct TRefreshAfter {
        TDatabaseSaver* Saver;
        ~TRefreshAfter() { Saver->PostRefreshState(); }
    } refresh{this};
    TModalDialogScope modal;
    passFile->AuthType = fileInfo.AuthType;

    // A save-as to a local file: the remote database it was is let go once the local file is written.
    std::optional<TCurFile> savedAsRemote;
    if (FFileSaveAsLocally) {
        if (fileInfo.Location != flLocal && fileInfo.Location != flUSB) {
            // Copied before the lines below overwrite the addresses, which ReleaseSavedAsRemote
            // gets after the write.
            savedAsRemote = fileInfo;
            ClearKey(savedAsRemote->Key);  // only its addresses are needed
        }
        // From here the record describes a local database. One opened from flDropbox and saved to
        // a fixed disk gets flLocal and an empty remote name, so the switch after the write
        // uploads nothing.
        fileInfo.DisplayFileName = fileName;
        fileInfo.LocalFileName = fileName;
        fileInfo.RemoteFileName.clear();
        fileInfo.Location = DriveInfo().IsRemovableDrive(fileName) ? flUSB : flLocal;
        FileLocation = static_cast<uint8_t>(fileInfo.Location);
        fileInfo.IsReadOnly = false;
    }
    // A database read from a cut file is never written over it: only a save
    // as, the user's choice of a file, writes it.
    if (passFile->Damaged && !FFileSaveAsLocally) {
        // The modified mark stays set, since the changes exist only in memory.
        nvWarning(lcGui) << "database read from a damaged file: not saved over it";
        LogProgramEvent(QStringLiteral("save-skipped-damaged ") + QString::fromStdString(ExtractFileName(fileName)));
        return true;
    }
    // Worked out after the save-as has changed the location, so a server database saved to a local
    // file no longer counts as one here.
    const bool server = fileInfo.Location == flPWDServer;
    if (server) {
        if (!StoreServerFile) return true;
        if (passFile->AccessPolicy && !(passFile->AccessRights & drSave)) return false;
    }

    try {
        const std::string& local = fileInfo.LocalFileName;
        const std::string folder = ExtractFileDir(local);
        // Must come before the probe, which fails in a missing folder; the local copy of a remote
        // database may have lost its folder.
        ForceDirectories(folder);
        std::string error;
        if (!CanWriteToFolder(folder, error)) throw EFCreateError(error);
        WriteDatabaseFile(local, fileInfo.FileType, fileInfo.Key, *passFile);
        // Goes to the same path as the database, after the database itself is written.
        if (TOfflineRecorder* journal = FSession.OfflineJournal(); server && journal && journal->Modified())
            journal->SaveToFile(local);
        // The upload sends the finished local file, so it follows the write. If it fails, the
        // local copy is already new, but the exception skips SetModified(false), and a later save
        // writes and uploads again.
        switch (fileInfo.Location) {
            case flLocal:
            case flUSB:
            case flPWDServer:
                break;
            case flInternet:
                if (!UploadInternetRecord(fileInfo, error)) throw Exception(error);
                break;
            case flDropbox:
            case flGoogleDrive:
            case flOneDrive:
            case flBoxNet:
            case flHiDrive:
                if (!UploadCloudRecord(fileInfo, error)) throw Exception(error);
                break;
            default:
                throw Exception(kSaveTexts("txtUploadUnavailable").toStdString());
        }
        if (savedAsRemote) FHost.ReleaseSavedAsRemote(*savedAsRemote, local);
        // Written whole to the file the user chose: that file is no longer cut.
        passFile->Damaged = false;
        // A database other than the open one can be saved here too; that must not clear the open
        // one's mark, or its changes would seem saved.
        if (passFile == WorkingFile()) SetModified(false);
        LogProgramEvent(QStringLiteral("saved ") + QString::fromStdString(ExtractFileName(local)));
        return true;
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "database not saved");
        LogProgramEvent(QStringLiteral("save-failed ") + QString::fromStdString(ExtractFileName(fileInfo.LocalFileName)));
        MessageDlg(FormatText(kSaveTexts("IDS_CannotSave"), {QString::fromStdString(fileName)}) + u'\n' +
                       QString::fromUtf8(e.what()),
                   QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Norvane 16"));
        return false;
    }
}

// The flag stops a second save from starting inside the first, for example while its error message
// is open. Its guard object clears it even when CheckSaveRight throws, which also skips the
// backup.
void TDatabaseSaver::acSaveListExecute() {
    if (FSaveInProgress || !WorkingFile()) return;
    struct TInProgress {
        bool& Flag;
        explicit TInProgress(bool& flag) : Flag(flag) { Flag = true; }
        ~TInProgress() { Flag = false; }
    } inProgress(FSaveInProgress);
    CheckSaveRight(WorkingFile(), FSavingByTimer);
    SavePasswordFile(CurrentFile().DisplayFileName, CurrentFile(), WorkingFile());
    // Also after a failed save: the backup keeps what is in memory.
    if (!Terminating() && BackuponSave) BackupOnSave();
}

void TDatabaseSaver::acSaveListAsExecute() {
    if (FHost.InTopBarMode() || !WorkingFile()) return;
    TModalDialogScope modal;
    CheckSaveRight(WorkingFile(), false);

    const QStringList filters = {QtNameFilter(kSaveTexts("ID_FILTER_PSWE")), QtNameFilter(kSaveTexts("ID_FILTER_PSWD")),
                                 QtNameFilter(kSaveTexts("ID_FILTER_PSWX")), QtNameFilter(kSaveTexts("ID_FILTER_ALL"))};
    // The filter number counts from 1, in the order of the list above. A ftPSW database has no
    // filter of its own and is offered as .pswd, so accepting the proposal changes its type.
    const char* extension = ".pswd";
    int filter = 2;
    if (CurrentFile().FileType == ftPSWX) {
        extension = ".pswx";
        filter = 3;
    } else if (CurrentFile().FileType == ftPSWE) {
        extension = ".pswe";
        filter = 1;
    }
    std::string chosen;
    int chosenFilter = 0;
    {
        QFileDialog dialog(FDialogParent, kSaveTexts("SaveDialog.Title"));
        dialog.setObjectName(QStringLiteral("SaveDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(QString::fromStdString(ExpandPathFromExe(Passwords)));
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters[filter - 1]);
        dialog.setDefaultSuffix(QString::fromLatin1(extension + 1));
        // For a local file "work.psw" the dialog proposes "work.pswd".
        dialog.selectFile(QString::fromStdString(ChangeFileExt(ExtractFileName(CurrentFile().LocalFileName), extension)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        chosen = dialog.selectedFiles().front().toStdString();
        // Back to counting from 1: the second filter has index 1 and gives 2. A filter not found
        // gives -1 + 1 = 0, which leaves the type unchanged in the switch below.
        chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    }

    std::string error;
    // Tried before the backup and before any change to the record, so a refused folder leaves
    // everything as it was.
    if (!CanWriteToFolder(ExtractFileDir(chosen), error)) {
        TTaskDialog box;
        box.Caption = FormatText(kSaveTexts("IDS_CannotSave"), {QString::fromStdString(chosen)});
        box.Text = QString::fromStdString(error);
        box.MainIcon = TTaskDialog::tdiWarning;
        box.CommonButtons = TTaskDialog::tcbOk;
        box.Execute();
        return;
    }
    // Runs while CurrentFile() still describes the old place and type.
    if (BackuponSave) BackupOnSave();

    // SavePasswordFile changes CurrentFile() through its reference, and FileLocation as well,
    // before it can fail. Both are kept here to be put back.
    const TCurFile previous = CurrentFile();
    const uint8_t previousLocation = FileLocation;
    // Has to see the old type, so it stands before the switch that sets the new one. The save then
    // writes into this copy, or replaces it when a single-file type was chosen.
    if (CurrentFile().FileType == ftPSWE && FileExists(CurrentFile().LocalFileName)) {
        // The documents travel with the database.
        try {
            CopyDatabaseFile(CurrentFile().LocalFileName, chosen);
        } catch (const std::exception& e) {
            LogCurrentException(lcGui, "container not copied for saving as");
            MessageDlg(FormatText(kSaveTexts("IDS_CannotSave"), {QString::fromStdString(chosen)}) + u'\n' +
                           QString::fromUtf8(e.what()),
                       QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Norvane 16"));
            return;
        }
    }
    // Must not stay set: the next plain save would turn the record into a local one and get past
    // the check for damaged files.
    struct TSaveAs {
        bool& Flag;
        explicit TSaveAs(bool& flag) : Flag(flag) { Flag = true; }
        ~TSaveAs() { Flag = false; }
    } saveAs(FFileSaveAsLocally);
    switch (chosenFilter) {
        case 1: CurrentFile().FileType = ftPSWE; break;
        case 2: CurrentFile().FileType = ftPSWD; break;
        case 3: CurrentFile().FileType = ftPSWX; break;
        default: break;  // All Files: the type stays whatever the name
    }
    if (!SavePasswordFile(chosen, CurrentFile(), WorkingFile())) {
        // Nothing was written there: the database stays where it was, with its changes.
        CurrentFile() = previous;
        FileLocation = previousLocation;
    }
    // On success the entry list shows the selected folder again, once the views exist.
}

// ---- auto-save and the expiry reminder ---------------------------------------

void TDatabaseSaver::TimerAutoSaveTimer() {
    if (ModalDialogCount() > 0 || Terminating() || FSaveInProgress || IsEditingInPlace(vtFolders) ||
        IsEditingInPlace(vtEntries))
        return;  // the timer stays on and tries again
    // One tick makes one save. This method does not start the timer again after a failure; the
    // next reported change does.
    TimerAutoSave->stop();
    if (!WorkingFile()) return;
    try {
        // Whole days are compared: a check on day 45000 allows none on 45001 and the next on
        // 45002. CountExpiringEntries stands after these tests because it also sets the check
        // date, which then counts even if a later condition holds the notice back.
        if (CheckExpired && CurrentFile().Location != flPWDServer &&
            std::floor(Date()) - std::floor(WorkingFile()->LastExpiryCheck) > 1 && CountExpiringEntries() &&
            StartState != 1 && StartState != 2 && !FHost.TopBarActive())
            ShowNotification(FormatText(kSaveTexts("ID_ExpiredPWD"), {FExpiringCount}), nfInformation,
                             kExpiredNoticeTag, 5000);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "expiry reminder not shown");
    }
    // Makes the rights check silent and is passed on to UploadInternetFile. It is cleared only
    // after the catch below, so a refused save does not leave it set for the user's next one.
    FSavingByTimer = true;
    try {
        acSaveListExecute();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "timed save not made");
        // The save showed its own message; a refused right ends silently.
    }
    FSavingByTimer = false;
}

bool TDatabaseSaver::CountExpiringEntries() {
    // Reset first, so that no count of an earlier database remains when none is open.
    FExpiringCount = 0;
    if (!WorkingFile()) return false;
    // On day 45000 with a warning time of 7 days the limit is 45007: an entry expiring at 45006.5
    // counts, one at 45007 does not.
    FExpiringCount = CountExpiring(WorkingFile()->Passwords, std::floor(Date()) + DaysWarnExpired);
    WorkingFile()->LastExpiryCheck = Now();
    return FExpiringCount > 0;
}

// ---- uploads after a save ----------------------------------------------------

bool TDatabaseSaver::UploadInternetRecord(const TCurFile& file, std::string& error) {
    // A copy, because resolving may change the record and the caller's must stay as it is. A
    // database opened read-only is refused: OpenInternetRecord holds no lock file for it.
    TCurFile record = file;
    if (!ResolveInternetRecord(record) || record.IsReadOnly) {
        error = Tr("TfrmPassMain", "txtUploadUnavailable").toStdString();
        return false;
    }
    return UploadInternetFile(record.RemoteFileName, record.LocalFileName, error, FSavingByTimer);
}

bool TDatabaseSaver::UploadCloudRecord(const TCurFile& file, std::string& error) {
    // Under the name the drive knows it by, which the local copy's name need not be.
    std::string name = file.RemoteFileName.empty() ? CloudDriveFileName(file.DisplayFileName)
                                                   : file.RemoteFileName.substr(file.RemoteFileName.rfind('/') + 1);
    // The name is the part after the last slash: "/safe/work.pswd" gives "work.pswd". Without a
    // slash rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    // OpenCloudRecord downloads by the bare file name too.
    return InternetLocations().CloudUpload(file.Location, file.LocalFileName, name, error);
}

}  // namespace nv
