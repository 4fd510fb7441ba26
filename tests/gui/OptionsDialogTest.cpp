/*
 * Drives the real options dialog through its child widgets and checks how the program's global
 * settings reach the controls and come back. The usual path is: set the globals, call Open to
 * build and load a dialog, find controls by object name, change or click them, call Ok, then read
 * the globals again. Hooks and containers stand in for the column list, the browser and password
 * dialogs and the policy. These are globals too, and many point at a test's locals, so they have
 * to be cleared when the test ends. Some tests drop the form without Ok to play Cancel, and the
 * last one goes through ShowOptionsDialog and its buttons.
 */
#include "gui/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <variant>

#include "CaptureLog.h"
#include "StorageTestEnv.h"
#include "app/Autostart.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "gui/InstalledBrowsers.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WarningStorage.h"

using namespace nv;

namespace {

// The main window's policy: forces what the test gives it.
class TPolicyMainWindow : public TFakeMainWindow {
public:
    // An empty std::function throws when called, so tests that force nothing rely on this check.
    void ApplyPolicy() override {
        if (Force) Force();
    }
    std::function<void()> Force;
};

// The fixture owns the dialog and resets the globals that tests share. It does not clear
// SettingsContainer: a test that points it at a local container sets it back to nullptr itself.
class OptionsDialogTest : public StorageTest {
protected:
    void SetUp() override {
        // The base goes first, and the main window is set before Start runs. Mode is put back to 0
        // last, so a test that switched to beginner mode does not affect the next one.
        StorageTest::SetUp();
        SetMainWindow(&PolicyMain);
        Start();
        Mode = 0;
    }
    void TearDown() override {
        // The dialog goes first, while the hooks, the policy pointer and the storage it was built
        // on are still in place.
        Form.reset();
        OptionsDialogHooks() = {};
        PolicyContainer = nullptr;
        StorageTest::TearDown();
    }
    // Builds a new dialog from the present globals. The new form is constructed before the
    // assignment deletes the old one, so control pointers taken before a second Open dangle
    // afterwards and must be fetched again.
    TfrmOptions& Open() {
        Form = std::make_unique<TfrmOptions>();
        Form->LoadIntoControls();
        Form->show();
        return *Form;
    }
    template <class T>
    T* Control(const char* name) {
        // The result is null when the name is unknown or the widget is not a T. EXPECT_TRUE
        // records the failure but goes on, so the caller still receives the null pointer.
        T* c = Form->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Writes the controls to the settings without closing the form, so a test can change more
    // controls and call this again on the same dialog.
    void Ok() { Form->ApplyFromControls(); }

    TPolicyMainWindow PolicyMain;
    std::unique_ptr<TfrmOptions> Form;
};

// A setting of any of the store's types, read and written as an integer.
using TVar = std::variant<int32_t*, uint8_t*, bool*>;
// Widening to int lets one table compare all three types: a bool gives 0 or 1, a uint8_t its
// number.
int Get(TVar v) {
    return std::visit([](auto* p) { return static_cast<int>(*p); }, v);
}
// The cast goes to the pointed-to type, so the value has to fit it: for a bool any number but 0
// becomes true, and a uint8_t would wrap -1 to 255.
void Set(TVar v, int value) {
    std::visit([value](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(value); }, v);
}

// The value a control shows as a number: a box's tick, a combo's item, a number box's or slider's value.
int Shown(QWidget* w) {
    // QAbstractButton is the common base of check boxes and radio buttons, so one cast serves
    // both.
    if (auto* c = qobject_cast<QAbstractButton*>(w)) return c->isChecked() ? 1 : 0;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    if (auto* c = qobject_cast<QSpinBox*>(w)) return c->value();
    if (auto* c = qobject_cast<QSlider*>(w)) return c->value();
    ADD_FAILURE() << "no number control";
    // The failure is already recorded; the number only gives the function a result that no table
    // row expects.
    return -99;
}
// Sets the value by code, which works on a disabled control too and still emits the widget's
// change signals. A widget of another type is left alone without a failure; Shown is what reports
// it.
void Change(QWidget* w, int value) {
    if (auto* c = qobject_cast<QAbstractButton*>(w)) return c->setChecked(value != 0);  // a radio button: ticked only
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->setCurrentIndex(value);
    if (auto* c = qobject_cast<QSpinBox*>(w)) return c->setValue(value);
    if (auto* c = qobject_cast<QSlider*>(w)) return c->setValue(value);
}

// A click on a check box's or radio button's mark, as its text may not fill its width.
void ClickMark(QWidget* w) {
    // Six pixels in and half way down lies on the mark in a left-to-right layout. Unlike Change,
    // this passes through the widget's mouse handling, so a disabled box does not toggle.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

}  // namespace

// A round trip for one setting per row, each with a dialog of its own.
TEST_F(OptionsDialogTest, EveryControlLoadsItsSettingAndOkWritesItBack) {
    // stored: the setting before; shown: what the control shows; changed: what
    // the user sets; written: the setting after OK.
    const struct {
        const char* Control;
        // A pointer to the global itself, so the same row can store the value before loading and
        // read it after OK.
        TVar Setting;
        // The four numbers differ where the control is not a plain copy. Language 2 shows item 1,
        // and choosing item 4 writes 5, as the items start at setting 1. Position 1 leaves
        // chkAlwaysTopLeft unticked, and ticking it writes 0. Ticking chkDepthLimitedSearch over a
        // stored 0 writes a depth of 5. TopBarMonitor 5 shows item 0.
        int Stored, Shown, Changed, Written;
    } cases[] = {
        {"cbStartState", &StartState, 2, 2, 3, 3},
        {"cbUpdateMode", &UpdateMode, 1, 1, 2, 2},
        {"seUpdateInterval", &UpdateInterval, 7, 7, 30, 30},
        {"cbDblClickAction1", &DblClckAction1, 3, 3, 5, 5},
        {"chkDepthLimitedSearch", &DepthLimitedSearch, 0, 0, 1, 5},
        {"seDepthLimitedSearch", &DepthLimitedSearch, 9, 9, 12, 12},
        {"chkAlwaysTopLeft", &Position, 1, 0, 1, 0},
        {"cbBarMonitor", &TopBarMonitor, 5, 0, 0, 0},
        {"chkSmallTopbarButtons", &LargeTopbarButtons, 1, 0, 1, 0},
        {"rbCustomColor", &DefaultColor, 1, 0, 1, 0},
        {"seReconnectIntreval", &ReconnectInterval, 60, 60, 120, 120},
        {"seReconnectAttempts", &ReconnectAttempts, 5, 5, 10, 10},
        {"ckbStartLocked", &StartLocked, 0, 0, 1, 1},
        {"chkUseLastFileAtStart", &UseLastFileAtStart, 1, 1, 0, 0},
        {"chkStoreMRU", &StoreMRU, 1, 1, 0, 0},
        {"cbLanguage", &Language, 2, 1, 4, 5},
        {"cbColorIcons", &ColorIcons, 0, 0, 1, 1},
        {"ckbOpenWeb", &OpenURLonAutoComplete, 0, 0, 1, 1},
        {"cbAutoCompletePos", &AutoCompletePos, 1, 1, 3, 3},
        {"trDragDelay", &DragDelay, 150, 150, 900, 900},
        {"ckbCloseAsMinimize", &CloseAsMinimize, 0, 0, 1, 1},
        {"chkMinimizeToTray", &MinimizeToTray, 1, 1, 0, 0},
        {"chkSessionChangeMinimize", &SessionChangeMinimize, 1, 1, 0, 0},
        {"chkSuspendMinimize", &SuspendMinimize, 0, 0, 1, 1},
        {"CheckBoxAMLock", &AutoMinimizeLock, 0, 0, 1, 1},
        {"ckbAutoLockOnMinimize", &AutoLockOnMinimize, 1, 1, 0, 0},
        {"chkCheckExpired", &CheckExpired, 1, 1, 0, 0},
        {"seDaysToWarn", &DaysWarnExpired, 10, 10, 20, 20},
        {"cbExpiration", &ExpiryMode, 4, 4, 8, 8},
        {"cbAutoComplete", &DefaultACM, 3, 2, 0, 1},
        {"chkAutoDeleteISFile", &AutoDeleteISFile, 1, 1, 0, 0},
        {"chkStoreServerFile", &StoreServerFile, 0, 0, 1, 1},
        {"chkAutoSyncServerFiles", &AutoSyncServerFiles, 0, 0, 1, 1},
        {"chkAutoSave", &AutoSave, 1, 1, 0, 0},
        {"chkBackupOpen", &BackuponOpen, 0, 0, 1, 1},
        {"chkBackupOnSave", &BackuponSave, 1, 1, 0, 0},
        {"seNumberOfBackups", &NumberOfBackups, 7, 7, 32, 32},
        {"chkActivateCMA", &ActivateCMA, 1, 1, 0, 0},
        {"chkShowBarCaptions", &TopBarShowCaptions, 1, 1, 0, 0},
        {"chkShowFileSelector", &ShowServerFileSelector, 0, 0, 1, 1},
        {"chkShowSearchBox", &ShowSearchBox, 1, 1, 0, 0},
        {"trackTransparency", &TopBarTransparency, 20, 20, 128, 128},
        {"trTopBarFolder", &TopBarFolderWidth, 250, 250, 600, 600},
        {"trTopBarPassword", &TopBarPasswordWidth, 100, 100, 300, 300},
        {"trTopBarSearch", &TopBarSearchWidth, 400, 400, 120, 120},
        {"trackTopBarDropDownHeight", &TopBarGroupsDropDownHeight, 300, 300, 250, 250},
        {"chkHideExpiredList", &HideExpiredList, 0, 0, 1, 1},
        {"chkHideExpiredSearch", &HideExpiredSearch, 1, 1, 0, 0},
        {"chkReconnectAuto", &ReconnectAuto, 0, 0, 1, 1},
        {"cbServerIPV", &ServerIPV, 2, 2, 1, 1},
        {"cbSignInMode", &SignIn, 0, 0, 2, 2},
        {"chkUseSSL", &UseSSL, 1, 1, 0, 0},
        {"chkSSLVerifyPeer", &SSLVerifyPeer, 0, 0, 1, 1},
        {"chkAddonFill", &AddonFill, 1, 1, 0, 0},
        {"chkAddonSuggest", &AddonSuggest, 0, 0, 1, 1},
        {"chkAddonSelectTopbar", &AddonSelectTopbar, 1, 1, 0, 0},
        {"chkWarnSimilarPasswords", &WarnSimilarPasswords, 0, 0, 1, 1},
        {"seWebSocketPort", &WebSocketPort, 25109, 25109, 30000, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        // The reset comes before Set, or it would wipe the row's value. It is needed on each pass
        // because OK in the row before wrote the other controls back as well.
        ResetSettingsToDefaults();
        Set(c.Setting, c.Stored);
        Open();
        QWidget* w = Control<QWidget>(c.Control);
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(w), c.Shown);
        // For cbBarMonitor this changes nothing, as item 0 is already shown; that row proves that
        // OK alone turns the stored 5 into 0.
        Change(w, c.Changed);
        Ok();
        EXPECT_EQ(Get(c.Setting), c.Written);
    }
}

TEST_F(OptionsDialogTest, TextSettingsAndTheirFallbacks) {
    Theme = "Sky";
    DefaultSequence = "<USER><ENTER>";
    Passwords = "/data/db";
    Open();
    EXPECT_EQ(Control<QComboBox>("cbTheme")->currentText(), "Sky");
    // Two items: the built-in sequence at index 0 and the stored one, which differs from it, added
    // to the list.
    EXPECT_EQ(Control<QComboBox>("cbDefaultSequence")->count(), 2);
    EXPECT_EQ(Control<QComboBox>("cbDefaultSequence")->currentText(), "<USER><ENTER>");
    Control<QComboBox>("cbDefaultSequence")->setCurrentIndex(0);
    Control<QLineEdit>("BackupDirEdit")->setText("/data/backups");
    Ok();
    EXPECT_EQ(DefaultSequence, "<USER><TAB><PASS><ENTER>");
    // The folder field was loaded and never touched, so OK must write the same path back.
    EXPECT_EQ(Passwords, "/data/db");
    EXPECT_EQ(Backups, "/data/backups");

    Theme = "Aurora";  // no such theme: "Default" shown and stored
    Open();
    EXPECT_EQ(Control<QComboBox>("cbTheme")->currentText(), "Default");
    Ok();
    EXPECT_EQ(Theme, "Default");
}

// The settings are seconds and the pickers show them as a time of day counted from midnight, so
// 5400 appears as 1:30:00. Zero means off and is shown by the unticked box; the picker then holds
// the value that ticking would store.
TEST_F(OptionsDialogTest, TimePickersHoldHoursAndTickedLockingIsNeverZero) {
    const struct {
        const char* Name;
        const char* Box;
        const char* Picker;
        int32_t* Setting;
        int Stored;
        bool Ticked;
        int Shown;
    } cases[] = {
        {"clipboard off", "chkDelFromClip", "dtDeleteClipbroad", &ClipDel, 0, false, 30},
        {"clipboard 90 min", "chkDelFromClip", "dtDeleteClipbroad", &ClipDel, 5400, true, 5400},
        {"auto minimize off", "CheckBoxAutoMinimize", "dtAutominimize", &AutoMinimizeT, 0, false, 60},
        {"auto minimize 2 h", "CheckBoxAutoMinimize", "dtAutominimize", &AutoMinimizeT, 7200, true, 7200},
        // Idle locking off shows five minutes, so ticking it stores five minutes, not 0.
        {"idle off", "CheckBoxIdleMinimize", "dtIdleMinimize", &IdleMinimizeT, 0, false, 300},
        {"idle 1 h", "CheckBoxIdleMinimize", "dtIdleMinimize", &IdleMinimizeT, 3600, true, 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        *c.Setting = c.Stored;
        Open();
        auto* box = Control<QCheckBox>(c.Box);
        auto* picker = Control<QTimeEdit>(c.Picker);
        EXPECT_EQ(box->isChecked(), c.Ticked);
        EXPECT_EQ(QTime(0, 0).secsTo(picker->time()), c.Shown);
        EXPECT_EQ(picker->isEnabled(), c.Ticked);
        // The click always moves to the opposite state, so each row tests one direction: rows that
        // start off get ticked, rows that start on get unticked.
        ClickMark(box);  // toggles
        EXPECT_EQ(picker->isEnabled(), !c.Ticked);
        Ok();
        // A box that was ticked is now off and stores 0. One that was off stores what its picker
        // showed, for example 30 for the clipboard.
        EXPECT_EQ(*c.Setting, c.Ticked ? 0 : c.Shown);
    }
    Open();
    auto* picker = Control<QTimeEdit>("dtDeleteClipbroad");
    // The snap happens in the control at once, before any OK. The box is unticked here, as the
    // second clipboard row left ClipDel at 0, and setTime works on the disabled picker all the
    // same.
    picker->setTime(QTime(0, 0, 5));
    EXPECT_EQ(picker->time(), QTime(0, 0, 10));  // snaps to 10 seconds
}

TEST_F(OptionsDialogTest, ForcedOptionsCannotChange) {
    // A policy that forces nothing; each case forces one option.
    TOptionsPolicy none;
    // "Not forced" is spelled in two ways: -1 for CloseIdle, Expiration, UpdateMode, ClipDel,
    // DefaultAuthMode and InternetProtocol, and 0 for the other fields set here. A new field in
    // the policy needs the right one of the two.
    none.ShowPassword = 0;
    none.CloseIdle = none.Expiration = none.UpdateMode = none.ClipDel = -1;
    none.DefaultAuthMode = none.InternetProtocol = -1;
    none.UpdateInterval = none.NumberOfBackups = 0;
    none.ClipCMA = 0;
    using O = TOptionsPolicy;
    const struct {
        const char* Control;
        // Changes one field in a fresh copy of the neutral policy.
        std::function<void(O&)> Force;
        TVar Setting;
        // Stored is the value the policy demands, written by the test itself, and Changed is the
        // attempt to leave it. StoreMRU = 2 goes with a stored 0, so that row covers an option
        // forced off.
        int Stored, Changed;
    } cases[] = {
        {"chkUseLastFileAtStart", [](O& o) { o.UseLastFileAtStart = 1; }, &UseLastFileAtStart, 1, 0},
        {"chkStoreMRU", [](O& o) { o.StoreMRU = 2; }, &StoreMRU, 0, 1},
        {"chkSessionChangeMinimize", [](O& o) { o.CloseSessionChange = 1; }, &SessionChangeMinimize, 1, 0},
        {"chkSuspendMinimize", [](O& o) { o.CloseSuspend = 1; }, &SuspendMinimize, 1, 0},
        {"CheckBoxAMLock", [](O& o) { o.CloseAutoMinimize = 1; }, &AutoMinimizeLock, 1, 0},
        {"ckbAutoLockOnMinimize", [](O& o) { o.CloseOnMinimize = 1; }, &AutoLockOnMinimize, 1, 0},
        {"CheckBoxIdleMinimize", [](O& o) { o.CloseIdle = 600; }, &IdleMinimizeT, 600, 0},
        {"chkDelFromClip", [](O& o) { o.ClipDel = 20; }, &ClipDel, 20, 0},
        {"chkActivateCMA", [](O& o) { o.ClipCMA = 1; }, &ActivateCMA, 1, 0},
        {"chkAutoSave", [](O& o) { o.AutoSave = 1; }, &AutoSave, 1, 0},
        {"chkBackupOnSave", [](O& o) { o.BackupOnSave = 1; }, &BackuponSave, 1, 0},
        {"chkBackupOpen", [](O& o) { o.BackupOnOpen = 1; }, &BackuponOpen, 1, 0},
        {"chkAutoDeleteISFile", [](O& o) { o.AutoDeleteISFile = 1; }, &AutoDeleteISFile, 1, 0},
        {"chkStoreServerFile", [](O& o) { o.StoreServerFile = 1; }, &StoreServerFile, 1, 0},
        {"seNumberOfBackups", [](O& o) { o.NumberOfBackups = 4; }, &NumberOfBackups, 4, 9},
        {"cbExpiration", [](O& o) { o.Expiration = 3; }, &ExpiryMode, 3, 6},
        {"cbUpdateMode", [](O& o) { o.UpdateMode = 1; }, &UpdateMode, 1, 2},
        {"seUpdateInterval", [](O& o) { o.UpdateInterval = 7; }, &UpdateInterval, 7, 30},
        {"cbSignInMode", [](O& o) { o.DefaultAuthMode = 1; }, &SignIn, 1, 2},
        {"cbServerIPV", [](O& o) { o.InternetProtocol = 1; }, &ServerIPV, 1, 2},
    };
    TPolicyContainer policy;
    policy.Active = true;
    // The dialog reads the policy through this pointer, so editing the local object is enough to
    // change what the next Open sees.
    PolicyContainer = &policy;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        ResetSettingsToDefaults();
        // Starting again from the neutral policy keeps the option forced in the row before from
        // staying forced.
        policy.OptionsPolicy = none;
        c.Force(policy.OptionsPolicy);
        Set(c.Setting, c.Stored);
        // Gives the free option a known start, so that a true after OK can only come from the tick
        // below. For the chkStoreMRU row this is the stored value anyway.
        StoreMRU = false;
        Open();
        QWidget* w = Control<QWidget>(c.Control);
        EXPECT_FALSE(w->isEnabled());
        Change(w, c.Changed);  // past the disabled control, as code could
        // In its own row chkStoreMRU is the forced control, so it cannot also serve as the example
        // of a free one.
        if (std::string(c.Control) != "chkStoreMRU") {
            // What is not forced stays the user's.
            EXPECT_TRUE(Control<QCheckBox>("chkStoreMRU")->isEnabled());
            Control<QCheckBox>("chkStoreMRU")->setChecked(true);
        }
        Ok();
        // Disabling the control is not enough: the setting has to stay as it was even though the
        // control was changed. NumberOfBackups stays 4 after the attempt to set 9.
        EXPECT_EQ(Get(c.Setting), c.Stored);
        if (std::string(c.Control) != "chkStoreMRU") {
            EXPECT_TRUE(StoreMRU);
        }
    }
    // The pickers go with their boxes.
    policy.OptionsPolicy = none;
    policy.OptionsPolicy.CloseIdle = 600;
    policy.OptionsPolicy.ClipDel = 20;
    Open();
    EXPECT_FALSE(Control<QTimeEdit>("dtIdleMinimize")->isEnabled());
    EXPECT_FALSE(Control<QTimeEdit>("dtDeleteClipbroad")->isEnabled());

    // A forced password column: its item cannot be ticked.
    const std::vector<TEntryColumnOption> columns(14, {QStringLiteral("C"), false});
    // The hook supplies the column list the dialog shows. It refers to a local vector and is
    // dropped in TearDown.
    OptionsDialogHooks().EntryColumns = [&] { return columns; };
    policy.OptionsPolicy = none;
    policy.OptionsPolicy.ShowPassword = 2;
    Open();
    // Item 5 is column 6, because column 0 is not listed.
    QListWidgetItem* password = Control<QListWidget>("clbDisplay")->item(5);
    EXPECT_FALSE(password->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(password->flags() & Qt::ItemIsEnabled);
    // The same columns with the force taken away: the item can be ticked again, so the lock came
    // from ShowPassword alone.
    policy.OptionsPolicy.ShowPassword = 0;
    Open();
    EXPECT_TRUE(Control<QListWidget>("clbDisplay")->item(5)->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(OptionsDialogTest, RestoreDefaultsTakesEffectOnlyWithOk) {
    // Built-in defaults, then the administrator file, then the policy.
    Dir.Put("app/DefSettings.ini", "[Options]\nStartLocked=1\n");
    // Runs through ApplyPolicy and writes the global directly, as a real policy would.
    PolicyMain.Force = [] { ClipDel = 45; };
    AutoSave = false;     // built-in: true
    StartLocked = false;  // the file: true
    ClipDel = 5;          // the policy: 45
    DragDelay = 700;      // built-in: 150
    // Both hotkeys start cleared, so the defaults seen later can only come from the restore.
    GlobalHotkey = 0;
    GlobalTopbar = 0;
    Passwords = "/data/db";
    // A reference to the stored warnings, so the checks before and after Ok both see the current
    // state.
    TWarnings& warnings = Storage->WarningStorage->Warnings();
    // Checked is the reverse of the dialog's box: true means the warning is switched off.
    // Restoring therefore ticks chkWarning5 now, while this flag stays true until OK.
    warnings[wiRootFolderFull].Checked = true;  // built-in: shown
    Open();
    QTest::mouseClick(Control<QPushButton>("btnRestoreDefault"), Qt::LeftButton);
    EXPECT_TRUE(Control<QCheckBox>("chkWarning5")->isChecked());
    EXPECT_TRUE(warnings[wiRootFolderFull].Checked);
    EXPECT_TRUE(Control<QCheckBox>("chkAutoSave")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("ckbStartLocked")->isChecked());
    EXPECT_EQ(QTime(0, 0).secsTo(Control<QTimeEdit>("dtDeleteClipbroad")->time()), 45);
    EXPECT_EQ(Control<QSlider>("trDragDelay")->value(), 150);
    // The folder path is no preference to reset: the button leaves it in place.
    EXPECT_EQ(Control<QLineEdit>("PasswordsDirEdit")->text(), "/data/db");
    // 0xC0 in the high byte is Ctrl+Alt and the low byte is the key: 0x50 is P, and 0x54 below is
    // T.
    EXPECT_EQ(Control<THotKey>("hkGlobalHotKey")->HotKey(), 0xC050);
    EXPECT_EQ(Control<THotKey>("hkGlobalTopbar")->HotKey(), 0xC054);
    // Nothing reached the settings yet: Cancel leaves them as they were.
    EXPECT_FALSE(AutoSave);
    EXPECT_FALSE(StartLocked);
    // The policy wrote 45 into this very global while the defaults were gathered, so the dialog
    // must have put the 5 back after filling its controls.
    EXPECT_EQ(ClipDel, 5);
    EXPECT_EQ(GlobalHotkey, 0);
    Ok();
    EXPECT_TRUE(AutoSave);
    EXPECT_TRUE(StartLocked);
    EXPECT_EQ(ClipDel, 45);
    EXPECT_EQ(DragDelay, 150);
    EXPECT_EQ(GlobalHotkey, 0xC050);
    EXPECT_EQ(Passwords, "/data/db");
    EXPECT_FALSE(warnings[wiRootFolderFull].Checked);

    // Without a defaults file: the built-in defaults.
    std::filesystem::remove(Dir / "app/DefSettings.ini");
    PolicyMain.Force = nullptr;
    AutoSave = false;
    // The opposite of the built-in value, so the restore has something to change.
    StartLocked = true;
    Open();
    QTest::mouseClick(Control<QPushButton>("btnRestoreDefault"), Qt::LeftButton);
    Ok();
    EXPECT_TRUE(AutoSave);
    EXPECT_FALSE(StartLocked);
    // The built-in 60 seconds: neither the 45 of the policy, now gone, nor a value left in the
    // setting.
    EXPECT_EQ(ClipDel, 60);
}

TEST_F(OptionsDialogTest, TheKeyboardShowsKeyPressesWhileTheDialogIsOpen) {
    // A hold, not a change of the user's setting, which the keyboard saves.
    const int before = VirtualKeyboardPressEffectHolds();
    Open();
    EXPECT_EQ(VirtualKeyboardPressEffectHolds(), before + 1);
    // Destroying the dialog gives the hold back; no OK or Cancel is needed.
    Form.reset();
    EXPECT_EQ(VirtualKeyboardPressEffectHolds(), before);
}

TEST_F(OptionsDialogTest, LaunchAtSessionStartWritesAndRemovesTheAutostartEntry) {
    // The entry lies under the test's own home folder, so the real session of whoever runs the
    // tests is not touched.
    const std::string entry = Dir / "home/.config/autostart/norvane.desktop";
    Open();
    auto* slider = Control<QSlider>("trStartDelay");
    EXPECT_EQ(slider->minimum(), kMinStartDelay);
    EXPECT_EQ(slider->maximum(), kMaxStartDelay);
    // The delay means something only with a launch at session start, so its box waits for the one
    // clicked next.
    EXPECT_FALSE(Control<QCheckBox>("chkStartDelay")->isEnabled());
    ClickMark(Control<QCheckBox>("ckbLaunchStartup"));
    ASSERT_TRUE(Control<QCheckBox>("ckbLaunchStartup")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkStartDelay")->isEnabled());
    ClickMark(Control<QCheckBox>("chkStartDelay"));
    ASSERT_TRUE(Control<QCheckBox>("chkStartDelay")->isChecked());
    slider->setValue(15);
    // The label follows the slider at once, without OK.
    EXPECT_EQ(Control<QLabel>("lblStartDelay")->text(), "15 seconds");
    Ok();
    TAutostart a = ReadAutostart(entry);
    EXPECT_TRUE(a.Enabled && a.Delay);
    EXPECT_EQ(a.DelaySeconds, 15);

    // A new dialog has to find the state in the entry file that the first one wrote.
    Open();
    EXPECT_TRUE(Control<QCheckBox>("ckbLaunchStartup")->isChecked());
    EXPECT_EQ(Control<QSlider>("trStartDelay")->value(), 15);
    Control<QCheckBox>("ckbLaunchStartup")->setChecked(false);
    PortableMode = true;  // a portable program leaves the session alone
    Ok();
    EXPECT_TRUE(ReadAutostart(entry).Enabled);
    PortableMode = false;
    // The same dialog with the box still unticked; only PortableMode differs from the OK before,
    // so the removal now happens.
    Ok();
    EXPECT_FALSE(ReadAutostart(entry).Enabled);

    // An entry that cannot be written is not taken for written: the log says so.
    std::filesystem::remove_all(Dir / "home/.config/autostart");
    // With a plain file at the folder's path the folder cannot be created, so writing the entry
    // fails. The real folder has to be removed first to make room.
    Dir.Put("home/.config/autostart", "a file where the folder belongs");
    Open();
    Control<QCheckBox>("ckbLaunchStartup")->setChecked(true);
    CaptureLog log;
    Ok();
    EXPECT_NE(log.Text().find("autostart entry not written: " + entry), std::string::npos) << log.Text();
}

TEST_F(OptionsDialogTest, DoubleClickActionsExcludeEachOther) {
    const struct {
        // Other is the second box's action before the choice, Chosen the new action of the first
        // box, and OtherAfter what the second box then holds. Choosing 1 or 2 clears the second
        // box and disables it. An equal action is cleared but the box stays usable, as in {3, 3,
        // 0, true}. The pairs 2 then 3 and 5 then 6 are cleared too, while 4 then 3 or 1 then 7
        // may stand together.
        int Other, Chosen, OtherAfter;
        bool OtherEnabled;
    } cases[] = {
        {3, 1, 0, false}, {5, 2, 0, false}, {0, 0, 0, true}, {2, 3, 0, true}, {3, 3, 0, true}, {4, 3, 4, true},
        {4, 4, 0, true},  {3, 4, 3, true},  {5, 6, 0, true}, {1, 7, 1, true}, {3, 5, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Other << " then " << c.Chosen);
        DblClckAction1 = 0;
        DblClckAction2 = static_cast<uint8_t>(c.Other);
        Open();
        auto* one = Control<QComboBox>("cbDblClickAction1");
        auto* two = Control<QComboBox>("cbDblClickAction2");
        one->setCurrentIndex(c.Chosen);
        // QComboBox emits activated only when a user picks an item, not for setCurrentIndex, so
        // the test sends the signal itself.
        emit one->activated(c.Chosen);
        EXPECT_EQ(two->currentIndex(), c.OtherAfter);
        EXPECT_EQ(two->isEnabled(), c.OtherEnabled);
    }
}

TEST_F(OptionsDialogTest, CalculationsPerSecond) {
    // The C locale writes numbers without group separators, which the text comparisons below need
    // on any machine.
    QLocale::setDefault(QLocale::c());
    PC_SpeedMode = 0;
    PC_SpeedNoCPU = 7;
    Open();
    EXPECT_EQ(Control<QLineEdit>("edtPC_Speed")->text(), "3000000000");
    // In default mode the processor count plays no part, so its box is locked and the stored 7
    // must survive OK.
    EXPECT_FALSE(Control<QSpinBox>("seNumberOfCPU")->isEnabled());
    Ok();
    EXPECT_EQ(CalcsPerSecond(), 3e9);
    EXPECT_EQ(PC_SpeedNoCPU, 7);  // kept in default mode

    ClickMark(Control<QRadioButton>("rbCustomSpeed"));
    auto* calcs = Control<QLineEdit>("edtCalcPerSec");
    calcs->selectAll();
    QTest::keyClick(calcs, Qt::Key_Backspace);  // empty: below the least
    // The field never stays empty: the least value, 100000, is put in at once.
    EXPECT_EQ(calcs->text(), "100000");
    // The digit is appended to that minimum, giving 1000000.
    QTest::keyClick(calcs, Qt::Key_0);
    EXPECT_EQ(calcs->text(), "1000000");
    Control<QSpinBox>("seNumberOfCPU")->setValue(4);
    // The total is the product of both fields: 1000000 calculations on 4 processors.
    EXPECT_EQ(Control<QLineEdit>("edtPC_Speed")->text(), "4000000");
    Ok();
    EXPECT_EQ(PC_SpeedMode, 1);
    EXPECT_EQ(PC_SpeedNoCPU, 4);
    EXPECT_EQ(PC_SpeedCalcs, 1e6);
    EXPECT_EQ(CalcsPerSecond(), 4e6);
}

TEST_F(OptionsDialogTest, HotkeysTakeCtrlAltForPlainKeysAndClear) {
    Open();
    auto* user = Control<THotKey>("hkGlobalUser");
    // The number joins modifiers in the high byte with the key in the low byte: 0x20 is Shift,
    // 0x40 Ctrl, 0x80 Alt. 0xC055 is therefore Ctrl+Alt+U.
    EXPECT_EQ(user->HotKey(), 0xC055);
    QTest::keyClick(user, Qt::Key_K);
    EXPECT_EQ(user->HotKey(), 0xC04B);  // Ctrl+Alt+K
    // Shift alone does not count as enough, so Ctrl and Alt are added to it: 0x20 + 0xC0 gives
    // 0xE0.
    QTest::keyClick(user, Qt::Key_K, Qt::ShiftModifier);
    EXPECT_EQ(user->HotKey(), 0xE04B);
    // With Ctrl pressed the combination is taken as it is, with no Alt added: 0x40, and 0x72 for
    // F3.
    QTest::keyClick(user, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(user->HotKey(), 0x4072);
    QTest::mouseClick(Control<QToolButton>("btGlobalPass"), Qt::LeftButton);
    Ok();
    EXPECT_EQ(GlobalUser, 0x4072);
    EXPECT_EQ(GlobalPass, 0);
    // This hotkey was not touched and keeps its default, Ctrl+Alt+A.
    EXPECT_EQ(GlobalAuto, 0xC041);
}

TEST_F(OptionsDialogTest, UpdateModeMinusOneAndIntervalZeroStay) {
    UpdateMode = -1;
    UpdateInterval = 0;
    Open();
    // For a combo box -1 means that no item is selected, so the stored -1 passes through
    // unchanged.
    EXPECT_EQ(Control<QComboBox>("cbUpdateMode")->currentIndex(), -1);
    EXPECT_FALSE(Control<QSpinBox>("seUpdateInterval")->isEnabled());
    // With a stored 0 the box is disabled, and a number put into it by code must not replace that
    // 0.
    Control<QSpinBox>("seUpdateInterval")->setValue(30);
    Ok();
    EXPECT_EQ(UpdateMode, -1);
    EXPECT_EQ(UpdateInterval, 0);
}

TEST_F(OptionsDialogTest, TopBarPositionRules) {
    TopBarMode = 1;
    TopBarAutoHide = false;
    TopBarAlwaysOnTop = false;
    Open();
    EXPECT_FALSE(Control<QCheckBox>("chkAutoHide")->isChecked());  // the stored values stay
    // A floating bar has to stay on top and cannot hide, so both boxes are locked and the first is
    // ticked.
    ClickMark(Control<QRadioButton>("rbFloating"));
    EXPECT_TRUE(Control<QCheckBox>("chkAlwaysOnTop")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("chkAlwaysOnTop")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>("chkAutoHide")->isEnabled());
    // Choosing an edge ticks both boxes, although both settings were stored as false. Loading does
    // not do this; only the user's choice does.
    ClickMark(Control<QRadioButton>("rbBottomEdge"));
    EXPECT_TRUE(Control<QCheckBox>("chkAutoHide")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkAlwaysOnTop")->isChecked());
    Ok();
    EXPECT_EQ(TopBarMode, 2);
    EXPECT_TRUE(TopBarAutoHide);
    TopBarGroupsDropDownHeight = 5000;  // beyond two thirds of the screen: the slider's maximum
    Open();
    // The maximum depends on the screen, so it is read from the slider. OK then stores this limit
    // in place of 5000.
    const int max = Control<QSlider>("trackTopBarDropDownHeight")->maximum();
    Ok();
    EXPECT_EQ(TopBarGroupsDropDownHeight, max);
}

TEST_F(OptionsDialogTest, EntryFontAndCustomColours) {
    // A font that is not installed: no item, and OK keeps it.
    GlobalFontName = "No Such Font 123";
    Open();
    auto* fonts = Control<QComboBox>("cbGlobalFontName");
    // The test needs at least one installed font, as it picks the last item of the list below.
    ASSERT_GT(fonts->count(), 0);
    EXPECT_EQ(fonts->currentIndex(), -1);
    const QString installed = fonts->itemText(fonts->count() - 1);
    Ok();
    EXPECT_EQ(GlobalFontName, "No Such Font 123");
    // The same form again: once the user picks an item, OK replaces the missing font's name.
    fonts->setCurrentIndex(fonts->count() - 1);
    Ok();
    EXPECT_EQ(GlobalFontName, installed.toStdString());

    // The panels take a colour only in custom mode, and OK stores it then only.
    DefaultColor = true;
    // The stored colour has red in the lowest byte, so this is pure red. The picked 0x12, 0x34,
    // 0x56 comes back below as 0x00563412.
    TopBarColor1 = 0x000000FF;
    Open();
    auto* panel = Control<QPushButton>("pnlColorBox1");
    EXPECT_FALSE(panel->isEnabled());
    ClickMark(Control<QRadioButton>("rbCustomColor"));
    EXPECT_TRUE(panel->isEnabled());
    // The answer is set up before the click because the colour dialog opens and is answered within
    // that click. Fired then tells whether it came up at all.
    TModalAnswer pick([](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_TRUE(dialog);
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_TRUE(pick.Fired());
    Ok();
    EXPECT_FALSE(DefaultColor);
    EXPECT_EQ(TopBarColor1, 0x00563412);
}

TEST_F(OptionsDialogTest, LayoutColumnsAndThePasswordWarning) {
    std::vector<TEntryColumnOption> columns(14);
    // Even columns start visible, so column 6, the password, is ticked at first and column 1 is
    // not.
    for (int c = 0; c < 14; ++c) columns[static_cast<size_t>(c)] = {QStringLiteral("C%1").arg(c), c % 2 == 0};
    std::vector<std::pair<int, bool>> set;
    OptionsDialogHooks().EntryColumns = [&] { return columns; };
    // Records the calls in order, to show what OK sends and when.
    OptionsDialogHooks().SetEntryColumnVisible = [&](int c, bool v) { set.push_back({c, v}); };
    Open();
    auto* list = Control<QListWidget>("clbDisplay");
    // Columns 0 and 13 are left out, so item n stands for column n + 1.
    ASSERT_EQ(list->count(), 12);  // neither the image column nor "Location"
    EXPECT_EQ(list->item(0)->text(), "C1");
    QListWidgetItem* password = list->item(5);
    EXPECT_EQ(password->text(), "C6");
    // The second round shows that the warning is not limited to the first time. Unticking comes
    // first because the column is already on, and only a change to ticked asks.
    for (int round = 0; round < 2; ++round) {
        TModalAnswer warning([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        password->setCheckState(Qt::Unchecked);
        password->setCheckState(Qt::Checked);
        EXPECT_TRUE(warning.Fired()) << round;  // once each time the column is switched on
    }
    list->item(0)->setCheckState(Qt::Checked);
    Ok();
    // OK sends the state of each listed column, changed or not, in list order.
    ASSERT_EQ(set.size(), 12u);
    EXPECT_EQ(set[0], std::make_pair(1, true));
    EXPECT_EQ(set[5], std::make_pair(6, true));
    EXPECT_EQ(set[11], std::make_pair(12, true));
}

// Box n belongs to entry n of the stored warnings. Box 4 is hidden, so its warning has no control
// of its own and takes the state of box 1.
TEST_F(OptionsDialogTest, UncheckAllSwitchesOffEveryWarningWithWarningFourFollowingOne) {
    Open();
    EXPECT_FALSE(Control<QCheckBox>("chkWarning4")->isVisibleTo(Form.get()));
    EXPECT_EQ(Control<QCheckBox>("chkWarning1")->text(),
              Storage->WarningStorage->Warnings()[wiWeakPassword].Description);
    QTest::mouseClick(Control<QPushButton>("btnUncheckAll"), Qt::LeftButton);
    Ok();
    const TWarnings& w = Storage->WarningStorage->Warnings();
    // An unticked box is stored as Checked = true, meaning that the warning is no longer shown.
    // Entry 0 has no box and stays as it was.
    for (int n = 1; n <= 11; ++n) EXPECT_TRUE(w[n].Checked) << n;
    EXPECT_FALSE(w[0].Checked);
    Control<QCheckBox>("chkWarning1")->setChecked(true);
    Ok();
    // Ticking box 1 alone brings this warning back as well.
    EXPECT_FALSE(w[wiWeakMasterPassword].Checked);
}

TEST_F(OptionsDialogTest, BrowserExtensionPasswordReset) {
    TSettingsContainer container;
    container.SetAddOnPassword("0123456789abcdef0123456789abcdef01234567");
    // The flag is set by hand, so the check below shows that the reset clears it along with the
    // password.
    container.IsValidAddOnPassword = true;
    SettingsContainer = &container;
    Open();
    EXPECT_TRUE(Control<QCheckBox>("chkUseAddOnPassword")->isChecked());
    TModalAnswer yes([](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(Control<QPushButton>("btnResetAddOnPassword"), Qt::LeftButton);
    EXPECT_TRUE(yes.Fired());
    // The reset takes effect with the Yes answer; no OK is given in this test.
    EXPECT_TRUE(container.AddOnPassword().empty());
    EXPECT_FALSE(container.IsValidAddOnPassword);
    EXPECT_FALSE(Control<QCheckBox>("chkUseAddOnPassword")->isChecked());
    SettingsContainer = nullptr;
}

TEST_F(OptionsDialogTest, BrowserExtensionPasswordBoxOpensItsDialogsAndFollowsTheResult) {
    TSettingsContainer container;
    SettingsContainer = &container;
    // Plays the user's answer in both hooks: true confirms the dialog, false cancels it.
    bool confirm = false;
    int setCalls = 0, clearCalls = 0;
    // The hook stores the password itself and returns whether that happened; the box only follows
    // the result.
    OptionsDialogHooks().SetAddOnPassword = [&] {
        ++setCalls;
        if (confirm) container.SetAddOnPassword("0123456789abcdef0123456789abcdef01234567");
        return confirm;
    };
    OptionsDialogHooks().ClearAddOnPassword = [&] {
        ++clearCalls;
        if (confirm) container.SetAddOnPassword({});
        return confirm;
    };
    Open();
    auto* box = Control<QCheckBox>("chkUseAddOnPassword");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Control<QPushButton>("btnResetAddOnPassword")->isEnabled());  // no password yet
    ClickMark(box);  // the dialog cancelled: the box returns
    EXPECT_EQ(setCalls, 1);
    EXPECT_FALSE(box->isChecked());
    confirm = true;
    ClickMark(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(container.AddOnPassword().empty());
    confirm = false;
    ClickMark(box);  // removal cancelled: still protected
    EXPECT_EQ(clearCalls, 1);
    EXPECT_TRUE(box->isChecked());
    // Loading never opens a dialog; the password stays without OK.
    Open();
    EXPECT_TRUE(Control<QCheckBox>("chkUseAddOnPassword")->isChecked());
    // Two calls, one cancelled and one confirmed. Loading the ticked box added none, although it
    // changes the box's state.
    EXPECT_EQ(setCalls, 2);
    EXPECT_EQ(clearCalls, 1);
    EXPECT_FALSE(container.AddOnPassword().empty());
    SettingsContainer = nullptr;
}

TEST_F(OptionsDialogTest, CustomBrowsersStoreAtOnceWhileThePrimaryBrowserWaitsForOk) {
    TSettingsContainer container;
    SettingsContainer = &container;
    // Entries have the form name=path. The system default has an empty path, which the hook
    // receives as such further down.
    container.Browsers.Add("<System Default>=");
    container.Browsers.Add("Firefox=/usr/bin/firefox");
    // The primary browser is kept by name, and its path is looked up in the list.
    PrimaryBrowser = "Firefox";
    Open();
    // Without the dialogs above the Options dialog their buttons stay disabled.
    EXPECT_FALSE(Control<QPushButton>("btnSelectPrimaryBrowser")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("btnCustomize")->isEnabled());

    std::vector<std::pair<std::string, std::string>> opened;
    bool answer = true;
    // The name goes in as the combo's present choice and comes out as the new one; a false result
    // leaves it unused.
    OptionsDialogHooks().SelectCustomBrowser = [&](std::string& name, const std::string& path) {
        opened.push_back({name, path});
        if (!answer) return false;
        // The dialog stores the list and rebuilds BrowserList itself.
        if (container.Browsers.IndexOfName("Mine") < 0) container.Browsers.Add("Mine=/opt/mine");
        name = "Mine";
        return true;
    };
    // Cancel runs first, while Firefox is still the primary browser. The list then already holds
    // "Mine" in the second pass, and the hook's check keeps it from being added twice, so the
    // count is 3 both times.
    for (const bool ok : {false, true}) {
        Open();
        auto* combo = Control<QComboBox>("cbBrowser1");
        ASSERT_TRUE(Control<QPushButton>("btnSelectPrimaryBrowser")->isEnabled());
        QTest::mouseClick(Control<QPushButton>("btnSelectPrimaryBrowser"), Qt::LeftButton);
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Mine"));
        if (ok) Ok();
        // Dropping the form without Ok stands for Cancel.
        Form.reset();
        // Cancel keeps the stored list and leaves the primary browser as it was.
        EXPECT_EQ(BrowserList().Values("Mine"), "/opt/mine");
        EXPECT_EQ(PrimaryBrowser, ok ? "Mine" : "Firefox");
        EXPECT_EQ(PrimaryBrowserPath(), ok ? "/opt/mine" : "/usr/bin/firefox");
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (std::pair<std::string, std::string>{"Firefox", "/usr/bin/firefox"}));

    // The dialog left with Cancel: the combo keeps its choice.
    answer = false;
    Open();
    // Moves off the stored browser first, so the unchanged index shows that the user's unsaved
    // choice is kept, not the setting reloaded.
    Control<QComboBox>("cbBrowser1")->setCurrentIndex(0);
    QTest::mouseClick(Control<QPushButton>("btnSelectPrimaryBrowser"), Qt::LeftButton);
    EXPECT_EQ(Control<QComboBox>("cbBrowser1")->currentIndex(), 0);
    EXPECT_EQ(opened.back(), (std::pair<std::string, std::string>{"<System Default>", ""}));
    SettingsContainer = nullptr;
}

TEST_F(OptionsDialogTest, HelpTopicsAndBeginnerMode) {
    Open();
    const struct {
        int Page, Help;
    } pages[] = {{opGeneral, 26}, {opHotkeys, 0}, {opBrowsers, 99}, {opWarnings, 100}};
    for (const auto& p : pages) {
        // NavButtons is indexed by page number, so a click on a page's button must make that page
        // active and bring its help topic.
        QTest::mouseClick(Form->NavButtons[static_cast<size_t>(p.Page)], Qt::LeftButton);
        EXPECT_EQ(Form->ActivePage(), p.Page);
        EXPECT_EQ(Form->CurrentHelpContext(), p.Help);
    }
    // The mode is read when the dialog is built and loaded, so it is set before Open.
    Mode = 1;
    Open();
    EXPECT_TRUE(Form->windowTitle().endsWith(" - Beginner Mode"));
    EXPECT_EQ(Form->CurrentHelpContext(), 14);
    EXPECT_FALSE(Control<QWidget>("PageControl")->isVisible());
    // A widget is visible only if its parents are, so with PageControl hidden these two boxes must
    // sit outside it in this mode.
    EXPECT_TRUE(Control<QComboBox>("cbLanguage")->isVisible());
    EXPECT_TRUE(Control<QComboBox>("cbBrowser1")->isVisible());
    EXPECT_FALSE(Control<QCheckBox>("chkAutoSave")->isVisible());
}

TEST_F(OptionsDialogTest, ShowOptionsDialogCountsAsModalAndCancelWritesNothing) {
    AutoSave = true;
    // Starts at a number no count can have, so the check below also proves that the answer ran
    // while the dialog was open.
    int modalWhileOpen = -1;
    TModalAnswer cancel([&](QWidget* w) {
        modalWhileOpen = ModalDialogCount();
        // Makes a real change before Cancel; otherwise an unchanged setting would prove nothing.
        w->findChild<QCheckBox*>("chkAutoSave")->setChecked(false);
        w->findChild<QPushButton*>("CancelBitBtn")->click();
    });
    EXPECT_FALSE(ShowOptionsDialog(opSave));
    EXPECT_EQ(modalWhileOpen, 1);
    EXPECT_EQ(ModalDialogCount(), 0);
    EXPECT_TRUE(AutoSave);

    int page = -1;
    TModalAnswer ok([&](QWidget* w) {
        page = static_cast<TfrmOptions*>(w)->ActivePage();
        w->findChild<QCheckBox*>("chkAutoSave")->setChecked(false);
        w->findChild<QPushButton*>("OkBitBtn")->click();
    });
    // The same untick as before, but left with the OK button: now the result is true and the
    // setting is written.
    EXPECT_TRUE(ShowOptionsDialog(opSave));
    EXPECT_EQ(page, opSave);
    EXPECT_FALSE(AutoSave);

    // Over a shown main window, or a window of its own while that is hidden.
    QWidget main;
    SetMainForm(&main);
    for (const bool shown : {true, false}) {
        main.setVisible(shown);
        QWidget* parent = &main;
        TModalAnswer close([&](QWidget* w) {
            // The parent can be read only while the dialog is open, so it is kept for the check
            // after the call returns.
            parent = w->parentWidget();
            w->findChild<QPushButton*>("CancelBitBtn")->click();
        });
        ShowOptionsDialog(opGeneral);
        EXPECT_EQ(parent, shown ? &main : nullptr) << shown;
    }
    // main is a local, so the global pointer to it is cleared before it goes out of scope.
    SetMainForm(nullptr);
}
