/*
 * Builds the program's main window, carries it through a start in two stages and takes it apart
 * again at the end. The constructor hooks the session's callbacks and runs FormCreate, which makes
 * commands, controls and parts in a fixed order, loads the settings and then queues
 * WMDeferredStart. That second stage runs from the event loop, opens the start database and shows,
 * minimizes or locks the window. Later changes of the open file reach the screen through
 * WMRefreshState, which picks the visible page. User input seen by the application-wide event
 * filter renews the activity tick held by Lock(). Closing passes through FormCloseQuery, and the
 * destructor saves what is left and detaches the views before the session is closed.
 */
#include "mainwindow/CommandTags.h"
#include "mainwindow/EntryDragDrop.h"
#include "mainwindow/FolderCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/ProgramRuns.h"
#include "mainwindow/TestSwitches.h"
#include "mainwindow/EntryListModel.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "app/Utilities.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "browser/BrowserChannel.h"
#include "browser/TopBar.h"
#include "gui/Commands.h"
#include "mainwindow/EntryListModel.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "platform_desktop/HandOver.h"
#include "session/EntryPolicy.h"
#include "entries/ImagesEditor.h"
#include "platform_desktop/ProcessLauncher.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "entries/MaintenanceList.h"
#include "entries/PasswordToolsServices.h"
#include "entries/core/AttachmentFiles.h"
#include "gui/AboutScreens.h"
#include "gui/Form.h"
#include "gui/InstalledBrowsers.h"
#include "gui/Storage.h"
#include "gui/WidgetUtilities.h"
#include "mainwindow/EntryListModel.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VisualStyle.h"
#include "gui/WarningStorage.h"
#include "gui/WindowPlacement.h"
#include "mainwindow/EntryListModel.h"
#include "platform/KeyStore.h"
#include "platform/KnownFolders.h"
#include "platform_desktop/HotkeyService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/WindowService.h"
#include "platform_desktop/MachineIdentity.h"
#include "platform_desktop/linux/UnixSingleInstance.h"
#include "mainwindow/EntryListModel.h"

namespace nv {


namespace {

// FTag holds this value once the user or the desktop session has asked for a real exit.
// FormCloseQuery compares against it, so that CloseAsMinimize does not turn that close into a
// minimize.
constexpr int kCloseForGood = -100;

// Fallback texts by component name; RetranslateUi applies them through ApplyFormTexts, so a name
// here has to match the object name given in CreateActions.
const TFormTexts kMainWindowTexts("TfrmPassMain", {
    {"acLock", "Lock"},
    {"acUnlock", "Unlock"},
    {"acRestore", "Restore"},
    {"acMinimize", "Minimize"},
    {"acExit", "Exit"},
    {"txtLocked", " - Locked"},
    {"acOptions", "Options"},
    {"acHelpContents", "Contents"},
    {"acUpdateManager", "Search for updates"},
});

// Replaceable hooks to the surroundings, set by SetMainWindowPlatform. Members may stay empty:
// TickCount falls back to the steady clock when Clock is not set.
TMainWindowPlatform g_Platform;

void ShowError(const QString& text) {
    // Held for as long as the message box blocks, so the dialog is registered as modal until the
    // user has answered it.
    TModalDialogScope modal;
    QMessageBox::warning(QApplication::activeWindow(), ApplicationTitle(), text);
}

// Milliseconds from a clock that never runs backwards. Only differences between two results mean
// anything; setting the system time does not make the user look idle or active.
qint64 TickCount() {
    if (g_Platform.Clock) return g_Platform.Clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The input that counts as the user's activity; an X-button release does not.
bool IsUserActivity(QObject* watched, const QEvent* event) {
    // The filter sits on the application object, so events of every window and widget of the
    // program come through here. Anything not listed, such as mouse movement, timers or paints,
    // falls to the default and does not count.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            return true;
        case QEvent::MouseButtonRelease: {
            // The cast holds because the event type has just been matched. A left-button release
            // counts, while a release of either X button gives false; their presses were already
            // accepted above.
            const auto button = static_cast<const QMouseEvent*>(event)->button();
            return button != Qt::XButton1 && button != Qt::XButton2;
        }
        case QEvent::Move:
        // The type test has to stay first: the cast after it is valid for widgets only, and the
        // watched object may be any QObject.
        case QEvent::Resize:
            // Moving or sizing a window, not the layout of its children.
            return watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
        default:
            return false;
    }
}

}  // namespace

// An empty name answers false without asking the file system.
bool FileExistsNow(const std::string& name) {
    return !name.empty() && FileExists(name);
}

void SetMainWindowPlatform(TMainWindowPlatform platform) {
    g_Platform = std::move(platform);
}

const TMainWindowPlatform& MainWindowPlatform() {
    return g_Platform;
}

qint64 TfrmPassMain::TickNow() {
    return TickCount();
}

// Works on a copy and returns the counters for the run now starting. A prompt state moves from 0
// to 1 only, so any other stored value is kept. With both states at 0, a stored count of 99
// becomes 100 and raises the survey alone; 199 becomes 200 and raises the rating alone; 4999
// becomes 5000 and raises both, since 5000 is also a multiple of 200.
TRunCounters NextRunCounters(TRunCounters c) {
    ++c.RunCounter;
    if (c.SurveyStatus == 0 && (c.RunCounter == 100 || c.RunCounter == 5000 || c.RunCounter == 50000))
        c.SurveyStatus = 1;
    // Tested after the increment, so the first run, which counts as 1, raises nothing.
    if (c.RatingStatus == 0 && c.RunCounter % 200 == 0) c.RatingStatus = 1;
    return c;
}

// Joins the two parts without a separator and returns the SHA-1 as 40 lowercase hex digits. The
// same user and volume must give the same text in every run: a change to the order, the hash or
// the spelling would read as another binding in LoadSettingsContainer and cost the stored secrets.
std::string SettingsHardwareToken(const std::string& userSid, const std::string& volumeSerial) {
    const QByteArray text = QByteArray::fromStdString(userSid + volumeSerial);
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().toStdString();
}

TfrmPassMain::TfrmPassMain(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), FArgs(std::move(args)) {
    // Recognised only as the very first argument and only in this exact spelling. WMDeferredStart
    // uses the flag to end in the locked state instead of showing the window.
    FComServerStart = !FArgs.empty() && FArgs[0] == "-comserver";
    if (dmStorage) dmStorage->SetSession(&FSession);
    // The callbacks are set before FormCreate, so a change of the session during the start already
    // finds them in place.
    FSession.ModifiedChanged = [this](bool modified, bool saveAtOnce) { Saver().SessionModifiedChanged(modified, saveAtOnce); };
    // The views point into the entries: they let go before any leaves its list.
    FSession.EntriesLeaving = [this](bool folders) {
        // The order matters: the marks and the models hold pointers to entries that are about to
        // leave. The entry list is emptied in every case, the folder tree only when folders leave
        // too. The FViews tests cover a call made before the views exist.
        FolderCommands().ClearCutCopyMarks();
        if (FViews) Views().EntryModel()->Clear();
        if (folders && FViews) Views().FolderModel()->Clear();
        // The top bar lets go as well and reads the tree again once the change is done.
        if (auto* bar = qobject_cast<TfrmTopBar*>(TopBar().frmTopBar.data())) bar->ReloadSoon();
    };
    FormCreate();
}

TfrmPassMain::~TfrmPassMain() {
    // A new database that was begun but not finished is dropped first, while the window's parts
    // are still complete. The storage and the password tools lose their pointers only after
    // FormDestroy, which may still need them.
    Opener().DropNewDatabase();
    FormDestroy();
    if (dmStorage) dmStorage->SetSession(nullptr);
    SetPasswordToolsHost(nullptr);
}

// ---- creation ------------------------------------------------------------

void TfrmPassMain::CreateActions() {
    // Takes a member function, so it serves the commands the window handles itself. The handler is
    // captured by value because the command keeps the lambda long after this method has returned.
    const auto command = [this](QAction*& member, const TCommandInfo& info, void (TfrmPassMain::*handler)()) {
        member = FCommands->Add(info, [this, handler] { (this->*handler)(); }).Action();
    };
    const TCommandInfo lock{"acLock", QKeySequence(Qt::CTRL | Qt::Key_L), "system-lock-screen"};
    // Looks up Lock() when the command runs, not now, so creating the command does not need that
    // part to exist yet.
    acLock = FCommands->Add(lock, [this] { Lock().acLockExecute(); }).Action();
    acUnlock = FCommands->Add({"acUnlock"}, [this] { Lock().acUnlockExecute(); }).Action();
    command(acRestore, {"acRestore"}, &TfrmPassMain::acRestoreExecute);
    command(acMinimize, {"acMinimize"}, &TfrmPassMain::acMinimizeExecute);
    command(acExit, {"acExit"}, &TfrmPassMain::acExitExecute);
    // The search scope kept with the settings: ticks that no menu shows, so no commands.
    for (QAction** member : {&acPasswordFile, &acCurrentFolder}) {
        *member = new QAction(this);
        (*member)->setCheckable(true);
        // Added to the window although no menu shows them. WMDeferredStart reads the first tick
        // from the settings and sets the second to its opposite, so exactly one of the two is
        // ticked after the start.
        addAction(*member);
    }
    acPasswordFile->setObjectName(QStringLiteral("acPasswordFile"));
    acCurrentFolder->setObjectName(QStringLiteral("acCurrentFolder"));
    // The commands below get their handlers with the parts that build them.
    const auto pending = [this](QAction*& member, const TCommandInfo& info) {
        // Leaves the command without a handler. One has to be connected before FormCreate reaches
        // CheckWiring.
        member = FCommands->Add(info).Action();
    };
    pending(acOptions, {"acOptions", QKeySequence(Qt::Key_F10), "preferences-system"});
    pending(acHelpContents, {"acHelpContents", QKeySequence(Qt::CTRL | Qt::Key_H), "help-contents"});
    pending(acUpdateManager, {"acUpdateManager"});
    pending(acWordwrapComments, {"acWordwrapComments", {}, nullptr, true});
    pending(acInstallUSB, {"acInstallUSB"});
    pending(acEncryptExternal, {"acEncryptExternal"});
    pending(acDecryptExternal, {"acDecryptExternal"});
    pending(acEraseExternal, {"acEraseExternal"});
    acOptions->setEnabled(false);
    acHelpContents->setEnabled(false);
}

// Needs the commands of CreateActions, because the system toolbar takes three of them. It makes
// bare views and panels; models, columns and contents come from the later Create calls in
// FormCreate, which rely on the pointers set here.
void TfrmPassMain::CreateControls() {
    const QByteArray icon = ReadResourceText(QStringLiteral("MAINICON"));
    setWindowIcon(SvgIcon(icon));

    pnlMenu = new QWidget(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    auto* menuLayout = new QHBoxLayout(pnlMenu);
    menuLayout->setContentsMargins(6, 2, 6, 2);
    imgMenuLogo = new QLabel(pnlMenu);
    imgMenuLogo->setObjectName(QStringLiteral("imgMenuLogo"));
    // Rendered at the screen's pixel ratio: with a ratio of 2 the 22 by 22 logo gets the pixels
    // for 44 by 44 and stays sharp.
    imgMenuLogo->setPixmap(RenderSvg(icon, QSize(22, 22), devicePixelRatioF()));
    ToolBarMenu = new QToolBar(pnlMenu);
    ToolBarMenu->setObjectName(QStringLiteral("ToolBarMenu"));
    MainMenu = new QMenuBar(ToolBarMenu);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Keeps the menu inside the toolbar; on a desktop with a global menu bar it would otherwise
    // leave the window.
    MainMenu->setNativeMenuBar(false);
    ToolBarMenu->addWidget(MainMenu);
    ToolBarSystem = new QToolBar(pnlMenu);
    ToolBarSystem->setObjectName(QStringLiteral("ToolBarSystem"));
    ToolBarSystem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarSystem->addAction(acLock);
    ToolBarSystem->addAction(acOptions);
    ToolBarSystem->addAction(acHelpContents);
    menuLayout->addWidget(imgMenuLogo);
    menuLayout->addWidget(ToolBarMenu, 1);
    menuLayout->addWidget(ToolBarSystem);
    // Puts the whole panel with logo, menu and system buttons where QMainWindow normally has its
    // menu bar, and hands the panel to the window.
    setMenuWidget(pnlMenu);

    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    pnlMainBG = new QStackedWidget(client);
    pnlMainBG->setObjectName(QStringLiteral("pnlMainBG"));
    // The member is a plain widget pointer, so its stack functions need this cast. WMRefreshState
    // makes the same cast and depends on a QStackedWidget being created here.
    auto* stack = static_cast<QStackedWidget*>(pnlMainBG);

    splMain = new QSplitter(Qt::Horizontal, stack);
    splMain->setObjectName(QStringLiteral("splMain"));
    pnlNavigation = new QWidget(splMain);
    pnlNavigation->setObjectName(QStringLiteral("pnlNavigation"));
    auto* navLayout = new QVBoxLayout(pnlNavigation);
    navLayout->setContentsMargins(0, 0, 0, 0);
    pnlDBHeader = new QWidget(pnlNavigation);
    pnlDBHeader->setObjectName(QStringLiteral("pnlDBHeader"));
    Splitter2 = new QSplitter(Qt::Vertical, pnlNavigation);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    vtFolders = new QTreeView(Splitter2);
    vtFolders->setObjectName(QStringLiteral("vtFolders"));
    pnlServerFile = new QWidget(Splitter2);
    pnlServerFile->setObjectName(QStringLiteral("pnlServerFile"));
    auto* serverLayout = new QVBoxLayout(pnlServerFile);
    serverLayout->setContentsMargins(0, 0, 0, 0);
    lvServerFile = new QTreeView(pnlServerFile);
    lvServerFile->setObjectName(QStringLiteral("lvServerFile"));
    serverLayout->addWidget(lvServerFile);
    // Indexes follow the order in which the children were made: 0 is the folder tree, 1 the server
    // file panel. Extra height goes to the tree.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    navLayout->addWidget(pnlDBHeader);
    navLayout->addWidget(Splitter2, 1);
    vtEntries = new QTreeView(splMain);
    vtEntries->setObjectName(QStringLiteral("vtEntries"));
    pnlDetails = new QWidget(splMain);
    pnlDetails->setObjectName(QStringLiteral("pnlDetails"));
    // Again by order of creation: 0 navigation, 1 entry list, 2 details. When the window grows,
    // the list takes the extra width and both side panels keep theirs.
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    splMain->setStretchFactor(2, 0);

    stack->addWidget(splMain);

    StatusBar = new QWidget(client);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* statusLayout = new QHBoxLayout(StatusBar);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    // Addresses of the members, so the loop can fill each pointer. The position in the array gives
    // the object name, SPanel0 to SPanel4, and the place in the bar.
    QLabel** panels[] = {&SPanel0, &SPanel1, &SPanel2, &SPanel3, &SPanel4};
    for (int i = 0; i < 5; ++i) {
        QLabel*& label = *panels[i];
        label = new QLabel(StatusBar);
        label->setObjectName(QStringLiteral("SPanel%1").arg(i));
        // Hints and other texts shown here may contain angle brackets; as plain text they appear
        // literally instead of being read as markup.
        label->setTextFormat(Qt::PlainText);
        // Only the first panel stretches; the other four stay as wide as their texts.
        statusLayout->addWidget(label, i == 0 ? 1 : 0);
    }
    SPanel0->setText(QString::fromLatin1(kAppTitle));

    clientLayout->addWidget(pnlMainBG, 1);
    clientLayout->addWidget(StatusBar);
    setCentralWidget(client);
    setMinimumSize(640, 480);
    // A starting size only: RestoreFormPlacement runs later in FormCreate and can replace it.
    resize(1000, 640);
}

// Makes the timers without starting any of them. Where the interval is 0 it is not set here, and
// whoever starts that timer has to give one, since a QTimer at 0 fires on every pass of the event
// loop.
void TfrmPassMain::CreateTimers() {
    auto timer = [this](QTimer*& member, const char* name, int interval, void (TfrmPassMain::*handler)()) {
        member = new QTimer(this);
        member->setObjectName(QLatin1String(name));
        if (interval > 0) member->setInterval(interval);
        if (handler) connect(member, &QTimer::timeout, this, handler);
    };
    timer(StartAC, "StartAC", 500, &TfrmPassMain::StartACTimer);
    timer(TimerInsertData, "TimerInsertData", 300, &TfrmPassMain::TimerInsertDataTimer);
    // No member handler is passed, because the work belongs to another part; the lambda below
    // looks that part up on each tick.
    timer(TopBarTimer, "TopBarTimer", 3000, nullptr);
    connect(TopBarTimer, &QTimer::timeout, this, [this] { TopBar().TopBarTimerTimer(); });
    timer(DragDetectTimer, "DragDetectTimer", 100, &TfrmPassMain::DragDetectTimerTimer);
    timer(TimerNotify, "TimerNotify", 0, nullptr);
    connect(TimerNotify, &QTimer::timeout, this, [this] { Tray().TimerNotifyTimer(); });
    timer(TimerTOTP, "TimerTOTP", 0, &TfrmPassMain::TimerTOTPTimer);
}

// Reaches into every part that owns texts, so it can run only after all the Create calls.
// FormCreate calls it once the settings are loaded, and changeEvent calls it again for each
// language change.
void TfrmPassMain::RetranslateUi() {
    FCommands->Retranslate();
    ApplyFormTexts(this, kMainWindowTexts);
    Opener().RetranslateOpenUi();
    Saver().RetranslateSaveCommands();
    Views().RetranslateViews();
    RetranslateEntryActions();
    RetranslateBackupCommands();
    RetranslateDetailPane();
    RetranslateQuickSearch();
    EntryList().RetranslateListCommands();
    ListLayout().RetranslateListLayout();
    Frame().RetranslateViewCommands();
    Appearance().RetranslateAppearance();
    Modes().RetranslateModeCommands();
    Tray().RetranslateTray();
    Tools().RetranslateToolCommands();
    BrowserMenus().RetranslateBrowserCommands();
    RetranslateServerListCommands();
    // The start screen names the commands it starts.
    if (frmStartScreen) frmStartScreen->FormShow();
}

// The order of the calls is a chain of needs: the command set before any command, the commands
// before the toolbars that hold them, the bare controls before the parts that fill them, and every
// handler before CheckWiring. A new command has to be created and connected above that check.
void TfrmPassMain::FormCreate() {
    setObjectName(QStringLiteral("frmPassMain"));
    // 96 dots per inch is scale 1.0, so 144 gives 1.5. Set before any control is made, so that
    // sizes taken from the scale are right from the beginning.
    SetScreenScale(logicalDpiX() / 96.0);
    CreateComponents();
    InstallPasswordTools();
    FCommands = std::make_unique<TCommandSet>(this, "TfrmPassMain");
    FCommands->SetRunGuard([this](const TCommand& c) { return !ActionList1Execute(c.Action()); });
    CreateActions();
    CreateEntryActions();
    CreateControls();
    CreateOpenControls();
    CreateViews();
    CreateServerListCommands();
    CreateDetailPane();
    CreateQuickSearch();
    EntryList().CreateListCommands();
    ListLayout().CreateListLayout();
    Frame().CreateViewCommands();
    CreateTimers();
    CreateSaveCommands();
    CreateBackupCommands();
    Appearance().CreateAppearance();
    CreateFolderCommands();
    CreateUseCommands();
    CreateEntryCommands();
    CreateDragAndDrop();
    Tools().CreateToolCommands();
    // After every command the tree's menus show exists.
    Views().FillTreeMenus();
    Modes().CreateModeCommands();
    CreateTray();
    BrowserMenus().CreateAddOnsMenu(MainMenu);
    ConnectCommand(acProtectedLogin, [this] { EntryList().acProtectedLoginExecute(); });
    SetEnableRules();
    // Every command has its handler by now: one without fails the start of a test build.
    FCommands->CheckWiring();
    if (dmStorage) {
        dmStorage->InitImageLists();
        dmStorage->LoadImageLists();
    }
    // The position for a window without a stored placement; RestoreFormPlacement below can
    // override it.
    CenterOnScreen(this);
    UpdateTitle();
    Modes().LoadLocalPolicy();
    ForceDirectories(JoinPath(ConfigFolder, "Temp"));
    WipeAttachmentTempFolder();  // what an earlier run left when it ended abruptly
    RestoreFormPlacement(this, "Main");
    ApplyVisualStyle(QString::fromStdString(Theme));
    ShowStartFile();
    FClientVersion = QString::fromStdString(GetProgramVersionText());
    LoadSettingsContainer();
    StartPrompts().MigratePreviousVersion();
    RetranslateUi();
    RecentList().BuildMRUList();  // the recent files the settings listed
    CurrentFile() = TCurFile{};
    acUpdateManager->setEnabled(FileExists(JoinPath(GetProgramFolder(), "nvUpdater")));
    // From here on IsUserActivity sees the events of the whole application. FormDestroy has to
    // remove the filter again.
    qApp->installEventFilter(this);  // AppMessageHook
    DisableFileConnectedFuncs();
    // While this is set acRestoreExecute returns at once, so a click on the tray icon cannot show
    // the window before WMDeferredStart has chosen its state.
    FStartingUp = true;
    SetApplicationTitle(QString::fromLatin1(kAppTitle));
    Modes().ApplyMode();
    // The desktop's browsers only the menus show: looked up once the window has painted, or
    // after a short wait when it does not show (a start minimised or locked).
    CallAfterNextPaint(this, kAfterPaintWaitMs, [this] {
        // Runs later than the rest of this method, so the container is tested again at that
        // moment.
        if (SettingsContainer) GetInstalledBrowsers(SettingsContainer->Browsers);
        UpdateBrowsers();
    });
    RepairDatabaseFolder();
    Appearance().UpdateHelpFile();
    UpdateRunCounters();

    Lock().StartSessionMonitor();
    DriveWatch().Start();

    ApplyPolicy();

    SetMainForm(this);
    SetMainWindow(this);
    // Queued as the last step, so the deferred start finds a fully constructed window and a
    // running event loop.
    PostCall([this] { WMDeferredStart(); });
}

// Does nothing without a default folder or when the configured one exists. Otherwise the setting
// switches to the default folder, which is created if needed. A failure is logged and shown but
// does not stop the start, and the setting then keeps the default path.
void TfrmPassMain::RepairDatabaseFolder() {
    if (DefaultDatabaseFolder.empty() || DirectoryExists(ExpandPathFromExe(Passwords))) return;
    Passwords = DefaultDatabaseFolder;
    try {
        // Thrown so that a plain false and an exception from the call end in the same handler.
        if (!ForceDirectories(Passwords)) throw Exception("Unable to create directory " + Passwords);
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "database folder not created");
        ShowError(QString::fromUtf8(e.what()));
    }
}

// Sits beside the settings file under the same base name: settings called a.ini give a.appdata.
std::string TfrmPassMain::SettingsContainerFileName() const {
    return ChangeFileExt(SettingsFileName, ".appdata");
}

void TfrmPassMain::LoadSettingsContainer() {
    if (!SettingsContainer) return;
    SettingsContainer->LoadFromFile(SettingsContainerFileName());
    // Bound to this user on this program's drive: another binding drops the container's secrets.
    SettingsContainer->CheckHardwareToken(SettingsHardwareToken(GetCurrentUserSid(), GetExeVolumeSerial()));
}

void TfrmPassMain::SaveSettingsContainer() {
    // Written beside the target, flushed and renamed over it.
    if (SettingsContainer) SettingsContainer->SaveToFile(SettingsContainerFileName());
}

void TfrmPassMain::UpdateRunCounters() {
    // A portable run neither reads nor writes the key store of the machine it happens to run on.
    if (PortableMode) return;
    try {
        IKeyStore& store = KeyStore();
        store.Open();
        TRunCounters c;
        c.SurveyStatus = store.ReadInteger("", "SurveyStatus", 0);
        c.RatingStatus = store.ReadInteger("", "RatingStatus", 0);
        c.RunCounter = store.ReadInteger("", "RunCounter", 0);
        // The new count is written back just below. The two prompt states are not among the
        // written values; they stay in FRunCounters.
        FRunCounters = NextRunCounters(c);
        store.WriteValues({{"", "RunCounter", std::to_string(FRunCounters.RunCounter)},
                           {"", "ExePath", SelfExePath()},
                           {"", "ActiveLanguage", std::to_string(Language)},
                           {"", "Theme", Theme},
                           {"", "Edition", "STANDARD"}});
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "start values not written to the key store");
        ShowError(QString::fromUtf8(e.what()));
    }
}

// ---- queued calls ----------------------------------------------------------

void TfrmPassMain::PostRefreshState() {
    // Queued, so a caller in the middle of a change gets the refresh after it has finished, with
    // the session in its final state.
    PostCall([this] { WMRefreshState(); });
}

void TfrmPassMain::PostCheckAfterOpen() {
    Modes().PostCheckAfterOpen();
}

void TfrmPassMain::WMRefreshState() {
    // The start screen while no database is open; the views once one is.
    auto* stack = static_cast<QStackedWidget*>(pnlMainBG);
    // The cast gives both branches one type. WorkingFile() alone decides: null shows the start
    // screen, anything else the splitter with the views.
    QWidget* page = WorkingFile() ? static_cast<QWidget*>(splMain) : frmStartScreen;
    if (stack->currentWidget() != page) {
        // Saved while the old page is still current and applied after the switch, so the panel
        // sizes survive the change. A refresh that keeps the page skips all three steps.
        Appearance().SavePanelSizes();
        stack->setCurrentWidget(page);
        Appearance().ApplyPanelSizes();
    }
    UpdateTitle();
    Tray().UpdateTrayIcon();
    Saver().UpdateSaveCommands();
    Appearance().ApplyPanelVisibility();
    Caption().ShowWindowState();
}

void TfrmPassMain::WMToggleMaximized() {
    if (windowState() & Qt::WindowMaximized)
        showNormal();
    else
        showMaximized();
}

// ---- the deferred start --------------------------------------------------

void TfrmPassMain::WMDeferredStart() {
    FStartingUp = false;
    LogProgramEvent(QStringLiteral("deferred-start"));
    Appearance().RestorePanelSizes();
    ListLayout().LoadColumnLayout();
    // Without a settings file both ticks keep their present state; with one, the present state is
    // the default for a missing key.
    if (TNVIniFile* ini = SettingsIni()) {
        acPasswordFile->setChecked(ini->ReadBool("Main", "acPasswordFile", acPasswordFile->isChecked()));
        acWordwrapComments->setChecked(ini->ReadBool("Main", "acWordwrapComments", acWordwrapComments->isChecked()));
    }
    acCurrentFolder->setChecked(!acPasswordFile->isChecked());
    if (PortableMode) {
        WithdrawCommand(acInstallUSB);
        SetActionTag(acInstallUSB, 0);
    }
    Browser().StartWebSocketServer();
    // Its destructor queues the refresh on every way out of this method: the normal end, the early
    // return of the automation start and both catch blocks.
    struct TEndOfStart {
        TfrmPassMain* Window;
        ~TEndOfStart() { Window->PostRefreshState(); }
    } endOfStart{this};
    try {
        const std::string first = FArgs.empty() ? std::string() : FArgs[0];
        // A first argument that is neither an existing file nor an address, such as a switch, is
        // treated like none at all, so the last file can still be opened.
        if (first.empty() || !(ExistingFile(first) || IsURLPath(first))) {
            if (UseLastFileAtStart && !FileWasClosed && !LastFile.empty()) {
                CurrentFile().DisplayFileName = ExpandPathFromExe(LastFile);
                // The lines build on each other: the cache path comes from the display name, and
                // the remote name is the file part of that path. Their order has to stay.
                CurrentFile().LocalFileName = GetLocalCachePath(CurrentFile().DisplayFileName);
                CurrentFile().RemoteFileName = ExtractFileName(CurrentFile().LocalFileName);
                CurrentFile().Location = GetLocationKind(CurrentFile().DisplayFileName);
                CurrentFile().IsReadOnly = ContainsText(CurrentFile().DisplayFileName, "http://") ||
                                         ContainsText(CurrentFile().DisplayFileName, "https://");
                // Runs before the window state is chosen, so the window appears with the database
                // already handed to the opener.
                Opener().OpenStartFile(CurrentFile());
            }
        } else {
            CurrentFile().DisplayFileName = first;
            CurrentFile().LocalFileName = GetLocalCachePath(first);
            CurrentFile().RemoteFileName = ExtractFileName(CurrentFile().LocalFileName);
            Opener().OpenStartFile(CurrentFile());
        }
        // Started to serve the automation interface: locked, with the start database kept for unlocking.
        if (FComServerStart) {
            Lock().acLockExecute();
            return;
        }
        // "-entry:" selects its entry once databases can be opened at start.
        ApplyStartState();
        const std::string folder = GetProgramFolder();
        // These three commands need the helper program in the program folder; without it they are
        // withdrawn instead of failing when used.
        if (!FileExists(JoinPath(folder, "nvFileTools")))
            for (QAction* a : {acEncryptExternal, acDecryptExternal, acEraseExternal}) WithdrawCommand(a);
        // The updater's start waits for the window: it would compete with its first paint.
        CallAfterNextPaint(this, kAfterPaintWaitMs,
                           [this] { StartPrompts().StartBackgroundUpdateCheck(); });
        StartPrompts().ShowSurveyOrRatingPrompt();
        StartPrompts().OfferExpertMode();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // EAbort, caught above, ends the start without a message; any other exception is shown
        // here.
        AppExceptionHandler(e);
    }
}

void TfrmPassMain::ApplyStartState() {
    // The top bar is not built yet: where it would show, the window shows.
    const auto showWindow = [this] {
        LogProgramEvent(QStringLiteral("start-state window"));
        if (FWasMaximized)
            showMaximized();
        else
            show();
    };
    const auto minimize = [this] {
        LogProgramEvent(QStringLiteral("start-state minimized"));
        showMinimized();
    };
    // 1 starts minimized, 2 with the top bar, 3 as the last run ended, where LastState 1 means
    // minimized and 2 the top bar. StartLocked wins in every case: the program locks and the show
    // or minimize step is skipped. The top bar flag is set before that return, so it is already
    // right when the program is unlocked.
    switch (StartState) {
        case 1:
            if (StartLocked) return Lock().acLockExecute();
            return minimize();
        case 2:
            FTopBarActive = true;
            if (StartLocked) return Lock().acLockExecute();
            return showWindow();
        case 3:
            FTopBarActive = LastState == 2;
            if (StartLocked) return Lock().acLockExecute();
            if (LastState == 1) return minimize();
            return showWindow();
        default:
            // 0, and values the settings file may hold beyond the four known ones.
            if (StartLocked) return Lock().acLockExecute();
            return showWindow();
    }
}

void TfrmPassMain::ShowStartFile() {
    // While the program is locked the name comes from the record the session kept; otherwise it is
    // that of the current file.
    const std::string& name = ProgramLocked() ? DatabaseSession().KeptRecord().DisplayFileName : CurrentFile().DisplayFileName;
    const QString text = WorkingFile() ? Opener().OpenDatabaseText() : QString::fromStdString(name);
    // A long handed-over address must not widen the window: each line is cut in the middle.
    const QFontMetrics metrics(lblStartFile->font());
    // Half the available screen width but at least 200: a screen 1920 wide leaves 960, one 300
    // wide leaves 200, and without a known screen 800 gives 400.
    const int room = std::max(200, (screen() ? screen()->availableGeometry().width() : 800) / 2);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideMiddle, room);
    const QString shown = lines.join(QLatin1Char('\n'));
    lblStartFile->setText(shown);
    // The full text becomes the tooltip only when a line was cut; otherwise the label already says
    // everything.
    lblStartFile->setToolTip(shown == text ? QString() : text);
    lblStartFile->setVisible(!text.isEmpty());
    // Its title and first button follow the lock.
    frmStartScreen->FormShow();
}

// ---- showing, sizing and the application hooks ---------------------------

void TfrmPassMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FFormShown) {
        FFormShown = true;
        // The panels got their stored sizes before the window had its own.
        Appearance().ApplyPanelSizes();
    }
    FormShow();
}

void TfrmPassMain::FormShow() {
    try {
        SetAccentColor(AccentColor());
        // Only while the list is on screen; with the start page in front it is hidden and the
        // focus stays where it is.
        if (vtEntries->isVisible()) vtEntries->setFocus();
    } catch (const std::exception&) {
        // Logged without a message box: a failure in these details must not keep the window from
        // showing.
        LogCurrentException(lcGui, "window not prepared for showing");
    }
}

void TfrmPassMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfrmPassMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // A change of state may come without a resize event, so the maximized flag is updated here
        // as well.
        FormResize();
        // Restored from the task bar: counts as activity.
        if (!(windowState() & Qt::WindowMinimized)) Lock().SetLastTick(TickCount());
        if (windowState() & Qt::WindowMinimized) Lock().AppMinimizeHandler();
    } else if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
}

void TfrmPassMain::FormResize() {
    const Qt::WindowStates state = windowState();
    // Minimized and full screen leave the flag as it was. A maximized window that is minimized
    // therefore still counts as maximized, and acRestoreExecute brings it back at that size.
    if (state & (Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    FWasMaximized = (state & Qt::WindowMaximized) != 0;
}

bool TfrmPassMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The window's bar is a plain widget with labels, not a QStatusBar, so the tip is taken
        // here and written into the first label.
        AppHintHook(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    const bool handled = QMainWindow::event(event);
    // After the base class has handled the paint, so the test exit follows a frame that was really
    // drawn.
    if (event->type() == QEvent::Paint) ExitWhenShownForTest();
    return handled;
}

void TfrmPassMain::ExitWhenShownForTest() {
    // The switch is read once, at the first paint, because this runs for each paint event of the
    // window.
    static const bool armed = TestSwitchSet(TTestSwitch::ExitWhenShown);
    if (!armed || !WorkingFile() || !isVisible() || FExitWhenShownPosted) return;
    // Set before queuing, so further paints do not queue a second exit.
    FExitWhenShownPosted = true;
    const QString line = QStringLiteral("shown %1 %2")
                             .arg(QString::fromStdString(ExtractFileName(Opener().OpenedFile().LocalFileName)))
                             .arg(WorkingFile()->PasswordsCount());
    // Queued: the painted frame reaches the screen before the process ends.
    QTimer::singleShot(0, this, [line] {
        LogProgramEvent(line);
        // _exit skips the flush of open streams as well as all destructors, so the output is
        // written out first. FormDestroy does not run on this path and nothing is saved.
        std::fflush(nullptr);
        ::_exit(0);
    });
}

bool TfrmPassMain::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserActivity(watched, event)) AppMessageHook(event);
    return false;  // never handled here
}

void TfrmPassMain::AppMessageHook(QEvent*) {
    // Input on a locked program does not renew the tick.
    if (!ProgramLocked()) Lock().SetLastTick(TickCount());
}

void TfrmPassMain::AppHintHook(const QString& hint) {
    // Qt sends an empty tip when the pointer leaves a control; the program title then returns.
    SPanel0->setText(hint.isEmpty() ? QString::fromLatin1(kAppTitle) : hint);
}

void TfrmPassMain::AppExceptionHandler(const std::exception& e) {
    // EAbort means a deliberate, silent cancel, so it gets no message.
    if (dynamic_cast<const EAbort*>(&e)) return;
    ShowError(QString::fromUtf8(e.what()));
}

// ---- bringing forward, restoring, exiting ------------------------------------

void TfrmPassMain::BringToFront() {
    // A hidden window is left hidden; showing it is the task of acRestoreExecute.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void TfrmPassMain::TrayIconClick() {
    // An open dialog comes first: unlocking or restoring beneath it would change the window while
    // the dialog still waits for its answer.
    if (ModalDialogCount() > 0)
        BringToFront();
    else if (ProgramLocked())
        Lock().acUnlockExecute();
    else
        acRestoreExecute();
}

void TfrmPassMain::acRestoreExecute() {
    // During the start, at the end of the program and while locked, nothing may be brought back; a
    // locked program goes through acUnlockExecute.
    if (FStartingUp || Terminating() || ProgramLocked()) return;
    LogProgramEvent(QStringLiteral("restore"));
    if (TopBarActive() && TopBar().frmTopBar) {
        LastState = 2;
        TopBar().frmTopBar->show();
        if (nv::TopBarMode == 0) {  // floating
            TopBar().frmTopBar->raise();
            TopBar().frmTopBar->activateWindow();
        }
    } else {
        // Also reached when the top bar is meant to be active but has not been built; the window
        // then takes over and the flag is cleared to match.
        FTopBarActive = false;
        // Only the minimized and maximized bits change, so other state bits of the window survive.
        if (FWasMaximized)
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        else
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
        raise();
        activateWindow();
        LastState = 0;
    }
    FTrayIcon->ResetToolTip();
    PostRefreshState();
    Lock().StartAutoMinimizeTimer();
}

void TfrmPassMain::acExitExecute() {
    // Has to be set before close(), whose close event asks FormCloseQuery.
    FTag = kCloseForGood;
    close();
}

std::string TfrmPassMain::CurrentDisplayFileName() const {
    // Empty without an open database, even if the current file record already holds a name, as it
    // does when an opening has not succeeded.
    return WorkingFile() ? CurrentFile().DisplayFileName : std::string();
}

std::string TfrmPassMain::CurrentLocalFileName() const {
    // Empty for files from any other location too, whose LocalFileName is a cache path and not the
    // user's own file.
    return WorkingFile() && CurrentFile().Location == flLocal ? CurrentFile().LocalFileName : std::string();
}

// ---- closing and the end of the session ----------------------------------

bool TfrmPassMain::WMQueryEndSession() {
    FTag = kCloseForGood;
    // The desktop may ask more than once; after the first consent the cleanup is not repeated.
    if (FCloseAccepted) return true;
    if (!FormCloseQuery()) return false;
    // Set before the dialogs are closed, so a close event that arrives meanwhile is accepted
    // without running FormCloseQuery again.
    FCloseAccepted = true;
    Lock().TryToCloseModalDialogs();
    return true;
}

void TfrmPassMain::EndSession() {
    LogProgramEvent(QStringLiteral("end-session"));
    if (WMQueryEndSession()) close();
}

// False means the window stays. With CloseAsMinimize an ordinary close only minimizes; a close for
// good goes on to save the settings, clear the clipboard and let go of the files.
bool TfrmPassMain::FormCloseQuery() {
    if (CloseAsMinimize && FTag != kCloseForGood) {
        acMinimizeExecute();
        return false;
    }
    // The save question is asked only without AutoSave, and only with a
    // database open, which the database parts bring.
    try {
        // The settings are saved first, while the current file record is still filled; the record
        // is reset last. If a step throws, the remaining ones are skipped, the error is shown and
        // the close still goes ahead.
        SaveSettings();
        ClipboardCopier().ClearOwnClipboard();
        Tray().HideNotifications();
        ServerOpener().ReleaseServerFile();
        Opener().ClearUI();
        CurrentFile() = TCurFile{};
    } catch (const std::exception& e) {
        LogCurrentException(lcGui, "database not closed cleanly");
        ShowError(QString::fromUtf8(e.what()));
    }
    return true;
}

void TfrmPassMain::closeEvent(QCloseEvent* event) {
    // After WMQueryEndSession has agreed, the flag is set and the query is not run a second time.
    if (!FCloseAccepted && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FCloseAccepted = true;
    event->accept();
    LogProgramEvent(QStringLiteral("close"));
    emit Closed();
}

void TfrmPassMain::FormDestroy() {
    // First, so no input event reaches the window while its parts are being taken down.
    qApp->removeEventFilter(this);
    Frame().StopFrameEvents();
    ClipboardCopier().ClearOwnClipboard();
    GlobalHotkeys().UnregisterHotkeys();
    // Each file on its own: one that cannot be written does not stop the other.
    QStringList failures;
    // Runs one save step and turns an exception into a log entry and a collected message. Nothing
    // may escape here, since FormDestroy is called from the destructor.
    const auto attempt = [&failures](const char* what, const auto& write) {
        try {
            write();
        } catch (const std::exception& e) {
            LogCurrentException(lcGui, what);
            failures << QString::fromUtf8(e.what());
        }
    };
    attempt("settings container not saved at the end", [this] { SaveSettingsContainer(); });
    attempt("settings not saved at the end", [this] {
        SaveFormPlacement(this, "Main");
        Appearance().SavePanelSizes();
        ListLayout().SaveColumnLayout();
        if (QScreen* s = screen()) {
            const int monitor = static_cast<int>(QGuiApplication::screens().indexOf(s));
            // indexOf gives -1 for a screen no longer in the list; the stored monitor is then
            // kept.
            if (monitor >= 0) LastMonitor = monitor;
        }
        if (TNVIniFile* ini = SettingsIni()) {
            // The settings were written into the file object before; the monitor comes later.
            ini->WriteInteger("Position", "LastMonitor", LastMonitor);
            ini->UpdateFile();
        }
    });
    // All failures appear in one message, after both files have been tried.
    if (!failures.isEmpty()) ShowError(failures.join(QLatin1Char('\n')));
    DriveWatch().Stop();
    Lock().StopSessionMonitor();
    // Cleared only if this window is still the registered one, so another main form is not
    // unregistered by mistake.
    if (MainForm() == this) {
        SetMainWindow(nullptr);
        SetMainForm(nullptr);
    }
    FSession.SetLocked(false);
    FTopBarActive = false;
    // The views let go of the entries before they are freed: the window still lays them out as it goes.
    Views().ClearViews();
    FSession.Close();
    CurrentFile() = TCurFile{};
}

}  // namespace nv
