// The main window: the owner of the open database, its shared state and the
// globals of its unit, the order of its creation and of the deferred start,
// closing and the end of the session, the watch over a database on a
// removable drive, the application-wide input and hint hooks, and the table
// of its private messages. Until the database and view parts exist it shows
// the start screen: the program's drawing and the database it was asked to open.
#pragma once

#include <QColor>
#include <QIcon>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/StringList.h"
#include "browser/core/BrowserRequests.h"
#include "database/format/CurFile.h"
#include "gui/MainWindowServices.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/AutoCompleteSequence.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/FolderTreeModel.h"
#include "mainwindow/CommandTags.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/LocalBackups.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/ServerFileList.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TypingController.h"
#include "mainwindow/WindowFrame.h"
#include "mainwindow/ToolDialogs.h"
#include "platform_desktop/ClipboardService.h"
#include "platform_desktop/DriveEvents.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/SessionMonitor.h"
#include "session/Session.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QMessageBox;
class QSplitter;
class QScrollArea;
class QTextEdit;
class QTimer;
class QMouseEvent;
class QToolBar;
class QToolButton;
class QTreeView;
class QWheelEvent;

namespace nv {

class IPasswordToolsHost;

class TBrowserChannel;
class TCommandSet;
class TEntryListModel;
class TIconList;
class TOfflineRecorder;
class TPswField;
class TMemoryStream;
class TServerSession;
struct TServerMetadata;
class TTaskDialog;
class TfrmStartScreen;

// The application's title.
constexpr const char* kAppTitle = "Norvane 16";
class TfrmOpenPasswordFile;
class TPWDAccessRights;
class IProcessLauncher;
class IEntryEditorHost;
class IEntryPolicy;
class IImagesEditorHost;
class TIconItem;
class IHotkeyService;
class IInputService;
class IProcessLauncher;
class IPointerCapture;
class IWindowService;
struct TScreenPoint;
using TWindowId = uint64_t;  // as in platform_desktop/DesktopTypes.h

// The one Database Manager; null until the Database Manager exists.
extern TfrmOpenPasswordFile* frmOpenPasswordFile;
// True while the program runs as the top bar instead of the main window.
extern bool InTopBarMode;
// The start state asked for the top bar.
extern bool TopBarActive;
// From the window's creation to the start of its deferred start.
extern bool StartingUp;
// The first argument was "-comserver": the session bus started the program
// to serve the automation interface, and it opens locked.
extern bool ComServerStart;
// ScreenScale (Storage.h) is set from the window's pixel density at its creation.
extern std::string LastChosenLocation;
// The window was maximized when last resized in normal or maximized state.
extern bool WasMaximized;

// The main window's unit: the last chosen location, emptied before the first
// window and after the last one. The application context
// (gui/ApplicationContext.h) is open around it.
void InitializeMainWindowUnit();
void FinalizeMainWindowUnit();

// The start counters of the key store and the prompts they make due.
struct TRunCounters {
    int RunCounter = 0;
    int SurveyStatus = 0;
    int RatingStatus = 0;
    bool operator==(const TRunCounters&) const = default;
};
// One more start: the survey becomes due at the 100th, 5000th and 50000th
// start, the rating at every 200th, each only while it is 0.
TRunCounters NextRunCounters(TRunCounters counters);

// The token that binds the settings container to this user on this drive:
// lower-case hex SHA-1 of the user's identifier text followed by the volume serial.
std::string SettingsHardwareToken(const std::string& userSid, const std::string& volumeSerial);


// The desktop services the window makes when it is created; tests put fakes in.
struct TMainWindowPlatform {
    std::function<std::unique_ptr<ISessionMonitor>()> SessionMonitor;
    std::function<std::unique_ptr<IDriveEvents>()> DriveEvents;
    // Milliseconds since the last input to the computer (-1 when unknown).
    std::function<int64_t()> IdleMilliseconds;
    // The monotonic clock in milliseconds.
    std::function<qint64()> Clock;
    // Whether a tray host shows the tray icon.
    std::function<bool()> TrayAvailable;
};
// Empty members (the default) stand for the desktop's own services.
void SetMainWindowPlatform(TMainWindowPlatform platform);
const TMainWindowPlatform& MainWindowPlatform();

class TfrmPassMain : public QMainWindow, public TMainWindowControls, public IMainWindow, private IClipboardHost,
                     private ITypingHost,
                     private IHotkeysHost,
                     private IQuickSearchHost,
                     private ILocalBackupsHost,
                     private IServerFileListHost,
                     private IMainViewsHost,
                     private ITrayHost,
                     private ILockHost,
                     private IInterfaceModesHost,
                     private IWindowFrameHost,
                     private IAppearanceHost,
                     private IStartPromptsHost,
                     private ITopBarSwitchHost {
    Q_OBJECT
    // First in, last out: the window's parts let go of the database before it goes.
    TSession FSession;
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
    std::unique_ptr<TInterfaceModes> FModes;
    std::unique_ptr<TWindowFrame> FFrame;
    std::unique_ptr<TAppearance> FAppearance;
    std::unique_ptr<TStartPrompts> FStartPrompts;
    std::unique_ptr<TTopBarSwitch> FTopBar;
    std::unique_ptr<TMainViews> FViews;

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
    // The checks after opening, in a later turn (WMCheckAfterOpen).
    void PostCheckAfterOpen();

    // A later start of the program handed its command line over.
    void HandOver(const THandOverMessage& message);
    // The copy-data text: a database path or address, then optionally a line
    // such as "-entry:" and a fingerprint. False when it was not taken.
    bool WMCopyData(const QString& text);
    // A hand-over's two fields: the database path (bytes) or address, and the second argument.
    bool OpenHandedOver(const std::string& database, const std::string& argument);
    // 1 locks, any other code acts as a click on the tray icon.
    void WMRemoteCommand(int code);
    // The session asks whether it may end: from now on closing really closes.
    // True when the close was accepted; open dialogs are then cancelled.
    bool WMQueryEndSession();
    // The session or a termination signal ends the program: the close query, then the close.
    void EndSession();
    void WMToggleMaximized();
    // A drive arrived or went away (WM_DEVICECHANGE).
    void WMDeviceChange(TDriveEvent event);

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
    // The second line of the last hand-over ("-entry:" and a fingerprint).
    const std::string& StartArgument() const { return FStartArgument; }
    bool StartingUp() const { return nv::StartingUp; }
    const TRunCounters& RunCounters() const { return FRunCounters; }
    bool WaitingForUSB() const { return FWaitingForUSB; }
    const QString& ClientVersion() const { return FClientVersion; }

    // ---- the window's components (MainWindowComponents.cpp) ----
    TClipboardCopier& ClipboardCopier() { return *FClipboardCopier; }
    const TClipboardCopier& ClipboardCopier() const { return *FClipboardCopier; }
    TTypingController& Typing() { return *FTyping; }
    THotkeys& GlobalHotkeys() { return *FHotkeys; }
    TQuickSearch& QuickSearch() { return *FQuickSearch; }
    TServerFileList& ServerFileList() { return *FServerFileList; }
    TTrayIcon& Tray() { return *FTrayIcon; }
    TEntryDragDrop& DragDrop() { return *FDragDrop; }
    TFolderCommands& FolderCommands() { return *FFolderCommands; }
    const TFolderCommands& FolderCommands() const { return *FFolderCommands; }
    TLockController& Lock() { return *FLock; }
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
    // What the rest of the window and the program ask of them.
    void CopyItemFieldToClipboard(TInfo2Item* AItem, int AKind, std::string& AText) {
        FClipboardCopier->CopyItemFieldToClipboard(AItem, AKind, AText);
    }
    void ClearOwnClipboard() { FClipboardCopier->ClearOwnClipboard(); }
    void TypeTextAtPoint(TInfo2Item* AItem, TScreenPoint point, std::string_view text) {
        FTyping->TypeTextAtPoint(AItem, point, text);
    }
    void acAutoCompletionExecute() { FTyping->acAutoCompletionExecute(); }
    bool AutoCompleteCapturing() const { return FTyping->AutoCompleteCapturing(); }
    bool CheckTypingAvailable() { return FTyping->CheckTypingAvailable(); }
    void MakeTypingPlatform() { FTyping->MakeTypingPlatform(); }
    IInputService* Input() { return FTyping->Input(); }
    IWindowService* Windows() { return FTyping->Windows(); }
    using enum THotkeyId;
    void RegisterHotkeys() { FHotkeys->RegisterHotkeys(); }
    void UnregisterHotkeys() { FHotkeys->UnregisterHotkeys(); }
    void WMTypeHotkey(int id) { FHotkeys->WMTypeHotkey(id); }
    void SetSearchDialog(std::function<TInfo2Item*(TInfo2Items& items)> dialog) {
        FQuickSearch->SetSearchDialog(std::move(dialog));
    }
    void UpdateSearchActions() { FQuickSearch->UpdateSearchActions(); }
    void acBackupExecute(bool byUser) { FLocalBackups->acBackupExecute(byUser); }
    void FillServerFiles() { FServerFileList->FillServerFiles(); }
    void ServerFilesArrived() { FServerFileList->ServerFilesArrived(); }
    void AllowedFilesArrived() { FServerFileList->AllowedFilesArrived(); }
    void AllowedFilesRefused(const std::string& text) { FServerFileList->AllowedFilesRefused(text); }
    void UpdateTrayIcon() { FTrayIcon->UpdateTrayIcon(); }
    static bool TrayAvailable() { return TTrayIcon::TrayAvailable(); }
    void HideNotifications() { FTrayIcon->HideNotifications(); }

    // ---- browser channel and form requests (MainWindowBrowser.cpp) ----
    // (Re)starts the channel on WebSocketPort; a failure is shown as a notification.
    void StartWebSocketServer();
    TBrowserChannel* WebSocketServer() const { return FWebSocketServer.get(); }
    // A changed port (the Options dialog) moves the channel there; the same port keeps it.
    void UpdateWebSocketPort(int port);
    // The port an enterprise server hands out ("addon_port"): taken only in 1024..65535.
    void ApplyAddonPort(int port);
    TBrowserRequests& BrowserRequests() { return *FBrowserRequests; }
    // The user picks one of the entries the waiting loadWebForm matched; it is answered.
    void WMSelectWebFormEntry();
    // A login an extension saw posted (its JSON message) is offered for storing;
    // logins posted while one is offered wait for it and follow in order.
    void WMWebFormPosted(std::string message);
    void OfferPostedForm(const std::string& message);
    // A message from origin came before the extension-password decision: the dialog for it.
    void WMBlockedConnection(const std::string& origin);
    // True when the new entry now belongs to the database (it was taken out of
    // ANewItem); otherwise ANewItem is left to the caller.
    bool AddNewBrowserPassword(const std::string& aurl, std::unique_ptr<TInfo2Item>& ANewItem);
    // The browser prompts. Until they are set they answer as declined:
    // no entry chosen, no login stored, no password set.
    std::function<std::string(const std::string& url, const std::vector<TBrowserEntry>& matches)> SelectEntryForWebForm;
    // The entry that already holds the login, or the offer to attach the
    // address to an entry (code 1, the entry) or to add the edited new entry to
    // a folder (code 6, null); code 2: cancelled.
    std::function<TInfo2Item*(const std::string& url, TInfo2Item& newItem, int& code, TInfo2Items*& folder)>
        AssociateURLWithEntry;
    std::function<bool(TInfo2Item& newItem, TInfo2Items*& folder)> ConfirmAddPassword;
    std::function<bool(TInfo2Item& newItem)> ConfirmUpdatePassword;
    // The new encrypted-file entry of the file tools, in no list yet: true to
    // add it, folder then the chosen folder's list (kept when none was chosen).
    std::function<bool(TWindowId window, TInfo2Item& newItem, TInfo2Items*& folder)> StorePasswordForFiles;
    std::function<bool(const QString& warning)> SetAddOnPassword;
    // The site's icon for a login that no entry holds yet.
    std::function<void(TInfo2Item& newItem)> LoadNewEntryFavicon;
    // The prompts into the hooks above (the program start; tests set their own).
    void InstallBrowserPrompts();
    // ServerRequests from the program's server session, whose notices then
    // reach the open server database's views (MainWindowServer.cpp).
    void InstallServerRequests();
    // ---- end of the browser channel ----

    // ---- saving and auto-save (MainWindowSave.cpp) ----
    // Writes the database in fileInfo's file type into a temporary file beside
    // its local file and moves it over that file; a remote location is then
    // uploaded. True when written or when there was nothing to write; on
    // failure the old file stays as it was, a warning names the file and the
    // reason, and the result is false.
    bool SavePasswordFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile);
    // False, with the system's reason, when no file can be created in the folder.
    static bool CanWriteToFolder(const std::string& path, std::string& error);
    // Save and Save as.
    void acSaveListExecute();
    void acSaveListAsExecute();
    // The auto-save tick: waits while a dialog is open or a save runs, then
    // reminds of expiring entries and saves.
    void TimerAutoSaveTimer();
    // Entries (not folders, not in the recycle bin) that expire before today +
    // DaysWarnExpired days; stamps the database's last expiry check. True when any.
    bool CountExpiringEntries();
    int ExpiringEntriesCount() const { return FExpiringCount; }
    // Unsaved changes in the open database. Setting it starts the auto-save
    // timer (with AutoSave on), clearing it stops the timer.
    bool Modified() const { return FSession.Modified(); }
    void SetModified(bool value) { FSession.SetModified(value); }
    // The session's change of the modified state: the auto-save timer and the commands follow.
    void SessionModifiedChanged(bool modified, bool saveAtOnce);
    bool SaveInProgress() const { return FSaveInProgress; }
    bool SavingByTimer() const { return FSavingByTimer; }

    // ---- opening and closing a database (MainWindowOpen.cpp) ----
    // Open: the Database Manager's stand-in, then the chosen database.
    void acOpenListExecute();
    // New: the new-database dialog in the database folder; the new database is saved and opened.
    void acNewListExecute();
    void acCloseExecute();
    // Reads the open database again (local kinds only in this version).
    void acRefreshExecute();
    void chkOfflineClick() {}
    // Opens the location that the record describes.
    void OpenFileObject(TCurFile fileObject);
    // Opens the database named at start or handed over. CurrentFile and the
    // open database stay as they are until the new one is open.
    void OpenStartFile(TCurFile start);
    // Opens the internet database whose address is in FRecentRemote
    // (MainWindowInternet.cpp): through its profile, else the Database Manager.
    void OpenInternetFile();
    // Downloads the record's database into its local copy (the lock file
    // beside FTP and SFTP databases) and opens that; false when nothing opened.
    bool OpenInternetRecord(TCurFile record);
    // Uploads the saved local copy of an internet database; false with the reason.
    bool UploadInternetRecord(const TCurFile& file, std::string& error);
    // The cloud database whose address ("Dropbox://" and the name, ...) is in
    // FRecentRemote; any failure leads to the Open action instead.
    void OpenCloudFile();
    // Downloads the record's cloud database into its local copy and opens it.
    bool OpenCloudRecord(TCurFile record);
    bool UploadCloudRecord(const TCurFile& file, std::string& error);
    bool ShouldOpenAtStart() const;
    // Ends with EAbort (after the policy's message) when the policy forbids the path's location kind.
    void CheckLocationPolicy(const std::string& path);
    // True when the prompt opened the database into passFile (always WorkingFile)
    // and the window shows it; fileInfo then holds the key and header values.
    bool LoadWorkingFile(TCurFile& fileInfo);
    void CheckFileType(TCurFile& fileInfo, TPassFile* passFile);
    // False only when the user cancels the save question or the save fails.
    bool CanContinueOnSave();
    void MRUOpenFile(const std::string& fileName);
    void BuildMRUList();
    void AddToMRUList(const std::string& path);
    void DeleteFromMRUList(const std::string& path);
    // The settings into the settings file, written once at the end of this
    // turn of the event loop however often it is asked for meanwhile: after
    // an open, a close, a lock, the Options dialog and a change of the recent
    // files, so that a crash or a kill loses none of them.
    void WriteSettingsSoon();
    void WriteSettingsNow();
    void ClosePasswordFile();
    void ClearUI();
    void EnableFileConnectedFuncs();
    void DisableFileConnectedFuncs();
    static QString LocationToString(TFileLocation location);
    void UpdateDatabaseHeader();
    // What a remote opener holds for the open database (a lock file, a server
    // file): released once, when that database is given up.
    void HoldRemoteDatabase(std::function<void()> release) { FRemoteRelease = std::move(release); }
    // The Database Manager (tests put a stand-in): fills the record with the chosen database; false on cancel.
    std::function<bool(TCurFile& file)> ChooseDatabase;
    // The Database Manager for a new database (File > New): the user chooses
    // the place and creates it there; the record then names the new database.
    std::function<bool(TCurFile& file)> ChooseNewDatabase;
    // The new-database dialog (ShowNewDatabaseDialog unless a test puts another in).
    std::function<bool(TCurFile&, const std::vector<std::string>&, std::unique_ptr<TPassFile>&)> NewDatabaseDialog;
    // The program's database dialogs into the hooks of the tool commands, the
    // properties, the shared entries and the entry editor's confirmation
    // (the program installs them at start; tests install their own).
    void InstallDatabaseDialogs();
    // The Database Manager as Open's chooser, its hooks into this window, the
    // site-icon refresh and the installation onto a removable drive
    // (MainWindowDatabaseManager.cpp; the program installs them at start).
    void InstallDatabaseManager();
    // Saves the database to the file named (SavePasswordFile unless a test puts another in).
    std::function<bool(const std::string&, TCurFile&, TPassFile*)> SaveDatabase;

    // ---- end of opening and closing ----

    // ---- folder tree and entry list (MainWindowViews.cpp) ----
    // (TMainViews does the rest.) Adds the category to the database's list
    // unless it is there; a server database's server must accept it first.
    void CheckCategory(const std::string& ACategory);
    void acEditCategoriesExecute() override;
    // The category editor (EditStringList unless a test puts another in): true on OK.
    std::function<bool(TStringList& lines, const QString& caption, const QString& prompt)> EditStringList;
    // The server client's requests for a database on the enterprise server;
    // without a client every request counts as refused.
    struct TFolderServerRequests {
        std::function<bool()> EnsureConnected;
        std::function<bool(TInfo2Item& folder, const std::string& newName)> RenameFolder;
        std::function<bool(const std::string& category)> AddCategory;
        std::function<bool(const std::string& category)> DeleteCategory;
        // Entries (folder: the folder that holds the entry, nullptr at the top level).
        std::function<bool(TInfo2Item* folder, TInfo2Item& item)> CreateItem;
        // A new folder (parent: the folder that holds it, nullptr at the top level).
        std::function<bool(TInfo2Item* parent, TInfo2Item& folder)> CreateFolder;
        std::function<bool(TInfo2Item& item)> UpdateItem;
        std::function<bool(TInfo2Item& item)> LockItem;
        std::function<bool(TInfo2Item& item)> UnlockItem;
        std::function<bool(const std::vector<std::string>& fingerPrints, const std::string& reason)> DeleteItems;
        std::function<bool(TInfo2Item& item, TInfo2Items& target)> MoveItem;
        // A use of the entry on a database that logs every access.
        std::function<bool(TInfo2Item& item)> AccessItem;
        std::function<bool(TInfo2Item& item, const TPWDAccessRights& rights)> AddPermission;
        std::function<bool(const std::vector<TInfo2Item*>& items)> RevokePermission;
        std::function<bool(TInfo2Item& item, const std::string& reason)> RequestApproval;
        std::function<bool(TInfo2Item& item)> BreakSeal;
        // A document entry's content: sent from the stream's start, or loaded into it.
        std::function<bool(const TInfo2Item& item, TStream& data)> CreateDocument;
        std::function<bool(const TInfo2Item& item, TStream& data)> LoadDocument;
        // Custom icons of the database.
        std::function<bool(const TIconItem& icon)> AddImage;
        std::function<bool(int index)> DeleteImage;
        // The text of the server's last answer.
        std::function<QString()> LastServerResponse;
    } ServerRequests;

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
    const std::vector<QAction*>& EntryCommands() const { return FEntryCommands; }
    // The context menus' and the tray's items, each with the command it mirrors.
    std::vector<std::pair<QAction*, const QAction*>> MenuItems() const;
    void DisablePendingCommands();
    // The TAN submenus and the custom-field submenu for the selected entry,
    // with the TAN commands' captions and states.
    void UpdateMenuItems();
    // ---- folder commands, Recycle Bin, cut, copy and paste (TFolderCommands; the window's side in MainWindowFolders.cpp) ----
    void CreateFolderCommands();
    friend class TWindowFolderCommandsHost;
    // ---- end of folder commands ----
    // ---- using entries: favourites, TANs, desktop links (MainWindowUse.cpp) ----
    void CreateUseCommands();
    void acAddToFavoritesExecute();
    void acRemoveFromFavoritesExecute();
    void acFavoritesMoveUpExecute();
    void acFavoritesMoveDownExecute();
    // The stored order of the favourites sorted by their entries' names.
    void SortFavoritesExecute(bool ascending);
    // The first selected favourite changes places with its neighbour in the list (step -1 or 1).
    void MoveFavorite(int step);
    // The favourites of a server database written to the ".fav" file beside its local copy.
    void SaveServerFavorites();
    // The detail pane's star: tag 0 adds the entry to the favourites, 1 removes it.
    void btnFavoriteClick(TInfo2Item* AItem, int tag);
    void acMarkTANasUsedExecute();
    // A desktop entry that starts the program on the open database and the entry.
    void acCreateShellLinkExecute();
    // ---- end of using entries ----
    // ---- entry commands and using entries (MainWindowEntries.cpp) ----
    void CreateEntryCommands();
    // type: the entry type of the command (acAdd: 0).
    void acAddExecute(int type);
    void acAddDocumentExecute();
    // The fitting editor for one entry; true on OK.
    bool EditInfoItem(TInfo2Item* AItem);
    void acModifyExecute();
    // complete: Shift+Del, which never uses the Recycle Bin.
    void acDeleteExecute(bool complete);
    // "Could not delete one or more objects. Error:" with the server's answer.
    void ShowServerDeleteFailure();
    void acDuplicateExecute();
    void acMoveUpExecute();
    void acMoveDownExecute();
    void acChangeTypeExecute();
    void acRegeneratePasswordExecute();
    // Opens the entry's target: its address in a browser or its remote
    // connection; waitMs keeps events running after a browser start. True
    // when a browser target was opened.
    bool OpenItemURL(TInfo2Item* AItem, int waitMs);
    void acOpenURLExecute();
    void acCopyTANExecute();
    void acEditTANExecute();
    // The TAN editor on the active TAN (used: its used date starts at now).
    void EditActiveTAN(TInfo2Item* AItem, bool AUsed);
    void acPartialPasswordExecute();
    void acGrantAccessExecute();
    void acRevokeAccessExecute();
    void acSharedEntriesExecute();
    // The sealed-entry dialog with the server's seal requests.
    bool ShowSealQuery(TInfo2Item& item) override;
    // Dialogs of other windows that these commands open; the editors are the
    // entry editor's unless a test puts others in, the rest do nothing until installed.
    struct TEntryCommandDialogs {
        std::function<bool(TInfo2Item& item, bool readOnly)> EntryEditor;
        std::function<bool(TInfo2Item& item)> NewEntryEditor;
        std::function<bool(TInfo2Item& item, bool readOnly)> DocumentEditor;
        std::function<bool(TInfo2Item& item)> NewDocumentEditor;
        std::function<bool(std::vector<TInfo2Item*>& items)> EditMultipleEntries;
        std::function<bool(std::vector<TInfo2Item*>& items)> ChangeEntryType;
        std::function<void(TInfo2Item& item)> ShowPartialPassword;
        std::function<bool(TInfo2Item& item, TPWDAccessRights& rights)> ShowGrantAccess;
        std::function<void(TPassFile& file)> ShowSharedEntries;
        // The delete-reason question of a server database; true to go on.
        std::function<bool(const QString& question, std::string& reason)> AskReasonForDelete;
        // The document to add; empty when cancelled.
        std::function<QString()> ChooseDocument;
    } EntryDialogs;
    // The program starter of remote connections (the desktop's unless a test puts another in).
    IProcessLauncher& ProcessLauncher();
    void SetProcessLauncher(std::unique_ptr<IProcessLauncher> launcher);
    // ---- end of entry commands ----
    // ---- drag and drop (TEntryDragDrop; the window's host in MainWindowDrag.cpp) ----
    void CreateDragAndDrop();
    friend class TWindowDragDropHost;
    // ---- end of entry commands ----

    // ---- local backups (the commands; TLocalBackups does them) ----
    // The database properties on their backup page.
    void acRemoteBackupExecute();
    // The database properties dialog on a page (it comes with the database dialogs); true on OK.
    std::function<bool(TPassFile&, TCurFile&, int page)> ShowDatabaseProperties;
    // ---- end of local backups ----

    // ---- detail pane (MainWindowDetails.cpp) ----
    // Rebuilds the pane for the entry list's selection.
    void ShowItemDetails();
    void ClearDetails();
    // Appends a row of the kind (0 information, 1 and 4 text, 2 secret, 3 link,
    // 7 comment, 16 card number, 17 IBAN, 18 TOTP) to ScrollBox1; the row's
    // panel, or nullptr (no row) for an empty value. A secret's value is its
    // stored encrypted text.
    QWidget* AddDetailRow(const QString& caption, const QString& value, int kind);
    void acWordwrapCommentsExecute();
    // Records one use of the entry: one more UsageCount, LastAccessed now.
    void UseItem(TInfo2Item* AItem);
    // Kinds of CopyItemFieldToClipboard (ClipboardCopier.h).
    using enum TCopyKind;
    // Row kinds of AddDetailRow.
    static constexpr int dkInfo = 0, dkText = 1, dkSecret = 2, dkLink = 3, dkLogin = 4, dkComment = 7,
                         dkCardNumber = 16, dkIBAN = 17, dkTOTP = 18;

    // Called with the entry when btnFavorite is clicked (its Tag: 0 add, 1 remove).
    std::function<void(TInfo2Item* AItem, int tag)> FavoriteToggled;
    // ---- end of detail pane ----

    // ---- the tray menu's commands (MainWindowTray.cpp) ----
    void pmTrayIconPopup();
    void pmiCloseClick();
    void btnRestoreMainWindowClick();
    // The in-window notification panel above the entry list (hidden at
    // start); the close button hides it at once, TimerNotify slides it up.
    void btnCloseNotifyClick();
    // The window buttons of the frameless window: maximised and normal in
    // turn, and closing (as the title bar's close does).
    void btnMaximizeClick();
    void btnCloseClick();
    // ---- end of tray ----

    // ---- entry list keys, menus, column layout and status bar (MainWindowList.cpp) ----
    // The selection or row counts and the database's totals; emptied without a database.
    void UpdateStatusCounts();
    // The list's column widths, positions and visibility and the sort direction, in [MainList]
    // of the settings ini. Reading keeps a missing key's current value and stops at a bad one.
    void SaveColumnLayout();
    void LoadColumnLayout();
    // Insert adds, Delete deletes the selected entries, Enter on one entry acts as a
    // double click; true when the key was one of them.
    bool vtEntriesKeyDown(int key);
    // A row with an entry queues the double-click action (WMEntryDblClick); a header row does nothing.
    void vtEntriesNodeDblClick(const QModelIndex& node);
    // The double-click action on the selected entry.
    void WMEntryDblClick();
    void pmMainPopup();
    void pmOpenURLPopup();
    void pmHeaderPopup();
    void popHeaderMIClick(QAction* item);
    void StatusBarResize();
    // One action a line of BrowserList ("Open URL with %s"), its data the line's
    // index, with the program's icon when the line's path is a file (MainWindowBrowserList.cpp).
    void UpdateBrowsers() override;
    // Opens the selected entry's address with the action's browser.
    void aclBrowsersExecute(QAction* action);
    // At start: the survey when due, else the rating prompt (ToolDialogs.RatingPrompt,
    // true when the user followed one of its pages) when due; the answer is kept.
    void ShowSurveyOrRatingPrompt();
    // Protected Sign-On: a remote-desktop, PuTTY or TeamViewer entry starts its
    // client; any other opens in the protected sign-on window.
    void acProtectedLoginExecute();
    // The protected sign-on window; unset: nothing opens.
    std::function<void(TInfo2Item& item)> ShowProtectedLogin;
    // Starts the remote clients (the system's unless a test puts its own in).
    std::function<std::unique_ptr<IProcessLauncher>()> RemoteLauncher;
    void miFirefoxClick();
    void miChromeClick();
    void miEdgeClick();
    // The clipboard the list's field copies go to (the desktop's unless a test puts another in).

    // ---- end of entry list keys ----

    // ---- policy and interface modes (TInterfaceModes) ----
    // The enterprise policy's action rules and forced options; nothing while it is inactive.
    void ApplyPolicy() override;
    // A pushed policy replaced the global one: it applies at once.
    void SaveLocalPolicy() override;
    // ---- end of policy and modes ----

    // ---- opening server databases (MainWindowServerOpen.cpp) ----
    void ServerStateChanged() override;
    // Opens the server database the record names: online when signed in
    // (the journal of an earlier offline copy is posted back), else the
    // local copy offline. False, with the open database kept, on failure.
    bool OpenServerDatabase(TCurFile& file);
    // The open server database downloaded again; nothing while it is offline.
    void RefreshServerDatabase();
    // Posts the journal of record's local copy against server, the database as
    // just downloaded; true when the server took any of its rows.
    bool PostBackOfflineCopy(TServerSession& session, const TCurFile& record, TPassFile& server);
    // The status bar's server part: user and connect time, or disconnected.
    QString ServerStatusText() const;

    // ---- opening server databases again, releasing them, the window's state (MainWindowServerList.cpp) ----
    // Opens the web address the action's status tip holds (acSupport, acNVOnline).
    void acGoOnlineExecute(QAction* action);
    // Signs in silently and opens the server database FRecentRemote names,
    // else the Database Manager; with the server unreachable, after the
    // question, its local copy offline.
    void OpenNVServerFile();
    // The question before a server database opens offline; true to go on.
    bool ConfirmOfflineOpen();
    // Gives the open remote database up (the lock file beside an internet
    // database, the server's close) and deletes the local copies that the
    // settings AutoDeleteISFile and StoreServerFile do not keep; never the
    // local file keep (the database being opened).
    void ReleaseServerFile(const std::string& keep = {});
    // After a save-as to a local file: the remote database it was is released
    // (lock file, server), its local copy deleted as a release does (not keep).
    void ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep);
    // The window's caption: title, location, read-only mark and mode, "* " when modified.
    QString WindowCaption() const;
    // 0x1652 for the list of the folder with that fingerprint (empty: the top level).
    void WMServerItemsAdded(const std::string& folderFingerPrint);

    // ---- commands that open other dialogs and programs (MainWindowTools.cpp) ----
    void CreateToolCommands();
    void RetranslateToolCommands();
    // The states that follow an open database (open false: none is open) and the installed dialogs.
    void UpdateToolActions(bool open);
    // The policy, feature and reason or master-password checks before printing; false stops it.
    bool PrintGate();
    void acPrintListExecute();
    void acPrintFolderExecute();
    void acPrintPasswordExecute();
    void acImportListExecute();
    void acExportListExecute();
    void acSynchronizeExecute();
    void acInstallUSBExecute();
    void acGlobalFieldsExecute();
    // Page 0 general, 1 the Recycle Bin settings.
    void acFilePropertiesExecute(int page);
    void acChangeListAccessKeyExecute();
    // Modified, the folder shown again outside search results, the favourites refreshed.
    void AfterMaintenance();
    // mode 0 old entries, 1 expired ones.
    void acCheckOldPasswordsExecute(int mode);
    void acSearchDuplicatesExecute();
    void acSearchAndReplaceExecute();
    void acAnalyzePasswordsExecute();
    void acGeneratePasswordExecute();
    void acAutoSequencesExecute();
    // Hands the chosen outside files to the file tools: job 0 encrypt, 1 decrypt, 2 erase.
    void RunFileTools(int job);
    void acConfigDirectoryExecute();
    TToolDialogs ToolDialogs;
    std::unique_ptr<IPasswordToolsHost> FPasswordToolsHost;
    // ---- end of tool commands ----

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
    // The components that need no control of the window, before the controls.
    void CreateComponents();
    // Their hosts' parts that the window has under no other name.
    void HideForAutoComplete() override;
    void ShowAfterAutoComplete() override;
    bool TopBarShown() const override;
    void PostHotkeyTyping(int id) override;
    void PostToggleMaximized() override;
    void ArrangeToolbars() override { FAppearance->ArrangeToolbars(); }
    void ApplyPanelVisibility() override { FAppearance->ApplyPanelVisibility(); }
    void WatchScreen() override { FAppearance->WatchScreen(); }
    void acTopBarExecute() override { FTopBar->acTopBarExecute(); }
    void NormalMode(TInfo2Item* AItem) override { FTopBar->NormalMode(AItem); }
    bool FileFunctionsOff() const override { return FileFunctionsDisabled; }
    void TrayMenuAboutToShow() override { pmTrayIconPopup(); }
    void TrayBalloonClicked(int tag) override;
    QIcon TrayFallbackIcon() const override { return windowIcon(); }
    TInfo2Item* GetSelectedItem() const override;
    void SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) override;
    void LocateInfoItem(TInfo2Item* AItem) override;
    void RefreshCurrentView() override;
    void RefreshFavorites() override;
    void UpdateSortActions() override;
    void RetranslateTray() { FTrayIcon->RetranslateTray(); }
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
    void WaitForRemovedDrive();
    void BringToFront();
    void ShowStartFile();
    std::string SettingsContainerFileName() const;
    // Saving (MainWindowSave.cpp): the actions with their menu and button,
    // their texts and states, and the backup that a save may ask for.
    void CreateSaveCommands();
    void RetranslateSaveCommands();
    void UpdateSaveCommands();
    void BackupOnSave();
    bool Terminating() const;

    // Open maintenance lists refresh the rows of the changed entry.
    void WMEntryChanged();
    // The timers' handlers, filled by the parts that start the timers.
    void StartACTimer();
    void TimerInsertDataTimer() {}
    void DragDetectTimerTimer() {}
    void TimerNotifyTimer();
    void TimerTOTPTimer();

    std::vector<std::string> FArgs;
    std::unique_ptr<TCommandSet> FCommands;
    std::vector<QAction*> FEntryCommands;  // the shared entry commands, in creation order
    // The commands' enable rules, reading the state the set gathers before each update.
    struct TCommandState;
    std::shared_ptr<TCommandState> FCommandState;
    void SetEnableRules();
    // The lock's host parts that the window has under no other name (MainWindowLock.cpp).
    bool SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) override;
    std::string& RecentRemote() override { return FRecentRemote; }
    void acLockExecute() override;
    bool WasLocked() const override;
    void StartAutoMinimizeTimer() override;
    std::string FStartArgument;
    std::string FOpenDialogFolder;
    QString FClientVersion;
    // The browser channel (MainWindowBrowser.cpp).
    std::unique_ptr<IBrowserHost> FBrowserHost;
    std::unique_ptr<TBrowserRequests> FBrowserRequests;
    std::unique_ptr<TBrowserChannel> FWebSocketServer;
    std::deque<std::string> FPostedForms;  // posted logins waiting while one is offered
    bool FOfferingForm = false;
    std::string FAddonInfoItem;  // the entry that last filled a form, and when
    int64_t FAddonTick = 0;
    std::string FLastSubmitURL;  // the last posted login's address, and when
    int64_t FLastSubmitTick = 0;
    bool FLastSubmitValid = false;
    friend class TMainBrowserHost;
    int FTag = 0;  // -100: the next close really closes
    bool FCloseAccepted = false;
    bool FFormShown = false;
    bool FExitWhenShownPosted = false;
    bool FileFunctionsDisabled = false;
    bool FSettingsWritePending = false;
    bool FSaveInProgress = false;
    bool FSavingByTimer = false;
    bool FFileSaveAsLocally = false;
    int FExpiringCount = 0;
    bool FWaitingForUSB = false;
    TRunCounters FRunCounters;
    std::unique_ptr<IDriveEvents> FDriveEvents;
    QPointer<QMessageBox> FWaitBox;

    // Opening and closing (MainWindowOpen.cpp).
    void CreateOpenControls();
    void RetranslateOpenUi();
    // Name, location and entry count of the open database; empty without one.
    QString OpenDatabaseText() const;
    void ReleaseRemoteDatabase();
    // The server list (TServerFileList) and the help links (MainWindowServerList.cpp).
    void CreateServerListCommands();
    void RetranslateServerListCommands();
    // The state message's status panel (with the server connection) and caption.
    void ShowWindowState();
    // Steps 3 to 12 of LoadWorkingFile: the window takes over the loaded database.
    bool TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db);
    // The new-database dialog for the folder, then the save and the open; true when opened.
    bool CreateNewDatabase(const std::string& folder, TFileLocation location);
    // A database the Database Manager's New just created and saved, with its
    // key: its open takes it over instead of asking for the password again.
    std::unique_ptr<TPassFile> FNewDatabase;
    TCurFile FNewDatabaseFile;
    void KeepNewDatabase(const TCurFile& file, std::unique_ptr<TPassFile> db);
    void DropNewDatabase();
    // ---- detail pane (MainWindowDetails.cpp) ----
    void ShowEntryRows(TInfo2Item& item);
    // The browser list's commands (MainWindowBrowserList.cpp).
    void CreateAddOnsMenu();
    void RetranslateBrowserCommands();
    // Opens the store page with the named browser, else with the desktop's handler.
    void OpenStorePage(QAction* item, const char* browserName, const char* keyword);
    void ShowFolderRows(TInfo2Item& item);
    void SetDetailIcon(const QIcon& icon);
    // The clear value of a secret row while revealed or copied; wiped by the caller.
    std::string DecryptDetailValue(const QLabel* value) const;
    void btnCopyClick(QLabel* value);
    void btnRevealPress(QLabel* value);
    void btnRevealRelease(QLabel* value);
    void RefreshTOTPLabel(QLabel* value);
    void ApplyCommentWordWrap(QTextEdit* editor);
    bool ScrollBox1MouseWheel(QWheelEvent* event);
    bool memCommentsMouseWheel(QTextEdit* editor, QWheelEvent* event);
    void ClearDetailRows();
    // The images of the small tool bar and the rows' buttons from the shared lists.
    void UpdateDetailImages();
    QWidget* FRowsHost = nullptr;
    QPointer<QTextEdit> FCommentsTarget;  // pmComments' Tag
    // ---- end of detail pane ----
    // The parts of the window, each in its own file: creation and texts.
    void CreateEntryActions();
    void RetranslateEntryActions();
    void CreateBackupCommands();
    void RetranslateBackupCommands();
    void CreateDetailPane();
    void RetranslateDetailPane();
    void CreateQuickSearch();
    void RetranslateQuickSearch();
    void CreateListCommands();
    void RetranslateListCommands();
    // Entry list keys, menus, column layout and status bar (MainWindowList.cpp).
    // A menu item that mirrors the shared action and triggers it.
    QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name = nullptr);
    // Copies the field's value (a birth date as a date); item is null for a global field.
    void CopyCustomFieldValue(TInfo2Item* item, const TPswField& field);
    // Folder tree and entry list (TMainViews; renaming and categories in MainWindowViews.cpp).
    void CreateViews();
    bool vtFoldersNewText(const QModelIndex& node, const QString& NewText) override;
    std::string FRecentRemote;
    std::function<void()> FRemoteRelease;
    TDateTime FServerConnectTime = 0;
    TCurFile FOpenedFile;  // the record of the database in WorkingFile

    // ---- the tray, the updater and the editors' hosts (MainWindowTray.cpp) ----
    void CreateTray();
    std::unique_ptr<IProcessLauncher> FLauncher;
    std::unique_ptr<IEntryEditorHost> FEntryEditorHost;
    std::unique_ptr<IEntryPolicy> FEntryPolicy;  // the session's rights checks, with their prompts
    std::unique_ptr<IImagesEditorHost> FImagesEditorHost;
    // ---- end of clipboard, typing, hotkeys and tray ----

};

// An automatic update check is due: not switched off, not portable, and the
// interval (days) passed since the last check (day numbers).
bool UpdateCheckDue(int updateMode, bool portable, int today, int lastCheck, int interval);

// Takes over the newest previous version's configuration found in the
// vendor folder ("Norvane 15" down to "Norvane 3"): its settings, its files
// beside the settings file, its databases as ".pswe" copies in the database
// folder and the recent-files list; no file that exists is overwritten.
// False when there is no previous version.
bool MigratePreviousVersionFrom(const std::string& vendorFolder);



// The file exists on disk now (a name, not a cached answer).
bool FileExistsNow(const std::string& name);

// The main window; null before it exists and after it is gone.
extern TfrmPassMain* frmPassMain;

// The question before a server database opens offline, from the warning's
// title and text (its link opens the help page), with the check box that
// switches the warning off.
void PrepareOfflineOpenQuestion(TTaskDialog& dialog, const QString& title, const QString& text);
// The file type of a server database by the extension of its address:
// ".pswd" and ".bckd" ftPSWD, ".pswx" and ".bckx" ftPSWX, else ftPSWE.
TFileType ServerFileType(const std::string& address);

// When the test switch EventLog names a file, one line per
// hand-over and state change is appended to it (for the program's tests).
void LogProgramEvent(const QString& line);

// Runs in every save of a single-file database between writing the
// temporary file and moving it over the database (tests put a failure
// there). When the test switch SavePauseMs names milliseconds
// and an event log, the save logs "save-written" and waits that long at the
// same point.
void SetSaveReplaceHook(std::function<void(const std::string& tempFile)> hook);

// The database the Database Manager's server page received for name, with its
// metadata, handed over once; false when it holds none for that name.
bool TakeManagerServerDownload(const std::string& name, TMemoryStream& stream, TServerMetadata& metadata);

}  // namespace nv
