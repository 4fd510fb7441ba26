// The top bar: a one-row window that stands in for the main window. The user
// picks a folder and an entry in two combo boxes (or finds one by the quick
// search or the favourites) and works the entry from a row of tool buttons.
// The bar owns no data: it shows the session's database, changes it only
// through the session, and runs the main window's commands from its one
// command set.
#pragma once

#include <QModelIndex>
#include <QPointer>

#include <string>
#include <string_view>
#include <vector>

#include "browser/AppDeskBar.h"
#include "gui/FolderTreeModel.h"
#include "platform_desktop/DesktopTypes.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QPushButton;
class QTimer;

namespace nv {

class IClipboardService;
class IInputService;
class IPointerCapture;
class IWindowService;
class TCommandSet;
class TInfo2Item;
class TInfo2Items;
class TPassFile;
class TPswField;
class TSearchIndex;
class TSession;
class TTopBarPopupForm;

// What the bar needs of the main window.
class ITopBarHost {
public:
    virtual ~ITopBarHost() = default;
    virtual TSession& Session() = 0;
    // The main window's commands; the bar's buttons run them.
    virtual TCommandSet& Commands() = 0;
    // The bar's entry changed: the commands' states follow it.
    virtual void SelectionChanged() = 0;
    // Back to the main window (the bar is freed afterwards).
    virtual void Restore() = 0;
    // The screens changed under a docked bar: back to the main window, and a
    // new bar for the new screens after a while (the bar is freed afterwards).
    virtual void RecreateForDisplay() = 0;
    // The guard against quick access to different entries (null: no entry);
    // false when the user refused. Copies go through it in CopyItemField.
    virtual bool AccessAllowed(TInfo2Item* item) = 0;
    // Saves the modified database now; false when it was not written.
    virtual bool SaveModified() = 0;
    // The save question of the main window; false: the user cancelled.
    virtual bool CanContinueOnSave() = 0;
    // Closes the program for good.
    virtual void CloseProgram() = 0;
    virtual void MinimizeProgram() = 0;
    // kind: 0 free text, 1 user name, 2 password, 3 address, 4 TAN, 5 date.
    virtual void CopyItemField(TInfo2Item* item, int kind, std::string& text) = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The advanced search on the whole database; the entry chosen, or null.
    virtual TInfo2Item* ShowSearchDialog() = 0;
    // The generator; true with a password confirmed.
    virtual bool GeneratePassword(QString& password) = 0;
    virtual void OpenItemURL(TInfo2Item* item, int waitMs) = 0;
    // The main window's typing routines.
    virtual void TypeTextAtPoint(TInfo2Item* item, TScreenPoint point, std::string_view text) = 0;
    virtual void RunAutoCompleteSequence(TInfo2Item* item, TScreenPoint point) = 0;
    // The insert-data menu of the main window for the window at the point.
    virtual void InsertDataAt(TScreenPoint point, TWindowId target) = 0;
    // The entries whose address matches, one picked by the user (or null).
    virtual TInfo2Item* ShowSuggestPasswords(const std::string& url) = 0;
    // The desktop's services; null where there are none.
    virtual IPointerCapture* PointerCapture() = 0;
    virtual IWindowService* Windows() = 0;
    virtual IInputService* Input() = 0;
    virtual IClipboardService* Clipboard() = 0;
    // The databases of the enterprise server, by caption; opening one (false when it failed).
    virtual std::vector<std::string> ServerFiles() = 0;
    virtual bool OpenServerFile(const std::string& caption) = 0;
};

// Counts a piece of the bar's work that runs the event loop inside.
struct TBusyScope {
    explicit TBusyScope(int& count) : Count(count) { ++Count; }
    ~TBusyScope() { --Count; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;
    int& Count;
};

// The entries a folder shows, ordered by description without case.
// The width of a combo's drop-down: the widest item's text + 56 pixels, at
// least the combo's width, at most two thirds of its screen's width.
int TopBarDropDownWidth(const QComboBox& combo);
std::vector<TInfo2Item*> TopBarFolderEntries(TPassFile* db, const TFolderNodeData& folder, bool hideExpired);
// The readable entries the quick search finds for the text (nothing for an empty text);
// with the session's search index, the texts it holds are not decrypted again.
std::vector<TInfo2Item*> TopBarSearch(TPassFile* db, const std::string& text, bool hideExpired,
                                      const TSearchIndex* index = nullptr);

class TfrmTopBar : public TAppDeskBar {
    Q_OBJECT
public:
    TfrmTopBar(ITopBarHost& host, QWidget* owner, bool asAppBar);
    ~TfrmTopBar() override;

    // ---- the hand-over with the main window
    void InitTrees();
    void SetFormStorageActive(bool value);
    bool FormStorageActive() const { return FFormStorageActive; }
    void ApplyOptions();
    void UpdateButtonStates();
    void LoadToolbar();
    void SaveToolbar();
    void spbRestoreClick();
    TInfo2Item* SelectedItem() const { return FSelectedItem; }
    TInfo2Items* SelectedCollection() const { return FCollection; }
    // Ctrl+F of the main window: the search box takes the focus.
    void FocusSearch();
    void KeepOnScreen();
    // Closes the program from the bar (its Close button).
    void tbCloseClick();

    // ---- navigation
    void SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint);
    void DoLocateInfoItem(TInfo2Item* AItem);
    void SelectFavorites();
    void DeleteEntry(TInfo2Item* AInfoItem);
    void CloseFile();
    // The folder combo shows the selected folder node (nothing without one).
    void UpdateSelectedFolder();
    // The first node in tree order that shows the list, favourites left out.
    QModelIndex FindFolderNode(const TInfo2Items* ACollection) const;
    QModelIndex SelectedFolderNode() const;
    // The folder combo's drop-down: the tree in its popup.
    void ShowFolderPopup();
    // A node picked in the popup: the popup hides and the folder's entries show.
    void FolderNodeChosen(const QModelIndex& node);
    // The focus back on the folder combo.
    void RefocusCombo();
    // Entries are leaving the tree: the bar lets go of them now and reads the tree again afterwards.
    void ReloadSoon();
    void FillServerFiles();
    void cbServerFileChange();
    void edtSearchChange();
    void LocateSearchResult();

    // ---- the tool bar
    // The action of a button id (the bar's own, following the main window's command where it runs one).
    QAction* ButtonAction(int id) const;
    QToolButton* Button(int id) const;
    // The text of the password button, masked unless it is held.
    QString PasswordButtonText() const;

    // ---- capture modes
    void acAutocompleteExecute();
    void acInsertDataExecute();
    void StartSuggest();
    void StartTypeText(const std::string& text);
    // The click of a pending mode, and the end of every mode.
    void ModeClick(TScreenPoint point);
    void ModeEnded();
    void ProcessSuggest(TScreenPoint ATargetPoint);
    bool ModePending() const { return FMode != cmNone; }
    // The hint window of the pending mode, or null.
    QWidget* ModeWindow() const { return FModeWindow; }
    // The screens changed: a docked bar hands back to the main window, which
    // builds a new one; a floating bar stays.
    void WMDisplayChange();
    // The drag-out of a data button: typing at the drop point, or a copy on a plain click.
    void DataDropped(int id, TScreenPoint point);
    void DataClicked(int id);

    // Controls, by the design's names.
    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblServerFile = nullptr;
    QComboBox* cbServerFile = nullptr;
    QLabel* lblFolder = nullptr;
    QComboBox* cbFolder = nullptr;
    QLabel* lblEntry = nullptr;
    QComboBox* cbEntry = nullptr;
    QLineEdit* edtSearch = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QPushButton* btnDummy = nullptr;
    QTreeView* vtFolders = nullptr;
    TFolderTreeModel* FFolderModel = nullptr;
    QTreeWidget* vtSearch = nullptr;
    // The popups, made on first use.
    TTopBarPopupForm* FFolderForm = nullptr;
    TTopBarPopupForm* FSearchForm = nullptr;
    QMenu* pmTANs = nullptr;
    // The unused TANs of the entry in the Active TAN submenu: columns of 20.
    QWidget* TANGrid() const { return FTANGrid; }
    QMenu* pmCustomize = nullptr;
    QLabel* lblNotice = nullptr;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void DisplayChanged() override;

private:
    enum TCaptureMode { cmNone, cmAutoComplete, cmSuggest, cmTypeText, cmInsertData };
    void CreateActions();
    void CreateControls();
    void BuildToolbar();
    void InitBackground();
    void ShowFolderEntries(const QModelIndex& node);
    void SelectFolderNode(const QModelIndex& node);
    // The node before or after the selected one in tree order (invalid at the ends).
    QModelIndex NeighbourFolderNode(bool next) const;
    void CreateSearchPopup();
    void cbEntryChange();
    void PopulateEntries(const std::vector<TInfo2Item*>& entries);
    void PopulateSearchResults();
    void UpdateTANMenu();
    void FillFieldMenu(QMenu* menu, bool global);
    void FieldMenuClick(const TPswField& field, bool global);
    void FavoritesMenu(QMenu* menu);
    bool StartMode(TCaptureMode mode);
    bool PointInBar(TScreenPoint p) const;
    void SetNotice(const QString& text);
    std::string ButtonValue(int id) const;
    TPassFile* WorkingFile() const;

    ITopBarHost& FHost;
    bool FFormStorageActive = false;
    bool FFullScreen = false;
    bool FFirstTime = true;
    bool FInMove = false;
    QPoint FMoveStart;
    bool FPasswordHeld = false;
    bool FFilling = false;
    TInfo2Item* FSelectedItem = nullptr;
    TInfo2Items* FCollection = nullptr;
    std::vector<TInfo2Item*> FResults;
    TCaptureMode FMode = cmNone;
    QPointer<QWidget> FModeWindow;
    // Work of the bar that runs the event loop inside (typing, the suggest's wait).
    int FBusy = 0;
    bool FHandedBack = false;  // gone back to the main window for new screens
    QTimer* FDisplayRetry = nullptr;
    std::string FSelectedText;
    std::vector<QAction*> FActions;  // by button id - 1
    QAction* acSearchBox = nullptr;  // the main window's Ctrl+F
    QAction* acCopyTAN = nullptr;
    QAction* acEditActiveTAN = nullptr;
    QAction* acMarkTANasUsed = nullptr;
    QAction* acLargeIcons = nullptr;
    QAction* acSmallIcons = nullptr;
    QMenu* miActiveTAN = nullptr;
    QPointer<QWidget> FTANGrid;
    QMenu* pmCustomFields = nullptr;
    QMenu* pmGlobalFields = nullptr;
    QMenu* pmFavorites = nullptr;
    // Data button being pressed: its id, the press point and time.
    int FDragButton = 0;
    QPoint FDragStart;
    qint64 FDragStartTick = 0;
    bool FDragging = false;
};

}  // namespace nv
