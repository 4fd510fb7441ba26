// Opening and closing a database: the Open and New commands, opening by
// location kind, the start file, the recent file chosen, loading with its
// checks, the save question, closing, refreshing and the database header.
#include "mainwindow/DatabaseOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "gui/AboutScreens.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "locations/NewFile.h"
#include "locations/PasswordPrompt.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/LocationFeature.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/SettingsWriter.h"
#include "mainwindow/TestSwitches.h"
#include "platform/DriveInfo.h"
#include "session/Session.h"

namespace nv {

namespace {

// Code looks these texts up by key. Where a text holds %s or %d, the FormatText call must pass
// arguments in the same order and of the same kind: txtEntryCount takes an int, txtNotAvailable
// takes the result of LocationToString.
const TFormTexts kOpenTexts("TfrmPassMain", {
    {"miFile", "&File"},
    {"acNewList", "&New..."},
    {"acOpenList", "&Open..."},
    {"acClose", "&Close"},
    {"acRefresh", "&Refresh"},
    {"miReopen", "Open &recent"},
    {"txtNolistExists", "This database does not exist! Would you like to create a database with this name?"},
    {"txtSaveCurrentList", "Do you want to save the changes?"},
    {"IDS_SAVE", "Save"},
    {"IDS_NOTSAVE", "Do not save"},
    {"IDS_755", "File not found."},
    {"IDS_756",
     "The file \"%s\" was removed or currently unavailable. Do you want to select another file or delete the link?"},
    {"IDS_753", "Select"},
    {"IDS_75", "Delete"},
    {"IDS_USB", "USB storage device"},
    {"IDS_Internet", "Internet Server"},
    {"IDS_PWDServer", "Enterprise Server"},
    {"IDS_Local", "Local system"},
    {"txtNoDatabase", "<No Database>"},
    {"txtEntryCount", "%d entries"},
    {"txtNotAvailable",
     "Databases at this location (%s) cannot be opened in this version. Nothing has been changed."},
    {"txtInvalidFileFormat2",
     "Error reading the database. The file was saved with a higher version of software or an error occurred during "
     "saving the file. Please run the Update Manager to make sure you are using the most current version of "
     "software."},
    {"txtDamagedReadOnly",
     "The database \"%s\" is damaged: the file ends before its last element closes, so entries may be missing. "
     "It has been opened read-only and will not be saved over. Use Save as to keep what could be read in a new "
     "file."},
});

// The number of lines ClearUI leaves in DatabaseMemory, the list of "database fingerprint=item
// fingerprint" pairs.
constexpr int kMaxDatabaseMemory = 20;

// The remote kinds whose openers come with later work.
class ENotAvailable : public EAbort {
public:
    using EAbort::EAbort;
};

void ShowNotAvailable(TFileLocation location) {
    MessageDlg(FormatText(kOpenTexts("txtNotAvailable"), {TDatabaseOpener::LocationToString(location)}),
               QMessageBox::Warning);
}

// stat follows links, so a link to a regular file counts as existing, while a folder, a device or
// an empty name does not.
bool ExistingLocalFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The read-only attribute of the platform: the user may not write the file.
bool IsReadOnlyFile(const std::string& path) {
    // A missing file is not read-only here: the existence test comes first, so a remote address or
    // a name not yet on disk gives false.
    return ExistingLocalFile(path) && ::access(path.c_str(), W_OK) != 0;
}

// The extension is passed with its dot and compared without regard to case, so "A.PSWE" matches
// ".pswe".
bool HasExtension(const std::string& path, const char* ext) {
    return SameText(ExtractFileExt(path), ext);
}

// The file-name part without extension.
std::string BaseName(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const std::string ext = ExtractFileExt(name);
    return name.substr(0, name.size() - ext.size());
}

// Every occurrence of what, letter case ignored, replaced by with.
std::string ReplaceTextIgnoringCase(const std::string& text, const std::string& what, const std::string& with) {
    // An empty search text has to leave here: find would match it at the same place each time and
    // the loop below would not end.
    if (what.empty()) return text;
    // The upper-case copies serve to find the positions, and the output is cut from the original
    // text. This relies on UpperCase keeping each character at its byte position.
    const std::string upperText = UpperCase(text), upperWhat = UpperCase(what);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = upperText.find(upperWhat, from)) != std::string::npos; from = at + what.size())
        out += text.substr(from, at - from) + with;
    return out + text.substr(from);
}


// The database files already in the folder, for the new-database dialog.
std::vector<std::string> DatabaseFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a folder that is missing or cannot be opened gives an empty
    // range, and so an empty list, instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && (HasExtension(name, ".pswd") || HasExtension(name, ".pswe"))) names.push_back(name);
    }
    // The order in which a directory is read is unspecified, so the names are sorted for a steady
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// The program tests (with an event log set) answer the master-password prompt
// with the password of the file its switch names: the
// user's own file with mode 0600, removed once read.
class TTestPromptAnswer {
public:
    // Built at the first call, which LoadWorkingFile makes just before its first password prompt.
    // The password file is therefore read and removed then, and the answer stays in memory for
    // later prompts until the program ends.
    static TTestPromptAnswer& Instance() {
        static TTestPromptAnswer answer;
        return answer;
    }
    // Has to run before the prompt opens, because the prompt blocks its caller. The timer then
    // fires inside the prompt's own event loop, looks for the dialog every 20 ms and fills it in
    // once.
    void Arm() {
        if (!FActive) return;
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            // Until the prompt is the active modal window the timer just tries again; once it is
            // found, the timer is given up whether or not the two controls are there.
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return;
            timer->deleteLater();
            auto* edit = w->findChild<TPasswordEditXP*>(QStringLiteral("edtPassword"));
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"));
            if (!edit || !ok) return;
            edit->SetText(QString::fromStdString(FPassword));
            // The click is queued as an event of its own, so this handler has returned before the
            // dialog closes. With the button as context, nothing is called if the button is gone
            // by then.
            QTimer::singleShot(0, ok, [ok] { ok->click(); });
        });
        timer->start();
        // Ends the polling after 30 seconds if no prompt came up. If the timer was deleted
        // earlier, Qt drops this call together with its receiver.
        QTimer::singleShot(30000, timer, &QObject::deleteLater);
    }

private:
    TTestPromptAnswer() {
        const QByteArray name = TestSwitch(TTestSwitch::PromptPasswordFile).toLocal8Bit();
        if (name.isEmpty() || !TestSwitchSet(TTestSwitch::EventLog)) return;
        // lstat looks at the name itself, so a link is refused, as is a file of another user or
        // one open to group or others: mode 0640 & 077 leaves 040 and is refused, 0600 leaves 0
        // and passes. A refused file stays where it is and the prompt is not answered.
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
            (st.st_mode & 077) != 0)
            return;
        try {
            // Trailing line ends are cut, since an editor or echo adds them and they would become
            // part of the password. FActive is set last, so a failed read leaves Arm without
            // effect.
            FPassword = ReadFileBytes(name.toStdString());
            while (!FPassword.empty() && (FPassword.back() == '\n' || FPassword.back() == '\r')) FPassword.pop_back();
            FActive = true;
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "master password file not read");
        }
        ::unlink(name.constData());
    }
    ~TTestPromptAnswer() { WipeString(FPassword); }
    std::string FPassword;
    bool FActive = false;
};

}  // namespace

// Translates a location kind into the feature number the policy knows. An unlisted kind throws, so
// a new kind needs its case here before CheckLocationFeature can let it through.
int LocationFeature(TFileLocation location) {
    switch (location) {
        case flLocal: return pfLocationLocal;
        case flUSB: return pfLocationUSB;
        case flInternet: return pfLocationInternet;
        case flPWDServer: return pfLocationNVServer;
        case flDropbox: return pfLocationDropbox;
        case flGoogleDrive: return pfLocationGDrive;
        case flOneDrive: return pfLocationOneDrive;
        case flBoxNet: return pfLocationBox;
        case flHiDrive: return pfLocationHiDrive;
        default: throw Exception("Unknown file location");
    }
}

// Returns nothing: callers simply go on unless an exception leaves this call, so it has to stand
// before the first step that changes anything.
void CheckLocationFeature(TFileLocation location) {
    const int feature = LocationFeature(location);
    FeaturePolicyCheck(feature);
}

// ---- the opener ----------------------------------------------------------

TDatabaseOpener::TDatabaseOpener(IDatabaseOpenerHost& host, TSession& session, TRecentFiles& recent,
                                 TSettingsWriter& settings, TDatabaseOpenerControls controls)
    : FHost(host),
      FSession(session),
      FRecentFiles(recent),
      FSettings(settings),
      FWindow(controls.Window),
      miFile(controls.miFile),
      miReopen(controls.miReopen),
      imgDBIcon(controls.imgDBIcon),
      lblDBName(controls.lblDBName),
      lblDBInfo(controls.lblDBInfo),
      SPanel2(controls.SPanel2),
      SPanel3(controls.SPanel3),
      SPanel4(controls.SPanel4) {
    // The dialogs are reached through these replaceable members, and the code tests each for being
    // empty before the call. The second argument of ShowDatabaseManager is what sets the New
    // command apart from Open.
    ChooseDatabase = [](TCurFile& file) { return ShowDatabaseManager(file); };
    ChooseNewDatabase = [](TCurFile& file) { return ShowDatabaseManager(file, true); };
    NewDatabaseDialog = ShowNewDatabaseDialog;
}

// A database kept by KeepNewDatabase but not opened still holds its key, which is cleared here.
TDatabaseOpener::~TDatabaseOpener() {
    DropNewDatabase();
}

TPassFile* TDatabaseOpener::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TDatabaseOpener::CurrentFile() {
    return FSession.CurrentFile();
}

const TCurFile& TDatabaseOpener::CurrentFile() const {
    return FSession.CurrentFile();
}

bool TDatabaseOpener::ProgramLocked() const {
    return FSession.Locked();
}

bool TDatabaseOpener::Modified() const {
    return FSession.Modified();
}

void TDatabaseOpener::SetModified(bool value) {
    FSession.SetModified(value);
}

// The two menu titles are set by hand besides the form texts. The header is built again because
// its location name and its "no database" text come from the same table.
void TDatabaseOpener::RetranslateOpenUi() {
    ApplyFormTexts(FWindow, kOpenTexts);
    miFile->setTitle(kOpenTexts("miFile"));
    miReopen->setTitle(kOpenTexts("miReopen"));
    UpdateDatabaseHeader();
}

// ---- the Open and New actions --------------------------------------------

void TDatabaseOpener::acOpenListExecute() {
    // Counts as an open dialog for the length of this method; MRUOpenFile refuses to start while
    // that count is above zero.
    TModalDialogScope modal;
    if (!FHost.StartingUp() && !CanContinueOnSave()) return;
    // The chooser works on a copy, so cancelling leaves the current record as it was. The copy is
    // filled in with the last remote address and the last location kind as the starting choice.
    TCurFile record = CurrentFile();
    record.DisplayFileName = FRecentRemote;
    record.RemoteFileName = FRecentRemote;
    record.Location = static_cast<TFileLocation>(FileLocation);
    if (ChooseDatabase && ChooseDatabase(record)) {
        OpenFileObject(record);
    } else if (FHost.StartingUp() && !CurrentFile().DisplayFileName.empty()) {
        // The chooser was dismissed during start-up: the database already named in the current
        // record is loaded instead. The record is stored back after a successful load, with what
        // the load added to it.
        TCurFile start = CurrentFile();
        if (LoadWorkingFile(start)) CurrentFile() = start;
    }
}

void TDatabaseOpener::acNewListExecute() {
    TModalDialogScope modal;
    if (!CanContinueOnSave()) return;
    // The Database Manager, where the user chooses the place and creates the database (its New).
    TCurFile record = CurrentFile();
    record.DisplayFileName = FRecentRemote;
    record.RemoteFileName = FRecentRemote;
    record.Location = static_cast<TFileLocation>(FileLocation);
    try {
        // If the chooser hands its new database to KeepNewDatabase, the open that follows finds it
        // in LoadWorkingFile and does not ask for the password again.
        if (ChooseNewDatabase && ChooseNewDatabase(record)) OpenFileObject(record);
    } catch (const EAbort&) {
    }
    // OpenFileObject has already done this when it ran; the call here covers a chooser that was
    // cancelled or aborted. Dropping twice does no harm.
    DropNewDatabase();
    PostRefreshState();
}

void TDatabaseOpener::KeepNewDatabase(const TCurFile& file, std::unique_ptr<TPassFile> db) {
    // An earlier database still waiting is dropped first, so that its key is cleared and not just
    // overwritten. From here the opener owns the new one until LoadWorkingFile takes it or
    // DropNewDatabase deletes it.
    DropNewDatabase();
    FNewDatabaseFile = file;
    FNewDatabase = std::move(db);
}

void TDatabaseOpener::DropNewDatabase() {
    FNewDatabase.reset();
    // The key is cleared while the record still holds it; assigning the empty record first would
    // leave nothing to clear.
    ClearKey(FNewDatabaseFile.Key);
    FNewDatabaseFile = TCurFile{};
}

bool TDatabaseOpener::CreateNewDatabase(const std::string& folder, TFileLocation location) {
    TCurFile file;
    // The folder goes in as the local file name to give the dialog its starting place; the dialog
    // is expected to put the full name there.
    file.LocalFileName = folder;
    file.Location = location;
    std::unique_ptr<TPassFile> db;
    if (!NewDatabaseDialog || !NewDatabaseDialog(file, DatabaseFilesIn(folder), db) || !db) return false;
    if (file.DisplayFileName.empty()) file.DisplayFileName = file.LocalFileName;
    // The file is written before the database is taken over. If the dialog is cancelled or the
    // save fails, the method returns here and the database open until now stays open.
    if (!FHost.Saver().SaveDatabase || !FHost.Saver().SaveDatabase(file.LocalFileName, file, db.get())) return false;
    if (!TakeOverDatabase(file, std::move(db))) return false;
    CurrentFile() = file;
    FileLocation = static_cast<uint8_t>(file.Location);
    FRecentFiles.AddToMRUList(CurrentFile().DisplayFileName);
    PostCheckAfterOpen();
    return true;
}

// ---- opening -------------------------------------------------------------

void TDatabaseOpener::OpenFileObject(TCurFile fileObject) {
    TModalDialogScope modal;
    // As a destructor this runs on each of the returns below and also when the policy check or a
    // load throws.
    struct TRefreshAtEnd {
        TDatabaseOpener* Window;
        ~TRefreshAtEnd() {
            // A database New made is taken over by this open or by none.
            Window->DropNewDatabase();
            Window->PostRefreshState();
        }
    } refresh{this};
    // The policy is asked before the file is looked at or the open database is touched.
    CheckLocationFeature(fileObject.Location);
    if (fileObject.Location == flLocal || fileObject.Location == flUSB) {
        // File names keep their letter case here.
        if (WorkingFile() && fileObject.DisplayFileName == CurrentFile().DisplayFileName) return;
        if (!ExistingLocalFile(fileObject.DisplayFileName)) {
            TTaskDialog ask;
            ask.Caption = QStringLiteral("Norvane 16");
            ask.Text = kOpenTexts("txtNolistExists");
            ask.MainIcon = TTaskDialog::tdiWarning;
            ask.CommonButtons = TTaskDialog::tcbYes | TTaskDialog::tcbNo;
            ask.Execute();
            if (ask.ModalResult == mrYes) {
                // CreateNewDatabase stores the record, adds the recent file and runs the check
                // after opening by itself, so nothing below is left to do for it.
                CreateNewDatabase(ExtractFileDir(fileObject.DisplayFileName), fileObject.Location);
                return;
            }
        }
        // A load writes into the record it is given. Working on a copy keeps CurrentFile
        // describing the old database if the password prompt is cancelled.
        TCurFile record = fileObject;
        if (LoadWorkingFile(record)) {
            CurrentFile() = record;
            FileLocation = static_cast<uint8_t>(record.Location);
        }
        // The working directory of the process follows the open database. After a cancelled load
        // this is still the folder of the old one, since CurrentFile was not changed.
        if (WorkingFile()) QDir::setCurrent(QString::fromStdString(ExtractFileDir(CurrentFile().LocalFileName)));
    } else if (fileObject.Location == flPWDServer) {
        TCurFile record = fileObject;
        if (!FHost.OpenServerDatabase(record)) return;
    } else if (fileObject.Location == flInternet) {
        if (!OpenInternetRecord(fileObject)) return;
    } else if (fileObject.Location >= flDropbox && fileObject.Location <= flHiDrive) {
        // The test above treats the cloud kinds as one run of the enum from flDropbox to
        // flHiDrive. OpenStartFile and MRUOpenFile do the same, so a new cloud kind has to be
        // placed inside that run.
        if (!OpenCloudRecord(fileObject)) return;
    } else {
        ShowNotAvailable(fileObject.Location);
        return;
    }
    if (!WorkingFile()) return;
    if (WorkingFile()->NeedConversion) WorkingFile()->SaveAsNew();
    // The name already says .pswe but the content is of an older type. The names that are set get
    // the same extension and the database counts as modified, so that the next save question or
    // save brings the file in line with its name.
    if (HasExtension(CurrentFile().LocalFileName, ".pswe") && CurrentFile().FileType != ftPSWE) {
        for (std::string* name : {&CurrentFile().LocalFileName, &CurrentFile().RemoteFileName, &CurrentFile().DisplayFileName})
            if (!name->empty()) *name = ChangeFileExt(*name, ".pswe");
        CurrentFile().FileType = ftPSWE;
        SetModified(true);
    }
    FRecentFiles.AddToMRUList(CurrentFile().DisplayFileName);
    PostCheckAfterOpen();
}

void TDatabaseOpener::OpenStartFile(TCurFile start) {
    LogProgramEvent(QStringLiteral("open ") + QString::fromStdString(start.DisplayFileName));
    // The host is told on each way out, including the early returns and a failed load, so the
    // start screen does not wait for a database that will not come.
    struct TShowAtEnd {
        TDatabaseOpener* Window;
        ~TShowAtEnd() { Window->FHost.ShowStartFile(); }
    } show{this};
    if (FHost.ComServerStart()) return;
    // Without a database the start screen names the file while it opens; a
    // failed open leaves no name there. An open database keeps its record.
    if (!WorkingFile()) CurrentFile() = start;
    // Takes the name off the start screen again, unless a database is open, whose record must
    // stay.
    const auto restore = [this] {
        if (!WorkingFile()) CurrentFile() = TCurFile{};
    };
    try {
        FHost.LastChosenLocation() = start.DisplayFileName;
        // Inside the try block, so a refusal at start-up is logged and the name removed, without
        // an exception reaching the caller.
        CheckLocationPolicy(start.DisplayFileName);
        if (IsURLPath(start.DisplayFileName)) {
            // Leaves without restore, so after a locked start the current record still names the
            // database. The local branch does the same when ShouldOpenAtStart says no.
            if (StartLocked) return;
            const TFileLocation kind = GetLocationKind(start.DisplayFileName);
            if ((kind == flInternet || kind == flPWDServer || (kind >= flDropbox && kind <= flHiDrive)) &&
                ShouldOpenAtStart()) {
                // Kept as the address that acOpenListExecute and acNewListExecute put into their
                // chooser.
                FRecentRemote = start.DisplayFileName;
                // The remote openers start from an empty record, so one that is cancelled leaves
                // no name behind.
                restore();
                if (kind == flInternet)
                    OpenInternetFile();
                else if (kind == flPWDServer)
                    FHost.OpenNVServerFile();
                else
                    OpenCloudFile();
                return;
            }
            restore();
            PostRefreshState();
            return;
        }
        if (!ExistingLocalFile(start.DisplayFileName)) {
            restore();
            return;
        }
        if (!ShouldOpenAtStart()) return;
        if (WorkingFile() && CurrentFile().DisplayFileName == start.DisplayFileName) return;
        if (WorkingFile() && !CanContinueOnSave()) return;
        TCurFile record = start;
        record.LocalFileName = record.DisplayFileName;
        // The location kind is worked out afresh from the drive the file is on now, whatever kind
        // the start record carried.
        record.Location = DriveInfo().IsRemovableDrive(record.DisplayFileName) ? flUSB : flLocal;
        if (LoadWorkingFile(record)) {
            if (IsReadOnlyFile(record.DisplayFileName)) record.IsReadOnly = true;
            CurrentFile() = record;
            FRecentFiles.AddToMRUList(CurrentFile().DisplayFileName);
            PostCheckAfterOpen();
        } else {
            restore();
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "start database not opened");
        restore();
    }
}

// Decides from StartState and the lock settings. Value 1 opens the database just when
// AutoLockOnMinimize and AutoMinimizeLock are both off: with one of them on, the start leaves it
// closed. A value outside 0 to 3 opens nothing.
bool TDatabaseOpener::ShouldOpenAtStart() const {
    if (StartLocked) return false;
    switch (StartState) {
        case 0:
        case 2:
        case 3: return true;
        case 1: return !(AutoLockOnMinimize || AutoMinimizeLock);
        default: return false;
    }
}

void TDatabaseOpener::CheckLocationPolicy(const std::string& path) {
    // Without an active policy or without a path there is nothing to ask, and the location kind is
    // not worked out.
    if (!PolicyContainer || !PolicyContainer->Active || path.empty()) return;
    CheckLocationFeature(GetLocationKind(path));
}

// Gets the database either from the one just created or through the password prompt, then hands it
// to TakeOverDatabase. The caller's record is filled in on the way. False after a cancelled prompt
// means the old database is untouched.
bool TDatabaseOpener::LoadWorkingFile(TCurFile& fileInfo) {
    std::unique_ptr<TPassFile> db;
    // The database just created there: its password was given in the new-database dialog.
    if (FNewDatabase && !fileInfo.DisplayFileName.empty() && fileInfo.DisplayFileName == FNewDatabaseFile.DisplayFileName) {
        // Key and types are copied and the database is moved out before DropNewDatabase, which
        // clears the key and would delete a database still held.
        fileInfo.Key = FNewDatabaseFile.Key;
        fileInfo.AuthType = FNewDatabaseFile.AuthType;
        fileInfo.FileType = FNewDatabaseFile.FileType;
        db = std::move(FNewDatabase);
        DropNewDatabase();
        return TakeOverDatabase(fileInfo, std::move(db));
    }
    // A waiting new database that goes by another name is not the one asked for, so it is given up
    // before the prompt.
    DropNewDatabase();
    try {
        // A server database is not opened through this prompt. Throwing here lets the handler
        // below show the message for it and for a prompt that reports the same.
        if (fileInfo.Location == flPWDServer) throw ENotAvailable("remote location");
        TTestPromptAnswer::Instance().Arm();
        db = ShowPasswordFilePrompt(fileInfo);
    } catch (const ENotAvailable&) {
        ShowNotAvailable(fileInfo.Location);
        return false;
    }
    // No database came back from the prompt. The old one has not been released yet and stays in
    // use.
    if (!db) return false;
    return TakeOverDatabase(fileInfo, std::move(db));
}

// Swaps the open database for the one passed in and brings session, record and window in line with
// it. Errors are shown and logged here, and the caller gets false. An error can come after the old
// database was closed, so callers test WorkingFile() instead of reading false as "nothing
// changed".
bool TDatabaseOpener::TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db) {
    try {
        // Only now, with the new database in hand, is the old one given up.
        ReleaseServerFile(fileInfo.LocalFileName);
        // Must come before Open: ClearUI closes whatever the session holds, and it stores the
        // remembered item under the old fingerprint, which is replaced further down.
        if (WorkingFile()) ClearUI();
        FSession.Open(std::move(db));
        TPassFile* const passFile = WorkingFile();
        passFile->ApplyAccessRights();
        // A read-only web address or server mirror.
        const bool remoteReadOnly = (fileInfo.Location == flInternet || fileInfo.Location == flPWDServer) && fileInfo.IsReadOnly;
        // A cut file: what was read stays as it is until the user saves it elsewhere.
        const bool damaged = passFile->Damaged;
        // IsReadOnlyFile looks at the local disk and gives false for a web address, so remote
        // kinds bring their own flag. The three rights are taken away after ApplyAccessRights, so
        // that these values are the ones that stay.
        if (IsReadOnlyFile(fileInfo.DisplayFileName) || remoteReadOnly || damaged) {
            fileInfo.IsReadOnly = true;
            passFile->CanModify = passFile->CanDelete = passFile->CanInsert = false;
        }
        // Sets the modified flag as a side effect, true when the file has to be written in the new
        // format. For a damaged file the next line takes that back, so closing it does not offer
        // to save over it.
        CheckFileType(fileInfo, passFile);
        if (damaged) SetModified(false);
        // The record takes its encryption settings from the database as loaded, not from what the
        // caller had put there.
        fileInfo.EncType = passFile->EncType;
        fileInfo.KDFType = passFile->KDFType;
        fileInfo.KDFIterations = passFile->KDFIterations;
        fileInfo.KDFSalt = passFile->FingerPrint;
        FHost.EnableFileConnectedFuncs();
        // Stored before the tree and the header are built, because UpdateDatabaseHeader reads the
        // file name and location from CurrentFile.
        CurrentFile() = fileInfo;
        FOpenedFile = fileInfo;
        // The documents of entries a cut file lost are no orphans.
        if (fileInfo.FileType == ftPSWE && !damaged) passFile->ValidateDatabase(fileInfo.LocalFileName);
        // The fingerprint is the key into DatabaseMemory. For a line "A=B", opening database A
        // brings back item fingerprint B; a database without a line starts with an empty one.
        // ClearUI writes the pair back on closing.
        DatabaseSession().DatabaseFingerPrint = passFile->FingerPrint;
        const int line = DatabaseSession().DatabaseMemory.IndexOfName(DatabaseSession().DatabaseFingerPrint);
        DatabaseSession().ItemFingerPrint = line >= 0 ? DatabaseSession().DatabaseMemory.ValueFromIndex(line) : std::string();
        FHost.LoadImageLists();
        FHost.UpdateAddEntryActions();
        FHost.BuildTree();
        UpdateDatabaseHeader();
        // One walk of the tree for both.
        const int entries = passFile->PasswordsCount();
        SPanel2->setText(FormatText(kOpenTexts("txtEntryCount"), {entries}));
        FHost.StartAutoMinimizeTimer();
        LogProgramEvent(QStringLiteral("opened %1 %2")
                            .arg(QString::fromStdString(ExtractFileName(fileInfo.LocalFileName)))
                            .arg(entries));
        PostRefreshState();
        if (damaged) {
            LogProgramEvent(QStringLiteral("opened-damaged ") + QString::fromStdString(ExtractFileName(fileInfo.LocalFileName)));
            MessageDlg(FormatText(kOpenTexts("txtDamagedReadOnly"), {QString::fromStdString(fileInfo.DisplayFileName)}),
                       QMessageBox::Warning);
        }
        return true;
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "database not taken over");
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning);
        return false;
    }
}

// Brings record and file name together after a load and sets the modified flag for the freshly
// opened database. A database converted by SaveAsNew counts as unmodified; one whose name alone is
// ahead of its type counts as modified.
void TDatabaseOpener::CheckFileType(TCurFile& fileInfo, TPassFile* passFile) {
    if (fileInfo.Location == flPWDServer) return;
    bool modified = false;
    if (passFile && passFile->NeedConversion) {
        passFile->SaveAsNew();
        fileInfo.FileType = ftPSWE;
    } else if (fileInfo.FileType != ftPSWE && HasExtension(fileInfo.LocalFileName, ".pswe")) {
        // The remote name follows the local base name and keeps its own extension: with local
        // "new.pswe", the remote "old.pswd" becomes "new.pswd". An empty remote name stays empty.
        fileInfo.RemoteFileName =
            ReplaceTextIgnoringCase(fileInfo.RemoteFileName, BaseName(fileInfo.RemoteFileName),
                                    BaseName(fileInfo.LocalFileName));
        fileInfo.FileType = ftPSWE;
        modified = true;
    }
    SetModified(modified);
}

// True means the caller may go on and drop the open database. Nothing is asked without a database,
// without changes or for a server database.
bool TDatabaseOpener::CanContinueOnSave() {
    if (!WorkingFile() || !Modified() || CurrentFile().Location == flPWDServer) return true;
    TModalDialogScope modal;
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kOpenTexts("txtSaveCurrentList");
    ask.MainIcon = TTaskDialog::tdiWarning;
    ask.Buttons = {{kOpenTexts("IDS_SAVE"), mrYes}, {kOpenTexts("IDS_NOTSAVE"), mrNo}};
    ask.CommonButtons = TTaskDialog::tcbCancel;
    ask.DefaultButton = mrYes;
    ask.Execute();
    switch (ask.ModalResult) {
        // A save that fails, or no save function at all, gives false, so the caller stops and the
        // unsaved changes remain open.
        case mrYes: return FHost.Saver().SaveDatabase && FHost.Saver().SaveDatabase(CurrentFile().LocalFileName, CurrentFile(), WorkingFile());
        // The modified flag stays set here; ClearUI resets it when the database is really closed.
        // If the user then cancels the chooser, the changes are still there and will be asked
        // about again.
        case mrNo: return true;
        default: return false;
    }
}

void TDatabaseOpener::ReleaseRemoteDatabase() {
    // The member is emptied before the call, so the release runs once even if it throws or leads
    // back here. An exception is logged and goes no further, so the caller can finish closing.
    if (auto release = std::exchange(FRemoteRelease, nullptr)) {
        try {
            release();
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "remote database not released");
        }
    }
}

// ---- recent files --------------------------------------------------------

void TDatabaseOpener::MRUOpenFile(const std::string& fileName) {
    // Tested before this method's own scope is entered, since that scope raises the same count and
    // would make the test refuse each call.
    if (ModalDialogCount() > 0) return;
    TModalDialogScope modal;
    struct TRefreshAtEnd {
        TDatabaseOpener* Window;
        ~TRefreshAtEnd() { Window->PostRefreshState(); }
    } refresh{this};
    try {
        // The expanded path is used for the disk and for the comparison; the text as listed,
        // fileName, stays the key for removing the entry from the recent files.
        const std::string path = ExpandPathFromExe(fileName);
        if (WorkingFile() && !IsURLPath(fileName) && path == CurrentFile().DisplayFileName) return;
        CheckLocationPolicy(fileName);
        if (IsURLPath(fileName)) {
            const TFileLocation kind = GetLocationKind(fileName);
            if (kind == flInternet || kind == flPWDServer || (kind >= flDropbox && kind <= flHiDrive)) {
                FRecentRemote = fileName;
                if (kind == flInternet)
                    OpenInternetFile();
                else if (kind == flPWDServer)
                    FHost.OpenNVServerFile();
                else
                    OpenCloudFile();
            } else {
                ShowNotAvailable(GetLocationKind(fileName));
            }
            return;
        }
        if (ExistingLocalFile(path)) {
            // Asked before the password prompt, so choosing Cancel leaves both the open database
            // and its record alone.
            if (!CanContinueOnSave()) return;
            FHost.LastChosenLocation() = path;
            TCurFile record;
            record.DisplayFileName = path;
            record.LocalFileName = path;
            record.RemoteFileName = ExtractFileName(path);
            record.Location = DriveInfo().IsRemovableDrive(path) ? flUSB : flLocal;
            if (LoadWorkingFile(record)) {
                CurrentFile() = record;
                FRecentFiles.AddToMRUList(path);
                PostCheckAfterOpen();
            }
            return;
        }
        TTaskDialog ask;
        ask.Caption = ApplicationTitle();
        ask.Title = kOpenTexts("IDS_755");
        ask.Text = FormatText(kOpenTexts("IDS_756"), {QString::fromStdString(path)});
        ask.MainIcon = TTaskDialog::tdiWarning;
        ask.Buttons = {{kOpenTexts("IDS_753"), mrYes}, {kOpenTexts("IDS_75"), mrNo}};
        ask.CommonButtons = TTaskDialog::tcbCancel;
        ask.Execute();
        if (ask.ModalResult == mrYes) {
            // The chooser runs outside this routine's modal count, as from the menu.
            LeaveModalDialog();
            // Restores the count on leaving this block, also by exception, so that the scope
            // object at the top of the method finds the count it expects when it lowers it.
            struct TReenter {
                ~TReenter() { EnterModalDialog(); }
            } reenter;
            acOpenListExecute();
            // The dead link goes after the chooser returns, whether or not another file was picked
            // there. Cancel in the question above keeps the link.
            FRecentFiles.DeleteFromMRUList(fileName);
        } else if (ask.ModalResult == mrNo) {
            FRecentFiles.DeleteFromMRUList(fileName);
        }
    } catch (const EAbort&) {
    }
}

// ---- closing -------------------------------------------------------------

void TDatabaseOpener::ClosePasswordFile() {
    if (WorkingFile()) LogProgramEvent(QStringLiteral("closed ") + QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)));
    FileLocation = static_cast<uint8_t>(CurrentFile().Location);
    // A server database: the server is told before the database goes.
    ReleaseServerFile();
    ClearUI();
    FHost.StopAutoMinimizeTimer();
    CurrentFile() = TCurFile{};
    PostRefreshState();
    std::error_code ec;
    // Removes the regular files directly in the Temp folder; subfolders stay. The error codes keep
    // a missing folder or a file that cannot be removed from stopping the close.
    for (const auto& e : std::filesystem::directory_iterator(JoinPath(ConfigFolder, "Temp"), ec)) {
        std::error_code one;
        if (e.is_regular_file(one)) std::filesystem::remove(e.path(), one);
    }
}

void TDatabaseOpener::acCloseExecute() {
    TModalDialogScope modal;
    struct TRefreshAtEnd {
        TDatabaseOpener* Window;
        ~TRefreshAtEnd() { Window->PostRefreshState(); }
    } refresh{this};
    if (ProgramLocked()) {
        // The locked database is given up without asking for its password.
        FSession.SetLocked(false);
        // Emptied before acRestoreExecute, so that the restore finds no record of the database
        // being given up.
        DatabaseSession().KeptRecord() = TCurFile{};
        FHost.SetTopBarActive(false);
        FHost.acRestoreExecute();
        return;
    }
    // A record that names a file without an open database still counts as something to close, so
    // both must be empty to leave here.
    if (!WorkingFile() && CurrentFile().DisplayFileName.empty()) return;
    if (!CanContinueOnSave()) return;
    ReleaseServerFile();
    FileLocation = static_cast<uint8_t>(CurrentFile().Location);
    FileWasClosed = true;
    // Settings that cannot be saved are logged and do not keep the database open.
    try {
        SaveSettings();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "settings not saved on closing");
    }
    FSettings.WriteSettingsSoon();
    ClosePasswordFile();
}

// Takes the open database out of window and session, and is used both for closing and for making
// room in TakeOverDatabase. It leaves CurrentFile alone, so the caller has to empty or replace the
// record.
void TDatabaseOpener::ClearUI() {
    FHost.DisableFileConnectedFuncs();
    // The cut and copy lists are emptied here once they exist.
    FHost.ClearViews();
    SPanel2->clear();
    SPanel3->clear();
    SPanel4->clear();
    if (WorkingFile()) FSession.Close();
    FOpenedFile = TCurFile{};
    // Both halves of the pair are needed; a database closed without a remembered item leaves its
    // old line in the list unchanged.
    if (!DatabaseSession().DatabaseFingerPrint.empty() && !DatabaseSession().ItemFingerPrint.empty()) {
        int line = DatabaseSession().DatabaseMemory.IndexOfName(DatabaseSession().DatabaseFingerPrint);
        if (line >= 0) {
            DatabaseSession().DatabaseMemory.Put(line, DatabaseSession().DatabaseFingerPrint + "=" + DatabaseSession().ItemFingerPrint);
        } else {
            line = DatabaseSession().DatabaseMemory.Add(DatabaseSession().DatabaseFingerPrint + "=" + DatabaseSession().ItemFingerPrint);
        }
        // The pair just used changes places with the first line, which keeps it clear of the cut
        // at the end. With 20 lines held, Add returns 20; without the swap, the loop below would
        // delete that very line to get back to 20.
        if (line > 0) {
            const std::string first = DatabaseSession().DatabaseMemory[0];
            DatabaseSession().DatabaseMemory.Put(0, DatabaseSession().DatabaseMemory[line]);
            DatabaseSession().DatabaseMemory.Put(line, first);
        }
        while (DatabaseSession().DatabaseMemory.Count() > kMaxDatabaseMemory) DatabaseSession().DatabaseMemory.Delete(DatabaseSession().DatabaseMemory.Count() - 1);
    }
    // Emptied after the pair is stored, so a second ClearUI without an open database writes
    // nothing.
    DatabaseSession().DatabaseFingerPrint.clear();
    DatabaseSession().ItemFingerPrint.clear();
    SetModified(false);
    UpdateDatabaseHeader();
}

// ---- refresh -------------------------------------------------------------

void TDatabaseOpener::acRefreshExecute() {
    if (!WorkingFile()) return;
    // Reading the file again drops what was not saved: the save question first.
    if (!CanContinueOnSave()) return;
    // The window takes no input while the file is read and the tree rebuilt; the destructor below
    // enables it again on each return.
    FWindow->setEnabled(false);
    struct TEnableAtEnd {
        QWidget* Window;
        ~TEnableAtEnd() { Window->setEnabled(true); }
    } enable{FWindow};
    if (CurrentFile().Location == flPWDServer) {
        FHost.RefreshServerDatabase();
        return;
    }
    if (CurrentFile().Location != flLocal && CurrentFile().Location != flUSB) {
        ShowNotAvailable(CurrentFile().Location);
        return;
    }
    // A local database is read again with the key it was opened with.
    try {
        std::unique_ptr<TPassFile> loaded;
        // The type is read from the file as it is now, not from the record, so a file replaced on
        // disk by one of another type gets the matching loader. An unknown type leaves loaded
        // empty.
        switch (DetectFileType(CurrentFile().LocalFileName)) {
            case ftPSWD: loaded = LoadPassFileFromFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            case ftPSW: loaded = LoadLegacyPassFileFromFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            case ftPSWE: loaded = LoadPassFileFromZipFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            default: break;
        }
        // Sends an unknown type and an empty result to the same message as a loader that throws.
        // Up to this point the open database has not been touched.
        if (!loaded) throw Exception("unreadable database");
        // A copy goes in, because TakeOverDatabase changes the record it gets before storing it in
        // CurrentFile. It shows its own errors, so the handler below deals with reading alone.
        TCurFile record = CurrentFile();
        TakeOverDatabase(record, std::move(loaded));
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "database not read again");
        MessageDlg(kOpenTexts("txtInvalidFileFormat2"), QMessageBox::Warning);
    }
}

// ---- the header ----------------------------------------------------------

QString TDatabaseOpener::LocationToString(TFileLocation location) {
    // Service names are the same in each language and are not in the text table. A kind without a
    // case here is shown as the local system, where LocationFeature would throw.
    switch (location) {
        case flUSB: return kOpenTexts("IDS_USB");
        case flInternet: return kOpenTexts("IDS_Internet");
        case flPWDServer: return kOpenTexts("IDS_PWDServer");
        case flDropbox: return QStringLiteral("Dropbox");
        case flGoogleDrive: return QStringLiteral("Google Drive");
        case flOneDrive: return QStringLiteral("OneDrive");
        case flBoxNet: return QStringLiteral("Box");
        case flHiDrive: return QStringLiteral("HiDrive");
        default: return kOpenTexts("IDS_Local");
    }
}

void TDatabaseOpener::UpdateDatabaseHeader() {
    const QByteArray icon = ReadResourceText(QStringLiteral("MAINICON"));
    // Rendered for the pixel ratio of the window's screen, so the 32 by 32 icon stays sharp on a
    // scaled display.
    imgDBIcon->setPixmap(RenderSvg(icon, QSize(32, 32), FWindow->devicePixelRatioF()));
    if (WorkingFile()) {
        lblDBName->setText(QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)));
        lblDBInfo->setText(LocationToString(CurrentFile().Location));
    } else {
        lblDBName->setText(kOpenTexts("txtNoDatabase"));
        lblDBInfo->clear();
    }
}

// Three lines, or an empty text without a database: for example "data.pswe", "Local system" and
// "12 entries". Each call counts the entries anew, so it follows additions and deletions.
QString TDatabaseOpener::OpenDatabaseText() const {
    if (!WorkingFile()) return {};
    return QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)) + QLatin1Char('\n') +
           LocationToString(CurrentFile().Location) + QLatin1Char('\n') +
           FormatText(kOpenTexts("txtEntryCount"), {WorkingFile()->PasswordsCount()});
}

}  // namespace nv
