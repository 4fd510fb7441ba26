// The entry list's columns and header menu, and the status bar.
#include "mainwindow/ListLayout.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/NVIniFile.h"
#include "app/Settings.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "session/Session.h"

namespace nv {

namespace {

// The first text takes the folder count, then the entry count; UpdateStatusCounts passes them in
// that order.
const TFormTexts kListLayoutTexts("TfrmPassMain", {
    {"IDS_GP", "Total: %d Folders; %d Entries"},
    {"txtSelected", "%d item(s) selected"},
});

constexpr const char* kLayoutSection = "MainList";

// Runs the handler after every resize of the widget.
class TResizeWatch : public QObject {
public:
    // The watch is a child of owner, so it is deleted with it and the filter goes too.
    // CreateListLayout passes FEvents as owner, so the handler, which captures the layout object,
    // cannot run after that object is gone.
    TResizeWatch(QWidget* widget, QObject* owner, std::function<void()> resized)
        : QObject(owner), FResized(std::move(resized)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) FResized();
        // False lets the event go on to the widget, which still handles its own resize.
        return false;
    }

private:
    std::function<void()> FResized;
};

// Width of a column, also of a hidden one (whose width the header keeps aside).
int ColumnWidth(QHeaderView* header, int column) {
    if (!header->isSectionHidden(column)) return header->sectionSize(column);
    // A hidden section reports size 0, so the column is shown for a moment to read its real width.
    // Signals stay blocked so that nothing connected to the header reacts to the two switches.
    const QSignalBlocker block(header);
    header->setSectionHidden(column, false);
    const int width = header->sectionSize(column);
    header->setSectionHidden(column, true);
    return width;
}

// Columns narrower than their caption (with the sort mark) widen to it.
void FitListHeaderTexts(QHeaderView* header) {
    QAbstractItemModel* model = header->model();
    if (!model) return;
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        // A hidden column would measure 0, look too narrow, and have its kept width overwritten.
        if (header->sectionResizeMode(c) == QHeaderView::Fixed || header->isSectionHidden(c)) continue;
        const QString text = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // With a caption of 60 pixels, a margin of 4 and a mark of 16, a column needs 60 + 16 + 16
        // = 92: one of 80 grows to 92, one of 120 stays.
        const int needed = header->fontMetrics().horizontalAdvance(text) + 4 * margin + mark;
        if (header->sectionSize(c) < needed) header->resizeSection(c, needed);
    }
}

}  // namespace

TListLayout::TListLayout(const TSession& session, TMainViews& views, TMainWindowControls& controls, QWidget* window)
    : FSession(session), FViews(views), C(controls), FWindow(window), FEvents(std::make_unique<QObject>()) {}

// Defined here because the header only forward-declares QObject, and deleting FEvents needs the
// complete type.
TListLayout::~TListLayout() = default;

TPassFile* TListLayout::WorkingFile() const {
    return FSession.WorkingFile();
}

// Needs the entry list and the status bar to exist already. Meant to run once: a second call would
// make another menu and connect the handlers again.
void TListLayout::CreateListLayout() {
    C.pmHeader = new QMenu(FWindow);
    C.pmHeader->setObjectName(QStringLiteral("pmHeader"));
    QHeaderView* header = C.vtEntries->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The items are rebuilt just before each showing, so their ticks match the columns at that
    // moment.
    QObject::connect(C.pmHeader, &QMenu::aboutToShow, FEvents.get(), [this] { pmHeaderPopup(); });
    QObject::connect(header, &QWidget::customContextMenuRequested, FEvents.get(),
                     [this, header](const QPoint& pos) { C.pmHeader->popup(header->mapToGlobal(pos)); });

    // Panel 1 takes what the others leave.
    if (auto* layout = qobject_cast<QHBoxLayout*>(C.StatusBar->layout())) {
        layout->setStretchFactor(C.SPanel0, 0);
        layout->setStretchFactor(C.SPanel1, 1);
    }
    // The panels follow the bar's width; the bar never holds the window wider.
    C.StatusBar->setMinimumWidth(1);
    new TResizeWatch(C.StatusBar, FEvents.get(), [this] { StatusBarResize(); });
}

void TListLayout::RetranslateListLayout() {
    // The captions are read from the model, so it must already return the new language. Columns
    // only grow here; shorter captions do not narrow them again.
    if (C.vtEntries) FitListHeaderTexts(C.vtEntries->header());
    UpdateStatusCounts();
}

// ---- header menu ---------------------------------------------------------

void TListLayout::pmHeaderPopup() {
    // Clearing also deletes the items made by the last showing, and their connections with them.
    C.pmHeader->clear();
    QHeaderView* header = C.vtEntries->header();
    for (int c = 0; c < kEntryColumnCount; ++c) {
        // These two columns get no item, so this menu cannot hide or show them.
        if (c == ecTree || c == ecLocation) continue;
        const QString caption = c == ecImportance
                                    ? Tr("TfrmPassMain", "acByImportance")
                                    : FViews.EntryModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QAction* item = C.pmHeader->addAction(caption);
        item->setObjectName(QStringLiteral("popHeader%1").arg(c));
        // The logical column number, which stays right after the user drags columns to other
        // places.
        item->setData(c);
        item->setCheckable(true);
        item->setChecked(!header->isSectionHidden(c));
        // The password column follows the options and the policy.
        item->setEnabled(c != ecPassword);
        QObject::connect(item, &QAction::triggered, FEvents.get(), [this, item] { popHeaderMIClick(item); });
    }
}

void TListLayout::popHeaderMIClick(QAction* item) {
    // The click has already toggled the tick.
    C.vtEntries->setColumnHidden(item->data().toInt(), !item->isChecked());
}

// ---- column layout -------------------------------------------------------

void TListLayout::SaveColumnLayout() {
    TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    QHeaderView* header = C.vtEntries->header();
    for (int c = 0; c < kEntryColumnCount; ++c) {
        const std::string n = std::to_string(c);
        // ColumnWidth gives a hidden column's real width, where sectionSize would store 0. Fixed
        // columns are left out here and in LoadColumnLayout alike.
        if (header->sectionResizeMode(c) != QHeaderView::Fixed) ini->WriteInteger(kLayoutSection, "wx" + n, ColumnWidth(header, c));
        // Keys go by logical column, values by place: column 3 dragged to the front is stored as
        // px3=0.
        ini->WriteInteger(kLayoutSection, "px" + n, header->visualIndex(c));
        ini->WriteBool(kLayoutSection, "vx" + n, !header->isSectionHidden(c));
    }
    ini->WriteInteger(kLayoutSection, "SortDirection", FViews.EntrySortOrder() == Qt::DescendingOrder ? 1 : 0);
}

void TListLayout::LoadColumnLayout() {
    const TNVIniFile* ini = SettingsIni();
    if (!ini) return;
    QHeaderView* header = C.vtEntries->header();
    struct TColumn {
        int Width, Position;
        bool Shown;
    };
    // Filled with the present layout first, so that a missing key or an early stop leaves usable
    // values. The header itself is changed only after the reading.
    std::vector<TColumn> columns;
    for (int c = 0; c < kEntryColumnCount; ++c)
        columns.push_back({ColumnWidth(header, c), header->visualIndex(c), !header->isSectionHidden(c)});
    Qt::SortOrder order = FViews.EntrySortOrder();
    // A value that cannot be right ends the reading: what follows keeps its value.
    [&] {
        for (int c = 0; c < kEntryColumnCount; ++c) {
            TColumn& col = columns[static_cast<size_t>(c)];
            const std::string n = std::to_string(c);
            if (header->sectionResizeMode(c) != QHeaderView::Fixed) {
                const int width = ini->ReadInteger(kLayoutSection, "wx" + n, col.Width);
                // If wx5 is -1, columns 0 to 4 take their stored values, while column 5, those
                // after it and the sort direction stay as they are now.
                if (width < 0 || width > 10000) return;
                col.Width = width;
            }
            const int position = ini->ReadInteger(kLayoutSection, "px" + n, col.Position);
            // The range check keeps moveSection within the header's places. Two columns with the
            // same position are not refused.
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
        header->resizeSection(c, col.Width);
        C.vtEntries->setColumnHidden(c, !col.Shown);
    }
    // Lowest position first, so that every column ends where it was read.
    std::vector<int> byPosition(kEntryColumnCount);
    for (int c = 0; c < kEntryColumnCount; ++c) byPosition[static_cast<size_t>(c)] = c;
    // Columns that share a position keep the order of their numbers, so the result is the same on
    // every load.
    std::stable_sort(byPosition.begin(), byPosition.end(), [&](int a, int b) {
        return columns[static_cast<size_t>(a)].Position < columns[static_cast<size_t>(b)].Position;
    });
    // moveSection takes visual places, and each move shifts others, so the current place is asked
    // anew. Positions 2, 0, 1 for columns 0, 1, 2 give the moves 1 to 0, 2 to 1, 0 to 2, and the
    // header ends as 1, 2, 0.
    for (int c : byPosition) header->moveSection(header->visualIndex(c), columns[static_cast<size_t>(c)].Position);
    // Runs after visibility is set, since hidden columns are skipped. A stored width below the
    // caption's need is therefore not restored exactly.
    FitListHeaderTexts(header);
    FViews.SetEntrySortOrder(order);
    FViews.UpdateSortActions();
}

// ---- status bar ----------------------------------------------------------

void TListLayout::UpdateStatusCounts() {
    try {
        C.SPanel0->setText(QString::fromLatin1(kAppTitle));
        if (WorkingFile()) {
            // A selection replaces the row counts in this panel; the totals in the next one do not
            // depend on it.
            const int selected = FViews.SelectedEntryCount();
            QString counts;
            if (selected > 0) {
                counts = FormatText(kListLayoutTexts("txtSelected"), {selected});
            } else {
                // The detail pane's texts for the same counts.
                counts = FormatText(Tr("TfrmPassMain", "txtItems"), {FViews.EntryModel()->Total()});
                if (FViews.EntryModel()->Hidden() > 0)
                    counts += QLatin1Char(' ') + FormatText(Tr("TfrmPassMain", "txtHiddenItems"), {FViews.EntryModel()->Hidden()});
            }
            C.SPanel3->setText(counts);
            WorkingFile()->Passwords.UpdateItemsCount();
            C.SPanel4->setText(FormatText(kListLayoutTexts("IDS_GP"), {WorkingFile()->Passwords.GroupsCount(),
                                                                      WorkingFile()->Passwords.ItemsCount()}));
        } else {
            C.SPanel3->clear();
            C.SPanel4->clear();
        }
        // New texts change the panels' size hints without resizing the bar, so the watch would not
        // fix the widths.
        StatusBarResize();
    } catch (const std::exception&) {
        // The failure stops here; panels not yet reached keep their former text.
        LogCurrentException(lcGui, "status counts");
    }
}

void TListLayout::StatusBarResize() {
    const int width = C.StatusBar->width();
    // The shares add up to 0.80 and panel 1 stretches over the rest. On a bar of 1000 pixels the
    // four get 250, 200, 150 and 200; if panel 3's text needs 180, it gets 180 and panel 1 gives
    // up the 30.
    const std::pair<QLabel*, double> panels[] = {{C.SPanel0, 0.25}, {C.SPanel2, 0.20}, {C.SPanel3, 0.15}, {C.SPanel4, 0.20}};
    for (const auto& [panel, share] : panels) {
        // A longer text keeps its room.
        panel->setFixedWidth(std::max(static_cast<int>(std::lround(width * share)), panel->sizeHint().width()));
    }
}

}  // namespace nv
