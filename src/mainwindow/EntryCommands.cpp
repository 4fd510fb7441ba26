// The entry commands (add, edit, delete, duplicate, reorder, retype, new
// passwords) and the sharing of entries of a server database.
#include "mainwindow/EntryCommands.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QTreeView>

#include <algorithm>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "database/model/AccessRights.h"
#include "database/model/EntryCompare.h"
#include "database/model/EntryTypes.h"
#include "database/model/Globals.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/FolderServerRequests.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/ServerRequestCalls.h"
#include "session/ServerLocks.h"
#include "session/Session.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// The commands turn the selection in the views into changes of the open database: rights are
// tested first, then dialogs supplied through EntryDialogs edit or confirm, and the session, the
// item lists or ServerRequests carry the change out. Afterwards the views are refreshed, because
// the models don't follow a change by themselves in these paths. For a server database the server
// has to agree before a new password or a grant is kept locally. A dialog or request that isn't
// installed counts as a cancelled command.
const TFormTexts kEntryCommandTexts("TfrmPassMain", {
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

// "name.ext", then "name(2).ext", ... until no file has the name.
std::string UniqueFileName(const std::string& path) {
    if (!FileExistsNow(path)) return path;
    const QFileInfo info(QString::fromStdString(path));
    // completeBaseName() cuts at the last dot only, so "a.b.pswe" gives the stem "a.b" and the
    // next candidate is "a.b(2).pswe".
    const QString stem = info.path() + u'/' + info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const std::string candidate = (stem + QStringLiteral("(%1)").arg(n) + ext).toStdString();
        if (!FileExistsNow(candidate)) return candidate;
    }
}

std::string ReplaceIgnoringCase(const std::string& text, const std::string& from, const std::string& to) {
    // With an empty search text Qt would insert the replacement around every character.
    if (from.empty()) return text;
    return QString::fromStdString(text)
        .replace(QString::fromStdString(from), QString::fromStdString(to), Qt::CaseInsensitive)
        .toStdString();
}

}  // namespace

TEntryCommands::TEntryCommands(std::unique_ptr<IEntryCommandsHost> host, TSession& session,
                               const TEntryCommandParts& parts, QWidget* window, QTreeView* entries)
    : FHost(std::move(host)),
      FSession(session),
      FViews(parts.Views),
      FFolders(parts.Folders),
      FSaver(parts.Saver),
      FOpener(parts.Opener),
      ServerRequests(parts.Requests),
      FWindow(window),
      vtEntries(entries) {}

TEntryCommands::~TEntryCommands() = default;

TPassFile* TEntryCommands::WorkingFile() const {
    return FSession.WorkingFile();
}

TCurFile& TEntryCommands::CurrentFile() {
    return FSession.CurrentFile();
}

void TEntryCommands::SetModified(bool value) {
    FSession.SetModified(value);
}

bool TEntryCommands::IsServer() const {
    // This tells where the database belongs, not whether the server can be reached: an offline
    // copy also counts, which is why acDeleteExecute tests Offline separately.
    return FSession.CurrentFile().Location == flPWDServer;
}

QString TEntryCommands::ServerAnswer() const {
    // The text is empty when no source for it is installed, so a caller that needs a message has
    // to supply its own.
    return ServerRequests.LastServerResponse ? ServerRequests.LastServerResponse() : QString();
}

// ---- new entries -------------------------------------------------------------

void TEntryCommands::acAddExecute(int type) {
    if (!WorkingFile()) return;
    TInfo2Items* list = Views().GetSelectedCollection();
    if (!list) return;
    TInfo2Item* folder = list->GetOwner();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Type 3, for example, is allowed when InfoClasses has the bit of value 8.
    if (type < 0 || type > 31 || !(WorkingFile()->InfoClasses & (1u << type))) return;
    auto entry = std::make_unique<TInfo2Item>();
    entry->SetFingerPrint(NewFingerPrint());
    // A list without an owner has no folder to inherit from, so the entry keeps its initial
    // category.
    if (folder) entry->Category = folder->Category;
    entry->SetInfoClass(TInfoClass(type));
    SetItemAuthor(WorkingFile(), *entry);
    // The editor makes the server's create request before it confirms.
    TInfo2Item* added = nullptr;
    const auto edit = [this](TInfo2Item& item) { return EntryDialogs.NewEntryEditor && EntryDialogs.NewEntryEditor(item); };
    // The session takes the entry over here; added may be used only after Done, so a cancelled
    // edit or a refusal leaves the views alone.
    if (FSession.AddEditedEntry(*list, std::move(entry), edit, &added) != TChangeResult::Done) return;
    Views().PopulateEntries(list);
    Views().LocateInfoItem(added);
    CheckCategory(added->Category);
    UpdateStatusCounts();
}

void TEntryCommands::acAddDocumentExecute() {
    if (!WorkingFile() || !EntryDialogs.NewDocumentEditor) return;
    // Only a local file of another format has to be converted before it can hold a document; a
    // server database goes straight on.
    if (!IsServer() && CurrentFile().FileType != ftPSWE) {
        const QString question = kEntryCommandTexts("IDS_72") + u'\n' + kEntryCommandTexts("IDS_72b");
        if (MessageDlg(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        // Pending changes are written to the old file first, so it holds the present state when
        // the program moves on to the new one. If that fails, nothing is converted.
        if (!Saver().SaveDatabase(CurrentFile().LocalFileName, CurrentFile(), WorkingFile())) return;
        const std::string oldName = CurrentFile().LocalFileName;
        // For "/d/work.abc" this gives "/d/work.pswe", or "/d/work(2).pswe" when the first name is
        // taken, so no existing file is overwritten.
        const std::string newName = UniqueFileName(ChangeFileExt(oldName, ".pswe"));
        const std::string oldBase = ExtractFileName(oldName), newBase = ExtractFileName(newName);
        // The new names and type are set in a copy, so a failed save leaves the session with the
        // old file.
        TCurFile converted = CurrentFile();
        converted.RemoteFileName = ReplaceIgnoringCase(converted.RemoteFileName, oldBase, newBase);
        converted.DisplayFileName = ReplaceIgnoringCase(converted.DisplayFileName, oldBase, newBase);
        converted.LocalFileName = newName;
        converted.FileType = ftPSWE;
        // The old file stays as it was until the new one is written.
        if (!Saver().SaveDatabase(newName, converted, WorkingFile())) return;
        CurrentFile() = converted;
        // The opener keeps its own record of the file, which has to name the new one too.
        Opener().OpenedFile() = converted;
        UpdateTitle();
        MessageDlg(FormatText(kEntryCommandTexts("IDS_72A"), {QString::fromStdString(CurrentFile().DisplayFileName)}),
                   QMessageBox::Information);
        // The second pass finds ftPSWE and skips the conversion, so the call nests once at most.
        acAddDocumentExecute();
        return;
    }
    TInfo2Items* list = Views().GetSelectedCollection();
    if (!list) return;
    TInfo2Item* folder = list->GetOwner();
    // Asked before the file is chosen, so the user doesn't pick a document for a list that refuses
    // it.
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

bool TEntryCommands::EditInfoItem(TInfo2Item* AItem) {
    // The result is true only when the matching dialog is installed and confirms. Folders are
    // sorted out before the entry type is looked at, and an entry that can't be modified still
    // opens, with readOnly set.
    if (!AItem) return false;
    if (AItem->IsGroup()) return FolderCommands().EditGroupProperties && FolderCommands().EditGroupProperties(*AItem);
    const bool readOnly = !AItem->CanModify();
    if (AItem->InfoClass() == icDocument)
        return EntryDialogs.DocumentEditor && EntryDialogs.DocumentEditor(*AItem, readOnly);
    return EntryDialogs.EntryEditor && EntryDialogs.EntryEditor(*AItem, readOnly);
}

void TEntryCommands::acModifyExecute() {
    if (!WorkingFile()) return;
    std::vector<TInfo2Item*> items = Views().SelectedEntries();
    // With two or more entries selected the multiple editor below is used, except in top bar mode,
    // where one entry is edited at a time.
    if (InTopBarMode() || items.size() < 2) {
        TInfo2Item* item = Views().GetSelectedItem();
        // The right to read is enough here, since EditInfoItem opens the entry read-only when it
        // can't be modified.
        if (!item || !Allowed(item, arRead) || !ConditionalAccessAllowed(item)) return;
        if (!EditInfoItem(item)) return;
        CheckCategory(item->Category);
        if (item->CanModify()) Views().RefreshCurrentView();
        SetModified(true);
        if (vtEntries->isVisible()) vtEntries->setFocus();
        return;
    }
    // One refused entry ends the command before the dialog opens, so a selection is never edited
    // in part.
    for (TInfo2Item* item : items)
        if (!Allowed(item, arRead | arModify, 0, true)) return;
    vtEntries->setUpdatesEnabled(false);
    const bool ok = EntryDialogs.EditMultipleEntries && EntryDialogs.EditMultipleEntries(items);
    // Painting is switched on again before the answer is tested, so a cancelled dialog doesn't
    // leave the list frozen.
    vtEntries->setUpdatesEnabled(true);
    if (!ok) return;
    Views().RefreshCurrentView();
    SetModified(true);
}

void TEntryCommands::acChangeTypeExecute() {
    if (!WorkingFile()) return;
    std::vector<TInfo2Item*> items;
    for (TInfo2Item* item : Views().SelectedEntries()) {
        // Folders are passed over without a message, whereas an entry without the needed rights
        // ends the whole command.
        if (item->IsGroup()) continue;
        if (!Allowed(item, arRead | arModify, 0, true)) return;
        items.push_back(item);
    }
    if (items.empty() || !EntryDialogs.ChangeEntryType || !EntryDialogs.ChangeEntryType(items)) return;
    Views().ShowSelectedFolderAgain();
    SetModified(true);
}

// ---- deleting --------------------------------------------------------------------

void TEntryCommands::acDeleteExecute(bool complete) {
    if (!WorkingFile() || InTopBarMode()) return;
    std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    TModalDialogScope modal;
    const QString question = FormatText(Tr("TfrmPassMain", "IDS_926"), {int(selected.size())});
    const bool server = IsServer();
    const bool inBin = Views().CurrentViewKind() == vkRecycleBin;
    std::string reason;
    if (server) {
        // The server path asks for a reason in place of the plain question, and the reason travels
        // with the delete request.
        if (!EntryDialogs.AskReasonForDelete || !EntryDialogs.AskReasonForDelete(question, reason)) return;
    } else if (inBin || complete || WorkingFile()->RecycleKeepNumber == 0) {
        if (MessageDlg(question, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // An entry inside a selected folder goes with its folder.
    bool rebuild = false;
    // The item kinds are read before DeleteEntries, because the pointers in selected must not be
    // used once the entries may be gone.
    for (TInfo2Item* item : selected) rebuild |= item->IsGroup();
    // A copy of the key, so the same folder can be shown again after the tree has been rebuilt.
    const std::string shownFolder = CurrentNode;
    // The window takes no input while the server request runs; it is enabled again before any
    // result is handled.
    if (server) FWindow->setEnabled(false);
    const TChangeResult result = FSession.DeleteEntries(selected, complete, reason);
    if (server) FWindow->setEnabled(true);
    if (result == TChangeResult::Refused) return;
    // The marks are dropped after a server refusal too, but stay when the session refused the
    // deletion.
    FolderCommands().ClearCutCopyMarks();
    if (result == TChangeResult::ServerRefused) {
        ShowServerDeleteFailure();
        return;
    }
    // Online, the entries go when the server's notices arrive.
    if (server && !CurrentFile().Offline) {
        // An offline server database doesn't stop here but refreshes like a local one.
        Views().BuildTree();
        return;
    }
    if (rebuild) {
        Views().BuildTree();
        // The bin is found by its kind, other folders by their key.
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

void TEntryCommands::ShowServerDeleteFailure() {
    TTaskDialog box;
    box.Caption = ApplicationTitle();
    box.Title = kEntryCommandTexts("IDS_CouldNotDeleteObjects");
    box.Text = ServerAnswer();
    box.MainIcon = TTaskDialog::tdiWarning;
    box.CommonButtons = TTaskDialog::tcbOk;
    box.Execute();
}

// ---- duplicate and order -----------------------------------------------------------

void TEntryCommands::acDuplicateExecute() {
    if (InTopBarMode() || !WorkingFile() || Views().CurrentViewKind() == vkRecycleBin || Views().CurrentViewKind() == vkFavorites) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    // Only the first selected entry is duplicated, into the list it comes from.
    TInfo2Item* source = selected.front();
    if (source->InfoClass() == icDocument) return;
    TInfo2Items* list = source->Collection();
    // A copy is an insertion into the list.
    if (!FSession.MayInsertInto(*list)) return;
    if (!Allowed(source, arRead, arRead)) return;
    auto copy = std::make_unique<TInfo2Item>();
    // AssignTo copies the whole entry, so what must differ is replaced afterwards: name,
    // fingerprints, author and usage count.
    source->AssignTo(*copy);
    copy->ID = MakeUniqueName(*list, source->ID);
    RenewFingerPrints(*copy);
    // A single document can't be duplicated, and a copied folder likewise goes without its
    // documents.
    RemoveDocuments(copy->SubItems);
    SetItemAuthor(WorkingFile(), *copy);
    copy->UsageCount = 0;
    if (IsServer() && !AskServer(ServerRequests.EnsureConnected)) return;  // its prompt has told why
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
    // In the list F1, E1, F2, E2 (F folders, E entries) E1 moving down passes F2 at 2 and stops at
    // E2, so 3 is returned. Without a further row of the same kind the walk ends at the edge of
    // the list.
    while (index + step >= 0 && index + step < list.Count()) {
        index += step;
        if (list[index].IsGroup() == item.IsGroup()) break;
    }
    return index;
}

}  // namespace

void TEntryCommands::acMoveUpExecute() {
    MoveSelected(-1);
}

void TEntryCommands::acMoveDownExecute() {
    MoveSelected(1);
}

void TEntryCommands::MoveSelected(int step) {
    if (!WorkingFile() || Views().CurrentViewKind() != vkFolder) return;
    TInfo2Item* item = Views().GetSelectedItem();
    if (!item || !item->Collection()) return;
    const int to = NextPlace(*item, step);
    // At the edge of the list nothing moves, and the database isn't marked as modified.
    if (to == item->Index()) return;
    TInfo2Items& list = *item->Collection();
    // The item is taken out before it is put back, so the index counts in the shortened list and
    // is also the final place. Moving A down in A, B, C gives 1: B, C remains, and the result is
    // B, A, C.
    TInfo2Item& moved = list.AdoptAt(to, list.Extract(*item));
    if (moved.IsGroup()) Views().BuildTree();
    Views().ShowSelectedFolderAgain();
    // The moved row is selected again, so repeating the command carries the same entry further.
    Views().DoLocateInfoItem(&moved);
    // The new order is saved.
    SetModified(true);
}

// ---- new passwords -------------------------------------------------------------------

void TEntryCommands::acRegeneratePasswordExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> items = Views().SelectedEntries();
    if (items.empty()) return;
    TModalDialogScope modal;
    if (MessageDlg(kEntryCommandTexts("IDS_93"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const bool server = IsServer();
    QString failure;
    // The connection is made before the first entry changes, so a failed login leaves them all as
    // they were.
    if (server && !AskServer(ServerRequests.EnsureConnected)) return;  // its prompt has told why
    for (TInfo2Item* item : items) {
        // The first failure ends the run; entries already handled keep their new passwords.
        if (!failure.isEmpty()) break;
        if (!item->CanModify() || item->IsGroup()) continue;
        // A refused right ends the run as well, whereas folders, unmodifiable entries and empty
        // passwords are merely skipped.
        if (!Allowed(item, arRead | arUse)) break;
        std::string oldPassword = item->GetPass();
        if (oldPassword.empty()) continue;
        std::string newPassword = GeneratePasswordLike(oldPassword);
        TServerLocks locks(server ? FSession.Server() : nullptr);
        if (!locks.Lock(*item)) {
            failure = kEntryCommandTexts("IDS_1a") + u'\n' + ServerAnswer();
        } else {
            // The whole entry as it was, for a refusal of the server.
            TInfo2Items before;
            if (server) item->AssignTo(before.Add());
            // The history entry has to be made before SetPass, or the old password would be
            // missing from it.
            item->AddToHistory(item->EditHistoryItems());
            item->SetCDate(Now());
            item->SetPass(newPassword);
            item->EDate = GetDefaultExpiryDate();
            SetItemAuthor(WorkingFile(), *item);
            if (server) {
                if (!AskServer(ServerRequests.UpdateItem, *item)) {
                    // This undoes the password, both dates, the author and the new history entry
                    // together. The backup exists only for a server database, the one case that
                    // gets here.
                    before[0].AssignTo(*item);
                    failure = ServerAnswer();
                    // failure also serves as the stop signal, so it needs some text: an empty
                    // answer would let the loop go on and hide the refusal.
                    if (failure.isEmpty()) failure = kEntryCommandTexts("IDS_1a");
                }
                // The lock is given back after success and refusal alike, before the pause below.
                locks.UnlockAll();
            }
        }
        // Both clear passwords are wiped here, also when the lock failed.
        SecureZero(oldPassword);
        SecureZero(newPassword);
        if (server) {
            QThread::msleep(10);
            // Pending events are handled between entries, so the window keeps painting during a
            // long run.
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }
    if (!failure.isEmpty()) MessageDlg(failure, QMessageBox::Warning);
    // Done after a failure too, since earlier entries may already have changed.
    SetModified(true);
    Views().vtEntriesChange();
}

// ---- sharing ---------------------------------------------------------------------------

void TEntryCommands::acGrantAccessExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty() || selected.front()->IsGroup()) return;
    TInfo2Item* item = selected.front();
    TPWDAccessRights rights;
    if (!Allowed(item, arUse) || !EntryDialogs.ShowGrantAccess) return;
    vtEntries->setUpdatesEnabled(false);
    // The destructor switches painting on again on each way out below, whether the dialog is
    // cancelled, the server refuses or the grant succeeds.
    struct TUpdates {
        QWidget* W;
        ~TUpdates() { W->setUpdatesEnabled(true); }
    } updates{vtEntries};
    if (!EntryDialogs.ShowGrantAccess(*item, rights)) return;
    // The grant is kept here only once the server has it.
    if (!AskServer(ServerRequests.AddPermission, *item, rights)) {
        MessageDlg(ServerAnswer(), QMessageBox::Warning);
        return;
    }
    rights.AssignTo(WorkingFile()->AccessPermissions.AddEmpty());
}

void TEntryCommands::acRevokeAccessExecute() {
    if (!WorkingFile()) return;
    const std::vector<TInfo2Item*> selected = Views().SelectedEntries();
    if (selected.empty()) return;
    TTaskDialog ask;
    ask.Caption = ApplicationTitle();
    ask.Title = kEntryCommandTexts("IDS_91");
    ask.Text = kEntryCommandTexts("IDS_92");
    ask.MainIcon = TTaskDialog::tdiWarning;
    ask.CommonButtons = TTaskDialog::tcbYes | TTaskDialog::tcbCancel;
    ask.Execute();
    // Closing the box counts as Cancel.
    if (ask.ModalResult != mrYes) return;
    std::vector<TInfo2Item*> items;
    for (TInfo2Item* item : selected) {
        // One refused entry ends the command before the server is asked, so access is revoked for
        // the whole selection in one request or not at all.
        if (!Allowed(item, arUse)) return;
        items.push_back(item);
    }
    if (items.empty()) return;
    if (AskServer(ServerRequests.RevokePermission, items))
        MessageDlg(kEntryCommandTexts("txtAccessRevoked"), QMessageBox::Information);
    else
        MessageDlg(ServerAnswer(), QMessageBox::Warning);
}

void TEntryCommands::acSharedEntriesExecute() {
    if (!WorkingFile() || !IsServer() || !EntryDialogs.ShowSharedEntries) return;
    EntryDialogs.ShowSharedEntries(*WorkingFile());
}

}  // namespace nv
