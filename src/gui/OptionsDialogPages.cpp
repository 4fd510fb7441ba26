// The Options dialog's pages General, Actions, Hotkeys, Passwords, Save and
// Clipboard: their controls, and how each moves between its setting and itself.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/Autostart.h"
#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "database/model/Globals.h"
#include "base/Log.h"
#include "gui/OptionsDialog.h"
#include "gui/OptionsDialogBuild.h"
#include "gui/Texts.h"
#include "gui/WidgetUtilities.h"

namespace nv {

namespace {

using namespace options_build;

// Builds six option pages and carries their values both ways between the controls and the global
// settings. The Create methods make named widgets without texts, LoadMainPages fills them from the
// settings, and the click handlers in between only enable, mark or recalculate controls.
// ApplyMainPages is the step that writes the settings back, and RetranslateMainPages sets the
// wording from this table. Loading, applying and retranslating reach controls on all six pages
// through member pointers, so the pages must have been created first. Combos hold their choice by
// position, which ties item order to both the stored numbers and the numbered keys here.
const TFormTexts kOptionsDialogPagesTexts(
    "TfrmOptions",
    {
        {"gbProgramStart", "Program Start:"},
        {"gbUserInterface", "User interface:"},
        {"gbUpdate", " Update settings: "},
        {"lblStartState", "Start mode:"},
        {"ckbStartLocked", "Start in locked mode"},
        {"ckbLaunchStartup", "Launch application at session start"},
        {"chkStartDelay", "Delay start for:"},
        {"lblStartDelayFormat", "%d seconds"},
        {"chkUseLastFileAtStart", "Open last used database at program start"},
        {"chkStoreMRU", "Store lists of used databases and key files"},
        {"lblLanguage", "Language:"},
        {"lblTheme", "Theme:"},
        {"lblColorIcons", "Icons:"},
        {"lblUpdateMode", "Automatic updates:"},
        {"lblUpdateInterval", "Interval (days):"},
        {"IDS_StartState0", "Normal window"},
        {"IDS_StartState1", "Minimized"},
        {"IDS_StartState2", "Top bar"},
        {"IDS_StartState3", "Remember last state"},
        {"IDS_Icons0", "Monochrome"},
        {"IDS_Icons1", "Colored"},
        {"IDS_Update0", "Download updates and prompt to install"},
        {"IDS_Update1", "Notify when updates are available"},
        {"IDS_Update2", "Do not check for updates automatically"},
        {"gbAutoComplete", "Auto-complete:"},
        {"gbDblClick", "Double-click actions:"},
        {"gbMinimize", "Minimize program:"},
        {"gbLock", "Close database and lock program: "},
        {"gbIncrementalSearch", "Incremental search:"},
        {"ckbOpenWeb", "Open the password's URL first"},
        {"lblAutoCompletePos", "Window position:"},
        {"IDS_Pos0", "Bottom left"},
        {"IDS_Pos1", "Bottom right"},
        {"IDS_Pos2", "Top right"},
        {"IDS_Pos3", "Top left"},
        {"ID_DELAY", "Auto-complete delay: %d msec"},
        {"lblDblClickAction1", "Action #1:"},
        {"lblDblClickAction2", "Action #2:"},
        {"IDS_Action0", "<No Action>"},
        {"IDS_Action1", "Modify password"},
        {"IDS_Action2", "Start auto-complete"},
        {"IDS_Action3", "Open associated URL/file"},
        {"IDS_Action4", "Switch to top bar"},
        {"IDS_Action5", "Copy user name"},
        {"IDS_Action6", "Copy password"},
        {"IDS_Action7", "Copy URL"},
        {"CheckBoxAutoMinimize", "Automatically minimize when the program is inactive for:"},
        {"ckbCloseAsMinimize", "Minimize when the Close button is clicked"},
        {"chkMinimizeToTray", "Minimize to System Tray"},
        {"CheckBoxIdleMinimize", "When the computer is idle for:"},
        {"chkSessionChangeMinimize", "When the current user (session) changes"},
        {"chkSuspendMinimize", "When the computer enters standby/hibernate mode"},
        {"CheckBoxAMLock", "When the program is auto-minimized"},
        {"ckbAutoLockOnMinimize", "Always when the program is minimized"},
        {"chkDepthLimitedSearch", "Use depth-limited search in folder view (levels):"},
        {"gbHotkeys", "System-wide hotkeys:"},
        {"lblGlobalHotKey", "Restore/Minimize:"},
        {"lblGlobalTopbar", "Top bar/Minimize:"},
        {"lblGlobalUser", "Insert user name:"},
        {"lblGlobalPass", "Insert password:"},
        {"lblGlobalAuto", "Auto completion:"},
        {"IDS_HotKeyHint", "To change the hot key, press a combination of keystrokes"},
        {"IDS_Clear", "Clear"},
        {"gbEditing", "Editing:"},
        {"gbAnalyzer", "Password Analyzer:"},
        {"chkCheckExpired", "Show warning for expired entries"},
        {"lblDaysToWarn", "Days to warn before expiration:"},
        {"lblExpiration", "Default expiration period for entries:"},
        {"IDS_Expiry0", "<Never>"},
        {"IDS_Expiry1", "1 Day"},
        {"IDS_Expiry2", "5 Days"},
        {"IDS_Expiry3", "1 Week"},
        {"IDS_Expiry4", "2 Weeks"},
        {"IDS_Expiry5", "1 Month"},
        {"IDS_Expiry6", "3 Months"},
        {"IDS_Expiry7", "6 Months"},
        {"IDS_Expiry8", "1 Year"},
        {"lblAutoComplete", "Default auto-complete method:"},
        {"IDS_ACM0", "Clipboard I - Paste with Shift+Ins"},
        {"IDS_ACM1", "Clipboard II - Paste with Ctrl+V"},
        {"IDS_ACM2", "Keyboard input simulation"},
        {"IDS_ACM3", "Multi-Channel Obfuscation"},
        {"IDS_ACM4", "Windows Messaging I"},
        {"lblDefaultSequence", "Default auto-complete sequence:"},
        {"btnCompose", "..."},
        {"rbDefaultSpeed", "Default "},
        {"rbCustomSpeed", "Custom"},
        {"lblNumberOfCPU", "Number of workstations:"},
        {"lblCalcPerSec", "Calculations per Second:"},
        {"lblPC_Speed", "Estimated calculations per seconds:"},
        {"gbDirectories", "Working directories:"},
        {"gbRemote", "Remote databases / Databases from Enterprise Server:"},
        {"gbSaveBackup", "Save and backup"},
        {"lblPasswordsDir", "Databases:"},
        {"lblBackupDir", "Backups:"},
        {"chkAutoDeleteISFile", "Remote database: Automatically delete local copy when closing"},
        {"chkStoreServerFile", "Database from Enterprise Server: Save local copy"},
        {"chkAutoSyncServerFiles", "Auto synchronize all offline server files on connect"},
        {"chkAutoSave", "Auto save database on every change"},
        {"chkBackupOpen", "Create a backup copy on database opening"},
        {"chkBackupOnSave", "Create a backup copy on database saving"},
        {"lblNumberOfBackups", "Number of stored backup copies:"},
        {"gbClipboard", "Clipboard:"},
        {"chkDelFromClip", "Delete password from clipboard after:"},
        {"chkActivateCMA", "Hide clipboard changes from external viewers"},
    });

// Shown and used when the default speed is chosen, and also the fallback when the custom field
// can't be read as a finite number.
constexpr double kDefaultSpeed = kDefaultCalcsPerSecond;
// Lower bound for calculations per second typed by the user; seNumberOfCPUChange compares the
// field with it.
constexpr double kMinCalcs = 100000;
const char* const kDefaultSequenceText = "<USER><TAB><PASS><ENTER>";
// The order is part of the stored format: Language holds the position plus one, so 1 is English
// and 3 is Français. Add new names at the end, or existing settings will point at another
// language.
const char* const kLanguageNames[] = {"English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol", "Nederlands"};
// Unlike the languages, a theme is stored by its text. Reordering this list does no harm, but
// renaming an entry makes a stored name unknown, and LoadMainPages then falls back to the first
// entry.
const char* const kThemes[] = {"Default", "Glossy", "London", "Longyearbyen", "Metropolis", "Sky", "Dark", "Light"};

// Times of the pickers: hours, minutes and seconds, never below 10 seconds.
QTimeEdit* TimePicker(QWidget* parent, const char* name) {
    // The letters h, min and sec stand in quotes within the format so that Qt shows them as plain
    // text and doesn't read them as time fields.
    auto* t = NewNamed<QTimeEdit>(parent, name);
    t->setDisplayFormat(QStringLiteral("H' h 'mm' min 'ss' sec'"));
    t->setTimeRange(QTime(0, 0, 10), QTime(23, 59, 59));
    // Makes the minutes the section that the arrows step at first, rather than the hours.
    t->setCurrentSection(QDateTimeEdit::MinuteSection);
    return t;
}
// Turns a count of seconds into a time of day counted from midnight, so 300 shows as 0 h 05 min 00
// sec. The clamp ends at 86399, which is 23:59:59, because QTime wraps at a full day: 86400 would
// come out as midnight again. The picker's own time range applies on top of this.
void SetSeconds(QTimeEdit* picker, int seconds) {
    picker->setTime(QTime(0, 0).addSecs(std::clamp(seconds, 0, 86399)));
}
// The reverse of SetSeconds: 0 h 01 min 30 sec gives 90.
int Seconds(const QTimeEdit* picker) {
    return QTime(0, 0).secsTo(picker->time());
}

// Adds empty items as placeholders. The count is fixed here so that a stored index can be selected
// before any wording exists; FillTexts later names the items in place without touching the
// selection.
void Fill(QComboBox* combo, int count) {
    combo->clear();
    for (int i = 0; i < count; ++i) combo->addItem(QString());
}
// Builds each key from the prefix and the item's position: with "IDS_Pos", item 2 takes
// "IDS_Pos2", which is "Top right". The count given to Fill must therefore match the numbered keys
// in the table, starting from 0.
void FillTexts(QComboBox* combo, const char* prefix) {
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, kOptionsDialogPagesTexts(std::string(prefix) + std::to_string(i)));
}
// A setting outside the list leaves the combo without a selection instead of picking a wrong item.
// ApplyMainPages tests many of these combos for an index of at least 0, so an unknown value
// survives there until the user picks something.
void SelectItem(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

}  // namespace

// ---- General -------------------------------------------------------------------

QWidget* TfrmOptions::CreateGeneralSheet() {
    // The page has no parent yet; whoever receives it has to place it in the dialog. The names
    // given to the controls below are also their keys in the text table, so renaming one means
    // changing both.
    QWidget* page = Page("GeneralSheet");
    gbProgramStart = Group(page, "gbProgramStart");
    cbStartState = NewNamed<QComboBox>(gbProgramStart, "cbStartState");
    // Four places for IDS_StartState0 to IDS_StartState3; StartState stores the position.
    Fill(cbStartState, 4);
    ckbStartLocked = NewNamed<QCheckBox>(gbProgramStart, "ckbStartLocked");
    ckbLaunchStartup = NewNamed<QCheckBox>(gbProgramStart, "ckbLaunchStartup");
    chkStartDelay = NewNamed<QCheckBox>(gbProgramStart, "chkStartDelay");
    trStartDelay = NewNamed<QSlider>(gbProgramStart, "trStartDelay");
    trStartDelay->setOrientation(Qt::Horizontal);
    // The range has to come before the value, because a slider clamps a new value to the range it
    // has at that moment.
    trStartDelay->setRange(kMinStartDelay, kMaxStartDelay);
    // Stays as the proposal when the autostart entry holds no delay, since LoadMainPages moves the
    // slider only for a stored one.
    trStartDelay->setValue(kDefaultStartDelay);
    lblStartDelay = NewNamed<QLabel>(gbProgramStart, "lblStartDelay");
    // Reserves room for three digits, so the slider beside the label doesn't change its width
    // while the number grows from two digits to three.
    lblStartDelay->setMinimumWidth(lblStartDelay->fontMetrics().horizontalAdvance(QStringLiteral("000 seconds ")));
    chkUseLastFileAtStart = NewNamed<QCheckBox>(gbProgramStart, "chkUseLastFileAtStart");
    chkStoreMRU = NewNamed<QCheckBox>(gbProgramStart, "chkStoreMRU");
    auto* start = new QGridLayout(gbProgramStart);
    start->addWidget(Label(gbProgramStart, "lblStartState", cbStartState), 0, 0);
    start->addWidget(cbStartState, 0, 1, 1, 2);
    start->addWidget(ckbStartLocked, 1, 0, 1, 3);
    start->addWidget(ckbLaunchStartup, 2, 0, 1, 3);
    start->addWidget(chkStartDelay, 3, 0);
    start->addWidget(trStartDelay, 3, 1);
    start->addWidget(lblStartDelay, 3, 2);
    start->addWidget(chkUseLastFileAtStart, 4, 0, 1, 3);
    start->addWidget(chkStoreMRU, 5, 0, 1, 3);
    start->setColumnStretch(1, 1);
    // The clicked signal comes from the user and not from setChecked, so LoadMainPages must call
    // this handler itself once it has set the boxes.
    connect(ckbLaunchStartup, &QCheckBox::clicked, this, [this] { ckbLaunchStartupClick(); });
    connect(chkStartDelay, &QCheckBox::clicked, this, [this] { chkStartDelayClick(); });
    connect(trStartDelay, &QSlider::valueChanged, this, [this] { trStartDelayChange(); });

    gbUserInterface = Group(page, "gbUserInterface");
    cbLanguage = NewNamed<QComboBox>(gbUserInterface, "cbLanguage");
    // The names contain letters outside ASCII, hence fromUtf8 here and QLatin1String for the plain
    // theme names.
    for (const char* name : kLanguageNames) cbLanguage->addItem(QString::fromUtf8(name));
    cbTheme = NewNamed<QComboBox>(gbUserInterface, "cbTheme");
    for (const char* theme : kThemes) cbTheme->addItem(QLatin1String(theme));
    cbColorIcons = NewNamed<QComboBox>(gbUserInterface, "cbColorIcons");
    Fill(cbColorIcons, 2);
    auto* ui = new QGridLayout(gbUserInterface);
    ui->addWidget(Label(gbUserInterface, "lblLanguage", cbLanguage), 0, 0);
    ui->addWidget(cbLanguage, 0, 1);
    ui->addWidget(Label(gbUserInterface, "lblTheme", cbTheme), 1, 0);
    ui->addWidget(cbTheme, 1, 1);
    ui->addWidget(Label(gbUserInterface, "lblColorIcons", cbColorIcons), 2, 0);
    ui->addWidget(cbColorIcons, 2, 1);
    ui->setColumnStretch(1, 1);

    gbUpdate = Group(page, "gbUpdate");
    cbUpdateMode = NewNamed<QComboBox>(gbUpdate, "cbUpdateMode");
    Fill(cbUpdateMode, 3);
    seUpdateInterval = NewNamed<QSpinBox>(gbUpdate, "seUpdateInterval");
    // The interval can't be set to 0 here; ApplyMainPages reads a stored value of 0 or less as one
    // to leave alone.
    seUpdateInterval->setRange(1, 365);
    lblUpdateInterval = Label(gbUpdate, "lblUpdateInterval", seUpdateInterval);
    auto* update = new QGridLayout(gbUpdate);
    update->addWidget(Label(gbUpdate, "lblUpdateMode", cbUpdateMode), 0, 0);
    update->addWidget(cbUpdateMode, 0, 1);
    update->addWidget(lblUpdateInterval, 1, 0);
    update->addWidget(seUpdateInterval, 1, 1, Qt::AlignLeft);
    update->setColumnStretch(1, 1);
    // This signal also fires when code changes the index. Connecting it after Fill, and after the
    // spin box and its label exist, keeps the handler from running on half-built controls.
    connect(cbUpdateMode, &QComboBox::currentIndexChanged, this, [this] { cbUpdateModeChange(); });

    auto* layout = new QVBoxLayout(page);
    for (QGroupBox* g : {gbProgramStart, gbUserInterface, gbUpdate}) layout->addWidget(g);
    layout->addStretch(1);
    return page;
}

// The delay depends on autostart, so this first switches the delay box and then lets
// chkStartDelayClick settle the slider and its label, one level further down.
void TfrmOptions::ckbLaunchStartupClick() {
    chkStartDelay->setEnabled(ckbLaunchStartup->isChecked());
    chkStartDelayClick();
}

void TfrmOptions::chkStartDelayClick() {
    // Both boxes count: a delay that stays ticked while autostart is off must not leave the slider
    // usable.
    const bool on = ckbLaunchStartup->isChecked() && chkStartDelay->isChecked();
    trStartDelay->setEnabled(on);
    lblStartDelay->setEnabled(on);
}

void TfrmOptions::trStartDelayChange() {
    // Rebuilds the whole text from the translated pattern, so "%d seconds" with the slider at 30
    // reads "30 seconds". It also serves after a language change, when the number is the same but
    // the pattern isn't.
    lblStartDelay->setText(FormatText(kOptionsDialogPagesTexts("lblStartDelayFormat"), {trStartDelay->value()}));
}

void TfrmOptions::cbUpdateModeChange() {
    const int mode = cbUpdateMode->currentIndex();
    // Modes 0 and 1 look for updates and need an interval. Mode 2 doesn't, and neither does -1,
    // which the combo reports when nothing is selected.
    const bool on = mode == 0 || mode == 1;
    // Free keeps the field disabled when a forced setting holds it, whatever mode is chosen. The
    // label follows the mode alone.
    seUpdateInterval->setEnabled(on && Free(seUpdateInterval));
    lblUpdateInterval->setEnabled(on);
}

// ---- Actions -------------------------------------------------------------------

QWidget* TfrmOptions::CreateActionsSheet() {
    QWidget* page = Page("tsActions");
    auto* gbAuto = Group(page, "gbAutoComplete");
    ckbOpenWeb = NewNamed<QCheckBox>(gbAuto, "ckbOpenWeb");
    cbAutoCompletePos = NewNamed<QComboBox>(gbAuto, "cbAutoCompletePos");
    Fill(cbAutoCompletePos, 4);
    trDragDelay = NewNamed<QSlider>(gbAuto, "trDragDelay");
    trDragDelay->setOrientation(Qt::Horizontal);
    // Milliseconds, as the label's text says. A stored delay outside 10 to 1000 is clamped on
    // loading, and the clamped value is what applying writes back.
    trDragDelay->setRange(10, 1000);
    lblDragDelay = NewNamed<QLabel>(gbAuto, "lblDragDelay");
    auto* autoLayout = new QGridLayout(gbAuto);
    autoLayout->addWidget(ckbOpenWeb, 0, 0, 1, 2);
    autoLayout->addWidget(Label(gbAuto, "lblAutoCompletePos", cbAutoCompletePos), 1, 0);
    autoLayout->addWidget(cbAutoCompletePos, 1, 1);
    autoLayout->addWidget(lblDragDelay, 2, 0, 1, 2);
    autoLayout->addWidget(trDragDelay, 3, 0, 1, 2);
    connect(trDragDelay, &QSlider::valueChanged, this, [this] { trDragDelayChange(); });

    auto* gbDbl = Group(page, "gbDblClick");
    cbDblClickAction1 = NewNamed<QComboBox>(gbDbl, "cbDblClickAction1");
    cbDblClickAction2 = NewNamed<QComboBox>(gbDbl, "cbDblClickAction2");
    // Both combos offer the same eight actions, and the switch statements further down work on
    // these positions. A new action needs a look at Conflicts and DblClickActionChange as well as
    // at the table.
    Fill(cbDblClickAction1, 8);
    Fill(cbDblClickAction2, 8);
    auto* dbl = new QGridLayout(gbDbl);
    dbl->addWidget(Label(gbDbl, "lblDblClickAction1", cbDblClickAction1), 0, 0);
    dbl->addWidget(cbDblClickAction1, 0, 1);
    dbl->addWidget(Label(gbDbl, "lblDblClickAction2", cbDblClickAction2), 1, 0);
    dbl->addWidget(cbDblClickAction2, 1, 1);
    dbl->setColumnStretch(1, 1);
    // The activated signal is sent for a choice by the user, not for setCurrentIndex. The handler
    // can therefore reset the other combo without setting off that combo's handler in turn.
    connect(cbDblClickAction1, &QComboBox::activated, this, [this] { cbDblClickAction1Change(); });
    connect(cbDblClickAction2, &QComboBox::activated, this, [this] { cbDblClickAction2Change(); });

    auto* gbMin = Group(page, "gbMinimize");
    CheckBoxAutoMinimize = NewNamed<QCheckBox>(gbMin, "CheckBoxAutoMinimize");
    // The picker can't go below 10 seconds, which leaves 0 free to mean off in the stored setting.
    dtAutominimize = TimePicker(gbMin, "dtAutominimize");
    ckbCloseAsMinimize = NewNamed<QCheckBox>(gbMin, "ckbCloseAsMinimize");
    chkMinimizeToTray = NewNamed<QCheckBox>(gbMin, "chkMinimizeToTray");
    auto* min = new QGridLayout(gbMin);
    min->addWidget(CheckBoxAutoMinimize, 0, 0);
    min->addWidget(dtAutominimize, 0, 1);
    min->addWidget(ckbCloseAsMinimize, 1, 0, 1, 2);
    min->addWidget(chkMinimizeToTray, 2, 0, 1, 2);
    min->setColumnStretch(0, 1);
    connect(CheckBoxAutoMinimize, &QCheckBox::clicked, this, [this] { CheckBoxAutoMinimizeClick(); });

    auto* gbLock = Group(page, "gbLock");
    CheckBoxIdleMinimize = NewNamed<QCheckBox>(gbLock, "CheckBoxIdleMinimize");
    dtIdleMinimize = TimePicker(gbLock, "dtIdleMinimize");
    chkSessionChangeMinimize = NewNamed<QCheckBox>(gbLock, "chkSessionChangeMinimize");
    chkSuspendMinimize = NewNamed<QCheckBox>(gbLock, "chkSuspendMinimize");
    CheckBoxAMLock = NewNamed<QCheckBox>(gbLock, "CheckBoxAMLock");
    ckbAutoLockOnMinimize = NewNamed<QCheckBox>(gbLock, "ckbAutoLockOnMinimize");
    auto* lock = new QGridLayout(gbLock);
    lock->addWidget(CheckBoxIdleMinimize, 0, 0);
    lock->addWidget(dtIdleMinimize, 0, 1);
    lock->addWidget(chkSessionChangeMinimize, 1, 0, 1, 2);
    lock->addWidget(chkSuspendMinimize, 2, 0, 1, 2);
    lock->addWidget(CheckBoxAMLock, 3, 0, 1, 2);
    lock->addWidget(ckbAutoLockOnMinimize, 4, 0, 1, 2);
    lock->setColumnStretch(0, 1);
    connect(CheckBoxIdleMinimize, &QCheckBox::clicked, this, [this] { CheckBoxIdleMinimizeClick(); });

    auto* gbSearch = Group(page, "gbIncrementalSearch");
    chkDepthLimitedSearch = NewNamed<QCheckBox>(gbSearch, "chkDepthLimitedSearch");
    seDepthLimitedSearch = NewNamed<QSpinBox>(gbSearch, "seDepthLimitedSearch");
    // Starts at 1 because a stored 0 means the depth limit is off.
    seDepthLimitedSearch->setRange(1, 255);
    // The depth offered when the limit is off in the settings; LoadMainPages overwrites it only
    // with a stored depth above 0.
    seDepthLimitedSearch->setValue(5);
    auto* search = new QHBoxLayout(gbSearch);
    search->addWidget(chkDepthLimitedSearch, 1);
    search->addWidget(seDepthLimitedSearch);
    connect(chkDepthLimitedSearch, &QCheckBox::clicked, this, [this] { chkDepthLimitedSearchClick(); });

    auto* top = new QHBoxLayout;
    top->addWidget(gbAuto, 1);
    top->addWidget(gbDbl, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    for (QGroupBox* g : {gbMin, gbLock, gbSearch}) layout->addWidget(g);
    layout->addStretch(1);
    return page;
}

void TfrmOptions::CheckBoxAutoMinimizeClick() {
    dtAutominimize->setEnabled(CheckBoxAutoMinimize->isChecked());
}

void TfrmOptions::CheckBoxIdleMinimizeClick() {
    // A picker held by a forced setting stays disabled even when its box is ticked.
    dtIdleMinimize->setEnabled(CheckBoxIdleMinimize->isChecked() && Free(dtIdleMinimize));
}

void TfrmOptions::chkDepthLimitedSearchClick() {
    seDepthLimitedSearch->setEnabled(chkDepthLimitedSearch->isChecked());
}

void TfrmOptions::trDragDelayChange() {
    // The text names the delay as well as the number, so 250 reads "Auto-complete delay: 250
    // msec".
    lblDragDelay->setText(FormatText(kOptionsDialogPagesTexts("ID_DELAY"), {trDragDelay->value()}));
}

void TfrmOptions::cbDblClickAction1Change() {
    DblClickActionChange(cbDblClickAction1, cbDblClickAction2);
}

void TfrmOptions::cbDblClickAction2Change() {
    DblClickActionChange(cbDblClickAction2, cbDblClickAction1);
}

namespace {

// The actions that conflict with the other combo's action a.
bool Conflicts(int a, int item) {
    // Used for the grey marks alone. With 4 in the other combo, items 1, 2 and 4 of this one turn
    // grey; with 0 there, none do. Item 0 is never in conflict, so one choice always stays
    // unmarked.
    switch (a) {
        case 3: return item == 1 || item == 2 || item == 3;
        case 4: return item == 1 || item == 2 || item == 4;
        case 5:
        case 6:
        case 7: return item == 1 || item == 2 || item == 5 || item == 6 || item == 7;
        default: return false;
    }
}

// Conflicting items in grey text; they can still be chosen.
void MarkConflicts(QComboBox* combo, int otherAction) {
    // Taken from the combo's own palette, so the marks follow the theme in use when they are set.
    const QColor grey = combo->palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, Conflicts(otherAction, i) ? QVariant(grey) : QVariant(), Qt::ForegroundRole);
}

}  // namespace

// Lets the combo just changed win: a conflicting choice in the other one falls back to 0, "<No
// Action>". For example, picking 4 while the other holds 2 resets the other, whereas 3 beside 6
// leaves both as they are. LoadMainPages runs this for both combos in turn to settle stored pairs
// too.
void TfrmOptions::DblClickActionChange(QComboBox* changed, QComboBox* other) {
    const int a = changed->currentIndex();
    const int b = other->currentIndex();
    bool reset = false;
    switch (a) {
        case 1:
        // Modifying the password and starting auto-complete each stand alone, so whatever the
        // other combo holds is dropped.
        case 2: reset = true; break;
        case 3: reset = b == 1 || b == 2 || b == 3; break;
        case 4: reset = b == 1 || b == 2 || b == 4; break;
        case 5:
        case 6:
        case 7: reset = b == 2 || b == 5 || b == 6 || b == 7; break;
        default: break;
    }
    // Must come before the marks below, which read the other combo's index and would otherwise
    // show conflicts with a choice already gone.
    if (reset) other->setCurrentIndex(0);
    // With a standing alone there is nothing to pick as the second action. Choosing a different
    // action later enables the other combo again.
    other->setEnabled(a != 1 && a != 2);
    // Both lists are marked anew, because a change in one can lift or add conflicts in either
    // direction.
    MarkConflicts(changed, other->currentIndex());
    MarkConflicts(other, changed->currentIndex());
}

// ---- Hotkeys -------------------------------------------------------------------

QWidget* TfrmOptions::CreateHotkeysSheet() {
    QWidget* page = Page("tsHotkeys");
    auto* group = Group(page, "gbHotkeys");
    auto* grid = new QGridLayout(group);
    const struct {
        THotKey** Control;
        const char* Name;
        const char* Button;
        const char* Label;
    } rows[] = {
        {&hkGlobalHotKey, "hkGlobalHotKey", "btGlobalHotKey", "lblGlobalHotKey"},
        {&hkGlobalTopbar, "hkGlobalTopbar", "btGlobalTopbar", "lblGlobalTopbar"},
        {&hkGlobalUser, "hkGlobalUser", "btGlobalUser", "lblGlobalUser"},
        {&hkGlobalPass, "hkGlobalPass", "btGlobalPass", "lblGlobalPass"},
        {&hkGlobalAuto, "hkGlobalAuto", "btGlobalAuto", "lblGlobalAuto"},
    };
    // The table above holds the addresses of the member pointers, so the loop creates each control
    // and stores it in its member through Control. A further hotkey needs a row there, plus its
    // lines in loading, applying and retranslating.
    int row = 0;
    for (const auto& r : rows) {
        // Each row on a panel of its own: the clear button clears its panel's hotkeys.
        auto* panel = new QWidget(group);
        auto* h = new QHBoxLayout(panel);
        // Without the panel's own margins, the hotkey fields line up with the labels in the grid.
        h->setContentsMargins(0, 0, 0, 0);
        *r.Control = NewNamed<THotKey>(panel, r.Name);
        auto* clear = NewNamed<QToolButton>(panel, r.Button);
        clear->setIcon(QIcon::fromTheme(QStringLiteral("edit-clear")));
        // The button shows this text when the icon theme has no "edit-clear" icon; otherwise the
        // icon takes its place.
        clear->setText(QStringLiteral("X"));
        // Kept so that RetranslateMainPages can give these buttons their tooltips, as they have no
        // member pointers of their own.
        HotKeyClearButtons.push_back(clear);
        // The button is captured by value, since the local variable is gone by the time the click
        // arrives.
        connect(clear, &QToolButton::clicked, this, [this, clear] { btHotKeyClick(clear); });
        h->addWidget(*r.Control, 1);
        h->addWidget(clear);
        grid->addWidget(Label(group, r.Label, *r.Control), row, 0);
        grid->addWidget(panel, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

void TfrmOptions::btHotKeyClick(QToolButton* button) {
    // Looks through the button's parent, so a hotkey field put straight on the group box, without
    // a panel, would not be found by its button. The cleared value reaches the settings only with
    // ApplyMainPages.
    for (THotKey* hk : button->parentWidget()->findChildren<THotKey*>()) hk->SetHotKey(0);
}

// ---- Passwords -----------------------------------------------------------------

QWidget* TfrmOptions::CreatePasswordsSheet() {
    QWidget* page = Page("tsPasswords");
    auto* gbEdit = Group(page, "gbEditing");
    chkCheckExpired = NewNamed<QCheckBox>(gbEdit, "chkCheckExpired");
    seDaysToWarn = NewNamed<QSpinBox>(gbEdit, "seDaysToWarn");
    seDaysToWarn->setRange(1, 30);
    lblDaysToWarn = Label(gbEdit, "lblDaysToWarn", seDaysToWarn);
    cbExpiration = NewNamed<QComboBox>(gbEdit, "cbExpiration");
    Fill(cbExpiration, 9);
    cbAutoComplete = NewNamed<QComboBox>(gbEdit, "cbAutoComplete");
    Fill(cbAutoComplete, 5);
    cbDefaultSequence = NewNamed<QComboBox>(gbEdit, "cbDefaultSequence");
    btnCompose = NewNamed<QPushButton>(gbEdit, "btnCompose");
    // Checked once, while the page is built: the sequence editor hook must be in place before this
    // method runs, or the button stays disabled.
    btnCompose->setEnabled(static_cast<bool>(OptionsDialogHooks().SequenceEditor));
    auto* edit = new QGridLayout(gbEdit);
    edit->addWidget(chkCheckExpired, 0, 0, 1, 3);
    edit->addWidget(lblDaysToWarn, 1, 0);
    edit->addWidget(seDaysToWarn, 1, 1, Qt::AlignLeft);
    edit->addWidget(Label(gbEdit, "lblExpiration", cbExpiration), 2, 0);
    edit->addWidget(cbExpiration, 2, 1, 1, 2);
    edit->addWidget(Label(gbEdit, "lblAutoComplete", cbAutoComplete), 3, 0);
    edit->addWidget(cbAutoComplete, 3, 1, 1, 2);
    edit->addWidget(Label(gbEdit, "lblDefaultSequence", cbDefaultSequence), 4, 0);
    edit->addWidget(cbDefaultSequence, 4, 1);
    edit->addWidget(btnCompose, 4, 2);
    edit->setColumnStretch(1, 1);
    connect(chkCheckExpired, &QCheckBox::clicked, this, [this] { chkCheckExpiredClick(); });
    connect(btnCompose, &QPushButton::clicked, this, [this] { btnComposeClick(); });

    auto* gbSpeed = Group(page, "gbAnalyzer");
    rbDefaultSpeed = NewNamed<QRadioButton>(gbSpeed, "rbDefaultSpeed");
    rbCustomSpeed = NewNamed<QRadioButton>(gbSpeed, "rbCustomSpeed");
    seNumberOfCPU = NewNamed<QSpinBox>(gbSpeed, "seNumberOfCPU");
    seNumberOfCPU->setRange(1, 1000000);
    lblNumberOfCPU = Label(gbSpeed, "lblNumberOfCPU", seNumberOfCPU);
    edtCalcPerSec = NewNamed<QLineEdit>(gbSpeed, "edtCalcPerSec");
    lblCalcPerSec = Label(gbSpeed, "lblCalcPerSec", edtCalcPerSec);
    edtPC_Speed = NewNamed<QLineEdit>(gbSpeed, "edtPC_Speed");
    // Holds a result and takes no input; rbDefaultSpeedClick writes it.
    edtPC_Speed->setReadOnly(true);
    auto* speed = new QGridLayout(gbSpeed);
    speed->addWidget(rbDefaultSpeed, 0, 0);
    speed->addWidget(rbCustomSpeed, 1, 0);
    speed->addWidget(lblNumberOfCPU, 2, 0);
    speed->addWidget(seNumberOfCPU, 2, 1);
    speed->addWidget(lblCalcPerSec, 3, 0);
    speed->addWidget(edtCalcPerSec, 3, 1);
    speed->addWidget(Label(gbSpeed, "lblPC_Speed", edtPC_Speed), 4, 0);
    speed->addWidget(edtPC_Speed, 4, 1);
    speed->setColumnStretch(1, 1);
    connect(rbDefaultSpeed, &QRadioButton::clicked, this, [this] { rbDefaultSpeedClick(); });
    // Both radio buttons share one handler, which asks which of them is checked instead of being
    // told.
    connect(rbCustomSpeed, &QRadioButton::clicked, this, [this] { rbDefaultSpeedClick(); });
    connect(seNumberOfCPU, &QSpinBox::valueChanged, this, [this] { seNumberOfCPUChange(false); });
    // textEdited reports typing but not setText, so the correction made in the handler doesn't
    // call it again, and neither does loading the page.
    connect(edtCalcPerSec, &QLineEdit::textEdited, this, [this] { seNumberOfCPUChange(true); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gbEdit);
    layout->addWidget(gbSpeed);
    layout->addStretch(1);
    return page;
}

void TfrmOptions::chkCheckExpiredClick() {
    seDaysToWarn->setEnabled(chkCheckExpired->isChecked());
    lblDaysToWarn->setEnabled(chkCheckExpired->isChecked());
}

// The hook works on text in place, and a false result leaves the combo as it was. A sequence
// already in the list is selected again rather than added twice; a new one goes to the end. It
// becomes the setting only when the pages are applied.
void TfrmOptions::btnComposeClick() {
    auto& editor = OptionsDialogHooks().SequenceEditor;
    if (!editor) return;
    // Starts the editor with an empty text when no sequence is selected.
    QString text = cbDefaultSequence->currentIndex() >= 0 ? cbDefaultSequence->currentText() : QString();
    if (!editor(text)) return;
    // The match is exact and case-sensitive, so a sequence differing in a single letter's case
    // counts as new.
    int index = cbDefaultSequence->findText(text);
    if (index < 0 && !text.isEmpty()) {
        cbDefaultSequence->addItem(text);
        index = cbDefaultSequence->count() - 1;
    }
    cbDefaultSequence->setCurrentIndex(index);
}

// Multiplies the number of workstations by the calculations each one makes: 4 workstations at
// 250000 give 1000000. The number is read in the user's locale, with its own decimal and group
// separators.
double TfrmOptions::CustomSpeed() const {
    bool ok = false;
    double calcs = QLocale().toDouble(edtCalcPerSec->text(), &ok);
    // An empty or unreadable field counts as the default speed per workstation, so the estimate is
    // always a finite factor times the spin box value. ApplyMainPages uses the same fallback when
    // it stores the number.
    if (!ok || !std::isfinite(calcs)) calcs = kDefaultSpeed;
    return static_cast<double>(seNumberOfCPU->value()) * calcs;
}

// Refreshes the estimate and enables the custom fields only while the custom speed is chosen.
// Besides the radio buttons, seNumberOfCPUChange and LoadMainPages call it to recalculate.
void TfrmOptions::rbDefaultSpeedClick() {
    const bool custom = rbCustomSpeed->isChecked();
    // Shown without decimals, since the estimate is a large whole count.
    edtPC_Speed->setText(QLocale().toString(custom ? CustomSpeed() : kDefaultSpeed, 'f', 0));
    for (QWidget* w : std::initializer_list<QWidget*>{seNumberOfCPU, lblNumberOfCPU, edtCalcPerSec, lblCalcPerSec})
        w->setEnabled(custom);
}

// Called for both input fields; the flag is true when the calculations field was the one edited,
// as only that text has to be checked.
void TfrmOptions::seNumberOfCPUChange(bool calculationsChanged) {
    if (calculationsChanged) {
        bool ok = false;
        const double calcs = QLocale().toDouble(edtCalcPerSec->text(), &ok);
        if (!ok || calcs < kMinCalcs) edtCalcPerSec->setText(QStringLiteral("100000"));
    }
    // With the default speed chosen, the estimate doesn't depend on these fields and needs no
    // refresh.
    if (rbCustomSpeed->isChecked()) rbDefaultSpeedClick();
}

// ---- Save ----------------------------------------------------------------------

QWidget* TfrmOptions::CreateSaveSheet() {
    QWidget* page = Page("tsSave");
    auto* gbDirs = Group(page, "gbDirectories");
    PasswordsDirEdit = NewNamed<QLineEdit>(gbDirs, "PasswordsDirEdit");
    BackupDirEdit = NewNamed<QLineEdit>(gbDirs, "BackupDirEdit");
    auto* dirs = new QGridLayout(gbDirs);
    int row = 0;
    for (auto [edit, label] : {std::pair{PasswordsDirEdit, "lblPasswordsDir"}, std::pair{BackupDirEdit, "lblBackupDir"}}) {
        // The folder button sits inside the line edit itself, as an action at its right end.
        QAction* browse = edit->addAction(QIcon::fromTheme(QStringLiteral("folder-open")), QLineEdit::TrailingPosition);
        // Derived from the field's name, giving for example "PasswordsDirEditRightButton".
        browse->setObjectName(QString::fromLatin1(edit->objectName().toLatin1() + "RightButton"));
        // The init-capture makes a copy of the pointer under its own name, because a structured
        // binding can't be captured directly in every C++ standard. Each button then opens the
        // dialog for its own field.
        connect(browse, &QAction::triggered, this, [this, edit = edit] { FolderButtonClick(edit); });
        dirs->addWidget(Label(gbDirs, label, edit), row, 0);
        dirs->addWidget(edit, row, 1);
        ++row;
    }
    dirs->setColumnStretch(1, 1);

    auto* gbRemote = Group(page, "gbRemote");
    chkAutoDeleteISFile = NewNamed<QCheckBox>(gbRemote, "chkAutoDeleteISFile");
    chkStoreServerFile = NewNamed<QCheckBox>(gbRemote, "chkStoreServerFile");
    chkAutoSyncServerFiles = NewNamed<QCheckBox>(gbRemote, "chkAutoSyncServerFiles");
    auto* remote = new QVBoxLayout(gbRemote);
    for (QCheckBox* c : {chkAutoDeleteISFile, chkStoreServerFile, chkAutoSyncServerFiles}) remote->addWidget(c);

    auto* gbSave = Group(page, "gbSaveBackup");
    chkAutoSave = NewNamed<QCheckBox>(gbSave, "chkAutoSave");
    chkBackupOpen = NewNamed<QCheckBox>(gbSave, "chkBackupOpen");
    chkBackupOnSave = NewNamed<QCheckBox>(gbSave, "chkBackupOnSave");
    seNumberOfBackups = NewNamed<QSpinBox>(gbSave, "seNumberOfBackups");
    // A stored number outside 2 to 32 is clamped when it is loaded into the box.
    seNumberOfBackups->setRange(2, 32);
    auto* save = new QGridLayout(gbSave);
    save->addWidget(chkAutoSave, 0, 0, 1, 2);
    save->addWidget(chkBackupOpen, 1, 0, 1, 2);
    save->addWidget(chkBackupOnSave, 2, 0, 1, 2);
    save->addWidget(Label(gbSave, "lblNumberOfBackups", seNumberOfBackups), 3, 0);
    save->addWidget(seNumberOfBackups, 3, 1, Qt::AlignLeft);
    save->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    for (QGroupBox* g : {gbDirs, gbRemote, gbSave}) layout->addWidget(g);
    layout->addStretch(1);
    return page;
}

void TfrmOptions::FolderButtonClick(QLineEdit* edit) {
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), edit->text(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty path, and the folder already entered stays.
    if (!folder.isEmpty()) edit->setText(folder);
}

// ---- Clipboard -----------------------------------------------------------------

QWidget* TfrmOptions::CreateClipboardSheet() {
    QWidget* page = Page("TabSheet2");
    auto* group = Group(page, "gbClipboard");
    chkDelFromClip = NewNamed<QCheckBox>(group, "chkDelFromClip");
    dtDeleteClipbroad = TimePicker(group, "dtDeleteClipbroad");
    chkActivateCMA = NewNamed<QCheckBox>(group, "chkActivateCMA");
    auto* grid = new QGridLayout(group);
    grid->addWidget(chkDelFromClip, 0, 0);
    grid->addWidget(dtDeleteClipbroad, 0, 1);
    grid->addWidget(chkActivateCMA, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    connect(chkDelFromClip, &QCheckBox::clicked, this, [this] { chkDelFromClipClick(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

void TfrmOptions::chkDelFromClipClick() {
    // Follows the tick box, but a picker held by a forced setting stays disabled.
    dtDeleteClipbroad->setEnabled(chkDelFromClip->isChecked() && Free(dtDeleteClipbroad));
}

// ---- loading and applying --------------------------------------------------------

void TfrmOptions::LoadMainPages() {
    // General.
    SelectItem(cbStartState, StartState);
    ckbStartLocked->setChecked(StartLocked);
    // Whether the program starts with the session is read from the autostart entry itself and not
    // from a setting, so a change made to that entry from outside shows up here.
    const TAutostart autostart = ReadAutostart(AutostartFileName());
    ckbLaunchStartup->setChecked(autostart.Enabled);
    chkStartDelay->setChecked(autostart.Enabled && autostart.Delay);
    // Without a stored delay the slider keeps its present value, so ticking the box starts from a
    // sensible number.
    if (autostart.Enabled && autostart.Delay) trStartDelay->setValue(autostart.DelaySeconds);
    // setChecked doesn't send clicked, so the dependent controls are brought into line by hand.
    // The same holds for the other handler calls in this method.
    ckbLaunchStartupClick();
    // The slider sends no signal when the loaded value equals the one it already has, and the
    // label would then keep its old text or none.
    trStartDelayChange();
    chkUseLastFileAtStart->setChecked(UseLastFileAtStart);
    chkStoreMRU->setChecked(StoreMRU);
    // Language counts from 1 and the combo from 0: 2 selects index 1, Deutsch. A value of 0
    // selects nothing.
    SelectItem(cbLanguage, Language - 1);
    const int theme = cbTheme->findText(QString::fromStdString(Theme));
    // A theme name that isn't in the list shows as the first entry, and applying the page then
    // stores that entry's name.
    cbTheme->setCurrentIndex(theme >= 0 ? theme : 0);
    cbColorIcons->setCurrentIndex(ColorIcons ? 1 : 0);
    SelectItem(cbUpdateMode, UpdateMode);
    seUpdateInterval->setValue(UpdateInterval);
    // Needed when the index didn't change on loading and the combo therefore sent no signal.
    cbUpdateModeChange();

    // Actions.
    ckbOpenWeb->setChecked(OpenURLonAutoComplete);
    SelectItem(cbAutoCompletePos, AutoCompletePos);
    trDragDelay->setValue(DragDelay);
    SelectItem(cbDblClickAction1, DblClckAction1);
    SelectItem(cbDblClickAction2, DblClckAction2);
    // The first action is handled first and so wins a clash: with 3 stored for both, the second is
    // reset to 0. The second call then enables and marks the combos from the second action's side.
    cbDblClickAction1Change();
    cbDblClickAction2Change();
    CheckBoxAutoMinimize->setChecked(AutoMinimizeT > 0);
    // Zero means off, but the picker can't show that, so it offers one minute for the case that
    // the user ticks the box.
    SetSeconds(dtAutominimize, AutoMinimizeT >= 1 ? AutoMinimizeT : 60);
    CheckBoxAutoMinimizeClick();
    ckbCloseAsMinimize->setChecked(CloseAsMinimize);
    chkMinimizeToTray->setChecked(MinimizeToTray);
    // Idle locking off shows five minutes, so that ticking it never stores 0.
    CheckBoxIdleMinimize->setChecked(IdleMinimizeT > 0);
    SetSeconds(dtIdleMinimize, IdleMinimizeT > 0 ? IdleMinimizeT : 300);
    chkSessionChangeMinimize->setChecked(SessionChangeMinimize);
    chkSuspendMinimize->setChecked(SuspendMinimize);
    CheckBoxAMLock->setChecked(AutoMinimizeLock);
    ckbAutoLockOnMinimize->setChecked(AutoLockOnMinimize);
    chkDepthLimitedSearch->setChecked(DepthLimitedSearch > 0);
    // With the limit off, the box keeps the depth it already shows instead of being clamped from 0
    // to 1.
    if (DepthLimitedSearch > 0) seDepthLimitedSearch->setValue(DepthLimitedSearch);
    chkDepthLimitedSearchClick();

    // Hotkeys.
    hkGlobalHotKey->SetHotKey(GlobalHotkey);
    hkGlobalTopbar->SetHotKey(GlobalTopbar);
    hkGlobalUser->SetHotKey(GlobalUser);
    hkGlobalPass->SetHotKey(GlobalPass);
    hkGlobalAuto->SetHotKey(GlobalAuto);

    // Passwords.
    chkCheckExpired->setChecked(CheckExpired);
    seDaysToWarn->setValue(DaysWarnExpired);
    chkCheckExpiredClick();
    SelectItem(cbExpiration, ExpiryMode);
    // The method is stored from 1, so 2 selects index 1, "Clipboard II - Paste with Ctrl+V".
    SelectItem(cbAutoComplete, DefaultACM - 1);
    // The list is built afresh, so sequences composed earlier but not stored disappear on a
    // reload.
    cbDefaultSequence->clear();
    cbDefaultSequence->addItem(QLatin1String(kDefaultSequenceText));
    const QString sequence = QString::fromStdString(DefaultSequence);
    // The standard sequence is already in the list; adding it again as the stored one would show
    // it twice.
    if (!sequence.isEmpty() && sequence != QLatin1String(kDefaultSequenceText)) cbDefaultSequence->addItem(sequence);
    // An empty setting shows as no selection, and ApplyMainPages then leaves it empty unless the
    // user picks a sequence.
    cbDefaultSequence->setCurrentIndex(sequence.isEmpty() ? -1 : cbDefaultSequence->findText(sequence));
    (rbCustomSpeed->isChecked() ? rbCustomSpeed : rbDefaultSpeed)->setChecked(false);
    (PC_SpeedMode == 0 ? rbDefaultSpeed : rbCustomSpeed)->setChecked(true);
    // May already trigger a recalculation while the calculations field still holds its former
    // text; the call to rbDefaultSpeedClick below puts the estimate right.
    seNumberOfCPU->setValue(PC_SpeedNoCPU);
    QLocale plain;
    // Keeps group separators out of a field meant for editing, so 2000000 appears as plain digits.
    // The decimal separator is still the user's, which is what CustomSpeed expects when it reads
    // the text back.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    edtCalcPerSec->setText(plain.toString(PC_SpeedCalcs, 'g', 18));
    // Must follow the radio buttons and both fields, since it calculates from all of them.
    rbDefaultSpeedClick();

    // Save.
    PasswordsDirEdit->setText(QString::fromStdString(Passwords));
    BackupDirEdit->setText(QString::fromStdString(Backups));
    chkAutoDeleteISFile->setChecked(AutoDeleteISFile);
    chkStoreServerFile->setChecked(StoreServerFile);
    chkAutoSyncServerFiles->setChecked(AutoSyncServerFiles);
    chkAutoSave->setChecked(AutoSave);
    chkBackupOpen->setChecked(BackuponOpen);
    chkBackupOnSave->setChecked(BackuponSave);
    seNumberOfBackups->setValue(NumberOfBackups);

    // Clipboard.
    chkDelFromClip->setChecked(ClipDel > 0);
    // Offers 30 seconds when clearing the clipboard is off and the stored 0 can't be shown.
    SetSeconds(dtDeleteClipbroad, ClipDel > 0 ? ClipDel : 30);
    chkActivateCMA->setChecked(ActivateCMA);
    chkDelFromClipClick();
}

void TfrmOptions::ApplyMainPages() {
    const auto tick = [](bool& setting, const QCheckBox* box) {
        // A box held by a forced setting is skipped, so the value it displays isn't written over
        // the setting.
        if (Free(box)) setting = box->isChecked();
    };
    // General.
    if (cbStartState->currentIndex() >= 0) StartState = static_cast<uint8_t>(cbStartState->currentIndex());
    tick(StartLocked, ckbStartLocked);
    // In portable mode the autostart entry is neither written nor removed.
    if (!PortableMode) {
        const std::string file = AutostartFileName();
        if (ckbLaunchStartup->isChecked()) {
            // The slider's value is passed even when the delay box is unticked; the flag before it
            // tells whether it counts. A failure here or in the removal is only logged, and the
            // remaining settings are still applied.
            if (!WriteAutostart(file, QCoreApplication::applicationFilePath().toStdString(), chkStartDelay->isChecked(),
                                trStartDelay->value()))
                nvWarning(lcGui) << "autostart entry not written: " << file;
        } else if (!RemoveAutostart(file)) {
            nvWarning(lcGui) << "autostart entry not removed: " << file;
        }
    }
    tick(UseLastFileAtStart, chkUseLastFileAtStart);
    tick(StoreMRU, chkStoreMRU);
    // Adds back the 1 that loading took off. Without a selection the stored language stays.
    if (cbLanguage->currentIndex() >= 0) Language = cbLanguage->currentIndex() + 1;
    if (cbTheme->currentIndex() >= 0) Theme = cbTheme->currentText().toStdString();
    ColorIcons = cbColorIcons->currentIndex() == 1;
    // An UpdateMode of -1 is never replaced from here, whatever the combo shows. Other values
    // change only if something is selected and no forced setting holds the combo.
    if (UpdateMode != -1 && cbUpdateMode->currentIndex() >= 0 && Free(cbUpdateMode))
        UpdateMode = cbUpdateMode->currentIndex();
    // A stored interval of 0 or less is kept, although the spin box can't show it and displays 1.
    if (UpdateInterval > 0 && Free(seUpdateInterval)) UpdateInterval = seUpdateInterval->value();

    // Actions.
    tick(OpenURLonAutoComplete, ckbOpenWeb);
    if (cbAutoCompletePos->currentIndex() >= 0) AutoCompletePos = cbAutoCompletePos->currentIndex();
    DragDelay = trDragDelay->value();
    // No selection becomes 0, "<No Action>". Without std::max, the index -1 would turn into 255 in
    // the cast to uint8_t.
    DblClckAction1 = static_cast<uint8_t>(std::max(0, cbDblClickAction1->currentIndex()));
    DblClckAction2 = static_cast<uint8_t>(std::max(0, cbDblClickAction2->currentIndex()));
    // A single number carries both the switch and the time: 0 for off, otherwise the seconds.
    // LoadMainPages takes it apart again.
    AutoMinimizeT = CheckBoxAutoMinimize->isChecked() ? Seconds(dtAutominimize) : 0;
    tick(CloseAsMinimize, ckbCloseAsMinimize);
    tick(MinimizeToTray, chkMinimizeToTray);
    // An active idle time is stored as at least 10 seconds, so it can't be mistaken for the 0 that
    // means off.
    if (Free(CheckBoxIdleMinimize))
        IdleMinimizeT = CheckBoxIdleMinimize->isChecked() ? std::max(10, Seconds(dtIdleMinimize)) : 0;
    tick(SessionChangeMinimize, chkSessionChangeMinimize);
    tick(SuspendMinimize, chkSuspendMinimize);
    tick(AutoMinimizeLock, CheckBoxAMLock);
    tick(AutoLockOnMinimize, ckbAutoLockOnMinimize);
    // Zero turns the limit off, matching the test for a value above 0 on loading.
    DepthLimitedSearch = chkDepthLimitedSearch->isChecked() ? seDepthLimitedSearch->value() : 0;

    // Hotkeys.
    GlobalHotkey = hkGlobalHotKey->HotKey();
    GlobalTopbar = hkGlobalTopbar->HotKey();
    GlobalUser = hkGlobalUser->HotKey();
    GlobalPass = hkGlobalPass->HotKey();
    GlobalAuto = hkGlobalAuto->HotKey();

    // Passwords.
    tick(CheckExpired, chkCheckExpired);
    // With the warning off, the number of days is left as stored, so it is still there when the
    // warning is turned on again.
    if (chkCheckExpired->isChecked()) DaysWarnExpired = seDaysToWarn->value();
    if (cbExpiration->currentIndex() >= 0 && Free(cbExpiration)) ExpiryMode = cbExpiration->currentIndex();
    // Back to counting from 1, as LoadMainPages expects: index 0 is stored as 1.
    if (cbAutoComplete->currentIndex() >= 0) DefaultACM = static_cast<uint8_t>(cbAutoComplete->currentIndex() + 1);
    if (cbDefaultSequence->currentIndex() >= 0) DefaultSequence = cbDefaultSequence->currentText().toStdString();
    PC_SpeedMode = rbCustomSpeed->isChecked() ? 1 : 0;
    // The custom figures are stored only while they are in use; switching to the default speed
    // keeps the earlier ones for a later return.
    if (PC_SpeedMode == 1) {
        PC_SpeedNoCPU = seNumberOfCPU->value();
        bool ok = false;
        const double calcs = QLocale().toDouble(edtCalcPerSec->text(), &ok);
        // Stores a finite number in any case, which also guards against text that parses as
        // infinity or not-a-number.
        PC_SpeedCalcs = ok && std::isfinite(calcs) ? calcs : kDefaultSpeed;
    }

    // Save.
    Passwords = PasswordsDirEdit->text().toStdString();
    Backups = BackupDirEdit->text().toStdString();
    tick(AutoDeleteISFile, chkAutoDeleteISFile);
    tick(StoreServerFile, chkStoreServerFile);
    tick(AutoSyncServerFiles, chkAutoSyncServerFiles);
    tick(AutoSave, chkAutoSave);
    tick(BackuponOpen, chkBackupOpen);
    tick(BackuponSave, chkBackupOnSave);
    if (Free(seNumberOfBackups)) NumberOfBackups = seNumberOfBackups->value();

    // Clipboard.
    if (Free(chkDelFromClip)) ClipDel = chkDelFromClip->isChecked() ? Seconds(dtDeleteClipbroad) : 0;
    tick(ActivateCMA, chkActivateCMA);
}

// ---- texts ---------------------------------------------------------------------

void TfrmOptions::RetranslateMainPages() {
    // Combo items and labels with a number in them aren't listed in the table under a control's
    // own name, so the steps below set them one by one.
    ApplyFormTexts(this, kOptionsDialogPagesTexts);
    // Needs the items that Fill created, since FillTexts goes by the combo's count. Renaming them
    // in place keeps what the user has selected but not yet applied.
    FillTexts(cbStartState, "IDS_StartState");
    FillTexts(cbColorIcons, "IDS_Icons");
    FillTexts(cbUpdateMode, "IDS_Update");
    FillTexts(cbAutoCompletePos, "IDS_Pos");
    FillTexts(cbDblClickAction1, "IDS_Action");
    FillTexts(cbDblClickAction2, "IDS_Action");
    FillTexts(cbExpiration, "IDS_Expiry");
    FillTexts(cbAutoComplete, "IDS_ACM");
    // Comes after the new texts, because the width of the drop-down list depends on them.
    AdjustComboDropDownWidth(cbAutoComplete);
    for (THotKey* hk : {hkGlobalHotKey, hkGlobalTopbar, hkGlobalUser, hkGlobalPass, hkGlobalAuto}) {
        hk->setToolTip(kOptionsDialogPagesTexts("IDS_HotKeyHint"));
        // Hands the control its own value back, so a hotkey entered but not yet applied isn't
        // lost.
        hk->SetHotKey(hk->HotKey());
    }
    for (QToolButton* b : HotKeyClearButtons) b->setToolTip(kOptionsDialogPagesTexts("IDS_Clear"));
    // These two labels combine a translated pattern with the slider's value. Their sliders haven't
    // moved, so no signal would refresh them.
    trStartDelayChange();
    trDragDelayChange();
}

}  // namespace nv
