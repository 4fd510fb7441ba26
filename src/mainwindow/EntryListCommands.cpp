// The entry list's keys, double click and context menus, the entry submenus,
// and Protected Sign-On.
#include "mainwindow/EntryListCommands.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <string>

#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "gui/Commands.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/TANColumns.h"
#include "gui/Texts.h"
#include "mainwindow/BrowserMenus.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/TypingController.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/ProcessLauncher.h"
#include "platform_desktop/RemoteLaunch.h"
#include "platform_desktop/WindowService.h"
#include "session/Session.h"

namespace nv {

namespace {

// The "mi" names match the object names CreateListCommands gives its submenus. The IDS texts have
// a %s that UpdateMenuItems fills with the active TAN's label, so they can't be set once for good.
const TFormTexts kEntryListTexts("TfrmPassMain", {
    {"miAddEntry2", "New"},
    {"miTANs2", "TAN"},
    {"miCustomfields2", "Custom fields"},
    {"miOpenURL2", "Open URL with"},
    {"miSort2", "Sort by"},
    {"miGrouping2", "Group by"},
    {"IDS_78", "Active TAN (%s)"},
    {"IDS_79", "Copy TAN %s to clipboard"},
    {"IDS_80", "Edit TAN %s"},
    {"IDS_81", "Mark TAN %s as used"},
    {"txtTANItem", "TAN #%s"},
});

// The add-entry actions of "New" by entry type, in menu order.
constexpr int kNewEntryOrder[] = {icPassword, icRDP,      icTeamViewer,    icPuTTy,   icCreditCard, icECCard,
                                  icLicense,  icIdentity, icInformation,   icEncryptedFile, icDocument};
// The sort actions of "Sort by" (index into acSortBy) before custom sort (index 2).
constexpr int kSortOrder[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Insert, Delete and Enter on the entry list.
class TEntryKeys : public QObject {
public:
    // The owner becomes the QObject parent, so the filter is deleted with it, and Qt then stops
    // calling it for the list.
    TEntryKeys(QTreeView* list, QObject* owner, std::function<bool(int)> keyDown)
        : QObject(owner), FKeyDown(std::move(keyDown)) {
        // The filter sees the list's events before the list does, which lets a key be taken away
        // from the tree view's own handling.
        list->installEventFilter(this);
    }
    // True ends the event here and false lets the list handle it. The list therefore keeps its
    // arrow keys and type-ahead, as keyDown answers false for them.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // Just the key code is passed on, so a modifier makes no difference: Ctrl+Delete acts like
        // Delete.
        return FKeyDown(static_cast<QKeyEvent*>(event)->key());
    }

private:
    std::function<bool(int)> FKeyDown;
};

}  // namespace

// Stores its collaborators by reference, so they must outlive this object. Nothing is connected or
// created in the window until CreateListCommands.
TEntryListCommands::TEntryListCommands(IEntryListHost& host, TSession& session, TMainViews& views,
                                       TClipboardCopier& clipboard, TTypingController& typing,
                                       TBrowserMenus& browserMenus, TMainWindowControls& controls, QWidget* window)
    : FHost(host),
      FSession(session),
      FViews(views),
      FClipboard(clipboard),
      FTyping(typing),
      FBrowserMenus(browserMenus),
      C(controls),
      FWindow(window),
      FEvents(std::make_unique<QObject>()) {}

// Defined here because the header only forward-declares QObject, and unique_ptr needs the complete
// type to delete FEvents. Deleting it ends the connections made with it as context and drops a
// double click still queued on it.
TEntryListCommands::~TEntryListCommands() = default;

// Null while no database is open, so callers test it before use.
TPassFile* TEntryListCommands::WorkingFile() const {
    return FSession.WorkingFile();
}

// To be called once, after the shared actions, the entry list and pmOpenURL exist. A second call
// would connect the double click twice and build a second menu.
void TEntryListCommands::CreateListCommands() {
    // Not a leak: FEvents is the filter's parent and deletes it.
    new TEntryKeys(C.vtEntries, FEvents.get(), [this](int key) { return vtEntriesKeyDown(key); });
    QObject::connect(C.vtEntries, &QAbstractItemView::doubleClicked, FEvents.get(),
                     [this](const QModelIndex& node) { vtEntriesNodeDblClick(node); });

    // A reference to the member, so the assignment below also sets C.pmMain for the other methods.
    QMenu*& pmMain = C.pmMain;
    pmMain = new QMenu(FWindow);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    // Captures the menu pointer by value at this point, so the lambda has to stand after the menu
    // is created. The member reference lets it fill the matching field of the controls.
    auto submenu = [pmMain](QMenu*& member, const char* name) {
        // The title stays empty until RetranslateListCommands supplies the text in the current
        // language.
        member = pmMain->addMenu(QString());
        member->setObjectName(QLatin1String(name));
        // A submenu has two objects, the menu and the action that shows it in its parent. The
        // suffix keeps their names apart, as in miSort2 and miSort2Item.
        member->menuAction()->setObjectName(QLatin1String(name) + QLatin1String("Item"));
    };
    submenu(C.miAddEntry2, "miAddEntry2");
    // acAddEntry is indexed by entry type, not by menu position, so kNewEntryOrder alone decides
    // the order shown.
    for (int type : kNewEntryOrder) AddMenuItem(C.miAddEntry2, C.acAddEntry[type]);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acRestoreFromBin);
    // Kept in the controls because pmMainPopup hides it outside the Recycle Bin.
    C.miRestoreAll2 = AddMenuItem(pmMain, C.acRestoreAll);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acModify);
    AddMenuItem(pmMain, C.acAutoCompletion);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acCopyUserToClip);
    AddMenuItem(pmMain, C.acCopyPassToClip);
    AddMenuItem(pmMain, C.acCopyURLToClip);
    submenu(C.miTANs2, "miTANs2");
    AddMenuItem(C.miTANs2, C.acCopyTAN);
    // The action states fill it with the entry's TANs.
    C.miActiveTAN2 = C.miTANs2->addMenu(QString());
    C.miActiveTAN2->setObjectName(QStringLiteral("miActiveTAN2"));
    AddMenuItem(C.miTANs2, C.acEditTAN);
    AddMenuItem(C.miTANs2, C.acMarkTANasUsed);
    submenu(C.miCustomfields2, "miCustomfields2");
    pmMain->addSeparator();
    // Not "miOpenURL2": that is the submenu's name.
    AddMenuItem(pmMain, C.acOpenURL, "miOpenURLItem");
    submenu(C.miOpenURL2, "miOpenURL2");
    AddMenuItem(pmMain, C.acPartialPassword);
    AddMenuItem(pmMain, C.acProtectedLogin);
    AddMenuItem(pmMain, C.acGrantAccess);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acCopy);
    AddMenuItem(pmMain, C.acDuplicate);
    AddMenuItem(pmMain, C.acCut);
    AddMenuItem(pmMain, C.acPaste);
    AddMenuItem(pmMain, C.acDelete);
    AddMenuItem(pmMain, C.acSelectAll);
    pmMain->addSeparator();
    submenu(C.miSort2, "miSort2");
    // kSortOrder leaves out index 2, the custom sort, which follows between separators of its own.
    for (int i : kSortOrder) AddMenuItem(C.miSort2, C.acSortBy[static_cast<size_t>(i)]);
    C.miSort2->addSeparator();
    AddMenuItem(C.miSort2, C.acSortBy[2]);
    C.miSort2->addSeparator();
    AddMenuItem(C.miSort2, C.acSortAsc);
    AddMenuItem(C.miSort2, C.acSortDesc);
    submenu(C.miGrouping2, "miGrouping2");
    AddMenuItem(C.miGrouping2, C.acGroupNone);
    AddMenuItem(C.miGrouping2, C.acGroupType);
    AddMenuItem(C.miGrouping2, C.acGroupCategory);
    C.miRefresh = AddMenuItem(pmMain, C.acRefresh, "miRefresh");
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acCreateShellLink);
    AddMenuItem(pmMain, C.acPrintPassword);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acAddToFavorites);
    AddMenuItem(pmMain, C.acFavoritesMoveUp);
    AddMenuItem(pmMain, C.acFavoritesMoveDown);
    AddMenuItem(pmMain, C.acRemoveFromFavorites);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acMoveUp);
    AddMenuItem(pmMain, C.acMoveDown);
    pmMain->addSeparator();
    AddMenuItem(pmMain, C.acOpenPath);
    // With this policy the list emits customContextMenuRequested instead of handling the request
    // itself, and the connection below needs that signal.
    C.vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    // aboutToShow comes before the menu is laid out, so the items pmMainPopup adds or hides are
    // already right when it appears.
    QObject::connect(pmMain, &QMenu::aboutToShow, FEvents.get(), [this] { pmMainPopup(); });
    // A scroll area reports the position in viewport coordinates. Mapping from the list itself
    // would shift the menu by the header's height.
    QObject::connect(C.vtEntries, &QWidget::customContextMenuRequested, FEvents.get(),
                     [this](const QPoint& pos) { C.pmMain->popup(C.vtEntries->viewport()->mapToGlobal(pos)); });

    QObject::connect(C.pmOpenURL, &QMenu::aboutToShow, FEvents.get(), [this] { pmOpenURLPopup(); });
}

// Needs CreateListCommands first, as it uses miActiveTAN2 without a test. To be run again when the
// language changes.
void TEntryListCommands::RetranslateListCommands() {
    ApplyFormTexts(FWindow, kEntryListTexts);
    // Shows the "no TAN" title for now; the next UpdateMenuItems puts in the selected entry's
    // active TAN.
    C.miActiveTAN2->setTitle(FormatText(Tr("TfrmPassMain", "miActiveTAN"), {Tr("TfrmPassMain", "txtNoTAN")}));
}

// Without a name, "ac" at the front is replaced by "mi" and a 2 is appended: acCopyTAN gives
// miCopyTAN2. An action whose name does not start with "ac" keeps its whole name between the two.
QAction* TEntryListCommands::AddMenuItem(QMenu* menu, QAction* action, const char* name) {
    const QString source = action->objectName();
    return FHost.Commands().AddMenuItem(
        menu, action,
        name ? QLatin1String(name)
             : QLatin1String("mi") + (source.startsWith(QLatin1String("ac")) ? source.mid(2) : source) +
                   QLatin1Char('2'));
}

// ---- keys and double click -----------------------------------------------

bool TEntryListCommands::vtEntriesKeyDown(int key) {
    // The three keys count as handled even when they do nothing, so the tree view never acts on
    // them by itself.
    switch (key) {
        case Qt::Key_Insert: C.acAdd->trigger(); return true;
        case Qt::Key_Delete:
            if (FViews.SelectedEntryCount() > 0) C.acDelete->trigger();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // With no entry or several selected, Enter is swallowed, as the double-click action
            // works on one entry.
            if (FViews.SelectedEntryCount() != 1) return true;
            QTreeView* vtEntries = C.vtEntries;
            QModelIndexList rows = vtEntries->selectionModel()->selectedRows();
            // selectedRows() promises no order, so the rows are sorted by their place on screen
            // and the topmost is used.
            std::sort(rows.begin(), rows.end(), [vtEntries](const QModelIndex& a, const QModelIndex& b) {
                return vtEntries->visualRect(a).top() < vtEntries->visualRect(b).top();
            });
            if (!rows.isEmpty()) vtEntriesNodeDblClick(rows.first());
            return true;
        }
        default: return false;
    }
}

// The node only decides whether there is anything to do. It is not handed on, since a QModelIndex
// may be stale by the next turn of the event loop; WMEntryDblClick reads the selection afresh.
void TEntryListCommands::vtEntriesNodeDblClick(const QModelIndex& node) {
    // In a later turn of the event loop; dropped when the list goes first.
    if (FViews.EntryModel()->Item(node))
        QMetaObject::invokeMethod(FEvents.get(), [this] { WMEntryDblClick(); }, Qt::QueuedConnection);
}

// The first case that fits wins: Recycle Bin, folder, search result, then the two configured
// actions. The order matters, because a folder in the bin must reach the first case and not be
// opened as a tree node.
void TEntryListCommands::WMEntryDblClick() {
    // This runs from the event loop, and Qt does not support exceptions passing through its event
    // handling, so they are logged here.
    try {
        // trigger() does nothing on a disabled action, so the states must match the present
        // selection before one is triggered below.
        UpdateActions();
        TInfo2Item* item = FViews.GetSelectedItem();
        if (!item) return;
        if (FViews.CurrentViewKind() == vkRecycleBin) {
            C.acModify->trigger();
        } else if (item->IsGroup()) {
            // A folder's tree node is looked up by the address of its own item collection, so the
            // reference must be to the live SubItems and not to a copy.
            const QModelIndex node = FViews.FindFolderNode(&item->SubItems);
            if (!node.isValid()) return;
            FViews.SelectFolderNode(node);
            FViews.ShowFolderView(node);
        } else if (FViews.CurrentViewKind() == vkSearchResults) {
            // In search results a double click leads to the place of the entry and does not run
            // the configured actions.
            C.acOpenPath->trigger();
        } else {
            // Both codes run, in this order. With 3 and 6, the address is opened and then the
            // password is copied; a code without a case, such as 0, is skipped.
            for (int code : {int(DblClckAction1), int(DblClckAction2)}) {
                switch (code) {
                    case 1: C.acModify->trigger(); break;
                    case 2:
                        // The enabled state is asked explicitly because StartAC is started
                        // directly, without the check that trigger() would make.
                        if (C.acAutoCompletion->isEnabled()) C.StartAC->start();
                        break;
                    // The address and top-bar commands open the selected entry.
                    case 3: C.acOpenURL->trigger(); break;
                    case 4: C.acTopBar->trigger(); break;
                    case 5: C.acCopyUserToClip->trigger(); break;
                    case 6: C.acCopyPassToClip->trigger(); break;
                    case 7: C.acCopyURLToClip->trigger(); break;
                    default: break;
                }
            }
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "double click on an entry");
    }
}

// ---- menus ---------------------------------------------------------------

void TEntryListCommands::pmMainPopup() {
    // The order in this method counts: the action states come first, then the submenus built from
    // them, and the visibility last. UpdateMenuItems fills miActiveTAN2, whose content decides
    // further down whether the TAN submenu shows.
    UpdateActions();
    UpdateMenuItems();
    const bool binHasEntries = WorkingFile() && WorkingFile()->TrashCan.Count() > 0;
    C.acEmptyRecyleBin->setEnabled(binHasEntries);
    C.acRestoreAll->setEnabled(binHasEntries);

    TInfo2Item* item = FViews.GetSelectedItem();
    const bool single = FViews.SelectedEntryCount() == 1;
    // Index 2 of acSortBy is the custom sort. Moving up or down makes sense only while the list
    // shows the stored order.
    const bool customSort = C.acSortBy[2]->isChecked();
    QModelIndex first;
    // Finds the row of the selected entry. Without one, first stays invalid and the favourites
    // commands below are disabled.
    if (single) {
        for (const QModelIndex& i : C.vtEntries->selectionModel()->selectedRows())
            if (FViews.EntryModel()->Item(i) == item) first = i;
    }
    // Favourites are moved by their row in the list, so it must be sorted by number for
    // neighbouring rows to be neighbouring favourites.
    const bool favourites = FViews.CurrentViewKind() == vkFavorites && customSort && single && first.isValid() &&
                            SortColumn[vkFavorites] == ecNumber;
    C.acFavoritesMoveUp->setEnabled(favourites && first.row() > 0);
    // In a list of 5 rows, row 3 can go down (3 + 1 < 5) but row 4 can't.
    C.acFavoritesMoveDown->setEnabled(favourites && first.row() + 1 < FViews.EntryModel()->rowCount(first.parent()));
    // In a folder the position comes from the entry's index in its collection, not from its row.
    // Grouping must be off, because grouped rows don't follow that index.
    const bool folder = FViews.CurrentViewKind() == vkFolder && g_GroupMode == gmNone && customSort && single && item &&
                        item->Collection();
    C.acMoveUp->setEnabled(folder && item->Index() > 0);
    // In a collection of 3, index 1 may move down (1 < 2) and index 2, the last, may not.
    C.acMoveDown->setEnabled(folder && item->Index() < item->Collection()->Count() - 1);

    // "Open URL with": the browsers, for entry types that have an address.
    C.miOpenURL2->clear();
    // The -1 stands for no entry; each use of type below tests item first, so it never reaches
    // EntryType.
    const int type = item ? int(item->InfoClass()) : -1;
    if (item && EntryType(type).WebAddress) {
        for (QAction* browser : FBrowserMenus.aclBrowsers) {
            // A new action for each browser, as the caption here is the browser action's tooltip
            // and not its own text.
            auto* i = C.miOpenURL2->addAction(browser->toolTip());
            // With the browser action as context, the connection ends when that action is
            // destroyed, so the lambda can't call a dead pointer.
            QObject::connect(i, &QAction::triggered, browser, [browser] { browser->trigger(); });
        }
    }
    // The submenu follows the state of "Open URL", and it is hidden when more than one entry is
    // selected.
    const bool openWith = C.acOpenURL->isEnabled() && single;
    C.miOpenURL2->menuAction()->setEnabled(openWith);
    C.miOpenURL2->menuAction()->setVisible(openWith);

    // "Custom fields": the entry's shown fields, each copied on a click.
    C.miCustomfields2->clear();
    if (item && EntryType(type).ListsFields) {
        for (int f = 0; f < item->Fields.Count(); ++f) {
            const TPswField& field = item->Fields[f];
            if (!field.Visible) continue;
            // Where the type lets users name the fields, the stored name is shown as it is;
            // otherwise the name is a key into the translated texts.
            const QString caption =
                EntryType(type).UserFieldNames ? QString::fromStdString(field.name) : Tr("TdmStorage", field.name);
            QAction* i = C.miCustomfields2->addAction(caption);
            // An empty field stays in the menu but can't be clicked, since there is nothing to
            // copy.
            i->setEnabled(!field.Value().empty());
            // Keeps the field's index and looks the field up on the click, as the entry may have
            // been edited since. The pointer is compared with the selection before it is
            // dereferenced, and the index is checked against the present count.
            QObject::connect(i, &QAction::triggered, FEvents.get(), [this, f, item] {
                // A sealed or unreadable entry gives nothing away.
                if (FViews.GetSelectedItem() == item && item->CanRead(true) && f < item->Fields.Count())
                    CopyCustomFieldValue(item, item->Fields[f]);
            });
        }
    }
    const bool fields = !C.miCustomfields2->isEmpty() && single;
    C.miCustomfields2->menuAction()->setEnabled(fields);
    C.miCustomfields2->menuAction()->setVisible(fields);
    // The TAN submenu only while the action states gave it the entry's TANs.
    const bool tans = !C.miActiveTAN2->isEmpty();
    C.miTANs2->menuAction()->setEnabled(tans);
    C.miTANs2->menuAction()->setVisible(tans);

    // The last popup's hiding undone, then this one's.
    FHost.Commands().SyncMenuItems();
    // Runs after SyncMenuItems, which would otherwise bring back what is hidden here. The lines
    // below come last for the same reason.
    FViews.HideUnavailableMenuItems(C.pmMain);
    const bool none = FViews.SelectedEntryCount() == 0;
    // Sorting, grouping and refreshing concern the whole list, so they show only when no entry is
    // selected.
    C.miGrouping2->menuAction()->setVisible(none);
    C.miSort2->menuAction()->setVisible(none);
    // The isVisible() part keeps the item hidden if the step above hid it; setting "none" alone
    // would show it again.
    C.miRefresh->setVisible(C.miRefresh->isVisible() && none);
    C.miAddEntry2->menuAction()->setVisible(FViews.CurrentViewKind() == vkFolder);
    C.miRestoreAll2->setVisible(C.miRestoreAll2->isVisible() && FViews.CurrentViewKind() == vkRecycleBin);
}

// Adds the shared browser actions themselves, so their text, icon and state need no copying.
// Without a selected entry the menu stays empty.
void TEntryListCommands::pmOpenURLPopup() {
    C.pmOpenURL->clear();
    if (!FViews.GetSelectedItem()) return;
    for (QAction* browser : FBrowserMenus.aclBrowsers) C.pmOpenURL->addAction(browser);
}

void TEntryListCommands::CopyCustomFieldValue(TInfo2Item* item, const TPswField& field) {
    try {
        std::string value = field.GetValue();
        // A birth date is kept as a day number and copied as a date.
        FClipboard.CopyItemFieldToClipboard(item, SameText(field.name, "IDS_IdentityBirthDate") ? kCopyDate : kCopyText,
                                            value);
        // Overwrites the plain value in the local string before its memory is released.
        SecureZero(value);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "custom field not copied");
    }
}

// Fills the main menu's submenus and the context menu's in one pass, so both show the same TANs.
// It rebuilds everything from the selection and can be called at any time; an exception is logged
// and goes no further.
void TEntryListCommands::UpdateMenuItems() {
    try {
        QMenu* const miActiveTAN = C.miActiveTAN;
        QMenu* const miActiveTAN2 = C.miActiveTAN2;
        QMenu* const miCustomFields = C.miCustomFields;
        const QString noTAN = Tr("TfrmPassMain", "txtNoTAN");
        ClearTANColumns(miActiveTAN);
        // The context menu's submenu may not exist yet, hence the null tests on it throughout this
        // method.
        if (miActiveTAN2) ClearTANColumns(miActiveTAN2);
        // Without an open database the selection is not asked for, and the null item leads to the
        // "no TAN" branch.
        TInfo2Item* item = WorkingFile() ? FViews.GetSelectedItem() : nullptr;
        if (item && FViews.SelectedEntryCount() == 1) {
            const TTANItem* active = item->TANs().ActiveTAN();
            // For an active TAN with number 12 the label is "#12", which gives "Active TAN (#12)"
            // and "Copy TAN #12 to clipboard".
            const QString label = active ? QStringLiteral("#") + QString::fromStdString(active->sNumber) : noTAN;
            // Granting access needs a database on the server, opened online, and an entry that can
            // be shared and isn't a folder.
            C.acGrantAccess->setEnabled(FSession.CurrentFile().Location == flPWDServer &&
                                        !FSession.CurrentFile().Offline && item->CanShare() && !item->IsGroup());
            for (QAction* a : {C.acCopyTAN, C.acEditTAN, C.acMarkTANasUsed}) a->setEnabled(active != nullptr);
            const QString activeTitle = FormatText(kEntryListTexts("IDS_78"), {label});
            miActiveTAN->setTitle(activeTitle);
            if (miActiveTAN2) miActiveTAN2->setTitle(activeTitle);
            C.acCopyTAN->setText(FormatText(kEntryListTexts("IDS_79"), {label}));
            C.acEditTAN->setText(FormatText(kEntryListTexts("IDS_80"), {label}));
            C.acMarkTANasUsed->setText(FormatText(kEntryListTexts("IDS_81"), {label}));
            // The TANs not used yet, in columns of 20, the active one ticked.
            for (QMenu* menu : {miActiveTAN, miActiveTAN2}) {
                if (!menu) continue;
                FillTANColumns(
                    menu, item->TANs(), active,
                    [](const std::string& number) {
                        return FormatText(kEntryListTexts("txtTANItem"), {QString::fromStdString(number)});
                    },
                    [this, item](int i, const std::string& number) {
                        try {
                            // The menu was built for this item. If the selection has moved on, the
                            // choice is dropped before the pointer is used.
                            if (FViews.GetSelectedItem() != item) return;
                            TTANItems& list = item->EditTANs();
                            // The list may have changed since the menu was made.
                            if (i < list.Count() && list[i].sNumber == number && list[i].Used < 1)
                                list.SetActiveTAN(&list[i]);
                            // Rebuilds the submenus so that the tick and the captions follow the
                            // new active TAN.
                            UpdateMenuItems();
                        } catch (const std::exception&) {
                            LogCurrentException(lcGui, "active TAN not chosen");
                        }
                    });
            }
        } else {
            const QString label = noTAN;
            miActiveTAN->setTitle(FormatText(kEntryListTexts("IDS_78"), {label}));
            if (miActiveTAN2) miActiveTAN2->setTitle(FormatText(kEntryListTexts("IDS_78"), {label}));
            C.acCopyTAN->setEnabled(false);
            C.acGrantAccess->setEnabled(false);
        }
        miActiveTAN->menuAction()->setEnabled(!miActiveTAN->isEmpty());
        if (C.miTANs2) {
            const bool tans = miActiveTAN2 && !miActiveTAN2->isEmpty();
            C.miTANs2->menuAction()->setEnabled(tans);
            C.miTANs2->menuAction()->setVisible(tans);
        }

        // The entry's shown fields, then the database's global ones.
        miCustomFields->clear();
        // A null owner marks a global field: its click works whatever is selected, whereas an
        // entry's field needs that entry to be selected still.
        const auto addField = [this, miCustomFields](TInfo2Item* owner, const TPswField& field, const QString& caption) {
            QAction* a = miCustomFields->addAction(caption);
            a->setEnabled(!field.Value().empty());
            const TPswField* tagged = &field;
            QObject::connect(a, &QAction::triggered, FEvents.get(), [this, owner, tagged] {
                // The field must still belong to the selection (or be global) when it is copied.
                if (!WorkingFile()) return;
                if (owner && owner != FViews.GetSelectedItem()) return;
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
            // Added only after an entry's own fields, to set them apart from the global ones.
            miCustomFields->addSeparator();
        }
        if (WorkingFile())
            for (int f = 0; f < WorkingFile()->GlobalFields.Count(); ++f) {
                const TPswField& field = WorkingFile()->GlobalFields[f];
                // Global fields carry names given in the database, so they are shown untranslated.
                if (field.Visible) addField(nullptr, field, QString::fromStdString(field.name));
            }
        if (C.tbCustomfields) C.tbCustomfields->setMenu(miCustomFields);
        FHost.Commands().DisableUnwired();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "entry submenus not rebuilt");
    }
}

// ---- Protected Sign-On ---------------------------------------------------

void TEntryListCommands::acProtectedLoginExecute() {
    // Exceptions are not caught here: a refused use ends the method and reaches the caller.
    TInfo2Item* item = FViews.GetSelectedItem();
    if (!item || item->IsGroup()) return;
    // The policy check and the recording of the use both come before the login and password are
    // read, so a refusal stops the sign-on with nothing handed over.
    ItemPolicyCheck(item, arUse);
    FHost.UseItem(item);
    const TInfoClass type = item->InfoClass();
    // Types without a remote client go to the sign-on window, if one has been set, and end here.
    if (!EntryType(type).Remote) {
        if (ShowProtectedLogin) ShowProtectedLogin(*item);
        return;
    }
    TRemoteSession session;
    session.URL = item->GetURL();
    session.UserName = item->GetLogin();
    session.Password = item->GetPass();
    session.ParamStr = item->ParamStr();
    // The values are pushed in the order of the entry's fields, hidden and empty ones included, so
    // a position in session.Fields equals the field's index.
    for (int i = 0; i < item->Fields.Count(); ++i) session.Fields.push_back(item->Fields[i].GetValue());
    // An unset RemoteLauncher is the normal case and gives the system's process launcher.
    std::unique_ptr<IProcessLauncher> launcher = RemoteLauncher ? RemoteLauncher() : CreateProcessLauncher();
    bool started = false;
    if (type == icRDP) {
        started = LaunchRDPSession(session, *launcher);
    } else if (type == icTeamViewer) {
        started = LaunchTeamViewerSession(session, *launcher);
    } else {
        // Without an X11 session the services answer nothing, and PuTTY gets no typed password.
        FTyping.MakeTypingPlatform();
        // The services are tested before they are dereferenced. When one is missing, && stops
        // there, PuTTY is not launched, and started stays false.
        started = FTyping.WindowService() && FTyping.InputService() &&
                  LaunchPuTTYSession(session, *launcher, *FTyping.WindowService(), *FTyping.InputService());
    }
    // A failed start is only logged; the use recorded above is not taken back.
    if (!started) nvWarning(lcGui) << "the remote client did not start";
}

}  // namespace nv
