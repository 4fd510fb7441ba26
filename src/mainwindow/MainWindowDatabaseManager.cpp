// The Database Manager's place in the program: Open chooses through it, its
// hooks reach this window and the enterprise-server session.
#include <QFileDialog>

#include "app/AzureSignIn.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"
#include "entries/ImagesEditor.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/CreateInstall.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "locations/InternetLocations.h"
#include "locations/InternetProfileDialogs.h"
#include "locations/InternetTransfers.h"
#include "locations/NewFile.h"
#include "locations/UpdateIconsThread.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowSync.h"
#include "base/Log.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "server/ServerDialogs.h"
#include "server/ServerSession.h"
#include "server/core/ServerData.h"
#include "server/core/ServerProtocol.h"
#include "server/core/ServerRequests.h"

namespace nv {

namespace {

// The metadata of the database the server page received last, for the open
// that takes its stream over.
struct {
    // Written only after a successful download, so a name here vouches for the metadata beside it;
    // TakeManagerServerDownload compares against it.
    std::string Name;
    TServerMetadata Metadata;
} g_ManagerDownload;

// The server page over the program's session.
class TSessionManagerServer : public IManagerServer {
public:
    // The session pointer may be null, so the methods that use it test it first and fall back to
    // false, an empty host or no action.
    bool SignedIn() override { return ServerSession() && ServerSession()->Client().LoggedOn(); }
    std::string Host() override { return ServerSession() ? ServerSession()->Client().Host() : std::string(); }
    // Signing in goes through ProgramServerSession() and not through the pointer the other methods
    // test, so it also works while that pointer is null.
    bool SignIn(bool silentMode) override { return ProgramServerSession().LoginToPWDServer(silentMode); }
    void SignOut() override {
        // The Azure AD sign-in ends with it: its tokens are forgotten, its sign-out page opens.
        if (IAzureSignIn* azure = InstalledAzureSignIn()) azure->SignOut();
        // Runs after the Azure part, which doesn't depend on a server session being there.
        if (ServerSession()) ServerSession()->Client().DisconnectFromServer();
    }
    void ChangePassword() override {
        // A refusal or a cancel was shown or wanted; the answer comes later.
        if (SignedIn() && !ServerSession()->Client().ChangePasswordVoluntary())
            nvDebug(lcGui) << "server password change not sent";
    }
    // The certificate the client verified last.
    void ShowCertificate() override {
        // If no verified certificate is on record, LastVerified returns false and nothing is
        // shown.
        TCertificateInfo info;
        if (ServerSession() && ServerSession()->Certificates().LastVerified(info)) nv::ShowCertificate(info);
    }
    bool UsesTLS() override { return ServerSession() && ServerSession()->Client().UsesTLS(); }
    // The server data asked for again (91396) without waiting: its answer rebuilds the list.
    bool RefreshServerFiles() override {
        TServerSession* session = ServerSession();
        if (!session || !session->Client().LoggedOn()) return false;
        // A running request or database transfer makes the refresh give up at once with false, so
        // that its packet doesn't mix with theirs. True from this method means only that the
        // request was sent.
        if (session->Requests().Busy() || session->Databases().Busy()) return false;
        TCSDataPacket request;
        request.dwRequestType = rtServerFiles;
        try {
            return session->Client().SendDataPacket(request);
        } catch (const std::exception&) {
            // A failed send is logged and turned into false, so the exception doesn't travel up
            // into the dialog that asked for the refresh.
            LogCurrentException(lcGui, "server data not asked for");
            return false;
        }
    }
    bool OfflineMode() override { return ServerSession() && ServerSession()->OfflineMode; }
    void SetOfflineMode(bool offline) override {
        // Without a session the value is dropped, and OfflineMode() goes on answering false.
        if (ServerSession()) ServerSession()->OfflineMode = offline;
    }
    // Request 90115; a refusal in the words of the active language.
    bool Download(const std::string& name, TMemoryStream& stream, std::string& error) override {
        TServerSession* session = ServerSession();
        if (!session || !SignedIn()) {
            error = TranslatedServerText(kTextNotConnected).toStdString();
            return false;
        }
        // Another request or sign-in waits: no stale answer stands for this one.
        if (session->Client().Busy()) {
            error = TranslatedServerText(kTextServerBusy).toStdString();
            return false;
        }
        // Emptied before the transfer: if it fails halfway, the name of an earlier download can't
        // stand beside metadata of this one.
        g_ManagerDownload = {};
        if (session->Databases().Download(name, stream, &g_ManagerDownload.Metadata)) {
            g_ManagerDownload.Name = name;
            return true;
        }
        // The server's last response explains the failure. If there is none, the text for a
        // missing connection takes its place, so error is filled on each path that returns false.
        const std::string text = session->Requests().LastServerResponse();
        error = TranslatedServerText(text.empty() ? std::string(kTextNotConnected) : text).toStdString();
        return false;
    }
};

// Both objects are registered by address in InstallDatabaseManager, so they have to live at
// namespace scope and not as locals there.
TSessionManagerServer g_Server;
TTransferInternetLocations g_Internet;

}  // namespace

// Connects the Database Manager, the installer and the internet tools with this window. The slots
// are overwritten without a test, and acInternetServers must already exist because it is used
// directly near the end.
void TfrmPassMain::InstallDatabaseManager() {
    SetManagerServer(&g_Server);
    SetInternetLocations(&g_Internet);
    TDatabaseManagerHooks& hooks = DatabaseManagerHooks();
    hooks.CurrentFile = [this] { return CurrentFile(); };
    hooks.DeleteFromMRU = [this](const std::string& path) { RecentList().DeleteFromMRUList(path); };
    hooks.CreateDatabase = [this](TCurFile& file, const std::vector<std::string>& names) {
        std::unique_ptr<TPassFile> db;
        // The dialog has to return true and also deliver a database; either one alone counts as a
        // cancel.
        if (!Opener().NewDatabaseDialog || !Opener().NewDatabaseDialog(file, names, db) || !db) return false;
        if (file.DisplayFileName.empty()) file.DisplayFileName = file.LocalFileName;
        // The save only borrows the database through get(). Ownership moves to the opener
        // afterwards, so a failed save destroys the new database on return and keeps nothing for
        // the next open.
        if (!Saver().SaveDatabase || !Saver().SaveDatabase(file.LocalFileName, file, db.get())) return false;
        // The open that follows takes it over: the password was given in the dialog.
        Opener().KeepNewDatabase(file, std::move(db));
        return true;
    };
    // The internet page's New places the database on the server chosen there.
    SetChosenServerSource([]() -> const TServerItem* {
        if (!SettingsContainer) return nullptr;
        // The rows of the combo box are taken to be in the order of the Servers list. No selection
        // gives -1 and returns null; with 3 servers the indexes 0 to 2 pass. The returned pointer
        // refers to the item in the settings, so it shouldn't be kept across changes to that list.
        const int index = DatabaseManagerForm().cbServers->currentIndex();
        if (index < 0 || index >= SettingsContainer->Servers.Count()) return nullptr;
        return &SettingsContainer->Servers.GetItems(index);
    });
    hooks.BrowseFile = [](const std::string& fileName, int filterIndex) {
        QFileDialog dialog(DialogParent());
        dialog.setObjectName(QStringLiteral("OpenDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The order matters, because filterIndex chooses by position, counted from 1.
        const QStringList filters = {QStringLiteral("*.pswe *.pswd"), QStringLiteral("*"), QStringLiteral("*"),
                                     QStringLiteral("*.pswx *.psw8 *.psw7 *.psw6 *.psw"),
                                     QStringLiteral("*.bckd *.bck *.bckx")};
        dialog.setNameFilters(filters);
        // Turns the index from 1 into one from 0 and keeps it within the list: 4 selects
        // filters[3], the *.pswx group, 0 becomes -1 and then 0, and 9 becomes 8 and then 4. The
        // upper bound 4 has to follow the number of filters.
        dialog.selectNameFilter(filters[std::clamp(filterIndex - 1, 0, 4)]);
        if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
        // An empty string tells the caller that nothing was chosen.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
        return dialog.selectedFiles().first().toStdString();
    };

    DatabaseDialogHooks().RefreshSiteIcons = [this](TPassFile& db) {
        // The first callback fetches the icon for an address, the second puts the file into the
        // entry and reports success for an index of 0 or more. The second holds db by reference,
        // so db must outlive the whole refresh.
        RefreshSiteIcons(
            DialogParent(), db, [](const std::string& url) { return FetchSiteIcon(url); },
            [&db](TInfo2Item& item, const std::string& file) { return ApplyEntryFavicon(&db, item, file, true) >= 0; });
        Frame().LoadImageLists();
        FSession.SetModified(true);
    };

    TInstallHooks& install = InstallHooks();
    install.OpenDatabase = [this] { return CurrentFile().DisplayFileName; };
    install.SaveOpenDatabase = [this](const std::string& path) {
        // The question comes up only when the open database has unsaved changes and path is
        // exactly its local file. On No the file stays as last saved.
        if (!WorkingFile() || !Modified() || path != CurrentFile().LocalFileName) return;
        if (MessageDlg(Tr("TfrmPassMain", "txtSaveCurrentList"), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            Saver().acSaveListExecute();
    };
    ConnectCommand(acInstallUSB, [] { ShowInstallOnRemovableDrive(); });

    Tools().ToolDialogs.ManageInternetServers = [] {
        // The dialog wants a place for a chosen server; here it serves only for managing the list,
        // so the choice is ignored.
        TServerItem* server = nullptr;
        ManageInternetServers(server);
    };
    Tools().ToolDialogs.DownloadInternetFile = [](TCurFile& file, std::string& error) {
        // The record is resolved first because the lines below use its local and remote names. A
        // failure here returns false without setting error.
        if (!ResolveInternetRecord(file)) return false;
        // The target folder is created before the download writes into it.
        ForceDirectories(ExtractFileDir(file.LocalFileName));
        // A local copy: whatever the download does with the flag, file.IsReadOnly keeps its value.
        bool readOnly = file.IsReadOnly;
        return DownloadInternetFile(file.RemoteFileName, file.LocalFileName, error, false, readOnly);
    };
    acInternetServers->setEnabled(true);
    InstallSynchronization(*this);
}

// Hands over a finished download once. After success the kept metadata is emptied, so the same
// download can't be taken a second time.
bool TakeManagerServerDownload(const std::string& name, TMemoryStream& stream, TServerMetadata& metadata) {
    if (!SameText(name, g_ManagerDownload.Name)) return false;
    // The metadata is copied and cleared only after the manager has given up its stream; if it
    // refuses, the caller's metadata and the kept one stay as they were.
    if (!DatabaseManagerForm().TakeServerStream(name, stream)) return false;
    metadata = g_ManagerDownload.Metadata;
    g_ManagerDownload = {};
    return true;
}

}  // namespace nv
