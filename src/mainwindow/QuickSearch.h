// The main window's quick search: the search box, the typing pause, the walk
// over the database and leaving the search.
#pragma once

#include <QModelIndex>
#include <Qt>

#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QObject;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class QWidget;

namespace nv {

class TSession;
class TMainViews;
class TEntryListModel;
class TFolderTreeModel;
class TInfo2Item;
class TPassFile;
class TInfo2Items;

// What the search needs of the window: its commands and their state.
class IQuickSearchHost {
public:
    virtual ~IQuickSearchHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // The database's commands are off (while it is being closed or locked).
    virtual bool FileFunctionsOff() const = 0;
    // The top bar shows in place of the window.
    virtual bool TopBarActive() const = 0;
    // The top bar's search box takes the focus.
    virtual void FocusTopBarSearch() = 0;
};

// The window's controls the search works with.
struct TQuickSearchControls {
    QWidget* Window = nullptr;
    QToolBar* ToolBarSearch = nullptr;  // the search box goes there
    QComboBox* edtPath = nullptr;
    QTreeView* vtFolders = nullptr;
    QTreeView* vtEntries = nullptr;
};

class TQuickSearch {
public:
    TQuickSearch(IQuickSearchHost& host, const TSession& session, TMainViews& views,
                 const TQuickSearchControls& controls);
    ~TQuickSearch();
    TQuickSearch(const TQuickSearch&) = delete;
    TQuickSearch& operator=(const TQuickSearch&) = delete;

    // The search box and its commands, made in the window's tool bar.
    void CreateQuickSearch();
    void RetranslateQuickSearch();
    // The search box of the main tool bar, its right button (search glyph
    // while empty, clear glyph with text) and the search commands.
    QLineEdit* edtSearch = nullptr;
    QToolButton* btnSearchRight = nullptr;
    QAction* acSearch = nullptr;
    QAction* acExitSearch = nullptr;
    QAction* acFolderSearch = nullptr;
    QAction* acSearchAdvanced = nullptr;
    QAction* acStartSearch = nullptr;
    // The pause after typing before the search runs ("TimerSearch").
    QTimer* TimerSearch = nullptr;
    // Shows the search results of the box's trimmed text: every readable
    // matching entry and folder of the database (or of the Recycle Bin while
    // its node is selected). Pending events run while it walks; an abort
    // stops it, keeping the rows found so far.
    void RunQuickSearch();
    // A walk under way stops at its next look (the rows shown go out of date).
    void AbortSearch() { FAbortSearch = true; }
    // A change of the box's text (sender: the box) or an explicit start (null).
    void edtSearchChange(QObject* Sender);
    // Enter, Escape and Down arrow in the box; true when the key was consumed.
    bool edtSearchKeyUp(int key);
    void edtSearchRightButtonClick();
    void acSearchExecute();
    void acExitSearchExecute();
    void acFolderSearchExecute();
    void acSearchAdvancedExecute();
    // The advanced search dialog over a list: the entry chosen, or null.
    // acSearchAdvanced and acFolderSearch stay disabled while none is set.
    void SetSearchDialog(std::function<TInfo2Item*(TInfo2Items& items)> dialog);
    // States of the search commands; off while no database is open.
    void UpdateSearchActions();
    bool QuickSearchRunning() const { return FSearchRunning; }
    // Searches that walked the database since the window was made.
    int QuickSearchCount() const { return FSearchCount; }

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    void TimerSearchTimer();
    void QuickSearchWalk();
    void SetSearchCaption();
    void ShowSelectedFolderAgain() { FViews.ShowSelectedFolderAgain(); }
    QModelIndex SelectedFolderNode() const { return FViews.SelectedFolderNode(); }
    void UpdateLocationColumn() { FViews.UpdateLocationColumn(); }
    void UpdateSortActions() { FViews.UpdateSortActions(); }
    void vtEntriesChange() { FViews.vtEntriesChange(); }
    void LocateInfoItem(TInfo2Item* AItem) { FViews.LocateInfoItem(AItem); }
    TInfo2Items* GetSelectedCollection() const { return FViews.GetSelectedCollection(); }

    IQuickSearchHost& FHost;
    const TSession& FSession;
    TMainViews& FViews;
    QWidget* const FWindow;
    QToolBar* const ToolBarSearch;
    QComboBox* const edtPath;
    QTreeView* const vtFolders;
    QTreeView* const vtEntries;
    std::function<TInfo2Item*(TInfo2Items& items)> ShowSearchDialog;
    bool FAbortSearch = false;
    bool FSearchRunning = false;
    bool FSearchAgain = false;  // asked for while one ran: it runs when that one ends
    int FSearchCount = 0;
};

}  // namespace nv
