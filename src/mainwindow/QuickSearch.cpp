// The main window's quick search: the search box, the typing pause, the walk over the database and leaving the search.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <cmath>
#include <vector>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "database/model/SearchEntryEngine.h"
#include "database/model/SearchIndex.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "mainwindow/EntryListModel.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/MainWindowShared.h"
#include "mainwindow/TestSwitches.h"

namespace nv {

namespace {

using namespace mainwindow_shared;

const TFormTexts kSearchTexts("TfrmPassMain", {
    {"edtSearch.TextHint", "Search entry"},
    {"acSearch", "Search"},
    {"acExitSearch", "Exit Search"},
    {"acFolderSearch", "Search"},
    {"acSearchAdvanced", "Advanced Search"},
    {"acStartSearch", "Start Search"},
});

constexpr int kSearchImage = 63;         // the box is empty
constexpr int kClearImage = 8;           // the box holds text
constexpr int kSearchResultsImage = 72;  // the path box in view kind 3
// Pending events run after this many entries of the walk.
constexpr int kEntriesBetweenEvents = 512;

QIcon SmallIcon(int index) {
    return dmStorage ? dmStorage->svgSmall->Icon(index) : QIcon();
}

// The box's keys: Enter, Escape and Down arrow go to the window's handler.
class TSearchKeys : public QObject {
public:
    TSearchKeys(QLineEdit* edit, TQuickSearch* window) : QObject(edit), FWindow(window) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The Down arrow acts on its press, so the box never moves its cursor for it.
        if (key == Qt::Key_Down) return event->type() == QEvent::KeyPress ? FWindow->edtSearchKeyUp(key) : true;
        if (event->type() == QEvent::KeyRelease) FWindow->edtSearchKeyUp(key);
        return false;
    }

private:
    TQuickSearch* FWindow;
};

// While the walk lets pending events run, only what may stop it reaches the
// window: keys in the search box and clicks into the folder tree. Other
// input, commands' shortcuts and closing the window wait for its end.
class TWalkInputGate : public QObject {
public:
    TWalkInputGate(QWidget* searchBox, QWidget* folders, QWidget* window)
        : FSearchBox(searchBox), FFolders(folders), FWindow(window) {
        qApp->installEventFilter(this);
    }
    ~TWalkInputGate() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                return !Inside(watched, FSearchBox);
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                return !Inside(watched, FFolders);
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Shortcut:
            case QEvent::Drop:
                return true;
            case QEvent::Close:
                if (watched == FWindow) {
                    event->ignore();
                    return true;
                }
                return false;
            default: return false;
        }
    }

private:
    static bool Inside(QObject* o, QWidget* w) {
        for (; o; o = o->parent())
            if (o == w) return true;
        return false;
    }
    QWidget* FSearchBox;
    QWidget* FFolders;
    QWidget* FWindow;
};

}  // namespace

TQuickSearch::TQuickSearch(IQuickSearchHost& host, const TSession& session, TMainViews& views,
                           const TQuickSearchControls& controls)
    : FHost(host),
      FSession(session),
      FViews(views),
      FWindow(controls.Window),
      ToolBarSearch(controls.ToolBarSearch),
      edtPath(controls.edtPath),
      vtFolders(controls.vtFolders),
      vtEntries(controls.vtEntries) {
    TimerSearch = new QTimer(FWindow);
    TimerSearch->setObjectName(QStringLiteral("TimerSearch"));
    TimerSearch->setInterval(200);
    QObject::connect(TimerSearch, &QTimer::timeout, TimerSearch, [this] { TimerSearchTimer(); });
}

TPassFile* TQuickSearch::WorkingFile() const {
    return FSession.WorkingFile();
}

TQuickSearch::~TQuickSearch() {
    delete TimerSearch;
}

void TQuickSearch::CreateQuickSearch() {
    edtSearch = new QLineEdit(ToolBarSearch);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setClearButtonEnabled(false);
    edtSearch->setMinimumWidth(Scaled(160));
    btnSearchRight = new QToolButton(edtSearch);
    btnSearchRight->setObjectName(QStringLiteral("RightButton"));
    btnSearchRight->setAutoRaise(true);
    btnSearchRight->setCursor(Qt::ArrowCursor);
    btnSearchRight->setFocusPolicy(Qt::NoFocus);
    btnSearchRight->setIconSize(QSize(Scaled(16), Scaled(16)));
    auto* inner = new QHBoxLayout(edtSearch);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addStretch(1);
    inner->addWidget(btnSearchRight);
    edtSearch->setTextMargins(0, 0, Scaled(20), 0);
    ToolBarSearch->addWidget(edtSearch);
    new TSearchKeys(edtSearch, this);
    // Tab goes from the tree over the path and search boxes into the list, then the detail pane.
    QWidget::setTabOrder(vtFolders, edtPath);
    QWidget::setTabOrder(edtPath, edtSearch);
    QWidget::setTabOrder(edtSearch, vtEntries);

    auto action = [this](QAction*& member, const char* name, QKeyCombination key, void (TQuickSearch::*handler)()) {
        FHost.NewAction(member, name, [this, handler] { (this->*handler)(); });
        if (key != QKeyCombination()) member->setShortcut(QKeySequence(key));
    };
    action(acSearch, "acSearch", Qt::CTRL | Qt::Key_F, &TQuickSearch::acSearchExecute);
    action(acExitSearch, "acExitSearch", {}, &TQuickSearch::acExitSearchExecute);
    action(acFolderSearch, "acFolderSearch", {}, &TQuickSearch::acFolderSearchExecute);
    action(acSearchAdvanced, "acSearchAdvanced", Qt::CTRL | Qt::ALT | Qt::Key_F,
           &TQuickSearch::acSearchAdvancedExecute);
    FHost.NewAction(acStartSearch, "acStartSearch", [this] { edtSearchChange(nullptr); });
    acSearchAdvanced->setProperty("Tag", 110);  // an expert command

    QObject::connect(edtSearch, &QLineEdit::textChanged, edtSearch, [this] { edtSearchChange(edtSearch); });
    QObject::connect(btnSearchRight, &QToolButton::clicked, btnSearchRight, [this] { edtSearchRightButtonClick(); });
    // Off until a database is open (the timers are made after this part).
    for (QAction* a : {acSearch, acExitSearch, acFolderSearch, acSearchAdvanced, acStartSearch}) a->setEnabled(false);
    // The box's glyph and font for its (empty) start.
    btnSearchRight->setIcon(SmallIcon(kSearchImage));
    QFont italic = edtSearch->font();
    italic.setItalic(true);
    edtSearch->setFont(italic);
}

void TQuickSearch::RetranslateQuickSearch() {
    ApplyFormTexts(FWindow, kSearchTexts);
    if (FViews.CurrentViewKind() == vkSearchResults && WorkingFile()) SetSearchCaption();
}

void TQuickSearch::SetSearchCaption() {
    edtPath->setUpdatesEnabled(false);
    edtPath->clear();
    // The text is the folder tree's.
    edtPath->addItem(SmallIcon(kSearchResultsImage), Tr("TfrmPassMain", "IDS_SearchResults"));
    edtPath->setCurrentIndex(0);
    edtPath->setUpdatesEnabled(true);
}

void TQuickSearch::SetSearchDialog(std::function<TInfo2Item*(TInfo2Items& items)> dialog) {
    ShowSearchDialog = std::move(dialog);
    UpdateSearchActions();
}

void TQuickSearch::UpdateSearchActions() {
    const bool open = WorkingFile() && !FHost.FileFunctionsOff();
    if (!open) {
        // The rows of a search belong to the database that is gone.
        FAbortSearch = true;
        TimerSearch->stop();
    }
    acSearch->setEnabled(open);
    acExitSearch->setEnabled(open);
    acStartSearch->setEnabled(open && !edtSearch->text().isEmpty());
    acSearchAdvanced->setEnabled(open && ShowSearchDialog);
    acFolderSearch->setEnabled(open && ShowSearchDialog);
}

// ---- typing --------------------------------------------------------------

void TQuickSearch::edtSearchChange(QObject* Sender) {
    FViews.SetCurrentViewKind(vkSearchResults);
    FViews.EntryModel()->SetViewKind(vkSearchResults);
    const bool empty = edtSearch->text().isEmpty();
    btnSearchRight->setIcon(SmallIcon(empty ? kSearchImage : kClearImage));
    QFont font = edtSearch->font();
    font.setItalic(empty);  // the italic hint
    edtSearch->setFont(font);
    acStartSearch->setEnabled(acSearch->isEnabled() && !empty);
    if (!empty) {
        if (Sender) {
            if (FSearchRunning) FAbortSearch = true;  // the walk under way is for the old text
            TimerSearch->stop();
            TimerSearch->start();
        } else {
            TimerSearch->stop();
            RunQuickSearch();
        }
    } else {
        TimerSearch->stop();
        FAbortSearch = true;
        ShowSelectedFolderAgain();
    }
    UpdateLocationColumn();
}

void TQuickSearch::TimerSearchTimer() {
    TimerSearch->stop();
    RunQuickSearch();
}

bool TQuickSearch::edtSearchKeyUp(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: edtSearchChange(nullptr); return false;
        case Qt::Key_Escape:
            if (!FAbortSearch)
                FAbortSearch = true;
            else
                edtSearchRightButtonClick();
            return false;
        case Qt::Key_Down:
            if (!vtEntries->isVisible() || !vtEntries->isEnabled() || vtEntries->focusPolicy() == Qt::NoFocus) return false;
            FAbortSearch = true;
            QCoreApplication::processEvents();
            vtEntries->setFocus();
            if (FViews.EntryModel()->rowCount() > 0) {
                const QModelIndex first = FViews.EntryModel()->index(0, 0);
                vtEntries->selectionModel()->setCurrentIndex(
                    first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            return true;
        default: return false;
    }
}

// ---- the search ----------------------------------------------------------

void TQuickSearch::RunQuickSearch() {
    if (FSearchRunning) {
        // The walk under way stops at its next look at the flag; this one follows it.
        FAbortSearch = true;
        FSearchAgain = true;
        return;
    }
    FSearchRunning = true;
    struct TRunningAtEnd {
        bool& Running;
        ~TRunningAtEnd() { Running = false; }
    } running{FSearchRunning};
    do {
        FSearchAgain = false;
        QuickSearchWalk();
    } while (FSearchAgain && FViews.CurrentViewKind() == vkSearchResults && WorkingFile());
    FSearchAgain = false;
}

void TQuickSearch::QuickSearchWalk() {
    SetSearchCaption();
    const std::string query = Trim(edtSearch->text().toStdString());
    if (query.empty() || !WorkingFile()) return;
    FAbortSearch = false;
    ++FSearchCount;
    const TPassFile* const db = WorkingFile();
    const TFolderNodeData* node = FViews.FolderModel()->NodeData(SelectedFolderNode());
    const TInfo2Items& scope = node && node->Kind == vkRecycleBin ? WorkingFile()->TrashCan : WorkingFile()->Passwords;
    TSearchEntryEngine engine(query, ShortDateFormat());
    engine.UseIndex(&FSession.PrepareSearchIndex());
    std::vector<TInfo2Item*> found;
    int sinceEvents = 0;
    bool stopped = false;
    {
        const TWalkInputGate gate(edtSearch, vtFolders, FWindow);
        // Depth first, a folder's entries before the folder; by index, so that
        // nothing of the list is touched once the flag is seen after the events.
        const auto walk = [&](const auto& self, const TInfo2Items& list) -> bool {
            for (int i = 0; i < list.Count(); ++i) {
                if (++sinceEvents >= kEntriesBetweenEvents) {
                    sinceEvents = 0;
                    QCoreApplication::processEvents();
                }
                if (FAbortSearch || WorkingFile() != db) return false;
                TInfo2Item& e = list[i];
                if (e.IsGroup() && !self(self, e.SubItems)) return false;
                if (e.CanRead(true) && engine.IsMatch(e)) found.push_back(&e);
            }
            return true;
        };
        stopped = !walk(walk, scope);
    }
    // A change of view or database while the walk ran has replaced the list.
    if (FViews.CurrentViewKind() != vkSearchResults || WorkingFile() != db || FHost.FileFunctionsOff()) return;
    FViews.EntryModel()->SetViewKind(vkSearchResults);
    FViews.EntryModel()->SetSortOrder(SortColumn[vkSearchResults], FViews.EntrySortOrder());
    vtEntries->setUpdatesEnabled(false);
    FViews.EntryModel()->PopulateSearchResults(found, HideExpiredSearch, !stopped);
    vtEntries->setUpdatesEnabled(true);
    UpdateLocationColumn();
    if (stopped) return;  // silent abort: the rows so far, no detail refresh
    UpdateSortActions();
    vtEntriesChange();
    if (TestSwitchSet(TTestSwitch::WindowEvents)) {
        // For the program's tests: the selected folder and the rows shown.
        QStringList rows;
        for (int r = 0; r < FViews.EntryModel()->rowCount() && r < 20; ++r)
            rows << FViews.EntryModel()->index(r, ecDescription).data().toString();
        LogProgramEvent(QStringLiteral("search-results %1 %2: %3")
                            .arg(FViews.FolderModel()->FolderCellText(SelectedFolderNode()))
                            .arg(FViews.EntryModel()->Total())
                            .arg(rows.join(QLatin1Char('|'))));
    }
}

// ---- leaving the search and the other commands ---------------------------

void TQuickSearch::edtSearchRightButtonClick() {
    FAbortSearch = true;
    const QSignalBlocker block(edtSearch);
    edtSearch->clear();
    edtSearchChange(edtSearch);
}

void TQuickSearch::acExitSearchExecute() {
    try {
        FAbortSearch = true;
        edtSearchRightButtonClick();
        if (vtEntries->isVisible() && vtEntries->isEnabled()) vtEntries->setFocus();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "search not left");
    }
}

void TQuickSearch::acSearchExecute() {
    try {
        // In top-bar mode the bar's search box takes the focus.
        if (FHost.TopBarActive()) {
            FHost.FocusTopBarSearch();
            return;
        }
        if (edtSearch->isVisible() && edtSearch->isEnabled()) {
            edtSearch->setFocus(Qt::ShortcutFocusReason);
            edtSearch->selectAll();
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "search box not focused");
    }
}

void TQuickSearch::acSearchAdvancedExecute() {
    if (!WorkingFile() || !ShowSearchDialog) return;
    if (TInfo2Item* item = ShowSearchDialog(WorkingFile()->Passwords)) LocateInfoItem(item);
}

void TQuickSearch::acFolderSearchExecute() {
    if (!WorkingFile() || !ShowSearchDialog) return;
    TInfo2Items* list = GetSelectedCollection();
    if (!list) return;
    if (TInfo2Item* item = ShowSearchDialog(*list)) LocateInfoItem(item);
}

}  // namespace nv
