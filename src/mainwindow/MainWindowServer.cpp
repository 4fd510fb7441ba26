// The main window's server requests through the program's server session,
// and the views' side of the notices about the open server database.
#include <QTimer>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderTreeModel.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/MainWindow.h"
#include "server/ServerSession.h"
#include "server/Sharing.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

// The notices reach the window through these; set by InstallServerRequests.
class TMainServerView : public IServerDatabaseView {
public:
    // InstallServerRequests fills these members, and the overrides below call them without a
    // check. An empty std::function throws std::bad_function_call, so a new notice needs its
    // callback assigned there as well.
    std::function<void(const std::string&)> Changed, Added;
    std::function<void()> Removing, Removed, Icons, Close;
    std::function<void(const std::string&)> Deleted, Policy;
    std::function<void(int)> Port;
    std::function<void()> ServerData, AllowedFiles;
    std::function<void(const std::string&)> AllowedRefused;

    // The nv:: prefix is needed: inside the class the bare name finds this method first, and the
    // call would recurse without end.
    int ModalDialogCount() const override { return nv::ModalDialogCount(); }
    void EntryChanged(const std::string& fp) override { Changed(fp); }
    void EntriesAdded(const std::string& fp) override { Added(fp); }
    // The list of entries is dropped here, because the window answers by emptying both models
    // instead of removing single rows.
    void RemovingEntries(const std::vector<std::string>&) override { Removing(); }
    void EntriesRemoved() override { Removed(); }
    void IconsChanged() override { Icons(); }
    void DatabaseDeleted(const std::string& name) override { Deleted(name); }
    void ForceClose() override { Close(); }
    void PolicyReceived(const std::string& data) override { Policy(data); }
    void AddonPort(int port) override { Port(port); }
    void ServerDataChanged() override { ServerData(); }
    void AllowedFilesChanged() override { AllowedFiles(); }
    void AllowedFilesRefused(const std::string& text) override { AllowedRefused(text); }
};

// The requests are given the address of this object, so it sits at namespace scope and not inside
// the installing function. Installing again replaces its callbacks.
TMainServerView g_View;

// The sharing dialogs' server: its users from the server data, the permission requests.
class TSessionSharing : public ISharingServer {
public:
    // Holds a reference only, so the requests must outlive this object.
    explicit TSessionSharing(TServerRequests& requests) : FRequests(requests) {}
    std::vector<TSharingUser> ServerUsers() const override {
        // The list is built anew from the server data on each call, so a dialog that asks again
        // sees users that have arrived meanwhile. Without users it is empty.
        std::vector<TSharingUser> users;
        for (const TNVServerUser& u : FRequests.ServerData().ServerUsers)
            users.push_back({u.ID, u.Name, u.FullName, u.Email, static_cast<uint32_t>(u.Roles), u.IsSuperAdmin()});
        return users;
    }
    bool AddPermission(const TPWDAccessRights& permission) override { return FRequests.AddPermission(permission); }
    bool DeletePermission(const TPWDAccessRights& permission) override {
        return FRequests.DeletePermission(permission);
    }
    QString LastServerResponse() const override { return TranslatedServerText(FRequests.LastServerResponse()); }

private:
    TServerRequests& FRequests;
};

const TFormTexts kTexts("TfrmPassMainServer",
                        {
                            {"IDS_40",
                             "The Norvane Enterprise Server administrator has deleted the database %s from server. "
                             "Please close the database and reconnect to server in order to open another database."},
                        });

}  // namespace

// Connects three directions: the session asks the window about its state through hooks, the
// window's commands reach the server through ServerRequests, and server notices reach the views
// through g_View. The lambdas keep the window, the session and its requests by pointer or
// reference, so these must exist whenever one of them runs.
void TfrmPassMain::InstallServerRequests() {
    TServerSession& session = ProgramServerSession();
    TServerRequests& r = session.Requests();
    r.SetView(&g_View);
    // SetSharingServer gets a bare pointer, so a static owner keeps the object after this function
    // returns. A second call replaces the object and then registers the new address.
    static std::unique_ptr<TSessionSharing> sharing;
    sharing = std::make_unique<TSessionSharing>(r);
    SetSharingServer(sharing.get());

    // The requests concern the open database while it lives on the server;
    // whoever opens one may name it first, else its local file name is taken.
    const auto sync = [this, &r] {
        // With no open file, or one that is not on the server, the requests must not go on
        // pointing at an earlier database, so a remaining one is cleared.
        if (!WorkingFile() || CurrentFile().Location != flPWDServer) {
            if (r.Database().File) r.ClearDatabase();
            return;
        }
        TServerDatabase db = r.Database();
        // The file pointer decides whether the record is still right. If it matches, as after
        // OpenServerDatabase has set it, the name given there is kept and only the offline flag is
        // refreshed. If it differs, the record is rebuilt, with the name derived from the current
        // file.
        if (db.File != WorkingFile()) db = {WorkingFile(), ServerDatabaseName(CurrentFile()), false, FSession.OfflineJournal()};
        db.Offline = CurrentFile().Offline;
        r.SetDatabase(db);
    };

    // Packets get the same alignment that the wrappers below do before their requests.
    r.BeforePacket = sync;
    // The reconnect timer works only for an open server database.
    session.ServerDatabaseOpen = [this] { return WorkingFile() && CurrentFile().Location == flPWDServer; };
    session.ShuttingDown = [this] { return Terminating(); };
    session.ManagerVisible = [] { return DatabaseManagerFormVisible(); };
    // The refresh of the local copies leaves the open database's own alone.
    session.Databases().CurrentFile = [this]() -> const TCurFile& { return CurrentFile(); };

    auto& q = ServerRequests;
    q.EnsureConnected = [this, &session, sync] {
        sync();
        // True means that the command may go on, not that a connection exists: a local file or an
        // offline copy passes here without any attempt to connect.
        if (CurrentFile().Location != flPWDServer || CurrentFile().Offline || session.Client().LoggedOn()) return true;
        // One attempt behind the guard that keeps it out of another request's wait.
        if (session.Databases().ReconnectToServer()) return true;
        // The prompt says why; the command ends without a message of its own.
        session.ShowReconnectPrompt(Tr("TfrmPassMain", "IDS_1a"));
        return false;
    };
    // In this and the similar wrappers the comma operator runs sync first, drops its void result
    // and returns that of the request. Each lambda holds its own copy of sync, since the local one
    // ends with this function, while r refers to the session's object and not to a local.
    q.RenameFolder = [&r, sync](TInfo2Item& folder, const std::string& name) { return sync(), r.RenameFolder(folder, name); };
    q.AddCategory = [&r, sync](const std::string& c) { return sync(), r.AddCategory(c); };
    q.DeleteCategory = [&r, sync](const std::string& c) { return sync(), r.DeleteCategory(c); };
    q.CreateItem = [&r, sync](TInfo2Item* folder, TInfo2Item& item) { return sync(), r.CreateItem(folder, item); };
    q.CreateFolder = [&r, sync](TInfo2Item* parent, TInfo2Item& folder) { return sync(), r.CreateFolder(parent, folder); };
    // Callers use one function for both kinds; folders and entries go to different requests.
    q.UpdateItem = [&r, sync](TInfo2Item& item) {
        sync();
        return item.IsGroup() ? r.UpdateFolder(item) : r.UpdateItem(item);
    };
    q.LockItem = [&r, sync](TInfo2Item& item) { return sync(), r.LockItem(item); };
    q.UnlockItem = [&r, sync](TInfo2Item& item) { return sync(), r.UnlockItem(item); };
    q.DeleteItems = [&r, sync](const std::vector<std::string>& fps, const std::string& reason) {
        return sync(), r.DeleteItems(fps, reason);
    };
    q.MoveItem = [this, &r, sync](TInfo2Item& item, TInfo2Items& target) {
        // The server has no Recycle Bin: its entries are deleted with a reason instead.
        if (WorkingFile() && &target == &WorkingFile()->TrashCan) return false;
        return sync(), r.MoveItem(item, target.GetOwner());
    };
    q.AccessItem = [&r, sync](TInfo2Item& item) { return sync(), r.AccessItem(item); };
    q.AddPermission = [&r, sync](TInfo2Item& item, const TPWDAccessRights& rights) {
        return sync(), r.AddPermission(item, rights);
    };
    q.RevokePermission = [&r, sync](const std::vector<TInfo2Item*>& items) {
        sync();
        std::vector<std::string> fps;
        // The request takes fingerprints, not pointers, and sends them as one list. The pointers
        // are used unchecked, so none may be null.
        for (const TInfo2Item* item : items) fps.push_back(item->FingerPrint());
        return r.RevokePermission(fps);
    };
    q.RequestApproval = [&r, sync](TInfo2Item& item, const std::string& reason) {
        return sync(), r.RequestApproval(item, reason);
    };
    q.BreakSeal = [&r, sync](TInfo2Item& item) { return sync(), r.BreakSeal(item); };
    q.CreateDocument = [&r, sync](const TInfo2Item& item, TStream& data) {
        return sync(), r.CreateDocument(item, data);
    };
    q.LoadDocument = [&r, sync](const TInfo2Item& item, TStream& data) { return sync(), r.LoadDocument(item, data); };
    q.AddImage = [&r, sync](const TIconItem& icon) { return sync(), r.AddImage(icon); };
    q.DeleteImage = [this, &r, sync](int index) {
        sync();
        // The index must lie within the open file's icon list: with 3 icons, 0 to 2 pass, while -1
        // and 3 return false without a request.
        if (!WorkingFile() || index < 0 || index >= WorkingFile()->IconItems.Count()) return false;
        return r.DeleteImage(WorkingFile()->IconItems[index]);
    };
    // No sync here: this only reads the answer to the request before it.
    q.LastServerResponse = [&r] { return TranslatedServerText(r.LastServerResponse()); };

    // The views let go of every entry before any is freed, and are rebuilt after.
    auto shownFolder = std::make_shared<std::string>();
    g_View.Changed = [this](const std::string& fp) {
        // The notice carries only a fingerprint, so the item is looked up in the open file. If
        // there is no file or no match, the notice is ignored. A changed folder rebuilds the whole
        // tree, a changed entry only its own node.
        TInfo2Item* item = WorkingFile() ? WorkingFile()->Passwords.FindByFinger(fp, true) : nullptr;
        if (!item) return;
        if (item->IsGroup())
            Views().BuildTree();
        else
            Views().UpdateNodeEntry(item);
        PostCall([this] { WMEntryChanged(); });
    };
    g_View.Added = [this](const std::string& folder) { WMServerItemsAdded(folder); };
    g_View.ServerData = [this] { ServerFilesArrived(); };
    g_View.AllowedFiles = [this] { AllowedFilesArrived(); };
    g_View.AllowedRefused = [this](const std::string& text) { AllowedFilesRefused(text); };
    // Removing and Removed share shownFolder through a shared pointer. It holds the folder's key
    // as text, which stays valid while the items themselves are freed between the two notices.
    g_View.Removing = [this, shownFolder] {
        *shownFolder = CurrentNode;
        Views().EntryModel()->Clear();
        Views().FolderModel()->Clear();
    };
    // Expects Removing to have run first, as that stores the key used here. The tree is rebuilt
    // before the folder is selected, because the cleared model has no nodes to find.
    g_View.Removed = [this, shownFolder] {
        Views().BuildTree();
        Views().ShowFolderByKey(*shownFolder);
        Views().RefreshFavorites();
        Views().vtEntriesChange();
        UpdateStatusCounts();
    };
    g_View.Icons = [this] { Frame().LoadImageLists(); };
    g_View.Port = [this](int port) { ApplyAddonPort(port); };
    g_View.Policy = [this](const std::string& data) {
        if (!PolicyContainer) return;
        try {
            // The data is read into a separate container and assigned only when the whole read
            // succeeded, so an error halfway cannot leave a mixture of old and new rules in force.
            TPolicyContainer fresh;
            TMemoryStream stream(data);
            fresh.LoadFromStream(stream);
            PolicyContainer->Assign(fresh);
        } catch (const std::exception&) {
            LogCurrentException(lcServer, "policy from the server not read, the current one stays");
            return;  // an unreadable policy leaves the current one
        }
        // Reached only after a successful assignment, so an unreadable policy does not replace the
        // locally saved one either.
        SaveLocalPolicy();
    };
    // Closing runs after the notice's handling: a request may still be on the stack.
    g_View.Deleted = [this](const std::string& name) {
        // The name is captured by value because the box opens after the notice has returned. With
        // the window as context object, Qt drops the call if the window is destroyed first.
        QTimer::singleShot(0, this, [name] {
            MessageDlg(FormatText(kTexts("IDS_40"), {QString::fromStdString(name)}), QMessageBox::Warning);
        });
    };
    g_View.Close = [this, &session] {
        QTimer::singleShot(0, this, [this, &session] {
            Lock().TryToCloseModalDialogs();
            // The state is read when the timer fires, not when the notice came, so a database
            // closed in between leads to the disconnect branch.
            if (CurrentFile().Location == flPWDServer && WorkingFile())
                ClosePasswordFile();
            else
                session.Client().DisconnectFromServer();
        });
    };
}

}  // namespace nv
