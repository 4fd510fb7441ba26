// The main window's controls: its widgets, menus, timers and the actions its
// menus, tool bars and keys share. The window creates them all (each topic its
// own); they live as long as the window and belong to its widget tree.
#pragma once

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class QWidget;

namespace nv {

class TfrmStartScreen;

struct TMainWindowControls {
    QAction* acOpenList = nullptr;
    QAction* acNewList = nullptr;
    QAction* acClose = nullptr;
    QAction* acRefresh = nullptr;
    QMenu* miFile = nullptr;
    QMenu* miReopen = nullptr;
    QMenu* popMRU = nullptr;
    QLabel* imgDBIcon = nullptr;
    QLabel* lblDBName = nullptr;
    QLabel* lblDBInfo = nullptr;
    QComboBox* edtPath = nullptr;
    QMenu* pmGroups = nullptr;
    QMenu* pmTrashGroup = nullptr;
    QMenu* pmFavorites = nullptr;
    QMenu* miSortGroup = nullptr;
    QAction* acUpGroup = nullptr;
    QAction* acBackGroup = nullptr;
    QAction* acForwardGroup = nullptr;
    QAction* acExpandAll = nullptr;
    QAction* acCollapseAll = nullptr;
    QAction* acSortGroupNone = nullptr;
    QAction* acSortGroupName = nullptr;
    QAction* acSortGroupCategory = nullptr;
    QAction* acSortGroupAsc = nullptr;
    QAction* acSortGroupDesc = nullptr;
    QAction* acFavorites = nullptr;
    QAction* acEditCategories = nullptr;
    QAction* acOpenPath = nullptr;
    // acByImportance (Tag 1) .. acByAccessed (Tag 12), index = Tag - 1.
    std::vector<QAction*> acSortBy;
    QAction* acSortAsc = nullptr;
    QAction* acSortDesc = nullptr;
    QAction* acGroupNone = nullptr;
    QAction* acGroupType = nullptr;
    QAction* acGroupCategory = nullptr;
    // acAddPassword .. acAddTeamViewer, index = entry type.
    std::vector<QAction*> acAddEntry;
    // The commands on entries, folders, TANs and the database that menus, tool
    // bars and keys share; the parts that build a command connect its handler.
    QAction* acAdd = nullptr;
    QAction* acAddGroup = nullptr;
    QAction* acModify = nullptr;
    QAction* acDelete = nullptr;
    QAction* acRenameGroup = nullptr;
    QAction* acDeleteGroup = nullptr;
    QAction* acGroupProps = nullptr;
    QAction* acPrintPassword = nullptr;
    QAction* acChangeType = nullptr;
    QAction* acImportList = nullptr;
    QAction* acExportList = nullptr;
    QAction* acPrintList = nullptr;
    QAction* acPaste = nullptr;
    QAction* acCopy = nullptr;
    QAction* acCut = nullptr;
    QAction* acDuplicate = nullptr;
    QAction* acSelectAll = nullptr;
    QAction* acRegeneratePassword = nullptr;
    QAction* acCopyUserToClip = nullptr;
    QAction* acCopyPassToClip = nullptr;
    QAction* acCopyURLToClip = nullptr;
    QAction* acOpenURL = nullptr;
    QAction* acCreateShellLink = nullptr;
    QAction* acAutoCompletion = nullptr;
    QAction* acPartialPassword = nullptr;
    QAction* acProtectedLogin = nullptr;
    QAction* acCopyTAN = nullptr;
    QAction* acEditTAN = nullptr;
    QAction* acMarkTANasUsed = nullptr;
    QAction* acGrantAccess = nullptr;
    QAction* acAnalyzePasswords = nullptr;
    QAction* acChangeListAccessKey = nullptr;
    QAction* acSynchronize = nullptr;
    QAction* acRestoreFromBin = nullptr;
    QAction* acRestoreAll = nullptr;
    QAction* acEmptyRecyleBin = nullptr;
    QAction* acAddToFavorites = nullptr;
    QAction* acRemoveFromFavorites = nullptr;
    QAction* acFavoritesMoveUp = nullptr;
    QAction* acFavoritesMoveDown = nullptr;
    QAction* acSortFavAscending = nullptr;
    QAction* acSortFavDescending = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acTopBar = nullptr;
    QAction* acSharedEntries = nullptr;
    QAction* acAbout = nullptr;
    // "Custom fields" and "Active TAN (%s)" of the main menu, rebuilt for the selected entry.
    QMenu* miCustomFields = nullptr;
    QMenu* miActiveTAN = nullptr;
    // The drop-down menu of the detail pane's open-URL button.
    QMenu* pmOpenURL = nullptr;
    QAction* acAddDocument = nullptr;
    QAction* acDeleteComplete = nullptr;
    QAction* acRevokeAccess = nullptr;
    QAction* acBackup = nullptr;
    QAction* acRemoteBackup = nullptr;
    QWidget* pnlHeader = nullptr;
    QLabel* imgEntryIcon = nullptr;
    QToolButton* btnFavorite = nullptr;
    QLabel* lblDetailHeader = nullptr;
    QLabel* lblType = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTextEdit* memComments = nullptr;
    // The pane's small tool bar below the rows.
    QToolBar* tbSmall = nullptr;
    QToolButton* tbCustomfields = nullptr;
    QToolButton* tbSmall7 = nullptr;
    QMenu* pmComments = nullptr;
    QToolButton* btnMaximize = nullptr;
    QToolButton* btnClose = nullptr;
    QWidget* pnlNotify = nullptr;
    QLabel* lblNotify = nullptr;
    QToolButton* btnCloseNotify = nullptr;
    // The Add-Ons menu: the extensions' pages in the browsers' add-on stores.
    QMenu* AddOns1 = nullptr;
    QAction* miFirefox = nullptr;
    QAction* miChrome = nullptr;
    QAction* miEdge = nullptr;
    std::vector<QAction*> aclBrowsers;
    // The entry list's context menu; its items follow the shared actions but
    // are hidden or shown in this menu only.
    QMenu* pmMain = nullptr;
    QMenu* miAddEntry2 = nullptr;
    QMenu* miTANs2 = nullptr;
    QMenu* miActiveTAN2 = nullptr;
    QMenu* miCustomfields2 = nullptr;
    QMenu* miOpenURL2 = nullptr;
    QMenu* miSort2 = nullptr;
    QMenu* miGrouping2 = nullptr;
    QAction* miRestoreAll2 = nullptr;
    QAction* miRefresh = nullptr;
    // The list header's menu: one item a column that the user may show or hide.
    QMenu* pmHeader = nullptr;
    QAction* acShowGroups = nullptr;
    QAction* acShowDetails = nullptr;
    QAction* acShowServerFiles = nullptr;
    QAction* acShowStatusbar = nullptr;
    QAction* acShowToolbar = nullptr;
    QAction* acShowMainToolbar = nullptr;
    QAction* acShowCaptions = nullptr;
    QAction* acSmallIcons = nullptr;
    QAction* acMediumIcons = nullptr;
    QAction* acLargeIcons = nullptr;
    QAction* acSmallMinibarIcons = nullptr;
    QAction* acMediumMinibarIcons = nullptr;
    QAction* acLargeMinibarIcons = nullptr;
    QMenu* miView = nullptr;
    // The tool bar sizes with the captions switch, and the mini bar sizes.
    QMenu* pmToolbar = nullptr;
    QMenu* pmMinibarIcons = nullptr;
    QAction* acSupport = nullptr;
    QAction* acNVOnline = nullptr;
    QAction* acExpertMode = nullptr;
    QAction* acBeginnerMode = nullptr;
    QAction* acCustomMode = nullptr;
    QAction* acEditCustomMode = nullptr;
    QMenu* menuMode = nullptr;
    QToolButton* btnMode = nullptr;
    QMenu* miPassword = nullptr;
    QMenu* miFolder = nullptr;
    QMenu* miSort = nullptr;
    QMenu* miTools = nullptr;
    QAction* acPrintFolder = nullptr;
    QAction* acGlobalFields = nullptr;
    QAction* acFileProperties = nullptr;
    QAction* acRecycleBinSettings = nullptr;
    QAction* acCheckOldPasswords = nullptr;
    QAction* acSearchDuplicates = nullptr;
    QAction* acSearchAndReplace = nullptr;
    QAction* acGeneratePassword = nullptr;
    QAction* acAutoSequences = nullptr;
    QAction* acInternetServers = nullptr;
    QAction* acConfigDirectory = nullptr;
    QAction* acFeedback = nullptr;
    QAction* acTutorial = nullptr;
    // The main tool bar's buttons: New (with the add-entry menu), Properties,
    // Open URL (with its menu), copy user name, password and URL, Delete, Lock.
    QToolButton* tbMain1 = nullptr;
    QToolButton* tbMain2 = nullptr;
    QToolButton* tbMain3 = nullptr;
    QToolButton* tbMain4 = nullptr;
    QToolButton* tbMain5 = nullptr;
    QToolButton* tbMain6 = nullptr;
    QToolButton* tbMain7 = nullptr;
    QToolButton* tbMain8 = nullptr;
    QMenu* pmAddEntry = nullptr;
    // The panel above the entry list: navigation buttons, path box, search box, main tool bar.
    QWidget* pnlMainToolbar = nullptr;
    QToolBar* ToolBarNavigate2 = nullptr;
    QToolBar* ToolBarSearch = nullptr;
    QToolBar* ToolbarMain = nullptr;
    QWidget* pnlMenu = nullptr;
    QLabel* imgMenuLogo = nullptr;
    QToolBar* ToolBarMenu = nullptr;
    QMenuBar* MainMenu = nullptr;
    QToolBar* ToolBarSystem = nullptr;
    QWidget* pnlMainBG = nullptr;
    QSplitter* splMain = nullptr;
    QWidget* pnlNavigation = nullptr;
    QWidget* pnlDBHeader = nullptr;
    QTreeView* vtFolders = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* pnlServerFile = nullptr;
    QTreeView* lvServerFile = nullptr;
    QTreeView* vtEntries = nullptr;
    QWidget* pnlDetails = nullptr;
    TfrmStartScreen* frmStartScreen = nullptr;
    QLabel* lblStartFile = nullptr;
    QWidget* StatusBar = nullptr;
    QLabel* SPanel0 = nullptr;
    QLabel* SPanel1 = nullptr;
    QLabel* SPanel2 = nullptr;
    QLabel* SPanel3 = nullptr;
    QLabel* SPanel4 = nullptr;
    QAction* acLock = nullptr;
    QAction* acUnlock = nullptr;
    QAction* acRestore = nullptr;
    QAction* acMinimize = nullptr;
    QAction* acExit = nullptr;
    QAction* acOptions = nullptr;
    QAction* acHelpContents = nullptr;
    QAction* acUpdateManager = nullptr;
    QAction* acPasswordFile = nullptr;
    QAction* acCurrentFolder = nullptr;
    QAction* acWordwrapComments = nullptr;
    QAction* acInstallUSB = nullptr;
    QAction* acEncryptExternal = nullptr;
    QAction* acDecryptExternal = nullptr;
    QAction* acEraseExternal = nullptr;
    QAction* acSaveList = nullptr;
    QAction* acSaveListAs = nullptr;
    QTimer* TimerAutoSave = nullptr;
    QTimer* StartAC = nullptr;
    QTimer* TimerInsertData = nullptr;
    QTimer* TopBarTimer = nullptr;
    QTimer* DragDetectTimer = nullptr;
    QTimer* TimerNotify = nullptr;
    QTimer* TimerTOTP = nullptr;
};

}  // namespace nv
