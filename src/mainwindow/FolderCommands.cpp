// Folder commands, the Recycle Bin, and the window's own cut, copy and paste
// of entries and folders inside the open database.
#include "mainwindow/FolderCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/EntryCompare.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WaitScreen.h"
#include "gui/WarningStorage.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainWindowShared.h"
#include "session/Session.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// The %s and %d places are filled in order from the list given to FormatText, so a changed text
// must keep their number and order: first the folder's name, then the count.
const TFormTexts kFolderCommandTexts("TfrmPassMain", {
    {"IDS_NewGroup", "New Folder"},
    {"txtDoYouDelete", "Do you want to delete the selected folder?"},
    {"txtDoYouDelete2", "The folder \"%s\" is not empty and contains %d subitems. Are you sure you want to delete it?"},
    {"IDS_926", "Are you sure you want to delete permanently these %d items?"},
    {"txtDoYouMove", "The folder \"%s\" is not empty and contains %d subitems. Are you sure you want to move it?"},
    {"txtDoYouMove2", "The folders are not empty and contain %d subitems. Are you sure you want to move them?"},
});

// Entries and folders below the list, at every depth.
int CountAll(const TInfo2Items& items) {
    // A folder counts as one item and adds its contents: two entries beside a folder with three
    // entries give 2 + 1 + 3 = 6, where CountEntries gives 5.
    int n = 0;
    for (int i = 0; i < items.Count(); ++i) {
        ++n;
        if (items[i].IsGroup()) n += CountAll(items[i].SubItems);
    }
    return n;
}

// Entries (not folders) below the list, at every depth.
int CountEntries(const TInfo2Items& items) {
    int n = 0;
    for (int i = 0; i < items.Count(); ++i)
        n += items[i].IsGroup() ? CountEntries(items[i].SubItems) : 1;
    return n;
}

// Only addresses are compared and the item itself is not read, so acPasteExecute can ask about a
// pointer whose entry may already be deleted.
bool Holds(const TInfo2Items& items, const TInfo2Item* item) {
    for (int i = 0; i < items.Count(); ++i)
        if (&items[i] == item || (items[i].IsGroup() && Holds(items[i].SubItems, item))) return true;
    return false;
}

// A caption of the tree is open for editing.
bool Editing(const QTreeView* tree) {
    // The tree's caption editor is a child of its viewport. A closed editor can linger hidden
    // until Qt deletes it, hence the test for visibility.
    for (const QLineEdit* editor : tree->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return true;
    return false;
}

bool AskYesNo(const QString& text, QMessageBox::Icon icon) {
    return MessageDlg(text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// The host is owned; the session, the window and both views are only referred to and must outlive
// this object.
TFolderCommands::TFolderCommands(std::unique_ptr<IFolderCommandsHost> host, TSession& session, QWidget* window,
                                 QTreeView* folders, QTreeView* entries)
    : FHost(std::move(host)), FSession(session), FWindow(window), vtFolders(folders), vtEntries(entries) {}

TFolderCommands::~TFolderCommands() = default;

TPassFile* TFolderCommands::WorkingFile() const {
    // Asked of the session on each call and not kept, since the open database can change; the
    // commands test the result for null before they use it.
    return FSession.WorkingFile();
}

// Both lists hold plain pointers into the database and own nothing. They have to be emptied when
// entries may have been deleted, as acDeleteGroupExecute does.
void TFolderCommands::ClearCutCopyMarks() {
    FCutItems.clear();
    FCopyItems.clear();
    if (FHost->EntryModel()) FHost->EntryModel()->ClearCutCopyMarks();
}

// ---- folders ---------------------------------------------------------------

void TFolderCommands::acAddGroupExecute() {
    if (!WorkingFile()) return;
    const QModelIndex node = FHost->SelectedFolderNode();
    const TFolderNodeData* d = FHost->FolderModel()->NodeData(node);
    if (!d || d->Kind != vkFolder || !d->Items) return;
    // No owner means the database's top level, where the file's own CanInsert decides instead of a
    // folder's rights.
    TInfo2Item* owner = d->Owner();
    // A new folder is an insertion into the list, as the command's state says.
    if (owner ? !Allowed(owner, arInsert) : !WorkingFile()->CanInsert) return;
    TInfo2Items& list = *d->Items;
    // The folder joins the list before the server is asked, so each refusal has to take it out
    // again by its index.
    TInfo2Item& folder = list.Add();
    folder.SetIsGroup(true);
    folder.SetCDate(Now());
    folder.ID = MakeUniqueName(list, kFolderCommandTexts("IDS_NewGroup").toStdString());
    SetItemAuthor(WorkingFile(), folder);
    // On the server the folder exists only once the server has it.
    if (FSession.CurrentFile().Location == flPWDServer &&
        !(FHost->EnsureConnected() && FHost->CreateFolder(owner, folder))) {
        list.Delete(folder.Index());
        return;
    }
    // The node exists only after the rebuild and is found by the address of the folder's own list.
    // Selecting and showing it come before the caption editor, which edit() opens without waiting:
    // the folder already stands under its default name while the user types.
    FHost->BuildTree();
    const QModelIndex created = FHost->FindFolderNode(&folder.SubItems);
    vtFolders->expand(created.parent());
    FHost->SelectFolderNode(created);
    FHost->ShowFolderView(created);
    vtFolders->edit(created);
    FHost->UpdateStatusCounts();
    FSession.SetModified(true);
}

void TFolderCommands::acRenameGroupExecute() {
    const QModelIndex node = FHost->SelectedFolderNode();
    const TFolderNodeData* d = FHost->FolderModel() ? FHost->FolderModel()->NodeData(node) : nullptr;
    // The root has no owner and so no caption to rename. A second call while a caption is being
    // edited does nothing.
    if (!d || !d->Owner() || Editing(vtFolders)) return;
    vtFolders->edit(node);
}

void TFolderCommands::acGroupPropsExecute() {
    const QModelIndex node = FHost->SelectedFolderNode();
    const TFolderNodeData* d = FHost->FolderModel() ? FHost->FolderModel()->NodeData(node) : nullptr;
    if (!WorkingFile() || !d || d->Kind != vkFolder) return;
    TInfo2Item* folder = d->Owner();
    if (!folder) {
        // The database root: the database's properties, with the same follow-up as from the menu.
        FHost->ShowDatabaseProperties();
        return;
    }
    // Rights are tested before the dialog opens; with no dialog set, or without OK, nothing below
    // runs.
    if (!Allowed(folder, arRead | arModify) || !EditGroupProperties || !EditGroupProperties(*folder)) return;
    // The server's answer may have rebuilt the tree meanwhile: the node is looked up again.
    FHost->UpdateNodeFolder(&folder->SubItems);
    const QModelIndex shown = FHost->FindFolderNode(&folder->SubItems);
    if (shown.isValid()) FHost->ShowFolderView(shown);
    // A category typed for this folder alone is added to the database's list, unless it is empty
    // or already there.
    if (!folder->Category.empty() && WorkingFile()->Categories.IndexOf(folder->Category) < 0)
        WorkingFile()->Categories.Add(folder->Category);
    QCoreApplication::processEvents();
    FSession.SetModified(true);
}

void TFolderCommands::acDeleteGroupExecute() {
    if (!WorkingFile()) return;
    const QModelIndex node = FHost->SelectedFolderNode();
    const TFolderNodeData* d = FHost->FolderModel()->NodeData(node);
    TInfo2Item* folder = d && d->Kind == vkFolder ? d->Owner() : nullptr;
    if (!folder) return;
    TModalDialogScope modal;
    const int entries = CountEntries(folder->SubItems);
    // Either sign is enough: an original collection on the folder itself, or a place at some depth
    // in the bin, which also finds a folder inside another deleted one.
    const bool inBin = folder->GetOriginalCollection() != nullptr || Holds(WorkingFile()->TrashCan, folder);
    // Entries choose the question, but the number shown counts subfolders too. A folder with only
    // empty subfolders gets the short question; one with a subfolder of three entries is said to
    // contain 4 subitems.
    const QString question = entries == 0 ? kFolderCommandTexts("txtDoYouDelete")
                                          : FormatText(kFolderCommandTexts("txtDoYouDelete2"),
                                                       {QString::fromStdString(folder->ID), CountAll(folder->SubItems)});
    const bool server = FSession.CurrentFile().Location == flPWDServer;
    std::string reason;
    if (server) {
        if (!FHost->AskReasonForDelete(question, reason)) return;
    } else if (WorkingFile()->RecycleKeepNumber == 0 || inBin) {
        // A local folder is deleted without a question unless the bin keeps nothing or the folder
        // is already in it. A server database asks in each case, together with the reason.
        if (!AskYesNo(question, QMessageBox::Warning)) return;
    }
    if (server && !FHost->EnsureConnected()) return;  // its prompt has told why
    // The parent is selected first: the tree's nodes go before the folder (the session's EntriesLeaving).
    FHost->SelectFolderNode(node.parent());
    if (server) FWindow->setEnabled(false);
    const TChangeResult result = FSession.DeleteEntries({folder}, false, reason);
    if (server) FWindow->setEnabled(true);
    if (result == TChangeResult::Refused) {
        // The folder is still there, so the selection moved to its parent goes back. A pending cut
        // or copy also stays, as the marks are cleared only below.
        FHost->SelectFolderNode(node);
        return;
    }
    ClearCutCopyMarks();
    if (result == TChangeResult::ServerRefused) {
        FHost->ShowServerDeleteFailure();
        return;
    }
    // Online, the folder goes when the server's answer is applied.
    if (server && !FSession.CurrentFile().Offline) return;
    FHost->BuildTree();
}

// ---- Recycle Bin -------------------------------------------------------------

void TFolderCommands::acRestoreFromBinExecute() {
    if (!WorkingFile()) return;
    // The entries are collected before Restore runs, because restoring changes the list and the
    // selected rows would no longer point to the same entries.
    std::vector<TInfo2Item*> items;
    for (const QModelIndex& row : vtEntries->selectionModel()->selectedRows())
        if (TInfo2Item* item = FHost->EntryModel()->Item(row)) items.push_back(item);
    vtEntries->setUpdatesEnabled(false);
    FSession.Restore(items);
    vtEntries->setUpdatesEnabled(true);
    FHost->BuildTree();
}

void TFolderCommands::acRestoreAllExecute() {
    if (!WorkingFile()) return;
    FSession.RestoreAll();
    FHost->BuildTree();
}

void TFolderCommands::acEmptyRecyleBinExecute() {
    if (!WorkingFile() || WorkingFile()->TrashCan.Count() == 0) return;
    TInfo2Items& bin = WorkingFile()->TrashCan;
    if (!AskYesNo(FormatText(kFolderCommandTexts("IDS_926"), {bin.Count()}), QMessageBox::Warning)) return;
    try {
        // Deleted for good: documents leave the database's container too.
        FSession.EmptyRecycleBin();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "recycle bin not emptied");
        // The failure can come after some entries have gone, so the database counts as changed all
        // the same.
        FSession.SetModified(true);
    }
    FHost->ShowSelectedFolderAgain();
}

// ---- cut, copy and paste ---------------------------------------------------

void TFolderCommands::acCutExecute() {
    // An earlier cut or copy is dropped first, even when this command then stops at one of the
    // checks.
    ClearCutCopyMarks();
    if (!WorkingFile() || (FHost->CurrentViewKind() != vkFolder && FHost->CurrentViewKind() != vkRecycleBin)) return;
    TInfo2Items* list = FHost->GetSelectedCollection();
    if (!list) return;
    // Cutting needs rights on the list that loses the entries as well as on each entry: arModify
    // on the owning folder, or both CanModify and CanDelete at the top level.
    if (TInfo2Item* owner = list->GetOwner()) {
        if (!Allowed(owner, arModify)) return;
    } else if (!WorkingFile()->CanModify || !WorkingFile()->CanDelete) {
        return;
    }
    // The focus tells whether entries or the folder are meant; with the focus elsewhere nothing is
    // cut.
    if (vtEntries->hasFocus()) {
        const std::vector<TInfo2Item*> items = FHost->SelectedEntries();
        // All or nothing: one entry without the rights ends the command before the list is filled,
        // so no part of the selection waits for a paste.
        for (TInfo2Item* item : items)
            if (!Allowed(item, arRead | arDelete, arRead | arDelete, true)) return;
        FCutItems = items;
        FHost->EntryModel()->SetCutCopyMarks(FCutItems, true);
    } else if (vtFolders->hasFocus()) {
        const TFolderNodeData* d = FHost->FolderModel()->NodeData(FHost->SelectedFolderNode());
        TInfo2Item* folder = d ? d->Owner() : nullptr;
        if (!folder || !Allowed(folder, arRead | arDelete, arRead | arDelete)) return;
        FCutItems = {folder};
    }
}

void TFolderCommands::acCopyExecute() {
    ClearCutCopyMarks();
    if (FHost->TopBarActive() || !WorkingFile()) return;
    if (FHost->CurrentViewKind() != vkFolder && FHost->CurrentViewKind() != vkRecycleBin && FHost->CurrentViewKind() != vkSearchResults) return;
    // A focused text field comes before the lists. The command ends there even with no text
    // selected, so entries are not copied by surprise while the user is in a field.
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // Selected text of an edit box goes to the system clipboard, as a free text of the entry.
        std::string text = edit->selectedText().toStdString();
        if (!text.empty()) FHost->CopyText(FHost->GetSelectedItem(), text);
        return;
    }
    if (auto* memo = qobject_cast<QTextEdit*>(focus)) {
        std::string text = memo->textCursor().selectedText().toStdString();
        if (!text.empty()) FHost->CopyText(FHost->GetSelectedItem(), text);
        return;
    }
    if (vtEntries->hasFocus()) {
        const std::vector<TInfo2Item*> items = FHost->SelectedEntries();
        for (TInfo2Item* item : items)
            if (!Allowed(item, arRead, arRead, true)) return;
        FCopyItems = items;
        FHost->EntryModel()->SetCutCopyMarks(FCopyItems, false);
        // Each copied entry counts as used; copying a folder from the tree records no use.
        for (TInfo2Item* item : items) FHost->UseItem(item);
    } else if (vtFolders->hasFocus()) {
        const TFolderNodeData* d = FHost->FolderModel()->NodeData(FHost->SelectedFolderNode());
        TInfo2Item* folder = d ? d->Owner() : nullptr;
        if (!folder || !Allowed(folder, arRead, arRead)) return;
        FCopyItems = {folder};
    }
}

void TFolderCommands::ConfirmFolderMove(const std::vector<TInfo2Item*>& items) {
    if (dmStorage && dmStorage->WarningStorage->Warnings()[wiMovingFolders].Checked) return;
    // Plain entries are ignored. Two folders with 3 and 0 items give folders = 2 and inside = 3,
    // so the plural text shows 3; one folder among several entries gets the text with its name.
    int folders = 0, inside = 0;
    const TInfo2Item* first = nullptr;
    for (const TInfo2Item* item : items) {
        if (!item->IsGroup()) continue;
        if (!first) first = item;
        ++folders;
        inside += CountAll(item->SubItems);
    }
    // Empty folders and plain entries move without a question.
    if (inside == 0) return;
    const QString question =
        folders == 1 ? FormatText(kFolderCommandTexts("txtDoYouMove"), {QString::fromStdString(first->ID), inside})
                     : FormatText(kFolderCommandTexts("txtDoYouMove2"), {inside});
    if (!AskYesNo(question, QMessageBox::Question)) throw EAbort();
}

void TFolderCommands::acPasteExecute() {
    if (FHost->TopBarActive() || !WorkingFile() || Editing(vtFolders)) {
        ClearCutCopyMarks();
        return;
    }
    // A second call during a running paste must leave the lists alone, as the running one is still
    // looping over them.
    if (PasteRunning) return;
    struct TRunning {
        TFolderCommands* W;
        explicit TRunning(TFolderCommands* w) : W(w) {
            W->PasteRunning = true;
            W->FHost->UpdateActions();
        }
        ~TRunning() {
            W->PasteRunning = false;
            // This runs on every way out below, so a target that refuses the paste also uses up
            // the cut or copy.
            W->ClearCutCopyMarks();  // a paste uses the cut or copy once
        }
    } running(this);
    TInfo2Items* target = FHost->GetSelectedCollection();
    if (!target || !FSession.MayInsertInto(*target)) return;
    // Entries that went away since the cut or copy are left out.
    const auto alive = [this](const TInfo2Item* item) {
        return Holds(WorkingFile()->Passwords, item) || Holds(WorkingFile()->TrashCan, item);
    };
    // On the server every move and copy is the server's first; a refusal skips that entry.
    const bool server = FSession.CurrentFile().Location == flPWDServer;
    // A local database passes without a request. The loops call this after their own checks, so an
    // entry that is skipped anyway causes no connection prompt.
    const auto connected = [this, server] { return !server || FHost->EnsureConnected(); };
    // While the server is asked, the wait screen stands over the disabled window.
    struct TWaiting {
        QWidget* W;
        bool Shown = false;
        void Start() {
            Shown = true;
            ShowWaitScreen();
            W->setEnabled(false);
        }
        // Does its work only if Start ran. As waiting is declared after running, the window is
        // enabled again before the paste counts as finished.
        ~TWaiting() {
            if (!Shown) return;
            W->setEnabled(true);
            HideWaitScreen();
        }
    } waiting{FWindow};
    bool rebuild = false;
    try {
        // A copy goes before a cut if both lists are filled. With both empty the copy loop has
        // nothing to do and only the views are refreshed.
        if (FCopyItems.empty() && !FCutItems.empty()) {
            ConfirmFolderMove(FCutItems);
            // Started after the question, which would otherwise stand over a disabled window
            // behind the wait screen.
            if (server) waiting.Start();
            for (TInfo2Item* item : FCutItems) {
                if (!alive(item) || !CanMoveItemTo(*item, *target) || !connected()) continue;
                if (FSession.MoveEntry(*item, *target, true) != TChangeResult::Done) continue;
                rebuild |= item->IsGroup();
            }
        } else {
            if (server) waiting.Start();
            for (TInfo2Item* source : FCopyItems) {
                // Document entries are not copied; those inside a copied folder are taken out of
                // the copy below.
                if (!alive(source) || !IsNotAncestorOf(*source, *target) || source->InfoClass() == icDocument) continue;
                auto copy = std::make_unique<TInfo2Item>();
                TInfo2Item* added = nullptr;
                try {
                    source->AssignTo(*copy);
                    SetItemAuthor(WorkingFile(), *copy);
                    copy->ID = MakeUniqueName(*target, source->ID);
                    // The copy needs fingerprints of its own, or it could not be told from its
                    // source; the server's delete request, for one, names entries by fingerprint.
                    RenewFingerPrints(*copy);
                    RemoveDocuments(copy->SubItems);
                    // The connection is tested first, so without one the copy is still owned here
                    // and is freed when the loop goes on.
                    if (!connected() || FSession.AddEntry(*target, std::move(copy), &added) != TChangeResult::Done)
                        continue;
                } catch (const EAbort&) {
                    // A cancel ends the whole paste, while another exception costs only this
                    // entry. This handler stands before the general one so that a cancel is not
                    // logged as a failed copy.
                    throw;
                } catch (const std::exception&) {
                    LogCurrentException(lcGui, "entry not copied");
                    continue;
                }
                // The copy was moved away, so the added entry is read through the pointer that
                // AddEntry filled in.
                rebuild |= added->IsGroup();
            }
        }
    } catch (const EAbort&) {
    }
    // Reached after a cancel too, since entries handled before it stay pasted. The tree is rebuilt
    // only when a folder was among them; otherwise showing the list again is enough.
    if (rebuild)
        FHost->BuildTree();
    else
        FHost->ShowSelectedFolderAgain();
    FHost->UpdateStatusCounts();
}

void TFolderCommands::acSelectAllExecute() {
    if (FHost->TopBarActive()) return;
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->selectAll();
        return;
    }
    vtEntries->selectAll();
    // Cut and copy go by the focus, so the list takes it for them to act on this selection.
    vtEntries->setFocus();
}

}  // namespace nv
