// The window's link to the program's server session: its requests, the
// notices about the open server database, the entries another user added.
#include "mainwindow/ServerLink.h"

#include <QTimer>
#include <QTreeView>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "entries/MaintenanceList.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderServerRequests.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/WindowFrame.h"
#include "server/ServerSession.h"
#include "server/Sharing.h"
#include "server/core/ServerDatabases.h"
#include "session/Session.h"

namespace nv {

// The notices reach the window through these; set by InstallServerRequests.
class TServerLink::TView : public IServerDatabaseView {
public:
    // Each notice calls its function without testing it, and an empty std::function throws when
    // called. InstallServerRequests therefore has to fill every one of these, and a notice added
    // here needs its assignment there.
    std::function<void(const std::string&)> Changed, Added;
    std::function<void()> Removing, Removed, Icons, Close;
    std::function<void(const std::string&)> Deleted, Policy;
    std::function<void(int)> Port;
    std::function<void()> ServerData, AllowedFiles;
    std::function<void(const std::string&)> AllowedRefused;

    // The nv:: qualifier is needed: the bare name would find this member and recurse without end.
    int ModalDialogCount() const override { return nv::ModalDialogCount(); }
    void EntryChanged(const std::string& fp) override { Changed(fp); }
    void EntriesAdded(const std::string& fp) override { Added(fp); }
    // The fingerprints are not passed on, because the views drop all their rows rather than single
    // ones.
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

namespace {

// The sharing dialogs' server: its users from the server data, the permission requests.
class TSessionSharing : public ISharingServer {
public:
    // Keeps only a reference, so the session that owns the requests must outlive any call made
    // through this object.
    explicit TSessionSharing(TServerRequests& requests) : FRequests(requests) {}
    // Builds a new list from the current server data at each call, so a dialog that keeps the
    // result does not see later changes.
    std::vector<TSharingUser> ServerUsers() const override {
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

// The %s takes the name of the deleted database when the Deleted notice shows this text.
const TFormTexts kTexts("TfrmPassMainServer",
                        {
                            {"IDS_40",
                             "The Norvane Enterprise Server administrator has deleted the database %s from server. "
                             "Please close the database and reconnect to server in order to open another database."},
                        });

}  // namespace

// Only stores the references and makes a view whose functions are still empty; nothing is
// connected to the session before InstallServerRequests. The objects passed in must outlive this
// one.
TServerLink::TServerLink(IServerLinkHost& host, TSession& session, TFolderServerRequests& requests, TMainViews& views,
                         TWindowFrame& frame, TLockController& lock, TMainWindowControls& controls, QWidget* window)
    : FHost(host),
      FSession(session),
      FRequests(requests),
      FViews(views),
      FFrame(frame),
      FLock(lock),
      FControls(controls),
      FWindow(window),
      FView(std::make_unique<TView>()) {}

TServerLink::~TServerLink() {
    // The sharing server is global. It is cleared only while it is still this object's own, so one
    // set later by someone else stays in place.
    if (FSharing && &SharingServer() == FSharing.get()) SetSharingServer(nullptr);
    // The program's session may outlive the window (it ends after it), and
    // every hook installed here points into the window.
    TServerSession* session = ServerSession();
    // FInstalled may point to a session that has already ended, so it is only compared, never
    // dereferenced. The hooks are cleared through the current session, and only if that is the one
    // they were installed in.
    if (!FInstalled || session != FInstalled) return;
    TServerRequests& r = session->Requests();
    // Must happen here in the destructor's body: FView is freed right after it, and the requests
    // would keep a dangling pointer.
    r.SetView(nullptr);
    r.BeforePacket = nullptr;
    session->ServerDatabaseOpen = nullptr;
    session->ShuttingDown = nullptr;
    session->ManagerVisible = nullptr;
    session->Databases().CurrentFile = nullptr;
}

// Wires both directions: the window's requests go out through the session, and the session's
// notices come back through FView. The local sync runs ahead of the outgoing requests so that they
// name the database that is open now.
void TServerLink::InstallServerRequests() {
    TServerSession& session = ProgramServerSession();
    TServerRequests& r = session.Requests();
    r.SetView(FView.get());
    FSharing = std::make_unique<TSessionSharing>(r);
    SetSharingServer(FSharing.get());
    // Remembered so that the destructor can tell whether the session still is the one that holds
    // these hooks.
    FInstalled = &session;

    // The requests concern the open database while it lives on the server;
    // whoever opens one may name it first, else its local file name is taken.
    const auto sync = [this, &r] {
        // Without an open server database the record is cleared, so no later request can refer to
        // a file that was closed. The test of File avoids clearing an empty record again.
        if (!FSession.WorkingFile() || FSession.CurrentFile().Location != flPWDServer) {
            if (r.Database().File) r.ClearDatabase();
            return;
        }
        // Works on a copy that is put back whole. If the record already points to the working
        // file, its name and journal are kept; if it points to file A while B is open, a new
        // record is built with the name derived from B's location.
        TServerDatabase db = r.Database();
        if (db.File != FSession.WorkingFile())
            db = {FSession.WorkingFile(), ServerDatabaseName(FSession.CurrentFile()), false, FSession.OfflineJournal()};
        // Set even when the record is kept, because the offline state can change while the file
        // pointer stays the same.
        db.Offline = FSession.CurrentFile().Offline;
        r.SetDatabase(db);
    };

    // Each function takes its own copy of sync, which therefore outlives this method. The copies
    // still refer to this object and to r, which is why the destructor takes the session's hooks
    // away.
    r.BeforePacket = sync;
    // The reconnect timer works only for an open server database.
    session.ServerDatabaseOpen = [this] {
        return FSession.WorkingFile() && FSession.CurrentFile().Location == flPWDServer;
    };
    session.ShuttingDown = [this] { return FHost.Terminating(); };
    session.ManagerVisible = [] { return DatabaseManagerFormVisible(); };
    // The refresh of the local copies leaves the open database's own alone.
    session.Databases().CurrentFile = [this]() -> const TCurFile& { return FSession.CurrentFile(); };

    auto& q = FRequests;
    // True means the command may go on. A database that is not on the server and an offline copy
    // pass without a login; an online one needs a logged-on client, or the single reconnect below
    // to succeed.
    q.EnsureConnected = [this, &session, sync] {
        sync();
        if (FSession.CurrentFile().Location != flPWDServer || FSession.CurrentFile().Offline ||
            session.Client().LoggedOn())
            return true;
        // One attempt behind the guard that keeps it out of another request's wait.
        if (session.Databases().ReconnectToServer()) return true;
        // The prompt says why; the command ends without a message of its own.
        session.ShowReconnectPrompt(Tr("TfrmPassMain", "IDS_1a"));
        return false;
    };
    // The comma operator finishes sync() before the request starts and returns the request's
    // result. The one-line functions below use the same form.
    q.RenameFolder = [&r, sync](TInfo2Item& folder, const std::string& name) {
        return sync(), r.RenameFolder(folder, name);
    };
    q.AddCategory = [&r, sync](const std::string& c) { return sync(), r.AddCategory(c); };
    q.DeleteCategory = [&r, sync](const std::string& c) { return sync(), r.DeleteCategory(c); };
    q.CreateItem = [&r, sync](TInfo2Item* folder, TInfo2Item& item) { return sync(), r.CreateItem(folder, item); };
    q.CreateFolder = [&r, sync](TInfo2Item* parent, TInfo2Item& folder) {
        return sync(), r.CreateFolder(parent, folder);
    };
    // Folders and entries have separate server requests, so callers can pass either kind here.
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
        if (FSession.WorkingFile() && &target == &FSession.WorkingFile()->TrashCan) return false;
        return sync(), r.MoveItem(item, target.GetOwner());
    };
    q.ImportItems = [&r, sync](const TInfo2Items& items, TInfo2Item* folder) {
        return sync(), r.MakeImport(items, folder);
    };
    q.StartExport = [&r, sync](const std::string& reason) { return sync(), r.StartExport(reason); };
    q.AccessItem = [&r, sync](TInfo2Item& item) { return sync(), r.AccessItem(item); };
    q.AddPermission = [&r, sync](TInfo2Item& item, const TPWDAccessRights& rights) {
        return sync(), r.AddPermission(item, rights);
    };
    // The request takes fingerprints, not items, so they are collected first. An empty selection
    // still makes the request, with an empty list.
    q.RevokePermission = [&r, sync](const std::vector<TInfo2Item*>& items) {
        sync();
        std::vector<std::string> fps;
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
        // With 5 icons, 0 to 4 go through; -1 and 5 return false without a request. The file is
        // tested first because the count is read from it.
        if (!FSession.WorkingFile() || index < 0 || index >= FSession.WorkingFile()->IconItems.Count()) return false;
        return r.DeleteImage(FSession.WorkingFile()->IconItems[index]);
    };
    // Needs no sync, as it only reads the answer already held and sends nothing.
    q.LastServerResponse = [&r] { return TranslatedServerText(r.LastServerResponse()); };

    // The views let go of every entry before any is freed, and are rebuilt after.
    auto shownFolder = std::make_shared<std::string>();
    FView->Changed = [this](const std::string& fp) {
        // The lookup gives null for a fingerprint the open database does not hold, and for no open
        // database; the notice is then ignored.
        TInfo2Item* item = FSession.WorkingFile() ? FSession.WorkingFile()->Passwords.FindByFinger(fp, true) : nullptr;
        if (!item) return;
        // A changed folder rebuilds the whole tree, while a changed entry only has its own row
        // updated.
        if (item->IsGroup())
            FViews.BuildTree();
        else
            FViews.UpdateNodeEntry(item);
        // Queued, so listeners run from the event loop after the notice has returned. With FWindow
        // as context the call is dropped if the window is destroyed before.
        QMetaObject::invokeMethod(
            FWindow, [] { NotifyEntriesChanged(); }, Qt::QueuedConnection);
    };
    FView->Added = [this](const std::string& folder) { WMServerItemsAdded(folder); };
    FView->ServerData = [this] { FHost.ServerFilesArrived(); };
    FView->AllowedFiles = [this] { FHost.AllowedFilesArrived(); };
    FView->AllowedRefused = [this](const std::string& text) { FHost.AllowedFilesRefused(text); };
    // Stores the shown folder's key before the models are emptied, as afterwards there is no
    // selection to read it from. Both functions hold the same string through the shared pointer,
    // so Removed finds what Removing wrote.
    FView->Removing = [this, shownFolder] {
        *shownFolder = CurrentNode;
        FViews.EntryModel()->Clear();
        FViews.FolderModel()->Clear();
    };
    FView->Removed = [this, shownFolder] {
        // The tree has to be built first, because the stored key can only be found among existing
        // nodes. The counts come last, when folder and entries are shown again.
        FViews.BuildTree();
        FViews.ShowFolderByKey(*shownFolder);
        FViews.RefreshFavorites();
        FViews.vtEntriesChange();
        FHost.UpdateStatusCounts();
    };
    FView->Icons = [this] { FFrame.LoadImageLists(); };
    FView->Port = [this](int port) { FHost.ApplyAddonPort(port); };
    FView->Policy = [this](const std::string& data) {
        // Without a global policy there is nothing to replace, and SaveLocalPolicy is not called
        // either.
        if (!PolicyContainer) return;
        try {
            // The data is read into a separate container and assigned only after the whole read
            // succeeded, so data that breaks off halfway cannot leave the global policy half
            // replaced.
            TPolicyContainer fresh;
            TMemoryStream stream(data);
            fresh.LoadFromStream(stream);
            PolicyContainer->Assign(fresh);
        } catch (const std::exception&) {
            LogCurrentException(lcServer, "policy from the server not read, the current one stays");
            return;  // an unreadable policy leaves the current one
        }
        // Reached only after a successful assignment, since the handler above returns.
        FHost.SaveLocalPolicy();
    };
    // Closing runs after the notice's handling: a request may still be on the stack.
    FView->Deleted = [this](const std::string& name) {
        // The name is captured by value, because the notice's reference need not be valid when the
        // timer fires.
        QTimer::singleShot(0, FWindow, [name] {
            MessageDlg(FormatText(kTexts("IDS_40"), {QString::fromStdString(name)}), QMessageBox::Warning);
        });
    };
    FView->Close = [this, &session] {
        QTimer::singleShot(0, FWindow, [this, &session] {
            // Dialogs are closed first, since they may still work on entries of the database that
            // is closed next.
            FLock.TryToCloseModalDialogs();
            // Evaluated when the timer fires, not when the notice came. If the server database has
            // been closed in the meantime, or none was open, only the connection is ended.
            if (FSession.CurrentFile().Location == flPWDServer && FSession.WorkingFile())
                FHost.ClosePasswordFile();
            else
                session.Client().DisconnectFromServer();
        });
    };
}

// An empty function means the requests are not installed; the test turns that into false instead
// of an exception.
bool TServerLink::UpdateServerItem(TInfo2Item& item) {
    return FRequests.UpdateItem && FRequests.UpdateItem(item);
}

// Before installation the result is an empty string, for the same reason as in UpdateServerItem.
QString TServerLink::ServerAnswerText() const {
    return FRequests.LastServerResponse ? FRequests.LastServerResponse() : QString();
}

// The entries are already in the database, so only the views are updated. If the folder's level is
// shown in the tree, just that level is rebuilt; in all other cases the whole tree is.
void TServerLink::WMServerItemsAdded(const std::string& folderFingerPrint) {
    if (!FSession.WorkingFile()) return;
    try {
        // The top level is the default, which an empty fingerprint keeps.
        TInfo2Items* list = &FSession.WorkingFile()->Passwords;
        if (!folderFingerPrint.empty()) {
            TInfo2Item* folder = FSession.WorkingFile()->Passwords.FindByFinger(folderFingerPrint, true);
            // A fingerprint that is unknown or belongs to an entry gives a null list. That leads
            // to an invalid node and so to the full rebuild below, not to an error.
            list = folder && folder->IsGroup() ? &folder->SubItems : nullptr;
        }
        const QModelIndex node = list ? FViews.FindFolderNode(list) : QModelIndex();
        if (!node.isValid()) {
            // A level the tree does not show: the whole tree again.
            FViews.BuildTree();
            FViews.ShowSelectedFolderAgain();
            FHost.UpdateStatusCounts();
            return;
        }
        // From here on painting is off; the normal end and the exception handler both have to
        // switch it on again.
        FControls.vtFolders->setUpdatesEnabled(false);
        // Rebuilding comes before sorting, so that the new folders take their place in the current
        // order.
        FViews.FolderModel()->RebuildFolders(list);
        FViews.FolderModel()->Sort(TreeSort, FViews.TreeSortOrder());
        // Selects the rebuilt folder only if the rebuild lost the selection; a folder the user
        // still has selected stays selected.
        if (!FViews.SelectedFolderNode().isValid()) FViews.SelectFolderNode(FViews.FindFolderNode(list));
        FViews.ShowSelectedFolderAgain();
        // Looked up again instead of using node, because rebuilding and sorting may have made that
        // index invalid.
        FControls.vtFolders->expand(FViews.FindFolderNode(list));
        FControls.vtFolders->setUpdatesEnabled(true);
        FHost.UpdateStatusCounts();
    } catch (const std::exception&) {
        // The exception may come before or after painting was switched off; switching it on twice
        // changes nothing.
        FControls.vtFolders->setUpdatesEnabled(true);
        LogCurrentException(lcGui, "added entries not shown");
    }
}

}  // namespace nv
