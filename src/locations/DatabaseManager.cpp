/*
 * Builds and runs the dialog in which the user picks, creates or deletes a password database on a
 * local folder, a USB drive, an internet server, the enterprise server, a cloud service, the
 * recent list or the backup folder. One page index ties together a page's sheet, list, tool bar,
 * button and policy entry, so the tables and arrays here must stay in the same order.
 * ShowDatabaseManager prepares the single form, runs it modally and, on acceptance, turns the
 * choice into a TCurFile. PageControlChange fills a page and UpdateActions then decides what is
 * enabled, also from a timer while the form is visible. Remote work goes through two replaceable
 * services, and the calls to the main window go through hooks that are tested before use.
 */
#include "locations/DatabaseManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "app/NVIniFile.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/settings/PolicyContainer.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WaitScreen.h"
#include "gui/WidgetUtilities.h"
#include "gui/WindowPlacement.h"
#include "locations/DatabaseManagerInternet.h"
#include "platform_desktop/DriveEvents.h"
#include "platform_desktop/RemovableDrives.h"

namespace nv {

namespace {

// The keys serve two purposes: ApplyFormTexts gets the whole table for the form, and the code
// looks up single texts by key. The sheet names are also caption keys (UpdateLocationCaption reads
// kPageDefs[page].Sheet), and "Filter0" to "Filter3" are put together from an index, so a renamed
// key needs the same change there.
const TFormTexts kDatabaseManagerTexts("TfrmOpenPasswordFile",
                        {
                            {"IDS_58", "Database Manager"},
                            {"tsLocal", "Local System"},
                            {"tsUSB", "USB Storage Device"},
                            {"tsInternet", "Internet server"},
                            {"tsPWDServer", "Enterprise Server"},
                            {"tsDropbox", "Dropbox"},
                            {"tsGoogleDrive", "Google Drive"},
                            {"tsOneDrive", "OneDrive"},
                            {"tsBoxNet", "Box"},
                            {"tsHiDrive", "HiDrive"},
                            {"tsMRU", "Recent Files"},
                            {"tsBackups", "Backups"},
                            {"btnLocal", "Local System"},
                            {"btnUSB", "USB Storage Device"},
                            {"btnInternet", "Internet Server"},
                            {"btnServer", "Enterprise Server"},
                            {"btnDropbox", "Dropbox"},
                            {"btnGoogleDrive", "Google Drive"},
                            {"btnOneDrive", "OneDrive"},
                            {"btnBox", "Box"},
                            {"btnHiDrive", "HiDrive"},
                            {"SpeedButton9", "Recent Files"},
                            {"SpeedButton10", "Backups"},
                            {"colName", "Name"},
                            {"colModified", "Last modified"},
                            {"colSize", "Size"},
                            {"colRights", "Rights"},
                            {"colComments", "Comments"},
                            {"colLocation", "Location"},
                            {"lblFile", "File Name:"},
                            {"btnBrowseLocal", "Browse..."},
                            {"btnOK", "Open"},
                            {"btnCancel", "Cancel"},
                            {"Filter0", "Norvane Databases (*.pswe)"},
                            {"Filter1", "All Norvane Databases (*.pswe, *.pswd)"},
                            {"Filter2", "Old Norvane Files (*.pswx, *.psw8, *.psw7, *.psw6, *.psw)"},
                            {"Filter3", "Backups (*.bckd, *.bck, *.bckx)"},
                            {"acFileNew", "New"},
                            {"acFileNew.Hint", "New database"},
                            {"txtNewNeedsServer", "Choose an internet server (or add one) to create a new database on it."},
                            {"txtNewReadOnlyServer", "New databases cannot be created on this server: it can only be read."},
                            {"acFileDelete", "Delete"},
                            {"acFileRefresh", "Refresh"},
                            {"acManageServers", "Manage servers"},
                            {"acServerLogin", "Sign in"},
                            {"acServerLogoff", "Sign out"},
                            {"acServerModify", "Change password"},
                            {"acRemove", "Remove"},
                            {"acRemove.Hint", "Removes the entry from MRU list"},
                            {"acRemoveInvalid", "Remove invalid"},
                            {"acRemoveInvalid.Hint", "Removes invalid file names from MRU list"},
                            {"acBack.Hint", "Back"},
                            {"acForward.Hint", "Forward"},
                            {"acUp.Hint", "Level up"},
                            {"acBackUSB.Hint", "Back"},
                            {"acForwardUSB.Hint", "Forward"},
                            {"acUpUSB.Hint", "Level up"},
                            {"acServerCertificate.Hint", "View Certificate"},
                            {"acSignInSSO", "Integrated Windows Authentication"},
                            {"acSignInCredentials", "Sign in with username and password"},
                            {"acSignInAzure", "Azure AD Authentication"},
                            {"chkOffline", "Offline Mode:"},
                            {"txtOffline", "[Offline]"},
                            {"txtNotAvailable", "N/A"},
                            {"ID_NOUSB", "No removable storage device found!"},
                            {"STR_7", "Delete the selected database?"},
                            {"IDS_CannotDelete",
                             "The database is currently opened in Norvane. Close the file and try again."},
                            {"IDS_5", "Unable to receive the database from server. Error: %s"},
                            {"IDS_13", "No assigned databases found."},
                            {"IDS_14", "Please contact your Norvane Server administrator."},
                            {"txtTitle", "Norvane 16"},
                        });

// Object names of a page's sheet, list and navigation button, and the help number that
// PageControlChange puts into the form's "HelpContext" property.
struct TPageDef {
    const char* Sheet;
    const char* List;
    const char* Button;
    int HelpContext;
};
// By page index; the left buttons stand in kButtonOrder.
constexpr std::array<TPageDef, kManagerPageCount> kPageDefs = {{
    {"tsLocal", "lvLocal", "btnLocal", 910},
    {"tsUSB", "lvUSB", "btnUSB", 912},
    {"tsInternet", "lvFTPFiles", "btnInternet", 913},
    {"tsPWDServer", "lvPasswords", "btnServer", 911},
    {"tsDropbox", "lvDropbox", "btnDropbox", 914},
    {"tsGoogleDrive", "lvGoogleDrive", "btnGoogleDrive", 915},
    {"tsOneDrive", "lvOneDrive", "btnOneDrive", 916},
    {"tsBoxNet", "lvBoxNet", "btnBox", 918},
    {"tsHiDrive", "lvHiDrive", "btnHiDrive", 917},
    {"tsMRU", "lvMRU", "SpeedButton9", 919},
    {"tsBackups", "lvBackups", "SpeedButton10", 920},
}};
// Order of the buttons from top to bottom, which differs from the page index: the enterprise
// server comes second here but has its sheet in fourth place. showEvent walks the same order to
// find a replacement for a forbidden page, so a change here also changes which page is tried
// first.
constexpr std::array<int, kManagerPageCount> kButtonOrder = {pgLocal,     pgServer,  pgUSB,  pgInternet,
                                                              pgDropbox,   pgGoogleDrive, pgOneDrive, pgHiDrive,
                                                              pgBoxNet,    pgMRU,     pgBackups};

TDatabaseManagerHooks g_Hooks;
// The form that DatabaseManagerForm made, owned through this pointer. The destructor clears it
// when it still points at the dying form, so a later call makes a new one instead of using a dead
// one.
TfrmDatabaseManager* g_Form = nullptr;
// Raised while at least one TServerListGuard lives.
bool g_ServerListBusy = false;

// True for a regular file (or a link to one), so a folder name does not enable Open. The
// error_code overload makes an unreadable path count as missing instead of throwing.
bool FileExistsAt(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Without an active policy every page is allowed, and the recent files and backups are allowed
// even under one, because they lie after pgHiDrive. The array has to follow the page index: page 7
// reads a.Box, page 8 a.HiDrive. A negative page is not caught, so callers pass a real index.
bool AllowedByPolicy(int page) {
    if (!PolicyContainer || !PolicyContainer->Active || page > pgHiDrive) return true;
    const TAllowedLocations& a = PolicyContainer->AllowedLocations;
    const bool allowed[] = {a.Local, a.USB, a.Internet, a.NVServer, a.Dropbox, a.GDrive, a.OneDrive, a.Box, a.HiDrive};
    return allowed[page];
}

}  // namespace

TDatabaseManagerHooks& DatabaseManagerHooks() {
    return g_Hooks;
}

bool ServerListBusy() {
    return g_ServerListBusy;
}

// Remembers the former state instead of simply lowering the flag at the end, so guards can be
// nested: the outer one saves false, the inner one saves true and puts true back, and the flag
// falls only when the outer one ends.
TServerListGuard::TServerListGuard() : FWasBusy(g_ServerListBusy) {
    g_ServerListBusy = true;
}

TServerListGuard::~TServerListGuard() {
    g_ServerListBusy = FWasBusy;
}

// Turns lines of the form "name=rights" into rows, split at the first equals sign: "a.pswe=rw"
// gives Name "a.pswe" and Rights "rw", while "a=b=c" gives Name "a" and Rights "b=c". Empty lines
// are dropped.
std::vector<TServerDatabaseInfo> AllowedFileRows(const std::vector<std::string>& lines) {
    std::vector<TServerDatabaseInfo> rows;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        TServerDatabaseInfo row;
        // Without an equals sign eq is npos, and substr(0, npos) takes the whole line as the name;
        // Rights then stays empty.
        row.Name = line.substr(0, eq);
        if (eq != std::string::npos) row.Rights = line.substr(eq + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The order of the steps matters: the actions must exist before the pages, whose tool bars take
// them, and the pages before RetranslateUi, which writes into their widgets. Drives and drive
// events passed in stay the caller's; for a null one the form makes and owns its own.
TfrmDatabaseManager::TfrmDatabaseManager(QWidget* parent, IRemovableDrives* drives, IDriveEvents* driveEvents)
    : TForm(parent), FDrives(drives), FDriveEvents(driveEvents) {
    setObjectName(QStringLiteral("frmOpenPasswordFile"));
    if (!FDrives) {
        FOwnDrives = CreateRemovableDrives();
        FDrives = FOwnDrives.get();
    }
    if (!FDriveEvents) {
        FOwnDriveEvents = CreateDriveEvents();
        FDriveEvents = FOwnDriveEvents.get();
    }
    FSortDirection.fill(1);
    if (TNVIniFile* ini = SettingsIni()) LastFilter = ini->ReadInteger("Main", "LastFilter", LastFilter);
    // Only the first two filters are ever remembered, so any other number in the settings falls
    // back to 1. This also keeps the value a valid index for cbFilter.
    if (LastFilter != 0 && LastFilter != 1) LastFilter = 1;
    BuildActions();
    BuildPages();
    InitDirectories();
    PageControl->setCurrentIndex(pgLocal);
    // The callback holds a bare this, which is why the destructor calls Stop. It is started after
    // BuildPages, so the form's widgets exist when the first event arrives.
    FDriveEvents->Start([this](TDriveEvent) { DrivesChanged(); });
    // UpdateActions when the application is idle.
    FUpdateTimer.setInterval(100);
    connect(&FUpdateTimer, &QTimer::timeout, this, &TfrmDatabaseManager::UpdateActions);
    setMinimumSize(640, 480);
    FitToContents(QSize(760, 520), false);
    RestoreFormPlacement(this, "TfrmOpenPasswordFile");
    RetranslateUi();
}

TfrmDatabaseManager::~TfrmDatabaseManager() {
    // Stopped before the members and child widgets go, since a drive event arriving during
    // destruction would call DrivesChanged on a half-destroyed form.
    if (FDriveEvents) FDriveEvents->Stop();
    if (g_Form == this) g_Form = nullptr;
}

// Creates the actions once; the pages share them, so one enabled state shows in all the tool bars
// that hold the action. UpdateActions therefore has to set the states anew for the page in front.
void TfrmDatabaseManager::BuildActions() {
    // A null handler leaves the action unconnected here; those actions get their lambdas further
    // down in this method.
    auto make = [this](QAction*& a, const char* name, void (TfrmDatabaseManager::*handler)()) {
        a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        if (handler) connect(a, &QAction::triggered, this, handler);
    };
    make(acFileNew, "acFileNew", &TfrmDatabaseManager::acFileNewExecute);
    make(acFileDelete, "acFileDelete", &TfrmDatabaseManager::acFileDeleteExecute);
    make(acFileRefresh, "acFileRefresh", &TfrmDatabaseManager::acFileRefreshExecute);
    make(acManageServers, "acManageServers", nullptr);
    make(acServerLogin, "acServerLogin", nullptr);
    make(acServerLogoff, "acServerLogoff", nullptr);
    make(acServerModify, "acServerModify", nullptr);
    make(acRemove, "acRemove", &TfrmDatabaseManager::btnDeleteClick);
    make(acRemoveInvalid, "acRemoveInvalid", &TfrmDatabaseManager::btnDeleteInvalidClick);
    make(acBack, "acBack", &TfrmDatabaseManager::acBackExecute);
    make(acForward, "acForward", &TfrmDatabaseManager::acForwardExecute);
    make(acUp, "acUp", &TfrmDatabaseManager::acUpExecute);
    // The USB page has its own Back, Forward and Up actions although the handlers are the same,
    // because Back and Forward are enabled from a history of their own (FHistoryUSB instead of
    // FHistory).
    make(acBackUSB, "acBackUSB", &TfrmDatabaseManager::acBackExecute);
    make(acForwardUSB, "acForwardUSB", &TfrmDatabaseManager::acForwardExecute);
    make(acUpUSB, "acUpUSB", &TfrmDatabaseManager::acUpExecute);
    make(acServerCertificate, "acServerCertificate", nullptr);
    make(acSignInSSO, "acSignInSSO", nullptr);
    make(acSignInCredentials, "acSignInCredentials", nullptr);
    make(acSignInAzure, "acSignInAzure", nullptr);
    acFileNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    acFileRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    acFileDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    for (QAction* a : {acBack, acBackUSB}) a->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    for (QAction* a : {acForward, acForwardUSB}) a->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    for (QAction* a : {acUp, acUpUSB}) a->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    acServerCertificate->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // A plain click uses the last used way of signing in, held in SignIn, whereas the drop-down
    // entries below set SignOnMode themselves. The result is not looked at: PageControlChange
    // refills the page and sets the actions from the real state, whether the sign-in worked or
    // not.
    connect(acServerLogin, &QAction::triggered, this, [this] {
        const int page = ActivePage();
        if (page == pgServer) {
            SignOnMode = SignIn;
            ManagerServer().SignIn(true);
        } else if (page >= pgDropbox && page <= pgHiDrive)
            InternetLocations().CloudSignIn(static_cast<TFileLocation>(page));
        PageControlChange();
    });
    connect(acServerLogoff, &QAction::triggered, this, [this] {
        const int page = ActivePage();
        if (page == pgServer)
            ManagerServer().SignOut();
        else if (page >= pgDropbox && page <= pgHiDrive)
            InternetLocations().CloudSignOut(static_cast<TFileLocation>(page));
        // The rows belong to the session that has just ended. An emptied list is also what makes
        // PageControlChange load a cloud page again after the next sign-in, as it leaves a list
        // with rows alone.
        if (QTreeWidget* list = GetActiveListView()) list->clear();
        edtFile->clear();
    });
    // The drop-down of the server page's Sign in: the chosen way becomes the last used one.
    pmServerSignOn = new QMenu(this);
    pmServerSignOn->setObjectName(QStringLiteral("pmServerSignOn"));
    // The numbers are the values of SignOnMode and SignIn: 0 for the integrated way, 1 for user
    // name and password, 2 for Azure. The aboutToShow handler below reads them the same way and
    // takes any other value as 1.
    const std::pair<QAction*, int> ways[] = {{acSignInCredentials, 1}, {acSignInSSO, 0}, {acSignInAzure, 2}};
    for (const auto& [action, mode] : ways) {
        pmServerSignOn->addAction(action);
        // The copy "mode = mode" is needed because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            SignOnMode = mode;
            ManagerServer().SignIn(false);
            PageControlChange();
        });
    }
    connect(pmServerSignOn, &QMenu::aboutToShow, this, [this] {
        pmServerSignOn->setDefaultAction(SignIn == 0 ? acSignInSSO : SignIn == 2 ? acSignInAzure : acSignInCredentials);
    });
    connect(acServerModify, &QAction::triggered, this, [] { ManagerServer().ChangePassword(); });
    connect(acServerCertificate, &QAction::triggered, this, [] { ManagerServer().ShowCertificate(); });
    connect(acManageServers, &QAction::triggered, this, [this] {
        int index = cbServers->currentIndex();
        // On false nothing is reloaded. After a change the combo is filled anew, and the index is
        // checked against the new count, since servers may have been removed in the meantime.
        if (!InternetLocations().ManageServers(index)) return;
        PopulateServers();
        if (index >= 0 && index < cbServers->count()) cbServers->setCurrentIndex(index);
        // Called by hand because the combo is connected through activated, which Qt sends for a
        // user's choice but not for setCurrentIndex.
        cbServersChange();
    });
}

QToolBar* TfrmDatabaseManager::NewToolBar(QWidget* page, const char* name, std::initializer_list<QAction*> actions) {
    auto* bar = NewNamed<QToolBar>(page, name);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : actions) bar->addAction(a);
    return bar;
}

// Builds the widgets without visible texts, which RetranslateUi adds later. The navigation buttons
// are created in kButtonOrder, yet stored, like sheets, lists and tool bars, under the page index,
// so an entry of FNavButtons belongs to the same page as the entry of FLists at that index.
void TfrmDatabaseManager::BuildPages() {
    auto* root = new QHBoxLayout(this);
    ScrollBox1 = NewNamed<QWidget>(this, "ScrollBox1");
    auto* nav = new QVBoxLayout(ScrollBox1);
    nav->setContentsMargins(0, 0, 0, 0);
    for (int page : kButtonOrder) {
        auto* b = NewNamed<QToolButton>(ScrollBox1, kPageDefs[static_cast<size_t>(page)].Button);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // UpdateNavButtons compares this number with the active page to decide which button is
        // checked.
        b->setProperty("Tag", page);
        // The picture's resource name is made from the page index, for example "NAV_3" for the
        // enterprise server; PageControlChange uses the same name for the large image in the
        // header. Renumbering the pages means renaming the resources.
        b->setIcon(SvgIcon(ReadResourceText(QStringLiteral("NAV_%1").arg(page))));
        connect(b, &QToolButton::clicked, this, [this, page] { SetActivePage(page); });
        FNavButtons[static_cast<size_t>(page)] = b;
        nav->addWidget(b);
    }
    nav->addStretch(1);
    root->addWidget(ScrollBox1);

    auto* right = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    Image1 = NewNamed<QLabel>(this, "Image1");
    Image1->setFixedSize(32, 32);
    lblLocation = NewNamed<QLabel>(this, "lblLocation");
    QFont big = lblLocation->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblLocation->setFont(big);
    header->addWidget(Image1);
    header->addWidget(lblLocation, 1);
    right->addLayout(header);

    PageControl = NewNamed<QStackedWidget>(this, "PageControl");
    for (int i = 0; i < kManagerPageCount; ++i) {
        const TPageDef& d = kPageDefs[static_cast<size_t>(i)];
        auto* sheet = NewNamed<QWidget>(PageControl, d.Sheet);
        auto* list = NewNamed<QTreeWidget>(sheet, d.List);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        // Other lists may have several rows selected, but UpdateActions and acFileDeleteExecute
        // accept a deletion only with exactly one.
        list->setSelectionMode(i == pgMRU ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
        list->setColumnCount(i == pgMRU ? 4 : 3);
        // The recent files keep the order in which they were filled in: their header is not
        // clickable, and ColumnClick is not connected for them.
        list->header()->setSectionsClickable(i != pgMRU);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        // The name column takes the spare width and the others fit their contents. The exception
        // is column 1 of the recent files, the location, which keeps the header's default mode
        // because fitting it to long paths would squeeze out the name.
        for (int c = 1; c < list->columnCount(); ++c)
            if (i != pgMRU || c != 1) list->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        list->installEventFilter(this);
        connect(list, &QTreeWidget::itemSelectionChanged, this, &TfrmDatabaseManager::lvSelectItem);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ListDblClick(item); });
        if (i != pgMRU)
            connect(list->header(), &QHeaderView::sectionClicked, this, &TfrmDatabaseManager::ColumnClick);
        FPages[static_cast<size_t>(i)] = sheet;
        FLists[static_cast<size_t>(i)] = list;
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        QToolBar* bar = nullptr;
        switch (i) {
        case pgLocal: {
            bar = NewToolBar(sheet, "ToolBar1", {acBack, acForward, acUp});
            cbLocalPath = NewNamed<QComboBox>(sheet, "cbLocalPath");
            cbLocalPath->setEditable(true);
            cbLocalPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            bar->addWidget(cbLocalPath);
            bar->addAction(acFileRefresh);
            bar->addAction(acFileNew);
            bar->addAction(acFileDelete);
            connect(cbLocalPath, &QComboBox::textActivated, this, &TfrmDatabaseManager::cbLocalPathChange);
            break;
        }
        case pgUSB:
            bar = NewToolBar(sheet, "ToolBar2", {acBackUSB, acForwardUSB, acUpUSB});
            cbUSBDrive = NewNamed<QComboBox>(sheet, "cbUSBDrive");
            cbUSBDrive->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            bar->addWidget(cbUSBDrive);
            bar->addAction(acFileRefresh);
            bar->addAction(acFileNew);
            bar->addAction(acFileDelete);
            connect(cbUSBDrive, &QComboBox::activated, this, &TfrmDatabaseManager::cbUSBDriveChange);
            break;
        case pgInternet:
            bar = NewToolBar(sheet, "ToolBar3", {});
            cbServers = NewNamed<QComboBox>(sheet, "cbServers");
            cbServers->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            bar->addWidget(cbServers);
            bar->addAction(acManageServers);
            bar->addAction(acFileRefresh);
            bar->addAction(acFileNew);
            connect(cbServers, &QComboBox::activated, this, &TfrmDatabaseManager::cbServersChange);
            // Made on the internet page alone, but ShowNewUnavailable uses it whichever page is in
            // front, so it must exist before RetranslateUi first runs.
            lblNewUnavailable = NewNamed<QLabel>(sheet, "lblNewUnavailable");
            lblNewUnavailable->setWordWrap(true);
            lblNewUnavailable->setContentsMargins(4, 2, 4, 2);
            lblNewUnavailable->hide();
            break;
        case pgServer:
            bar = NewToolBar(sheet, "ToolBar4", {acServerLogin, acServerLogoff, acServerModify, acFileRefresh,
                                                 acServerCertificate});
            // MenuButtonPopup splits the button: the main part signs in the last used way, the
            // arrow opens the menu of the three ways.
            if (auto* login = qobject_cast<QToolButton*>(bar->widgetForAction(acServerLogin))) {
                login->setMenu(pmServerSignOn);
                login->setPopupMode(QToolButton::MenuButtonPopup);
            }
            chkOffline = NewNamed<QCheckBox>(sheet, "chkOffline");
            chkOffline->setLayoutDirection(Qt::RightToLeft);  // the caption before the switch
            // The toggled signal also comes when code changes the switch, as SyncOfflineSwitch
            // does, so the service's mode, the caption and the rows follow in that case too.
            // Setting the state it already has sends no signal and causes no second fill.
            connect(chkOffline, &QCheckBox::toggled, this, [this] {
                ManagerServer().SetOfflineMode(chkOffline->isChecked());
                UpdateLocationCaption();
                PopulateServerFiles();
            });
            break;
        case pgMRU: bar = NewToolBar(sheet, "ToolBar10", {acRemove, acRemoveInvalid}); break;
        case pgBackups: bar = NewToolBar(sheet, "ToolBar11", {acFileRefresh, acFileDelete}); break;
        default: {
            // The five cloud pages differ only in the tool bar's name, picked by distance from the
            // first of them: pgDropbox gives "ToolBar5", pgHiDrive "ToolBar9". Another cloud page
            // needs another name here.
            static const char* const names[] = {"ToolBar5", "ToolBar6", "ToolBar7", "ToolBar8", "ToolBar9"};
            bar = NewToolBar(sheet, names[i - pgDropbox], {acServerLogin, acServerLogoff, acFileRefresh, acFileNew,
                                                           acFileDelete});
            break;
        }
        }
        if (i == pgServer) {
            // The offline switch stays in sight when the tool bar folds its buttons away.
            auto* row = new QHBoxLayout;
            row->addWidget(bar, 1);
            row->addWidget(chkOffline);
            layout->addLayout(row);
        } else {
            layout->addWidget(bar);
        }
        if (i == pgInternet) layout->addWidget(lblNewUnavailable);
        FToolBars[static_cast<size_t>(i)] = bar;
        layout->addWidget(list, 1);
        // Sheets are added in page order, which makes the stack's index equal to the page index.
        // ActivePage and SetActivePage depend on that.
        PageControl->addWidget(sheet);
    }
    right->addWidget(PageControl, 1);

    pnlFile = NewNamed<QWidget>(this, "pnlFile");
    auto* file = new QHBoxLayout(pnlFile);
    file->setContentsMargins(0, 0, 0, 0);
    lblFile = NewNamed<QLabel>(pnlFile, "lblFile");
    edtFile = NewNamed<QLineEdit>(pnlFile, "edtFile");
    lblFile->setBuddy(edtFile);
    // Open follows the typed name at once, so that a name typed with Return opens.
    connect(edtFile, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    btnBrowseLocal = NewNamed<QPushButton>(pnlFile, "btnBrowseLocal");
    cbFilter = NewNamed<QComboBox>(pnlFile, "cbFilter");
    // Four empty entries hold the places, because RetranslateUi sets their texts with setItemText,
    // which has no effect on an entry that does not exist.
    cbFilter->addItems({QString(), QString(), QString(), QString()});
    // The drop-down is as wide as its longest entry; the box leaves the room to the file name.
    cbFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbFilter->setMinimumContentsLength(18);
    file->addWidget(lblFile);
    file->addWidget(edtFile, 3);
    file->addWidget(btnBrowseLocal);
    file->addWidget(cbFilter, 2);
    right->addWidget(pnlFile);

    auto* buttons = new QHBoxLayout;
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    btnOK->setDefault(true);
    // Stays off until UpdateActions finds something that can be opened.
    btnOK->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    right->addLayout(buttons);
    root->addLayout(right, 1);

    connect(btnOK, &QPushButton::clicked, this, &TfrmDatabaseManager::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbFilter, &QComboBox::activated, this, &TfrmDatabaseManager::cbFilterChange);
    // The typed name goes to the dialog only when it is an existing file; otherwise the hook gets
    // an empty path. An empty answer leaves the name field as it was.
    connect(btnBrowseLocal, &QPushButton::clicked, this, [this] {
        if (!g_Hooks.BrowseFile) return;
        const std::string typed = edtFile->text().toStdString();
        static const int kDialogFilter[] = {1, 1, 4, 5};
        // Translates the combo's index into the number the hook expects, for example index 2 into
        // 4. The clamp turns the -1 of a combo without a selection into 0, so the array is not
        // read outside its bounds.
        const int filter = kDialogFilter[std::clamp(cbFilter->currentIndex(), 0, 3)];
        const std::string chosen = g_Hooks.BrowseFile(FileExistsAt(typed) ? typed : std::string(), filter);
        if (!chosen.empty()) edtFile->setText(QString::fromStdString(chosen));
    });
}

// Runs at the end of the constructor and can be repeated, since it replaces texts and leaves rows
// and selections alone. The caption and the reason for an unavailable New are composed by the
// code, so they are renewed last.
void TfrmDatabaseManager::RetranslateUi() {
    ApplyFormTexts(this, kDatabaseManagerTexts);
    for (int i = 0; i < 4; ++i) cbFilter->setItemText(i, kDatabaseManagerTexts("Filter" + std::to_string(i)));
    AdjustComboDropDownWidth(cbFilter);
    for (int i = 0; i < kManagerPageCount; ++i) {
        QTreeWidget* list = FLists[static_cast<size_t>(i)];
        QStringList columns;
        if (i == pgServer)
            columns = {kDatabaseManagerTexts("colName"), kDatabaseManagerTexts("colRights"), kDatabaseManagerTexts("colComments")};
        else if (i == pgMRU)
            columns = {kDatabaseManagerTexts("colName"), kDatabaseManagerTexts("colLocation"), kDatabaseManagerTexts("colModified"), kDatabaseManagerTexts("colSize")};
        else
            columns = {kDatabaseManagerTexts("colName"), kDatabaseManagerTexts("colModified"), kDatabaseManagerTexts("colSize")};
        list->setHeaderLabels(columns);
    }
    // A single entry while no mount is known is the "no device" notice, the one text in this combo
    // that needs translating. With a mount known, the entry is a real drive and must keep its
    // name.
    if (cbUSBDrive->count() == 1 && FDriveMounts.empty()) cbUSBDrive->setItemText(0, kDatabaseManagerTexts("ID_NOUSB"));
    UpdateLocationCaption();
    ShowNewUnavailable();
}

// The reason beside the internet page's tool bar and on New's tip; New's own hint otherwise.
void TfrmDatabaseManager::ShowNewUnavailable() {
    // FNewUnavailable holds a text key and not the text itself, so a new run of RetranslateUi can
    // show the reason in the current language.
    const QString reason = FNewUnavailable.empty() ? QString() : kDatabaseManagerTexts(FNewUnavailable);
    lblNewUnavailable->setText(reason);
    lblNewUnavailable->setVisible(!reason.isEmpty());
    const QString tip = reason.isEmpty() ? kDatabaseManagerTexts("acFileNew.Hint") : reason;
    if (acFileNew->toolTip() != tip) {
        acFileNew->setToolTip(tip);
        acFileNew->setStatusTip(tip);
    }
}

// New is one action with a button of its own in several tool bars, so the bar of the active page
// has to be asked for the right widget. Returns null on pages whose bar does not hold New: the
// server, the recent files and the backups.
QWidget* TfrmDatabaseManager::NewButton() const {
    const int page = ActivePage();
    if (page < 0 || page >= kManagerPageCount || !FToolBars[static_cast<size_t>(page)]) return nullptr;
    if (!FToolBars[static_cast<size_t>(page)]->actions().contains(acFileNew)) return nullptr;
    return FToolBars[static_cast<size_t>(page)]->widgetForAction(acFileNew);
}

int TfrmDatabaseManager::ActivePage() const {
    return PageControl->currentIndex();
}

QTreeWidget* TfrmDatabaseManager::GetActiveListView() const {
    const int page = ActivePage();
    return page >= 0 && page < kManagerPageCount ? FLists[static_cast<size_t>(page)] : nullptr;
}

// Changes the page and fills it, even when it is already the active one; an index outside the
// pages is ignored. Code that must keep the rows as they are sets PageControl directly, as
// OpenServerFile does.
void TfrmDatabaseManager::SetActivePage(int page) {
    if (page < 0 || page >= kManagerPageCount) return;
    PageControl->setCurrentIndex(page);
    UpdateNavButtons();
    PageControlChange();
}

// setChecked does not send clicked, the signal that leads to SetActivePage, so this cannot start
// another page change.
void TfrmDatabaseManager::UpdateNavButtons() {
    for (QToolButton* b : FNavButtons) b->setChecked(b->property("Tag").toInt() == ActivePage());
}

// The window title carries the plain page name, "Database Manager - Enterprise Server", while the
// label in the header adds the mode, "Enterprise Server [Offline]", in the placeholder colour. The
// std::max keeps an index of -1 from reading before the table.
void TfrmDatabaseManager::UpdateLocationCaption() {
    const int page = ActivePage();
    const QString pageCaption = kDatabaseManagerTexts(kPageDefs[static_cast<size_t>(std::max(page, 0))].Sheet);
    setWindowTitle(kDatabaseManagerTexts("IDS_58") + QStringLiteral(" - ") + pageCaption);
    QPalette pal = lblLocation->palette();
    const bool offline = page == pgServer && chkOffline->isChecked();
    pal.setColor(QPalette::WindowText, palette().color(offline ? QPalette::PlaceholderText : QPalette::ButtonText));
    lblLocation->setPalette(pal);
    lblLocation->setText(offline ? pageCaption + u' ' + kDatabaseManagerTexts("txtOffline") : pageCaption);
}

// Brings everything that depends on the page in line: first the filter and rough action states,
// then the rows, then the name field, and finally UpdateActions, which needs the filled list to
// settle the states. Switching the stack alone does not call it.
void TfrmDatabaseManager::PageControlChange() {
    const int page = ActivePage();
    FLastPage = page;
    btnOK->setProperty("ModalResult", page == pgServer ? 0 : 1);
    pnlFile->setVisible(page != pgMRU);
    UpdateLocationCaption();
    {
        const QSignalBlocker quiet(cbFilter);
        // The backups page shows the fourth filter without storing it, so returning to another
        // page brings back the user's own choice from LastFilter.
        cbFilter->setCurrentIndex(page == pgBackups ? 3 : LastFilter);
    }
    const bool remote = page >= pgServer && page <= pgHiDrive;
    // Coarse states by page, refined by UpdateActions below. They matter for the actions its
    // branch for a page does not touch: New on the backups page, for instance, is switched off
    // here and nowhere later.
    acServerLogin->setEnabled(remote);
    acServerLogoff->setEnabled(remote);
    acServerModify->setEnabled(page == pgServer);
    acFileNew->setEnabled(page <= pgInternet || (page >= pgDropbox && page <= pgHiDrive));
    acRemove->setEnabled(page == pgMRU);
    acRemoveInvalid->setEnabled(page == pgMRU);
    // The internet page is not listed on entry; its rows come on Refresh or a server change
    // request, not from here. A cloud page is loaded only when signed in and still empty, which
    // spares a request each time the user returns to it.
    switch (page) {
    case pgLocal: PopulateLocalDir(); break;
    case pgUSB: PopulateUSBDrives(); break;
    case pgInternet: break;
    case pgServer: PopulateServerFiles(); break;
    case pgMRU:
        if (StoreMRU) PopulateMRU();
        break;
    case pgBackups: PopulateBackups(); break;
    default:
        if (InternetLocations().CloudSignedIn(static_cast<TFileLocation>(page)) && ListOf(page)->topLevelItemCount() == 0)
            PopulateCloud(page);
        break;
    }
    Image1->setPixmap(RenderSvg(ReadResourceText(QStringLiteral("NAV_%1").arg(page)), QSize(32, 32),
                                devicePixelRatioF()));
    QTreeWidget* list = GetActiveListView();
    // Taken after the fill, which may have replaced the rows. A selected row supplies the name, an
    // empty list clears it, and a list with rows but no selection leaves the typed name alone.
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty())
        edtFile->setText(selected.first()->text(0));
    else if (list->topLevelItemCount() == 0)
        edtFile->clear();
    btnBrowseLocal->setVisible(page == pgLocal || page == pgUSB);
    setProperty("HelpContext", kPageDefs[static_cast<size_t>(page)].HelpContext);
    UpdateActions();
}

// Derives the action states and Open from the current page, selection and name. The timer calls it
// every 100 ms while the form is visible, besides direct calls after changes, so anything slow or
// any dialog in here would be repeated ten times a second.
void TfrmDatabaseManager::UpdateActions() {
    const int page = ActivePage();
    QTreeWidget* list = GetActiveListView();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    const QTreeWidgetItem* row = selected.isEmpty() ? nullptr : selected.first();
    const bool text = !Trim(edtFile->text().toStdString()).empty();
    // Either the field holds a path to an existing file, or the selected row stands for one. The
    // second test is needed because lvSelectItem puts just the row's caption into the field, which
    // is no full path.
    const bool localOpen = FileExistsAt(edtFile->text().toStdString()) || RowPathExists(row);
    const bool oneExisting = selected.size() == 1 && RowPathExists(row);
    bool open = false;
    std::string newUnavailable;
    switch (page) {
    case pgLocal:
    case pgBackups:
        open = localOpen;
        acFileRefresh->setEnabled(true);
        acFileDelete->setEnabled(oneExisting);
        if (page == pgLocal) {
            acFileNew->setEnabled(true);
            acBack->setEnabled(FHistory.CanBack());
            acForward->setEnabled(FHistory.CanForward());
        }
        break;
    case pgUSB:
        open = localOpen;
        acFileRefresh->setEnabled(!FDriveMounts.empty());
        acFileNew->setEnabled(acFileRefresh->isEnabled());
        acFileDelete->setEnabled(oneExisting);
        acBackUSB->setEnabled(FHistoryUSB.CanBack());
        acForwardUSB->setEnabled(FHistoryUSB.CanForward());
        break;
    case pgInternet: {
        const int server = cbServers->currentIndex();
        open = server >= 0 && text;
        const std::string address = server >= 0 ? cbServers->currentText().toStdString() : std::string();
        const bool web = ContainsText(address, "http://") || ContainsText(address, "https://");
        acFileRefresh->setEnabled(server >= 0 && !web);
        // New uploads the database it makes: a server that is only read cannot take it.
        bool readOnly = web;
        if (server >= 0) {
            // The combo's index is used as the index into Servers(), so both must be in the same
            // order. The size test covers a moment in which the combo has more entries than the
            // list.
            const std::vector<TInternetServerInfo> servers = InternetLocations().Servers();
            if (server < static_cast<int>(servers.size()) && servers[static_cast<size_t>(server)].ReadOnly) readOnly = true;
        }
        // The missing server is checked first, as "read only" would make no sense without one. An
        // empty key means that New is possible.
        newUnavailable = server < 0 ? "txtNewNeedsServer" : readOnly ? "txtNewReadOnlyServer" : "";
        acFileNew->setEnabled(newUnavailable.empty());
        break;
    }
    case pgServer: {
        const bool signedIn = ManagerServer().SignedIn();
        // Offline mode counts like a sign-in for Open and Refresh, but not for Sign out, changing
        // the password or the certificate, which need the live session.
        open = (signedIn || chkOffline->isChecked()) && !edtFile->text().isEmpty();
        acServerLogin->setEnabled(!signedIn);
        acServerLogoff->setEnabled(signedIn);
        acServerModify->setEnabled(signedIn);
        acFileRefresh->setEnabled(signedIn || chkOffline->isChecked());
        acServerCertificate->setEnabled(signedIn && UseSSL);
        acFileNew->setEnabled(false);
        break;
    }
    case pgMRU: {
        // The row's user data holds the full location. A URL is accepted without being checked,
        // since a test over the network would not suit a timer; a local path must exist.
        const std::string full = row ? row->data(0, Qt::UserRole).toString().toStdString() : std::string();
        open = row && (IsURLPath(full) || FileExistsAt(full));
        acRemove->setEnabled(row != nullptr);
        acRemoveInvalid->setEnabled(list->topLevelItemCount() > 0);
        acFileRefresh->setEnabled(false);
        acFileNew->setEnabled(false);
        break;
    }
    default: {
        const bool signedIn = InternetLocations().CloudSignedIn(static_cast<TFileLocation>(page));
        open = signedIn && !edtFile->text().isEmpty();
        acServerLogin->setEnabled(!signedIn);
        acServerLogoff->setEnabled(signedIn);
        acFileRefresh->setEnabled(signedIn);
        acFileNew->setEnabled(signedIn);
        acFileDelete->setEnabled(signedIn && selected.size() == 1);
        break;
    }
    }
    btnOK->setEnabled(open);
    // Only the internet page sets a reason, so leaving it empties the key and brings back New's
    // normal hint. Comparing first avoids rewriting the label and tip at every timer tick; the
    // empty tip covers the first run.
    if (newUnavailable != FNewUnavailable || acFileNew->toolTip().isEmpty()) {
        FNewUnavailable = newUnavailable;
        ShowNewUnavailable();
    }
}

void TfrmDatabaseManager::lvSelectItem() {
    // Works out the list from sender(), so it is useful only as a slot. A list behind the active
    // page may change its selection while being filled, and must not overwrite the name field
    // then.
    QTreeWidget* list = qobject_cast<QTreeWidget*>(sender());
    if (!list || list != GetActiveListView()) return;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // A folder row leaves the name field untouched, so a typed name survives moving through
    // folders.
    if (!selected.isEmpty() && !IsFolderRow(selected.first())) edtFile->setText(selected.first()->text(0));
    UpdateActions();
}

// Enters a folder or opens a file. It also serves the Return key on the local and USB pages,
// through eventFilter.
void TfrmDatabaseManager::ListDblClick(QTreeWidgetItem* item) {
    if (!item) return;
    const int page = ActivePage();
    if ((page == pgLocal || page == pgUSB || page == pgBackups) && IsFolderRow(item)) {
        // A reference, so that the assignment below changes the path member of the active page
        // itself.
        std::string& folder = page == pgLocal ? FLocalPath : page == pgUSB ? FUSBPath : FBackupPath;
        namespace fs = std::filesystem;
        // lexically_normal resolves dots without touching the disk: "/data/db/" with "old" becomes
        // "/data/db/old", and with ".." it becomes "/data/". The delimiter is then added if
        // absent, because the path members are kept with one at the end.
        const fs::path next = (fs::path(folder) / item->text(0).toStdString()).lexically_normal();
        folder = IncludeTrailingPathDelimiter(next.string());
        if (page == pgLocal)
            PopulateLocalDir();
        else if (page == pgUSB)
            PopulateUSBDir();
        else
            PopulateBackups();
        return;
    }
    // The state of Open may be up to one timer interval old, so it is brought up to date before it
    // decides whether the double click counts.
    UpdateActions();
    if (btnOK->isEnabled()) btnOK->click();
}

// Watches the lists of all pages. While a list of a local kind has the focus, Open is not the
// default button, so that Return acts on the row; losing the focus makes it the default again for
// a name typed in the field.
bool TfrmDatabaseManager::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QTreeWidget*>(watched);
    if (list) {
        const int page = ActivePage();
        const bool own = page == pgLocal || page == pgUSB || page == pgMRU || page == pgBackups;
        if (event->type() == QEvent::FocusIn && own) btnOK->setDefault(false);
        if (event->type() == QEvent::FocusOut) btnOK->setDefault(true);
        if (event->type() == QEvent::KeyPress && (page == pgLocal || page == pgUSB)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentItem()) {
                ListDblClick(list->currentItem());
                // Reports the key as handled, otherwise the list and the dialog would act on the
                // same Return as well.
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

void TfrmDatabaseManager::cbFilterChange() {
    const int index = cbFilter->currentIndex();
    // The filters for old files and backups hold for the present listing only; the next page
    // change returns to the last of the two main ones.
    if (index == 0 || index == 1) LastFilter = index;
    acFileRefreshExecute();
}

// Loads the active page again. A cloud page signs in first and keeps its present rows when that
// fails; the recent files have nothing to load.
void TfrmDatabaseManager::acFileRefreshExecute() {
    const int page = ActivePage();
    switch (page) {
    case pgLocal: PopulateLocalDir(); break;
    case pgUSB: PopulateUSBDrives(); break;
    case pgInternet: PopulateInternetFiles(); break;
    case pgServer: PopulateServerFiles(); break;
    case pgMRU: break;
    case pgBackups: PopulateBackups(); break;
    default:
        if (InternetLocations().CloudSignIn(static_cast<TFileLocation>(page))) PopulateCloud(page);
        break;
    }
    UpdateActions();
}

void TfrmDatabaseManager::InitDirectories() {
    const std::string databases = Passwords.empty() ? DefaultDatabaseFolder : Passwords;
    FLocalPath = IncludeTrailingPathDelimiter(ExpandPathFromExe(databases));
    // Without a backup folder in the settings the database folder is used, so FLocalPath has to be
    // set before this line.
    FBackupPath = Backups.empty() ? FLocalPath : IncludeTrailingPathDelimiter(ExpandPathFromExe(Backups));
}

// Path of the "Network/" folder below the database folder, for example "/data/Network/", created
// on demand. A failure to create it is dropped in ec and the path is returned all the same, so the
// caller notices it only when writing there.
std::string TfrmDatabaseManager::GetNetworkFolder() {
    const std::string databases = Passwords.empty() ? DefaultDatabaseFolder : Passwords;
    const std::string folder = IncludeTrailingPathDelimiter(ExpandPathFromExe(databases)) + "Network/";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// Joins server and name without adding a slash, so the server entry has to end with its own. Empty
// without a server or with a blank name; btnOKClick compares the result with the open database.
std::string TfrmDatabaseManager::GetCurrentURL() const {
    if (cbServers->currentIndex() < 0 || Trim(edtFile->text().toStdString()).empty()) return {};
    return cbServers->currentText().toStdString() + edtFile->text().toStdString();
}

// Only the names now in the page's list are taken into account, so the answer is as current as its
// last fill.
std::string TfrmDatabaseManager::GetUniqueExists(TFileLocation location, const std::string& fileName) {
    std::vector<std::string> captions;
    const QTreeWidget* list = ListOf(static_cast<int>(location));
    for (int i = 0; i < list->topLevelItemCount(); ++i) captions.push_back(list->topLevelItem(i)->text(0).toStdString());
    return UniqueFileName(captions, fileName);
}

// Sets the dialog up for the record before it is shown: drops an old download, chooses the page,
// fills it and preselects the record's file. The servers are loaded first because the internet
// branch searches the combo for the record's address.
void TfrmDatabaseManager::Prepare(const TCurFile& file) {
    ServerStream.Clear();
    PopulateServers();
    const int page = PageForRecord(file, FLastPage);
    FFileName.clear();
    if (page == pgInternet) {
        const size_t slash = file.DisplayFileName.rfind('/');
        FFileName = slash == std::string::npos ? file.DisplayFileName : file.DisplayFileName.substr(slash + 1);
        for (int i = 0; i < cbServers->count(); ++i)
            if (file.DisplayFileName.find(cbServers->itemText(i).toStdString()) != std::string::npos) {
                cbServers->setCurrentIndex(i);
                break;
            }
    } else if (page == pgServer) {
        const size_t slash = file.DisplayFileName.rfind('/');
        // Keeps the leading slash, "/a.pswe", which is cut off again with substr(1) below. A name
        // without a slash leaves FFileName empty, and the method returns before that substr.
        if (slash != std::string::npos) FFileName = file.DisplayFileName.substr(slash);
    } else if ((page == pgLocal || page == pgUSB) && !file.DisplayFileName.empty()) {
        FFileName = ExtractFileName(file.DisplayFileName);
    }
    // The page is filled first, so that its fill does not undo the preselection.
    SetActivePage(AllowedByPolicy(page) ? page : pgLocal);
    // The policy has put the local page in place of the record's own, where the record's name
    // would mean nothing.
    if (ActivePage() != page) return;
    if (page == pgInternet)
        edtFile->setText(QString::fromStdString(FFileName));
    else if ((page == pgLocal || page == pgUSB) && !file.DisplayFileName.empty())
        edtFile->setText(QString::fromStdString(file.DisplayFileName));
    if (page == pgInternet || FFileName.empty()) return;
    QTreeWidget* list = ListOf(page);
    const QString wanted = QString::fromStdString(page == pgServer ? FFileName.substr(1) : FFileName);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0).compare(wanted, Qt::CaseInsensitive) == 0) {
            // The selection signal lets lvSelectItem replace the full path in the name field by
            // the row's caption. When no row matches, the full path set above remains, and Open
            // works from it if the file exists.
            list->setCurrentItem(list->topLevelItem(i));
            list->topLevelItem(i)->setSelected(true);
            break;
        }
}

void TfrmDatabaseManager::SyncOfflineSwitch() {
    // On after an unreachable server or the failure dialog's "Offline Mode", off after a sign-in.
    if (ServerOffline || ManagerServer().OfflineMode())
        chkOffline->setChecked(true);
    else if (ManagerServer().SignedIn())
        chkOffline->setChecked(false);
}

void TfrmDatabaseManager::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    bool activeHidden = false;
    for (int i = 0; i < kManagerPageCount; ++i) {
        const bool visible = AllowedByPolicy(i);
        // Decided anew at every showing, so a policy that has changed since the last one takes
        // effect.
        FNavButtons[static_cast<size_t>(i)]->setVisible(visible);
        if (i == ActivePage() && !visible) activeHidden = true;
    }
    SyncOfflineSwitch();
    // Typing names the file to open.
    edtFile->setFocus();
    // Runs only between showEvent and hideEvent, so a hidden form causes no polling.
    FUpdateTimer.start();
    // The first visible page when the active one is not allowed.
    if (activeHidden)
        QTimer::singleShot(0, this, [this] {
            // Postponed to the event loop, so that the page is not changed and filled in the
            // middle of the show event. The search always finds a page, because the recent files
            // and backups are never refused by AllowedByPolicy.
            for (int page : kButtonOrder)
                if (AllowedByPolicy(page)) {
                    SetActivePage(page);
                    break;
                }
        });
    UpdateNavButtons();
}

void TfrmDatabaseManager::hideEvent(QHideEvent* event) {
    FUpdateTimer.stop();
    if (TNVIniFile* ini = SettingsIni()) ini->WriteInteger("Main", "LastFilter", LastFilter);
    SaveFormPlacement(this, "TfrmOpenPasswordFile");
    try {
        // An exception must not leave a Qt event handler, so a failure to stop is logged and the
        // form is hidden all the same.
        InternetLocations().StopRedirectServer();
    } catch (...) {
        LogCurrentException(lcGui, "sign-in redirect server not stopped");
    }
    TForm::hideEvent(event);
}

// Gathers the state of the widgets into one TManagerChoice and lets FillFileObject turn it into
// the record. It reads the active page, so it has to run before the page changes again;
// ShowDatabaseManager calls it directly after the dialog ends.
void TfrmDatabaseManager::SetFileObject(TCurFile& file) {
    TManagerChoice c;
    c.Page = ActivePage();
    c.FileText = edtFile->text().toStdString();
    c.Folder = c.Page == pgUSB ? FUSBPath : c.Page == pgBackups ? FBackupPath : FLocalPath;
    if (c.Page == pgInternet && cbServers->currentIndex() >= 0) {
        const int index = cbServers->currentIndex();
        const std::vector<TInternetServerInfo> servers = InternetLocations().Servers();
        c.ServerName = cbServers->currentText().toStdString();
        c.ServerURL = InternetLocations().CombineURL(index, c.FileText);
        c.ServerReadOnly = index < static_cast<int>(servers.size()) && servers[static_cast<size_t>(index)].ReadOnly;
        // Kept in the settings variables as the last internet choice, and only when a server is
        // selected.
        LastInternetServer = c.ServerName;
        LastInternetFile = c.FileText;
    }
    c.ServerHost = ManagerServer().Host();
    c.Offline = chkOffline->isChecked();
    c.SignOnMode = SignOnMode;
    if (c.Page == pgMRU) {
        const QList<QTreeWidgetItem*> selected = ListOf(pgMRU)->selectedItems();
        if (!selected.isEmpty()) c.RecentLocation = selected.first()->data(0, Qt::UserRole).toString().toStdString();
    }
    FillFileObject(c, file);
    if (!file.LocalFileName.empty() && !IsURLPath(file.LocalFileName)) {
        std::error_code ec;
        // The folder for the local copy is prepared now; an error is ignored here and would show
        // when the file is written.
        std::filesystem::create_directories(ExtractFilePath(file.LocalFileName), ec);
    }
}

// Chooses a server database by name without showing the dialog. The rows must already be loaded,
// the name must match exactly including case, and on false the record has been reset to an empty
// one.
bool TfrmDatabaseManager::OpenServerFile(const std::string& name, TCurFile& file) {
    file = TCurFile{};
    // The choice comes from the main window's list while this form is hidden.
    SyncOfflineSwitch();
    // The page becomes active without being filled again: its rows are the choice.
    if (ActivePage() != pgServer) {
        PageControl->setCurrentIndex(pgServer);
        FLastPage = pgServer;
        UpdateNavButtons();
        UpdateLocationCaption();
    }
    QTreeWidget* list = ListOf(pgServer);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(0).toStdString() != name) continue;
        list->setCurrentItem(row);
        row->setSelected(true);
        edtFile->setText(row->text(0));
        SetFileObject(file);
        return true;
    }
    return false;
}

// Does the work that can still fail before the dialog closes, so that a failed sign-in or download
// for the enterprise server leaves it open for another try. Every return without accept or reject
// keeps it on screen.
void TfrmDatabaseManager::btnOKClick() {
    const int page = ActivePage();
    if (page == pgInternet) {
        const TCurFile current = g_Hooks.CurrentFile ? g_Hooks.CurrentFile() : TCurFile{};
        // The chosen file is the one already open, so the dialog ends as if cancelled and nothing
        // is loaded again.
        if (!current.DisplayFileName.empty() && SameText(current.DisplayFileName, GetCurrentURL())) {
            reject();
            return;
        }
    }
    // Online, the database is fetched now and waits in ServerStream for TakeServerStream. Offline
    // there is no download.
    if (page == pgServer && !chkOffline->isChecked() && !GetFileFromServer(edtFile->text().toStdString())) return;
    if (page == pgMRU) {
        const QList<QTreeWidgetItem*> selected = ListOf(pgMRU)->selectedItems();
        if (selected.isEmpty()) return;
        const std::string full = selected.first()->data(0, Qt::UserRole).toString().toStdString();
        const TFileLocation kind = GetLocationKind(full);
        if (kind >= flDropbox && kind <= flHiDrive && !InternetLocations().CloudSignIn(kind)) {
            reject();
            return;
        }
        if (kind == flPWDServer) {
            // Opened as from the server page, so that the record carries the connection and sign-in.
            const QString name = selected.first()->text(0);
            SetActivePage(pgServer);
            QCoreApplication::processEvents();
            // Set after the page change, because filling the page may clear or replace the name
            // field. For the same reason the name was copied from the recent row beforehand.
            edtFile->setText(name);
            if (!ManagerServer().SignedIn()) ManagerServer().SignIn(false);
            QCoreApplication::processEvents();
            if (!ManagerServer().SignedIn() || !GetFileFromServer(name.toStdString())) return;
        }
    }
    accept();
}

// Downloads into ServerStream and notes the name it belongs to. Both are emptied first, so a
// failure cannot leave an earlier database behind under the new name.
bool TfrmDatabaseManager::GetFileFromServer(const std::string& name) {
    ServerStream.Clear();
    FServerStreamName.clear();
    std::string error;
    bool received = false, aborted = false;
    {
        // Enabled again and the wait screen gone on every path.
        struct TWaiting {
            QWidget* Form;
            explicit TWaiting(QWidget* form) : Form(form) {
                ShowWaitScreen();
                Form->setEnabled(false);
            }
            ~TWaiting() {
                Form->setEnabled(true);
                HideWaitScreen();
            }
        } waiting(this);
        try {
            // An EAbort counts as the user's own cancel and ends without a message; other standard
            // exceptions supply the text for the warning.
            received = ManagerServer().Download(name, ServerStream, error);
        } catch (const EAbort&) {
            aborted = true;
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (received) {
        ServerStream.SetPosition(0);
        FServerStreamName = name;
        return true;
    }
    ServerStream.Clear();
    if (aborted) return false;
    // Shown after the block above, so the wait screen is gone and the form is enabled again when
    // the message appears.
    MessageDlg(FormatText(kDatabaseManagerTexts("IDS_5"), {QString::fromStdString(error)}), QMessageBox::Warning);
    return false;
}

// Hands the download over once: the buffer is emptied after copying, so a second call returns
// false. False also for another name (case is ignored) or when nothing was received, and then the
// caller's stream is untouched.
bool TfrmDatabaseManager::TakeServerStream(const std::string& name, TMemoryStream& stream) {
    if (ServerStream.Size() == 0 || !SameText(name, FServerStreamName)) return false;
    stream.Clear();
    stream.WriteBuffer(ServerStream.Memory(), ServerStream.Size());
    stream.SetPosition(0);
    ServerStream.Clear();
    FServerStreamName.clear();
    return true;
}

// Lets the main window create a database at the place the active page shows, then accepts the
// dialog with it. If the hook returns false or throws, the dialog stays open.
void TfrmDatabaseManager::acFileNewExecute() {
    if (!g_Hooks.CreateDatabase) return;
    const int page = ActivePage();
    // The server has no request that creates a database: New is off there,
    // as on an internet page that cannot take the upload.
    if (page == pgServer || (page == pgInternet && !FNewUnavailable.empty())) return;
    TCurFile record;
    // Page and location numbers agree up to pgHiDrive; the minimum keeps a later page from
    // becoming a location through the cast.
    record.Location = static_cast<TFileLocation>(std::min(page, static_cast<int>(flHiDrive)));
    record.LocalFileName = page == pgLocal ? FLocalPath : page == pgUSB ? FUSBPath : ExpandPathFromExe(Passwords);
    // The names already on the page go to the hook along with the record.
    std::vector<std::string> names;
    const QTreeWidget* list = GetActiveListView();
    for (int i = 0; i < list->topLevelItemCount(); ++i) names.push_back(list->topLevelItem(i)->text(0).toStdString());
    try {
        if (!g_Hooks.CreateDatabase(record, names)) return;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromStdString(e.what()), QMessageBox::Warning, QMessageBox::Ok, kDatabaseManagerTexts("txtTitle"));
        return;
    }
    // Refreshed before the name is set, since a refill can change the field. The name is read from
    // the record after the hook has run, so a file name it put there is used.
    acFileRefreshExecute();
    edtFile->setText(QString::fromStdString(ExtractFileName(record.LocalFileName)));
    accept();
}

void TfrmDatabaseManager::acFileDeleteExecute() {
    QTreeWidget* list = GetActiveListView();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.size() != 1) return;
    // Nor one that deletes a database: the question would lead nowhere.
    if (ActivePage() == pgServer) return;
    QTreeWidgetItem* row = selected.first();
    if (MessageDlg(kDatabaseManagerTexts("STR_7"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const int page = ActivePage();
    const TCurFile current = g_Hooks.CurrentFile ? g_Hooks.CurrentFile() : TCurFile{};
    // The database that is open must not be deleted. Page and bare file name are compared,
    // ignoring case, so an equal name in another folder of the same page is refused too.
    if (!current.LocalFileName.empty() && static_cast<int>(current.Location) == page &&
        SameText(ExtractFileName(current.LocalFileName), row->text(0).toStdString())) {
        MessageDlg(kDatabaseManagerTexts("IDS_CannotDelete"), QMessageBox::Warning);
        return;
    }
    if (page == pgLocal || page == pgUSB || page == pgBackups) {
        // The full path comes from the row's user data, as its caption is only the name. unlink
        // deletes at once and not into a trash folder, which is why the question above comes
        // first.
        const std::string path = row->data(0, Qt::UserRole).toString().toStdString();
        if (::unlink(path.c_str()) != 0) {
            MessageDlg(QString::fromLocal8Bit(std::strerror(errno)), QMessageBox::Question);
            return;
        }
        // Deleting the item also takes it out of its list, so no refill is needed. The cloud
        // branch does so only after the service has confirmed the deletion.
        delete row;
    } else if (page >= pgDropbox && page <= pgHiDrive) {
        if (InternetLocations().CloudDelete(static_cast<TFileLocation>(page), row->text(0).toStdString())) delete row;
    }
    UpdateActions();
}

// ---- the program's instance ----------------------------------------------

TfrmDatabaseManager& DatabaseManagerForm() {
    // Made on first use and without a parent, so no other widget deletes it.
    // ReleaseDatabaseManagerForm has to be called while the QApplication still exists, as Qt
    // widgets must not outlive it.
    if (!g_Form) g_Form = new TfrmDatabaseManager;
    return *g_Form;
}

bool DatabaseManagerFormVisible() {
    return g_Form && g_Form->isVisible();
}

void ReleaseDatabaseManagerForm() {
    delete g_Form;
    g_Form = nullptr;
}

// Runs the whole choice on the one form. The record is read by Prepare and written only after
// acceptance, so a cancel returns false with the caller's record unchanged.
bool ShowDatabaseManager(TCurFile& file, bool forNew) {
    TModalDialogScope modal;
    TfrmDatabaseManager& form = DatabaseManagerForm();
    form.Prepare(file);
    if (forNew) {
        // A page without New (server, recent files, backups) gives way to the local one.
        const int page = form.ActivePage();
        if (page == pgServer || page == pgMRU || page == pgBackups) form.SetActivePage(pgLocal);
        // Delayed until the modal loop runs, because showEvent gives the focus to the name field
        // and would take it away from New.
        QTimer::singleShot(0, &form, [&form] {
            if (QWidget* b = form.NewButton()) b->setFocus();
        });
    }
    if (form.exec() != QDialog::Accepted) return false;
    form.SetFileObject(file);
    return true;
}

}  // namespace nv

namespace nv {

namespace {
// Neither service is owned: whoever sets one keeps it alive until it is replaced or set back to
// null.
IInternetLocations* g_Internet = nullptr;
IManagerServer* g_Server = nullptr;
}  // namespace

IInternetLocations& InternetLocations() {
    // Without an installed service this plain instance of the interface answers, so the form can
    // call InternetLocations() without a null test. Setting null brings it back; ManagerServer
    // works the same way.
    static IInternetLocations defaults;
    return g_Internet ? *g_Internet : defaults;
}

void SetInternetLocations(IInternetLocations* locations) {
    g_Internet = locations;
}

IManagerServer& ManagerServer() {
    static IManagerServer defaults;
    return g_Server ? *g_Server : defaults;
}

void SetManagerServer(IManagerServer* server) {
    g_Server = server;
}

}  // namespace nv
