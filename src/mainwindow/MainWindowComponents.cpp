// The window's side of its components: their creation and what the window
// does for them through their host interfaces.
#include <QAction>
#include <QMenu>
#include <QTimer>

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
#include "mainwindow/QuickSearch.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/ServerLink.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TypingController.h"
#include "mainwindow/WindowFrame.h"

namespace nv {

namespace {

const TFormTexts kBackupCommandTexts("TfrmPassMain", {
    {"acBackup", "Backup"},
    {"acRemoteBackup", "Remote backup"},
});

}  // namespace

// The components that need none of the window's controls; the others are
// made with their controls (quick search, backups, the server list).
void TfrmPassMain::CreateComponents() {
    IClipboardHost& clipboardHost = *this;
    ITypingHost& typingHost = *this;
    IHotkeysHost& hotkeysHost = *this;
    ITrayHost& trayHost = *this;
    IInterfaceModesHost& modesHost = *this;
    IWindowFrameHost& frameHost = *this;
    IAppearanceHost& appearanceHost = *this;
    IStartPromptsHost& startHost = *this;
    ITopBarSwitchHost& topBarHost = *this;
    IServerDatabaseOpenerHost& serverHost = *this;
    IServerLinkHost& serverLinkHost = *this;
    TMainWindowControls& controls = *this;
    IBrowserLinkHost& browserHost = *this;
    IBrowserMenusHost& browserMenusHost = *this;
    IToolCommandsHost& toolsHost = *this;
    FClipboardCopier = std::make_unique<TClipboardCopier>(clipboardHost, FSession, this, &TfrmPassMain::TickNow);
    FTyping = std::make_unique<TTypingController>(typingHost, FSession, *FClipboardCopier, &TfrmPassMain::TickNow);
    FHotkeys = std::make_unique<THotkeys>(hotkeysHost, FSession, *FTyping);
    FTopBar = std::make_unique<TTopBarSwitch>(topBarHost, FSession, this, controls);
    IMainViewsHost& viewsHost = *this;
    FViews = std::make_unique<TMainViews>(viewsHost, FSession, controls, this);
    FTrayIcon = std::make_unique<TTrayIcon>(trayHost, FSession, *FTopBar, *FViews, controls, this);
    ILockHost& lockHost = *this;
    FLock = std::make_unique<TLockController>(lockHost, FSession, *FTrayIcon, *FClipboardCopier, this, &TfrmPassMain::TickNow);
    IDriveWatchHost& driveWatchHost = *this;
    FDriveWatch = std::make_unique<TDriveWatch>(driveWatchHost, FSession, this);
    IHandOverHost& handOverHost = *this;
    FHandOver = std::make_unique<THandOverReceiver>(handOverHost, FSession, *FLock, *FTrayIcon);
    FFrame = std::make_unique<TWindowFrame>(frameHost, FSession, this, controls);
    FModes = std::make_unique<TInterfaceModes>(modesHost, FSession, this, controls, *FFrame);
    FAppearance = std::make_unique<TAppearance>(appearanceHost, FSession, this, controls, *FFrame, *FModes);
    FServerOpener = std::make_unique<TServerDatabaseOpener>(serverHost, FSession);
    FServerLink = std::make_unique<TServerLink>(serverLinkHost, FSession, ServerRequests, *FViews, *FFrame, *FLock,
                                                controls, this);
    FBrowserLink = std::make_unique<TBrowserLink>(browserHost, FSession, *FViews, *FLock, *FServerLink, this);
    FBrowserMenus = std::make_unique<TBrowserMenus>(browserMenusHost, *FViews, this);
    FToolCommands =
        std::make_unique<TToolCommands>(toolsHost, FSession, *FClipboardCopier, *FViews, *FFrame, controls, this);
    FStartPrompts = std::make_unique<TStartPrompts>(startHost, this, *FModes, *FToolCommands);
    FSettingsWriter = std::make_unique<TSettingsWriter>(this);
    FListLayout = std::make_unique<TListLayout>(FSession, *FViews, controls, this);
    IEntryListHost& listHost = *this;
    FEntryList = std::make_unique<TEntryListCommands>(listHost, FSession, *FViews, *FClipboardCopier, *FTyping,
                                                      *FBrowserMenus, controls, this);
}

// ---- the views -----------------------------------------------------------

TInfo2Item* TfrmPassMain::GetSelectedItem() const {
    return FViews->GetSelectedItem();
}

void TfrmPassMain::SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) {
    FViews->SelectItem(AGroupFingerPrint, AItemFingerPrint);
}

void TfrmPassMain::LocateInfoItem(TInfo2Item* AItem) {
    FViews->LocateInfoItem(AItem);
}

void TfrmPassMain::RefreshCurrentView() {
    FViews->RefreshCurrentView();
}

void TfrmPassMain::RefreshFavorites() {
    FViews->RefreshFavorites();
}

void TfrmPassMain::UpdateSortActions() {
    FViews->UpdateSortActions();
}

bool TfrmPassMain::TakeOverDatabase(TCurFile& fileInfo, std::unique_ptr<TPassFile> db) {
    return Opener().TakeOverDatabase(fileInfo, std::move(db));
}

// ---- typing --------------------------------------------------------------

void TfrmPassMain::HideForAutoComplete() {
    hide();
}

void TfrmPassMain::ShowAfterAutoComplete() {
    show();
}

void TfrmPassMain::StartACTimer() {
    StartAC->stop();
    UpdateActions();
    if (acAutoCompletion->isEnabled()) acAutoCompletion->trigger();
}

// ---- hotkeys -------------------------------------------------------------

bool TfrmPassMain::TopBarShown() const {
    return TopBar().frmTopBar != nullptr;
}

void TfrmPassMain::PostHotkeyTyping(int id) {
    PostCall([this, id] { WMTypeHotkey(id); });
}

// ---- view options and frame ----------------------------------------------------

void TfrmPassMain::PostToggleMaximized() {
    PostCall([this] { WMToggleMaximized(); });
}

// ---- quick search ------------------------------------------------------------

void TfrmPassMain::CreateQuickSearch() {
    IQuickSearchHost& host = *this;
    FQuickSearch = std::make_unique<TQuickSearch>(
        host, FSession, *FViews, TQuickSearchControls{this, ToolBarSearch, edtPath, vtFolders, vtEntries});
    FQuickSearch->CreateQuickSearch();
}

void TfrmPassMain::RetranslateQuickSearch() {
    FQuickSearch->RetranslateQuickSearch();
}

// ---- local backups -------------------------------------------------------------

void TfrmPassMain::CreateBackupCommands() {
    ILocalBackupsHost& host = *this;
    FLocalBackups = std::make_unique<TLocalBackups>(host, FSession, this);
    NewAction(acBackup, "acBackup", [this] { acBackupExecute(true); });
    NewAction(acRemoteBackup, "acRemoteBackup", [this] { acRemoteBackupExecute(); });
    acBackup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBackup->setEnabled(false);
    acRemoteBackup->setEnabled(false);
    // In the File menu after the saving commands.
    const QList<QAction*> items = miFile->actions();
    const qsizetype after = items.indexOf(acSaveListAs);
    QAction* before = after >= 0 && after + 1 < items.size() ? items[after + 1] : nullptr;
    miFile->insertActions(before, {acBackup, acRemoteBackup});
    if (!Modes().CreateDatabaseBackup)
        Modes().CreateDatabaseBackup = [this](TPassFile& db, bool silent) {
            std::string result;
            std::string fileName = CurrentFile().LocalFileName;
            return ::nv::CreateDatabaseBackup(db, result, fileName, silent);
        };
}

void TfrmPassMain::RetranslateBackupCommands() {
    ApplyFormTexts(this, kBackupCommandTexts);
}

void TfrmPassMain::acRemoteBackupExecute() {
    // The properties on their Backup page: what the dialog applies is taken over as from Properties.
    Tools().acFilePropertiesExecute(4);
}

// ---- browser channel ------------------------------------------------------------

TBrowserChannel* TfrmPassMain::WebSocketServer() const {
    return FBrowserLink->WebSocketServer();
}

void TfrmPassMain::UpdateWebSocketPort(int port) {
    FBrowserLink->UpdateWebSocketPort(port);
}

void TfrmPassMain::ApplyAddonPort(int port) {
    FBrowserLink->ApplyAddonPort(port);
}

// ---- policy and interface modes ---------------------------------------------

void TfrmPassMain::ApplyPolicy() {
    FModes->ApplyPolicy();
}

void TfrmPassMain::SaveLocalPolicy() {
    FModes->SaveLocalPolicy();
}

}  // namespace nv
