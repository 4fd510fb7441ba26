// The enterprise server's databases in the main window: the list below the
// folder tree and opening from it, the help links, the window's state (status
// panel and caption) and the folder tree's side of entries another user added.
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
#include "mainwindow/FolderTreeModel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServerFileList.h"
#include "server/ServerSession.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

const TFormTexts kServerListTexts("TfrmPassMain", {
    {"acSupport", "Online support"},
    {"acNVOnline", "Home page"},
    {"txtReadOnly", "[Read Only]"},
    {"ID_CustomMode", "Custom Mode"},
    {"ID_ExpertMode", "Expert Mode"},
    {"IDS_49", "Do not show this warning again."},
});

// The maker's pages behind the help commands.
constexpr const char* kSupportPage = "https://www.orlimet.com/norvane/support";
constexpr const char* kHomePage = "https://www.orlimet.com/norvane";

}  // namespace

TFileType ServerFileType(const std::string& address) {
    const std::string ext = LowerCase(ExtractFileExt(address));
    if (ext == ".pswd" || ext == ".bckd") return ftPSWD;
    if (ext == ".pswx" || ext == ".bckx") return ftPSWX;
    return ftPSWE;
}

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
    IServerFileListHost& host = *this;
    FServerFileList = std::make_unique<TServerFileList>(host, FSession, this, lvServerFile);
    FServerFileList->CreateServerListCommands();
    NewAction(acSupport, "acSupport", [this] { acGoOnlineExecute(acSupport); });
    NewAction(acNVOnline, "acNVOnline", [this] { acGoOnlineExecute(acNVOnline); });
    acSupport->setStatusTip(QLatin1String(kSupportPage));
    acNVOnline->setStatusTip(QLatin1String(kHomePage));
}

void TfrmPassMain::RetranslateServerListCommands() {
    ApplyFormTexts(this, kServerListTexts);
    FServerFileList->RetranslateServerListCommands();
}

void TfrmPassMain::acGoOnlineExecute(QAction* action) {
    if (!action || action->statusTip().isEmpty()) return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(action->statusTip(), error))
        nvWarning(lcGui) << "web page not opened: " << error.toStdString();
}

// ---- the window's state -------------------------------------------------------

void TfrmPassMain::ServerStateChanged() {
    PostRefreshState();
}


void TfrmPassMain::UpdateTitle() {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    if (PortableMode) acUpdateManager->setEnabled(false);
    if (frmStartScreen) ShowStartFile();
}

QString TfrmPassMain::WindowCaption() const {
    QString caption = QString::fromLatin1(kAppTitle);
    // Seen on the task bar while locked (without a tray icon the only sign of the lock).
    if (ProgramLocked()) caption += Tr("TfrmPassMain", "txtLocked");
    if (WorkingFile() && !CurrentFile().DisplayFileName.empty()) {
        const QString where = QString::fromStdString(GetLocationDisplayName(CurrentFile().DisplayFileName, true));
        caption += CurrentFile().IsReadOnly ? QStringLiteral(" - ") + kServerListTexts("txtReadOnly") + u' ' + where
                                          : QStringLiteral(" - ") + where;
    }
    const QString mode = Mode == 1   ? Tr("TfrmPassMain", "ID_BeginnerMode")
                         : Mode == 2 ? kServerListTexts("ID_CustomMode")
                                     : kServerListTexts("ID_ExpertMode");
    caption += QStringLiteral(" - ") + mode;
    if (WorkingFile() && Modified()) caption.prepend(QStringLiteral("* "));
    return caption;
}

void TfrmPassMain::ShowWindowState() {
    TServerSession* session = ServerSession();
    // The list is of no use once the client is signed out.
    if (session && !session->Client().LoggedOn()) FServerFileList->ClearServerFiles();
    if (!WorkingFile()) {
        SPanel2->clear();
    } else if (CurrentFile().Location == flPWDServer) {
        TServerListGuard guard;
        SPanel2->setText(TDatabaseOpener::LocationToString(flPWDServer) + ServerOpener().ServerStatusText());
    } else {
        SPanel2->setText(TDatabaseOpener::LocationToString(CurrentFile().Location));
    }
    StatusBarResize();  // a longer text keeps its room
    setWindowTitle(WindowCaption());
}

}  // namespace nv
