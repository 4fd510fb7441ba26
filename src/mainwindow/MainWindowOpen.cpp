// The main window's road from a chosen database to the open one and back:
// the Open and New actions, opening by location kind, the start file, the
// recent-files list, loading with its checks, the save question, closing,
// the database-bound actions and the database header.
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
#include "mainwindow/LocationFeature.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecentDocuments.h"
#include "mainwindow/TestSwitches.h"
#include "platform/DriveInfo.h"

namespace nv {

namespace {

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

constexpr int kMaxRecentFiles = 20;
constexpr int kMaxDatabaseMemory = 20;

// The remote kinds whose openers come with later work.
class ENotAvailable : public EAbort {
public:
    using EAbort::EAbort;
};

void ShowNotAvailable(TFileLocation location) {
    MessageDlg(FormatText(kOpenTexts("txtNotAvailable"), {TfrmPassMain::LocationToString(location)}),
               QMessageBox::Warning);
}

bool ExistingLocalFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The read-only attribute of the platform: the user may not write the file.
bool IsReadOnlyFile(const std::string& path) {
    return ExistingLocalFile(path) && ::access(path.c_str(), W_OK) != 0;
}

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
    if (what.empty()) return text;
    const std::string upperText = UpperCase(text), upperWhat = UpperCase(what);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = upperText.find(upperWhat, from)) != std::string::npos; from = at + what.size())
        out += text.substr(from, at - from) + with;
    return out + text.substr(from);
}


// The stored form of a recent path: relative to the program folder for local paths.
std::string StoredRecentPath(const std::string& path) {
    return IsURLPath(path) ? path : MakePathRelativeToExe(path);
}

// The database files already in the folder, for the new-database dialog.
std::vector<std::string> DatabaseFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && (HasExtension(name, ".pswd") || HasExtension(name, ".pswe"))) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The program tests (with an event log set) answer the master-password prompt
// with the password of the file its switch names: the
// user's own file with mode 0600, removed once read.
class TTestPromptAnswer {
public:
    static TTestPromptAnswer& Instance() {
        static TTestPromptAnswer answer;
        return answer;
    }
    void Arm() {
        if (!FActive) return;
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QStringLiteral("frmPasswordFilePrompt")) return;
            timer->deleteLater();
            auto* edit = w->findChild<TPasswordEditXP*>(QStringLiteral("edtPassword"));
            auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"));
            if (!edit || !ok) return;
            edit->SetText(QString::fromStdString(FPassword));
            QTimer::singleShot(0, ok, [ok] { ok->click(); });
        });
        timer->start();
        QTimer::singleShot(30000, timer, &QObject::deleteLater);
    }

private:
    TTestPromptAnswer() {
        const QByteArray name = TestSwitch(TTestSwitch::PromptPasswordFile).toLocal8Bit();
        if (name.isEmpty() || !TestSwitchSet(TTestSwitch::EventLog)) return;
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
            (st.st_mode & 077) != 0)
            return;
        try {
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

void CheckLocationFeature(TFileLocation location) {
    const int feature = LocationFeature(location);
    FeaturePolicyCheck(feature);
}

// ---- controls ------------------------------------------------------------

void TfrmPassMain::CreateOpenControls() {
    auto action = [this](QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
        NewAction(member, name, handler);
    };
    action(acNewList, "acNewList", &TfrmPassMain::acNewListExecute);
    action(acOpenList, "acOpenList", &TfrmPassMain::acOpenListExecute);
    action(acClose, "acClose", &TfrmPassMain::acCloseExecute);
    action(acRefresh, "acRefresh", &TfrmPassMain::acRefreshExecute);
    acNewList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    acOpenList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    acClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    acNewList->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    acOpenList->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    acClose->setIcon(QIcon::fromTheme(QStringLiteral("document-close")));
    acRefresh->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));

    miFile = new QMenu(MainMenu);
    miFile->setObjectName(QStringLiteral("miFile"));
    miReopen = new QMenu(miFile);
    miReopen->setObjectName(QStringLiteral("miReopen"));
    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    miFile->addAction(acNewList);
    miFile->addAction(acOpenList);
    miFile->addMenu(miReopen);
    miFile->addSeparator();
    miFile->addAction(acRefresh);
    miFile->addAction(acClose);
    miFile->addSeparator();
    miFile->addAction(acExit);
    MainMenu->addMenu(miFile);

    // The start screen fills the window while no database is open.
    auto* stack = static_cast<QStackedWidget*>(pnlMainBG);
    frmStartScreen = new TfrmStartScreen({[this] { return ProgramLocked(); }, [] { return Tr("TfrmPassMain", "txtLocked"); },
                                          acOpenList, acUnlock, acExit},
                                         stack);
    lblStartFile = NewNamed<QLabel>(frmStartScreen, "lblStartFile");
    lblStartFile->setAlignment(Qt::AlignCenter);
    lblStartFile->setTextFormat(Qt::PlainText);
    lblStartFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (auto* center = frmStartScreen->findChild<QWidget*>(QStringLiteral("pnlCenter")))
        if (auto* rows = qobject_cast<QVBoxLayout*>(center->layout())) rows->insertWidget(1, lblStartFile);
    stack->insertWidget(0, frmStartScreen);
    stack->setCurrentWidget(frmStartScreen);

    auto* header = new QHBoxLayout(pnlDBHeader);
    header->setContentsMargins(6, 6, 6, 6);
    imgDBIcon = NewNamed<QLabel>(pnlDBHeader, "imgDBIcon");
    auto* names = new QVBoxLayout;
    lblDBName = NewNamed<QLabel>(pnlDBHeader, "lblDBName");
    lblDBName->setTextFormat(Qt::PlainText);
    QFont bold = lblDBName->font();
    bold.setBold(true);
    lblDBName->setFont(bold);
    lblDBInfo = NewNamed<QLabel>(pnlDBHeader, "lblDBInfo");
    lblDBInfo->setTextFormat(Qt::PlainText);
    names->addWidget(lblDBName);
    names->addWidget(lblDBInfo);
    header->addWidget(imgDBIcon);
    header->addLayout(names, 1);

    if (!ChooseDatabase) ChooseDatabase = [](TCurFile& file) { return ShowDatabaseManager(file); };
    if (!ChooseNewDatabase) ChooseNewDatabase = [](TCurFile& file) { return ShowDatabaseManager(file, true); };
    if (!NewDatabaseDialog) NewDatabaseDialog = ShowNewDatabaseDialog;
    if (!SaveDatabase)
        SaveDatabase = [this](const std::string& name, TCurFile& info, TPassFile* db) {
            return SavePasswordFile(name, info, db);
        };
}

void TfrmPassMain::RetranslateOpenUi() {
    ApplyFormTexts(this, kOpenTexts);
    miFile->setTitle(kOpenTexts("miFile"));
    miReopen->setTitle(kOpenTexts("miReopen"));
    UpdateDatabaseHeader();
}

// ---- the Open and New actions --------------------------------------------

void TfrmPassMain::acOpenListExecute() {
    TModalDialogScope modal;
    if (!nv::StartingUp && !CanContinueOnSave()) return;
    TCurFile record = CurrentFile();
    record.DisplayFileName = FRecentRemote;
    record.RemoteFileName = FRecentRemote;
    record.Location = static_cast<TFileLocation>(FileLocation);
    if (ChooseDatabase && ChooseDatabase(record)) {
        OpenFileObject(record);
    } else if (nv::StartingUp && !CurrentFile().DisplayFileName.empty()) {
        TCurFile start = CurrentFile();
        if (LoadWorkingFile(start)) CurrentFile() = start;
    }
}

void TfrmPassMain::acNewListExecute() {
    TModalDialogScope modal;
    if (!CanContinueOnSave()) return;
    // The Database Manager, where the user chooses the place and creates the database (its New).
    TCurFile record = CurrentFile();
    record.DisplayFileName = FRecentRemote;
    record.RemoteFileName = FRecentRemote;
    record.Location = static_cast<TFileLocation>(FileLocation);
    try {
        if (ChooseNewDatabase && ChooseNewDatabase(record)) OpenFileObject(record);
    } catch (const EAbort&) {
    }
    DropNewDatabase();
    PostRefreshState();
}

void TfrmPassMain::KeepNewDatabase(const TCurFile& file, std::unique_ptr<TPassFile> db) {
    DropNewDatabase();
    FNewDatabaseFile = file;
    FNewDatabase = std::move(db);
}

void TfrmPassMain::DropNewDatabase() {
    FNewDatabase.reset();
    ClearKey(FNewDatabaseFile.Key);
    FNewDatabaseFile = TCurFile{};
}

bool TfrmPassMain::CreateNewDatabase(const std::string& folder, TFileLocation location) {
    TCurFile file;
    file.LocalFileName = folder;
    file.Location = location;
    std::unique_ptr<TPassFile> db;
    if (!NewDatabaseDialog || !NewDatabaseDialog(file, DatabaseFilesIn(folder), db) || !db) return false;
    if (file.DisplayFileName.empty()) file.DisplayFileName = file.LocalFileName;
    if (!SaveDatabase || !SaveDatabase(file.LocalFileName, file, db.get())) return false;
    if (!TakeOverDatabase(file, std::move(db))) return false;
    CurrentFile() = file;
    FileLocation = static_cast<uint8_t>(file.Location);
    AddToMRUList(CurrentFile().DisplayFileName);
    PostCheckAfterOpen();
    return true;
}

// ---- opening -------------------------------------------------------------

void TfrmPassMain::OpenFileObject(TCurFile fileObject) {
    TModalDialogScope modal;
    struct TRefreshAtEnd {
        TfrmPassMain* Window;
        ~TRefreshAtEnd() {
            // A database New made is taken over by this open or by none.
            Window->DropNewDatabase();
            Window->PostRefreshState();
        }
    } refresh{this};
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
                CreateNewDatabase(ExtractFileDir(fileObject.DisplayFileName), fileObject.Location);
                return;
            }
        }
        TCurFile record = fileObject;
        if (LoadWorkingFile(record)) {
            CurrentFile() = record;
            FileLocation = static_cast<uint8_t>(record.Location);
        }
        if (WorkingFile()) QDir::setCurrent(QString::fromStdString(ExtractFileDir(CurrentFile().LocalFileName)));
    } else if (fileObject.Location == flPWDServer) {
        TCurFile record = fileObject;
        if (!OpenServerDatabase(record)) return;
    } else if (fileObject.Location == flInternet) {
        if (!OpenInternetRecord(fileObject)) return;
    } else if (fileObject.Location >= flDropbox && fileObject.Location <= flHiDrive) {
        if (!OpenCloudRecord(fileObject)) return;
    } else {
        ShowNotAvailable(fileObject.Location);
        return;
    }
    if (!WorkingFile()) return;
    if (WorkingFile()->NeedConversion) WorkingFile()->SaveAsNew();
    if (HasExtension(CurrentFile().LocalFileName, ".pswe") && CurrentFile().FileType != ftPSWE) {
        for (std::string* name : {&CurrentFile().LocalFileName, &CurrentFile().RemoteFileName, &CurrentFile().DisplayFileName})
            if (!name->empty()) *name = ChangeFileExt(*name, ".pswe");
        CurrentFile().FileType = ftPSWE;
        SetModified(true);
    }
    AddToMRUList(CurrentFile().DisplayFileName);
    PostCheckAfterOpen();
}

void TfrmPassMain::OpenStartFile(TCurFile start) {
    LogProgramEvent(QStringLiteral("open ") + QString::fromStdString(start.DisplayFileName));
    struct TShowAtEnd {
        TfrmPassMain* Window;
        ~TShowAtEnd() { Window->ShowStartFile(); }
    } show{this};
    if (ComServerStart) return;
    // Without a database the start screen names the file while it opens; a
    // failed open leaves no name there. An open database keeps its record.
    if (!WorkingFile()) CurrentFile() = start;
    const auto restore = [this] {
        if (!WorkingFile()) CurrentFile() = TCurFile{};
    };
    try {
        LastChosenLocation = start.DisplayFileName;
        CheckLocationPolicy(start.DisplayFileName);
        if (IsURLPath(start.DisplayFileName)) {
            if (StartLocked) return;
            const TFileLocation kind = GetLocationKind(start.DisplayFileName);
            if ((kind == flInternet || kind == flPWDServer || (kind >= flDropbox && kind <= flHiDrive)) &&
                ShouldOpenAtStart()) {
                FRecentRemote = start.DisplayFileName;
                restore();
                if (kind == flInternet)
                    OpenInternetFile();
                else if (kind == flPWDServer)
                    OpenNVServerFile();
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
        record.Location = DriveInfo().IsRemovableDrive(record.DisplayFileName) ? flUSB : flLocal;
        if (LoadWorkingFile(record)) {
            if (IsReadOnlyFile(record.DisplayFileName)) record.IsReadOnly = true;
            CurrentFile() = record;
            AddToMRUList(CurrentFile().DisplayFileName);
            PostCheckAfterOpen();
        } else {
            restore();
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "start database not opened");
        restore();
    }
}

bool TfrmPassMain::ShouldOpenAtStart() const {
    if (StartLocked) return false;
    switch (StartState) {
        case 0:
        case 2:
        case 3: return true;
        case 1: return !(AutoLockOnMinimize || AutoMinimizeLock);
        default: return false;
    }
}

void TfrmPassMain::CheckLocationPolicy(const std::string& path) {
    if (!PolicyContainer || !PolicyContainer->Active || path.empty()) return;
    CheckLocationFeature(GetLocationKind(path));
}

bool TfrmPassMain::LoadWorkingFile(TCurFile& fileInfo) {
    std::unique_ptr<TPassFile> db;
    // The database just created there: its password was given in the new-database dialog.
    if (FNewDatabase && !fileInfo.DisplayFileName.empty() && fileInfo.DisplayFileName == FNewDatabaseFile.DisplayFileName) {
        fileInfo.Key = FNewDatabaseFile.Key;
        fileInfo.AuthType = FNewDatabaseFile.AuthType;
        fileInfo.FileType = FNewDatabaseFile.FileType;
        db = std::move(FNewDatabase);
        DropNewDatabase();
        return TakeOverDatabase(fileInfo, std::move(db));
    }
    DropNewDatabase();
    try {
        if (fileInfo.Location == flPWDServer) throw ENotAvailable("remote location");
        TTestPromptAnswer::Instance().Arm();
        db = ShowPasswordFilePrompt(fileInfo);
    } catch (const ENotAvailable&) {
        ShowNotAvailable(fileInfo.Location);
        return false;
    }
    if (!db) return false;
    return TakeOverDatabase(fileInfo, std::move(db));
}

bool TfrmPassMain::TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db) {
    try {
        // Only now, with the new database in hand, is the old one given up.
        ReleaseServerFile(fileInfo.LocalFileName);
        if (WorkingFile()) ClearUI();
        FSession.Open(std::move(db));
        TPassFile* const passFile = WorkingFile();
        passFile->ApplyAccessRights();
        // A read-only web address or server mirror.
        const bool remoteReadOnly = (fileInfo.Location == flInternet || fileInfo.Location == flPWDServer) && fileInfo.IsReadOnly;
        // A cut file: what was read stays as it is until the user saves it elsewhere.
        const bool damaged = passFile->Damaged;
        if (IsReadOnlyFile(fileInfo.DisplayFileName) || remoteReadOnly || damaged) {
            fileInfo.IsReadOnly = true;
            passFile->CanModify = passFile->CanDelete = passFile->CanInsert = false;
        }
        CheckFileType(fileInfo, passFile);
        if (damaged) SetModified(false);
        fileInfo.EncType = passFile->EncType;
        fileInfo.KDFType = passFile->KDFType;
        fileInfo.KDFIterations = passFile->KDFIterations;
        fileInfo.KDFSalt = passFile->FingerPrint;
        EnableFileConnectedFuncs();
        CurrentFile() = fileInfo;
        FOpenedFile = fileInfo;
        // The documents of entries a cut file lost are no orphans.
        if (fileInfo.FileType == ftPSWE && !damaged) passFile->ValidateDatabase(fileInfo.LocalFileName);
        DatabaseSession().DatabaseFingerPrint = passFile->FingerPrint;
        const int line = DatabaseSession().DatabaseMemory.IndexOfName(DatabaseSession().DatabaseFingerPrint);
        DatabaseSession().ItemFingerPrint = line >= 0 ? DatabaseSession().DatabaseMemory.ValueFromIndex(line) : std::string();
        Frame().LoadImageLists();
        Views().UpdateAddEntryActions();
        Views().BuildTree();
        UpdateDatabaseHeader();
        SPanel2->setText(FormatText(kOpenTexts("txtEntryCount"), {passFile->PasswordsCount()}));
        Lock().StartAutoMinimizeTimer();
        LogProgramEvent(QStringLiteral("opened %1 %2")
                            .arg(QString::fromStdString(ExtractFileName(fileInfo.LocalFileName)))
                            .arg(passFile->PasswordsCount()));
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

void TfrmPassMain::CheckFileType(TCurFile& fileInfo, TPassFile* passFile) {
    if (fileInfo.Location == flPWDServer) return;
    bool modified = false;
    if (passFile && passFile->NeedConversion) {
        passFile->SaveAsNew();
        fileInfo.FileType = ftPSWE;
    } else if (fileInfo.FileType != ftPSWE && HasExtension(fileInfo.LocalFileName, ".pswe")) {
        fileInfo.RemoteFileName =
            ReplaceTextIgnoringCase(fileInfo.RemoteFileName, BaseName(fileInfo.RemoteFileName),
                                    BaseName(fileInfo.LocalFileName));
        fileInfo.FileType = ftPSWE;
        modified = true;
    }
    SetModified(modified);
}

bool TfrmPassMain::CanContinueOnSave() {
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
        case mrYes: return SaveDatabase && SaveDatabase(CurrentFile().LocalFileName, CurrentFile(), WorkingFile());
        case mrNo: return true;
        default: return false;
    }
}

void TfrmPassMain::ReleaseRemoteDatabase() {
    if (auto release = std::exchange(FRemoteRelease, nullptr)) {
        try {
            release();
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "remote database not released");
        }
    }
}

// ---- recent files --------------------------------------------------------

void TfrmPassMain::AddToMRUList(const std::string& path) {
    if (Trim(path).empty()) return;
    const std::string stored = StoredRecentPath(path);
    // Case-sensitive: two names that differ by letter case are two files here.
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (RecentFiles[i] == stored) RecentFiles.Delete(i);
    RecentFiles.Insert(0, stored);
    while (RecentFiles.Count() > kMaxRecentFiles) RecentFiles.Delete(RecentFiles.Count() - 1);
    if (StoreMRU && CurrentFile().Location == flLocal && !IsURLPath(path)) AddToRecentDocuments(ExpandPathFromExe(path));
    BuildMRUList();
    WriteSettingsSoon();  // the list and, after an open, the last database
}

void TfrmPassMain::DeleteFromMRUList(const std::string& path) {
    const std::string stored = StoredRecentPath(path);
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (RecentFiles[i] == stored || RecentFiles[i] == path) RecentFiles.Delete(i);
    BuildMRUList();
    WriteSettingsSoon();
}

void TfrmPassMain::BuildMRUList() {
    miReopen->clear();
    popMRU->clear();
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (Trim(RecentFiles[i]).empty()) RecentFiles.Delete(i);
    for (const std::string& entry : RecentFiles) {
        const QString path = QString::fromStdString(ExpandPathFromExe(entry));
        for (QMenu* menu : {miReopen, popMRU}) {
            QAction* item = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open-recent")), path);
            item->setStatusTip(path);
            item->setToolTip(path);
            connect(item, &QAction::triggered, this, [this, path] { MRUOpenFile(path.toStdString()); });
        }
    }
    miReopen->setEnabled(!miReopen->isEmpty());
}

void TfrmPassMain::MRUOpenFile(const std::string& fileName) {
    if (ModalDialogCount() > 0) return;
    TModalDialogScope modal;
    struct TRefreshAtEnd {
        TfrmPassMain* Window;
        ~TRefreshAtEnd() { Window->PostRefreshState(); }
    } refresh{this};
    try {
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
                    OpenNVServerFile();
                else
                    OpenCloudFile();
            } else {
                ShowNotAvailable(GetLocationKind(fileName));
            }
            return;
        }
        if (ExistingLocalFile(path)) {
            if (!CanContinueOnSave()) return;
            LastChosenLocation = path;
            TCurFile record;
            record.DisplayFileName = path;
            record.LocalFileName = path;
            record.RemoteFileName = ExtractFileName(path);
            record.Location = DriveInfo().IsRemovableDrive(path) ? flUSB : flLocal;
            if (LoadWorkingFile(record)) {
                CurrentFile() = record;
                AddToMRUList(path);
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
            struct TReenter {
                ~TReenter() { EnterModalDialog(); }
            } reenter;
            acOpenListExecute();
            DeleteFromMRUList(fileName);
        } else if (ask.ModalResult == mrNo) {
            DeleteFromMRUList(fileName);
        }
    } catch (const EAbort&) {
    }
}

// ---- closing -------------------------------------------------------------

void TfrmPassMain::ClosePasswordFile() {
    if (WorkingFile()) LogProgramEvent(QStringLiteral("closed ") + QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)));
    FileLocation = static_cast<uint8_t>(CurrentFile().Location);
    // A server database: the server is told before the database goes.
    ReleaseServerFile();
    ClearUI();
    Lock().StopAutoMinimizeTimer();
    CurrentFile() = TCurFile{};
    PostRefreshState();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(JoinPath(ConfigFolder, "Temp"), ec)) {
        std::error_code one;
        if (e.is_regular_file(one)) std::filesystem::remove(e.path(), one);
    }
}

void TfrmPassMain::acCloseExecute() {
    TModalDialogScope modal;
    struct TRefreshAtEnd {
        TfrmPassMain* Window;
        ~TRefreshAtEnd() { Window->PostRefreshState(); }
    } refresh{this};
    if (ProgramLocked()) {
        // The locked database is given up without asking for its password.
        FSession.SetLocked(false);
        DatabaseSession().KeptRecord() = TCurFile{};
        TopBarActive = false;
        acRestoreExecute();
        return;
    }
    if (!WorkingFile() && CurrentFile().DisplayFileName.empty()) return;
    if (!CanContinueOnSave()) return;
    ReleaseServerFile();
    FileLocation = static_cast<uint8_t>(CurrentFile().Location);
    FileWasClosed = true;
    try {
        SaveSettings();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "settings not saved on closing");
    }
    WriteSettingsSoon();
    ClosePasswordFile();
}

void TfrmPassMain::ClearUI() {
    DisableFileConnectedFuncs();
    // The cut and copy lists are emptied here once they exist.
    Views().ClearViews();
    SPanel2->clear();
    SPanel3->clear();
    SPanel4->clear();
    if (WorkingFile()) FSession.Close();
    FOpenedFile = TCurFile{};
    if (!DatabaseSession().DatabaseFingerPrint.empty() && !DatabaseSession().ItemFingerPrint.empty()) {
        int line = DatabaseSession().DatabaseMemory.IndexOfName(DatabaseSession().DatabaseFingerPrint);
        if (line >= 0) {
            DatabaseSession().DatabaseMemory.Put(line, DatabaseSession().DatabaseFingerPrint + "=" + DatabaseSession().ItemFingerPrint);
        } else {
            line = DatabaseSession().DatabaseMemory.Add(DatabaseSession().DatabaseFingerPrint + "=" + DatabaseSession().ItemFingerPrint);
        }
        if (line > 0) {
            const std::string first = DatabaseSession().DatabaseMemory[0];
            DatabaseSession().DatabaseMemory.Put(0, DatabaseSession().DatabaseMemory[line]);
            DatabaseSession().DatabaseMemory.Put(line, first);
        }
        while (DatabaseSession().DatabaseMemory.Count() > kMaxDatabaseMemory) DatabaseSession().DatabaseMemory.Delete(DatabaseSession().DatabaseMemory.Count() - 1);
    }
    DatabaseSession().DatabaseFingerPrint.clear();
    DatabaseSession().ItemFingerPrint.clear();
    SetModified(false);
    UpdateDatabaseHeader();
}

void TfrmPassMain::DisableFileConnectedFuncs() {
    FileFunctionsDisabled = true;
    for (QAction* a : {acLock, acRefresh, acSaveListAs, acBackup, acRemoteBackup}) a->setEnabled(false);
    acClose->setEnabled(ProgramLocked());
    UpdateSearchActions();
    UpdateToolActions(false);
    pnlServerFile->hide();
}

void TfrmPassMain::EnableFileConnectedFuncs() {
    SetClosingModalDialogs(false);
    FileFunctionsDisabled = false;
    FSession.SetLocked(false);
    for (QAction* a : {acNewList, acLock, acRefresh, acClose, acSaveListAs, acBackup}) a->setEnabled(true);
    // The remote backups live in the database properties, which an enterprise-server database does not offer here.
    acRemoteBackup->setEnabled(CurrentFile().Location != flPWDServer && ShowDatabaseProperties);
    UpdateSearchActions();
    UpdateToolActions(true);
    pnlServerFile->setVisible(ShowServerFiles && CurrentFile().Location == flPWDServer);
}

// ---- refresh -------------------------------------------------------------

void TfrmPassMain::acRefreshExecute() {
    if (!WorkingFile()) return;
    // Reading the file again drops what was not saved: the save question first.
    if (!CanContinueOnSave()) return;
    setEnabled(false);
    struct TEnableAtEnd {
        TfrmPassMain* Window;
        ~TEnableAtEnd() { Window->setEnabled(true); }
    } enable{this};
    if (CurrentFile().Location == flPWDServer) {
        RefreshServerDatabase();
        return;
    }
    if (CurrentFile().Location != flLocal && CurrentFile().Location != flUSB) {
        ShowNotAvailable(CurrentFile().Location);
        return;
    }
    // A local database is read again with the key it was opened with.
    try {
        std::unique_ptr<TPassFile> loaded;
        switch (DetectFileType(CurrentFile().LocalFileName)) {
            case ftPSWD: loaded = LoadPassFileFromFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            case ftPSW: loaded = LoadLegacyPassFileFromFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            case ftPSWE: loaded = LoadPassFileFromZipFile(CurrentFile().LocalFileName, CurrentFile().Key); break;
            default: break;
        }
        if (!loaded) throw Exception("unreadable database");
        TCurFile record = CurrentFile();
        TakeOverDatabase(record, std::move(loaded));
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "database not read again");
        MessageDlg(kOpenTexts("txtInvalidFileFormat2"), QMessageBox::Warning);
    }
}

// ---- the header ----------------------------------------------------------

QString TfrmPassMain::LocationToString(TFileLocation location) {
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

void TfrmPassMain::UpdateDatabaseHeader() {
    const QByteArray icon = ReadResourceText(QStringLiteral("MAINICON"));
    imgDBIcon->setPixmap(RenderSvg(icon, QSize(32, 32), devicePixelRatioF()));
    if (WorkingFile()) {
        lblDBName->setText(QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)));
        lblDBInfo->setText(LocationToString(CurrentFile().Location));
    } else {
        lblDBName->setText(kOpenTexts("txtNoDatabase"));
        lblDBInfo->clear();
    }
}

QString TfrmPassMain::OpenDatabaseText() const {
    if (!WorkingFile()) return {};
    return QString::fromStdString(ExtractFileName(CurrentFile().LocalFileName)) + QLatin1Char('\n') +
           LocationToString(CurrentFile().Location) + QLatin1Char('\n') +
           FormatText(kOpenTexts("txtEntryCount"), {WorkingFile()->PasswordsCount()});
}

}  // namespace nv
