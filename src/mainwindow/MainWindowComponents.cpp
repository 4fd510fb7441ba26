// The window's side of its components: their creation and the adapters by
// which they reach the window through their host interfaces.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "entries/EntryEditorServices.h"
#include "gui/Form.h"
#include "gui/Texts.h"
#include "locations/BackupDatabase.h"
#include "mainwindow/Appearance.h"
#include "mainwindow/BrowserLink.h"
#include "mainwindow/BrowserMenus.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DriveWatch.h"
#include "mainwindow/EntryListCommands.h"
#include "mainwindow/HandOverReceiver.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/ListLayout.h"
#include "mainwindow/LocalBackups.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/ServerLink.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/TopBarSwitch.h"
#include "browser/TopBar.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TypingController.h"
#include "mainwindow/WindowFrame.h"

namespace nv {

namespace {

// Builds the window's components and gives them their way back to it. A component calls its host
// interface, the adapter behind it forwards to the window, and the window hands out the component
// that does the work, looked up at the time of the call. This lets two components use each other
// although one is built first, provided that no call arrives before its target exists.
// CreateComponents must run first, since it makes the adapters; CreateQuickSearch and
// CreateBackupCommands then add components that need controls. FSession is the state shared by
// nearly all of them.
const TFormTexts kBackupCommandTexts("TfrmPassMain", {
    {"acBackup", "Backup"},
    {"acRemoteBackup", "Remote backup"},
});

}  // namespace

// ---- the adapters ----------------------------------------------------------

namespace {

// What every adapter holds: the window it calls.
struct TWindowAdapter {
    // The adapters inherit this privately, so their own methods reach W but a component holding
    // the interface cannot get at the window through it. A reference cannot be null or be set to
    // another window later, so an adapter serves one window for its whole life.
    explicit TWindowAdapter(TfrmPassMain& window) : W(window) {}
    TfrmPassMain& W;
};

}  // namespace

// The clipboard copier is the first component built, before the tray icon and the views that this
// adapter calls. It can be made first because Tray() and Views() are evaluated inside the methods
// and not in the constructor.
class TMainWindowHosts::TClipboardHost final : public IClipboardHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
};

// Typing needs the main window out of the way and back again. Hiding and showing are two separate
// calls with nothing here to pair them, so the controller must see to it that a hide is followed
// by a show, also when typing ends early.
class TMainWindowHosts::TTypingHost final : public ITypingHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
    void BringToFront() override { W.BringToFront(); }
    void HideForAutoComplete() override { W.hide(); }
    void ShowAfterAutoComplete() override { W.show(); }
    bool TopBarActive() const override { return W.TopBarActive(); }
};

class TMainWindowHosts::THotkeysHost final : public IHotkeysHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
    void BringToFront() override { W.BringToFront(); }
    void TrayIconClick() override { W.TrayIconClick(); }
    void NormalMode(TInfo2Item* item) override { W.TopBar().NormalMode(item); }
    void acLockExecute() override { W.Lock().acLockExecute(); }
    void acMinimizeExecute() override { W.acMinimizeExecute(); }
    void acTopBarExecute() override { W.TopBar().acTopBarExecute(); }
    bool WasLocked() const override { return W.Lock().WasLocked(); }
    // Tells whether a top bar form exists, which is a different question from TopBarActive()
    // below: that one reads a state of the window which SetTopBarActive changes.
    bool TopBarShown() const override { return W.TopBar().frmTopBar != nullptr; }
    bool TopBarActive() const override { return W.TopBarActive(); }
    void SetTopBarActive(bool active) override { W.SetTopBarActive(active); }
    void PostHotkeyTyping(int id) override {
        TfrmPassMain* w = &W;
        // The typing is handed to PostCall instead of being started here, so that the hotkey
        // handler can return first. The lambda copies the window's pointer and the id, and looks
        // up GlobalHotkeys() when it runs; it therefore does not refer to this adapter or to the
        // arguments of the finished call.
        W.PostCall([w, id] { w->GlobalHotkeys().WMTypeHotkey(id); });
    }
};

class TMainWindowHosts::TQuickSearchHost final : public IQuickSearchHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        // NewAction receives the component's own pointer by reference, so the component can use
        // its member as soon as the call returns. The handler is moved on because it was passed by
        // value and is not needed here again.
        return W.NewAction(member, name, std::move(handler));
    }
    bool FileFunctionsOff() const override { return W.FileFunctionsDisabled; }
    bool TopBarActive() const override { return W.TopBarActive(); }
    void FocusTopBarSearch() override {
        // The cast gives null both when there is no top bar and when the form is of another type;
        // in either case the focus stays where it is.
        if (auto* bar = qobject_cast<TfrmTopBar*>(W.TopBar().frmTopBar.data())) bar->FocusSearch();
    }
};

// Local backups ask here whether the database has unsaved changes and report their outcome through
// the tray. The adapter has no call that saves or opens a file, so a backup cannot change the open
// database by this way.
class TMainWindowHosts::TLocalBackupsHost final : public ILocalBackupsHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool Modified() const override { return W.Modified(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    bool TopBarActive() const override { return W.TopBarActive(); }
};

class TMainWindowHosts::TServerFileListHost final : public IServerFileListHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void OpenFileObject(TCurFile fileObject) override { W.Opener().OpenFileObject(std::move(fileObject)); }
    void ServerFilesFilled() override {
        // Two things may be absent: the TopBarSelection hook may be unset, and when set it may
        // return no bar. Both lead to null and the new list is then not passed on to a bar.
        if (TfrmTopBar* bar = W.Views().TopBarSelection ? W.Views().TopBarSelection() : nullptr) bar->FillServerFiles();
    }
};

// The views are built before the entry list commands, the list layout and quick search, yet need
// all three for menus, counts and searching. Going through the window breaks that circle; the
// views must not ask for them until they are made.
class TMainWindowHosts::TMainViewsHost final : public IMainViewsHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void ConnectCommand(QAction* action, std::function<void()> handler) override {
        W.ConnectCommand(action, std::move(handler));
    }
    TCommandSet& Commands() const override { return W.Commands(); }
    QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) override {
        return W.EntryList().AddMenuItem(menu, action, name);
    }
    void UpdateActions() override { W.UpdateActions(); }
    TQuickSearch& QuickSearch() override { return W.QuickSearch(); }
    void ShowItemDetails() override {
        // The detail pane is not made in CreateComponents, so the views can report a selection
        // before it exists. The test turns such an early report into no action; Details() is
        // reached only with a pane in place.
        if (W.FDetailPane) W.Details().ShowItemDetails();
    }
    void UpdateMenuItems() override { W.EntryList().UpdateMenuItems(); }
    void UpdateStatusCounts() override { W.ListLayout().UpdateStatusCounts(); }
    bool vtFoldersNewText(const QModelIndex& node, const QString& text) override {
        return W.vtFoldersNewText(node, text);
    }
    void acEditCategoriesExecute() override { W.acEditCategoriesExecute(); }
    bool TopBarActive() const override { return W.TopBarActive(); }
};

class TMainWindowHosts::TTrayHost final : public ITrayHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* AddMenuItem(QMenu* menu, QAction* action, const char* name) override {
        return W.EntryList().AddMenuItem(menu, action, name);
    }
    TCommandSet& Commands() const override { return W.Commands(); }
    void UpdateActions() override { W.UpdateActions(); }
    void TrayIconClick() override { W.TrayIconClick(); }
    // Acts on the tag that was given with the notification, so a tag used in ShowNotification must
    // match a branch here to have an effect; other tags do nothing. The state is tested at the
    // click and not when the balloon appeared, because the window may have been locked or hidden
    // in between.
    void TrayBalloonClicked(int tag) override {
        try {
            // Tag 3 acts like a click on the icon. Tag -4 also tests for a minimised window, since
            // Qt reports such a window as visible. Tag 6 needs an unlocked program, no active top
            // bar and a visible window: with the program locked, a click on that balloon does
            // nothing. EAbort is dropped without a log entry, while other standard exceptions are
            // logged and go no further than this method.
            if (tag == 3) {
                W.TrayIconClick();
            } else if (tag == -4) {
                // The expired entries, for review.
                if (W.isVisible() && !W.isMinimized()) W.Tools().acCheckOldPasswordsExecute(1);
            } else if (tag == 6) {
                // The database is large: the clean-up tool.
                if (!W.ProgramLocked() && !W.TopBarActive() && W.isVisible()) W.acCheckOldPasswords->trigger();
            }
        } catch (const EAbort&) {
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "balloon click not carried out");
        }
    }
    void BringToFront() override { W.BringToFront(); }
    bool TopBarActive() const override { return W.TopBarActive(); }
    void acExitExecute() override { W.acExitExecute(); }
    bool Terminating() const override { return W.Terminating(); }
    QIcon TrayFallbackIcon() const override { return W.windowIcon(); }
};

// Locking closes the database and unlocking brings it back, so this adapter reaches the saver,
// both openers, the views and the top bar. The lock controller is built before the server opener
// and the settings writer, and so it must not lock or unlock while CreateComponents is still
// running.
class TMainWindowHosts::TLockHost final : public ILockHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) override {
        // SaveDatabase is a hook and may be unset. The test comes first so that an empty hook
        // gives false, which the lock controller sees as a database that was not saved, instead of
        // an exception from the call.
        return W.Saver().SaveDatabase && W.Saver().SaveDatabase(fileName, fileInfo, passFile);
    }
    void ClosePasswordFile() override { W.Opener().ClosePasswordFile(); }
    bool LoadWorkingFile(TCurFile& fileInfo) override { return W.Opener().LoadWorkingFile(fileInfo); }
    // The file record is taken by value and moved on, so the opener works on its own copy and the
    // caller's record may change or disappear meanwhile. LoadWorkingFile above takes a reference
    // instead, so that changes to the record reach the caller.
    void OpenFileObject(TCurFile fileObject) override { W.Opener().OpenFileObject(std::move(fileObject)); }
    void OpenNVServerFile() override { W.ServerOpener().OpenNVServerFile(); }
    std::string& RecentRemote() override { return W.Opener().RecentRemote(); }
    void acRefreshExecute() override { W.Opener().acRefreshExecute(); }
    // Folder and entry are named by fingerprint and not by pointer, so a selection noted before
    // the database was closed can be looked up again among the newly loaded entries.
    void SelectItem(const std::string& groupFingerPrint, const std::string& itemFingerPrint) override {
        W.Views().SelectItem(groupFingerPrint, itemFingerPrint);
    }
    void acRestoreExecute() override { W.acRestoreExecute(); }
    void acMinimizeExecute() override { W.acMinimizeExecute(); }
    void ShowStartFile() override { W.ShowStartFile(); }
    void UpdateActions() override { W.UpdateActions(); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void WriteSettingsSoon() override { W.SettingsWriter().WriteSettingsSoon(); }
    bool Terminating() const override { return W.Terminating(); }
    bool StartingUp() const override { return W.StartingUp(); }
    void SetTopBarActive(bool active) override { W.SetTopBarActive(active); }
    bool TopBarActive() const override { return W.TopBarActive(); }
    void FreeTopBar() override { W.TopBar().FreeTopBar(); }
    void acTopBarExecute() override { W.TopBar().acTopBarExecute(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
};

class TMainWindowHosts::TDriveWatchHost final : public IDriveWatchHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void acExitExecute() override { W.acExitExecute(); }
};

// Takes a start file handed over to the running program through the window. Asking
// CanContinueOnSave() belongs before OpenStartFile(), because the database now open may have
// changes to save; the adapter does not enforce this order, so the receiver has to keep it.
class TMainWindowHosts::THandOverHost final : public IHandOverHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void BringToFront() override { W.BringToFront(); }
    bool CanContinueOnSave() override { return W.Opener().CanContinueOnSave(); }
    void ReleaseServerFile(const std::string& keep) override { W.ServerOpener().ReleaseServerFile(keep); }
    void OpenStartFile(TCurFile start) override { W.Opener().OpenStartFile(std::move(start)); }
    void ShowStartFile() override { W.ShowStartFile(); }
    void DoLocateInfoItem(TInfo2Item* item) override { W.Views().DoLocateInfoItem(item); }
    void acRestoreExecute() override { W.acRestoreExecute(); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void TrayIconClick() override { W.TrayIconClick(); }
};

class TMainWindowHosts::TInterfaceModesHost final : public IInterfaceModesHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void PostRefreshState() override { W.PostRefreshState(); }
    void StartAutoMinimizeTimer() override { W.Lock().StartAutoMinimizeTimer(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    bool Terminating() const override { return W.Terminating(); }
    bool TopBarActive() const override { return W.TopBarActive(); }
    // Uses FLocalBackups without a test, so CreateBackupCommands must have run before a database
    // is opened. The modes object itself is made earlier, in CreateComponents, and its existence
    // does not show that backups are ready.
    void BackupAfterOpen() override { W.FLocalBackups->BackupAfterOpen(); }
};

// The frame is built before the appearance component, which takes the frame as a constructor
// argument. The calls back to Appearance() therefore go through the window, and the frame may make
// them only after CreateComponents has got past that line.
class TMainWindowHosts::TWindowFrameHost final : public IWindowFrameHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void ArrangeToolbars() override { W.Appearance().ArrangeToolbars(); }
    void ApplyPanelVisibility() override { W.Appearance().ApplyPanelVisibility(); }
    void WatchScreen() override { W.Appearance().WatchScreen(); }
    void PostToggleMaximized() override {
        TfrmPassMain* w = &W;
        // Posted so that the change of window state does not run inside the handler that asked for
        // it. As with the posted hotkey, the lambda keeps the window's pointer and not the
        // adapter.
        W.PostCall([w] { w->WMToggleMaximized(); });
    }
};

// Settings that take effect at once pass through here: sorting, hotkeys, the browser port and the
// minimise timer. Browser() and SettingsWriter() are created after the appearance component, so
// its constructor must not use these calls.
class TMainWindowHosts::TAppearanceHost final : public IAppearanceHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    TCommandSet& Commands() const override { return W.Commands(); }
    void ConnectCommand(QAction* action, std::function<void()> handler) override {
        W.ConnectCommand(action, std::move(handler));
    }
    TInfo2Item* GetSelectedItem() const override { return W.Views().GetSelectedItem(); }
    void LocateInfoItem(TInfo2Item* item) override { W.Views().LocateInfoItem(item); }
    void RefreshCurrentView() override { W.Views().RefreshCurrentView(); }
    void UpdateSortActions() override { W.Views().UpdateSortActions(); }
    // Registering and unregistering are separate steps, so whoever takes the hotkeys away for a
    // while must also put them back; the adapter keeps no count of the calls.
    void RegisterHotkeys() override { W.GlobalHotkeys().RegisterHotkeys(); }
    void UnregisterHotkeys() override { W.GlobalHotkeys().UnregisterHotkeys(); }
    void ClearOwnClipboard() override { W.ClipboardCopier().ClearOwnClipboard(); }
    TBrowserChannel* WebSocketServer() const override { return W.Browser().WebSocketServer(); }
    void UpdateWebSocketPort(int port) override { W.Browser().UpdateWebSocketPort(port); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void StartAutoMinimizeTimer() override { W.Lock().StartAutoMinimizeTimer(); }
    void WriteSettingsSoon() override { W.SettingsWriter().WriteSettingsSoon(); }
};

class TMainWindowHosts::TStartPromptsHost final : public IStartPromptsHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    // Gives out the window's own counters by reference, so what a prompt changes is seen by the
    // window without being copied back.
    TRunCounters& RunCounters() override { return W.FRunCounters; }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
};

class TMainWindowHosts::TTopBarSwitchHost final : public ITopBarSwitchHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void UpdateActions() override { W.UpdateActions(); }
    void RefreshFavorites() override { W.Views().RefreshFavorites(); }
    void SelectItem(const std::string& groupFingerPrint, const std::string& itemFingerPrint) override {
        W.Views().SelectItem(groupFingerPrint, itemFingerPrint);
    }
    bool Terminating() const override { return W.Terminating(); }
    void SetTopBarActive(bool active) override { W.SetTopBarActive(active); }
    bool WasMaximized() const override { return W.WasMaximized(); }
    TInfo2Item* SearchResultSelection() const override {
        // A selected entry counts only while search results are shown. With an entry selected in
        // an ordinary folder view the result is null, just as with no selection at all, so the
        // caller must expect null.
        return W.Views().CurrentViewKind() == vkSearchResults ? W.Views().GetSelectedItem() : nullptr;
    }
};

class TMainWindowHosts::TDetailPaneHost final : public IDetailPaneHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
    void btnFavoriteClick(TInfo2Item* item, int tag) override { W.EntryUse().btnFavoriteClick(item, tag); }
    void ConnectCommand(QAction* action, std::function<void()> handler) override {
        W.ConnectCommand(action, std::move(handler));
    }
};

class TMainWindowHosts::TServerDatabaseOpenerHost final : public IServerDatabaseOpenerHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool StartingUp() const override { return W.StartingUp(); }
    bool TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db) override {
        // The database arrives by value as a unique_ptr, so the server opener has given it up by
        // making the call. It must not use the database afterwards through an old raw pointer,
        // even when false comes back.
        return W.Opener().TakeOverDatabase(fileInfo, std::move(db));
    }
    // The opener keeps a function and not the remote database itself, so it needs no knowledge of
    // how the remote side is let go. What the function captures has to stay valid until it has run
    // or been dropped.
    void HoldRemoteDatabase(std::function<void()> release) override { W.Opener().HoldRemoteDatabase(std::move(release)); }
    void ReleaseRemoteDatabase() override { W.Opener().ReleaseRemoteDatabase(); }
    bool SaveDatabaseFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) override {
        return W.Saver().SaveDatabase && W.Saver().SaveDatabase(fileName, fileInfo, passFile);
    }
    void FillServerFiles() override { W.ServerFileList().FillServerFiles(); }
    std::string& RecentRemote() override { return W.Opener().RecentRemote(); }
    void BringToFront() override { W.BringToFront(); }
    bool CanContinueOnSave() override { return W.Opener().CanContinueOnSave(); }
    void AddToMRUList(const std::string& path) override { W.RecentList().AddToMRUList(path); }
    void OpenFileObject(TCurFile fileObject) override { W.Opener().OpenFileObject(std::move(fileObject)); }
    bool ChooseDatabaseRecord(TCurFile& file) override {
        // Without a chooser installed this gives false and leaves the record as it was, so the
        // caller goes on as if no database had been chosen.
        return W.Opener().ChooseDatabase && W.Opener().ChooseDatabase(file);
    }
};

// The browser link reaches entry editing and the window service through the window. The entry list
// commands are built after it, but its typing and lock partners before it, so Windows() has its
// target from the start.
class TMainWindowHosts::TBrowserLinkHost final : public IBrowserLinkHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool TopBarActive() const override { return W.TopBarActive(); }
    bool InTopBarMode() const override { return W.InTopBarMode(); }
    void SaveSettingsContainer() override { W.SaveSettingsContainer(); }
    const QString& ClientVersion() const override { return W.ClientVersion(); }
    void acRestoreExecute() override { W.acRestoreExecute(); }
    void TrayIconClick() override { W.TrayIconClick(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    bool EditInfoItem(TInfo2Item* item) override { return W.EntryCommands().EditInfoItem(item); }
    IWindowService* Windows() override { return W.Typing().Windows(); }
};

class TMainWindowHosts::TServerLinkHost final : public IServerLinkHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool Terminating() const override { return W.Terminating(); }
    void ServerFilesArrived() override { W.ServerFileList().ServerFilesArrived(); }
    void AllowedFilesArrived() override { W.ServerFileList().AllowedFilesArrived(); }
    void AllowedFilesRefused(const std::string& text) override { W.ServerFileList().AllowedFilesRefused(text); }
    void UpdateStatusCounts() override { W.UpdateStatusCounts(); }
    // The browser link takes the server link as a constructor argument and is built after it, so
    // the server link cannot hold it in turn. A port from the server takes this way instead, and
    // must not arrive before both exist.
    void ApplyAddonPort(int port) override { W.Browser().ApplyAddonPort(port); }
    void SaveLocalPolicy() override { W.SaveLocalPolicy(); }
    void ClosePasswordFile() override { W.Opener().ClosePasswordFile(); }
};

class TMainWindowHosts::TBrowserMenusHost final : public IBrowserMenusHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
};

class TMainWindowHosts::TToolCommandsHost final : public IToolCommandsHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool TopBarActive() const override { return W.TopBarActive(); }
    // Returned by reference here and to the database opener, so both read and write one remembered
    // location: a folder chosen in one is where the other starts.
    std::string& LastChosenLocation() override { return W.LastChosenLocation(); }
    void SetComServerStart(bool start) override { W.SetComServerStart(start); }
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
    void ConnectCommand(QAction* action, std::function<void()> handler) override {
        W.ConnectCommand(action, std::move(handler));
    }
    bool EditInfoItem(TInfo2Item* item) override { return W.EntryCommands().EditInfoItem(item); }
    void UpdateDatabaseHeader() override { W.Opener().UpdateDatabaseHeader(); }
    bool SavePasswordFile(const std::string& fileName, TCurFile& fileInfo, TPassFile* passFile) override {
        return W.Saver().SavePasswordFile(fileName, fileInfo, passFile);
    }
    void DropNewDatabase() override { W.Opener().DropNewDatabase(); }
    // These two hand out the hooks themselves, not a result. The tool commands can thus test for
    // an empty function before calling, and see a hook that was assigned after they were built.
    // The reference must not be kept beyond the life of the window.
    const std::function<bool(TCurFile& file)>& DatabaseChooser() const override { return W.Opener().ChooseDatabase; }
    const std::function<bool(TPassFile&, TCurFile&, int page)>& DatabasePropertiesDialog() const override {
        return W.ShowDatabaseProperties;
    }
};

// The way back from the recent list: a path enters the list through AddToMRUList and returns here
// as a string when it is picked. The file may have been moved or deleted since, so the opener
// cannot take its existence for granted.
class TMainWindowHosts::TRecentFilesHost final : public IRecentFilesHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    void MRUOpenFile(const std::string& fileName) override { W.Opener().MRUOpenFile(fileName); }
};

class TMainWindowHosts::TDatabaseSaverHost final : public IDatabaseSaverHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool TopBarActive() const override { return W.TopBarActive(); }
    bool InTopBarMode() const override { return W.InTopBarMode(); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    bool Terminating() const override { return W.Terminating(); }
    // Passes false where the menu command in CreateBackupCommands passes true, which lets the
    // backup code tell a backup made on saving from one the user asked for. It needs
    // FLocalBackups, so no save may get here before CreateBackupCommands has run.
    void BackupOnSave() override { W.FLocalBackups->acBackupExecute(false); }
    void ReleaseSavedAsRemote(const TCurFile& remote, const std::string& keep) override {
        W.ServerOpener().ReleaseSavedAsRemote(remote, keep);
    }
};

// Opening a database touches nearly the whole window, which makes this one of the widest adapters:
// it rebuilds or clears the views, switches the file commands and starts or stops the minimise
// timer. These come in opposite pairs, and the opener must call the matching half when a file is
// closed, or commands and timer would go on without a database.
class TMainWindowHosts::TDatabaseOpenerHost final : public IDatabaseOpenerHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    bool StartingUp() const override { return W.StartingUp(); }
    bool ComServerStart() const override { return W.ComServerStart(); }
    std::string& LastChosenLocation() override { return W.LastChosenLocation(); }
    void SetTopBarActive(bool active) override { W.SetTopBarActive(active); }
    void PostRefreshState() override { W.PostRefreshState(); }
    void PostCheckAfterOpen() override { W.PostCheckAfterOpen(); }
    void BringToFront() override { W.BringToFront(); }
    void ShowStartFile() override { W.ShowStartFile(); }
    void acRestoreExecute() override { W.acRestoreExecute(); }
    // Opener and saver are separate components, and the opener gets the saver by reference at each
    // call, so it does not matter to the opener when the saver was made as long as it exists by
    // then.
    TDatabaseSaver& Saver() override { return W.Saver(); }
    bool OpenServerDatabase(TCurFile& file) override { return W.ServerOpener().OpenServerDatabase(file); }
    void RefreshServerDatabase() override { W.ServerOpener().RefreshServerDatabase(); }
    void OpenNVServerFile() override { W.ServerOpener().OpenNVServerFile(); }
    void ReleaseServerFile(const std::string& keep) override { W.ServerOpener().ReleaseServerFile(keep); }
    void LoadImageLists() override { W.Frame().LoadImageLists(); }
    void UpdateAddEntryActions() override { W.Views().UpdateAddEntryActions(); }
    void BuildTree() override { W.Views().BuildTree(); }
    void ClearViews() override { W.Views().ClearViews(); }
    void EnableFileConnectedFuncs() override { W.EnableFileConnectedFuncs(); }
    void DisableFileConnectedFuncs() override { W.DisableFileConnectedFuncs(); }
    void StartAutoMinimizeTimer() override { W.Lock().StartAutoMinimizeTimer(); }
    void StopAutoMinimizeTimer() override { W.Lock().StopAutoMinimizeTimer(); }
};

class TMainWindowHosts::TEntryListHost final : public IEntryListHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    TCommandSet& Commands() const override { return W.Commands(); }
    void UpdateActions() override { W.UpdateActions(); }
    void UseItem(TInfo2Item* item) override { W.UseItem(item); }
};

class TMainWindowHosts::TWindowCaptionHost final : public IWindowCaptionHost, TWindowAdapter {
public:
    using TWindowAdapter::TWindowAdapter;
    QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) override {
        return W.NewAction(member, name, std::move(handler));
    }
};

// Must stand below the adapter classes, as make_unique needs their full definitions. The adapters
// just store the reference and call nothing on the window, so they can be made while its
// components are still null, and their order here is of no account. A new adapter needs its entry
// in this list, or its pointer stays null.
TMainWindowHosts::TMainWindowHosts(TfrmPassMain& w)
    : Clipboard(std::make_unique<TClipboardHost>(w)),
      Typing(std::make_unique<TTypingHost>(w)),
      Hotkeys(std::make_unique<THotkeysHost>(w)),
      QuickSearch(std::make_unique<TQuickSearchHost>(w)),
      LocalBackups(std::make_unique<TLocalBackupsHost>(w)),
      ServerFileList(std::make_unique<TServerFileListHost>(w)),
      Views(std::make_unique<TMainViewsHost>(w)),
      Tray(std::make_unique<TTrayHost>(w)),
      Lock(std::make_unique<TLockHost>(w)),
      DriveWatch(std::make_unique<TDriveWatchHost>(w)),
      HandOver(std::make_unique<THandOverHost>(w)),
      Modes(std::make_unique<TInterfaceModesHost>(w)),
      Frame(std::make_unique<TWindowFrameHost>(w)),
      Appearance(std::make_unique<TAppearanceHost>(w)),
      StartPrompts(std::make_unique<TStartPromptsHost>(w)),
      TopBar(std::make_unique<TTopBarSwitchHost>(w)),
      DetailPane(std::make_unique<TDetailPaneHost>(w)),
      ServerOpener(std::make_unique<TServerDatabaseOpenerHost>(w)),
      ServerLink(std::make_unique<TServerLinkHost>(w)),
      BrowserLink(std::make_unique<TBrowserLinkHost>(w)),
      BrowserMenus(std::make_unique<TBrowserMenusHost>(w)),
      Tools(std::make_unique<TToolCommandsHost>(w)),
      RecentFiles(std::make_unique<TRecentFilesHost>(w)),
      Saver(std::make_unique<TDatabaseSaverHost>(w)),
      Opener(std::make_unique<TDatabaseOpenerHost>(w)),
      EntryList(std::make_unique<TEntryListHost>(w)),
      Caption(std::make_unique<TWindowCaptionHost>(w)) {}

// ---- the components ----------------------------------------------------------

// The components that need none of the window's controls; the others are
// made with their controls (quick search, backups, the server list).
void TfrmPassMain::CreateComponents() {
    // First of all, because the components below receive references into this object. It has to
    // live as long as they use them; calling the method a second time would free the adapters
    // while the earlier components still refer to them.
    FHosts = std::make_unique<TMainWindowHosts>(*this);
    TMainWindowHosts& h = *FHosts;
    // The window seen as its base part that holds the controls. Components given this reference
    // reach the controls without the rest of the window.
    TMainWindowControls& controls = *this;
    // From here on the order follows the constructor arguments: a component passed as *F... must
    // already exist, since dereferencing an empty unique_ptr is undefined. The clipboard copier
    // comes first because typing, lock, tools and entry list all take it. TickNow is passed as a
    // function, so its users ask for the time when they need it.
    FClipboardCopier = std::make_unique<TClipboardCopier>(*h.Clipboard, FSession, this, &TfrmPassMain::TickNow);
    FTyping = std::make_unique<TTypingController>(*h.Typing, FSession, *FClipboardCopier, &TfrmPassMain::TickNow);
    FHotkeys = std::make_unique<THotkeys>(*h.Hotkeys, FSession, *FTyping);
    FTopBar = std::make_unique<TTopBarSwitch>(*h.TopBar, FSession, this, controls);
    FViews = std::make_unique<TMainViews>(*h.Views, FSession, controls, this);
    FTrayIcon = std::make_unique<TTrayIcon>(*h.Tray, FSession, *FTopBar, *FViews, controls, this);
    // Needs the tray icon, which in turn needs the top bar switch and the views; that chain fixes
    // the order of the lines above. The hand-over receiver, the server link and the browser link
    // take the lock and so must follow it.
    FLock = std::make_unique<TLockController>(*h.Lock, FSession, *FTrayIcon, *FClipboardCopier, this, &TfrmPassMain::TickNow);
    FDriveWatch = std::make_unique<TDriveWatch>(*h.DriveWatch, FSession, this);
    FHandOver = std::make_unique<THandOverReceiver>(*h.HandOver, FSession, *FLock, *FTrayIcon);
    FFrame = std::make_unique<TWindowFrame>(*h.Frame, FSession, this, controls);
    FModes = std::make_unique<TInterfaceModes>(*h.Modes, FSession, this, controls, *FFrame);
    // The frame goes to the modes, and both go to the appearance component, so these three lines
    // cannot change places.
    FAppearance = std::make_unique<TAppearance>(*h.Appearance, FSession, this, controls, *FFrame, *FModes);
    FServerOpener = std::make_unique<TServerDatabaseOpener>(*h.ServerOpener, FSession);
    FServerLink = std::make_unique<TServerLink>(*h.ServerLink, FSession, ServerRequests, *FViews, *FFrame, *FLock,
                                                controls, this);
    FBrowserLink = std::make_unique<TBrowserLink>(*h.BrowserLink, FSession, *FViews, *FLock, *FServerLink, this);
    FBrowserMenus = std::make_unique<TBrowserMenus>(*h.BrowserMenus, *FViews, this);
    FToolCommands =
        std::make_unique<TToolCommands>(*h.Tools, FSession, *FClipboardCopier, *FViews, *FFrame, controls, this);
    FStartPrompts = std::make_unique<TStartPrompts>(*h.StartPrompts, this, *FModes, *FToolCommands);
    // Takes no adapter, as it calls nothing back through one. Lock and appearance reach it through
    // WriteSettingsSoon in their own adapters, which works from this line on.
    FSettingsWriter = std::make_unique<TSettingsWriter>(this);
    FListLayout = std::make_unique<TListLayout>(FSession, *FViews, controls, this);
    // Near the end for a reason: it takes the views, the clipboard copier, typing and the browser
    // menus. Views and tray icon, built long before, send their AddMenuItem calls here and so must
    // wait with their menus until this line has run.
    FEntryList = std::make_unique<TEntryListCommands>(*h.EntryList, FSession, *FViews, *FClipboardCopier, *FTyping,
                                                      *FBrowserMenus, controls, this);
}

// ---- typing --------------------------------------------------------------

void TfrmPassMain::StartACTimer() {
    // Stopped first, so a repeating timer cannot fire again while the command is still at work.
    // UpdateActions() then brings the enabled state up to date, and the next line relies on it: if
    // typing is not possible at that moment, the call ends without doing anything.
    StartAC->stop();
    UpdateActions();
    if (acAutoCompletion->isEnabled()) acAutoCompletion->trigger();
}

// ---- quick search ------------------------------------------------------------

void TfrmPassMain::CreateQuickSearch() {
    // Needs FHosts and FViews from CreateComponents, and the search bar, path field and both lists
    // must have been made, because their pointers are handed over here.
    FQuickSearch = std::make_unique<TQuickSearch>(
        *FHosts->QuickSearch, FSession, *FViews, TQuickSearchControls{this, ToolBarSearch, edtPath, vtFolders, vtEntries});
    FQuickSearch->CreateQuickSearch();
}

// Expects CreateQuickSearch to have run; a language change before that would go through an empty
// pointer.
void TfrmPassMain::RetranslateQuickSearch() {
    FQuickSearch->RetranslateQuickSearch();
}

// ---- local backups -------------------------------------------------------------

void TfrmPassMain::CreateBackupCommands() {
    // Made before the commands whose handlers lead to it, and before a database is opened or
    // saved, since the mode and saver adapters use it without a test.
    FLocalBackups = std::make_unique<TLocalBackups>(*FHosts->LocalBackups, FSession, this);
    // The names given here are also the keys in kBackupCommandTexts, from which
    // RetranslateBackupCommands takes the captions; renaming one calls for renaming the other.
    // NewAction fills acBackup and acRemoteBackup, so the lines below can use them.
    NewAction(acBackup, "acBackup", [this] { acBackupExecute(true); });
    NewAction(acRemoteBackup, "acRemoteBackup", [this] { acRemoteBackupExecute(); });
    acBackup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // Both start disabled, so neither the menu nor Ctrl+B can start a backup until they are
    // enabled elsewhere in the window.
    acBackup->setEnabled(false);
    acRemoteBackup->setEnabled(false);
    // In the File menu after the saving commands.
    const QList<QAction*> items = miFile->actions();
    // With ten actions and acSaveListAs at index 4, the new commands go before the action at index
    // 5. At index 9 nothing follows, so before is null and Qt appends them. If acSaveListAs is not
    // in the menu, indexOf gives -1; without the test for after >= 0 that would become index 0 and
    // put the commands at the top.
    const qsizetype after = items.indexOf(acSaveListAs);
    QAction* before = after >= 0 && after + 1 < items.size() ? items[after + 1] : nullptr;
    miFile->insertActions(before, {acBackup, acRemoteBackup});
    // A function set earlier is kept. Otherwise the lambda looks up the current file name at each
    // backup, so it follows a change of database.
    if (!Modes().CreateDatabaseBackup)
        Modes().CreateDatabaseBackup = [this](TPassFile& db, bool silent) {
            std::string result;
            // A local copy, so the backup function cannot change the name of the open file through
            // it. The text in result is dropped; the caller learns of the outcome through the
            // return value alone.
            std::string fileName = CurrentFile().LocalFileName;
            return ::nv::CreateDatabaseBackup(db, result, fileName, silent);
        };
}

void TfrmPassMain::RetranslateBackupCommands() {
    ApplyFormTexts(this, kBackupCommandTexts);
}

// Unlike acBackup this makes no backup itself, so the command returns without telling whether one
// was set up.
void TfrmPassMain::acRemoteBackupExecute() {
    // The properties on their Backup page: what the dialog applies is taken over as from Properties.
    Tools().acFilePropertiesExecute(4);
}

// ---- policy and interface modes ---------------------------------------------

void TfrmPassMain::ApplyPolicy() {
    FModes->ApplyPolicy();
}

// Also the end of a path from the server: the server link calls its adapter, which calls this
// method, which passes on to the modes object. The server link is not given the modes directly.
void TfrmPassMain::SaveLocalPolicy() {
    FModes->SaveLocalPolicy();
}

}  // namespace nv
