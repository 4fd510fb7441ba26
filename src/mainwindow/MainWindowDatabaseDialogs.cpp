// The database dialogs the main window's commands open: properties, change
// of authentication, global fields, shared entries, the reasons and the
// master-password confirmation; and the hooks those dialogs need of the
// main window, the master-password prompt's DB Manager button among them.
#include <QAction>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "app/SettingsKeys.h"
#include "database/crypto/Cipher.h"
#include "database/model/PassFile.h"
#include "entries/ChangeType.h"
#include "entries/CompareDetails.h"
#include "entries/CustomFieldEditor.h"
#include "entries/CustomModeEditor.h"
#include "entries/DocumentEditor.h"
#include "entries/EditorTools.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "entries/InternalViewer.h"
#include "entries/MemorablePasswordDialog.h"
#include "entries/MultipleObjects.h"
#include "entries/PasswordGeneratorDialog.h"
#include "entries/SecondPassword.h"
#include "entries/SequenceEditor.h"
#include "entries/UrlTemplate.h"
#include "gui/MainWindowServices.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/ConfirmReason.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/FileProps.h"
#include "locations/GlobalFields.h"
#include "locations/PasswordPrompt.h"
#include "mainwindow/MainWindow.h"
#include "print/PrintDialog.h"
#include "server/GrantAccess.h"
#include "server/ServerSession.h"
#include "server/core/ServerRequests.h"
#include "server/Shares.h"
#include "webform/ProtectedLogin.h"
#include "webform/WebFormEditor.h"

namespace nv {

namespace {

// The reason prompt's answer as the commands take it: true on Yes.
// text: the database's name (print, export) or the question (delete).
bool AskReason(const std::function<int(const QString&, QString&)>& ask, const std::string& text, std::string& reason) {
    // The prompt function is a parameter, so print, export and delete share this one conversion
    // between QString and std::string.
    QString answer;
    // On an answer other than mrReasonYes the caller's reason keeps its old content, so the return
    // value has to be tested before the text is used.
    if (ask(QString::fromStdString(text), answer) != mrReasonYes) return false;
    reason = answer.toStdString();
    return true;
}

}  // namespace

// Fills the slots through which commands, editors and database dialogs open one another. Slots
// tested with "if (!slot)" keep a handler set earlier; those of editor and hooks are overwritten
// on each call. The lambdas ask for WorkingFile() or CurrentFile() when they run, so they follow
// the database open at that moment and not the one open at installation. Those that capture this
// need the window to be alive when they are called; only the DB Manager callback below guards
// against its end.
void TfrmPassMain::InstallDatabaseDialogs() {
    // Inside this class the bare name means the window's own slot, which hides the free function;
    // ::nv:: is what reaches the dialog. The same holds for other equal names below.
    if (!ShowDatabaseProperties) ShowDatabaseProperties = ::nv::ShowDatabaseProperties;
    TToolDialogs& d = Tools().ToolDialogs;
    if (!d.ChangeAuthentication)
        d.ChangeAuthentication = [](TPassFile& db, TCurFile& file, std::string& written) {
            return ShowChangeAuthentication(db, file, written);
        };
    if (!d.EditGlobalFields) d.EditGlobalFields = [](TPassFile& db) { return ::nv::EditGlobalFields(db); };
    // The int that the slot passes is ignored: the confirmation is made against the current file's
    // record, as in the editor's slot further down, which has no parameter.
    if (!d.ConfirmMasterPassword) d.ConfirmMasterPassword = [this](int) { return ::nv::ConfirmMasterPassword(CurrentFile()); };
    if (!d.AskReasonForPrint)
        d.AskReasonForPrint = [](const std::string& fileName, std::string& reason) {
            return AskReason(&::nv::AskReasonForPrint, fileName, reason);
        };
    if (!EntryCommands().EntryDialogs.AskReasonForDelete)
        EntryCommands().EntryDialogs.AskReasonForDelete = [this](const QString& question, std::string& reason) {
            // AskReasonForDelete takes the database as an extra first argument. The inner lambda
            // binds it, which gives the two-argument shape AskReason expects.
            const TPassFile* db = WorkingFile();
            return AskReason([db](const QString& q, QString& r) { return ::nv::AskReasonForDelete(db, q, r); },
                             question.toStdString(), reason);
        };
    if (!d.PrintEntries)
        d.PrintEntries = [this](TInfo2Items& list) {
            // Without a working database the call ends silently; the slot returns nothing, so its
            // caller can't tell that no dialog came up.
            if (WorkingFile()) ShowPrintEntries(*WorkingFile(), list);
        };
    if (!d.PrintFavorites) d.PrintFavorites = [](TPassFile& db) { ShowPrintFavorites(db); };
    if (!d.PrintSelected)
        d.PrintSelected = [this](const std::vector<TInfo2Item*>& entries) {
            if (WorkingFile()) ShowPrintSelected(*WorkingFile(), entries);
        };
    // The server hears of the print with its reason; every packet names the open database first.
    if (!d.StartPrinting)
        d.StartPrinting = [](const std::string& reason) {
            // No server session gives false, the same answer as a StartPrinting that fails, so the
            // caller sees one kind of failure.
            TServerSession* server = ServerSession();
            return server && server->Requests().StartPrinting(reason);
        };
    if (!d.AskReasonForExport)
        d.AskReasonForExport = [](const std::string& fileName, std::string& reason) {
            return AskReason(&::nv::AskReasonForExport, fileName, reason);
        };
    // The slots of editor are assigned without a test, so a handler placed there before this call
    // is lost.
    TEntryEditorDialogs& editor = EntryEditorDialogs();
    editor.ConfirmMasterPassword = [this] { return ::nv::ConfirmMasterPassword(CurrentFile()); };
    // The editor's dialogs that other forms provide.
    editor.CompareDetails = [this](const TInfo2Item& version, const TInfo2Item& copy) {
        ShowCompareDetails(WorkingFile(), version, copy);
    };
    // The choice comes back through the three references, while the return value is the selector's
    // own result. The database dialogs get the same selector through hooks.SelectIcon below.
    editor.SelectIcon = [this](int& imageIndex, bool& custom, bool& listsChanged) {
        return ShowIconSelector(WorkingFile(), imageIndex, custom, listsChanged);
    };
    editor.LoadEntryFavicon = [this](TInfo2Item& item) { return ::nv::LoadEntryFavicon(WorkingFile(), item, false); };
    // The entry is left unnamed because the field editor works with the database and the field
    // alone.
    editor.EditCustomField = [this](TInfo2Item&, TPswField& field) { return ShowCustomFieldEditor(WorkingFile(), field); };
    editor.ChangeSecondPassword = [](const TKey128* key, std::string& password) {
        return ::nv::ChangeSecondPassword(key, password);
    };
    editor.URLTemplate = [](QString& url) { return ShowURLTemplateDialog(url); };
    // Mind the order: the slot gets the entry first and the password second, while the generator
    // takes the password first and the entry as a pointer.
    editor.PasswordGenerator = [this](TInfo2Item& item, QString& password) {
        return ShowPasswordGenerator(WorkingFile(), password, &item);
    };
    editor.SequenceEditor = [](QString& sequence, const QStringList& names) {
        return ShowSequenceEditor(sequence, names);
    };
    editor.OpenURL = [](const QString& text, TInfo2Item& item) { OpenEditorURL(text, item); };
    editor.EditWebFormData = [this](TInfo2Item& item) {
        return ShowWebFormDataEditor(item, [this](const QString& text) {
            // The copier needs a std::string, which makes a second plain copy of the field's text.
            // It is wiped right after the copy; the QString stays with the caller. The nullptr
            // means that no entry goes along with the text.
            std::string value = text.toStdString();
            ClipboardCopier().CopyItemFieldToClipboard(nullptr, kCopyText, value);
            WipeString(value);
        });
    };
    editor.OpenFile = [](QString& path) { return ChooseEditorFile(path); };
    if (!d.AutoSequences) d.AutoSequences = [](std::vector<std::string>& lines) { return EditAutoSequences(lines); };
    if (!EntryCommands().EntryDialogs.DocumentEditor)
        EntryCommands().EntryDialogs.DocumentEditor = [this](TInfo2Item& item, bool readOnly) {
            return ShowDocumentEditor(WorkingFile(), item, readOnly);
        };
    if (!EntryCommands().EntryDialogs.NewDocumentEditor)
        EntryCommands().EntryDialogs.NewDocumentEditor = [this](TInfo2Item& item) { return ShowNewDocumentEditor(WorkingFile(), item); };
    if (!EntryList().ShowProtectedLogin)
        EntryList().ShowProtectedLogin = [](TInfo2Item& item) { ::nv::ShowProtectedLogin(item); };
    if (!Modes().CustomModeEditor) Modes().CustomModeEditor = [this] { return ShowCustomModeEditor(Modes().ActionList()); };
    editor.ShowAttachment = [](const TAttachment& attachment) { ::nv::ShowAttachment(attachment); };
    if (!EntryCommands().EntryDialogs.ShowGrantAccess)
        EntryCommands().EntryDialogs.ShowGrantAccess = [this](TInfo2Item& item, TPWDAccessRights& rights) {
            // The && returns false before the dereference when no database is open, so the dialog
            // never starts without one. The two slots after this one rely on the same order.
            return WorkingFile() && ::nv::ShowGrantAccess(*WorkingFile(), item, rights);
        };
    if (!EntryCommands().EntryDialogs.EditMultipleEntries)
        EntryCommands().EntryDialogs.EditMultipleEntries = [this](std::vector<TInfo2Item*>& items) {
            return WorkingFile() && ::nv::EditMultipleEntries(*WorkingFile(), items);
        };
    if (!EntryCommands().EntryDialogs.ChangeEntryType)
        EntryCommands().EntryDialogs.ChangeEntryType = [this](std::vector<TInfo2Item*>& items) {
            return WorkingFile() && ::nv::ChangeEntryType(*WorkingFile(), items);
        };

    // These hooks lead the other way, from the database dialogs back into the window, and are also
    // assigned without a test.
    TDatabaseDialogHooks& hooks = DatabaseDialogHooks();
    hooks.EditCustomField = [this](TPswField& field) { return ShowCustomFieldEditor(WorkingFile(), field); };
    hooks.SaveDatabase = [this](TCurFile& file, TPassFile& db) {
        // SaveDatabase is itself a slot that may be empty; the save then counts as failed instead
        // of calling an empty function, which would throw. The target is the record's local file
        // name.
        return Saver().SaveDatabase && Saver().SaveDatabase(file.LocalFileName, file, &db);
    };
    hooks.EditStringList = [this](TStringList& lines, const QString& caption, const QString& text) {
        return EditStringList && EditStringList(lines, caption, text);
    };
    hooks.SelectIcon = [this](int& imageIndex, bool& custom, bool& listsChanged) {
        return ShowIconSelector(WorkingFile(), imageIndex, custom, listsChanged);
    };
    hooks.IconListsChanged = [this] {
        // The frame loads its image lists again so that it shows the changed icons, then the
        // session is marked as modified.
        Frame().LoadImageLists();
        FSession.SetModified(true);
    };
    hooks.DatabaseChanged = [this] {
        // With no database or a read-only one the change leaves the modified mark alone.
        if (WorkingFile() && !CurrentFile().IsReadOnly) FSession.SetModified(true);
    };
    hooks.EasyPasswordGenerator = [](QString& password) {
        // The generator also hands back a pattern, which this hook drops: the caller receives only
        // the password.
        QString pattern;
        return ShowEasyPasswordGenerator(password, pattern);
    };
    // The prompt's DB Manager button: the database chosen there opens instead,
    // once the prompt and the open that asked for it have ended.
    SetDatabaseManagerPrompt([w = QPointer<TfrmPassMain>(this)] {
        // The QPointer becomes null when the window is destroyed, so a late call of this stored
        // callback ends here with false.
        if (!w || !w->Opener().ChooseDatabase) return false;
        // The record starts as a copy of the current one, so fields not set below keep the current
        // file's values until ChooseDatabase changes them.
        TCurFile record = w->CurrentFile();
        record.DisplayFileName = w->Opener().RecentRemote();
        record.RemoteFileName = w->Opener().RecentRemote();
        record.Location = static_cast<TFileLocation>(FileLocation);
        if (!w->Opener().ChooseDatabase(record)) return false;
        // The timer runs from the event loop, after this callback has returned. The record is
        // captured by value because the local one is gone by then, and w as context drops the call
        // if the window is destroyed first.
        QTimer::singleShot(0, w, [w, record] {
            if (w->ProgramLocked()) {
                // Unlocking goes to the chosen database instead of the locked one.
                ClearKey(w->DatabaseSession().KeptRecord().Key);
                // The key of the old record is cleared before this assignment, as afterwards it
                // could no longer be reached. Unlocking comes last because it has to find the new
                // record in place.
                w->DatabaseSession().KeptRecord() = record;
                w->Lock().acUnlockExecute();
            } else if (w->Opener().CanContinueOnSave()) {
                // Reached only if the open database lets itself be left; otherwise it stays open
                // and the choice is dropped.
                w->Opener().OpenFileObject(record);
            }
        });
        // True means that a database was chosen and its opening is scheduled, not that it has
        // opened.
        return true;
    });
    // The command does nothing for a database whose location is not flPWDServer, even if its
    // action is triggered.
    ConnectCommand(acSharedEntries, [this] {
        if (WorkingFile() && CurrentFile().Location == flPWDServer) ShowSharedEntries(*WorkingFile());
    });
}

}  // namespace nv
