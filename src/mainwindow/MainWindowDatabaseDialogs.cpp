// The main window's commands on the whole database that open the database
// dialogs, and the hooks those dialogs need of the main window.
#include <QAction>

#include "base/Exceptions.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "entries/EntryEditorServices.h"
#include "gui/MainWindowServices.h"
#include "locations/AskPassword.h"
#include "locations/ChangePass.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/FileProps.h"
#include "mainwindow/MainWindow.h"
#include "server/Shares.h"

namespace nv {

void TfrmPassMain::CreateDatabaseDialogCommands() {
    if (!ShowDatabaseProperties) ShowDatabaseProperties = ::nv::ShowDatabaseProperties;
    TDatabaseDialogHooks& hooks = DatabaseDialogHooks();
    hooks.SaveDatabase = [this](TCurFile& file, TPassFile& db) {
        return SaveDatabase && SaveDatabase(file.LocalFileName, file, &db);
    };
    hooks.EditStringList = [this](TStringList& lines, const QString& caption, const QString& text) {
        return EditStringList && EditStringList(lines, caption, text);
    };
    EntryEditorDialogs().ConfirmMasterPassword = [this] { return ConfirmMasterPassword(CurrentFile); };
    ConnectCommand(acChangeListAccessKey, [this] { acChangeListAccessKeyExecute(); });
    ConnectCommand(acSharedEntries, [this] {
        if (WorkingFile && CurrentFile.Location == flPWDServer) ShowSharedEntries(*WorkingFile);
    });
}

void TfrmPassMain::acChangeListAccessKeyExecute() {
    // The wizard proves a password or key file; an account-protected database has neither.
    if (!WorkingFile || CurrentFile.IsReadOnly || CurrentFile.AuthType > atExtKeyOnly) return;
    if (CurrentFile.AuthType != atExtKeyOnly && PolicyContainer) {
        try {
            PolicyContainer->CheckFeature(pfMasterPasswordMinAge, {&WorkingFile->MPHistoryItems});
        } catch (const EAbort&) {
            return;
        }
    }
    const TCurFile before = CurrentFile;
    std::string newDatabase;
    if (!ShowChangeAuthentication(*WorkingFile, CurrentFile, newDatabase)) return;
    WorkingFile->Modified = true;
    CommitAuthenticationChange(*WorkingFile, CurrentFile, before, newDatabase, [this] {
        return SaveDatabase && SaveDatabase(CurrentFile.LocalFileName, CurrentFile, WorkingFile);
    });
}

}  // namespace nv
