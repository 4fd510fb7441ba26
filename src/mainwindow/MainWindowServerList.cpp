// The enterprise server's databases in the main window: the list below the
// folder tree (TServerFileList) with the help commands (TWindowCaption), the
// window's state, and the folder tree's side of entries another user added.
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/OfflineJournal.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "locations/DatabaseManager.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/ServerFileList.h"
#include "server/ServerSession.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

const TFormTexts kServerListTexts("TfrmPassMain", {
    {"IDS_49", "Do not show this warning again."},
});

}  // namespace

// Works from the extension alone, in any letter case: "Team.BCKD" becomes ".bckd" and gives
// ftPSWD. Any other extension, or none, counts as ftPSWE.
TFileType ServerFileType(const std::string& address) {
    const std::string ext = LowerCase(ExtractFileExt(address));
    if (ext == ".pswd" || ext == ".bckd") return ftPSWD;
    if (ext == ".pswx" || ext == ".bckx") return ftPSWX;
    return ftPSWE;
}

// Only fills the caller's dialog; showing it and reading the check box are left to the caller.
// Reset has to come first, since it would otherwise undo the fields set here, and the hyperlink
// flag is added to whatever flags it leaves.
void PrepareOfflineOpenQuestion(TTaskDialog& dialog, const QString& title, const QString& text) {
    dialog.Reset();
    dialog.Caption = ApplicationTitle();
    dialog.Title = title;
    dialog.Text = text;
    dialog.Flags |= TTaskDialog::tfEnableHyperlinks;
    dialog.MainIcon = TTaskDialog::tdiInformation;
    dialog.CommonButtons = TTaskDialog::tcbOk | TTaskDialog::tcbCancel;
    dialog.DefaultButton = mrOk;
    dialog.VerificationText = kServerListTexts("IDS_49");
}

// ---- the list and its commands ----------------------------------------------

void TfrmPassMain::CreateServerListCommands() {
    // The order matters: the caption object takes a reference to the list, so the list must exist
    // first. FHosts, FServerOpener and FListLayout are dereferenced here and must have been
    // created earlier.
    FServerFileList = std::make_unique<TServerFileList>(*FHosts->ServerFileList, FSession, this, lvServerFile);
    FCaption = std::make_unique<TWindowCaption>(*FHosts->Caption, FSession, *FServerFileList, *FServerOpener, *FListLayout,
                                                *this, this);
    FServerFileList->CreateServerListCommands();
    FCaption->CreateHelpCommands();
}

// Both objects are used without a check, so this may run only after CreateServerListCommands.
void TfrmPassMain::RetranslateServerListCommands() {
    FCaption->RetranslateHelpCommands();
    FServerFileList->RetranslateServerListCommands();
}

// ---- the window's state -------------------------------------------------------

void TfrmPassMain::ServerStateChanged() {
    PostRefreshState();
}


// The title is the program's name alone, whichever database is open. The call also turns the
// update command off in portable mode, without ever turning it on again, and refreshes the start
// screen if there is one.
void TfrmPassMain::UpdateTitle() {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    if (PortableMode) acUpdateManager->setEnabled(false);
    if (frmStartScreen) ShowStartFile();
}

}  // namespace nv
