// The top bar: its window and layout, its buttons and their states, the
// close with the save, and the navigation through folders, quick search,
// favourites and the server's databases.
#include "browser/TopBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "browser/CustomizeTopBar.h"
#include "browser/TopBarPopupForm.h"
#include "browser/TopBarToolbar.h"
#include "database/crypto/Cipher.h"
#include "database/model/EntryTypes.h"
#include "database/model/PassFile.h"
#include "database/model/SearchEntryEngine.h"
#include "database/model/TANItems.h"
#include "gui/Commands.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/WindowPlacement.h"
#include "platform_desktop/PointerCapture.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TANColumns.h"
#include "gui/Texts.h"
#include "session/Session.h"

namespace nv {

namespace {

// Runs a bar from which the user picks an entry of the open database and copies, types or searches
// its values. A chosen folder node fills the entry combo through ShowFolderEntries and
// PopulateEntries, and cbEntryChange turns the combo's current row into FSelectedItem, which the
// buttons, menus and drops read. Search results and favourites join the same path through
// DoLocateInfoItem. FFilling is set while the combos are rebuilt, so that their signals do not act
// on half-filled lists. Combos, trees and results hold bare entry pointers, so CloseFile has to
// empty them before the entries are destroyed, and InitTrees fills them again.
const TFormTexts kTopBarTexts("TfrmTopBar", {
                                                {"lblServerFile", "Database:"},
                                                {"lblFolder", "Folder:"},
                                                {"lblEntry", "Entry:"},
                                                {"edtSearch.TextHint", "Search entry"},
                                                {"acSearch.Hint", "Search"},
                                                {"acOptions.Hint", "Program options"},
                                                {"acOpenList.Hint", "Open Database Manager"},
                                                {"acSaveList.Hint", "Save database"},
                                                {"acNewPassword.Hint", "New password"},
                                                {"acModifyPassword.Hint", "Modify password"},
                                                {"tbGlobalFields.Hint", "Copy global fields to Clipboard"},
                                                {"tbFavorites.Hint", "Selects a favorite item"},
                                                {"ID_User", "User name"},
                                                {"ID_Pass", "Password"},
                                                {"ID_CardHolder", "Card holder"},
                                                {"ID_CardNumber", "Card number"},
                                                {"tbCustomFields.Hint", "Copy custom fields to Clipboard"},
                                                {"tbTAN.Hint", "TAN"},
                                                {"acCopyURL.Hint", "URL"},
                                                {"acPartialPassword.Hint",
                                                 "Launches the Partial Password Builder to select the required characters"},
                                                {"acInsertData.Hint", "Inserts data to an input box"},
                                                {"tbSuggest.Hint", "Suggest password for URL"},
                                                {"acOpenURL.Hint", "Open URL"},
                                                {"acRandom.Hint", "Password Generator"},
                                                {"acAutocomplete.Hint", "Auto-complete form"},
                                                {"acProtectedLogin.Hint", "Performs protected automated sign-on"},
                                                {"acRestore.Hint", "Restore"},
                                                {"IDS_2", "Lock %1"},
                                                {"acMinimize.Hint", "Minimize"},
                                                {"acClose.Hint", "Exit"},
                                                {"acCopyTAN", "Copy TAN to Clipboard"},
                                                {"acEditActiveTAN", "Edit active TAN"},
                                                {"acMarkTANasUsed", "Mark active TAN as used:"},
                                                {"acCustomize", "Customize"},
                                                {"acSmallIcons", "Small Icons"},
                                                {"acLargeIcons", "Large Icons"},
                                                {"IDS_78", "Active TAN (%1)"},
                                                {"IDS_79", "Copy TAN %1 to clipboard"},
                                                {"IDS_80", "Edit TAN %1"},
                                                {"IDS_81", "Mark TAN %1 as used"},
                                                {"IDS_TAN", "TAN #%1"},
                                                {"IDS_1", "Password has been copied to Clipboard."},
                                                {"ID_NoSuggest", "The module \"%1\" does not support \"Suggest password mode\"."},
                                                {"ID_NoAddressRead",
                                                 "The address of another program's window cannot be read here; it is "
                                                 "copied from the window with the keyboard instead."},
                                                {"ID_NoCapture", "Picking a window with the mouse needs an X11 session."},
                                                {"ColDescription", "Description"},
                                                {"ColUsername", "Username"},
                                                {"ColURL", "URL"},
                                            });

// The main window's command each button runs; empty for the bar's own work.
struct TTopBarCommand {
    // Counts from 1: the action is stored at Id - 1 in FActions, and the store checks no range, so
    // an Id has to be unique and no larger than kTopBarSlotCount. The numbers written out in
    // LoadToolbar, UpdateButtonStates and the own() calls are these Ids too.
    int Id;
    // Also the stem of the tooltip's key: RetranslateUi looks up Name + ".Hint", so "acSearch"
    // needs "acSearch.Hint" in kTopBarTexts. acUser, acPassword and acLock have no such key there;
    // their tooltips are set after that loop.
    const char* Name;     // the bar's action
    const char* Command;  // the main window's command, or null
    // An empty combination means no shortcut; CreateActions compares with a default
    // QKeyCombination before it sets one.
    QKeyCombination Key;
};
// The rows may stand in any order, because everything is found by Id and the order on screen comes
// from TopBarSlots. Name and Command can differ: button 5 is acNewPassword here and runs the main
// window's acAddPassword.
const TTopBarCommand kTopBarCommands[] = {
    {1, "acSearch", nullptr, Qt::SHIFT | Qt::CTRL | Qt::Key_F},
    {2, "acOptions", "acOptions", Qt::Key_F10},
    {3, "acOpenList", "acOpenList", Qt::CTRL | Qt::ALT | Qt::Key_O},
    {4, "acSaveList", "acSaveList", Qt::CTRL | Qt::Key_S},
    {5, "acNewPassword", "acAddPassword", Qt::CTRL | Qt::Key_Insert},
    {6, "acModifyPassword", "acModify", Qt::CTRL | Qt::Key_M},
    {24, "tbGlobalFields", nullptr, {}},
    {22, "tbFavorites", nullptr, {}},
    {7, "acUser", nullptr, {}},
    {8, "acPassword", nullptr, {}},
    {11, "tbCustomFields", nullptr, {}},
    {9, "tbTAN", nullptr, {}},
    {16, "acCopyURL", nullptr, {}},
    {10, "acPartialPassword", "acPartialPassword", {}},
    {12, "acInsertData", nullptr, {}},
    {13, "tbSuggest", nullptr, {}},
    {14, "acOpenURL", "acOpenURL", {}},
    {15, "acRandom", nullptr, {}},
    {17, "acAutocomplete", nullptr, Qt::Key_F6},
    {23, "acProtectedLogin", "acProtectedLogin", {}},
    {18, "acRestore", nullptr, Qt::CTRL | Qt::Key_T},
    {19, "acLock", "acLock", Qt::CTRL | Qt::Key_L},
    {20, "acMinimize", nullptr, {}},
    {21, "acClose", nullptr, {}},
};

// Milliseconds since the first call, which starts the clock. Only differences between two calls
// mean anything, as in the drag test in eventFilter, and a change of the system's time of day does
// not disturb them.
qint64 TickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

// Zero can stand for "no button held" because the button Ids start at 1; ButtonAction answers null
// for it.
constexpr int kNoButton = 0;
// These three have to match the Ids of acUser, acPassword and acCopyURL in kTopBarCommands. They
// mark the buttons whose mouse events eventFilter takes over.
constexpr int kUserButton = 7;
constexpr int kPassButton = 8;
constexpr int kUrlButton = 16;
// Pixels on either axis, and the test is strict: a move of 4 is still a click, a move of 5 can
// become a drag. The delay below has to have passed as well.
constexpr int kDragDistance = 4;
constexpr int kDragDetectMs = 200;

// The bar's combos: the folder combo (Tag 100) opens the bar's folder tree
// instead of its own list; the others open a list wide enough for their items.
class TTopBarCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Runs in place of the list when the Tag property is 100. With no function set, even a combo
    // with that tag opens its ordinary list.
    std::function<void()> DropDown;
    void showPopup() override {
        if (property("Tag").toInt() == 100 && DropDown) return DropDown();
        // Measured again at each opening, because the items change with the folder and the width
        // has to fit those in the list now.
        view()->setMinimumWidth(TopBarDropDownWidth(*this));
        QComboBox::showPopup();
    }
};

// Compares as QString, so letters beyond ASCII ignore case too, which a byte comparison would not
// do. Names that differ only in case count as equal, and the stable sort then leaves them in the
// order they were found.
bool CaseLess(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
}

bool Hidden(const TInfo2Item& item, bool hideExpired) {
    return hideExpired && item.GetExpired();
}

}  // namespace

// ---- the folders and entries as data ------------------------------------

int TopBarDropDownWidth(const QComboBox& combo) {
    const QFontMetrics metrics(combo.font());
    // Starts from the combo's own width and grows to the widest text plus 56. A combo 150 wide
    // whose longest text measures 300 gives 356.
    int width = combo.width();
    for (int i = 0; i < combo.count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(combo.itemText(i)) + 56);
    const QScreen* screen = combo.screen();
    // Caps the width at two thirds of the screen: 1280 on a screen 1920 wide. The multiplication
    // has to come first, since 2 / 3 alone is 0 in integers. Without a screen there is no cap.
    return screen ? std::min(width, screen->geometry().width() * 2 / 3) : width;
}

// The pointers returned belong to the database and are valid only as long as its entries are. A
// folder without Items gives an empty list whatever its kind, even for the kinds that gather from
// the whole database and never read Items.
std::vector<TInfo2Item*> TopBarFolderEntries(TPassFile* db, const TFolderNodeData& folder, bool hideExpired) {
    std::vector<TInfo2Item*> out;
    if (!db || !folder.Items) return out;
    switch (folder.Kind) {
        case vkFavorites:
            // In the favourites' order; a favourite whose entry is gone is left out.
            for (int i = 0; i < db->Favorites.Count(); ++i)
                if (TInfo2Item* e = db->Passwords.FindByFinger(db->Favorites[i], true))
                    if (!e->IsGroup() && !Hidden(*e, hideExpired)) out.push_back(e);
            // Returns ahead of the sort at the end, which would replace the favourites' own order
            // with the alphabet.
            return out;
        case vkTypes:
            TSession::WalkEntries(db->Passwords, [&](TInfo2Item& e) {
                if ((folder.InfoClass == kAllTypes || e.InfoClass() == folder.InfoClass) && !Hidden(e, hideExpired))
                    out.push_back(&e);
                return false;
            });
            break;
        case vkCategories: {
            const QString wanted = QString::fromStdString(folder.Category);
            TSession::WalkEntries(db->Passwords, [&](TInfo2Item& e) {
                // Entries without a category are left out in either case. An empty wanted category
                // takes every other entry, so both "Bank" and "Mail" appear; a wanted "bank" takes
                // "Bank" and leaves "Mail".
                if (!e.Category.empty() &&
                    (wanted.isEmpty() || wanted.compare(QString::fromStdString(e.Category), Qt::CaseInsensitive) == 0) &&
                    !Hidden(e, hideExpired))
                    out.push_back(&e);
                return false;
            });
            break;
        }
        default:
            for (int i = 0; i < folder.Items->Count(); ++i) {
                TInfo2Item& e = (*folder.Items)[i];
                if (!e.IsGroup() && !Hidden(e, hideExpired)) out.push_back(&e);
            }
    }
    // Stable, so entries of equal name keep the order in which they were collected and do not
    // change places from one rebuild to the next.
    std::stable_sort(out.begin(), out.end(), [](const TInfo2Item* a, const TInfo2Item* b) { return CaseLess(a->ID, b->ID); });
    return out;
}

// Blanks around the text are dropped first, so a query of spaces finds nothing rather than
// everything. The matches come in the order of the walk, unsorted, and the pointers belong to the
// database. The engine is given the index as it comes, null included.
std::vector<TInfo2Item*> TopBarSearch(TPassFile* db, const std::string& text, bool hideExpired,
                                      const TSearchIndex* index) {
    std::vector<TInfo2Item*> out;
    const std::string query = QString::fromStdString(text).trimmed().toStdString();
    if (!db || query.empty()) return out;
    TSearchEntryEngine engine(query);
    engine.UseIndex(index);
    TSession::WalkEntries(db->Passwords, [&](TInfo2Item& e) {
        if (e.CanRead(false) && !Hidden(e, hideExpired) && engine.IsMatch(e)) out.push_back(&e);
        return false;
    });
    return out;
}

// ---- the window ----------------------------------------------------------

TfrmTopBar::TfrmTopBar(ITopBarHost& host, QWidget* owner, bool asAppBar) : TAppDeskBar(owner, asAppBar), FHost(host) {
    setObjectName(QStringLiteral("frmTopBar"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The order matters: CreateControls puts the TAN actions into pmTANs, so CreateActions has to
    // run before it; LoadToolbar needs ToolBar1 and the menus, and RetranslateUi needs the actions
    // and vtSearch. After an exception the object still exists with the parts made so far, which
    // is why eventFilter tests lblNotice first.
    try {
        CreateActions();
        CreateControls();
        LoadToolbar();
        RetranslateUi();
        InitBackground();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar not made completely");
    }
    // Made outside the try block, so the timer exists even when the controls failed. It fires once
    // for each start, and WMDisplayChange starts it again as long as something still runs on the
    // bar.
    FDisplayRetry = new QTimer(this);
    FDisplayRetry->setSingleShot(true);
    FDisplayRetry->setInterval(250);
    connect(FDisplayRetry, &QTimer::timeout, this, [this] { WMDisplayChange(); });
}

TfrmTopBar::~TfrmTopBar() {
    // A mode still pending when the bar is destroyed would leave the pointer captured with nobody
    // to release it. The host may have no capture to give, hence the null test.
    if (FMode != cmNone) {
        if (IPointerCapture* capture = FHost.PointerCapture()) capture->Release();
    }
}

// Asked of the session on each call and not kept, so a database that was opened or closed in
// between is noticed at once. The result is null while no database is open, and callers have to
// test it.
TPassFile* TfrmTopBar::WorkingFile() const {
    return FHost.Session().WorkingFile();
}

void TfrmTopBar::CreateActions() {
    // Slots start as null, so an Id without a row in the table stays null. UpdateButtonStates and
    // own() use ButtonAction's result without a test, so each Id they name needs its row in
    // kTopBarCommands.
    FActions.assign(kTopBarSlotCount, nullptr);
    for (const TTopBarCommand& c : kTopBarCommands) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(c.Name));
        a->setIcon(TopBarImage(TopBarButtonImage(c.Id)));
        if (c.Key != QKeyCombination()) a->setShortcut(QKeySequence(c.Key));
        addAction(a);
        FActions[static_cast<size_t>(c.Id - 1)] = a;
        if (c.Command) {
            // The main window's command runs; the button follows its state.
            QAction* command = FHost.Commands().Action(c.Command);
            if (command) {
                // Mirrors the command's state on each change and adds the bar's own condition of
                // an open database; the starting state comes from UpdateButtonStates. The button's
                // action is the context of the connection, so the connection ends with it and the
                // captured pointer is not used afterwards.
                const auto follow = [this, a, command] { a->setEnabled(command->isEnabled() && WorkingFile() != nullptr); };
                connect(command, &QAction::changed, a, follow);
                const int id = c.Id;
                connect(a, &QAction::triggered, this, [this, command, id] {
                    // Within one thread the trigger returns when the command's handlers are done,
                    // so the lines after it see the result. Button 3 runs all three follow-ups,
                    // button 2 leaves out the server list, button 6 only updates the states, and
                    // the others need nothing more.
                    command->trigger();
                    // The bar follows what the command changed: the options, the database, the entry.
                    // After the Database Manager the server's list shows or goes with the database.
                    if (id == 2 || id == 3) ApplyOptions();
                    if (id == 3) FillServerFiles();
                    if (id == 2 || id == 3 || id == 6) UpdateButtonStates();
                });
            } else {
                // A command the main window does not know leaves the button off for good:
                // UpdateButtonStates passes over a null command and does not turn it on again.
                a->setEnabled(false);
            }
        }
    }
    // Connects the buttons the bar serves itself. Buttons 7, 8 and 16 are not among them, since
    // eventFilter handles their clicks, and 9, 11, 22 and 24 only open their menus.
    const auto own = [this](int id, auto handler) {
        connect(ButtonAction(id), &QAction::triggered, this, handler);
    };
    own(1, [this] {
        if (TInfo2Item* item = FHost.ShowSearchDialog()) DoLocateInfoItem(item);
    });
    // No entry stands behind a generated password, so the item passed is null and the field number
    // 0. Both the QString and its std::string copy are overwritten after use, the QString even
    // when the generator returned false.
    own(15, [this] {
        QString password;
        if (FHost.GeneratePassword(password)) {
            std::string text = password.toStdString();
            FHost.CopyItemField(nullptr, 0, text);
            std::fill(text.begin(), text.end(), '\0');
            FHost.ShowNotification(kTopBarTexts("IDS_1"), 1, -1, 5000);
        }
        password.fill(QLatin1Char(' '));
    });
    own(17, [this] { acAutocompleteExecute(); });
    own(12, [this] { acInsertDataExecute(); });
    own(13, [this] { StartSuggest(); });
    own(18, [this] { spbRestoreClick(); });
    // The placement is stored before the host minimizes, while the bar still stands where the user
    // left it. With form storage inactive nothing is written.
    own(20, [this] {
        if (FFormStorageActive) SaveFormPlacement(this, "TopBar");
        FHost.MinimizeProgram();
    });
    own(21, [this] { tbCloseClick(); });
    // The main window's Ctrl+F puts the focus into the search box.
    if (QAction* search = FHost.Commands().Action("acSearch")) {
        acSearchBox = new QAction(this);
        acSearchBox->setObjectName(QStringLiteral("acSearchBox"));
        acSearchBox->setShortcut(search->shortcut());
        addAction(acSearchBox);
        connect(acSearchBox, &QAction::triggered, search, [search] { search->trigger(); });
    }

    acCopyTAN = NewNamed<QAction>(this, "acCopyTAN");
    acCopyTAN->setIcon(TopBarImage(13));
    acEditActiveTAN = NewNamed<QAction>(this, "acEditActiveTAN");
    acEditActiveTAN->setIcon(TopBarImage(11));
    acMarkTANasUsed = NewNamed<QAction>(this, "acMarkTANasUsed");
    acMarkTANasUsed->setIcon(TopBarImage(15));
    // The exception is caught inside the handler because Qt does not support one leaving a slot.
    // The value is copied out only for the call, which names it field 4, and the copy is
    // overwritten afterwards.
    connect(acCopyTAN, &QAction::triggered, this, [this] {
        try {
            if (!FSelectedItem) return;
            if (TTANItem* tan = FSelectedItem->TANs().GetActiveTAN()) {
                std::string value = tan->GetValue();
                FHost.CopyItemField(FSelectedItem, 4, value);
                std::fill(value.begin(), value.end(), '\0');
            }
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "TAN not copied");
        }
    });
    // The menu texts carry the active TAN's number, which the edit may have changed, so they are
    // made again after it.
    connect(acEditActiveTAN, &QAction::triggered, this, [this] {
        if (QAction* edit = FHost.Commands().Action("acEditTAN")) edit->trigger();
        UpdateTANMenu();
    });
    connect(acMarkTANasUsed, &QAction::triggered, this, [this] {
        try {
            if (!FSelectedItem) return;
            TTANItem* tan = FSelectedItem->TANs().GetActiveTAN();
            if (!tan) return;
            TInfo2Item* item = FSelectedItem;
            // A TAN counts as unused while Used is below 1, so stamping it with the current time
            // takes it out of the choice in UpdateTANMenu. The active TAN is cleared in the same
            // change; the menu rebuilt below then shows "N/A" and turns copying and marking off.
            FHost.Session().ModifyEntry(*item, [tan](TInfo2Item& e) {
                tan->Used = Now();
                e.SetCDate(Now());
                e.EditTANs().SetActiveTAN(nullptr);
                return true;
            });
            UpdateTANMenu();
            UpdateButtonStates();
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "TAN not marked");
        }
    });
    acLargeIcons = NewNamed<QAction>(this, "acLargeIcons");
    acSmallIcons = NewNamed<QAction>(this, "acSmallIcons");
    for (QAction* a : {acLargeIcons, acSmallIcons}) a->setCheckable(true);
    // FFirstTime is set again so that ApplyOptions goes through the full placement with the new
    // height instead of merely raising the window. Choosing the size already in use returns early
    // and saves that work. FInMove is cleared so that the bar does not go on following the mouse
    // after the menu.
    const auto iconSize = [this](bool large) {
        FInMove = false;
        if (LargeTopbarButtons == large) return;
        LargeTopbarButtons = large;
        FFirstTime = true;
        ApplyOptions();
    };
    connect(acLargeIcons, &QAction::triggered, this, [iconSize] { iconSize(true); });
    connect(acSmallIcons, &QAction::triggered, this, [iconSize] { iconSize(false); });
}

void TfrmTopBar::CreateControls() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    Panel1 = NewNamed<QWidget>(this, "Panel1");
    Panel1->setAutoFillBackground(true);
    Panel1->installEventFilter(this);
    outer->addWidget(Panel1);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(4);
    Image1 = NewNamed<QLabel>(Panel1, "Image1");
    Image1->setPixmap(windowIcon().pixmap(16, 16));
    Image1->installEventFilter(this);
    lblServerFile = NewNamed<QLabel>(Panel1, "lblServerFile");
    cbServerFile = NewNamed<QComboBox>(Panel1, "cbServerFile");
    lblFolder = NewNamed<QLabel>(Panel1, "lblFolder");
    // Tag 100 and the DropDown function belong together: both are needed for showPopup to open the
    // folder tree. The combo's own list only ever holds the one row that shows the chosen folder.
    auto* folders = new TTopBarCombo(Panel1);
    folders->setObjectName(QStringLiteral("cbFolder"));
    folders->setProperty("Tag", 100);
    folders->DropDown = [this] { ShowFolderPopup(); };
    cbFolder = folders;
    cbFolder->installEventFilter(this);
    lblEntry = NewNamed<QLabel>(Panel1, "lblEntry");
    cbEntry = new TTopBarCombo(Panel1);
    cbEntry->setObjectName(QStringLiteral("cbEntry"));
    edtSearch = NewNamed<QLineEdit>(Panel1, "edtSearch");
    edtSearch->setClearButtonEnabled(true);
    QFont italic = edtSearch->font();
    italic.setItalic(true);
    edtSearch->setFont(italic);
    edtSearch->installEventFilter(this);
    for (QLabel* l : {lblServerFile, lblFolder, lblEntry}) l->installEventFilter(this);
    lblServerFile->setBuddy(cbServerFile);
    lblFolder->setBuddy(cbFolder);
    lblEntry->setBuddy(cbEntry);
    ToolBar1 = NewNamed<QToolBar>(Panel1, "ToolBar1");
    lblNotice = NewNamed<QLabel>(Panel1, "lblNotice");
    lblNotice->setVisible(false);
    lblNotice->setWordWrap(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, lblServerFile, cbServerFile, lblFolder, cbFolder,
                                                      lblEntry, cbEntry, edtSearch, ToolBar1, lblNotice})
        row->addWidget(w);
    row->addStretch(1);
    // A place to park the keyboard focus, so that none of the boxes takes the keys when the bar
    // appears. It lies outside the window instead of being hidden, because a hidden widget cannot
    // hold the focus.
    btnDummy = NewNamed<QPushButton>(this, "btnDummy");
    btnDummy->setGeometry(-1000, 0, 1, 1);

    // The two trees wait off the panel until their popups take them.
    FFolderModel = new TFolderTreeModel(this);
    vtFolders = NewNamed<QTreeView>(this, "vtFolders");
    vtFolders->hide();
    vtFolders->setModel(FFolderModel);
    vtFolders->setHeaderHidden(true);
    vtFolders->setUniformRowHeights(true);
    vtFolders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vtFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    vtFolders->installEventFilter(this);
    connect(vtFolders, &QTreeView::clicked, this, [this](const QModelIndex& node) { FolderNodeChosen(node); });
    // Children of a node are filled when it is opened, so building the tree need not make the
    // deeper levels. Without a database there is nothing to fill from.
    connect(vtFolders, &QTreeView::expanded, this, [this](const QModelIndex& node) {
        if (WorkingFile()) FFolderModel->FillChildren(node);
    });
    vtSearch = NewNamed<QTreeWidget>(this, "vtSearch");
    vtSearch->hide();
    vtSearch->setColumnCount(3);
    vtSearch->setRootIsDecorated(false);
    // The rows are sorted by the column the user picks, so their order can differ from that of
    // FResults. A row is therefore tied to its entry by the pointer in its data and not by its
    // position.
    vtSearch->setSortingEnabled(true);
    vtSearch->sortByColumn(0, Qt::AscendingOrder);
    connect(vtSearch, &QTreeWidget::itemClicked, this, [this] { LocateSearchResult(); });

    pmTANs = NewNamed<QMenu>(this, "pmTANs");
    pmTANs->addAction(acCopyTAN);
    pmTANs->addSeparator();
    miActiveTAN = pmTANs->addMenu(QString());
    miActiveTAN->setObjectName(QStringLiteral("miActiveTAN"));
    pmTANs->addSeparator();
    pmTANs->addAction(acEditActiveTAN);
    pmTANs->addAction(acMarkTANasUsed);
    connect(pmTANs, &QMenu::aboutToShow, this, [this] { UpdateTANMenu(); });
    pmCustomize = NewNamed<QMenu>(this, "pmCustomize");
    QAction* acCustomize = pmCustomize->addAction(TopBarImage(7), QString());
    acCustomize->setObjectName(QStringLiteral("acCustomize"));
    connect(acCustomize, &QAction::triggered, this, [this] {
        FInMove = false;
        TTopBarToolbarEdit edit;
        edit.Order = ToolbarFromTable(TopBarSlots, Mode == 1);
        // Called while the customizer is open, so the toolbar shows each change at once. It refers
        // to the local edit, so the dialog must not call it after ShowTopBarCustomizer has
        // returned. The table is written once more after that, and ApplyOptions then fits the
        // window to the new set of buttons.
        edit.Changed = [this, &edit] {
            TopBarSlots = TableFromToolbar(edit.Order);
            LoadToolbar();
        };
        ShowTopBarCustomizer(edit);
        TopBarSlots = TableFromToolbar(edit.Order);
        LoadToolbar();
        ApplyOptions();
    });
    pmCustomize->addSeparator();
    pmCustomize->addAction(acLargeIcons);
    pmCustomize->addAction(acSmallIcons);
    connect(pmCustomize, &QMenu::aboutToShow, this, [this] {
        acLargeIcons->setChecked(LargeTopbarButtons);
        acSmallIcons->setChecked(!LargeTopbarButtons);
    });
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmCustomize->popup(Panel1->mapToGlobal(p)); });
    pmCustomFields = NewNamed<QMenu>(this, "pmCustomFields");
    pmGlobalFields = NewNamed<QMenu>(this, "pmGlobalFields");
    pmFavorites = NewNamed<QMenu>(this, "pmFavorites");
    // These menus are filled just before they show, so they match the entry and database of that
    // moment. Their actions hold pointers and references into the database, which a menu filled in
    // advance could outlive.
    connect(pmCustomFields, &QMenu::aboutToShow, this, [this] { FillFieldMenu(pmCustomFields, false); });
    connect(pmGlobalFields, &QMenu::aboutToShow, this, [this] { FillFieldMenu(pmGlobalFields, true); });
    connect(pmFavorites, &QMenu::aboutToShow, this, [this] { FavoritesMenu(pmFavorites); });

    // This signal also comes when code changes the index, so FFilling has to be set around
    // rebuilds; otherwise each inserted or removed row could change FSelectedItem and notify the
    // host.
    connect(cbEntry, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!FFilling) cbEntryChange();
    });
    // Sent only for a choice by the user, so filling the list or setting its index from code opens
    // no database.
    connect(cbServerFile, qOverload<int>(&QComboBox::activated), this, [this] { cbServerFileChange(); });
    // Sent only for typing, not for clear() or setText(), so Escape in eventFilter can empty the
    // box without starting another search.
    connect(edtSearch, &QLineEdit::textEdited, this, [this] { edtSearchChange(); });
}

void TfrmTopBar::RetranslateUi() {
    ApplyFormTexts(this, kTopBarTexts);
    for (const TTopBarCommand& c : kTopBarCommands) {
        QAction* a = ButtonAction(c.Id);
        a->setText(TopBarButtonCaption(c.Id));
        a->setToolTip(kTopBarTexts(std::string(c.Name) + ".Hint"));
    }
    // Has to follow the loop, which sets this tooltip from a key the table does not have. The text
    // carries a placeholder for the program's name and so needs its own line.
    ButtonAction(19)->setToolTip(kTopBarTexts("IDS_2").arg(QStringLiteral("Norvane 16")));
    ApplyFormTexts(this, kTopBarTexts);
    vtSearch->setHeaderLabels({kTopBarTexts("ColDescription"), kTopBarTexts("ColUsername"), kTopBarTexts("ColURL")});
    // Comes last because the user and password buttons take their texts and tooltips from the
    // selected entry, and the loop above has just put the plain captions there.
    UpdateButtonStates();
}

QAction* TfrmTopBar::ButtonAction(int id) const {
    return id >= 1 && id <= kTopBarSlotCount ? FActions[static_cast<size_t>(id - 1)] : nullptr;
}

QToolButton* TfrmTopBar::Button(int id) const {
    // Null for a button the toolbar does not show at present, even though its action exists.
    // Callers have to test the result, and it should not be kept, since LoadToolbar makes new tool
    // buttons.
    QAction* a = ButtonAction(id);
    return a ? qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a)) : nullptr;
}

void TfrmTopBar::LoadToolbar() {
    // This takes the actions off the toolbar and its buttons go with them, while the actions live
    // on as children of the bar. Object names, menus and event filters belong to the buttons, so
    // they are set anew below on each load.
    ToolBar1->clear();
    for (const TTopBarSlot& slot : ToolbarFromTable(TopBarSlots, Mode == 1)) {
        if (!slot.Visible) continue;
        QAction* a = ButtonAction(slot.Button);
        if (!a) continue;
        ToolBar1->addAction(a);
        QToolButton* b = Button(slot.Button);
        if (!b) continue;
        b->setObjectName(QStringLiteral("tb%1").arg(slot.Button));
        QMenu* menu = nullptr;
        switch (slot.Button) {
            case 9: menu = pmTANs; break;
            case 11: menu = pmCustomFields; break;
            case 22: menu = pmFavorites; break;
            case 24: menu = pmGlobalFields; break;
            default: break;
        }
        // With InstantPopup a press opens the menu at once and does not trigger the action, so
        // these four buttons need no handler of their own.
        if (menu) {
            b->setMenu(menu);
            b->setPopupMode(QToolButton::InstantPopup);
        }
        if (slot.Button == kUserButton || slot.Button == kPassButton || slot.Button == kUrlButton)
            b->installEventFilter(this);
    }
    UpdateButtonStates();
}

void TfrmTopBar::SaveToolbar() {
    // The table keeps the bar's order; the buttons the bar leaves out stay hidden.
    TopBarSlots = TableFromToolbar(ToolbarFromTable(TopBarSlots, false));
    // The popups keep the sizes the user gave them.
    if (FFolderForm) {
        // The popups exist only once they have been opened, so for one never used the stored size
        // stays as it was. Sizes are held within bounds: a tree dragged to a width of 1500 is
        // stored as 1000, one of 120 as 200.
        TopBarGroupsDropDownWidth = std::clamp(FFolderForm->width(), 200, 1000);
        TopBarGroupsDropDownHeight = std::clamp(FFolderForm->height(), 200, 1200);
    }
    if (FSearchForm) {
        TopBarSearchDropDownWidth = std::clamp(FSearchForm->width(), 200, 1000);
        TopBarSearchDropDownHeight = std::clamp(FSearchForm->height(), 200, 1200);
        TopBarSearchCol0 = vtSearch->columnWidth(0);
        TopBarSearchCol1 = vtSearch->columnWidth(1);
    }
}

void TfrmTopBar::InitBackground() {
    QPalette p = Panel1->palette();
    // Starting again from the application's palette removes colours set by an earlier call. In the
    // other branch only the two colours from the settings are put over the panel's present
    // palette.
    if (DefaultColor) {
        p = QApplication::palette();
    } else {
        // The red part is in the lowest byte, then green, then blue: 255 gives pure red, and
        // 0xFF8000 gives red 0, green 128, blue 255.
        const auto color = [](int32_t value) {
            // A system colour (negative) leaves the style's own.
            return value < 0 ? QColor() : QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
        };
        const QColor back = color(TopBarColor1), text = color(TopBarColor2);
        if (back.isValid()) p.setColor(QPalette::Window, back);
        if (text.isValid()) {
            p.setColor(QPalette::WindowText, text);
            p.setColor(QPalette::ButtonText, text);
        }
    }
    Panel1->setPalette(p);
    ToolBar1->setPalette(p);
}

void TfrmTopBar::ApplyOptions() {
    try {
        // Modes 1 and 2 attach the bar to the top or the bottom of the screen; in any other mode
        // it floats. FFullScreen decides elsewhere whether the mouse can move the bar, whether
        // KeepOnScreen applies and whether a display change hands it back.
        FFullScreen = TopBarMode == 1 || TopBarMode == 2;
        InitBackground();
        Panel1->setCursor(FFullScreen ? Qt::ArrowCursor : Qt::SizeAllCursor);
        const bool server = FHost.Session().IsServer() && ShowServerFileSelector;
        lblServerFile->setVisible(server && TopBarShowCaptions);
        cbServerFile->setVisible(server);
        edtSearch->setFixedWidth(TopBarSearchWidth);
        cbFolder->setFixedWidth(TopBarFolderWidth);
        cbEntry->setFixedWidth(TopBarPasswordWidth);
        lblFolder->setVisible(TopBarShowCaptions);
        lblEntry->setVisible(TopBarShowCaptions);
        edtSearch->setVisible(ShowSearchBox);
        const int icon = LargeTopbarButtons ? 24 : 16;
        ToolBar1->setIconSize(QSize(icon, icon));
        // The setting runs against the opacity: 0 is fully opaque, 55 gives 200 / 255, about 0.78,
        // and 255 would make the bar invisible.
        setWindowOpacity(TopBarTransparency ? (255 - TopBarTransparency) / 255.0 : 1.0);
        // Has to precede the resize, since the size hint depends on the buttons and on the icon
        // size set above.
        LoadToolbar();
        // The whole row: adjustSize would hold a window to two thirds of the screen.
        resize(sizeHint());
        // Checked after the first resize, when the real width is known. The three settings
        // themselves become 150, not just the boxes, so the next call starts from the narrow
        // widths and does not overflow in the same way again.
        if (QScreen* s = screen(); s && width() > s->geometry().width()) {
            // Too wide for the screen: the three boxes narrow down.
            TopBarPasswordWidth = TopBarFolderWidth = TopBarSearchWidth = 150;
            edtSearch->setFixedWidth(150);
            cbFolder->setFixedWidth(150);
            cbEntry->setFixedWidth(150);
            resize(sizeHint());
        }
        SetDefaultBarHeight(sizeHint().height());
        SetDefaultBarWidth(sizeHint().width());
        // Only the first layout, or one after FFirstTime was set again as for a new icon size,
        // attaches the bar or sets it always on top. Later calls just bring it to the front. The
        // default height and width are handed over before this, so that InitializeBar finds the
        // current ones.
        if (!FFirstTime) {
            raise();
        } else if (TopBarMode == 0) {
            SetAlwaysOnTop(true);
        } else {
            InitializeBar(TopBarMode == 1 ? abeTop : abeBottom, TopBarAutoHide, TopBarAlwaysOnTop);
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar not laid out");
    }
    // Stands outside the try block, so a layout that failed counts as done too and later calls do
    // not repeat the first placement.
    FFirstTime = false;
}

void TfrmTopBar::SetFormStorageActive(bool value) {
    FFormStorageActive = value;
    // Restoring comes before KeepOnScreen because a stored position may lie on a screen that is no
    // longer connected.
    if (value) RestoreFormPlacement(this, "TopBar");
    KeepOnScreen();
}

void TfrmTopBar::KeepOnScreen() {
    // An attached bar has its place from the desktop's edge and must not be moved here.
    if (FFullScreen) return;
    int total = 0, height = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        // The edge is taken over all screens, and QRect::right() is the last pixel inside, hence
        // the + 1. Two screens of 1920 side by side end at 1919 and 3839, so total is 3840, and a
        // bar 600 wide at 3500 moves to 3240.
        total = std::max(total, s->geometry().right() + 1);
        height = std::max(height, s->geometry().bottom() + 1);
    }
    QRect r = frameGeometry();
    if (r.bottom() + 1 > height) r.moveTop(height - r.height());
    // The top and left tests come after the bottom and right ones, so a bar larger than the whole
    // area keeps its upper left part in view.
    if (r.top() < 0) r.moveTop(0);
    if (r.right() + 1 > total) r.moveLeft(total - r.width());
    if (r.left() < 0) r.moveLeft(0);
    if (r.topLeft() != frameGeometry().topLeft()) move(r.topLeft());
}

void TfrmTopBar::showEvent(QShowEvent* event) {
    TAppDeskBar::showEvent(event);
    try {
        // A move that was under way when the bar was hidden may never have had its mouse release;
        // without this the bar would follow the pointer on its return.
        FInMove = false;
        btnDummy->setFocus();
        ApplyOptions();
        KeepOnScreen();
        // In front, so that its keys and the first click reach it.
        raise();
        activateWindow();
        FillServerFiles();
        UpdateButtonStates();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar not shown completely");
    }
}

void TfrmTopBar::hideEvent(QHideEvent* event) {
    try {
        // A pending mode ends with the bar: the normal pointer comes back.
        if (FMode != cmNone)
            if (IPointerCapture* capture = FHost.PointerCapture()) capture->Release();
        if (FSearchForm) FSearchForm->hide();
        if (FFolderForm) FFolderForm->hide();
        // Runs here because hiding is the point at which the popups' sizes and the toolbar table
        // are taken into the settings. An exception is caught, so the base class still gets the
        // event.
        SaveToolbar();
        if (FFormStorageActive) SaveFormPlacement(this, "TopBar");
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "top bar settings not kept");
    }
    TAppDeskBar::hideEvent(event);
}

bool TfrmTopBar::event(QEvent* event) {
    // Another window taking over closes the search's results; the bar's own popups do not.
    if (event->type() == QEvent::WindowDeactivate && FSearchForm && FSearchForm->isVisible()) {
        // There is no active window when another program has taken over, and the results are
        // closed then too.
        const QWidget* now = QApplication::activeWindow();
        if (!now || now->parentWidget() != this) FSearchForm->hide();
    }
    return TAppDeskBar::event(event);
}

void TfrmTopBar::closeEvent(QCloseEvent* event) {
    // Alt+F4 and the window manager close the program as the Close button does.
    event->ignore();
    tbCloseClick();
}

void TfrmTopBar::DisplayChanged() {
    if (!FFullScreen) return TAppDeskBar::DisplayChanged();
    // Out of the desktop's screen handling first: the bar goes away.
    QTimer::singleShot(0, this, [this] { WMDisplayChange(); });
}

void TfrmTopBar::WMDisplayChange() {
    // Once handed back, further display changes and late timer shots do nothing, so the host is
    // asked to recreate the bar only once.
    if (!FFullScreen || FHandedBack) return;
    // A dialog, a menu or a mode of the bar still runs on it: the hand-back waits for them.
    if (FBusy > 0 || FDragButton != kNoButton || ModalDialogCount() > 0 ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        // Tries again after 250 ms for as long as one of the conditions holds. Starting a timer
        // that already runs only restarts its interval, so several display changes in a row lead
        // to one attempt.
        FDisplayRetry->start();
        return;
    }
    FDisplayRetry->stop();
    FHandedBack = true;
    // Switched off first, so that the hide that comes with the release does not store a placement
    // made by the changed display.
    FFormStorageActive = false;
    // Last: the main window releases the bar (deleted once this has returned).
    FHost.RecreateForDisplay();
}

void TfrmTopBar::spbRestoreClick() {
    FHost.Restore();
}

void TfrmTopBar::tbCloseClick() {
    if (CloseAsMinimize) {
        FHost.MinimizeProgram();
        return;
    }
    TSession& session = FHost.Session();
    if (session.WorkingFile() && session.Modified()) {
        // Nothing changed is dropped: with AutoSave the database is saved, and asked about when that fails.
        const bool saved = AutoSave && FHost.SaveModified();
        if (!saved && !FHost.CanContinueOnSave()) return;
        // Reached after a save as well as after the user agreed to go on, so the database no
        // longer counts as changed when CloseProgram runs.
        session.SetModified(false);
    }
    FHost.CloseProgram();
}

void TfrmTopBar::FocusSearch() {
    if (!edtSearch->isVisible() || !edtSearch->isEnabled()) return;
    activateWindow();
    // Selecting all the text lets the next key replace the old query.
    edtSearch->setFocus(Qt::ShortcutFocusReason);
    edtSearch->selectAll();
}

// ---- button states --------------------------------------------------------

QString TfrmTopBar::PasswordButtonText() const {
    // The real password appears only while FPasswordHeld is set, which eventFilter does on the
    // press and undoes on the release. At other times, and for an entry without a password, the
    // placeholder stands there.
    if (!FSelectedItem || !FPasswordHeld) return FitButtonText(QStringLiteral("<PASS>"), TopBarLengthTextButton);
    const std::string pass = FSelectedItem->GetPass();
    return FitButtonText(pass.empty() ? QStringLiteral("<PASS>") : QString::fromStdString(pass), TopBarLengthTextButton);
}

void TfrmTopBar::UpdateButtonStates() {
    TPassFile* db = WorkingFile();
    // Without an open database the selected entry is ignored, so a pointer left from before is not
    // read. Everything below tests e or a flag derived from it before use.
    TInfo2Item* e = db ? FSelectedItem : nullptr;
    const bool hasPass = e && !e->GetPass().empty();
    const bool hasUser = e && !e->GetLogin().empty();
    const bool hasURL = e && !e->GetURL().empty();
    const bool hasFields = e && e->Fields.Count() > 0;
    ButtonAction(kPassButton)->setEnabled(hasPass);
    ButtonAction(kUserButton)->setEnabled(hasUser);
    ButtonAction(kUrlButton)->setEnabled(hasURL);
    ButtonAction(13)->setEnabled(db && db->PasswordsCount() > 0);
    ButtonAction(17)->setEnabled(e && e->CanAutoComplete());
    ButtonAction(12)->setEnabled(hasPass || hasUser || hasFields);
    // hasFields is only true when e is set, and it is tested first, so the entry's class is not
    // asked of a null pointer.
    ButtonAction(11)->setEnabled(hasFields && e->InfoClass() != icInformation && e->InfoClass() != icEncryptedFile);
    ButtonAction(24)->setEnabled(db && db->GlobalFields.Count() > 0);
    ButtonAction(22)->setEnabled(db && db->Favorites.Count() > 0);
    ButtonAction(9)->setEnabled(e && e->TANs().Count() > 0);
    ButtonAction(1)->setEnabled(db != nullptr);
    ButtonAction(15)->setEnabled(true);
    const bool card = e && e->InfoClass() == icCreditCard;
    ButtonAction(kUserButton)->setToolTip(kTopBarTexts(card ? "ID_CardHolder" : "ID_User"));
    ButtonAction(kPassButton)->setToolTip(kTopBarTexts(card ? "ID_CardNumber" : "ID_Pass"));
    // Applies the same rule as the connection made in CreateActions: the main window's command is
    // enabled and a database is open. It is needed in addition, since opening or closing a
    // database need not change the command.
    for (const TTopBarCommand& c : kTopBarCommands)
        if (c.Command)
            if (QAction* command = FHost.Commands().Action(c.Command))
                ButtonAction(c.Id)->setEnabled(command->isEnabled() && db != nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{edtSearch, cbFolder, cbEntry}) w->setEnabled(db != nullptr);
    // Null when the user has taken the button off the toolbar; then there is no style or text to
    // set.
    if (QToolButton* b = Button(kUserButton)) {
        const bool text = TopBarUserTextButton;
        b->setToolButtonStyle(text ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        ButtonAction(kUserButton)
            ->setText(text ? FitButtonText(hasUser ? QString::fromStdString(e->GetLogin()) : QStringLiteral("<USER>"),
                                           TopBarLengthTextButton)
                           : TopBarButtonCaption(kUserButton));
    }
    if (QToolButton* b = Button(kPassButton)) {
        const bool text = TopBarPasswordTextButton;
        b->setToolButtonStyle(text ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        ButtonAction(kPassButton)->setText(text ? PasswordButtonText() : TopBarButtonCaption(kPassButton));
    }
}

void TfrmTopBar::UpdateTANMenu() {
    // The old buttons may be running this rebuild: they go once it is done.
    ClearTANColumns(miActiveTAN);
    // The grid belonged to the columns just cleared, so the pointer is dropped before anything can
    // use it. It is set again only when a new grid is made below.
    FTANGrid = nullptr;
    if (!WorkingFile() || !FSelectedItem) {
        acCopyTAN->setEnabled(false);
        return;
    }
    const TTANItems& tans = FSelectedItem->TANs();
    TTANItem* active = tans.GetActiveTAN();
    // With an active TAN numbered 12 the label is "#12" and the titles read "Active TAN (#12)" and
    // "Copy TAN #12 to clipboard"; without one the label is "N/A".
    const QString label = active ? QStringLiteral("#") + QString::fromStdString(active->sNumber) : QStringLiteral("N/A");
    acCopyTAN->setEnabled(active != nullptr);
    acMarkTANasUsed->setEnabled(active != nullptr);
    miActiveTAN->setTitle(kTopBarTexts("IDS_78").arg(label));
    acCopyTAN->setText(kTopBarTexts("IDS_79").arg(label));
    acEditActiveTAN->setText(kTopBarTexts("IDS_80").arg(label));
    acMarkTANasUsed->setText(kTopBarTexts("IDS_81").arg(label));
    // The unused TANs in columns of 20.
    TInfo2Item* item = FSelectedItem;
    FTANGrid = FillTANColumns(
        miActiveTAN, tans, active,
        [](const std::string& number) { return kTopBarTexts("IDS_TAN").arg(QString::fromStdString(number)); },
        [this, item](int i, const std::string& number) {
            // The item is remembered from when the menu was made. If another entry has been
            // selected since, the choice is dropped instead of changing an entry the user no
            // longer sees.
            if (item != FSelectedItem) return;
            TTANItems& list = item->EditTANs();
            // The list may have changed since the menu was made.
            if (i < list.Count() && list[i].sNumber == number && list[i].Used < 1) list.SetActiveTAN(&list[i]);
            UpdateTANMenu();
        });
    miActiveTAN->menuAction()->setEnabled(FTANGrid != nullptr);
}

void TfrmTopBar::FillFieldMenu(QMenu* menu, bool global) {
    menu->clear();
    TPassFile* db = WorkingFile();
    if (!db || (!global && !FSelectedItem)) return;
    const TPswFields& fields = global ? db->GlobalFields : FSelectedItem->Fields;
    // Here field names are shown as they are written; for the other entry classes the name is a
    // key that Tr turns into a caption. Testing global first keeps the entry from being read when
    // only the global fields are wanted and none is selected.
    const bool ownNames = global || FSelectedItem->InfoClass() == icPassword || FSelectedItem->InfoClass() == icEncryptedFile;
    for (int i = 0; i < fields.Count(); ++i) {
        const TPswField& f = fields[i];
        if (!f.Visible) continue;
        const QString caption = ownNames ? QString::fromStdString(f.name) : Tr("TdmStorage", f.name);
        QAction* a = menu->addAction(TopBarImage(TopBarButtonImage(global ? 24 : 11)), caption);
        a->setEnabled(!f.GetValue().empty());
        // Keeps a reference to the field inside the database's list, so the action is valid only
        // while that list stays unchanged. The menu is cleared and filled again each time it is
        // about to show.
        connect(a, &QAction::triggered, this, [this, &f, global] { FieldMenuClick(f, global); });
    }
    UpdateButtonStates();
}

void TfrmTopBar::FieldMenuClick(const TPswField& field, bool global) {
    try {
        // With Shift held the value is typed instead of copied. This branch returns before the
        // clearing at the end, which would wipe the FSelectedText that the pending typing needs;
        // only the local copy is wiped here.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            // Typed at the next click: the value waits in FSelectedText until then.
            if (!FHost.AccessAllowed(global ? nullptr : FSelectedItem)) return;
            std::string value = field.GetValue();
            StartTypeText(value);
            WipeString(value);
            return;
        }
        FSelectedText = field.GetValue();
        // The birth date is recognised by its field key, ignoring case, and goes to the host as
        // field 5; the other fields go as 0.
        const bool date = QString::fromStdString(field.name).compare(QStringLiteral("IDS_IdentityBirthDate"), Qt::CaseInsensitive) == 0;
        FHost.CopyItemField(global ? nullptr : FSelectedItem, date ? 5 : 0, FSelectedText);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "field not used");
    }
    // Also reached after an exception, so the value does not stay in the member. It is overwritten
    // before clear(), which by itself only sets the length to zero.
    std::fill(FSelectedText.begin(), FSelectedText.end(), '\0');
    FSelectedText.clear();
}

void TfrmTopBar::FavoritesMenu(QMenu* menu) {
    menu->clear();
    if (TPassFile* db = WorkingFile()) {
        for (int i = 0; i < db->Favorites.Count(); ++i) {
            TInfo2Item* e = db->Passwords.FindByFinger(db->Favorites[i], true);
            // A favourite is stored as a fingerprint and may outlast its entry; such a one gets no
            // menu item.
            if (!e) continue;
            QAction* a = menu->addAction(MainListIcon(GetItemImageIndex(*e)), QString::fromStdString(e->ID));
            connect(a, &QAction::triggered, this, [this, e] {
                try {
                    DoLocateInfoItem(e);
                } catch (const std::exception&) {
                    LogCurrentException(lcGui, "favourite not located");
                }
            });
        }
    }
    UpdateButtonStates();
}

// ---- navigation -----------------------------------------------------------

void TfrmTopBar::InitTrees() {
    FFilling = true;
    // The combo needs one row to exist, because UpdateSelectedFolder writes the chosen folder's
    // name and icon into row 0.
    cbFolder->clear();
    cbFolder->addItem(QString());
    FFilling = false;
    // The main window's folder tree: its builder, texts, images and order.
    FFolderModel->SetRootHint(QString::fromStdString(FHost.Session().CurrentFile().DisplayFileName));
    FFolderModel->Build(WorkingFile(), !FHost.Session().IsServer());
    FFolderModel->Sort(1, Qt::AscendingOrder);
    if (TPassFile* db = WorkingFile()) vtFolders->expand(FFolderModel->FindFolderNode(&db->Passwords));
    SelectItem(CurrentNode, FHost.Session().ItemFingerPrint);
}

QModelIndex TfrmTopBar::SelectedFolderNode() const {
    return vtFolders->selectionModel()->currentIndex();
}

void TfrmTopBar::SelectFolderNode(const QModelIndex& node) {
    // Moves only the tree's selection and sends no clicked signal, so the entry combo does not
    // follow. Callers have to run ShowFolderEntries with the same node afterwards.
    vtFolders->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
}

QModelIndex TfrmTopBar::FindFolderNode(const TInfo2Items* ACollection) const {
    // The model finds the folders by their list; the Recycle Bin is the one other node with a list of its own.
    if (const QModelIndex node = FFolderModel->FindFolderNode(ACollection); node.isValid()) return node;
    const TPassFile* db = WorkingFile();
    return db && ACollection == &db->TrashCan ? FFolderModel->FindFolderNodeByKind(vkRecycleBin) : QModelIndex();
}

QModelIndex TfrmTopBar::NeighbourFolderNode(bool next) const {
    // Lays the tree out as a list in the order ForEachNode visits it. With nodes A, B, C and B
    // current, next gives C and previous gives A. Beyond either end the result is invalid and the
    // caller stays where it is; with nothing current, next starts at the first node.
    std::vector<QModelIndex> nodes;
    FFolderModel->ForEachNode([&](const QModelIndex& i) { nodes.push_back(i); });
    if (nodes.empty()) return {};
    const QModelIndex current = SelectedFolderNode();
    const auto at = std::find(nodes.begin(), nodes.end(), current);
    if (at == nodes.end()) return next ? nodes.front() : QModelIndex();
    if (next) return at + 1 == nodes.end() ? QModelIndex() : *(at + 1);
    return at == nodes.begin() ? QModelIndex() : *(at - 1);
}

void TfrmTopBar::ShowFolderEntries(const QModelIndex& node) {
    // Cleared first, because only a real folder or the Recycle Bin has a list that belongs to the
    // choice. For favourites, types and categories FCollection stays null.
    FCollection = nullptr;
    FFilling = true;
    cbEntry->setCurrentIndex(-1);
    cbEntry->clear();
    FFilling = false;
    const TFolderNodeData* d = FFolderModel->NodeData(node);
    if (!d) {
        UpdateSelectedFolder();
        cbEntryChange();
        return;
    }
    // Remembers the place for the next InitTrees. A node of another kind, such as a type or
    // category, leaves CurrentNode alone, so a rebuild goes back to the last folder, favourites or
    // bin. A folder without an owner gives the empty string, which SelectItem takes as the first
    // top-level folder node.
    if (d->Kind == vkRecycleBin)
        CurrentNode = RecycleBinNodeID;
    else if (d->Kind == vkFavorites)
        CurrentNode = FavoritesNodeID;
    else if (d->Kind == vkFolder) {
        const TInfo2Item* owner = d->Owner();
        CurrentNode = owner ? owner->FingerPrint() : std::string();
    }
    if (d->Kind == vkFolder || d->Kind == vkRecycleBin) FCollection = d->Items;
    PopulateEntries(TopBarFolderEntries(WorkingFile(), *d, HideExpiredList));
    UpdateSelectedFolder();
}

void TfrmTopBar::UpdateSelectedFolder() {
    const QModelIndex node = SelectedFolderNode();
    FFilling = true;
    // Brings the combo to exactly one row, whatever it held, because it serves as a label for the
    // node selected in the tree. Without a selected node the row is blanked and the index set to
    // -1.
    if (cbFolder->count() == 0) cbFolder->addItem(QString());
    while (cbFolder->count() > 1) cbFolder->removeItem(1);
    if (node.isValid()) {
        cbFolder->setItemText(0, FFolderModel->FolderCellText(node));
        cbFolder->setItemIcon(0, MainListIcon(FFolderModel->FolderImageIndex(node)));
        cbFolder->setCurrentIndex(0);
    } else {
        cbFolder->setItemText(0, QString());
        cbFolder->setItemIcon(0, QIcon());
        cbFolder->setCurrentIndex(-1);
    }
    FFilling = false;
}

void TfrmTopBar::PopulateEntries(const std::vector<TInfo2Item*>& entries) {
    FFilling = true;
    cbEntry->clear();
    for (TInfo2Item* e : entries) {
        QString caption = QString::fromStdString(e->ID);
        // Outside the "Default" theme "R&D" is stored as "R&&D", so a caption is not reliably the
        // entry's name. Entries have to be found by the pointer in the item data.
        if (Theme != "Default") caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        cbEntry->addItem(MainListIcon(GetItemImageIndex(*e)), caption, QVariant::fromValue(static_cast<void*>(e)));
    }
    // Selects the first entry, or none for an empty folder. The signals are held back by FFilling,
    // so the single call of cbEntryChange at the end stands in for them and sets FSelectedItem.
    cbEntry->setCurrentIndex(entries.empty() ? -1 : 0);
    FFilling = false;
    cbEntryChange();
}

void TfrmTopBar::cbEntryChange() {
    // Takes the entry from the row's data, or null at index -1, so an empty folder leaves nothing
    // selected. The session's fingerprint is changed only for a real entry and otherwise keeps the
    // last one.
    FSelectedItem = cbEntry->currentIndex() >= 0 ? static_cast<TInfo2Item*>(cbEntry->currentData().value<void*>()) : nullptr;
    if (FSelectedItem) FHost.Session().ItemFingerPrint = FSelectedItem->FingerPrint();
    FHost.SelectionChanged();
    UpdateButtonStates();
}

void TfrmTopBar::SelectItem(const std::string& AGroupFingerPrint, const std::string& AItemFingerPrint) {
    const int kind = AGroupFingerPrint == FavoritesNodeID    ? vkFavorites
                     : AGroupFingerPrint == RecycleBinNodeID ? vkRecycleBin
                                                             : vkFolder;
    QModelIndex node;
    // Looks through the top-level nodes for the wanted kind and, failing that, for a folder. If
    // the favourites were asked for and the tree has no such node, the first top-level folder is
    // shown instead.
    for (int kinds : {kind, static_cast<int>(vkFolder)}) {
        for (int row = 0; row < FFolderModel->rowCount() && !node.isValid(); ++row) {
            const QModelIndex top = FFolderModel->index(row, 0);
            if (FFolderModel->NodeData(top)->Kind == kinds) node = top;
        }
        if (node.isValid()) break;
    }
    if (node.isValid() && FFolderModel->NodeData(node)->Kind == vkFolder && !AGroupFingerPrint.empty()) {
        // From that node onwards in tree order, the folder of the fingerprint.
        bool from = false, found = false;
        const QString wanted = QString::fromStdString(AGroupFingerPrint);
        // The walk visits all nodes, so found keeps the first match from being replaced by a later
        // one, and from skips the nodes ahead of the starting folder. When no fingerprint matches,
        // node remains that starting folder.
        FFolderModel->ForEachNode([&](const QModelIndex& i) {
            from = from || i == node;
            const TInfo2Item* owner = FFolderModel->NodeData(i)->Owner();
            if (from && !found && owner &&
                wanted.compare(QString::fromStdString(owner->FingerPrint()), Qt::CaseInsensitive) == 0) {
                node = i;
                found = true;
            }
        });
    }
    SelectFolderNode(node);
    ShowFolderEntries(node);
    if (!AItemFingerPrint.empty()) {
        for (int i = 0; i < cbEntry->count(); ++i)
            if (static_cast<TInfo2Item*>(cbEntry->itemData(i).value<void*>())->FingerPrint() == AItemFingerPrint) {
                cbEntry->setCurrentIndex(i);
                break;
            }
    }
    cbEntryChange();
}

void TfrmTopBar::DoLocateInfoItem(TInfo2Item* AItem) {
    if (!AItem || !WorkingFile()) return;
    const QModelIndex node = FindFolderNode(AItem->Collection());
    // When the entry's folder has no node in the tree, the search goes on in the entries already
    // listed, and the selection changes only if the entry is among them.
    if (node.isValid()) {
        SelectFolderNode(node);
        ShowFolderEntries(node);
    }
    for (int i = 0; i < cbEntry->count(); ++i)
        if (cbEntry->itemData(i).value<void*>() == AItem) cbEntry->setCurrentIndex(i);
    // Called directly as well, because setting an index that is already current sends no signal.
    cbEntryChange();
}

void TfrmTopBar::SelectFavorites() {
    const QModelIndex node = FFolderModel->FindFolderNodeByKind(vkFavorites);
    if (!node.isValid()) return;
    SelectFolderNode(node);
    ShowFolderEntries(node);
}

void TfrmTopBar::DeleteEntry(TInfo2Item* AInfoItem) {
    for (int i = 0; i < cbEntry->count(); ++i)
        if (cbEntry->itemData(i).value<void*>() == AInfoItem) {
            // Removing the current row changes the combo's current index, and that signal runs
            // cbEntryChange, so FSelectedItem moves off the deleted entry.
            cbEntry->removeItem(i);
            break;
        }
    FResults.erase(std::remove(FResults.begin(), FResults.end(), AInfoItem), FResults.end());
}

void TfrmTopBar::CloseFile() {
    if (FFolderForm) FFolderForm->hide();
    if (FSearchForm) FSearchForm->hide();
    FFolderModel->Clear();
    FResults.clear();
    vtSearch->clear();
    // Keeps the clearing from running cbEntryChange, which would tell the host of a selection in
    // the middle of closing. FSelectedItem is therefore set to null by hand below.
    FFilling = true;
    cbEntry->clear();
    FFilling = false;
    UpdateSelectedFolder();
    FSelectedItem = nullptr;
    FCollection = nullptr;
    UpdateButtonStates();
}

// ---- the folder popup ---------------------------------------------------------

void TfrmTopBar::ShowFolderPopup() {
    if (FFolderForm && FFolderForm->isVisible()) {
        // A click on the combo while the tree is open closes it.
        FFolderForm->hide();
        RefocusCombo();
        return;
    }
    // Made at the first opening with the stored size and then reused, so a size the user drags
    // lasts until SaveToolbar puts it into the settings.
    if (!FFolderForm) {
        FFolderForm = new TTopBarPopupForm(cbFolder, vtFolders, true);
        FFolderForm->setObjectName(QStringLiteral("FFolderForm"));
        FFolderForm->resize(TopBarGroupsDropDownWidth, TopBarGroupsDropDownHeight);
    }
    if (FFolderForm->Popup(btnDummy)) {
        const QModelIndex node = SelectedFolderNode();
        if (node.isValid()) vtFolders->scrollTo(node);
    }
}

void TfrmTopBar::FolderNodeChosen(const QModelIndex& node) {
    // The keys go to the bar again (it need not have had them when the combo was clicked).
    activateWindow();
    if (FFolderForm) FFolderForm->hide();
    if (node.isValid()) {
        SelectFolderNode(node);
        ShowFolderEntries(node);
    }
    RefocusCombo();
}

void TfrmTopBar::RefocusCombo() {
    // Each enabled widget gets the focus in turn, so the last one keeps it: normally the folder
    // combo. With no database open both combos are disabled, and btnDummy holds it.
    for (QWidget* w : std::initializer_list<QWidget*>{btnDummy, cbEntry, cbFolder})
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

void TfrmTopBar::ReloadSoon() {
    // The old pointers go at once, while the rebuild waits for the event loop, after the caller
    // has finished. The database may be closed by then, hence the second test.
    CloseFile();
    QTimer::singleShot(0, this, [this] {
        if (WorkingFile()) InitTrees();
    });
}

// ---- quick search ---------------------------------------------------------

void TfrmTopBar::CreateSearchPopup() {
    if (FSearchForm) return;
    // The typing goes on in the search box.
    FSearchForm = new TTopBarPopupForm(edtSearch, vtSearch, false);
    FSearchForm->setObjectName(QStringLiteral("FSearchForm"));
    FSearchForm->resize(TopBarSearchDropDownWidth, TopBarSearchDropDownHeight);
    vtSearch->setColumnWidth(0, TopBarSearchCol0);
    vtSearch->setColumnWidth(1, TopBarSearchCol1);
}

void TfrmTopBar::edtSearchChange() {
    CreateSearchPopup();
    // Set while the results are rebuilt and shown, and reset even after a failed search, because
    // the exception is caught before that line.
    FSearchForm->FKeepOpen = true;
    try {
        PopulateSearchResults();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "search not done");
    }
    FSearchForm->FKeepOpen = false;
}

void TfrmTopBar::PopulateSearchResults() {
    if (edtSearch->text().trimmed().isEmpty()) return;  // the results before stay
    TPassFile* db = WorkingFile();
    // Without a database no index is prepared, and TopBarSearch returns an empty list, which hides
    // the popup below.
    FResults = TopBarSearch(db, edtSearch->text().toStdString(), HideExpiredSearch,
                            db ? &FHost.Session().PrepareSearchIndex() : nullptr);
    vtSearch->clear();
    for (TInfo2Item* e : FResults) {
        auto* row = new QTreeWidgetItem(vtSearch, {QString::fromStdString(e->ID), QString::fromStdString(e->GetLogin()),
                                                   QString::fromStdString(e->GetURL())});
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(e)));
        row->setIcon(0, MainListIcon(GetItemImageIndex(*e)));
    }
    if (FResults.empty()) {
        FSearchForm->hide();
        return;
    }
    vtSearch->setCurrentItem(vtSearch->topLevelItem(0));
    FSearchForm->Popup();
    // Showing the popup can take the activation away, so the bar takes it back along with the
    // focus. Clearing the selection and moving the cursor to the end lets the next key add to the
    // query instead of replacing it.
    raise();
    activateWindow();
    if (edtSearch->isEnabled()) edtSearch->setFocus();
    edtSearch->deselect();
    edtSearch->setCursorPosition(static_cast<int>(edtSearch->text().size()));
}

void TfrmTopBar::LocateSearchResult() {
    QTreeWidgetItem* row = vtSearch->currentItem();
    if (!row) return;
    auto* e = static_cast<TInfo2Item*>(row->data(0, Qt::UserRole).value<void*>());
    activateWindow();
    if (FSearchForm) FSearchForm->hide();
    DoLocateInfoItem(e);
    cbEntry->setFocus();
}

// ---- server databases -------------------------------------------------------

void TfrmTopBar::FillServerFiles() {
    // Also reached from inside cbServerFileChange, whose guard stays.
    const bool filling = std::exchange(FFilling, true);
    try {
        cbServerFile->clear();
        const QString open =
            QString::fromStdString(FHost.Session().CurrentFile().LocalFileName).section(QLatin1Char('/'), -1);
        for (const std::string& caption : FHost.ServerFiles()) {
            cbServerFile->addItem(TopBarImage(7), QString::fromStdString(caption));
            if (FHost.Session().IsServer() && QString::fromStdString(caption) == open)
                cbServerFile->setCurrentIndex(cbServerFile->count() - 1);
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "server databases not listed");
    }
    FFilling = filling;
}

void TfrmTopBar::cbServerFileChange() {
    if (FFilling || cbServerFile->currentIndex() < 0) return;
    FFilling = true;
    try {
        const QString chosen = cbServerFile->currentText();
        // A function and not a stored name, because OpenServerFile may change the open file
        // between the first and the second use.
        const auto openName = [this] {
            return QString::fromStdString(FHost.Session().CurrentFile().LocalFileName).section(QLatin1Char('/'), -1);
        };
        // Choosing the database that is already open skips the opening. When opening fails, the
        // trees stay as they are and the lines below put the combo back to the open name; a name
        // not in the list gives index -1, no selection.
        if (chosen != openName() && FHost.OpenServerFile(chosen.toStdString())) InitTrees();
        // The selection follows the database that is open now.
        const int open = cbServerFile->findText(openName());
        cbServerFile->setCurrentIndex(open);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "server database not opened");
    }
    FFilling = false;
}

// ---- mouse and keys -------------------------------------------------------

bool TfrmTopBar::eventFilter(QObject* watched, QEvent* event) {
    if (!lblNotice) return TAppDeskBar::eventFilter(watched, event);  // still being made
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // The data buttons: held, the password shows; dragged, the value is typed where it drops.
    for (int id : {kUserButton, kPassButton, kUrlButton}) {
        // A button missing from the toolbar gives null, which no watched object equals, so it is
        // passed over like a foreign widget or an event that is not a mouse event.
        if (watched != Button(id) || !mouse) continue;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            FDragButton = id;
            FDragStart = mouse->globalPosition().toPoint();
            FDragStartTick = TickCount();
            FDragging = false;
            if (id == kPassButton && TopBarPasswordTextButton) {
                FPasswordHeld = true;
                ButtonAction(kPassButton)->setText(PasswordButtonText());
            }
            // The press is kept from the tool button, so its action is not triggered; the click is
            // decided on the release instead. Without this a drag could not be told from a click.
            return true;
        }
        if (event->type() == QEvent::MouseMove && FDragButton == id) {
            const QPoint d = mouse->globalPosition().toPoint() - FDragStart;
            // Time and distance both have to be exceeded: 10 pixels after 150 ms is not yet a
            // drag, but the next move after more than 200 ms is. A quick, unsteady click thus
            // still copies.
            if (!FDragging && TickCount() - FDragStartTick > kDragDetectMs &&
                (std::abs(d.x()) > kDragDistance || std::abs(d.y()) > kDragDistance)) {
                FDragging = true;
                Button(id)->setCursor(Qt::DragCopyCursor);
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && FDragButton == id) {
            // Cleared before the drop is carried out; from there FBusy in DataDropped holds off
            // WMDisplayChange.
            FDragButton = kNoButton;
            Button(id)->unsetCursor();
            if (FPasswordHeld) {
                FPasswordHeld = false;
                ButtonAction(kPassButton)->setText(TopBarPasswordTextButton ? PasswordButtonText()
                                                                            : TopBarButtonCaption(kPassButton));
            }
            const QPoint at = mouse->globalPosition().toPoint();
            // The flag is reset before the call, so an exception in the drop cannot leave a drag
            // pending. A release outside the button without a drag does nothing, as with an
            // ordinary button.
            if (std::exchange(FDragging, false))
                DataDropped(id, {at.x(), at.y()});
            else if (Button(id)->rect().contains(mouse->position().toPoint()))
                DataClicked(id);
            return true;
        }
    }
    // Moving a floating bar by its panel, icon or labels.
    if (mouse && (watched == Panel1 || watched == Image1 || watched == lblServerFile || watched == lblFolder ||
                  watched == lblEntry)) {
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && !FFullScreen) {
            FInMove = true;
            // The distance from the window's corner to the pointer. With the bar at 100, 50 and a
            // press at 130, 60 it is 30, 10, so moving the pointer to 230, 160 puts the bar at
            // 200, 150.
            FMoveStart = mouse->globalPosition().toPoint() - pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove && FInMove) {
            move(mouse->globalPosition().toPoint() - FMoveStart);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && FInMove) {
            FInMove = false;
            KeepOnScreen();
            return true;
        }
    }
    if (watched == cbFolder && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Alt held the key goes on to the combo, where Alt+Down opens the drop-down. The
        // plain arrows have to be taken here, since the combo has just one row to step through.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && !(key->modifiers() & Qt::AltModifier)) {
            // Through the tree in tree order, without opening it.
            const QModelIndex node = NeighbourFolderNode(key->key() == Qt::Key_Down);
            if (node.isValid()) {
                SelectFolderNode(node);
                ShowFolderEntries(node);
            }
            RefocusCombo();
            return true;
        }
    }
    if (watched == vtFolders && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                FolderNodeChosen(vtFolders->currentIndex());
                return true;
            case Qt::Key_Escape:
                activateWindow();
                if (FFolderForm) FFolderForm->hide();
                RefocusCombo();
                return true;
            default:
                break;
        }
    }
    // The focus stays in the search box while the results are open, so the keys for the list are
    // passed on from here. Other keys fall through to the box and go on changing the query.
    if (watched == edtSearch && event->type() == QEvent::KeyPress && FSearchForm && FSearchForm->isVisible() &&
        !FResults.empty()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = vtSearch->indexOfTopLevelItem(vtSearch->currentItem());
        switch (key->key()) {
            case Qt::Key_Down:
                if (row + 1 < vtSearch->topLevelItemCount()) vtSearch->setCurrentItem(vtSearch->topLevelItem(row + 1));
                return true;
            case Qt::Key_Up:
                if (row > 0) vtSearch->setCurrentItem(vtSearch->topLevelItem(row - 1));
                return true;
            case Qt::Key_Escape:
                edtSearch->clear();
                FSearchForm->hide();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                LocateSearchResult();
                return true;
            default:
                break;
        }
    }
    return TAppDeskBar::eventFilter(watched, event);
}

// Returns a copy, which the callers overwrite after use. Without a selected entry, or for another
// button, it is empty.
std::string TfrmTopBar::ButtonValue(int id) const {
    if (!FSelectedItem) return {};
    switch (id) {
        case kUserButton: return FSelectedItem->GetLogin();
        case kPassButton: return FSelectedItem->GetPass();
        case kUrlButton: return FSelectedItem->GetURL();
        default: return {};
    }
}

void TfrmTopBar::DataClicked(int id) {
    // The enabled state has to be tested here, because eventFilter sees the mouse events ahead of
    // the button and calls this without asking whether the button is off.
    if (!FSelectedItem || !ButtonAction(id)->isEnabled()) return;
    std::string value = ButtonValue(id);
    // The host tells the value by number: 1 for the user name, 2 for the password, 3 for the URL.
    FHost.CopyItemField(FSelectedItem, id == kUserButton ? 1 : id == kPassButton ? 2 : 3, value);
    std::fill(value.begin(), value.end(), '\0');
}

void TfrmTopBar::DataDropped(int id, TScreenPoint point) {
    // A value dropped on the bar itself is taken as a drag given up, so nothing is typed into the
    // bar's own search box.
    if (!FSelectedItem || PointInBar(point)) return;
    // Marks the bar as busy until the function ends, also by an exception, so that a display
    // change does not have the bar deleted while the typing runs.
    const TBusyScope busy(FBusy);
    if (!FHost.AccessAllowed(FSelectedItem)) return;
    std::string value = ButtonValue(id);
    try {
        // The copy is overwritten on both ways out; the handler does it and then passes the
        // exception on.
        FHost.TypeTextAtPoint(FSelectedItem, point, value);
    } catch (...) {
        std::fill(value.begin(), value.end(), '\0');
        throw;
    }
    std::fill(value.begin(), value.end(), '\0');
}

bool TfrmTopBar::PointInBar(TScreenPoint p) const {
    return frameGeometry().contains(QPoint(p.X, p.Y));
}

void TfrmTopBar::SetNotice(const QString& text) {
    // An empty text hides the label, so clearing the notice gives its space back. The tooltip
    // carries the full text for when the label is cut short, since it does not wrap.
    lblNotice->setText(text);
    lblNotice->setToolTip(text);
    lblNotice->setVisible(!text.isEmpty());
}

}  // namespace nv
