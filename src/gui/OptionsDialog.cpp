// The Options dialog's frame: navigation, beginner mode, help, restoring the
// defaults, the order of loading and applying, and the hotkey control.
#include "gui/OptionsDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/DefaultSettings.h"
#include "app/Settings.h"
#include "app/SettingsSnapshot.h"
#include "app/SettingsKeys.h"
#include "database/settings/PolicyContainer.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/MenuModule.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"

namespace nv {

namespace {

const TFormTexts kOptionsDialogTexts("TfrmOptions", {
                                           {"Caption", "Options"},
                                           {"btnGeneral", "General"},
                                           {"btnActions", "Actions"},
                                           {"btnHotkeys", "Hotkeys"},
                                           {"btnTopBar", "Top Bar"},
                                           {"btnPasswords", "Passwords"},
                                           {"btnSave", "Save"},
                                           {"btnClipboard", "Clipboard"},
                                           {"btnLayout", "Layout"},
                                           {"btnNetwork", "Network"},
                                           {"btnBrowsers", "Browsers"},
                                           {"btnWarnings", "Warnings"},
                                           {"btnRestoreDefault", "Restore default settings"},
                                           {"OkBitBtn", "OK"},
                                           {"CancelBitBtn", "Cancel"},
                                           {"acHelp", "Help"},
                                           {"IDS_0", " - Beginner Mode"},
                                       });

// Button serves both as the button's object name and as its key in kOptionsDialogTexts, so the two
// must match. A Help of 0 means that the page has no topic of its own, and Glyph is the number
// passed to svgSmall.
struct TPageDef {
    const char* Button;
    int Help;
    int Glyph;
};
// By page index.
constexpr TPageDef kPages[kOptionsPageCount] = {
    {"btnGeneral", 26, 7},   {"btnActions", 51, 48}, {"btnHotkeys", 0, 120},  {"btnTopBar", 43, 78},
    {"btnPasswords", 34, 60}, {"btnSave", 41, 47},    {"btnClipboard", 42, 118}, {"btnLayout", 40, 95},
    {"btnNetwork", 88, 111}, {"btnBrowsers", 99, 32}, {"btnWarnings", 100, 26},
};
// Navigation order of the buttons in the scroll box.
constexpr int kNavOrder[kOptionsPageCount] = {opGeneral,   opTopBar,  opPasswords, opActions,  opSave,    opClipboard,
                                              opLayout,    opNetwork, opBrowsers,  opWarnings, opHotkeys};
constexpr int kBeginnerHelp = 14;
constexpr int kFormHelp = 0;

}  // namespace

std::string PrimaryBrowserPath() {
    return PrimaryBrowser.empty() ? std::string() : BrowserList().Values(PrimaryBrowser);
}

// The single shared set of hooks, returned by reference so that it can be filled in place. A hook
// may be empty and must be tested before it is called.
TOptionsDialogHooks& OptionsDialogHooks() {
    static TOptionsDialogHooks hooks;
    return hooks;
}

// ---- hotkey control ------------------------------------------------------------

uint16_t QtKeyToVirtualKey(int key) {
    // The three ranges are contiguous in both numberings, so an offset is enough: F5 gives 0x70 +
    // 4 = 0x74. The codes returned here all have a name in ShortCutToText(), so an accepted key
    // shows a text.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<uint16_t>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(0x70 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Space: return 0x20;
        case Qt::Key_PageUp: return 0x21;
        case Qt::Key_PageDown: return 0x22;
        case Qt::Key_End: return 0x23;
        case Qt::Key_Home: return 0x24;
        case Qt::Key_Left: return 0x25;
        case Qt::Key_Up: return 0x26;
        case Qt::Key_Right: return 0x27;
        case Qt::Key_Down: return 0x28;
        case Qt::Key_Insert: return 0x2D;
        case Qt::Key_Delete: return 0x2E;
        case Qt::Key_Backspace: return 0x08;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 0x0D;
        default: return 0;
    }
}

THotKey::THotKey(QWidget* parent) : QLineEdit(parent) {
    // Read-only keeps typed characters out of the field; its text comes from SetHotKey() alone.
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void THotKey::SetHotKey(uint16_t hotKey) {
    // The word and the displayed text change together. 0 clears the field, since ShortCutToText()
    // returns an empty text for it.
    FHotKey = hotKey;
    setText(ShortCutToText(hotKey));
}

void THotKey::keyPressEvent(QKeyEvent* event) {
    const uint16_t vk = QtKeyToVirtualKey(event->key());
    // Keys without a code, such as Shift pressed alone, leave the current hotkey as it is. The
    // event is still accepted so that it does not travel up to the dialog, where Esc would close
    // it.
    if (!vk) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    uint16_t word = vk;
    if (m & Qt::ShiftModifier) word |= scShift;
    if (m & Qt::ControlModifier) word |= scCtrl;
    if (m & Qt::AltModifier) word |= scAlt;
    // A hotkey must hold Ctrl or Alt. P alone, 0x0050, becomes 0xC050 and Shift+P, 0x2050, becomes
    // 0xE050, while Ctrl+P stays 0x4050.
    if (!(word & (scCtrl | scAlt))) word |= scCtrl | scAlt;
    SetHotKey(word);
    // Accepting also keeps Enter from pressing the dialog's default button.
    event->accept();
}

// ---- the form ------------------------------------------------------------------

TfrmOptions::TfrmOptions(QWidget* parent) : TForm(parent) {
    // The order of construction matters: navigation buttons and pages come first, because
    // FormCreate() and RetranslateUi() use the controls that they create, and the size is fitted
    // last, when the texts are in place.
    setObjectName(QStringLiteral("frmOptions"));

    ScrollBox1 = NewNamed<QScrollArea>(this, "ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto* navHost = new QWidget(ScrollBox1);
    auto* nav = new QVBoxLayout(navHost);
    nav->setContentsMargins(4, 4, 4, 4);
    nav->setSpacing(2);
    // The group is exclusive, so checking one button unchecks the one before it.
    auto* navGroup = new QButtonGroup(this);
    // Sized up front because the buttons are created in navigation order but stored by page index:
    // the second one created is opTopBar and goes to index 3. kNavOrder must name each page once,
    // or a null pointer would remain here.
    NavButtons.resize(kOptionsPageCount);
    for (int page : kNavOrder) {
        auto* b = NewNamed<QToolButton>(navHost, kPages[page].Button);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setAutoRaise(true);
        b->setProperty("Tag", page);
        navGroup->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, page] { NavClick(page); });
        nav->addWidget(b);
        NavButtons[page] = b;
    }
    nav->addStretch(1);
    ScrollBox1->setWidget(navHost);
    // The viewport receives the wheel events, so eventFilter() has to watch it and not the scroll
    // area itself.
    ScrollBox1->viewport()->installEventFilter(this);
    btnGeneral = NavButtons[opGeneral];
    btnActions = NavButtons[opActions];
    btnHotkeys = NavButtons[opHotkeys];
    btnTopBar = NavButtons[opTopBar];
    btnPasswords = NavButtons[opPasswords];
    btnSave = NavButtons[opSave];
    btnClipboard = NavButtons[opClipboard];
    btnLayout = NavButtons[opLayout];
    btnNetwork = NavButtons[opNetwork];
    btnBrowsers = NavButtons[opBrowsers];
    btnWarnings = NavButtons[opWarnings];
    btnGeneral->setChecked(true);

    PageControl = NewNamed<QStackedWidget>(this, "PageControl");
    // Pages are added in index order, which makes the stack's index equal to the TOptionsPage
    // value; SetActivePage() and ActivePage() depend on that.
    for (int i = 0; i < kOptionsPageCount; ++i) {
        PageControl->addWidget(CreatePage(i));
    }
    // Connected after the pages are in, since adding the first one already changes the current
    // page.
    connect(PageControl, &QStackedWidget::currentChanged, this, [this] { PageControlChange(); });

    pnlBeginner = NewNamed<QWidget>(this, "pnlBeginner");
    // The panel owns this layout; FormShow() fetches it back with a cast to QVBoxLayout, so the
    // type must stay the same.
    new QVBoxLayout(pnlBeginner);
    pnlBeginner->hide();

    btnRestoreDefault = NewNamed<QPushButton>(this, "btnRestoreDefault");
    OkBitBtn = NewNamed<QPushButton>(this, "OkBitBtn");
    CancelBitBtn = NewNamed<QPushButton>(this, "CancelBitBtn");
    OkBitBtn->setDefault(true);
    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] { btnRestoreDefaultClick(); });
    connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    acHelp = new QAction(this);
    acHelp->setObjectName(QStringLiteral("acHelp"));
    acHelp->setShortcut(QKeySequence(Qt::Key_F1));
    acHelp->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget of the window.
    addAction(acHelp);
    connect(acHelp, &QAction::triggered, this, [this] { acHelpExecute(); });

    auto* body = new QHBoxLayout;
    body->addWidget(ScrollBox1);
    body->addWidget(PageControl, 1);
    body->addWidget(pnlBeginner, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRestoreDefault);
    buttons->addStretch(1);
    buttons->addWidget(OkBitBtn);
    buttons->addWidget(CancelBitBtn);
    auto* root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addLayout(buttons);

    FormCreate();
    RetranslateUi();
    FitToContents(QSize(837, 626), true);

    // UpdateActions runs while the dialog is idle.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateActions(); });
    // The timer is a child of the form, so it stops when the form is destroyed.
    idle->start(200);
}

TfrmOptions::~TfrmOptions() {
    FormDestroy();
}

// Gives back the hold on the keyboard's press effect that FormCreate() took. The flag pairs one
// release with one hold, even if either method runs twice.
void TfrmOptions::FormDestroy() {
    if (FHoldsPressEffect) HoldVirtualKeyboardPressEffect(false);
    FHoldsPressEffect = false;
}

// Creates the page and, with it, the controls that the member pointers refer to. The default
// branch serves opWarnings, the last index the constructor passes.
QWidget* TfrmOptions::CreatePage(int index) {
    switch (index) {
        case opGeneral: return CreateGeneralSheet();
        case opActions: return CreateActionsSheet();
        case opHotkeys: return CreateHotkeysSheet();
        case opTopBar: return CreateTopBarSheet();
        case opPasswords: return CreatePasswordsSheet();
        case opSave: return CreateSaveSheet();
        case opClipboard: return CreateClipboardSheet();
        case opLayout: return CreateLayoutSheet();
        case opNetwork: return CreateNetworkSheet();
        case opBrowsers: return CreateBrowsersSheet();
        default: return CreateWarningsSheet();
    }
}

void TfrmOptions::FormCreate() {
    // The keyboard shows its key presses while the dialog is open.
    if (!FHoldsPressEffect) HoldVirtualKeyboardPressEffect(true);
    FHoldsPressEffect = true;
    // Monitors: one item each, the primary one selected; the combo only with several.
    const QList<QScreen*> screens = QGuiApplication::screens();
    // indexOf() gives -1 when the primary screen is not in the list; the first item is selected
    // then.
    const int primary = std::max<int>(0, static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen())));
    // At least one item is added even if no screen is reported, so that index 0 exists. The items
    // are blank at this point.
    for (int i = 0; i < std::max<int>(1, static_cast<int>(screens.size())); ++i) cbBarMonitor->addItem(QString());
    cbBarMonitor->setCurrentIndex(primary);
    PageControl->setCurrentIndex(opGeneral);
    chkAlwaysTopLeftClick();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 768;
    // The slider may reach two thirds of the screen height, 720 on a 1080-pixel screen, but its
    // maximum does not fall below 200. With no primary screen a height of 768 is assumed, which
    // gives 512.
    trackTopBarDropDownHeight->setMaximum(std::max(200, height * 2 / 3));
    FillBrowsers();
    FillFonts();
    if (dmStorage && dmStorage->svgSmall)
        for (int i = 0; i < kOptionsPageCount; ++i) NavButtons[i]->setIcon(dmStorage->svgSmall->Icon(kPages[i].Glyph));
    // Set directly because the first page is already current: selecting it above changes nothing,
    // so PageControlChange() does not run.
    FHelpContext = kPages[opGeneral].Help;
}

void TfrmOptions::RetranslateUi() {
    ApplyFormTexts(this, kOptionsDialogTexts);
    RetranslateMainPages();
    RetranslatePeripheryPages();
    // Set after the general texts so that the beginner title, "Options - Beginner Mode" in
    // English, is the one that stays.
    if (Mode == 1) setWindowTitle(kOptionsDialogTexts("Caption") + kOptionsDialogTexts("IDS_0"));
    // The button's width follows its translated text, with 24 pixels to spare, and is measured
    // again at each language change.
    const QFontMetrics fm(btnRestoreDefault->font());
    btnRestoreDefault->setMinimumWidth(fm.horizontalAdvance(btnRestoreDefault->text()) + 24);
}

void TfrmOptions::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    FormShow();
}

void TfrmOptions::FormShow() {
    // The hidden panel doubles as a marker that the move is still to be done. FormShow() also runs
    // after the defaults are restored, and a second pass would add another stretch to the layout.
    if (Mode == 1 && pnlBeginner->isHidden()) {
        // Only the user interface and the browsers, stacked on one panel.
        ScrollBox1->hide();
        PageControl->hide();
        pnlBeginner->show();
        auto* layout = static_cast<QVBoxLayout*>(pnlBeginner->layout());
        // addWidget() takes the group boxes out of their pages and makes them children of the
        // panel, which is why the hidden PageControl does not hide them too.
        for (QGroupBox* g : {gbUserInterface, gbBrowsers, gbAddOns}) {
            layout->addWidget(g);
            g->show();  // a new parent hides it
        }
        layout->addStretch(1);
        gbUserInterface->setFocus();
        FHelpContext = kBeginnerHelp;
        // The size is fixed at 540 by 640, or larger in either direction if the contents ask for
        // more.
        setFixedSize(QSize(540, 640).expandedTo(sizeHint()));
    }
    // The handlers are called by hand to bring dependent controls in line with the current values,
    // since showing the dialog emits no signals. ApplyForcedOptions() comes last so that its locks
    // have the final word.
    CheckBoxAutoMinimizeClick();
    CheckBoxIdleMinimizeClick();
    chkDelFromClipClick();
    chkCheckExpiredClick();
    rbModeClick(nullptr);
    trDragDelayChange();
    ApplyForcedOptions();
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = ScrollBox1->verticalScrollBar();
        // A usual wheel notch reports 120, which moves the list by 30. Turning the wheel up is
        // positive and so lowers the value; the result is held between 0 and the bar's maximum.
        bar->setValue(std::clamp(bar->value() - wheel->angleDelta().y() / 4, 0, bar->maximum()));
        // Returning true keeps the scroll area from scrolling a second time for the same event.
        return true;
    }
    // Links are recognised by their "Browser" property, not by pointer, so a watched widget that
    // carries "Browser" and "Address" is handled here.
    if (event->type() == QEvent::MouseButtonRelease && watched->property("Browser").isValid()) {
        StoreLinkClick(watched->property("Browser").toByteArray().constData(), watched->property("Address").toString());
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmOptions::SetActivePage(int page) {
    // An index out of range is ignored and the current page stays.
    if (page < 0 || page >= kOptionsPageCount) return;
    PageControl->setCurrentIndex(page);
    // Checking the button in code does not emit clicked(), so this does not lead back into
    // NavClick().
    NavButtons[page]->setChecked(true);
}

int TfrmOptions::ActivePage() const {
    return PageControl->currentIndex();
}

void TfrmOptions::NavClick(int page) {
    SetActivePage(page);
}

void TfrmOptions::PageControlChange() {
    if (Mode != 1) FHelpContext = kPages[ActivePage()].Help;
}

int TfrmOptions::CurrentHelpContext() const {
    // Beginner mode has one topic for the whole dialog, because its groups are shown outside the
    // pages. Otherwise the page decides, and a page with 0, such as Hotkeys, falls back to the
    // form's topic.
    if (Mode == 1) return kBeginnerHelp;
    const int page = kPages[ActivePage()].Help;
    return page != 0 ? page : kFormHelp;
}

void TfrmOptions::acHelpExecute() {
    if (auto& help = OptionsDialogHooks().ShowHelp) help(CurrentHelpContext());
}

// ---- loading and applying ----------------------------------------------------

void TfrmOptions::LoadIntoControls() {
    // FLoading marks the time in which the code, not the user, changes the controls. It is cleared
    // before the locks and the action states are worked out from the loaded values.
    FLoading = true;
    LoadMainPages();
    LoadPeripheryPages();
    FLoading = false;
    ApplyForcedOptions();
    UpdateActions();
}

void TfrmOptions::ApplyFromControls() {
    ApplyMainPages();
    ApplyPeripheryPages();
}

void TfrmOptions::btnRestoreDefaultClick() {
    // The defaults reach the settings only through the controls, at OK: the
    // settings are put back as they were once the controls show the defaults.
    const TSettingsSnapshot current;
    // The two folders are carried across the reset, so the controls go on showing the user's
    // current choice.
    const std::string passwords = Passwords, backups = Backups;
    ResetSettingsToDefaults();
    Passwords = passwords;  // the folders' built-in default is "none chosen"
    Backups = backups;
    LoadDefaultSettings();
    // Runs between setting the defaults and loading the controls, so whatever the policy sets
    // shows up in the controls as well.
    MainWindow().ApplyPolicy();
    LoadIntoControls();
    // From here on the settings hold their earlier values again and only the controls show the
    // defaults, so Cancel still changes nothing.
    current.Restore();
    // Both hotkeys are put straight into the controls, after loading so that they are not
    // overwritten. 0xC050 is Ctrl+Alt with 0x50, P; 0xC054 is Ctrl+Alt with 0x54, T.
    hkGlobalHotKey->SetHotKey(0xC050);
    hkGlobalTopbar->SetHotKey(0xC054);
    // Brings the dependent controls and the locks in line with the values just loaded.
    FormShow();
}

// ---- policy --------------------------------------------------------------------

namespace {

// 0 leaves the user's choice; numbers are forced when at least low.
bool ForcedByte(uint8_t value) {
    return value != 0;
}
bool ForcedNumber(int32_t value, int32_t low) {
    // With a low of 0, a value of -1 leaves the choice to the user and 0 is already forced. With a
    // low of 1, as for NumberOfBackups, 0 leaves the choice too.
    return value >= low;
}

}  // namespace

// Disables the controls whose settings the policy dictates. It changes no values and enables
// nothing, so it can be repeated, as happens after loading, on showing and after restoring the
// defaults.
void TfrmOptions::ApplyForcedOptions() {
    if (!PolicyContainer || !PolicyContainer->Active) return;
    const TOptionsPolicy& o = PolicyContainer->OptionsPolicy;
    const auto lock = [](bool forced, std::initializer_list<QWidget*> controls) {
        if (!forced) return;
        for (QWidget* w : controls) {
            w->setEnabled(false);
            // The property tells a control locked by policy from one that is disabled for another
            // reason.
            w->setProperty("Forced", true);
        }
    };
    lock(ForcedByte(o.UseLastFileAtStart), {chkUseLastFileAtStart});
    lock(ForcedByte(o.StoreMRU), {chkStoreMRU});
    lock(ForcedByte(o.CloseSessionChange), {chkSessionChangeMinimize});
    lock(ForcedByte(o.CloseSuspend), {chkSuspendMinimize});
    lock(ForcedByte(o.CloseAutoMinimize), {CheckBoxAMLock});
    lock(ForcedByte(o.CloseOnMinimize), {ckbAutoLockOnMinimize});
    lock(ForcedNumber(o.CloseIdle, 0), {CheckBoxIdleMinimize, dtIdleMinimize});
    lock(ForcedNumber(o.ClipDel, 0), {chkDelFromClip, dtDeleteClipbroad});
    lock(ForcedByte(o.ClipCMA), {chkActivateCMA});
    lock(ForcedByte(o.AutoSave), {chkAutoSave});
    lock(ForcedByte(o.BackupOnSave), {chkBackupOnSave});
    lock(ForcedByte(o.BackupOnOpen), {chkBackupOpen});
    lock(ForcedByte(o.AutoDeleteISFile), {chkAutoDeleteISFile});
    lock(ForcedByte(o.StoreServerFile), {chkStoreServerFile});
    lock(ForcedNumber(o.NumberOfBackups, 1), {seNumberOfBackups});
    lock(ForcedNumber(o.Expiration, 0), {cbExpiration});
    lock(ForcedNumber(o.UpdateMode, 0), {cbUpdateMode});
    lock(ForcedNumber(o.UpdateInterval, 1), {seUpdateInterval});
    lock(ForcedNumber(o.DefaultAuthMode, 0), {cbSignInMode});
    lock(ForcedNumber(o.InternetProtocol, 0), {cbServerIPV});
    // A list item's position need not equal its column number, so FDisplayColumns translates it;
    // it must hold an entry for each item. Only the item for column 6 loses its check box and is
    // greyed, and the rest of the list stays usable.
    if (ForcedByte(o.ShowPassword))
        for (int i = 0; i < clbDisplay->count(); ++i)
            if (FDisplayColumns[static_cast<size_t>(i)] == 6) {
                QListWidgetItem* item = clbDisplay->item(i);
                item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
            }
}

// ---- the routine ------------------------------------------------------------------

bool ShowOptionsDialog(int page) {
    // Declared before the form, so it is destroyed after it and covers the dialog's whole life.
    TModalDialogScope modal;
    // Opened from the tray while the main window is hidden: a window of its own.
    QWidget* main = MainForm();
    TfrmOptions frm(main && main->isVisible() ? DialogParent() : nullptr);
    // A page out of range is ignored, which leaves the General page open.
    frm.SetActivePage(page);
    frm.LoadIntoControls();
    // Leaving by Cancel or Esc returns here, before the controls are copied into the settings.
    if (frm.exec() != QDialog::Accepted) return false;
    frm.ApplyFromControls();
    return true;
}

}  // namespace nv
