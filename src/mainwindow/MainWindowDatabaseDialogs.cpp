// The database dialogs the main window's commands open: properties, change
// of authentication, global fields, shared entries, the reasons and the
// master-password confirmation; and the hooks those dialogs need of the
// main window.
#include <QAction>
#include <QString>

#include "database/model/PassFile.h"
#include "entries/ChangeType.h"
#include "entries/CompareDetails.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "entries/InternalViewer.h"
#include "entries/MultipleObjects.h"
#include "gui/MainWindowServices.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/ConfirmReason.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/FileProps.h"
#include "locations/GlobalFields.h"
#include "mainwindow/MainWindow.h"
#include "server/GrantAccess.h"
#include "server/Shares.h"

namespace nv {

namespace {

// The reason prompt's answer as the tool commands take it: true on Yes.
bool AskReason(int (*ask)(const QString&, QString&), const std::string& fileName, std::string& reason) {
    QString text;
    if (ask(QString::fromStdString(fileName), text) != mrReasonYes) return false;
    reason = text.toStdString();
    return true;
}

}  // namespace

void TfrmPassMain::InstallDatabaseDialogs() {
    if (!ShowDatabaseProperties) ShowDatabaseProperties = ::nv::ShowDatabaseProperties;
    TToolDialogs& d = ToolDialogs;
    if (!d.ChangeAuthentication)
        d.ChangeAuthentication = [](TPassFile& db, TCurFile& file, std::string& written) {
            return ShowChangeAuthentication(db, file, written);
        };
    if (!d.EditGlobalFields) d.EditGlobalFields = [](TPassFile& db) { return ::nv::EditGlobalFields(db); };
    if (!d.ConfirmMasterPassword) d.ConfirmMasterPassword = [](int) { return ::nv::ConfirmMasterPassword(CurrentFile); };
    if (!d.AskReasonForPrint)
        d.AskReasonForPrint = [](const std::string& fileName, std::string& reason) {
            return AskReason(&::nv::AskReasonForPrint, fileName, reason);
        };
    if (!d.AskReasonForExport)
        d.AskReasonForExport = [](const std::string& fileName, std::string& reason) {
            return AskReason(&::nv::AskReasonForExport, fileName, reason);
        };
    TEntryEditorDialogs& editor = EntryEditorDialogs();
    editor.ConfirmMasterPassword = [] { return ::nv::ConfirmMasterPassword(CurrentFile); };
    // The editor's dialogs that other forms provide.
    editor.CompareDetails = [](const TInfo2Item& version, const TInfo2Item& copy) { ShowCompareDetails(version, copy); };
    editor.SelectIcon = [](int& imageIndex, bool& custom, bool& listsChanged) {
        return ShowIconSelector(imageIndex, custom, listsChanged);
    };
    editor.LoadEntryFavicon = [](TInfo2Item& item) { return ::nv::LoadEntryFavicon(item, false); };
    editor.ShowAttachment = [](const TAttachment& attachment) { ::nv::ShowAttachment(attachment); };
    if (!EntryDialogs.ShowGrantAccess) EntryDialogs.ShowGrantAccess = ::nv::ShowGrantAccess;
    if (!EntryDialogs.EditMultipleEntries)
        EntryDialogs.EditMultipleEntries = [](std::vector<TInfo2Item*>& items) { return ::nv::EditMultipleEntries(items); };
    if (!EntryDialogs.ChangeEntryType)
        EntryDialogs.ChangeEntryType = [](std::vector<TInfo2Item*>& items) { return ::nv::ChangeEntryType(items); };

    TDatabaseDialogHooks& hooks = DatabaseDialogHooks();
    hooks.SaveDatabase = [this](TCurFile& file, TPassFile& db) {
        return SaveDatabase && SaveDatabase(file.LocalFileName, file, &db);
    };
    hooks.EditStringList = [this](TStringList& lines, const QString& caption, const QString& text) {
        return EditStringList && EditStringList(lines, caption, text);
    };
    ConnectCommand(acSharedEntries, [this] {
        if (WorkingFile && CurrentFile.Location == flPWDServer) ShowSharedEntries(*WorkingFile);
    });
}

}  // namespace nv
