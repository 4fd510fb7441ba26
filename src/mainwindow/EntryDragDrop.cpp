// Drag and drop of entries and folders inside the main window.
#include "mainwindow/EntryDragDrop.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/EntryCompare.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Storage.h"
#include "gui/Form.h"
#include "gui/TaskDialog.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainWindowShared.h"
#include "session/Session.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

// The data under this format is only the number of dragged items. The items themselves stay in the
// TEntryDragDrop object, so the format marks a drag as its own and cannot carry entries to another
// program.
const char* const kDragFormat = "application/x-norvane-entries";

// The entry may leave its list: at the top, or its folder may be modified.
bool MayLeave(const TInfo2Item* item) {
    const TInfo2Item* parent = item->ParentItem();
    return !parent || parent->CanModify();
}

// False for an empty list or one holding only folders, which is what keeps a pure folder drag off
// the favourites.
bool AnyEntry(const std::vector<TInfo2Item*>& items) {
    return std::any_of(items.begin(), items.end(), [](const TInfo2Item* i) { return !i->IsGroup(); });
}

// Starts the drag from a tree once the mouse moved far enough with the button
// down, and hands the drop events of both trees to the window.
class TDragEvents : public QObject {
public:
    // The tree is the filter's parent and deletes it. W is kept as a reference, so it has to live
    // as long as the tree still gets events.
    TDragEvents(TEntryDragDrop& w, QTreeView* tree) : QObject(tree), W(w), Tree(tree) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                // The position is relative to the viewport, where the filter is installed; indexAt
                // expects the same coordinates. The press is passed on, so the view still selects
                // the row that the drag will later pick up.
                if (e->button() == Qt::LeftButton) Press = e->position().toPoint();
                Pressed = e->button() == Qt::LeftButton;
                return false;
            }
            case QEvent::MouseButtonRelease:
                Pressed = false;
                return false;
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                // With a start distance of 10, a move of 6 across and 4 down adds up to 10 and
                // starts the drag, while 6 and 3 is still a click.
                if (!Pressed || !(e->buttons() & Qt::LeftButton) ||
                    (e->position().toPoint() - Press).manhattanLength() < QApplication::startDragDistance())
                    return false;
                // Cleared before the drag starts, because the drag runs its own event loop and the
                // release that ends it may not come back through this filter. A stale true would
                // start another drag at the next move with the button down.
                Pressed = false;
                StartDrag();
                return true;
            }
            case QEvent::DragEnter:
                // A view that refuses the enter gets no moves at all, so a drag that
                // enters at a place it cannot drop on would never reach a folder of
                // the view: ours is taken here, the move that follows decides the place.
                if (Ours(static_cast<QDropEvent*>(event))) {
                    event->accept();
                    return true;
                }
                event->ignore();
                return true;
            case QEvent::DragMove: {
                auto* e = static_cast<QDragMoveEvent*>(event);
                Qt::DropAction effect = Qt::MoveAction;
                // Runs again for each move, as the answer depends on the row under the cursor. The
                // effect starts as a move, and only the folder tree changes it.
                if (Ours(e) && Over(e->position().toPoint(), e->source() == W.FolderTree(), effect)) {
                    e->setDropAction(effect);
                    e->accept();
                } else {
                    e->ignore();
                }
                return true;
            }
            case QEvent::Drop: {
                auto* e = static_cast<QDropEvent*>(event);
                if (!Ours(e)) return false;
                Qt::DropAction effect = Qt::MoveAction;
                const QPoint at = e->position().toPoint();
                const bool fromTree = e->source() == W.FolderTree();
                // The place is checked once more at the drop, and a refused one is still consumed
                // so that the view does not handle our data itself.
                if (Over(at, fromTree, effect)) {
                    e->setDropAction(effect);
                    e->accept();
                    if (Tree == W.EntryList())
                        W.vtEntriesDragDrop(Tree->indexAt(at), fromTree);
                    else
                        W.vtFoldersDragDrop(Tree->indexAt(at), fromTree);
                }
                return true;
            }
            default:
                return false;
        }
    }

private:
    // The source is checked along with the format because the items are read from this window's
    // own list. For a drag from another process Qt reports no source, so it fails here.
    bool Ours(const QDropEvent* e) const {
        return e->mimeData() && e->mimeData()->hasFormat(QLatin1String(kDragFormat)) &&
               (e->source() == W.EntryList() || e->source() == W.FolderTree());
    }
    bool Over(QPoint at, bool fromTree, Qt::DropAction& effect) {
        if (Tree == W.EntryList()) return W.vtEntriesDragOver(Tree->indexAt(at), fromTree);
        return W.vtFoldersDragOver(Tree->indexAt(at), effect);
    }
    void StartDrag() {
        if (Tree == W.EntryList())
            W.vtEntriesStartDrag();
        else
            W.vtFoldersStartDrag();
        // Both start methods leave the list empty when nothing may be dragged, and then no drag
        // begins.
        if (W.DraggedItems().empty()) return;
        // Qt disposes of the drag object after it has run, and the drag owns its mime data, so
        // neither is deleted here.
        auto* drag = new QDrag(Tree);
        auto* mime = new QMimeData;
        mime->setData(QLatin1String(kDragFormat), QByteArray::number(qulonglong(W.DraggedItems().size())));
        drag->setMimeData(mime);
        // Blocks until the drop or the cancel, and the drop handlers run inside this call and read
        // the dragged items. EndDrag therefore has to come after it. Copy is offered next to move
        // because the favourites node answers with a copy.
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        W.EndDrag();
    }

    TEntryDragDrop& W;
    QTreeView* Tree;
    QPoint Press;
    bool Pressed = false;
};

}  // namespace

TEntryDragDrop::TEntryDragDrop(std::unique_ptr<IEntryDragDropHost> host, TSession& session, QTreeView* entries,
                               QTreeView* folders)
    : FHost(std::move(host)), FSession(session), vtEntries(entries), vtFolders(folders) {}

TEntryDragDrop::~TEntryDragDrop() = default;

// A move the server refused, or one that cannot be made offline, says why.
void TEntryDragDrop::ShowMoveRefusal() const {
    const QString text = FHost->LastServerResponse();
    if (!text.isEmpty()) MessageDlg(text, QMessageBox::Warning);
}

// To be called once, since each call puts a further filter on both viewports. Mouse and drop
// events of an item view arrive at its viewport, not at the view itself.
void TEntryDragDrop::CreateDragAndDrop() {
    for (QTreeView* tree : {vtEntries, vtFolders}) {
        tree->setAcceptDrops(true);
        tree->viewport()->setAcceptDrops(true);
        tree->viewport()->installEventFilter(new TDragEvents(*this, tree));
    }
}

void TEntryDragDrop::vtEntriesStartDrag() {
    FDraggedItems = FSession.WorkingFile() ? FHost->SelectedEntries() : std::vector<TInfo2Item*>();
}

// Only a real folder node can be dragged. A subfolder needs the modify right on its parent; a
// folder at the top has no parent, so the file's own modify and delete flags decide.
void TEntryDragDrop::vtFoldersStartDrag() {
    FDraggedItems.clear();
    if (!FSession.WorkingFile()) return;
    const TFolderNodeData* d = FHost->FolderModel()->NodeData(FHost->SelectedFolderNode());
    TInfo2Item* folder = d && d->Kind == vkFolder ? d->Owner() : nullptr;
    if (!folder) return;
    if (TInfo2Item* parent = folder->ParentItem()) {
        if (!Allowed(parent, arModify)) return;
    } else if (!FSession.WorkingFile()->CanModify || !FSession.WorkingFile()->CanDelete) {
        return;
    }
    FDraggedItems = {folder};
}

namespace {

// The list a drop on the entry list goes to: the folder under the cursor, else the shown one.
TInfo2Items* EntryDropTarget(IEntryDragDropHost& w, const QModelIndex& row) {
    // A folder row takes the drop into itself. An entry row or the empty space below the rows
    // means the list now shown.
    TInfo2Item* under = w.EntryModel()->Item(row);
    if (under && under->IsGroup()) return &under->SubItems;
    return w.GetSelectedCollection();
}

}  // namespace

// Answers for the first dragged item only, to keep hovering cheap; the drop checks each item
// itself. Favourites can only be reordered, so drags from the tree are refused there, and search
// results take nothing.
bool TEntryDragDrop::vtEntriesDragOver(const QModelIndex& row, bool fromTree) {
    try {
        if (!FSession.WorkingFile() || FDraggedItems.empty()) return false;
        // Rows stand in the folder's stored order only when sorted by this column. Under another
        // sorting a drop position means nothing, so only moves to another list are left.
        const bool ownOrder = FHost->EntryModel()->SortColumn() == ecNumber;
        if (FHost->CurrentViewKind() == vkSearchResults) return false;
        if (FHost->CurrentViewKind() == vkFavorites) return !fromTree && FSession.WorkingFile()->CanModify && ownOrder && AnyEntry(FDraggedItems);
        TInfo2Item* first = FDraggedItems.front();
        if (!MayLeave(first) || !first->CanDelete()) return false;
        TInfo2Items* target = EntryDropTarget(*FHost, row);
        if (!target || !target->CanInsert()) return false;
        if (fromTree || !ownOrder) return CanMoveItemTo(*first, *target);
        // Here the drop may be a reordering, which needs a row to take its place from.
        return FHost->EntryModel()->Item(row) != nullptr;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "drop target not checked", LogLevel::Debug);
        return false;
    }
}

void TEntryDragDrop::vtEntriesDragDrop(const QModelIndex& row, bool fromTree) {
    if (!FSession.WorkingFile() || FDraggedItems.empty() || FHost->CurrentViewKind() == vkSearchResults) return;
    const bool ownOrder = FHost->EntryModel()->SortColumn() == ecNumber;
    const bool server = FSession.CurrentFile().Location == flPWDServer;
    if (FHost->CurrentViewKind() == vkFavorites) {
        if (fromTree || !ownOrder) return;
        TInfo2Item* source = FHost->GetSelectedItem();
        TInfo2Item* target = FHost->EntryModel()->Item(row);
        // Favourites are a list of fingerprints, and the two entries swap places instead of
        // shifting the rest: with A B C D, dropping A on C gives C B A D.
        if (!source || !target || source == target) return;
        TStringList& favorites = FSession.WorkingFile()->Favorites;
        const int i = favorites.IndexOf(source->FingerPrint());
        const int j = favorites.IndexOf(target->FingerPrint());
        if (i < 0 || j < 0 || i == j) return;
        // Copied first, because the next line overwrites position i.
        const std::string mine = favorites[i];
        favorites.Put(i, favorites[j]);
        favorites.Put(j, mine);
        // The new order is kept: a server database's favourites live beside its local copy.
        if (server)
            FHost->SaveServerFavorites();
        else
            FSession.SetModified(true);
        FHost->RefreshFavorites();
        // The refresh may have moved the row, so the entry is looked up again before it is
        // selected.
        vtEntries->selectionModel()->setCurrentIndex(FHost->EntryModel()->FindEntryNode(source),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    TInfo2Items* target = EntryDropTarget(*FHost, row);
    if (!target || !target->CanInsert()) return;
    TInfo2Item* under = FHost->EntryModel()->Item(row);
    // The loop works on its own copy, so it does not depend on the member while calls to the host
    // and session run.
    const std::vector<TInfo2Item*> items = FDraggedItems;
    // Blocks input while the server works. From here the loop is left with break, not return, so
    // that the window is enabled again below.
    if (server) FHost->SetWindowEnabled(false);
    bool complete = true, refused = false;
    int placed = 0;
    for (TInfo2Item* item : items) {
        if (!MayLeave(item) || !item->CanDelete()) continue;
        if (ownOrder && item->Collection() == target) {
            // Reordering needs a neighbour from the same list. A drop on empty space, or of a
            // folder onto its own parent's row, gives no position and ends the loop.
            if (!under || under->Collection() != target) {
                complete = false;
                break;
            }
            if (item == under) {
                // The row dropped on keeps its place but counts as placed, so the next item goes
                // behind it: in A B C D, dragging B and D onto B puts D at 1 + 1 = 2.
                ++placed;
                continue;
            }
            // Worked out while the item is still in the list. Once it is taken out, Count() - 1
            // items remain, so that is the last position it can go back to. Dropping A on C in A B
            // C D gives 2, and the result is B C A D.
            const int to = std::min(under->Index() + placed, target->Count() - 1);
            target->AdoptAt(to, target->Extract(*item));
            ++placed;
        } else if (CanMoveItemTo(*item, *target)) {
            if (server && !FHost->EnsureConnected()) {
                complete = false;  // its prompt has told why
                break;
            }
            const TChangeResult moved = FSession.MoveEntry(*item, *target);
            if (moved != TChangeResult::Done) {
                complete = false;
                // Any result but Done stops the loop, but only a refusal by the server is
                // explained to the user below.
                refused = moved == TChangeResult::ServerRefused;
                break;
            }
        }
    }
    if (complete) FSession.SetModified(true);
    FHost->SetWindowEnabled(true);
    FHost->BuildTree();
    FHost->PostRefreshState();
    if (refused) ShowMoveRefusal();
}

bool TEntryDragDrop::vtFoldersDragOver(const QModelIndex& node, Qt::DropAction& effect) {
    try {
        if (!FSession.WorkingFile() || FDraggedItems.empty()) return false;
        const TFolderNodeData* d = FHost->FolderModel()->NodeData(node);
        if (!d) return false;
        TInfo2Item* owner = d->Owner();
        // A node without an owning folder has no rights of its own, so the file's modify flag
        // stands in for them.
        if (!owner && !FSession.WorkingFile()->CanModify) return false;
        TInfo2Item* first = FDraggedItems.front();
        switch (d->Kind) {
            case vkFolder:
                effect = Qt::MoveAction;
                return (!owner || owner->CanModify()) && MayLeave(first) && d->Items &&
                       CanMoveItemTo(*first, *d->Items);
            case vkRecycleBin:
                effect = Qt::MoveAction;
                // Items already in the bin are refused, as dropping them there would change
                // nothing.
                return MayLeave(first) && !FSession.InRecycleBin(*first);
            case vkFavorites:
                // A copy, because the entry stays in its folder and only its fingerprint is added
                // to the favourites.
                effect = Qt::CopyAction;
                return AnyEntry(FDraggedItems);
            default:
                return false;
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "drop not checked", LogLevel::Debug);
        return false;
    }
}

void TEntryDragDrop::vtFoldersDragDrop(const QModelIndex& node, bool fromTree) {
    if (!FSession.WorkingFile() || FDraggedItems.empty()) return;
    const TFolderNodeData* d = FHost->FolderModel()->NodeData(node);
    if (!d) return;
    const bool server = FSession.CurrentFile().Location == flPWDServer;
    const std::vector<TInfo2Item*> items = FDraggedItems;
    switch (d->Kind) {
        case vkFolder: {
            TInfo2Items* target = d->Items;
            // A move into a folder is an insertion there, as a paste is.
            if (!target || !FSession.MayInsertInto(*target)) return;
            try {
                // Asked before the window is disabled and before anything moves, so a cancel,
                // which arrives as EAbort, leaves all as it was.
                FHost->ConfirmFolderMove(items);
            } catch (const EAbort&) {
                return;
            }
            if (server) FHost->SetWindowEnabled(false);
            bool refused = false;
            for (TInfo2Item* item : items) {
                // Hovering checked only the first item, so each one is tested here, and one that
                // may not move is skipped without stopping the others.
                if (!MayLeave(item) || !CanMoveItemTo(*item, *target)) continue;
                if (server && !FHost->EnsureConnected()) break;  // its prompt has told why
                const TChangeResult moved = FSession.MoveEntry(*item, *target, true);
                if (moved == TChangeResult::ServerRefused) {
                    refused = true;
                    break;
                }
            }
            FHost->SetWindowEnabled(true);
            FHost->BuildTree();
            // The tree has just been rebuilt, so the node is searched anew by its list, which was
            // read from the old node beforehand.
            const QModelIndex shown = FHost->FindFolderNode(target);
            if (shown.isValid()) {
                FHost->SelectFolderNode(shown);
                FHost->ShowFolderView(shown);
            }
            if (refused) ShowMoveRefusal();
            break;
        }
        case vkRecycleBin:
            if (!MayLeave(items.front())) return;
            // The delete commands work on the current selection, not on the dragged items;
            // fromTree tells which of the two selections the drag came from.
            if (fromTree)
                FHost->DeleteSelectedFolder();
            else
                FHost->DeleteSelectedEntries();
            break;
        case vkFavorites: {
            // Folders are passed over, and an entry already listed is not added twice.
            for (TInfo2Item* item : items)
                if (!item->IsGroup() && FSession.WorkingFile()->Favorites.IndexOf(item->FingerPrint()) < 0)
                    FSession.WorkingFile()->Favorites.Add(item->FingerPrint());
            if (FHost->CurrentViewKind() == vkFavorites) FHost->PopulateFavorites();
            FHost->SaveServerFavorites();
            FSession.SetModified(true);
            break;
        }
        default:
            break;
    }
}

}  // namespace nv
