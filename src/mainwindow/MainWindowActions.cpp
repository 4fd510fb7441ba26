// The main window's shared commands on entries, folders, TANs and the
// database: made once in the window's command set, with their texts, keys and
// enable rules; the parts that build a command connect its handler.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

#include "gui/Commands.h"
#include "gui/Form.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Keys are compared as strings at run time, so a misspelt one goes unnoticed by the compiler.
// Apart from the two menu titles and txtNoTAN, which RetranslateEntryActions looks up itself, each
// key repeats a command name from the table in CreateEntryActions; rename both together.
const TFormTexts kActionTexts("TfrmPassMain", {
    {"acAdd", "Add"},
    {"acAddGroup", "New"},
    {"acModify", "Properties"},
    {"acDelete", "Delete"},
    {"acRenameGroup", "Rename"},
    {"acDeleteGroup", "Delete"},
    {"acGroupProps", "Properties"},
    {"acPrintPassword", "Print"},
    {"acChangeType", "Change type"},
    {"acImportList", "Import"},
    {"acExportList", "Export"},
    {"acPrintList", "Print"},
    {"acPaste", "Paste"},
    {"acCopy", "Copy"},
    {"acCut", "Cut"},
    {"acDuplicate", "Duplicate"},
    {"acSelectAll", "Select all"},
    {"acRegeneratePassword", "Regenerate password"},
    {"acCopyUserToClip", "User name"},
    {"acCopyPassToClip", "Password"},
    {"acCopyURLToClip", "URL"},
    {"acOpenURL", "Open URL"},
    {"acCreateShellLink", "Create Shell link"},
    {"acAutoCompletion", "Auto completion"},
    {"acPartialPassword", "Partial password"},
    {"acProtectedLogin", "Protected Sign-On"},
    {"acCopyTAN", "Copy TAN to Clipboard"},
    {"acEditTAN", "Edit active TAN"},
    {"acMarkTANasUsed", "Mark active TAN as used"},
    {"acGrantAccess", "Grant access"},
    {"acAnalyzePasswords", "Analyze"},
    {"acChangeListAccessKey", "Change authentication"},
    {"acSynchronize", "Synchronize databases"},
    {"acRestoreFromBin", "Restore"},
    {"acRestoreAll", "Restore all"},
    {"acEmptyRecyleBin", "Empty recycle bin"},
    {"acAddToFavorites", "Add to Favorites"},
    {"acRemoveFromFavorites", "Remove from Favorites"},
    {"acFavoritesMoveUp", "Move up"},
    {"acFavoritesMoveDown", "Move down"},
    {"acSortFavAscending", "Ascending"},
    {"acSortFavDescending", "Descending"},
    {"acMoveUp", "Move up"},
    {"acMoveDown", "Move down"},
    {"acTopBar", "Top Bar"},
    {"acSharedEntries", "Shared entries"},
    {"miCustomFields", "Custom fields"},
    {"miActiveTAN", "Active TAN (%s)"},
    {"txtNoTAN", "N/A"},
});

}  // namespace

// Makes the commands from one table, then the three menus whose contents come from elsewhere, and
// last hooks UpdateActions to the event loop. FCommands must exist by then. The actions start
// without a usable state: SetEnableRules gives rules to many of them, and the handlers arrive
// through ConnectCommand.
void TfrmPassMain::CreateEntryActions() {
    struct TActionDef {
        // A pointer to the window's member, so that one loop can both create the action and store
        // it in its own field.
        QAction* TfrmPassMain::* Member;
        const char* Name;
        QKeyCombination Key;
    };
    // A default QKeyCombination holds Qt::Key_unknown, not an empty key. It serves as the mark for
    // "no shortcut" and must not reach a QKeySequence, which would then hold a key instead of
    // being empty.
    const QKeyCombination none{};
    const TActionDef defs[] = {
        {&TfrmPassMain::acAdd, "acAdd", Qt::CTRL | Qt::Key_Insert},
        {&TfrmPassMain::acAddGroup, "acAddGroup", none},
        {&TfrmPassMain::acModify, "acModify", Qt::CTRL | Qt::Key_M},
        {&TfrmPassMain::acDelete, "acDelete", Qt::CTRL | Qt::Key_Delete},
        {&TfrmPassMain::acRenameGroup, "acRenameGroup", none},
        {&TfrmPassMain::acDeleteGroup, "acDeleteGroup", none},
        {&TfrmPassMain::acGroupProps, "acGroupProps", none},
        {&TfrmPassMain::acPrintPassword, "acPrintPassword", none},
        {&TfrmPassMain::acChangeType, "acChangeType", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
        {&TfrmPassMain::acImportList, "acImportList", none},
        {&TfrmPassMain::acExportList, "acExportList", none},
        {&TfrmPassMain::acPrintList, "acPrintList", Qt::CTRL | Qt::Key_P},
        {&TfrmPassMain::acPaste, "acPaste", Qt::CTRL | Qt::Key_V},
        {&TfrmPassMain::acCopy, "acCopy", Qt::CTRL | Qt::Key_C},
        {&TfrmPassMain::acCut, "acCut", Qt::CTRL | Qt::Key_X},
        {&TfrmPassMain::acDuplicate, "acDuplicate", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {&TfrmPassMain::acSelectAll, "acSelectAll", Qt::CTRL | Qt::Key_A},
        {&TfrmPassMain::acRegeneratePassword, "acRegeneratePassword", Qt::CTRL | Qt::SHIFT | Qt::Key_R},
        {&TfrmPassMain::acCopyUserToClip, "acCopyUserToClip", QKeyCombination(Qt::Key_F3)},
        {&TfrmPassMain::acCopyPassToClip, "acCopyPassToClip", QKeyCombination(Qt::Key_F2)},
        {&TfrmPassMain::acCopyURLToClip, "acCopyURLToClip", QKeyCombination(Qt::Key_F4)},
        {&TfrmPassMain::acOpenURL, "acOpenURL", QKeyCombination(Qt::Key_F5)},
        {&TfrmPassMain::acCreateShellLink, "acCreateShellLink", none},
        {&TfrmPassMain::acAutoCompletion, "acAutoCompletion", QKeyCombination(Qt::Key_F6)},
        {&TfrmPassMain::acPartialPassword, "acPartialPassword", none},
        {&TfrmPassMain::acProtectedLogin, "acProtectedLogin", none},
        {&TfrmPassMain::acCopyTAN, "acCopyTAN", none},
        {&TfrmPassMain::acEditTAN, "acEditTAN", none},
        {&TfrmPassMain::acMarkTANasUsed, "acMarkTANasUsed", none},
        {&TfrmPassMain::acGrantAccess, "acGrantAccess", Qt::CTRL | Qt::SHIFT | Qt::Key_G},
        {&TfrmPassMain::acAnalyzePasswords, "acAnalyzePasswords", none},
        {&TfrmPassMain::acChangeListAccessKey, "acChangeListAccessKey", none},
        {&TfrmPassMain::acSynchronize, "acSynchronize", none},
        {&TfrmPassMain::acRestoreFromBin, "acRestoreFromBin", none},
        {&TfrmPassMain::acRestoreAll, "acRestoreAll", none},
        {&TfrmPassMain::acEmptyRecyleBin, "acEmptyRecyleBin", none},
        {&TfrmPassMain::acAddToFavorites, "acAddToFavorites", none},
        {&TfrmPassMain::acRemoveFromFavorites, "acRemoveFromFavorites", none},
        {&TfrmPassMain::acFavoritesMoveUp, "acFavoritesMoveUp", none},
        {&TfrmPassMain::acFavoritesMoveDown, "acFavoritesMoveDown", none},
        {&TfrmPassMain::acSortFavAscending, "acSortFavAscending", none},
        {&TfrmPassMain::acSortFavDescending, "acSortFavDescending", none},
        {&TfrmPassMain::acMoveUp, "acMoveUp", Qt::CTRL | Qt::ALT | Qt::Key_Up},
        {&TfrmPassMain::acMoveDown, "acMoveDown", Qt::CTRL | Qt::ALT | Qt::Key_Down},
        {&TfrmPassMain::acTopBar, "acTopBar", Qt::CTRL | Qt::Key_T},
        {&TfrmPassMain::acSharedEntries, "acSharedEntries", none},
        {&TfrmPassMain::acAbout, "acAbout", none},
    };
    for (const TActionDef& def : defs) {
        // A row with the mark gets an empty sequence: acAdd is created with Ctrl+Insert,
        // acAddGroup with no shortcut at all.
        QAction* a = FCommands->Add({def.Name, def.Key != none ? QKeySequence(def.Key) : QKeySequence()}).Action();
        // Until its part connects a handler, a command stays off.
        a->setEnabled(false);
        this->*def.Member = a;
        // Keeps the table's order, which EntryActions() hands out; moving a row in the table
        // therefore changes the order its callers see.
        FEntryActions.push_back(a);
    }
    // The window is the Qt parent of these menus and deletes them. They have no title yet; the
    // object names are fixed identifiers and not translated.
    miCustomFields = new QMenu(this);
    miCustomFields->setObjectName(QStringLiteral("miCustomFields"));
    miActiveTAN = new QMenu(this);
    miActiveTAN->setObjectName(QStringLiteral("miActiveTAN"));
    pmOpenURL = new QMenu(this);
    pmOpenURL->setObjectName(QStringLiteral("pmOpenURL"));
    // The states follow every burst of events: evaluated each time the loop is about to wait.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { UpdateActions(); });
}

// Needs the menus from CreateEntryActions, as it uses them without a null check. The TAN title is
// built from two texts, the second filling the %s of the first: in English, "Active TAN (N/A)".
void TfrmPassMain::RetranslateEntryActions() {
    miCustomFields->setTitle(kActionTexts("miCustomFields"));
    miActiveTAN->setTitle(FormatText(kActionTexts("miActiveTAN"), {kActionTexts("txtNoTAN")}));
}

std::vector<std::pair<QAction*, const QAction*>> TfrmPassMain::MenuItems() const {
    return FCommands->MenuItems();
}

void TfrmPassMain::ConnectCommand(QAction* action, std::function<void()> handler) {
    FCommands->Connect(action, std::move(handler));
}

// The member is set before the handler is connected, so the field already points to the action
// when the handler first runs. Without a handler nothing is connected, because the set refuses an
// empty one; a later ConnectCommand can supply it.
QAction* TfrmPassMain::NewAction(QAction*& member, const char* name, std::function<void()> handler) {
    member = FCommands->Add({name}).Action();
    if (handler) FCommands->Connect(member, std::move(handler));
    return member;
}

// A null member pointer must become an empty std::function here. Wrapped in the lambda it would
// look like a real handler, get connected, and fail only when the command is triggered.
QAction* TfrmPassMain::NewAction(QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
    return NewAction(member, name, handler ? std::function<void()>([this, handler] { (this->*handler)(); })
                                           : std::function<void()>());
}

// The result reads as "blocked", not as "may run". In mode 1 a hidden action gives true and a
// visible one false; in mode 0 even a hidden action gives false and so is let through.
bool TfrmPassMain::ActionList1Execute(const QAction* action) const {
    return (Mode == 1 || Mode == 2) && !action->isVisible();
}

void TfrmPassMain::DisablePendingCommands() {
    FCommands->DisableUnwired();
}

// What the rules read, gathered once per update. Empty (no database, nothing
// selected) until the first update.
struct TfrmPassMain::TCommandState {
    // Db, Item and Folder are borrowed, not owned. They are gathered afresh for each update and
    // may outlive what they point to in between, so read them only right after an update.
    TPassFile* Db = nullptr;
    // -1 stands for no view, so comparisons with the vk constants fail until the first update.
    int View = -1;
    TInfo2Item* Item = nullptr;
    // The number of selected entries, kept apart from Item: with three selected, Item can be set
    // while Single() is false.
    int Count = 0;
    TInfo2Item* Folder = nullptr;

    bool Single() const { return Count == 1; }
    // -1 without an item. IsDocument() is then false, so a rule that asks for "not a document" has
    // to test Item as well.
    int Type() const { return Item ? int(Item->InfoClass()) : -1; }
    bool IsDocument() const { return Type() == icDocument; }
    bool Readable() const { return Item && Item->CanRead(true); }
    bool DbCanInsert() const { return Db && Db->CanInsert; }
    bool DbCanModify() const { return Db && Db->CanModify; }
    bool InFolderOrResults() const { return View == vkFolder || View == vkSearchResults; }
    // A null Folder means that no folder entry is behind the selected node, and the database's own
    // right decides. With Folder null and Db->CanInsert true, the folder view allows inserting;
    // the search results never do, whatever the rights.
    bool CanInsertHere() const { return Db && View == vkFolder && (Folder ? Folder->CanInsert() : DbCanInsert()); }
};

// Installs one function that gathers the state and many small rules that only read it, so that a
// single update judges the commands by the same selection. Call it after the commands have been
// created: a rule for a null action is silently dropped.
void TfrmPassMain::SetEnableRules() {
    if (!FCommandState) FCommandState = std::make_shared<TCommandState>();
    FCommands->SetStateSource([this] {
        TCommandState& s = *FCommandState;
        // Overwrites the object in place instead of replacing it, since the rules hold references
        // to it. Resetting first also clears the last database's pointers.
        s = TCommandState{};
        s.Db = WorkingFile();
        s.View = Views().CurrentViewKind();
        // Without a database Item, Folder and Count keep their empty values. A rule that requires
        // Item therefore needs no test of Db, while one that looks only at View does, because View
        // is already filled in.
        if (!s.Db) return;
        s.Item = Views().GetSelectedItem();
        s.Count = Views().SelectedEntryCount();
        if (FViews)
            if (const TFolderNodeData* d = Views().FolderModel()->NodeData(Views().SelectedFolderNode())) s.Folder = d->Owner();
    });
    // The rules capture the object behind the shared pointer, not this local name, so they stay
    // valid after the method returns. Pointing FCommandState at another object later would leave
    // them reading the old one.
    const TCommandState& s = *FCommandState;
    const auto rule = [this](QAction* a, std::function<bool()> r) {
        if (a) FCommands->SetEnableRule(a, std::move(r));
    };
    // Favourites are left out: an entry selected there cannot be deleted by these commands, even
    // if CanDelete() would allow it.
    const auto del = [&s] {
        return s.Db && (s.View == vkFolder || s.View == vkRecycleBin || s.View == vkSearchResults) && s.Item &&
               s.Item->CanDelete();
    };
    const auto copyUrl = [&s] { return s.Item && !s.Item->URL().empty() && s.Single(); };
    // Asks for the read right on top of a non-empty password; copying the user name or the URL
    // does not ask for it.
    const auto copyPass = [&s] { return s.Item && !s.Item->Pass().empty() && s.Single() && s.Readable(); };
    const auto analyze = [&s] { return s.Db && s.Db->Passwords.Count() > 0; };
    const auto shared = [this, &s] { return s.Db && CurrentFile().Location == flPWDServer; };
    const auto moveUp = [&s] { return s.Db && s.Item && s.View == vkFolder; };

    rule(acRenameGroup, [&s] { return s.Folder && s.Folder->CanModify(); });
    rule(acDeleteGroup, [&s] { return s.Folder && s.Folder->CanDelete(); });
    rule(acDelete, del);
    rule(acDeleteComplete, del);
    rule(acModify, [&s] { return s.Db && s.Item; });
    rule(acPrintPassword,
         [&s] { return s.Item && s.Db && (s.Db->AccessRights & drPrint) && s.InFolderOrResults(); });
    rule(acChangeType, [&s] { return s.Item && s.Item->CanModify() && s.InFolderOrResults(); });
    for (QAction* a : {acAdd, acAddGroup, acImportList}) rule(a, [&s] { return s.CanInsertHere(); });
    for (QAction* a : acAddEntry)
        if (a != acAddDocument) rule(a, [&s] { return s.CanInsertHere(); });
    // Left out of the loop above because it also needs the new-document dialog to be installed.
    // That hook is tested on each update, so it may be set after the rules are made.
    rule(acAddDocument, [this, &s] { return s.CanInsertHere() && bool(EntryCommands().EntryDialogs.NewDocumentEditor); });
    rule(acMoveUp, moveUp);
    rule(acMoveDown, moveUp);
    // Stays off while a paste is under way, so a second one cannot be started from the command in
    // the middle of the first.
    rule(acPaste, [this, &s] {
        return s.CanInsertHere() && !FolderCommands().PasteRunning &&
               (!FolderCommands().FCopyItems.empty() || !FolderCommands().FCutItems.empty());
    });
    // The keyboard focus decides what is meant: with the tree focused the folder is copied,
    // otherwise the selected entry. Entries can also be copied from search results if a folder is
    // selected; without one, only from the folder view. Documents are excluded in each case.
    rule(acCopy, [this, &s] {
        if (!s.Db) return false;
        if (s.Folder && vtFolders->hasFocus())
            return s.View == vkFolder && s.Folder->InfoClass() != icDocument && s.Folder->CanRead(true);
        if (s.Folder) return s.InFolderOrResults() && s.Item && !s.IsDocument() && s.Readable();
        return s.View == vkFolder && s.Item && !s.IsDocument() && s.Readable();
    });
    // Cutting takes something out of its container, so the container's right counts, not that of
    // the thing cut. A focused folder needs a modifiable parent, and one without a parent item
    // cannot be cut; an entry needs its folder to be modifiable or, with no folder, the database.
    rule(acCut, [this, &s] {
        if (!s.Db) return false;
        if (s.Folder && vtFolders->hasFocus()) {
            const TInfo2Item* parent = s.Folder->ParentItem();
            return s.View == vkFolder && parent && parent->CanModify();
        }
        if (s.Folder) return s.View == vkFolder && s.Item && s.Folder->CanModify();
        return s.View == vkFolder && s.Item && s.DbCanModify();
    });
    rule(acDuplicate, [&s] {
        return s.Db && s.Item && s.InFolderOrResults() && s.Single() && s.Readable() && !s.IsDocument() &&
               (s.Folder ? s.Folder->CanInsert() : s.DbCanInsert());
    });
    rule(acRegeneratePassword, [&s] {
        return s.Db && s.Item && s.InFolderOrResults() && s.Readable() && s.Item->CanModify() && !s.IsDocument();
    });
    rule(acCopyUserToClip, [&s] { return s.Item && !s.Item->Login().empty() && s.Single(); });
    rule(acCopyURLToClip, copyUrl);
    rule(acOpenURL, copyUrl);
    rule(acCreateShellLink, [&s, copyUrl] { return copyUrl() && s.View == vkFolder; });
    rule(acAutoCompletion, [&s] { return s.Item && s.Single() && s.Item->CanAutoComplete(); });
    rule(acCopyPassToClip, copyPass);
    rule(acPartialPassword, copyPass);
    // Item is tested first, so EntryType is never asked for type -1.
    rule(acProtectedLogin,
         [&s] { return s.Item && !s.Item->URL().empty() && s.Single() && EntryType(s.Type()).SignOn; });
    rule(acCopyTAN, [&s] { return s.Item && s.Item->TANs().GetFirstTAN() && s.Single(); });
    rule(acAnalyzePasswords, analyze);
    // Visibility is part of the rule, so hiding the command also disables it; for acPrintList
    // below, this stops Ctrl+P too.
    rule(acExportList, [this, analyze] { return acExportList->isVisible() && analyze(); });
    rule(acPrintList, [this, analyze] { return acPrintList->isVisible() && analyze(); });
    // On a folder node or the favourites; the policy's refusal comes with its warning when it runs.
    rule(acPrintFolder, [&s] { return s.Db && (s.View == vkFolder || s.View == vkFavorites); });
    rule(acLock, [this, &s] { return s.Db && !ProgramLocked(); });
    rule(acUnlock, [this] { return ProgramLocked(); });
    rule(acOptions, [this] { return !Typing().AutoCompleteCapturing() && !ProgramLocked(); });
    rule(acChangeListAccessKey, [this, &s] { return !CurrentFile().IsReadOnly && s.DbCanModify(); });
    rule(acSynchronize, [&s] { return s.DbCanModify() && (s.Db->AccessRights & drSynchronize); });
    rule(acGroupProps, [this, &s] {
        return s.Db && s.Folder && s.Folder->CanModify() && Views().SelectedFolderNode().isValid();
    });
    rule(acSelectAll, [this] { return FViews && Views().EntryModel()->rowCount() > 0; });
    // Still available while locked, when there may be no working file but a database is kept for
    // unlocking.
    rule(acClose, [this, &s] { return s.Db || ProgramLocked(); });
    rule(acRestoreFromBin, [&s] { return s.Item && s.View == vkRecycleBin; });
    rule(acAddToFavorites, [&s] { return s.Item && s.View == vkFolder && !s.Item->IsGroup(); });
    // Goes by the list's selected rows instead of Item and Count, so several favourites can be
    // removed at once.
    rule(acRemoveFromFavorites, [this, &s] {
        return s.View == vkFavorites && !vtEntries->selectionModel()->selectedRows().isEmpty();
    });
    rule(acOpenPath, [&s] { return s.Single() && s.View == vkSearchResults; });
    rule(acTopBar, [this, &s] { return s.Db && !TopBarActive() && !ProgramLocked(); });
    rule(acUpGroup, [this] {
        const QModelIndex node = Views().SelectedFolderNode();
        return node.isValid() && node.parent().isValid();
    });
    // One entry in the back list is not enough: with a size of 1 the command is off, with 2 it is
    // on. The forward list below needs just one.
    rule(acBackGroup, [this] { return Views().FolderHistory().BackList().size() > 1; });
    rule(acForwardGroup, [this] { return !Views().FolderHistory().ForwardList().empty(); });
    rule(acSharedEntries, shared);
    rule(acRevokeAccess, [&s, shared] { return shared() && s.Count > 0; });
}

// Runs each time the event loop is about to wait, so it has to stay cheap and must not open
// dialogs or wait for anything.
void TfrmPassMain::UpdateActions() {
    try {
        TPassFile* db = WorkingFile();
        // Acts only when the flag and the database disagree. At the start the flag is false, so a
        // first update without a database disables the file commands; once the flag is true and
        // there is still no database, neither branch runs.
        if (!db && !FileFunctionsDisabled)
            DisableFileConnectedFuncs();
        else if (db && FileFunctionsDisabled)
            EnableFileConnectedFuncs();

        // The rules read what the set's state source gathers first.
        if (!FCommandState) FCommandState = std::make_shared<TCommandState>();
        FCommands->UpdateStates();

        const TCommandState& s = *FCommandState;
        const TInfo2Item* item = s.Item;
        // Fields defined for the whole database are enough by themselves. Otherwise the entry's
        // own fields count: with two fields on a single, readable entry of a type that lists them
        // the menu is on; with two entries selected it is off.
        bool customFields = db && db->GlobalFields.Count() > 0;
        if (!customFields && item && item->Fields.Count() > 0 && s.Single() && EntryType(s.Type()).ListsFields)
            customFields = s.Readable();
        miCustomFields->setEnabled(customFields);
        Saver().UpdateSaveCommands();
        // Comes after the rules, so a rule that says yes cannot leave a command without a handler
        // enabled.
        DisablePendingCommands();
    } catch (const std::exception&) {
        // The call comes from a signal of the event dispatcher, and an exception must not escape
        // into Qt's loop. Commands not reached before the failure keep their earlier state until
        // the next update.
        LogCurrentException(lcGui, "command states not updated");
    }
}

}  // namespace nv
