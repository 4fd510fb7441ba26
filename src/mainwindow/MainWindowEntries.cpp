// The entry commands (add, edit, delete, duplicate, reorder, retype, new
// passwords) and the use of entries (addresses, remote connections, TANs,
// partial passwords, sharing), with the main window as the entry editor's host.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/AccessRights.h"
#include "database/model/EntryCompare.h"
#include "database/model/EntryTypes.h"
#include "database/model/Globals.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TanEditor.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindow.h"
#include "session/EntryPolicy.h"
#include "mainwindow/ServerRequestCalls.h"
#include "mainwindow/SealQuery.h"
#include "platform_desktop/ProcessLauncher.h"
#include "platform_desktop/RemoteLaunch.h"
#include "mainwindow/MainWindowShared.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

const TFormTexts kEntryTexts("TfrmPassMain", {
    {"acDeleteComplete", "Delete"},
    {"acRevokeAccess", "Revoke access"},
    {"IDS_CouldNotDeleteObjects", "Could not delete one or more objects. Error:"},
    {"IDS_93", "This generates new passwords for the selected entries. Are you sure you want to continue?"},
    {"IDS_1a", "Error locking the item."},
    {"IDS_72", "The \"Document\" entry type requires the PSWE format (version 10.5 or higher)."},
    {"IDS_72b", "Do you want to convert your file to PSWE database?"},
    {"IDS_72A", "The database \"%s\" has been successfully converted."},
    {"IDS_91", "Revoke access rights"},
    {"IDS_92", "Are you sure you want to stop access of other Norvane Server users to the selected entries?"},
    {"txtAccessRevoked", "The access rights of the selected entries were revoked."},
});

bool IsServer(const TfrmPassMain& w) {
    return w.CurrentFile().Location == flPWDServer;
}

bool ConditionalAccessAllowed(TInfo2Item* item) {
    if (!dmStorage) return true;
    try {
        dmStorage->CheckConditionalAccess(item);
        return true;
    } catch (const EAbort&) {
        return false;
    }
}

// "name.ext", then "name(2).ext", ... until no file has the name.
std::string UniqueFileName(const std::string& path) {
    if (!FileExistsNow(path)) return path;
    const QFileInfo info(QString::fromStdString(path));
    const QString stem = info.path() + u'/' + info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const std::string candidate = (stem + QStringLiteral("(%1)").arg(n) + ext).toStdString();
        if (!FileExistsNow(candidate)) return candidate;
    }
}

std::string ReplaceIgnoringCase(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    return QString::fromStdString(text)
        .replace(QString::fromStdString(from), QString::fromStdString(to), Qt::CaseInsensitive)
        .toStdString();
}

// The main window's side of the entry editor: the open database and its server requests.
class TMainEntryEditorHost : public IEntryEditorHost {
public:
    explicit TMainEntryEditorHost(TfrmPassMain& w) : W(w) { SetEntryEditorHost(this); }
    ~TMainEntryEditorHost() override {
        if (&EntryEditorHost() == this) SetEntryEditorHost(nullptr);
    }
    bool IsServerDatabase() const override { return IsServer(W); }
    TFileType DatabaseFileType() const override { return W.CurrentFile().FileType; }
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
    bool AskReasonForDelete(const QString& question, std::string& reason) override {
        return W.EntryDialogs.AskReasonForDelete && W.EntryDialogs.AskReasonForDelete(question, reason);
    }
    bool IsOfflineDatabase() const override { return IsServer(W) && W.CurrentFile().Offline; }
    QString LastServerResponse() const override { return ServerAnswer(W); }
    // Documents live in the database's zip container; a server database's
    // on the server, with a copy in the local container while local copies
    // are kept. An offline copy has only its container (posted back later).
    void LoadDocument(const TInfo2Item& item, TStream& stream) override {
        if (!IsServer(W) || W.CurrentFile().Offline) {
            W.CurrentFile().LoadDocumentFromDB(item, stream);
            return;
        }
        if (!AskServer(W.ServerRequests.LoadDocument, item, stream)) throw Exception(ServerAnswer(W).toStdString());
        if (StoreServerFile) {
            stream.SetPosition(0);
            W.CurrentFile().SaveDocumentToDB(item, stream);
        }
        stream.SetPosition(0);
    }
    void SaveDocument(const TInfo2Item& item, TStream& stream) override {
        const bool server = IsServer(W);
        if (server && !W.CurrentFile().Offline) {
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
    explicit TMainImagesEditorHost(TfrmPassMain& w) : W(w) { SetImagesEditorHost(this); }
    ~TMainImagesEditorHost() override {
        if (&ImagesEditorHost() == this) SetImagesEditorHost(nullptr);
    }
    bool IsServerDatabase() const override { return IsServer(W); }
    bool AddImage(const TIconItem& icon) override { return AskServer(W.ServerRequests.AddImage, icon); }
    bool DeleteImage(int index) override { return AskServer(W.ServerRequests.DeleteImage, index); }
    QString LastServerResponse() const override { return ServerAnswer(W); }
    std::string SelectedItemURL() const override {
        const TInfo2Item* item = W.Views().GetSelectedItem();
        return item && !item->IsGroup() ? item->GetURL() : std::string();
    }
    void LoadImageLists() override { W.Frame().LoadImageLists(); }
    void SetModified() override { W.SetModified(true); }
    QSize LargeIconSize() const override { return W.Frame().MainImagesLarge().Size(); }
    QSize SmallIconSize() const override { return W.Frame().MainImagesSmall().Size(); }

private:
    TfrmPassMain& W;
};

}  // namespace

void TfrmPassMain::CreateEntryCommands() {
    FEntryEditorHost = std::make_unique<TMainEntryEditorHost>(*this);
    FImagesEditorHost = std::make_unique<TMainImagesEditorHost>(*this);
    FEntryPolicy = std::make_unique<TStorageEntryPolicy>(*this);
    FSession.SetServer(FEntryEditorHost.get());
    FSession.SetPolicy(FEntryPolicy.get());
    EntryDialogs.EntryEditor = [this](TInfo2Item& item, bool readOnly) {
        return WorkingFile() && ShowEntryEditor(*WorkingFile(), item, readOnly);
    };
    EntryDialogs.NewEntryEditor = [this](TInfo2Item& item) { return WorkingFile() && ShowNewEntryEditor(*WorkingFile(), item); };
    NewAction(acDeleteComplete, "acDeleteComplete", [this] { acDeleteExecute(true); });
    acDeleteComplete->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    NewAction(acRevokeAccess, "acRevokeAccess", [this] { acRevokeAccessExecute(); });
    acRevokeAccess->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    acAddDocument = acAddEntry[icDocument];
    for (size_t type = 0; type < acAddEntry.size(); ++type) {
        acAddEntry[type]->setData(int(type));
        if (type == size_t(icDocument))
            ConnectCommand(acAddEntry[type], [this] { acAddDocumentExecute(); });
        else
            ConnectCommand(acAddEntry[type], [this, type] { acAddExecute(int(type)); });
    }
    ConnectCommand(acAdd, [this] { acAddExecute(icPassword); });
    ConnectCommand(acModify, [this] { acModifyExecute(); });
    ConnectCommand(acDelete, [this] { acDeleteExecute(false); });
    ConnectCommand(acDuplicate, [this] { acDuplicateExecute(); });
    ConnectCommand(acMoveUp, [this] { acMoveUpExecute(); });
    ConnectCommand(acMoveDown, [this] { acMoveDownExecute(); });
    ConnectCommand(acChangeType, [this] { acChangeTypeExecute(); });
    ConnectCommand(acRegeneratePassword, [this] { acRegeneratePasswordExecute(); });
    ConnectCommand(acOpenURL, [this] { acOpenURLExecute(); });
    ConnectCommand(acCopyTAN, [this] { acCopyTANExecute(); });
    ConnectCommand(acEditTAN, [this] { acEditTANExecute(); });
    ConnectCommand(acPartialPassword, [this] { acPartialPasswordExecute(); });
    ConnectCommand(acGrantAccess, [this] { acGrantAccessExecute(); });
    ConnectCommand(acSharedEntries, [this] { acSharedEntriesExecute(); });
    acDeleteComplete->setText(kEntryTexts("acDeleteComplete"));
    acRevokeAccess->setText(kEntryTexts("acRevokeAccess"));
}

IProcessLauncher& TfrmPassMain::ProcessLauncher() {
    if (!FLauncher) FLauncher = CreateProcessLauncher();
    return *FLauncher;
}

void TfrmPassMain::SetProcessLauncher(std::unique_ptr<IProcessLauncher> launcher) {
    FLauncher = std::move(launcher);
}

bool TfrmPassMain::ShowSealQuery(TInfo2Item& item) {
    const TSealRequests requests{ServerRequests.RequestApproval, ServerRequests.BreakSeal,
                                 ServerRequests.LastServerResponse};
    return ::nv::ShowSealQuery(item, requests);
}

// ---- new entries -------------------------------------------------------------

void TfrmPassMain::acAddExecute(int type) {
    if (!WorkingFile()) return;
    TInfo2Items* list = Views().GetSelectedCollection();
    if (!list) return;
    TInfo2Item* folder = list->GetOwner();
    if (type < 0 || type > 31 || !(WorkingFile()->InfoClasses & (1u << type))) return;
    auto entry = std::make_unique<TInfo2Item>();
    entry->SetFingerPrint(NewFingerPrint());
    if (folder) entry->Category = folder->Category;
    entry->SetInfoClass(TInfoClass(type));
    SetItemAuthor(WorkingFile(), *entry);
    // The editor makes the server's create request before it confirms.
    TInfo2Item* added = nullptr;
    const auto edit = [this](TInfo2Item& item) { return EntryDialogs.NewEntryEditor && EntryDialogs.NewEntryEditor(item); };
    if (FSession.AddEditedEntry(*list, std::move(entry), edit, &added) != TChangeResult::Done) return;
    Views().PopulateEntries(list);
    Views().LocateInfoItem(added);
    CheckCategory(added->Category);
    UpdateStatusCounts();
}

void TfrmPassMain::acAddDocumentExecute() {
    if (!WorkingFile() || !EntryDialogs.NewDocumentEditor) return;
    if (!IsServer(*this) && CurrentFile().FileType != ftPSWE) {
        const QString question = kEntryTexts("IDS_72") + u'\n' + kEntryTexts("IDS_72b");
        if (MessageDlg(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        if (!Saver().SaveDatabase(CurrentFile().LocalFileName, CurrentFile(), WorkingFile())) return;
        const std::string oldName = CurrentFile().LocalFileName;
        const std::string newName = UniqueFileName(ChangeFileExt(oldName, ".pswe"));
        const std::string oldBase = ExtractFileName(oldName), newBase = ExtractFileName(newName);
        TCurFile converted = CurrentFile();
        converted.RemoteFileName = ReplaceIgnoringCase(converted.RemoteFileName, oldBase, newBase);
        converted.DisplayFileName = ReplaceIgnoringCase(converted.DisplayFileName, oldBase, newBase);
        converted.LocalFileName = newName;
        converted.FileType = ftPSWE;
        // The old file stays as it was until the new one is written.
        if (!Saver().SaveDatabase(newName, converted, WorkingFile())) return;
        CurrentFile() = converted;
        Opener().OpenedFile() = converted;
        UpdateTitle();
        MessageDlg(FormatText(kEntryTexts("IDS_72A"), {QString::fromStdString(CurrentFile().DisplayFileName)}),
                   QMessageBox::Information);
        acAddDocumentExecute();
        return;
    }
    TInfo2Items* list = Views().GetSelectedCollection();
    if (!list) return;
    TInfo2Item* folder = list->GetOwner();
    if (!FSession.MayInsertInto(*list)) return;
    QString path;
    if (EntryDialogs.ChooseDocument) {
        path = EntryDialogs.ChooseDocument();
    } else {
        TModalDialogScope modal;
        path = QFileDialog::getOpenFileName(DialogParent());
    }
    if (path.isEmpty()) return;
    const QFileInfo file(path);
    auto entry = std::make_unique<TInfo2Item>();
    TInfo2Item& item = *entry;
    item.SetFingerPrint(NewFingerPrint());
    if (folder) item.Category = folder->Category;
    item.Importance = 1;
    item.EDate = 2147483647.0;
    item.SetInfoClass(icDocument);
    item.ID = file.fileName().toStdString();
    // Size, folder and path; the editor fills the size from the file.
    if (item.Fields.Count() > 2) {
        item.Fields[1].SetValue((file.absolutePath() + u'/').toStdString());
        item.Fields[2].SetValue(file.absoluteFilePath().toStdString());
    }
    SetItemAuthor(WorkingFile(), item);
    TInfo2Item* added = nullptr;
    const auto edit = [this](TInfo2Item& document) { return EntryDialogs.NewDocumentEditor(document); };
    if (FSession.AddEditedEntry(*list, std::move(entry), edit, &added) != TChangeResult::Done) return;
    Views().PopulateEntries(list);
    Views().LocateInfoItem(added);
}

// ---- editing -------------------------------------------------------------------

bool TfrmPassMain::EditInfoItem(TInfo2Item* AItem) {
    if (!AItem) return false;
    if (AItem->IsGroup()) return FolderCommands().EditGroupProperties && FolderCommands().EditGroupProperties(*AItem);
    const bool readOnly = !AItem->CanModify();
    if (AItem->InfoClass() == icDocument)
        return EntryDialogs.DocumentEditor && EntryDialogs.DocumentEditor(*AItem, readOnly);
    return EntryDialogs.EntryEditor && EntryDialogs.EntryEditor(*AItem, readOnly);
}

void TfrmPassMain::acModifyExecute() {
    if (!WorkingFile()) return;
    std::vector<TInfo2Item*> items = Views().SelectedEntries();
    if (InTopBarMode() || items.size() < 2) {
        TInfo2Item* item = Views().GetSelectedItem();
        if (!item || !Allowed(item, arRead) || !ConditionalAccessAllowed(item)) return;
        if (!EditInfoItem(item)) return;
        CheckCategory(item->Category);
        if (item->CanModify()) Views().RefreshCurrentView();
        SetModified(true);
        if (vtEntries->isVisible()) vtEntries->setFocus();
        return;
    }
    for (TInfo2Item* item : items)
        if (!Allowed(item, arRead | arModify, 0, true)) return;
    vtEntries->setUpdatesEnabled(false);
    const bool ok = EntryDialogs.EditMultipleEntries && EntryDialogs.EditMultipleEntries(items);
    vtEntries->setUpdatesEnabled(true);
    if (!ok) return;
    Views().RefreshCurrentView();
    SetModified(true);
}

void TfrmPassMain::acChangeTypeExecute() {
    if (!WorkingFile()) return;
    std::vector<TInfo2Item*> items;
    for (TInfo2Item* item : Views().SelectedEntries()) {
        if (item->IsGroup()) continue;
        if (!Allowed(item, arRead | arModify, 0, true)) return;
        items.push_back(item);
    }
    if (items.empty() || !EntryDialogs.ChangeEntryType || !EntryDialogs.ChangeEntryType(items)) return;
    Views().ShowSelectedFolderAgain();
    SetModified(true);
}

// ---- deleting --------------------------------------------------------------------

void TfrmPassMain::acDeleteExecute(bool complete) {
    if (!WorkingFile() || InTopBarMode()) return;
    std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    TModalDialogScope modal;
    const QString question = FormatText(Tr("TfrmPassMain", "IDS_926"), {int(selected.size())});
    const bool server = IsServer(*this);
    const bool inBin = Views().CurrentViewKind() == vkRecycleBin;
    std::string reason;
    if (server) {
        if (!EntryDialogs.AskReasonForDelete || !EntryDialogs.AskReasonForDelete(question, reason)) return;
    } else if (inBin || complete || WorkingFile()->RecycleKeepNumber == 0) {
        if (MessageDlg(question, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // An entry inside a selected folder goes with its folder.
    bool rebuild = false;
    for (TInfo2Item* item : selected) rebuild |= item->IsGroup();
    const std::string shownFolder = CurrentNode;
    if (server) setEnabled(false);
    const TChangeResult result = FSession.DeleteEntries(selected, complete, reason);
    if (server) setEnabled(true);
    if (result == TChangeResult::Refused) return;
    FolderCommands().ClearCutCopyMarks();
    if (result == TChangeResult::ServerRefused) {
        ShowServerDeleteFailure();
        return;
    }
    // Online, the entries go when the server's notices arrive.
    if (server && !CurrentFile().Offline) {
        Views().BuildTree();
        return;
    }
    if (rebuild) {
        Views().BuildTree();
        if (shownFolder == RecycleBinNodeID) {
            const QModelIndex bin = Views().FindFolderNodeByKind(vkRecycleBin);
            Views().SelectFolderNode(bin);
            Views().ShowFolderView(bin);
        } else {
            Views().ShowFolderByKey(shownFolder);
        }
    } else {
        Views().ShowSelectedFolderAgain();
    }
    Views().RefreshFavorites();
    Views().vtEntriesChange();
    UpdateStatusCounts();
}

void TfrmPassMain::ShowServerDeleteFailure() {
    TTaskDialog box;
    box.Caption = ApplicationTitle();
    box.Title = kEntryTexts("IDS_CouldNotDeleteObjects");
    box.Text = ServerAnswer(*this);
    box.MainIcon = TTaskDialog::tdiWarning;
    box.CommonButtons = TTaskDialog::tcbOk;
    box.Execute();
}

// ---- duplicate and order -----------------------------------------------------------

void TfrmPassMain::acDuplicateExecute() {
    if (InTopBarMode() || !WorkingFile() || Views().CurrentViewKind() == vkRecycleBin || Views().CurrentViewKind() == vkFavorites) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    TInfo2Item* source = selected.front();
    if (source->InfoClass() == icDocument) return;
    TInfo2Items* list = source->Collection();
    // A copy is an insertion into the list.
    if (!FSession.MayInsertInto(*list)) return;
    if (!Allowed(source, arRead, arRead)) return;
    auto copy = std::make_unique<TInfo2Item>();
    source->AssignTo(*copy);
    copy->ID = MakeUniqueName(*list, source->ID);
    RenewFingerPrints(*copy);
    RemoveDocuments(copy->SubItems);
    SetItemAuthor(WorkingFile(), *copy);
    copy->UsageCount = 0;
    if (IsServer(*this) && !AskServer(ServerRequests.EnsureConnected)) return;  // its prompt has told why
    TInfo2Item* added = nullptr;
    if (FSession.AddEntry(*list, std::move(copy), &added) != TChangeResult::Done) return;
    Views().BuildTree();
    Views().ShowSelectedFolderAgain();
    Views().DoLocateInfoItem(added);
}

namespace {

// The index the entry reaches: one step, over rows of the other kind (folder or not).
int NextPlace(const TInfo2Item& item, int step) {
    const TInfo2Items& list = *item.Collection();
    int index = item.Index();
    while (index + step >= 0 && index + step < list.Count()) {
        index += step;
        if (list[index].IsGroup() == item.IsGroup()) break;
    }
    return index;
}

}  // namespace

void TfrmPassMain::acMoveUpExecute() {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFolder) return;
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || !item->Collection()) return;
    const int to = NextPlace(*item, -1);
    if (to == item->Index()) return;
    TInfo2Items& list = *item->Collection();
    TInfo2Item& moved = list.AdoptAt(to, list.Extract(*item));
    if (moved.IsGroup()) Views().BuildTree();
    Views().ShowSelectedFolderAgain();
    Views().DoLocateInfoItem(&moved);
    // The new order is saved.
    SetModified(true);
}

void TfrmPassMain::acMoveDownExecute() {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFolder) return;
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || !item->Collection()) return;
    const int to = NextPlace(*item, 1);
    if (to == item->Index()) return;
    TInfo2Items& list = *item->Collection();
    TInfo2Item& moved = list.AdoptAt(to, list.Extract(*item));
    if (moved.IsGroup()) Views().BuildTree();
    Views().ShowSelectedFolderAgain();
    Views().DoLocateInfoItem(&moved);
    SetModified(true);
}

// ---- new passwords -------------------------------------------------------------------

void TfrmPassMain::acRegeneratePasswordExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> items = Views().SelectedEntries();
    if (items.empty()) return;
    TModalDialogScope modal;
    if (MessageDlg(kEntryTexts("IDS_93"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const bool server = IsServer(*this);
    QString failure;
    if (server && !AskServer(ServerRequests.EnsureConnected)) return;  // its prompt has told why
    for (TInfo2Item* item : items) {
        if (!failure.isEmpty()) break;
        if (!item->CanModify() || item->IsGroup()) continue;
        if (!Allowed(item, arRead | arUse)) break;
        std::string oldPassword = item->GetPass();
        if (oldPassword.empty()) continue;
        std::string newPassword = GeneratePasswordLike(oldPassword);
        TServerLocks locks(server ? FEntryEditorHost.get() : nullptr);
        if (!locks.Lock(*item)) {
            failure = kEntryTexts("IDS_1a") + u'\n' + ServerAnswer(*this);
        } else {
            // The whole entry as it was, for a refusal of the server.
            TInfo2Items before;
            if (server) item->AssignTo(before.Add());
            item->AddToHistory(item->EditHistoryItems());
            item->SetCDate(Now());
            item->SetPass(newPassword);
            item->EDate = GetDefaultExpiryDate();
            SetItemAuthor(WorkingFile(), *item);
            if (server) {
                if (!AskServer(ServerRequests.UpdateItem, *item)) {
                    before[0].AssignTo(*item);
                    failure = ServerAnswer(*this);
                    if (failure.isEmpty()) failure = kEntryTexts("IDS_1a");
                }
                locks.UnlockAll();
            }
        }
        SecureZero(oldPassword);
        SecureZero(newPassword);
        if (server) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }
    if (!failure.isEmpty()) MessageDlg(failure, QMessageBox::Warning);
    SetModified(true);
    Views().vtEntriesChange();
}

// ---- using entries -----------------------------------------------------------------

bool TfrmPassMain::OpenItemURL(TInfo2Item* AItem, int waitMs) {
    if (!AItem || AItem->GetURL().empty()) return false;
    try {
        if (!Allowed(AItem, arUse)) return false;
        UseItem(AItem);
        const TInfoClass type = AItem->InfoClass();
        if (EntryType(type).Remote) {
            TRemoteSession session;
            session.URL = AItem->GetURL();
            session.UserName = AItem->GetLogin();
            session.Password = AItem->GetPass();
            session.ParamStr = AItem->ParamStr();
            for (int i = 0; i < AItem->Fields.Count(); ++i) session.Fields.push_back(AItem->Fields[i].GetValue());
            bool started = false;
            if (type == icRDP)
                started = LaunchRDPSession(session, ProcessLauncher());
            else if (type == icPuTTy)
                started = CheckTypingAvailable() && LaunchPuTTYSession(session, ProcessLauncher(), *Windows(), *Input());
            else
                started = LaunchTeamViewerSession(session, ProcessLauncher());
            if (!started) nvWarning(lcGui) << "the remote connection did not start";
            return false;
        }
        if (!dmStorage) return false;
        const std::string address = AItem->GetURL();
        std::string command;
        if (!AItem->CustomBrowser().empty()) command = BrowserList().Values(AItem->CustomBrowser());
        QString error;
        if (!dmStorage->OpenURLInBrowser(*AItem, command, error)) {
            MessageDlg(FormatText(QString::fromStdString(strSErrorOpening()),
                                  {QString::fromStdString(address), u'\n' + error}),
                       QMessageBox::Warning, QMessageBox::Ok, QString::fromLatin1(kAppTitle));
            return false;
        }
        if (waitMs > 0) {
            const qint64 end = TickNow() + waitMs;
            while (TickNow() < end && !QCoreApplication::closingDown()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
                QThread::msleep(std::min<qint64>(10, std::max<qint64>(0, end - TickNow())));
            }
        }
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, QString::fromLatin1(kAppTitle));
        return false;
    }
}

void TfrmPassMain::acOpenURLExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || item->URL().empty()) return;
    if (!Allowed(item, arUse) || !ConditionalAccessAllowed(item)) return;
    OpenItemURL(item, 0);
    if (tbSmall7 && tbSmall7->isVisible()) tbSmall7->update();
}

void TfrmPassMain::acCopyTANExecute() {
    std::string none;
    if (TInfo2Item* item = Views().GetSelectedItem()) CopyItemFieldToClipboard(item, kCopyTAN, none);
}

void TfrmPassMain::EditActiveTAN(TInfo2Item* AItem, bool AUsed) {
    if (!AItem) return;
    TTANItem* tan = AItem->EditTANs().ActiveTAN();
    const auto& editor = EntryEditorDialogs().EditTAN;
    const TTanListScope list(&AItem->EditTANs());
    if (!tan || !editor || !editor(*tan, AUsed)) return;
    AItem->SetCDate(Now());
    if (tan->Used >= 1.0) AItem->EditTANs().SetActiveTAN(nullptr);
    SetModified(true);
}

void TfrmPassMain::acEditTANExecute() {
    try {
        EditActiveTAN(Views().GetSelectedItem(), false);
        UpdateMenuItems();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "TAN not edited");
    }
}

void TfrmPassMain::acPartialPasswordExecute() {
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || !Allowed(item, arRead) || !EntryDialogs.ShowPartialPassword) return;
    EntryDialogs.ShowPartialPassword(*item);
}

// ---- sharing ---------------------------------------------------------------------------

void TfrmPassMain::acGrantAccessExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty() || selected.front()->IsGroup()) return;
    TInfo2Item* item = selected.front();
    TPWDAccessRights rights;
    if (!Allowed(item, arUse) || !EntryDialogs.ShowGrantAccess) return;
    vtEntries->setUpdatesEnabled(false);
    struct TUpdates {
        QWidget* W;
        ~TUpdates() { W->setUpdatesEnabled(true); }
    } updates{vtEntries};
    if (!EntryDialogs.ShowGrantAccess(*item, rights)) return;
    // The grant is kept here only once the server has it.
    if (!AskServer(ServerRequests.AddPermission, *item, rights)) {
        MessageDlg(ServerAnswer(*this), QMessageBox::Warning);
        return;
    }
    rights.AssignTo(WorkingFile()->AccessPermissions.AddEmpty());
}

void TfrmPassMain::acRevokeAccessExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kEntryTexts("IDS_91");
    ask.Text = kEntryTexts("IDS_92");
    ask.MainIcon = TTaskDialog::tdiWarning;
    ask.CommonButtons = TTaskDialog::tcbYes | TTaskDialog::tcbCancel;
    ask.Execute();
    if (ask.ModalResult != mrYes) return;
    std::vector<TInfo2Item*> items;
    for (TInfo2Item* item : selected) {
        if (!Allowed(item, arUse)) return;
        items.push_back(item);
    }
    if (items.empty()) return;
    if (AskServer(ServerRequests.RevokePermission, items))
        MessageDlg(kEntryTexts("txtAccessRevoked"), QMessageBox::Information);
    else
        MessageDlg(ServerAnswer(*this), QMessageBox::Warning);
}

void TfrmPassMain::acSharedEntriesExecute() {
    if (!WorkingFile() || !IsServer(*this) || !EntryDialogs.ShowSharedEntries) return;
    EntryDialogs.ShowSharedEntries(*WorkingFile());
}

}  // namespace nv
