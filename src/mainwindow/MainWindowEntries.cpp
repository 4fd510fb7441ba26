// The window's side of the entry commands (TEntryCommands): their commands
// and what they need of the window; the entry editor's and the icon tools'
// hosts, the session's rights checks, and the seal query.
#include <QAction>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "mainwindow/EntryCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/SealQuery.h"
#include "mainwindow/ServerRequestCalls.h"
#include "session/EntryPolicy.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// Connects the entry commands, the entry editor and the icon tools to the main window. Three hosts
// wrap the window: one gives the editor its server requests and document storage, one gives the
// icon tools the image lists, and one serves the entry commands. A policy object answers the
// session's rights checks. CreateEntryCommands builds them all, registers server and policy with
// the session and then binds the actions, so it has to run after the views, folder commands,
// database saver and opener exist.
const TFormTexts kEntryActionTexts("TfrmPassMain", {
    {"acDeleteComplete", "Delete"},
    {"acRevokeAccess", "Revoke access"},
});

// Looks at the location alone, so an offline copy of a server database counts as a server one too.
// Code that must tell them apart also checks Offline.
bool IsServer(const TfrmPassMain& w) {
    return w.CurrentFile().Location == flPWDServer;
}

// The main window's side of the entry editor: the open database and its server requests.
class TMainEntryEditorHost : public IEntryEditorHost {
public:
    // Registers itself as the global editor host on construction, so creating the object is enough
    // to put it in use.
    explicit TMainEntryEditorHost(TfrmPassMain& w) : W(w) { SetEntryEditorHost(this); }
    ~TMainEntryEditorHost() override {
        // Clears the registration only while it is still this object's own; a host registered
        // later stays in place.
        if (&EntryEditorHost() == this) SetEntryEditorHost(nullptr);
    }
    bool IsServerDatabase() const override { return IsServer(W); }
    TFileType DatabaseFileType() const override { return W.CurrentFile().FileType; }
    // A failed connection leaves by EAbort instead of a return value, so the caller's remaining
    // steps do not run.
    void EnsureConnected() override {
        if (!AskServer(W.ServerRequests.EnsureConnected)) throw EAbort();
    }
    bool LockItem(TInfo2Item& item) override { return AskServer(W.ServerRequests.LockItem, item); }
    bool UnlockItem(TInfo2Item& item) override { return AskServer(W.ServerRequests.UnlockItem, item); }
    bool CreateItem(TInfo2Item* folder, TInfo2Item& item) override {
        return AskServer(W.ServerRequests.CreateItem, folder, item);
    }
    bool UpdateItem(TInfo2Item& item) override { return AskServer(W.ServerRequests.UpdateItem, item); }
    // The window's update request sends a folder as a folder.
    bool UpdateFolder(TInfo2Item& folder) override { return AskServer(W.ServerRequests.UpdateItem, folder); }
    bool MoveItem(TInfo2Item& item, TInfo2Items& target) override {
        return AskServer(W.ServerRequests.MoveItem, item, target);
    }
    bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) override {
        return AskServer(W.ServerRequests.DeleteItems, fingerPrints, reason);
    }
    bool ImportItems(const TInfo2Items& items, TInfo2Item* folder) override {
        return AskServer(W.ServerRequests.ImportItems, items, folder);
    }
    bool AskReasonForDelete(const QString& question, std::string& reason) override {
        // With no dialog assigned the answer is false, the same as when the dialog itself returns
        // false.
        const auto& ask = W.EntryCommands().EntryDialogs.AskReasonForDelete;
        return ask && ask(question, reason);
    }
    bool IsOfflineDatabase() const override { return IsServer(W) && W.CurrentFile().Offline; }
    QString LastServerResponse() const override { return ServerAnswer(W); }
    // Documents live in the database's zip container; a server database's
    // on the server, with a copy in the local container while local copies
    // are kept. An offline copy has only its container (posted back later).
    void LoadDocument(const TInfo2Item& item, TStream& stream) override {
        // A local database and an offline copy both read straight from the container and never ask
        // the server.
        if (!IsServer(W) || W.CurrentFile().Offline) {
            W.CurrentFile().LoadDocumentFromDB(item, stream);
            return;
        }
        if (!AskServer(W.ServerRequests.LoadDocument, item, stream)) throw Exception(ServerAnswer(W).toStdString());
        // The download has moved the stream's position, so it goes back to the start before the
        // container copy is written; otherwise the copy would begin at the end of the data.
        if (StoreServerFile) {
            stream.SetPosition(0);
            W.CurrentFile().SaveDocumentToDB(item, stream);
        }
        // Rewound once more so that the caller reads the document from its first byte, whether or
        // not a copy was stored.
        stream.SetPosition(0);
    }
    // Three cases: a local database or an offline copy writes to the container only; a connected
    // server database writes to the server, and to the container as well if StoreServerFile is
    // set.
    void SaveDocument(const TInfo2Item& item, TStream& stream) override {
        const bool server = IsServer(W);
        if (server && !W.CurrentFile().Offline) {
            // The server goes first: if it refuses, the exception leaves before the container is
            // touched, so no local copy exists of a document the server did not take.
            if (!AskServer(W.ServerRequests.CreateDocument, item, stream))
                throw Exception(ServerAnswer(W).toStdString());
            stream.SetPosition(0);
        }
        if (!server || W.CurrentFile().Offline || StoreServerFile) W.CurrentFile().SaveDocumentToDB(item, stream);
    }

private:
    TfrmPassMain& W;
};

// The session's rights checks through the storage module: second passwords,
// seal approvals and the refusal messages.
class TStorageEntryPolicy : public IEntryPolicy {
public:
    explicit TStorageEntryPolicy(TfrmPassMain& w) : W(w) {}
    // Without the storage module both refuse.
    bool AllowItem(TInfo2Item& item, uint32_t rights, uint32_t subRights, bool silent) override {
        return Allowed(&item, rights, subRights, silent);
    }
    // Turns an EAbort from the check into a plain false, so callers need to handle only the return
    // value. Other exceptions pass through.
    bool AllowDatabase(uint32_t rights, bool silent) override {
        try {
            return PolicyCheck(rights, silent);
        } catch (const EAbort&) {
            return false;
        }
    }

private:
    TfrmPassMain& W;
};

// The main window's side of the icon tools: its image lists and the server's icon requests.
class TMainImagesEditorHost : public IImagesEditorHost {
public:
    // Registers and unregisters itself globally in the same way as the entry editor's host.
    explicit TMainImagesEditorHost(TfrmPassMain& w) : W(w) { SetImagesEditorHost(this); }
    ~TMainImagesEditorHost() override {
        if (&ImagesEditorHost() == this) SetImagesEditorHost(nullptr);
    }
    bool IsServerDatabase() const override { return IsServer(W); }
    bool AddImage(const TIconItem& icon) override { return AskServer(W.ServerRequests.AddImage, icon); }
    bool DeleteImage(int index) override { return AskServer(W.ServerRequests.DeleteImage, index); }
    QString LastServerResponse() const override { return ServerAnswer(W); }
    // Gives an empty string when nothing is selected or the selected item is a folder.
    std::string SelectedItemURL() const override {
        const TInfo2Item* item = W.Views().GetSelectedItem();
        return item && !item->IsGroup() ? item->GetURL() : std::string();
    }
    void LoadImageLists() override { W.Frame().LoadImageLists(); }
    void SetModified() override { W.DatabaseSession().SetModified(true); }
    // The sizes come from the lists themselves, which LoadImageLists sets from the screen scale.
    QSize LargeIconSize() const override { return W.Frame().MainImagesLarge().Size(); }
    QSize SmallIconSize() const override { return W.Frame().MainImagesSmall().Size(); }

private:
    TfrmPassMain& W;
};

}  // namespace

// What the entry commands need of the window.
class TMainWindowHosts::TEntryCommandsHost final : public IEntryCommandsHost {
public:
    explicit TEntryCommandsHost(TfrmPassMain& w) : W(w) {}
    bool InTopBarMode() const override { return W.InTopBarMode(); }
    void CheckCategory(const std::string& category) override { W.CheckCategory(category); }
    void UpdateStatusCounts() override { W.UpdateStatusCounts(); }
    void UpdateTitle() override { W.UpdateTitle(); }

private:
    TfrmPassMain& W;
};

// The hosts are created before the session receives their plain pointers. The window keeps the
// objects, so they must live as long as the session may use them. FFolderCommands is dereferenced
// here, which means CreateFolderCommands must have run earlier.
void TfrmPassMain::CreateEntryCommands() {
    FEntryEditorHost = std::make_unique<TMainEntryEditorHost>(*this);
    FImagesEditorHost = std::make_unique<TMainImagesEditorHost>(*this);
    FEntryPolicy = std::make_unique<TStorageEntryPolicy>(*this);
    FSession.SetServer(FEntryEditorHost.get());
    FSession.SetPolicy(FEntryPolicy.get());
    FEntryCommands = std::make_unique<TEntryCommands>(
        std::make_unique<TMainWindowHosts::TEntryCommandsHost>(*this), FSession,
        TEntryCommandParts{*FViews, *FFolderCommands, *FDatabaseSaver, *FDatabaseOpener, ServerRequests}, this,
        vtEntries);
    // The lambdas below capture c by reference. It refers to the object held by FEntryCommands,
    // not to a local, so they stay valid after this method returns, for as long as that object is
    // not replaced.
    TEntryCommands& c = *FEntryCommands;
    // Without an open file both editor calls return false before the file is dereferenced.
    c.EntryDialogs.EntryEditor = [this](TInfo2Item& item, bool readOnly) {
        return WorkingFile() && ShowEntryEditor(*WorkingFile(), item, readOnly);
    };
    c.EntryDialogs.NewEntryEditor = [this](TInfo2Item& item) {
        return WorkingFile() && ShowNewEntryEditor(*WorkingFile(), item);
    };
    // These two actions are created here, while those given to ConnectCommand below already exist
    // and only receive their handler.
    NewAction(acDeleteComplete, "acDeleteComplete", [&c] { c.acDeleteExecute(true); });
    acDeleteComplete->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    NewAction(acRevokeAccess, "acRevokeAccess", [&c] { c.acRevokeAccessExecute(); });
    acRevokeAccess->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    // A second name for the same action, not a new one: changing one changes the other.
    acAddDocument = acAddEntry[icDocument];
    for (size_t type = 0; type < acAddEntry.size(); ++type) {
        // The action's data carries the entry type, which equals its index in acAddEntry.
        acAddEntry[type]->setData(int(type));
        // Documents have their own command, while the other types share acAddExecute. There type
        // is captured by value, because the loop variable has moved on by the time the action is
        // triggered.
        if (type == size_t(icDocument))
            ConnectCommand(acAddEntry[type], [&c] { c.acAddDocumentExecute(); });
        else
            ConnectCommand(acAddEntry[type], [&c, type] { c.acAddExecute(int(type)); });
    }
    // The general add command starts a password entry, the same call that the acAddEntry action at
    // index icPassword makes.
    ConnectCommand(acAdd, [&c] { c.acAddExecute(icPassword); });
    ConnectCommand(acModify, [&c] { c.acModifyExecute(); });
    ConnectCommand(acDelete, [&c] { c.acDeleteExecute(false); });
    ConnectCommand(acDuplicate, [&c] { c.acDuplicateExecute(); });
    ConnectCommand(acMoveUp, [&c] { c.acMoveUpExecute(); });
    ConnectCommand(acMoveDown, [&c] { c.acMoveDownExecute(); });
    ConnectCommand(acChangeType, [&c] { c.acChangeTypeExecute(); });
    ConnectCommand(acRegeneratePassword, [&c] { c.acRegeneratePasswordExecute(); });
    ConnectCommand(acGrantAccess, [&c] { c.acGrantAccessExecute(); });
    ConnectCommand(acSharedEntries, [&c] { c.acSharedEntriesExecute(); });
    acDeleteComplete->setText(kEntryActionTexts("acDeleteComplete"));
    acRevokeAccess->setText(kEntryActionTexts("acRevokeAccess"));
}

// Passes on just the three requests the query needs, copied as they are at the time of the call.
bool TfrmPassMain::ShowSealQuery(TInfo2Item& item) {
    const TSealRequests requests{ServerRequests.RequestApproval, ServerRequests.BreakSeal,
                                 ServerRequests.LastServerResponse};
    // The full qualification is needed: inside this method the plain name would find the member
    // itself and hide the free function.
    return ::nv::ShowSealQuery(item, requests);
}

}  // namespace nv
