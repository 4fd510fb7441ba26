// The main window: the owner of the open database, its shared state and the
// globals of its unit, the order of its creation and of the deferred start,
// closing and the end of the session, the application-wide input and hint
// hooks, and the table of its private messages. Until the database and view parts exist it shows
// the start screen: the program's drawing and the database it was asked to open.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "database/format/CurFile.h"
#include "gui/MainWindowServices.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/BrowserLink.h"
#include "mainwindow/BrowserMenus.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/FolderServerRequests.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/EntryCommands.h"
#include "mainwindow/EntryListCommands.h"
#include "mainwindow/EntryUse.h"
#include "mainwindow/DriveWatch.h"
#include "mainwindow/HandOverReceiver.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/ListLayout.h"
#include "mainwindow/LocalBackups.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/ProgramRuns.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/ServerFileList.h"
#include "mainwindow/ServerLink.h"
#include "mainwindow/SettingsWriter.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/TypingController.h"
#include "mainwindow/WindowCaption.h"
#include "mainwindow/WindowFrame.h"
#include "session/Session.h"

class QAction;
class QMenu;

namespace nv {

class IEntryEditorHost;
class IEntryPolicy;
class IImagesEditorHost;
class IWindowService;
class TBrowserChannel;
class TCommandSet;
class TEntryDragDrop;
class TFolderCommands;

// The application's title.
constexpr const char* kAppTitle = "Norvane 16";

// The window's components reach it through adapters (TMainWindowHosts, MainWindowHosts.h).
struct TMainWindowHosts;

class TfrmPassMain : public QMainWindow, public TMainWindowControls, public IMainWindow {
    Q_OBJECT
    // First in, last out: the window's parts let go of the database before it goes.
    TSession FSession;
    // The adapters by which the components reach the window; they go after the components.
    std::unique_ptr<TMainWindowHosts> FHosts;
    friend struct TMainWindowHosts;
    // The window's components (MainWindowComponents.cpp). Declared after the
    // session and before the rest, they go after every other member, which may still call on them.
    std::unique_ptr<TClipboardCopier> FClipboardCopier;
    std::unique_ptr<TTypingController> FTyping;
    std::unique_ptr<THotkeys> FHotkeys;
    std::unique_ptr<TQuickSearch> FQuickSearch;
    std::unique_ptr<TLocalBackups> FLocalBackups;
    std::unique_ptr<TServerFileList> FServerFileList;
    std::unique_ptr<TTrayIcon> FTrayIcon;
    std::unique_ptr<TEntryDragDrop> FDragDrop;
    std::unique_ptr<TFolderCommands> FFolderCommands;
    std::unique_ptr<TLockController> FLock;
    std::unique_ptr<TDriveWatch> FDriveWatch;
    std::unique_ptr<THandOverReceiver> FHandOver;
    std::unique_ptr<TInterfaceModes> FModes;
    std::unique_ptr<TWindowFrame> FFrame;
    std::unique_ptr<TAppearance> FAppearance;
    std::unique_ptr<TStartPrompts> FStartPrompts;
    std::unique_ptr<TTopBarSwitch> FTopBar;
    std::unique_ptr<TMainViews> FViews;
    std::unique_ptr<TDetailPane> FDetailPane;
    std::unique_ptr<TServerDatabaseOpener> FServerOpener;
    std::unique_ptr<TServerLink> FServerLink;
    std::unique_ptr<TBrowserLink> FBrowserLink;
    std::unique_ptr<TBrowserMenus> FBrowserMenus;
    std::unique_ptr<TToolCommands> FToolCommands;
    std::unique_ptr<TSettingsWriter> FSettingsWriter;
    std::unique_ptr<TRecentFiles> FRecentFiles;
    std::unique_ptr<TDatabaseSaver> FDatabaseSaver;
    std::unique_ptr<TDatabaseOpener> FDatabaseOpener;
    std::unique_ptr<TEntryCommands> FEntryCommands;
    std::unique_ptr<TEntryUse> FEntryUse;
    std::unique_ptr<TListLayout> FListLayout;
    std::unique_ptr<TEntryListCommands> FEntryList;
    std::unique_ptr<TWindowCaption> FCaption;

public:
    // args: the command line without the program name. The deferred start
    // follows as a queued message once the event loop runs.
    explicit TfrmPassMain(std::vector<std::string> args = {}, QWidget* parent = nullptr);
    ~TfrmPassMain() override;

    // Queues call for the window's thread, to run in a later turn of its event
    // loop with the data it captured; calls queued from one thread run in the
    // order queued. Safe from any thread; dropped when the window goes first.
    template <class F>
    void PostCall(F&& call) {
        QMetaObject::invokeMethod(this, std::forward<F>(call), Qt::QueuedConnection);
    }
    // A later refresh of the caption, the start screen and the state; WMRefreshState refreshes now.
    void PostRefreshState();
    void WMRefreshState();
    // The checks after opening, after the next paint (WMCheckAfterOpen).
    void PostCheckAfterOpen();

    // The session asks whether it may end: from now on closing really closes.
    // True when the close was accepted; open dialogs are then cancelled.
    bool WMQueryEndSession();
    // The session or a termination signal ends the program: the close query, then the close.
    void EndSession();
    void WMToggleMaximized();

    // The monotonic clock (the platform's, unless a test puts its own in).
    static qint64 TickNow();
    void acRestoreExecute();
    void acMinimizeExecute();
    void acExitExecute();
    // Only to the front while a modal dialog is open; unlocks while locked; else restores.
    void TrayIconClick();
    // An exception that reached the event loop: a warning box, nothing for the silent abort.
    static void AppExceptionHandler(const std::exception& e);

    // The database the window is to work on (as shown), empty when none; and
    // the one kept while locked.
    const std::string& CurrentFileName() const { return CurrentFile().DisplayFileName; }
    const std::string& LockedFileName() const { return FSession.KeptRecord().DisplayFileName; }
    // The open database with its state and the operations that change it.
    TSession& DatabaseSession() { return FSession; }
    const TSession& DatabaseSession() const { return FSession; }
    // The open database; null while none is open.
    TPassFile* WorkingFile() const { return FSession.WorkingFile(); }
    // Where the open database lives; all fields empty while none is open.
    TCurFile& CurrentFile() { return FSession.CurrentFile(); }
    const TCurFile& CurrentFile() const { return FSession.CurrentFile(); }
    // True while the program is locked with a database kept for unlocking.
    bool ProgramLocked() const { return FSession.Locked(); }
    // From the window's creation to the start of its deferred start.
    bool StartingUp() const { return FStartingUp; }
    // True while the program runs as the top bar instead of the main window.
    bool InTopBarMode() const { return FInTopBarMode; }
    // The top bar shows in place of the window (the start state may ask for it).
    bool TopBarActive() const { return FTopBarActive; }
    void SetTopBarActive(bool active) { FTopBarActive = active; }
    // The first argument was "-comserver": the session bus started the program
    // to serve the automation interface, and it opens locked.
    bool ComServerStart() const { return FComServerStart; }
    void SetComServerStart(bool start) { FComServerStart = start; }
    // The database location last chosen to open or work on.
    std::string& LastChosenLocation() { return FLastChosenLocation; }
    // The window was maximized when last resized in normal or maximized state.
    bool WasMaximized() const { return FWasMaximized; }
    const QString& ClientVersion() const { return FClientVersion; }

    // ---- the window's components (MainWindowComponents.cpp) ----
    TClipboardCopier& ClipboardCopier() { return *FClipboardCopier; }
    const TClipboardCopier& ClipboardCopier() const { return *FClipboardCopier; }
    TTypingController& Typing() { return *FTyping; }
    THotkeys& GlobalHotkeys() { return *FHotkeys; }
    TQuickSearch& QuickSearch() { return *FQuickSearch; }
    TLocalBackups& LocalBackups() { return *FLocalBackups; }
    TServerFileList& ServerFileList() { return *FServerFileList; }
    TTrayIcon& Tray() { return *FTrayIcon; }
    TEntryDragDrop& DragDrop() { return *FDragDrop; }
    TFolderCommands& FolderCommands() { return *FFolderCommands; }
    const TFolderCommands& FolderCommands() const { return *FFolderCommands; }
    TEntryCommands& EntryCommands() { return *FEntryCommands; }
    const TEntryCommands& EntryCommands() const { return *FEntryCommands; }
    TEntryUse& EntryUse() { return *FEntryUse; }
    const TEntryUse& EntryUse() const { return *FEntryUse; }
    TLockController& Lock() { return *FLock; }
    TDriveWatch& DriveWatch() { return *FDriveWatch; }
    THandOverReceiver& HandOvers() { return *FHandOver; }
    TInterfaceModes& Modes() { return *FModes; }
    const TInterfaceModes& Modes() const { return *FModes; }
    TWindowFrame& Frame() { return *FFrame; }
    TAppearance& Appearance() { return *FAppearance; }
    const TAppearance& Appearance() const { return *FAppearance; }
    TStartPrompts& StartPrompts() { return *FStartPrompts; }
    TTopBarSwitch& TopBar() { return *FTopBar; }
    const TTopBarSwitch& TopBar() const { return *FTopBar; }
    TMainViews& Views() { return *FViews; }
    const TMainViews& Views() const { return *FViews; }
    TDetailPane& Details() { return *FDetailPane; }
    TServerDatabaseOpener& ServerOpener() { return *FServerOpener; }
    // The server session's requests and notices (TServerLink).
    TServerLink& ServerLink() { return *FServerLink; }
    TBrowserLink& Browser() { return *FBrowserLink; }
    const TBrowserLink& Browser() const { return *FBrowserLink; }
    TBrowserMenus& BrowserMenus() { return *FBrowserMenus; }
    TToolCommands& Tools() { return *FToolCommands; }
    const TToolCommands& Tools() const { return *FToolCommands; }
    TSettingsWriter& SettingsWriter() { return *FSettingsWriter; }
    TRecentFiles& RecentList() { return *FRecentFiles; }
    TDatabaseSaver& Saver() { return *FDatabaseSaver; }
    const TDatabaseSaver& Saver() const { return *FDatabaseSaver; }
    TDatabaseOpener& Opener() { return *FDatabaseOpener; }
    const TDatabaseOpener& Opener() const { return *FDatabaseOpener; }
    TListLayout& ListLayout() { return *FListLayout; }
    TEntryListCommands& EntryList() { return *FEntryList; }
    const TEntryListCommands& EntryList() const { return *FEntryList; }
    TWindowCaption& Caption() { return *FCaption; }
    const TWindowCaption& Caption() const { return *FCaption; }
    // The components' parts that their hosts ask of the window.
    void ClearOwnClipboard() { FClipboardCopier->ClearOwnClipboard(); }
    IWindowService* Windows() { return FTyping->Windows(); }
    using enum THotkeyId;
    void RegisterHotkeys() { FHotkeys->RegisterHotkeys(); }
    void UnregisterHotkeys() { FHotkeys->UnregisterHotkeys(); }
    void WMTypeHotkey(int id) { FHotkeys->WMTypeHotkey(id); }
    void acBackupExecute(bool byUser) { FLocalBackups->acBackupExecute(byUser); }
    void FillServerFiles() { FServerFileList->FillServerFiles(); }
    void ServerFilesArrived() { FServerFileList->ServerFilesArrived(); }
    void AllowedFilesArrived() { FServerFileList->AllowedFilesArrived(); }
    void AllowedFilesRefused(const std::string& text) { FServerFileList->AllowedFilesRefused(text); }

    // ---- saving and auto-save (TDatabaseSaver, Saver()) ----
    // Unsaved changes in the open database (DatabaseSession().SetModified sets them).
    bool Modified() const { return FSession.Modified(); }

    // ---- opening and closing a database (TDatabaseOpener, Opener()) ----
    // The commands that follow the open database (MainWindowOpen.cpp).
    void EnableFileConnectedFuncs();
    void DisableFileConnectedFuncs();
    // The program's database dialogs into the hooks of the tool commands, the
    // properties, the shared entries and the entry editor's confirmation
    // (the program installs them at start; tests install their own).
    void InstallDatabaseDialogs();
    // The Database Manager as Open's chooser, its hooks into this window, the
    // site-icon refresh and the installation onto a removable drive
    // (MainWindowDatabaseManager.cpp; the program installs them at start).
    void InstallDatabaseManager();

    // ---- end of opening and closing ----

    // ---- folder tree and entry list (MainWindowViews.cpp) ----
    // (TMainViews does the rest.) Adds the category to the database's list
    // unless it is there; a server database's server must accept it first.
    void CheckCategory(const std::string& ACategory);
    void acEditCategoriesExecute();
    // The category editor (EditStringList unless a test puts another in): true on OK.
    std::function<bool(TStringList& lines, const QString& caption, const QString& prompt)> EditStringList;
    // The server client's requests for a database on the enterprise server
    // (TServerLink installs them); without a client every request counts as refused.
    TFolderServerRequests ServerRequests;

    // ---- end of folder tree and entry list ----

    // ---- entry commands (MainWindowActions.cpp) ----
    // The command states from the open database, the selection, the view and
    // the run-time flags (the commands' enable rules); runs whenever the event
    // loop falls idle. A command that has no handler stays disabled.
    void UpdateActions();
    // The window's commands (gui/Commands.h): every action of its menus, tool
    // bars, context menus and tray.
    TCommandSet& Commands() const { return *FCommands; }
    // Connects the command's handler, in place of one connected before; from
    // then on its state follows its rule. An empty handler is refused.
    void ConnectCommand(QAction* action, std::function<void()> handler);
    // A command of the window: added to its set, named and added to the
    // window; its handler runs only when ActionList1Execute lets it.
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler = {});
    QAction* NewAction(QAction*& member, const char* name, void (TfrmPassMain::*handler)());
    // True when the action is not to run: in beginner and custom mode a hidden one does not.
    bool ActionList1Execute(const QAction* action) const;
    const std::vector<QAction*>& EntryActions() const { return FEntryActions; }
    // The context menus' and the tray's items, each with the command it mirrors.
    std::vector<std::pair<QAction*, const QAction*>> MenuItems() const;
    void DisablePendingCommands();
    // What follows the list's selection: the entry submenus and the status bar.
    void UpdateMenuItems() { FEntryList->UpdateMenuItems(); }
    void UpdateStatusCounts() { FListLayout->UpdateStatusCounts(); }
    // ---- folder commands, Recycle Bin, cut, copy and paste (TFolderCommands; the window's side in MainWindowFolders.cpp) ----
    void CreateFolderCommands();
    // ---- end of folder commands ----
    // ---- entry commands and using entries (TEntryCommands, TEntryUse; the window's side in
    // MainWindowEntries.cpp and MainWindowUse.cpp) ----
    void CreateEntryCommands();
    void CreateUseCommands();
    // The sealed-entry dialog with the server's seal requests.
    bool ShowSealQuery(TInfo2Item& item) override;
    // ---- end of entry commands ----
    // ---- drag and drop (TEntryDragDrop; the window's host in MainWindowDrag.cpp) ----
    void CreateDragAndDrop();
    // ---- end of entry commands ----

    // ---- local backups (the commands; TLocalBackups does them) ----
    // The database properties on their backup page.
    void acRemoteBackupExecute();
    // The database properties dialog on a page (it comes with the database dialogs); true on OK.
    std::function<bool(TPassFile&, TCurFile&, int page)> ShowDatabaseProperties;
    // ---- end of local backups ----

    // ---- detail pane (TDetailPane; the window's side in MainWindowDetails.cpp) ----
    // Records one use of the entry: one more UsageCount, LastAccessed now.
    void UseItem(TInfo2Item* AItem);
    // Kinds of CopyItemFieldToClipboard (ClipboardCopier.h).
    using enum TCopyKind;
    // ---- end of detail pane ----

    // The "Open URL with" commands for the browsers of BrowserList (TBrowserMenus).
    void UpdateBrowsers() override { FBrowserMenus->UpdateBrowsers(); }

    // ---- policy and interface modes (TInterfaceModes) ----
    // The enterprise policy's action rules and forced options; nothing while it is inactive.
    void ApplyPolicy() override;
    // A pushed policy replaced the global one: it applies at once.
    void SaveLocalPolicy() override;
    // ---- end of policy and modes ----

    // ---- the server's state (MainWindowServerList.cpp; the caption and help links in TWindowCaption) ----
    void ServerStateChanged() override;


    // IMainWindow
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        FTrayIcon->ShowNotification(text, flags, tag, timeoutMs);
    }
    std::string CurrentDisplayFileName() const override;
    std::string CurrentLocalFileName() const override;
    // Defined with the password rules (PasswordRules.cpp).
    bool CheckPasswordAgainstPolicy(std::string_view password, bool master, bool& ignore, bool silent) override;

signals:
    // The close was accepted and the window is gone from the screen: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The components that need no control of the window, before the controls,
    // and the adapters of all of them.
    void CreateComponents();
    void FormCreate();
    void CreateControls();
    void CreateActions();
    void CreateTimers();
    void RetranslateUi();
    void FormShow();
    void FormResize();
    void FormDestroy();
    bool FormCloseQuery();
    void WMDeferredStart();
    void AppMessageHook(QEvent* event);
    void AppHintHook(const QString& hint);
    // With the test switch ExitWhenShown set, the program ends with code 0 right after
    // the first paint with a database open, logging "shown <file> <entries>"
    // (for the start benchmark).
    void ExitWhenShownForTest();
    void RepairDatabaseFolder();
    void UpdateRunCounters();
    void LoadSettingsContainer();
    void SaveSettingsContainer();
    void UpdateTitle();
    void ApplyStartState();
    void BringToFront();
    void ShowStartFile();
    std::string SettingsContainerFileName() const;
    // Saving (MainWindowSave.cpp): the actions with their menu and button.
    void CreateSaveCommands();
    // The close was accepted or the application is going down.
    bool Terminating() const;

    // The timers' handlers, filled by the parts that start the timers.
    void StartACTimer();
    // The insert-data menu the top bar opens at the point it was clicked (MainWindowTopBar.cpp).
    void TimerInsertDataTimer();
    void DragDetectTimerTimer() {}
    void TimerTOTPTimer();

    std::vector<std::string> FArgs;
    bool FStartingUp = false;
    bool FInTopBarMode = false;
    bool FTopBarActive = false;
    bool FComServerStart = false;
    std::string FLastChosenLocation;
    bool FWasMaximized = false;
    std::unique_ptr<TCommandSet> FCommands;
    std::vector<QAction*> FEntryActions;  // the shared entry commands, in creation order
    // The commands' enable rules, reading the state the set gathers before each update.
    struct TCommandState;
    std::shared_ptr<TCommandState> FCommandState;
    void SetEnableRules();
    QString FClientVersion;
    int FTag = 0;  // -100: the next close really closes
    bool FCloseAccepted = false;
    bool FFormShown = false;
    bool FExitWhenShownPosted = false;
    bool FileFunctionsDisabled = false;
    TRunCounters FRunCounters;

    // Opening and closing (MainWindowOpen.cpp): the opening commands, the
    // start screen and the database header.
    void CreateOpenControls();
    // The server list (TServerFileList) and the help links (TWindowCaption).
    void CreateServerListCommands();
    void RetranslateServerListCommands();
    // The parts of the window, each in its own file: creation and texts.
    void CreateEntryActions();
    void RetranslateEntryActions();
    void CreateBackupCommands();
    void RetranslateBackupCommands();
    void CreateDetailPane();
    void RetranslateDetailPane();
    void CreateQuickSearch();
    void RetranslateQuickSearch();
    // Folder tree and entry list (TMainViews; renaming and categories in MainWindowViews.cpp).
    void CreateViews();
    bool vtFoldersNewText(const QModelIndex& node, const QString& NewText);

    // ---- the tray's, the frame's and the clipboard's commands (MainWindowTray.cpp); the editors' hosts ----
    void CreateTray();
    std::unique_ptr<IEntryEditorHost> FEntryEditorHost;
    std::unique_ptr<IEntryPolicy> FEntryPolicy;  // the session's rights checks, with their prompts
    std::unique_ptr<IImagesEditorHost> FImagesEditorHost;
    // ---- end of clipboard, typing, hotkeys and tray ----
};

}  // namespace nv
