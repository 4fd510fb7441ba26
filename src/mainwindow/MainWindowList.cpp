// The main window's entry list's keys, double click, context menus, column layout and status bar.
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/Commands.h"
#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/InstalledBrowsers.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// The keys beginning with "mi" are spelled like the object names CreateListCommands gives the
// submenus, so a rename has to be made in both places. IDS_GP takes the folder count first and
// then the entry count: 3 and 12 give "Total: 3 Folders; 12 Entries".
const TFormTexts kListCommandTexts("TfrmPassMain", {
    {"IDS_GP", "Total: %d Folders; %d Entries"},
    {"txtSelected", "%d item(s) selected"},
    {"miAddEntry2", "New"},
    {"miTANs2", "TAN"},
    {"miCustomfields2", "Custom fields"},
    {"miOpenURL2", "Open URL with"},
    {"miSort2", "Sort by"},
    {"miGrouping2", "Group by"},
});

// Section of the settings file for the column layout. SaveColumnLayout and LoadColumnLayout must
// agree on it and on the keys in it, or a stored layout is no longer found.
constexpr const char* kLayoutSection = "MainList";

// The add-entry actions of "New" by entry type, in menu order.
constexpr int kNewEntryOrder[] = {icPassword, icRDP,      icTeamViewer,    icPuTTy,   icCreditCard, icECCard,
                                  icLicense,  icIdentity, icInformation,   icEncryptedFile, icDocument};
// The sort actions of "Sort by" (index into acSortBy) before custom sort (index 2).
constexpr int kSortOrder[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Insert, Delete and Enter on the entry list.
class TEntryKeys : public QObject {
public:
    // The list becomes the parent, so Qt deletes the filter together with it and nobody has to
    // keep the pointer.
    TEntryKeys(QTreeView* list, std::function<bool(int)> keyDown) : QObject(list), FKeyDown(std::move(keyDown)) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // True stops the key before the list sees it, false lets the list handle it as usual. Only
        // the key code is passed on, without Shift, Ctrl or Alt.
        return FKeyDown(static_cast<QKeyEvent*>(event)->key());
    }

private:
    std::function<bool(int)> FKeyDown;
};

// Runs the handler after every resize of the widget.
class TResizeWatch : public QObject {
public:
    // Owned by the watched widget, so the handler is not called once that widget is gone.
    TResizeWatch(QWidget* widget, std::function<void()> resized) : QObject(widget), FResized(std::move(resized)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) FResized();
        // False lets the widget handle its own resize event as well.
        return false;
    }

private:
    std::function<void()> FResized;
};

// Width of a column, also of a hidden one (whose width the header keeps aside).
int ColumnWidth(QHeaderView* header, int column) {
    if (!header->isSectionHidden(column)) return header->sectionSize(column);
    // sectionSize gives 0 for a hidden column, so the column is shown for a moment to read its
    // width. The blocked signals keep listeners from noticing the change.
    const QSignalBlocker block(header);
    header->setSectionHidden(column, false);
    const int width = header->sectionSize(column);
    header->setSectionHidden(column, true);
    return width;
}

}  // namespace

// Builds the menus and connections once, so the list, the status bar, pmOpenURL and the actions
// used here must exist before the call. The submenus get no titles yet; these come with
// RetranslateListCommands.
void TfrmPassMain::CreateListCommands() {
    new TEntryKeys(vtEntries, [this](int key) { return vtEntriesKeyDown(key); });
    connect(vtEntries, &QAbstractItemView::doubleClicked, this, &TfrmPassMain::vtEntriesNodeDblClick);

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    // The reference parameter fills the window's member directly. The submenu and its entry in the
    // parent menu get different object names, for example "miSort2" and "miSort2Item", so that a
    // lookup by name finds just one of them.
    auto submenu = [this](QMenu*& member, const char* name) {
        member = pmMain->addMenu(QString());
        member->setObjectName(QLatin1String(name));
        member->menuAction()->setObjectName(QLatin1String(name) + QLatin1String("Item"));
    };
    submenu(miAddEntry2, "miAddEntry2");
    for (int type : kNewEntryOrder) AddMenuItem(miAddEntry2, acAddEntry[type]);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acRestoreFromBin);
    // Kept in a member because pmMainPopup decides on its visibility each time the menu opens.
    miRestoreAll2 = AddMenuItem(pmMain, acRestoreAll);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acModify);
    AddMenuItem(pmMain, acAutoCompletion);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acCopyUserToClip);
    AddMenuItem(pmMain, acCopyPassToClip);
    AddMenuItem(pmMain, acCopyURLToClip);
    submenu(miTANs2, "miTANs2");
    AddMenuItem(miTANs2, acCopyTAN);
    // The action states fill it with the entry's TANs.
    miActiveTAN2 = miTANs2->addMenu(QString());
    miActiveTAN2->setObjectName(QStringLiteral("miActiveTAN2"));
    AddMenuItem(miTANs2, acEditTAN);
    AddMenuItem(miTANs2, acMarkTANasUsed);
    submenu(miCustomfields2, "miCustomfields2");
    pmMain->addSeparator();
    // Not "miOpenURL2": that is the submenu's name.
    AddMenuItem(pmMain, acOpenURL, "miOpenURLItem");
    submenu(miOpenURL2, "miOpenURL2");
    AddMenuItem(pmMain, acPartialPassword);
    AddMenuItem(pmMain, acProtectedLogin);
    AddMenuItem(pmMain, acGrantAccess);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acCopy);
    AddMenuItem(pmMain, acDuplicate);
    AddMenuItem(pmMain, acCut);
    AddMenuItem(pmMain, acPaste);
    AddMenuItem(pmMain, acDelete);
    AddMenuItem(pmMain, acSelectAll);
    pmMain->addSeparator();
    submenu(miSort2, "miSort2");
    for (int i : kSortOrder) AddMenuItem(miSort2, acSortBy[static_cast<size_t>(i)]);
    miSort2->addSeparator();
    AddMenuItem(miSort2, acSortBy[2]);
    miSort2->addSeparator();
    AddMenuItem(miSort2, acSortAsc);
    AddMenuItem(miSort2, acSortDesc);
    submenu(miGrouping2, "miGrouping2");
    AddMenuItem(miGrouping2, acGroupNone);
    AddMenuItem(miGrouping2, acGroupType);
    AddMenuItem(miGrouping2, acGroupCategory);
    miRefresh = AddMenuItem(pmMain, acRefresh, "miRefresh");
    pmMain->addSeparator();
    AddMenuItem(pmMain, acCreateShellLink);
    AddMenuItem(pmMain, acPrintPassword);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acAddToFavorites);
    AddMenuItem(pmMain, acFavoritesMoveUp);
    AddMenuItem(pmMain, acFavoritesMoveDown);
    AddMenuItem(pmMain, acRemoveFromFavorites);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acMoveUp);
    AddMenuItem(pmMain, acMoveDown);
    pmMain->addSeparator();
    AddMenuItem(pmMain, acOpenPath);
    // With this policy the list only reports the request, and the handler below opens the menu.
    // The position comes in viewport coordinates, which is why the viewport converts it.
    vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pmMain, &QMenu::aboutToShow, this, &TfrmPassMain::pmMainPopup);
    connect(vtEntries, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmMain->popup(vtEntries->viewport()->mapToGlobal(pos)); });

    // The entries of this menu are not fixed: pmOpenURLPopup fills it anew each time it is about
    // to open.
    connect(pmOpenURL, &QMenu::aboutToShow, this, &TfrmPassMain::pmOpenURLPopup);

    pmHeader = new QMenu(this);
    pmHeader->setObjectName(QStringLiteral("pmHeader"));
    QHeaderView* header = vtEntries->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pmHeader, &QMenu::aboutToShow, this, &TfrmPassMain::pmHeaderPopup);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& pos) { pmHeader->popup(header->mapToGlobal(pos)); });

    // Panel 1 takes what the others leave.
    if (auto* layout = qobject_cast<QHBoxLayout*>(StatusBar->layout())) {
        layout->setStretchFactor(SPanel0, 0);
        layout->setStretchFactor(SPanel1, 1);
    }
    // The panels follow the bar's width; the bar never holds the window wider.
    StatusBar->setMinimumWidth(1);
    new TResizeWatch(StatusBar, [this] { StatusBarResize(); });
}

// Columns narrower than their caption (with the sort mark) widen to it.
static void FitListHeaderTexts(QHeaderView* header) {
    QAbstractItemModel* model = header->model();
    if (!model) return;
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        // Fixed columns keep their width by design of the header, and a hidden one reports the
        // width 0, which would look too narrow.
        if (header->sectionResizeMode(c) == QHeaderView::Fixed || header->isSectionHidden(c)) continue;
        const QString text = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A caption of 60 pixels with a margin of 4 and a sort mark of 16 needs 60 + 16 + 16 = 92.
        // A column of 80 is widened to 92, while one of 120 stays as it is, since columns are
        // never narrowed here.
        const int needed = header->fontMetrics().horizontalAdvance(text) + 4 * margin + mark;
        if (header->sectionSize(c) < needed) header->resizeSection(c, needed);
    }
}

// Needs CreateListCommands to have run, because miActiveTAN2 is used untested. The column widths
// are checked again since captions in another language can be longer.
void TfrmPassMain::RetranslateListCommands() {
    ApplyFormTexts(this, kListCommandTexts);
    miActiveTAN2->setTitle(FormatText(Tr("TfrmPassMain", "miActiveTAN"), {Tr("TfrmPassMain", "txtNoTAN")}));
    if (vtEntries) FitListHeaderTexts(vtEntries->header());
    UpdateStatusCounts();
}

// Without a given name the entry is named after its action: a leading "ac" is dropped, then "mi"
// goes in front and "2" behind, so acCopy becomes miCopy2. A given name is used unchanged.
QAction* TfrmPassMain::AddMenuItem(QMenu* menu, QAction* action, const char* name) {
    const QString source = action->objectName();
    return FCommands->AddMenuItem(
        menu, action,
        name ? QLatin1String(name)
             : QLatin1String("mi") + (source.startsWith(QLatin1String("ac")) ? source.mid(2) : source) +
                   QLatin1Char('2'));
}

// ---- keys and double click -----------------------------------------------

bool TfrmPassMain::vtEntriesKeyDown(int key) {
    switch (key) {
        case Qt::Key_Insert: acAdd->trigger(); return true;
        case Qt::Key_Delete:
            // With nothing selected the key is still taken, so the list does not act on it either.
            if (Views().SelectedEntryCount() > 0) acDelete->trigger();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter opens a single entry only; with none or several selected it is taken without
            // effect.
            if (Views().SelectedEntryCount() != 1) return true;
            QModelIndexList rows = vtEntries->selectionModel()->selectedRows();
            // selectedRows promises no particular order, so the rows are sorted by their place on
            // screen and the topmost is used.
            std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
                return vtEntries->visualRect(a).top() < vtEntries->visualRect(b).top();
            });
            if (!rows.isEmpty()) vtEntriesNodeDblClick(rows.first());
            return true;
        }
        default: return false;
    }
}

void TfrmPassMain::vtEntriesNodeDblClick(const QModelIndex& node) {
    // The row only decides whether to go on: one that carries no entry is ignored. WMEntryDblClick
    // then works with the selected entry and not with this row.
    if (Views().EntryModel()->Item(node)) PostCall([this] { WMEntryDblClick(); });
}

void TfrmPassMain::WMEntryDblClick() {
    try {
        // Brings the action states up to date before they are used below, since trigger() does
        // nothing on a disabled action.
        UpdateActions();
        TInfo2Item* item = Views().GetSelectedItem();
        if (!item) return;
        // Tested before the folder case, so a folder in the recycle bin goes to acModify and is
        // not opened.
        if (Views().CurrentViewKind() == vkRecycleBin) {
            acModify->trigger();
        } else if (item->IsGroup()) {
            // The tree node is looked up by the address of the folder's own SubItems list, so it
            // must be that object and not a copy. Without a matching node the view stays as it is.
            const QModelIndex node = Views().FindFolderNode(&item->SubItems);
            if (!node.isValid()) return;
            Views().SelectFolderNode(node);
            Views().ShowFolderView(node);
        } else if (Views().CurrentViewKind() == vkSearchResults) {
            acOpenPath->trigger();
        } else {
            // Both settings are carried out one after the other: 5 and then 3 copies the user name
            // and opens the address. A code without a case does nothing.
            for (int code : {int(DblClckAction1), int(DblClckAction2)}) {
                switch (code) {
                    case 1: acModify->trigger(); break;
                    case 2:
                        // StartAC is started directly, so the enabled state that trigger() would
                        // respect has to be tested by hand.
                        if (acAutoCompletion->isEnabled()) StartAC->start();
                        break;
                    // The address and top-bar commands open the selected entry.
                    case 3: acOpenURL->trigger(); break;
                    case 4: acTopBar->trigger(); break;
                    case 5: acCopyUserToClip->trigger(); break;
                    case 6: acCopyPassToClip->trigger(); break;
                    case 7: acCopyURLToClip->trigger(); break;
                    default: break;
                }
            }
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "double click on an entry");
    }
}

// ---- menus ---------------------------------------------------------------

void TfrmPassMain::pmMainPopup() {
    // These two come first, because the code below reads states such as that of acOpenURL and then
    // replaces some of them for this popup.
    UpdateActions();
    UpdateMenuItems();
    // Without an open file the second half is not evaluated, and both recycle bin commands are
    // disabled.
    const bool binHasEntries = WorkingFile() && WorkingFile()->TrashCan.Count() > 0;
    acEmptyRecyleBin->setEnabled(binHasEntries);
    acRestoreAll->setEnabled(binHasEntries);

    TInfo2Item* item = Views().GetSelectedItem();
    const bool single = Views().SelectedEntryCount() == 1;
    const bool customSort = acSortBy[2]->isChecked();
    QModelIndex first;
    if (single) {
        // Finds the list row of the selected entry. If none matches, first stays invalid and the
        // favourites commands below are disabled.
        for (const QModelIndex& i : vtEntries->selectionModel()->selectedRows())
            if (Views().EntryModel()->Item(i) == item) first = i;
    }
    // Moving a favourite is offered only while the list is sorted by the number column in custom
    // order, with one row selected.
    const bool favourites = Views().CurrentViewKind() == vkFavorites && customSort && single && first.isValid() &&
                            SortColumn[vkFavorites] == ecNumber;
    acFavoritesMoveUp->setEnabled(favourites && first.row() > 0);
    // Rows are counted under the same parent, so a move stays among siblings. With three rows, row
    // 2 is the last: 2 + 1 < 3 is false and moving down is disabled.
    acFavoritesMoveDown->setEnabled(favourites && first.row() + 1 < Views().EntryModel()->rowCount(first.parent()));
    // In a folder the entry's index in its collection counts, not its row on screen, so grouping
    // must be off. The item is tested before it is asked for its collection.
    const bool folder = Views().CurrentViewKind() == vkFolder && g_GroupMode == gmNone && customSort && single && item &&
                        item->Collection();
    acMoveUp->setEnabled(folder && item->Index() > 0);
    // In a collection of one entry the index is 0 and the last index is 0 too, so neither
    // direction is enabled.
    acMoveDown->setEnabled(folder && item->Index() < item->Collection()->Count() - 1);

    // "Open URL with": the browsers, for entry types that have an address.
    miOpenURL2->clear();
    // The -1 only stands in for a missing entry; the conditions below test the item first, so it
    // never reaches EntryType.
    const int type = item ? int(item->InfoClass()) : -1;
    if (item && EntryType(type).WebAddress) {
        for (QAction* browser : aclBrowsers) {
            auto* i = miOpenURL2->addAction(browser->toolTip());
            // The menu entry is a separate action captioned with the browser's tooltip, and it
            // passes the click on. With the browser action as context, the connection ends if that
            // action is deleted.
            connect(i, &QAction::triggered, browser, [browser] { browser->trigger(); });
        }
    }
    const bool openWith = acOpenURL->isEnabled() && single;
    miOpenURL2->menuAction()->setEnabled(openWith);
    miOpenURL2->menuAction()->setVisible(openWith);

    // "Custom fields": the entry's shown fields, each copied on a click.
    miCustomfields2->clear();
    if (item && EntryType(type).ListsFields) {
        for (int f = 0; f < item->Fields.Count(); ++f) {
            const TPswField& field = item->Fields[f];
            if (!field.Visible) continue;
            const QString caption =
                EntryType(type).UserFieldNames ? QString::fromStdString(field.name) : Tr("TdmStorage", field.name);
            QAction* i = miCustomfields2->addAction(caption);
            // An empty field stays in the list but cannot be clicked.
            i->setEnabled(!field.Value().empty());
            // The click keeps the field's index instead of a reference, as the fields may have
            // changed by then. The entry's pointer is first only compared with the selection and
            // used after that, and the index is checked against the current count.
            connect(i, &QAction::triggered, this, [this, f, item] {
                // A sealed or unreadable entry gives nothing away.
                if (Views().GetSelectedItem() == item && item->CanRead(true) && f < item->Fields.Count())
                    CopyCustomFieldValue(item, item->Fields[f]);
            });
        }
    }
    // A submenu with nothing in it, or opened for several entries, is hidden and not just
    // disabled.
    const bool fields = !miCustomfields2->isEmpty() && single;
    miCustomfields2->menuAction()->setEnabled(fields);
    miCustomfields2->menuAction()->setVisible(fields);
    // The TAN submenu only while the action states gave it the entry's TANs.
    const bool tans = !miActiveTAN2->isEmpty();
    miTANs2->menuAction()->setEnabled(tans);
    miTANs2->menuAction()->setVisible(tans);

    // The last popup's hiding undone, then this one's.
    FCommands->SyncMenuItems();
    Views().HideUnavailableMenuItems(pmMain);
    const bool none = Views().SelectedEntryCount() == 0;
    // Sorting and grouping concern the whole list, so they appear only when no entry is selected.
    miGrouping2->menuAction()->setVisible(none);
    miSort2->menuAction()->setVisible(none);
    // Combined with the current visibility, so this can hide the entry but cannot bring back one
    // hidden in the steps before. It therefore has to follow them.
    miRefresh->setVisible(miRefresh->isVisible() && none);
    miAddEntry2->menuAction()->setVisible(Views().CurrentViewKind() == vkFolder);
    miRestoreAll2->setVisible(miRestoreAll2->isVisible() && Views().CurrentViewKind() == vkRecycleBin);
}

void TfrmPassMain::pmOpenURLPopup() {
    pmOpenURL->clear();
    if (!Views().GetSelectedItem()) return;
    // Here the browser actions themselves go into the menu, with their own text and state, unlike
    // the separate entries that pmMainPopup makes.
    for (QAction* browser : aclBrowsers) pmOpenURL->addAction(browser);
}

void TfrmPassMain::pmHeaderPopup() {
    pmHeader->clear();
    QHeaderView* header = vtEntries->header();
    for (int c = 0; c < kEntryColumnCount; ++c) {
        // These two columns are not offered, so the user cannot switch them from this menu.
        if (c == ecTree || c == ecLocation) continue;
        const QString caption = c == ecImportance
                                    ? Tr("TfrmPassMain", "acByImportance")
                                    : Views().EntryModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QAction* item = pmHeader->addAction(caption);
        item->setObjectName(QStringLiteral("popHeader%1").arg(c));
        // popHeaderMIClick reads the column number back from here. It cannot go by the position in
        // the menu, as two columns are left out.
        item->setData(c);
        item->setCheckable(true);
        item->setChecked(!header->isSectionHidden(c));
        // The password column follows the options and the policy.
        item->setEnabled(c != ecPassword);
        connect(item, &QAction::triggered, this, [this, item] { popHeaderMIClick(item); });
    }
}

void TfrmPassMain::popHeaderMIClick(QAction* item) {
    // The click has already toggled the tick.
    vtEntries->setColumnHidden(item->data().toInt(), !item->isChecked());
}

void TfrmPassMain::CopyCustomFieldValue(TInfo2Item* item, const TPswField& field) {
    try {
        std::string value = field.GetValue();
        // A birth date is kept as a day number and copied as a date.
        CopyItemFieldToClipboard(item, SameText(field.name, "IDS_IdentityBirthDate") ? kCopyDate : kCopyText, value);
        // Overwrites the local plain copy once the value has been handed to the clipboard code.
        SecureZero(value);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "custom field not copied");
    }
}

// ---- column layout -------------------------------------------------------

void TfrmPassMain::SaveColumnLayout() {
    TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    QHeaderView* header = vtEntries->header();
    for (int c = 0; c < kEntryColumnCount; ++c) {
        const std::string n = std::to_string(c);
        // ColumnWidth also gives the real width of a hidden column, so it comes back at its old
        // size. A hidden column 3 of 120 pixels in second place is stored as wx3 = 120, px3 = 1
        // and vx3 = false. Fixed columns store no width.
        if (header->sectionResizeMode(c) != QHeaderView::Fixed) ini->WriteInteger(kLayoutSection, "wx" + n, ColumnWidth(header, c));
        ini->WriteInteger(kLayoutSection, "px" + n, header->visualIndex(c));
        ini->WriteBool(kLayoutSection, "vx" + n, !header->isSectionHidden(c));
    }
    ini->WriteInteger(kLayoutSection, "SortDirection", Views().EntrySortOrder() == Qt::DescendingOrder ? 1 : 0);
}

// Works in three steps: take the current layout, read the stored values over it, then apply the
// result. Nothing in the header changes until the reading is over.
void TfrmPassMain::LoadColumnLayout() {
    const TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    QHeaderView* header = vtEntries->header();
    struct TColumn {
        int Width, Position;
        bool Shown;
    };
    // The current layout serves as the default, so a key that is not in the file leaves its column
    // as it is.
    std::vector<TColumn> columns;
    for (int c = 0; c < kEntryColumnCount; ++c)
        columns.push_back({ColumnWidth(header, c), header->visualIndex(c), !header->isSectionHidden(c)});
    Qt::SortOrder order = Views().EntrySortOrder();
    // A value that cannot be right ends the reading: what follows keeps its value.
    [&] {
        // A return in here ends only the reading; the code after the lambda still applies what was
        // gathered. If wx4 holds 20000, columns 0 to 3 take their stored values, while column 4,
        // those after it and the sort direction keep the current ones.
        for (int c = 0; c < kEntryColumnCount; ++c) {
            TColumn& col = columns[static_cast<size_t>(c)];
            const std::string n = std::to_string(c);
            if (header->sectionResizeMode(c) != QHeaderView::Fixed) {
                const int width = ini->ReadInteger(kLayoutSection, "wx" + n, col.Width);
                if (width < 0 || width > 10000) return;
                col.Width = width;
            }
            const int position = ini->ReadInteger(kLayoutSection, "px" + n, col.Position);
            // Valid places run from 0 to kEntryColumnCount - 1, the range moveSection accepts
            // below. The width of this column has already been taken over at this point.
            if (position < 0 || position >= kEntryColumnCount) return;
            col.Position = position;
            col.Shown = ini->ReadBool(kLayoutSection, "vx" + n, col.Shown);
        }
        const int direction = ini->ReadInteger(kLayoutSection, "SortDirection", order == Qt::DescendingOrder);
        if (direction != 0 && direction != 1) return;
        order = direction ? Qt::DescendingOrder : Qt::AscendingOrder;
    }();
    for (int c = 0; c < kEntryColumnCount; ++c) {
        const TColumn& col = columns[static_cast<size_t>(c)];
        // Works for a hidden column too: the header remembers the width and uses it when the
        // column is shown.
        header->resizeSection(c, col.Width);
        vtEntries->setColumnHidden(c, !col.Shown);
    }
    // Lowest position first, so that every column ends where it was read.
    std::vector<int> byPosition(kEntryColumnCount);
    for (int c = 0; c < kEntryColumnCount; ++c) byPosition[static_cast<size_t>(c)] = c;
    // With columns 0, 1 and 2 stored at places 2, 0 and 1, the order becomes 1, 2, 0. Each move
    // then goes to a place behind those already filled and does not disturb them. Columns with
    // equal places keep the order of their numbers.
    std::stable_sort(byPosition.begin(), byPosition.end(), [&](int a, int b) {
        return columns[static_cast<size_t>(a)].Position < columns[static_cast<size_t>(b)].Position;
    });
    for (int c : byPosition) header->moveSection(header->visualIndex(c), columns[static_cast<size_t>(c)].Position);
    // Runs after widths and visibility are set, because it reads both; a stored width too small
    // for the caption is widened here.
    FitListHeaderTexts(header);
    Views().SetEntrySortOrder(order);
    Views().UpdateSortActions();
}

// ---- status bar ----------------------------------------------------------

void TfrmPassMain::UpdateStatusCounts() {
    try {
        SPanel0->setText(QString::fromLatin1(kAppTitle));
        if (WorkingFile()) {
            const int selected = Views().SelectedEntryCount();
            QString counts;
            if (selected > 0) {
                counts = FormatText(kListCommandTexts("txtSelected"), {selected});
            } else {
                // The detail pane's texts for the same counts.
                counts = FormatText(Tr("TfrmPassMain", "txtItems"), {Views().EntryModel()->Total()});
                // The hidden count is added only when entries are actually hidden.
                if (Views().EntryModel()->Hidden() > 0)
                    counts += QLatin1Char(' ') + FormatText(Tr("TfrmPassMain", "txtHiddenItems"), {Views().EntryModel()->Hidden()});
            }
            SPanel3->setText(counts);
            // Recounts first, so that the two counts read next match the present content of the
            // file.
            WorkingFile()->Passwords.UpdateItemsCount();
            SPanel4->setText(FormatText(kListCommandTexts("IDS_GP"), {WorkingFile()->Passwords.GroupsCount(),
                                                                     WorkingFile()->Passwords.ItemsCount()}));
        } else {
            // Without an open file the old counts must not remain on display.
            SPanel3->clear();
            SPanel4->clear();
        }
        // The panel widths depend on the texts, so they are worked out again after every text is
        // set.
        StatusBarResize();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "status counts");
    }
}

void TfrmPassMain::StatusBarResize() {
    const int width = StatusBar->width();
    // SPanel1 is missing because it stretches over the rest. At a width of 1000 the others get
    // 250, 200, 150 and 200, which leaves about 200 for it. If the text of SPanel3 needs 180, that
    // panel gets 180 instead of 150 and SPanel1 gives up the difference.
    const std::pair<QLabel*, double> panels[] = {{SPanel0, 0.25}, {SPanel2, 0.20}, {SPanel3, 0.15}, {SPanel4, 0.20}};
    for (const auto& [panel, share] : panels) {
        // A longer text keeps its room.
        panel->setFixedWidth(std::max(static_cast<int>(std::lround(width * share)), panel->sizeHint().width()));
    }
}

}  // namespace nv
