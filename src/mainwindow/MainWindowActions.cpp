// The main window's shared commands on entries, folders, TANs and the
// database: made once, with their texts and keys; the parts that build a
// command connect its handler.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

#include "gui/Form.h"
#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Set on a shared command while no handler is connected.
constexpr const char* kPendingCommand = "nvPendingCommand";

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
    {"IDS_78", "Active TAN (%s)"},
    {"IDS_79", "Copy TAN %s to clipboard"},
    {"IDS_80", "Edit TAN %s"},
    {"IDS_81", "Mark TAN %s as used"},
    {"txtTANItem", "TAN #%s"},
    {"txtNoTAN", "N/A"},
});

}  // namespace

void TfrmPassMain::CreateEntryActions() {
    struct TActionDef {
        QAction* TfrmPassMain::* Member;
        const char* Name;
        QKeyCombination Key;
    };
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
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(def.Name));
        if (def.Key != none) a->setShortcut(QKeySequence(def.Key));
        // Until its part connects a handler, a command stays off.
        a->setEnabled(false);
        a->setProperty(kPendingCommand, true);
        addAction(a);
        this->*def.Member = a;
        FEntryCommands.push_back(a);
    }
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

void TfrmPassMain::RetranslateEntryActions() {
    ApplyFormTexts(this, kActionTexts);
    miCustomFields->setTitle(kActionTexts("miCustomFields"));
    miActiveTAN->setTitle(FormatText(kActionTexts("miActiveTAN"), {kActionTexts("txtNoTAN")}));
}

void TfrmPassMain::ConnectCommand(QAction* action, std::function<void()> handler) {
    QMetaObject::Connection& connection = FCommandHandlers[action];
    if (connection) disconnect(connection);
    connection = connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
        if (!ActionList1Execute(action)) handler();
    });
    action->setProperty(kPendingCommand, false);
}

QAction* TfrmPassMain::NewAction(QAction*& member, const char* name, std::function<void()> handler) {
    member = new QAction(this);
    member->setObjectName(QLatin1String(name));
    if (handler) ConnectCommand(member, std::move(handler));
    addAction(member);
    return member;
}

QAction* TfrmPassMain::NewAction(QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
    return NewAction(member, name, handler ? std::function<void()>([this, handler] { (this->*handler)(); })
                                           : std::function<void()>());
}

bool TfrmPassMain::ActionList1Execute(const QAction* action) const {
    return (Mode == 1 || Mode == 2) && !action->isVisible();
}

void TfrmPassMain::DisablePendingCommands() {
    for (QAction* a : FEntryCommands)
        if (a->property(kPendingCommand).toBool()) a->setEnabled(false);
}

void TfrmPassMain::UpdateActions() {
    try {
        TPassFile* db = WorkingFile();
        if (!db && !FileFunctionsDisabled)
            DisableFileConnectedFuncs();
        else if (db && FileFunctionsDisabled)
            EnableFileConnectedFuncs();

        const int view = FCurrentViewKind;
        TInfo2Item* item = db ? GetSelectedItem() : nullptr;
        const int count = db ? SelectedEntryCount() : 0;
        const bool single = count == 1;
        TInfo2Item* folder = nullptr;
        if (db && FFolderModel)
            if (const TFolderNodeData* d = FFolderModel->NodeData(SelectedFolderNode())) folder = d->Owner();
        const bool dbCanInsert = db && db->CanInsert;
        const bool dbCanModify = db && db->CanModify;
        const auto type = [&](const TInfo2Item* i) { return i ? int(i->InfoClass()) : -1; };
        const bool isDocument = type(item) == icDocument;
        const bool readable = item && item->CanRead(true);
        const bool canInsertHere = view == vkFolder && (folder ? folder->CanInsert() : dbCanInsert);

        acRenameGroup->setEnabled(folder && folder->CanModify());
        acDeleteGroup->setEnabled(folder && folder->CanDelete());
        acDelete->setEnabled(db && (view == vkFolder || view == vkRecycleBin || view == vkSearchResults) && item &&
                             item->CanDelete());
        if (acDeleteComplete) acDeleteComplete->setEnabled(acDelete->isEnabled());
        acModify->setEnabled(db && item);
        acPrintPassword->setEnabled(item && db && (db->AccessRights & drPrint) &&
                                    (view == vkFolder || view == vkSearchResults));
        acChangeType->setEnabled(item && item->CanModify() && (view == vkFolder || view == vkSearchResults));
        for (QAction* a : {acAdd, acAddGroup, acImportList}) a->setEnabled(db && canInsertHere);
        for (QAction* a : acAddEntry) a->setEnabled(db && canInsertHere);
        if (acAddDocument) acAddDocument->setEnabled(db && canInsertHere && EntryDialogs.NewDocumentEditor);
        acMoveUp->setEnabled(db && item && view == vkFolder);
        acMoveDown->setEnabled(acMoveUp->isEnabled());
        acPaste->setEnabled(db && canInsertHere && !PasteRunning && (!FCopyItems.empty() || !FCutItems.empty()));

        bool copy = false;
        bool cut = false;
        if (db) {
            if (folder && vtFolders->hasFocus()) {
                copy = view == vkFolder && type(folder) != icDocument && folder->CanRead(true);
                const TInfo2Item* parent = folder->ParentItem();
                cut = view == vkFolder && parent && parent->CanModify();
            } else if (folder) {
                copy = (view == vkFolder || view == vkSearchResults) && item && !isDocument && readable;
                cut = view == vkFolder && item && folder->CanModify();
            } else {
                copy = view == vkFolder && item && !isDocument && readable;
                cut = view == vkFolder && item && dbCanModify;
            }
        }
        acCopy->setEnabled(copy);
        acCut->setEnabled(cut);
        acDuplicate->setEnabled(db && item && (view == vkFolder || view == vkSearchResults) && single && readable &&
                                !isDocument && (folder ? folder->CanInsert() : dbCanInsert));
        acRegeneratePassword->setEnabled(db && item && (view == vkFolder || view == vkSearchResults) && readable &&
                                         item->CanModify() && !isDocument);
        acCopyUserToClip->setEnabled(item && !item->Login().empty() && single);
        acCopyURLToClip->setEnabled(item && !item->URL().empty() && single);
        acOpenURL->setEnabled(acCopyURLToClip->isEnabled());
        acCreateShellLink->setEnabled(acCopyURLToClip->isEnabled() && view == vkFolder);
        acAutoCompletion->setEnabled(item && single && item->CanAutoComplete());
        acCopyPassToClip->setEnabled(item && !item->Pass().empty() && single && readable);
        acPartialPassword->setEnabled(acCopyPassToClip->isEnabled());
        acProtectedLogin->setEnabled(item && !item->URL().empty() && single && EntryType(type(item)).SignOn);
        bool customFields = db && db->GlobalFields.Count() > 0;
        if (!customFields && item && item->Fields.Count() > 0 && single && EntryType(type(item)).ListsFields)
            customFields = readable;
        miCustomFields->setEnabled(customFields);
        acCopyTAN->setEnabled(item && item->TANs().GetFirstTAN() && single);
        acAnalyzePasswords->setEnabled(db && db->Passwords.Count() > 0);
        acExportList->setEnabled(acExportList->isVisible() && acAnalyzePasswords->isEnabled());
        acPrintList->setEnabled(acPrintList->isVisible() && acAnalyzePasswords->isEnabled());
        acLock->setEnabled(db && !ProgramLocked());
        acUnlock->setEnabled(ProgramLocked());
        acOptions->setEnabled(!AutoCompleteCapturing && !ProgramLocked());
        acChangeListAccessKey->setEnabled(!CurrentFile().IsReadOnly && db && dbCanModify);
        UpdateSaveCommands();
        acSynchronize->setEnabled(db && dbCanModify && (db->AccessRights & drSynchronize));
        acGroupProps->setEnabled(db && folder && folder->CanModify() && SelectedFolderNode().isValid());
        acSelectAll->setEnabled(FEntryModel && FEntryModel->rowCount() > 0);
        acClose->setEnabled(db || ProgramLocked());
        acRestoreFromBin->setEnabled(item && view == vkRecycleBin);
        acAddToFavorites->setEnabled(item && view == vkFolder && !item->IsGroup());
        acRemoveFromFavorites->setEnabled(view == vkFavorites && !vtEntries->selectionModel()->selectedRows().isEmpty());
        acOpenPath->setEnabled(single && view == vkSearchResults);
        acTopBar->setEnabled(db && !TopBarActive && !ProgramLocked());
        const QModelIndex node = SelectedFolderNode();
        acUpGroup->setEnabled(node.isValid() && node.parent().isValid());
        acBackGroup->setEnabled(FHistory.BackList().size() > 1);
        acForwardGroup->setEnabled(!FHistory.ForwardList().empty());
        acSharedEntries->setEnabled(db && CurrentFile().Location == flPWDServer);
        if (acRevokeAccess) acRevokeAccess->setEnabled(acSharedEntries->isEnabled() && count > 0);
        DisablePendingCommands();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "command states not updated");
    }
}

void TfrmPassMain::UpdateMenuItems() {
    try {
        miActiveTAN->clear();
        if (miActiveTAN2) miActiveTAN2->clear();
        TInfo2Item* item = WorkingFile() ? GetSelectedItem() : nullptr;
        if (item && SelectedEntryCount() == 1) {
            const TTANItem* active = item->TANs().ActiveTAN();
            const QString label = active ? QStringLiteral("#") + QString::fromStdString(active->sNumber)
                                         : kActionTexts("txtNoTAN");
            acGrantAccess->setEnabled(CurrentFile().Location == flPWDServer && !CurrentFile().Offline && item->CanShare() &&
                                      !item->IsGroup());
            for (QAction* a : {acCopyTAN, acEditTAN, acMarkTANasUsed}) a->setEnabled(active != nullptr);
            const QString activeTitle = FormatText(kActionTexts("IDS_78"), {label});
            miActiveTAN->setTitle(activeTitle);
            if (miActiveTAN2) miActiveTAN2->setTitle(activeTitle);
            acCopyTAN->setText(FormatText(kActionTexts("IDS_79"), {label}));
            acEditTAN->setText(FormatText(kActionTexts("IDS_80"), {label}));
            acMarkTANasUsed->setText(FormatText(kActionTexts("IDS_81"), {label}));
            // The TANs not used yet, the active one ticked. (Menus here scroll instead of
            // opening a new column every 20 items.)
            for (QMenu* menu : {miActiveTAN, miActiveTAN2}) {
                if (!menu) continue;
                for (int i = 0; i < item->TANs().Count(); ++i) {
                    TTANItem* tan = &item->EditTANs()[i];
                    if (tan->Used >= 1.0) continue;
                    QAction* a = menu->addAction(
                        FormatText(kActionTexts("txtTANItem"), {QString::fromStdString(tan->sNumber)}));
                    a->setCheckable(true);
                    a->setChecked(tan == active);
                    connect(a, &QAction::triggered, this, [this, item, tan] {
                        try {
                            if (GetSelectedItem() != item) return;
                            item->EditTANs().SetActiveTAN(tan);
                            UpdateMenuItems();
                        } catch (const std::exception&) {
                            LogCurrentException(lcGui, "active TAN not chosen");
                        }
                    });
                }
            }
        } else {
            const QString label = kActionTexts("txtNoTAN");
            miActiveTAN->setTitle(FormatText(kActionTexts("IDS_78"), {label}));
            if (miActiveTAN2) miActiveTAN2->setTitle(FormatText(kActionTexts("IDS_78"), {label}));
            acCopyTAN->setEnabled(false);
            acGrantAccess->setEnabled(false);
        }
        miActiveTAN->menuAction()->setEnabled(!miActiveTAN->isEmpty());
        if (miTANs2) {
            const bool tans = miActiveTAN2 && !miActiveTAN2->isEmpty();
            miTANs2->menuAction()->setEnabled(tans);
            miTANs2->menuAction()->setVisible(tans);
        }

        // The entry's shown fields, then the database's global ones.
        miCustomFields->clear();
        const auto addField = [this](TInfo2Item* owner, const TPswField& field, const QString& caption) {
            QAction* a = miCustomFields->addAction(caption);
            a->setEnabled(!field.Value().empty());
            const TPswField* tagged = &field;
            connect(a, &QAction::triggered, this, [this, owner, tagged] {
                // The field must still belong to the selection (or be global) when it is copied.
                if (!WorkingFile()) return;
                if (owner && owner != GetSelectedItem()) return;
                CopyCustomFieldValue(owner, *tagged);
            });
        };
        if (item && EntryType(item->InfoClass()).ListsFields) {
            for (int f = 0; f < item->Fields.Count(); ++f) {
                const TPswField& field = item->Fields[f];
                if (!field.Visible) continue;
                addField(item, field,
                         EntryType(item->InfoClass()).UserFieldNames ? QString::fromStdString(field.name)
                                                         : Tr("TdmStorage", field.name));
            }
            miCustomFields->addSeparator();
        }
        if (WorkingFile())
            for (int f = 0; f < WorkingFile()->GlobalFields.Count(); ++f) {
                const TPswField& field = WorkingFile()->GlobalFields[f];
                if (field.Visible) addField(nullptr, field, QString::fromStdString(field.name));
            }
        if (tbCustomfields) tbCustomfields->setMenu(miCustomFields);
        DisablePendingCommands();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "entry submenus not rebuilt");
    }
}

}  // namespace nv
