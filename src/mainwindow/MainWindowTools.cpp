// The commands whose work another dialog or program does: printing, import
// and export, synchronisation, the database dialogs, the maintenance and
// generator tools, the file tools, help, and bringing the window back.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTreeView>

#include <fstream>

#include "app/Locations.h"
#include "app/Utilities.h"
#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "entries/PasswordAnalyzer.h"
#include "entries/PasswordGeneratorDialog.h"
#include "entries/PasswordToolsServices.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "locations/ChangePass.h"
#include "mainwindow/LocationFeature.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ToolDialogs.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// Runs the tool commands of the window. CreateToolCommands binds each action to a handler, and
// most handlers hand the work to a callback in ToolDialogs, which may be unset and is therefore
// tested before use. A handler typically checks for an open database, asks the policy, runs the
// dialog, and on success rebuilds the views and marks the database modified. Policy refusals leave
// a handler as exceptions, while a cancelled dialog simply returns. Databases on the server take
// their own path: a reason is asked before printing or export, and import refreshes instead of
// marking a change.
const TFormTexts kToolTexts("TfrmPassMain", {
    {"acPrintFolder", "Print"},
    {"acGlobalFields", "Global custom fields"},
    {"acFileProperties", "Database Properties"},
    {"acRecycleBinSettings", "Settings"},
    {"acCheckOldPasswords", "Clean-up"},
    {"acSearchDuplicates", "Search for duplicates"},
    {"acSearchAndReplace", "Search and Replace"},
    {"acGeneratePassword", "Generate password"},
    {"acAutoSequences", "Auto-complete sequences"},
    {"acInternetServers", "Internet servers"},
    {"acConfigDirectory", "Settings directory"},
    {"acFeedback", "Feedback"},
    {"acTutorial", "Tutorial"},
    {"acInstallUSB", "USB Installation"},
    {"acEncryptExternal", "Encrypt external files"},
    {"acDecryptExternal", "Decrypt external files"},
    {"acEraseExternal", "Erase external files"},
    {"IDS_359", "Unable to download remote file!"},
    {"txtServerError", "Server response:"},
    {"IDS_133", "Offline databases cannot be synchronized in this way."},
    {"IDS_608", "Cannot synchronize the same files."},
    {"txtAllFiles", "All Files (*)"},
    {"txtEncryptedFiles", "Norvane encrypted files (*.pwde *.pwdz)"},
});

// Both flags go into one check, so an import into an entry's list asks for modifying and inserting
// together.
constexpr uint32_t kModifyInsert = arModify | arInsert;

// The policy's refusals end a command after their warning.
void CheckFeature(int feature) {
    // Nothing is returned, so a caller must not go on as if it could test the outcome; a refusal
    // leaves by exception.
    FeaturePolicyCheck(feature);
}

void CheckPolicy(uint32_t flag) {
    PolicyCheck(flag);
}

// True just for the five locations that synchronisation fetches through DownloadCloudFile.
// flInternet and flPWDServer give false because they have branches of their own there.
bool IsCloudLocation(TFileLocation location) {
    return location == flDropbox || location == flGoogleDrive || location == flOneDrive || location == flBoxNet ||
           location == flHiDrive;
}

// The password tools' dialogs copy, edit and mark through the window.
class TWindowPasswordToolsHost : public IPasswordToolsHost {
public:
    explicit TWindowPasswordToolsHost(TfrmPassMain& window) : W(window) {}
    void CopyPassword(const QString& text) override {
        // The window's copy method works on a std::string, so a second plain copy of the password
        // exists for a moment. It is wiped as soon as the clipboard call returns. The null item
        // says that the text belongs to no entry.
        std::string copy = text.toStdString();
        W.CopyItemFieldToClipboard(nullptr, TfrmPassMain::kCopyText, copy);
        SecureClear(copy);
    }
    bool EditInfoItem(TInfo2Item& item) override { return W.EditInfoItem(&item); }
    void SetModified() override { W.SetModified(true); }

private:
    TfrmPassMain& W;
};

}  // namespace

// Builds the list that nvFileTools reads: the folder on the first line, then one bare file name
// per line, each ended by CR LF. For /data/a.txt and /data/b.txt the lines are "/data/", "a.txt"
// and "b.txt". The folder is taken from the first file alone, so all files must lie in that same
// folder.
std::string FileToolsListText(const std::vector<std::string>& files) {
    std::string text;
    // Must come before files.front(), which is undefined on an empty vector; no files give an
    // empty text.
    if (files.empty()) return text;
    text += IncludeTrailingPathDelimiter(ExtractFilePath(files.front())) + "\r\n";
    for (const std::string& f : files) text += ExtractFileName(f) + "\r\n";
    const std::string ansi = Utf8ToAnsi(text);
    // The ANSI form is used only if converting it back gives the same text. A name with a
    // character outside the code page fails this comparison, and the list is then written as UTF-8
    // with a byte order mark in front, by which a reader can tell the two forms apart.
    if (AnsiToUtf8(ansi) == text) return ansi;
    return "\xEF\xBB\xBF" + text;
}

// ConnectCommand attaches handlers to actions that exist already, while NewAction makes the action
// first, so the shortcuts further down can only be set after those calls. The ToolDialogs
// callbacks are looked up when a command runs, not here, so they may be installed later.
void TfrmPassMain::CreateToolCommands() {
    ConnectCommand(acPrintList, [this] { acPrintListExecute(); });
    ConnectCommand(acPrintPassword, [this] { acPrintPasswordExecute(); });
    ConnectCommand(acImportList, [this] { acImportListExecute(); });
    ConnectCommand(acExportList, [this] { acExportListExecute(); });
    ConnectCommand(acSynchronize, [this] { acSynchronizeExecute(); });
    ConnectCommand(acAnalyzePasswords, [this] { acAnalyzePasswordsExecute(); });
    ConnectCommand(acChangeListAccessKey, [this] { acChangeListAccessKeyExecute(); });
    ConnectCommand(acAbout, [this] {
        if (ToolDialogs.AboutBox) ToolDialogs.AboutBox();
    });
    ConnectCommand(acInstallUSB, [this] { acInstallUSBExecute(); });
    // The number is the job index of RunFileTools: 0 encrypts, 1 decrypts, 2 erases. It selects
    // the policy feature and the program argument there.
    ConnectCommand(acEncryptExternal, [this] { RunFileTools(0); });
    ConnectCommand(acDecryptExternal, [this] { RunFileTools(1); });
    ConnectCommand(acEraseExternal, [this] { RunFileTools(2); });
    NewAction(acPrintFolder, "acPrintFolder", [this] { acPrintFolderExecute(); });
    NewAction(acGlobalFields, "acGlobalFields", [this] { acGlobalFieldsExecute(); });
    NewAction(acFileProperties, "acFileProperties", [this] { acFilePropertiesExecute(0); });
    // The same dialog as acFileProperties, opened at page 1 instead of page 0.
    NewAction(acRecycleBinSettings, "acRecycleBinSettings", [this] { acFilePropertiesExecute(1); });
    NewAction(acCheckOldPasswords, "acCheckOldPasswords", [this] { acCheckOldPasswordsExecute(0); });
    NewAction(acSearchDuplicates, "acSearchDuplicates", [this] { acSearchDuplicatesExecute(); });
    NewAction(acSearchAndReplace, "acSearchAndReplace", [this] { acSearchAndReplaceExecute(); });
    NewAction(acGeneratePassword, "acGeneratePassword", [this] { acGeneratePasswordExecute(); });
    NewAction(acAutoSequences, "acAutoSequences", [this] { acAutoSequencesExecute(); });
    NewAction(acInternetServers, "acInternetServers", [this] {
        if (ToolDialogs.ManageInternetServers) ToolDialogs.ManageInternetServers();
    });
    NewAction(acConfigDirectory, "acConfigDirectory", [this] { acConfigDirectoryExecute(); });
    NewAction(acFeedback, "acFeedback", [this] {
        if (ToolDialogs.RatingPrompt) ToolDialogs.RatingPrompt();
    });
    NewAction(acTutorial, "acTutorial", [this] {
        if (ToolDialogs.IntroVideo) ToolDialogs.IntroVideo();
    });
    acFileProperties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    acSearchAndReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    acAutoSequences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The expert and mode-free tags come with the mode commands, made after these.
    FPasswordToolsHost = std::make_unique<TWindowPasswordToolsHost>(*this);
    // Only a raw pointer is handed over here; the window keeps the ownership in
    // FPasswordToolsHost, so that member must stay alive while the password tools may still call
    // the host.
    SetPasswordToolsHost(FPasswordToolsHost.get());
    // Gives the new actions their state for a window without an open database.
    UpdateToolActions(false);
}

void TfrmPassMain::RetranslateToolCommands() {
    ApplyFormTexts(this, kToolTexts);
}

// An action is enabled only when its callback is installed, so a missing dialog shows as a greyed
// command. Also called with open false, hence CurrentFile() must be valid without a database.
// Global fields and auto-complete sequences are also off for a server database: with open true and
// location flPWDServer, clean-up and duplicate search stay available but these two do not.
void TfrmPassMain::UpdateToolActions(bool open) {
    const TToolDialogs& d = ToolDialogs;
    const bool server = CurrentFile().Location == flPWDServer;
    acGlobalFields->setEnabled(open && !server && d.EditGlobalFields);
    acAutoSequences->setEnabled(open && !server && d.AutoSequences);
    acPrintFolder->setEnabled(false);
    acCheckOldPasswords->setEnabled(open && d.CleanUpPasswords);
    acSearchDuplicates->setEnabled(open && d.DuplicateSearch);
    acSearchAndReplace->setEnabled(open && d.SearchAndReplace);
    acFileProperties->setEnabled(open && ShowDatabaseProperties);
    acRecycleBinSettings->setEnabled(open && ShowDatabaseProperties);
    acGeneratePassword->setEnabled(true);
    acInternetServers->setEnabled(bool(d.ManageInternetServers));
    acFeedback->setEnabled(bool(d.RatingPrompt));
    acTutorial->setEnabled(bool(d.IntroVideo));
    // The visibility set elsewhere decides first; a hidden command is never enabled here.
    acInstallUSB->setEnabled(acInstallUSB->isVisible() && d.InstallOnRemovableDrive);
}

// ---- printing ------------------------------------------------------------

bool TfrmPassMain::PrintGate() {
    // Common gate of the three print commands. A refused policy throws, a cancelled question
    // returns false, and callers must print only on true.
    CheckPolicy(drPrint);
    CheckFeature(pfPrint);
    if (CurrentFile().Location == flPWDServer) {
        std::string reason;
        // For a server database a missing callback counts as a refusal. The reason has to be
        // entered first because StartPrinting receives it, and its result is the last word.
        return ToolDialogs.AskReasonForPrint && ToolDialogs.AskReasonForPrint(CurrentFile().DisplayFileName, reason) &&
               ToolDialogs.StartPrinting && ToolDialogs.StartPrinting(reason);
    }
    // Outside the server the master password is asked if a callback for it exists; without one,
    // printing goes ahead. The argument is 0 for printing, where export passes 1.
    return ToolDialogs.ConfirmMasterPassword ? ToolDialogs.ConfirmMasterPassword(0) : true;
}

void TfrmPassMain::acPrintListExecute() {
    if (!WorkingFile() || TopBarActive || !ToolDialogs.PrintEntries) return;
    if (!PrintGate()) return;
    // Only the folder view narrows the print to the selected list. In favorites or search results,
    // or with no list selected, the pointer is null and the whole database is printed.
    TInfo2Items* list = Views().CurrentViewKind() == vkFolder ? Views().GetSelectedCollection() : nullptr;
    ToolDialogs.PrintEntries(list ? *list : WorkingFile()->Passwords);
}

void TfrmPassMain::acPrintFolderExecute() {
    if (!WorkingFile() || !vtFolders->currentIndex().isValid()) return;
    if (!PrintGate()) return;
    // Favorites are gathered from the whole database rather than held in one selected list, so
    // they have their own callback.
    if (Views().CurrentViewKind() == vkFavorites) {
        if (ToolDialogs.PrintFavorites) ToolDialogs.PrintFavorites(*WorkingFile());
    } else if (TInfo2Items* list = Views().GetSelectedCollection(); list && ToolDialogs.PrintEntries) {
        ToolDialogs.PrintEntries(*list);
    }
}

void TfrmPassMain::acPrintPasswordExecute() {
    if (!WorkingFile() || !ToolDialogs.PrintSelected) return;
    if (!PrintGate()) return;
    std::vector<TInfo2Item*> entries;
    TInfo2Items* list = Views().GetSelectedCollection();
    // The keyboard focus decides what "selected" means. With the folder tree focused it is the
    // entry owning the selected list; a list without an owner adds nothing. With the entry list
    // focused it is the selected entries that may be read.
    if (vtFolders->hasFocus() && list && list->GetOwner()) {
        entries.push_back(list->GetOwner());
    } else if (vtEntries->hasFocus()) {
        for (TInfo2Item* item : Views().SelectedEntries())
            if (item->CanRead(true)) entries.push_back(item);
    }
    // Unreadable entries were left out above, so a selection can end up empty, and then no print
    // dialog opens.
    if (!entries.empty()) ToolDialogs.PrintSelected(entries);
}

// ---- import and export ---------------------------------------------------

void TfrmPassMain::acImportListExecute() {
    if (!WorkingFile() || !vtFolders->currentIndex().isValid() || !ToolDialogs.ImportWizard) return;
    TModalDialogScope modal;
    TInfo2Items* target = Views().GetSelectedCollection();
    if (!target) return;
    // A list owned by an entry is judged by that entry's rights. A list without an owner has no
    // entry to ask, so the file's CanInsert decides, and EAbort ends the command without a message
    // of its own.
    if (TInfo2Item* owner = target->GetOwner()) {
        if (!ItemPolicyCheck(owner, kModifyInsert)) return;
    } else if (!WorkingFile()->CanInsert) {
        throw EAbort();
    }
    if (!ToolDialogs.ImportWizard(target)) return;
    // The server holds the data of such a database, so the window reloads it and leaves before the
    // steps that would mark a local change.
    if (CurrentFile().Location == flPWDServer) {
        acRefresh->trigger();
        return;
    }
    Views().BuildTree();
    SetModified(true);
    // Looked up only after BuildTree, since indexes from before the rebuild no longer apply. This
    // brings the user back to the folder that received the import.
    const QModelIndex node = target ? Views().FindFolderNode(target) : QModelIndex();
    if (node.isValid()) {
        vtFolders->setCurrentIndex(node);
        vtFolders->scrollTo(node);
    }
}

void TfrmPassMain::acExportListExecute() {
    if (!WorkingFile() || !Views().GetSelectedCollection() || !ToolDialogs.ExportWizard) return;
    CheckPolicy(drExport);
    CheckFeature(pfExport);
    TModalDialogScope modal;
    // Same pattern as PrintGate, with the export callbacks: the server wants a reason and a
    // successful StartExport, other locations the master password if a callback asks for it.
    if (CurrentFile().Location == flPWDServer) {
        std::string reason;
        if (!ToolDialogs.AskReasonForExport || !ToolDialogs.AskReasonForExport(CurrentFile().DisplayFileName, reason))
            return;
        if (!ToolDialogs.StartExport || !ToolDialogs.StartExport(reason)) return;
    } else if (ToolDialogs.ConfirmMasterPassword && !ToolDialogs.ConfirmMasterPassword(1)) {
        return;
    }
    // The selection is read again rather than kept from the first test, because dialogs have run
    // in between.
    if (TInfo2Items* list = Views().GetSelectedCollection()) ToolDialogs.ExportWizard(*list);
}

// ---- synchronisation -----------------------------------------------------

void TfrmPassMain::acSynchronizeExecute() {
    if (!WorkingFile() || !ChooseDatabase || !ToolDialogs.SynchronizeDatabases) return;
    CheckPolicy(drSynchronize);
    CheckFeature(pfSynchronize);
    // The choosing and downloading below overwrite the global LastChosenLocation, so the value is
    // kept here for TAtEnd to put back.
    const std::string savedLocation = LastChosenLocation;
    TModalDialogScope modal;
    TCurFile chosen;
    bool haveChoice = false;
    // Cleans up on each way out: cancel, error or success. It holds references to the locals
    // above, so the object must be declared after them in order to be destroyed before them.
    struct TAtEnd {
        TfrmPassMain* W;
        const std::string& Saved;
        TCurFile& Chosen;
        bool& Have;
        ~TAtEnd() {
            // The downloaded copy goes whatever happened.
            if (Have && Chosen.Location == flInternet) {
                // Only flInternet copies are removed here. The path is derived from the chosen
                // display name, and the .flg file beside the copy goes with it.
                const std::string local = GetLocalCachePath(Chosen.DisplayFileName);
                if (FileExists(local)) {
                    DeleteFile(local);
                    DeleteFile(ChangeFileExt(local, ".flg"));
                }
            }
            if (Have && Chosen.Location == flPWDServer && W->ToolDialogs.ReleaseServerStream)
                W->ToolDialogs.ReleaseServerStream();
            LastChosenLocation = Saved;
        }
    } atEnd{this, savedLocation, chosen, haveChoice};
    try {
        const bool chose = ChooseDatabase(chosen);
        // A database New made meanwhile is no open's to take over.
        DropNewDatabase();
        // Tested only after DropNewDatabase, so that a cancelled choice drops the new database
        // too.
        if (!chose) return;
        // Set before the download, so a copy left by a failed download is also removed. A
        // cancelled choice leaves it false, and TAtEnd then only restores the location.
        haveChoice = true;
        CheckLocationFeature(chosen.Location);
        std::string error;
        if (chosen.Location == flInternet) {
            if (!ToolDialogs.DownloadInternetFile || !ToolDialogs.DownloadInternetFile(chosen, error))
                throw Exception(kToolTexts("IDS_359").toStdString() + "\n" + kToolTexts("txtServerError").toStdString() +
                                " " + error);
            LastChosenLocation = chosen.DisplayFileName;
        } else if (chosen.Location == flPWDServer) {
            // An offline server database is refused before LastChosenLocation is touched.
            if (chosen.Offline) throw Exception(kToolTexts("IDS_133").toStdString());
            LastChosenLocation = chosen.DisplayFileName;
        } else if (IsCloudLocation(chosen.Location)) {
            if (!ToolDialogs.DownloadCloudFile || !ToolDialogs.DownloadCloudFile(chosen, error)) throw Exception(error);
            LastChosenLocation = chosen.DisplayFileName;
        }
        // The names are compared after any download, before the dialog sees the second database; a
        // match throws and is shown by the handler below.
        if (AnsiSameText(chosen.DisplayFileName, CurrentFile().DisplayFileName))
            throw Exception(kToolTexts("IDS_608").toStdString());
        CheckPolicy(drSynchronize);
        if (!ToolDialogs.SynchronizeDatabases(chosen)) return;
        // The synchronisation may have brought in images and deleted entries, so image lists and
        // recycle bin are brought up to date before the tree is built from them.
        Frame().LoadImageLists();
        FSession.TrimRecycleBin();
        Views().BuildTree();
        // The time is noted even if the database may not be modified; in that case it is not
        // marked for saving.
        WorkingFile()->LastSyncTime = Now();
        if (WorkingFile()->CanModify) SetModified(true);
    } catch (const EAbort&) {
        // EAbort must be caught ahead of std::exception and passed on, or a silent abort would
        // appear as a warning box.
        throw;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QString::fromLatin1(kAppTitle), QString::fromStdString(e.what()));
    }
}

void TfrmPassMain::acInstallUSBExecute() {
    if (!ToolDialogs.InstallOnRemovableDrive) return;
    TModalDialogScope modal;
    ToolDialogs.InstallOnRemovableDrive();
}

// ---- the database dialogs ------------------------------------------------

void TfrmPassMain::acGlobalFieldsExecute() {
    if (!WorkingFile() || !ToolDialogs.EditGlobalFields) return;
    if (ToolDialogs.EditGlobalFields(*WorkingFile())) SetModified(true);
}

void TfrmPassMain::acFilePropertiesExecute(int page) {
    if (!WorkingFile() || !ShowDatabaseProperties) return;
    if (!ShowDatabaseProperties(*WorkingFile(), CurrentFile(), page)) return;
    // Accepted properties of a read-only or server database end here, without rebuilding views or
    // marking a change that this window could not save itself.
    if (CurrentFile().IsReadOnly || CurrentFile().Location == flPWDServer) return;
    Views().UpdateAddEntryActions();
    Frame().LoadImageLists();
    FSession.TrimRecycleBin();
    Views().BuildTree();
    // The current index is read after BuildTree, so it belongs to the new tree.
    Views().ShowFolderView(vtFolders->currentIndex());
    UpdateDatabaseHeader();
    SetModified(true);
}

void TfrmPassMain::acChangeListAccessKeyExecute() {
    if (!WorkingFile() || !ToolDialogs.ChangeAuthentication) return;
    TModalDialogScope modal;
    // The minimum age concerns the master password, so it is checked only for the two
    // authentication types that contain one. The password history goes along for the check.
    if (CurrentFile().AuthType == atPasswordOnly || CurrentFile().AuthType == atPasswordAndExtKey)
        FeaturePolicyCheck(pfMasterPasswordMinAge, {&WorkingFile()->MPHistoryItems});
    // This state and the history copy must be taken before the dialog runs. The commit below
    // receives them beside the new state, and needs them to go back when a step fails.
    const TCurFile before = CurrentFile();
    TMPHistoryItems history;
    history.Assign(WorkingFile()->MPHistoryItems);
    std::string written;
    if (!ToolDialogs.ChangeAuthentication(*WorkingFile(), CurrentFile(), written)) return;
    // Settings, the re-encrypted container over the old one (the old key back when that fails), then the save.
    // A failure was shown, and the old key is back.
    if (!CommitAuthenticationChange(
            *WorkingFile(), CurrentFile(), before, written,
            [this] { return SavePasswordFile(CurrentFile().DisplayFileName, CurrentFile(), WorkingFile()); }, &history))
        nvWarning(lcGui) << "authentication of the database not changed";
}

// ---- maintenance and generator -------------------------------------------

void TfrmPassMain::AfterMaintenance() {
    SetModified(true);
    // Search results are left standing, because showing the current folder would replace them.
    if (Views().CurrentViewKind() != vkSearchResults) Views().ShowFolderView(vtFolders->currentIndex());
    Views().RefreshFavorites();
}

void TfrmPassMain::acCheckOldPasswordsExecute(int mode) {
    if (!WorkingFile() || !ToolDialogs.CleanUpPasswords) return;
    if (ToolDialogs.CleanUpPasswords(FSession, mode)) AfterMaintenance();
}

void TfrmPassMain::acSearchDuplicatesExecute() {
    if (!WorkingFile() || !ToolDialogs.DuplicateSearch) return;
    if (ToolDialogs.DuplicateSearch(FSession)) AfterMaintenance();
}

void TfrmPassMain::acSearchAndReplaceExecute() {
    if (!WorkingFile() || !ToolDialogs.SearchAndReplace) return;
    if (!ToolDialogs.SearchAndReplace(*WorkingFile())) return;
    SetModified(true);
    Views().BuildTree();
    Views().RefreshFavorites();
}

void TfrmPassMain::acAnalyzePasswordsExecute() {
    if (!WorkingFile()) return;
    TModalDialogScope modal;
    // The analyzer's result only decides whether the tree is rebuilt; nothing here marks the
    // database as modified.
    if (ShowPasswordAnalyzer(WorkingFile()->Passwords)) Views().BuildTree();
}

void TfrmPassMain::acGeneratePasswordExecute() {
    QString password;
    if (!ShowPasswordGenerator(password, nullptr)) return;
    // The password exists twice from here on. The QString is overwritten at once, the std::string
    // after the clipboard has taken it.
    std::string text = password.toStdString();
    password.fill(QChar(0));
    CopyItemFieldToClipboard(nullptr, kCopyText, text);
    SecureClear(text);
}

void TfrmPassMain::acAutoSequencesExecute() {
    if (TopBarActive || !WorkingFile() || !ToolDialogs.AutoSequences) return;
    TModalDialogScope modal;
    std::vector<std::string> lines;
    // The dialog edits a copy, so cancelling leaves the templates as they were. On success the
    // list is replaced as a whole, and an empty result clears it.
    for (int i = 0; i < WorkingFile()->Templates.Count(); ++i) lines.push_back(WorkingFile()->Templates[i]);
    if (!ToolDialogs.AutoSequences(lines)) return;
    WorkingFile()->Templates.Clear();
    for (const std::string& line : lines) WorkingFile()->Templates.Add(line);
    SetModified(true);
}

// ---- outside files -------------------------------------------------------

void TfrmPassMain::RunFileTools(int job) {
    // Both arrays are indexed by job, so they must keep the same order, and job must be 0, 1 or 2.
    static const int kFeatures[] = {pfExternalEncrypt, pfExternalDecrypt, pfExternalErase};
    static const char* const kArguments[] = {"-encrypt", "-decrypt", "-erase"};
    TModalDialogScope modal;
    // Declared before the policy check, so ComServerStart is reset even if that check throws or
    // the user chooses nothing.
    struct TAtEnd {
        ~TAtEnd() { ComServerStart = false; }
    } atEnd;
    CheckFeature(kFeatures[job]);
    const std::string listFile = CreateTempFileName();
    QStringList chosen;
    if (ToolDialogs.ChooseOutsideFiles) {
        chosen = ToolDialogs.ChooseOutsideFiles(job);
    } else {
        // Only decryption narrows the choice to encrypted files; encrypting and erasing take files
        // of all kinds.
        const QString filter = job == 1 ? kToolTexts("txtEncryptedFiles") : kToolTexts("txtAllFiles");
        chosen = QFileDialog::getOpenFileNames(this, QString(), QString(), filter);
    }
    if (chosen.isEmpty()) return;
    std::vector<std::string> files;
    for (const QString& f : chosen) files.push_back(f.toStdString());
    {
        // Binary mode keeps the CR LF pairs and the byte order mark exactly as built. The
        // enclosing block closes the file before the program starts, so the list is fully handed
        // to the system by then.
        std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
        out << FileToolsListText(files);
        // If the list file cannot be opened, the exception stops the command before a program is
        // started on it.
        if (!out) throw EWriteError();
    }
    // The file tools read the list and delete it; nothing waits for them.
    QString error;
    // For job 1 the program receives two arguments, "-decrypt" and the path of the list file. The
    // chosen files are not passed on the command line.
    ShellExecute().StartProgram(QString::fromStdString(JoinPath(GetProgramFolder(), "nvFileTools")),
                                {QString::fromLatin1(kArguments[job]), QString::fromStdString(listFile)}, error);
}

// ---- help ----------------------------------------------------------------

void TfrmPassMain::acConfigDirectoryExecute() {
    QString error;
    ShellExecute().OpenWithDesktop(QString::fromStdString(ConfigFolder), error);
}

}  // namespace nv
