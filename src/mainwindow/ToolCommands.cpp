// The commands whose work another dialog or program does: printing, import
// and export, synchronisation, the database dialogs, the maintenance and
// generator tools, the file tools and the settings folder.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
#include "mainwindow/ClipboardCopier.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/LocationFeature.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WindowFrame.h"
#include "session/Session.h"
#include "platform/KnownFolders.h"

namespace nv {

namespace {

// The "ac" keys equal the names given to NewAction in CreateToolCommands; the other keys are
// messages and file filters that the commands fetch themselves.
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

// An import both adds to a folder and changes it, so its owner is asked for the two rights
// together.
constexpr uint32_t kModifyInsert = arModify | arInsert;

// The policy's refusals end a command after their warning.
void CheckFeature(int feature) {
    FeaturePolicyCheck(feature);
}

// As with CheckFeature there is no result to test: a caller that gets past the call may go on.
void CheckPolicy(uint32_t flag) {
    PolicyCheck(flag);
}

// These locations share one download request in acSynchronizeExecute; internet and server
// databases have branches of their own there.
bool IsCloudLocation(TFileLocation location) {
    return location == flDropbox || location == flGoogleDrive || location == flOneDrive || location == flBoxNet ||
           location == flHiDrive;
}

// The password tools' dialogs copy, edit and mark through the window.
class TWindowPasswordToolsHost : public IPasswordToolsHost {
public:
    TWindowPasswordToolsHost(IToolCommandsHost& host, TSession& session, TClipboardCopier& clipboard)
        : W(host), FSession(session), FClipboard(clipboard) {}
    // The text belongs to no entry, hence the null item. The plain copy made for the clipboard is
    // wiped afterwards; the caller's QString is the caller's to clear.
    void CopyPassword(const QString& text) override {
        std::string copy = text.toStdString();
        FClipboard.CopyItemFieldToClipboard(nullptr, kCopyText, copy);
        SecureClear(copy);
    }
    bool EditInfoItem(TInfo2Item& item) override { return W.EditInfoItem(&item); }
    void SetModified() override { FSession.SetModified(true); }

private:
    IToolCommandsHost& W;
    TSession& FSession;
    TClipboardCopier& FClipboard;
};

}  // namespace

// The folder is written once and then the bare names, each line ending in CR LF: "/a/x.txt" and
// "/a/y.txt" give "/a/", "x.txt", "y.txt". All files must therefore lie in the folder of the first
// one. An empty list gives an empty text.
std::string FileToolsListText(const std::vector<std::string>& files) {
    std::string text;
    if (files.empty()) return text;
    text += IncludeTrailingPathDelimiter(ExtractFilePath(files.front())) + "\r\n";
    for (const std::string& f : files) text += ExtractFileName(f) + "\r\n";
    const std::string ansi = Utf8ToAnsi(text);
    // Converting there and back shows whether the ANSI code page can hold every character. If one
    // name does not survive, the whole text goes out as UTF-8, with the byte order mark in front
    // to tell the two forms apart.
    if (AnsiToUtf8(ansi) == text) return ansi;
    return "\xEF\xBB\xBF" + text;
}

std::string CreatePrivateListFile() {
    // The file tools take the list's lines as paths to encrypt or wipe, so
    // nobody else may write it.
    const std::string folder = GetUserRuntimeFolder();
    // There is no fallback to a shared temporary folder: without a runtime folder the name is
    // empty, and RunFileTools stops with an error.
    return folder.empty() ? std::string() : CreateTempFileNameIn(folder);
}

// Only stores what it is given; the actions are connected later by CreateToolCommands. The objects
// passed in are not owned and have to outlive this one.
TToolCommands::TToolCommands(IToolCommandsHost& host, TSession& session, TClipboardCopier& clipboard,
                             TMainViews& views, TWindowFrame& frame, TMainWindowControls& controls,
                             QWidget* window)
    : FHost(host),
      FSession(session),
      FClipboard(clipboard),
      FViews(views),
      FFrame(frame),
      C(controls),
      FWindow(window) {}

TToolCommands::~TToolCommands() = default;

TPassFile* TToolCommands::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TToolCommands::CurrentFile() {
    return FSession.CurrentFile();
}

void TToolCommands::SetModified(bool value) {
    FSession.SetModified(value);
}

// Each handler captures this object, so no action may fire after it is gone. The entries of
// ToolDialogs are looked up when a command runs, not here, so they may be installed later;
// UpdateToolActions then has to run again to enable their actions.
void TToolCommands::CreateToolCommands() {
    FHost.ConnectCommand(C.acPrintList, [this] { acPrintListExecute(); });
    FHost.ConnectCommand(C.acPrintPassword, [this] { acPrintPasswordExecute(); });
    FHost.ConnectCommand(C.acImportList, [this] { acImportListExecute(); });
    FHost.ConnectCommand(C.acExportList, [this] { acExportListExecute(); });
    FHost.ConnectCommand(C.acSynchronize, [this] { acSynchronizeExecute(); });
    FHost.ConnectCommand(C.acAnalyzePasswords, [this] { acAnalyzePasswordsExecute(); });
    FHost.ConnectCommand(C.acChangeListAccessKey, [this] { acChangeListAccessKeyExecute(); });
    FHost.ConnectCommand(C.acAbout, [this] {
        if (ToolDialogs.AboutBox) ToolDialogs.AboutBox();
    });
    FHost.ConnectCommand(C.acInstallUSB, [this] { acInstallUSBExecute(); });
    // The number is the index into the tables of RunFileTools: 0 encrypts, 1 decrypts, 2 erases.
    FHost.ConnectCommand(C.acEncryptExternal, [this] { RunFileTools(0); });
    FHost.ConnectCommand(C.acDecryptExternal, [this] { RunFileTools(1); });
    FHost.ConnectCommand(C.acEraseExternal, [this] { RunFileTools(2); });
    FHost.NewAction(C.acPrintFolder, "acPrintFolder", [this] { acPrintFolderExecute(); });
    FHost.NewAction(C.acGlobalFields, "acGlobalFields", [this] { acGlobalFieldsExecute(); });
    // This action and the recycle bin's settings open the same dialog, on page 0 and page 1.
    FHost.NewAction(C.acFileProperties, "acFileProperties", [this] { acFilePropertiesExecute(0); });
    FHost.NewAction(C.acRecycleBinSettings, "acRecycleBinSettings", [this] { acFilePropertiesExecute(1); });
    FHost.NewAction(C.acCheckOldPasswords, "acCheckOldPasswords", [this] { acCheckOldPasswordsExecute(0); });
    FHost.NewAction(C.acSearchDuplicates, "acSearchDuplicates", [this] { acSearchDuplicatesExecute(); });
    FHost.NewAction(C.acSearchAndReplace, "acSearchAndReplace", [this] { acSearchAndReplaceExecute(); });
    FHost.NewAction(C.acGeneratePassword, "acGeneratePassword", [this] { acGeneratePasswordExecute(); });
    FHost.NewAction(C.acAutoSequences, "acAutoSequences", [this] { acAutoSequencesExecute(); });
    FHost.NewAction(C.acInternetServers, "acInternetServers", [this] {
        if (ToolDialogs.ManageInternetServers) ToolDialogs.ManageInternetServers();
    });
    FHost.NewAction(C.acConfigDirectory, "acConfigDirectory", [this] { acConfigDirectoryExecute(); });
    FHost.NewAction(C.acFeedback, "acFeedback", [this] {
        if (ToolDialogs.RatingPrompt) ToolDialogs.RatingPrompt();
    });
    FHost.NewAction(C.acTutorial, "acTutorial", [this] {
        if (ToolDialogs.IntroVideo) ToolDialogs.IntroVideo();
    });
    C.acFileProperties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    C.acSearchAndReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    C.acAutoSequences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The expert and mode-free tags come with the mode commands, made after these.
    FPasswordToolsHost = std::make_unique<TWindowPasswordToolsHost>(FHost, FSession, FClipboard);
    // Only a plain pointer is registered; FPasswordToolsHost keeps the object alive for as long as
    // the password tools may call it.
    SetPasswordToolsHost(FPasswordToolsHost.get());
    // Starts in the state without an open database.
    UpdateToolActions(false);
}

void TToolCommands::RetranslateToolCommands() {
    ApplyFormTexts(FWindow, kToolTexts);
}

// In general an action needs an open database and an installed dialog. The commands test both
// again themselves, so a trigger that arrives in another state does no harm.
void TToolCommands::UpdateToolActions(bool open) {
    const TToolDialogs& d = ToolDialogs;
    const bool server = CurrentFile().Location == flPWDServer;
    // Global fields and sequences are also off for a server database, even when it is open and
    // their dialogs are installed.
    C.acGlobalFields->setEnabled(open && !server && d.EditGlobalFields);
    C.acAutoSequences->setEnabled(open && !server && d.AutoSequences);
    C.acPrintFolder->setEnabled(false);
    C.acCheckOldPasswords->setEnabled(open && d.CleanUpPasswords);
    C.acSearchDuplicates->setEnabled(open && d.DuplicateSearch);
    C.acSearchAndReplace->setEnabled(open && d.SearchAndReplace);
    C.acFileProperties->setEnabled(open && FHost.DatabasePropertiesDialog());
    C.acRecycleBinSettings->setEnabled(open && FHost.DatabasePropertiesDialog());
    // The generator works without a database; its command passes on a null working file in that
    // case.
    C.acGeneratePassword->setEnabled(true);
    C.acInternetServers->setEnabled(bool(d.ManageInternetServers));
    C.acFeedback->setEnabled(bool(d.RatingPrompt));
    C.acTutorial->setEnabled(bool(d.IntroVideo));
    C.acInstallUSB->setEnabled(C.acInstallUSB->isVisible() && d.InstallOnRemovableDrive);
}

// ---- printing ------------------------------------------------------------

bool TToolCommands::PrintGate() {
    // The policy and the feature are checked before any question, so a user who may not print is
    // not asked for a reason or a password first.
    CheckPolicy(drPrint);
    CheckFeature(pfPrint);
    // For a server database the user has to give a reason and the server has to accept the start
    // of printing. A request that is not installed counts as a refusal here.
    if (CurrentFile().Location == flPWDServer) {
        std::string reason;
        return ToolDialogs.AskReasonForPrint && ToolDialogs.AskReasonForPrint(CurrentFile().DisplayFileName, reason) &&
               ToolDialogs.StartPrinting && ToolDialogs.StartPrinting(reason);
    }
    // For other databases the master password is asked for again, if that dialog is installed;
    // without it printing goes ahead. The 0 stands for printing, and acExportListExecute passes 1.
    return ToolDialogs.ConfirmMasterPassword ? ToolDialogs.ConfirmMasterPassword(0) : true;
}

void TToolCommands::acPrintListExecute() {
    // Tested before PrintGate, so nobody types a password for a command that then has nothing to
    // run.
    if (!WorkingFile() || FHost.TopBarActive() || !ToolDialogs.PrintEntries) return;
    if (!PrintGate()) return;
    // Only the folder view narrows the printout to the selected folder; any other view leaves the
    // list null and prints the whole database.
    TInfo2Items* list = FViews.CurrentViewKind() == vkFolder ? FViews.GetSelectedCollection() : nullptr;
    ToolDialogs.PrintEntries(list ? *list : WorkingFile()->Passwords);
}

void TToolCommands::acPrintFolderExecute() {
    if (!WorkingFile() || !C.vtFolders->currentIndex().isValid()) return;
    if (!PrintGate()) return;
    // The favourites are gathered from the whole database, so they have their own printing call,
    // which takes the file instead of one folder's list.
    if (FViews.CurrentViewKind() == vkFavorites) {
        if (ToolDialogs.PrintFavorites) ToolDialogs.PrintFavorites(*WorkingFile());
    } else if (TInfo2Items* list = FViews.GetSelectedCollection(); list && ToolDialogs.PrintEntries) {
        ToolDialogs.PrintEntries(*list);
    }
}

void TToolCommands::acPrintPasswordExecute() {
    if (!WorkingFile() || !ToolDialogs.PrintSelected) return;
    if (!PrintGate()) return;
    std::vector<TInfo2Item*> entries;
    TInfo2Items* list = FViews.GetSelectedCollection();
    // The keyboard focus decides what is meant: in the folder tree the folder's own item, in the
    // entry list the selected entries that may be read. The topmost list has no owner, so it
    // yields nothing.
    if (C.vtFolders->hasFocus() && list && list->GetOwner()) {
        entries.push_back(list->GetOwner());
    } else if (C.vtEntries->hasFocus()) {
        for (TInfo2Item* item : FViews.SelectedEntries())
            if (item->CanRead(true)) entries.push_back(item);
    }
    // With the focus elsewhere, or without a readable entry, the list is empty and no print dialog
    // opens.
    if (!entries.empty()) ToolDialogs.PrintSelected(entries);
}

// ---- import and export ---------------------------------------------------

void TToolCommands::acImportListExecute() {
    if (!WorkingFile() || !C.vtFolders->currentIndex().isValid() || !ToolDialogs.ImportWizard) return;
    TModalDialogScope modal;
    TInfo2Items* target = FViews.GetSelectedCollection();
    if (!target) return;
    // A folder's rights come from its owner item. The topmost list has none, so there the
    // database's own insert right decides, and a refusal ends the command with EAbort.
    if (TInfo2Item* owner = target->GetOwner()) {
        if (!ItemPolicyCheck(owner, kModifyInsert)) return;
    } else if (!WorkingFile()->CanInsert) {
        throw EAbort();
    }
    if (!ToolDialogs.ImportWizard(target)) return;
    // For a server database the refresh command takes the place of rebuilding the tree here, and
    // the file is not marked as modified.
    if (CurrentFile().Location == flPWDServer) {
        C.acRefresh->trigger();
        return;
    }
    FViews.BuildTree();
    SetModified(true);
    // The index is looked up only after BuildTree, because an index taken before a rebuild may no
    // longer be valid. If the folder has no node, the selection stays as the rebuild left it.
    const QModelIndex node = target ? FViews.FindFolderNode(target) : QModelIndex();
    if (node.isValid()) {
        C.vtFolders->setCurrentIndex(node);
        C.vtFolders->scrollTo(node);
    }
}

void TToolCommands::acExportListExecute() {
    if (!WorkingFile() || !FViews.GetSelectedCollection() || !ToolDialogs.ExportWizard) return;
    // Both checks come before the questions below, as in PrintGate.
    CheckPolicy(drExport);
    CheckFeature(pfExport);
    TModalDialogScope modal;
    // A server database needs a reason and the server's consent, and a request that is not
    // installed refuses. Other databases ask for the master password instead, where that dialog is
    // installed.
    if (CurrentFile().Location == flPWDServer) {
        std::string reason;
        if (!ToolDialogs.AskReasonForExport || !ToolDialogs.AskReasonForExport(CurrentFile().DisplayFileName, reason))
            return;
        if (!ToolDialogs.StartExport || !ToolDialogs.StartExport(reason)) return;
    } else if (ToolDialogs.ConfirmMasterPassword && !ToolDialogs.ConfirmMasterPassword(1)) {
        return;
    }
    // The selection is fetched again because the dialogs above ran in between; a pointer kept from
    // the first test could be out of date.
    if (TInfo2Items* list = FViews.GetSelectedCollection()) ToolDialogs.ExportWizard(*list);
}

// ---- synchronisation -----------------------------------------------------

void TToolCommands::acSynchronizeExecute() {
    // The other database is chosen, fetched if it lies elsewhere, compared with the open one and
    // then synchronised. Each way out, whether return or exception, passes through atEnd, which
    // clears up what the choice brought along.
    if (!WorkingFile() || !FHost.DatabaseChooser() || !ToolDialogs.SynchronizeDatabases) return;
    CheckPolicy(drSynchronize);
    CheckFeature(pfSynchronize);
    // Has to be a copy: the host's value is overwritten below for the time of the synchronisation
    // and put back at the end.
    const std::string savedLocation = FHost.LastChosenLocation();
    TModalDialogScope modal;
    // Declared before atEnd, which refers to both; locals are destroyed in reverse order, so they
    // are still alive when its destructor runs.
    TCurFile chosen;
    bool haveChoice = false;
    struct TAtEnd {
        TToolCommands* W;
        const std::string& Saved;
        TCurFile& Chosen;
        bool& Have;
        ~TAtEnd() {
            // The downloaded copy goes whatever happened.
            if (Have && Chosen.Location == flInternet) {
                // The copy lies in the local cache under the name of the chosen file, with an
                // ".flg" file beside it that goes too.
                const std::string local = GetLocalCachePath(Chosen.DisplayFileName);
                if (FileExists(local)) {
                    DeleteFile(local);
                    DeleteFile(ChangeFileExt(local, ".flg"));
                }
            }
            // Without a choice there is nothing to release. haveChoice becomes true only after the
            // chooser has returned true, so a cancelled chooser skips this and the deletion above.
            if (Have && Chosen.Location == flPWDServer && W->ToolDialogs.ReleaseServerStream)
                W->ToolDialogs.ReleaseServerStream();
            // Applies to a cancelled choice as well, since the chooser may already have changed
            // the location.
            W->FHost.LastChosenLocation() = Saved;
        }
    } atEnd{this, savedLocation, chosen, haveChoice};
    try {
        const bool chose = FHost.DatabaseChooser()(chosen);
        // A database New made meanwhile is no open's to take over.
        FHost.DropNewDatabase();
        if (!chose) return;
        haveChoice = true;
        // Checked before any download, so a location that is not permitted is not contacted.
        CheckLocationFeature(chosen.Location);
        std::string error;
        if (chosen.Location == flInternet) {
            if (!ToolDialogs.DownloadInternetFile || !ToolDialogs.DownloadInternetFile(chosen, error))
                throw Exception(kToolTexts("IDS_359").toStdString() + "\n" + kToolTexts("txtServerError").toStdString() +
                                " " + error);
            FHost.LastChosenLocation() = chosen.DisplayFileName;
        } else if (chosen.Location == flPWDServer) {
            // An offline copy of a server database is refused; only the database on the server
            // itself can be the other side.
            if (chosen.Offline) throw Exception(kToolTexts("IDS_133").toStdString());
            FHost.LastChosenLocation() = chosen.DisplayFileName;
        } else if (IsCloudLocation(chosen.Location)) {
            if (!ToolDialogs.DownloadCloudFile || !ToolDialogs.DownloadCloudFile(chosen, error)) throw Exception(error);
            FHost.LastChosenLocation() = chosen.DisplayFileName;
        }
        // Letter case is ignored, so "Home.pswe" and "home.pswe" count as the same file.
        if (AnsiSameText(chosen.DisplayFileName, CurrentFile().DisplayFileName))
            throw Exception(kToolTexts("IDS_608").toStdString());
        // Asked a second time because the chooser and a download lie in between; a refusal that
        // has come up meanwhile still stops the command before anything is changed.
        CheckPolicy(drSynchronize);
        if (!ToolDialogs.SynchronizeDatabases(chosen)) return;
        // The image lists and the recycle bin are brought up to date before the tree is built from
        // them, so it shows neither old icons nor entries that were just trimmed.
        FFrame.LoadImageLists();
        FSession.TrimRecycleBin();
        FViews.BuildTree();
        WorkingFile()->LastSyncTime = Now();
        // The time of the synchronisation is noted in any case, but a database that may not be
        // modified is not marked for saving.
        if (WorkingFile()->CanModify) SetModified(true);
    } catch (const EAbort&) {
        // A refusal has already shown its warning. This clause has to stand before the general
        // one, which would show a second message.
        throw;
    } catch (const std::exception& e) {
        QMessageBox::warning(FWindow, QString::fromLatin1(kAppTitle), QString::fromStdString(e.what()));
    }
}

void TToolCommands::acInstallUSBExecute() {
    if (!ToolDialogs.InstallOnRemovableDrive) return;
    TModalDialogScope modal;
    ToolDialogs.InstallOnRemovableDrive();
}

// ---- the database dialogs ------------------------------------------------

void TToolCommands::acGlobalFieldsExecute() {
    if (!WorkingFile() || !ToolDialogs.EditGlobalFields) return;
    // The dialog returns false when nothing is to be kept, and the database then stays unmarked.
    if (ToolDialogs.EditGlobalFields(*WorkingFile())) SetModified(true);
}

void TToolCommands::acFilePropertiesExecute(int page) {
    if (!WorkingFile() || !FHost.DatabasePropertiesDialog()) return;
    if (!FHost.DatabasePropertiesDialog()(*WorkingFile(), CurrentFile(), page)) return;
    // For a read-only or server database the command ends here: nothing is to be saved from this
    // side, so the views and the modified mark stay as they are.
    if (CurrentFile().IsReadOnly || CurrentFile().Location == flPWDServer) return;
    FViews.UpdateAddEntryActions();
    FFrame.LoadImageLists();
    FSession.TrimRecycleBin();
    FViews.BuildTree();
    // Comes after BuildTree and asks for the current index anew, as the rebuild may have replaced
    // the one shown before.
    FViews.ShowFolderView(C.vtFolders->currentIndex());
    FHost.UpdateDatabaseHeader();
    SetModified(true);
}

void TToolCommands::acChangeListAccessKeyExecute() {
    if (!WorkingFile() || !ToolDialogs.ChangeAuthentication) return;
    TModalDialogScope modal;
    // The minimum age concerns the master password, so it is checked, against the password
    // history, only for the two kinds of authentication that use one.
    if (CurrentFile().AuthType == atPasswordOnly || CurrentFile().AuthType == atPasswordAndExtKey)
        FeaturePolicyCheck(pfMasterPasswordMinAge, {&WorkingFile()->MPHistoryItems});
    // The dialog works on the live file data, so the old state and the history are copied first.
    // CommitAuthenticationChange needs them to go back to the old key when the change cannot be
    // completed.
    const TCurFile before = CurrentFile();
    TMPHistoryItems history;
    history.Assign(WorkingFile()->MPHistoryItems);
    std::string written;
    // A cancelled dialog leaves before anything is written. Otherwise written has been handed to
    // the dialog to fill and goes on to the commit below.
    if (!ToolDialogs.ChangeAuthentication(*WorkingFile(), CurrentFile(), written)) return;
    // Settings, the re-encrypted container over the old one (the old key back when that fails), then the save.
    // A failure was shown, and the old key is back.
    if (!CommitAuthenticationChange(
            *WorkingFile(), CurrentFile(), before, written,
            [this] { return FHost.SavePasswordFile(CurrentFile().DisplayFileName, CurrentFile(), WorkingFile()); },
            &history))
        nvWarning(lcGui) << "authentication of the database not changed";
}

// ---- maintenance and generator -------------------------------------------

void TToolCommands::AfterMaintenance() {
    SetModified(true);
    // Search results stay on screen, as switching to the folder view would take them away from the
    // user; any other view is replaced by the current folder.
    if (FViews.CurrentViewKind() != vkSearchResults) FViews.ShowFolderView(C.vtFolders->currentIndex());
    FViews.RefreshFavorites();
}

void TToolCommands::acCheckOldPasswordsExecute(int mode) {
    if (!WorkingFile() || !ToolDialogs.CleanUpPasswords) return;
    if (ToolDialogs.CleanUpPasswords(FSession, mode)) AfterMaintenance();
}

void TToolCommands::acSearchDuplicatesExecute() {
    if (!WorkingFile() || !ToolDialogs.DuplicateSearch) return;
    if (ToolDialogs.DuplicateSearch(FSession)) AfterMaintenance();
}

void TToolCommands::acSearchAndReplaceExecute() {
    if (!WorkingFile() || !ToolDialogs.SearchAndReplace) return;
    // The whole tree is rebuilt here rather than calling AfterMaintenance, which only shows the
    // current folder again.
    if (!ToolDialogs.SearchAndReplace(*WorkingFile())) return;
    SetModified(true);
    FViews.BuildTree();
    FViews.RefreshFavorites();
}

void TToolCommands::acAnalyzePasswordsExecute() {
    if (!WorkingFile()) return;
    TModalDialogScope modal;
    // The modified mark is not set here; the password tools can set it through
    // TWindowPasswordToolsHost::SetModified.
    if (ShowPasswordAnalyzer(WorkingFile()->Passwords)) FViews.BuildTree();
}

void TToolCommands::acGeneratePasswordExecute() {
    QString password;
    if (!ShowPasswordGenerator(WorkingFile(), password, nullptr)) return;
    std::string text = password.toStdString();
    // The password exists twice at this point. The QString is overwritten as soon as the copy is
    // made, and the copy is wiped once the clipboard has it.
    password.fill(QChar(0));
    FClipboard.CopyItemFieldToClipboard(nullptr, kCopyText, text);
    SecureClear(text);
}

void TToolCommands::acAutoSequencesExecute() {
    if (FHost.TopBarActive() || !WorkingFile() || !ToolDialogs.AutoSequences) return;
    TModalDialogScope modal;
    std::vector<std::string> lines;
    // The dialog edits a copy of the list, so cancelling leaves the database's sequences
    // untouched; on acceptance they are replaced as a whole, in the order of the dialog.
    for (int i = 0; i < WorkingFile()->Templates.Count(); ++i) lines.push_back(WorkingFile()->Templates[i]);
    if (!ToolDialogs.AutoSequences(lines)) return;
    WorkingFile()->Templates.Clear();
    for (const std::string& line : lines) WorkingFile()->Templates.Add(line);
    SetModified(true);
}

// ---- outside files -------------------------------------------------------

void TToolCommands::RunFileTools(int job) {
    // Both tables are indexed by job and have to keep the same order: 0 encrypt, 1 decrypt, 2
    // erase. The index is not checked, so no other value may be passed.
    static const int kFeatures[] = {pfExternalEncrypt, pfExternalDecrypt, pfExternalErase};
    static const char* const kArguments[] = {"-encrypt", "-decrypt", "-erase"};
    TModalDialogScope modal;
    // Set up before the first check, so the host's flag is reset even when the feature is refused,
    // the user cancels or the list cannot be written.
    struct TAtEnd {
        IToolCommandsHost& Host;
        ~TAtEnd() { Host.SetComServerStart(false); }
    } atEnd{FHost};
    CheckFeature(kFeatures[job]);
    QStringList chosen;
    // An installed chooser takes the place of the file dialog and gets the job number, so it can
    // adapt its choice.
    if (ToolDialogs.ChooseOutsideFiles) {
        chosen = ToolDialogs.ChooseOutsideFiles(job);
    } else {
        // Only decrypting narrows the choice to encrypted files; any file can be encrypted or
        // erased.
        const QString filter = job == 1 ? kToolTexts("txtEncryptedFiles") : kToolTexts("txtAllFiles");
        chosen = QFileDialog::getOpenFileNames(FWindow, QString(), QString(), filter);
    }
    if (chosen.isEmpty()) return;
    std::vector<std::string> files;
    for (const QString& f : chosen) files.push_back(f.toStdString());
    const std::string listFile = CreatePrivateListFile();
    if (listFile.empty()) RaiseLastOSError();
    {
        // The inner block closes the stream before the file tools start, so they find the complete
        // list. Binary mode keeps the line ends and the chosen encoding byte for byte.
        std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
        out << FileToolsListText(files);
        // Catches a file that did not open as well as a failed write, so the file tools are not
        // started with such a list.
        if (!out) throw EWriteError();
    }
    // The file tools read the list and delete it; nothing waits for them.
    QString error;
    // The helper program gets the job's switch first and the path of the list second; the chosen
    // files themselves never appear on its command line.
    ShellExecute().StartProgram(QString::fromStdString(JoinPath(GetProgramFolder(), "nvFileTools")),
                                {QString::fromLatin1(kArguments[job]), QString::fromStdString(listFile)}, error);
}

// ---- help ----------------------------------------------------------------

void TToolCommands::acConfigDirectoryExecute() {
    QString error;
    ShellExecute().OpenWithDesktop(QString::fromStdString(ConfigFolder), error);
}

}  // namespace nv
